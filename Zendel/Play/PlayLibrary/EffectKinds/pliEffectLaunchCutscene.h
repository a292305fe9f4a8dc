#pragma once
// pliEffectLaunchCutscene: launches a cutscene file, placed relative to an
// actor or a marker.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// Where a launched cutscene is placed: its own placement, on the effect's
// owner or target, or on the start or end marker of a crossing.
enum pliLibEPositioningReference : int32_t
{
    pliLibEPositioningReference_NONE = 0,
    pliLibEPositioningReference_OWNER = 1,
    pliLibEPositioningReference_TARGET = 2,
    pliLibEPositioningReference_MARKER_CROSS_START = 3,
    pliLibEPositioningReference_MARKER_CROSS_END = 4,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEPositioningReferenceEnumDict[] = {
    {"NONE", pliLibEPositioningReference_NONE},
    {"OWNER", pliLibEPositioningReference_OWNER},
    {"TARGET", pliLibEPositioningReference_TARGET},
    {"MARKER_CROSS_START", pliLibEPositioningReference_MARKER_CROSS_START},
    {"MARKER_CROSS_END", pliLibEPositioningReference_MARKER_CROSS_END},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEPositioningReference)
{
    return pliLibEPositioningReferenceEnumDict;
}

#define pliEffectLaunchCutscene_FIELDS(F)                                                                              \
    F(44, fileName, zdLibString, Required)                                                                             \
    F(48, relativeTo, zdLibEnum<pliLibEPositioningReference>, Optional, pliLibEPositioningReference_NONE)
ZD_LIB_DERIVED_TYPE(pliEffectLaunchCutscene, pliEffect, 52);
struct pliEffectLaunchCutscene : pliEffectLaunchCutscene_Base
{
};
} // namespace ZendelGame
