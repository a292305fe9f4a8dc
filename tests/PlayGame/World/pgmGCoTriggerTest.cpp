// The triggers a player's character carries: its fight trigger brings a
// hostile character and the party into the fight and lets it go once it has
// left every such trigger; its spawn trigger wakes the spawn points it
// reaches; its interaction trigger lists the near interactions waiting for
// the player's confirmation and its fight trigger the assassinations the
// controlled character may perform; releasing a trigger lets go of everything inside. And the rule by
// which a spawn point shows its actor.
#include "PlayGame/GameStateFixture.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmGCoTriggerFight.h"
#include "Play/PlayGame/World/pgmGCoTriggerInteraction.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/World/pgmGCoTriggerSpawn.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_Assassinate.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"

#include <vector>

using namespace ZendelGame;

namespace
{
// Fixture for the triggers that come with a player's character. Unlike a walk through real
// geometry, a test tells the host's volume through overlap which actors are inside and then polls
// the trigger, so positions play no part. The helpers read the outcome back from the fight
// manager.
class TriggerComponentsTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        pgmSkillManager::setInstance(pgmSkillManager::create());
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        // The fixture's pointer is just a view of the installed instance; TearDown ends its life
        // through destroyInstance, so it must not be deleted separately.
        pgmFightManager::setInstance(fights);
        gcoGameActor* stateActor = spawn(*level, pgmGAcGameState::kObjectName, "GameState");
        gameState = static_cast<pgmGAcGameState*>(stateActor);
        ASSERT_NE(gameState, nullptr);
        // A game type in which fights may start; under WALKOVER the fight trigger takes nobody in.
        gameState->setGameType(pgmGAcGameState::EXPLORE);
    }
    void TearDown() override
    {
        // Order matters here: the fight manager goes first, then the characters' skill
        // controllers, then the skill manager they work with, and the base fixture last, while the
        // characters in m_characters are still there to be asked for their controllers.
        pgmFightManager::destroyInstance();
        for (pgmGAcCharacter* character : m_characters)
            if (pgmGCoSkillController* skills = character->getSkillController())
            {
                // Before the action controller: its step actions leave it.
                skills->release(true);
                skills->destroy(gcoGameObject::kDestroyFree);
            }
        pgmSkillManager::destroyInstance();
        GameStateTest::TearDown();
    }

    // A living, switched-on character with its components; faction -1
    // offers no fight. A player joins the party and carries the triggers.
    pgmGAcCharacter* character(const char* name, int32_t faction, bool player = false)
    {
        auto* definition = m_builder.create<pliCharacter>();
        definition->type = player ? pliLibECharacterType_PLAYER : pliLibECharacterType_NONE;
        auto* made = pgmGAcCharacter::fromActor(spawn(*level, name, player ? "PlayPlayer" : "PlayCharacter"));
        EXPECT_NE(made, nullptr);
        // Components come before the definition and the state below, and a player's triggers can
        // be found by name from then on.
        made->initComponents();
        made->setCharacterElement(definition);
        made->setEnabled(true);
        pgmCharacterState* state = made->getCharacterState();
        // The maximum is set before the current life, so that the character starts at full life,
        // 100 of 100.
        state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        if (faction >= 0)
            ZendelTest::offerFight(made, faction);
        if (player)
        {
            // The order in which players are added decides their bit in the source and initiator
            // masks: the first gets 1, the second 2, the third 4.
            EXPECT_TRUE(gameState->addPlayerCharacter(made));
            // Set again for each added player, so the first one remains the controlled character
            // however many join.
            gameState->setControlledIndex(0);
        }
        // Remembered for TearDown, which has to release and destroy the skill controller of each
        // character made here.
        m_characters.push_back(made);
        return made;
    }
    template <typename Trigger> static Trigger* triggerOf(gcoGameActor* carrier, const char* name)
    {
        // The caller names both the type and the component, and the two have to belong together.
        return gcoInstanceAs<Trigger>(carrier->findComponentByName(name));
    }
    static pgmGCoTriggerFight* fightTrigger(gcoGameActor* carrier)
    {
        return triggerOf<pgmGCoTriggerFight>(carrier, "TriggerFight");
    }
    static pgmGCoTriggerSpawn* spawnTrigger(gcoGameActor* carrier)
    {
        return triggerOf<pgmGCoTriggerSpawn>(carrier, "TriggerSpawn");
    }
    // The host reports those actors inside the trigger's volume; then the poll.
    void overlap(gcoDynamicTrigger* trigger, const std::vector<gcoGameActor*>& actors)
    {
        // A failed assertion ends this helper but not the test that called it.
        ASSERT_NE(trigger, nullptr);
        ZendelHost::EngineObject* object = scene().object(trigger->getTriggerId());
        ASSERT_TRUE(object && object->triggerVolume());
        std::vector<Zendel::zdiEngineId> ids;
        for (gcoGameActor* actor : actors)
            ids.push_back(actor->getEngineId());
        object->triggerVolume()->setOverlaps(ids);
        trigger->update(nullptr);
    }
    uint32_t sourcesOf(const gcoGameActor* actor) const
    {
        // The sources are a mask with one bit per player whose trigger holds the actor. Zero
        // stands both for an actor without a source and for one that is not a fighter at all, so
        // tests that care about the difference ask getFightingCharacter themselves.
        const pgmFightingCharacter* fighter = fights->getFightingCharacter(actor);
        return fighter ? fighter->getSources() : 0u;
    }
    int32_t sideOf(const gcoGameActor* actor) const
    {
        const pgmFightingCharacter* fighter = fights->getFightingCharacter(actor);
        // -1 means that the actor is not in the fight.
        return fighter ? fighter->getSide() : -1;
    }
    // A switched-on spawn point whose hidden guard waits for the party.
    pgmGAcSpawnCharacter* spawnPoint(const char* name)
    {
        // The qualified call is needed: inside its own initialiser the name spawn already means
        // the local variable, which hides the fixture's function.
        auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(GameStateTest::spawn(*level, name, "SpawnCharacter"));
        EXPECT_NE(spawn, nullptr);
        spawn->setEnabled(true);
        pgmGAcCharacter* guard = character("guard", -1);
        // The character helper switches everyone on, so the guard is switched off again before the
        // spawn point receives it.
        guard->setEnabled(false);
        spawn->setSpawnedCharacter(guard);
        return spawn;
    }

    pgmFightManager* fights = nullptr;
    pgmGAcGameState* gameState = nullptr;
    std::vector<pgmGAcCharacter*> m_characters;
};

TEST_F(TriggerComponentsTest, APlayerCarriesItsTriggersShapedForWhatTheyReport)
{
    // The player flag matters: the triggers looked up below are those a player's character
    // carries.
    pgmGAcCharacter* hero = character("hero", -1, true);
    struct Row
    {
        gcoDynamicTrigger* trigger;
        float radius;
        float lowest;
        uint32_t filter;
    };
    // Each row gives radius, lowest height and filter bit. The volumes are symmetrical in height,
    // so the top is checked as the negated bottom: -500 means a cylinder from -500 to 500. The
    // filters are separate bits, one kind of object per trigger.
    const Row rows[] = {{fightTrigger(hero), 3000.0f, -500.0f, 1u},
                        {spawnTrigger(hero), 2000.0f, -500.0f, 2u},
                        {triggerOf<pgmGCoTriggerInteraction>(hero, "TriggerInteraction"), 250.0f, -300.0f, 8u}};
    for (const Row& row : rows)
    {
        ASSERT_NE(row.trigger, nullptr);
        ZendelHost::TriggerVolume* volume = scene().object(row.trigger->getTriggerId())->triggerVolume();
        EXPECT_EQ(volume->shape(), ZendelHost::TriggerVolume::Shape::Cylinder);
        EXPECT_EQ(volume->radius(), row.radius);
        EXPECT_EQ(volume->lowest(), row.lowest);
        EXPECT_EQ(volume->highest(), -row.lowest);
        EXPECT_EQ(volume->filterMask(), row.filter);
    }
}

TEST_F(TriggerComponentsTest, AHostileEnteringBringsThePartyInAndLeavesAfterEveryTrigger)
{
    // The first player character that is not controlled never fights.
    pgmGAcCharacter* hero = character("hero", -1, true);
    // The guest is second in the party and not controlled, which makes it the one left out of the
    // fight. It still uses up a bit, so the mage after it gets 4 and not 2.
    pgmGAcCharacter* guest = character("guest", -1, true);
    pgmGAcCharacter* mage = character("mage", -1, true);
    pgmGAcCharacter* dog = character("dog", pgmFightSide_ALLY);
    ASSERT_TRUE(gameState->addCompanion(dog));
    pgmGAcCharacter* orc = character("orc", pgmFightSide_ENEMY);
    ASSERT_EQ(fights->getFightState(), pgmFightManagerState_IDLE);

    // The companion is never taken in by a trigger.
    overlap(fightTrigger(hero), {dog, orc});
    // The dog does fight in the end, but as a member of the party and not because the trigger took
    // it in.
    EXPECT_FALSE(fightTrigger(hero)->isInside(dog));
    EXPECT_EQ(sideOf(orc), pgmFightSide_ENEMY);
    // Bit 1 is the hero's, the first player added.
    EXPECT_EQ(sourcesOf(orc), 1u);
    for (gcoGameActor* member :
         {static_cast<gcoGameActor*>(hero), static_cast<gcoGameActor*>(mage), static_cast<gcoGameActor*>(dog)})
        EXPECT_EQ(sideOf(member), pgmFightSide_ALLY);
    // Null and not merely without a side: the guest was never added as a fighter.
    EXPECT_EQ(fights->getFightingCharacter(guest), nullptr);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DETECTING);

    // Inside the third player's trigger too: it stays until it left both.
    overlap(fightTrigger(mage), {orc});
    // The hero's bit and the mage's together: 1 + 4 = 5.
    EXPECT_EQ(sourcesOf(orc), 5u);
    // Leaving the hero's trigger clears bit 1 alone. With 4 still set the orc remains a fighter;
    // once the mage's trigger loses it too, the mask is empty and it is removed.
    overlap(fightTrigger(hero), {});
    EXPECT_EQ(sourcesOf(orc), 4u);
    overlap(fightTrigger(mage), {});
    EXPECT_EQ(fights->getFightingCharacter(orc), nullptr);
}

TEST_F(TriggerComponentsTest, NobodyEntersWhereNoFightMayStart)
{
    struct Case
    {
        const char* name;
        int32_t gameType;
        bool noFight;
        bool carrierOutOfControl;
    };
    // Each row has a single obstacle and leaves the other two conditions as a fight would allow
    // them, so a failing row points at one rule.
    const Case cases[] = {{"walkover", pgmGAcGameState::WALKOVER, false, false},
                          {"no-fight switch", pgmGAcGameState::EXPLORE, true, false},
                          {"carrier out of control", pgmGAcGameState::EXPLORE, false, true}};
    pgmGAcCharacter* hero = character("hero", -1, true);
    pgmGAcCharacter* orc = character("orc", pgmFightSide_ENEMY);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All three conditions are set on every pass, which also undoes the previous row's
        // obstacle. The hero and the orc are shared by the rows.
        gameState->setGameType(c.gameType);
        fights->setNoFight(c.noFight);
        hero->getCharacterState()->setCanBeControlled(!c.carrierOutOfControl);
        overlap(fightTrigger(hero), {orc});
        // The orc is reported inside by the host each time; it is the trigger that turns it down.
        EXPECT_FALSE(fightTrigger(hero)->isInside(orc));
        EXPECT_EQ(sourcesOf(orc), 0u);
        EXPECT_EQ(fights->getFightState(), pgmFightManagerState_IDLE);
    }
}

// The party's second member, not controlled, offers the allies' side: the
// carrier's trigger does not take it in (a fight of allies alone), but a
// hostile coming in brings it into the fight with the party.
TEST_F(TriggerComponentsTest, APartyMemberOfferingItsSideJoinsWithThePartyNotAsItsFoe)
{
    pgmGAcCharacter* hero = character("hero", -1, true);
    pgmGAcCharacter* mage = character("mage", pgmFightSide_ALLY, true);
    // The mage offers the allies' side, so no foe is present and the fight stays idle.
    overlap(fightTrigger(hero), {mage});
    EXPECT_FALSE(fightTrigger(hero)->isInside(mage));
    EXPECT_EQ(sourcesOf(mage), 0u);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_IDLE) << "no fight of allies alone";

    pgmGAcCharacter* orc = character("orc", pgmFightSide_ENEMY);
    // The mage is reported again next to the orc. It ends up on the allies' side with no source
    // bit, which shows that the party brought it in and not the trigger; the orc carries the
    // hero's bit.
    overlap(fightTrigger(hero), {mage, orc});
    EXPECT_EQ(sideOf(mage), pgmFightSide_ALLY);
    EXPECT_EQ(sourcesOf(mage), 0u);
    EXPECT_EQ(sourcesOf(orc), 1u);
    EXPECT_EQ(fights->getFightState(), pgmFightManagerState_DETECTING);
}

TEST_F(TriggerComponentsTest, AnEngagedFollowerStaysWhenItLeaves)
{
    pgmGAcCharacter* hero = character("hero", -1, true);
    pgmGAcCharacter* wolf = character("wolf", pgmFightSide_ENEMY);
    overlap(fightTrigger(hero), {wolf});
    // Has to come between the two reports: the wolf becomes a fighter with the first one, and its
    // engagement must be in place before the second says that it has gone.
    fights->setEngagement(wolf, pgmFightEngagement_ENGAGING);
    overlap(fightTrigger(hero), {});
    // The hero's bit is kept although the report was empty. A foe that is not engaged would have
    // lost it, as the orc does in the earlier test.
    EXPECT_EQ(sourcesOf(wolf), 1u);
}

TEST_F(TriggerComponentsTest, AGameplayEventLetsGoOfWhoNoLongerOffersAFight)
{
    pgmGAcCharacter* hero = character("hero", -1, true);
    pgmGAcCharacter* bandit = character("bandit", pgmFightSide_ENEMY);
    overlap(fightTrigger(hero), {bandit});
    ASSERT_EQ(sourcesOf(bandit), 1u);
    // The bandit gives up its fight: the next gameplay event lets it go.
    ZendelTest::offerFight(bandit, -1);
    // Puts the bandit in with the hero's bit by hand, so that there is a fighter with a source for
    // the event to let go of.
    fights->addActorWithSources(bandit, pgmFightSide_NEUTRAL, 1u);
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::GENERIC;
    // The handler is called directly and no update follows, so the removal is the event's doing
    // and not the result of a new poll.
    fightTrigger(hero)->onGameEvent(&event);
    EXPECT_EQ(fights->getFightingCharacter(bandit), nullptr);
}

TEST_F(TriggerComponentsTest, TheSpawnTriggerWakesASpawnPointUntilItLeftEveryPlayer)
{
    pgmGAcCharacter* hero = character("hero", -1, true);
    pgmGAcCharacter* mage = character("mage", -1, true);
    pgmGAcSpawnCharacter* camp = spawnPoint("camp");
    pgmGAcCharacter* guard = camp->getSpawnedCharacter();

    // The hidden guard is reported along with its camp. What wakes it is the camp's initiator
    // mask, which now holds the hero's bit.
    overlap(spawnTrigger(hero), {camp, guard});
    EXPECT_EQ(camp->getInitiator(pliLibESpawnInitiator_DISTANCE), 1u);
    EXPECT_TRUE(camp->isSpawned());
    EXPECT_TRUE(guard->isEnabled());

    overlap(spawnTrigger(mage), {camp});
    // The mage is the second player, bit 2, so both together make 1 + 2 = 3.
    EXPECT_EQ(camp->getInitiator(pliLibESpawnInitiator_DISTANCE), 3u);
    // The hero's bit goes and 2 remains, enough to keep the guard shown. The mage leaving brings
    // the mask to 0 and the guard is hidden again.
    overlap(spawnTrigger(hero), {});
    EXPECT_TRUE(guard->isEnabled());
    overlap(spawnTrigger(mage), {});
    EXPECT_EQ(camp->getInitiator(pliLibESpawnInitiator_DISTANCE), 0u);
    EXPECT_FALSE(camp->isSpawned());
    EXPECT_FALSE(guard->isEnabled());
}

TEST_F(TriggerComponentsTest, ReleasingTheTriggersLetsGoOfEverythingInside)
{
    pgmGAcCharacter* hero = character("hero", -1, true);
    pgmGAcCharacter* orc = character("orc", pgmFightSide_ENEMY);
    pgmGAcSpawnCharacter* camp = spawnPoint("camp");
    overlap(fightTrigger(hero), {orc});
    overlap(spawnTrigger(hero), {camp});
    ASSERT_EQ(sourcesOf(orc), 1u);
    ASSERT_TRUE(camp->isSpawned());

    // No empty report is sent first: the host's volumes still list the orc and the camp, so it is
    // release itself that lets them go, with the same effects as if they had walked out.
    fightTrigger(hero)->release(false);
    spawnTrigger(hero)->release(false);
    EXPECT_EQ(fights->getFightingCharacter(orc), nullptr);
    EXPECT_EQ(fightTrigger(hero)->getInsideCount(), 0);
    EXPECT_EQ(camp->getInitiator(pliLibESpawnInitiator_DISTANCE), 0u);
    EXPECT_FALSE(camp->getSpawnedCharacter()->isEnabled());
}
// The guard is shown while the camp is switched on and wanted, either by at least one initiator or
// by hand through setActive. The steps go through these combinations in order, each building on
// the state the last one left.
TEST_F(TriggerComponentsTest, ASpawnPointShowsItsActorByInitiatorsHandAndItsOwnSwitch)
{
    pgmGAcCharacter* hero = character("hero", -1, true);
    pgmGAcCharacter* stranger = character("stranger", -1);
    pgmGAcSpawnCharacter* camp = spawnPoint("camp");
    pgmGAcCharacter* guard = camp->getSpawnedCharacter();
    // Sends the camp a spawn or despawn event: param0 carries the initiating actor as an integer
    // and param1 the kind of initiator whose mask is changed.
    auto propagate = [&](int32_t code, gcoGameActor* initiator)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = code;
        event.param0 = reinterpret_cast<intptr_t>(initiator);
        event.param1 = pliLibESpawnInitiator_TRIGGER;
        camp->onGameEvent(&event);
    };

    // Only a party member initiates.
    propagate(gcoGameplayEventCode::PROPAGATE_SPAWN, stranger);
    // The stranger was made without the player flag and never joined the party, so its event
    // leaves all masks empty.
    EXPECT_FALSE(camp->hasInitiator());
    propagate(gcoGameplayEventCode::PROPAGATE_SPAWN, hero);
    EXPECT_EQ(camp->getInitiator(pliLibESpawnInitiator_TRIGGER), 1u);
    EXPECT_TRUE(guard->isEnabled());

    // A switched-off spawn hides its actor whatever wants it.
    camp->setActive(true);
    // At this point both the hero's bit and the hand ask for the guard, and the switch overrides
    // them. Neither is lost meanwhile, so switching the camp on again brings the guard straight
    // back.
    camp->setEnabled(false);
    EXPECT_FALSE(camp->isSpawned());
    EXPECT_FALSE(guard->isEnabled());
    camp->setEnabled(true);
    EXPECT_TRUE(guard->isEnabled());

    // By hand alone it stays; without hand or initiator it goes.
    propagate(gcoGameplayEventCode::PROPAGATE_DESPAWN, hero);
    // The despawn takes away the hero's bit, leaving the hand as the one reason to show the guard.
    // Dropping that too hides it.
    EXPECT_TRUE(guard->isEnabled());
    camp->setActive(false);
    EXPECT_FALSE(guard->isEnabled());

    // A library reload shows or hides again even without a change.
    guard->setEnabled(true);
    gcoGameEvent reload;
    reload.kind = gcoGameEventKind::LIBRARY;
    reload.code = 1;
    // The guard was switched on behind the camp's back while nothing wanted it. The camp's own
    // state has not changed, so the guard goes off only because the event applies that state anew.
    camp->onGameEvent(&reload);
    EXPECT_FALSE(guard->isEnabled());
}
TEST_F(TriggerComponentsTest, TheInteractionTriggerListsTheNearInteractionsToConfirm)
{
    pgmGAcCharacter* hero = character("hero", -1, true);
    auto* trigger = triggerOf<pgmGCoTriggerInteraction>(hero, "TriggerInteraction");
    ASSERT_NE(trigger, nullptr);
    // Each villager offers one interaction of that kind and confirmation.
    struct Case
    {
        const char* name;
        int32_t type;
        int32_t validation;
        bool enabled;
        bool listed;
    };
    // The talker meets every requirement, and each other row breaks exactly one: the validation,
    // the kind of interaction or the enabled switch.
    const Case cases[] = {
        {"talker", pliLibEInteractionType_GENERAL_NEAR, pliLibEInteractValidationType_NEED_CONFIRMATION, true, true},
        {"automatic", pliLibEInteractionType_GENERAL_NEAR, pliLibEInteractValidationType_AUTO, true, false},
        {"far", pliLibEInteractionType_GENERAL_FAR, pliLibEInteractValidationType_NEED_CONFIRMATION, true, false},
        {"asleep", pliLibEInteractionType_GENERAL_NEAR, pliLibEInteractValidationType_NEED_CONFIRMATION, false, false}};
    std::vector<gcoGameActor*> villagers;
    for (const Case& c : cases)
    {
        pgmGAcCharacter* villager = character(c.name, -1);
        pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(villager);
        ASSERT_NE(controller, nullptr);
        // Emptied first, so that the interaction added next is the only one and gets index 0,
        // which is checked at the end.
        controller->clearInteractions();
        pgmInteraction* offer = controller->getInteraction(controller->addInteraction());
        ASSERT_NE(offer, nullptr);
        offer->setInteractionType(c.type);
        offer->setValidationType(c.validation);
        // Needed for the sleeper, because the character helper has already switched the villager
        // on.
        villager->setEnabled(c.enabled);
        villagers.push_back(villager);
    }
    // All four are reported inside; sorting them out is left to the trigger.
    overlap(trigger, villagers);
    CommonCore::zdVector<pgmInteractionRef> listed;
    trigger->collectInteractions(listed);
    for (size_t i = 0; i < villagers.size(); ++i)
        EXPECT_EQ(trigger->isInside(villagers[i]), cases[i].listed) << cases[i].name;
    ASSERT_EQ(listed.getCount(), 1);
    EXPECT_EQ(listed[0].getOwner(), villagers[0]);
    EXPECT_EQ(listed[0].index, 0);
    // The list is appended to.
    trigger->collectInteractions(listed);
    // One entry from each call, so the same interaction is now listed twice. A caller that reuses
    // its vector has to empty it first.
    EXPECT_EQ(listed.getCount(), 2);
}
TEST_F(TriggerComponentsTest, TheFightTriggerListsTheAssassinationsOfferedInside)
{
    // The assassination skill, loaded before any definition is built (the
    // load empties the builder).
    auto* skill = m_builder.createArray<pliSkill>(1);
    // The same constant names the skill here and in the hero's skill set below, which is how the
    // two are matched.
    skill->id_skill.setName(m_builder.text(pgmGCoTriggerFight::kAssassinationSkill));
    ASSERT_TRUE(skill->name.assign(pgmGCoTriggerFight::kAssassinationSkill));
    skill->type = pliLibESkillType_ACTIVE;
    skill->target = pliLibESkillTarget_UNIQUE;
    auto* library = m_builder.create<pliSkillLibrary>();
    library->skills.getArray().set(skill, 1);
    // The array is filled before the rebuild, and the library is loaded after it.
    ASSERT_TRUE(library->skills.rebuild());
    ASSERT_TRUE(load(library, "library_skills.zli"));

    pgmGAcCharacter* hero = character("hero", -1, true);
    auto* trained = m_builder.create<pliCharacter>();
    trained->type = pliLibECharacterType_PLAYER;
    auto* sets = m_builder.createArray<pliSkillSetCharacter>(1);
    // Skills are held per stance. This set belongs to the normal one, the stance the hero is in
    // here.
    sets[0].stance = pliLibEActionStance_NORMAL;
    auto* entries = m_builder.createArray<pliSkillCharacter>(1);
    entries[0].id_skill.assign(pgmGCoTriggerFight::kAssassinationSkill);
    sets[0].skills.set(entries, 1);
    trained->skillSets.set(sets, 1);
    // A player definition without any skill set, kept for the last step.
    auto* untrained = m_builder.create<pliCharacter>();
    untrained->type = pliLibECharacterType_PLAYER;
    // Replaces the plain definition that the character helper gave him.
    hero->setCharacterElement(trained);

    // The sentry's fight interaction assassinates; the brute's only fights.
    std::vector<gcoGameActor*> foes;
    for (const char* name : {"brute", "sentry"})
    {
        pgmGAcCharacter* foe = character(name, pgmFightSide_ENEMY);
        pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(foe);
        ASSERT_NE(controller, nullptr);
        controller->clearInteractions();
        pgmInteraction* offer = controller->getInteraction(controller->addInteraction());
        ASSERT_NE(offer, nullptr);
        offer->setInteractionType(pliLibEInteractionType_FIGHT);
        // The number of foes so far serves as the index: 0 for the brute, who keeps a plain fight
        // interaction, and 1 for the sentry, who gets the assassination as its first action.
        if (foes.size() == 1)
        {
            ASSERT_NE(offer->getActions().setAction(0, pliComAction_Assassinate::getStaticMetadata()), nullptr);
        }
        foes.push_back(foe);
    }
    overlap(fightTrigger(hero), foes);
    ASSERT_TRUE(fightTrigger(hero)->hasAssassinations());
    // Both foes are inside the trigger and both offer a fight, but only the sentry's interaction
    // counts.
    ASSERT_EQ(fightTrigger(hero)->getAssassinations().getCount(), 1);
    EXPECT_EQ(fightTrigger(hero)->getAssassinations()[0].getOwner(), foes[1]);

    // A stance without the skill lists none.
    hero->setCharacterElement(untrained);
    // No new report or update in between: the sentry is still inside and still offers it, so the
    // list depends on the definition the hero has at the moment of asking.
    EXPECT_FALSE(fightTrigger(hero)->hasAssassinations());
    EXPECT_TRUE(fightTrigger(hero)->getAssassinations().isEmpty());
}
} // namespace
