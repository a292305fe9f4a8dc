/*
 * Pairs each ray-cast mode with its name in library data, and lets code that knows just the enum
 * type reach that table.
 */
#pragma once
// pliLibEInteractionRaycastMode: the ray-cast mode of an interaction's
// visibility test.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEInteractionRaycastMode : int32_t
{
    pliLibEInteractionRaycastMode_NONE = 0,
    pliLibEInteractionRaycastMode_ALL = 1,
    pliLibEInteractionRaycastMode_EXCEPT_SELF = 2,
    pliLibEInteractionRaycastMode_IF_MARKER = 3,
};

// A new mode needs a row here, above the null row that ends the table; an unknown name takes that
// row's value, NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInteractionRaycastModeEnumDict[] = {
    {"NONE", pliLibEInteractionRaycastMode_NONE},
    {"ALL", pliLibEInteractionRaycastMode_ALL},
    {"EXCEPT_SELF", pliLibEInteractionRaycastMode_EXCEPT_SELF},
    {"IF_MARKER", pliLibEInteractionRaycastMode_IF_MARKER},
    {nullptr, pliLibEInteractionRaycastMode_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInteractionRaycastMode)
{
    return pliLibEInteractionRaycastModeEnumDict;
}
} // namespace ZendelGame
