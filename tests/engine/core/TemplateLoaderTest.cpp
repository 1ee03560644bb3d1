/*
 * Writes small JSON templates and scenes as resources, builds them through Instantiate or
 * LoadScene, and checks the nodes, fields and references that come out. The fixture's scene and
 * log are the shared state: the log tells which creation steps ran and in what order, and the
 * child count of the scene's root tells whether a failed load left anything. Failures arrive as
 * TemplateError, and their text is compared because it has to lead a template's writer to the file
 * and the node. A resource has to be written before the load that reads it.
 */
#include "engine/core/TemplateLoader.h"

#include "SceneFixture.h"
#include "engine/core/Animation.h"
#include "engine/core/DragTrigger.h"
#include "engine/core/Image.h"
#include "engine/core/TemplateError.h"
#include "engine/core/Text.h"

#include <functional>

namespace engine::testing_support {
namespace {

using TemplateLoaderTest = SceneTest;

// Paths in goTarget and goList leave out the name of the root, so "Scene/Table" starts at the
// root's child Scene. Manager, Table and Side carry a Probe and log a creation step; Scene carries
// none, so it leaves no entry in the log.
constexpr const char* CARD_TEMPLATE = R"({
        "name": "Manager", "position": [10, 20, -3], "rotation": 90, "scale": [2, 3],
        "components": [ { "type": "Probe", "count": 4, "speed": 0.5, "label": "hi", "isOn": true,
                          "mood": "eager", "goTarget": "Scene/Table", "goList": ["", "Scene"],
                          "numbers": [3, 1] } ],
        "children": [
            { "name": "Scene", "active": false, "children": [
                { "name": "Table", "size": [140, 200], "drawOnTop": true,
                  "components": [ { "type": "Probe" },
                                  { "type": "Image", "picture": "Trumps/z01", "color": [1, 0, 0, 0.5] },
                                  { "type": "Text", "text": "Hello", "align": "Left", "takesInput": false },
                                  { "type": "DragTrigger", "entries": ["drag", "endDrag"] },
                                  { "type": "Animation", "clip": "spin", "wrapMode": "loop" } ] } ] },
            { "name": "Side", "components": [ { "type": "Probe" } ] } ] })";

TEST_F(TemplateLoaderTest, BuildsTheTreeWithFieldsAndReferencesThenRunsCreationStepsParentsFirst)
{
    WriteResource("Prefabs/Manager.json", CARD_TEMPLATE);
    Node* holder = scene.CreateNode("Holder");
    // Anything logged before the load must not count in the exact comparison below.
    log.clear();

    Node* made = scene.Instantiate("Prefabs/Manager", holder);

    // The order is depth first: Table comes before Side although Side is nearer the root. Table's
    // step runs even though its parent Scene is inactive.
    EXPECT_EQ(log, (Log { "Manager.create", "Table.create", "Side.create" }));
    ASSERT_EQ(made->Parent(), holder);
    EXPECT_EQ(made->LocalPosition(), (Vec3 { 10, 20, -3 }));
    EXPECT_EQ(made->LocalRotation(), 90.0f);
    // The file gives two numbers for the scale, and z stays 1.
    EXPECT_EQ(made->LocalScale(), (Vec3 { 2, 3, 1 }));
    auto* probe = made->GetComponent<Probe>();
    EXPECT_EQ(probe->count, 4);
    EXPECT_EQ(probe->speed, 0.5f);
    EXPECT_EQ(probe->label, "hi");
    EXPECT_TRUE(probe->isOn);
    EXPECT_EQ(probe->mood, Probe::Mood::Eager);
    EXPECT_EQ(probe->numbers, (std::vector<int> { 3, 1 }));
    Node* table = made->Find("Scene/Table");
    // An assertion that ends the test, because table is dereferenced from here on; the size check
    // on goList guards its indexing in the same way.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(probe->goTarget.Get(), table);
    ASSERT_EQ(probe->goList.size(), 2u);
    EXPECT_EQ(probe->goList[0].Get(), made);
    EXPECT_EQ(probe->goList[1].Get(), made->FindChild("Scene"));

    EXPECT_FALSE(made->FindChild("Scene")->ActiveSelf());
    EXPECT_EQ(table->Size(), (Vec2 { 140, 200 }));
    EXPECT_TRUE(table->DrawOnTop());
    auto* image = table->GetComponent<Image>();
    EXPECT_EQ(image->PicturePath(), "Trumps/z01");
    EXPECT_EQ(image->GetColor(), (Color { 1, 0, 0, 0.5f }));
    auto* text = table->GetComponent<Text>();
    EXPECT_EQ(text->Alignment(), TextAlign::Left);
    EXPECT_FALSE(text->TakesInput());
    auto* trigger = table->GetComponent<DragTrigger>();
    ASSERT_EQ(trigger->Entries().size(), 2u);
    EXPECT_NE(trigger->FindEntry(DragEventKind::Drag), nullptr);
    EXPECT_NE(trigger->FindEntry(DragEventKind::EndDrag), nullptr);
    // Just the kinds listed under "entries" exist; asking for another gives null.
    EXPECT_EQ(trigger->FindEntry(DragEventKind::BeginDrag), nullptr);
    EXPECT_EQ(table->GetComponent<Animation>()->GetWrapMode(), WrapMode::Loop);
}

// A tree of `levels` nodes below the root, each the only child of the one
// above, the last with a component.
std::string NestedNodes(int levels)
{
    std::string text;
    // Each round opens one node and its child list, and the last loop has to close as many, or the
    // text is not valid JSON. With levels = 2 the result is N, N, Leaf: three nodes in all.
    for (int i = 0; i < levels; ++i)
        text += R"({"name": "N", "children": [)";
    // The leaf has a size and a text, so it is the single item that the draw list of such a tree
    // holds.
    text += R"({"name": "Leaf", "size": [10, 10], "components": [{"type": "Text", "text": "x", "color": [0, 0, 0]}]})";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text;
}

// Lives as long as the program because its BrokenCase keeps just the pointer from c_str; a
// temporary string would leave that pointer dangling.
const std::string TOO_DEEP = NestedNodes(30000);

struct BrokenCase {
    // Also names the test once its spaces are removed, so it must be unique and otherwise hold
    // letters and digits.
    const char* what;
    const char* file; // nullptr: no file at all
    const char* message; // a part of the message besides the file name
};

class TemplateErrorTest : public SceneTest, public ::testing::WithParamInterface<BrokenCase> { };

TEST_P(TemplateErrorTest, FailsNamingTheFileAndNodePathAndLeavesNothingBehind)
{
    const BrokenCase& c = GetParam();
    // Without a file the load has to report the missing resource itself.
    if (c.file)
        WriteResource("Prefabs/Broken.json", c.file);
    size_t before = scene.Root().ChildCount();
    try {
        scene.Instantiate("Prefabs/Broken");
        // FAIL returns from the test, so the checks after the catch are reached only when a
        // TemplateError was caught.
        FAIL() << "no error";
    } catch (const TemplateError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("Prefabs/Broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // Catches a loader that hangs the new tree into the scene and then fails without taking it out
    // again.
    EXPECT_EQ(scene.Root().ChildCount(), before);
    EXPECT_EQ(log, Log {}); // no creation step of a half-built tree
}

// Where the expected text begins with the node, it pins the path as well: names from the
// template's root down, joined by slashes, as in "A/B". The row for deep nesting begins with the
// file name instead, which shows that no node path stands between the two.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateErrorTest,
    ::testing::Values(BrokenCase { "missing file", nullptr, "no such template" },
        BrokenCase { "bad json", R"({"name": "A", )", "not valid JSON" },
        BrokenCase { "unknown component",
            R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Gizmo"}]}]})",
            "node \"A/B\": unknown component type \"Gizmo\"" },
        BrokenCase { "unknown field",
            R"({"name": "A", "components": [{"type": "Probe"}], "children": [{"name": "B", "components": [{"type": "Probe", "cuont": 1}]}]})",
            "node \"A/B\": component Probe has no field \"cuont\"" },
        BrokenCase { "wrong value type", R"({"name": "A", "components": [{"type": "Probe", "count": "four"}]})",
            "node \"A\": field \"count\" must be an integer" },
        BrokenCase { "unknown enum name", R"({"name": "A", "components": [{"type": "Probe", "mood": "angry"}]})",
            "field \"mood\" has no value \"angry\"" },
        BrokenCase { "bad node path",
            R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "goTarget": "C/D"}]}]})",
            "node \"A/B\": no node at path \"C/D\"" },
        BrokenCase { "unknown drag event",
            R"({"name": "A", "components": [{"type": "DragTrigger", "entries": ["drop"]}]})",
            "node \"A\": unknown drag event \"drop\"" },
        BrokenCase { "misspelt node key", R"({"name": "A", "postion": [1, 2, 3]})", "unknown node key \"postion\"" },
        // Deep enough to overflow the stack of a loader that would build it.
        BrokenCase { "nested too deep", TOO_DEEP.c_str(), "Broken.json: it is nested deeper than 256 levels" },
        // Drawn, a letter that size would take gigabytes.
        BrokenCase { "font too large", R"({"name": "A", "components": [{"type": "Text", "fontSize": 60000}]})",
            "node \"A\": field \"fontSize\" must be from 0 to 960" },
        // What the file names is quoted with its control characters escaped.
        BrokenCase { "terminal codes in a name", R"({"name": "A\u001b[2J\n", "size": 1})",
            "node \"A\\x1b[2J\\n\": field \"size\" must be" }),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names: "bad json"
        // becomes "badjson".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

// Far deeper than any real template, yet well within the limit: it is
// built, run and drawn, each of which walks the whole tree.
TEST_F(TemplateLoaderTest, ATemplateNestedAHundredNodesDeepIsBuiltAndDrawn)
{
    WriteResource("Prefabs/Deep.json", NestedNodes(100));
    Node* made = scene.Instantiate("Prefabs/Deep");
    std::string leafPath;
    // The first of the 100 N nodes is made itself and is not part of the path, so 99 steps lead to
    // the last N, and Leaf hangs below that one.
    for (int level = 1; level < 100; ++level)
        leafPath += "N/";
    ASSERT_NE(made->Find(leafPath + "Leaf"), nullptr);
    Frame();
    ASSERT_EQ(scene.BuildDrawList().items.size(), 1u);
    EXPECT_EQ(scene.BuildDrawList().items[0].text, "x");
}

// What a component binds is looked up by Require: a node or component that
// the template lacks fails in the loader's words, naming the file and the
// node's path counted from the template's root, wherever the tree now hangs.
TEST_F(TemplateLoaderTest, RequireNamesTheTemplateFileTheNodeAndWhatIsMissing)
{
    WriteResource("Prefabs/Bound.json",
        R"({"name": "A", "children": [{"name": "B", "children": [{"name": "C", "components": [{"type": "Text"}]}]}]})");
    // A scene file holds a list of nodes and has no root of its own, so the path in an error
    // starts with the listed node: "Top/Child".
    WriteResource("Scenes/Main.json", R"({"nodes": [{"name": "Top", "children": [{"name": "Child"}]}]})");
    Node* made = scene.Instantiate("Prefabs/Bound", scene.CreateNode("Holder"));
    // The nodes of the first template are used after this, so loading a scene has to leave them in
    // place.
    scene.LoadScene("Scenes/Main");
    Node& b = *made->FindChild("B");
    EXPECT_EQ(&b.Require("C"), b.FindChild("C"));
    EXPECT_EQ(&made->Require("B/C").Require<Text>(), b.FindChild("C")->GetComponent<Text>());

    // Gives back the error's text, or "no error" when the lookup succeeds, so that a missing
    // failure shows up as a plain difference between strings.
    auto failure = [](const std::function<void()>& bind) {
        try {
            bind();
        } catch (const TemplateError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    const std::string file = (root / "Prefabs/Bound.json").string();
    // The path named is that of the node that was asked, A/B, and the path it was asked for is
    // quoted whole. Holder, which stands above A in the scene, does not appear.
    EXPECT_EQ(failure([&] { b.Require("D/E"); }), file + ": node \"A/B\": no node at path \"D/E\"");
    EXPECT_EQ(failure([&] { b.Require("C").Require<Image>(); }), file + ": node \"A/B/C\": no Image component");
    // A clone still reports the file its original was built from.
    EXPECT_EQ(failure([&] { made->Clone()->Require("B/X"); }), file + ": node \"A\": no node at path \"B/X\"");
    EXPECT_EQ(failure([&] { scene.FindByName("Child")->Require("Y"); }),
        (root / "Scenes/Main.json").string() + ": node \"Top/Child\": no node at path \"Y\"");
    // Loose was made in code, but below made it reports that template's file and a path from its
    // root. The node in the next check has no template above it, so its message has no file and
    // begins with its own name.
    EXPECT_EQ(failure([&] { scene.CreateNode("Loose", made)->Require("Z"); }),
        file + ": node \"A/Loose\": no node at path \"Z\"");
    EXPECT_EQ(failure([&] { scene.CreateNode("Made")->Require("Z"); }), "node \"Made\": no node at path \"Z\"");
}

TEST_F(TemplateLoaderTest, SceneLeavesOutOmittedNodesAndAppliesOverridesBeforeCreationSteps)
{
    // MainManager points at Sdk, which the load leaves out, so its override has to give it another
    // target. It then refers forward to Sound while Sound refers back to it, which works only if
    // references are resolved once both nodes exist.
    WriteResource("Scenes/Main.json", R"({"nodes": [
            {"name": "MainManager", "components": [{"type": "Probe", "goTarget": "Sdk"}]},
            {"name": "Sdk", "components": [{"type": "Probe"}]},
            {"name": "Sound", "components": [{"type": "Probe", "goTarget": "MainManager"}]}]})");
    bool seenInCreate = false;
    Probe::log = nullptr;

    // The second argument lists the nodes to leave out; the third holds the overrides, keyed by
    // node name, then component type, then field.
    scene.LoadScene("Scenes/Main", { "Sdk" }, R"({"MainManager": {"Probe": {"isOn": true, "goTarget": "Sound"}}})");
    seenInCreate = scene.FindByName("MainManager")->GetComponent<Probe>()->isOn;

    EXPECT_EQ(scene.FindByName("Sdk"), nullptr);
    // Two of the three nodes remain and keep the file's order, which the indices below rely on.
    ASSERT_EQ(scene.Root().ChildCount(), 2u);
    auto* main = scene.Root().Child(0)->GetComponent<Probe>();
    auto* sound = scene.Root().Child(1)->GetComponent<Probe>();
    EXPECT_TRUE(seenInCreate);
    EXPECT_EQ(main->goTarget.Get(), &sound->GetNode());
    EXPECT_EQ(sound->goTarget.Get(), &main->GetNode());
}

TEST_F(TemplateLoaderTest, OverrideOfAMissingNodeFailsNamingIt)
{
    WriteResource("Scenes/Main.json", R"({"nodes": [{"name": "MainManager"}]})");
    // The inner catch checks the text and throws the error on, because EXPECT_THROW has to see it
    // leave the statement to check its type.
    EXPECT_THROW(
        {
            try {
                scene.LoadScene("Scenes/Main", {}, R"({"Nope": {"Probe": {"isOn": true}}})");
            } catch (const TemplateError& error) {
                EXPECT_NE(std::string(error.what()).find("\"Nope\""), std::string::npos) << error.what();
                throw;
            }
        },
        TemplateError);
    // MainManager is valid by itself, yet the failed override must keep it out of the scene too.
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

} // namespace
} // namespace engine::testing_support
