/*
 * Steps CatalogManager frame by frame with Data's fixed time step and checks its page index, row
 * position and arrows. The first tests need no screen: Init sets the page count, Next or Prev asks
 * for a turn, and Move is then called until IsMove turns false. The swipe tests start a title and
 * bind its help nodes before they call OnSwipe or OnMove. A slide is the shared rule behind them
 * all: while one runs, further requests are dropped.
 */
#include "CatalogManager.h"
#include "Data.h"
#include "TitleFixture.h"
#include "engine/core/DragTrigger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The page row's x after each of the 11 frames of a slide from page 0 to 1.
const std::vector<float> SLIDE_TO_PAGE_1 = { -188.925f, -359.7f, -512.325f, -646.8f, -763.125f, -861.3f, -941.325f,
    -1003.2f, -1046.925f, -1072.5f, -1079.925f };

TEST(CatalogManagerTest, SlidesFromPageZeroToOneInElevenFrames)
{
    CatalogManager catalog;
    catalog.Init(3);
    catalog.Next();
    for (size_t frame = 0; frame < SLIDE_TO_PAGE_1.size(); ++frame) {
        // Asked before each step, so a slide that ends early stops the test at that frame; the
        // check after the loop catches one that takes more than 11.
        ASSERT_TRUE(catalog.IsMove()) << "frame " << frame;
        catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
        EXPECT_NEAR(catalog.PositionX(), SLIDE_TO_PAGE_1[frame], 0.0005f) << "frame " << frame;
    }
    EXPECT_FALSE(catalog.IsMove());
    // The row stays where the last step left it, 0.075 short of -1080, and does not snap to the
    // page's full width.
    EXPECT_EQ(std::round(catalog.PositionX() * 1000.0f) / 1000.0f, -1079.925f);
    catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    EXPECT_FLOAT_EQ(catalog.PositionX(), -1079.925f); // at rest, nothing moves
}

TEST(CatalogManagerTest, SlidesBackMirrorTheWayThere)
{
    CatalogManager catalog;
    catalog.Init(3);
    catalog.Next();
    for (int i = 0; i < 11; ++i)
        catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    catalog.Prev();
    catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    // The way back is measured from the full -1080, not from the resting -1079.925: the first
    // frame lands on -891.075, while a start from the resting place would give -891.0 and miss the
    // tolerance.
    EXPECT_NEAR(catalog.PositionX(), -1080.0f + 188.925f, 0.0005f);
    EXPECT_EQ(catalog.PrePageIndex(), 1);
    EXPECT_EQ(catalog.NowPageIndex(), 0);
}

// One run of the arrow test: nexts counts the requests made, not the pages turned, so 4 requests
// on 3 pages still expect page 2.
struct ArrowCase {
    const char* name;
    int pageNum;
    int nexts;
    int expectedPage;
    bool arrowLeft;
    bool arrowRight;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class CatalogArrowTest : public ::testing::TestWithParam<ArrowCase> { };

// The requests are made at rest (each slide finished first); the ones beyond
// the last page change nothing.
TEST_P(CatalogArrowTest, ArrowsFollowThePage)
{
    const ArrowCase& c = GetParam();
    CatalogManager catalog;
    catalog.Init(c.pageNum);
    for (int i = 0; i < c.nexts; ++i) {
        catalog.Next();
        // A request beyond the last page starts no slide, so this loop is then skipped and the
        // next request follows at once.
        while (catalog.IsMove())
            catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    }
    EXPECT_EQ(catalog.NowPageIndex(), c.expectedPage);
    EXPECT_EQ(catalog.IsArrowLeft(), c.arrowLeft);
    EXPECT_EQ(catalog.IsArrowRight(), c.arrowRight);
}

INSTANTIATE_TEST_SUITE_P(Pages, CatalogArrowTest,
    ::testing::Values(ArrowCase { "OnePageAtRest", 1, 0, 0, false, false },
        ArrowCase { "OnePageNextIgnored", 1, 3, 0, false, false },
        ArrowCase { "ThreePagesAtRest", 3, 0, 0, false, true }, ArrowCase { "ThreePagesSecond", 3, 1, 1, true, true },
        ArrowCase { "ThreePagesLast", 3, 2, 2, true, false },
        ArrowCase { "ThreePagesBeyondLast", 3, 4, 2, true, false }),
    [](const auto& info) { return info.param.name; });

TEST(CatalogManagerTest, PrevOnTheFirstPageAndOnOnePageChangesNothing)
{
    for (int pages : { 1, 3 }) {
        CatalogManager catalog;
        catalog.Init(pages);
        catalog.Prev();
        EXPECT_FALSE(catalog.IsMove());
        EXPECT_EQ(catalog.NowPageIndex(), 0);
        EXPECT_FALSE(catalog.IsArrowLeft());
    }
}

TEST(CatalogManagerTest, ASecondRequestDuringASlideIsDropped)
{
    CatalogManager catalog;
    catalog.Init(3);
    catalog.Next();
    catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    // Were both requests obeyed, the page would go to 2 and back to 1, so the index alone can't
    // show that they were dropped. The frame count and the final position below settle it.
    catalog.Next();
    catalog.Prev();
    EXPECT_EQ(catalog.NowPageIndex(), 1);
    // Starts at 1 for the step already made before the two requests.
    int frames = 1;
    while (catalog.IsMove()) {
        catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    EXPECT_NEAR(catalog.PositionX(), -1079.925f, 0.0005f);
}

TEST(CatalogManagerTest, InitPutsItAtRestOnPageZero)
{
    CatalogManager catalog;
    catalog.Init(3);
    catalog.Next();
    catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    // Called in mid-slide, with the row at -188.925 and page 1 already current, so every value
    // checked below has something to reset.
    catalog.Init(3);
    EXPECT_FALSE(catalog.IsMove());
    EXPECT_EQ(catalog.NowPageIndex(), 0);
    EXPECT_EQ(catalog.PrePageIndex(), 0);
    EXPECT_EQ(catalog.PositionX(), 0.0f);
    EXPECT_TRUE(catalog.IsArrowRight());
    EXPECT_FALSE(catalog.IsArrowLeft());
}

// Swipes need the screen: the catalogue is bound to the help screen's nodes
// of a running title.
class CatalogSwipeTest : public TitleFixture {
protected:
    // Call it after StartTitle, as the nodes are looked up in the running title.
    void Bind()
    {
        catalog.Init(3);
        for (const char* name : { "Page", "Point", "ArrowLeft", "ArrowRight" })
            catalog.SetGameObject(Node(std::string(HELP) + name));
    }
    // Sends a single drag event that moves sideways only; negative pixels are a swipe to the left,
    // which asks for the next page.
    void Swipe(float pixels) { catalog.OnSwipe(engine::PointerEvent { {}, { pixels, 0.0f } }); }

    CatalogManager catalog;
};

// The pixels are the screen's, while the threshold is in design units, 1080 to the screen's width.
// On a 2160 wide screen 10 pixels are exactly 5 units and turn nothing; 11 are 5.5 and turn the
// page.
struct SwipeCase {
    const char* name;
    int screenWidth;
    float pixels;
    int expectedPage;
};
void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.name; }

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class CatalogSwipeThresholdTest : public CatalogSwipeTest, public ::testing::WithParamInterface<SwipeCase> { };

// Start on page 1, so both directions can turn.
TEST_P(CatalogSwipeThresholdTest, OneDragEventBeyondFiveUnitsTurnsThePage)
{
    const SwipeCase& c = GetParam();
    // Keeps the screen at 9:16, 1080 x 1920 or 2160 x 3840, so that only the scale differs between
    // cases.
    StartTitle("en", c.screenWidth, c.screenWidth * 16 / 9);
    Bind();
    catalog.Next();
    while (catalog.IsMove())
        catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    Swipe(c.pixels);
    EXPECT_EQ(catalog.NowPageIndex(), c.expectedPage);
    // No Move has run since the swipe, so a turned page must still be sliding and an ignored swipe
    // must have started nothing.
    EXPECT_EQ(catalog.IsMove(), c.expectedPage != 1);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, CatalogSwipeThresholdTest,
    ::testing::Values(SwipeCase { "LeftExactlyFive", 1080, -5.0f, 1 }, SwipeCase { "LeftBeyondFive", 1080, -5.01f, 2 },
        SwipeCase { "RightExactlyFive", 1080, 5.0f, 1 }, SwipeCase { "RightBeyondFive", 1080, 5.01f, 0 },
        SwipeCase { "Still", 1080, 0.0f, 1 }, SwipeCase { "WideScreenTenPixels", 2160, -10.0f, 1 },
        SwipeCase { "WideScreenElevenPixels", 2160, -11.0f, 2 }),
    [](const auto& info) { return info.param.name; });

// The marker jumps to the new page's dot and the arrows change as the slide
// starts; the row takes its frames to arrive, keeping its own y.
TEST_F(CatalogSwipeTest, OnMoveShowsTheStateOnTheNodes)
{
    StartTitle();
    Bind();
    engine::Node& page = Node(std::string(HELP) + "Page");
    // A y other than zero, so that an OnMove which wrote the whole position instead of x alone
    // would be noticed.
    page.SetLocalPosition({ 0.0f, 25.0f, 0.0f });
    catalog.Next();
    catalog.OnMove();
    EXPECT_EQ(Node(std::string(HELP) + "Point/PointNow").LocalPosition(),
        Node(std::string(HELP) + "Point/Point1").LocalPosition());
    EXPECT_TRUE(Shown(std::string(HELP) + "ArrowLeft"));
    EXPECT_TRUE(Shown(std::string(HELP) + "ArrowRight"));
    EXPECT_EQ(page.LocalPosition(), (engine::Vec3 { 0.0f, 25.0f, 0.0f }));
    catalog.Move(Data::DELTA_TIME, Data::TARGET_FRAME_RATE);
    catalog.OnMove();
    EXPECT_EQ(page.LocalPosition(), (engine::Vec3 { catalog.PositionX(), 25.0f, 0.0f }));
}

// A dot row that lacks the current page's dot leaves the marker alone.
TEST_F(CatalogSwipeTest, AMissingDotLeavesTheMarkerWhereItWas)
{
    StartTitle();
    Bind();
    // Renaming hides the dot from a lookup by name, yet leaves the row with as many children as
    // before.
    Node(std::string(HELP) + "Point/Point1").SetName("Spare");
    const engine::Vec3 before = Node(std::string(HELP) + "Point/PointNow").LocalPosition();
    catalog.Next();
    catalog.OnMove();
    EXPECT_EQ(Node(std::string(HELP) + "Point/PointNow").LocalPosition(), before);
}

} // namespace
