#include "Play/PlayGame/Items/pgmGCoInventory.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/Items/pliELibItemType.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <cstdint>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoInventory::s_classDefinition;

const char* pgmGCoInventory::getRegisteredName() { return "Inventory"; }

gcoGameObject* pgmGCoInventory::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoInventory>("PlayGame\\pgmGCoInventory.h", __LINE__,
                                               static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoInventory::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoInventory), &pgmGCoInventory::getRegisteredName,
    &pgmGCoInventory::createWithArg);

uint32_t pgmGCoInventory::addAllLibraryItemsOfType(int32_t itemType)
{
    const pliItemLibrary* library = pliItemLibrary::getCurrent();
    if (!library)
        return 0;
    const int32_t count = itemType >= pliELibItemType_INGREDIENT && itemType <= pliELibItemType_TRAP ? 10 : 1;
    uint32_t added = 0;
    const uint32_t total = library->items.getArray().getCount();
    for (uint32_t i = 0; i < total; ++i)
    {
        const pliItemDesc* item = library->items.elementAt(i);
        if (item && static_cast<int32_t>(item->itemType.get()) == itemType && addItem(item->getId(), count))
            ++added;
    }
    return added;
}

bool pgmGCoInventory::addItem(const char* identifier, int32_t count, bool upgraded)
{
    if (!identifier || !identifier[0] || count == 0 || count < -1)
        return false;
    for (int32_t i = 0; i < m_entries.getCount(); ++i)
    {
        pgmInventoryEntry& entry = m_entries[i];
        if (entry.upgraded == upgraded && CommonCore::zdStringUtil::isEqual(entry.id.c_str(), identifier))
        {
            // An unlimited supply stays unlimited, and makes the line
            // unlimited; a count from data that would pass the largest one
            // stops there rather than wrap round.
            if (entry.count == -1 || count == -1)
                entry.count = -1;
            else
                entry.count = count > INT32_MAX - entry.count ? INT32_MAX : entry.count + count;
            return true;
        }
    }
    pgmInventoryEntry entry;
    entry.id = identifier;
    entry.count = count;
    entry.isNew = true;
    entry.upgraded = upgraded;
    if (CommonCore::isLostCopy(entry.id, CommonCore::zdString(identifier)))
        return false;
    return m_entries.pushBack(std::move(entry));
}

int32_t pgmGCoInventory::getItemCount(const pgmItemKey& key) const
{
    int32_t total = 0;
    for (int32_t i = 0; i < m_entries.getCount(); ++i)
    {
        const pgmInventoryEntry& entry = m_entries[i];
        if (entry.upgraded != key.upgraded || !CommonCore::zdStringUtil::isEqual(entry.id.c_str(), key.id.c_str()))
            continue;
        if (entry.count == -1)
            return -1;
        total = entry.count > INT32_MAX - total ? INT32_MAX : total + entry.count;
    }
    return total;
}

int32_t pgmGCoInventory::removeItem(const pgmItemKey& key, int32_t count)
{
    if (count == -1)
        count = getItemCount(key);
    if (count <= 0)
        return 0;
    int32_t taken = 0;
    for (int32_t i = 0; i < m_entries.getCount() && taken < count;)
    {
        pgmInventoryEntry& entry = m_entries[i];
        if (entry.upgraded != key.upgraded || !CommonCore::zdStringUtil::isEqual(entry.id.c_str(), key.id.c_str()))
        {
            ++i;
            continue;
        }
        if (entry.count == -1)
            return count; // an unlimited supply gives everything asked
        const int32_t part = entry.count < count - taken ? entry.count : count - taken;
        entry.count -= part;
        taken += part;
        if (entry.count == 0)
            m_entries.removeAt(i);
        else
            ++i;
    }
    return taken;
}

int32_t pgmGCoInventory::checkItemCost(const pliSkill* skill) const
{
    if (!skill)
        return pliESkillLaunchFailure_NONE;
    const pliSkillParameters& parameters = skill->getParameters();
    const int32_t count = getItemCount(pgmItemKey(parameters.itemId.c_str()));
    return parameters.isItemCostPaid(count < 0 ? 0u : uint32_t(count), count == -1)
               ? pliESkillLaunchFailure_NONE
               : pliESkillLaunchFailure_NOT_ENOUGH_ITEMS;
}
} // namespace ZendelGame
