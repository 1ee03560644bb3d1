/*
 * Gathers finished canvases in one map keyed by resource path, and writes nothing until that map
 * agrees with the resource list in both directions. The painters get a callback instead of the
 * map, so each picture passes through Add, which refuses a path used twice. After the check the
 * map stays unchanged while worker threads save from it. Sounds bypass the map and the check, and
 * are composed and written last, one at a time.
 */
#include "Generator.h"

#include "CardFaces.h"
#include "ContactSheet.h"
#include "FocusMarks.h"
#include "HelpPages.h"
#include "HouseAdvert.h"
#include "IconSet.h"
#include "InterfacePieces.h"
#include "LanguageSection.h"
#include "MusicComposer.h"
#include "PlacingSounds.h"
#include "ResourceList.h"
#include "Svg.h"
#include "SvgRaster.h"
#include "TableCloth.h"
#include "TextPainter.h"
#include "TitleArt.h"
#include "WavWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace resgen {

// Members are initialised in the order the header declares them, and languages is filled through
// read, so read has to be declared before it.
Generator::Generator(std::filesystem::path outputFolder, const std::filesystem::path& resourceFolder)
    : outputFolder(std::move(outputFolder))
    , read(GameLanguages::FolderReader(resourceFolder))
    , languages(GameLanguages::Read(read))
{
}

// Works once per Generator: the map is not emptied, so a second call would throw in Add at the
// first card. The contact sheet goes straight into outputFolder, which relies on WritePictures
// having created that folder through FileFor.
void Generator::Run()
{
    MakeCards();
    TextPainter text(languages.Codes());
    MakePictures(text);
    CheckPictures();
    WritePictures();
    ContactSheet::Make(pictures, text).SavePng((outputFolder / "contact-sheet.png").string());
    WriteSounds();
}

void Generator::MakeCards()
{
    const auto card = [](const std::string& body) {
        return SvgRaster::Render(Svg::Document(CardFaces::WIDTH, CardFaces::HEIGHT, body), ResourceList::CARD_WIDTH,
            ResourceList::CARD_HEIGHT);
    };
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            Add(ResourceList::CardPicture(suit, rank), card(CardFaces::Face(suit, rank)));
        }
    }
    Add("Trumps/z01", card(CardFaces::Back()));
}

void Generator::MakePictures(TextPainter& text)
{
    const PictureSink add = [this](const std::string& path, Canvas picture) { Add(path, std::move(picture)); };
    InterfacePieces::Make(text, add);
    FocusMarks::Make(add);
    IconSet::Make(add);
    MakeLetteredPictures(text, add);
    Add("Textures/Ads/HouseAd", HouseAdvert::Make(text));
    Add("Textures/Ads/HouseAdBackdrop", HouseAdvert::Backdrop());
    Add("Textures/Table", TableCloth::Make(1440, 2560));
}

// The title and the help pages carry each language's words from its file.
void Generator::MakeLetteredPictures(TextPainter& text, const PictureSink& add)
{
    for (const SpokenLanguage& language : languages.All()) {
        const nlohmann::json document = read(language.file);
        const LanguageSection file(document, language.file + ".json");
        TitleArt::Make(text, add, language, file.Section("title"));
        HelpPages::Make(text, add, language, file);
    }
}

void Generator::Add(const std::string& path, Canvas picture)
{
    if (!pictures.emplace(path, std::move(picture)).second) {
        throw std::runtime_error("two painters made the picture " + path);
    }
}

void Generator::CheckPictures() const
{
    // A new picture belongs in the resource list (and resources/README.md)
    // before the game may use it.
    const std::vector<PictureEntry> listed = ResourceList::Pictures(languages);
    // This loop finds pictures that are not listed, the next one listed pictures that are missing
    // or have another size. The first mismatch ends the run.
    for (const auto& [path, picture] : pictures) {
        if (std::none_of(listed.begin(), listed.end(), [&](const PictureEntry& entry) { return entry.path == path; })) {
            throw std::runtime_error("the picture " + path + " is not in the resource list");
        }
    }
    for (const PictureEntry& entry : listed) {
        const auto found = pictures.find(entry.path);
        if (found == pictures.end()) {
            throw std::runtime_error("nothing made the picture " + entry.path);
        }
        if (found->second.Width() != entry.width || found->second.Height() != entry.height) {
            throw std::runtime_error("the picture " + entry.path + " came out at the wrong size");
        }
    }
}

// Appends the extension as plain text, so "Textures/Table" becomes "Textures/Table.png" below the
// output folder. Folders that exist already are no error.
std::filesystem::path Generator::FileFor(const std::string& path, const char* extension) const
{
    std::filesystem::path file = outputFolder / (path + extension);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void Generator::WritePictures() const
{
    // PNG compression is most of the generator's time, and each file is
    // independent, so a few workers share the list.
    std::vector<std::pair<std::filesystem::path, const Canvas*>> work;
    // FileFor creates the folders here, before the workers start. The pointers hold because
    // nothing changes the map until the threads are joined.
    for (const auto& [path, picture] : pictures) {
        work.emplace_back(FileFor(path, ".png"), &picture);
    }
    std::atomic<size_t> next = 0;
    std::mutex failureLock;
    std::string failure;
    const auto worker = [&] {
        // Each next++ gives its index to one worker, so no picture is saved twice; an index past
        // the end stops the worker.
        for (size_t i = next++; i < work.size(); i = next++) {
            try {
                work[i].second->SavePng(work[i].first.string());
            } catch (const std::exception& error) {
                // An exception leaving a thread would end the process, so its text is kept and
                // thrown again after the joins. The worker goes on with other files, and the last
                // failure recorded is the one reported.
                const std::lock_guard<std::mutex> lock(failureLock);
                failure = error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
    // worker, and turns 16 into eight.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++i) {
        workers.emplace_back(worker);
    }
    for (std::thread& thread : workers) {
        thread.join();
    }
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

void Generator::WriteSounds() const
{
    WavWriter::Write(FileFor(ResourceList::MusicPath(), ".wav").string(), MusicComposer::Compose());
    for (int step = 0; step < ResourceList::PLACING_SOUNDS; ++step) {
        WavWriter::Write(FileFor(ResourceList::PlacingSoundPath(step), ".wav").string(), PlacingSounds::Make(step));
    }
}

} // namespace resgen
