// A damaged or edited install whose screen template lacks a node (or the
// component on it) that one of the game's components binds: the screen
// fails as any other damaged template does, with a TemplateError naming the
// file, the node and the missing path, instead of a crash later on.
#include "ShellWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// One way to damage a template and the exact error it must lead to. The paths leave out the root's
// own name, while the messages include it.
struct DamageCase {
    const char* name;
    const char* screen; // "TitleManager" or "GameManager"
    const char* path; // below the template's root
    bool componentsOnly; // strip the node's components instead of the node
    std::vector<const char*> shown; // made active, so their start-up steps run
    const char* message; // after the file name
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// The node at a slash path of a template's JSON.
json& NodeAt(json& tree, const std::string& path)
{
    // A pointer, because the walk has to move from node to node: assigning to a json reference
    // would overwrite the tree instead. For "Scene/Menu" the first step is [0, 5), "Scene", and
    // the next starts at 6. No further slash is found, so min() ends that step at 10, "Menu", and
    // start becomes 11, past the size, which ends the loop.
    json* node = &tree;
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, slash - start);
        json* child = nullptr;
        // For a node without "children", operator[] adds a null there, which iterates as empty, so
        // the search ends in the throw below and not in a JSON error.
        for (json& candidate : (*node)["children"])
            if (candidate["name"] == step)
                child = &candidate;
        // A case whose path has a wrong step stops here with that path, before any screen is
        // started.
        if (!child)
            throw std::runtime_error("the template has no node " + path);
        node = child;
        start = slash + 1;
    }
    return *node;
}

// Takes away either a node's components, leaving the node itself in place, or the whole node. The
// second needs the parent, since a node is removed from its parent's list of children.
void Damage(json& tree, const DamageCase& c)
{
    const std::string path = c.path;
    if (c.componentsOnly) {
        NodeAt(tree, path).erase("components");
        return;
    }
    const size_t slash = path.rfind('/');
    // "Scene/UI/GameEnd" splits into the parent "Scene/UI" and the name "GameEnd". A path without
    // a slash names a child of the root, so the tree itself is the parent.
    json& parent = slash == std::string::npos ? tree : NodeAt(tree, path.substr(0, slash));
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    json& children = parent["children"];
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]["name"] == name)
            children.erase(i);
}

class DamagedTemplateTest : public ::testing::TestWithParam<DamageCase> { };

// Reads the real template, damages it in memory and writes the result into the test's own world,
// so the source tree is left as it is. The screen is then made from that copy, and the error it
// raises is compared as a whole, file path included.
TEST_P(DamagedTemplateTest, NamesTheFileAndWhatIsMissing)
{
    const DamageCase& c = GetParam();
    const std::string relative = std::string("Prefabs/") + c.screen + ".json";
    std::ifstream in(std::filesystem::path(VELLIX_SOURCE_DIR) / "resources" / relative);
    json tree = json::parse(in);
    Damage(tree, c);
    // Done after the damage, so a case can only list nodes that are still there: the parents of
    // what was removed, or a node that merely lost its components.
    for (const char* shown : c.shown)
        NodeAt(tree, shown)["active"] = true;
    ShellWorld world;
    world.WriteFile(relative, tree.dump());
    // The title's help pages look for these pictures, so they are supplied to keep a missing
    // picture from being the error that is reported.
    for (int page = 0; page < 3; ++page)
        world.WritePicture("Textures/Help/vellix_help_en" + std::to_string(page), 900, 1550);
    engine::HeadlessRun& run = world.Start();
    // Starting the world and its first frame stay outside the try block, so an error from there
    // fails the test as an unexpected exception and is not taken for the screen's.
    run.Frames(1);

    // Stays as it is when nothing is thrown, so the comparison at the end fails and shows this
    // text.
    std::string message = "no error";
    try {
        run.GetScene().Instantiate(std::string("Prefabs/") + c.screen);
        // Some nodes may be bound only once the screen runs, so the frame after Instantiate is
        // covered by the try block too.
        run.Frames(1);
    } catch (const engine::TemplateError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, (world.Root() / relative).string() + ": " + c.message);
}

// The node in a message is the one the search starts from, not always the direct parent of what is
// missing: "match_pile" names the root and the full path below it, while "match_title_caption"
// starts at ButtonTitle. The two cases that strip components expect the node to be found and its
// component to be missing. The two with a list of shown nodes switch on their panels first.
INSTANTIATE_TEST_SUITE_P(Screens, DamagedTemplateTest,
    ::testing::Values(DamageCase { "title_start_button", "TitleManager", "Scene/Menu/ButtonStart", false, {},
                          R"(node "TitleManager/Scene/Menu": no node at path "ButtonStart")" },
        DamageCase { "title_menu", "TitleManager", "Scene/Menu", false, {},
            R"(node "TitleManager/Scene": no node at path "Menu")" },
        DamageCase { "back_button_caption", "TitleManager", "Scene/Record/BackButton/Text", false, {},
            R"(node "TitleManager/Scene/Record/BackButton": no node at path "Text")" },
        DamageCase { "help_swipe_trigger", "TitleManager", "Scene/Help/Swipe", true, {},
            R"(node "TitleManager/Scene/Help/Swipe": no DragTrigger component)" },
        DamageCase { "record_row", "TitleManager", "Scene/Record/Page/Page1/Score/0", false, {},
            R"(node "TitleManager/Scene/Record/Page/Page1/Score": no node at path "0")" },
        DamageCase { "help_page", "TitleManager", "Scene/Help/Page/Page2", false, {},
            R"(node "TitleManager/Scene/Help/Page": no node at path "Page2")" },
        DamageCase { "settings_cancel", "TitleManager", "Scene/Setting/Initialize/Confirm/ButtonCancel", false, {},
            R"(node "TitleManager/Scene/Setting/Initialize/Confirm": no node at path "Scene/Setting/Initialize/Confirm/ButtonCancel")" },
        DamageCase { "window_frame_corner", "TitleManager", "Scene/Record/Frame/FrameRB", false, { "Scene/Record" },
            R"(node "TitleManager/Scene/Record/Frame": no node at path "FrameRB")" },
        DamageCase { "other_games_button", "TitleManager", "Scene/Help/Page3_b/Button4", true,
            { "Scene/Help", "Scene/Help/Page3_b" },
            R"(node "TitleManager/Scene/Help/Page3_b/Button4": no Button component)" },
        DamageCase { "match_result_panel", "GameManager", "Scene/UI/GameEnd", false, {},
            R"(node "GameManager": no node at path "Scene/UI/GameEnd")" },
        DamageCase { "match_pile", "GameManager", "Scene/Game/Table/Drop0", false, {},
            R"(node "GameManager": no node at path "Scene/Game/Table/Drop0")" },
        DamageCase { "match_title_caption", "GameManager", "Scene/UI/GameEnd/ButtonTitle/Text", false, {},
            R"(node "GameManager/Scene/UI/GameEnd/ButtonTitle": no node at path "Text")" },
        DamageCase { "match_row_highlight", "GameManager", "Scene/Game/RowHighlight", false, {},
            R"(node "GameManager": no node at path "Scene/Game/RowHighlight")" }),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

} // namespace
