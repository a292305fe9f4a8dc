#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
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
        // The saved keys are item id texts: they survive a reload of the
        // item library and are resolved again when re-equipped.
        pgmGCoEquipment::setCharacterDefinition(nullptr);
        return;
    }
    storeCharacterDefinition(definition);
    m_defaultSet = definition->defaultSet.get();
    for (const pliEquipmentDefaultSet* set : definition->cyclingSets)
        m_cyclingSets.pushBack(set);
    // equipItemList clears the saved list first: it gets a copy.
    CommonCore::zdVector<pgmItemKey> saved;
    for (const pgmItemKey& key : m_savedItems)
        saved.pushBack(key);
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
        if (pliItemId(keys[i].id.c_str()).getKind() != pliItemId::RESOLVED)
            continue;
        equipKey(keys[i]);
        m_savedItems.pushBack(keys[i]);
    }
    if (const pliCharacter* definition = getCharacterDefinition())
        equipSet(definition->nakedSet.get(), kFillEmpty);
    m_reloadRequested = true;
    endSwap(previous);
}

namespace
{
// The slot the item id's definition names, or -1 when it has none.
int32_t savedItemSlot(const pgmItemKey& key)
{
    const pliEquipmentItemDesc* definition = pliEquipmentItemDesc::findByName(key.id.c_str());
    return definition ? static_cast<int32_t>(definition->slot.m_value) : -1;
}

bool isSameKey(const pgmItemKey& a, const pgmItemKey& b) { return a.upgraded == b.upgraded && a.id == b.id.c_str(); }
} // namespace

void pgmGCoPlayerEquipment::addSavedItem(const pgmItemKey& key)
{
    // equipItemList clears the saved list first: it gets a copy.
    CommonCore::zdVector<pgmItemKey> saved;
    const int32_t slot = savedItemSlot(key);
    bool placed = false;
    for (const pgmItemKey& each : m_savedItems)
    {
        if (!placed && slot >= 0 && savedItemSlot(each) == slot)
        {
            saved.pushBack(key);
            placed = true;
            continue;
        }
        saved.pushBack(each);
    }
    if (!placed)
        saved.pushBack(key);
    equipItemList(saved.getItems(), saved.getCount());
}

void pgmGCoPlayerEquipment::removeSavedItem(const pgmItemKey& key)
{
    CommonCore::zdVector<pgmItemKey> saved;
    for (const pgmItemKey& each : m_savedItems)
        if (!isSameKey(each, key))
            saved.pushBack(each);
    equipItemList(saved.getItems(), saved.getCount());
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
