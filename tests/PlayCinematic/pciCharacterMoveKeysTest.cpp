// The keys that move characters in a cutscene: following a waypoint path,
// walking to an object, and the crossing keys that put the crossing
// character and its companions on a cross object's markers.
#include "PlayGame/GameStateFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayCinematic/pciCamPostProcessor.h"
#include "Play/PlayCinematic/pciChaFollowPathContext.h"
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"
#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciKeyActChaFollowPath.h"
#include "Play/PlayCinematic/pciKeyActCrossObjectEnd.h"
#include "Play/PlayCinematic/pciKeyActCrossObjectStart.h"
#include "Play/PlayCinematic/pciKeyMoveTo.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/World/pliCrossObjectWay.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "hostArchive.h"

#include <cmath>

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;

// Builds a hero at the origin and a cutscene with one animated object and one track, but leaves
// the loading to the tests. A test first places its waypoints, other characters and keys, then
// calls load(), and from then on runs the keys by hand through trigger, onSkip and onStop. What a
// key did is read from the hero's current order when it should walk, and from its position and yaw
// when it should jump.
class pciCharacterMoveKeysTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        hero = walker("hero", {0.0f, 0.0f, 0.0f});
        ZendelHost::EngineObject& engine = scene().createObject(*level, "Player");
        player = gcoInstanceAs<pciGAcCutscenePlayer>(pciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        ASSERT_NE(player, nullptr);
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        // Covers the keys of these tests, which lie between 0.5 and 1.5.
        cutscene->GlobalEndTime = 10.0f;
        auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        handle->HandleType = gciHandleInfo::ENGINE_OBJECT;
        // Must equal the name the hero was spawned with, since the handle finds it by that name.
        handle->Str1 = "hero";
        cutscene->addHandleInfo(handle);
        object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        object->ResCutObjID = 0;
        cutscene->addAnimatedObject(object);
        track = CommonCore::create<gciTrackAction>("tests", 1, 0, object, nullptr);
        // The cutscene is complete but not loaded yet, so bound() is of use only after load().
        object->addTrack(track);
    }
    void TearDown() override
    {
        // The player gives up the cutscene before both are destroyed; the way follows them, and
        // the base fixture with the level comes last.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        cutscene->destroy(gcoGameObject::kDestroyFree);
        // Null except in the crossing test, which creates the way itself and leaves its
        // destruction to this place.
        if (way)
            way->destroy(gcoGameObject::kDestroyFree);
        GameStateTest::TearDown();
    }
    // Spawns a character that is ready to take orders: components initialised, enabled and put in
    // place. Since it returns a value it can use only EXPECT, so a missing action controller is
    // reported without ending the test.
    pgmGAcCharacter* walker(const char* name, const zdVec3& at)
    {
        auto* made = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(made, nullptr);
        made->initComponents();
        made->setEnabled(true);
        made->setPosition(at);
        EXPECT_NE(made->getActionController(), nullptr);
        return made;
    }
    // Places one point of a path. The actor's name is formed from path and index, and both are
    // also set on the actor, so the three must agree. The ASSERT leaves this helper only; the
    // calling test goes on.
    void waypoint(const char* path, int32_t index, const zdVec3& at)
    {
        CommonCore::zdString name;
        pgmGAcWaypointPath::formatWaypointName(name, path, index, false);
        auto* made = gcoInstanceAs<pgmGAcWaypointPath>(spawn(*level, name.c_str(), "WaypointPath"));
        ASSERT_NE(made, nullptr);
        made->setPosition(at);
        made->setPathName(path);
        made->setIndex(index);
    }
    template <typename K> K* addKey(float time)
    {
        K* key = static_cast<K*>(K::create());
        key->Time = time;
        EXPECT_TRUE(track->addKey(key));
        return key;
    }
    // Call it once the keys are on the track. The second check makes sure the hero was found,
    // because the tests pass bound() on without looking at it.
    void load(const gciCutscenePlaySettings& settings = gciCutscenePlaySettings())
    {
        player->loadCutscene(cutscene, settings);
        ASSERT_NE(player->getBoundObject(0), 0u);
    }
    // Asked of the player every time and not stored, because the crossing test loads the cutscene
    // three times.
    gciBoundObject bound() const { return player->getBoundObject(0); }
    // The heading is the z part of the rotation, in radians.
    static float yawOf(const gcoGameActor* actor) { return actor->getRotation().z; }

    pgmGAcCharacter* hero = nullptr;
    pciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    gciAnimatedObj* object = nullptr;
    gciTrackAction* track = nullptr;
    pgmCrossObjectWay* way = nullptr;
};

TEST_F(pciCharacterMoveKeysTest, AFollowPathKeyHandsThePlayerAWalkAndAJumpEndsIt)
{
    // The path runs 500 along +X and then turns to run 800 along +Y. Its last point, (600, 800,
    // 0), is what the jumps below are measured from.
    waypoint("bridge", 0, {100.0f, 0.0f, 0.0f});
    waypoint("bridge", 1, {600.0f, 0.0f, 0.0f});
    waypoint("bridge", 2, {600.0f, 800.0f, 0.0f});
    auto* follow = addKey<pciKeyActChaFollowPath>(1.0f);
    load();
    pgmGCoCharacterActionController* actions = hero->getActionController();

    // An empty name only stops the character.
    EXPECT_TRUE(follow->trigger(player, bound()));
    // The trigger counts as success although no walk was handed over.
    EXPECT_EQ(player->getKeyContextCount(), 0);

    follow->TargetName = "bridge";
    EXPECT_TRUE(follow->trigger(player, bound()));
    EXPECT_TRUE(follow->trigger(player, bound()));
    ASSERT_EQ(player->getKeyContextCount(), 1) << "the same key replaces its walk";

    // The walk orders the character along the path; stopping it cancels
    // only what it ordered.
    pciChaFollowPathContext context(follow);
    // This walk is driven by the test itself, apart from the one the player already holds for the
    // same key.
    ASSERT_TRUE(context.start(player));
    EXPECT_FALSE(context.isFinished(player, 0.0f));
    ASSERT_TRUE(context.update(player, 1.0f, 1.1f));
    // An order carries the address of whoever gave it. That mark lets a walk recognise its own
    // order later on.
    EXPECT_EQ(actions->getCurrentOrder().requester, &context);
    // The test sets no speed, so 80 is what the key brings by itself.
    EXPECT_EQ(actions->getCurrentOrder().speed, 80.0f);
    pciChaFollowPathContext other(follow);
    // Made from the same key but at another address, and never started, so the running order is
    // not its own and stays.
    other.stop(player);
    EXPECT_EQ(actions->getCurrentOrder().requester, &context);
    context.stop(player);
    EXPECT_EQ(actions->getCurrentOrder().requester, nullptr);

    // A jump leaves the character Distance from the last waypoint, on the
    // side Orientation gives (0: along -Y), facing the waypoint.
    struct Case
    {
        float orientationDegrees;
        // The test never sets Distance, and the results show 250: at 0 degrees y is 800 - 250 =
        // 550, at 90 degrees x is 600 + 250 = 850. The waypoint's z of 0 becomes 50 because of the
        // lift.
        zdVec3 expected;
        // The character looks back at the waypoint: from (600, 550) that is +Y, a yaw of pi / 2,
        // and from (850, 800) it is -X, a yaw of pi.
        float yaw;
    } cases[] = {
        {0.0f, {600.0f, 550.0f, 50.0f}, 1.5707964f},
        {90.0f, {850.0f, 800.0f, 50.0f}, 3.1415927f},
    };
    gcoPropertyInterface properties;
    for (const Case& c : cases)
    {
        // The property takes degrees, so 90 moves the place by a quarter turn around the waypoint.
        ASSERT_TRUE(properties.setFloat(follow, "CUTSCENE\\Orientation", c.orientationDegrees));
        EXPECT_TRUE(follow->onSkip(player, bound(), false));
        const zdVec3 at = hero->getPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-2f) << c.orientationDegrees;
        EXPECT_NEAR(at.y, c.expected.y, 1e-2f) << c.orientationDegrees;
        EXPECT_NEAR(at.z, c.expected.z, 1e-2f) << "lifted, no ground below";
        // Compared without its sign, because pi and -pi are the same heading.
        EXPECT_NEAR(std::fabs(yawOf(hero)), c.yaw, 1e-3f) << c.orientationDegrees;
    }
    follow->TargetName = "nowhere";
    // A path without waypoints gives the jump no place to go, so it fails even for a key that was
    // already reached.
    EXPECT_FALSE(follow->onSkip(player, bound(), true));
}

TEST_F(pciCharacterMoveKeysTest, AMoveToKeyWalksToItsTargetOrAPointAroundIt)
{
    pgmGAcCharacter* guard = walker("guard", {1000.0f, 0.0f, 0.0f});
    auto* move = addKey<pciKeyMoveTo>(1.0f);
    load();
    pgmGCoCharacterActionController* actions = hero->getActionController();
    move->TargetName = "guard";
    EXPECT_TRUE(move->trigger(player, bound()));
    zdVec3 goal;
    // The order stores a request and not a fixed point, so the goal has to be computed from it. It
    // comes out at the guard's x of 1000.
    ASSERT_TRUE(actions->getCurrentOrder().request.computeDestination(hero, nullptr, goal, nullptr));
    EXPECT_NEAR(goal.x, 1000.0f, 1e-2f);

    struct Case
    {
        // The table is in degrees for reading; the field itself takes radians, hence the factor pi
        // / 180 in the loop.
        float distance, orientationDegrees;
        zdVec3 expected;
        float yaw;
    } cases[] = {
        // Not above 0: the target's own place, facing its heading (+X).
        {-1.0f, 0.0f, {1000.0f, 0.0f, 0.0f}, 0.0f},
        // 100 ahead of the target: the local (0, 100) is its first axis.
        {100.0f, 0.0f, {1100.0f, 0.0f, 0.0f}, 0.0f},
        // Turned a quarter: to its left (+Y), facing away from it.
        {100.0f, 90.0f, {1000.0f, 100.0f, 0.0f}, 1.5707964f},
    };
    for (const Case& c : cases)
    {
        move->Distance = c.distance;
        move->Orientation = c.orientationDegrees * 0.017453292f;
        // Every place is worked out from the guard, so the three jumps do not depend on where the
        // one before left the hero.
        EXPECT_TRUE(move->onSkip(player, bound(), false));
        const zdVec3 at = hero->getPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-2f) << c.distance << " " << c.orientationDegrees;
        EXPECT_NEAR(at.y, c.expected.y, 1e-2f) << c.distance << " " << c.orientationDegrees;
        EXPECT_NEAR(yawOf(hero), c.yaw, 1e-3f) << c.distance << " " << c.orientationDegrees;
    }
    EXPECT_FALSE(actions->getCurrentOrder().request.target.isValid()) << "the jump cancelled the walk";

    // A name that finds no actor leaves everything as it is, even the walk.
    EXPECT_TRUE(move->trigger(player, bound()));
    // The walk was ordered while the name was still good. Only then is the name changed, so there
    // is a running order that the failed calls could have disturbed.
    move->TargetName = "nobody";
    const zdVec3 before = hero->getPosition();
    // A rewind looks for the target as well, and without it answers false instead of cancelling
    // the walk.
    EXPECT_FALSE(move->onStop(player, bound()));
    EXPECT_FALSE(move->onSkip(player, bound(), false));
    EXPECT_EQ(hero->getPosition(), before);
    EXPECT_TRUE(actions->getCurrentOrder().request.target.isValid());
    (void)guard;

    // The speed presets are a view of MaxSpeed.
    gcoPropertyInterface properties;
    // 80 reads as preset 1 and 400 as preset 3. 250.9 still counts as preset 2, so the speed need
    // not be a whole number, and 120 fits none and reads as 0, the custom entry.
    const struct
    {
        float speed;
        int32_t preset;
    } presets[] = {{80.0f, 1}, {250.9f, 2}, {400.0f, 3}, {120.0f, 0}};
    for (const auto& p : presets)
    {
        move->MaxSpeed = p.speed;
        EXPECT_EQ(move->getSpeedPreset(), p.preset) << p.speed;
    }
    // MaxSpeed still holds 120 from the last turn of the loop, and choosing 0 leaves it there.
    move->setSpeedPreset(0);
    EXPECT_EQ(move->MaxSpeed, 120.0f) << "Custom changes nothing";
    // The way back agrees with the table: preset 3 writes the same 400 that was read as 3.
    move->setSpeedPreset(3);
    EXPECT_EQ(move->MaxSpeed, 400.0f);
}

TEST_F(pciCharacterMoveKeysTest, MoveKeysKeepTheirFieldsThroughArchivesAndCopies)
{
    // No cutscene is loaded in this test; the keys are made on their own and never join a track.
    auto* follow = static_cast<pciKeyActChaFollowPath*>(pciKeyActChaFollowPath::create());
    follow->TargetName = "bridge";
    follow->Distance = 120.0f;
    follow->Orientation = 0.5f;
    follow->AvoidCharacters = true;
    follow->PathMethod = pciKeyActChaMove::PATHFIND_STRICT;
    ZendelHost::Archive archive;
    // One serialize function serves both directions, and the archive's mode decides which. Reading
    // into a second key shows that the values came through the archive.
    archive.startWriting();
    ASSERT_TRUE(follow->serialize(archive));
    archive.startReading();
    auto* read = static_cast<pciKeyActChaFollowPath*>(pciKeyActChaFollowPath::create());
    ASSERT_TRUE(read->serialize(archive));
    EXPECT_STREQ(read->TargetName.c_str(), "bridge");
    EXPECT_EQ(read->Distance, 120.0f);
    EXPECT_EQ(read->Orientation, 0.5f);
    EXPECT_TRUE(read->AvoidCharacters);
    EXPECT_EQ(read->PathMethod, pciKeyActChaMove::PATHFIND_STRICT);
    auto* copy = static_cast<pciKeyActChaFollowPath*>(pciKeyActChaFollowPath::create());
    // The target must exist already: copyInto fills a key and does not create one.
    ASSERT_TRUE(follow->copyInto(copy));
    EXPECT_EQ(copy->Distance, 120.0f);
    EXPECT_TRUE(copy->AvoidCharacters);

    // A move-to key saved before the path method existed found its route.
    auto* old = static_cast<pciKeyMoveTo*>(pciKeyMoveTo::create());
    using Entry = ZendelHost::Archive::Entry;
    ZendelHost::Archive oldArchive;
    // This version 2 archive has no entries for OrientationTime and PathMethod. The two checks
    // further down show what reading puts there instead: -1 and PATHFIND.
    oldArchive.assign({Entry::integerValue("KeyMoveToClassVersion", 2), Entry::textValue("TargetName", "gate"),
                       Entry::realValue("MaxSpeed", 250.0f), Entry::realValue("SlidingDistance", 10.0f),
                       Entry::realValue("Distance", 30.0f), Entry::realValue("Orientation", 1.0f)});
    oldArchive.startReading();
    ASSERT_TRUE(old->serialize(oldArchive));
    EXPECT_STREQ(old->TargetName.c_str(), "gate");
    EXPECT_EQ(old->Distance, 30.0f);
    EXPECT_EQ(old->OrientationTime, -1.0f);
    EXPECT_EQ(old->PathMethod, pciKeyActChaMove::PATHFIND);
    // None of the four keys belongs to a track, so nothing else would destroy them. The casts
    // bring the two classes to their common base for one loop.
    for (gcoGameObject* key : {static_cast<gcoGameObject*>(follow), static_cast<gcoGameObject*>(read),
                               static_cast<gcoGameObject*>(copy), static_cast<gcoGameObject*>(old)})
        key->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(pciCharacterMoveKeysTest, CrossingKeysPutThePartyOnTheWayMarkersAndCutTheCamera)
{
    pgmGAcGameState* party = pgmGAcGameState::createInWorld(level);
    ASSERT_NE(party, nullptr);
    pgmGAcCharacter* companion = walker("companion", {-500.0f, -500.0f, 0.0f});
    pgmGAcCharacter* straggler = walker("straggler", {-700.0f, -700.0f, 0.0f});
    // The order of these two calls matters: the markers go to companions by their place in the
    // party, and there is a marker for the first one only.
    ASSERT_TRUE(party->addCompanion(companion));
    ASSERT_TRUE(party->addCompanion(straggler));
    gcoGameActor* window = spawn(*level, "window", "GameActorInstanciable");
    ASSERT_NE(window, nullptr);
    window->setPosition({200.0f, 0.0f, 0.0f});
    // Start, end and the first companion's marker; none for the second.
    auto* markers = m_builder.createArray<pliInteractionMarker>(3);
    // Offsets along x from the window at 200, which puts the start at 200 - 50 = 150, the end at
    // 200 + 100 = 300 and the first companion at 200 + 150 = 350.
    const float offsets[3] = {-50.0f, 100.0f, 150.0f};
    for (int32_t i = 0; i < 3; ++i)
    {
        // The marker types are numbered from 1 here: 1 is the start, 2 the end and 3 the first
        // companion.
        markers[i].type = static_cast<pliLibEInteractionMarkerType>(i + 1);
        ASSERT_TRUE(markers[i].node.assign("ROOT"));
        markers[i].translation.x = offsets[i];
    }
    auto* definition = m_builder.create<pliCrossObjectWay>();
    definition->markers.set(markers, 3);
    way = CommonCore::create<pgmCrossObjectWay>("tests", 1);
    ASSERT_NE(way, nullptr);
    // The way takes its markers from the definition and its place in the world from the window.
    way->setDefinition(definition, 0, window);
    pgmEffectContext effect(hero);
    // This is the route from key to way: the settings point to the effect, the effect carries the
    // way as an object parameter, and the key looks it up through the player.
    ASSERT_TRUE(effect.getHeader().addObjectParam(way));
    // A scale other than 1 makes it visible if placing the hero on a marker overwrote it. It does
    // not stretch the marker's offset either.
    hero->setScale({2.0f, 2.0f, 2.0f});

    auto* start = addKey<pciKeyActCrossObjectStart>(0.5f);
    auto* end = addKey<pciKeyActCrossObjectEnd>(1.5f);
    gciCutscenePlaySettings settings;
    settings.effectContext = &effect;
    load(settings);
    // Without its launching effect a crossing key finds no way.
    {
        // The cutscene is loaded again with empty settings for one failing trigger, then once more
        // with the effect, so the rest of the test runs with the way in reach.
        gciCutscenePlaySettings none;
        player->loadCutscene(cutscene, none);
        EXPECT_FALSE(start->trigger(player, bound()));
        player->loadCutscene(cutscene, settings);
    }
    // Added after the last loading and kept as plain pointers, so the test can ask whether a cut
    // is pending and how many characters were snapped.
    auto* cuts = CommonCore::create<pciCamPostProcessor>("tests", 1);
    auto* positions = CommonCore::create<pciChaPositionPostProcessor>("tests", 1);
    ASSERT_TRUE(player->getPostProcessors().add(cuts));
    ASSERT_TRUE(player->getPostProcessors().add(positions));
    // The crossing keys set the view mode on this global manager, so it has to be there before the
    // first successful trigger.
    pmaGameStateManager::setInstance(pmaGameStateManager::create());
    pmaGameStateManager* manager = pmaGameStateManager::getInstanceDirect();
    ASSERT_NE(manager, nullptr);

    // Gliding: no cut is asked for.
    start->CameraSmooth = true;
    // The hero goes from the origin to the start marker at 150, and the view mode becomes 1. The
    // end key later turns it into 3.
    EXPECT_TRUE(start->trigger(player, bound()));
    EXPECT_FALSE(cuts->isCutPending());
    EXPECT_NEAR(hero->getPosition().x, 150.0f, 1e-2f);
    EXPECT_NEAR(hero->getScale().x, 2.0f, 1e-5f) << "the character keeps its scale";
    EXPECT_EQ(manager->getCinematicViewMode(), 1);
    start->CameraSmooth = false;
    // The skip does the start's work even for a key already reached. No cut was pending before, so
    // the one found now was asked for by this call.
    EXPECT_TRUE(start->onSkip(player, bound(), true));
    EXPECT_TRUE(cuts->isCutPending());

    // While the editor edits the cutscene the keys do nothing.
    hero->setPosition({0.0f, 0.0f, 0.0f});
    // The hero was moved back to 0 first, because a working end key would put it at 300 and the
    // difference shows that nothing was done. The trigger still answers true.
    player->setEditionMode(gciGAcCutscenePlayer::EDITION_CUTSCENE);
    EXPECT_TRUE(end->trigger(player, bound()));
    EXPECT_EQ(hero->getPosition().x, 0.0f);
    player->setEditionMode(gciGAcCutscenePlayer::EDITION_NONE);

    // The end puts the hero and the first companion on their markers (the
    // second has none) and gives gravity back; without a game camera the
    // key stops before the camera hand-over.
    pgmCharacterState* state = hero->getCharacterState();
    // Set to 1 by hand so that a change can be seen. Whatever the name suggests, the key gives
    // gravity back by bringing this value to 0.
    state->setStateValue(pliECharacterStateType_ALLOW_GRAVITY, 1);
    // False does not mean that nothing happened here: positions, gravity state and view mode are
    // already changed when the key stops for want of a camera.
    EXPECT_FALSE(end->trigger(player, bound()));
    EXPECT_NEAR(hero->getPosition().x, 300.0f, 1e-2f);
    EXPECT_NEAR(companion->getPosition().x, 350.0f, 1e-2f);
    // Without a marker of its own the second companion is left where it was, and it is not counted
    // among the snapped characters.
    EXPECT_NEAR(straggler->getPosition().x, -700.0f, 1e-2f);
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_ALLOW_GRAVITY), 0);
    EXPECT_EQ(manager->getCinematicViewMode(), 3);
    EXPECT_EQ(positions->getSnappedCount(), 2) << "the hero and the placed companion, each once";

    // With the post-processors off gravity stays as it was.
    state->setStateValue(pliECharacterStateType_ALLOW_GRAVITY, 1);
    player->getPostProcessors().setEnabled(false);
    end->trigger(player, bound());
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_ALLOW_GRAVITY), 1);
    // The manager is global and TearDown leaves it alone, so the test takes it down itself.
    pmaGameStateManager::destroyInstance();
}
} // namespace
