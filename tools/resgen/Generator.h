#pragma once

#include "Canvas.h"

#include <filesystem>
#include <map>
#include <string>

namespace resgen {

class TextPainter;

// Runs every painter and composer of the generator and writes the results
// below the output folder: "<out>/Trumps/s01.png", "<out>/Sounds/0.wav" and
// so on, plus "<out>/contact-sheet.png". Before writing it checks the
// pictures against the agreed resource list, so a missing or mis-sized
// picture stops the build instead of reaching the game.
class Generator {
public:
    explicit Generator(std::filesystem::path outputFolder);
    void Run();

private:
    std::filesystem::path outputFolder;
    std::map<std::string, Canvas> pictures;

    void MakeCards();
    void MakePictures(TextPainter& text);
    void Add(const std::string& path, Canvas picture);
    void CheckPictures() const;
    void WritePictures() const;
    void WriteSounds() const;
    std::filesystem::path FileFor(const std::string& path, const char* extension) const;
};

} // namespace resgen
