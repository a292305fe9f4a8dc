/*
 * Redirects a linked item to hang on the model of another worn item. Creating, placing and
 * releasing are inherited; the inherited placeModels calls the lookup here on each placing, so a
 * changed item in the linked slot is picked up the next time the models are placed.
 */
#include "Play/PlayGame/Items/pgmEquipmentLinkedToSlot.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayLibrary/Items/pliEquipmentLinkedToSlot.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEquipmentLinkedToSlot::s_classDefinition;

const char* pgmEquipmentLinkedToSlot::getRegisteredName() { return "EquipmentLinkedToSlot"; }

gcoGameObject* pgmEquipmentLinkedToSlot::create()
{
    return CommonCore::create<pgmEquipmentLinkedToSlot>("PlayGame\\pgmEquipmentLinkedToSlot.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_equipmentLinkedToSlotRegistered =
    pgmEquipmentLinkedToSlot::s_classDefinition.initWithFactory(
        &pgmEquipmentLinked::s_classDefinition, sizeof(pgmEquipmentLinkedToSlot),
        &pgmEquipmentLinkedToSlot::getRegisteredName, &pgmEquipmentLinkedToSlot::create);

Zendel::zdiSceneNode pgmEquipmentLinkedToSlot::getParentNode() const
{
    const pliEquipmentLinked* linked = getLinkedDefinition();
    // A plain linked definition has no linkSlot to read, so the cast needs this test. Returning 0
    // makes placeModels leave the model where it is.
    if (!linked || !linked->isKindOf(pliEquipmentLinkedToSlot::getStaticMetadata()))
        return 0;
    const int32_t slot = int32_t(static_cast<const pliEquipmentLinkedToSlot*>(linked)->linkSlot.get());
    const pgmGCoEquipment* equipment = pgmGCoEquipment::fromActor(gcoInstanceAs<gcoGameActor>(getOwner()));
    // getItem checks the range, so a linkSlot outside the slots gives null like an empty slot.
    const pgmEquipmentItem* item = equipment ? equipment->getItem(slot) : nullptr;
    return item ? item->getModel() : 0;
}
} // namespace ZendelGame
