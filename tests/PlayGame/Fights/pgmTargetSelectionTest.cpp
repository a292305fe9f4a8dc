// Target selection on characters standing in a world: the evaluation of a
// candidate, its measure, the sort and the cone pick, the GUI target cycle,
// the direction search, the character's locked and automatic targets with
// their sounds, and the player's target inputs.
#include "support/HostFixture.h"
#include "support/CharacterTeardown.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Fights/pgmTargetSelection.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "hostLibraryWriter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class TargetSelectionTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        ASSERT_NE(fights, nullptr);
        pgmFightManager::setInstance(fights);
        // The camera looks along +X; the hero stands at the origin.
        camera = host.scene().createObject(*world, "Camera").getId();
        host.setActiveCamera(camera);
        const float direction[3] = {1.0f, 0.0f, 0.0f};
        ASSERT_TRUE(host.parameters().setVec3(camera, "CAMERA\\CamDirection", direction));
        hero = spawn("hero", 0.0f, 0.0f, 0);
    }
    void TearDown() override
    {
        if (pad)
            gcoInputManager::destroyInstance();
        for (auto* character : characters)
            ZendelTest::destroyCharacter(character);
        pgmFightManager::destroyInstance();
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }

    // A fighting character of the faction at (x, y), with a living state.
    pgmGAcCharacter* spawn(const char* name, float x, float y, int32_t faction, bool fighting = true)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        const float position[3] = {x, y, 0.0f};
        object.setPosition(position);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        auto* definition = m_builder.create<pliCharacter>();
        definition->control = pliLibECtrlType(faction == 0 ? 1 : 0);
        character->setCharacterElement(definition);
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        EXPECT_NE(state, nullptr);
        state->setOwner(character);
        state->initialise(true);
        state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        character->setCharacterState(state);
        ZendelTest::offerFight(character, faction); // which makes it a fighting character
        character->setEnabled(true);
        if (!fighting)
            fights->removeFightingCharacter(character);
        characters.push_back(character);
        return character;
    }
    // An enemy at a distance from the hero and an angle to the right of +X.
    pgmGAcCharacter* enemyAt(const char* name, float distance, float angle)
    {
        return spawn(name, distance * std::cos(angle), -distance * std::sin(angle), 1);
    }
    // The player's pad, its commands always on: buttons for the lock, the
    // reset and the first switch, an axis for the second switch.
    void plugPad()
    {
        ASSERT_NE(gcoInputManager::setInstance(pcoInputManager::create()), nullptr);
        std::string why;
        ASSERT_TRUE(host.input().loadConfigText(R"({"configs": {"player_config0": [
            {"context": 0, "command": 36, "controls": ["x"]},
            {"context": 0, "command": 37, "controls": ["y"]},
            {"context": 0, "command": 39, "controls": ["rb"]},
            {"context": 0, "command": 40, "controls": ["right_x"]}]}})",
                                                why))
            << why;
        pad = host.devices().connect("pad0", "pad", 0);
        ZendelHost::PlayerInput& player = host.input().player(0);
        player.setEnabled(true);
        player.attachDevice(pad);
        ASSERT_TRUE(player.loadConfig("player_config0"));
        gcoInputManager::getInstance()->selectPlayerInput(&player);
    }
    // One frame of the controlled character with these controls down.
    void play(pgmGAcCharacter* character, std::initializer_list<std::pair<const char*, float>> controls)
    {
        pad->releaseAll();
        for (const auto& [control, value] : controls)
            pad->setControl(control, value);
        character->updateByControl(0.0f);
    }
    std::vector<std::string> soundEvents()
    {
        std::vector<std::string> events;
        for (const auto& sound : host.sound().sounds())
            events.push_back(sound.event);
        return events;
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmFightManager* fights = nullptr;
    Zendel::zdiEngineId camera = 0;
    ZendelHost::Device* pad = nullptr;
    pgmGAcCharacter* hero = nullptr;
    std::vector<pgmGAcCharacter*> characters;
    ZendelHost::LibraryBuilder m_builder;
};

constexpr CommonCore::zdVec3 kAlongX{1.0f, 0.0f, 0.0f};

TEST_F(TargetSelectionTest, EvaluationJudgesEachCharacter)
{
    pgmGAcCharacter* ally = spawn("ally", 100.0f, 0.0f, 0);
    pgmGAcCharacter* near = spawn("near", 499.9f, 0.0f, 1);
    pgmGAcCharacter* edge = spawn("edge", 500.0f, 0.0f, 1);
    pgmGAcCharacter* idle = spawn("idle", 100.0f, 0.0f, 1);
    pgmGAcCharacter* hidden = spawn("hidden", 100.0f, 0.0f, 1);
    pgmGAcCharacter* dead = spawn("dead", 100.0f, 0.0f, 1);
    pgmGAcCharacter* disabled = spawn("disabled", 100.0f, 0.0f, 1);
    pgmGAcCharacter* outsider = spawn("outsider", 100.0f, 0.0f, 1, false);
    fights->engageFighter(near);
    fights->engageFighter(edge);
    hidden->getCharacterState()->setStateValue(pliECharacterStateType_ALLOW_TARGETABLE, 1);
    dead->getCharacterState()->setDead(true);
    disabled->setEnabled(false);

    struct Case
    {
        pgmGAcCharacter* character;
        uint32_t flags;
        int32_t verdict;
        bool measured;
    };
    const Case cases[] = {
        {near, 14, 0, true},                            // engaged and nearer than 500
        {edge, 14, 1, true},                            // engaged at exactly 500
        {idle, 14, 1, true},                            //
        {idle, 30, 3, true},                            // flag 16: not engaged
        {edge, 30, 1, true},                            //
        {idle, 2, 1, false},                            // nothing measured
        {ally, 14, 3, false},                           // not hostile
        {ally, 13, 1, true},                            // flag 1 takes the own faction
        {hidden, 14, 3, false},                         // not targetable
        {dead, 14, 3, false},                           //
        {disabled, 14, 3, false}, {hero, 14, 3, false}, // the actor itself
        {outsider, 14, 3, false},                       // no fighting character: not hostile
    };
    for (const Case& c : cases)
    {
        pgmTargetCandidate record;
        pgmEvaluateTargetCandidate(hero, kAlongX, c.character, c.flags, record);
        SCOPED_TRACE(c.character->getName());
        EXPECT_EQ(record.character, c.character);
        EXPECT_EQ(record.verdict, c.verdict);
        EXPECT_EQ(record.distance != FLT_MAX, c.measured);
    }
}

TEST_F(TargetSelectionTest, MeasureGivesASignedAngleAndAFlatDistance)
{
    pgmGAcCharacter* left = spawn("left", 0.0f, 100.0f, 1);
    pgmGAcCharacter* right = spawn("right", 0.0f, -100.0f, 1);
    right->setPosition({0.0f, -100.0f, 300.0f});
    pgmTargetCandidate record;
    pgmEvaluateTargetCandidate(hero, kAlongX, left, 14, record);
    EXPECT_FLOAT_EQ(record.angle, -1.5707964f);
    pgmEvaluateTargetCandidate(hero, kAlongX, right, 14, record);
    EXPECT_FLOAT_EQ(record.angle, 1.5707964f);
    EXPECT_FLOAT_EQ(record.distance, 100.0f);
    // Angle only: the distance stays unmeasured.
    pgmEvaluateTargetCandidate(hero, kAlongX, right, 10, record);
    EXPECT_EQ(record.distance, FLT_MAX);
}

TEST_F(TargetSelectionTest, CollectionSortAndConePick)
{
    pgmGAcCharacter* wide = enemyAt("wide", 150.0f, 0.8f);   // outside cones 0 to 2
    pgmGAcCharacter* ahead = enemyAt("ahead", 150.0f, 0.7f); // inside cone 0
    spawn("friend", 50.0f, 0.0f, 0);
    pgmTargetCandidateArray candidates;
    ASSERT_TRUE(pgmCollectCameraTargetCandidates(hero, candidates));
    ASSERT_EQ(candidates.getCount(), 2); // the friend is not hostile
    EXPECT_EQ(candidates[0].character, wide);

    pgmSortTargetCandidates(candidates, &pgmCompareTargetCandidates);
    EXPECT_EQ(candidates[0].character, ahead);
    EXPECT_EQ(pgmPickTargetInCones(candidates, kTargetCones, kTargetConeCount), 0);
    EXPECT_EQ(pgmPickTargetInCones(candidates, kTargetCones, 0), -1);
    // Without the candidate of cone 0, the wide one is found in the last cone only.
    pgmTargetCandidateArray wideOnly;
    ASSERT_TRUE(wideOnly.pushBack(candidates[1]));
    EXPECT_EQ(pgmPickTargetInCones(wideOnly, kTargetCones, 3), -1);
    EXPECT_EQ(pgmPickTargetInCones(wideOnly, kTargetCones, 4), 0);

    // Equal products in one cone: the pick keeps the earlier record, while
    // the exchange sort, which cannot tell them apart, swaps them.
    pgmTargetCandidateArray tie;
    ASSERT_TRUE(tie.pushBack({hero, 1, 0.5f, 40.0f}));
    ASSERT_TRUE(tie.pushBack({wide, 1, -0.25f, 80.0f}));
    EXPECT_EQ(pgmPickTargetInCones(tie, kTargetCones, kTargetConeCount), 0);
    pgmSortTargetCandidates(tie, &pgmCompareTargetScore);
    EXPECT_EQ(tie[0].character, wide);
}

TEST_F(TargetSelectionTest, GuiCycleWalksItsGroupThenMovesOn)
{
    pgmGAcCharacter* a = enemyAt("a", 150.0f, -0.3f);
    pgmGAcCharacter* b = enemyAt("b", 160.0f, 0.1f);
    pgmGAcCharacter* c = enemyAt("c", 170.0f, 0.5f);

    hero->selectGuiTarget(0);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), b); // the best of cone 0
    EXPECT_TRUE(hero->getContinueCycling());
    EXPECT_EQ(hero->getCyclingState().forwardBudget, 4);
    EXPECT_EQ(soundEvents(), std::vector<std::string>{"ui_ingame_target_select"});

    // Start the cycle at a: then b, c, a, and with no other group b again.
    hero->setTargetByType(pgmTargetKind_GUI_SELECTION, a);
    const pgmGAcCharacter* expected[] = {b, c, a, b};
    for (const pgmGAcCharacter* next : expected)
    {
        hero->selectGuiTarget(1);
        EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), next);
    }
    EXPECT_EQ(hero->getCyclingState().forwardBudget, 4);
    EXPECT_EQ(hero->getCyclingState().backwardBudget, 4);
    hero->selectGuiTarget(2);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), a);

    // An engaged group: when its budget runs out the cycle moves to the
    // record of the other group with the nearest angle.
    pgmGAcCharacter* engaged = enemyAt("engaged", 180.0f, -0.05f);
    fights->engageFighter(engaged);
    hero->selectGuiTarget(0);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), engaged);
    EXPECT_EQ(hero->getCyclingState().group, 0);
    hero->selectGuiTarget(1); // a group of one: the same again
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), engaged);
    hero->selectGuiTarget(1);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), b);
    EXPECT_EQ(hero->getCyclingState().group, 1);

    // Without continuing, a target that is not the best pick restarts the selection.
    hero->setContinueCycling(false);
    hero->selectGuiTarget(1);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), engaged);
}

TEST_F(TargetSelectionTest, GuiSelectionWithoutCandidateChangesNothing)
{
    spawn("friend", 50.0f, 0.0f, 0);
    hero->selectGuiTarget(0);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), nullptr);
    EXPECT_FALSE(hero->getContinueCycling());
    EXPECT_TRUE(host.sound().sounds().empty());
}

TEST_F(TargetSelectionTest, DirectionSearchScoresAngleAndDistance)
{
    pgmGAcCharacter* far = enemyAt("far", 900.0f, 0.0f);
    pgmGAcCharacter* side = enemyAt("side", 100.0f, 0.6f);
    pgmGAcCharacter* ally = spawn("ally", 50.0f, 0.0f, 0);
    // far: 1.5 + 0.55; side: 1.5 (1 - 0.6 / (pi/2)) + 0.95
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, 2000.0f, true, 2), far);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, 800.0f, true, 2), side);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, 2000.0f, true, 0), ally);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, -1.0f, true, 2), nullptr);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, 2000.0f, true, 3), nullptr); // no game state
    far->getCharacterState()->setDead(true);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, 2000.0f, true, 2), side);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, 2000.0f, false, 2), far);
    // Zero limits admit a candidate exactly on them, without dividing by zero.
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 0.0f, 2000.0f, false, 2), far);
    pgmGAcCharacter* twin = spawn("twin", 0.0f, 0.0f, 1);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 0.0f, 0.0f, false, 0), twin);
}

// The direction search as a plain walk of every character of the world, each
// judged by the documented rule and the first best kept: what the search must
// find, whatever it passes over on the way.
// ties counts the admitted candidates that scored exactly the best so far.
pgmGAcCharacter* findByWalk(const gcoGameActor* actor, float yaw, float maxAngle, float maxDistance, bool aliveOnly,
                            int32_t mode, int32_t& ties)
{
    const auto ratio = [](float value, float limit) { return limit != 0.0f ? value / limit : value; };
    const pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(actor->getWorld());
    pgmGAcCharacter* result = nullptr;
    float best = 0.0f;
    for (gcoGameActorClassIterator it(actor->getWorld(), &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        pgmGAcCharacter* candidate = pgmGAcCharacter::fromActor(it.get());
        if (!candidate || candidate == actor)
            continue;
        const float d = std::max(0.0f, pgmGetCharacterEdgeDistance(actor, candidate));
        float towards = 0.0f;
        pgmComputeYaw(towards, actor->getPosition(), candidate->getPosition());
        const float a = std::fabs(pgmAngleDifference(yaw, towards));
        if (d > maxDistance || a > maxAngle || pgmIsBurrowed(candidate) ||
            (aliveOnly && !pgmFightManager::isActorAlive(candidate)) ||
            (mode == pgmTargetSearchMode_ENEMIES &&
             (!pgmGetFightingCharacter(candidate) || pgmFightManager::isSameFaction(actor, candidate))) ||
            (mode == pgmTargetSearchMode_COMPANIONS && !(gameState && gameState->isCompanion(candidate))))
            continue;
        const float score = 1.5f * (1.0f - ratio(a, maxAngle)) + (1.0f - ratio(d, maxDistance));
        ties += result && score == best;
        if (score > best)
        {
            best = score;
            result = candidate;
        }
    }
    return result;
}

TEST_F(TargetSelectionTest, DirectionSearchFindsWhatAWalkOfEveryCharacterFinds)
{
    // A seeded crowd: half on a lattice of 50 (equal distances and mirrored
    // angles make ties, whole distances put candidates exactly on a limit),
    // half anywhere; of both factions, some dead, some not fighting, with
    // melee ranges from none to wide; a game state whose companions join
    // from the third round.
    std::mt19937 random(6405);
    const auto uniform = [&](float low, float high)
    { return std::uniform_real_distribution<float>(low, high)(random); };
    const auto pick = [&](std::initializer_list<float> values)
    { return values.begin()[std::uniform_int_distribution<size_t>(0, values.size() - 1)(random)]; };
    // Each draw in a statement of its own: the order in which a call's
    // arguments are worked out differs between compilers, and with it the
    // crowd.
    const auto place = [&](int32_t i)
    {
        if (i % 2 == 0)
        {
            const float x = 50.0f * float(int32_t(uniform(-12.0f, 13.0f)));
            const float y = 50.0f * float(int32_t(uniform(-12.0f, 13.0f)));
            return CommonCore::zdVec3(x, y, 0.0f);
        }
        const float x = uniform(-700.0f, 700.0f);
        const float y = uniform(-700.0f, 700.0f);
        const float z = uniform(-50.0f, 50.0f);
        return CommonCore::zdVec3(x, y, z);
    };
    const auto setMelee = [](pgmGAcCharacter* character, float range)
    { const_cast<pliCharacter*>(character->getCharacterElement())->fight->meleeRange = range; };
    std::vector<pgmGAcCharacter*> crowd{hero};
    for (int32_t i = 0; i < 120; ++i)
    {
        const std::string name = "c" + std::to_string(i);
        pgmGAcCharacter* c = spawn(name.c_str(), 0.0f, 0.0f, i % 3 == 0 ? 0 : 1, i % 7 != 3);
        c->setPosition(place(i));
        setMelee(c, pick({0.0f, 0.0f, 25.0f, 50.0f, 100.0f, uniform(0.0f, 300.0f)}));
        if (i % 5 == 4)
            c->getCharacterState()->setDead(true);
        crowd.push_back(c);
    }

    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "GameState");
    auto* gameState =
        gcoInstanceAs<pgmGAcGameState>(gcoGameObjectDefinition::createByNameWithArg("GameState", engine.getHandle()));
    ASSERT_NE(gameState, nullptr);

    int32_t found = 0;
    int32_t ties = 0;
    for (int32_t round = 0; round < 6; ++round)
    {
        for (int32_t k = 0; round >= 2 && k < 3; ++k)
            gameState->addCompanion(crowd[std::uniform_int_distribution<size_t>(1, crowd.size() - 1)(random)]);
        // Between rounds some move and change their reach, the hero too.
        for (int32_t k = 0; k < 30; ++k)
        {
            pgmGAcCharacter* c = crowd[std::uniform_int_distribution<size_t>(0, crowd.size() - 1)(random)];
            c->setPosition(place(k));
            setMelee(c, pick({0.0f, 50.0f, uniform(0.0f, 200.0f)}));
        }
        for (int32_t q = 0; q < 200; ++q)
        {
            const pgmGAcCharacter* searcher =
                q % 4 == 0 ? hero : crowd[std::uniform_int_distribution<size_t>(0, crowd.size() - 1)(random)];
            const float yaw = pick({0.0f, 1.5707964f, -0.7853982f, uniform(-4.0f, 4.0f)});
            const float maxAngle = pick({0.0f, 0.3f, 0.7853982f, 3.1415927f, uniform(0.0f, 3.2f)});
            const float maxDistance = pick({0.0f, 50.0f, 250.0f, 400.0f, 1000.0f, uniform(0.0f, 900.0f), -1.0f});
            const bool aliveOnly = q % 3 != 0;
            const int32_t mode = q % 3 == 0   ? pgmTargetSearchMode_ENEMIES
                                 : q % 3 == 1 ? pgmTargetSearchMode_ANY
                                              : pgmTargetSearchMode_COMPANIONS;
            pgmGAcCharacter* expected = findByWalk(searcher, yaw, maxAngle, maxDistance, aliveOnly, mode, ties);
            ASSERT_EQ(pgmFindTargetInDirection(searcher, yaw, maxAngle, maxDistance, aliveOnly, mode), expected)
                << "round " << round << " query " << q << " yaw " << yaw << " angle " << maxAngle << " distance "
                << maxDistance << " alive " << aliveOnly << " mode " << mode;
            found += expected != nullptr;
        }
    }
    // The crowd is dense enough that most searches find someone, and ties
    // for the best are met on the way.
    EXPECT_GT(found, 500);
    EXPECT_GT(ties, 0);
    gameState->release(true);
    gameState->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(TargetSelectionTest, LockedTargetHoldsWithinItsDistanceAndCycles)
{
    pgmGAcCharacter* locked = enemyAt("locked", 3000.0f, 0.0f);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, locked);
    hero->refreshLockedTarget();
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), locked);
    // A little farther: nobody within 2500 around it, the lock goes.
    locked->setPosition({3000.1f, 0.0f, 0.0f});
    hero->refreshLockedTarget();
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), nullptr);
    EXPECT_EQ(soundEvents(), (std::vector<std::string>{"ui_ingame_target_select", "ui_ingame_target_deselect"}));

    // A dead lock gives way to the best enemy around its direction.
    pgmGAcCharacter* left = enemyAt("left", 200.0f, -0.5f);
    pgmGAcCharacter* right = enemyAt("right", 200.0f, 0.3f);
    pgmGAcCharacter* farRight = enemyAt("farRight", 200.0f, 0.9f);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, locked);
    locked->getCharacterState()->setDead(true);
    locked->setPosition({200.0f, 0.0f, 0.0f});
    hero->refreshLockedTarget();
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), right);

    // Switching: 1 looks clockwise of the lock (right), 2 counter-clockwise.
    hero->cycleLockedTarget(1);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), farRight);
    hero->cycleLockedTarget(1); // nobody further right: the lock stays
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), farRight);
    hero->cycleLockedTarget(2);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), right);
    hero->cycleLockedTarget(2);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), left);

    // Direction 0 locks the automatic target, even the one already locked.
    hero->setTargetByType(pgmTargetKind_AUTO_TARGET, right);
    hero->cycleLockedTarget(0);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), right);
    const size_t before = host.sound().sounds().size();
    hero->cycleLockedTarget(0);
    EXPECT_EQ(host.sound().sounds().size(), before + 1);
}

TEST_F(TargetSelectionTest, DirectControlKeepsItsAutomaticTargets)
{
    pgmGAcCharacter* ahead = enemyAt("ahead", 300.0f, 0.2f);
    enemyAt("behind", 100.0f, 3.0f);
    pgmGAcCharacter* mob = enemyAt("mob", 400.0f, 3.1f);
    hero->update(0.0f);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), ahead);
    mob->update(0.0f); // not of direct control: no automatic target
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_AUTO_TARGET), nullptr);

    // The companion target: a companion of the world's game state only.
    pgmGAcCharacter* friendAhead = spawn("friendAhead", 100.0f, 10.0f, 0);
    pgmGAcCharacter* companion = spawn("companion", 200.0f, -10.0f, 0);
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "GameState");
    auto* gameState =
        gcoInstanceAs<pgmGAcGameState>(gcoGameObjectDefinition::createByNameWithArg("GameState", engine.getHandle()));
    ASSERT_NE(gameState, nullptr);
    ASSERT_TRUE(gameState->addCompanion(companion));
    hero->update(0.0f);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET_COMPANION), companion);
    EXPECT_EQ(pgmFindTargetInDirection(hero, 0.0f, 1.5707964f, 2000.0f, true, 0), friendAhead);
    gameState->release(true);
    gameState->destroy(gcoGameObject::kDestroyFree);

    // A skill's range limits the search; a skill without range finds nobody.
    auto* skill = m_builder.create<pliSkill>();
    hero->autoTarget(skill, pgmTargetKind_AUTO_TARGET, 2);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), nullptr);
    auto* range = m_builder.create<pliSkillCondition_Range>();
    range->maxDist = 250.0f;
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliSkillCondition>>(1);
    slots[0] = range;
    skill->conditions.set(slots, 1);
    hero->autoTarget(skill, pgmTargetKind_AUTO_TARGET, 2);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), nullptr);
    range->maxDist = 350.0f;
    hero->autoTarget(skill, pgmTargetKind_AUTO_TARGET, 2);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), ahead);
}

TEST_F(TargetSelectionTest, ACharacterLeavesTheFightingCharactersWhenItGoes)
{
    pgmGAcCharacter* orc = enemyAt("orc", 100.0f, 0.0f);
    EXPECT_EQ(fights->getFightingCharacterCount(), 2);
    fights->engageFighter(orc);
    EXPECT_TRUE(pgmGetFightingCharacter(orc)->isEngaged());
    fights->disengageAll();
    EXPECT_FALSE(pgmGetFightingCharacter(orc)->isEngaged());
    EXPECT_TRUE(pgmIsValidEnemyTarget(hero, orc));
    EXPECT_FALSE(pgmIsValidEnemyTarget(hero, hero));
    // A character without faction does not fight.
    ZendelTest::offerFight(orc, -1);
    EXPECT_EQ(pgmGetFightingCharacter(orc), nullptr);
    EXPECT_FALSE(pgmIsValidEnemyTarget(hero, orc));
    ZendelTest::offerFight(orc, 1);
    EXPECT_EQ(fights->getFightingCharacterCount(), 2);
    characters.pop_back();
    ZendelTest::destroyCharacter(orc);
    EXPECT_EQ(fights->getFightingCharacterCount(), 1);
    EXPECT_EQ(pgmGetFightingCharacter(hero)->getActor(), hero);
}

TEST_F(TargetSelectionTest, SkillControlSwitchesTheGuiTarget)
{
    plugPad();
    pgmGAcCharacter* a = enemyAt("a", 150.0f, -0.3f);
    pgmGAcCharacter* b = enemyAt("b", 160.0f, 0.1f);
    pgmGAcCharacter* c = enemyAt("c", 170.0f, 0.5f);
    pgmGAcCharacter* mob = hero; // now of skill control, which needs a skill controller
    pliCharacter* definition = hero->getCharacterElement();
    definition->control = pliLibECtrlType(0);
    hero->setCharacterElement(definition);
    auto* skills =
        gcoInstanceAs<pgmGCoSkillController>(gcoGameObjectDefinition::createByNameWithArg("PlaySkillController", 0));
    ASSERT_NE(skills, nullptr);
    skills->setOwner(hero);
    hero->setSkillController(skills);

    play(mob, {{"right_x", 1.0f}}); // SWITCH_TARGET2: the best first
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), b);
    play(mob, {{"right_x", 1.0f}}); // then the next
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), c);
    play(mob, {{"rb", 1.0f}}); // SWITCH_TARGET1: the previous
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), b);
    play(mob, {{"rb", 1.0f}});
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), a);
    // RESET_TARGET held: away from the best pick the cycle starts afresh...
    play(mob, {{"rb", 1.0f}, {"y", 1.0f}});
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), b);
    // ...while on the best pick it goes on.
    play(mob, {{"rb", 1.0f}, {"y", 1.0f}});
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), a);

    // The scroll wheel: down for the next, up for the previous.
    host.devices().setPointer(true, 0, 0);
    host.devices().setPointerScroll(-2);
    play(mob, {});
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), b);
    host.devices().setPointerScroll(1);
    play(mob, {});
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), a);
    host.devices().setPointerScroll(0);

    // Nothing while the control is suspended.
    mob->setControlSuspension(1);
    play(mob, {{"rb", 1.0f}});
    EXPECT_EQ(mob->getTargetByType(pgmTargetKind_GUI_SELECTION), a);
    hero->setSkillController(nullptr);
    skills->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(TargetSelectionTest, DirectControlLocksAndSwitchesTheTarget)
{
    plugPad();
    pgmGAcCharacter* left = enemyAt("left", 200.0f, -0.5f);
    pgmGAcCharacter* ahead = enemyAt("ahead", 200.0f, 0.0f);
    pgmGAcCharacter* right = enemyAt("right", 200.0f, 0.5f);

    // Without automatic target the lock finds nothing.
    play(hero, {{"x", 1.0f}});
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), nullptr);
    // The lock takes the automatic target; the switch of that frame is ignored.
    hero->setTargetByType(pgmTargetKind_AUTO_TARGET, ahead);
    play(hero, {{"x", 1.0f}, {"rb", 1.0f}});
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), ahead);
    play(hero, {{"rb", 1.0f}}); // SWITCH_TARGET1: clockwise
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), right);
    play(hero, {{"right_x", -0.8f}}); // SWITCH_TARGET2 pushed the other way
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), ahead);
    play(hero, {{"right_x", 0.4f}}); // pressed, though not held
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), left);
    host.devices().setPointer(true, 0, 0);
    host.devices().setPointerScroll(-1); // the wheel down: clockwise
    play(hero, {});
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), ahead);
    host.devices().setPointerScroll(3);
    play(hero, {});
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), left);
    host.devices().setPointerScroll(0);

    // Fight inputs forbidden: nothing.
    hero->getCharacterState()->setStateValue(pliECharacterStateType_ALLOW_FIGHTINPUTS, 1);
    play(hero, {{"x", 1.0f}});
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), left);
    hero->getCharacterState()->setStateValue(pliECharacterStateType_ALLOW_FIGHTINPUTS, 0);

    // The lock pressed with a lock releases it, the switch held then finds no lock.
    const size_t heard = host.sound().sounds().size();
    play(hero, {{"x", 1.0f}, {"rb", 1.0f}});
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), nullptr);
    ASSERT_EQ(host.sound().sounds().size(), heard + 1);
    EXPECT_EQ(soundEvents().back(), "ui_ingame_target_deselect");

    // The frame update reads the input of an input target only.
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, left);
    pad->releaseAll();
    pad->setControl("rb", 1.0f);
    hero->update(0.0f);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), left);
    hero->setInputTarget(true);
    hero->update(0.0f);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), ahead);
}
} // namespace
