/*
 * Checks how ScenarioCase reads the directives in a scenario's text and how it judges a run
 * against them. Parsed turns a string into a ScenarioCase, or lets the BadCase exception through
 * when a directive is malformed. Differences then takes a run's exit status, printed lines and
 * standard error lines, in that order, and returns a sentence for each mismatch, or nothing when
 * the case holds. The tests compare whole sentences, so the wording and the line numbers are part
 * of what is fixed here.
 */
#include "ScenarioCase.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

ScenarioCase Parsed(const std::string& text)
{
    std::istringstream file(text);
    return ScenarioCase::Parse(file);
}

const std::string A_CASE = "# the title, then quit\n"
                           "#! options --seed 3 --no-ads\n"
                           "frames 2\n"
                           "state\n"
                           "#~ {\"frame\": 2, \"components\": {\"TitleManager\": {\"state\": \"init\"}}}\n"
                           "back\n"
                           "#= {\"quit\":true,\"frame\":3}\n";

TEST(ScenarioCaseTest, ReadsTheOptionsTheStatusAndWhatMustBePrintedInOrder)
{
    const ScenarioCase scenario = Parsed(A_CASE + "#! status 0\n#! stderr line 9: no node at 'X'\n");
    EXPECT_EQ(scenario.options, (std::vector<std::string> { "--seed", "3", "--no-ads" }));
    EXPECT_EQ(scenario.status, 0);
    EXPECT_EQ(scenario.errors, std::vector<std::string> { "line 9: no node at 'X'" });
    ASSERT_EQ(scenario.printed.size(), 2u);
    EXPECT_EQ(scenario.printed[0].match, ScenarioCase::Printed::Match::Contains);
    EXPECT_EQ(scenario.printed[0].line, 5);
    EXPECT_EQ(scenario.printed[1].match, ScenarioCase::Printed::Match::Exact);
    // The text after "#=" is kept exactly as written, since it is compared as text and not as
    // JSON.
    EXPECT_EQ(scenario.printed[1].text, R"({"quit":true,"frame":3})");
    EXPECT_EQ(scenario.printed[1].line, 7);
}

TEST(ScenarioCaseTest, ACaseWithoutDirectivesRunsBareExitsZeroAndPrintsNothing)
{
    // Neither a comment after a command nor a "#=" further along a comment line counts as a
    // directive.
    const ScenarioCase scenario = Parsed("frames 2 # a comment\n# #= not a directive\n");
    EXPECT_TRUE(scenario.options.empty());
    EXPECT_EQ(scenario.status, 0);
    EXPECT_TRUE(scenario.errors.empty());
    EXPECT_TRUE(scenario.printed.empty());
    EXPECT_TRUE(scenario.Differences({ 0, {}, {} }).empty());
}

// A malformed case and the full message expected for it; the exception caught below is the
// separate type ScenarioCase::BadCase.
struct BadCase {
    const char* text;
    const char* error;
};

class ScenarioCaseBad : public testing::TestWithParam<BadCase> { };

TEST_P(ScenarioCaseBad, IsRefusedNamingItsLine)
{
    try {
        Parsed(std::string("frames 1\n") + GetParam().text + "\n");
        // Reached only when Parsed throws nothing.
        ADD_FAILURE() << "accepted: " << GetParam().text;
    } catch (const ScenarioCase::BadCase& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioCaseBad,
    testing::Values(BadCase { "#~ {\"frame\": }", "line 2: '{\"frame\": }' is no JSON" },
        BadCase { "#! seed 3", "line 2: unknown directive 'seed' (options, status, stderr)" },
        BadCase { "#!", "line 2: unknown directive '' (options, status, stderr)" },
        BadCase { "#! status two", "line 2: usage: #! status N, once" },
        BadCase { "#! status 0\n#! status 1", "line 3: usage: #! status N, once" },
        BadCase { "#! options --seed 1\n#! options --no-ads", "line 3: the options are stated twice" },
        BadCase { "#! options --script x.sim", "line 2: the case is the script: it takes no --script" }));

// Each difference names the case's line and what was printed instead.
TEST(ScenarioCaseTest, SaysWhatDiffersAndWhere)
{
    const ScenarioCase scenario = Parsed(A_CASE);
    const std::string state = R"({"frame":2,"components":{"TitleManager":{"state":"init"}}})";
    EXPECT_TRUE(scenario.Differences({ 0, { state, R"({"quit":true,"frame":3})" }, {} }).empty());

    // Everything differs at once, which fixes the order of the sentences: exit status, printed
    // lines in the order of the case, then standard error. The expected status is 0 because A_CASE
    // states none.
    const std::vector<std::string> differences = scenario.Differences(
        { 3, { R"({"frame":2,"components":{"TitleManager":{"state":"menu"}}})", R"({"quit":true,"frame":4})" },
            { "line 4: TitleManager.state is \"menu\"" } });
    EXPECT_EQ(differences,
        (std::vector<std::string> {
            "the exit status is 3, the case expects 0",
            R"(line 5: printed line 1 does not hold the case's JSON, at /components/TitleManager/state: "menu", expected "init")",
            "line 7: printed line 2 is\n    {\"quit\":true,\"frame\":4}\n  not\n    {\"quit\":true,\"frame\":3}",
            "standard error is not the case's 0 lines of '#! stderr'; it says:\n    line 4: TitleManager.state is "
            "\"menu\"",
        }));
}

TEST(ScenarioCaseTest, SaysWhenMoreOrFewerLinesArePrinted)
{
    const ScenarioCase scenario = Parsed(A_CASE);
    const std::string state = R"({"frame":2,"components":{"TitleManager":{"state":"init"}}})";
    // A line that was not printed is reported at the case's line that asked for it. A surplus line
    // has no such place, so its sentence below carries no line number.
    EXPECT_EQ(scenario.Differences({ 0, { state }, {} }),
        std::vector<std::string> { "line 7: vellix-sim printed only 1 line, the case expects 2 lines" });
    EXPECT_EQ(scenario.Differences({ 0, { state, R"({"quit":true,"frame":3})", "extra" }, {} }),
        std::vector<std::string> {
            "vellix-sim printed 3 lines, the case expects 2 lines; the first one more is: extra" });
    // A "#~" line has to be parsed before it can be compared, so text that is no JSON gets its own
    // message.
    EXPECT_EQ(scenario.Differences({ 0, { "not json", R"({"quit":true,"frame":3})" }, {} }),
        std::vector<std::string> { "line 5: printed line 1 is no JSON: not json" });
}

TEST(ScenarioCaseTest, StandardErrorMustBeExactlyTheStatedLines)
{
    const ScenarioCase scenario = Parsed("#! status 2\n#! stderr line 1: unknown command 'jump'\njump\n");
    EXPECT_TRUE(scenario.Differences({ 2, {}, { "line 1: unknown command 'jump'" } }).empty());
    // The right exit status does not make up for a stated error line that never came.
    EXPECT_EQ(scenario.Differences({ 2, {}, {} }),
        std::vector<std::string> { "standard error is not the case's 1 line of '#! stderr'; it says nothing" });
}

} // namespace
