/*
 * Turns resource paths without extension into picture sizes, sound clips and parsed JSON, with one
 * cache per kind. A load looks in its cache first, then builds the file name, reads through
 * ResourceFiles and stores what it got. A missing picture or sound is cached too, as 0 × 0 or id
 * 0, so it is reported here once. A bad template or picture list throws instead and leaves nothing
 * cached, so the next request reads it again. Picture sizes come from the tree's list when it has
 * one, otherwise from PNG headers, and both pass through PictureLimit.
 */
#include "Resources.h"

#include "Diagnostics.h"
#include "JsonNesting.h"
#include "PictureLimit.h"
#include "Printable.h"
#include "TemplateError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>

namespace engine {

namespace {

// Width and height from a PNG's header (signature, then the IHDR chunk);
// nothing is decoded.
bool ReadPngSize(std::istream* in, int& width, int& height)
{
    // 24 bytes reach just past the two sizes: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20. A shorter file fails the read and leaves width and height
    // untouched.
    std::array<unsigned char, 24> header {};
    if (!in || !in->read(reinterpret_cast<char*>(header.data()), header.size()))
        return false;
    static constexpr unsigned char SIGNATURE[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    if (!std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), header.begin())
        || std::string_view(reinterpret_cast<const char*>(header.data() + 12), 4) != "IHDR")
        return false;
    // PNG stores the high byte first, so 00 00 00 8c gives 140. The bytes are widened to unsigned
    // before shifting, and the mask keeps the result from turning negative as an int.
    auto bigEndian = [&](size_t at) {
        return static_cast<int>((uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16
                                    | uint32_t(header[at + 2]) << 8 | uint32_t(header[at + 3]))
            & 0x7fffffffu);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

} // namespace

// Both references are kept, not copied, so the file reader and the audio backend must outlive this
// object.
Resources::Resources(const ResourceFiles& files, AudioBackend& audio, std::string soundExtension)
    : files(files)
    , audio(audio)
    , soundExtension(std::move(soundExtension))
{
}

// Defined here because the header only forward-declares the JSON type, and destroying the cached
// templates needs it complete.
Resources::~Resources() = default;

std::string Resources::FileName(std::string_view resourcePath, std::string_view extension)
{
    std::string name(resourcePath);
    name += extension;
    return name;
}

std::string Resources::Where(std::string_view resourcePath, std::string_view extension) const
{
    return files.Where(FileName(resourcePath, extension));
}

Picture Resources::LoadPicture(std::string_view resourcePath)
{
    if (auto found = pictures.find(resourcePath); found != pictures.end())
        return found->second;
    Picture picture { std::string(resourcePath) };
    const std::string file = FileName(resourcePath, ".png");
    // ReadSize must run first, since Admits judges the size it fills in. A refused 9000 × 100 is
    // set back to 0 × 0, which makes IsValid answer false.
    if (!ReadSize(resourcePath, file, picture)
        || !PictureLimit::Admits(files.Where(file), picture.width, picture.height))
        picture.width = picture.height = 0;
    pictures.emplace(picture.path, picture);
    return picture;
}

bool Resources::ReadSize(std::string_view resourcePath, const std::string& file, Picture& picture)
{
    // When a list exists it alone decides: a picture it leaves out counts as missing, and its file
    // is not opened.
    if (const std::optional<PictureSizes>& listed = ListedPictures()) {
        const auto found = listed->find(resourcePath);
        if (found == listed->end()) {
            std::cerr << Diagnostics::Prefix() << "missing picture " << Printable(resourcePath) << " (not in "
                      << Printable(files.Where(PICTURE_LIST)) << ")\n";
            return false;
        }
        picture.width = found->second.width;
        picture.height = found->second.height;
        return true;
    }
    // The temporary stream lives until the whole condition is evaluated, so the raw pointer stays
    // valid during the read; a null one makes ReadPngSize answer false.
    if (ReadPngSize(files.Open(file).get(), picture.width, picture.height))
        return true;
    std::cerr << Diagnostics::Prefix() << "missing or unreadable picture " << Printable(files.Where(file)) << "\n";
    return false;
}

const std::optional<Resources::PictureSizes>& Resources::ListedPictures()
{
    // The outer optional tells whether the tree was already asked, the inner one whether it has a
    // list.
    if (listedPictures)
        return *listedPictures;
    const std::unique_ptr<std::istream> in = files.Open(PICTURE_LIST);
    // Stores an empty inner optional, so a tree without a list is asked for it only once.
    if (!in)
        return listedPictures.emplace();
    const std::string file = files.Where(PICTURE_LIST);
    PictureSizes sizes;
    try {
        const nlohmann::json list = nlohmann::json::parse(*in);
        if (!list.is_object())
            throw TemplateError(file + ": not a list of pictures by resource path");
        for (auto entry = list.begin(); entry != list.end(); ++entry) {
            const nlohmann::json& width = entry.value().at("width");
            const nlohmann::json& height = entry.value().at("height");
            // The type is checked before the value because get would cut 140.5 down to 140. A
            // width of 3000000000 passes here, is stored as 2147483647 and is then refused by
            // PictureLimit.
            if (!width.is_number_integer() || !height.is_number_integer() || width.get<int64_t>() <= 0
                || height.get<int64_t>() <= 0)
                throw TemplateError(file + ": the size of " + entry.key() + " is not two whole numbers above 0");
            // Past the limit is refused as a header would be; a number past
            // any int is as far past it.
            sizes.emplace(entry.key(),
                ListedSize { int(std::min<int64_t>(width.get<int64_t>(), INT32_MAX)),
                    int(std::min<int64_t>(height.get<int64_t>(), INT32_MAX)) });
        }
    } catch (const nlohmann::json::exception& error) {
        throw TemplateError(file + ": not a list of pictures (" + error.what() + ")");
    }
    return listedPictures.emplace(std::move(sizes));
}

AudioClip Resources::LoadClip(std::string_view resourcePath)
{
    if (auto found = clips.find(resourcePath); found != clips.end())
        return found->second;
    // A file that is there but cannot be decoded is the backend's to report:
    // it knows why, and the player reads about it once.
    AudioClip clip { std::string(resourcePath) };
    const std::string file = FileName(resourcePath, soundExtension);
    // Opened only to learn whether the file exists; the backend gets the reader and the name and
    // does its own loading.
    if (files.Open(file))
        clip.id = audio.LoadClip(files, file);
    else
        std::cerr << Diagnostics::Prefix() << "missing sound " << Printable(files.Where(file))
                  << "; it plays as silence\n";
    clip.length = audio.ClipLength(clip.id);
    clips.emplace(clip.path, clip);
    return clip;
}

const nlohmann::json& Resources::LoadTemplate(std::string_view resourcePath)
{
    if (auto found = templates.find(resourcePath); found != templates.end())
        return *found->second;
    const std::string file = FileName(resourcePath, ".json");
    const std::string named = Printable(files.Where(file));
    const std::unique_ptr<std::istream> in = files.Open(file);
    if (!in || !*in)
        throw TemplateError(named + ": no such template or scene");
    std::unique_ptr<nlohmann::json> parsed;
    try {
        parsed = std::make_unique<nlohmann::json>(nlohmann::json::parse(*in, JsonNesting::Limit()));
    } catch (const nlohmann::json::parse_error& error) {
        throw TemplateError(named + ": not valid JSON (" + Printable(error.what()) + ")");
    } catch (const JsonNesting::TooDeep& error) {
        throw TemplateError(named + ": " + error.what());
    }
    // The reference stays good for the life of this object: entries are never erased, and later
    // insertions do not move the parsed document.
    return *templates.emplace(std::string(resourcePath), std::move(parsed)).first->second;
}

} // namespace engine
