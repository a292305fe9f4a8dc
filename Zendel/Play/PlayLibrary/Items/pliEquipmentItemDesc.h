#pragma once
// pliEquipmentItemDesc: an item that is worn or wielded: an item of the item
// library with its kind (weapon type or armour material), the slot it
// occupies, whether the inventory sorts it into an equipment tab, its upgrade
// cost, the model it shows and the effect sets bound to events while it is
// worn. A plain equipment item shows its model without a bone attachment; the
// kinds merge, deformation, linked, linked-to-slot and weapon say how else it
// is shown.

#include "Common/CommonCore/zdResourceHandler.h"
#include "Play/PlayLibrary/Items/pliEquipmentModel.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentType.h"

namespace ZendelGame
{
#define pliEquipmentItemDesc_FIELDS(F)                                                                                 \
    F(60, type, zdLibEnum<pliLibEEquipmentType>, Required)                                                             \
    F(64, slot, zdLibEnum<pliLibEEquipmentSlot>, Required)                                                             \
    F(68, displayInInventory, zdLibBool, Optional, true)                                                               \
    F(72, upgradeCost, zdLibFloat, Optional, 1.0f)                                                                     \
    F(76, model, zdLibSubElement<pliEquipmentModel>)                                                                   \
    F(80, eventEffectSets, zdLibArray<pliEventEffectSet>)
ZD_LIB_DERIVED_TYPE(pliEquipmentItemDesc, pliItemDesc, 88);
struct pliEquipmentItemDesc : pliEquipmentItemDesc_Base
{
    // The item as an equipment item: null for null or an item of another kind.
    static const pliEquipmentItemDesc* fromItem(const pliItemDesc* item);
    // The equipment item of that id in the loaded item library; null when
    // there is none or the item is of another kind.
    static const pliEquipmentItemDesc* findByName(const char* id);
    // The left-hand counterpart of a main-hand (WEA_MAIN) weapon: its id
    // without a final "_free", less its last two characters, followed by "_l".
    // Null for null, another slot, an id of fewer than two characters or no
    // such equipment item.
    static const pliEquipmentItemDesc* findLeftHandVariant(const pliEquipmentItemDesc* item);

    // Hands the files the item needs to the handler: with `withModel` its
    // model file first (an item without a model file then adds nothing at
    // all); then the files of its event effect sets. Nothing for null.
    static void collectResources(CommonCore::zdResourceHandler& handler, const pliEquipmentItemDesc* item,
                                 bool withModel);
    // The same for every equipment part of an item id text (parts of other
    // kinds skipped). Nothing for null.
    static void collectResourcesOfItemId(CommonCore::zdResourceHandler& handler, const char* itemId, bool withModel);
};
} // namespace ZendelGame
