/*
 * Ties the integer values of the validation setting to the names used in library data. The enum's
 * overload of zdLibEnumNames hands out the table.
 */
#pragma once
// pliLibEInteractValidationType: how an interaction is validated: at once, or
// on the player's confirmation.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEInteractValidationType : int32_t
{
    pliLibEInteractValidationType_NONE = 0,
    pliLibEInteractValidationType_AUTO = 1,
    pliLibEInteractValidationType_NEED_CONFIRMATION = 2,
};

// The null name ends the table, and its value makes an unknown name read as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInteractValidationTypeEnumDict[] = {
    {"NONE", pliLibEInteractValidationType_NONE},
    {"AUTO", pliLibEInteractValidationType_AUTO},
    {"NEED_CONFIRMATION", pliLibEInteractValidationType_NEED_CONFIRMATION},
    {nullptr, pliLibEInteractValidationType_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInteractValidationType)
{
    return pliLibEInteractValidationTypeEnumDict;
}
} // namespace ZendelGame
