/*
 * Gives ground materials their numbers and the text names that stand for them. Two enum types
 * share one name table: each has its own overload of zdLibEnumNames, and both return the same
 * array, so "GRASS" stands for 3 under either type. pliFootstepMaterial types its id with the enum
 * that has no enumerators, and findFootstep compares that id as a plain int32_t.
 */
#pragma once
// pliEPhysicalMaterialType: a ground material of the footstep library,
// numbered and named like the footstep effect's pliLibEPhysicalMaterialType;
// the resource gathering of a character walks the material ids 0 to 14.

#include "Common/CommonCore/zdEnumDictionary.h"

#include <cstdint>

namespace ZendelGame
{
// A ground material (the footstep library numbers its materials alike).
enum pliLibEPhysicalMaterialType : int32_t
{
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
// The null name ends the table. Its value 0 is also that of NONE, so a reader has to stop on the
// name, not on the value.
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
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEPhysicalMaterialType)
{
    return pliLibEPhysicalMaterialTypeEnumDict;
}
// The fixed int32_t base lets this type hold an id such as 14 without enumerators of its own.
enum pliEPhysicalMaterialType : int32_t
{
};

constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEPhysicalMaterialType)
{
    return pliLibEPhysicalMaterialTypeEnumDict;
}

// One more than the highest id, so a loop from 0 while below 15 ends on CONCRETE (14).
inline constexpr int32_t kPhysicalMaterialTypeCount = 15;
} // namespace ZendelGame
