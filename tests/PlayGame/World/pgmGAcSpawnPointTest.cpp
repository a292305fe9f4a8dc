// Spawn points on real objects: the rule that shows a spawn's character
// (initiators, conditions, the hand, the spawn's own switch), the initiators
// a squad's spawns share, the static spawn trigger that wakes a squad as a
// party member walks in, and the sections the spawns save.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGAcTriggerStaticSpawn.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_SpawnActor.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"
#include "hostArchive.h"
#include "hostScene.h"

#include <vector>

using namespace ZendelGame;

namespace
{
class SpawnPointTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        gameState = static_cast<pgmGAcGameState*>(spawn(*level, pgmGAcGameState::kObjectName, "GameState"));
        ASSERT_NE(gameState, nullptr);
        hero = member("hero");
        mira = member("mira");
        gameState->setControlledIndex(0);
    }
    pgmGAcCharacter* member(const char* name)
    {
        auto* made = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayPlayer"));
        EXPECT_NE(made, nullptr);
        made->initComponents();
        made->setCharacterElement(m_builder.create<pliCharacter>());
        made->setEnabled(true);
        EXPECT_TRUE(gameState->addPlayerCharacter(made));
        return made;
    }
    // A spawn point switched on, holding a character made for it (hidden).
    pgmGAcSpawnCharacter* spawnPoint(const char* name, const char* guardName)
    {
        auto* point = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn(*level, name, "SpawnCharacter"));
        EXPECT_NE(point, nullptr);
        point->setEnabled(true);
        auto* guard = pgmGAcCharacter::fromActor(spawn(*level, guardName, "PlayCharacter"));
        guard->initComponents();
        guard->setEnabled(false);
        point->setSpawnedCharacter(guard);
        point->evaluateConditions();
        return point;
    }
    static gcoGameEvent gameplay(int32_t code, gcoGameActor* actor, int32_t initiator)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = code;
        event.param0 = reinterpret_cast<intptr_t>(actor);
        event.param1 = initiator;
        return event;
    }

    pgmGAcGameState* gameState = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmGAcCharacter* mira = nullptr;
};

TEST_F(SpawnPointTest, TheSpawnRuleFollowsInitiatorsTheHandAndTheSpawnsOwnSwitch)
{
    pgmGAcSpawnCharacter* point = spawnPoint("camp", "guard");
    gcoGameActor* guard = point->getActor();
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(point->getSpawnedCondition()) << "no condition holds always";
    EXPECT_FALSE(point->isSpawned());

    // The second party member walks in by DISTANCE: its bit, the guard shows.
    point->setInitiator(pliLibESpawnInitiator_DISTANCE, pgmGAcSpawn::initiatorBitOf(mira), true);
    EXPECT_EQ(point->getInitiator(pliLibESpawnInitiator_DISTANCE), 2u);
    EXPECT_TRUE(point->isSpawned());
    EXPECT_TRUE(guard->isEnabled());
    EXPECT_STREQ(point->getInitiatorText(pliLibESpawnInitiator_DISTANCE), "PLA2");

    // A spawn command from someone outside the party sets no bit.
    const gcoGameEvent stranger = gameplay(gcoGameplayEventCode::PROPAGATE_SPAWN, point, pliLibESpawnInitiator_ZONE);
    point->onGameEvent(&stranger);
    EXPECT_EQ(point->getInitiator(pliLibESpawnInitiator_ZONE), 0u);
    // The hero's TRIGGER command, then the second member leaves: still shown.
    const gcoGameEvent trigger = gameplay(gcoGameplayEventCode::PROPAGATE_SPAWN, hero, pliLibESpawnInitiator_TRIGGER);
    point->onGameEvent(&trigger);
    point->setInitiator(pliLibESpawnInitiator_DISTANCE, 2u, false);
    EXPECT_TRUE(point->isSpawned());
    const gcoGameEvent despawn = gameplay(gcoGameplayEventCode::PROPAGATE_DESPAWN, hero, pliLibESpawnInitiator_TRIGGER);
    point->onGameEvent(&despawn);
    EXPECT_FALSE(point->hasInitiator());
    EXPECT_FALSE(point->isSpawned());
    EXPECT_FALSE(guard->isEnabled());

    // The hand shows it without initiators; a spawn switched off hides it
    // whatever holds, and shows it again when switched back on.
    point->setActive(true);
    EXPECT_TRUE(guard->isEnabled());
    point->setEnabled(false);
    EXPECT_FALSE(point->isSpawned());
    EXPECT_FALSE(guard->isEnabled());
    point->setEnabled(true);
    EXPECT_TRUE(guard->isEnabled());
    point->setActive(false);
    EXPECT_FALSE(guard->isEnabled());
}

TEST_F(SpawnPointTest, TheSpawnsOfASquadShareTheirInitiatorsAndAStaticTriggerWakesThem)
{
    pgmGAcSpawnCharacter* first = spawnPoint("camp_a", "guard_a");
    pgmGAcSpawnCharacter* second = spawnPoint("camp_b", "guard_b");
    auto* squad = gcoInstanceAs<pgmGAcSquad>(spawn(*level, "band", "PlaySquad"));
    ASSERT_NE(squad, nullptr);
    ASSERT_TRUE(first->setSquadName("band"));
    ASSERT_TRUE(second->setSquadName("band"));
    EXPECT_EQ(squad->getSpawnNameCount(), 2);
    EXPECT_FALSE(squad->addSpawnName("camp_a")) << "listed once";
    EXPECT_FALSE(squad->addSpawnName("nowhere")) << "no character spawn";

    // A party member within the radius of one: both hold its SQUAD bit.
    first->setInitiator(pliLibESpawnInitiator_DISTANCE, 1u, true);
    EXPECT_EQ(first->getInitiator(pliLibESpawnInitiator_SQUAD), 1u);
    EXPECT_EQ(second->getInitiator(pliLibESpawnInitiator_SQUAD), 1u);
    EXPECT_TRUE(second->getActor()->isEnabled());
    first->setInitiator(pliLibESpawnInitiator_DISTANCE, 1u, false);
    EXPECT_EQ(second->getInitiator(pliLibESpawnInitiator_SQUAD), 0u);
    EXPECT_FALSE(second->getActor()->isEnabled());

    // A SPAWN trigger naming the squad: entering sends the squad the spawn
    // command, which every member turns into the hero's TRIGGER bit. An
    // editor name set past the end lands after the others.
    auto* trigger = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(spawn(*level, "gate", "TriggerStaticSpawn"));
    ASSERT_NE(trigger, nullptr);
    trigger->setSpawnType(pgmGAcTriggerStaticSpawn::SPAWN);
    trigger->setActorNameAt(0, "nobody");
    trigger->setActorNameAt(1, "nothing");
    trigger->setActorNameAt(4, "band");
    ASSERT_EQ(trigger->getActorNameCount(), 3);
    EXPECT_STREQ(trigger->getActorNameAt(2), "band");
    EXPECT_EQ(trigger->getActorNameAt(3), nullptr);
    EXPECT_TRUE(trigger->listsActor("band"));
    ASSERT_EQ(trigger->getSpawnActionsEnter().getOwnCount(), 3);
    const auto* action = static_cast<const pliComAction_SpawnActor*>(trigger->getSpawnActionsEnter().getOwnAction(2));
    ASSERT_TRUE(action && action->isKindOf(pliComAction_SpawnActor::getStaticMetadata()));
    EXPECT_TRUE(static_cast<bool>(action->spawn));
    EXPECT_EQ(action->initiator.m_value, pliLibESpawnInitiator_TRIGGER);
    trigger->onTargetEnter(hero);
    EXPECT_EQ(first->getInitiator(pliLibESpawnInitiator_TRIGGER), 1u);
    EXPECT_EQ(second->getInitiator(pliLibESpawnInitiator_TRIGGER), 1u);
    EXPECT_TRUE(first->getActor()->isEnabled() && second->getActor()->isEnabled());
    // Leaving a SPAWN trigger changes nothing; an UNKNOWN type keeps the actions.
    trigger->onTargetLeave(hero);
    EXPECT_TRUE(first->isSpawned());
    trigger->setSpawnType(pgmGAcTriggerStaticSpawn::UNKNOWN);
    EXPECT_EQ(trigger->getSpawnActionsEnter().getOwnCount(), 3);
    // Only the second party member may set a PLA2 trigger off.
    trigger->setFilterPlayerType(1);
    gcoStaticTriggerTarget* heroTarget =
        gcoInstanceAs<gcoStaticTriggerTarget>(hero->getOrCreateComponent("StaticTriggerTarget", true, false));
    gcoStaticTriggerTarget* miraTarget =
        gcoInstanceAs<gcoStaticTriggerTarget>(mira->getOrCreateComponent("StaticTriggerTarget", true, false));
    ASSERT_TRUE(heroTarget && miraTarget);
    EXPECT_FALSE(trigger->acceptsTarget(heroTarget));
    EXPECT_TRUE(trigger->acceptsTarget(miraTarget));
}

// The engine shows each kind of static trigger in its own colour, and its
// volume counts a party member inside only once he stands within it.
TEST_F(SpawnPointTest, StaticTriggersShowTheirKindsColourAndDetectWhoStandsInside)
{
    const struct
    {
        const char* name;
        const char* className;
        std::vector<int> color;
    } kinds[] = {{"plain", "TriggerStatic", {198, 28, 255, 30}}, {"spawning", "TriggerStaticSpawn", {200, 0, 0, 30}}};
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.className);
        auto* trigger = gcoInstanceAs<gcoStaticTrigger>(spawn(*level, kind.name, kind.className));
        ASSERT_NE(trigger, nullptr);
        trigger->initComponents();
        trigger->activate();
        const ZendelHost::SceneNode* node = scene().node(trigger->getSceneNode());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->triggerColor, kind.color);
        auto* volume = static_cast<ZendelHost::TriggerVolume*>(trigger->getVolume());
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->detectionMode(), Zendel::zdiTriggerVolume::kDetectCentre);
    }
}

TEST_F(SpawnPointTest, SpawnsSaveTheirTriggerInitiatorsAndTheSquadItsRespawnTimer)
{
    pgmGAcSpawnCharacter* point = spawnPoint("camp", "guard");
    point->setInitiator(pliLibESpawnInitiator_TRIGGER, 1u, true);
    point->setInitiator(pliLibESpawnInitiator_DISTANCE, 2u, true);
    ZendelHost::Archive save;
    save.startWriting();
    ASSERT_TRUE(point->serializeState(save));

    // Only the TRIGGER mask is saved; reading it shows the other's guard,
    // which drops the path it was following.
    pgmGAcSpawnCharacter* other = spawnPoint("camp2", "guard2");
    pgmPathFollowingBehaviour& path = other->getSpawnedCharacter()->getActionController()->getPathFollowing();
    path.setStraightPath(CommonCore::zdVec3(0.0f, 0.0f, 0.0f), CommonCore::zdVec3(900.0f, 0.0f, 0.0f));
    ASSERT_GT(path.getPathLength(), 0.0f);
    save.startReading();
    ASSERT_TRUE(other->serializeState(save));
    EXPECT_LE(path.getPathLength(), 0.0f) << "no path held";
    EXPECT_EQ(other->getInitiator(pliLibESpawnInitiator_TRIGGER), 1u);
    EXPECT_EQ(other->getInitiator(pliLibESpawnInitiator_DISTANCE), 0u);
    EXPECT_TRUE(other->isSpawned());
    EXPECT_TRUE(other->getActor()->isEnabled());

    // The squad: its design names and respawn time, then its saved timer.
    auto* squad = gcoInstanceAs<pgmGAcSquad>(spawn(*level, "band", "PlaySquad"));
    ASSERT_TRUE(squad->addSpawnName("camp"));
    squad->setRespawnTime(-3.0f);
    EXPECT_EQ(squad->getRespawnTime(), 0.0f) << "never below 0";
    squad->setRespawnTime(12.0f);
    squad->setRespawnTimer(4.5f);
    ZendelHost::Archive design;
    design.startWriting();
    ASSERT_TRUE(squad->serialize(design));
    ZendelHost::Archive state;
    state.startWriting();
    ASSERT_TRUE(squad->serializeState(state));
    auto* copy = gcoInstanceAs<pgmGAcSquad>(spawn(*level, "band2", "PlaySquad"));
    design.startReading();
    ASSERT_TRUE(copy->serialize(design));
    state.startReading();
    ASSERT_TRUE(copy->serializeState(state));
    EXPECT_EQ(copy->getSpawnNameCount(), 1);
    EXPECT_STREQ(copy->getSpawnName(0), "camp");
    EXPECT_EQ(copy->getRespawnTime(), 12.0f);
    EXPECT_EQ(copy->getRespawnTimer(), 4.5f);
    EXPECT_FALSE(copy->isPatchNeeded());

    // A spawning trigger's and a squad's names: a damaged count of billions
    // reads the names the section holds, without making room for the rest.
    auto* trigger = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(spawn(*level, "gate", "TriggerStaticSpawn"));
    ASSERT_NE(trigger, nullptr);
    trigger->setActorNameAt(0, "camp");
    trigger->setActorNameAt(1, "camp2");
    ZendelHost::Archive names;
    names.startWriting();
    ASSERT_TRUE(trigger->serialize(names));
    names.setIntegers("spawnActorsCount", 252736370);
    auto* read = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(spawn(*level, "gate2", "TriggerStaticSpawn"));
    names.startReading();
    ASSERT_TRUE(read->serialize(names));
    ASSERT_EQ(read->getActorNameCount(), 2);
    EXPECT_STREQ(read->getActorNameAt(1), "camp2");
    ASSERT_TRUE(squad->addSpawnName("camp2"));
    ZendelHost::Archive squadNames;
    squadNames.startWriting();
    ASSERT_TRUE(squad->serialize(squadNames));
    squadNames.setIntegers("spawnNamesCount", 252736370);
    auto* band = gcoInstanceAs<pgmGAcSquad>(spawn(*level, "band3", "PlaySquad"));
    squadNames.startReading();
    ASSERT_TRUE(band->serialize(squadNames));
    ASSERT_EQ(band->getSpawnNameCount(), 2);
    EXPECT_STREQ(band->getSpawnName(1), "camp2");
}
} // namespace

namespace
{
// A squad read with the level keeps room for its members: gathering them in
// play (each time the squad is asked whether it is wiped out) takes no block.
TEST_F(SpawnPointTest, ASquadReadWithTheLevelGathersItsMembersWithoutABlock)
{
    spawnPoint("camp_a", "guard_a");
    spawnPoint("camp_b", "guard_b");
    auto* squad = gcoInstanceAs<pgmGAcSquad>(spawn(*level, "band", "PlaySquad"));
    ASSERT_NE(squad, nullptr);
    ASSERT_TRUE(squad->addSpawnName("camp_a"));
    ASSERT_TRUE(squad->addSpawnName("camp_b"));
    ZendelHost::Archive design;
    design.startWriting();
    ASSERT_TRUE(squad->serialize(design));
    auto* copy = gcoInstanceAs<pgmGAcSquad>(spawn(*level, "band2", "PlaySquad"));
    design.startReading();
    ASSERT_TRUE(copy->serialize(design));
    ASSERT_EQ(copy->getSpawnNameCount(), 2);

    const uint64_t before = memory().allocationCount();
    EXPECT_TRUE(copy->isNotWipedOut(0)) << "no member has spawned a fighter";
    EXPECT_TRUE(copy->isNotWipedOut(1));
    EXPECT_EQ(memory().allocationCount(), before);
}
} // namespace

namespace
{
// The character a spawn made may go before the spawn (the engine destroys
// a level's objects in any order): the spawn forgets it and neither shows,
// hides nor saves it afterwards.
TEST_F(SpawnPointTest, ASpawnForgetsTheCharacterDestroyedBeforeIt)
{
    pgmGAcSpawnCharacter* point = spawnPoint("camp", "guard");
    gcoGameActor* guard = point->getActor();
    ASSERT_NE(guard, nullptr);
    // As the engine does with an object's game object: released, then freed.
    guard->release(true);
    guard->destroy(gcoGameObject::kDestroyFree);
    EXPECT_EQ(point->getActor(), nullptr);
    EXPECT_EQ(point->getSpawnedCharacter(), nullptr);
    point->setActive(true);
    EXPECT_TRUE(point->isSpawned());
    point->setActive(false);
    ZendelHost::Archive save;
    save.startWriting();
    EXPECT_TRUE(point->serializeState(save));
}

// A library reload ({4, 0} before, {4, 1} after, reaching the spawns and
// their characters in either order) leaves each spawn's character as its
// rule says: a shown one shown, a hidden one hidden.
TEST_F(SpawnPointTest, ALibraryReloadKeepsEachSpawnsCharacterAsItsRuleSays)
{
    for (const bool spawnFirst : {true, false})
    {
        SCOPED_TRACE(spawnFirst ? "spawns first" : "characters first");
        pgmGAcSpawnCharacter* shown = spawnPoint(spawnFirst ? "shown_a" : "shown_b", spawnFirst ? "g1a" : "g1b");
        pgmGAcSpawnCharacter* hidden = spawnPoint(spawnFirst ? "hidden_a" : "hidden_b", spawnFirst ? "g2a" : "g2b");
        shown->setActive(true);
        ASSERT_TRUE(shown->getActor()->isEnabled());
        ASSERT_FALSE(hidden->getActor()->isEnabled());

        for (const int32_t code : {0, 1})
        {
            gcoGameEvent reload;
            reload.kind = gcoGameEventKind::LIBRARY;
            reload.code = code;
            std::vector<gcoGameActor*> order = {shown, hidden, shown->getActor(), hidden->getActor()};
            if (!spawnFirst)
                order = {shown->getActor(), hidden->getActor(), shown, hidden};
            for (gcoGameActor* actor : order)
                actor->onGameEvent(&reload);
        }
        EXPECT_TRUE(shown->isSpawned());
        EXPECT_TRUE(shown->getActor()->isEnabled());
        EXPECT_FALSE(hidden->isSpawned());
        EXPECT_FALSE(hidden->getActor()->isEnabled());
    }
}
} // namespace
