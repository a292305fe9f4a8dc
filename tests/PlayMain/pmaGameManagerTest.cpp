// The game manager: start-up and shutdown, the frame's order with and without
// a world, the library-reload events, the world hooks and the debug switches.
#include "PlayMain/GameDataFixture.h"
#include "PlayMain/SampleGameFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayMain/pmaGameManager.h"

#include <algorithm>

namespace
{
using namespace ZendelGame;
using ZendelTest::GameDataTest;
using ZendelTest::RecordingGameTest;
using ZendelTest::SampleGameTest;
using Steps = std::vector<std::string>;

// Drives the game manager through start-up, frames, editor previews and broadcast events, and
// compares what the managers and the host services recorded. Manager steps arrive as names in
// steps(), which keeps growing until a test clears it, and whole lists are compared, so a missing,
// extra or moved step fails. Where the moment matters, an onStep hook samples host state at each
// recorded step. The host side is read from its animation calls, resource loads, presence,
// achievements and path groups. The two constant lists hold the frame's expected order without and
// with a world.
const Steps kFrameWithoutWorld = {"MusicManager.update", "MixerSnapshotManager.update", "InputManager.update",
                                  "GameStateManager.update", "GameActorManager.update"};

// Contains the five steps of kFrameWithoutWorld in the same order. A world adds five steps between
// GameStateManager and GameActorManager, and the others after GameActorManager. A step moved in
// the frame has to be moved here too.
const Steps kFrameWithWorld = {"MusicManager.update",
                               "MixerSnapshotManager.update",
                               "InputManager.update",
                               "GameStateManager.update",
                               "ScriptManager.update",
                               "QuestManager.update",
                               "CinematicManager.update",
                               "CinematicManager.postUpdate",
                               "NightDayCutsceneManager.update",
                               "GameActorManager.update",
                               "FightManager.updateFightState",
                               "FightManager.updateBehaviourControllers",
                               "FightManager.updateFighters",
                               "ActionManager.updateCharacterActionsTimeSliced",
                               "ActionManager.updateCharacterActions",
                               "SkillManager.updateSkillControllers",
                               "ActionManager.updatePlayActions",
                               "EffectManager.updateEffects",
                               "MovementManager.updateMovementControllers",
                               "WaypointPathManager.update",
                               "pciCutCurveEditorManager.update"};

// Builds an event with the fields not named here left at their defaults. For level events param0
// carries the world's address as an integer, and param2 the number under which resources are
// loaded.
gcoGameEvent event(int32_t kind, int32_t code, intptr_t param0 = 0, intptr_t param2 = 0)
{
    gcoGameEvent e;
    e.kind = kind;
    e.code = code;
    e.param0 = param0;
    e.param2 = param2;
    return e;
}

TEST_F(GameDataTest, StartUpSealsTheRegistryAndNamesThePathGroups)
{
    game->startUp();
    // The class table exists between start-up and shutdown only: it is non-null here and gone,
    // with a count of 0, after shutDown.
    EXPECT_NE(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr);
    using Groups = std::vector<std::pair<std::string, int32_t>>;
    // Compared as an ordered list, so the order of naming counts as well; "ALL" is the one group
    // with a negative number.
    EXPECT_EQ(host.paths().groupNames(), (Groups{{"NONE", 0}, {"OTHERS", 1}, {"ALL", -1}}));

    game->shutDown();
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassCount(), 0u);
}

TEST_F(RecordingGameTest, AFrameReachesTheManagersInTheirFixedOrder)
{
    // Without this call the same update would give kFrameWithoutWorld.
    enterWorld();
    game->update(&frame);
    EXPECT_EQ(steps(), kFrameWithWorld);
}

TEST_F(RecordingGameTest, TheWorldsGameCameraRunsOnceAFrameRightAfterTheLookPass)
{
    ZendelHost::World& world = enterWorld();
    const Zendel::zdiEngineId view = host.scene().createObject(world, "View").getId();
    // Makes this object the one whose parameters receive the camera position, which is why the
    // hook below reads from view.
    host.setActiveCamera(view);
    ZendelHost::EngineObject& spot = host.scene().createObject(world, "Spot");
    // The character is made on an engine object of its own, so the camera has something in the
    // world to follow.
    gcoGameObject* followed = gcoGameObjectDefinition::createByNameWithArg("StartPlayer", spot.getHandle());
    pgmGAcCamera* camera = pgmGetOrCreateGameCamera(&world, {});
    ASSERT_TRUE(followed && camera);
    camera->setFollowed(static_cast<gcoGameActor*>(followed));
    std::vector<bool> viewSet;
    // Runs at each recorded manager step, so viewSet gets one entry per step and its indexes match
    // those of steps().
    ZendelTest::RecordingManagers::onStep() = [&](const std::string&)
    {
        float position[3];
        // The return value is the sample: it tells whether the view has a camera position yet. The
        // position itself is not looked at.
        viewSet.push_back(host.parameters().getVec3(view, "CAMERA\\CamPosition", position));
    };
    // The frame leaves the camera alone: it frames the characters once they
    // have moved, in the preview pass the host asks for after the moves.
    game->update(&frame);
    ASSERT_EQ(steps(), kFrameWithWorld);
    // No step of the frame may see a position; a single true would mean that the camera had
    // already run.
    EXPECT_EQ(std::count(viewSet.begin(), viewSet.end(), true), 0);
    // Both lists are emptied so that the preview's three steps can be matched with three samples.
    viewSet.clear();
    steps().clear();
    game->updateEditorPreview(&world, &frame);
    // The hook holds references to viewSet and view; once it is cleared, nothing after the preview
    // adds samples.
    ZendelTest::RecordingManagers::onStep() = nullptr;
    ASSERT_EQ(steps(), (Steps{"MovementManager.updatePreview", "CinematicManager.lateRefresh", "GuiManager.update"}));
    // One sample per step: no position at updatePreview, then one at lateRefresh and at the GUI's
    // update. The camera therefore ran after the first step had been recorded and before the
    // second.
    EXPECT_EQ(viewSet, (std::vector<bool>{false, true, true}));
    // The camera goes first because it was told to follow the other object, which has to outlive
    // it.
    camera->release(true);
    camera->destroy(gcoGameObject::kDestroyFree);
    followed->release(true);
    followed->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(RecordingGameTest, AFrameWithoutAWorldRunsOnlyTheWorldFreeSteps)
{
    // No world was entered in this test, so the steps that need one must be left out rather than
    // run with null.
    game->update(&frame);
    EXPECT_EQ(steps(), kFrameWithoutWorld);
}

TEST_F(RecordingGameTest, AnAbsentManagerIsASkippedStep)
{
    enterWorld();
    // The pointer is kept because clearing the instance only hides the manager. It is put back
    // right after the frame, before anything else can ask for it.
    pgmSkillManager* skills = pgmSkillManager::getInstance();
    pgmSkillManager::setInstance(nullptr);
    game->update(&frame);
    pgmSkillManager::setInstance(skills);

    Steps expected = kFrameWithWorld;
    // The name occurs once in the list, so exactly one step goes and the order of the rest must
    // stay as it was.
    std::erase(expected, "SkillManager.updateSkillControllers");
    EXPECT_EQ(steps(), expected);
}

TEST_F(RecordingGameTest, LibraryReloadSuspendsAtOnceAndResumesOnTheNextFrameWithAWorld)
{
    using Calls = std::vector<std::pair<Zendel::zdiHandle, bool>>;
    // Without a world both events are ignored.
    const gcoGameEvent before = event(gcoGameEventKind::LIBRARY, 0);
    const gcoGameEvent after = event(gcoGameEventKind::LIBRARY, 1);
    gcoManager::broadcast(&before);
    gcoManager::broadcast(&after);
    EXPECT_TRUE(host.animation().calls().empty());
    // The second event must not leave a request behind either, or the first frame with a world
    // would resume something that was never suspended.
    EXPECT_FALSE(game->isWorldAnimationPending());

    ZendelHost::World& world = enterWorld();
    gcoManager::broadcast(&before);
    // In each recorded pair true means suspend and false resume; code 0 suspends at once, without
    // waiting for a frame.
    EXPECT_EQ(host.animation().calls(), (Calls{{world.getHandle(), true}}));
    gcoManager::broadcast(&after);
    // Code 1 makes no animation call of its own. It only marks the resume as pending, and a later
    // update carries it out.
    EXPECT_EQ(host.animation().calls().size(), 1u);
    EXPECT_TRUE(game->isWorldAnimationPending());

    // A frame without a world keeps the request.
    host.scene().setCurrentWorld(nullptr);
    game->update(&frame);
    EXPECT_TRUE(game->isWorldAnimationPending());
    EXPECT_EQ(host.animation().calls().size(), 1u);

    // The resume is the frame's first step: the world runs again before the
    // first manager's step.
    host.scene().setCurrentWorld(&world);
    std::vector<bool> suspendedAtStep;
    // Samples the suspension at each manager step, which shows when in the frame the resume
    // happened and not just that it did.
    ZendelTest::RecordingManagers::onStep() = [&](const std::string&)
    { suspendedAtStep.push_back(host.animation().isWorldSuspended(world.getHandle())); };
    game->update(&frame);
    EXPECT_FALSE(game->isWorldAnimationPending());
    // One suspend and one resume in all: the frame without a world added no call.
    EXPECT_EQ(host.animation().calls(), (Calls{{world.getHandle(), true}, {world.getHandle(), false}}));
    EXPECT_FALSE(host.animation().isWorldSuspended(world.getHandle()));
    // Guards front(), which must not be called on an empty vector.
    ASSERT_FALSE(suspendedAtStep.empty());
    EXPECT_FALSE(suspendedAtStep.front());
}

TEST_F(GameDataTest, LevelEventsReachTheWorldHooks)
{
    ZendelHost::World& world = enterWorld("castle.zle");
    // The user number 7 only happens to equal the event code 7 below; presence(7) asks for the
    // user.
    host.platform().setCurrentUser(7);
    const gcoGameEvent entered = event(gcoGameEventKind::LEVEL, 7, reinterpret_cast<intptr_t>(&world));
    // One event does two things: it sets the user's presence to the level's name and makes the
    // level's game camera.
    gcoManager::broadcast(&entered);
    EXPECT_EQ(host.platform().presence(7), "castle.zle");
    // The loaded level's game camera is made and becomes the game manager's.
    pgmGAcCamera* camera = pgmFindGameCamera(&world);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(pmaGameManager::getInstance()->getCamera(), camera);

    const gcoGameEvent collect = event(gcoGameEventKind::LEVEL, 4, reinterpret_cast<intptr_t>(&world), 42);
    gcoManager::broadcast(&collect);
    using Loads = std::vector<std::pair<uint32_t, std::string>>;
    // Each load carries the 42 from param2. The second fxm_select file is expected twice, so
    // duplicates are not merged.
    EXPECT_EQ(host.resources().loads(), (Loads{{42, "fxm_select01.pgz"},
                                               {42, "fxm_select02.pgz"},
                                               {42, "fxm_select02.pgz"},
                                               {42, "hum_pla_preview_weapon.zan"},
                                               {42, "hum_pla_idle_nor_hud_nw.zan"}}));

    // The codes without a hook, and other kinds, change nothing.
    for (int32_t code : {1, 2, 3, 6, 9})
    {
        // The same world is passed as before, so only the code differs from the events that do
        // have an effect.
        const gcoGameEvent other = event(gcoGameEventKind::LEVEL, code, reinterpret_cast<intptr_t>(&world));
        gcoManager::broadcast(&other);
    }
    // Still the five loads of the collect event, so none of these codes loaded anything.
    EXPECT_EQ(host.resources().loads().size(), 5u);
    // The camera was made by the level event, but the test ends it here itself, letting go of it
    // before destroying it.
    camera->release(true);
    camera->destroy(gcoGameObject::kDestroyFree);
}

// A character test level loads, with the level, the resources of the
// characters its name picks (by their tag), and only on such a level.
TEST_F(SampleGameTest, ACharacterTestLevelLoadsTheResourcesOfTheCharactersItsNamePicks)
{
    const std::vector<std::string> interfaceFiles = {"fxm_select01.pgz", "fxm_select02.pgz", "fxm_select02.pgz",
                                                     "hum_pla_preview_weapon.zan", "hum_pla_idle_nor_hud_nw.zan"};
    // The full set expected when no suffix narrows the choice. Its order is also the order in
    // which loadsOf reports the files.
    const std::vector<std::string> characterFiles = {"characters/hero/hero.zas", "characters/mira/mira.zas",
                                                     "characters/orc/orc.zas", "characters/goblin/goblin.zas"};
    // The level's loads: the interface's files first, then which of the
    // sample characters' files came.
    auto loadsOf = [&](const std::string& level)
    {
        // The host's list keeps growing from level to level, so only the entries from this index
        // on belong to the level being tried.
        const size_t before = host.resources().loads().size();
        ZendelHost::World& world = enterWorld(level);
        const gcoGameEvent collect = event(gcoGameEventKind::LEVEL, 4, reinterpret_cast<intptr_t>(&world), 42);
        gcoManager::broadcast(&collect);
        std::vector<std::string> names;
        for (size_t i = before; i < host.resources().loads().size(); ++i)
        {
            EXPECT_EQ(host.resources().loads()[i].first, 42u);
            names.push_back(host.resources().loads()[i].second);
        }
        // The size is tested first because std::equal reads as many names as there are interface
        // files and would run past a shorter list.
        EXPECT_TRUE(names.size() >= interfaceFiles.size() &&
                    std::equal(interfaceFiles.begin(), interfaceFiles.end(), names.begin()));
        // Collected by looking up each known file, so the result shows which files came but not in
        // what order or how often.
        std::vector<std::string> characters;
        for (const std::string& file : characterFiles)
            if (std::find(names.begin(), names.end(), file) != names.end())
                characters.push_back(file);
        // The count covers all loads of the level, so the callers that compare it would also
        // notice a file that is in neither list.
        return std::make_pair(names.size(), characters);
    };
    EXPECT_EQ(loadsOf("castle.zle"), std::make_pair(interfaceFiles.size(), std::vector<std::string>{}));
    // The name has no suffix, and an empty suffix picks all four sample characters.
    EXPECT_EQ(loadsOf("test_character.zle").second, characterFiles);
    // "Warlord" picks the orc warlords (OrcWarlord, OrcWarlord_Boss), no one else.
    EXPECT_EQ(loadsOf("test_character_Warlord.zle").second, std::vector<std::string>{"characters/orc/orc.zas"});
    // A suffix no tag holds loads the interface's files alone.
    EXPECT_EQ(loadsOf("test_character_Dragon.zle").first, interfaceFiles.size());
}

TEST_F(GameDataTest, TestCharacterLevelsGiveTheirSuffix)
{
    struct Case
    {
        const char* level;
        bool isTestLevel;
        const char* suffix;
    };
    // Each "test_character_" drops out wherever it stands, and so does the extension:
    // "test_character_orc_test_character_elf.zle" becomes "orc_elf". In the doubled name the
    // second part has no underscore after it and stays as the suffix. The extension is optional,
    // and case matters, unlike in class lookup.
    const Case cases[] = {
        {"test_character.zle", true, ""},
        {"test_character_orc.zle", true, "orc"},
        {"test_character_test_character.zle", true, "test_character"},
        {"test_character_orc_test_character_elf.zle", true, "orc_elf"},
        {"test_character_orc", true, "orc"},
        {"Test_character_orc.zle", false, ""},
        {"level.zle", false, ""},
        {"test_charact.zle", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        // Pre-filled so that the first row proves an empty suffix is really written over the old
        // text.
        char suffix[64] = "unchanged";
        EXPECT_EQ(pmaGameManager::getTestCharacterSuffix(c.level, suffix, sizeof(suffix)), c.isTestLevel);
        // The buffer is compared only for test levels; for other names just the false answer
        // counts.
        if (c.isTestLevel)
        {
            EXPECT_STREQ(suffix, c.suffix);
        }
    }
    // "orc" needs four bytes with its terminator, so three are too few: the call has to fail
    // rather than hand back a shortened suffix.
    char tiny[3];
    EXPECT_FALSE(pmaGameManager::getTestCharacterSuffix("test_character_orc.zle", tiny, sizeof(tiny)));
    EXPECT_FALSE(pmaGameManager::getTestCharacterSuffix(nullptr, tiny, sizeof(tiny)));
}

TEST_F(RecordingGameTest, TheEditorPreviewRunsTheWorldStepsOnlyWithAWorld)
{
    // A null world leaves the GUI's update as the only step, and the scene is not refreshed
    // either.
    game->updateEditorPreview(nullptr, &frame);
    EXPECT_EQ(steps(), Steps{"GuiManager.update"});
    EXPECT_EQ(host.scene().previewRefreshes(), 0);

    ZendelHost::World& world = enterWorld();
    // The call without a world has already recorded a step, which would otherwise stand in front
    // of the three expected below.
    steps().clear();
    // The scene refresh comes after the cinematics and before the GUI.
    std::vector<int> refreshesAtStep;
    // Notes how many refreshes had happened at each step, which places the refresh between steps
    // though it is not a recorded step itself.
    ZendelTest::RecordingManagers::onStep() = [&](const std::string&)
    { refreshesAtStep.push_back(host.scene().previewRefreshes()); };
    game->updateEditorPreview(&world, &frame);
    EXPECT_EQ(steps(), (Steps{"MovementManager.updatePreview", "CinematicManager.lateRefresh", "GuiManager.update"}));
    // The count is 0 at the first two steps and 1 at the third, so the refresh ran after
    // lateRefresh had been recorded and before the GUI's update.
    EXPECT_EQ(refreshesAtStep, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(host.scene().previewRefreshes(), 1);

    // The movement controllers' pass of the editor needs a world too.
    steps().clear();
    // With a null world the call has to return without reaching the movement manager.
    game->updateMovementControllers(nullptr, 0.5f);
    EXPECT_TRUE(steps().empty());
    game->updateMovementControllers(&world, 0.5f);
    EXPECT_EQ(steps(), Steps{"MovementManager.updateControllerPass"});
}

TEST_F(GameDataTest, AchievementsAreUnlockedForTheCurrentUser)
{
    host.platform().setCurrentUser(3);
    game->unlockAchievement(12);
    // The game manager is given only the achievement's number, 12; the user, 3, comes from the
    // platform at the time of the call.
    EXPECT_TRUE(host.achievements().isUnlocked(3, 12));
    EXPECT_EQ(host.achievements().unlockedCount(), 1u);
}

TEST_F(GameDataTest, TheDebugSwitchesAreBooleanPropertiesOnTheirBytes)
{
    const char* names[] = {"DEBUG\\DebugDrawReputation", "DEBUG\\DebugDrawInteractions",
                           "DEBUG\\DebugDrawVisibilityCache", "DEBUG\\DebugDrawAchievements",
                           "DEBUG\\DebugDrawSquadWinActionAndFight"};
    // Runs parallel to names: readers[i] has to read the switch that names[i] sets, so a new
    // switch goes at the same position in both.
    auto readers = std::vector<bool (pmaGameManager::*)() const>{
        &pmaGameManager::drawReputation, &pmaGameManager::drawInteractions, &pmaGameManager::drawVisibilityCache,
        &pmaGameManager::drawAchievements, &pmaGameManager::drawSquadWinActionAndFight};
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(names[i]);
        gcoPropertyDescriptor* property =
            gcoGameObjectDefinition::findProperty(&pmaGameManager::s_classDefinition, names[i]);
        ASSERT_NE(property, nullptr);
        // Checked because the callbacks are treated as bool setters and getters just below, which
        // fits only a property of this type.
        EXPECT_EQ(property->type, gcoPropertyType::BOOL);
        auto set = gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<bool>>(property->value.setter);
        auto get = gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<bool>>(property->value.getter);
        // The callbacks take the address of a gcoGameObject pointer, so the game manager's pointer
        // needs a variable of that base type.
        gcoGameObject* object = game;
        const bool on = true;
        EXPECT_TRUE(set(&object, &on, 0));
        // Set through the property but read through the manager's own method, which proves that
        // both use the same switch.
        EXPECT_TRUE((game->*readers[i])());
        // Starts false, so the true below must have been written by the getter.
        bool read = false;
        EXPECT_TRUE(get(&read, &object, 0));
        EXPECT_TRUE(read);
    }
}
} // namespace
