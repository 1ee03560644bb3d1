/*
 * Checks the two JSON views of a scene: DumpNode, which writes one node with its subtree, and
 * Components, which groups the fields of components by type name. The tests fill nodes and probes
 * with known values and compare the result with parsed literals. Objects compare by key whatever
 * their order, while arrays must match in order too.
 */
#include "engine/core/SceneJson.h"

#include "SceneFixture.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

namespace engine::testing_support {
namespace {

using nlohmann::json;
using SceneJsonTest = SceneTest;

TEST_F(SceneJsonTest, DumpShowsTheSubtreeWithLocalAndWorldPositions)
{
    Node* table = scene.CreateNode("Table");
    table->SetLocalPosition({ 100, 0, 0 });
    Node* card = scene.CreateNode("s01", table);
    // World x is the parent's 100 plus 0.5, which gives the 100.5 expected below.
    card->SetLocalPosition({ 0.5f, -20, -1 });
    card->SetSize({ 140, 200 });
    card->SetActive(false);
    auto* image = card->AddComponent<Image>();
    image->SetPicture("Trumps/s01");
    image->SetColor({ 1, 1, 1, 0.5f });
    // Added after the Image, so it must also come second in the "components" array.
    card->AddComponent<Text>()->SetText("A");

    json dump = SceneJson::DumpNode(*table);

    json expected = json::parse(R"({
            "name": "Table", "active": true, "activeInHierarchy": true,
            "position": [100, 0, 0], "world": [100, 0, 0], "size": [0, 0], "components": [],
            "children": [{
                "name": "s01", "active": false, "activeInHierarchy": false,
                "position": [0.5, -20, -1], "world": [100.5, -20, -1], "size": [140, 200],
                "components": [{"type": "Image", "picture": "Trumps/s01", "color": [1, 1, 1, 0.5]},
                               {"type": "Text", "text": "A"}],
                "children": []}]})");
    EXPECT_EQ(dump, expected) << dump.dump();
}

TEST_F(SceneJsonTest, ComponentsListFieldsByNameWithEnumsReferencesAndSeveralInstances)
{
    Probe& first = AddProbe("First");
    Node* scenery = scene.CreateNode("Scene");
    Node* table = scene.CreateNode("Table", scenery);
    first.count = 3;
    // 0.15f widened to double is not equal to the parsed 0.15, so the dump has to write the short
    // decimal form for the comparison to hold.
    first.speed = 0.15f;
    first.mood = Probe::Mood::Eager;
    first.goTarget = table;
    // The empty handle keeps its place in the list as null; the set one is written as the node's
    // path from its root, "Scene/Table".
    first.goList = { table, NodeHandle {} };
    first.numbers = { 1, 2 };
    Probe& second = AddProbe("Second", scenery);
    second.label = "two";
    scene.MainCamera().SetPosition({ 0, 1, -10 });
    int width = 1080;
    // The visitor holds width by reference, so width must outlive the last call of Components in
    // this test.
    scene.RegisterInspectable("Data", [&](FieldVisitor& v) { v.Field("DeviceWidth", width); });

    json all = SceneJson::Components(scene);

    // These two checks end the test before the indexing below if the probes did not come out as an
    // array of two.
    ASSERT_TRUE(all["Probe"].is_array()) << all.dump();
    ASSERT_EQ(all["Probe"].size(), 2u);
    EXPECT_EQ(all["Probe"][0], json::parse(R"({"count": 3, "speed": 0.15, "label": "", "isOn": false,
            "mood": "eager", "goTarget": "Scene/Table", "goList": ["Scene/Table", null], "numbers": [1, 2]})"));
    EXPECT_EQ(all["Probe"][1]["label"], "two");
    EXPECT_EQ(all["Probe"][1]["goTarget"], nullptr);
    EXPECT_EQ(all["Camera"], json::parse(R"({"orthographicSize": 960, "position": [0, 1, -10]})"));
    EXPECT_EQ(all["Data"], json::parse(R"({"DeviceWidth": 1080})"));

    // One instance is an object, not an array.
    second.GetNode().Destroy();
    Frame();
    EXPECT_TRUE(SceneJson::Components(scene)["Probe"].is_object());
}

} // namespace
} // namespace engine::testing_support
