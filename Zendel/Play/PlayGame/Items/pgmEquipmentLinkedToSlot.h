#pragma once
// pgmEquipmentLinkedToSlot ("EquipmentLinkedToSlot"): a linked item whose
// model hangs on the model of the item worn in another slot (its
// definition's linkSlot) instead of on the wearer. The equipment creates
// every item's models before it places any, so the other slot's model
// exists whatever the order of the two slots.

#include "Play/PlayGame/Items/pgmEquipmentLinked.h"

namespace ZendelGame
{
class pgmEquipmentLinkedToSlot : public pgmEquipmentLinked
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();

    // The model of the item in the linked slot of the wearer's equipment;
    // 0 when that slot is empty or its item shows no model.
    Zendel::zdiSceneNode getParentNode() const override;
};
} // namespace ZendelGame
