/*
 * Checks the decision whether a message box can be shown, made from three values passed in, so no
 * display is needed and no box opens. Null stands for an unset variable.
 */
#include "engine/sdl/SdlMessageBox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct DisplayCase {
    const char* display;
    const char* waylandDisplay;
    const char* videoDriver;
    bool shown;
};

class SdlMessageBoxDecision : public testing::TestWithParam<DisplayCase> { };

TEST_P(SdlMessageBoxDecision, OpensOnlyWhereADisplayCanBeHad)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(SdlMessageBox::CanShow(c.display, c.waylandDisplay, c.videoDriver), c.shown);
}

// Either display is enough, and an empty name counts as none. The dummy and offscreen drivers
// refuse even with a display present.
INSTANTIATE_TEST_SUITE_P(Environments, SdlMessageBoxDecision,
    testing::Values(DisplayCase { ":0", nullptr, nullptr, true }, DisplayCase { nullptr, "wayland-0", nullptr, true },
        DisplayCase { ":0", nullptr, "x11", true }, DisplayCase { nullptr, nullptr, nullptr, false },
        DisplayCase { "", "", nullptr, false }, DisplayCase { ":0", nullptr, "dummy", false },
        DisplayCase { ":0", "wayland-0", "offscreen", false }));

} // namespace
