// Picture sequences on their sample scenes with the sample picture-sequence
// library, under the cinematic screen: a sequence plays to its end and
// closes without its "end" part, another one takes its place only once it has
// closed, the sentences of the cinematic dialogue choose the part a skip jumps
// to, a finished dialogue closes the sequence, and a reload of the library
// makes the screens again.
#include "PlayGUI/InGameFixture.h"

#include "hostLibrarySource.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiStateCinematic.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateSequence2d.h"
#include "Play/PlayGUI/puiStateSequence2dManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include <string>

using namespace ZendelGame;

namespace
{
// A dialogue of each kind, a single line each: only the first one is
// a cinematic dialogue.
const char* const kSequenceDialogs = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": { "Narrator": { "dialogs": {
    "Tale": { "childNodes": [ { "$type": "pliDialogNodeText", "text": "#T", "text_sample": "", "speaker": "N" } ] },
    "Roam": { "description": { "dialogType": "TRADE" },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#R", "text_sample": "", "speaker": "N" } ] },
    "Chat": { "description": { "dialogType": "AMBIENT" },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#C", "text_sample": "", "speaker": "N" } ] }
  } } } }
})";

class Sequence2dTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        pmaMixerSnapshotManager::setInstance(pmaMixerSnapshotManager::create());
        ASSERT_NO_FATAL_FAILURE(loadSampleLibrary("library_sequence2d.json"));
        ASSERT_NO_FATAL_FAILURE(startPlay());
        cinematic = static_cast<puiStateCinematic*>(root->findDirectChildById(kCinematic));
        ASSERT_NE(cinematic, nullptr);
        manager = cinematic->getSequenceManager();
        ASSERT_NE(manager, nullptr);
        // The cinematic screen comes up with the cutscene and opens the
        // sequences itself.
        switchGameType(pgmGAcGameState::CUTSCENE);
        run(5);
        ASSERT_TRUE(cinematic->isMain());
        run(1);
        ASSERT_TRUE(manager->isMain());
    }
    void TearDown() override
    {
        pmaMixerSnapshotManager::destroyInstance();
        InGameTest::TearDown();
    }
    void run(int count) { framesHolding(count, {}); }
    void start(const char* name)
    {
        relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::SEQUENCE_2D_START, reinterpret_cast<intptr_t>(name));
    }
    void dialogEvent(int32_t code, pciGacDialogPlayer* player)
    {
        relay(gcoGameEventKind::GAMEPLAY, code, reinterpret_cast<intptr_t>(static_cast<gcoGameObject*>(player)));
    }
    void libraryEvent(int32_t code, const char* file)
    {
        relay(gcoGameEventKind::LIBRARY, code, reinterpret_cast<intptr_t>(file), 0);
    }
    // The last animation of the named sequence's control.
    std::string part(const char* name)
    {
        puiStateSequence2d* screen = manager->findSequence(name);
        return screen ? host.gui().animation(screen->getSequenceControl()) : "";
    }
    bool shown(const char* control) { return host.gui().findShown(control) != 0; }
    int32_t mix() { return pmaMixerSnapshotManager::getInstance()->getHighestActiveIndex(); }
    // A dialogue player that runs the narrator's dialogue of that name.
    pciGacDialogPlayer* player(const char* dialog)
    {
        if (!dialogsLoaded)
        {
            ZendelHost::LibrarySource source;
            std::vector<uint8_t> file;
            EXPECT_TRUE(source.compile(kSequenceDialogs, "dialogs.json", file)) << source.error();
            EXPECT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
            dialogsLoaded = true;
        }
        ZendelHost::EngineObject& object = host.scene().createObject(*world, std::string("player_") + dialog);
        auto* made = pciGacDialogPlayer::fromObject(
            gcoGameObjectDefinition::createByNameWithArg("DialogPlayer", object.getHandle()));
        EXPECT_NE(made, nullptr);
        pciDialogLaunchParams params;
        params.characterName = "Narrator";
        params.dialogName = dialog;
        EXPECT_TRUE(made && made->startDialog(params)) << dialog;
        return made;
    }

    static constexpr int32_t kCinematic = 89;
    puiStateCinematic* cinematic = nullptr;
    puiStateSequence2dManager* manager = nullptr;
    bool dialogsLoaded = false;
};

TEST_F(Sequence2dTest, ASequenceRunsToItsEndWithItsMixAndClosesWithoutItsEndPart)
{
    EXPECT_EQ(manager->getEntryCount(), 2);
    EXPECT_FALSE(shown("img_ending_01"));
    start("seq_ending");
    run(1);
    puiStateSequence2d* ending = manager->findSequence("seq_ending");
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(manager->getCurrent(), ending);
    EXPECT_TRUE(ending->isMain());
    EXPECT_TRUE(shown("img_ending_01"));
    EXPECT_EQ(part("seq_ending"), "start");
    EXPECT_EQ(mix(), pmaMixerSnapshotManager::kSequence2D);

    // "start" lasts 8 s in the scene.
    run(70);
    EXPECT_TRUE(ending->isOpen());
    run(15);
    EXPECT_FALSE(ending->isOpen());
    EXPECT_TRUE(ending->hasEnded());
    EXPECT_EQ(manager->getCurrent(), nullptr);
    EXPECT_FALSE(shown("img_ending_01"));
    EXPECT_EQ(part("seq_ending"), "start");
    EXPECT_NE(mix(), pmaMixerSnapshotManager::kSequence2D);
}

TEST_F(Sequence2dTest, AnotherSequenceWaitsForTheOneOnScreenAndTheSameOneStartsAgain)
{
    start("seq_ending");
    run(30);
    // Another sequence: the ending plays its "end" part and closes first.
    start("seq_valley_tale");
    run(1);
    EXPECT_EQ(part("seq_ending"), "end");
    EXPECT_FALSE(manager->findSequence("seq_valley_tale")->isOpen());
    run(8);
    EXPECT_FALSE(manager->findSequence("seq_ending")->isOpen());
    EXPECT_TRUE(manager->findSequence("seq_valley_tale")->isMain());
    EXPECT_TRUE(shown("img_valley_tale_01"));
    EXPECT_FALSE(shown("img_ending_01"));

    // The same one again plays "start" from its beginning: 9 s more.
    run(50);
    start("seq_valley_tale");
    run(85);
    EXPECT_TRUE(manager->findSequence("seq_valley_tale")->isMain());
    run(10);
    EXPECT_FALSE(manager->findSequence("seq_valley_tale")->isOpen());

    // A name the library does not hold closes the sequence and shows nothing.
    start("seq_ending");
    run(2);
    start("seq_unknown");
    run(1);
    EXPECT_EQ(part("seq_ending"), "end");
    run(8);
    EXPECT_EQ(manager->getCurrent(), nullptr);
    EXPECT_FALSE(shown("scn_sequence2d"));
}

TEST_F(Sequence2dTest, CinematicSentencesChooseThePartASkipJumpsTo)
{
    pciGacDialogPlayer* tale = player("Tale");
    pciGacDialogPlayer* roam = player("Roam");
    pciGacDialogPlayer* chat = player("Chat");
    ASSERT_FALSE(HasFailure());
    struct Case
    {
        const char* sequence;
        int32_t cinematicSentences;
        const char* partAfterSkip;
        bool stillShown;
    };
    // The ending has parts skip_1 to skip_3; the tale ignores skips.
    const Case cases[] = {
        {"seq_ending", 0, "skip_1", true},
        {"seq_ending", 1, "skip_2", true},
        {"seq_ending", 3, "stop", false},
        {"seq_valley_tale", 2, "start", true},
    };
    for (const Case& c : cases)
    {
        start(c.sequence);
        run(10);
        for (int32_t i = 0; i < c.cinematicSentences; ++i)
        {
            dialogEvent(gcoGameplayEventCode::DIALOG_END_SENTENCE, tale);
            // Lines of the other kinds of dialogue do not turn the pages.
            dialogEvent(gcoGameplayEventCode::DIALOG_END_SENTENCE, roam);
            dialogEvent(gcoGameplayEventCode::DIALOG_END_SENTENCE, chat);
        }
        EXPECT_EQ(manager->getSentencesEnded(), c.cinematicSentences) << c.sequence;
        manager->skip();
        EXPECT_EQ(part(c.sequence), c.partAfterSkip) << c.sequence << " " << c.cinematicSentences;
        run(5);
        EXPECT_EQ(manager->findSequence(c.sequence)->isOpen(), c.stillShown) << c.sequence << c.cinematicSentences;
        // Starting the same sequence again counts the sentences from zero.
        start(c.sequence);
        EXPECT_EQ(manager->getSentencesEnded(), 0);
        // Any finished dialogue, an ambiance one too, closes the sequence.
        dialogEvent(gcoGameplayEventCode::DIALOG_FINISHED, chat);
        run(10);
        EXPECT_FALSE(manager->findSequence(c.sequence)->isOpen()) << c.sequence;
        EXPECT_EQ(manager->getCurrent(), nullptr);
    }
}

TEST_F(Sequence2dTest, AReloadOfTheLibraryClosesTheSequenceAndMakesTheScreensAgain)
{
    start("seq_ending");
    run(3);
    // Another library's reload changes nothing.
    libraryEvent(0, "library_dialog.zli");
    EXPECT_EQ(manager->getEntryCount(), 2);
    EXPECT_TRUE(shown("img_ending_01"));

    libraryEvent(0, "data/library_sequence2d.zli");
    EXPECT_EQ(manager->getEntryCount(), 0);
    EXPECT_EQ(manager->findSequence("seq_ending"), nullptr);
    EXPECT_EQ(manager->getCurrent(), nullptr);
    EXPECT_FALSE(shown("img_ending_01"));
    EXPECT_NE(mix(), pmaMixerSnapshotManager::kSequence2D);
    run(2);

    libraryEvent(1, "data/library_sequence2d.zli");
    EXPECT_EQ(manager->getEntryCount(), 2);
    start("seq_valley_tale");
    run(2);
    EXPECT_TRUE(manager->findSequence("seq_valley_tale")->isMain());
    EXPECT_TRUE(shown("img_valley_tale_01"));
}
} // namespace
