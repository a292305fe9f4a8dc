// Characters noticing intruders: the sight test (height band, distance,
// view cone from the head, visibility attributes) and the hearing test; a
// detection set casting one batch of sight rays for its detections, the
// reaction running on hearing at once and on sight once the ray comes back
// clear; a detection outside a set waiting for ever; the debug switch.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/AI/pgmBehaviourDetection.h"
#include "Play/PlayGame/AI/pgmBehaviourDetectionSet.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetectionSet.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchEvent.h"
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

#include <vector>

using namespace ZendelGame;

namespace
{
using A = pliLibECharacterAttribute;

class DetectionTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        guard = character("guard", {0, 0, 0});
        // The head looks along +y, like the body.
        scene().addBone(*scene().find(*level, "guard"), "Bip01_Head-node", {0.0f, 0.0f, 160.0f});
        guard->getGraphicController()->findEyeAndHeadNodes();
        intruder = character("intruder", {0, 500, 0});
    }

    pgmGAcCharacter* character(const char* name, const CommonCore::zdVec3& at)
    {
        auto* made = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(made, nullptr);
        made->initComponents();
        made->setEnabled(true);
        made->setPosition(at);
        for (int32_t attribute = A::pliLibECharacterAttribute_DETECTION_VISION_ANGLE;
             attribute <= A::pliLibECharacterAttribute_DETECTION_AUDIBILITY; ++attribute)
            made->getCharacterState()->setAttributeBase(attribute, 1.0f);
        return made;
    }

    // Sight: a 90 degree cone 1000 deep within 300 up or down; hearing 200
    // around within 300 up or down. The reaction posts the event "spotted".
    pliBehaviourDetection* definition(float visionAngle = 90.0f)
    {
        auto* parameters = m_builder.create<pliBehaviourDetectionParameters>();
        parameters->visionAngle = visionAngle;
        parameters->visionDistance = 1000.0f;
        parameters->visionHeightOffset = 300.0f;
        parameters->auditionRadius = 200.0f;
        parameters->auditionHeightOffset = 300.0f;
        parameters->useCharacterParams = false;
        auto* made = m_builder.create<pliBehaviourDetection>();
        made->parameters.set(parameters);
        made->reactionConditionSet.set(m_builder.create<pliCommandCondition_Set>());
        auto* event = m_builder.create<pliComAction_LaunchEvent>();
        event->eventTag.assign("spotted");
        auto* actions = m_builder.create<pliComAction_Set>();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandActionLibItem>>(1);
        slots[0].set(event);
        actions->actions.set(slots, 1);
        made->reactionActionSet.set(actions);
        return made;
    }

    pgmBehaviourDetection* loose(const pliBehaviourDetection* from)
    {
        auto* made = static_cast<pgmBehaviourDetection*>(pgmBehaviour::createByClassName("pgmBehaviourDetection"));
        EXPECT_NE(made, nullptr);
        made->setOwner(guard);
        made->setDefinition(from);
        behaviours.push_back(made);
        return made;
    }

    // The guard's tree: one detection set of two detections.
    pgmBehaviourDetectionSet* giveDetectionSet()
    {
        auto* set = m_builder.create<pliBehaviourDetectionSet>();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliBehaviour>>(2);
        slots[0].set(definition());
        slots[1].set(definition());
        set->behaviours.set(slots, 2);
        auto* root = m_builder.create<pliBehaviourSet>();
        auto* rootSlots = m_builder.createSlots<CommonCore::zdLibPtr<pliBehaviour>>(1);
        rootSlots[0].set(set);
        root->behaviours.set(rootSlots, 1);
        auto* character = m_builder.create<pliCharacter>();
        character->behaviourSet.set(root);
        guard->getBehaviourController()->setCharacterDefinition(character);
        // A tree runs only in a world with a game state outside cutscenes.
        auto* gameState = static_cast<pgmGAcGameState*>(spawn(*level, pgmGAcGameState::kObjectName, "GameState"));
        EXPECT_NE(gameState, nullptr);
        gameState->setGameType(pgmGAcGameState::EXPLORE);
        auto* made = static_cast<pgmBehaviourDetectionSet*>(guard->getBehaviourController()->getRoot().getChild(0));
        EXPECT_TRUE(made && made->isKindOf(&pgmBehaviourDetectionSet::s_classDefinition));
        return made;
    }

    // One frame of the guard's tree, then the host answers the rays.
    void frame()
    {
        gcoFrameData data;
        data.durations[0] = 1.0f / 30.0f;
        guard->getBehaviourController()->update(&data);
        host.endFrame();
    }
    int32_t takeReactions()
    {
        int32_t count = 0;
        for (const gcoGameEvent& event : host.postedEvents())
            count += event.kind == gcoGameEventKind::GAMEPLAY && event.code == gcoGameplayEventCode::GENERIC;
        host.clearPostedEvents();
        return count;
    }

    void TearDown() override
    {
        for (pgmBehaviour* behaviour : behaviours)
            pgmBehaviour::destroyBehaviour(behaviour);
        GameStateTest::TearDown();
    }

    pgmGAcCharacter* guard = nullptr;
    pgmGAcCharacter* intruder = nullptr;
    std::vector<pgmBehaviour*> behaviours;
};

TEST_F(DetectionTest, SightAndHearingFollowTheConeTheBandAndTheAttributes)
{
    const struct
    {
        CommonCore::zdVec3 at;
        float visionAngle;
        int32_t zeroAttribute;
        bool seen;
        bool heard;
    } cases[] = {
        {{0, 500, 0}, 90.0f, -1, true, false},
        {{0, 100, 0}, 90.0f, -1, true, true},
        {{0, -500, 0}, 90.0f, -1, false, false},
        {{0, 500, 350}, 90.0f, -1, false, false},
        {{0, 1100, 0}, 90.0f, -1, false, false},
        // 45 degrees off the view: inside a cone a hair wider, outside one a
        // hair narrower.
        {{400, 400, 0}, 90.01f, -1, true, false},
        {{400, 400, 0}, 89.99f, -1, false, false},
        {{0, 500, 0}, 90.0f, A::pliLibECharacterAttribute_DETECTION_VISIBILITY_ANGLE, false, false},
        {{0, 100, 0}, 90.0f, A::pliLibECharacterAttribute_DETECTION_AUDIBILITY, true, false},
        {{0, 100, 0}, 0.0f, -1, false, true},
    };
    for (const auto& c : cases)
    {
        pgmBehaviourDetection* detection = loose(definition(c.visionAngle));
        intruder->setPosition(c.at);
        if (c.zeroAttribute >= 0)
            intruder->getCharacterState()->setAttributeBase(c.zeroAttribute, 0.0f);
        EXPECT_EQ(detection->canSee(intruder), c.seen)
            << c.at.x << "," << c.at.y << "," << c.at.z << " " << c.visionAngle;
        EXPECT_EQ(detection->canHear(intruder), c.heard) << c.at.x << "," << c.at.y << "," << c.at.z;
        if (c.zeroAttribute >= 0)
            intruder->getCharacterState()->setAttributeBase(c.zeroAttribute, 1.0f);
    }
    // Twice as keen eyes see twice as far.
    pgmBehaviourDetection* detection = loose(definition());
    guard->getCharacterState()->setAttributeBase(A::pliLibECharacterAttribute_DETECTION_VISION_DISTANCE, 2.0f);
    intruder->setPosition({0, 1500, 0});
    EXPECT_TRUE(detection->canSee(intruder));
}

TEST_F(DetectionTest, OneRayPerSeenIntruderAndTheReactionOnceItComesBackClear)
{
    pgmBehaviourDetectionSet* set = giveDetectionSet();
    frame();
    EXPECT_EQ(takeReactions(), 0) << "seen, waiting for the ray";
    frame();
    EXPECT_EQ(takeReactions(), 0) << "the ray's answer is handed out after the detections ran";
    // Two detections saw the intruder: one ray each batch.
    EXPECT_EQ(host.physics().liveShapeCount(), 1u);
    frame();
    EXPECT_EQ(takeReactions(), 2) << "both detections react to the clear sight";

    // A wall between them: once the rays cast before it are used up, seen
    // but never reacted to.
    ZendelHost::PhysicsService::Box wall{level, {-100, 250, 0}, {100, 260, 400}, 1, 0};
    ASSERT_TRUE(host.physics().addBox(wall));
    frame();
    frame();
    EXPECT_EQ(takeReactions(), 4) << "two clear answers were on their way";
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_EQ(takeReactions(), 0);
    EXPECT_TRUE(static_cast<pgmBehaviourDetection*>(set->getChild(0))->getSeenFlag());

    // Heard: the reaction at once, without a ray.
    intruder->setPosition({0, 100, 0});
    gcoFrameData data;
    data.durations[0] = 1.0f / 30.0f;
    guard->getBehaviourController()->update(&data);
    EXPECT_EQ(takeReactions(), 2);
}

TEST_F(DetectionTest, ASetGivesItsRaysBackOnceNoOneIsSeenAndCastsAgainAtTheNextSighting)
{
    pgmBehaviourDetectionSet* set = giveDetectionSet();
    frame();
    ASSERT_EQ(set->getQueried().getCount(), 1);
    EXPECT_EQ(host.physics().liveShapeCount(), 1u);

    // Behind the guard and out of earshot: the sightings already made still
    // get their answers, then the set holds no batch.
    intruder->setPosition({0, -500, 0});
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_EQ(takeReactions(), 2) << "both detections had seen it before it went";
    for (int i = 0; i < 3; ++i)
    {
        frame();
        EXPECT_TRUE(set->getQueried().isEmpty());
        EXPECT_EQ(set->getRange().getFirst(), nullptr);
        EXPECT_EQ(host.physics().liveShapeCount(), 0u);
    }
    EXPECT_EQ(takeReactions(), 0);

    // Back in sight: a set without a batch casts for it as at the start.
    intruder->setPosition({0, 500, 0});
    frame();
    EXPECT_EQ(set->getQueried().getCount(), 1);
    EXPECT_EQ(host.physics().liveShapeCount(), 1u);
    frame();
    frame();
    EXPECT_EQ(takeReactions(), 2);
}

TEST_F(DetectionTest, AnIntruderDestroyedBeforeItsRayAnswersIsNeverReactedTo)
{
    pgmBehaviourDetectionSet* set = giveDetectionSet();
    frame();
    auto* first = static_cast<pgmBehaviourDetection*>(set->getChild(0));
    ASSERT_EQ(first->getSeen().getCount(), 1) << "seen, its ray on its way";
    scene().destroyObject(scene().find(*level, "intruder")->getId());
    EXPECT_EQ(first->getSeen().getCount(), 0) << "forgotten as it goes";
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(takeReactions(), 0);
    // A loose detection forgets the answer that came for it too.
    intruder = character("second", {0, 500, 0});
    pgmBehaviourDetection* detection = loose(definition());
    detection->update(nullptr);
    ASSERT_EQ(detection->getSeen().getCount(), 1);
    pgmDetectionRayResult clear;
    clear.actor = intruder;
    ASSERT_TRUE(detection->addResult(clear));
    scene().destroyObject(scene().find(*level, "second")->getId());
    EXPECT_TRUE(detection->getResults().isEmpty());
    EXPECT_TRUE(detection->processResults());
    EXPECT_EQ(takeReactions(), 0);
}

TEST_F(DetectionTest, DetectionOutsideASetWaitsForEverAfterItsFirstSighting)
{
    pgmBehaviourDetection* detection = loose(definition());
    detection->update(nullptr);
    EXPECT_TRUE(detection->getSeenFlag());
    EXPECT_EQ(detection->getSeen().getCount(), 1);
    // Now within hearing: no scan while the sighting waits.
    intruder->setPosition({0, 100, 0});
    for (int i = 0; i < 3; ++i)
        detection->update(nullptr);
    EXPECT_EQ(takeReactions(), 0);
    EXPECT_FALSE(detection->getHeardFlag());

    // A blocked and a clear answer: only the clear one reacts.
    pgmDetectionRayResult blocked;
    blocked.actor = intruder;
    blocked.blocked = true;
    pgmDetectionRayResult clear;
    clear.actor = intruder;
    ASSERT_TRUE(detection->addResult(blocked));
    ASSERT_TRUE(detection->addResult(clear));
    EXPECT_TRUE(detection->processResults());
    EXPECT_TRUE(detection->getReactedFlag());
    EXPECT_EQ(detection->getHistory().getCount(), 2);
    EXPECT_EQ(takeReactions(), 1);
}

TEST_F(DetectionTest, FightManagerSwitchesTheDrawingOfOneDetectionPerSet)
{
    pgmFightManager::setInstance(pgmFightManager::create());
    pgmBehaviourDetectionSet* set = giveDetectionSet();
    auto* first = static_cast<pgmBehaviourDetection*>(set->getChild(0));
    auto* second = static_cast<pgmBehaviourDetection*>(set->getChild(1));
    EXPECT_FALSE(first->getDebug());
    EXPECT_FALSE(second->getDebug());
    second->setDebug(true);
    pgmFightManager::getInstance()->setDebugDrawDetection(true);
    EXPECT_TRUE(pgmFightManager::getInstance()->getSwitches().debugDrawDetection);
    EXPECT_TRUE(set->getDebug());
    EXPECT_TRUE(first->getDebug());
    EXPECT_FALSE(second->getDebug()) << "one detection of a set draws";
    pgmFightManager::getInstance()->setDebugDrawDetection(false);
    EXPECT_FALSE(first->getDebug());
    EXPECT_FALSE(set->getDebug());
    pgmFightManager::destroyInstance();
}

TEST_F(DetectionTest, ConsideredTargetIsTheControlledCharacterOrANamedActor)
{
    pgmBehaviourDetection* detection = loose(definition());
    EXPECT_TRUE(detection->getConsiderMainCharacter());
    detection->setConsideredTarget("nobody");
    EXPECT_TRUE(detection->getConsiderMainCharacter()) << "a name of no actor changes nothing";
    detection->setConsideredTarget("intruder");
    EXPECT_FALSE(detection->getConsiderMainCharacter());
    EXPECT_EQ(detection->getConsideredTarget(), intruder);
    detection->setConsideredTarget("");
    EXPECT_TRUE(detection->getConsiderMainCharacter());
}
} // namespace
