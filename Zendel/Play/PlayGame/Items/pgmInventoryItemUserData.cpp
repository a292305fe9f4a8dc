/*
 * Registers the inventory row's data class with the game object system, supplying its name, size
 * and factory.
 */
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmInventoryItemUserData::s_classDefinition;

const char* pgmInventoryItemUserData::getRegisteredName() { return "InventoryItemUserData"; }

gcoGameObject* pgmInventoryItemUserData::create()
{
    return CommonCore::create<pgmInventoryItemUserData>("PlayGame\\pgmInventoryItemUserData.h", __LINE__);
}

// Initialising this static performs the registration; it stays below s_classDefinition because
// statics within a file initialise in order of definition.
[[maybe_unused]] static const bool s_inventoryItemUserDataRegistered =
    pgmInventoryItemUserData::s_classDefinition.initWithFactory(
        &gcoGameObject::s_classDefinition, sizeof(pgmInventoryItemUserData),
        &pgmInventoryItemUserData::getRegisteredName, &pgmInventoryItemUserData::create);
} // namespace ZendelGame
