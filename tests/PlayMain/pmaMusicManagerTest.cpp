// The music manager over a music library and the stand-in host's music
// service: the level start and named cues, dialogues and cutscenes, squad
// fights with their win jingle, the end of a fight seen by the frame, the game
// over, and the music reported for saving.
#include "PlayMain/GameDataFixture.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "hostLibraryService.h"
#include "hostLibrarySource.h"
#include "hostLibraryWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::GameDataTest;

// The level is keyed by its world's level file name.
const char* const kLibrary = R"({
  "library": "music_library.zli",
  "pliMusicLibrary": { "levels": {
    "castle.zle": {
      "levelStartCue": { "music": { "bank": "music/castle.pgz", "sound": "explore" } },
      "cues": {
        "Tension": { "music": { "bank": "music/castle.pgz", "sound": "tension" } },
        "Dread": { "music": { "bank": "music/castle.pgz", "sound": "dread" } },
        "Silence": { "music": { "bank": "", "sound": "", "clear": true } } },
      "cutsceneCues": {
        "cut_01": { "startCutscene": { "bank": "music/castle.pgz", "sound": "gate" },
                    "endCutscene": { "bank": "music/castle.pgz", "sound": "after_gate" } } },
      "dialogCues": {
        "intro": { "startDialogNode": { "bank": "music/talk.pgz", "sound": "mira" },
                   "endDialogNode": { "bank": "", "sound": "" },
                   "startSentence": { "bank": "music/talk.pgz", "sound": "line_in" },
                   "endSentence": { "bank": "music/talk.pgz", "sound": "line_out" } } },
      "squadCues": {
        "Dread": { "music": { "bank": "music/fight.pgz", "sound": "dread_squad", "transition": 2 } },
        "Orcs": { "engaged": { "bank": "music/fight.pgz", "sound": "orcs" },
                  "winJingle": { "bank": "music/fight.pgz", "sound": "victory" },
                  "nextMusicExplo": { "bank": "music/castle.pgz", "sound": "calm" } },
        "Goblins": { "engaged": { "bank": "music/fight.pgz", "sound": "goblins" },
                     "winJingle": { "bank": "", "sound": "" },
                     "nextMusicExplo": { "bank": "music/castle.pgz", "sound": "calm" } },
        "Trolls": { "winJingle": { "bank": "music/fight.pgz", "sound": "fanfare", "clear": true },
                    "nextMusicExplo": { "bank": "music/castle.pgz", "sound": "calm" } },
        "Rats": { "engaged": { "bank": "music/fight.pgz", "sound": "rats" } } } } } } })";

class MusicManagerTest : public GameDataTest
{
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        music = pmaMusicManager::getInstance();
        ASSERT_NE(music, nullptr);
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        // The service loads a compiled image, not the JSON text. A failed compile ends the set-up
        // here with the compiler's message, before an incomplete image could be loaded.
        ASSERT_TRUE(source.compile(kLibrary, "music.json", file)) << source.error();
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        // The name must match the "castle.zle" key in kLibrary, or no cue of the level would be
        // found.
        world = &enterWorld("castle.zle");
        host.clearMixerSnapshots();
    }
    void TearDown() override
    {
        // Libraries are unloaded and their service manager released while the host is still up,
        // before the base class takes its part down.
        libraries->unloadAll();
        libraries.reset();
        builder.clear();
        GameDataTest::TearDown();
    }

    // The host's music calls since the last take: "play id/transition" or "stop".
    std::vector<std::string> takeCalls()
    {
        // A cue with "transition": 2 reads "play dread_squad/2"; one that names no transition ends
        // in "/0". The bank isn't part of the text, so tests check it through current().
        std::vector<std::string> out;
        for (const auto& call : host.sound().musicCalls())
            out.push_back(call.kind == ZendelHost::SoundService::MusicCall::Stop
                              ? "stop"
                              : "play " + call.id + "/" + std::to_string(call.transition));
        host.sound().clearMusicCalls();
        return out;
    }
    // c_str() may be null for an empty string, and building a std::string from null is undefined,
    // so null is turned into "".
    static std::string text(const CommonCore::zdString& value) { return value.c_str() ? value.c_str() : ""; }
    // With no music kept for saving, both parts are empty and the result is ":".
    std::string current() { return text(music->getCurrentBank()) + ":" + text(music->getCurrentMusicId()); }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The clock moves one thirtieth of a second before each update, so host time and frame
            // count advance together.
            host.advanceTime(1.0 / 30.0);
            music->update(&frame);
        }
    }
    std::string mixer() { return pmaMixerSnapshotManager::getInstance()->getCurrentSnapshot(); }

    pmaMusicManager* music = nullptr;
    // The castle world of the set-up. It stays the castle when a test enters another level, so
    // later calls can still ask about it.
    Zendel::zdiWorld* world = nullptr;
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    ZendelHost::LibraryBuilder builder;
};

using Calls = std::vector<std::string>;

TEST_F(MusicManagerTest, LevelStartAndNamedCues)
{
    // A null world is a failure, unlike a level that has no music, which returns true at the end
    // of this test.
    EXPECT_FALSE(music->startLevelMusic(nullptr));
    EXPECT_TRUE(music->startLevelMusic(world));
    EXPECT_EQ(takeCalls(), Calls{"play explore/0"});
    EXPECT_EQ(host.sound().musicCalls().size(), 0u);
    EXPECT_EQ(current(), "music/castle.pgz:explore");

    // A squad cue of the name comes before the generic one, and is not kept
    // as current; the transition reaches the host.
    music->playLevelMusic(world, "Dread");
    EXPECT_EQ(takeCalls(), Calls{"play dread_squad/2"});
    EXPECT_EQ(text(music->getPlayedSquadCue()), "Dread");
    EXPECT_EQ(current(), "music/castle.pgz:explore");

    // A generic cue becomes the current music.
    music->playLevelMusic(world, "Tension");
    EXPECT_EQ(takeCalls(), Calls{"play tension/0"});
    EXPECT_EQ(current(), "music/castle.pgz:tension");

    // A clearing cue without bank stops the music and starts nothing.
    music->playLevelMusic(world, "Silence");
    EXPECT_EQ(takeCalls(), Calls{"stop"});
    // The clearing cue also empties the kept bank and id, so a save made now has no music to
    // resume.
    EXPECT_EQ(current(), ":");

    // An unknown name, a null world and a null name each play nothing; one take at the end covers
    // them together with the level that has no music.
    music->playLevelMusic(world, "Nobody");
    music->playLevelMusic(nullptr, "Tension");
    music->playLevelMusic(world, nullptr);
    enterWorld("cellar.zle");
    EXPECT_TRUE(music->startLevelMusic(host.getCurrentWorld())) << "a level without music is no failure";
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(MusicManagerTest, DialoguesAndCutscenesFindTheirCues)
{
    // The '#' marks a text key and is left out of the lookup: "#intro" finds the entry "intro" of
    // dialogCues.
    music->onDialogStart(world, "#intro");
    EXPECT_EQ(takeCalls(), Calls{"play mira/0"});
    EXPECT_EQ(current(), "music/talk.pgz:mira");
    // A '#' with nothing behind it and a key without '#' both find no cue. The current music would
    // show a wrong match as an extra call in the take below.
    music->onDialogStart(world, "#");
    music->onDialogStart(world, "intro");
    music->onDialogEnd(world, "#intro"); // its end music is not playable
    music->onDialogStart(nullptr, "#intro");
    EXPECT_EQ(takeCalls(), Calls{});

    // The file extension is not part of the cue's name: "cut_01.zan" finds "cut_01". The scene
    // "cut_02" has no entry, so its end leaves "after_gate" playing.
    music->onCutsceneStart(world, "cut_01.zan");
    music->onCutsceneEnd(world, "cut_01.zan");
    music->onCutsceneEnd(world, "cut_02.zan");
    music->onCutsceneEnd(world, nullptr);
    EXPECT_EQ(takeCalls(), (Calls{"play gate/0", "play after_gate/0"}));
    EXPECT_EQ(current(), "music/castle.pgz:after_gate");
}

TEST_F(MusicManagerTest, DialogueSentenceEventsPlayTheLineMusic)
{
    // Two silent one-line dialogues; a key of two characters is too short to name a cue.
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    // The node's text "#intro" is the link between the two libraries: the dialogue player speaks
    // it, and the music manager looks up its cue by it.
    ASSERT_TRUE(source.compile(R"({ "library": "library_dialog.zli", "pliDialogLibrary": { "characters": {
      "Mira": { "dialogs": {
        "Intro": { "childNodes": [ { "$type": "pliDialogNodeText", "text": "#intro", "text_sample": "", "speaker": "" } ] },
        "Short": { "childNodes": [ { "$type": "pliDialogNodeText", "text": "#i", "text_sample": "", "speaker": "" } ] } } } } } })",
                               "dialogs.json", file))
        << source.error();
    ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
    std::vector<pciGacDialogPlayer*> players;
    for (const char* dialog : {"Intro", "Short"})
    {
        // Each player is created by class name for a scene object of its own in the castle world,
        // and is later ended by this test.
        ZendelHost::EngineObject& object = host.scene().createObject(static_cast<ZendelHost::World&>(*world), dialog);
        gcoGameObject* created = gcoGameObjectDefinition::createByNameWithArg("DialogPlayer", object.getHandle());
        pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(created);
        ASSERT_NE(player, nullptr);
        players.push_back(player);
    }

    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::DIALOG_START_SENTENCE;
    // The player is converted to its base class before the pointer becomes an integer, because the
    // integer may only be turned back into the same pointer type.
    event.param0 = reinterpret_cast<intptr_t>(static_cast<gcoGameObject*>(players[0]));
    music->onGameEvent(&event); // no current line yet
    pciDialogLaunchParams params;
    params.characterName = "Mira";
    params.dialogName = "Intro";
    ASSERT_TRUE(players[0]->startDialog(params));
    // Starting the dialogue is not enough: the first update brings up the line, and with it the
    // music of the node. The sentence music comes only from the events below.
    players[0]->update(&frame); // the first line: its node music
    EXPECT_EQ(takeCalls(), (Calls{"play mira/0"}));
    // The same event that found no line before now finds "#intro", so it plays "line_in", and the
    // end event plays "line_out".
    music->onGameEvent(&event);
    event.code = gcoGameplayEventCode::DIALOG_END_SENTENCE;
    music->onGameEvent(&event);
    EXPECT_EQ(takeCalls(), (Calls{"play line_in/0", "play line_out/0"}));
    EXPECT_EQ(current(), "music/talk.pgz:line_out");

    params.dialogName = "Short";
    ASSERT_TRUE(players[1]->startDialog(params));
    players[1]->update(&frame);
    // Only the player in the event changes; the code is still the end of a sentence. The take
    // below also covers this dialogue's start, which had no node music to play.
    event.param0 = reinterpret_cast<intptr_t>(static_cast<gcoGameObject*>(players[1]));
    music->onGameEvent(&event);
    EXPECT_EQ(takeCalls(), Calls{});

    for (pciGacDialogPlayer* player : players)
    {
        // release comes before destroy, and the flag makes destroy free the player's memory as
        // well.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
    }
}

TEST_F(MusicManagerTest, WonSquadFightSoundsTheJingleThenTheNextMusic)
{
    music->startLevelMusic(world);
    takeCalls();
    // Starting the fight does four things: it switches the mix to "fight", plays the squad's
    // engaged music, keeps the squad's name and empties the music kept for saving.
    music->startSquadFightMusic(world, "Orcs");
    EXPECT_EQ(mixer(), "fight");
    EXPECT_EQ(takeCalls(), Calls{"play orcs/0"});
    EXPECT_EQ(text(music->getFightSquad()), "Orcs");
    EXPECT_EQ(current(), ":") << "fight music is not saved";

    // A second squad while the first fights only asks for the fight mix again.
    music->startSquadFightMusic(world, "Goblins");
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_EQ(text(music->getFightSquad()), "Orcs");

    // The win takes the fight mix off and forgets the squad at once, but "calm" only waits as
    // pending music while "victory" sounds.
    music->endSquadFightMusic(world, pmaMusicManager::kOutcomeWon);
    EXPECT_EQ(mixer(), "default");
    EXPECT_EQ(takeCalls(), Calls{"play victory/0"});
    EXPECT_EQ(text(music->getFightSquad()), "");
    CommonCore::zdString bank, id;
    music->getCurrentMusic(bank, id);
    EXPECT_EQ(text(id), "calm") << "a save during the jingle resumes what follows it";

    // Four updates leave the jingle alone; the fifth starts "calm" and clears the pending music.
    frames(4);
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_EQ(host.sound().currentMusic(), "victory");
    frames(1);
    EXPECT_EQ(takeCalls(), Calls{"play calm/0"});
    EXPECT_EQ(current(), "music/castle.pgz:calm");
    EXPECT_EQ(music->getPendingMusic(), nullptr);
}

TEST_F(MusicManagerTest, TheLevelsNamesAreKeptInRoomMadeAtItsStart)
{
    // Fights, a squad cue and a cutscene change the kept names in play: they
    // are written into the room the level's start made, and a name longer
    // than the level's still is kept whole.
    music->startLevelMusic(world);
    // Read after the level start, which may allocate. From here to the comparison nothing may, so
    // the calls are taken only after it.
    const uint64_t allocations = memory().allocationCount();
    music->startSquadFightMusic(world, "Goblins");
    // The Goblins' jingle has no bank or sound, so the next music starts at once and "calm" is
    // current without a frame passing.
    music->endSquadFightMusic(world, pmaMusicManager::kOutcomeWon);
    EXPECT_EQ(current(), "music/castle.pgz:calm");
    music->startSquadFightMusic(world, "Orcs");
    EXPECT_EQ(text(music->getFightSquad()), "Orcs");
    music->endSquadFightMusic(world, pmaMusicManager::kOutcomeWon);
    // Lets the Orcs' jingle run out, so that "calm" is played before "Dread" is asked for.
    frames(pmaMusicManager::kWinJingleFrames);
    music->playLevelMusic(world, "Dread");
    // The extension differs from the one used for cutscenes above, yet "cut_01" is still found.
    music->onCutsceneStart(world, "cut_01.zcs");
    EXPECT_EQ(memory().allocationCount(), allocations);
    EXPECT_EQ(text(music->getPlayedSquadCue()), "Dread");
    EXPECT_EQ(current(), "music/castle.pgz:gate");
    EXPECT_EQ(takeCalls(), (Calls{"play explore/0", "play goblins/0", "play calm/0", "play orcs/0", "play victory/0",
                                  "play calm/0", "play dread_squad/2", "play gate/0"}));

    // Comes after the allocations were compared, since names longer than the room made for them
    // may need a new block.
    music->resumeMusic("music/a_bank_longer_than_any_of_the_level.pgz", "a_sound_longer_than_any_of_the_level");
    EXPECT_EQ(current(), "music/a_bank_longer_than_any_of_the_level.pgz:a_sound_longer_than_any_of_the_level");
}

TEST_F(MusicManagerTest, ClearingJingleStillLeadsToTheNextMusic)
{
    music->startSquadFightMusic(world, "Trolls");
    EXPECT_EQ(takeCalls(), Calls{}) << "no engaged music";
    // The jingle is marked "clear", so the music is stopped before "fanfare" starts. That stop
    // must not drop the music pending behind it, which the fifth frame plays.
    music->endSquadFightMusic(world, pmaMusicManager::kOutcomeWon);
    EXPECT_EQ(takeCalls(), (Calls{"stop", "play fanfare/0"}));
    ASSERT_NE(music->getPendingMusic(), nullptr);
    frames(5);
    EXPECT_EQ(takeCalls(), Calls{"play calm/0"});
}

TEST_F(MusicManagerTest, SquadFightEndsByOutcome)
{
    // One fight from start to end: which squad, how it ended, the calls the end alone makes and
    // the music kept afterwards.
    struct Row
    {
        const char* squad;
        int32_t outcome;
        Calls calls;
        const char* current;
    };
    const Row rows[] = {
        {"Orcs", 2, {}, ":"},                                     // no change of music
        {"Orcs", 3, {}, ":"},                                     //
        {"Orcs", 0, {"play calm/0"}, "music/castle.pgz:calm"},    // not won: the next music at once
        {"Goblins", 1, {"play calm/0"}, "music/castle.pgz:calm"}, // no playable jingle
        {"Rats", 1, {"stop"}, ":"},                               // nothing to follow: silence
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.squad) + " " + std::to_string(row.outcome));
        // Without this a row could inherit the "calm" an earlier row left behind.
        music->clearCurrentMusic();
        music->startSquadFightMusic(world, row.squad);
        // Throws away the engaged music and any stop before it, so the next take shows only what
        // the end of the fight did.
        takeCalls();
        music->endSquadFightMusic(world, row.outcome);
        EXPECT_EQ(takeCalls(), row.calls);
        EXPECT_EQ(current(), row.current);
        // These hold for every row, even for outcomes 2 and 3 that leave the music alone: the
        // fight is over, nothing is pending and the mix is back to "default".
        EXPECT_EQ(text(music->getFightSquad()), "");
        EXPECT_EQ(music->getPendingMusic(), nullptr);
        EXPECT_EQ(mixer(), "default");
    }
    // An end without a squad fight changes no music.
    music->endSquadFightMusic(world, 1);
    music->endSquadFightMusic(nullptr, 1);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(MusicManagerTest, FightEndIsSeenByTheFrameAndTheEvent)
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    ASSERT_NE(fights, nullptr);
    // Any state but kNoFight would do here; while it lasts, the frames leave the squad and its
    // music alone.
    fights->setFightState(3);
    music->startSquadFightMusic(world, "Orcs");
    frames(3);
    EXPECT_EQ(text(music->getFightSquad()), "Orcs") << "the fight runs";
    fights->setFightState(pgmFightManager::kNoFight);
    takeCalls();
    // The frame sees only that the fight is gone, not how it ended, so it goes straight to "calm"
    // without the jingle, even for a squad that has one.
    frames(1);
    EXPECT_EQ(takeCalls(), Calls{"play calm/0"});

    fights->setFightState(3);
    // The frame above ended the first fight, so the squad has to be started again before the event
    // can end it.
    music->startSquadFightMusic(world, "Orcs");
    takeCalls();
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::FIGHT_END;
    // The outcome rides in the second word, where the fight manager posts it
    // and the scripts' FIGHT_WON matcher reads it.
    event.param1 = pmaMusicManager::kOutcomeWon;
    // Unlike the frame, the event carries the outcome. With a win the Orcs' jingle plays and
    // "calm" becomes pending, which the library event below relies on.
    music->onGameEvent(&event);
    EXPECT_EQ(takeCalls(), Calls{"play victory/0"});

    // A library about to be reloaded takes the pending music's record with it.
    event.kind = gcoGameEventKind::LIBRARY;
    event.code = 0;
    event.param0 = 0;
    music->onGameEvent(&event);
    EXPECT_EQ(music->getPendingMusic(), nullptr);
    // A pending "calm" would start on the fifth frame, so six frames of silence show that it was
    // really dropped.
    frames(6);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(MusicManagerTest, GameOverStopsTheMusicThenPlaysItsSound)
{
    music->startLevelMusic(world);
    takeCalls();
    // The stop goes to the music service, but the game over sound is played as an ordinary sound,
    // so it appears among the sounds and not in takeCalls.
    music->playGameOver();
    EXPECT_EQ(takeCalls(), Calls{"stop"});
    ASSERT_EQ(host.sound().sounds().size(), 1u);
    EXPECT_EQ(host.sound().sounds()[0].bank, "bk_ui.pgz");
    EXPECT_EQ(host.sound().sounds()[0].event, "ui_ingame_game_over");
    EXPECT_EQ(host.sound().sounds()[0].emitter, 0u);
    EXPECT_EQ(mixer(), "game_over");
    CommonCore::zdString bank, id;
    music->getCurrentMusic(bank, id);
    EXPECT_TRUE(bank.isEmpty() && id.isEmpty()) << "a save now resumes no music";
}

TEST_F(MusicManagerTest, SavedMusicResumesAndLevelEventsStopIt)
{
    // Both bank and id are needed: an empty id or a null bank plays nothing.
    music->resumeMusic("music/castle.pgz", "");
    music->resumeMusic(nullptr, "tension");
    EXPECT_EQ(takeCalls(), Calls{});
    music->resumeMusic("music/castle.pgz", "tension");
    // Resuming asks for transition 1, where a cue that names no transition plays with 0.
    EXPECT_EQ(takeCalls(), Calls{"play tension/1"});
    EXPECT_EQ(current(), "music/castle.pgz:tension");

    // Both start with a text so that an untouched result can be told from an emptied one: the
    // cellar has no music, and the call leaves them as they are.
    CommonCore::zdString bank("kept"), id("kept");
    enterWorld("cellar.zle");
    music->getCurrentMusicOfWorld(host.getCurrentWorld(), bank, id);
    EXPECT_STREQ(id.c_str(), "kept");
    // For the castle the answer is its level start cue "explore", although "tension" is still the
    // current music.
    music->getCurrentMusicOfWorld(world, bank, id);
    EXPECT_STREQ(bank.c_str(), "music/castle.pgz");
    EXPECT_STREQ(id.c_str(), "explore");

    gcoGameEvent event;
    event.kind = gcoGameEventKind::LEVEL;
    event.code = 8;
    // This event silences the host but keeps the names, unlike a clearing cue or the game over,
    // which empty them.
    music->onGameEvent(&event);
    EXPECT_EQ(takeCalls(), Calls{"stop"});
    EXPECT_EQ(current(), "music/castle.pgz:tension") << "kept for the save";
}

TEST_F(MusicManagerTest, NothingLeaksUnderRefusedMemory)
{
    // Each pass refuses another allocation, from the first to the fourth, so the failure falls on
    // a different step of the same sequence. No result is checked, since what plays may depend on
    // what was refused.
    for (uint64_t n = 1; n <= 4; ++n)
    {
        memory().refuseNth(n);
        music->startLevelMusic(world);
        music->onCutsceneEnd(world, "cut_01.zan");
        music->startSquadFightMusic(world, "Orcs");
        music->endSquadFightMusic(world, 1);
        music->playGameOver();
        // Lifted before the next pass, so that just one refusal is in force at a time.
        memory().clearRefusals();
    }
    music->clearCurrentMusic();
}
} // namespace
