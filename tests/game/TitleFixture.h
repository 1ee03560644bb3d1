#pragma once

#include "GameRecordManager.h"
#include "Language.h"
#include "MainManager.h"
#include "ShellWorld.h"
#include "TitleManager.h"
#include "engine/core/MemoryKeyValueStore.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The real first scene with the real title template, run until the menu
// waits for a button. Of the pictures only the help pages are there, as
// headers: the title names the others and loads only these.
class TitleFixture : public ::testing::Test {
protected:
    static constexpr const char* TITLE = "TitleManager/";
    static constexpr const char* MENU = "TitleManager/Scene/Menu/";
    static constexpr const char* RECORD = "TitleManager/Scene/Record/";
    static constexpr const char* HELP = "TitleManager/Scene/Help/";
    static constexpr const char* SETTING = "TitleManager/Scene/Setting/";

    TitleFixture()
    {
        std::filesystem::copy_file(std::filesystem::path(VELLIX_SOURCE_DIR) / "resources/Prefabs/TitleManager.json",
            world.Root() / "Prefabs/TitleManager.json", std::filesystem::copy_options::overwrite_existing);
        for (const char* language : { "jp", "en" })
            for (int page = 0; page < 3; ++page)
                world.WritePicture(
                    std::string("Textures/Help/vellix_help_") + language + std::to_string(page), 900, 1550);
    }

    void StartTitle(const std::string& language = "en", int screenWidth = 1080, int screenHeight = 1920)
    {
        engine::HeadlessOptions options = WithStore(store);
        options.languages = { language };
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        world.Start(options);
        for (int i = 0; i < 10 && (!Title() || Title()->GetState() != TitleManager::State::finish); ++i)
            Run().Frames(1);
        ASSERT_NE(Title(), nullptr);
        ASSERT_EQ(Title()->GetState(), TitleManager::State::finish);
    }

    // A click is delivered after the frame steps; one more frame lets the
    // controller act on the state the button wrote.
    void Press(const std::string& path)
    {
        ASSERT_TRUE(Run().Click(path)) << path;
        Run().Frames(1);
    }

    engine::HeadlessRun& Run() { return world.Run(); }
    engine::Scene& Scene() { return Run().GetScene(); }
    TitleManager* Title() { return Scene().FindFirst<TitleManager>(); }
    CatalogManager& Catalog() { return Title()->Catalog(); }
    engine::Node& Node(const std::string& path) { return *Scene().Root().Find(path); }
    bool Shown(const std::string& path) { return Node(path).ActiveSelf(); }
    std::string TextOf(const std::string& path) { return Node(path).GetComponent<engine::Text>()->GetText(); }
    std::string Sentence(int id) { return Language::sentence->at(id); }

    ShellWorld world;
    engine::MemoryKeyValueStore store;
};
