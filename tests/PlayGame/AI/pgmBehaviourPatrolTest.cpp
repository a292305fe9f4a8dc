// Patrols: the speed presets, the start waypoint, following the path, action
// waypoints taken with their chance and held while their action plays, the
// random hops, and the progress saved and taken up again.
#include "PlayGame/GameStateFixture.h"
#include "support/RandomDraws.h"

#include "Common/CommonCore/zdRandom.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/AI/pgmBehaviourPatrol.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourPatrol.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "hostArchive.h"

#include <string>
#include <vector>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// The fixture sets up one library action, a character definition able to play it, a square path of
// four waypoints and a guard. Nothing here walks a character along: a test puts it somewhere with
// setPosition() and calls update() on the patrol, which then judges from that position whether it
// has arrived.
class PatrolTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the builder, the level and load() used below
        // come from it.
        GameStateTest::SetUp();
        // "look": the gesture played at action waypoints.
        auto* actions = m_builder.createArray<pliActionInfo>(1);
        // The same text "look" names the entry in the character's action list further down. That
        // match is what leads from a waypoint's action type to this library action, so the two
        // must change together.
        actions[0].id_action.setName(m_builder.text("look"));
        actions[0].slotType = pliEAnimationSlotType_ACTION;
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, 1);
        // rebuild() runs once the entries are set and before the library is handed to load(). A
        // failure stops the set-up here, as no action test could mean anything without it.
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));

        character = m_builder.create<pliCharacter>();
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_NORMAL;
        auto* list = m_builder.createArray<pliActionCharacter>(1);
        EXPECT_TRUE(list[0].name.assign("look"));
        // NORMAL is the type the tests give to waypoints[1] with setActionType(). Stance, type and
        // name together let the patrol find "look".
        list[0].type = pliLibEActionType_NORMAL;
        stances[0].actions.set(list, 1);
        character->stances.set(stances, 1);

        // A square path "round": 0 (0,0), 1 (1000,0), 2 (1000,1000), 3 (0,1000).
        const zdVec3 corners[] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
        // The corners are numbered in array order, so waypoints[i] is the waypoint of index i and
        // a patrol's target index can be used directly on this array.
        for (int32_t i = 0; i < 4; ++i)
            waypoints[i] = waypoint("round", i, corners[i]);
        guard = walker("guard", {900, 900, 0});
    }
    // Path name and index are set on the actor as well as written into its name. The stop radius
    // of 50 decides what counts as arrived: a character at (10, 10) is about 14 units from corner
    // 0, and one at (990, 10) is as far from corner 1, so both are there.
    pgmGAcWaypointPath* waypoint(const char* path, int32_t index, const zdVec3& at)
    {
        CommonCore::zdString name;
        pgmGAcWaypointPath::formatWaypointName(name, path, index, false);
        auto* made = gcoInstanceAs<pgmGAcWaypointPath>(spawn(*level, name.c_str(), "WaypointPath"));
        // EXPECT is used in these helpers because gtest's ASSERT macros return without a value and
        // do not compile in a function that returns a pointer.
        EXPECT_NE(made, nullptr);
        made->setPosition(at);
        made->setPathName(path);
        made->setIndex(index);
        made->setStopRadius(50.0f);
        return made;
    }
    void TearDown() override
    {
        // Patrols point to the characters that own them, so they are destroyed before the base
        // fixture takes down the rest.
        for (pgmBehaviourPatrol* patrol : patrols)
            pgmBehaviour::destroyBehaviour(patrol);
        GameStateTest::TearDown();
    }

    pgmGAcCharacter* walker(const char* name, const zdVec3& at)
    {
        auto* made = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(made, nullptr);
        made->setPosition(at);
        made->setCharacterElement(character);
        made->initComponents();
        made->setEnabled(true);
        made->setCharacterElement(character);
        // The patrol sends its orders and actions through this controller, and the tests
        // dereference it without asking again.
        EXPECT_NE(made->getActionController(), nullptr);
        return made;
    }
    // The path is "round" unless a test assigns another name afterwards. Each call makes a new
    // definition, so a test may change its fields without touching another patrol.
    pliBehaviourPatrol* definition(pliLibEPatrolStartWaypoint start,
                                   pliLibEPatrolWaypointChoice choice = pliLibEPatrolWaypointChoice_FOLLOW_PATH)
    {
        auto* made = m_builder.create<pliBehaviourPatrol>();
        EXPECT_TRUE(made->pathName.assign("round"));
        made->startWaypoint = start;
        made->waypointChoice = choice;
        return made;
    }
    // The runtime class is chosen from the definition and then cast without a check, so the
    // definition has to be a patrol's. The patrol goes into the list that TearDown() destroys, and
    // a test must not destroy it itself.
    pgmBehaviourPatrol* patrol(pgmGAcCharacter* owner, const pliBehaviourPatrol* patrolDefinition)
    {
        auto* made = static_cast<pgmBehaviourPatrol*>(pgmBehaviour::createForDefinition(patrolDefinition));
        EXPECT_NE(made, nullptr);
        made->setOwner(owner);
        made->setDefinition(patrolDefinition);
        patrols.push_back(made);
        return made;
    }
    // Where the character's current order sends it.
    static zdVec3 destination(pgmGAcCharacter* owner)
    {
        // The destination is computed from the order the character holds, not read from the
        // patrol, so a test sees where the character was really sent. It needs a current order
        // with a valid target.
        const pgmDisplacementOrder& order = owner->getActionController()->getCurrentOrder();
        zdVec3 at;
        EXPECT_TRUE(order.request.computeDestination(owner, nullptr, at, nullptr));
        return at;
    }
    // The patrol of the guard following the path, heading for waypoint 1.
    pgmBehaviourPatrol* followingToward1()
    {
        // This is within the stop radius of waypoint 0, so the activation picks GO_TO_FIRST and a
        // single update already counts as arrived and changes to FOLLOW_PATH.
        guard->setPosition({10, 10, 0});
        pgmBehaviourPatrol* walking = patrol(guard, definition(pliLibEPatrolStartWaypoint_FIRST));
        walking->onActivate();
        walking->update(&frame);
        EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_FOLLOW_PATH);
        return walking;
    }

    pliCharacter* character = nullptr;
    pgmGAcWaypointPath* waypoints[4] = {};
    pgmGAcCharacter* guard = nullptr;
    // Kept in order of creation, which the tests use: patrols[0] is the first one made and
    // patrols.back() the latest.
    std::vector<pgmBehaviourPatrol*> patrols;
    gcoFrameData frame;
};
} // namespace

TEST_F(PatrolTest, SpeedPresetsAndTheStatesOfAPatrol)
{
    const struct
    {
        pliLibEPathMoveSpeed preset;
        float speed;
    } rows[] = {{pliLibEPathMoveSpeed_WALK, 80.0f},
                {pliLibEPathMoveSpeed_RUN, 250.0f},
                {pliLibEPathMoveSpeed_SPRINT, 400.0f},
                {pliLibEPathMoveSpeed_CUSTOM, 123.0f}};
    for (const auto& row : rows)
    {
        pliBehaviourPatrol* made = definition(pliLibEPatrolStartWaypoint_FIRST);
        made->speedPreset = row.preset;
        // Every row gets the custom speed, not just the CUSTOM one. A preset that let it through
        // would show: WALK must answer 80 although 123 is set.
        made->speed = 123.0f;
        EXPECT_FLOAT_EQ(patrol(guard, made)->getSpeed(), row.speed) << row.preset;
    }
    // NONE and the six patrol states fill the states controller.
    const pgmBehaviourStatesController& states = patrols[0]->getStates();
    // Slot 0 holds NONE, and the check below relies on the six patrol keys being consecutive: slot
    // 1 is GO_TO_FIRST and slot 6 is GO_TO_FIRST + 5, which is ACTION.
    ASSERT_EQ(states.getStateCount(), 7);
    for (int32_t i = 1; i < 7; ++i)
        EXPECT_EQ(states.getState(i)->key, pgmBehaviourStateKey_GO_TO_FIRST + i - 1);
    EXPECT_EQ(patrols[0]->getPathController().getPathName(), "round");
    EXPECT_TRUE(patrols[0]->hasSavedState());
}

TEST_F(PatrolTest, TheFirstActivationWalksToTheStartWaypointThenFollowsThePath)
{
    const struct
    {
        pliLibEPatrolStartWaypoint start;
        pliLibEPatrolWaypointChoice choice;
        int32_t state;
        int32_t target;
        int32_t afterArrival;
    } rows[] = {
        {pliLibEPatrolStartWaypoint_FIRST, pliLibEPatrolWaypointChoice_FOLLOW_PATH, pgmBehaviourStateKey_GO_TO_FIRST, 0,
         pgmBehaviourStateKey_FOLLOW_PATH},
        // From (1100, 950) the nearest is 2, and the guard does not stand
        // past it on the way to 3 (else 3 would be taken).
        {pliLibEPatrolStartWaypoint_NEAREST, pliLibEPatrolWaypointChoice_FOLLOW_PATH,
         pgmBehaviourStateKey_GO_TO_NEAREST, 2, pgmBehaviourStateKey_FOLLOW_PATH},
        // A random pick (-1: whichever index the seeded draw gives).
        {pliLibEPatrolStartWaypoint_FIRST, pliLibEPatrolWaypointChoice_RANDOM, pgmBehaviourStateKey_GO_TO_RANDOM, -1,
         pgmBehaviourStateKey_GO_TO_RANDOM},
    };
    pgmCharacterState& state = *guard->getCharacterState();
    // Starting from 1 makes both changes visible: the activation has to lower the value to 0 and
    // the deactivation has to bring back 1.
    state.setStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, 1);
    for (const auto& row : rows)
    {
        // The distance to waypoint 2 is about 112, against about 955 to waypoint 1 and 1101 to
        // waypoint 3. It is also outside every stop radius, so the first update cannot count as an
        // arrival.
        guard->setPosition({1100, 950, 0});
        // The fixed seed makes the random row repeatable while leaving the index it gives out of
        // the test.
        CommonCore::randomSeed(1);
        pgmBehaviourPatrol* walking = patrol(guard, definition(row.start, row.choice));
        walking->onActivate();
        EXPECT_FALSE(walking->isFirstStart());
        EXPECT_EQ(walking->getState(), row.state) << row.start;
        EXPECT_EQ(walking->getStates().getCurrentKey(), row.state);
        const int32_t target = walking->getTargetIndex();
        if (row.target >= 0)
        {
            EXPECT_EQ(target, row.target);
        }
        // The target is used as an index into waypoints below, so a patrol without a target must
        // end the test here.
        ASSERT_GE(target, 0);
        // While it heads for a single waypoint the patrol itself is the requester of the order.
        // Once it follows the path, the order carries the path controller instead, as checked
        // after the arrival.
        EXPECT_EQ(guard->getActionController()->getCurrentOrder().requester, walking);
        EXPECT_EQ(destination(guard), waypoints[target]->getPosition());
        EXPECT_EQ(state.getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), 0) << "not pushed aside";

        // Not there yet: it keeps walking.
        walking->update(&frame);
        EXPECT_EQ(walking->getState(), row.state);
        // Arrived: it follows the path from there (the path's point and its
        // own order), or hops on to another random waypoint.
        guard->setPosition(waypoints[target]->getPosition());
        walking->update(&frame);
        EXPECT_EQ(walking->getState(), row.afterArrival);
        if (row.afterArrival == pgmBehaviourStateKey_FOLLOW_PATH)
        {
            // The target index belongs to the GO_TO states and is cleared on the change. The path
            // controller takes over with the waypoint just reached, not with the one after it.
            EXPECT_EQ(walking->getTargetIndex(), -1);
            EXPECT_EQ(walking->getPathController().getWaypointIndex(), target);
            EXPECT_EQ(guard->getActionController()->getCurrentOrder().controller, &walking->getPathController());
        }
        else
            EXPECT_NE(walking->getTargetIndex(), target) << "a random hop does not repeat itself";

        // The rows share one guard, so each has to end by giving back the flag and the order;
        // otherwise the next row would start with the flag at 0.
        walking->onDeactivate();
        EXPECT_EQ(state.getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), 1);
        EXPECT_FALSE(guard->getActionController()->getCurrentOrder().request.target.isValid());
    }
}

TEST_F(PatrolTest, ARandomPickThatRepeatsFallsBackToANeighbour)
{
    // On a path of two waypoints every draw truncates to 0: the second pick
    // draws twice, then takes the waypoint after the current one.
    waypoint("pair", 0, {0, 0, 0});
    waypoint("pair", 1, {500, 0, 0});
    pliBehaviourPatrol* pair = definition(pliLibEPatrolStartWaypoint_FIRST);
    EXPECT_TRUE(pair->pathName.assign("pair"));
    pgmBehaviourPatrol* walking = patrol(guard, pair);
    // No random waypoint has been taken yet, so there is nothing to repeat and index 0 is accepted
    // at once. The second call meets its own last index and has to fall back to 0 + 1.
    walking->goToRandom();
    EXPECT_EQ(walking->getLastRandomIndex(), 0);
    walking->goToRandom();
    EXPECT_EQ(walking->getLastRandomIndex(), 1);
    EXPECT_EQ(walking->getTargetIndex(), 1);
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_GO_TO_RANDOM);
}

TEST_F(PatrolTest, ARandomPickOnALevelsLargestWaypointIndexStaysInRange)
{
    // A level may number a path's only waypoint with the largest index; the
    // top draw times it reaches 2^31, held at that index, which names no
    // waypoint: the patrol stays where it is.
    pgmGAcWaypointPath* lone = waypoint("lone", 0, {0, 0, 0});
    // The waypoint is made with index 0 and renumbered afterwards, so the largest index does not
    // have to go through the helper's name formatting.
    lone->setIndex(INT32_MAX);
    pliBehaviourPatrol* path = definition(pliLibEPatrolStartWaypoint_FIRST);
    EXPECT_TRUE(path->pathName.assign("lone"));
    pgmBehaviourPatrol* walking = patrol(guard, path);
    // This fixes the next draw, so no other draw may come between it and goToRandom().
    ZendelTest::seedNextDraw(CommonCore::kRandomMax);
    walking->goToRandom();
    EXPECT_EQ(walking->getLastRandomIndex(), -1);
    EXPECT_NE(walking->getState(), pgmBehaviourStateKey_GO_TO_RANDOM);
}

TEST_F(PatrolTest, AnActionWaypointIsTakenWithItsChanceAndHeldWhileItsActionPlays)
{
    waypoints[1]->setWaypointType(pgmGAcWaypointPath::kTypeAction);
    waypoints[1]->setActionType(pliLibEActionType_NORMAL);
    // With chance 0 no draw can take the waypoint and with chance 1 none can miss it, so this test
    // needs no seed.
    waypoints[1]->setActionChance(0.0f);
    pgmBehaviourPatrol* walking = followingToward1();
    pgmGCoCharacterActionController& actions = *guard->getActionController();

    // Chance 0: passed by.
    guard->setPosition({990, 10, 0});
    walking->update(&frame);
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_FOLLOW_PATH);
    EXPECT_EQ(actions.getCurrentAction(), nullptr);

    // Chance 1: the action plays and the waypoint is taken.
    waypoints[1]->setActionChance(1.0f);
    walking->update(&frame);
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_ACTION);
    EXPECT_EQ(walking->getStateBeforeAction(), pgmBehaviourStateKey_FOLLOW_PATH);
    EXPECT_EQ(walking->getCurrentActionIndex(), 1);
    ASSERT_NE(walking->getActionToPlay(), nullptr);
    EXPECT_STREQ(walking->getActionToPlay()->getId(), "look");
    ASSERT_NE(actions.getCurrentAction(), nullptr);
    EXPECT_EQ(actions.getCurrentAction()->getActionData(), walking->getActionToPlay());
    EXPECT_FALSE(waypoints[1]->isAvailable());

    // Another patrol there may not play it meanwhile.
    pgmGAcCharacter* other = walker("other", {990, 10, 0});
    pgmBehaviourPatrol* second = patrol(other, definition(pliLibEPatrolStartWaypoint_FIRST));
    // The second patrol is put on the path directly, without an activation. It then answers two
    // separate questions: whether the waypoint is to be taken, which chance 1 settles, and whether
    // its action can be played, which the first patrol's hold prevents.
    second->startFollowPath();
    EXPECT_TRUE(second->shouldTakeActionPoint());
    EXPECT_FALSE(second->canPlayAction());

    // Still playing: it waits; ended: the path goes on and the waypoint is free.
    walking->update(&frame);
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_ACTION);
    // The test does not step the action controller, so it sets the phase by hand to stand for an
    // action played to its end.
    actions.getCurrentAction()->phase = pgmActionPhase_ENDED;
    walking->update(&frame);
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_FOLLOW_PATH);
    EXPECT_EQ(walking->getStateBeforeAction(), pgmBehaviourStateKey_NONE);
    EXPECT_TRUE(waypoints[1]->isAvailable());

    // Just used: not taken again while the patrol is still there.
    actions.setCurrentAction(nullptr, false);
    walking->update(&frame);
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_FOLLOW_PATH);
    EXPECT_EQ(walking->getCurrentActionIndex(), 1);

    // A waypoint naming an actor sends the patrol there first; deactivated
    // in ACTION, the patrol gives the waypoint back and clears its action.
    auto* bench = spawn(*level, "bench", "WaypointPath");
    ASSERT_NE(bench, nullptr);
    bench->setPosition({1000, -300, 0});
    ASSERT_TRUE(waypoints[1]->setAssociatedObject("bench"));
    // The waypoint is reserved from the moment the patrol sets out for the bench, not just from
    // the start of the action, so no other patrol can take it during the walk.
    second->update(&frame);
    EXPECT_EQ(second->getState(), pgmBehaviourStateKey_GO_TO_ACTION_POINT);
    EXPECT_FALSE(waypoints[1]->isAvailable());
    EXPECT_EQ(destination(other), bench->getPosition());
    second->update(&frame);
    EXPECT_EQ(second->getState(), pgmBehaviourStateKey_GO_TO_ACTION_POINT);
    other->setPosition(bench->getPosition());
    second->update(&frame);
    EXPECT_EQ(second->getState(), pgmBehaviourStateKey_ACTION);
    ASSERT_NE(other->getActionController()->getCurrentAction(), nullptr);
    second->onDeactivate();
    EXPECT_TRUE(waypoints[1]->isAvailable());
    EXPECT_EQ(other->getActionController()->getCurrentAction(), nullptr);
}

TEST_F(PatrolTest, ProgressIsSavedAndTakenUpAgainAsFarAsTheSavedVersionHoldsIt)
{
    waypoints[1]->setActionType(pliLibEActionType_NORMAL);
    pliBehaviourPatrol* first = definition(pliLibEPatrolStartWaypoint_FIRST);
    pgmBehaviourPatrol* playing = patrol(guard, first);
    playing->onActivate();
    // playWaypointAction() works on the target waypoint. Called directly, it needs neither the
    // waypoint's action type kind nor its chance, just the NORMAL action type set above.
    playing->setTargetIndex(1);
    ASSERT_TRUE(playing->playWaypointAction());
    // GO_TO_RANDOM is neither a new patrol's NONE nor the GO_TO_FIRST that this activation chose,
    // so finding it after a read proves that it came from the archive.
    playing->setStateBeforeAction(pgmBehaviourStateKey_GO_TO_RANDOM);
    ZendelHost::Archive written;
    written.startWriting();
    ASSERT_TRUE(playing->serializeState(written));
    // States and actions are saved by name and not by number, which is why a saved text can turn
    // out to name nothing the patrol holds.
    EXPECT_EQ(written.findValue("state")->text, "ACTION");
    EXPECT_EQ(written.findValue("actionToPlay")->text, "look");
    // The deactivation frees the guard and the waypoint for the patrols below. The patrol still
    // names its action afterwards, and the comparisons further down count on that.
    playing->onDeactivate();

    const struct
    {
        int64_t version;
        bool progress; // indices, states and the action
        bool firstStart;
    } rows[] = {{4, true, true}, {3, true, true}, {2, true, false}, {1, false, false}};
    for (const auto& row : rows)
    {
        ZendelHost::Archive archive;
        archive.assign(written.entries());
        // Only the version number is changed; all entries written stay in the archive. The reader
        // must therefore pass over, by version, what that version did not hold, even though the
        // entry is there.
        archive.setIntegers("pgmBehaviourPatrolClassVersion", row.version);
        archive.startReading();
        pgmBehaviourPatrol* read = patrol(guard, first);
        ASSERT_TRUE(read->serializeState(archive)) << row.version;
        EXPECT_EQ(read->isRestored(), row.progress) << row.version;
        EXPECT_EQ(read->getState(), row.progress ? pgmBehaviourStateKey_ACTION : pgmBehaviourStateKey_NONE);
        EXPECT_EQ(read->getStates().getCurrentKey(), read->getState());
        EXPECT_EQ(read->getStateBeforeAction(),
                  row.progress ? pgmBehaviourStateKey_GO_TO_RANDOM : pgmBehaviourStateKey_NONE);
        EXPECT_EQ(read->getTargetIndex(), row.progress ? 1 : -1);
        EXPECT_EQ(read->getCurrentActionIndex(), row.progress ? 1 : -1);
        EXPECT_EQ(read->getActionToPlay(), row.progress ? playing->getActionToPlay() : nullptr);
        // The saved patrol had been activated, so a version that holds the flag reads back false.
        // In versions 2 and 1 the flag is not read and the patrol stays at its first start.
        EXPECT_EQ(read->isFirstStart(), !row.firstStart) << row.version;
        EXPECT_EQ(read->getPathController().getWaypointIndex(), 0);
    }

    // Taken up again, the restored patrol plays its action once more.
    pgmBehaviourPatrol* restored = patrols.back();
    ZendelHost::Archive again;
    again.assign(written.entries());
    again.startReading();
    ASSERT_TRUE(restored->serializeState(again));
    // With the guard's action cleared, an action found after onActivate() must have been started
    // by the restored patrol.
    guard->getActionController()->setCurrentAction(nullptr, false);
    restored->onActivate();
    // The activation uses the mark up, so a later activation is not treated as a return from a
    // save.
    EXPECT_FALSE(restored->isRestored());
    ASSERT_NE(guard->getActionController()->getCurrentAction(), nullptr);
    EXPECT_EQ(guard->getActionController()->getCurrentAction()->getActionData(), playing->getActionToPlay());
    restored->onDeactivate();

    // A damaged state name leaves the patrol idle.
    std::vector<ZendelHost::Archive::Entry> entries = written.entries();
    for (auto& entry : entries)
        if (entry.key == "state")
            entry.text = "BACK_TO_SPAWN";
    ZendelHost::Archive damaged;
    damaged.assign(entries);
    damaged.startReading();
    pgmBehaviourPatrol* idle = patrol(guard, first);
    ASSERT_TRUE(idle->serializeState(damaged));
    EXPECT_EQ(idle->getState(), pgmBehaviourStateKey_NONE);
}

TEST_F(PatrolTest, APatrolDroppedFromItsTreeGivesBackWhatItHeld)
{
    waypoints[1]->setWaypointType(pgmGAcWaypointPath::kTypeAction);
    waypoints[1]->setActionType(pliLibEActionType_NORMAL);
    waypoints[1]->setActionChance(1.0f);
    pgmCharacterState& state = *guard->getCharacterState();
    state.setStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, 1);
    pgmBehaviourPatrol* walking = followingToward1();
    guard->setPosition({990, 10, 0});
    walking->update(&frame);
    ASSERT_EQ(walking->getState(), pgmBehaviourStateKey_ACTION);
    ASSERT_FALSE(waypoints[1]->isAvailable());

    // A prune or a rebuild releases it with its owner staying.
    walking->release(false);
    EXPECT_TRUE(waypoints[1]->isAvailable());
    EXPECT_EQ(state.getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), 1);
    EXPECT_EQ(guard->getActionController()->getCurrentAction(), nullptr);
    EXPECT_FALSE(guard->getActionController()->getCurrentOrder().request.target.isValid());
}

// The editor drives a patrol through its properties: the command switches
// run their operation and read back off.
TEST_F(PatrolTest, EditorCommandsRunThePatrolsOperations)
{
    // The patrol is never activated here; the property writes alone start it, move it on and stop
    // it.
    pgmBehaviourPatrol* walking = patrol(guard, definition(pliLibEPatrolStartWaypoint_FIRST));
    gcoPropertyInterface properties;
    EXPECT_TRUE(properties.setBool(walking, "GOTO\\GoToFirstWaypoint", true));
    EXPECT_FALSE(properties.getBool(walking, "GOTO\\GoToFirstWaypoint"));
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_GO_TO_FIRST);
    EXPECT_EQ(properties.getInt(walking, "PATROL\\CurrentTargetIndex"), 0);

    // Resuming starts the path from the current target, so the 2 written here must turn up as the
    // path controller's waypoint index.
    EXPECT_TRUE(properties.setInt(walking, "PATROL\\CurrentTargetIndex", 2));
    EXPECT_TRUE(properties.setBool(walking, "GOTO\\ResumePathFollowing", true));
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_FOLLOW_PATH);
    EXPECT_EQ(walking->getPathController().getWaypointIndex(), 2);

    EXPECT_TRUE(properties.setBool(walking, "STOP\\Stop", true));
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_NONE);
    EXPECT_EQ(walking->getStates().getCurrentKey(), pgmBehaviourStateKey_NONE);
    EXPECT_FALSE(guard->getActionController()->getCurrentOrder().request.target.isValid());
    // Stopped, a step does nothing.
    walking->update(&frame);
    EXPECT_EQ(walking->getState(), pgmBehaviourStateKey_NONE);
}
