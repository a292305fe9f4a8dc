// The sound key of a cutscene: it plays its event at the object it is bound
// to while the cutscene plays, the player stops it again, and its length is
// the event's as the host tells it.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActPlaySound.h"
#include "Game/GameCinematic/gciKeyActPlayVideo.h"
#include "Game/GameCinematic/gciPlaySoundContext.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostArchive.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace ZendelGame;

// Plays a cutscene frame by frame on a recording host and checks which sounds and videos start,
// stop and give back their handles. Each step moves the player forward, and a key fires when the
// time passes it. The sound key finds its object through the cutscene's handle table, then leaves
// a context with the player, which uses it to stop the sound later. Other tests call the keys
// directly to check refusals, lengths, editing and archives. The video tests build on the same
// fixture and add a second key to its track.
class SoundKeyTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        host.sound().setLength("orc.pgz", "growl", 1.5f);
        world = &host.scene().createWorld("castle.zle");
        ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Player");
        orc = &host.scene().createObject(*world, "Orc");
        orcNode = host.scene().addSceneNode(*orc, {-1, -1, 0}, {1, 1, 2});
        player = gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        ASSERT_NE(player, nullptr);
        // The orc's handle, and one bound through it: a key on the second
        // handle's object plays at the orc.
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        // The sound key at 1.0 and the video key at 2.0 both lie before this end.
        cutscene->GlobalEndTime = 4.0f;
        auto* orcHandle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        orcHandle->HandleType = gciHandleInfo::ENGINE_OBJECT;
        orcHandle->Str1 = "Orc";
        cutscene->addHandleInfo(orcHandle);
        auto* partHandle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        partHandle->HandleType = gciHandleInfo::SELF;
        // Index 0 is the orc's entry, added first, so this second entry leads to the orc by way of
        // it.
        partHandle->EngineResID = 0;
        cutscene->addHandleInfo(partHandle);
        auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        // Picks the second handle entry, the one the tests ask for with getBoundObject(1).
        object->ResCutObjID = 1;
        track = CommonCore::create<gciTrackAction>("tests", 1, 0, object, &gciKeyAction::s_classDefinition);
        object->addTrack(track);
        cutscene->addAnimatedObject(object);
        key = CommonCore::create<gciKeyActPlaySound>("tests", 1, track, 1.0f);
        key->Bank = "orc.pgz";
        key->Name = "growl";
        ASSERT_TRUE(track->addKey(key));
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
    }
    void mute(bool on)
    {
        // Only an editing player takes the flag.
        player->setEditionMode(gciGAcCutscenePlayer::EDITION_CUTSCENE);
        player->setEditorPreview(on);
        // The flag is cleared while the player is still editing, since it would not be taken
        // afterwards. Muting leaves the player in edition mode until mute(false) is called.
        if (!on)
            player->setEditionMode(gciGAcCutscenePlayer::EDITION_NONE);
    }
    void TearDown() override
    {
        // The player goes before the cutscene it has loaded. Track, keys and handle entries are
        // not destroyed here because they go with the cutscene.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        cutscene->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }
    // Plays one frame of the given length. Times add up over calls: steps of 0.5 and 0.6 reach 1.1
    // and so pass a key at 1.0.
    void step(float seconds)
    {
        gcoFrameData frame;
        frame.durations[0] = seconds;
        player->update(&frame, -1);
    }
    // The host's record keeps a sound after it has stopped, so indices stay valid as more are
    // started. A negative time in an entry means that the event has not happened.
    const auto& sounds() { return host.sound().sounds(); }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* orc = nullptr;
    Zendel::zdiSceneNode orcNode = 0;
    gciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    gciTrackAction* track = nullptr;
    // Owned by the track; tests change its fields directly, and the next trigger or length query
    // uses the new values.
    gciKeyActPlaySound* key = nullptr;
};

TEST_F(SoundKeyTest, TheSoundPlaysAtTheBoundObjectUntilThePlayerStopsIt)
{
    ASSERT_TRUE(player->play());
    step(0.5f);
    EXPECT_TRUE(sounds().empty());
    step(0.6f);
    ASSERT_EQ(sounds().size(), 1u);
    const auto& first = sounds()[0];
    EXPECT_EQ(first.bank, "orc.pgz");
    EXPECT_EQ(first.event, "growl");
    EXPECT_EQ(first.node, orcNode) << "found up the handle chain";
    EXPECT_EQ(first.emitter, player->getHandle());
    EXPECT_GE(first.activated, 0.0) << "heard at once";
    EXPECT_TRUE(host.sound().isSoundPlaying(first.handle));
    EXPECT_EQ(player->getKeyContextCount(), 1);

    // Firing again stops the first sound before the second starts.
    ASSERT_TRUE(key->trigger(player, player->getBoundObject(1)));
    ASSERT_EQ(sounds().size(), 2u);
    EXPECT_GE(sounds()[0].stopped, 0.0);
    EXPECT_LT(sounds()[1].stopped, 0.0);
    EXPECT_TRUE(sounds()[0].released) << "the replaced context gives its handle back";
    EXPECT_EQ(player->getKeyContextCount(), 1);

    // The end of playback stops it and hands the handle to the host.
    player->endPlayback();
    EXPECT_GE(sounds()[1].stopped, 0.0);
    EXPECT_TRUE(sounds()[1].released);
    EXPECT_EQ(player->getKeyContextCount(), 0);
}

TEST_F(SoundKeyTest, TriggerRefusesWhatCannotPlay)
{
    ASSERT_TRUE(player->play());
    // Stops well short of the key at 1.0, so any sound or context found below would come from the
    // direct calls.
    step(0.1f);
    const gciBoundObject bound = player->getBoundObject(1);
    ASSERT_NE(bound, 0u);
    struct Case
    {
        const char* what;
        bool withPlayer;
        bool muted;
        bool bound;
        const char* bank;
        const char* name;
        // True does not mean that a sound started: a muted player answers true and plays nothing,
        // while a missing player, object, bank or event answers false.
        bool answer;
    };
    // Each row differs from a playable key in one respect only, so its answer can be put down to
    // that.
    const Case cases[] = {
        {"no player", false, false, true, "orc.pgz", "growl", false},
        {"muted", true, true, true, "orc.pgz", "growl", true},
        {"no bound object", true, false, false, "orc.pgz", "growl", false},
        {"no bank", true, false, true, "", "growl", false},
        {"no event", true, false, true, "orc.pgz", "", false},
    };
    for (const Case& c : cases)
    {
        // Set anew for each row, so the muted row does not affect those after it.
        mute(c.muted);
        key->Bank = c.bank;
        key->Name = c.name;
        EXPECT_EQ(key->trigger(c.withPlayer ? player : nullptr, c.bound ? bound : 0), c.answer) << c.what;
        EXPECT_EQ(player->getKeyContextCount(), 0) << c.what;
        EXPECT_TRUE(sounds().empty()) << c.what;
    }
}

TEST_F(SoundKeyTest, AContextWithoutAnEngineObjectPlaysNothing)
{
    // Entry 1 now names itself as its parent. The search has to give up instead of going round for
    // ever, and start then fails for want of an engine object.
    cutscene->getHandleInfo(1)->EngineResID = 1; // a damaged chain looping on itself
    gciPlaySoundContext context(key);
    EXPECT_FALSE(context.start(player));
    // Stopping a context that never started still succeeds, but such a context does not count as
    // finished, however much time is given.
    EXPECT_TRUE(context.stop(player));
    EXPECT_FALSE(context.isFinished(player, 100.0f));
    EXPECT_TRUE(sounds().empty());
    gcoGameObject* copy = gciKeyActPlaySound::create();
    EXPECT_FALSE(context.copyInto(copy)) << "contexts are never copied";
    copy->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(SoundKeyTest, TheLengthIsTheEventsAndTheGameAsksOnce)
{
    EXPECT_EQ(key->getLength(nullptr), 0.0f);
    mute(true);
    // A muted player gets 0 although the host knows a length of 1.5 for this event.
    EXPECT_EQ(key->getLength(player), 0.0f);
    mute(false);

    host.setRunningAsGame(false);
    EXPECT_FLOAT_EQ(key->getLength(player), 1.5f);
    // No length was set for this event. The 0 shows that the earlier 1.5 was not kept.
    key->Name = "roar";
    EXPECT_EQ(key->getLength(player), 0.0f) << "the editor asks on every call";

    host.setRunningAsGame(true);
    // A new key has no kept answer yet. Its first query stores 1.5, and the change of bank after
    // it no longer matters.
    gciKeyActPlaySound game;
    game.Bank = "orc.pgz";
    game.Name = "growl";
    EXPECT_FLOAT_EQ(game.getLength(player), 1.5f);
    game.Bank = "troll.pgz";
    EXPECT_FLOAT_EQ(game.getLength(player), 1.5f) << "the game keeps the first answer";

    gciKeyActPlaySound blank;
    blank.Name = "growl";
    EXPECT_EQ(blank.getLength(player), 0.0f);
}

TEST_F(SoundKeyTest, TheEditorsBankIsLoadedAtOnce)
{
    gcoPropertyInterface properties;
    gcoGameObject* object = key;
    const char bank[] = "troll.pgz";
    // The size passed includes the closing zero of the text.
    EXPECT_TRUE(properties.setFromText(object, "CUTSCENE\\Bank", bank, sizeof(bank)));
    EXPECT_STREQ(key->Bank.c_str(), "troll.pgz");
    ASSERT_FALSE(host.resources().immediateLoads().empty());
    EXPECT_EQ(host.resources().immediateLoads().back(), "troll.pgz");
    const char name[] = "snore";
    EXPECT_TRUE(properties.setFromText(object, "CUTSCENE\\Name", name, sizeof(name)));
    EXPECT_STREQ(key->Name.c_str(), "snore");
}

TEST_F(SoundKeyTest, ArchivesAndCopiesKeepTheNames)
{
    // Differs from the 1.0 set by the fixture, so the time read back must be the one written here.
    key->setTime(2.0f);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(key->serialize(archive));
    gciKeyActPlaySound read;
    archive.startReading();
    ASSERT_TRUE(read.serialize(archive));
    EXPECT_STREQ(read.Bank.c_str(), "orc.pgz");
    EXPECT_STREQ(read.Name.c_str(), "growl");
    EXPECT_EQ(read.getTime(), 2.0f);

    // Version 1 carried a volume factor after the names: read and dropped.
    std::vector<ZendelHost::Archive::Entry> entries = archive.entries();
    ASSERT_EQ(entries[0].key, "KeyActPlaySoundClassVersion");
    entries[0].integer = 1;
    ASSERT_EQ(entries[2].key, "Name");
    entries.insert(entries.begin() + 3, ZendelHost::Archive::Entry::realValue("VolumeCoef", 0.5f));
    ZendelHost::Archive old;
    old.assign(entries);
    old.startReading();
    gciKeyActPlaySound oldRead;
    ASSERT_TRUE(oldRead.serialize(old));
    EXPECT_STREQ(oldRead.Name.c_str(), "growl");
    EXPECT_EQ(oldRead.getTime(), 2.0f) << "the base sections follow the dropped value";

    gciKeyActPlaySound copy;
    ASSERT_TRUE(key->copyInto(&copy));
    EXPECT_STREQ(copy.Bank.c_str(), "orc.pgz");
    EXPECT_STREQ(copy.Name.c_str(), "growl");
}

// The video key on the same cutscene: the host's video plays from the key
// until the cutscene ends, a jump over it stops it, a muted player shows none.
class VideoKeyTest : public SoundKeyTest
{
protected:
    void SetUp() override
    {
        // Must run first, as it creates the track that takes the video key.
        SoundKeyTest::SetUp();
        host.video().declareVideo("intro.bik");
        video = CommonCore::create<gciKeyActPlayVideo>("tests", 1);
        video->Time = 2.0f;
        video->VideoName = "intro.bik";
        video->SoundName = "intro_sound";
        // Added after the cutscene was loaded but before play; the player still meets it, because
        // it works on this same track.
        ASSERT_TRUE(track->addKey(video));
    }
    // Returns the calls made since the last time and empties the record, so each check sees only
    // what is new.
    std::vector<std::string> videoCalls()
    {
        std::vector<std::string> out;
        for (const auto& call : host.video().calls())
            out.push_back(call.play ? "play " + call.video + "/" + call.sound : "stop");
        host.video().clearCalls();
        return out;
    }
    gciKeyActPlayVideo* video = nullptr;
};

TEST_F(VideoKeyTest, TheVideoPlaysFromItsKeyUntilTheCutsceneEnds)
{
    // The key is at 2.0 and the cutscene ends at 4.0, which leaves 2.0.
    EXPECT_EQ(video->getLength(player), 2.0f);
    ASSERT_TRUE(player->play());
    step(1.5f);
    EXPECT_TRUE(videoCalls().empty());
    // Time goes from 1.5 to 2.5 and passes the key at 2.0.
    step(1.0f);
    EXPECT_EQ(videoCalls(), (std::vector<std::string>{"play intro.bik/intro_sound"}));
    EXPECT_EQ(host.video().playing(), "intro.bik");
    ASSERT_FALSE(host.mixerSnapshots().empty());
    EXPECT_EQ(host.mixerSnapshots().back(), (std::pair<std::string, float>{"video", 0.5f}));
    step(2.0f); // past the end of the cutscene, which ends on the next frame
    step(0.1f);
    EXPECT_TRUE(player->isFinished());
    EXPECT_EQ(videoCalls(), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(host.video().playing(), "");
}

TEST_F(VideoKeyTest, AJumpStopsTheVideoAndAMutedOrIncompleteKeyShowsNone)
{
    ASSERT_TRUE(player->play());
    step(0.1f);
    // The jump starts at 0.1 and passes over the video key at 2.0. More than one stop is accepted,
    // but a single play would fail the loop below.
    player->requestStop();
    step(0.1f);
    const std::vector<std::string> calls = videoCalls();
    ASSERT_FALSE(calls.empty());
    for (const std::string& call : calls)
        EXPECT_EQ(call, "stop");

    const gciBoundObject bound = player->getBoundObject(1);
    // A video without its sound name is refused, just like a missing object or player; a muted
    // player answers true instead.
    video->SoundName = "";
    EXPECT_FALSE(video->trigger(player, bound));
    video->SoundName = "intro_sound";
    EXPECT_FALSE(video->trigger(player, 0));
    EXPECT_FALSE(video->trigger(nullptr, bound));
    mute(true);
    EXPECT_TRUE(video->trigger(player, bound));
    EXPECT_EQ(video->getLength(player), 0.0f);
    // The record was emptied above, so this covers all four direct triggers.
    EXPECT_TRUE(videoCalls().empty());
}
} // namespace
