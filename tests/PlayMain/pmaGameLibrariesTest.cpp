// The game manager's library loading: every file attempted in its fixed
// order, start-up going on only when the required ones loaded, and the start
// screens only in the game.
#include "PlayMain/GameDataFixture.h"

#include "Common/CommonCore/zdLibDeclare.h"
#include "hostLibraryWriter.h"

namespace ZendelTest
{
// One small library type: every test library is an image of it, so loading
// any of them succeeds (and replaces the one loaded before).
#define pmaTestGameLibrary_FIELDS(F) F(0, note, zdLibString, Optional, "note")
ZD_LIB_PLAIN_TYPE(pmaTestGameLibrary, 4);
struct pmaTestGameLibrary : pmaTestGameLibrary_Base
{
};
ZD_LIB_DEFINE_TYPE(pmaTestGameLibrary, "pmaTestGameLibrary")
} // namespace ZendelTest

namespace
{
using namespace ZendelGame;
using ZendelTest::RecordingGameTest;
using Steps = std::vector<std::string>;

std::string compiledName(const std::string& library) { return library.substr(0, library.size() - 4) + ".zlb"; }

class GameLibrariesTest : public RecordingGameTest
{
protected:
    void SetUp() override
    {
        RecordingGameTest::SetUp();
        ZendelHost::LibraryBuilder builder;
        auto* library = builder.create<ZendelTest::pmaTestGameLibrary>();
        ASSERT_NE(library, nullptr);
        ZendelHost::LibraryWriter writer;
        writer.setNames({"test.zli"});
        ASSERT_TRUE(writer.write(library, ZendelTest::pmaTestGameLibrary::getStaticMetadata(), m_image))
            << writer.error();
        for (const std::string& name : allLibraries())
            host.libraries().addFile(compiledName(name), m_image);
    }

    // Every library the game manager loads, in order.
    static Steps allLibraries()
    {
        Steps names{gcoGameManager::kCutsceneTracksLibrary};
        for (const char* name : pmaGameManager::kGameLibraries)
            names.emplace_back(name);
        return names;
    }
    static Steps compiledNames()
    {
        Steps names;
        for (const std::string& name : allLibraries())
            names.push_back(compiledName(name));
        return names;
    }

    std::vector<uint8_t> m_image;
};

const Steps kOpened = {"InputManager.loadPlayerConfigs", "GuiManager.loadInterface", "GuiManager.openInterface",
                       "GuiManager.requestStartupResources", "GuiManager.waitStartupResources"};

TEST_F(GameLibrariesTest, EveryLibraryLoadsInOrderThenTheInterfaceOpens)
{
    EXPECT_TRUE(game->loadGameLibraries());
    EXPECT_EQ(host.libraries().readRequests(), compiledNames());
    EXPECT_EQ(steps(), kOpened);
}

TEST_F(GameLibrariesTest, OnlyTheRequiredLibrariesDecide)
{
    struct Case
    {
        const char* missing;
        bool goesOn;
    };
    const Case cases[] = {
        {"cutscene_tracks_definition.zli", true}, {"lib_sample_simple.zli", true},
        {"lib_sample_advanced.zli", true},        {"library_quests.zli", false},
        {"library_gameactor.zli", false},         {"library_lookat.zli", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.missing);
        host.libraries().removeFile(compiledName(c.missing));
        steps().clear();
        const size_t before = host.libraries().readRequests().size();

        EXPECT_EQ(game->loadGameLibraries(), c.goesOn);
        // Every file is attempted, whatever failed before it.
        EXPECT_EQ(host.libraries().readRequests().size() - before, allLibraries().size());
        EXPECT_EQ(steps(), c.goesOn ? kOpened : Steps{"InputManager.loadPlayerConfigs"});

        host.libraries().addFile(compiledName(c.missing), m_image);
    }
    // A missing library is the host's own finding (its library service saw
    // the read fail); the module reports nothing to the error service.
    EXPECT_TRUE(host.errors().empty());
}

TEST_F(GameLibrariesTest, TheEditorNeitherPreparesNorShowsTheStartScreens)
{
    host.setRunningAsGame(false);
    EXPECT_TRUE(game->loadGameLibraries());
    EXPECT_EQ(steps(),
              (Steps{"InputManager.loadPlayerConfigs", "GuiManager.loadInterface", "GuiManager.openInterface"}));
}

TEST_F(GameLibrariesTest, StartUpReattachesTheLoadedLibraries)
{
    ASSERT_TRUE(game->loadGameLibraries());
    CommonCore::zdLibElementMetadata* type = ZendelTest::pmaTestGameLibrary::getStaticMetadata();
    void* current = type->getCurrentInstance();
    ASSERT_NE(current, nullptr);
    // A fresh module instance sees no current library until start-up.
    type->setCurrentInstance(nullptr);
    game->startUp();
    EXPECT_EQ(type->getCurrentInstance(), current);
    game->shutDown();
}
} // namespace
