#include "Play/PlayGame/Items/pgmGCoEquipment.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEquipmentEffectLifeUserData.h"
#include "Play/PlayGame/Items/pgmEquipmentMerged.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"
#include "Play/PlayLibrary/Items/pliEquipmentMerge.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoEquipment::s_classDefinition;

const char* pgmGCoEquipment::getRegisteredName() { return "Equipment"; }

gcoGameObject* pgmGCoEquipment::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoEquipment>("PlayGame\\pgmGCoEquipment.cpp", __LINE__,
                                               static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoEquipment::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoEquipment), &pgmGCoEquipment::getRegisteredName,
    &pgmGCoEquipment::createWithArg);

pgmGCoEquipment::pgmGCoEquipment(Zendel::zdiEngineId engineComponent) : gcoGameComponent(engineComponent)
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        m_lifeUserData[slot] =
            CommonCore::create<pgmEquipmentEffectLifeUserData>("PlayGame\\pgmGCoEquipment.cpp", __LINE__, this, slot);
}

pgmGCoEquipment::~pgmGCoEquipment()
{
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->release(false);
    for (pgmEquipmentEffectLifeUserData*& userData : m_lifeUserData)
    {
        if (userData)
            userData->destroy(gcoGameObject::kDestroyFree);
        userData = nullptr;
    }
    for (pgmEquipmentItem*& item : m_items)
    {
        freeItem(item);
        item = nullptr;
    }
}

pgmGCoEquipment* pgmGCoEquipment::fromActor(gcoGameActor* actor)
{
    return actor ? gcoInstanceAs<pgmGCoEquipment>(actor->findComponent(&s_classDefinition)) : nullptr;
}

void pgmGCoEquipment::freeItem(pgmEquipmentItem* item)
{
    if (item)
        item->destroy(gcoGameObject::kDestroyFree);
}

void pgmGCoEquipment::release(bool destroyModels)
{
    gcoGameComponent::release(destroyModels);
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->release(destroyModels);
}

void pgmGCoEquipment::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->applyEnabled(enabled);
}

void pgmGCoEquipment::attachToEngineActor(Zendel::zdiHandle handle, uintptr_t flag)
{
    gcoGameComponent::attachToEngineActor(handle, flag);
    for (pgmEquipmentItem* item : m_items)
        if (item)
        {
            item->setOwner(getOwner());
            item->bindEngineObject(handle, flag);
        }
}

pgmEquipmentItem* pgmGCoEquipment::getItem(int32_t slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_items[slot] : nullptr;
}

pgmEquipmentWeapon* pgmGCoEquipment::getWeapon(int32_t slot) const
{
    return pgmEquipmentWeapon::castFrom(getItem(slot));
}

pgmEquipmentEffectLifeUserData* pgmGCoEquipment::getLifeUserData(int32_t slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_lifeUserData[slot] : nullptr;
}

pgmEquipmentItem* pgmGCoEquipment::createItem(const pgmItemKey& key, const pliEquipmentItemDesc* definition)
{
    // The most specific kind first.
    const gcoGameObjectDefinition* kind = &pgmEquipmentItem::s_classDefinition;
    if (definition->isKindOf(pliEquipmentWeaponDesc::getStaticMetadata()))
        kind = &pgmEquipmentWeapon::s_classDefinition;
    else if (definition->isKindOf(pliEquipmentMerge::getStaticMetadata()))
        kind = &pgmEquipmentMerged::s_classDefinition;
    pgmEquipmentItem* item = gcoInstanceAs<pgmEquipmentItem>(kind->create());
    if (!item)
        return nullptr;
    item->setDefinition(definition);
    item->setItemKey(key);
    item->setOwner(getOwner());
    return item;
}

void pgmGCoEquipment::equipDefinition(int32_t slot, const pgmItemKey& key, const pliEquipmentItemDesc* definition)
{
    if (!definition || slot < 0 || slot >= kSlotCount)
        return;
    pgmEquipmentItem* item = createItem(key, definition);
    if (!item)
        return;
    pgmEquipmentItem* previous = m_items[slot];
    item->takeOver(previous);
    item->setLifeUserData(m_lifeUserData[slot]);
    m_items[slot] = item;
    freeItem(previous);
}

void pgmGCoEquipment::equipByName(const char* itemId, int32_t mode)
{
    if (mode != kReplace && mode != kFillEmpty)
        return;
    const pgmItemKey key(itemId);
    for (pgmItemPartCursor cursor(key.id, false); cursor.isValid(); cursor.next())
    {
        const pliEquipmentItemDesc* part = cursor.getPart();
        const int32_t slot = int32_t(part->slot.get());
        if (mode == kReplace || isSlotEmpty(slot))
            equipDefinition(slot, key, part);
    }
}

void pgmGCoEquipment::equipKey(const pgmItemKey& key)
{
    if (!pliEquipmentItemDesc::fromItem(key.getBaseItem()))
        return;
    for (pgmItemPartCursor cursor(key.id, false); cursor.isValid(); cursor.next())
        equipDefinition(int32_t(cursor.getPart()->slot.get()), key, cursor.getPart());
}

void pgmGCoEquipment::equipLibrarySet(const char* setId, int32_t mode)
{
    const pliEquipmentSet* set = setId && *setId ? pliEquipmentLibrary::findSet(setId) : nullptr;
    if (!set)
        return;
    for (const pliEquipmentSetEntry* entry : set->items)
        if (entry && !entry->id.isNull())
            equipByName(entry->id, mode);
}

void pgmGCoEquipment::equipSet(const pliEquipmentDefaultSet* set, int32_t mode)
{
    if (!set)
        return;
    equipLibrarySet(set->id, mode);
    for (const pliEquipmentSetEntry* entry : set->items)
        if (entry && !entry->id.isNull())
            equipByName(entry->id, mode);
}

void pgmGCoEquipment::beginSwap(pgmEquipmentItem* (&previous)[kSlotCount])
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        previous[slot] = m_items[slot];
        m_items[slot] = nullptr;
    }
}

void pgmGCoEquipment::endSwap(pgmEquipmentItem* (&previous)[kSlotCount])
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (m_items[slot] && m_items[slot] != previous[slot])
            m_items[slot]->takeOver(previous[slot]);
    for (pgmEquipmentItem*& item : previous)
    {
        freeItem(item);
        item = nullptr;
    }
}

void pgmGCoEquipment::setCharacterDefinition(const pliCharacter* definition)
{
    if (!definition)
    {
        release(true);
        m_definition = nullptr;
        return;
    }
    m_definition = definition;
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    equipSet(definition->defaultSet.get(), kReplace);
    equipSet(definition->nakedSet.get(), kFillEmpty);
    endSwap(previous);
}

void pgmGCoEquipment::destroySlot(int32_t slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    freeItem(m_items[slot]);
    m_items[slot] = nullptr;
}

void pgmGCoEquipment::releaseAllItems()
{
    release(true);
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        destroySlot(slot);
}

void pgmGCoEquipment::updateItems(bool flag)
{
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->createModels(flag);
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->placeModels();
}

bool pgmGCoEquipment::collectEventEffects(int32_t eventType, uint32_t impactMask,
                                          CommonCore::zdVector<pgmEquipmentEventEffect>& out) const
{
    bool complete = true;
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        const pgmEquipmentItem* item = m_items[slot];
        if (!item || !item->matchesImpactSlots(impactMask))
            continue;
        for (const pliEventEffectSet& set : item->getDefinition()->eventEffectSets)
        {
            if (set.eventType.m_value != eventType)
                continue;
            pgmEquipmentEventEffect entry;
            entry.effect = &set;
            entry.slotParam =
                gcoActionParam(gcoActionParam::OBJECT, nullptr, reinterpret_cast<uintptr_t>(m_lifeUserData[slot]));
            complete = out.pushBack(entry) && complete;
        }
    }
    return complete;
}

bool pgmGCoEquipment::collectMeshFiles(pgmMeshFileLists& lists) const
{
    bool any = false;
    for (const pgmEquipmentItem* item : m_items)
        if (item && item->collectMeshFiles(lists))
            any = true;
    return any;
}

void pgmGCoEquipment::collectModelParts(CommonCore::zdVector<const char*>& parts) const
{
    pgmMeshFileLists lists;
    collectMeshFiles(lists);
    for (const char* file : lists.merged)
        parts.pushBack(file);
}

void pgmGCoEquipment::collectCharacterSetResources(CommonCore::zdResourceHandler& handler,
                                                   const pliCharacter* definition, bool withModels)
{
    if (!definition)
        return;
    pliEquipmentDefaultSet::collectResources(handler, definition->defaultSet.get(), withModels);
    pliEquipmentDefaultSet::collectResources(handler, definition->nakedSet.get(), withModels);
}
} // namespace ZendelGame
