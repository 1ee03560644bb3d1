/*
 * Checks the bot's fit rule on a table of card pairs, naming any pair that fails.
 */
#include "SelfPlay/SelfPlayBot.h"

#include <gtest/gtest.h>

namespace {

TEST(SelfPlayBotFit, ReadsTheFitRuleOffTheCards)
{
    struct Case {
        const char* card;
        const char* top;
        bool fits;
    };
    // Ranks one apart fit, up or down, and 13 wraps to 1; s12 on c13 shows colours need not
    // differ.
    const Case cases[] = {
        { "s02", "h01", true },
        { "c02", "d03", true },
        { "s13", "h01", true },
        { "d01", "s13", true },
        { "s12", "c13", true },
        { "s05", "h05", false },
        { "s01", "c03", false },
        { "h13", "d11", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelfPlayBot::IsFit(c.card, c.top), c.fits) << c.card << " on " << c.top;
}

} // namespace
