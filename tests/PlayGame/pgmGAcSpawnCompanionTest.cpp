// Companion spawns: the actor the spawns of one companion share, kept by
// whoever still needs it (another spawned spawn, the party), destroyed only
// when nobody holds it; and the character's way back to its companion spawn.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayGame/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/pgmGAcSpawnCompanion.h"
#include "Play/PlayGame/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/pgmGCoInteractionController.h"
#include "Play/PlayLibrary/pliCharacter.h"
#include "Play/PlayLibrary/pliCompanionLibrary.h"

using namespace ZendelGame;

namespace
{
// A level with a party of two, the characters "ally" and "guard", and a
// companion library where "ally" joins as the actor "ally_actor" with two
// interactions and "guard" shares that actor name.
class SpawnCompanionTest : public ZendelTest::GameStateTest
{
protected:
    // Both libraries are loaded before the session state is made, so the tags "hero" and "mage"
    // given to loadPlayers already have pliCharacter records. A failed ASSERT here also keeps the
    // test body from running.
    void SetUp() override
    {
        GameStateTest::SetUp();
        const char* tags[] = {"ally", "guard", "hero", "mage"};
        constexpr uint32_t kCount = 4;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(kCount);
        // kCount has to match the length of tags: a larger value would read past the array, a
        // smaller one would leave a character out.
        for (uint32_t i = 0; i < kCount; ++i)
        {
            auto* character = m_builder.create<pliCharacter>();
            character->tag.setName(m_builder.text(tags[i]));
            slots[i].set(character);
        }
        auto* actors = m_builder.create<gliGameActorLibrary>();
        actors->gameActors.getArray().set(slots, kCount);
        // The slots are filled straight into the array, so the map is rebuilt from them before the
        // library is loaded.
        ASSERT_TRUE(actors->gameActors.rebuild());
        ASSERT_TRUE(load(actors, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli"));

        auto* companions = m_builder.create<pliCompanionLibrary>();
        auto* records = m_builder.createArray<pliCompanion>(2);
        // The two records differ in tag but both name "ally_actor". The refusal test needs this
        // pair: same actor name, different definition.
        records[0].characterTag.setName(m_builder.text("ally"));
        records[0].actorName.assign("ally_actor");
        auto* interactions = m_builder.createArray<pliInteraction>(2);
        records[0].interactions.set(interactions, 2);
        records[1].characterTag.setName(m_builder.text("guard"));
        records[1].actorName.assign("ally_actor");
        companions->companions.getArray().set(records, 2);
        ASSERT_TRUE(companions->companions.rebuild());
        ASSERT_TRUE(load(companions, pliCompanionLibrary::getStaticMetadata(), "library_companions.zli"));

        loadPlayers({"hero", "mage"});
        gameState = newSessionState();
        ASSERT_NE(gameState, nullptr);
        gameState->spawnSessionCharacters(session, level);
    }

    // Uses EXPECT and returns null on failure, because a fatal ASSERT cannot be used in a function
    // that returns a value; callers assert the pointers themselves. A tag without a companion
    // record is accepted too, as "stranger" shows further down.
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
    // Looks the actor up by name, so a test can ask about a destroyed actor without touching its
    // old pointer.
    bool actorExists(const char* name) { return scene().find(*level, name) != nullptr; }

    pgmGAcGameState* gameState = nullptr;
};

TEST_F(SpawnCompanionTest, SpawnsOfOneCompanionShareItsActorAndHideItOnlyWhenNoneIsSpawned)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_TRUE(inn && camp);
    ASSERT_NE(inn->getCompanionDefinition(), nullptr);
    // Read before any setStartStance call. The camp gets 10 below, so the stance check there
    // cannot pass on this starting value.
    EXPECT_EQ(inn->getStartStance(), 4);

    inn->spawnActor();
    pgmGAcCharacter* ally = inn->getActor();
    ASSERT_NE(ally, nullptr);
    EXPECT_TRUE(inn->isActorCreated());
    EXPECT_STREQ(ally->getName(), "ally_actor");
    EXPECT_EQ(ally->getSpawnCompanion(), inn) << "the first spawn names the actor";
    ASSERT_NE(ally->getInteractionController(), nullptr);
    // The record brings two interactions; the lower bound leaves room for others on the same
    // actor.
    EXPECT_GE(ally->getInteractionController()->getInteractionCount(), 2u);

    camp->spawnActor();
    EXPECT_EQ(camp->getActor(), ally) << "shared, not made twice";
    // Each spawn is answered with the other one, not with itself.
    EXPECT_EQ(camp->findSharingSpawn(), inn);
    EXPECT_EQ(inn->findSpawnWithActor(), camp);

    // Shown by the camp, in its start stance; hiding through the inn while
    // the camp is spawned leaves it there.
    camp->setStartStance(10);
    // The camp goes first on purpose. The inn still has its own start stance of 4, and activating
    // it second must not pull the shown actor out of stance 10.
    camp->setActive(true);
    inn->setActive(true);
    EXPECT_TRUE(ally->isEnabled());
    EXPECT_EQ(ally->getActionController()->getStance(), 10);
    EXPECT_EQ(inn->findSpawnedWithActor(), camp);
    inn->setActive(false);
    EXPECT_TRUE(ally->isEnabled());
    // The camp was the last spawned holder, so this call hides the actor. Both spawns still hold
    // it, which the deletion below relies on.
    camp->setActive(false);
    EXPECT_FALSE(ally->isEnabled());

    // Deleting through one spawn only lets go; the last one destroys it.
    inn->deleteActor();
    EXPECT_EQ(inn->getActor(), nullptr);
    EXPECT_FALSE(inn->isActorCreated());
    EXPECT_TRUE(actorExists("ally_actor"));
    // After this call the pointer ally is dead; the check goes by name.
    camp->deleteActor();
    EXPECT_FALSE(actorExists("ally_actor"));
}

TEST_F(SpawnCompanionTest, APartyCompanionIsKeptByItsSpawnsAndTakenBackWhenItLeaves)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* camp = companionSpawn("AllyAtCamp", "ally");
    ASSERT_TRUE(inn && camp);
    inn->spawnActor();
    camp->spawnActor();
    pgmGAcCharacter* ally = inn->getActor();
    ASSERT_NE(ally, nullptr);
    // With a spawn already holding the actor, the call returns that one instead of making a
    // second.
    EXPECT_EQ(pgmGAcSpawnCompanion::getOrCreateCompanionActor(inn->getCompanionDefinition(), level), ally);
    inn->setActive(true);
    ASSERT_TRUE(gameState->addCompanion(ally));
    EXPECT_TRUE(inn->isPartyCompanion());

    // In the party: hiding and deleting leave it in the world.
    inn->setActive(false);
    EXPECT_TRUE(ally->isEnabled());
    // Both spawns drop their pointers here, so from now on the party alone keeps the actor alive.
    inn->deleteActor();
    camp->deleteActor();
    EXPECT_TRUE(actorExists("ally_actor"));

    // The spawns let go of it while it travelled, and a spawn finds a shared
    // actor only through another spawn: it leaves with no spawn to return to.
    camp->spawnActor();
    // The camp can neither share, since the inn no longer holds the actor, nor create, since
    // "ally_actor" is still taken in the level. It ends up with no actor.
    ASSERT_EQ(camp->getActor(), nullptr) << "the party's actor keeps its name";
    // Membership ends first, then companionLeft decides what becomes of the actor. With no spawn
    // holding it, it is destroyed and ally must not be used again.
    ASSERT_TRUE(gameState->removeCompanion(ally));
    pgmGAcSpawnCompanion::companionLeft(ally);
    EXPECT_FALSE(actorExists("ally_actor")) << "held by no spawn";

    // A new actor for the party when no spawn holds one; released, it goes.
    pgmGAcCharacter* fresh = pgmGAcSpawnCompanion::getOrCreateCompanionActor(inn->getCompanionDefinition(), level);
    // Creation works now because the earlier actor is gone and its name is free again. This actor
    // belongs to no spawn, hence the null spawn companion.
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isEnabled());
    EXPECT_EQ(fresh->getSpawnCompanion(), nullptr);
    // The fresh actor was never added to the party and no spawn holds it, so releasing it destroys
    // it.
    pgmGAcSpawnCompanion::releaseCompanionActor(fresh);
    EXPECT_FALSE(actorExists("ally_actor"));
}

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
    // Both spawns hold the actor but just the camp is spawned, which makes it the place to return
    // to.
    camp->setActive(true);
    // Moves the actor away, so that its return shows in the position check below.
    ally->setPosition(CommonCore::zdVec3(500.0f, 0.0f, 0.0f));
    ASSERT_TRUE(gameState->removeCompanion(ally));

    // Releasing is a request, not a deletion: a holder keeps the actor alive.
    pgmGAcSpawnCompanion::releaseCompanionActor(ally);
    EXPECT_TRUE(actorExists("ally_actor")) << "the camp is spawned";
    pgmGAcSpawnCompanion::companionLeft(ally);
    EXPECT_TRUE(actorExists("ally_actor"));
    EXPECT_EQ(ally->getPosition().x, camp->getPosition().x);

    // The same call left the actor visible in the party test; membership makes the difference.
    camp->setActive(false);
    EXPECT_FALSE(ally->isEnabled()) << "out of the party, the last spawned spawn hides it";
    pgmGAcSpawnCompanion::releaseCompanionActor(ally);
    EXPECT_TRUE(actorExists("ally_actor")) << "still held by the spawns";
}

TEST_F(SpawnCompanionTest, CompanionActorsAreRefusedWithoutDefinitionOrWhenTheNameIsHeld)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    pgmGAcSpawnCompanion* gate = companionSpawn("GuardAtGate", "guard");
    pgmGAcSpawnCompanion* nobody = companionSpawn("Nobody", "stranger");
    ASSERT_TRUE(inn && gate && nobody);
    EXPECT_EQ(nobody->getCompanionDefinition(), nullptr);
    nobody->spawnActor();
    EXPECT_EQ(nobody->getActor(), nullptr);
    EXPECT_FALSE(nobody->isActorCreated());
    EXPECT_EQ(pgmGAcSpawnCompanion::createCompanionActor(nullptr, level, "x"), nullptr);

    inn->spawnActor();
    ASSERT_NE(inn->getActor(), nullptr);
    // Sharing is decided by the companion definition, not by the actor name, which is equal in
    // both records.
    EXPECT_EQ(gate->findSharingSpawn(), nullptr) << "another definition";
    gate->spawnActor();
    EXPECT_EQ(gate->getActor(), nullptr) << "the actor name is held by the inn's actor";

    ASSERT_TRUE(inn->setCharacterTag(""));
    // The definition follows the current tag; it is not fixed when the actor is created.
    EXPECT_EQ(inn->getCompanionDefinition(), nullptr);
}

TEST_F(SpawnCompanionTest, ACharactersSpawnCompanionIsTheCompanionSpawnOfItsSpawnName)
{
    pgmGAcSpawnCompanion* inn = companionSpawn("AllyAtInn", "ally");
    ASSERT_NE(inn, nullptr);
    // A real actor of another spawn class, so the "OrcCamp" row tests the type and the "Missing"
    // row the lookup by name.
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
        // Setting the name succeeds even when it leads to no companion spawn; that shows up as a
        // null result from getSpawnCompanion.
        ASSERT_TRUE(ally->setSpawnName(row.spawnName));
        EXPECT_EQ(ally->getSpawnCompanion(), row.expected);
    }
}
} // namespace
