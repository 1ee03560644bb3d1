#include "Resources.h"

#include "JsonNesting.h"
#include "PictureLimit.h"
#include "Printable.h"
#include "TemplateError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>

namespace engine {

namespace {

// Width and height from a PNG's header (signature, then the IHDR chunk);
// nothing is decoded.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header {};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
        return false;
    static constexpr unsigned char SIGNATURE[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    if (!std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), header.begin())
        || std::string_view(reinterpret_cast<const char*>(header.data() + 12), 4) != "IHDR")
        return false;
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

Resources::Resources(std::filesystem::path root, AudioBackend& audio, std::string soundExtension)
    : root(std::move(root))
    , audio(audio)
    , soundExtension(std::move(soundExtension))
{
}

Resources::~Resources() = default;

std::filesystem::path Resources::FilePath(std::string_view resourcePath, std::string_view extension) const
{
    std::string relative(resourcePath);
    relative += extension;
    return root / relative;
}

Picture Resources::LoadPicture(std::string_view resourcePath)
{
    if (auto found = pictures.find(resourcePath); found != pictures.end())
        return found->second;
    Picture picture { std::string(resourcePath) };
    std::filesystem::path file = FilePath(resourcePath, ".png");
    if (!ReadPngSize(file, picture.width, picture.height)) {
        picture.width = picture.height = 0;
        std::cerr << "vellix: missing or unreadable picture " << Printable(file.string()) << "\n";
    } else if (!PictureLimit::Admits(file, picture.width, picture.height)) {
        picture.width = picture.height = 0;
    }
    pictures.emplace(picture.path, picture);
    return picture;
}

AudioClip Resources::LoadClip(std::string_view resourcePath)
{
    if (auto found = clips.find(resourcePath); found != clips.end())
        return found->second;
    // A file that is there but cannot be decoded is the backend's to report:
    // it knows why, and the player reads about it once.
    AudioClip clip { std::string(resourcePath) };
    std::filesystem::path file = FilePath(resourcePath, soundExtension);
    std::error_code error;
    if (std::filesystem::exists(file, error))
        clip.id = audio.LoadClip(file.string());
    else
        std::cerr << "vellix: missing sound " << Printable(file.string()) << "; it plays as silence\n";
    clip.length = audio.ClipLength(clip.id);
    clips.emplace(clip.path, clip);
    return clip;
}

const nlohmann::json& Resources::LoadTemplate(std::string_view resourcePath)
{
    if (auto found = templates.find(resourcePath); found != templates.end())
        return *found->second;
    std::filesystem::path file = FilePath(resourcePath, ".json");
    const std::string named = Printable(file.string());
    std::ifstream in(file);
    if (!in)
        throw TemplateError(named + ": no such template or scene");
    std::unique_ptr<nlohmann::json> parsed;
    try {
        parsed = std::make_unique<nlohmann::json>(nlohmann::json::parse(in, JsonNesting::Limit()));
    } catch (const nlohmann::json::parse_error& error) {
        throw TemplateError(named + ": not valid JSON (" + Printable(error.what()) + ")");
    } catch (const JsonNesting::TooDeep& error) {
        throw TemplateError(named + ": " + error.what());
    }
    return *templates.emplace(std::string(resourcePath), std::move(parsed)).first->second;
}

std::filesystem::path Resources::BesideProgram(const std::filesystem::path& executable)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(executable, error).parent_path();
    const std::filesystem::path candidates[] = { folder / "resources", folder / ".." / "resources" };
    for (auto& candidate : candidates)
        if (std::filesystem::is_directory(candidate, error))
            return candidate.lexically_normal();
    return candidates[0];
}

} // namespace engine
