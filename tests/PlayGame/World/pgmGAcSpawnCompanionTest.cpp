// Companion spawns: the actor the spawns of one companion share, kept by
// whoever still needs it (another spawned spawn, the party), destroyed only
// when nobody holds it; the party's volume and streaming items as the game
// state takes the companion in and lets it go; and the character's way back
// to its companion spawn.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcCompanionGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"

#include "hostArchive.h"
#include "hostScene.h"

using namespace ZendelGame;

namespace
{
// A level with a party of two, the characters "ally" and "guard", and a
// companion library where "ally" joins as the actor "ally_actor" with two
// interactions and "guard" shares that actor name.
class SpawnCompanionTest : public ZendelTest::GameStateTest
{
protected:
    // The libraries are loaded before the party is made, and every step is a fatal assertion:
    // googletest skips the test body when SetUp fails fatally, so the tests can use the game state
    // and both libraries without checking them again.
    void SetUp() override
    {
        GameStateTest::SetUp();
        const char* tags[] = {"ally", "guard", "hero", "mage"};
        constexpr uint32_t kCount = 4;
        // One slot per tag, each pointing at its own character record. The array is handed to the
        // library with the same count, so a tag added above needs kCount raised too.
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(kCount);
        for (uint32_t i = 0; i < kCount; ++i)
        {
            auto* character = m_builder.create<pliCharacter>();
            character->tag.setName(m_builder.text(tags[i]));
            slots[i].set(character);
        }
        auto* actors = m_builder.create<gliGameActorLibrary>();
        actors->gameActors.getArray().set(slots, kCount);
        // The records are attached first and the rebuild follows, since it works on whatever array
        // the library holds at that moment. loadCompanions keeps the same order.
        ASSERT_TRUE(actors->gameActors.rebuild());
        ASSERT_TRUE(load(actors, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli"));

        ASSERT_TRUE(loadCompanions("ally_actor"));

        loadPlayers({"hero", "mage"});
        gameState = newSessionState();
        ASSERT_NE(gameState, nullptr);
        gameState->spawnSessionCharacters(session, level);
    }

    // Builds and loads a library of two records. Only the first one's actor name varies: called
    // again with "ally_new", it moves "ally" to a new actor while "guard" still names
    // "ally_actor". The reload test depends on that difference.
    bool loadCompanions(const char* allyActorName)
    {
        auto* companions = m_builder.create<pliCompanionLibrary>();
        auto* records = m_builder.createArray<pliCompanion>(2);
        records[0].characterTag.setName(m_builder.text("ally"));
        records[0].actorName.assign(allyActorName);
        // The two interactions stay as the builder made them. Tests count them on the actor's
        // interaction controller and never look at what is in them.
        auto* interactions = m_builder.createArray<pliInteraction>(2);
        records[0].interactions.set(interactions, 2);
        records[1].characterTag.setName(m_builder.text("guard"));
        records[1].actorName.assign("ally_actor");
        companions->companions.getArray().set(records, 2);
        // The load runs only if the rebuild succeeded, so a false result can come from either
        // step.
        return companions->companions.rebuild() &&
               load(companions, pliCompanionLibrary::getStaticMetadata(), pgmGAcSpawnCompanion::kLibraryFileName);
    }
    // Makes the event the spawns are handed directly, with code 0 for a library going away and 1
    // for one that has arrived. The file name travels as a bare pointer inside param0, so the
    // string must outlive the event; the callers pass literals.
    static gcoGameEvent libraryEvent(int32_t code, const char* file)
    {
        gcoGameEvent made;
        made.kind = gcoGameEventKind::LIBRARY;
        made.code = code;
        made.param0 = reinterpret_cast<intptr_t>(file);
        return made;
    }

    // Places a spawn that is switched on and has its tag, but has no actor yet: the tests choose
    // when to call spawnActor or setActive. A non-fatal check is used because googletest's fatal
    // ones cannot appear in a function that returns a value, so callers test the pointer
    // themselves. Setting the tag succeeds even when no record matches, as with "stranger" or an
    // empty tag.
    pgmGAcSpawnCompanion* companionSpawn(const char* name, const char* tag)
    {
        auto* made = gcoInstanceAs<pgmGAcSpawnCompanion>(spawn(*level, name, "SpawnCompanion"));
        EXPECT_NE(made, nullptr);
        if (made)
        {
            made->setEnabled(true);
            EXPECT_TRUE(made->setCharacterTag(tag));
        }
        return made;
    }
    // Asks the scene by name rather than through a spawn's pointer, so it can tell an actor that
    // was destroyed from one a spawn has merely let go of.
    bool actorExists(const char* name) { return scene().find(*level, name) != nullptr; }

    pgmGAcGameState* gameState = nullptr;
};

// Follows one actor through two holders. Two separate conditions are at work: whether a spawn
// holds the actor decides if it exists, and whether a holding spawn is active decides if it is
// shown.
TEST_F(SpawnCompanionTest, SpawnsOfOneCompanionShareItsActorAndHideItOnlyWhenNoneIsSpawned)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_TRUE(inn && camp);
    ASSERT_NE(inn->getCompanionDefinition(), nullptr);
    // A spawn nobody has configured starts in stance 4. The later checks use 10 and 9 so that a
    // changed stance can be told from this one.
    EXPECT_EQ(inn->getStartStance(), 4);

    inn->spawnActor();
    pgmGAcCharacter* ally = inn->getActor();
    ASSERT_NE(ally, nullptr);
    EXPECT_TRUE(inn->isActorCreated());
    EXPECT_STREQ(ally->getName(), "ally_actor");
    EXPECT_EQ(ally->getSpawnCompanion(), inn) << "the first spawn names the actor";
    ASSERT_NE(ally->getInteractionController(), nullptr);
    // At least two, because the definition brings two interactions and the controller may hold
    // others besides.
    EXPECT_GE(ally->getInteractionController()->getInteractionCount(), 2u);

    camp->spawnActor();
    EXPECT_EQ(camp->getActor(), ally) << "shared, not made twice";
    // The two searches run in opposite directions here, and each spawn finds the other one, not
    // itself.
    EXPECT_EQ(camp->findSharingSpawn(), inn);
    EXPECT_EQ(inn->findSpawnWithActor(), camp);

    // Shown by the camp, in its start stance; hiding through the inn while
    // the camp is spawned leaves it there.
    camp->setStartStance(10);
    // The camp goes first with stance 10 and the inn follows with its own stance still at 4. The
    // actor stays at 10, so activating a second spawn does not put an actor that is already shown
    // into another stance.
    camp->setActive(true);
    inn->setActive(true);
    EXPECT_TRUE(ally->isEnabled());
    EXPECT_EQ(ally->getActionController()->getStance(), 10);
    EXPECT_EQ(inn->findSpawnedWithActor(), camp);
    // With the inn off and the camp on, the actor stays visible. Once the camp is off as well, no
    // active spawn is left and it is hidden, though both still hold it.
    inn->setActive(false);
    EXPECT_TRUE(ally->isEnabled());
    camp->setActive(false);
    EXPECT_FALSE(ally->isEnabled());

    // Deleting through one spawn only lets go; the last one destroys it.
    inn->deleteActor();
    // The inn's pointer is cleared although the actor lives on, so an empty pointer on one spawn
    // does not mean that the actor is gone.
    EXPECT_EQ(inn->getActor(), nullptr);
    EXPECT_FALSE(inn->isActorCreated());
    EXPECT_TRUE(actorExists("ally_actor"));
    camp->deleteActor();
    EXPECT_FALSE(actorExists("ally_actor"));
}

// Party membership counts as a hold of its own: it keeps the actor shown and alive even after both
// spawns have given it up.
TEST_F(SpawnCompanionTest, APartyCompanionIsKeptByItsSpawnsAndTakenBackWhenItLeaves)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_TRUE(inn && camp);
    inn->spawnActor();
    camp->spawnActor();
    pgmGAcCharacter* ally = inn->getActor();
    ASSERT_NE(ally, nullptr);
    // An actor that a spawn already holds is handed out again, so asking on behalf of the party
    // does not produce a second one under the same name.
    EXPECT_EQ(pgmGAcSpawnCompanion::getOrCreateCompanionActor(inn->getCompanionDefinition(), level), ally);
    inn->setActive(true);
    ASSERT_TRUE(gameState->addCompanion(ally));
    EXPECT_TRUE(inn->isPartyCompanion());

    // In the party: hiding and deleting leave it in the world.
    inn->setActive(false);
    // No spawn is active any more, which would hide the actor outside the party, as the previous
    // test shows.
    EXPECT_TRUE(ally->isEnabled());
    inn->deleteActor();
    camp->deleteActor();
    EXPECT_TRUE(actorExists("ally_actor"));

    // The spawns let go of it while it travelled, and a spawn finds a shared
    // actor only through another spawn: it leaves with no spawn to return to.
    camp->spawnActor();
    ASSERT_EQ(camp->getActor(), nullptr) << "the party's actor keeps its name";
    // Leaving takes two steps when done by hand: the actor comes off the party list first, and
    // companionLeft then settles what happens to it. In the other order the party would still be
    // holding it. The pointer must not be used after companionLeft here, since the actor is
    // destroyed.
    ASSERT_TRUE(gameState->removeCompanion(ally));
    pgmGAcSpawnCompanion::companionLeft(ally);
    EXPECT_FALSE(actorExists("ally_actor")) << "held by no spawn";

    // A new actor for the party when no spawn holds one; released, it goes.
    pgmGAcCharacter* fresh = pgmGAcSpawnCompanion::getOrCreateCompanionActor(inn->getCompanionDefinition(), level);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isEnabled());
    // Made directly for the party, the actor carries no spawn's name, so it leads back to none.
    // With no holder either, the release that follows destroys it.
    EXPECT_EQ(fresh->getSpawnCompanion(), nullptr);
    pgmGAcSpawnCompanion::releaseCompanionActor(fresh);
    EXPECT_FALSE(actorExists("ally_actor"));
}

// Covers the other outcome of leaving: both spawns hold the actor, but only the camp is active, so
// the camp is the place it returns to.
TEST_F(SpawnCompanionTest, ALeavingCompanionReturnsToTheSpawnedSpawnHoldingIt)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_TRUE(inn && camp);
    inn->spawnActor();
    camp->spawnActor();
    pgmGAcCharacter* ally = inn->getActor();
    ASSERT_NE(ally, nullptr);
    ASSERT_TRUE(gameState->addCompanion(ally));
    camp->setActive(true);
    // Moved away on purpose, so that finding it at the camp's x afterwards shows that
    // companionLeft placed it there.
    ally->setPosition(CommonCore::zdVec3(500.0f, 0.0f, 0.0f));
    ASSERT_TRUE(gameState->removeCompanion(ally));

    // Releasing asks whether anyone still needs the actor and destroys it only if nobody does.
    // Here the active camp is enough; further down, with no spawn active, being held is enough.
    pgmGAcSpawnCompanion::releaseCompanionActor(ally);
    EXPECT_TRUE(actorExists("ally_actor")) << "the camp is spawned";
    pgmGAcSpawnCompanion::companionLeft(ally);
    EXPECT_TRUE(actorExists("ally_actor"));
    EXPECT_EQ(ally->getPosition().x, camp->getPosition().x);

    camp->setActive(false);
    EXPECT_FALSE(ally->isEnabled()) << "out of the party, the last spawned spawn hides it";
    pgmGAcSpawnCompanion::releaseCompanionActor(ally);
    EXPECT_TRUE(actorExists("ally_actor")) << "still held by the spawns";

    // Destroyed by someone else, the actor is forgotten by its spawns.
    ally->despawn();
    // Both spawns have to drop the pointer, not just the one that made the actor, or the other
    // would keep pointing at a destroyed object.
    EXPECT_EQ(inn->getActor(), nullptr);
    EXPECT_EQ(camp->getActor(), nullptr);
    EXPECT_FALSE(camp->isActorCreated());
}

TEST_F(SpawnCompanionTest, CompanionActorsAreRefusedWithoutDefinitionOrWhenTheNameIsHeld)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* gate = companionSpawn("GuardAtGate", "guard");
    // No record carries the tag "stranger", so this spawn has no definition and its spawnActor
    // leaves it without an actor.
    pgmGAcSpawnCompanion* nobody = companionSpawn("Nobody", "stranger");
    ASSERT_TRUE(inn && gate && nobody);
    EXPECT_EQ(nobody->getCompanionDefinition(), nullptr);
    nobody->spawnActor();
    EXPECT_EQ(nobody->getActor(), nullptr);
    EXPECT_FALSE(nobody->isActorCreated());
    EXPECT_EQ(pgmGAcSpawnCompanion::createCompanionActor(nullptr, level, "x"), nullptr);

    inn->spawnActor();
    ASSERT_NE(inn->getActor(), nullptr);
    EXPECT_EQ(gate->findSharingSpawn(), nullptr) << "another definition";
    // "guard" and "ally" are different records that both name "ally_actor". Sharing goes by
    // definition, so the gate finds no spawn to share with, and making its own actor fails because
    // the name is taken.
    gate->spawnActor();
    EXPECT_EQ(gate->getActor(), nullptr) << "the actor name is held by the inn's actor";

    // An empty tag is accepted as a valid change and clears the definition the spawn had found for
    // "ally".
    ASSERT_TRUE(inn->setCharacterTag(""));
    EXPECT_EQ(inn->getCompanionDefinition(), nullptr);
}

// Plays a reload step by step: the unload event, the new library, then the load event. The events
// are handed to each spawn directly, because every spawn keeps its own definition and must drop
// and find it itself.
TEST_F(SpawnCompanionTest, ReloadingTheCompanionLibraryRebindsEverySpawnAndRemakesTheActor)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_TRUE(inn && camp);
    inn->spawnActor();
    camp->spawnActor();
    // Only the camp is active. That makes the last check meaningful: the remade actor is visible
    // because of the camp, even when it is reached through the inn.
    camp->setActive(true);
    ASSERT_TRUE(actorExists("ally_actor"));

    // Another library's event changes nothing.
    const gcoGameEvent other = libraryEvent(0, "library_gameactor.zli");
    // This event has the same kind and code as the real unload below and differs only in the file
    // name, so the name alone must make the spawn ignore it.
    inn->onGameEvent(&other);
    EXPECT_NE(inn->getCompanionDefinition(), nullptr);

    const gcoGameEvent unloaded = libraryEvent(0, "data/library_companions.zli");
    for (pgmGAcSpawnCompanion* spawn : {inn, camp})
        spawn->onGameEvent(&unloaded);
    // The definitions point into the library, so they must be gone before its records are
    // replaced.
    EXPECT_EQ(inn->getCompanionDefinition(), nullptr);
    EXPECT_EQ(camp->getCompanionDefinition(), nullptr);

    // The tag stays "ally" and only the actor name behind it changes. The spawns therefore find a
    // definition again, but the old actor no longer fits it and gives way to one named "ally_new".
    ASSERT_TRUE(loadCompanions("ally_new"));
    const gcoGameEvent loaded = libraryEvent(1, "data/library_companions.zli");
    for (pgmGAcSpawnCompanion* spawn : {inn, camp})
        spawn->onGameEvent(&loaded);
    ASSERT_NE(inn->getCompanionDefinition(), nullptr);
    EXPECT_STREQ(inn->getCompanionDefinition()->actorName.c_str(), "ally_new");
    EXPECT_FALSE(actorExists("ally_actor"));
    ASSERT_NE(inn->getActor(), nullptr);
    EXPECT_STREQ(inn->getActor()->getName(), "ally_new");
    EXPECT_EQ(camp->getActor(), inn->getActor()) << "shared again";
    EXPECT_TRUE(inn->getActor()->isEnabled()) << "the camp is still spawned";
}

// Three ways of carrying a spawn's settings over are compared: design data, saved state and a
// direct copy. They do not carry the same things; the trigger registration travels with design
// data but not with a copy.
TEST_F(SpawnCompanionTest, DesignDataAndCopiesKeepTheCompanionAndItsStartStance)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    // The receiving spawns start with an empty tag and so without a definition. Whatever companion
    // they end up with must have come from the archive or the copy.
    pgmGAcSpawnCompanion* read = companionSpawn("Read", "");
    pgmGAcSpawnCompanion* copy = companionSpawn("Copy", "");
    ASSERT_TRUE(inn && read && copy);
    // Both values differ from those of a fresh spawn, which has stance 4 and is registered by
    // triggers, so a setting that was not carried over shows up in the checks.
    inn->setStartStance(9);
    inn->setRegisteredByTriggers(false);

    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(inn->serialize(archive));
    archive.startReading();
    // The same serialize call writes or reads depending on the archive's mode, so startReading has
    // to come between the two calls.
    ASSERT_TRUE(read->serialize(archive));
    EXPECT_STREQ(read->getCharacterTag().c_str(), "ally");
    // The pointers are equal, so the tag that was read led to the same library record and not to a
    // copy of it.
    EXPECT_EQ(read->getCompanionDefinition(), inn->getCompanionDefinition());
    EXPECT_EQ(read->getStartStance(), 9);
    EXPECT_FALSE(read->isRegisteredByTriggers());

    // The saved state reads back into another spawn of the same class.
    ZendelHost::Archive state;
    state.startWriting();
    ASSERT_TRUE(inn->serializeState(state));
    state.startReading();
    EXPECT_TRUE(read->serializeState(state));

    ASSERT_TRUE(inn->copyInto(copy));
    EXPECT_EQ(copy->getCompanionDefinition(), inn->getCompanionDefinition());
    EXPECT_EQ(copy->getStartStance(), 9);
    EXPECT_TRUE(copy->isRegisteredByTriggers()) << "not part of a copy";
}

TEST_F(SpawnCompanionTest, TheEditorRenamesTheCompanionAndRemakesItsActor)
{
    // Starts as "guard", so the edit to "ally" below is a real change. No spawnActor call is made
    // in this test; the property edits alone produce the actors.
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "guard");
    ASSERT_NE(inn, nullptr);
    gcoPropertyInterface properties;
    gcoGameObject* object = inn;

    ASSERT_TRUE(properties.setFromText(object, "COMPANION\\CompanionName", "ally", 5));
    ASSERT_NE(inn->getActor(), nullptr) << "another companion is spawned at once";
    EXPECT_STREQ(inn->getActor()->getName(), "ally_actor");
    char text[32] = {};
    ASSERT_TRUE(properties.getText(text, sizeof text, object, "COMPANION\\CompanionName"));
    EXPECT_STREQ(text, "ally");

    pgmGAcCharacter* before = inn->getActor();
    // Setting the text it already has still reports success, but the actor is not remade, which
    // would invalidate pointers to it for no gain.
    EXPECT_TRUE(properties.setFromText(object, "COMPANION\\CompanionName", "ally", 5));
    EXPECT_EQ(inn->getActor(), before) << "the same text changes nothing";
    // Writing this property acts as a command: even the value false remakes the actor, and it
    // reads back as false. Pointers taken before it may be stale, so the actor is fetched again
    // from the spawn.
    EXPECT_TRUE(properties.setBool(object, "ACTOR\\UpdateSpawn", false));
    EXPECT_FALSE(properties.getBool(object, "ACTOR\\UpdateSpawn"));
    ASSERT_NE(inn->getActor(), nullptr);
    EXPECT_STREQ(inn->getActor()->getName(), "ally_actor") << "made again under its name";

    EXPECT_TRUE(properties.getBool(object, "ACTOR\\RegisteredByTriggers"));
    EXPECT_TRUE(properties.setBool(object, "ACTOR\\RegisteredByTriggers", false));
    EXPECT_FALSE(inn->isRegisteredByTriggers());
    // The number is the entry's place in the property's list and not the stance itself: entry 0
    // gives stance 8.
    EXPECT_TRUE(properties.setEnum(object, "STANCE\\StartStance", 0));
    EXPECT_EQ(inn->getStartStance(), 8) << "SLEEP";
}

// The actor's own trigger volume, as the engine carries it.
ZendelHost::TriggerVolume* companionVolumeOf(ZendelHost::Scene& scene, const gcoGameActor* actor)
{
    ZendelHost::EngineObject* object = scene.object(actor->getEngineId());
    // Handle 0 means no volume. An actor without an engine object takes the same path, so both
    // cases end in a null result.
    const Zendel::zdiHandle own = object ? object->getSubObject(ZendelHost::Scene::kOwnTriggerKind) : 0;
    return own ? static_cast<ZendelHost::TriggerVolume*>(scene.getTriggerShape(own)) : nullptr;
}

// Runs the whole trip through the game state, which here does what the earlier tests did by hand:
// it switches the volume and the party's streaming items, and sends the actor back when it leaves.
TEST_F(SpawnCompanionTest, TheGameStateTakesTheCompanionIntoThePartyAndLetsItGo)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_TRUE(inn && camp);
    // The spawns register as the level streams: the first makes the actor
    // (and has it register), the second shares it; the party's item carries
    // the spawn's and is not wanted yet.
    inn->registerStreamingResources();
    camp->registerStreamingResources();
    pgmGAcCharacter* ally = inn->getActor();
    ASSERT_NE(ally, nullptr);
    ASSERT_EQ(camp->getActor(), ally);
    gcoGameActor::StreamingItemArray list;
    gcoGameActor::StreamingItemArray items;
    inn->collectStreamingItems(list, items);
    // Only the inn was asked, so each array gets one entry although the camp shares the actor. The
    // arrays differ: items receives the spawn's own resources and list receives the party's item
    // that contains them.
    ASSERT_EQ(items.getCount(), 1);
    ASSERT_EQ(list.getCount(), 1);
    EXPECT_EQ(items[0], &inn->getResources());
    EXPECT_EQ(list[0], &inn->getPartyResources());
    EXPECT_TRUE(inn->getPartyResources().getSubItems().contains(&inn->getResources()));
    EXPECT_FALSE(inn->getPartyResources().isActive());

    // The companion's volume: made with the actor, off until it joins.
    ZendelHost::TriggerVolume* volume = companionVolumeOf(scene(), ally);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->options(), pgmGAcSpawnCompanion::kCompanionTriggerOptions);
    EXPECT_FALSE(volume->isEnabled());

    auto* state = pgmGAcCompanionGameState::createInWorld(session, "ally", 0);
    ASSERT_NE(state, nullptr);
    // The character is set before the state joins, because the game state reaches the actor and
    // its volume through it.
    state->setCharacter(ally);
    ASSERT_TRUE(gameState->addCompanionCharacter(state));
    EXPECT_TRUE(gameState->isCompanion(ally));
    EXPECT_TRUE(volume->isEnabled());
    // Masked, because the volume may carry other flags; only the party's bit is checked, here and
    // after the companion leaves.
    EXPECT_EQ(volume->flags() & pgmGAcSpawnCompanion::kPartyTriggerFlag, pgmGAcSpawnCompanion::kPartyTriggerFlag);
    for (pgmGAcSpawnCompanion* spawn : {inn, camp})
        EXPECT_TRUE(spawn->getPartyResources().isActive()) << spawn->getName();

    // The spawns' files arriving while it travels leave it with the party.
    ally->setEnabled(true);
    // Neither spawn is active at this point, so finishing the load would normally leave the actor
    // hidden. It was enabled just before so that the check can notice if that happens.
    host.resources().loadItem(&inn->getResources(), 0);
    ASSERT_TRUE(host.resources().finishItemLoad(&inn->getResources()));
    EXPECT_TRUE(ally->isEnabled()) << "the inn is not spawned, but the party keeps it";

    // It leaves: back to the spawned camp, volume off, party items unwanted.
    camp->setActive(true);
    ally->setPosition(CommonCore::zdVec3(500.0f, 0.0f, 0.0f));
    gameState->removeCompanionCharacter(state);
    EXPECT_FALSE(gameState->isCompanion(ally));
    EXPECT_FALSE(volume->isEnabled());
    EXPECT_EQ(volume->flags() & pgmGAcSpawnCompanion::kPartyTriggerFlag, 0u);
    EXPECT_EQ(ally->getPosition().x, camp->getPosition().x);
    for (pgmGAcSpawnCompanion* spawn : {inn, camp})
        EXPECT_FALSE(spawn->getPartyResources().isActive()) << spawn->getName();
    EXPECT_TRUE(actorExists("ally_actor"));
    state->destroyInWorld();
}

// The companion state either makes an actor of its own or borrows one that a spawn holds, and the
// way it lets go differs: the first is destroyed, the second only hidden.
TEST_F(SpawnCompanionTest, ACompanionStateSpawnsTheCompanionActorAndLetsItGoWithTheLevel)
{
    auto* state = pgmGAcCompanionGameState::createInWorld(session, "ally", 0);
    ASSERT_NE(state, nullptr);
    // No spawn and nothing placed: a companion actor with its interactions.
    pgmGAcCharacter* ally = state->spawnCharacter(level);
    ASSERT_NE(ally, nullptr);
    EXPECT_STREQ(ally->getName(), "ally_actor");
    ASSERT_NE(ally->getInteractionController(), nullptr);
    EXPECT_GE(ally->getInteractionController()->getInteractionCount(), 2u);
    EXPECT_TRUE(ally->isEnabled());
    EXPECT_NE(companionVolumeOf(scene(), ally), nullptr);
    // Held by no spawn, it goes when the party leaves the level.
    state->despawnCharacter(level);
    EXPECT_FALSE(actorExists("ally_actor"));
    // The state forgets its character as well, so it can spawn again below.
    EXPECT_EQ(state->getCharacter(), nullptr);

    // A spawn holding the actor lends it, and keeps it afterwards.
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    ASSERT_NE(inn, nullptr);
    inn->spawnActor();
    EXPECT_EQ(state->spawnCharacter(level), inn->getActor());
    state->despawnCharacter(level);
    EXPECT_TRUE(actorExists("ally_actor"));
    // The inn holds the actor but was never activated, so once the party is gone nothing shows it.
    EXPECT_FALSE(inn->getActor()->isEnabled());
    state->destroyInWorld();
}

TEST_F(SpawnCompanionTest, ACompanionSpawnsRadiusTriggerFollowsItsSwitchAndRadius)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    ASSERT_NE(inn, nullptr);
    // The radius trigger exists only after this call, so it has to come before the trigger is
    // fetched.
    inn->initComponents();
    auto* radius = static_cast<ZendelHost::TriggerVolume*>(inn->getRadiusTrigger());
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(radius->flags(), pgmGAcSpawn::kRadiusTriggerFlags);
    EXPECT_EQ(radius->options(), 0u);
    EXPECT_FALSE(radius->isEnabled()) << "no radius asked for";
    // The trigger is on only while the spawn is enabled and a radius is asked for. companionSpawn
    // already enabled the spawn, so this switch completes the pair; turning the spawn off and on
    // again then toggles the trigger without touching the radius setting.
    inn->setUseRadius(true);
    EXPECT_TRUE(radius->isEnabled());
    inn->setEnabled(false);
    EXPECT_FALSE(radius->isEnabled());
    inn->setEnabled(true);
    EXPECT_TRUE(radius->isEnabled());

    // A spawn whose engine object carries its own volume takes that one as
    // it stands (its flags are the engine's).
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_NE(camp, nullptr);
    const Zendel::zdiHandle own = scene().createTriggerVolume(camp->getHandle());
    ASSERT_NE(own, 0u);
    // The volume must be attached before initComponents, which uses one it finds there instead of
    // setting up its own. Flags of 0 at the end, rather than kRadiusTriggerFlags, show that the
    // volume was left as it was.
    scene().object(camp->getEngineId())->setSubObject(ZendelHost::Scene::kOwnTriggerKind, own);
    camp->initComponents();
    EXPECT_EQ(camp->getRadiusTrigger(), scene().getTriggerShape(own));
    EXPECT_EQ(static_cast<ZendelHost::TriggerVolume*>(camp->getRadiusTrigger())->flags(), 0u);
}

// The lookup goes by the spawn name stored on the character, not by who holds it: the inn holds
// the actor throughout, yet the answer changes with each name.
TEST_F(SpawnCompanionTest, ACharactersSpawnCompanionIsTheCompanionSpawnOfItsSpawnName)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    ASSERT_NE(inn, nullptr);
    // This object exists under its name but is another kind of spawn, so its row tests the type
    // check, while "Missing" tests a name that nothing has.
    ASSERT_NE(spawn(*level, "OrcCamp", "SpawnCharacter"), nullptr);
    inn->spawnActor();
    pgmGAcCharacter* ally = inn->getActor();
    ASSERT_NE(ally, nullptr);
    const struct
    {
        const char* spawnName;
        pgmGAcSpawnCompanion* expected;
    } rows[] = {{"AllyAtInn", inn}, {"", nullptr}, {"OrcCamp", nullptr}, {"Missing", nullptr}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.spawnName);
        ASSERT_TRUE(ally->setSpawnName(row.spawnName));
        EXPECT_EQ(ally->getSpawnCompanion(), row.expected);
    }
}
} // namespace
