// The game's cutscene player around the start and the end of a playback:
// the characters it binds lose what they were about to walk and stand still
// afterwards, a story cutscene hands their nodes to its launcher's, the
// editor's preview switches their spawns on and off, and a dialogue line
// that keeps the camera of the line before opens without a cut.
#include "PlayGame/GameStateFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayCinematic/pciCamPostProcessor.h"
#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// A dialogue player as a cutscene player sees it: its speakers and the
// camera keys of its lines.
class CutscenePlayerDialogStandIn : public gciGacDialogPlayer
{
public:
    // The sentence and choice callbacks do nothing, because the tests only let the player read
    // this object's speakers and camera keys and no line is really played.
    void startSentence() override {}
    void endSentence() override {}
    void onChoicesShown() override {}
    void onChoiceMade() override {}
    // An index outside the list gives null instead of reading past the vector, so with one speaker
    // index 0 gives it and index 1 gives null.
    gcoGameActor* getSpeakerActor(int32_t index) override
    {
        return index >= 0 && index < int32_t(speakers.size()) ? speakers[size_t(index)] : nullptr;
    }
    int32_t getSpeakerCount() override { return int32_t(speakers.size()); }
    // Writes the two keys straight into the inherited members, so a test can pose as any pair of
    // consecutive lines without running the sentences that would set them.
    void setCameraKeys(const char* previous, const char* current)
    {
        m_previousCameraKey = previous;
        m_cameraKey = current;
    }
    std::vector<gcoGameActor*> speakers;
};

// Holds one cutscene for the whole test and replaces the player for each playback. Both characters
// live in the level, and the cutscene finds them through handles carrying their names.
class pciCutscenePlayerTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // Each update is given a quarter of a second against a cutscene of one second, so about
        // four updates reach the end, well within the ten that finish() allows.
        frame.durations[0] = 0.25f;
        hero = character("hero");
        guard = character("guard");
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        cutscene->GlobalEndTime = 1.0f;
        // These names must stay the same as those given to character() above, since the handle
        // carries nothing else to tell which engine object it means.
        for (const char* name : {"hero", "guard"})
        {
            auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
            handle->HandleType = gciHandleInfo::ENGINE_OBJECT;
            handle->Str1 = name;
            cutscene->addHandleInfo(handle);
        }
    }
    void TearDown() override
    {
        // A failed assertion in the preview test can return while the host is set as the editor,
        // so the mode is put back before anything is taken down. The player goes before the
        // cutscene it has loaded.
        host.setRunningAsGame(true);
        dropPlayer();
        cutscene->destroy(gcoGameObject::kDestroyFree);
        GameStateTest::TearDown();
    }
    // Can be called at any time and more than once: the pointer is cleared after the destruction,
    // so TearDown() does nothing more when a test has already dropped its player.
    void dropPlayer()
    {
        if (!player)
            return;
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        player = nullptr;
    }
    // A new player for each playback (a finished one is done with).
    pciGAcCutscenePlayer* freshPlayer()
    {
        dropPlayer();
        // The counter goes up before it is used, giving Player1, Player2 and so on, so the engine
        // objects of successive players in one test never share a name.
        ZendelHost::EngineObject& engine = scene().createObject(*level, "Player" + std::to_string(++players));
        player = gcoInstanceAs<pciGAcCutscenePlayer>(pciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        EXPECT_NE(player, nullptr);
        return player;
    }
    pgmGAcCharacter* character(const char* name)
    {
        auto* made = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(made, nullptr);
        made->initComponents();
        made->setEnabled(true);
        EXPECT_NE(made->getActionController(), nullptr);
        return made;
    }
    ZendelHost::StreamingTarget& node(gcoGameActor* actor)
    {
        // The node is attached to the actor's engine object, found by its id, and is returned by
        // reference so that the test can read whom it follows after a playback starts.
        return scene().addStreamingTarget(*scene().object(actor->getEngineId()));
    }
    // Loaded with the hero as launcher and played up to its first frame.
    void start(int32_t type, gciGacDialogPlayer* dialog = nullptr)
    {
        // An assertion that fails here leaves only this helper, not the test that called it. The
        // dialogue player is set before loading, and a null one stands for a cutscene without
        // dialogue.
        ASSERT_NE(freshPlayer(), nullptr);
        player->setDialogPlayer(dialog);
        cutscene->CutsceneType = type;
        gciCutscenePlaySettings settings;
        settings.launchingActor = hero;
        player->loadCutscene(cutscene, settings);
        player->play();
        player->update(&frame, -1);
        ASSERT_EQ(player->getState(), gciGAcCutscenePlayer::PLAYING);
    }
    // Played to its end: finished in the game, idle again in the editor.
    void finish()
    {
        // Stops on either final state, since the game and the editor end differently. The limit
        // keeps a stuck player from looping forever, but reaching it is not reported, so the
        // caller has to check the state itself.
        for (int i = 0; i < 10 && player->getState() != gciGAcCutscenePlayer::FINISHED &&
                        player->getState() != gciGAcCutscenePlayer::IDLE;
             ++i)
            player->update(&frame, -1);
    }

    gcoFrameData frame;
    pgmGAcCharacter* hero = nullptr;
    pgmGAcCharacter* guard = nullptr;
    pciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    int players = 0;
};

TEST_F(pciCutscenePlayerTest, TheBoundCharactersWalkNothingAskedBeforeAndStandStillAfter)
{
    pgmGCoCharacterActionController* actions = guard->getActionController();
    hero->setPosition({500.0f, 0.0f, 0.0f});
    // The order, the move vector and the input velocity are all set beforehand, so finding each of
    // them empty after the first frame shows that the start cleared them.
    ASSERT_TRUE(actions->startDisplacement(pgmMakeDisplacementOrderToActor(hero, 0, 200.0f, 30.0f, nullptr)));
    actions->moveVector = {40.0f, 0.0f, 0.0f};
    actions->inputVelocity = {250.0f, 0.0f, 0.0f};

    start(gciCutscene::AMBIANCE);
    EXPECT_FALSE(actions->getCurrentOrder().request.target.isValid());
    EXPECT_EQ(actions->moveVector.length(), 0.0f);
    EXPECT_EQ(actions->inputVelocity.length(), 0.0f);

    // Asked to move during the cutscene; the end leaves it standing.
    actions->setFollowTarget(hero);
    // Turns the follow target into an order. isFollowing() is asserted below so that the end of
    // the cutscene really has something to stop.
    actions->refreshFollowOrder();
    actions->applyMovementInput(1.0f, 0.0f, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(actions->isFollowing());
    finish();
    ASSERT_TRUE(player->isFinished());
    EXPECT_FALSE(actions->getCurrentOrder().request.target.isValid());
    EXPECT_FALSE(actions->isFollowing());
    EXPECT_EQ(actions->inputMode, pgmGCoCharacterActionController::kInputNone);
    EXPECT_EQ(actions->inputVelocity.length(), 0.0f);
}

TEST_F(pciCutscenePlayerTest, OnlyAStoryCutsceneHandsTheCharactersNodesToItsLaunchers)
{
    struct Case
    {
        int32_t type;
        bool handed;
    } cases[] = {
        {gciCutscene::CINEMATIC, true},
        {gciCutscene::AMBIANCE, false},
        {gciCutscene::GAME_PLAY, false},
    };
    ZendelHost::StreamingTarget& heroNode = node(hero);
    ZendelHost::StreamingTarget& guardNode = node(guard);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // The story case leaves the guard's node following the hero's. Without this reset the
        // ambiance case after it would still see that link and fail.
        guardNode.follow(nullptr);
        start(c.type);
        EXPECT_EQ(guardNode.followed(), c.handed ? &heroNode : nullptr);
        EXPECT_EQ(heroNode.followed(), nullptr) << "the launcher follows no one";
    }
}

TEST_F(pciCutscenePlayerTest, TheEditorsPreviewShowsTheCharactersItsDialogueDoesNotShowItself)
{
    auto* guardSpawn = gcoInstanceAs<pgmGAcSpawn>(spawn(*level, "guard_spawn", "SpawnCharacter"));
    auto* heroSpawn = gcoInstanceAs<pgmGAcSpawn>(spawn(*level, "hero_spawn", "SpawnCharacter"));
    ASSERT_NE(guardSpawn, nullptr);
    ASSERT_NE(heroSpawn, nullptr);
    // Ties each character to its spawn by name, which is how the spawn to switch can be reached
    // from the bound character.
    ASSERT_TRUE(guard->setSpawnName("guard_spawn"));
    ASSERT_TRUE(hero->setSpawnName("hero_spawn"));
    CutscenePlayerDialogStandIn dialog;
    // Only the hero speaks, so in the dialogue case the guard's spawn is expected on while the
    // hero's is left to the dialogue.
    dialog.speakers = {hero};

    struct Case
    {
        bool editor;
        int32_t mode;
        bool dialogue;
        bool guardShown, heroShown;
    } cases[] = {
        {true, gciGAcCutscenePlayer::EDITION_CUTSCENE, false, true, true},
        {true, gciGAcCutscenePlayer::EDITION_DIALOG, true, true, false},
        {true, gciGAcCutscenePlayer::EDITION_NONE, false, false, false},
        {false, gciGAcCutscenePlayer::EDITION_CUTSCENE, false, false, false},
    };
    // start() is not used here because the edition mode has to be set between loading and playing,
    // and these playbacks have no launcher.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.editor << " " << c.mode << " " << c.dialogue);
        host.setRunningAsGame(!c.editor);
        ASSERT_NE(freshPlayer(), nullptr);
        player->setDialogPlayer(c.dialogue ? &dialog : nullptr);
        cutscene->CutsceneType = gciCutscene::AMBIANCE;
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        player->setEditionMode(c.mode);
        player->play();
        player->update(&frame, -1);
        ASSERT_EQ(player->getState(), gciGAcCutscenePlayer::PLAYING);
        EXPECT_EQ(guardSpawn->isSpawnedManual(), c.guardShown);
        EXPECT_EQ(heroSpawn->isSpawnedManual(), c.heroShown);
        finish();
        // Checked in every case, so a spawn the preview switched on must be off again once
        // playback ends, and one it left alone must still be off.
        EXPECT_FALSE(guardSpawn->isSpawnedManual());
        EXPECT_FALSE(heroSpawn->isSpawnedManual());
        // Dropped before the next case changes the host's mode, so a player is released in the
        // mode it played in.
        dropPlayer();
    }
}

TEST_F(pciCutscenePlayerTest, ADialogueLineKeepingTheCameraOfTheLineBeforeOpensWithoutACut)
{
    CutscenePlayerDialogStandIn dialog;
    struct Case
    {
        bool dialogue;
        const char* previous;
        const char* current;
        // Cuts expected after the first frame. Going from "stage#Close" to "stage#Close" keeps the
        // camera and gives 0, while going to "stage#Wide" changes it and gives 1.
        int32_t cuts;
    } cases[] = {
        {false, "", "", 1},
        {true, "stage#Close", "stage#Close", 0},
        {true, "stage#Close", "stage#Wide", 1},
        {true, "", "", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.current);
        dialog.setCameraKeys(c.previous, c.current);
        start(gciCutscene::CINEMATIC, c.dialogue ? &dialog : nullptr);
        auto* cuts = static_cast<gciCamPostProcessor*>(
            player->getPostProcessors().findByClass(&pciCamPostProcessor::s_classDefinition));
        ASSERT_NE(cuts, nullptr);
        EXPECT_EQ(cuts->getCutCount(), c.cuts);
        dropPlayer();
    }
}
} // namespace
