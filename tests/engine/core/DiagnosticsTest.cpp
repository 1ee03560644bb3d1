/*
 * Checks the prefix of diagnostic lines: empty before a name is set, "tableau: " while it is,
 * empty once cleared.
 */
#include "engine/core/Diagnostics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DiagnosticsTest, ALineBeginsWithTheProgramOnceItIsSet)
{
    EXPECT_EQ(Diagnostics::Prefix(), "");
    Diagnostics::SetProgram("tableau");
    EXPECT_EQ(Diagnostics::Prefix(), "tableau: ");
    Diagnostics::SetProgram("");
    EXPECT_EQ(Diagnostics::Prefix(), "");
}

} // namespace
} // namespace engine
