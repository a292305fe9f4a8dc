// The cutscene player: the intervals its clock runs the keys over, its
// states, the jump to the end, key contexts, handle binding, the editor's
// hold on a cutscene and a cutscene destroyed before its players.
#include "GameCinematic/CutsceneTestKeys.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciGameActorIterator.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciSkipInfo.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoFrameData.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::CutsceneTestKey;
using ZendelTest::cutsceneTestLog;
using Log = std::vector<std::string>;

// Fixture with one player and a ten-second cutscene. Its single animated object is tied to handle
// 0, the engine object "Hero", and carries one action track. The test keys report each call to a
// shared log, so a test adds keys and handles, loads, steps the clock and compares what was
// logged.
class gciCutscenePlayerTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        // The log lives outside the fixture and outlasts a test, so entries left by an earlier one
        // have to go first.
        cutsceneTestLog().clear();
        world = &host.scene().createWorld("castle.zle");
        hero = &host.scene().createObject(*world, "Hero");
        ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Player");
        player = gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        // Expected values below depend on this length: a jump lands on exactly 10, and a key at 12
        // lies past the end.
        cutscene->GlobalEndTime = 10.0f;
        object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        // The first handle added gets index 0. The tests rely on it, both for getBoundObject(0)
        // and as the parent of further handles.
        object->ResCutObjID = addHandle(gciHandleInfo::ENGINE_OBJECT, -1, "Hero");
        track = CommonCore::create<gciTrackAction>("tests", 1, 0, object, &CutsceneTestKey::s_classDefinition);
        object->addTrack(track);
        cutscene->addAnimatedObject(object);
    }
    void TearDown() override
    {
        // The player goes before the cutscene it is bound to, and the world last because the
        // actors sit on its engine objects. A test that destroys the player or the cutscene itself
        // must null the member, or it would be destroyed twice here.
        if (player)
        {
            player->release(true);
            player->destroy(gcoGameObject::kDestroyFree);
        }
        if (heroActor)
        {
            heroActor->release(true);
            heroActor->destroy(gcoGameObject::kDestroyFree);
        }
        if (cutscene)
            cutscene->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }

    // A player around a new engine object.
    gciGAcCutscenePlayer* newPlayer()
    {
        // The object count goes into the name to tell the engine objects apart. None of them may
        // be called "Hero", since handles find engine objects by name.
        ZendelHost::EngineObject& engine =
            host.scene().createObject(*world, "Player" + std::to_string(host.scene().objectCount()));
        return gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
    }
    static void destroyPlayer(gciGAcCutscenePlayer* doomed)
    {
        doomed->release(true);
        doomed->destroy(gcoGameObject::kDestroyFree);
    }
    // A fresh player (the old one goes).
    void renewPlayer()
    {
        // The cutscene stays, with the keys already on its track; only the player is replaced. The
        // log is cleared last, so whatever the old player's release logs is dropped too.
        destroyPlayer(player);
        player = newPlayer();
        cutsceneTestLog().clear();
    }

    // Returns the index of the new handle, which a later handle can pass as its parent; -1 means
    // no parent. Handles have to be added before load(), because loading is what binds them.
    int32_t addHandle(int32_t type, int32_t parent, const char* name, bool toDestroy = false)
    {
        auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        handle->HandleType = type;
        handle->EngineResID = parent;
        handle->Str1 = name;
        handle->ToDestroy = toDestroy;
        cutscene->addHandleInfo(handle);
        return cutscene->getHandleCount() - 1;
    }
    // With the default duration of 0 a key ends in the same interval that triggers it, so the log
    // shows both entries together. The track takes the key, and the tests do not destroy it
    // themselves.
    CutsceneTestKey* addKey(float time, float duration = 0.0f)
    {
        auto* key = CommonCore::create<CutsceneTestKey>("tests", 1, track, time, duration);
        EXPECT_TRUE(track->addKey(key));
        return key;
    }
    void load(bool loop = false)
    {
        gciCutscenePlaySettings settings;
        settings.Loop = loop;
        player->loadCutscene(cutscene, settings);
    }
    // Runs one frame of the given length. A step of 0 is useful as well: it lets the player act on
    // a request without moving the clock by itself.
    void step(float seconds)
    {
        gcoFrameData frame;
        frame.durations[0] = seconds;
        player->update(&frame, -1);
    }
    // Empties the log as it reads it, so each expectation covers just what happened since the
    // previous call.
    Log takeLog()
    {
        Log log = cutsceneTestLog();
        cutsceneTestLog().clear();
        return log;
    }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* hero = nullptr;
    gcoGameActor* heroActor = nullptr;
    gciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    gciAnimatedObj* object = nullptr;
    gciTrackAction* track = nullptr;
};

TEST_F(gciCutscenePlayerTest, AnActionTrackRunsTheKeysItsIntervalCrosses)
{
    addKey(1.0f);
    addKey(1.5f, 0.25f);
    addKey(2.0f);
    // The interval is open at its start and closed at its end: from 1 to 2 the key at 1 stays
    // silent and the one at 2 fires. Two adjoining frames therefore run a key on their shared edge
    // once. The key at 1.5 lasts until 1.75, inside the interval, so its end is logged too.
    track->update(nullptr, 0, 1.0f, 2.0f);
    // The key the interval starts on does not fire; ends inside it follow.
    EXPECT_EQ(takeLog(), (Log{"trigger 1.5", "end 1.5", "trigger 2", "end 2"}));
    // Stopping reaches every key on the track, even the one at 1, which was not triggered.
    track->stopKeys(nullptr, 0);
    EXPECT_EQ(takeLog(), (Log{"stop 1", "stop 1.5", "stop 2"}));
}

TEST_F(gciCutscenePlayerTest, TheFirstFrameRunsTheSecondBeforeTheStartThenItsOwnInterval)
{
    addKey(0.0f, 0.5f);
    addKey(-0.5f);
    addKey(-1.5f);
    load();
    EXPECT_EQ(player->getBoundObject(0), hero->getHandle());
    EXPECT_TRUE(player->play());
    EXPECT_EQ(player->getState(), gciGAcCutscenePlayer::START_REQUESTED);
    // The first update covers -1 to 0 and then 0 to 0.25. The key at -0.5 is caught and the one at
    // -1.5 is too early. The log has 0 ahead of -0.5, the order in which the keys were added, so a
    // normal update does not sort by time.
    step(0.25f);
    EXPECT_EQ(player->getState(), gciGAcCutscenePlayer::PLAYING);
    EXPECT_EQ(takeLog(), (Log{"trigger 0", "trigger -0.5", "end -0.5"}));
    // This frame ends on 0.5, exactly where the key at 0 with its half second runs out; the closed
    // end of the interval is enough to end it.
    step(0.25f);
    EXPECT_EQ(takeLog(), (Log{"end 0"}));
    EXPECT_FLOAT_EQ(player->getCurrentTime(), 0.5f);
}

TEST_F(gciCutscenePlayerTest, TheFrameThatCrossesTheEndRunsItsKeysAndTheNextOneEnds)
{
    // A key on the end itself is moved before it when the cutscene binds.
    addKey(10.0f);
    load();
    player->play();
    int frames = 0;
    // Ten seconds take about 300 frames of 1/30 second. The cap of 400 makes a player that does
    // not reach its end fail the checks below instead of hanging the test.
    while (player->getState() != gciGAcCutscenePlayer::END_REACHED && frames < 400)
    {
        step(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_GT(player->getCurrentTime(), 10.0f);
    EXPECT_LE(player->getPreviousTime(), 10.0f);
    EXPECT_EQ(takeLog(), (Log{"trigger 9.99", "end 9.99"}));
    // END_REACHED is a state of its own, one update long: the clock has passed 10 and the last
    // keys have run, but the player counts as finished only after the next update.
    EXPECT_FALSE(player->isFinished());
    step(1.0f / 30.0f);
    EXPECT_TRUE(player->isFinished());

    // Frozen time still runs the keys at the start, and no others.
    renewPlayer();
    // The key from the first half is still on the track at 9.99. It must stay silent here, as the
    // clock does not leave 0.
    addKey(0.0f);
    gciCutscenePlaySettings frozen;
    // With a scale of 0 both steps advance by nothing. The key at 0 fires through the stretch
    // before the start, which belongs to the first frame alone, so the second step must not fire
    // it again.
    frozen.timeScale = 0.0f;
    player->loadCutscene(cutscene, frozen);
    player->play();
    step(1.0f);
    step(1.0f);
    EXPECT_EQ(takeLog(), (Log{"trigger 0", "end 0"}));
    EXPECT_EQ(player->getCurrentTime(), 0.0f);
}

TEST_F(gciCutscenePlayerTest, AStopJumpsToTheEndAndEndsByModeAndLoop)
{
    struct Case
    {
        int32_t mode;
        bool loop;
        int32_t after;
    };
    // Of these cases, looping leads to a restart only under EDITION_NONE. A player editing a
    // cutscene goes idle whether it loops or not, and one editing a dialog finishes even with
    // looping on.
    const Case cases[] = {
        {gciGAcCutscenePlayer::EDITION_NONE, false, gciGAcCutscenePlayer::FINISHED},
        {gciGAcCutscenePlayer::EDITION_NONE, true, gciGAcCutscenePlayer::START_REQUESTED},
        {gciGAcCutscenePlayer::EDITION_CUTSCENE, false, gciGAcCutscenePlayer::IDLE},
        {gciGAcCutscenePlayer::EDITION_CUTSCENE, true, gciGAcCutscenePlayer::IDLE},
        {gciGAcCutscenePlayer::EDITION_DIALOG, true, gciGAcCutscenePlayer::FINISHED},
    };
    // Added once for all cases, since renewPlayer() keeps the cutscene and its track.
    addKey(5.0f);
    for (const Case& c : cases)
    {
        load(c.loop);
        player->setEditionMode(c.mode);
        player->play();
        step(0.5f);
        // The request is carried out by the next update, which puts the clock on 10 instead of
        // adding its half second to 0.5. The looping case also still reads 10, as its restart is
        // merely requested at that point.
        player->requestStop();
        step(0.5f);
        EXPECT_EQ(player->getState(), c.after) << c.mode << " " << c.loop;
        EXPECT_EQ(player->getCurrentTime(), 10.0f);
        renewPlayer();
    }
}

TEST_F(gciCutscenePlayerTest, AJumpSkipsKeysInTimeOrderAndPlacesObjectsByTheirSkipInfo)
{
    // The keys are added out of time order on purpose: the skip entries below must come as 1, 5,
    // 12, unlike the triggers of a normal update.
    addKey(5.0f);
    addKey(1.0f, 20.0f);
    addKey(12.0f);
    auto* skip = static_cast<gciSkipInfo*>(gciSkipInfo::create());
    skip->Position = CommonCore::zdVec3(4.0f, 5.0f, 6.0f);
    object->setSkipInfo(skip);
    load();
    player->play();
    // Only the key at 1 has fired by now. It lasts until 21, past the end of the cutscene, so it
    // is still running when the jump comes and is asked the extra "can" question.
    step(2.0f);
    EXPECT_EQ(takeLog(), (Log{"trigger 1"}));
    player->requestStop();
    step(0.0f);
    // From 2 to 10: the key at 1 was reached and spans the jump.
    EXPECT_EQ(takeLog(), (Log{"skip 1 reached", "can 1", "skip 5 ahead", "skip 12 ahead"}));
    // The hero is moved to the position in the object's skip info, so a jump leaves it where the
    // cutscene wants it although the keys were skipped, not played.
    EXPECT_EQ(hero->getPosition()[0], 4.0f);
    EXPECT_EQ(hero->getPosition()[2], 6.0f);
    EXPECT_TRUE(player->isFinished());
}

TEST_F(gciCutscenePlayerTest, KeyContextsLiveUntilTheirKeyEndsAndRestartWhenTheKeyFiresAgain)
{
    CutsceneTestKey* key = addKey(1.0f, 0.875f);
    key->makesContext = true;
    load();
    player->play();
    // The context is created and gets its first update within the same frame, the one that
    // triggers its key.
    step(1.5f);
    EXPECT_EQ(player->getKeyContextCount(), 1);
    EXPECT_EQ(takeLog(), (Log{"trigger 1", "context start 1", "context update 1"}));
    // Firing again replaces the context.
    key->trigger(player, 0);
    EXPECT_EQ(player->getKeyContextCount(), 1);
    EXPECT_EQ(takeLog(), (Log{"trigger 1", "context stop 1", "context start 1"}));
    // The clock goes from 1.5 to 2 and passes the key's end at 1.875. The context still gets an
    // update in this frame.
    step(0.5f);
    EXPECT_EQ(takeLog(), (Log{"end 1", "context update 1"}));
    // The update after the one that passed the key's end (1.875) stops it.
    step(0.5f);
    EXPECT_EQ(takeLog(), (Log{"context stop 1"}));
    EXPECT_EQ(player->getKeyContextCount(), 0);

    // The end of playback stops what is left; refreshing refuses new ones.
    key->trigger(player, 0);
    takeLog();
    player->requestStop();
    step(0.0f);
    EXPECT_EQ(player->getKeyContextCount(), 0);
    EXPECT_EQ(takeLog(), (Log{"skip 1 reached", "context stop 1"}));
}

TEST_F(gciCutscenePlayerTest, HandlesBindByKindAndNothingBelowARemovedHandle)
{
    // The actor has to exist on the hero's engine object before load(), so that the GAME_ACTOR
    // handle below can find it through its parent, handle 0.
    heroActor = gcoInstanceAs<gcoGameActor>(gciGacCutMaster::createWithArg(hero->getHandle()));
    ASSERT_NE(heroActor, nullptr);
    const int32_t actor = addHandle(gciHandleInfo::GAME_ACTOR, 0, "");
    const int32_t self = addHandle(gciHandleInfo::SELF, actor, "");
    const int32_t missing = addHandle(gciHandleInfo::ENGINE_OBJECT, -1, "Nobody");
    // It names an object that does exist, so its zero binding comes from the destroy flag and not
    // from a failed lookup. The two handles below it show that the zero passes down more than one
    // level.
    const int32_t removed = addHandle(gciHandleInfo::ENGINE_OBJECT, -1, "Hero", true);
    const int32_t belowRemoved = addHandle(gciHandleInfo::GAME_ACTOR, removed, "");
    const int32_t belowThat = addHandle(gciHandleInfo::SELF, belowRemoved, "");
    load();
    EXPECT_EQ(player->getBoundObject(0), hero->getHandle());
    // A binding is a plain number holding the address of the gcoGameObject base. The static_cast
    // must come first, since reinterpreting a derived pointer directly need not give that address.
    EXPECT_EQ(player->getBoundObject(actor), reinterpret_cast<gciBoundObject>(static_cast<gcoGameObject*>(heroActor)));
    EXPECT_EQ(player->getBoundObject(self), player->getBoundObject(actor));
    EXPECT_EQ(player->getBoundObject(missing), 0u);
    EXPECT_EQ(player->getBoundObject(removed), 0u);
    EXPECT_EQ(player->getBoundObject(belowRemoved), 0u);
    EXPECT_EQ(player->getBoundObject(belowThat), 0u);
    EXPECT_EQ(player->getBoundObject(99), 0u);
    // An engine object handle leads to the actor sitting on that object, while a SELF handle gives
    // null here even though it has a binding.
    EXPECT_EQ(player->getGameObjectOfHandle(0), heroActor);
    EXPECT_EQ(player->getGameObjectOfHandle(actor), heroActor);
    EXPECT_EQ(player->getGameObjectOfHandle(self), nullptr);
    EXPECT_STREQ(object->getDisplayName(player), "Hero");

    // Takes the engine handle, not an index, and clears the binding that refers to it.
    player->forgetObject(hero->getHandle());
    EXPECT_EQ(player->getBoundObject(0), 0u);
}

TEST_F(gciCutscenePlayerTest, AGamePlayerWaitsWhileTheEditorEditsItsCutscene)
{
    addKey(1.0f);
    addKey(3.0f);
    load();
    player->play();
    step(2.0f);
    takeLog();
    cutscene->setEditedBy(true, 1234);
    // The held frame must not move the clock. It stays at 2, so the step after the release covers
    // 2 to 4 and fires the key at 3. Had the time run on to 4 unseen, that key would be lost.
    step(2.0f);
    EXPECT_TRUE(player->isSuspended());
    EXPECT_EQ(player->getState(), gciGAcCutscenePlayer::PAUSED);
    EXPECT_EQ(player->getBoundCount(), 0);
    EXPECT_TRUE(takeLog().empty());
    cutscene->setEditedBy(false, 0);
    step(2.0f);
    EXPECT_FALSE(player->isSuspended());
    // Holding dropped all bindings, so carrying on has to bind the handles again.
    EXPECT_EQ(player->getBoundObject(0), hero->getHandle());
    EXPECT_EQ(player->getState(), gciGAcCutscenePlayer::PLAYING);
    EXPECT_EQ(takeLog(), (Log{"trigger 3", "end 3"}));
}

TEST_F(gciCutscenePlayerTest, WhatMayPlayAlongsideFollowsTheCutsceneType)
{
    // Per running type 0-4 (and 5, an unknown one): the new cutscene types
    // accepted, the dialogue types accepted, the dialogue types it matches.
    struct Case
    {
        int32_t type;
        const char* cutscenes; // types 0..4
        const char* dialogs;   // types 0..2
        const char* matches;   // types 0..2
    };
    const Case cases[] = {
        {0, "..x..", "..x", "xxx"}, {1, "..x..", "..x", ".x."}, {2, "xxxxx", "xxx", "..x"},
        {3, "..x..", "..x", "..."}, {4, "xxxxx", "...", "..."}, {5, ".....", "...", "..."},
    };
    load();
    for (const Case& c : cases)
    {
        // The type changes after loading, so the rows hold only if the player reads it from the
        // cutscene at each question and keeps no copy from load time.
        cutscene->CutsceneType = c.type;
        for (int32_t t = 0; t < 5; ++t)
            EXPECT_EQ(player->allowsCutsceneAlongside(t), c.cutscenes[t] == 'x') << c.type << " " << t;
        for (int32_t d = 0; d < 3; ++d)
        {
            EXPECT_EQ(player->allowsDialogAlongside(d), c.dialogs[d] == 'x') << c.type << " " << d;
            EXPECT_EQ(player->matchesDialogType(d), c.matches[d] == 'x') << c.type << " " << d;
        }
    }
}

TEST_F(gciCutscenePlayerTest, TheActorIteratorWalksBoundObjectsAndEndsWithThePlayer)
{
    heroActor = gcoInstanceAs<gcoGameActor>(gciGacCutMaster::createWithArg(hero->getHandle()));
    addHandle(gciHandleInfo::ENGINE_OBJECT, -1, "Nobody");
    addHandle(gciHandleInfo::GAME_ACTOR, 0, "");
    load();
    std::vector<gcoGameObject*> all;
    // Without the filter there is one step per handle: the hero's actor, null for "Nobody", and
    // the actor again. The same actor reached through two handles is not merged. With the filter,
    // index 1 is passed over.
    for (gciGameActorIterator it(player, false); it.isValid(); it.next())
        all.push_back(it.current());
    EXPECT_EQ(all, (std::vector<gcoGameObject*>{heroActor, nullptr, heroActor}));
    std::vector<int32_t> indices;
    for (gciGameActorIterator it(player, true); it.isValid(); it.next())
        indices.push_back(it.getIndex());
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 2}));

    // An iterator may outlive its player. It then reports itself invalid, with index -1 and no
    // object, and does not reach into the destroyed player.
    gciGameActorIterator held(player, true);
    EXPECT_TRUE(held.isValid());
    player->release(true);
    player->destroy(gcoGameObject::kDestroyFree);
    player = nullptr;
    EXPECT_FALSE(held.isValid());
    EXPECT_EQ(held.getIndex(), -1);
    EXPECT_EQ(held.current(), nullptr);
}

TEST_F(gciCutscenePlayerTest, ACutsceneDestroyedBeforeItsPlayersLetsThemGo)
{
    // The key lasts until 6, so its context is still alive at 1.5 when the cutscene is destroyed.
    CutsceneTestKey* key = addKey(1.0f, 5.0f);
    key->makesContext = true;
    load();
    player->play();
    step(1.5f);
    ASSERT_EQ(player->getKeyContextCount(), 1);
    // Three players show the cutscene; the one in the middle of the list
    // goes first, the editor's is the last bound.
    gciGAcCutscenePlayer* gone = newPlayer();
    gone->loadCutscene(cutscene, gciCutscenePlaySettings());
    gciGAcCutscenePlayer* editor = newPlayer();
    editor->loadCutscene(cutscene, gciCutscenePlaySettings());
    // Marks the cutscene as edited. No update follows before the destruction, so the game's player
    // has not been suspended and still holds its running context.
    editor->setEditionMode(gciGAcCutscenePlayer::EDITION_CUTSCENE);
    ASSERT_TRUE(cutscene->isEditedByEditor());
    // Leaving from the middle must keep the list of bound players whole, because the cutscene has
    // to reach the remaining two when it goes.
    destroyPlayer(gone);

    takeLog();
    cutscene->destroy(gcoGameObject::kDestroyFree);
    // Keeps TearDown from destroying it a second time.
    cutscene = nullptr;
    // The running playback ended with its context stopped; the game's player
    // is finished, the editor's idle, neither keeps a binding.
    EXPECT_EQ(takeLog(), (Log{"context stop 1"}));
    for (gciGAcCutscenePlayer* each : {player, editor})
    {
        EXPECT_EQ(each->getCutscene(), nullptr);
        EXPECT_EQ(each->getKeyContextCount(), 0);
        EXPECT_EQ(each->getBoundCount(), 0);
        EXPECT_EQ(each->getNextBoundPlayer(), nullptr);
    }
    EXPECT_TRUE(player->isFinished());
    EXPECT_EQ(editor->getState(), gciGAcCutscenePlayer::IDLE);
    // Without a cutscene a frame and the editor's teardown touch nothing.
    step(1.0f);
    editor->update(nullptr, -1);
    EXPECT_TRUE(takeLog().empty());
    // The fixture does not know this player, so the test has to destroy it.
    destroyPlayer(editor);
}

TEST_F(gciCutscenePlayerTest, TheEditorsMarkFollowsItsPlayerToTheCutsceneItLoads)
{
    auto* other = static_cast<gciCutscene*>(gciCutscene::create());
    load();
    player->setEditionMode(gciGAcCutscenePlayer::EDITION_CUTSCENE);
    ASSERT_TRUE(cutscene->isEditedByEditor());
    // Loading another cutscene unbinds the player from the first. The edit mode belongs to the
    // player, so the mark moves along without setEditionMode being called again.
    player->loadCutscene(other, gciCutscenePlaySettings());
    EXPECT_FALSE(cutscene->isEditedByEditor());
    EXPECT_EQ(cutscene->getFirstBoundPlayer(), nullptr);
    EXPECT_TRUE(other->isEditedByEditor());
    EXPECT_EQ(other->getEditingPlayer(), player->getHandle());
    EXPECT_EQ(other->getFirstBoundPlayer(), player);
    // The player going takes the mark with it.
    renewPlayer();
    EXPECT_FALSE(other->isEditedByEditor());
    EXPECT_EQ(other->getFirstBoundPlayer(), nullptr);
    // The fixture destroys only its own cutscene; this one is left to the test.
    other->destroy(gcoGameObject::kDestroyFree);
}
} // namespace
