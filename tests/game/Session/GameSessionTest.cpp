#include "Session/GameSession.h"

#include "CardName.h"
#include "GameManager.h"
#include "MainManager.h"
#include "SelfPlay/SelfPlayRun.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// The game's session on the headless backend, as every platform runs it.
engine::HeadlessRun SessionRun(GameSession::Options options, uint64_t seed = 1)
{
    engine::HeadlessOptions headless;
    headless.seed = seed;
    return engine::HeadlessRun(headless, [&](const engine::Platform& platform, engine::ApplicationOptions application) {
        return std::make_unique<GameSession>(platform, std::move(application), options);
    });
}

engine::Node* FirstCard(const engine::Node& node)
{
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Node* child = node.Child(i);
        if (CardName::IndexOf(child->Name()) >= 0)
            return child;
        if (engine::Node* card = FirstCard(*child))
            return card;
    }
    return nullptr;
}

// Under self-play the bot's hand deals a match, and a card gone from the
// table is reported before the next frame, on the problems' channel, and in
// the total.
TEST(GameSessionTest, UnderSelfPlayTheTableIsAuditedBeforeEveryFrame)
{
    std::ostringstream results;
    std::ostringstream problems;
    SelfPlayRun selfPlay({ 3, 1 }, { { results, "r: " }, { problems, "p: " } });
    engine::HeadlessRun run = SessionRun({ {}, &selfPlay, {} });
    for (int frame = 0; frame < 3600; ++frame) {
        const GameManager* match = run.GetScene().FindFirst<GameManager>();
        if (match && match->GetState() == GameManager::State::main)
            break;
        ASSERT_TRUE(run.Frames(1));
    }
    ASSERT_EQ(problems.str(), "");
    engine::Node* card = FirstCard(run.GetScene().Root());
    ASSERT_NE(card, nullptr) << "the bot dealt no match";
    card->Destroy();
    run.Frames(2);

    EXPECT_EQ(problems.str().rfind("p: frame ", 0), 0u) << problems.str();
    EXPECT_NE(problems.str().find(": 51 card nodes instead of 52\n"), std::string::npos) << problems.str();
    EXPECT_GE(selfPlay.Problems(), 1);
    selfPlay.ReportTotal();
    EXPECT_EQ(results.str().rfind("r: {\"frames\":0,\"matches\":0,\"problems\":", 0), 0u) << results.str();
}

// What the player asked for goes over what the platform gives the first
// scene; a seed the player did not give stays the platform's.
TEST(GameSessionTest, ThePlayersStartGoesOverThePlatformsOptions)
{
    engine::HeadlessRun plain = SessionRun({});
    EXPECT_NE(plain.GetScene().Root().Find("ReelbreakInterstitial"), nullptr);
    EXPECT_FALSE(plain.GetScene().FindFirst<MainManager>()->isDebug);

    engine::HeadlessRun asked = SessionRun({ { std::nullopt, true, true }, nullptr, {} });
    EXPECT_EQ(asked.GetScene().Root().Find("ReelbreakInterstitial"), nullptr);
    EXPECT_TRUE(asked.GetScene().FindFirst<MainManager>()->isDebug);

    const auto draw = [](engine::HeadlessRun& run) { return run.GetScene().Rng().Range(0, 1 << 30); };
    engine::HeadlessRun platformSeed = SessionRun({}, 5);
    engine::HeadlessRun playerSeed = SessionRun({ { 5, false, false }, nullptr, {} }, 9);
    engine::HeadlessRun otherSeed = SessionRun({}, 9);
    const int first = draw(platformSeed);
    EXPECT_EQ(draw(playerSeed), first);
    EXPECT_NE(draw(otherSeed), first);
}

} // namespace
