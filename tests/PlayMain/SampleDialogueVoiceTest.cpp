// The sample dialogue's voice on the sample data: in a new game of the
// sample level, Mira's greeting plays its first line on the level's
// cutscene, whose sentence key starts her voice from the dialogue's voice
// bank; once the host knows the sound her model's mouth follows it, and
// both stop when the sentence ends. Frames run as the host runs them.
#include "PlayMain/SampleGameFixture.h"

#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

class SampleDialogueVoiceTest : public ZendelTest::SampleGameTest
{
protected:
    // Mira's lip-sync animations on her model, as the host plays them.
    std::vector<ZendelHost::AnimationService::Playing> lipSync(const pgmGAcCharacter* mira)
    {
        std::vector<ZendelHost::AnimationService::Playing> found;
        for (const auto& playing : host.animation().playing(mira->getEngineId()))
            if (playing.clip == "lipsync MIRA_GREETING_1")
                found.push_back(playing);
        return found;
    }
};

TEST_F(SampleDialogueVoiceTest, MirasGreetingSpeaksHerFirstLineWithHerMouthOnTheLevelsCutscene)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    pgmGAcCharacter* mira = gameState->getPlayerCharacter(1);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(mira, nullptr);
    ASSERT_STREQ(mira->getCharacterTag().c_str(), "Mira");
    ASSERT_NE(mira->getGraphicController(), nullptr);
    ASSERT_NE(mira->getGraphicController()->getSceneModel(), 0u) << "the sample's Mira has her model";

    pciCinematicManager* cinematics = pciCinematicManager::getInstance();
    ASSERT_NE(cinematics, nullptr);
    pciGacDialogPlayer* dialog =
        cinematics->playDialog(hero->getWorld(), hero, "Mira", "Greeting", false, -1.0f, false);
    ASSERT_NE(dialog, nullptr);
    const size_t soundsBefore = host.sound().sounds().size();

    // The sentence key starts at 0.2 s of the line's 2 s cutscene.
    bool spoke = false;
    bool synced = false;
    uint32_t voice = 0;
    for (int i = 0; i < 30 && !synced; ++i)
    {
        play();
        spoke = spoke || dialog->getVoice().soundHandle != 0;
        synced = dialog->getVoice().lipSyncStarted;
        voice = dialog->getVoice().soundHandle;
    }
    ASSERT_TRUE(spoke) << "the line's sentence key starts her voice";
    ASSERT_TRUE(synced);
    ASSERT_GT(host.sound().sounds().size(), soundsBefore);
    const ZendelHost::SoundService::Sound* sound = host.sound().findSound(voice);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->bank, "bk_voices_mira_greeting.pgz");
    EXPECT_EQ(sound->event, "MIRA_GREETING_1");
    EXPECT_EQ(sound->emitter, mira->getHandle());
    ASSERT_EQ(lipSync(mira).size(), 1u);
    EXPECT_FALSE(lipSync(mira)[0].fadingOut);
    EXPECT_FALSE(pgmGetCharacterActionController(mira)->isMouthAllowed()) << "her actions leave her mouth";

    // Her 1.5 s voice ends within the sentence: the mouth fades out with it.
    for (int i = 0; i < 60 && dialog->getVoice().soundHandle != 0; ++i)
        play();
    EXPECT_EQ(dialog->getVoice().soundHandle, 0u);
    play();
    play();
    play();
    play();
    EXPECT_TRUE(lipSync(mira).empty());
    EXPECT_TRUE(pgmGetCharacterActionController(mira)->isMouthAllowed());
    ASSERT_NE(dialog->getCurrentNodeText(), nullptr);
    EXPECT_STREQ(dialog->getCurrentNodeText()->text.get(), "#MIRA_GREETING_1") << "her question waits for the answer";
}
} // namespace
