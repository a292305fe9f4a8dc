// A new game starts where the difficulty menu starts it, on the opening
// level: its level script activates the level's start-up quest, which plays
// the narrator's intro; the intro's line asks for the valley, and the change
// of level waits until the line has been spoken. The valley's game goes on
// with the party, and the intro is not played again there.
#include "PlayMain/SampleGameFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiStateNewGameDifficulty.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"

#include <string>

namespace
{
using namespace ZendelGame;

class PrologueTest : public ZendelTest::SampleGameTest
{
protected:
    void SetUp() override
    {
        SampleGameTest::SetUp();
        // The game's events come back to its managers, as an engine
        // broadcasts them (the session's start activates the level script).
        host.setEventRelay([this](const gcoGameEvent& event) { game_interface.sendManagerMessage(nullptr, &event); });
    }
    void TearDown() override
    {
        host.setEventRelay(nullptr);
        SampleGameTest::TearDown();
    }

    // The level the host plays, by its file name ("" for none).
    std::string activeLevel()
    {
        ZendelHost::World* active = host.worlds().find(host.worlds().getActiveWorld());
        return active ? active->getName() : "";
    }
};

TEST_F(PrologueTest, TheFirstLevelPlaysItsIntroAndTheIntrosLineTakesTheGameOnToTheValley)
{
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    ASSERT_NE(sessions, nullptr);
    bool done = false;
    sessions->requestNewGame(puiStateNewGameDifficulty::kFirstLevel, nullptr, &done);

    pciCinematicManager* cinematics = pciCinematicManager::getInstance();
    ASSERT_NE(cinematics, nullptr);
    int introFrames = 0;
    bool introSeenOutsideThePrologue = false;
    int frame = 0;
    for (; frame < 900 && activeLevel() != "sample.zle"; ++frame)
    {
        play();
        for (pciGacDialogPlayer* player : cinematics->getDialogPlayers())
            if (player && !player->isFinished())
            {
                if (activeLevel() == "lvl00_csintro.zle")
                    ++introFrames;
                else
                    introSeenOutsideThePrologue = true;
            }
    }
    ASSERT_EQ(activeLevel(), "sample.zle") << "after " << frame << " frames";
    // The line is spoken (about two seconds of its cutscene) before the
    // level changes: the change waits for the end of the dialogue.
    EXPECT_GT(introFrames, 30);
    EXPECT_FALSE(introSeenOutsideThePrologue);

    for (int i = 0; i < 60; ++i)
        play();
    level = std::make_unique<pmaWorldGameStateScope>(host.worlds().getActiveWorld());
    pgmGAcGameState* gameState = level->getGameState();
    ASSERT_NE(gameState, nullptr);
    EXPECT_NE(gameState->getControlledCharacter(), nullptr);
    pgmGCoQuestController* quests = gameState->getQuestController();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(quests->getQuestState("lvl00_csintro_activate"), pliLibEQuestState_ACTIVE);
    EXPECT_EQ(quests->getQuestState("Q_Prologue_Intro"), pliLibEQuestState_SUCCESS);
    for (pciGacDialogPlayer* player : cinematics->getDialogPlayers())
        EXPECT_TRUE(!player || player->isFinished());
    EXPECT_EQ(activeLevel(), "sample.zle");
}
} // namespace
