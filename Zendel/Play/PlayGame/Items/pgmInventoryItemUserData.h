#pragma once
// pgmInventoryItemUserData: what an inventory row of the interface screens
// carries: the row's inventory line. The screens hand it to condition tests
// as an object parameter, so that a condition can read the row's item.

#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace ZendelGame
{
class pgmInventoryItemUserData : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    pgmInventoryItemUserData() = default;
    static gcoGameObject* create();

    pgmInventoryEntry& getEntry() { return m_entry; }
    const pgmInventoryEntry& getEntry() const { return m_entry; }

private:
    pgmInventoryEntry m_entry;
};
} // namespace ZendelGame
