#pragma once

#include "engine/core/AppIdentity.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/FrameClock.h"
#include "engine/core/InputSource.h"
#include "engine/core/RenderBackend.h"
#include "engine/core/ResourceFiles.h"
#include "engine/core/SystemServices.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

struct SdlOptions {
    // The window's title and shape, the sound stream's name, the version.
    AppIdentity identity;
    std::filesystem::path resourceRoot; // where "Trumps/s01" etc. are found
    std::string windowIcon; // the icon's picture in the tree ("Icons/x_64.png"); empty: none
    std::string renderer; // "", "opengl" or "software"; "" picks the default
    std::optional<std::string> language; // --lang: "ja" or "en"
    std::filesystem::path screenshotFile; // --screenshot FILE
    int screenshotFrames = 0; // --frames N: write it after N frames, then quit
    int windowWidth = 0; // 0: as remembered, else the design's shape at about 85 % of the display's usable height
    int windowHeight = 0;
    // Where the window's size, place and full screen are remembered between
    // runs (WindowStateFile::DefaultFile); empty: nothing is remembered.
    std::filesystem::path windowStateFile;
    // Where a second start of the game knocks to bring this window forward
    // (InstanceSocket::In the data directory); empty: nowhere.
    std::filesystem::path instanceSocket;
};

// No display, or no window could be made. The message says which.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The real platform: one portrait window with its renderer, input, sound and
// system services on SDL2. Only this folder includes SDL headers. The default
// renderer is chosen by measurement (see SdlPlatform.cpp); "--renderer"
// picks the other one.
class SdlPlatform {
public:
    // Opens the window (hidden until the renderer exists); throws
    // DisplayError when there is no display.
    explicit SdlPlatform(const SdlOptions& options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    FrameClock& Clock();
    InputSource& Input();
    RenderBackend& Renderer();
    AudioBackend& Audio();
    SystemServices& System();
    // The resource tree's files, from the folder `resourceRoot` names.
    const ResourceFiles& Files() const;

    // The game's screen: the window's drawable size at start, in pixels.
    int ScreenWidth() const;
    int ScreenHeight() const;
    // The renderer in use ("software", "opengl"), for reports and benchmarks.
    std::string RendererName() const;
    // True once the screenshot of --screenshot was taken but could not be
    // written, so the run ends with a failure status.
    bool ScreenshotFailed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine
