#pragma once

#include "GameComponents.h"
#include "TempDirectory.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MemoryKeyValueStore.h"
#include "engine/headless/HeadlessRun.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The real first scene on a resource tree of the test's own: the scene file
// and the languages from resources/, stand-in title and match templates from
// tests/game/data, sounds of chosen lengths and the house advert's picture
// header. So the shell's tests neither wait for the other screens nor break
// with them.
class ShellWorld {
public:
    ShellWorld()
    {
        std::filesystem::create_directories(root / "Scenes");
        std::filesystem::copy_file(
            std::filesystem::path(VELLIX_SOURCE_DIR) / "resources/Scenes/Main.json", root / "Scenes/Main.json");
        std::filesystem::copy(std::filesystem::path(VELLIX_SOURCE_DIR) / "resources/Languages", root / "Languages");
        std::filesystem::copy(std::filesystem::path(VELLIX_SOURCE_DIR) / "tests/game/data/Shell", root,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        WriteSound("bgm_00", 30.0);
        for (int i = 0; i <= 6; ++i)
            WriteSound(std::to_string(i), 0.5);
        WritePicture("Textures/Ads/HouseAd", 1080, 1920);
        RegisterGameComponents(registry);
    }
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    engine::HeadlessRun& Start(engine::HeadlessOptions options = {})
    {
        options.resourceRoot = root;
        run = std::make_unique<engine::HeadlessRun>(registry, std::move(options));
        return *run;
    }

    void WriteFile(const std::string& relative, const std::string& bytes)
    {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void Remove(const std::string& relative) { std::filesystem::remove(root / relative); }

    // A silent 8 kHz, 8-bit mono WAV of the given length.
    void WriteSound(const std::string& name, double seconds)
    {
        const auto samples = static_cast<uint32_t>(seconds * 8000.0);
        std::string bytes = "RIFF" + Little(36 + samples) + "WAVEfmt " + Little(16) + Little16(1) + Little16(1)
            + Little(8000) + Little(8000) + Little16(1) + Little16(8) + "data" + Little(samples);
        bytes.append(samples, '\x80');
        WriteFile("Sounds/" + name + ".wav", bytes);
    }

    // Only a PNG's header: the resources read no more than the size.
    void WritePicture(const std::string& path, uint32_t width, uint32_t height)
    {
        const std::string signature = "\x89PNG\r\n\x1a\n";
        WriteFile(path + ".png", signature + Big(13) + "IHDR" + Big(width) + Big(height) + std::string(9, '\0'));
    }

    engine::HeadlessRun& Run() { return *run; }
    const std::filesystem::path& Root() const { return root; }

private:
    static std::string Little(uint32_t v)
    {
        return { char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff) };
    }
    static std::string Little16(uint32_t v) { return { char(v & 0xff), char((v >> 8) & 0xff) }; }
    static std::string Big(uint32_t v)
    {
        return { char((v >> 24) & 0xff), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff) };
    }

    TempDirectory directory { "vellix-shell" };
    const std::filesystem::path& root = directory.Path();
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::HeadlessRun> run;
};

inline engine::HeadlessOptions WithStore(engine::KeyValueStore& store)
{
    engine::HeadlessOptions options;
    options.store = &store;
    return options;
}

// A store that remembers the keys of every write call, so a test can see
// that a save lands as one batch and touches only its own keys. It can be
// told to keep nothing (a full disk), and to say that it dropped a damaged
// save at start.
class RecordingStore : public engine::MemoryKeyValueStore {
public:
    using engine::MemoryKeyValueStore::MemoryKeyValueStore;

    bool IsDamagedSaveDropped() const override { return dropped; }

    void SetInt(std::string_view key, int32_t value) override
    {
        writes.push_back({ std::string(key) });
        MemoryKeyValueStore::SetInt(key, value);
    }
    void SetInts(const std::vector<std::pair<std::string, int32_t>>& batch) override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : batch)
            keys.push_back(key);
        writes.push_back(std::move(keys));
        MemoryKeyValueStore::SetInts(batch);
    }

    std::vector<std::vector<std::string>> writes;
    bool keeps = true;
    bool dropped = false;

protected:
    bool Persist() override { return keeps; }
};
