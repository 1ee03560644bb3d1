#pragma once

#include "CardName.h"
#include "Data.h"
#include "GameManager.h"
#include "GameRecordManager.h"
#include "MainManager.h"
#include "ShellWorld.h"
#include "engine/core/Image.h"
#include "engine/core/MemoryKeyValueStore.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// A match on the real first scene, with the real match and card templates
// and card pictures of the real size, started from the shell's stand-in
// title by writing `Game` into the application controller, as the title's
// play button does. A test lays out the table it needs by moving card nodes
// between the piles, then runs frames: every rule reads only the tree.
class MatchFixture : public ::testing::Test {
protected:
    static constexpr engine::Vec2 ME_STOCK { 420.0f, -800.0f };
    static constexpr engine::Vec2 ENEMY_STOCK { -420.0f, 800.0f };
    static constexpr engine::Vec2 PILE0 { -120.0f, 0.0f };
    static constexpr engine::Vec2 PILE1 { 120.0f, 0.0f };
    static constexpr engine::Vec2 EMPTY_TABLE { 0.0f, 500.0f };
    static constexpr engine::Vec2 NO_PILE { -400.0f, -300.0f };

    MatchFixture()
    {
        CopySource("resources/Prefabs/GameManager.json");
        CopySource("resources/Trumps/trump.json");
        for (int card = 0; card < Data::TRUMP_MAX; ++card)
            world.WritePicture("Trumps/" + CardName::Of(card), 140, 200);
        world.WritePicture("Trumps/z01", 140, 200);
    }

    // Deals a match; the opening restart then waits for the human's card.
    void StartMatch(uint64_t seed = 1, int sound = 0, bool thanksShown = true)
    {
        store.SetInts({ { "savedata_option_", 1 }, { "savedata_option_sound", sound },
            { "savedata_thanks_", thanksShown ? 1 : 0 } });
        engine::HeadlessOptions options = WithStore(store);
        options.seed = seed;
        options.sceneOverrides = sceneOverrides;
        if (!withAdvert)
            options.omitNodes = { "ReelbreakInterstitial" }; // no advert over the result panel
        world.Start(options).Frames(2);
        MainManager::Instance()->state = MainManager::State::Game;
        Run().Frames(2);
        ASSERT_NE(Gm(), nullptr);
        ASSERT_EQ(Gm()->GetState(), GameManager::State::start);
    }

    // Plays the opening card from the stock and runs into main play.
    void StartMainPlay(uint64_t seed = 1, int sound = 0, bool thanksShown = true)
    {
        StartMatch(seed, sound, thanksShown);
        Run().Tap(ME_STOCK);
        Run().Frames(2);
        ASSERT_EQ(Gm()->GetState(), GameManager::State::main);
        ASSERT_EQ(Gm()->localState, 1);
    }

    // Runs until the match is at that state and step.
    void UntilState(GameManager::State state, int step)
    {
        for (int i = 0; i < 1200 && !(Gm()->GetState() == state && Gm()->localState == step); ++i)
            Run().Frames(1);
        ASSERT_EQ(Gm()->GetState(), state);
        ASSERT_EQ(Gm()->localState, step);
    }

    engine::HeadlessRun& Run() { return world.Run(); }
    engine::Scene& Scene() { return Run().GetScene(); }
    GameManager* Gm() { return Scene().FindFirst<GameManager>(); }
    double Now() { return Scene().Time(); }

    engine::Node& Node(const std::string& pathBelowMatch) { return *Gm()->GetNode().Find(pathBelowMatch); }
    engine::Node& MeHand() { return *Gm()->goPlayerMeHand; }
    engine::Node& MeOpen() { return *Gm()->goPlayerMeOpen; }
    engine::Node& EnemyHand() { return *Gm()->goPlayerEnemyHand; }
    engine::Node& EnemyOpen() { return *Gm()->goPlayerEnemyOpen; }
    engine::Node& Drop(int dir) { return dir == 0 ? *Gm()->goTableDrop0 : *Gm()->goTableDrop1; }
    engine::Node& Card(const std::string& name) { return *Scene().FindByName(name); }

    // Every card node of the match, wherever it lies.
    size_t CardNodeCount()
    {
        size_t count = 0;
        for (engine::Node* pile : { &MeHand(), &MeOpen(), &EnemyHand(), &EnemyOpen(), &Drop(0), &Drop(1) })
            count += pile->ChildCount();
        return count;
    }
    static std::vector<std::string> Names(const engine::Node& pile)
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < pile.ChildCount(); ++i)
            names.push_back(pile.Child(i)->Name());
        return names;
    }

    // A table of the test's choosing: every card first goes back to its own
    // side's stock, then the named cards go, in order, to their piles. Stock
    // cards beyond a wanted stock size lie at the bottom of pile 0, under its
    // named cards, so the match keeps its 52 cards. The pile records are made
    // to match the named cards, as play keeps them, and the pile cards lie on
    // their piles.
    using Cards = std::vector<std::string>;
    // A stock size of -1 keeps every card of that side not placed elsewhere.
    void Lay(const Cards& meOpen, const Cards& enemyOpen, const Cards& drop0, const Cards& drop1, int meHandCount = -1,
        int enemyHandCount = -1)
    {
        for (engine::Node* pile : { &MeOpen(), &EnemyOpen(), &Drop(0), &Drop(1) })
            while (pile->ChildCount() > 0)
                ToOwnStock(*pile->Child(0));
        Place(meOpen, MeOpen());
        Place(enemyOpen, EnemyOpen());
        Trim(MeHand(), meHandCount, drop0, drop1);
        Trim(EnemyHand(), enemyHandCount, drop0, drop1);
        Place(drop0, Drop(0));
        Place(drop1, Drop(1));
        Gm()->drop0Trumps = drop0;
        Gm()->drop1Trumps = drop1;
        Gm()->drop0Player = Sides(drop0);
        Gm()->drop1Player = Sides(drop1);
        for (engine::Node* pile : { &MeHand(), &MeOpen(), &EnemyHand(), &EnemyOpen(), &Drop(0), &Drop(1) })
            for (size_t i = 0; i < pile->ChildCount(); ++i)
                Scene().Tweens().Cancel(*pile->Child(i));
        Gm()->InitPositionHand(Data::PLAYER_TYPE_ME | Data::PLAYER_TYPE_ENEMY);
        for (engine::Node* pile : { &Drop(0), &Drop(1) })
            for (size_t i = 0; i < pile->ChildCount(); ++i)
                pile->Child(i)->SetLocalPosition({ 0.0f, 0.0f, -0.02f * static_cast<float>(i) });
        for (size_t i = 0; i < MeOpen().ChildCount(); ++i)
            MeOpen().Child(i)->GetComponent<engine::Image>()->SetColor({ 1, 1, 1, 1 });
        // The opponent starts afresh on the new table.
        Gm()->waitDropTimer = 0.0;
        Gm()->AIDropObject.Reset();
        Gm()->waitGetTimer = 0.0;
    }
    // The centre of a card of the human's row, in world points.
    engine::Vec2 At(const std::string& name)
    {
        const engine::Vec3 world = Card(name).WorldPosition();
        return { world.x, world.y };
    }
    int Record(int index) { return GameRecordManager::Instance()->GetRecord(index); }

    ShellWorld world;
    RecordingStore store;
    std::string sceneOverrides; // set before StartMatch
    bool withAdvert = false; // set before StartMatch: the house advert shows after each match

private:
    void CopySource(const std::string& relative)
    {
        std::ifstream in(std::filesystem::path(VELLIX_SOURCE_DIR) / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        world.WriteFile(relative.substr(std::string("resources/").size()), bytes.str());
    }
    static bool IsEnemyCard(const std::string& name) { return name[0] == 'h' || name[0] == 'd'; }
    void ToOwnStock(engine::Node& card) { card.SetParent(IsEnemyCard(card.Name()) ? &EnemyHand() : &MeHand()); }
    void Place(const std::vector<std::string>& names, engine::Node& pile)
    {
        for (const std::string& name : names)
            Card(name).SetParent(&pile);
    }
    static std::vector<int> Sides(const std::vector<std::string>& names)
    {
        std::vector<int> sides;
        for (const std::string& name : names)
            sides.push_back(IsEnemyCard(name) ? Data::PLAYER_TYPE_ENEMY : Data::PLAYER_TYPE_ME);
        return sides;
    }
    // Leaves `count` cards in the stock once the named pile cards have left
    // it; the others go to the bottom of pile 0.
    void Trim(engine::Node& stock, int count, const Cards& drop0, const Cards& drop1)
    {
        if (count < 0)
            return;
        auto isListed = [&](const std::string& name) {
            return std::find(drop0.begin(), drop0.end(), name) != drop0.end()
                || std::find(drop1.begin(), drop1.end(), name) != drop1.end();
        };
        size_t keep = static_cast<size_t>(count);
        for (size_t i = 0; i < stock.ChildCount(); ++i)
            keep += isListed(stock.Child(i)->Name()) ? 1 : 0;
        for (size_t i = stock.ChildCount(); i-- > 0 && stock.ChildCount() > keep;)
            if (!isListed(stock.Child(i)->Name()))
                stock.Child(i)->SetParent(&Drop(0));
    }
};
