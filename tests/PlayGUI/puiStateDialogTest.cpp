// The cinematic and dialogue screens in a new game of the sample data: Mira's
// greeting of the sample dialogue library plays with a cutscene made for each
// line (as a level provides them), its lines come up in the subtitles under
// the cinematic screen, the answers its first line offers are listed, and the
// one chosen with the keys goes back to the dialogue player. The engine
// relays the events the game posts back to the game's managers, as engines do.
#include "PlayGUI/FightGuiFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateCinematic.h"
#include "Play/PlayGUI/puiStateDialog.h"
#include "Play/PlayGUI/puiStateDialogChoices.h"
#include "Play/PlayGUI/puiStateDialogSubtitles.h"
#include "Play/PlayGUI/puiStateInGameExplore.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "hostArchive.h"

#include <functional>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Passed to play() as the key for that frame.
constexpr int32_t kMenuFocusDown = 55;
constexpr int32_t kAnswerValidate = 121;
constexpr int32_t kCutsceneSkip = 127;

// Runs the dialogue through the real managers and screens: greet() starts it, playUntil() moves
// the game on until a screen or line is reached, and the small readers below turn the host's state
// into strings and counts to compare.
class DialogScreensTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        // The handler captures this fixture, so it must not outlive it; TearDown removes it.
        host.setEventRelay([this](const gcoGameEvent& event) { game_interface.sendManagerMessage(nullptr, &event); });
        // The level's cutscenes made for the greeting's lines (the answers
        // play none): each line lasts as long as its sentence.
        for (const char* key : {"#MIRA_GREETING_1", "#MIRA_GREETING_ROAD", "#MIRA_GREETING_GO"})
            ASSERT_NO_FATAL_FAILURE(addLineCutscene(key));
        ASSERT_NO_FATAL_FAILURE(openScreen(puiStateInGameExplore::kId));
    }
    void TearDown() override
    {
        // Removed before the base teardown, so that events posted while the game is taken down no
        // longer reach the managers through this fixture.
        host.setEventRelay(nullptr);
        FightGuiTest::TearDown();
    }
    // Builds a cutscene object, fills it by reading a small archive and registers it in the active
    // world under the line's key plus a suffix, for example "#MIRA_GREETING_1_cutscene_auto". The
    // assertions leave only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void addLineCutscene(const std::string& key)
    {
        // Starts as null so that a creation that fills in nothing is caught by the check below.
        gcoGameObject* cutscene = nullptr;
        game_interface.createObjectByName(&cutscene, "Cutscene");
        ASSERT_NE(cutscene, nullptr);
        using Entry = ZendelHost::Archive::Entry;
        ZendelHost::Archive archive;
        archive.assign({Entry::integerValue("CutsceneClassVersion", 6), Entry::realValue("GlobalStartTime", 0.0f),
                        Entry::realValue("GlobalEndTime", 0.0f), Entry::textValue("CutsceneType", "Cinematic"),
                        Entry::integerValue("HandleInfos", 0), Entry::integerValue("AnimatedObjects", 0)});
        // The archive is filled first and then switched to reading, because serializeObject is to
        // load the cutscene from these entries.
        archive.startReading();
        ASSERT_TRUE(game_interface.serializeObject(cutscene, &archive));
        ZendelHost::World* world = host.worlds().find(host.worlds().getActiveWorld());
        ASSERT_NE(world, nullptr);
        host.scene().addCutscene(*world, key + "_cutscene_auto", cutscene);
    }
    // Starts Mira's greeting in the hero's world. A function that returns a value cannot use
    // ASSERT, so a failure is only recorded here and each caller asserts on the pointer before
    // using it.
    pciGacDialogPlayer* greet()
    {
        pciCinematicManager* cinematics = pciCinematicManager::getInstance();
        pciGacDialogPlayer* player =
            cinematics ? cinematics->playDialog(hero->getWorld(), nullptr, "Mira", "Greeting", false, -1.0f, false)
                       : nullptr;
        EXPECT_NE(player, nullptr);
        return player;
    }
    // Plays until the condition holds, at most that many frames; whether it does.
    bool playUntil(const std::function<bool()>& done, int most = 150)
    {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is asked once more after the loop, so one that comes true on the very last frame still
        // counts. It must therefore be free of side effects.
        for (int i = 0; i < most && !done(); ++i)
            play(1);
        return done();
    }
    static std::string line(const pciGacDialogPlayer* player)
    {
        // Gives the localization key of the current line, not its translated text; no player, no
        // text node and a null key all give an empty string.
        const pliDialogNodeText* text = player ? player->getCurrentNodeText() : nullptr;
        return text && text->text.get() ? text->text.get() : "";
    }
    static std::string narrow(const char16_t* text)
    {
        std::string out;
        for (; text && *text; ++text)
            out.push_back(static_cast<char>(*text));
        return out;
    }
    // The text of the first shown control of that name, "" when none shows.
    std::string shownText(const char* name)
    {
        const uint32_t found = host.gui().findShown(name);
        return found ? narrow(host.gui().getText(found)) : "";
    }
    std::string answerText(int32_t slot)
    {
        return narrow(host.gui().getText(choices()->getSlot(slot).label.getHandle()));
    }
    int countSounds(const std::string& cue)
    {
        int count = 0;
        // The comparison adds 1 or 0, so this counts every matching entry in the host's list, not
        // just those of the last frame.
        for (const ZendelHost::SoundService::Sound& sound : host.sound().sounds())
            count += sound.event == cue;
        return count;
    }
    bool isMain(int32_t id) const
    {
        // A screen that cannot be found counts as not main, which lets playUntil poll this without
        // a check of its own.
        const guiState* state = screen(id);
        return state && state->isMain();
    }
    puiStateDialogChoices* choices() const
    {
        // The cast is unchecked and relies on kId belonging to this type of screen.
        return static_cast<puiStateDialogChoices*>(screen(puiStateDialogChoices::kId));
    }
};

TEST_F(DialogScreensTest, TheAnswerChosenWithTheKeysGoesBackToTheDialoguePlayer)
{
    pciGacDialogPlayer* player = greet();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateDialogSubtitles::kId); }));
    EXPECT_TRUE(isMain(puiStateCinematic::kId));
    EXPECT_TRUE(isMain(puiStateDialog::kId));
    EXPECT_FALSE(screen(puiStateInGameExplore::kId)->isOpen()) << "the cutscene takes the HUD's place";
    EXPECT_EQ(shownText("lab_dialog_text_bot"), "There you are. Where are we heading?");
    EXPECT_EQ(shownText("lab_dialog_char_name"), "Mira");

    // The line ends, the subtitles go and the two answers come up, bottom
    // first: the list grows upwards from the bottom it was designed with.
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateDialogChoices::kId); }));
    EXPECT_FALSE(screen(puiStateDialogSubtitles::kId)->isOpen());
    EXPECT_EQ(choices()->getAnswerCount(), 2);
    EXPECT_EQ(answerText(0), "What lies on the road ahead?");
    EXPECT_EQ(answerText(1), "To the castle. Come with me.");
    EXPECT_FALSE(choices()->getSlot(2).used);
    EXPECT_EQ(shownText("btn_dialog_answer_2"), "") << "free slots are hidden";
    float group[3] = {};
    host.gui().getPosition(choices()->getScene(), group);
    // Top plus height gives the lower edge, which must stay at the designed bottom however many
    // answers there are.
    EXPECT_FLOAT_EQ(group[1] + host.gui().getHeight(choices()->getScene()), choices()->getBottom());
    // A gap of 10 above, then two one-line answers of 40, each followed by a gap of 10: 10 + 2 *
    // 50 = 110.
    EXPECT_FLOAT_EQ(host.gui().getHeight(choices()->getScene()), 10.0f + 2 * (40.0f + 10.0f));
    // The player's pointer shows over the answers, asked for once even when
    // the device changes meanwhile.
    puiStateTop* top = puiStateTop::getInstance();
    // Read while the answers are up, so their own request is already counted. The device change
    // must leave the number as it is, and closing the list must lower it by exactly one.
    const int32_t pausesBefore = top->getMenuPauseCount();
    gcoGameEvent deviceChanged;
    deviceChanged.kind = 3;
    deviceChanged.code = 9;
    // Given straight to the GUI manager, without passing through the host's relay.
    puiGuiManager::getInstance()->onGameEvent(&deviceChanged);
    play(1);
    EXPECT_EQ(top->getMenuPauseCount(), pausesBefore);
    EXPECT_EQ(line(player), "#MIRA_GREETING_1") << "the dialogue waits for the answer";

    // The focus starts on slot 0, so one step down reaches slot 1, the castle answer. No answer
    // was left out of this list, so the slot and the index the walker receives are both 1.
    play(1, kMenuFocusDown);
    EXPECT_EQ(choices()->getCurrent(), 1);
    play(1, kAnswerValidate);
    EXPECT_EQ(player->getNodeWalker().getChosenIndex(), 1);
    EXPECT_EQ(countSounds("ui_ingame_dialog_valid"), 1);
    ASSERT_TRUE(playUntil([&] { return line(player) == "#MIRA_GREETING_GO"; }));
    EXPECT_FALSE(screen(puiStateDialogChoices::kId)->isOpen());
    EXPECT_EQ(top->getMenuPauseCount(), pausesBefore - 1) << "the pointer is given back once";
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateDialogSubtitles::kId); }));
    EXPECT_EQ(shownText("lab_dialog_text_bot"), "Then let us not keep them waiting.");

    // The dialogue ends: the cutscene type goes and the HUD comes back.
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateInGameExplore::kId); }, 300));
    EXPECT_FALSE(screen(puiStateCinematic::kId)->isOpen());
    EXPECT_FALSE(screen(puiStateDialog::kId)->isOpen());
    EXPECT_NE(gameState->getGameType(), pgmGAcGameState::CUTSCENE);
}

TEST_F(DialogScreensTest, TheSkipKeyWaitsASecondThenSkipsTheSentence)
{
    pciGacDialogPlayer* player = greet();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateDialogSubtitles::kId); }));
    const auto* cinematic = static_cast<const puiStateCinematic*>(screen(puiStateCinematic::kId));
    // A precondition: with the delay already over, the early key press below would skip the line
    // and test nothing.
    ASSERT_GT(cinematic->getSkipDelay(), 0.0f) << "the line must come up within the first second";
    play(1, kCutsceneSkip);
    EXPECT_TRUE(player->isSentenceTimerRunning()) << "too early: the key does nothing";
    EXPECT_EQ(countSounds("ui_ingame_dialog_skip"), 0);

    ASSERT_TRUE(playUntil([&] { return cinematic->getSkipDelay() <= 0.0f; }));
    // The sentence must still be running once the delay is over; had it ended by itself, the
    // answers would come up without any skip.
    ASSERT_TRUE(player->isSentenceTimerRunning());
    // Kept from before the key press, for the failure message only.
    const float lineTimer = player->getSentenceTimer();
    play(1, kCutsceneSkip);
    EXPECT_EQ(countSounds("ui_ingame_dialog_skip"), 1);
    // The short limit is the real test: with the default 150 frames the answers could also come up
    // because the sentence ended normally.
    EXPECT_TRUE(playUntil([&] { return isMain(puiStateDialogChoices::kId); }, 5))
        << "the answers come up at once, not after the sentence's " << player->getNodeWalker().getSentenceDuration()
        << " s (" << lineTimer << " s played)";
    EXPECT_FALSE(player->isSentenceTimerRunning());
}

TEST_F(DialogScreensTest, TheTacticalPauseAndTheSettingHideTheSubtitles)
{
    pciGacDialogPlayer* player = greet();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateDialogSubtitles::kId); }));
    EXPECT_NE(host.gui().findShown("grp_dialog_bot"), 0u);

    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    states->setActivePause(true, hero->getWorld());
    play(1);
    EXPECT_EQ(host.gui().findShown("grp_dialog_bot"), 0u) << "hidden during the tactical pause";
    states->setActivePause(false, hero->getWorld());
    play(1);
    EXPECT_NE(host.gui().findShown("grp_dialog_bot"), 0u) << "back when the pause ends";

    // With the setting off, the next line stays hidden.
    pgmGameSettingsManager::getInstance()->getSettings().gameOptions[pgmGameOptionSubtitles] = 0;
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateDialogChoices::kId); }));
    // No focus key this time, so the answer in slot 0 is taken, which leads to the line about the
    // road.
    play(1, kAnswerValidate);
    ASSERT_TRUE(
        playUntil([&] { return line(player) == "#MIRA_GREETING_ROAD" && isMain(puiStateDialogSubtitles::kId); }));
    EXPECT_EQ(host.gui().findShown("grp_dialog_bot"), 0u);
    // The text is set although nothing shows, so the line is hidden by the setting and not simply
    // missing.
    EXPECT_TRUE(static_cast<puiStateDialogSubtitles*>(screen(puiStateDialogSubtitles::kId))->hasText());
}

TEST_F(DialogScreensTest, TheDebugViewListsTheFocusedAnswersReputationAndAttitudeChanges)
{
    gcoPropertyInterface properties;
    // The debug view is turned on through the game manager's property path, before the dialogue
    // starts.
    ASSERT_TRUE(properties.setBool(pmaGameManager::getInstance(), "DEBUG\\DebugDrawReputation", true));
    pciGacDialogPlayer* player = greet();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(playUntil([&] { return isMain(puiStateDialogChoices::kId); }));
    // Keeps only the texts drawn from x = 350 rightwards, which leaves out other debug output
    // further left, and writes each as "text @x,y" with the coordinates cut to whole numbers, so
    // one comparison covers wording, order and place.
    const auto drawn = [&]
    {
        std::vector<std::string> texts;
        for (const auto& text : host.debugDraw().screenTexts())
            if (text.x >= 350.0f)
                texts.push_back(text.text + " @" + std::to_string(int(text.x)) + "," + std::to_string(int(text.y)));
        return texts;
    };
    // Emptied just before the frame, so the list holds what that single frame drew.
    host.debugDraw().clear();
    play(1);
    EXPECT_EQ(drawn(), std::vector<std::string>{"DEBUG DRAW Dialog Reputation/Attitude changes @350,20"})
        << "the road changes nothing";
    // The focus moves in a frame of its own, and the list is emptied after it, so only a frame
    // drawn with the second answer focused is compared.
    play(1, kMenuFocusDown);
    host.debugDraw().clear();
    play(1);
    // Entries sit 20 to the right of and 20 below their heading: "Village" at 370,60 under the
    // heading at 350,40, and Mira's at 370,115 under the one at 350,95.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"DEBUG DRAW Dialog Reputation/Attitude changes @350,20",
                                                 "- Reputations @350,40", "Village = 0.50 @370,60",
                                                 "- Attitudes @350,95", "- Mira - FRIENDLY = 1.00 @370,115"}));
    const auto& texts = host.debugDraw().screenTexts();
    ASSERT_FALSE(texts.empty());
    // The last text drawn is the attitude entry, the final one in the list above; the colour is
    // held as a fraction, so 175 of 255 is about 0.686.
    EXPECT_FLOAT_EQ(texts.back().green, 175.0f / 255.0f) << "a friendly change in green";
}
} // namespace
