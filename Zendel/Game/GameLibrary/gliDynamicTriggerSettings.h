#pragma once
// gliDynamicTriggerSettings: the trigger settings of a dynamic-trigger
// component definition: a filter mask and its volume.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameLibrary/gliDynamicTriggerShape.h"

namespace ZendelGame
{
// A 32-bit mask handed unchanged to the host's trigger volume, which tests
// its bits against the objects it overlaps. Sources name the single bits and
// the usual union; other unions are written as numbers.
enum gliEDynamicTriggerFilter : int32_t
{
    gliDynamicTriggerFilterNone = 0,
    gliDynamicTriggerFilterMob = 1,
    gliDynamicTriggerFilterSpawn = 2,
    gliDynamicTriggerFilterWaypointCutscene = 4,
    gliDynamicTriggerFilterInteraction = 8,
    gliDynamicTriggerFilterPlayer = 16,
    gliDynamicTriggerFilterCompanion = 32,
    gliDynamicTriggerFilterAnyCharacter = 49,
};
inline constexpr CommonCore::zdEnumDictionaryEntry gliEDynamicTriggerFilterEnumDict[] = {
    {"NONE", gliDynamicTriggerFilterNone},
    {"MOB", gliDynamicTriggerFilterMob},
    {"SPAWN", gliDynamicTriggerFilterSpawn},
    {"WAYPOINT_CUTSCENE", gliDynamicTriggerFilterWaypointCutscene},
    {"INTERACTION", gliDynamicTriggerFilterInteraction},
    {"PLAYER", gliDynamicTriggerFilterPlayer},
    {"COMPANION", gliDynamicTriggerFilterCompanion},
    {"ANY_CHARACTER", gliDynamicTriggerFilterAnyCharacter},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(gliEDynamicTriggerFilter)
{
    return gliEDynamicTriggerFilterEnumDict;
}

#define gliDynamicTriggerSettings_FIELDS(F)                                                                            \
    F(0, filterMask, zdLibEnum<gliEDynamicTriggerFilter>, Required)                                                    \
    F(4, shape, zdLibPtrArray<gliDynamicTriggerShape>)
ZD_LIB_PLAIN_TYPE(gliDynamicTriggerSettings, 12);
struct gliDynamicTriggerSettings : gliDynamicTriggerSettings_Base
{
    // The volume a trigger uses: the one shape of the array, or null when the
    // array holds none or more than one (such settings are not used).
    const gliDynamicTriggerShape* getShape() const { return shape.getCount() == 1 ? shape.at(0) : nullptr; }
};
} // namespace ZendelGame
