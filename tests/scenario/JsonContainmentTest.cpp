/*
 * Checks how JsonContainment finds the first place where a printed JSON value fails to hold an
 * expected one. Each Holding row is parsed and compared with the one fixed document PRINTED:
 * objects may leave members out, while arrays must agree in length and are compared element by
 * element. A separate test covers the shortening of long values in the messages.
 */
#include "JsonContainment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using nlohmann::json;

namespace {

// The rows below quote this document's values and element counts in their messages, so a change
// here must be carried into them.
const json PRINTED = json::parse(R"({"frame": 4, "time": 0.0666,
    "components": {"GameManager": {"state": "end", "deterCounter": 2}, "Camera": {"orthographicSize": 960.0}},
    "sounds": [{"clip": "Sounds/0", "voice": 2}, {"clip": "Sounds/1", "voice": 3}],
    "urls": [], "store": {"record_0": 1}})");

struct Holding {
    const char* expected;
    const char* difference; // the start of the sentence; nullptr: PRINTED holds it
};

class JsonContainmentCase : public testing::TestWithParam<Holding> { };

TEST_P(JsonContainmentCase, SaysWhereThePrintedLineFirstFailsToHoldTheCase)
{
    const std::optional<std::string> difference
        = JsonContainment::Difference(json::parse(GetParam().expected), PRINTED);
    // A row that holds must give no sentence at all; returning here keeps the empty optional from
    // being read below.
    if (!GetParam().difference) {
        EXPECT_EQ(difference, std::nullopt);
        return;
    }
    ASSERT_TRUE(difference.has_value());
    // Only the start is compared, so the "[]" row need not repeat the whole document its message
    // shows.
    EXPECT_TRUE(difference->starts_with(GetParam().difference)) << *difference;
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonContainmentCase,
    testing::Values(Holding { "{}", nullptr },
        Holding { R"({"components": {"GameManager": {"state": "end"}}})", nullptr },
        Holding { R"({"components": {"Camera": {"orthographicSize": 960}}})", nullptr }, // numbers as numbers
        Holding { R"({"sounds": [{"clip": "Sounds/0"}, {}], "urls": []})", nullptr },
        Holding { R"({"components": {"GameManager": {"state": "main"}}})",
            R"(at /components/GameManager/state: "end", expected "main")" },
        Holding { R"({"components": {"TitleManager": {}}})", R"(at /components: no member "TitleManager")" },
        Holding { R"({"sounds": [{"clip": "Sounds/0"}]})",
            R"(at /sounds: 2 elements, expected 1: [{"clip":"Sounds/0","voice":2},{"clip":"Sounds/1","voice":3}])" },
        Holding { R"({"sounds": [{}, {"voice": 4}]})", "at /sounds/1/voice: 3, expected 4" },
        Holding { R"({"frame": "4"})", R"(at /frame: 4, expected "4")" },
        Holding { R"({"store": []})", R"(at /store: {"record_0":1}, expected [])" },
        Holding { "[]", R"(at the top: {"components":)" }));

TEST(JsonContainmentTest, ALongValueIsShownCutShort)
{
    EXPECT_EQ(JsonContainment::Shown(json("abc"), 10), "\"abc\"");
    // The limit counts the opening quote: one quote and nine of the twenty letters make 10
    // characters, then the dots follow.
    EXPECT_EQ(JsonContainment::Shown(json(std::string(20, 'x')), 10), "\"xxxxxxxxx...");
}

} // namespace
