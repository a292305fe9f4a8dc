// The answer list and the ambiance lines with dialogues of their own, on the
// in-game interface: the answers a line offers (conditions tested, six at
// most, the text before a "|" only) stacked upwards from the list's designed
// bottom, two-line answers in the big button; and the lines of an ambient
// dialogue over the HUD, which drop what comes after the dialogue finished;
// and the dialogue layer, which closes when there is no dialogue to follow.
#include "PlayGUI/InGameFixture.h"

#include "hostLibrarySource.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiStateAmbianceDialog.h"
#include "Play/PlayGUI/puiStateDialogChoices.h"
#include "Play/PlayGUI/puiStateDialogSubtitles.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
const char* const kAnswerDialogs = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": { "Sage": { "dialogs": {
    "Ask": { "childNodes": [ { "$type": "pliDialogNodeText", "text": "#ASK", "text_sample": "", "speaker": "Sage",
      "childNodes": [
        { "$type": "pliDialogNodeChoice", "text": "#A_LONG", "text_sample": "", "speaker": "Hero" },
        { "$type": "pliDialogNodeChoice", "text": "#A_BAR", "text_sample": "", "speaker": "Hero" },
        { "$type": "pliDialogNodeChoice", "text": "#A_NEVER", "text_sample": "", "speaker": "Hero",
          "conditions": [ { "$type": "pliCommandCondition_Never" } ] },
        { "$type": "pliDialogNodeChoice", "text": "#A_1", "text_sample": "", "speaker": "Hero" },
        { "$type": "pliDialogNodeChoice", "text": "#A_2", "text_sample": "", "speaker": "Hero" },
        { "$type": "pliDialogNodeChoice", "text": "#A_3", "text_sample": "", "speaker": "Hero" },
        { "$type": "pliDialogNodeChoice", "text": "#A_4", "text_sample": "", "speaker": "Hero" },
        { "$type": "pliDialogNodeChoice", "text": "#A_5", "text_sample": "", "speaker": "Hero" } ] } ] },
    "One": { "childNodes": [ { "$type": "pliDialogNodeText", "text": "#ASK", "text_sample": "", "speaker": "Sage",
      "childNodes": [ { "$type": "pliDialogNodeChoice", "text": "#A_1", "text_sample": "", "speaker": "Hero" } ] } ] },
    "Chat": { "description": { "dialogType": "TRADE" },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#CHAT_1", "text_sample": "", "speaker": "Sage",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#CHAT_2", "text_sample": "", "speaker": "Sage" } ] } ] }
  } } } }
})";

class DialogChoicesTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(kAnswerDialogs, "dialogs.json", file)) << source.error();
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        const std::vector<std::pair<const char*, const char*>> texts = {
            {"#ASK", "Which way?"},
            {"#A_LONG", "The long road through the marshes, the hills and the old forest of the north"},
            {"#A_BAR", "Yes|the part only the voice says"},
            {"#A_NEVER", "Never offered"},
            {"#A_1", "One"},
            {"#A_2", "Two"},
            {"#A_3", "Three"},
            {"#A_4", "Four"},
            {"#A_5", "Five"},
            {"#CHAT_1", "Nice weather."},
            {"#CHAT_2", "For orcs."},
        };
        for (const auto& [key, text] : texts)
            host.localization().setText(key, std::string(text));
        ASSERT_NO_FATAL_FAILURE(startPlay());
        answers = static_cast<puiStateDialogChoices*>(puiStateTop::getInstance()->findChildById(94));
        ASSERT_NE(answers, nullptr);
    }
    // A dialogue player of the sage's dialogue: stepped once (a line without
    // a cutscene of its own is over at once), or only walked onto its first
    // line, where it waits for the answer.
    pciGacDialogPlayer* player(const char* dialog, bool step = true)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, std::string("player_") + dialog);
        auto* made = pciGacDialogPlayer::fromObject(
            gcoGameObjectDefinition::createByNameWithArg("DialogPlayer", object.getHandle()));
        EXPECT_NE(made, nullptr);
        pciDialogLaunchParams params;
        params.characterName = "Sage";
        params.dialogName = dialog;
        // Enabled as the cinematic manager makes its players.
        if (made)
            made->setEnabled(true);
        EXPECT_TRUE(made && made->startDialog(params)) << dialog;
        gcoFrameData frame;
        if (made && step)
            made->update(&frame);
        else if (made && made->getNodeWalker().advance(made->getWorld()))
            made->getNodeWalker().enterNode();
        return made;
    }
    // The cutscene brings up the cinematic screen, whose dialogue layer
    // follows the staged dialogue; the dialogue then offers its choices.
    // The player that waits on its line runs once the layer has found it.
    void showAnswers(pciGacDialogPlayer* dialog)
    {
        switchGameType(pgmGAcGameState::CUTSCENE);
        guiState* cinematic = puiStateTop::getInstance()->findChildById(89);
        for (int i = 0; i < 20 && !cinematic->isMain(); ++i)
            frames(1);
        ASSERT_TRUE(cinematic->isMain());
        guiState* layer = cinematic->findDirectChildById(92);
        layer->open();
        dialog->pause();
        frames(2);
        ASSERT_TRUE(layer->isMain());
        relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::DIALOG_ENABLE_CHOICES,
              reinterpret_cast<intptr_t>(static_cast<gcoGameObject*>(dialog)));
        frames(2);
    }
    std::string text(int32_t slot)
    {
        return ZendelTest::narrowText(host.gui().getText(answers->getSlot(slot).label.getHandle()));
    }
    float y(int32_t slot)
    {
        float position[3] = {};
        host.gui().getPosition(answers->getSlot(slot).button.getHandle(), position);
        return position[1];
    }

    puiStateDialogChoices* answers = nullptr;
};

TEST_F(DialogChoicesTest, TheValidAnswersStackUpwardsFromTheListsBottom)
{
    pciGacDialogPlayer* ask = player("Ask", false);
    ASSERT_NE(ask, nullptr);
    ASSERT_NO_FATAL_FAILURE(showAnswers(ask));
    ASSERT_TRUE(answers->isMain());
    EXPECT_EQ(answers->getAnswerCount(), 8);
    // The answer whose condition fails is left out, and of the seven others
    // only the first six are offered; each keeps its index among the line's
    // children.
    const std::vector<std::string> shown = {
        "The long road through the marshes, the hills and the old forest of the north",
        "Yes",
        "One",
        "Two",
        "Three",
        "Four"};
    const std::vector<int32_t> indices = {0, 1, 3, 4, 5, 6};
    for (int32_t slot = 0; slot < 6; ++slot)
    {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(answers->getSlot(slot).used);
        EXPECT_EQ(text(slot), shown[slot]);
        EXPECT_EQ(answers->getSlot(slot).answerIndex, indices[slot]);
    }
    // The long answer takes two lines: the big button, twice the height.
    const Zendel::zdiGuiHandle longButton = answers->getSlot(0).button.getHandle();
    EXPECT_EQ(host.gui().visual(longButton), puiStateDialogChoices::kVisualTwoLines);
    EXPECT_EQ(host.gui().visual(answers->getSlot(1).button.getHandle()), puiStateDialogChoices::kVisualOneLine);
    EXPECT_FLOAT_EQ(host.gui().getHeight(longButton), 2 * answers->getLineHeight());
    EXPECT_FLOAT_EQ(y(0), answers->getGap());
    EXPECT_FLOAT_EQ(y(1), answers->getGap() * 2 + 2 * answers->getLineHeight());
    EXPECT_FLOAT_EQ(y(2), y(1) + answers->getLineHeight() + answers->getGap());
    float group[3] = {};
    host.gui().getPosition(answers->getScene(), group);
    EXPECT_FLOAT_EQ(group[1] + host.gui().getHeight(answers->getScene()), answers->getBottom());
    EXPECT_FLOAT_EQ(host.gui().getHeight(answers->getScene()), y(5) + answers->getLineHeight() + answers->getGap());
}

TEST_F(DialogChoicesTest, ASingleAnswerIsFocusedButStillWaitsForTheValidation)
{
    pciGacDialogPlayer* one = player("One", false);
    ASSERT_NE(one, nullptr);
    ASSERT_NO_FATAL_FAILURE(showAnswers(one));
    ASSERT_TRUE(answers->isMain());
    EXPECT_EQ(answers->getCurrent(), 0);
    EXPECT_FALSE(answers->getSlot(1).used);
    EXPECT_EQ(host.gui().findShown("btn_dialog_answer_1"), 0u);
    frames(3);
    EXPECT_EQ(one->getNodeWalker().getChosenIndex(), -1);
    EXPECT_TRUE(answers->isMain());
    framesHolding(1, {puiStateDialogChoices::kAnswerValidate});
    frames(1);
    EXPECT_FALSE(answers->isOpen()) << "closed once an answer is chosen";
}

TEST_F(DialogChoicesTest, AmbianceLinesFollowTheirDialogueUntilItFinishes)
{
    auto* lines = static_cast<puiStateAmbianceDialog*>(puiStateTop::getInstance()->findChildById(95));
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(lines->isMain()) << "open with the HUD";
    pciGacDialogPlayer* chat = player("Chat");
    ASSERT_NE(chat, nullptr);
    frames(1);
    ASSERT_EQ(lines->getPlayer(), chat);
    const intptr_t self = reinterpret_cast<intptr_t>(static_cast<gcoGameObject*>(chat));
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::DIALOG_START_SENTENCE, self);
    frames(1);
    EXPECT_TRUE(lines->getSubtitles()->isMain());
    EXPECT_EQ(shownText("lab_dialog_text_bot"), "For orcs.") << "the player is on its second line";
    EXPECT_EQ(shownText("lab_dialog_char_name"), "<ERROR Sage>") << "nobody plays the sage";
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::DIALOG_END_SENTENCE, self);
    frames(5);
    EXPECT_FALSE(lines->getSubtitles()->isOpen());

    // A sentence announced after the end in the same frame is dropped, and
    // the player is forgotten.
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::DIALOG_FINISHED, self);
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::DIALOG_START_SENTENCE, self);
    EXPECT_EQ(lines->getPendingEvents().getCount(), 1);
    chat->endDialog();
    gcoFrameData frame;
    chat->update(&frame);
    frames(2);
    EXPECT_FALSE(lines->getSubtitles()->isOpen());
    EXPECT_EQ(lines->getPlayer(), nullptr);

    // A new chat is followed; once its actor is gone (its engine object
    // destroyed), the lines forget it rather than read it.
    pciGacDialogPlayer* again = player("Chat");
    frames(1);
    ASSERT_EQ(lines->getPlayer(), again);
    host.scene().destroyObject(again->getEngineObject()->getId());
    frames(1);
    EXPECT_EQ(lines->getPlayer(), nullptr);
}

TEST_F(DialogChoicesTest, TheDialogueLayerClosesAtOnceWithoutAPlayer)
{
    switchGameType(pgmGAcGameState::CUTSCENE);
    guiState* cinematic = puiStateTop::getInstance()->findChildById(89);
    for (int i = 0; i < 20 && !cinematic->isMain(); ++i)
        frames(1);
    ASSERT_TRUE(cinematic->isMain());
    guiState* layer = cinematic->findDirectChildById(92);
    layer->open();
    frames(1);
    EXPECT_TRUE(layer->isClosing());
    // Its scene's resources go before it counts as closed.
    frames(4);
    EXPECT_FALSE(layer->isOpen()) << "no dialogue to follow: the layer does not wait for one";
    EXPECT_TRUE(cinematic->isMain());
}
} // namespace
