// The effects that place, turn, push, scale and switch the body of the
// character they run on, launched by the effect manager on a level's
// characters and stepped by it; the factory makes every kind of these and of
// the composite, action and time effects from its definition.
#include "PlayGame/EffectKindFixture.h"

#include "Common/CommonCore/zdAngles.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAction.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAdd.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAdjustBlendPriority.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAlert.h"
#include "Play/PlayGame/EffectKinds/pgmEffectCrossDelimiter.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLookAt.h"
#include "Play/PlayGame/EffectKinds/pgmEffectMove.h"
#include "Play/PlayGame/EffectKinds/pgmEffectOrientation.h"
#include "Play/PlayGame/EffectKinds/pgmEffectPersonnalFastMotion.h"
#include "Play/PlayGame/EffectKinds/pgmEffectPlace.h"
#include "Play/PlayGame/EffectKinds/pgmEffectRagdoll.h"
#include "Play/PlayGame/EffectKinds/pgmEffectRemove.h"
#include "Play/PlayGame/EffectKinds/pgmEffectRepulsionPower.h"
#include "Play/PlayGame/EffectKinds/pgmEffectScale.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSetCapsuleState.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSlowMotion.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSynchroPlacement.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingInterface.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdjustBlendPriority.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAlert.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCrossDelimiter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLookAt.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectMove.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectOrientation.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPersonnalFastMotion.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPlace.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRagdoll.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRepulsionPower.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScale.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetCapsuleState.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSlowMotion.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSynchroPlacement.h"

#include <functional>
#include <string>

using namespace ZendelGame;

namespace
{
// Checks how effects act on a character through its movement controller, its character state and
// its transform. Typically a test builds a definition, launches it from an owner onto a target,
// steps the effect manager frame by frame and reads the result back. Durations set in the
// definitions count frames, thirty to the second, so expected values are fractions of the whole
// change. Stepping leaves a requested displacement waiting in the controller without moving the
// body, which is why glides and pushes are checked by displacement and not by position. Tests that
// inspect the running effect take it from the container the launch returned.
class MotionEffectTest : public ZendelTest::EffectKindTest
{
protected:
    // A character standing at the position, its movement facing along facing.
    pgmGAcCharacter* standing(const std::string& name, const CommonCore::zdVec3& position,
                              const CommonCore::zdVec3& facing = {0.0f, 1.0f, 0.0f})
    {
        pgmGAcCharacter* actor = character(name);
        actor->setPosition(position);
        // A character without a movement controller is still returned, only without the facing.
        if (pgmGCoMovementController* movement = actor->getMovementController())
            movement->getState().setDirection(3, facing);
        return actor;
    }
    // Dereferences without a check, unlike standing(), so it may only be used on characters that
    // have a movement controller.
    static pgmGCoMovementController& movement(pgmGAcCharacter* actor) { return *actor->getMovementController(); }
    // Gives the container's first effect as a T, or null when the container is null or empty or
    // the effect is of another kind. The kind check is what makes the static_cast valid, and
    // callers must test the result before using it.
    template <typename T> static T* first(pgmEffectContainer* container)
    {
        pgmEffect* effect = container && container->getEntryCount() > 0 ? container->getEntry(0).effect : nullptr;
        return effect && effect->isKindOf(&T::s_classDefinition) ? static_cast<T*>(effect) : nullptr;
    }
};

// Compares axis by axis, not by distance: an error of 0.0009 on all three axes passes the default
// tolerance although the points then lie about 0.0016 apart.
void motionExpectNear(const CommonCore::zdVec3& actual, const CommonCore::zdVec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(MotionEffectTest, TheFactoryMakesEachKindFromItsDefinition)
{
    pgmEffectFactory& factory = effects->getFactory();
    // The definitions are left as the builder makes them, so their type alone has to select the
    // effect's kind. The second half of a pair is both the expected class and the name shown on
    // failure.
    const std::pair<pliEffect*, gcoGameObjectDefinition*> kinds[] = {
        {m_builder.create<pliEffectPlace>(), &pgmEffectPlace::s_classDefinition},
        {m_builder.create<pliEffectOrientation>(), &pgmEffectOrientation::s_classDefinition},
        {m_builder.create<pliEffectMove>(), &pgmEffectMove::s_classDefinition},
        {m_builder.create<pliEffectScale>(), &pgmEffectScale::s_classDefinition},
        {m_builder.create<pliEffectLookAt>(), &pgmEffectLookAt::s_classDefinition},
        {m_builder.create<pliEffectRepulsionPower>(), &pgmEffectRepulsionPower::s_classDefinition},
        {m_builder.create<pliEffectSetCapsuleState>(), &pgmEffectSetCapsuleState::s_classDefinition},
        {m_builder.create<pliEffectRagdoll>(), &pgmEffectRagdoll::s_classDefinition},
        {m_builder.create<pliEffectCrossDelimiter>(), &pgmEffectCrossDelimiter::s_classDefinition},
        {m_builder.create<pliEffectSynchroPlacement>(), &pgmEffectSynchroPlacement::s_classDefinition},
        {m_builder.create<pliEffectAdd>(), &pgmEffectAdd::s_classDefinition},
        {m_builder.create<pliEffectRemove>(), &pgmEffectRemove::s_classDefinition},
        {m_builder.create<pliEffectAction>(), &pgmEffectAction::s_classDefinition},
        {m_builder.create<pliEffectAlert>(), &pgmEffectAlert::s_classDefinition},
        {m_builder.create<pliEffectAdjustBlendPriority>(), &pgmEffectAdjustBlendPriority::s_classDefinition},
        {m_builder.create<pliEffectSlowMotion>(), &pgmEffectSlowMotion::s_classDefinition},
        {m_builder.create<pliEffectPersonnalFastMotion>(), &pgmEffectPersonnalFastMotion::s_classDefinition},
    };
    for (auto [definition, kind] : kinds)
    {
        pgmEffect* effect = factory.createEffect(definition);
        // Has to stop the test, since the next check dereferences the effect.
        ASSERT_NE(effect, nullptr) << kind->getName();
        // Compares the exact class, so an effect of a base or derived kind would fail here even
        // though isKindOf might accept it.
        EXPECT_EQ(effect->getClassDefinition(), kind) << kind->getName();
        // The effect was never launched, so no container will dispose of it and the test hands it
        // back to the factory itself.
        factory.releaseEffect(effect);
    }
}

TEST_F(MotionEffectTest, APlaceGlidesToASpotInTheOthersFrameThenSettles)
{
    // The other faces +Y: its right is +X.
    struct Case
    {
        // Offset from the other character, in that character's own frame.
        CommonCore::zdVec3 position;
        // The same spot in world coordinates.
        CommonCore::zdVec3 goal;
    };
    // One row per axis: ahead, right and up. The other stands at (500, 0, 0) with its frame lined
    // up with the world's, so offsets simply add: 100 to the right gives x = 500 + 100 = 600.
    const Case cases[] = {{{0.0f, 100.0f, 0.0f}, {500.0f, 100.0f, 0.0f}},
                          {{100.0f, 0.0f, 0.0f}, {600.0f, 0.0f, 0.0f}},
                          {{0.0f, 0.0f, 50.0f}, {500.0f, 0.0f, 50.0f}}};
    // Numbers the characters' names, because every case adds its pair to the same level.
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(index);
        pgmGAcCharacter* other = standing("other" + std::to_string(index), {500.0f, 0.0f, 0.0f});
        pgmGAcCharacter* placed = standing("placed" + std::to_string(index), {0.0f, 0.0f, 0.0f});
        ++index;
        // Read before the launch, as the effect changes this state while it runs and has to put it
        // back at the end.
        const int32_t gravityBefore = state(placed).getStateValue(pliECharacterStateType_ALLOW_GRAVITY);
        auto* definition = make<pliEffectPlace>();
        definition->goalDuration = 10.0f;
        definition->position.set(c.position.x, c.position.y, c.position.z);
        definition->disableCollision = true;
        // The owner comes first and the target second: the effect runs on the target and takes the
        // owner as the character to place against.
        pgmEffectContainer* container = launch(definition, other, placed);
        step();
        auto* place = first<pgmEffectPlace>(container);
        ASSERT_NE(place, nullptr);
        motionExpectNear(place->getGoalPosition(), c.goal);
        // A tenth of the way in the first of ten frames.
        ASSERT_TRUE(movement(placed).hasDisplacement());
        // The goal equals the whole way only because the placed character starts at the origin. In
        // the first case (500, 100, 0) gives (50, 10, 0).
        motionExpectNear(movement(placed).getDisplacement(), c.goal * 0.1f);
        EXPECT_FALSE(movement(placed).isCollisionEnabled());
        // A value of 1 means that gravity is held off, in spite of the state's name. The look-at
        // cases further down read the same way: 0 while allowed, 1 while switched off.
        EXPECT_EQ(state(placed).getStateValue(pliECharacterStateType_ALLOW_GRAVITY), 1);
        // The debug view marks the goal.
        host.debugDraw().clear();
        EXPECT_TRUE(place->drawDebugDetails(nullptr, nullptr));
        ASSERT_EQ(host.debugDraw().shapes().size(), 1u);
        EXPECT_FLOAT_EQ(host.debugDraw().shapes()[0].center[0], c.goal.x);
        EXPECT_FLOAT_EQ(host.debugDraw().shapes()[0].center[2], c.goal.z);

        // The first stop request turns into a third of a second of settling.
        EXPECT_FALSE(place->requestStop(pgmEffect::kStopContainerEnd));
        // Returning false refused the stop, so the effect stays alive and moves on to its settling
        // phase instead.
        EXPECT_EQ(place->getPhase(), pgmEffectPlace::kPhaseSettling);
        EXPECT_FLOAT_EQ(place->getTimeLeft(), pgmEffectPlace::kSettleTime);
        // Finished and stopped are different things here: the glide counts as finished while the
        // effect is still started, and it must go on being stepped for the settling time to run
        // out.
        EXPECT_TRUE(place->isFinished());
        EXPECT_EQ(place->getState(), pgmEffect::kStarted);
        for (int32_t frame = 0; frame < 15; ++frame)
            step();
        // Fifteen frames are half a second, which covers the third of a second (ten frames) of
        // settling and leaves five frames for the effect to be removed.
        EXPECT_EQ(pgmGetEffectController(placed)->getEffectCount(), 0);
        EXPECT_TRUE(movement(placed).isCollisionEnabled());
        // Compared with the earlier reading and not with a constant, so the check holds whatever
        // the character's default is.
        EXPECT_EQ(state(placed).getStateValue(pliECharacterStateType_ALLOW_GRAVITY), gravityBefore);
    }
}

TEST_F(MotionEffectTest, APlaceWithoutAnotherCharacterDoesNothing)
{
    pgmGAcCharacter* alone = standing("alone", {0.0f, 0.0f, 0.0f});
    auto* definition = make<pliEffectPlace>();
    definition->goalDuration = 10.0f;
    definition->position.set(0.0f, 100.0f, 0.0f);
    // Launched on itself with no target: no one to place against.
    definition->onTarget = false;
    definition->onSelf = true;
    // The context is built by hand with an owner only, since the launch() helper used elsewhere
    // takes a target as well.
    pgmEffectContext context(alone);
    effects->launchEffect(definition, context, pgmEffectContainer::kTargetOwner, true);
    step();
    // A duration and an offset are both set, yet no displacement may be requested: the offset has
    // no meaning without another character's frame.
    EXPECT_FALSE(movement(alone).hasDisplacement());
    EXPECT_TRUE(movement(alone).isCollisionEnabled());
}

TEST_F(MotionEffectTest, AnOrientationTurnsTowardTheOtherOverItsFrames)
{
    // Facing +Y, the other stands along +X: a quarter turn clockwise.
    pgmGAcCharacter* other = standing("other", {100.0f, 0.0f, 0.0f});
    pgmGAcCharacter* turned = standing("turned", {0.0f, 0.0f, 0.0f});
    // The turn is measured as a difference from this yaw, so the test doesn't depend on which
    // angle the character starts with.
    const float yawBefore = turned->getRotation().z;
    auto* definition = make<pliEffectOrientation>();
    definition->goalDuration = 3.0f;
    // Relative to the line toward the other character, not to that character's facing: straight
    // ahead here becomes the world direction (1, 0, 0), although the other faces +Y.
    definition->direction.set(0.0f, 1.0f, 0.0f);
    pgmEffectContainer* container = launch(definition, other, turned);
    step();
    auto* orientation = first<pgmEffectOrientation>(container);
    ASSERT_NE(orientation, nullptr);
    motionExpectNear(orientation->getGoalDirection(), {1.0f, 0.0f, 0.0f});
    // A quarter turn spread over three frames is pi/2 / 3 = pi/6 for the first one; the negative
    // sign is clockwise. angleDelta keeps the comparison valid if the yaw wraps around.
    EXPECT_NEAR(CommonCore::angleDelta(yawBefore, turned->getRotation().z), -CommonCore::kPi / 6.0f, 1e-4f);
    // The stop finishes the turn.
    end(container);
    // Only one of the three frames has run, so the remaining two thirds of the turn, pi/3, have to
    // be applied by the stop itself.
    EXPECT_NEAR(CommonCore::angleDelta(yawBefore, turned->getRotation().z), -CommonCore::kPi / 2.0f, 1e-4f);
}

TEST_F(MotionEffectTest, PushesOfOneFrameAddUpTowardOrAwayFromTheOwner)
{
    // Half a second (15 frames) for 300 units: 600 per second.
    struct Case
    {
        // Positive pulls the target toward the owner, negative drives it away.
        float distance;
        // How many separate effects push in the same frame.
        int32_t count;
        float perSecond;
    };
    // The owner stands along +X, so the sign of the speed is the sign of the distance. The second
    // row doubles the first because two equal pushes run side by side.
    const Case cases[] = {{300.0f, 1, 600.0f}, {300.0f, 2, 1200.0f}, {-300.0f, 1, -600.0f}};
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(index);
        pgmGAcCharacter* owner = standing("owner" + std::to_string(index), {1000.0f, 0.0f, 0.0f});
        pgmGAcCharacter* pushed = standing("pushed" + std::to_string(index), {0.0f, 0.0f, 0.0f});
        ++index;
        for (int32_t i = 0; i < c.count; ++i)
        {
            // The argument is the effect's length in frames. A new definition is made for every
            // push, so two pushes are two independent effects.
            auto* definition = make<pliEffectMove>(15.0f);
            definition->distance = c.distance;
            launch(definition, owner, pushed);
        }
        step();
        // Speed times one thirtieth of a second: 600 gives 20 units, two pushes give 40, and the
        // push away gives -20. If a push replaced the pending displacement instead of adding to
        // it, the second case would read 20.
        motionExpectNear(movement(pushed).getDisplacement(), {c.perSecond / 30.0f, 0.0f, 0.0f});
    }
}

TEST_F(MotionEffectTest, TheMovementAddsTheFramesDisplacementOnceThenForgetsIt)
{
    pgmGAcCharacter* hero = standing("hero", {0.0f, 0.0f, 0.0f});
    pgmGCoMovementController& moves = movement(hero);
    // The controller is updated directly in this test and not through step(), so the frame's
    // durations are filled in here.
    frame.durations[0] = frame.durations[1] = 1.0f / 30.0f;
    // Gravity pulls the body down frame after frame: only the horizontal
    // part of the frame's translation is compared.
    auto horizontal = [&moves]
    {
        // The controller is captured by reference and the state is read on every call, so the
        // lambda reports the latest update. It returns a copy, which keeps the baseline below from
        // changing with later updates.
        const CommonCore::zdVec3& translation = moves.getState().getTranslationEntry(3);
        return CommonCore::zdVec3{translation.x, translation.y, 0.0f};
    };
    // With no displacement pending, this update gives the baseline the later ones are compared
    // with.
    moves.update(&frame, pgmMovementPart_TRANSLATION);
    const CommonCore::zdVec3 still = horizontal();
    // Setting replaces what is pending and adding accumulates on top of it, so the order matters:
    // this pair leaves (10, 5, 0).
    moves.setDisplacement({10.0f, 0.0f, 0.0f});
    moves.addDisplacement({0.0f, 5.0f, 0.0f});
    moves.update(&frame, pgmMovementPart_TRANSLATION);
    motionExpectNear(horizontal(), still + CommonCore::zdVec3{10.0f, 5.0f, 0.0f});
    // The update consumed the displacement. Were it kept, the body would go on sliding by the same
    // amount every frame after the effect had ended.
    EXPECT_FALSE(moves.hasDisplacement());
    moves.update(&frame, pgmMovementPart_TRANSLATION);
    motionExpectNear(horizontal(), still);
    // Without collision the moves meet nothing.
    EXPECT_NE(moves.getMoveMask(), 0u);
    moves.setCollisionEnabled(false);
    EXPECT_EQ(moves.getMoveMask(), 0u);
}

TEST_F(MotionEffectTest, AScaleChangesOverItsFramesOrAtOnce)
{
    pgmGAcCharacter* slow = character("slow");
    slow->setScale({1.0f, 1.0f, 1.0f});
    auto* growing = make<pliEffectScale>();
    growing->goalDuration = 30.0f;
    growing->scale.set(3.0f, 3.0f, 3.0f);
    launch(growing, slow, slow);
    for (int32_t i = 0; i < 15; ++i)
        step();
    // Halfway through the thirty frames: 1 + (3 - 1) * 15 / 30 = 2.
    motionExpectNear(slow->getScale(), {2.0f, 2.0f, 2.0f});

    pgmGAcCharacter* quick = character("quick");
    quick->setScale({1.0f, 1.0f, 1.0f});
    auto* atOnce = make<pliEffectScale>();
    // No duration means that the first step applies the whole scale.
    atOnce->goalDuration = 0.0f;
    atOnce->scale.set(0.5f, 0.5f, 0.5f);
    launch(atOnce, quick, quick);
    step();
    motionExpectNear(quick->getScale(), {0.5f, 0.5f, 0.5f});
    step();
    // The scale is already there after the first step, but the effect is only expected to have
    // left the controller after the second.
    EXPECT_EQ(pgmGetEffectController(quick)->getEffectCount(), 0);

    // Restoring needs the character's model: a character made without a
    // definition keeps its scale.
    pgmGAcCharacter* bare = character("bare");
    bare->setScale({2.0f, 2.0f, 2.0f});
    auto* restore = make<pliEffectScale>();
    restore->goalDuration = 0.0f;
    restore->restore = true;
    launch(restore, bare, bare);
    step();
    step();
    motionExpectNear(bare->getScale(), {2.0f, 2.0f, 2.0f});
}

TEST_F(MotionEffectTest, SwitchesHoldWhileTheyRunOrOutlastTheOneShots)
{
    struct Case
    {
        const char* name;
        // A function rather than a ready definition, so that it is built when its case runs.
        std::function<pliEffect*()> make;
        // Returns an integer for every kind of switch, so levels, flags and states fit one table.
        std::function<int32_t(pgmGAcCharacter*)> read;
        int32_t running;
        int32_t after; // after the end; -1 for what it was before
        // A one-shot ends by itself and its change has to outlast it; the others are stopped by
        // the test and must undo theirs.
        bool oneShot;
    };
    // Shared by the two look-at rows, which differ only in the active flag.
    auto lookAt = [this](bool active)
    {
        auto* definition = make<pliEffectLookAt>();
        definition->active = active;
        return definition;
    };
    auto readLookAt = [](pgmGAcCharacter* actor)
    { return state(actor).getStateValue(pliECharacterStateType_ALLOW_LOOK_AT); };
    const Case cases[] = {
        {"look at on", [&] { return lookAt(true); }, readLookAt, 0, -1, false},
        {"look at off", [&] { return lookAt(false); }, readLookAt, 1, -1, false},
        {"strong repulsion",
         [this]
         {
             auto* definition = make<pliEffectRepulsionPower>();
             definition->value = pliLibEMovementRepulsionPowerType_STRONG;
             return definition;
         },
         [](pgmGAcCharacter* actor) { return movement(actor).getRepulsionLevel(); }, 2,
         pliLibEMovementRepulsionPowerType_NORMAL, false},
        {"no collision with characters",
         [this]
         {
             auto* definition = make<pliEffectSetCapsuleState>();
             definition->type = pliLibECapsuleStateType_COLLISION_WITH_CHARACTERS;
             definition->active = false;
             return definition;
         },
         [](pgmGAcCharacter* actor) { return movement(actor).getCollisionFlags() & pgmCollisionFlag_WITH_CHARACTERS; },
         0, 0, true},
        {"ragdoll",
         [this]
         {
             auto* definition = make<pliEffectRagdoll>();
             definition->active = true;
             return definition;
         },
         [](pgmGAcCharacter* actor) { return int32_t(actor->isRagdollEnabled()); }, 1, 1, true},
    };
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new character for every case, because the one-shots leave their change behind and
        // would spoil the next reading.
        pgmGAcCharacter* hero = character("hero" + std::to_string(index++));
        const int32_t before = c.read(hero);
        pgmEffectContainer* container = launch(c.make(), hero, hero);
        step();
        EXPECT_EQ(c.read(hero), c.running);
        if (c.oneShot)
        {
            step();
            step();
            EXPECT_EQ(pgmGetEffectController(hero)->getEffectCount(), 0);
        }
        else
            end(container);
        // A negative value selects the reading taken before the launch. For the one-shots the
        // expected value is the running one again, now with no effect left to hold it.
        EXPECT_EQ(c.read(hero), c.after < 0 ? before : c.after);
    }
}

TEST_F(MotionEffectTest, ASynchronisationBringsTheNodesTogetherAndHoldsThem)
{
    pgmGAcCharacter* reference = standing("reference", {500.0f, 0.0f, 0.0f});
    pgmGAcCharacter* placed = standing("placed", {0.0f, 0.0f, 0.0f});
    const int32_t gravityBefore = state(placed).getStateValue(pliECharacterStateType_ALLOW_GRAVITY);
    auto* definition = make<pliEffectSynchroPlacement>();
    definition->goalDuration = 10.0f;
    definition->synchroDuration = 5.0f;
    // Both sides use the same node, so bringing the nodes together means bringing the characters'
    // positions together, which gives the simple goal checked below.
    EXPECT_TRUE(definition->synchroFromNode.assign("ROOT"));
    EXPECT_TRUE(definition->synchroToNode.assign("ROOT"));
    definition->setOnGround = false;
    pgmEffectContainer* container = launch(definition, reference, placed);
    step();
    auto* synchro = first<pgmEffectSynchroPlacement>(container);
    ASSERT_NE(synchro, nullptr);
    motionExpectNear(synchro->getGoalPosition(), reference->getPosition());
    // A tenth of the way in the first of ten frames; neither pushes the
    // other and the placed one neither collides nor falls.
    motionExpectNear(movement(placed).getDisplacement(), {50.0f, 0.0f, 0.0f});
    EXPECT_EQ(movement(placed).getCollisionFlags() & pgmCollisionFlag_WITH_CHARACTERS, 0);
    // The reference is changed too, although the effect runs on the placed character, so the end
    // has to restore both of them.
    EXPECT_EQ(movement(reference).getCollisionFlags() & pgmCollisionFlag_WITH_CHARACTERS, 0);
    EXPECT_FALSE(movement(placed).isCollisionEnabled());
    EXPECT_EQ(state(placed).getStateValue(pliECharacterStateType_ALLOW_GRAVITY), 1);
    // Past the glide the whole way is asked for at once.
    for (int32_t i = 0; i < 11; ++i)
        step();
    // Twelve steps have run, past the ten of the glide. The pending displacement was never
    // applied, so the body is still 500 units away and the full distance is requested.
    motionExpectNear(movement(placed).getDisplacement(), {500.0f, 0.0f, 0.0f});
    end(container);
    EXPECT_NE(movement(placed).getCollisionFlags() & pgmCollisionFlag_WITH_CHARACTERS, 0);
    EXPECT_NE(movement(reference).getCollisionFlags() & pgmCollisionFlag_WITH_CHARACTERS, 0);
    EXPECT_TRUE(movement(placed).isCollisionEnabled());
    EXPECT_EQ(state(placed).getStateValue(pliECharacterStateType_ALLOW_GRAVITY), gravityBefore);

    // Without a reference nothing happens.
    pgmGAcCharacter* alone = standing("alone", {0.0f, 0.0f, 0.0f});
    pgmEffectContext context(alone);
    // The same definition is used again once its first effect has ended, now aimed at the owner
    // alone.
    definition->onTarget = false;
    definition->onSelf = true;
    effects->launchEffect(definition, context, pgmEffectContainer::kTargetOwner, true);
    step();
    EXPECT_FALSE(movement(alone).hasDisplacement());
}

TEST_F(MotionEffectTest, ACrossingSendsTheOwnerToTheFartherEnd)
{
    // The bridge's ends lie 500 apart along +X.
    ZendelHost::EngineObject& bridge = scene().createObject(*level, "bridge");
    // The effect finds the two ends through these bones of the associated object.
    scene().addBone(bridge, "action1", {0.0f, 0.0f, 0.0f});
    scene().addBone(bridge, "action2", {500.0f, 0.0f, 0.0f});
    struct Case
    {
        float from;
        float to;
    };
    // Halfway, both ends are as far: the second one wins.
    const Case cases[] = {{0.0f, 500.0f}, {500.0f, 0.0f}, {250.0f, 500.0f}, {-100.0f, 500.0f}};
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.from);
        pgmGAcCharacter* walker = standing("walker" + std::to_string(index++), {c.from, 0.0f, 0.0f});
        // Ties the walker to the crossing by name; the effect has no other link to the bridge.
        ASSERT_TRUE(walker->setAssociatedObject("bridge"));
        launch(make<pliEffectCrossDelimiter>(), walker, walker);
        step();
        // One step is enough: the position itself is set, with no glide and no displacement to
        // apply.
        motionExpectNear(walker->getPosition(), {c.to, 0.0f, 0.0f});
        step();
        step();
        EXPECT_EQ(pgmGetEffectController(walker)->getEffectCount(), 0);
    }
    // Without a crossing object of that name the walker stays.
    pgmGAcCharacter* lost = standing("lost", {100.0f, 0.0f, 0.0f});
    // Succeeds although no object has this name, so a missing crossing only shows when the effect
    // runs.
    ASSERT_TRUE(lost->setAssociatedObject("no_bridge"));
    launch(make<pliEffectCrossDelimiter>(), lost, lost);
    step();
    motionExpectNear(lost->getPosition(), {100.0f, 0.0f, 0.0f});
}

TEST_F(MotionEffectTest, EachSwitchNamesItselfInTheEffectLog)
{
    // Takes a plain integer so that a value outside the named levels can be tried: 7 has to be
    // logged as UNKNOWN.
    auto repulsion = [this](int32_t value)
    {
        auto* definition = make<pliEffectRepulsionPower>();
        definition->value = pliLibEMovementRepulsionPowerType(value);
        return definition;
    };
    auto* capsule = make<pliEffectSetCapsuleState>();
    capsule->active = true;
    auto* ragdoll = make<pliEffectRagdoll>();
    ragdoll->active = false;
    const std::pair<pliEffect*, const char*> cases[] = {{repulsion(2), "RepulsionPower = STRONG"},
                                                        {repulsion(7), "RepulsionPower = UNKNOWN"},
                                                        {capsule, "CapsuleState : true"},
                                                        {ragdoll, "RAGDOLL : false"}};
    for (auto [definition, expected] : cases)
    {
        pgmEffect* effect = effects->getFactory().createEffect(definition);
        ASSERT_NE(effect, nullptr);
        CommonCore::zdString text;
        // The effect is created but never launched, so the text can rest only on its definition
        // and needs no character.
        effect->getDebugText(text);
        EXPECT_STREQ(text.c_str(), expected);
        effects->getFactory().releaseEffect(effect);
    }
}
} // namespace
