/*
 * Gives each ray-cast type its integer and its name in library data, with the table found through
 * the enum type.
 */
#pragma once
// pliLibERayCastType: which obstacles a ray cast towards a target stops at.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// The fallback for an unknown name is 3, not the zero value, so NOTHING has to be named explicitly
// in the data.
enum pliLibERayCastType : int32_t
{
    pliLibERayCastType_NOTHING = 0,
    pliLibERayCastType_VISIBLE = 1,
    pliLibERayCastType_MOVABLE = 2,
    pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS = 3,
    pliLibERayCastType_MOVABLE_WITHOUT_NPCS = 4,
    pliLibERayCastType_MOVABLE_WITHOUT_PLAYERS = 5,
};

// An unknown name reads as MOVABLE_WITHOUT_CHARACTERS.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibERayCastTypeEnumDict[] = {
    {"NOTHING", pliLibERayCastType_NOTHING},
    {"VISIBLE", pliLibERayCastType_VISIBLE},
    {"MOVABLE", pliLibERayCastType_MOVABLE},
    {"MOVABLE_WITHOUT_CHARACTERS", pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS},
    {"MOVABLE_WITHOUT_NPCS", pliLibERayCastType_MOVABLE_WITHOUT_NPCS},
    {"MOVABLE_WITHOUT_PLAYERS", pliLibERayCastType_MOVABLE_WITHOUT_PLAYERS},
    {nullptr, pliLibERayCastType_MOVABLE_WITHOUT_CHARACTERS},
};
// The argument has no name because its type alone selects this overload; its value is not read.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibERayCastType)
{
    return pliLibERayCastTypeEnumDict;
}
} // namespace ZendelGame
