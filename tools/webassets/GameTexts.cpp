/*
 * Builds the list in four passes, run by Collect in a fixed order: sentences, template files, a
 * headless game for each language, and formatted numbers. Every pass hands its texts to Add, which
 * cuts them into lines and keeps the first of each. The passes share lines and seen, which are not
 * cleared, so a second Collect on the same object starts from the first one's results.
 */
#include "GameTexts.h"

#include "Ads/ReelbreakInterstitial.h"
#include "GameComponents.h"
#include "GameLanguages.h"
#include "TitleManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/headless/HeadlessRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// Long enough for the title to be up and the first advert to be prepared.
constexpr double START_SECONDS = 3.0;
constexpr int LAST_DIGIT = 9;

// Walks the whole tree, since a label can sit at any depth. An object counts when its type is
// "Text" and its text is a string; its members are searched as well, so labels nested inside it
// are found after its own text. Plain values end the recursion.
void CollectTemplateTexts(const nlohmann::json& value, std::vector<std::string>& texts)
{
    if (value.is_object()) {
        const auto type = value.find("type");
        const auto text = value.find("text");
        if (type != value.end() && *type == "Text" && text != value.end() && text->is_string())
            texts.push_back(text->get<std::string>());
    }
    if (value.is_structured()) {
        for (const nlohmann::json& item : value)
            CollectTemplateTexts(item, texts);
    }
}

} // namespace

GameTexts::GameTexts(std::filesystem::path resourceRoot, std::string version)
    : resourceRoot(std::move(resourceRoot))
    , version(std::move(version))
{
}

std::vector<std::string> GameTexts::Collect()
{
    // Checked first so that a wrong path is reported as such, not as some file that fails to open.
    if (!std::filesystem::is_directory(resourceRoot))
        throw std::runtime_error("no resource tree at " + resourceRoot.string());
    const GameLanguages languages = GameLanguages::Read(GameLanguages::FolderReader(resourceRoot));
    for (const SpokenLanguage& language : languages.All())
        AddSentences(language);
    AddTemplateTexts();
    for (const SpokenLanguage& language : languages.All())
        AddShownTexts(language.code);
    AddRecordValues();
    return lines;
}

void GameTexts::AddSentences(const SpokenLanguage& language)
{
    for (const auto& [id, text] : language.sentences)
        Add(text);
}

// In path order, so the list reads the same on every machine.
void GameTexts::AddTemplateTexts()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resourceRoot)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        // With exceptions switched off, damaged JSON comes back as a discarded value, which lets
        // the error below name the file.
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        if (document.is_discarded())
            throw std::runtime_error(file.string() + " is not valid JSON");
        std::vector<std::string> texts;
        CollectTemplateTexts(document, texts);
        for (const std::string& text : texts)
            Add(text);
    }
}

// The first scene runs headless until the title is up, then shows its
// advert until the close button unlocks; every label is read before each
// frame, so a text that shows for one frame only is seen too.
void GameTexts::AddShownTexts(const std::string& language)
{
    engine::ComponentRegistry registry;
    RegisterGameComponents(registry);
    engine::HeadlessOptions options;
    options.resourceRoot = resourceRoot;
    options.languages = { language };
    options.version = version;
    engine::HeadlessRun run(registry, std::move(options));
    // Has to be set before the first Seconds call, or the labels of the opening frames would go
    // unread.
    run.SetBeforeFrame([this](engine::HeadlessRun& running) { AddLabels(running.GetScene()); });
    run.Seconds(START_SECONDS);

    // A missing advert stops the collection, because going on would silently leave its texts out
    // of the list.
    ReelbreakInterstitial* advert = run.GetScene().FindFirst<ReelbreakInterstitial>();
    if (!advert || !advert->IsPrepared())
        throw std::runtime_error("the advert stand-in of the first scene had no advert ready to show");
    advert->Play();
    // One second beyond the countdown, so the frames after it has run out are played too.
    run.Seconds(advert->closeCountdown + 1.0);
    // The hook reads before a frame, so what the last frame wrote needs this extra reading.
    AddLabels(run.GetScene());
}

void GameTexts::AddRecordValues()
{
    // Single digits are enough, as the list serves to find the letters in use, not every possible
    // record. The lowest int adds a negative value, for the sign.
    for (int digit = 0; digit <= LAST_DIGIT; ++digit)
        Add(TitleManager::FormatD8(digit));
    Add(TitleManager::FormatD8(std::numeric_limits<int>::min()));
}

void GameTexts::AddLabels(const engine::Scene& scene)
{
    scene.VisitComponents([this](engine::Component& component) {
        if (const auto* label = dynamic_cast<const engine::Text*>(&component))
            Add(label->GetText());
    });
}

// For "A\n\nB" the first round adds "A" and removes two characters, the second meets an empty line
// and skips it, the third adds "B". With no line break left, find answers npos, which min turns
// into the rest of the text.
void GameTexts::Add(std::string_view text)
{
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // The set tells whether a line is new, while the vector keeps the order of arrival that
        // the set would lose.
        if (!line.empty() && seen.insert(std::string(line)).second)
            lines.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}
