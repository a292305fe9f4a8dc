#pragma once
// The game-state worlds of GameStateTest with a small item library of every
// stack mode and item kind, a recipe that upgrades a sword's hilt, the
// recycling results of the sword, a loot and a merchant's definition, and an
// actor that carries an inventory.
//
// Items: "potion" (STACK, POTION), "elixir" (STACK_PERSISTENT), "arrow"
// (MULTIPLE, AMMO), "ring" (UNIQUE), "kit" (STACK, KIT), "odd" (stack mode
// NONE), "item_gold" (STACK), "sword" (UNIQUE main-hand weapon with a HILT
// upgrade slot), "helm" (UNIQUE body armour), "hilt" (UNIQUE, HIL slot),
// "iron" (STACK ingredient, recycling chance 80), "leather" (STACK
// ingredient without craft settings), "recipe_hilt" (UNIQUE recipe: 2 iron
// and 3 leather make 1 hilt). Recycling the sword gives 2 + 1 iron at 150%,
// 1 iron at 40%, and half the hilt recipe's ingredients.

#include "PlayGame/GameStateFixture.h"

#include "Play/PlayGame/Items/pgmGCoInventory.h"

#include <string>
#include <vector>

namespace ZendelTest
{
class ItemWorldTest : public GameStateTest
{
protected:
    void SetUp() override;

    // The lines of the inventory, each "id count" (the ids of every part
    // joined by '#' for a composite item, "*" after an upgraded one, "?"
    // before a line in text form).
    static std::vector<std::string> lines(const ZendelGame::pgmGCoInventory& inventory);
    // An entry of the item of that id text.
    static ZendelGame::pgmInventoryEntry entry(const char* id, int32_t count, bool upgraded = false);

    ZendelGame::gcoGameActor* carrier = nullptr;
    ZendelGame::pgmGCoInventory* inventory = nullptr;
};
} // namespace ZendelTest
