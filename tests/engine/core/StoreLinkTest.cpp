/*
 * Runs a table of addresses through DesktopAddressFor and compares each result with the address to
 * open; among the rows, just the market links of the details form are rewritten, and their id is
 * percent-encoded into a web address.
 */
#include "engine/core/StoreLink.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StoreLinkTest, DeepLinksOpenTheStoresWebPageAndOtherAddressesPassUnchanged)
{
    struct Case {
        std::string url;
        // Same as url in the rows that must pass unchanged.
        std::string opened;
    };
    const Case cases[] = {
        { "market://details?id=io.vellix.games.solitaire",
            "https://play.google.com/store/apps/details?id=io.vellix.games.solitaire" },
        // Whatever follows the prefix stays one query value of the store page.
        { "market://details?id=x&y=1#z", "https://play.google.com/store/apps/details?id=x%26y%3D1%23z" },
        { "https://twitter.com/intent/tweet?text=a", "https://twitter.com/intent/tweet?text=a" },
        { "http://example.org/", "http://example.org/" },
        { "market://search?q=vellix", "market://search?q=vellix" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopAddressFor(c.url), c.opened) << c.url;
}

} // namespace
} // namespace engine
