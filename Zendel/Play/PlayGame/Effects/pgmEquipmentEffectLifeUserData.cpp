/*
 * Resolves an equipment slot into the item worn there at the moment of the call; no item is cached
 * here. findInContext picks the slot reference out of an action's parameters, getItem asks the
 * equipment component for the slot's present item, and describe builds on getItem to extend a
 * caller's text.
 */
#include "Play/PlayGame/Effects/pgmEquipmentEffectLifeUserData.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoActionContext.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEquipmentEffectLifeUserData::s_classDefinition;

const char* pgmEquipmentEffectLifeUserData::getRegisteredName() { return "EquipmentLifeCtrlUserData"; }

// Made only by the equipment component, with its slot: no factory.
[[maybe_unused]] static const bool s_equipmentEffectLifeUserDataRegistered =
    pgmEquipmentEffectLifeUserData::s_classDefinition.initAbstract(&pgmEffectLifeUserData::s_classDefinition,
                                                                   sizeof(pgmEquipmentEffectLifeUserData),
                                                                   &pgmEquipmentEffectLifeUserData::getRegisteredName);

pgmEquipmentEffectLifeUserData* pgmEquipmentEffectLifeUserData::findInContext(const gcoActionContext& context)
{
    // Walks from the head and returns at the first match, so of two such parameters the earlier
    // one wins. An object of another class fails the cast and is passed over.
    for (const gcoActionContext::ParamList::Node* node = context.getParams().getHead(); node; node = node->getNext())
        if (auto* userData = gcoInstanceAs<pgmEquipmentEffectLifeUserData>(node->getValue().getObject()))
            return userData;
    return nullptr;
}

pgmEquipmentItem* pgmEquipmentEffectLifeUserData::getItem() const
{
    // Looked up again on each call: after a swap in the slot the same user data gives the new
    // item, while a pointer kept from before does not follow.
    return m_equipment ? m_equipment->getItem(m_slot) : nullptr;
}

void pgmEquipmentEffectLifeUserData::describe(CommonCore::zdString& text) const
{
    const pgmEquipmentItem* item = getItem();
    const pliEquipmentItemDesc* definition = item ? item->getDefinition() : nullptr;
    if (!definition)
        return;
    // The names may come back null, so the format below puts in "UNKNOWN", or an empty text for
    // the id.
    const char* type = CommonCore::findEnumNameByValue(pliLibEEquipmentTypeEnumDict, definition->type.get());
    const char* slot = CommonCore::findEnumNameByValue(pliLibEEquipmentSlotEnumDict, definition->slot.get());
    const char* id = definition->id.getName();
    // The old text is an argument of its own rewrite: format into a copy.
    CommonCore::zdString described;
    described.format("%s : %s [%s] @ %s ", text.c_str(), id ? id : "", type ? type : "UNKNOWN",
                     slot ? slot : "UNKNOWN");
    text = static_cast<CommonCore::zdString&&>(described);
}
} // namespace ZendelGame
