/*
 * Declares the footstep effect's record and the two enumerations it stores, each with a table from
 * names to numbers. The record extends pliEffect, so timing, targets and conditions come from the
 * base, and only the kind of step, an interruption switch and a material override are added here.
 */
#pragma once
// pliEffectFootstep: a footstep sound taken from the footstep library for the
// character and its ground, or for "forceMaterial" unless that is NONE.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/pliEffect.h"

namespace ZendelGame
{
// Which footstep sound; there is no NONE, so a new footstep effect runs.
enum pliLibEFootstepType : int32_t
{
    // The four kinds run from 0 to 3 without a gap, the same range that kFootstepTypeCount covers
    // for pliEFootstepType.
    pliLibEFootstepType_RUN = 0,
    pliLibEFootstepType_STEALTH = 1,
    pliLibEFootstepType_SCUFF = 2,
    pliLibEFootstepType_WALK = 3,
};
// The closing entry with a null name carries 0, which is also the value of RUN.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEFootstepTypeEnumDict[] = {
    {"RUN", pliLibEFootstepType_RUN},
    {"STEALTH", pliLibEFootstepType_STEALTH},
    {"SCUFF", pliLibEFootstepType_SCUFF},
    {"WALK", pliLibEFootstepType_WALK},
    {nullptr, 0},
};

// A ground material (the footstep library numbers its materials alike).
enum pliLibEPhysicalMaterialType : int32_t
{
    // NONE takes number 0, so the real materials start at 1. With NONE the values fill 0 to 14,
    // the range of kPhysicalMaterialTypeCount (15); renumbering one would break the match with the
    // footstep library.
    pliLibEPhysicalMaterialType_NONE = 0,
    pliLibEPhysicalMaterialType_CARPET = 1,
    pliLibEPhysicalMaterialType_DIRT = 2,
    pliLibEPhysicalMaterialType_GRASS = 3,
    pliLibEPhysicalMaterialType_ICE = 4,
    pliLibEPhysicalMaterialType_METAL = 5,
    pliLibEPhysicalMaterialType_MUD = 6,
    pliLibEPhysicalMaterialType_PUDDLE = 7,
    pliLibEPhysicalMaterialType_SAND = 8,
    pliLibEPhysicalMaterialType_STONE = 9,
    pliLibEPhysicalMaterialType_SNOW = 10,
    pliLibEPhysicalMaterialType_SNOW_DIRT = 11,
    pliLibEPhysicalMaterialType_WOOD = 12,
    pliLibEPhysicalMaterialType_WATER = 13,
    pliLibEPhysicalMaterialType_CONCRETE = 14,
};
// A new material needs an entry here as well as in the enumeration, placed before the closing null
// name, whose value 0 equals NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEPhysicalMaterialTypeEnumDict[] = {
    {"NONE", pliLibEPhysicalMaterialType_NONE},         {"CARPET", pliLibEPhysicalMaterialType_CARPET},
    {"DIRT", pliLibEPhysicalMaterialType_DIRT},         {"GRASS", pliLibEPhysicalMaterialType_GRASS},
    {"ICE", pliLibEPhysicalMaterialType_ICE},           {"METAL", pliLibEPhysicalMaterialType_METAL},
    {"MUD", pliLibEPhysicalMaterialType_MUD},           {"PUDDLE", pliLibEPhysicalMaterialType_PUDDLE},
    {"SAND", pliLibEPhysicalMaterialType_SAND},         {"STONE", pliLibEPhysicalMaterialType_STONE},
    {"SNOW", pliLibEPhysicalMaterialType_SNOW},         {"SNOW_DIRT", pliLibEPhysicalMaterialType_SNOW_DIRT},
    {"WOOD", pliLibEPhysicalMaterialType_WOOD},         {"WATER", pliLibEPhysicalMaterialType_WATER},
    {"CONCRETE", pliLibEPhysicalMaterialType_CONCRETE}, {nullptr, 0},
};

// Only the kind of step must be given; the other two fields have defaults. Each field, the bool
// included, takes a slot of 4 bytes, so 44, 48 and 52 lead to the record size of 56.
#define pliEffectFootstep_FIELDS(F)                                                                                    \
    F(44, type, zdLibEnum<pliLibEFootstepType>, Required)                                                              \
    F(48, interruption, zdLibBool, Optional, false)                                                                    \
    F(52, forceMaterial, zdLibEnum<pliLibEPhysicalMaterialType>, Optional, pliLibEPhysicalMaterialType_NONE)
ZD_LIB_DERIVED_TYPE(pliEffectFootstep, pliEffect, 56);
struct pliEffectFootstep : pliEffectFootstep_Base
{
};
} // namespace ZendelGame
