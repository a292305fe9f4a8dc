/*
 * Finds equipment items in the item library and gathers the files they need. Lookups go through
 * fromItem, which rejects other kinds of item, and the gathering for an item id text walks its
 * parts and hands each to collectResources.
 */
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentItemDesc, "equipmentItem")

const pliEquipmentItemDesc* pliEquipmentItemDesc::fromItem(const pliItemDesc* item)
{
    return item && item->isKindOf(getStaticMetadata()) ? static_cast<const pliEquipmentItemDesc*>(item) : nullptr;
}

const pliEquipmentItemDesc* pliEquipmentItemDesc::findByName(const char* id)
{
    return fromItem(pliItemLibrary::findItem(id));
}

const pliEquipmentItemDesc* pliEquipmentItemDesc::findLeftHandVariant(const pliEquipmentItemDesc* item)
{
    if (!item || item->slot.m_value != pliLibEEquipmentSlot_WEA_MAIN)
        return nullptr;
    CommonCore::zdString id(item->getId());
    // "_free" goes first so that the two characters cut below are the ones before it:
    // "sword_r_free" becomes "sword_r", then "sword", then "sword_l".
    if (id.endWith("_free"))
        id.remove(id.len() - 5, 5);
    // Guards the subtraction below, which needs at least two characters. An id of exactly two
    // leaves just "_l" to look up.
    if (id.len() < 2)
        return nullptr;
    id.remove(id.len() - 2, 2);
    id += "_l";
    return findByName(id.c_str());
}

void pliEquipmentItemDesc::collectResources(CommonCore::zdResourceHandler& handler, const pliEquipmentItemDesc* item,
                                            bool withModel)
{
    if (!item)
        return;
    if (withModel)
    {
        const char* file = item->model->file.get();
        // An item asked for with its model but without one needs nothing.
        if (!file || !file[0])
            return;
        handler.addResource(file);
    }
    for (const pliEventEffectSet& set : item->eventEffectSets)
    {
        // The effect collector is given only sets of kind pliEffectSet; other event effect sets
        // add nothing here.
        if (set.isKindOf(pliEffectSet::getStaticMetadata()))
            pliEffect::collectResources(handler, &set);
    }
}

void pliEquipmentItemDesc::collectResourcesOfItemId(CommonCore::zdResourceHandler& handler, const char* itemId,
                                                    bool withModel)
{
    if (!itemId)
        return;
    for (pgmItemPartCursor cursor(pliItemId(itemId), false); cursor.isValid(); cursor.next())
    {
        const pliEquipmentItemDesc* part = cursor.getPart();
        if (!part)
            break;
        collectResources(handler, part, withModel);
    }
}
} // namespace ZendelGame
