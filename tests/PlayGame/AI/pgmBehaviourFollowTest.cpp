// Followers: the speed at which they close in, the distance band they keep
// to the followed character, the stances they copy, and a followed actor
// that goes and comes back.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/AI/pgmBehaviourFollow.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/AI/pgmFollowUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

#include <string>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// Raw numbers cast to pliLibEActionType in SetUp; the two stance changes are listed in the
// character under these types.
constexpr int32_t kFollowToNormal = 25;
constexpr int32_t kFollowToStealth = 27;

// Two walkers of one character definition, 500 apart on x, and a follow behaviour that no tree
// runs: the tests call onActivate, update and onDeactivate themselves, so nothing moves or changes
// state between those calls.
class FollowTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The stance changes: to NORMAL from any stance, to STEALTH.
        auto* actions = m_builder.createArray<pliActionInfo>(2);
        // The same two ids name the actions in the character's list below, and secondary() returns
        // them, so all three places must agree.
        const char* ids[] = {"to_normal", "to_stealth"};
        for (uint32_t i = 0; i < 2; ++i)
        {
            actions[i].id_action.setName(m_builder.text(ids[i]));
            actions[i].slotType = pliEAnimationSlotType_ACTION;
        }
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, 2);
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));
        character = m_builder.create<pliCharacter>();
        // One entry for ALL stances serves each row of the stance test, whatever stance the
        // follower starts in.
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_ALL;
        auto* list = m_builder.createArray<pliActionCharacter>(2);
        EXPECT_TRUE(list[0].name.assign("to_normal"));
        list[0].type = static_cast<pliLibEActionType>(kFollowToNormal);
        EXPECT_TRUE(list[1].name.assign("to_stealth"));
        list[1].type = static_cast<pliLibEActionType>(kFollowToStealth);
        stances[0].actions.set(list, 2);
        character->stances.set(stances, 1);

        // The leader is spawned before the behaviour gets its definition, which names it; the
        // distance test counts on it being found already, before any activation or update.
        leader = walker("leader", {0, 0, 0});
        follower = walker("follower", {500, 0, 0});
        definition = m_builder.create<pliBehaviourFollow>();
        EXPECT_TRUE(definition->followedActor.assign("leader"));
        // The edge of the band: 200 away still counts as close enough, 500 does not.
        definition->maxDistanceToTarget = 200.0f;
        following = static_cast<pgmBehaviourFollow*>(pgmBehaviour::createForDefinition(definition));
        ASSERT_NE(following, nullptr);
        following->setOwner(follower);
        following->setDefinition(definition);
        // Each update stands for half a second, which is the unit of the quietSteps in the stance
        // test.
        frame.durations[0] = 0.5f;
    }
    void TearDown() override
    {
        // Made by hand, so destroyed by hand, and before the base fixture's teardown because it
        // has the follower as its owner.
        pgmBehaviour::destroyBehaviour(following);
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
        EXPECT_NE(made->getActionController(), nullptr);
        return made;
    }
    // Gives the id of the follower's secondary action, or an empty string when none plays or it
    // has no data; the stance test reads the empty string as no change asked.
    std::string secondary() const
    {
        const pgmActionSimple* playing = follower->getActionController()->getSecondaryAction();
        return playing && playing->getActionData() ? playing->getActionData()->getId() : "";
    }
    // The walk the follow asks for shows here: a valid target means an order is running, an
    // invalid one that the follower stands.
    const pgmDisplacementOrder& order() const { return follower->getActionController()->getCurrentOrder(); }

    pliCharacter* character = nullptr;
    pgmGAcCharacter* leader = nullptr;
    pgmGAcCharacter* follower = nullptr;
    pliBehaviourFollow* definition = nullptr;
    pgmBehaviourFollow* following = nullptr;
    gcoFrameData frame;
};
} // namespace

TEST_F(FollowTest, FollowSpeedAdaptsToTheLeaderAndTheGap)
{
    // With a gap of 150 the standing limits are 225 and 300: 500 lies beyond both and gives 400,
    // 250 lies between and gives 250, 200 lies below and gives 80. For a moving leader the limit
    // is 1500, so 500 keeps its speed of 200 and 2000 gives 400.
    const struct
    {
        float leaderSpeed; // of its order; 0: standing
        float distance;
        float gap;
        float previous;
        float expected;
    } rows[] = {
        {0, 500, 150, 0, 400},                             // standing, far behind: sprint
        {0, 250, 150, 0, 250},                             // standing, between 1.5 and 2 gaps: run
        {0, 200, 150, 0, 80},                              // standing, near: walk
        {0, 200, 150, 300, 300},                           // never slower than the last speed
        {200, 500, 150, 0, 200},                           // moving, within ten gaps: its speed
        {200, 2000, 150, 0, 400}, {900, 500, 150, 0, 400}, // never above 400
    };
    for (const auto& row : rows)
    {
        // The leader stays at the origin, so the follower's x is the distance between them.
        follower->setPosition({row.distance, 0, 0});
        pgmGCoCharacterActionController& actions = *leader->getActionController();
        // Clears the order of the row before, so a row with speed 0 really has a standing leader.
        // No frame runs here: the leader's speed can only come from its order, not from ground
        // covered.
        actions.cancelDisplacement(nullptr);
        if (row.leaderSpeed > 0.0f)
            actions.startDisplacement(
                pgmMakeDisplacementOrderToPosition({-1000, 0, 0}, row.leaderSpeed, -1.0f, nullptr));
        EXPECT_FLOAT_EQ(pgmComputeFollowSpeed(follower, leader, row.gap, row.previous), row.expected)
            << row.leaderSpeed << " " << row.distance << " " << row.previous;
    }
    // Without a leader the answer is the top speed.
    EXPECT_FLOAT_EQ(pgmComputeFollowSpeed(follower, nullptr, 10, 0), 400.0f);
}

TEST_F(FollowTest, TheFollowerKeepsWithinItsDistanceAndIsNotPushedMeanwhile)
{
    ASSERT_EQ(following->getFollowed(), leader);
    pgmCharacterState& state = *follower->getCharacterState();
    // Set to 1 first, so that the 0 after activation and the 1 after deactivation are both real
    // changes.
    state.setStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, 1);
    following->onActivate();
    EXPECT_EQ(state.getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), 0);

    // Melee ranges are 0: the closing-in gap is max - 50 = 150.
    const struct
    {
        // The rows build on each other: the second must end the walk begun by the first. The last
        // expects 80 although the first ran at 400, so that speed does not outlast the stop
        // between them.
        float at;
        int32_t state;
        float speed; // of the follow's order; 0: none
    } rows[] = {
        {500, pgmBehaviourStateKey_TOO_FAR_FROM_TARGET, 400},
        {200, pgmBehaviourStateKey_CLOSE_ENOUGH_TO_TARGET, 0}, // exactly max is close enough
        {5, pgmBehaviourStateKey_CLOSE_ENOUGH_TO_TARGET, 0},   // exactly 5 is not too close
        {3, pgmBehaviourStateKey_TOO_CLOSE_FROM_TARGET, 80},
    };
    for (const auto& row : rows)
    {
        follower->setPosition({row.at, 0, 0});
        following->update(&frame);
        EXPECT_EQ(following->getState(), row.state) << row.at;
        EXPECT_EQ(order().request.target.isValid(), row.speed > 0.0f) << row.at;
        if (row.speed > 0.0f)
        {
            // The order carries the behaviour that asked for it.
            EXPECT_EQ(order().requester, following);
            EXPECT_FLOAT_EQ(order().speed, row.speed);
        }
    }

    // A cutscene stops the following.
    auto* gameState = static_cast<pgmGAcGameState*>(spawn(*level, pgmGAcGameState::kObjectName, "GameState"));
    ASSERT_NE(gameState, nullptr);
    gameState->setGameType(pgmGAcGameState::CUTSCENE);
    // Back to 500, where the first row got a walk, so the missing order can only be due to the
    // cutscene and not to the distance.
    follower->setPosition({500, 0, 0});
    following->update(&frame);
    EXPECT_FALSE(order().request.target.isValid());
    gameState->setGameType(pgmGAcGameState::EXPLORE);

    // Leaving the cutscene is enough: the next update walks again without a new activation.
    following->update(&frame);
    EXPECT_TRUE(order().request.target.isValid());
    following->onDeactivate();
    EXPECT_FALSE(order().request.target.isValid());
    EXPECT_EQ(state.getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), 1);

    // Dropped from its tree while active (its owner staying), it gives back
    // the push and the walk too.
    following->onActivate();
    // Activation is followed by an update so that there is a walk for release to end.
    following->update(&frame);
    ASSERT_TRUE(order().request.target.isValid());
    following->release(false);
    EXPECT_FALSE(order().request.target.isValid());
    EXPECT_EQ(state.getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), 1);
    // Release also forgets the leader; the object itself lives on until TearDown destroys it.
    EXPECT_EQ(following->getFollowed(), nullptr);
}

TEST_F(FollowTest, StancesFollowTheLeadersStealthAndComeBackFollowToNormal)
{
    // A row makes quietSteps updates that must ask nothing, then one more that is checked against
    // change. OFFENSIVE stays quiet for 4 updates, 2 seconds, and asks on the fifth; NORMAL asks
    // on the second; STEALTH with a leader no longer in stealth asks on the first. When both are
    // in stealth, all seven updates ask nothing.
    const struct
    {
        int32_t own;
        int32_t leader;
        int32_t quietSteps; // 0.5 s each, before the change is asked
        const char* change;
    } rows[] = {
        {pliLibEActionStance_STEALTH, pliLibEActionStance_NORMAL, 0, "to_normal"},
        {pliLibEActionStance_STEALTH, pliLibEActionStance_STEALTH, 6, ""},
        {pliLibEActionStance_OFFENSIVE, pliLibEActionStance_NORMAL, 4, "to_normal"},
        {pliLibEActionStance_NORMAL, pliLibEActionStance_STEALTH, 1, "to_stealth"},
    };
    for (const auto& row : rows)
    {
        // Playing no action clears the change left by the row before, which secondary() would
        // otherwise still report.
        follower->getActionController()->playSecondaryAction(nullptr, 0, 0.0f, false, 0);
        follower->getActionController()->setStance(row.own);
        leader->getActionController()->setStance(row.leader);
        // Each row activates anew and deactivates at its end, so its quiet steps count from its
        // own activation.
        following->onActivate();
        for (int32_t i = 0; i < row.quietSteps; ++i)
        {
            following->update(&frame);
            EXPECT_EQ(secondary(), "") << row.own << " step " << i;
        }
        following->update(&frame);
        EXPECT_EQ(secondary(), row.change) << row.own << " " << row.leader;
        following->onDeactivate();
    }
}

TEST_F(FollowTest, AFollowedActorThatGoesIsForgottenAndFoundAgainByName)
{
    // A follow destroyed with its tree stops observing its leader, which may
    // go later.
    pgmBehaviour* dropped = pgmBehaviour::createForDefinition(definition);
    ASSERT_NE(dropped, nullptr);
    dropped->setOwner(follower);
    dropped->setDefinition(definition);
    // Destroyed without ever being activated: setting the definition alone is enough to have a
    // leader to let go of.
    pgmBehaviour::destroyBehaviour(dropped);

    following->onActivate();
    scene().destroyObject(leader->getEngineId());
    // Forgotten during the destruction itself, before any update. The fixture's leader pointer is
    // stale from here on; use the new actor instead.
    EXPECT_EQ(following->getFollowed(), nullptr);
    following->update(&frame);
    EXPECT_FALSE(order().request.target.isValid()) << "the follower stands";

    // A different actor under the same name, which the next update looks up again. The follower
    // still stands at 500, beyond 200, hence too far.
    pgmGAcCharacter* again = walker("leader", {0, 0, 0});
    following->update(&frame);
    EXPECT_EQ(following->getFollowed(), again);
    EXPECT_EQ(following->getState(), pgmBehaviourStateKey_TOO_FAR_FROM_TARGET);
    following->onDeactivate();
}
