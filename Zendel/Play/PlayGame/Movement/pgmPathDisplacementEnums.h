#pragma once
// The travel modes along a waypoint path and the states of the path
// displacement controller that travels them, with their saved names.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
// How a traveller goes on at the end of a waypoint path.
enum pgmPathDisplacementMode : int32_t
{
    pgmPathDisplacementMode_NONE = 0,
    pgmPathDisplacementMode_ONCE = 1,
    pgmPathDisplacementMode_LOOP = 2,
    pgmPathDisplacementMode_ONEWAY_AND_RETURN = 3,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pgmPathDisplacementModeNames[] = {
    {"NONE", pgmPathDisplacementMode_NONE},
    {"ONCE", pgmPathDisplacementMode_ONCE},
    {"LOOP", pgmPathDisplacementMode_LOOP},
    {"ONEWAY_AND_RETURN", pgmPathDisplacementMode_ONEWAY_AND_RETURN},
    {nullptr, 0},
};

enum pgmPathDisplacementState : int32_t
{
    pgmPathDisplacementState_NONE = 0,
    pgmPathDisplacementState_PATROLING = 1,
    pgmPathDisplacementState_IDLE = 2,
    pgmPathDisplacementState_STUCK = 3,
    pgmPathDisplacementState_FINISHING = 4,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pgmPathDisplacementStateNames[] = {
    {"NONE", pgmPathDisplacementState_NONE},           {"PATROLING", pgmPathDisplacementState_PATROLING},
    {"IDLE", pgmPathDisplacementState_IDLE},           {"STUCK", pgmPathDisplacementState_STUCK},
    {"FINISHING", pgmPathDisplacementState_FINISHING}, {nullptr, 0},
};
} // namespace ZendelGame
