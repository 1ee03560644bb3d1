#pragma once

#include "AudioBackend.h"
#include "ResourceFiles.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A picture by resource path; width and height are its native size in
// design units (its pixel size). Invalid (0 × 0) when the file is missing,
// unreadable or larger than PictureLimit admits.
struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
    bool IsValid() const { return width > 0 && height > 0; }
};

// A sound by resource path; id 0 (silence) when it is missing or broken.
struct AudioClip {
    std::string path;
    ClipId id = 0;
    double length = 0.0;
    bool IsValid() const { return id != 0; }
};

// The resource tree: pictures (.png), sounds (.wav, or the kind of file the
// audio backend plays, such as the browser's .mp3), node templates and
// scenes (.json), all named by path without extension ("Trumps/s01",
// "Sounds/bgm_00", "Prefabs/GameManager"), read through the platform's
// ResourceFiles. Everything is loaded once and cached, so asking again is
// cheap. Pictures are not decoded here: only the size is read, from the file
// header; drawing backends decode on first draw. A tree may list its
// pictures instead (PICTURE_LIST: {"Trumps/s01": {"width": 140, "height":
// 200, ...}}): the browser's does, since its pictures are WebP as well as
// PNG and most of them arrive after the start.
class Resources {
public:
    static constexpr const char* PICTURE_LIST = "pictures.json";

    Resources(const ResourceFiles& files, AudioBackend& audio, std::string soundExtension = ".wav");
    ~Resources();

    // Where the platform keeps a resource's file, as messages name it.
    std::string Where(std::string_view resourcePath, std::string_view extension) const;

    Picture LoadPicture(std::string_view resourcePath);
    AudioClip LoadClip(std::string_view resourcePath);
    // Parsed template or scene; throws TemplateError naming the file when it
    // is missing or not valid JSON.
    const nlohmann::json& LoadTemplate(std::string_view resourcePath);

private:
    static std::string FileName(std::string_view resourcePath, std::string_view extension);

    struct ListedSize {
        int width;
        int height;
    };
    using PictureSizes = std::map<std::string, ListedSize, std::less<>>;

    // The tree's picture list, read at the first picture; none when the tree
    // has no list. Throws TemplateError naming the list when it is damaged.
    const std::optional<PictureSizes>& ListedPictures();
    bool ReadSize(std::string_view resourcePath, const std::string& file, Picture& picture);

    const ResourceFiles& files;
    AudioBackend& audio;
    std::string soundExtension;
    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> templates;
    std::optional<std::optional<PictureSizes>> listedPictures;
};

} // namespace engine
