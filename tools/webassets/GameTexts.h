#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}
struct SpokenLanguage;

// Every text the game can show, gathered for the web build: the page ships
// only the letters of the desktop's font that these texts use, so a text
// left out here would show as empty boxes on a phone. The texts come from
// where the game itself takes them: the sentences of every language the
// resource tree declares, the labels of every template and scene in the
// tree, what the running game writes into its labels in each of those
// languages (the version label, the advert's countdown and close mark), and
// the record values as the record screen writes them.
class GameTexts {
public:
    GameTexts(std::filesystem::path resourceRoot, std::string version);

    // Each line of every text once, in the order first met; no empty line.
    // Throws std::runtime_error naming the file or step that failed (a
    // damaged language file: engine::TemplateError, which is one).
    std::vector<std::string> Collect();

private:
    std::filesystem::path resourceRoot;
    std::string version;
    std::vector<std::string> lines;
    std::set<std::string, std::less<>> seen;

    void AddSentences(const SpokenLanguage& language);
    void AddTemplateTexts();
    void AddShownTexts(const std::string& language);
    void AddRecordValues();
    void AddLabels(const engine::Scene& scene);
    void Add(std::string_view text);
};
