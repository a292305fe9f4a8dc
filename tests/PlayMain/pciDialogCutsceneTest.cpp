// Dialogue lines that play cutscenes of the level: a line's own cutscene is
// its sentence (the line ends with it), a skip stops it, and an ambient
// dialogue refuses a story cutscene.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostLibrarySource.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

// Tests how a dialogue line and a cutscene share their timing, camera and end. The fixture loads a
// level that holds the cutscenes and a library with the dialogues below; start() then hands a
// dialogue to the cinematic manager, and step() advances the game while the tests read the current
// line, its cutscene player and the posted events. Level and library are tied together by names: a
// line finds wave.pgz through its cutscene entry, or a cutscene called after its text key, so #W3
// goes with #W3_cutscene_auto. Renaming a key on one side only breaks that link.
const char* const kDialogCutsceneLibrary = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": { "Guard": { "dialogs": {
    "Wave": {
      "description": { "speakers": [ { "instance": "guard_1", "tag": "Guard" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#W1", "text_sample": "", "speaker": "Guard",
        "cutscene": "wave.pgz",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#W2", "text_sample": "", "speaker": "Guard" } ] } ] },
    "Auto": {
      "description": { "speakers": [ { "instance": "guard_1", "tag": "Guard" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#W3", "text_sample": "", "speaker": "Guard",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#W4", "text_sample": "", "speaker": "Guard" } ] } ] },
    "Staged": {
      "description": { "stageFile": "stage.pgz",
        "speakers": [ { "instance": "guard_1", "tag": "Guard", "defaultCamera": "Close" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#S1", "text_sample": "", "speaker": "Guard",
        "childNodes": [ { "$type": "pliDialogNodeText", "text": "#S2", "text_sample": "", "speaker": "Guard",
          "childNodes": [ { "$type": "pliDialogNodeText", "text": "#S3", "text_sample": "", "speaker": "Guard",
            "camera": "Wide" } ] } ] } ] },
    "Unstaged": {
      "description": { "speakers": [ { "instance": "guard_1", "tag": "Guard", "defaultCamera": "Close" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#S1", "text_sample": "", "speaker": "Guard" } ] },
    "Chat": {
      "description": { "dialogType": "TRADE", "speakers": [ { "instance": "guard_1", "tag": "Guard" } ] },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#W1", "text_sample": "", "speaker": "Guard",
        "cutscene": "wave.pgz" } ] }
  } } } }
})";

// The empty cutscene the host keeps for a line, filled when the line plays.
std::string autoCutscene(const std::string& key)
{
    // Both times are 0.0, so a longer end time read from a playing line must have been written by
    // that line.
    return R"({"name": ")" + key + R"(_cutscene_auto", "archive": [["CutsceneClassVersion", 6],
        ["GlobalStartTime", 0.0], ["GlobalEndTime", 0.0], ["CutsceneType", "Cinematic"], ["HandleInfos", 0],
        ["AnimatedObjects", 0]]})";
}

// A stage with two cameras, "Close" and "Wide", each its own created instance.
std::string stageCutscene()
{
    std::string text = R"({"name": "stage.pgz", "archive": [["CutsceneClassVersion", 6],
        ["GlobalStartTime", 0.0], ["GlobalEndTime", 1.0], ["CutsceneType", "Cinematic"], ["HandleInfos", 4])";
    // A camera adds two handles, at list positions 2 * i and 2 * i + 1. The second points back at
    // the first through EngineResID: Close takes positions 0 and 1, Wide takes 2 and 3. Together
    // they must match the HandleInfos count of 4 written above.
    for (int i = 0; i < 2; ++i)
    {
        const std::string name = i == 0 ? "Close" : "Wide";
        text += R"(, ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 1],
            ["EngineResID", 4294967295], ["Str1", ")" +
                name + R"("], ["Str2", ""], ["CreateInstance", true], ["ToDestroy", false],
            ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 5], ["EngineResID", )" +
                std::to_string(2 * i) + R"(], ["Str1", ")" + name +
                R"("], ["Str2", "CutCamera"], ["CreateInstance", true], ["ToDestroy", false])";
    }
    text += R"(, ["AnimatedObjects", 2])";
    // An animated object refers to the second handle of its pair, 2 * i + 1, which gives 1 for
    // Close and 3 for Wide. Reordering the handles above means changing this sum too.
    for (int i = 0; i < 2; ++i)
        text += R"(, ["ObjectType", "AnimatedObj"], ["AnimatedObjClassVersion", 2], ["Tracks", 0],
            ["SkipInfo", false], ["ResCutObjectClassVersion", 1], ["ResCutObjID", )" +
                std::to_string(2 * i + 1) + "]";
    return text + "]}";
}

class DialogCutsceneTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // The frame counts in the tests rest on this quarter second: one second of cutscene is 4
        // frames, and a sentence of 2.08 s needs 9, since 8 frames reach only 2.0 s.
        frame.durations[0] = 0.25f;
        host.worlds().addLevel("castle.zle", R"({"level": "castle.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
            {"name": "guard_1", "class": "Dummy", "gameClass": "PlayCharacter"}],
          "cutscenes": [{"name": "wave.pgz", "archive": [["CutsceneClassVersion", 6], ["GlobalStartTime", 0.0],
            ["GlobalEndTime", 1.0], ["CutsceneType", "Cinematic"], ["HandleInfos", 0], ["AnimatedObjects", 0]]},
            {"name": "#W3_cutscene_auto", "archive": [["CutsceneClassVersion", 6], ["GlobalStartTime", 0.0],
            ["GlobalEndTime", 0.0], ["CutsceneType", "Cinematic"], ["HandleInfos", 0], ["AnimatedObjects", 0]]},
            )" + stageCutscene() + "," + autoCutscene("#S1") +
                                                 "," + autoCutscene("#S2") + "," + autoCutscene("#S3") + "]}");
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel("castle.zle", nullptr, &done, true);
        framesUntil([&] { return done; });
        ASSERT_TRUE(done);
        world = host.getCurrentWorld();
        ASSERT_NE(world, nullptr);
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(kDialogCutsceneLibrary, "dialogs.json", file)) << source.error();
        // A manager that is already in place is kept rather than replaced.
        if (!libraries)
            libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        host.localization().setText("#W1", std::string(40, 'a')); // 2.08 s, longer than the cutscene
        host.localization().setText("#W3", std::string(40, 'a'));
        for (const char* key : {"#S1", "#S2", "#S3"})
            host.localization().setText(key, std::string(20, 'a'));
    }

    // Launched as the game launches dialogues: by the cinematic manager,
    // which steps it every frame.
    pciGacDialogPlayer* start(const char* dialog)
    {
        pciGacDialogPlayer* player =
            pciCinematicManager::getInstance()->playDialog(world, nullptr, "Guard", dialog, false, -1.0f, false);
        // ASSERT_NE cannot be used in a function that returns a value, so a refused launch is
        // reported with the dialogue's name and null still goes back to the caller.
        EXPECT_NE(player, nullptr) << dialog;
        return player;
    }
    static std::string line(const pciGacDialogPlayer* player)
    {
        // Without a current node the result is an empty string, which equals no text key, so the
        // waiting loops can compare without a null check.
        const pliDialogNodeText* text = player->getCurrentNodeText();
        return text ? text->text.get() : "";
    }
    // Picks the gameplay codes 17 to 20 in list order, then empties the whole event list, other
    // events included. A second call therefore sees only what was posted since the first: the Wave
    // test reads 17 while #W1 runs and 18 once #W2 has come.
    std::vector<int32_t> dialogEvents()
    {
        std::vector<int32_t> codes;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY && event.code >= 17 && event.code <= 20)
                codes.push_back(event.code);
        host.clearPostedEvents();
        return codes;
    }

    Zendel::zdiWorld* world = nullptr;
};

TEST_F(DialogCutsceneTest, ALinesOwnCutsceneIsItsSentence)
{
    // Events posted before the dialogue starts must not be counted with its own.
    host.clearPostedEvents();
    pciGacDialogPlayer* player = start("Wave");
    step();
    ASSERT_EQ(line(player), "#W1");
    gciGAcCutscenePlayer* cutscene = player->getCutscenePlayer();
    ASSERT_NE(cutscene, nullptr);
    EXPECT_EQ(cutscene->getDialogPlayer(), player);
    EXPECT_TRUE(player->isSentenceTimerRunning()) << "no sentence key: the sentence starts with the cutscene";
    EXPECT_EQ(dialogEvents(), std::vector<int32_t>{17});

    // Counts the frames #W1 stays current after the first step. The limit of 20 frames, 5 s, ends
    // the loop if the line never changes, and the check for #W2 then fails.
    const int frames = [&]
    {
        int count = 0;
        while (line(player) == "#W1" && count < 20)
        {
            step();
            ++count;
        }
        return count;
    }();
    EXPECT_EQ(line(player), "#W2");
    EXPECT_GE(frames, 4) << "one second of cutscene";
    // Timed by its sentence the line would need 9 frames, 8 of them after the first step, so a
    // count below 8 shows that the cutscene's single second decided the end.
    EXPECT_LT(frames, 8) << "not the line's 2.08 s";
    EXPECT_EQ(player->getCutscenePlayer(), nullptr) << "the finished cutscene is gone";
    EXPECT_EQ(dialogEvents(), std::vector<int32_t>{18});
}

TEST_F(DialogCutsceneTest, ASkipStopsTheLinesCutscene)
{
    pciGacDialogPlayer* player = start("Wave");
    step();
    step();
    ASSERT_NE(player->getCutscenePlayer(), nullptr);
    // The skip has to meet a cutscene that is already playing, hence the two steps before it.
    ASSERT_EQ(player->getCutscenePlayer()->getState(), gciGAcCutscenePlayer::PLAYING);
    EXPECT_TRUE(player->skipSentence());
    // The skip only requests the stop: the player is still there, and the line changes in the
    // frames that follow. The four steps taken here are fewer than the five or more an unskipped
    // #W1 needs in the test above, so reaching #W2 is the skip's doing.
    EXPECT_TRUE(player->getCutscenePlayer()->isStopRequested());
    step();
    step();
    EXPECT_EQ(line(player), "#W2");
}

TEST_F(DialogCutsceneTest, AnAmbientDialogueRefusesAStoryCutscene)
{
    // Chat has the same text and cutscene as the first line of Wave but the dialog type TRADE, so
    // the missing player comes from the type and not from a cutscene that cannot be found. The
    // line itself still becomes current.
    pciGacDialogPlayer* player = start("Chat");
    step();
    EXPECT_EQ(line(player), "#W1");
    EXPECT_EQ(player->getCutscenePlayer(), nullptr);
}

TEST_F(DialogCutsceneTest, LaunchDialogStartsADialogueOrChainsItAfterTheRunningOne)
{
    pciCinematicManager* cinematics = pciCinematicManager::getInstance();
    // Created through the library's own factory, so it is given back through destroy() at the end
    // and not with delete.
    auto* launch = static_cast<pliComAction_LaunchDialog*>(
        gliLibInstanciableElt::create(pliComAction_LaunchDialog::getStaticMetadata()));
    ASSERT_NE(launch, nullptr);
    launch->charName.assign("Guard");
    launch->dialogName.assign("Wave");
    // Runs the action through the execute function of its definition. A missing definition or
    // function gives false, so a true result means that the action was really called.
    const auto run = [&](gcoGameLevelObject* subject)
    {
        const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(launch);
        return record && record->execute && record->execute(launch, pliCommandContext(world, subject, nullptr));
    };
    EXPECT_TRUE(run(nullptr));
    ASSERT_EQ(cinematics->getDialogPlayers().getCount(), 1);
    pciGacDialogPlayer* first = cinematics->getDialogPlayers()[0];
    EXPECT_TRUE(run(nullptr)) << "refused by the running story dialogue, still true";
    EXPECT_EQ(cinematics->getDialogPlayers().getCount(), 1);

    // From the dialogue itself: the next one waits for the end.
    launch->dialogName.assign("Chat");
    // The subject makes the difference: with none, the launch was refused while a story dialogue
    // ran, but with the running dialogue as subject it is kept for later. The count stays at 1
    // because the waiting dialogue has no player yet.
    EXPECT_TRUE(run(first));
    EXPECT_EQ(cinematics->getDialogPlayers().getCount(), 1);
    first->endDialog();
    step();
    ASSERT_EQ(cinematics->getDialogPlayers().getCount(), 1) << "the first gone, the chained one started";
    // From here on the first player is compared by address only, as the manager no longer lists
    // it.
    pciGacDialogPlayer* next = cinematics->getDialogPlayers()[0];
    EXPECT_NE(next, first);
    EXPECT_STREQ(next->getNodeWalker().getDialogName(), "Chat");
    gliLibInstanciableElt::destroy(launch);
}

TEST_F(DialogCutsceneTest, ALineFillsTheCutsceneMadeForItWithItsSentence)
{
    host.clearPostedEvents();
    pciGacDialogPlayer* player = start("Auto");
    step();
    ASSERT_EQ(line(player), "#W3");
    gciGAcCutscenePlayer* cutscene = player->getCutscenePlayer();
    ASSERT_NE(cutscene, nullptr) << "the host's cutscene made for the line";
    ASSERT_NE(cutscene->getCutscene(), nullptr);
    // #W3 names no cutscene, so its player comes from #W3_cutscene_auto, which the level holds
    // with an end time of 0.0. An end near 2.38 s, the sentence's 2.08 s plus 0.3 s of margins,
    // shows that the line has filled it.
    EXPECT_NEAR(cutscene->getCutscene()->getGlobalEndTime(), 2.08f + 0.3f, 1.0f / 30.0f)
        << "the sentence and its margins";
    EXPECT_EQ(cutscene->getCutsceneType(), 0) << "a staged dialogue's line is a story cutscene";
    int frames = 0;
    while (line(player) == "#W3" && frames < 30)
    {
        step();
        ++frames;
    }
    EXPECT_EQ(line(player), "#W4");
    // The full 2.38 s is 9.52 frames, so 10 in all, or 9 after the step already taken; the bounds
    // leave a little room on both sides.
    EXPECT_GE(frames, 8) << "the sentence's 2.08 s at 0.25 s a frame";
    EXPECT_LE(frames, 11);
    EXPECT_EQ(dialogEvents(), (std::vector<int32_t>{17, 18})) << "told by the sentence key";
}

TEST_F(DialogCutsceneTest, AStagedLineShowsThroughItsSpeakersStageCameraAndCutsOnlyWhenTheCameraChanges)
{
    pciGacDialogPlayer* dialog = start("Staged");
    // The rows must stay in the order the lines are spoken, because the expected cuts depend on
    // the camera of the line before.
    struct Line
    {
        const char* key;
        const char* cameraKey;
        int32_t cuts;
    } lines[] = {
        {"#S1", "stage.pgz#Close", 1}, // the speaker's default camera
        {"#S2", "stage.pgz#Close", 0}, // the same camera: no cut
        {"#S3", "stage.pgz#Wide", 1},  // the line's own camera
    };
    for (const Line& l : lines)
    {
        SCOPED_TRACE(l.key);
        // At most 40 frames, 10 s, are spent on reaching a line; a dialogue stuck on an earlier
        // one then fails the assert instead of looping for ever.
        for (int i = 0; i < 40 && line(dialog) != l.key; ++i)
            step();
        ASSERT_EQ(line(dialog), l.key);
        gciGAcCutscenePlayer* cutscene = dialog->getCutscenePlayer();
        ASSERT_NE(cutscene, nullptr);
        // A line can be current before its cutscene player has reached PLAYING, so the camera
        // checks wait up to four more frames for it.
        for (int i = 0; i < 4 && cutscene->getState() != gciGAcCutscenePlayer::PLAYING; ++i)
            step();
        ASSERT_EQ(cutscene->getState(), gciGAcCutscenePlayer::PLAYING);
        EXPECT_STREQ(dialog->getCameraKey(), l.cameraKey);
        ASSERT_EQ(cutscene->getCameraCount(), 1) << "the stage camera copied into the line's cutscene";
        EXPECT_NE(cutscene->getActiveCameraObject(), nullptr);
        auto* cuts = static_cast<gciCamPostProcessor*>(
            cutscene->getPostProcessors().findByClass(&gciCamPostProcessor::s_classDefinition));
        ASSERT_NE(cuts, nullptr);
        // The count belongs to this line's cutscene and does not add up over the dialogue: #S3
        // expects 1 although #S1 has already cut once.
        EXPECT_EQ(cuts->getCutCount(), l.cuts);
    }
}

TEST_F(DialogCutsceneTest, WithoutAStageCameraTheLinesMasterStandsOnTheSpeaker)
{
    gcoGameActor* guard = pgmFindGameActor(world, "guard_1");
    ASSERT_NE(guard, nullptr);
    guard->setEnabled(true); // a disabled speaker is not stood on
    // Away from the origin the distance check means something: a master left at the origin would
    // be about 302.7 units off.
    guard->setPosition({300.0f, -40.0f, 0.0f});
    // Unstaged names Close as the default camera but has no stage file to take it from, so the
    // camera key stays empty and the cutscene gets no camera.
    pciGacDialogPlayer* dialog = start("Unstaged");
    for (int i = 0; i < 4 && line(dialog) != "#S1"; ++i)
        step();
    ASSERT_EQ(line(dialog), "#S1");
    gciGAcCutscenePlayer* cutscene = dialog->getCutscenePlayer();
    ASSERT_NE(cutscene, nullptr);
    ASSERT_NE(cutscene->getMaster(), nullptr);
    EXPECT_NEAR((cutscene->getMaster()->getPosition() - guard->getPosition()).length(), 0.0f, 1e-3f);
    EXPECT_STREQ(cutscene->getMaster()->getAnchorName(), "guard_1");
    EXPECT_EQ(cutscene->getCameraCount(), 0) << "no camera shots of the guard's own";
    EXPECT_STREQ(dialog->getCameraKey(), "");
}
} // namespace
