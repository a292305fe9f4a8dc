/*
 * Gathers the files of a default set by running the inherited collector twice, for the library set
 * and then for the set itself.
 */
#include "Play/PlayLibrary/Items/pliEquipmentDefaultSet.h"

#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentDefaultSet, "equipmentSet")

void pliEquipmentDefaultSet::collectResources(CommonCore::zdResourceHandler& handler, const pliEquipmentDefaultSet* set,
                                              bool withModel)
{
    if (!set)
        return;
    // An empty id skips the library lookup altogether.
    if (!set->id.isEmpty())
        pliEquipmentSetDesc::collectResources(handler, pliEquipmentLibrary::findSet(set->id), withModel);
    pliEquipmentSetDesc::collectResources(handler, set, withModel);
}
} // namespace ZendelGame
