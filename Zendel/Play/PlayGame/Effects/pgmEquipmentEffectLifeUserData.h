#pragma once
// pgmEquipmentEffectLifeUserData ("EquipmentLifeCtrlUserData"): ties an
// effect launched by worn equipment to the equipment component and the slot
// it came from. The component makes one per slot for its whole life and
// hands the slot's one to every item it stores there, so an effect (or a
// condition it tests) finds the item that is worn in the slot now.

#include "Play/PlayGame/Effects/pgmEffectLifeUserData.h"

namespace ZendelGame
{
class gcoActionContext;
class pgmEquipmentItem;
class pgmGCoEquipment;

class pgmEquipmentEffectLifeUserData : public pgmEffectLifeUserData
{
    GCO_DECLARE_CLASS()

public:
    pgmEquipmentEffectLifeUserData(pgmGCoEquipment* equipment, int32_t slot) : m_equipment(equipment), m_slot(slot) {}

    // The first object parameter of the context that is equipment user
    // data; null when none.
    static pgmEquipmentEffectLifeUserData* findInContext(const gcoActionContext& context);

    // "<text> : <id> [<type>] @ <slot> " while the slot holds an item with a
    // definition; otherwise the text stays.
    void describe(CommonCore::zdString& text) const override;

    // The item the equipment wears in the slot now; null without equipment.
    pgmEquipmentItem* getItem() const;
    pgmGCoEquipment* getEquipment() const { return m_equipment; }
    int32_t getSlot() const { return m_slot; }

private:
    pgmGCoEquipment* m_equipment;
    int32_t m_slot;
};
} // namespace ZendelGame
