/*
 * Maps the slot names of library data to integers, with an overload that finds the table from the
 * enum type.
 */
#pragma once
// pliLibEInteractionSlot: the interaction slot (button position) an
// interaction occupies.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// There is no NONE value here, so a slot always names a real position.
enum pliLibEInteractionSlot : int32_t
{
    pliLibEInteractionSlot_INTERACTION_UP = 0,
    pliLibEInteractionSlot_INTERACTION_DOWN = 1,
    pliLibEInteractionSlot_INTERACTION_LEFT = 2,
    pliLibEInteractionSlot_INTERACTION_RIGHT = 3,
    pliLibEInteractionSlot_INTERACTION_INFO = 4,
};

// An unknown name falls back to INTERACTION_UP and cannot then be told from a slot that was set to
// it.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInteractionSlotEnumDict[] = {
    {"INTERACTION_UP", pliLibEInteractionSlot_INTERACTION_UP},
    {"INTERACTION_DOWN", pliLibEInteractionSlot_INTERACTION_DOWN},
    {"INTERACTION_LEFT", pliLibEInteractionSlot_INTERACTION_LEFT},
    {"INTERACTION_RIGHT", pliLibEInteractionSlot_INTERACTION_RIGHT},
    {"INTERACTION_INFO", pliLibEInteractionSlot_INTERACTION_INFO},
    {nullptr, pliLibEInteractionSlot_INTERACTION_UP},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInteractionSlot)
{
    return pliLibEInteractionSlotEnumDict;
}
} // namespace ZendelGame
