// The game interface as the host drives it: frames, flags, the property
// interface and the editor's tables.

#include "Game/GameCore/gcoFrameData.h"
#include "Module/ModuleFixture.h"

#include <cstring>
#include <string>

namespace ZendelTest
{
namespace
{
class GameInterfaceTest : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        game = init(&data);
        ASSERT_NE(game, nullptr);
    }

    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            host.advanceTime(1.0 / 30.0);
            frame.time = *host.getTime();
            frame.durations[0] = frame.durations[1] = 1.0f / 30.0f;
            game->update(&frame);
            game->processSessionRequests(0);
        }
    }

    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::ginGameInterface* game = nullptr;
    ZendelGame::gcoFrameData frame;
};
} // namespace

TEST_F(GameInterfaceTest, FramesRunWithAndWithoutAWorld)
{
    runFrames(3);
    ZendelHost::World& world = host.scene().createWorld("level");
    host.scene().setCurrentWorld(&world);
    runFrames(3);
    host.scene().setCurrentWorld(nullptr);
    runFrames(1);
    // With an invalid host every manager reads as absent: the frame is empty.
    host.setValid(false);
    runFrames(1);
    host.setValid(true);
    host.scene().destroyWorld(world);
}

TEST_F(GameInterfaceTest, FlagsWordIsSharedWithTheHost)
{
    uint32_t* flags = game->getFlags();
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(*flags, 0u);
    const uint32_t debugDisplay = ZendelGame::ginGameInterface::kFlagDebugDisplay;
    game->setFlags(&debugDisplay);
    EXPECT_EQ(game->getFlags(), flags);
    EXPECT_EQ(*flags, debugDisplay);
    game->setFlags(nullptr); // no word: nothing changes
    EXPECT_EQ(*flags, debugDisplay);
}

TEST_F(GameInterfaceTest, PropertyInterfaceIsEmbedded)
{
    Zendel::zdiPropertyInterface* properties = game->getPropertyInterface();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(game->getPropertyInterface(), properties);
    // It lives inside the game interface's own block.
    const ZendelHost::BlockInfo* block = host.memory().find(game);
    ASSERT_NE(block, nullptr);
    auto* begin = reinterpret_cast<char*>(game);
    auto* inside = reinterpret_cast<char*>(properties);
    EXPECT_GT(inside, begin);
    EXPECT_LT(inside, begin + block->size);
}

TEST_F(GameInterfaceTest, PlaceableTypesTable)
{
    uint32_t count = 0;
    const ZendelGame::ginPlaceableType* types = game->getPlaceableTypes(&count);
    ASSERT_EQ(count, 18u);
    ASSERT_NE(types, nullptr);
    EXPECT_STREQ(types[0].className, "InteractiveObject");
    EXPECT_EQ(types[0].flag, 1u);
    EXPECT_STREQ(types[1].label, "Interactive Object (empty)");
    EXPECT_EQ(types[1].flag, 0u);
    EXPECT_STREQ(types[8].className, "PlaySquad");
    EXPECT_STREQ(types[8].defaultObjectName, "Squad");
    EXPECT_STREQ(types[17].className, "Compass");
    int withDefinition = 0;
    for (uint32_t i = 0; i < count; ++i)
        withDefinition += types[i].flag != 0;
    EXPECT_EQ(withDefinition, 4);
}

TEST_F(GameInterfaceTest, ManagersAreFoundByClassName)
{
    // Registered names are found without regard to case; unknown names give null.
    ZendelGame::gcoManager* gameManager = manager(game, "GameManager");
    ASSERT_NE(gameManager, nullptr);
    EXPECT_EQ(manager(game, "gamemanager"), gameManager);
    EXPECT_EQ(manager(game, "NoSuchManager"), nullptr);
    EXPECT_EQ(manager(game, nullptr), nullptr);
    game->getManagerByName(nullptr, "GameManager"); // no out pointer: nothing
}

TEST_F(GameInterfaceTest, GameLibrariesAreRequestedInTheirOrder)
{
    game->loadGameLibraries();
    const std::vector<std::string>& requests = host.libraries().readRequests();
    ASSERT_FALSE(requests.empty());
    // The game's libraries, as files of the compiled form, appear in this
    // order; every one is asked for although none is there.
    const char* const expected[] = {
        "lib_sample_simple",
        "lib_sample_advanced",
        "library_quests",
        "library_gameactor",
        "library_play_action",
        "library_skills",
        "library_dialog",
        "library_effects",
        "library_item",
        "library_equipment",
        "library_skilltree",
        "library_loots",
        "library_behaviours",
        "library_description_tags",
        "music_library",
        "character_preview_library",
        "library_credits",
        "footstep_library",
        "library_map",
        "library_infomessage",
        "library_sequence2d",
        "library_players",
        "library_companions",
        "library_levelchoice",
        "library_diary",
        "library_codex",
        "library_characteristics",
        "library_lookat",
    };
    size_t at = 0;
    for (const char* name : expected)
    {
        const std::string file = std::string(name) + ".zlb";
        while (at < requests.size() && requests[at] != file)
            ++at;
        ASSERT_LT(at, requests.size()) << file << " not requested in order";
        ++at;
    }
    // The host learns of each missing library from its own library service;
    // the module sends no error report about it.
    EXPECT_TRUE(host.errors().empty());
}

TEST_F(GameInterfaceTest, OperationsWithNothingToWorkOnClearTheirOutputs)
{
    // Values a host might have left in its out variables.
    Zendel::zdiEngineId id = 77;
    game->getActorEngineId(&id, nullptr);
    EXPECT_EQ(id, Zendel::zdiEngineId{});
    id = 77;
    game->getComponentPosition(&id, nullptr);
    EXPECT_EQ(id, Zendel::zdiEngineId{});
    Zendel::zdiHandle handle{};
    std::memset(&handle, 0x5a, sizeof(handle));
    game->createActorForEngineObject(&handle, nullptr, "EngineClass", "GameActor", true);
    EXPECT_EQ(handle, Zendel::zdiHandle{});
    ZendelGame::gcoGameObject* object = reinterpret_cast<ZendelGame::gcoGameObject*>(uintptr_t{1});
    game->getObjectOwner(&object, nullptr);
    EXPECT_EQ(object, nullptr);
}
} // namespace ZendelTest
