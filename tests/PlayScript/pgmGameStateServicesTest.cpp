// The GameState actor and the controllers the scripts read and change:
// recorded object states, reputations and attitudes, the inventory.
#include "PlayScript/ScriptWorldFixture.h"

#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Fights/pliLibEAttitudeType.h"

using namespace ZendelGame;

namespace
{
using GameStateTest = ZendelTest::ScriptWorldTest;

// The lookup is tried on three inputs: a world with a game state, a world without one, and no
// world at all. The last two must give null rather than fail.
TEST_F(GameStateTest, IsFoundThroughItsWorldAndBindsTheControllersTheEngineObjectHas)
{
    EXPECT_EQ(pgmGAcGameState::findInWorld(world), gameState);
    EXPECT_EQ(pgmGAcGameState::findInWorld(emptyWorld), nullptr);
    EXPECT_EQ(pgmGAcGameState::findInWorld(nullptr), nullptr);
    EXPECT_NE(gameState->getReputationController(), nullptr);
    EXPECT_NE(gameState->getObjectsStateController(), nullptr);
    EXPECT_NE(gameState->getInventory(), nullptr);

    // A "GameState" of another class is not the game state.
    spawn("GameState", "PlayCharacter", emptyWorld);
    EXPECT_EQ(pgmGAcGameState::findInWorld(emptyWorld), nullptr);
}

TEST_F(GameStateTest, LeavesTheControllersItsEngineObjectLacksUnbound)
{
    // The list names the controllers the engine object gets. With Inventory alone, the other two
    // getters answer null, so code that uses them has to check first; the lookup by world still
    // finds the actor.
    pgmGAcGameState* bare = spawnGameState(*emptyWorld, {"Inventory"});
    ASSERT_EQ(pgmGAcGameState::findInWorld(emptyWorld), bare);
    EXPECT_EQ(bare->getReputationController(), nullptr);
    EXPECT_EQ(bare->getObjectsStateController(), nullptr);
    EXPECT_NE(bare->getInventory(), nullptr);
}

TEST_F(GameStateTest, CharactersByIndexAndCompanions)
{
    pgmGAcCharacter* first = spawnCharacter("first");
    pgmGAcCharacter* second = spawnCharacter("second");
    EXPECT_EQ(gameState->getControlledCharacter(), nullptr);
    // Characters take their index from the order they are added: first gets 0 and second gets 1.
    // Adding them selects nobody, so the controlled character stays null until an index is set.
    gameState->addPlayerCharacter(first);
    gameState->addPlayerCharacter(second);
    EXPECT_EQ(gameState->getControlledCharacter(), nullptr) << "no index is controlled";
    gameState->setControlledIndex(1);
    EXPECT_EQ(gameState->getControlledCharacter(), second);
    // Index 2 is one past the last of two characters. It resolves to null; it neither keeps second
    // nor wraps round to first.
    gameState->setControlledIndex(2);
    EXPECT_EQ(gameState->getControlledCharacter(), nullptr);
    EXPECT_EQ(gameState->getPlayerCharacter(0), first);
    EXPECT_EQ(gameState->getPlayerCharacter(5), nullptr);

    gameState->addCompanion(second);
    EXPECT_EQ(gameState->getCompanionCount(), 1u);
    EXPECT_TRUE(gameState->isCompanion(second));
    EXPECT_FALSE(gameState->isCompanion(first));
    // The game state is an actor that was not added as a companion. The question may be asked of
    // it, and the answer is false.
    EXPECT_FALSE(gameState->isCompanion(gameState));
    EXPECT_TRUE(gameState->removeCompanion(second));
    EXPECT_EQ(gameState->getCompanionCount(), 0u);
}

TEST_F(GameStateTest, ObjectStatesAreKeptPerLevelName)
{
    pgmGCoObjectsStateController* states = gameState->getObjectsStateController();
    CommonCore::zdFileName castle("levels\\castle.zle");
    CommonCore::zdFileName cave("levels\\cave.zle");
    EXPECT_EQ(states->getObjectState(castle, "lever"), 0);
    // The last argument gives the entry its isGameActor value when the entry is first made. The
    // later call for the same name passes 0 and changes the state alone, as the last check of this
    // test shows.
    EXPECT_TRUE(states->setObjectState(castle, "lever", 1, 1));
    EXPECT_TRUE(states->setObjectState(castle, "", 1, 0)) << "an empty name is a name";
    EXPECT_FALSE(states->setObjectState(castle, nullptr, 1, 0));
    EXPECT_EQ(states->getObjectState(castle, "lever"), 1);
    EXPECT_EQ(states->getObjectState(castle, ""), 1);
    // A state is found by level name and object name together. Nothing was recorded for cave, so
    // lever reads 0 there, the same answer as for a recorded 0.
    EXPECT_EQ(states->getObjectState(cave, "lever"), 0);
    EXPECT_EQ(states->getObjectState(castle, nullptr), 0);
    EXPECT_TRUE(states->setObjectState(castle, "lever", 0, 0));
    EXPECT_EQ(states->getObjectState(castle, "lever"), 0);
    EXPECT_TRUE(states->getLevelStates().getHead()->value->getObjects()[0]->isGameActor)
        << "an entry keeps its isGameActor value";
}

TEST_F(GameStateTest, ReputationsAndDominantAttitudes)
{
    pgmGCoReputationController* reputations = gameState->getReputationController();
    EXPECT_EQ(reputations->getReputation("Guild"), 0.0f);
    // Amounts add up from 0: 0 + 2.5 - 1.0 = 1.5. These values are exact in binary floating point,
    // so plain equality works here.
    reputations->addReputation("Guild", 2.5f);
    reputations->addReputation("Guild", -1.0f);
    EXPECT_EQ(reputations->getReputation("Guild"), 1.5f);
    EXPECT_EQ(reputations->getReputation(nullptr), 0.0f);

    struct Case
    {
        const char* name;
        int32_t type;
        bool dominant;
    };
    reputations->addAttitude("Ora", pliLibEAttitudeType_CYNICAL, 2.0f);
    reputations->addAttitude("Ora", pliLibEAttitudeType_FRIENDLY, 2.0f);    // equal values: the later pair wins
    reputations->addAttitude("Sad", pliLibEAttitudeType_AGGRESSIVE, -3.0f); // all negative: NEUTRAL
    // A name without attitudes and a null name both count as NEUTRAL. CYNICAL must answer false
    // for Ora although its value is the same 2.0 as FRIENDLY, because one attitude at a time is
    // dominant.
    const Case cases[] = {
        {"Ora", pliLibEAttitudeType_FRIENDLY, true},   {"Ora", pliLibEAttitudeType_CYNICAL, false},
        {"Sad", pliLibEAttitudeType_NEUTRAL, true},    {"Sad", pliLibEAttitudeType_AGGRESSIVE, false},
        {"Nobody", pliLibEAttitudeType_NEUTRAL, true}, {"Nobody", pliLibEAttitudeType_FRIENDLY, false},
        {nullptr, pliLibEAttitudeType_NEUTRAL, true},
    };
    for (const Case& each : cases)
        EXPECT_EQ(reputations->isDominantAttitude(each.name, each.type), each.dominant)
            << (each.name ? each.name : "null") << " " << each.type;
}

TEST_F(GameStateTest, InventoryCountsMatchingLinesAndUnlimitedSupplies)
{
    // Items have to be in the loaded library before they can be added: the id "unknown", which is
    // not loaded, is refused below.
    ASSERT_TRUE(loadItems({"potion", "arrow", "bolt"}));
    pgmGCoInventory* inventory = gameState->getInventory();
    auto add = [&](const char* id, int32_t count, bool upgraded = false)
    { return inventory->addItem(pgmInventoryEntry(pgmItemKey(id, upgraded), count, true), 0); };
    add("potion", 2);
    // The same id with the same upgraded flag is the same line, so the counts merge into 2 + 3 =
    // 5. The upgraded potion has another key and keeps its own count of 1.
    add("potion", 3);
    add("potion", 1, true);
    add("arrow", -1);
    EXPECT_FALSE(add("", 1));
    EXPECT_FALSE(add("unknown", 1));
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("potion")), 5);
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("potion", true)), 1);
    // The negative count stands for an unlimited supply and comes back unchanged, so a caller that
    // compares counts must treat it separately.
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("arrow")), -1);
    // Ids are matched with their case: Potion is another key than potion and counts 0.
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("Potion")), 0);
}
} // namespace
