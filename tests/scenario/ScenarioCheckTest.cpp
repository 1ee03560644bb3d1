// scenario-check itself, on the real vellix-sim: a case that holds passes
// silently, one that does not says which of its lines differed, and one
// that cannot be read as a case is told apart from both.
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// What a run of scenario-check left behind: its exit status, or -1 if it did not exit normally,
// and its standard output.
struct Checked {
    int status = -1;
    std::string said;
};

Checked Check(const TempDirectory& folder, const std::string& scenario)
{
    const std::string file = (folder.Path() / "case.sim").string();
    // The unnamed stream is destroyed at the end of this statement, so the case is written out and
    // closed before the command reads it.
    std::ofstream(file) << scenario;
    const std::string command = VELLIX_BIN_DIR "/scenario-check " VELLIX_BIN_DIR "/vellix-sim " + file;
    Checked checked;
    FILE* out = popen(command.c_str(), "r");
    char buffer[4096];
    // Reads until the program closes its output, and only then collects the status with pclose.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;)
        checked.said.append(buffer, n);
    const int status = pclose(out);
    checked.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The path depends on the temporary folder, so it is replaced by a fixed word the tests can
    // compare. The replacement does not contain the path, so the search comes to an end.
    for (size_t at; (at = checked.said.find(file)) != std::string::npos;)
        checked.said.replace(at, file.size(), "CASE");
    return checked;
}

TEST(ScenarioCheckTest, ACaseThatHoldsPassesSilently)
{
    const TempDirectory folder("scenario-check");
    const Checked checked = Check(folder,
        "#! options --seed 2 --no-ads\nframes 2\nstate\n#~ {\"frame\": 2}\nuntil TitleManager.state finish 600\nback\n"
        "#= {\"quit\":true,\"frame\":5}\n");
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.said, "");
}

TEST(ScenarioCheckTest, ACaseThatDoesNotHoldSaysWhichLineDiffered)
{
    const TempDirectory folder("scenario-check");
    const Checked checked = Check(folder, "frames 2\nstate\n#~ {\"frame\": 3}\nclick Nowhere\n");
    // Two statuses meet here: vellix-sim ends with 2 over the unknown node, as the first message
    // says, while scenario-check itself ends with 1 for a case that does not hold.
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.said,
        "CASE: the exit status is 2, the case expects 0\n"
        "CASE: line 3: printed line 1 does not hold the case's JSON, at /frame: 2, expected 3\n"
        "CASE: standard error is not the case's 0 lines of '#! stderr'; it says:\n"
        "    line 4: no active node at 'Nowhere'\n");
}

TEST(ScenarioCheckTest, ACaseThatCannotBeReadIsNeitherPassedNorFailed)
{
    const TempDirectory folder("scenario-check");
    const Checked checked = Check(folder, "frames 2\n#! status soon\n");
    // This 2 is scenario-check's own status, distinct from 0 for a case that holds and 1 for one
    // that does not.
    EXPECT_EQ(checked.status, 2);
    EXPECT_EQ(checked.said, "CASE: line 2: usage: #! status N, once\n");
}

} // namespace
