// The fight: fighters joining on their sides, engagement, aggression, a
// fight starting and ending with its host events and the party's experience,
// attack resolution and damage within the characters' bounds.
#include "support/HostFixture.h"
#include "support/CharacterTeardown.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Fights/pgmAttackResult.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Actions/pgmEventActionsLauncher.h"
#include "Play/PlayGame/Actions/pgmEventActionsMatcher.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchEvent.h"
#include "Play/PlayGame/Fights/pgmTargetCandidate.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTarget.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "hostLibraryWriter.h"

#include <algorithm>
#include <cfloat>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace ZendelGame;

namespace
{
using A = pliLibECharacterAttribute;

// Fixture that builds a small host world with one fight manager in it and lets a test drive that
// manager by hand. spawn() puts characters with a definition and a state into the world, the
// helpers group them into ready fights, and frame() runs one manager update. Tests then read the
// manager, the fighters and the events the host recorded. The raw pointers in actors and the
// definitions in m_builder are shared by the helpers, and TearDown relies on both to take the
// world apart in order.
class FightManagerTest : public ZendelTest::HostTest
{
protected:
    // The kind keys and the level class table are prepared before the instance list table is
    // created and handed to the world. The fatal assertions end SetUp early, and the test body is
    // then skipped, but TearDown still runs.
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
        // Installing the instance makes this manager the one that TearDown removes with
        // destroyInstance(), so fights must not be deleted by a test.
        pgmFightManager::setInstance(fights);
    }
    // Takes things down from user to used: first the manager, then the actors, then the
    // definitions the characters point to, and last the class tables. The base TearDown comes at
    // the end because the actors live in its host's scene.
    void TearDown() override
    {
        pgmFightManager::destroyInstance();
        for (auto* actor : actors)
        {
            // Characters take the longer way out through destroyCharacter(), while other actors
            // such as the game state, the spawn point or the squad are released and destroyed
            // directly.
            if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
            {
                ZendelTest::destroyCharacter(character);
                continue;
            }
            actor->release(true);
            actor->destroy(gcoGameObject::kDestroyFree);
        }
        // The character definitions were lent to the characters by setCharacterElement(), so the
        // builder drops them once the characters are gone.
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }

    // The hero on side 0 against an orc, a goblin and a troll on side 1, with
    // each one's fighter (null where the fight made none).
    struct HeroAgainstThree
    {
        // The order of these members is part of the contract: tests unpack the struct with a
        // structured binding as hero, orc, goblin, troll, me, a, b, c. Swapping two members of the
        // same type would still compile and would mix up the fighters.
        pgmGAcCharacter* hero = nullptr;
        pgmGAcCharacter* orc = nullptr;
        pgmGAcCharacter* goblin = nullptr;
        pgmGAcCharacter* troll = nullptr;
        pgmFightingCharacter* me = nullptr;
        pgmFightingCharacter* a = nullptr;
        pgmFightingCharacter* b = nullptr;
        pgmFightingCharacter* c = nullptr;
    };
    // Fighters are read after everyone has been spawned. A missing one is passed on as null, and
    // the callers assert on the four pointers before they use them.
    HeroAgainstThree spawnHeroAgainstThree()
    {
        HeroAgainstThree made;
        made.hero = spawn("hero", 0);
        made.orc = spawn("orc", 1);
        made.goblin = spawn("goblin", 1);
        made.troll = spawn("troll", 1);
        made.me = fights->getFightingCharacter(made.hero);
        made.a = fights->getFightingCharacter(made.orc);
        made.b = fights->getFightingCharacter(made.goblin);
        made.c = fights->getFightingCharacter(made.troll);
        return made;
    }

    // The player (with the world's game state), a companion of its party
    // and a plain ally against an orc (and a second enemy when named,
    // spawned last), the fight started by the player's blow on the orc and
    // the two friends engaged against it.
    struct PartyInFight
    {
        pgmGAcCharacter* hero = nullptr;
        pgmGAcCharacter* buddy = nullptr;
        pgmGAcCharacter* guard = nullptr;
        pgmGAcCharacter* orc = nullptr;
        pgmGAcCharacter* second = nullptr;
        // The result of addCompanion() is carried out to the test, because a fatal gtest assertion
        // cannot be used in a function that returns a value. Tests assert on it before they rely
        // on the companion's side.
        bool companionAdded = false;
    };
    // The hero is spawned without a fight offer and gets its place as the player of the game
    // state, while the others offer a fight on their side. Without a second enemy's name, second
    // stays null.
    PartyInFight spawnPartyInFight(const char* secondEnemy = nullptr)
    {
        PartyInFight made;
        made.hero = spawn("hero", -1, true);
        made.buddy = spawn("buddy", pgmFightSide_ALLY);
        made.guard = spawn("guard", pgmFightSide_ALLY);
        made.orc = spawn("orc", pgmFightSide_ENEMY);
        if (secondEnemy)
            made.second = spawn(secondEnemy, pgmFightSide_ENEMY);
        // The game state has to exist with the hero in its party before the buddy can be added as
        // a companion. This is what sets the buddy apart from the guard, who is spawned in the
        // same way.
        made.companionAdded = makeGameState(made.hero)->addCompanion(made.buddy);
        fights->startDetecting();
        // The blow brings the hero and the orc into the fight. The two friends take no part in it
        // and are engaged one by one below.
        fights->applyDamage({10.0f, made.hero, made.orc});
        for (pgmGAcCharacter* friendly : {made.buddy, made.guard})
            fights->engage(friendly, made.orc);
        return made;
    }

    // A switched-on character with 100 life; faction -1 offers no fight. A
    // player is of the player class and type.
    pgmGAcCharacter* spawn(const char* name, int32_t faction, bool player = false)
    {
        // The engine object comes first, because the character is created on that object's handle.
        // The name given here is the one that labels show in the failure messages.
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg(player ? "PlayPlayer" : "PlayCharacter", object.getHandle()));
        // An EXPECT is used because the function returns a value, and gtest's fatal assertions
        // need a void function.
        EXPECT_NE(character, nullptr);
        auto* definition = m_builder.create<pliCharacter>();
        definition->type = player ? pliLibECharacterType_PLAYER : pliLibECharacterType_NONE;
        // A character without this flag is left out by countSide(), as the test of the debug
        // commands shows with its troll.
        definition->fight->canBeAttackedByAI = true;
        character->setCharacterElement(definition);
        // The state is created with handle 0, since it has no engine object of its own, and it is
        // tied to the character through its owner before it is initialised.
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        state->setOwner(character);
        state->initialise(true);
        state->setGodModeAllowed(false);
        // Life and its maximum are both 100, so the tests can read damage straight off the life: a
        // blow of 30 leaves 70, and healing stops at 100.
        state->setAttributeBase(A::pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        character->setCharacterState(state);
        character->setEnabled(true);
        // The fight is offered last, once the character has its definition and its state and is
        // enabled. The faction is the side: 0 is counted as an ally and 1 as an enemy.
        if (faction >= 0)
            ZendelTest::offerFight(character, faction);
        // Recording the character here hands it to TearDown. A test that destroys one itself must
        // first take it out of this list.
        actors.push_back(character);
        return character;
    }
    // Makes the world's game state with the given character as its first and controlled player, in
    // the exploring game type. A hero spawned without a fight offer is on the allies' side because
    // of this membership, so tests call it before they rely on that side.
    pgmGAcGameState* makeGameState(pgmGAcCharacter* controlled)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, pgmGAcGameState::kObjectName);
        auto* gameState = static_cast<pgmGAcGameState*>(
            gcoGameObjectDefinition::createByNameWithArg("GameState", object.getHandle()));
        EXPECT_NE(gameState, nullptr);
        // The game state is recorded after the characters spawned before it, and TearDown walks
        // the list from the front, so those characters go first.
        actors.push_back(gameState);
        EXPECT_TRUE(gameState->addPlayerCharacter(controlled));
        gameState->setControlledIndex(0);
        gameState->setGameType(pgmGAcGameState::EXPLORE);
        return gameState;
    }
    // The spawn point "camp" of the squad "band", both in the world; a null
    // pair when one of them cannot be made or joined.
    std::pair<pgmGAcSpawnCharacter*, pgmGAcSquad*> makeCampOfBand()
    {
        // The links are made by name: the camp is given the squad name "band", which is the name
        // of the squad's object. A character joins by taking "camp" as its spawn name, so renaming
        // either object breaks the chain.
        ZendelHost::EngineObject& campObject = host.scene().createObject(*world, "camp");
        auto* camp = gcoInstanceAs<pgmGAcSpawnCharacter>(
            gcoGameObjectDefinition::createByNameWithArg("SpawnCharacter", campObject.getHandle()));
        ZendelHost::EngineObject& bandObject = host.scene().createObject(*world, "band");
        auto* band = gcoInstanceAs<pgmGAcSquad>(
            gcoGameObjectDefinition::createByNameWithArg("PlaySquad", bandObject.getHandle()));
        // Whichever of the two was made is recorded before the check below, so that TearDown frees
        // it even when the caller gets a null pair.
        for (gcoGameActor* actor : {static_cast<gcoGameActor*>(camp), static_cast<gcoGameActor*>(band)})
            if (actor)
                actors.push_back(actor);
        if (!camp || !band || !camp->setSquadName("band"))
            return {nullptr, nullptr};
        return {camp, band};
    }
    // Posted gameplay event codes, in order.
    std::vector<int32_t> postedCodes() const
    {
        // The host's record is read and not emptied, so the result holds the gameplay events since
        // the test began. That is why later checks in a test repeat the codes that earlier ones
        // expected. Events of other kinds, whose codes are numbered separately, are skipped.
        std::vector<int32_t> codes;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY)
                codes.push_back(event.code);
        return codes;
    }
    // Runs one manager update of a thirtieth of a second. Tests count these calls, because a fight
    // passes through its states over several updates: from FIGHT to STOPPING in one frame and to
    // IDLE in the next.
    void frame()
    {
        gcoFrameData data;
        data.durations[0] = 1.0f / 30.0f;
        fights->updateFightState(world, &data);
    }
    static float life(const gcoGameActor* actor) { return pgmGetCharacterState(actor)->getLife(); }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pgmFightManager* fights = nullptr;
    // Holds the spawned actors in the order they were made. The pointers are raw and the actors
    // stay alive until TearDown, unless a test erases an entry and destroys that actor itself.
    std::vector<gcoGameActor*> actors;
    ZendelHost::LibraryBuilder m_builder;
};

// Walks through joining and leaving: first the side of each kind of character and whether it may
// join, then what joining does to engagement, and last how a released actor and a deactivated
// manager empty the list.
TEST_F(FightManagerTest, FightersJoinOnTheirSidesAndLeaveWithTheirActors)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", 1);
    pgmGAcCharacter* villager = spawn("villager", -1);
    pgmGAcCharacter* puppet = spawn("puppet", -1);
    makeGameState(hero);
    // This sets the puppet apart from the villager. Neither offers a fight, but the puppet is also
    // refused when addActor() names a side for it outright.
    pgmGetCharacterState(puppet)->setCanBeControlled(false);

    struct Case
    {
        pgmGAcCharacter* actor;
        int32_t side;
        bool canJoin;
    };
    const Case cases[] = {
        {hero, pgmFightSide_ALLY, true},      // a party member
        {orc, pgmFightSide_ENEMY, true},      // offers a fight on its side
        {villager, pgmFightSide_NONE, false}, // neither
        {puppet, pgmFightSide_NONE, false},   // may not be controlled
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.actor->getLabel().c_str());
        EXPECT_EQ(fights->getSideOf(c.actor), c.side);
        EXPECT_EQ(fights->canJoinFight(c.actor, true), c.canJoin);
    }
    // A refused actor gives null rather than a fighter, so callers of addActor() have to check the
    // result.
    EXPECT_EQ(fights->getInstanceData().addActor(puppet, pgmFightSide_ENEMY), nullptr);

    // Opponents: the free actor is engaging, the other only joins.
    EXPECT_TRUE(fights->areOpponents(hero, orc));
    // The question asked just before also changed things: areOpponents() brought the pair into the
    // fight and set the first actor engaging. The order of the arguments therefore matters.
    EXPECT_EQ(fights->getEngagement(hero), pgmFightEngagement_ENGAGING);
    EXPECT_EQ(fights->getEngagement(orc), pgmFightEngagement_NONE);
    EXPECT_TRUE(pgmFightManager::isHostile(hero, orc));
    EXPECT_TRUE(fights->getFightingCharacter(hero)->getStayInFight());
    // True even when no fighter can be made for the villager.
    EXPECT_TRUE(fights->areOpponents(villager, orc));
    EXPECT_EQ(fights->getFightingCharacter(villager), nullptr);
    // A fighter already in takes a new side.
    fights->getInstanceData().addActor(orc, pgmFightSide_ALLY);
    // Joining again does not add a second fighter for the orc. It moves the existing one, so the
    // hero and the orc now share a side until the next line puts the orc back.
    EXPECT_TRUE(pgmFightManager::isSameFaction(hero, orc));
    fights->getInstanceData().addActor(orc, pgmFightSide_ENEMY);

    // Aggression towards a fighter goes with it; a released actor leaves.
    fights->applyDamage({10.0f, orc, hero});
    // The blow gives the hero an entry for the orc, which the release below must take away again.
    // An entry left behind would refer to a fighter that is no longer listed.
    EXPECT_TRUE(fights->getFightingCharacter(hero)->hasAggroEntries());
    orc->release(true);
    // One is left because the villager and the puppet never got in. The hero's rank is its place
    // in the list, so as the sole fighter it must be at 0.
    EXPECT_EQ(fights->getCharactersCount(), 1);
    EXPECT_FALSE(fights->getFightingCharacter(hero)->hasAggroEntries());
    EXPECT_EQ(fights->getFightingCharacter(hero)->getRank(), 0);
    fights->setActive(false);
    EXPECT_EQ(fights->getCharactersCount(), 0);
    // The villager was still called an opponent of the orc while the manager was active. A
    // deactivated manager answers false, and its list is already empty.
    EXPECT_FALSE(fights->areOpponents(hero, villager)) << "deactivated";
}

// Checks the two things kept for each opponent in a fighter's aggression table: the value that
// blows push up and down, and the distance factor worked out from a list of target candidates.
TEST_F(FightManagerTest, AggressionMovesTowardsTheOpponentThatHurts)
{
    auto [hero, orc, goblin, troll, me, a, b, c] = spawnHeroAgainstThree();
    ASSERT_TRUE(me && a && b && c);

    struct Step
    {
        // The opponent receives the amount, and the three floats after it are the values expected
        // for each enemy once the step is done. Steps build on each other, so their order cannot
        // be changed.
        pgmFightingCharacter* opponent;
        float amount;
        float orc, goblin, troll;
    };
    // Half the amount goes to the opponent, taken evenly from the others of
    // its side; values stay within 300.
    const Step steps[] = {
        {a, 40.0f, 20.0f, -10.0f, -10.0f},
        {b, 20.0f, 15.0f, 0.0f, -15.0f},
        {c, 1000.0f, -235.0f, -250.0f, 300.0f},
    };
    for (const Step& s : steps)
    {
        me->addAggro(s.opponent, s.amount);
        EXPECT_FLOAT_EQ(me->getAggroFor(a), s.orc);
        EXPECT_FLOAT_EQ(me->getAggroFor(b), s.goblin);
        EXPECT_FLOAT_EQ(me->getAggroFor(c), s.troll);
    }
    EXPECT_EQ(me->getAggroTable().getCount(), 3);

    // Distances to the candidates are held within [200, 1000]; an opponent
    // that is no candidate has no distance factor.
    orc->setPosition({100.0f, 0.0f, 0.0f});
    goblin->setPosition({600.0f, 0.0f, 0.0f});
    troll->setPosition({5000.0f, 0.0f, 0.0f});
    CommonCore::zdVector<pgmTargetCandidate> candidates;
    // The troll is left out on purpose, so that its entry shows what happens to an opponent that
    // is in the table but not among the candidates.
    for (pgmGAcCharacter* candidate : {orc, goblin})
    {
        pgmTargetCandidate record;
        record.init();
        record.character = candidate;
        ASSERT_TRUE(candidates.pushBack(record));
    }
    // The call writes both ways: the held distance goes into each candidate and the factor into
    // the aggression table. The orc at 100 is raised to 200. The goblin's 600 lies halfway between
    // 200 and 1000, which gives (600 - 200) / 800 = 0.5.
    me->updateDistanceFactors(candidates);
    EXPECT_EQ(candidates[0].distance, 200.0f);
    EXPECT_EQ(candidates[1].distance, 600.0f);
    EXPECT_FLOAT_EQ(me->getAggroTable()[0].distanceFactor, 0.0f);
    EXPECT_FLOAT_EQ(me->getAggroTable()[1].distanceFactor, 0.5f);
    // The troll's 0 equals the factor of the orc at the near bound, so a factor of 0 alone does
    // not tell whether an opponent was a candidate.
    EXPECT_FLOAT_EQ(me->getAggroTable()[2].distanceFactor, 0.0f);
}

// A fighter's room for the fight is made as it joins: once every fighter
// is in, a crowd of attackers holding one of them as their target, and
// blows between every pair recording aggression, ask the host for nothing.
TEST_F(FightManagerTest, FightersThatJoinHaveRoomForTheirAttackersAndTheirAggression)
{
    // Ten on each side make twenty fighters, and so a table of nineteen others for each of them.
    constexpr int32_t kPerSide = 10;
    std::vector<pgmFightingCharacter*> sides[2];
    std::vector<pgmGAcCharacter*> attackers;
    for (int32_t i = 0; i < 2 * kPerSide; ++i)
    {
        // Even numbers go to side 0 and odd ones to side 1, so the sides grow in turn and each
        // fighter meets later arrivals from both.
        pgmGAcCharacter* character = spawn(("fighter" + std::to_string(i)).c_str(), i % 2);
        pgmFightingCharacter* fighter = fights->getInstanceData().addActor(character, i % 2);
        ASSERT_NE(fighter, nullptr);
        sides[i % 2].push_back(fighter);
        if (i % 2 == 1)
            attackers.push_back(character);
    }
    gcoGameActor* victim = sides[0][0]->getActor();
    // The count is taken after the last fighter has joined. What joining itself allocates is
    // allowed, and only the targeting and the blows below are measured.
    const uint64_t before = host.memory().allocationCount();
    // Ten attackers each hold the victim under three kinds of target, which makes thirty
    // references to one actor.
    for (pgmGAcCharacter* attacker : attackers)
        for (int32_t kind : {pgmTargetKind_AUTO_TARGET, pgmTargetKind_LAST_ORDERED, pgmTargetKind_GUI_SELECTION})
            attacker->setTargetByType(kind, victim);
    // Each of the hundred pairs records aggression in both directions, so no table is spared.
    for (pgmFightingCharacter* a : sides[0])
        for (pgmFightingCharacter* b : sides[1])
        {
            a->addAggro(b, 10.0f);
            b->addAggro(a, 10.0f);
        }
    EXPECT_EQ(host.memory().allocationCount(), before);
    for (pgmGAcCharacter* attacker : attackers)
        EXPECT_EQ(attacker->getTargetByType(pgmTargetKind_LAST_ORDERED), victim);
    // The table lists the fighter's own side as well: ten opponents and nine companions. Room
    // reserved for opponents alone would be too small.
    for (int32_t side = 0; side < 2; ++side)
        for (pgmFightingCharacter* fighter : sides[side])
            EXPECT_EQ(fighter->getAggroTable().getCount(), 2 * kPerSide - 1);
}

// Shows when the aggression table is brought up to date. Newcomers are added by the next
// addAggro(), whereas a fighter that is removed loses its line at once.
TEST_F(FightManagerTest, TheAggressionTableFollowsTheFightersThatJoinAndLeaveAMidFight)
{
    pgmGAcCharacter* hero = spawn("hero", 0);
    pgmGAcCharacter* orc = spawn("orc", 1);
    pgmFightingCharacter* me = fights->getFightingCharacter(hero);
    pgmFightingCharacter* a = fights->getFightingCharacter(orc);
    ASSERT_TRUE(me && a);
    // With one opponent there is nobody to take a share from, so the orc simply gains half of 40
    // and stands at 20.
    me->addAggro(a, 40.0f);
    ASSERT_EQ(me->getAggroTable().getCount(), 1);

    // A fighter that joins is listed before the next spread, so it gives
    // its share; one that leaves takes its line with it, and comes back at 0.
    pgmGAcCharacter* goblin = spawn("goblin", 1);
    pgmFightingCharacter* b = fights->getFightingCharacter(goblin);
    ASSERT_NE(b, nullptr);
    // The goblin has joined since the last blow. The orc gains 10 and reaches 30, and the goblin
    // pays for it by going from 0 to -10.
    me->addAggro(a, 20.0f);
    EXPECT_EQ(me->getAggroTable().getCount(), 2);
    EXPECT_FLOAT_EQ(me->getAggroFor(a), 30.0f);
    EXPECT_FLOAT_EQ(me->getAggroFor(b), -10.0f);
    fights->getInstanceData().removeActor(goblin);
    EXPECT_EQ(me->getAggroTable().getCount(), 1);
    // The goblin had -10 before it left. It starts again at 0, so nothing of its old line may
    // survive the removal.
    b = fights->getInstanceData().enlist(goblin, 1);
    ASSERT_NE(b, nullptr);
    // A blow of 0 moves no value but still brings the table in line with the fighters. It is used
    // here to see the listing apart from the spread.
    me->addAggro(a, 0.0f);
    EXPECT_EQ(me->getAggroTable().getCount(), 2);
    EXPECT_FLOAT_EQ(me->getAggroFor(a), 30.0f);
    EXPECT_FLOAT_EQ(me->getAggroFor(b), 0.0f);

    // A listed fighter without actor is left out until it has one.
    pgmGAcCharacter* troll = spawn("troll", 1);
    pgmFightingCharacter* c = fights->getFightingCharacter(troll);
    ASSERT_NE(c, nullptr);
    // The troll's fighter keeps its place in the fight but has no actor for the moment, so the
    // count below stays at 2.
    c->setOwner(nullptr);
    me->addAggro(a, 0.0f);
    EXPECT_EQ(me->getAggroTable().getCount(), 2);
    c->setOwner(troll);
    me->addAggro(a, 0.0f);
    EXPECT_EQ(me->getAggroTable().getCount(), 3);
    EXPECT_FLOAT_EQ(me->getAggroFor(c), 0.0f);
}

// A fighter that switches sides between two blows is spread with its new
// side at the next one, whether it switched by joining again or was given
// the side directly.
TEST_F(FightManagerTest, AggressionIsSpreadOverTheSidesFightersHoldAtTheBlow)
{
    auto [hero, orc, goblin, troll, me, a, b, c] = spawnHeroAgainstThree();
    ASSERT_TRUE(me && a && b && c);

    struct Step
    {
        const char* tag;
        // Null means that nobody changes sides in this step.
        pgmGAcCharacter* switcher;
        int32_t side;
        // Chooses the way to the new side: joining again through addActor(), or setSide() on the
        // fighter. Both must have the same effect on the next spread.
        bool rejoin;
        pgmFightingCharacter* opponent;
        float amount;
        float orc, goblin, troll;
    };
    // In the second step the goblin is no longer on the orc's side, so the troll alone gives the
    // 10, going from -10 to -20. In the fourth the troll gains 20 and nobody pays, because the one
    // other ally is the hero, who has no entry in his own table. The fifth is alike: the goblin is
    // then the sole enemy and goes from 0 to 5.
    const Step steps[] = {
        {"all three on one side", nullptr, 0, false, a, 40.0f, 20.0f, -10.0f, -10.0f},
        {"the goblin rejoins as an ally", goblin, pgmFightSide_ALLY, true, a, 20.0f, 30.0f, -10.0f, -20.0f},
        {"the troll is made an ally", troll, pgmFightSide_ALLY, false, b, 20.0f, 30.0f, 0.0f, -30.0f},
        {"the goblin is an enemy again", goblin, pgmFightSide_ENEMY, false, c, 40.0f, 30.0f, 0.0f, -10.0f},
        {"the orc rejoins on a side of its own", orc, pgmFightSide_NEUTRAL, true, b, 10.0f, 30.0f, 5.0f, -10.0f},
    };
    for (const Step& s : steps)
    {
        if (s.switcher && s.rejoin)
            ASSERT_NE(fights->getInstanceData().addActor(s.switcher, s.side), nullptr) << s.tag;
        else if (s.switcher)
            fights->getFightingCharacter(s.switcher)->setSide(s.side);
        // The switch is made before the blow and nothing updates the table in between, so the
        // spread has to read the sides as they are at this moment.
        me->addAggro(s.opponent, s.amount);
        EXPECT_FLOAT_EQ(me->getAggroFor(a), s.orc) << s.tag;
        EXPECT_FLOAT_EQ(me->getAggroFor(b), s.goblin) << s.tag;
        EXPECT_FLOAT_EQ(me->getAggroFor(c), s.troll) << s.tag;
    }
}

// Engaging two fighters blocks pushing for both, and disengaging one gives back what it had. The
// hero's selected target is set beforehand to show that disengaging clears it as well.
TEST_F(FightManagerTest, EngagedFightersCannotBePushedUntilTheyDisengage)
{
    pgmGAcCharacter* hero = spawn("hero", 0);
    pgmGAcCharacter* orc = spawn("orc", 1);
    hero->setTargetByType(pgmTargetKind_GUI_SELECTION, orc);
    // The starting value is remembered rather than assumed, so the test checks that disengaging
    // restores it and not that it becomes a certain number.
    const int32_t pushable = pgmGetCharacterState(hero)->getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED);
    fights->engage(hero, orc);
    for (gcoGameActor* actor : {static_cast<gcoGameActor*>(hero), static_cast<gcoGameActor*>(orc)})
    {
        EXPECT_EQ(fights->getEngagement(actor), pgmFightEngagement_FIGHTING);
        EXPECT_EQ(pgmGetCharacterState(actor)->getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), 0);
    }
    fights->engage(hero, orc); // once held, held once
    // One call must undo the block although engage() ran twice. If the second engage() had added a
    // further hold, the value below would not be back at its start.
    fights->disengageFighter(hero);
    EXPECT_EQ(fights->getEngagement(hero), pgmFightEngagement_NONE);
    EXPECT_EQ(pgmGetCharacterState(hero)->getStateValue(pliECharacterStateType_ALLOW_IS_PUSHED), pushable);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), nullptr);
}

// The sides a fight holds are told apart with the world's game state: the
// player, a companion of the party, a plain ally and the enemy each add
// their own flag.
TEST_F(FightManagerTest, TheEngagedSidesNameThePlayerACompanionAnAllyAndTheEnemy)
{
    // The slot named none is the second enemy, which is null here because no name was given for
    // it.
    const auto [hero, buddy, guard, orc, none, companionAdded] = spawnPartyInFight();
    ASSERT_TRUE(companionAdded);
    // The update makes the manager take stock of who is engaged before the sides are read. The
    // next test calls validate() on the fight itself instead.
    frame();
    for (pgmGAcCharacter* each : {hero, buddy, guard, orc})
        EXPECT_TRUE(fights->isActorInFight(each)) << each->getName();
    EXPECT_EQ(fights->getEngagedSides(), pgmFightInstance::kSidePlayer | pgmFightInstance::kSideCompanion |
                                             pgmFightInstance::kSideAlly | pgmFightInstance::kSideEnemy);
}

// The fight is engaged, and names its sides, by the fighters that are in it
// at each check: one that loses its fight offer or disengages stops counting
// and counts again once that is undone, and one that can no longer fight
// leaves, the others' sides still counted. The player joins on a side of
// its own, so without enemies it and its allies still hold two sides.
TEST_F(FightManagerTest, TheEngagementFollowsTheFightersInTheFightAsTheyChangeAndLeave)
{
    // Named apart: the cases' lambdas below take them.
    const PartyInFight party = spawnPartyInFight("brute");
    ASSERT_TRUE(party.companionAdded);
    pgmGAcCharacter* const hero = party.hero;
    pgmGAcCharacter* const buddy = party.buddy;
    pgmGAcCharacter* const guard = party.guard;
    pgmGAcCharacter* const orc = party.orc;
    pgmGAcCharacter* const brute = party.second;
    // The shared setup engages the two friends against the orc alone. The brute needs its own
    // engagement to count, or the enemy flag would vanish as soon as the orc withdrew.
    fights->engage(brute, hero);
    pgmFightInstance& fight = fights->getInstanceData();
    // Short names for the four flags. Within this test A is the ally flag and hides the alias for
    // the character attributes declared at the top.
    constexpr uint32_t P = pgmFightInstance::kSidePlayer, C = pgmFightInstance::kSideCompanion,
                       A = pgmFightInstance::kSideAlly, E = pgmFightInstance::kSideEnemy;
    // Makes the fight look at its fighters again and compares the result, without a manager
    // update. An expected value of 0 also means that the fight is not engaged.
    const auto expectSides = [&](uint32_t sides, const char* what)
    {
        fight.validate();
        EXPECT_EQ(fight.isEngaged(), sides != 0) << what;
        EXPECT_EQ(fight.getSideFlags(), sides) << what;
    };
    // Clearing the interactions takes back the fight offer that spawn() made. offerFight() makes a
    // new one in the undo steps.
    const auto withdraw = [](pgmGAcCharacter* who) { who->getInteractionController()->clearInteractions(); };
    // Each case is a change, the call that reverses it, and the sides that must remain while the
    // change holds.
    const struct
    {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
        uint32_t sides;
    } cases[] = {
        {"the guard withdraws its offer", [&] { withdraw(guard); },
         [&] { ZendelTest::offerFight(guard, pgmFightSide_ALLY); }, P | C | E},
        {"the companion disengages", [&] { fights->disengageFighter(buddy); }, [&] { fights->engage(buddy, orc); },
         P | A | E},
        {"one enemy withdraws its offer", [&] { withdraw(orc); },
         [&] { ZendelTest::offerFight(orc, pgmFightSide_ENEMY); }, P | C | A | E},
        {"both enemies withdraw their offers",
         [&]
         {
             withdraw(orc);
             withdraw(brute);
         },
         [&]
         {
             ZendelTest::offerFight(orc, pgmFightSide_ENEMY);
             ZendelTest::offerFight(brute, pgmFightSide_ENEMY);
         },
         P | C | A},
    };
    expectSides(P | C | A | E, "everyone in");
    // All four sides are checked again after each undo, so each case starts from the full fight
    // and does not depend on the one before it.
    for (const auto& each : cases)
    {
        each.change();
        expectSides(each.sides, each.what);
        each.undo();
        expectSides(P | C | A | E, each.what);
    }
    // Those that can no longer fight leave for good.
    brute->setEnabled(false);
    // The orc still holds the enemy flag, so the sides are unchanged although one of the five
    // fighters has left.
    expectSides(P | C | A | E, "one enemy left");
    EXPECT_EQ(fights->getCharactersCount(), 4);
    // Losing control removes the orc just as being disabled removed the brute. With it goes the
    // last enemy, and three fighters are left on two sides.
    pgmGetCharacterState(orc)->setCanBeControlled(false);
    expectSides(P | C | A, "no enemy left");
    EXPECT_EQ(fights->getCharactersCount(), 3);
    for (pgmGAcCharacter* friendly : {buddy, guard})
        fights->disengageFighter(friendly);
    // The result is 0 and not the player's flag: a single side makes no fight, so the flags are
    // dropped together with the engagement.
    expectSides(0, "the player alone");
}

// An engaged fighter is in the fight only while it could join one: out of
// control or disabled it is not, and it is again once that is undone; a
// disengaged one is not, whatever it could do.
TEST_F(FightManagerTest, AnEngagedFighterIsInTheFightOnlyWhileItCouldJoinOne)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", pgmFightSide_ENEMY);
    makeGameState(hero);
    fights->startDetecting();
    // The blow engages both fighters, which each case below takes as its starting point.
    fights->applyDamage({10.0f, hero, orc});
    frame();
    const struct
    {
        const char* what;
        pgmGAcCharacter* who;
        // Called with false to take the ability away and with true to give it back. Each case
        // leaves its character as it found it.
        std::function<void(bool)> allow;
    } cases[] = {
        {"orc controllable", orc, [orc](bool on) { pgmGetCharacterState(orc)->setCanBeControlled(on); }},
        {"orc enabled", orc, [orc](bool on) { orc->setEnabled(on); }},
        {"hero controllable", hero, [hero](bool on) { pgmGetCharacterState(hero)->setCanBeControlled(on); }},
        {"hero enabled", hero, [hero](bool on) { hero->setEnabled(on); }},
    };
    // Asked of the actor or of the character, the answer is the same.
    const auto inFight = [this](pgmGAcCharacter* who)
    {
        // Both questions are put to the manager on each call, so their agreement is checked in
        // every state the cases pass through.
        const bool asActor = fights->isActorInFight(who);
        EXPECT_EQ(fights->isCharacterInFight(who), asActor) << who->getName();
        return asActor;
    };
    for (const auto& each : cases)
    {
        ASSERT_TRUE(inFight(each.who)) << each.what;
        // No update runs between the change and the question. The answer must therefore come from
        // the character as it is now and not from what the last update found.
        each.allow(false);
        EXPECT_FALSE(inFight(each.who)) << each.what;
        each.allow(true);
        EXPECT_TRUE(inFight(each.who)) << each.what;
    }
    fights->disengageFighter(orc);
    EXPECT_FALSE(inFight(orc));
    // Disengaging the orc touches the orc alone. The hero still counts as in the fight although
    // its opponent has stepped out.
    EXPECT_TRUE(inFight(hero));
}

// Follows one fight from detection to its end, checking the state, the posted events and the
// hero's experience after each update.
TEST_F(FightManagerTest, AFightStartsAndEndsWithItsHostEventsAndTheExperience)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", 1);
    makeGameState(hero);
    // Experience gained in a fight waits here until the fight has ended. The 50 must reach the
    // hero's total when the manager gets back to IDLE, and no earlier.
    pgmGetCharacterState(hero)->setIntermediateExperience(50.0f);
    const float experience = pgmGetCharacterState(hero)->getExperience();

    fights->startDetecting();
    // Brings both into the fight without a blow. As the next check shows, this is not enough to
    // leave DETECTING.
    EXPECT_TRUE(fights->areOpponents(orc, hero));
    frame();
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DETECTING) << "nobody fights yet";
    EXPECT_TRUE(postedCodes().empty());

    fights->applyDamage({10.0f, hero, orc});
    frame();
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_FIGHT);
    EXPECT_TRUE(fights->isActorInFight(hero));
    EXPECT_TRUE(fights->areSidesFighting(pgmFightInstance::kSidePlayer | pgmFightInstance::kSideEnemy, 0));
    // A second update in the same state must not post the engagement again.
    frame();
    EXPECT_EQ(postedCodes(), std::vector<int32_t>{gcoGameplayEventCode::FIGHT_ENGAGED}) << "posted once";

    // The orc dies: no opposition is left and the fight stops, then ends.
    fights->applyDamage({FLT_MAX, hero, orc});
    EXPECT_TRUE(pgmGetCharacterState(orc)->isDead());
    // The dead orc keeps its fighter until the update has dealt with the death, so it can still be
    // asked about here.
    EXPECT_TRUE(fights->getFightingCharacter(orc)->isDeathPending());
    frame();
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_STOPPING);
    EXPECT_EQ(pgmGetCharacterState(hero)->getExperience(), experience) << "the gain is too fresh";
    // The second update completes the end: the list is emptied, the end event is posted and the
    // waiting experience is added.
    frame();
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_IDLE);
    EXPECT_EQ(fights->getCharactersCount(), 0);
    // When the last opponent dies, the disengagement is posted before the end. A fight whose
    // fighters merely disengage posts these two the other way round, as the next test shows.
    EXPECT_EQ(postedCodes(),
              (std::vector<int32_t>{gcoGameplayEventCode::FIGHT_ENGAGED, gcoGameplayEventCode::FIGHT_DISENGAGED,
                                    gcoGameplayEventCode::FIGHT_END}));
    EXPECT_EQ(pgmGetCharacterState(hero)->getExperience(), experience + 50.0f);
    EXPECT_EQ(pgmGetCharacterState(hero)->getIntermediateExperience(), 0.0f);
}

// Covers the way out of a fight in which nobody has died, and then the two level events that put
// the manager to sleep and wake it.
TEST_F(FightManagerTest, AFightThatLosesItsEngagementDetectsAgain)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", 1);
    makeGameState(hero);
    fights->startDetecting();
    // The answer is not used. The call is made because it brings the two characters into the
    // fight.
    fights->areOpponents(orc, hero);
    fights->applyDamage({10.0f, hero, orc});
    frame();
    ASSERT_EQ(fights->getFightState(), pgmFightManagerState_FIGHT);
    // Both are still alive and able to fight, so one update takes the manager from FIGHT straight
    // back to DETECTING, without passing through STOPPING.
    fights->disengageAll();
    frame();
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DETECTING);
    // The fight ended without freeing its fighters: they left its list (a
    // character's fighter stays with its behaviour controller).
    EXPECT_EQ(fights->getCharactersCount(), 0);
    EXPECT_EQ(fights->getEngagement(orc), pgmFightEngagement_NONE);
    // Here the end comes before the disengagement, the reverse of a fight that ends with a death.
    EXPECT_EQ(postedCodes(), (std::vector<int32_t>{gcoGameplayEventCode::FIGHT_ENGAGED, gcoGameplayEventCode::FIGHT_END,
                                                   gcoGameplayEventCode::FIGHT_DISENGAGED}));
    // Leaving the level deactivates the manager; entering one wakes it.
    gcoGameEvent left{gcoGameEventKind::LEVEL, 8, 0, 0, 0};
    fights->onGameEvent(&left);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DEACTIVATED);
    // Being the player does not help: a deactivated manager lets nobody join.
    EXPECT_FALSE(fights->canJoinFight(hero, false));
    gcoGameEvent entered{gcoGameEventKind::LEVEL, 7, 0, 0, 0};
    fights->onGameEvent(&entered);
    // Waking leads to IDLE and not to DETECTING. Looking for a fight starts only with a further
    // call or a game type that asks for it.
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_IDLE);
}

// Drives the manager through the game type events alone, with no update in between, so each state
// checked is reached within onGameEvent() itself.
TEST_F(FightManagerTest, GameTypesStartAndStopTheFight)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", 1);
    makeGameState(hero);
    // The event is handed to the manager directly and not posted through the host. The list of
    // posted codes therefore holds what the manager sent and not these inputs.
    auto gameType = [this](int32_t type)
    {
        gcoGameEvent event{gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::GAME_TYPE_START, 0, type, 0};
        fights->onGameEvent(&event);
    };
    gameType(pgmGAcGameState::FIGHT);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DETECTING);
    gameType(pgmGAcGameState::MENU);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DETECTING) << "a menu changes nothing";
    fights->areOpponents(orc, hero);
    // A cutscene stops the fight at once, its fighters freed.
    gameType(pgmGAcGameState::CUTSCENE);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_IDLE);
    // The fighters are gone altogether, unlike in a fight that loses its engagement, where they
    // merely leave the list.
    EXPECT_EQ(fights->getFightingCharacter(hero), nullptr);
    EXPECT_EQ(fights->getEngagement(orc), pgmFightEngagement_NONE);
    // No engagement was ever posted, because no update ran that could have started the fight. The
    // end is announced all the same.
    EXPECT_EQ(postedCodes(), std::vector<int32_t>{gcoGameplayEventCode::FIGHT_END});
    fights->setActive(false);
    gameType(pgmGAcGameState::FIGHT);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DEACTIVATED) << "ignored while deactivated";
}

// Ends a fight by hand twice over: first as an endless one, which brings the dead enemy back, and
// then as a normal one that the party loses.
TEST_F(FightManagerTest, AnEndlessFightRevivesItsDeadAndAFallenPartyHearsTheGameOver)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", 1);
    pgmGAcGameState* gameState = makeGameState(hero);
    fights->startDetecting();
    fights->areOpponents(orc, hero);
    fights->applyDamage({10.0f, hero, orc});
    frame();
    ASSERT_EQ(fights->getFightState(), pgmFightManagerState_FIGHT);
    gameState->setGameType(pgmGAcGameState::FIGHT);

    fights->setEndlessFight(true);
    fights->applyDamage({FLT_MAX, hero, orc});
    // Called directly rather than waiting for updates. With the endless setting on, it revives the
    // orc, engages it again and leaves the manager in FIGHT.
    fights->endFight(world, true);
    EXPECT_FALSE(pgmGetCharacterState(orc)->isDead());
    EXPECT_EQ(fights->getEngagement(orc), pgmFightEngagement_FIGHTING);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_FIGHT);
    EXPECT_EQ(postedCodes(), std::vector<int32_t>{gcoGameplayEventCode::FIGHT_ENGAGED}) << "no FIGHT_END";
    // Switched off so that the hero's death below can end the fight.
    fights->setEndlessFight(false);

    // The party falls: the fight stops, ends, and the game over plays once.
    fights->applyDamage({FLT_MAX, orc, hero});
    frame();
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_STOPPING);
    frame();
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_IDLE);
    EXPECT_TRUE(fights->isGameOverPlayed());
    gcoGameEvent entered{gcoGameEventKind::LEVEL, 7, 0, 0, 0};
    fights->onGameEvent(&entered);
    // The mark that the game over was played is reset by entering a level, so it can play again
    // there.
    EXPECT_FALSE(fights->isGameOverPlayed()) << "a new level, a new chance";
}

// An endless fight lifts only the dead whose body lies where they stand: a
// body that fell well below its actor (off a ledge) stays dead.
TEST_F(FightManagerTest, AnEndlessFightRevivesOnlyTheDeadLyingWhereTheyFell)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    makeGameState(hero);
    fights->startDetecting();
    struct Case
    {
        const char* name;
        // How far the body lies below the actor. A negative value puts it above.
        float drop;
        bool revived;
    };
    // Drops of 49 and 51 lie on either side of the limit below the actor. The last case shows that
    // a body far above is refused too, though it does not say where that limit lies.
    const Case cases[] = {{"on the ground", 0.0f, true},
                          {"a little below", 49.0f, true},
                          {"off a ledge", 51.0f, false},
                          {"thrown above", -120.0f, false}};
    fights->setEndlessFight(true);
    for (const Case& c : cases)
    {
        pgmGAcCharacter* orc = spawn(c.name, 1);
        fights->areOpponents(orc, hero);
        fights->applyDamage({10.0f, hero, orc});
        frame();
        // The body is a scene node of the orc's own engine object, which is looked up through the
        // handle the actor was created with.
        ZendelHost::EngineObject* object = host.scene().objectByHandle(orc->getHandle());
        ASSERT_NE(object, nullptr);
        const Zendel::zdiSceneNode body = host.scene().addSceneNode(*object, {-1, -1, 0}, {1, 1, 2});
        // Height is the third coordinate, so a drop of 49 places the node at -49 and a drop of
        // -120 places it at +120.
        ASSERT_TRUE(host.scene().setNodeOffset(body, {0.0f, 0.0f, -c.drop}));
        fights->applyDamage({FLT_MAX, hero, orc});
        ASSERT_TRUE(pgmGetCharacterState(orc)->isDead()) << c.name;
        fights->endFight(world, true);
        EXPECT_EQ(!pgmGetCharacterState(orc)->isDead(), c.revived) << c.name;
        // The endless fight goes on in each case, even when the enemy just killed is not revived.
        EXPECT_EQ(fights->getFightState(), pgmFightManagerState_FIGHT) << c.name;
    }
}

// Runs life and rage against their limits: first through blows in the fight, then through
// addLife() and addRage(), and last on a dead character.
TEST_F(FightManagerTest, DamageStaysWithinTheBoundsOfLife)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", 1);
    makeGameState(hero);
    pgmCharacterState* state = pgmGetCharacterState(hero);

    fights->applyDamage({30.0f, orc, hero});
    EXPECT_EQ(life(hero), 70.0f);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LAST_AGGRESSOR), orc);
    // The victim feels half the damage as aggression, 15 of 30. The attacker feels an eighth of it
    // towards the victim, 3.75.
    EXPECT_FLOAT_EQ(fights->getFightingCharacter(hero)->getAggroFor(fights->getFightingCharacter(orc)), 15.0f);
    EXPECT_FLOAT_EQ(fights->getFightingCharacter(orc)->getAggroFor(fights->getFightingCharacter(hero)), 3.75f);
    // The blow put the player on a side of its own rather than on the allies' side, and that makes
    // a difference to the sides the fight counts.
    EXPECT_EQ(fights->getFightingCharacter(hero)->getSide(), pgmFightSide_NEUTRAL) << "joined through the damage";

    // An invulnerable character is only healed, and without aggression.
    state->setStateValue(pliECharacterStateType_ALLOW_TAKEDAMAGE, 1);
    // With this state value at 1 the character takes no damage, although its name reads the other
    // way round. The blow changes neither life nor aggression.
    fights->applyDamage({30.0f, orc, hero});
    EXPECT_EQ(life(hero), 70.0f);
    // A negative amount heals, from 70 to 90. The aggression stays at the 15 of the first blow.
    fights->applyDamage({-20.0f, orc, hero});
    EXPECT_EQ(life(hero), 90.0f);
    EXPECT_FLOAT_EQ(fights->getFightingCharacter(hero)->getAggroFor(fights->getFightingCharacter(orc)), 15.0f);
    state->setStateValue(pliECharacterStateType_ALLOW_TAKEDAMAGE, 0);

    struct Case
    {
        float amount;
        float expected;
    };
    // addLife never kills and never passes the maximum.
    const Case cases[] = {{-500.0f, 1.0f}, {25.0f, 26.0f}, {500.0f, 100.0f}};
    for (const Case& c : cases)
    {
        pgmFightManager::addLife(hero, c.amount);
        EXPECT_EQ(life(hero), c.expected) << c.amount;
    }
    state->setAttributeBase(A::pliLibECharacterAttribute_RAGE_MAX, 40.0f);
    pgmFightManager::addRage(hero, 55.0f);
    EXPECT_EQ(state->getRage(), 40.0f);
    // Freezing blocks the loss as well: -55 leaves the rage at 40.
    state->setCheatFreezeRage(true);
    pgmFightManager::addRage(hero, -55.0f);
    EXPECT_EQ(state->getRage(), 40.0f) << "frozen";

    // The dead take no more damage, and no healing.
    fights->applyDamage({FLT_MAX, orc, hero});
    EXPECT_TRUE(state->isDead());
    // Healing by a negative blow worked above while the hero was alive. It must not become a way
    // back from death.
    fights->applyDamage({-50.0f, orc, hero});
    EXPECT_TRUE(state->isDead());
}

// Writing the debug property of a character sends the amount through the fight as a blow. A
// negative value heals, as in applyDamage().
TEST_F(FightManagerTest, TheEditorsDamageHurtsTheCharacterThroughTheFight)
{
    pgmGAcCharacter* orc = spawn("orc", 1);
    gcoPropertyInterface properties;
    gcoGameObject* object = orc;
    EXPECT_EQ(properties.getFloat(object, "DEBUG\\ApplyDamage"), 0.0f);
    EXPECT_TRUE(properties.setFloat(object, "DEBUG\\ApplyDamage", 30.0f));
    EXPECT_EQ(life(orc), 70.0f);
    // There is no attacker here, yet the damage alone puts the orc into the fight.
    EXPECT_EQ(fights->getEngagement(orc), pgmFightEngagement_FIGHTING);
    EXPECT_TRUE(properties.setFloat(object, "DEBUG\\ApplyDamage", -10.0f));
    EXPECT_EQ(life(orc), 80.0f);
    EXPECT_TRUE(properties.setFloat(object, "DEBUG\\ApplyDamage", 500.0f));
    EXPECT_TRUE(pgmGetCharacterState(orc)->isDead());
    // With the host marked invalid the write is refused and returns false. The mark is taken back
    // before the test ends, because TearDown still needs the host.
    host.setValid(false);
    EXPECT_FALSE(properties.setFloat(object, "DEBUG\\ApplyDamage", 1.0f)) << "no fight manager";
    host.setValid(true);
}

// Places five characters along one line around the orc, then checks which of them a skill may be
// aimed at and which of them area queries return.
TEST_F(FightManagerTest, SkillTargetsAndAreaQueriesFollowTheSides)
{
    pgmGAcCharacter* orc = spawn("orc", 1);
    pgmGAcCharacter* goblin = spawn("goblin", 1);
    pgmGAcCharacter* hero = spawn("hero", 0);
    pgmGAcCharacter* far = spawn("far", 0);
    pgmGAcCharacter* fallen = spawn("fallen", 0);
    goblin->setPosition({50.0f, 0.0f, 0.0f});
    hero->setPosition({100.0f, 0.0f, 0.0f});
    far->setPosition({500.0f, 0.0f, 0.0f});
    fallen->setPosition({-100.0f, 0.0f, 0.0f});
    // The life is set directly, so the character is dead without a blow or an engagement.
    pgmGetCharacterState(fallen)->setLife(0.0f);
    auto* skill = m_builder.create<pliSkill>();

    struct Case
    {
        int32_t kind;
        gcoGameActor* target;
        bool expected;
    };
    // The orc uses the skill. A single or area skill needs someone of the other side, an ally
    // skill someone of its own, and a skill on itself needs no target.
    const Case cases[] = {
        {pliLibESkillTarget_UNIQUE, hero, true},  {pliLibESkillTarget_UNIQUE, goblin, false},
        {pliLibESkillTarget_ALLY, goblin, true},  {pliLibESkillTarget_ALLY, hero, false},
        {pliLibESkillTarget_AOE, hero, true},     {pliLibESkillTarget_AOE, orc, false},
        {pliLibESkillTarget_SELF, nullptr, true}, {pliLibESkillTarget_UNIQUE, nullptr, false},
    };
    for (const Case& c : cases)
    {
        skill->target = static_cast<pliLibESkillTarget>(c.kind);
        gcoGameActor* target = c.target;
        EXPECT_EQ(pgmFightInstance::isValidSkillTarget(skill, orc, target, 0, nullptr), c.expected)
            << c.kind << " " << (c.target ? c.target->getLabel().c_str() : "none");
    }
    // A dead owner uses nothing.
    skill->target = pliLibESkillTarget_SELF;
    // The owner is checked before the kind of skill: aiming at itself without a target was
    // accepted for the living orc.
    gcoGameActor* none = nullptr;
    EXPECT_FALSE(pgmFightInstance::isValidSkillTarget(skill, fallen, none, 0, nullptr));

    // Living enemies of the orc within 300 around it.
    pgmFightQuery query;
    // The hero at 100 is the one match. The goblin is on the orc's own side, the one named far
    // stands at 500, and the fallen is dead.
    query.range = 300.0f;
    query.sideMode = 0;
    query.lifeMode = 0;
    query.source = orc;
    query.centre = orc;
    CommonCore::zdVector<gcoGameActor*> found;
    fights->getInstanceData().collectMatching(query, found);
    ASSERT_EQ(found.getCount(), 1);
    EXPECT_EQ(found[0], hero);
    // The dead of the other side, anywhere ahead of the orc (it faces +X).
    query.range = 0.0f;
    // A range of 0 lifts the distance limit and this life mode asks for the dead. No angle has
    // been set yet, so the fallen is found at x = -100.
    query.lifeMode = 1;
    found.clear();
    fights->getInstanceData().collectMatching(query, found);
    ASSERT_EQ(found.getCount(), 1);
    EXPECT_EQ(found[0], fallen);
    // This mode takes the living and the dead alike, so only side and direction still select. Half
    // a turn centred on +X holds the hero at 100 and the other at 500, since the range is still
    // unlimited.
    query.lifeMode = 2;
    query.angle = 3.1415927f;
    found.clear();
    fights->getInstanceData().collectMatching(query, found);
    EXPECT_EQ(found.getCount(), 2) << "the fallen lies behind";
}

// Reads and changes the fight through the manager's debug properties, which address fighters by
// their place in the list.
TEST_F(FightManagerTest, TheDebugMenuShowsAndSwitchesTheFight)
{
    pgmGAcCharacter* orc = spawn("orc", 1);
    fights->addActorWithSources(orc, pgmFightSide_ENEMY, 3 | 1024);
    // The orc is engaged with itself, which gives the FIGHTING text below without a second fighter
    // in the list.
    fights->engage(orc, orc);
    gcoPropertyInterface properties;
    gcoGameObject* object = fights;
    char text[128];
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "FIGHT_CHARACTERS\\FightChar0"));
    // The line shows the label and class, the side, the engagement and then the sources: the mask
    // 3 | 1024 comes out as "PLA3 | DEAD".
    EXPECT_STREQ(text, "orc(PlayCharacter) [ENEMY] - FIGHTING - PLA3 | DEAD");
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "FIGHT_CHARACTERS\\FightChar1"));
    // A place beyond the last fighter can still be read and gives an empty text, so a menu can
    // show a fixed number of lines.
    EXPECT_STREQ(text, "");
    EXPECT_EQ(properties.getInt(object, "FIGHTMANAGER\\CharactersCount"), 1);
    int32_t state = -1;
    ASSERT_TRUE(properties.getEnum(object, "FIGHTMANAGER\\FightState", &state));
    EXPECT_EQ(state, pgmFightManagerState_DETECTING);

    EXPECT_TRUE(properties.setBool(object, "FIGHTMANAGER\\EndlessFight", true));
    EXPECT_TRUE(fights->isEndlessFight());
    EXPECT_TRUE(properties.getBool(object, "BEHAVIOURS\\AllowBehaviours"));
    // Setting the property only leaves a request. The next update takes it and clears the mark.
    EXPECT_TRUE(properties.setBool(object, "FIGHTMANAGER\\DumpFightInfo", true));
    EXPECT_TRUE(fights->isDumpRequested());
    frame();
    EXPECT_FALSE(fights->isDumpRequested()) << "taken by the update";
    // Works like a button: the fight is cleared as the property is written, and it reads back as
    // false.
    EXPECT_TRUE(properties.setBool(object, "FIGHTMANAGER\\ClearFight", true));
    EXPECT_FALSE(properties.getBool(object, "FIGHTMANAGER\\ClearFight"));
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "FIGHT_CHARACTERS\\FightChar0"));
    EXPECT_STREQ(text, "") << "cleared";
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DETECTING) << "clearing keeps the state";

    // A trigger's sources: the fighter goes with the last of them.
    pgmGAcCharacter* goblin = spawn("goblin", -1);
    fights->addActorWithSources(goblin, pgmFightSide_ENEMY, 1 | 2);
    // Sources are bits. Taking 1 from 1 | 2 leaves 2, which is enough to keep the fighter, and
    // taking that one as well removes it.
    fights->removeActorSources(goblin, 1);
    EXPECT_NE(fights->getFightingCharacter(goblin), nullptr);
    fights->removeActorSources(goblin, 2);
    EXPECT_EQ(fights->getFightingCharacter(goblin), nullptr);
}

// The fight music depends on a chain of names: a fighting enemy, its spawn point and that point's
// squad. The test calls startFightMusic() before and after the chain is closed.
TEST_F(FightManagerTest, AnEnemySquadStartsItsFightMusic)
{
    // These two managers are not part of the fixture, so the test makes them here and destroys
    // them itself at its end.
    ASSERT_NE(pmaMusicManager::setInstance(pmaMusicManager::create()), nullptr);
    ASSERT_NE(pmaMixerSnapshotManager::setInstance(pmaMixerSnapshotManager::create()), nullptr);
    pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance();
    pgmGAcCharacter* loner = spawn("loner", 1);
    pgmGAcCharacter* orc = spawn("orc", 1);
    auto [camp, band] = makeCampOfBand();
    ASSERT_TRUE(camp && band);
    // The squad's fight switches to the fight mix (its music, when the
    // level's music names one for the squad, follows).
    const std::string before = mixer->getCurrentSnapshot();
    fights->startFightMusic();
    // Two enemies are already there, but neither has a spawn name, so no squad can be found and
    // the mix is left alone.
    EXPECT_EQ(std::string(mixer->getCurrentSnapshot()), before) << "nobody of a squad fights";
    (void)loner;
    // Closes the chain: the orc names the camp, and the camp names the band.
    ASSERT_TRUE(orc->setSpawnName("camp"));
    fights->startFightMusic();
    EXPECT_EQ(std::string(mixer->getCurrentSnapshot()), "fight");
    pmaMixerSnapshotManager::destroyInstance();
    pmaMusicManager::destroyInstance();
}

// Checks the count of a side and the two kill commands, which do not choose their enemies by the
// same rule.
TEST_F(FightManagerTest, TheDebugCommandsKillTheLivingEnemies)
{
    pgmGAcCharacter* hero = spawn("hero", 0);
    pgmGAcCharacter* orc = spawn("orc", 1);
    pgmGAcCharacter* goblin = spawn("goblin", 1);
    pgmGAcCharacter* troll = spawn("troll", 1);
    troll->getCharacterElement()->fight->canBeAttackedByAI = false;
    EXPECT_EQ(fights->countSide(pgmFightSide_ENEMY), 2) << "the troll cannot be attacked";
    EXPECT_EQ(fights->countSide(pgmFightSide_ALLY), 1);
    fights->getInstanceData().killIfEnemy(hero);
    EXPECT_FALSE(pgmGetCharacterState(hero)->isDead()) << "not an enemy";
    // The troll was left out of the count but dies with the others, so the kill does not ask
    // whether a character may be attacked by the AI.
    fights->getInstanceData().killAllEnemies();
    for (pgmGAcCharacter* enemy : {orc, goblin, troll})
        EXPECT_TRUE(pgmGetCharacterState(enemy)->isDead()) << enemy->getLabel().c_str();
    // The dead are not counted, so none is left even though the killed fighters were never
    // removed.
    EXPECT_EQ(fights->countSide(pgmFightSide_ENEMY), 0);
    EXPECT_FALSE(pgmGetCharacterState(hero)->isDead());
}

// --- attack resolution

class AttackResolutionTest : public FightManagerTest
{
protected:
    // The base SetUp comes first, because spawn() needs its world and its manager. The numbers
    // chosen give a plain hit of 40: a strength of 40 times a physical multiplier of 1.
    void SetUp() override
    {
        FightManagerTest::SetUp();
        attacker = spawn("attacker", 0);
        target = spawn("target", 1);
        skill = m_builder.create<pliSkill>();
        // A pointer into the skill itself, valid as long as m_builder holds the skill. Tests
        // change the skill through it between two calls to resolve().
        params = &*skill->skillParameters;
        // Nothing is avoided unless a case allows it.
        params->parryAllowed = false;
        params->counterAllowed = false;
        params->dodgeAllowed = false;
        params->fromBehindAllowed = true;
        params->damageAttribute = A::pliLibECharacterAttribute_STRENGTH;
        params->damagePhyMult = 1.0f;
        set(attacker, A::pliLibECharacterAttribute_STRENGTH, 40.0f);
    }
    // Sets the base value of an attribute. The tests give chances as 0 or 1, so that each roll has
    // a certain outcome.
    static void set(gcoGameActor* actor, int32_t index, float value)
    {
        pgmGetCharacterState(actor)->setAttributeBase(index, value);
    }
    // The preset is taken by value, filled in by the manager and returned, so it serves as input
    // and as result. The caller's own copy stays as it was and can be used again.
    pgmAttackResult resolve(bool fromBehind = false, bool force = false, bool roll = true,
                            pgmAttackResult preset = pgmAttackResult())
    {
        pgmFightManager::resolveAttack(attacker, target, fromBehind, force, skill, preset, roll);
        return preset;
    }

    pgmGAcCharacter* attacker = nullptr;
    pgmGAcCharacter* target = nullptr;
    pliSkill* skill = nullptr;
    pliSkillParameters* params = nullptr;
};

TEST_F(AttackResolutionTest, AHitTakesTheDefencesAbsorptionsAndCritical)
{
    set(target, A::pliLibECharacterAttribute_DEFENSE_PHY, 0.25f);
    params->damageFireMult = 0.5f;
    set(target, A::pliLibECharacterAttribute_DEFENSE_FIRE, 0.5f);
    pgmAttackResult hit = resolve();
    EXPECT_EQ(hit.resultCode, pgmAttackResult::kHit);
    // Each element meets its own defence: the physical 40 keeps three quarters, 30, and the fire
    // part of 40 * 0.5 = 20 keeps half, 10. The sum is 40.
    EXPECT_FLOAT_EQ(hit.damage, 40.0f * 0.75f + 20.0f * 0.5f);

    set(target, A::pliLibECharacterAttribute_DAMAGE_ABSORB_EVADE, 0.5f);
    set(target, A::pliLibECharacterAttribute_DAMAGE_ABSORB_SHIELD, 0.5f);
    hit = resolve();
    EXPECT_TRUE(hit.evadeAbsorbed && hit.shieldAbsorbed);
    // The two absorptions multiply: the 40 of before is halved to 20 and again to 10. Adding the
    // two halves would have left nothing.
    EXPECT_FLOAT_EQ(hit.damage, 40.0f * 0.25f);

    struct Case
    {
        int32_t criticalAttribute;
        float multiplier;
    };
    // Only the weapon, arc and ranged criticals double the damage.
    const Case cases[] = {{A::pliLibECharacterAttribute_CRITICAL_MELEE_WEAPON, 2.0f},
                          {A::pliLibECharacterAttribute_CRITICAL_TECHNO_ARC, 2.0f},
                          {A::pliLibECharacterAttribute_CRITICAL_ART_RANGED, 2.0f},
                          {A::pliLibECharacterAttribute_CRITICAL_TECHNO_SHIELD, 1.0f}};
    // The skill names the attribute that holds the critical chance, and the attacker gets a chance
    // of 1 in it. The damage is then 20 for the first three and stays 10 for the shield, although
    // that hit is marked as critical too.
    for (const Case& c : cases)
    {
        params->criticalAttribute = static_cast<pliLibECharacterAttribute>(c.criticalAttribute);
        set(attacker, c.criticalAttribute, 1.0f);
        hit = resolve();
        EXPECT_TRUE(hit.critical) << c.criticalAttribute;
        EXPECT_FLOAT_EQ(hit.damage, 40.0f * 0.25f * c.multiplier) << c.criticalAttribute;
        set(attacker, c.criticalAttribute, 0.0f);
    }
    // Without rolls the preset's critical and deflection are taken.
    pgmAttackResult preset;
    preset.critical = 1;
    preset.fullyShieldAbsorbed = 1;
    params->criticalAttribute = A::pliLibECharacterAttribute_CRITICAL_MELEE_WEAPON;
    // The attacker's critical chance is back at 0 from the loop, so the critical in the result can
    // only have come from the preset.
    hit = resolve(false, false, false, preset);
    EXPECT_EQ(hit.resultCode, pgmAttackResult::kDeflect);
    EXPECT_TRUE(hit.critical && hit.fullyShieldAbsorbed);
    EXPECT_EQ(hit.damage, 0.0f) << "a deflected hit stays at 0, critical or not";
}

TEST_F(AttackResolutionTest, AvoidancesTakeTheirPrecedence)
{
    set(target, A::pliLibECharacterAttribute_PARRY_COUNTER, 1.0f);
    set(target, A::pliLibECharacterAttribute_DODGE_COUNTER, 1.0f);
    set(target, A::pliLibECharacterAttribute_PARRY, 1.0f);
    set(target, A::pliLibECharacterAttribute_PARRY_BEHIND, 0.0f);
    set(target, A::pliLibECharacterAttribute_DODGE, 1.0f);
    struct Case
    {
        // Which avoidances the skill allows, and whether the blow comes from behind. With the
        // target's chances at 1, these flags alone decide the outcome.
        bool counter, parry, dodge, behind;
        int32_t expected;
    };
    // Counters come before plain avoidances, and parrying comes before dodging within each pair.
    // In the second case the dodge counter is reached because parrying is not allowed. In the
    // fourth the chance to parry from behind is 0, so the dodge takes over.
    const Case cases[] = {
        {true, true, true, false, pgmAttackResult::kParryCounter},
        {true, false, true, false, pgmAttackResult::kDodgeCounter},
        {false, true, true, false, pgmAttackResult::kParry},
        {false, true, true, true, pgmAttackResult::kDodge}, // no parry from behind
        {false, false, true, false, pgmAttackResult::kDodge},
        {false, false, false, false, pgmAttackResult::kHit},
    };
    for (const Case& c : cases)
    {
        // The three flags are written anew for each case, so nothing carries over from the one
        // before.
        params->counterAllowed = c.counter;
        params->parryAllowed = c.parry;
        params->dodgeAllowed = c.dodge;
        const pgmAttackResult result = resolve(c.behind);
        EXPECT_EQ(result.resultCode, c.expected) << c.counter << c.parry << c.dodge << c.behind;
        if (c.expected != pgmAttackResult::kHit)
        {
            EXPECT_EQ(result.damage, 0.0f);
        }
    }

    // A forced avoidance keeps the preset's code; resistance comes first.
    params->counterAllowed = params->parryAllowed = params->dodgeAllowed = false;
    pgmAttackResult preset;
    preset.resultCode = pgmAttackResult::kParryRanged;
    // The skill allows no avoidance at this point. The result therefore shows that a forced attack
    // keeps the code it was given and does not ask the flags.
    EXPECT_EQ(resolve(false, true, true, preset).resultCode, pgmAttackResult::kParryRanged);
    params->targetResistAttribute = A::pliLibECharacterAttribute_STUN_RESIST;
    set(target, A::pliLibECharacterAttribute_STUN_RESIST, 1.0f);
    // The same forced preset now meets a certain resistance: the code is dropped and the
    // resistance is marked instead.
    const pgmAttackResult resisted = resolve(false, true, true, preset);
    EXPECT_TRUE(resisted.targetResisted);
    EXPECT_EQ(resisted.resultCode, pgmAttackResult::kNone);
    // From behind without the skill's leave nothing happens.
    set(target, A::pliLibECharacterAttribute_STUN_RESIST, 0.0f);
    params->fromBehindAllowed = false;
    const pgmAttackResult behind = resolve(true);
    EXPECT_EQ(behind.resultCode, pgmAttackResult::kNone);
    // Checked in addition to the code, because a resisted attack ends with kNone too. This mark
    // tells the two apart.
    EXPECT_FALSE(behind.targetResisted);
}

// Direct damage uses strength, multipliers and defences as an attack does, but skips the steps
// that could avoid, absorb or double it.
TEST_F(AttackResolutionTest, DirectDamageIsTheElementsAlone)
{
    auto* direct = m_builder.create<pliEffectDirectDamage>();
    direct->damageAttribute = A::pliLibECharacterAttribute_STRENGTH;
    direct->damagePhyMult = 2.0f;
    direct->damageElecMult = 1.0f;
    set(target, A::pliLibECharacterAttribute_DEFENSE_PHY, 0.5f);
    // Neither resistance nor absorption nor critical touch it.
    set(target, A::pliLibECharacterAttribute_STUN_RESIST, 1.0f);
    set(target, A::pliLibECharacterAttribute_DAMAGE_ABSORB_SHIELD, 0.5f);
    pgmAttackResult result;
    // Starts from a hit so that the check below proves that computeDamage() resets the code.
    result.resultCode = pgmAttackResult::kHit;
    pgmFightManager::computeDamage(attacker, target, direct, result);
    EXPECT_EQ(result.resultCode, pgmAttackResult::kNone);
    // The physical part is 40 * 2 halved by the defence, which gives 40. The electric part adds
    // another 40, as the test gives the target no defence against it.
    EXPECT_FLOAT_EQ(result.damage, 40.0f * 2.0f * 0.5f + 40.0f);
    EXPECT_FALSE(result.shieldAbsorbed);
}

// Follows a fighter's ownership: a character with a behaviour controller has its fighter held
// there, and the fight only lists it. The test passes through joining, ending, removing and
// destroying to see who frees the fighter each time.
TEST_F(FightManagerTest, FightersBelongToTheBehaviourControllersOfTheirCharacters)
{
    pgmGAcCharacter* hero = spawn("hero", 0);
    pgmGAcCharacter* orc = spawn("orc", 1);
    for (pgmGAcCharacter* character : {hero, orc})
    {
        auto* controller = gcoInstanceAs<pgmGCoBehaviourController>(
            gcoGameObjectDefinition::createByNameWithArg("BehaviourController", 0));
        ASSERT_NE(controller, nullptr);
        controller->setOwner(character);
        character->setBehaviourController(controller);
    }
    // The pointers are kept apart from the characters, because the orc is destroyed later and its
    // controller must still be reachable then.
    pgmGCoBehaviourController* heroControls = hero->getBehaviourController();
    pgmGCoBehaviourController* orcControls = orc->getBehaviourController();
    // Drops the fighters left from spawning without a controller, so that the next ones are made
    // in the controllers.
    fights->getInstanceData().clear(true);
    ASSERT_EQ(heroControls->getOwnFightingCharacter(), nullptr);

    // Joining the fight makes the fighter in the controller, once.
    pgmFightingCharacter* mine = fights->getInstanceData().addActor(hero, pgmFightSide_ALLY);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(heroControls->getOwnFightingCharacter(), mine);
    EXPECT_EQ(pgmGCoBehaviourController::getFightingCharacter(hero), mine);
    // A different side is asked for, yet the existing fighter comes back and no second one is
    // made.
    EXPECT_EQ(pgmGCoBehaviourController::getOrCreateFightingCharacter(&fights->getInstanceData(), hero, 1), mine);
    EXPECT_FALSE(mine->isKeptByFight());
    gcoPropertyInterface properties;
    gcoGameObject* controllerObject = heroControls;
    gcoGameObject* shown = nullptr;
    EXPECT_TRUE(
        properties.getObjectReference(&shown, controllerObject,
                                      gcoGameObjectDefinition::findProperty(controllerObject->getClassDefinition(),
                                                                            "BEHAVIOURCONTROLLER\\FightingCharacter"),
                                      0));
    EXPECT_EQ(shown, mine);

    // Its table shows the aggression it feels.
    ASSERT_NE(fights->getInstanceData().addActor(orc, pgmFightSide_ENEMY), nullptr);
    fights->applyDamage({20.0f, orc, hero});
    gcoGameObject* fighterObject = mine;
    char text[64];
    ASSERT_TRUE(properties.getText(text, sizeof(text), fighterObject, "FIGHTINGCHARACTER\\AggroOpponent0"));
    EXPECT_STREQ(text, orc->getLabel().c_str());
    // The property must agree with the value the fighter itself reports, and not merely be above
    // zero.
    EXPECT_EQ(properties.getFloat(fighterObject, "FIGHTINGCHARACTER\\AggroValue0"),
              mine->getAggroFor(fights->getFightingCharacter(orc)));
    EXPECT_GT(properties.getFloat(fighterObject, "FIGHTINGCHARACTER\\AggroWithDistance0"), 0.0f);
    ASSERT_TRUE(properties.getText(text, sizeof(text), fighterObject, "FIGHTINGCHARACTER\\AggroOpponent1"));
    EXPECT_STREQ(text, "");

    // A fight that ends keeping its fighters lets them out of its list; the
    // controllers keep them, sides and all, and they join again as they were.
    fights->getInstanceData().clear(false);
    // Clearing with false empties the list but frees nothing: both fighters live on in their
    // controllers. The sides can therefore still be compared below, although nobody is in the
    // fight.
    EXPECT_EQ(fights->getCharactersCount(), 0);
    EXPECT_EQ(heroControls->getOwnFightingCharacter(), mine);
    EXPECT_TRUE(pgmFightManager::isHostile(hero, orc));
    EXPECT_FALSE(mine->hasAggroEntries()) << "its aggression went with the fight";
    // The same fighter object returns to the list. Pointers to it stayed good across the two
    // fights.
    EXPECT_EQ(fights->getInstanceData().addActor(hero, pgmFightSide_ALLY), mine);
    EXPECT_EQ(mine->getRank(), 0);
    // Removed, or cleared destroying, the controller frees it.
    fights->removeFightingCharacter(hero);
    EXPECT_EQ(heroControls->getOwnFightingCharacter(), nullptr);
    ASSERT_NE(fights->getInstanceData().addActor(orc, pgmFightSide_ENEMY), nullptr);
    fights->getInstanceData().clear(true);
    EXPECT_EQ(orc->getBehaviourController()->getOwnFightingCharacter(), nullptr);

    // A character destroyed in the fight takes its fighter out of it.
    ASSERT_NE(fights->getInstanceData().addActor(orc, pgmFightSide_ENEMY), nullptr);
    // The orc is destroyed by the test itself, so it has to leave the list first or TearDown would
    // destroy it a second time.
    actors.erase(std::find(actors.begin(), actors.end(), orc));
    ZendelTest::destroyCharacter(orc);
    EXPECT_EQ(fights->getCharactersCount(), 0);
    // The controllers made here go with the test (the orc's holds the fighter).
    EXPECT_NE(orcControls->getOwnFightingCharacter(), nullptr);
    // Controllers are not in the list of actors, so nothing else frees them. The orc's has
    // outlived its character and still holds the fighter.
    for (pgmGCoBehaviourController* controller : {orcControls, heroControls})
    {
        controller->release(true);
        controller->destroy(gcoGameObject::kDestroyFree);
    }
    // The controller has just been freed, so the hero must let go of it before TearDown destroys
    // the hero.
    hero->setBehaviourController(nullptr);
    // An actor without controller has its fighter kept by the fight.
    pgmGAcCharacter* bandit = spawn("bandit", 1);
    ASSERT_NE(fights->getFightingCharacter(bandit), nullptr);
    EXPECT_TRUE(fights->getFightingCharacter(bandit)->isKeptByFight());
}

// Records where memory is asked for while six prepared characters join and the first update runs,
// and expects no entry at all.
TEST_F(FightManagerTest, AFightStartsInTheRoomMadeWithItsCharacters)
{
    // A controller given its character makes the fighter out of any fight;
    // the first fight takes it, as if made then, and the fight's lists
    // already hold room: the fight's start asks for no fighter, aggression
    // table or list.
    std::vector<pgmGAcCharacter*> characters;
    std::vector<pgmGCoBehaviourController*> controllers;
    for (int32_t i = 0; i < 6; ++i)
    {
        pgmGAcCharacter* character = spawn(("fighter" + std::to_string(i)).c_str(), i % 2);
        // The controller is attached after spawning, so the fighters from the spawn do not belong
        // to it and it holds none at first.
        auto* controller = gcoInstanceAs<pgmGCoBehaviourController>(
            gcoGameObjectDefinition::createByNameWithArg("BehaviourController", 0));
        ASSERT_NE(controller, nullptr);
        controller->setOwner(character);
        character->setBehaviourController(controller);
        EXPECT_EQ(controller->getOwnFightingCharacter(), nullptr) << "not in a fight yet";
        character->reserveObservers(32); // as a character's components do when it is made
        characters.push_back(character);
        controllers.push_back(controller);
    }
    // The fighters the fight kept for them before they had controllers go.
    fights->getInstanceData().clear(true);
    // Maps each place that allocates to its number of allocations, so that a failure names the
    // culprit and not just a total.
    std::map<std::string, uint64_t> sources;
    host.memory().setSourceTally(&sources);
    for (size_t i = 0; i < characters.size(); ++i)
    {
        const int32_t side = i % 2 ? pgmFightSide_ENEMY : pgmFightSide_ALLY;
        pgmFightingCharacter* fighter = fights->getInstanceData().addActor(characters[i], side);
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(controllers[i]->getOwnFightingCharacter(), fighter);
        EXPECT_EQ(fighter->getActor(), characters[i]);
        EXPECT_EQ(fighter->getSide(), side);
        EXPECT_EQ(fighter->getInstance(), &fights->getInstanceData());
        EXPECT_EQ(fighter->getEngagement(), pgmFightEngagement_NONE);
        EXPECT_FALSE(fighter->isKeptByFight());
    }
    frame();
    // The tally points to a local map and has to be detached before the map goes away. Doing it
    // here also keeps the checks below out of the record.
    host.memory().setSourceTally(nullptr);
    // An entry is a failure in itself. Reporting each one separately shows every place at once.
    for (const auto& [where, count] : sources)
        ADD_FAILURE() << where << ": " << count;
    for (size_t i = 0; i < characters.size(); ++i)
    {
        EXPECT_EQ(fights->getFightingCharacter(characters[i]), controllers[i]->getOwnFightingCharacter());
        // The controllers made here go with the test.
        controllers[i]->release(true);
        controllers[i]->destroy(gcoGameObject::kDestroyFree);
        // The controller was freed just above, so the character must not keep its pointer until
        // TearDown.
        characters[i]->setBehaviourController(nullptr);
    }
}

// The fight lends out shared lists instead of letting each choice build its own. They are taken,
// filled and given back, and the allocation count around the whole exchange must not move.
TEST_F(FightManagerTest, TheListsTheBehavioursChoicesShareHaveTheirRoomBeforeAFight)
{
    // Made as the level's characters are: the nearest-first order and the
    // skill candidates the fight lends its behaviours take a usual fight's
    // entries without asking the host.
    ASSERT_TRUE(fights->reserveFighters(16));
    const uint64_t before = host.memory().allocationCount();
    CommonCore::zdVector<pgmFightingCharacter*>* order = nullptr;
    CommonCore::zdVector<float>* keys = nullptr;
    // Two lists are lent together, the fighters and the keys to sort them by. They are filled in
    // step and go back with one call.
    ASSERT_TRUE(fights->takeNearestScratch(order, keys));
    for (int32_t i = 0; i < 16; ++i)
        ASSERT_TRUE(order->pushBack(nullptr) && keys->pushBack(float(i)));
    fights->giveNearestScratch();
    pgmAISkillCandidates* candidates = fights->takeSkillCandidates();
    ASSERT_NE(candidates, nullptr);
    for (int32_t i = 0; i < 16; ++i)
        ASSERT_TRUE(candidates->pushBack(pgmAISkillCandidate{}));
    // The list is handed back by its pointer, and this ends the loan that takeSkillCandidates()
    // began.
    fights->giveSkillCandidates(candidates);
    EXPECT_EQ(host.memory().allocationCount(), before);
}

// Uses a fight of its own beside the manager's, so that its lists start empty and their capacity
// is due to reserveFighters() alone.
TEST_F(FightManagerTest, AFightsFirstFightersAreListedInTheRoomReservedForThem)
{
    // A fight made with room for its fighters (as a level's is) has the room
    // for the actors it keeps beside them too, so that the first fighters of
    // a fight in play are listed without asking the host.
    pgmFightInstance instance;
    ASSERT_TRUE(instance.reserveFighters(8));
    EXPECT_GE(instance.getActors().getCapacity(), 8);
    std::vector<pgmGAcCharacter*> crowd;
    // The characters offer no fight, and enlist() takes them all the same with the side it is
    // given.
    for (int i = 0; i < 8; ++i)
        crowd.push_back(spawn(("fighter" + std::to_string(i)).c_str(), -1));
    // Measured after spawning and before the first fighter is listed. If the list grew while the
    // eight joined, the capacity below would differ.
    const int32_t room = instance.getActors().getCapacity();
    for (size_t i = 0; i < crowd.size(); ++i)
        ASSERT_NE(instance.enlist(crowd[i], int32_t(i % 2)), nullptr);
    EXPECT_EQ(instance.getActors().getCapacity(), room);
    ASSERT_EQ(instance.getActors().getCount(), int32_t(crowd.size()));
    // The actors are kept in the order they joined.
    for (size_t i = 0; i < crowd.size(); ++i)
        EXPECT_EQ(instance.getActors()[int32_t(i)], crowd[i]);
    // The fight is a local object and the characters outlive it, so its fighters are freed here,
    // before it goes out of scope.
    instance.clear(true);
}

// Checks the search by actor against the list itself after many changes, and then when a listed
// fighter is given another actor.
TEST_F(FightManagerTest, TheFightersOfACrowdAreFoundByActorAsTheyJoinLeaveAndChangeActor)
{
    // Enough fighters that the index grows past its first size; some leave
    // and come back, so slots are freed and taken again.
    std::vector<pgmGAcCharacter*> crowd;
    for (int i = 0; i < 40; ++i)
    {
        crowd.push_back(spawn(("fighter" + std::to_string(i)).c_str(), -1));
        ASSERT_NE(fights->getInstanceData().enlist(crowd.back(), i % 2), nullptr);
    }
    // Every third one leaves, 14 of 40, and every sixth comes back, which is 7 of those. That
    // makes 40 - 14 + 7 = 33 listed.
    for (size_t i = 0; i < crowd.size(); i += 3)
        fights->getInstanceData().removeActor(crowd[i]);
    for (size_t i = 0; i < crowd.size(); i += 6)
        ASSERT_NE(fights->getInstanceData().enlist(crowd[i], 1), nullptr);
    int32_t listed = 0;
    for (size_t i = 0; i < crowd.size(); ++i)
    {
        SCOPED_TRACE(crowd[i]->getLabel().c_str());
        const pgmFightingCharacter* fighter = fights->getInstanceData().find(crowd[i]);
        // True for those that never left and for those that came back. The number 3, for example,
        // is out, while 6 is in again.
        const bool in = i % 3 != 0 || i % 6 == 0;
        ASSERT_EQ(fighter != nullptr, in);
        if (!fighter)
            continue;
        ++listed;
        EXPECT_EQ(fighter->getActor(), crowd[i]);
        // The rank must lead back to the same fighter, so removals have to correct the ranks of
        // those that change place.
        EXPECT_EQ(fights->getInstanceData().getAt(fighter->getRank()), fighter);
    }
    EXPECT_EQ(fights->getCharactersCount(), listed);

    // A listed fighter given to another actor is found under that one only.
    pgmGAcCharacter* stranger = spawn("stranger", -1);
    // Number 1 is not divisible by 3, so it has been in the fight without a break.
    pgmFightingCharacter* moved = fights->getInstanceData().find(crowd[1]);
    ASSERT_NE(moved, nullptr);
    // Changing the owner must move the entry in the index as well: the old actor finds nothing
    // from now on, and the way back has to work just the same.
    moved->setOwner(stranger);
    EXPECT_EQ(fights->getInstanceData().find(stranger), moved);
    EXPECT_EQ(fights->getInstanceData().find(crowd[1]), nullptr);
    moved->setOwner(crowd[1]);
    EXPECT_EQ(fights->getInstanceData().find(crowd[1]), moved);
    EXPECT_EQ(fights->getInstanceData().find(stranger), nullptr);
}

// Ends three fights by calling endFight() and reads the outcome from the end event that each one
// posts.
TEST_F(FightManagerTest, AFightEndsWithTheOutcomeItsSquadAnswersAndBanksTheRewards)
{
    pgmGAcCharacter* hero = spawn("hero", -1, true);
    pgmGAcCharacter* orc = spawn("orc", 1);
    makeGameState(hero);
    auto [camp, band] = makeCampOfBand();
    ASSERT_TRUE(camp && band);
    ASSERT_TRUE(orc->setSpawnName("camp"));
    // Posted events pile up over the test, so the loop runs to the end and keeps the last match.
    // It gives -1 when no fight has ended, which differs from each outcome expected here.
    auto lastOutcome = [this]
    {
        intptr_t outcome = -1;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY && event.code == gcoGameplayEventCode::FIGHT_END)
                outcome = event.param1;
        return outcome;
    };

    // The orc falls, but its squad has no member standing in the level: an
    // empty squad is not a beaten one, the fight is only cancelled. The
    // reward the party was given while fighting is banked.
    camp->setRewardExperienceState(pgmGAcSpawnCharacter::GIVEN_AS_INTERMEDIATE);
    fights->areOpponents(orc, hero);
    fights->applyDamage({FLT_MAX, hero, orc});
    fights->endFight(world, true);
    EXPECT_EQ(lastOutcome(), 0);
    // The reward moves from given for the time being to given for good, even though the fight
    // counts as cancelled.
    EXPECT_EQ(camp->getRewardExperienceState(), pgmGAcSpawnCharacter::GIVEN);

    // The hero falls: lost (2), or lost with the squad's own actions (3).
    orc->revive(1.0f);
    fights->areOpponents(orc, hero);
    // The orc was revived just above so that it can strike the blow that brings the party down.
    fights->applyDamage({FLT_MAX, orc, hero});
    fights->endFight(world, true);
    EXPECT_EQ(lastOutcome(), 2);
    // Registers an entry for a lost fight in the squad's launcher. The returned index is needed to
    // reach the entry's actions, and a negative one means it was not made.
    const int32_t matcher = band->getEventActionsLauncher().setEventType(0, pgmEventActionsKind_FIGHT_LOST);
    ASSERT_GE(matcher, 0);
    ASSERT_NE(band->getEventActionsLauncher().getMatcher(matcher)->getActions().setAction(
                  0, pliComAction_LaunchEvent::getStaticMetadata()),
              nullptr);
    // The hero is still dead from the fight before, so this fight is lost without another blow.
    // The action added to the squad is what turns the outcome from 2 into 3.
    fights->areOpponents(orc, hero);
    fights->endFight(world, true);
    EXPECT_EQ(lastOutcome(), 3);
}
} // namespace
