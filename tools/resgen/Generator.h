#pragma once

#include "Canvas.h"
#include "GameLanguages.h"
#include "PictureSink.h"

#include <filesystem>
#include <map>
#include <string>

namespace resgen {

class TextPainter;

// Runs every painter and composer of the generator and writes the results
// below the output folder: "<out>/Trumps/s01.png", "<out>/Sounds/0.wav" and
// so on, plus "<out>/contact-sheet.png", with the title and help pages of
// every language declared in the resource folder it reads (resources/ of the
// source tree: "Languages/Languages.json"). Before writing it checks the
// pictures against the agreed resource list, so a missing or mis-sized
// picture stops the build instead of reaching the game.
class Generator {
public:
    // Reads the languages at once; throws engine::TemplateError naming a
    // damaged language file.
    Generator(std::filesystem::path outputFolder, const std::filesystem::path& resourceFolder);
    void Run();

private:
    std::filesystem::path outputFolder;
    GameLanguages::Reader read;
    GameLanguages languages;
    std::map<std::string, Canvas> pictures;

    void MakeCards();
    void MakePictures(TextPainter& text);
    void MakeLetteredPictures(TextPainter& text, const PictureSink& add);
    void Add(const std::string& path, Canvas picture);
    void CheckPictures() const;
    void WritePictures() const;
    void WriteSounds() const;
    std::filesystem::path FileFor(const std::string& path, const char* extension) const;
};

} // namespace resgen
