#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Items/pliELibItemStackMode.h"
#include "Play/PlayLibrary/Items/pliItemId.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoPlayerEquipment::s_classDefinition;

const char* pgmGCoPlayerEquipment::getRegisteredName() { return "PlayerEquipment"; }

gcoGameObject* pgmGCoPlayerEquipment::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoPlayerEquipment>("PlayGame\\pgmGCoPlayerEquipment.cpp", __LINE__,
                                                     static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoPlayerEquipment::s_classDefinition.initWithArgFactory(
    &pgmGCoEquipment::s_classDefinition, sizeof(pgmGCoPlayerEquipment), &pgmGCoPlayerEquipment::getRegisteredName,
    &pgmGCoPlayerEquipment::createWithArg);

pgmGCoPlayerEquipment* pgmGCoPlayerEquipment::castFrom(gcoGameObject* object)
{
    return gcoInstanceAs<pgmGCoPlayerEquipment>(object);
}

void pgmGCoPlayerEquipment::setCharacterDefinition(const pliCharacter* definition)
{
    m_cyclingSets.clear();
    m_defaultSet = nullptr;
    if (!definition)
    {
        // The saved keys turn to text: they survive a reload of the item
        // library and are resolved again with the next definition.
        pgmGCoEquipment::setCharacterDefinition(nullptr);
        for (pgmItemKey& key : m_savedItems)
            key.id.makeTextual();
        return;
    }
    storeCharacterDefinition(definition);
    m_defaultSet = definition->defaultSet.get();
    // A library may leave a slot of the list empty: it is no set to cycle to.
    for (const pliEquipmentDefaultSet* set : definition->cyclingSets)
        if (set)
            m_cyclingSets.pushBack(set);
    for (pgmItemKey& key : m_savedItems)
        key.id.resolve();
    // equipItemList clears the saved list first: it gets a copy.
    CommonCore::zdVector<pgmItemKey> saved;
    saved.assign(m_savedItems);
    equipItemList(saved.getItems(), saved.getCount());
}

void pgmGCoPlayerEquipment::equipByName(const char* itemId, int32_t mode)
{
    if (mode == kReplace)
        m_savedItems.pushBack(pgmItemKey(itemId));
    pgmGCoEquipment::equipByName(itemId, mode);
}

void pgmGCoPlayerEquipment::equipItemList(const pgmItemKey* keys, int32_t count)
{
    m_savedItems.clear();
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    for (int32_t i = 0; keys && i < count; ++i)
    {
        // Keys whose ids are no longer in the item library are dropped.
        if (!keys[i].isResolved())
            continue;
        equipKey(keys[i]);
        m_savedItems.pushBack(keys[i]);
    }
    if (const pliCharacter* definition = getCharacterDefinition())
        equipSet(definition->nakedSet.get(), kFillEmpty);
    m_reloadRequested = true;
    endSwap(previous);
}

void pgmGCoPlayerEquipment::equipSavedItem(const pgmItemKey& key)
{
    const pliEquipmentItemDesc* definition = pliEquipmentItemDesc::fromItem(key.getBaseItem());
    if (!definition)
        return;
    // equipItemList clears the saved list first: it gets a copy.
    CommonCore::zdVector<pgmItemKey> saved;
    saved.assign(m_savedItems);
    const pgmEquipmentItem* worn = getItem(int32_t(definition->slot.get()));
    if (worn && worn->getItemKey().isResolved())
    {
        // The saved entry of what the slot holds; an item the naked set put
        // there has none and stays.
        for (pgmItemKey& each : saved)
            if (each == worn->getItemKey())
            {
                each = key;
                break;
            }
    }
    else
        saved.pushBack(key);
    equipItemList(saved.getItems(), saved.getCount());
}

void pgmGCoPlayerEquipment::removeSavedItem(const pgmItemKey& key)
{
    if (!pliEquipmentItemDesc::fromItem(key.getBaseItem()))
        return;
    CommonCore::zdVector<pgmItemKey> saved;
    for (const pgmItemKey& each : m_savedItems)
        if (!(each == key))
            saved.pushBack(each);
    equipItemList(saved.getItems(), saved.getCount());
}

void pgmGCoPlayerEquipment::resetToDefaultSets()
{
    const pliCharacter* definition = getCharacterDefinition();
    if (!definition)
        return;
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    equipSet(definition->nakedSet.get(), kReplace);
    addSavedItemsToInventory(true);
    equipSet(definition->defaultSet.get(), kReplace);
    equipSet(definition->nakedSet.get(), kFillEmpty);
    addSavedItemsToInventory(true);
    endSwap(previous);
}

void pgmGCoPlayerEquipment::addSavedItemsToInventory(bool notNew)
{
    Zendel::zdiWorld* world = getWorld();
    if (!world)
        if (const auto* owner = gcoInstanceAs<gcoGameLevelObject>(getOwner()))
            world = owner->getWorld();
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    pgmGCoInventory* inventory = state ? state->getInventory() : nullptr;
    if (!inventory)
        return;
    // Unique: a line is added only for an item not held yet.
    for (const pgmItemKey& key : m_savedItems)
        inventory->addItem(pgmInventoryEntry(key, 1, !notNew), pliELibItemStackMode_UNIQUE);
}

bool pgmGCoPlayerEquipment::updateLoading()
{
    if (!m_reloadRequested)
        return true;
    m_reloadRequested = false;
    return false;
}

void pgmGCoPlayerEquipment::selectSet(int32_t index)
{
    const int32_t count = m_cyclingSets.getCount();
    if (index < 0 || index >= count)
        index = -1;
    m_savedItems.clear();
    const pliEquipmentDefaultSet* set = index < 0 ? m_defaultSet : m_cyclingSets[index];
    m_reloadRequested = true;
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    equipSet(set, kReplace);
    if (const pliCharacter* definition = getCharacterDefinition())
        equipSet(definition->nakedSet.get(), kFillEmpty);
    endSwap(previous);
    // The set's items arrive in the party's inventory, marked new.
    addSavedItemsToInventory(false);
}

void pgmGCoPlayerEquipment::cycleSet(int32_t delta)
{
    const int32_t count = m_cyclingSets.getCount();
    if (m_selectedSet < 0 || m_selectedSet >= count)
        m_selectedSet = 0;
    if (count > 0)
        m_selectedSet = (delta + count + m_selectedSet) % count;
    selectSet(m_selectedSet);
}

void pgmGCoPlayerEquipment::setSelectedSet(int32_t index)
{
    const int32_t count = m_cyclingSets.getCount();
    m_selectedSet = index;
    if (m_selectedSet < 0 || m_selectedSet >= count)
        m_selectedSet = 0;
    if (count > 0)
        m_selectedSet = (count + m_selectedSet) % count;
    selectSet(m_selectedSet);
}
} // namespace ZendelGame
