/*
 * Defines the equipment set base type and walks a set's entries to gather their resources, leaving
 * the reading of each id to pliEquipmentItemDesc.
 */
#include "Play/PlayLibrary/Items/pliEquipmentSetDesc.h"

#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentSetDesc, "equipmentSetDesc")

uint32_t pliEquipmentSetDesc::collectResources(CommonCore::zdResourceHandler& handler, const pliEquipmentSetDesc* set,
                                               bool withModel)
{
    if (!set)
        return 0;
    for (const pliEquipmentSetEntry* entry : set->items)
    {
        if (entry && !entry->id.isNull())
            pliEquipmentItemDesc::collectResourcesOfItemId(handler, entry->id, withModel);
    }
    // Skipped entries count too: three entries, one of them null, give 3.
    return set->items.getCount();
}
} // namespace ZendelGame
