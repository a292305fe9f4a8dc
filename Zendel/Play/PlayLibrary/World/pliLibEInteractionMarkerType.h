#pragma once
// pliLibEInteractionMarkerType: the role of an interaction marker. The names
// are also node names: an effect placed on a node of such a name uses the
// transform of the actor's marker of that role.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEInteractionMarkerType : int32_t
{
    pliLibEInteractionMarkerType_INTERACTION = 0,
    pliLibEInteractionMarkerType_CROSS_START = 1,
    pliLibEInteractionMarkerType_CROSS_END = 2,
    pliLibEInteractionMarkerType_CROSS_END_COMPANION0 = 3,
    pliLibEInteractionMarkerType_CROSS_END_COMPANION1 = 4,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInteractionMarkerTypeEnumDict[] = {
    {"INTERACTION", pliLibEInteractionMarkerType_INTERACTION},
    {"CROSS_START", pliLibEInteractionMarkerType_CROSS_START},
    {"CROSS_END", pliLibEInteractionMarkerType_CROSS_END},
    {"CROSS_END_COMPANION0", pliLibEInteractionMarkerType_CROSS_END_COMPANION0},
    {"CROSS_END_COMPANION1", pliLibEInteractionMarkerType_CROSS_END_COMPANION1},
    {nullptr, pliLibEInteractionMarkerType_INTERACTION},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInteractionMarkerType)
{
    return pliLibEInteractionMarkerTypeEnumDict;
}
} // namespace ZendelGame
