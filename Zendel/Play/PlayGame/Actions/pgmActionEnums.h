#pragma once
// The enumerations the whole action system shares: the phase of an action,
// who may interrupt whom, how an action's animations claim body parts, and
// the bits of the blender's slots (slot index n has bit 1 << n).

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
enum pgmActionPhase : int32_t
{
    pgmActionPhase_NONE = 0,
    pgmActionPhase_IDLE = 1,
    pgmActionPhase_WAITING = 2,
    pgmActionPhase_STARTED = 3,
    pgmActionPhase_ENDED = 4,
};

// The phase names of the debug views.
inline constexpr CommonCore::zdEnumDictionaryEntry pgmActionPhaseEnumDict[] = {
    {"NONE", pgmActionPhase_NONE},       {"IDLE", pgmActionPhase_IDLE},   {"WAITING", pgmActionPhase_WAITING},
    {"STARTED", pgmActionPhase_STARTED}, {"ENDED", pgmActionPhase_ENDED}, {nullptr, pgmActionPhase_NONE},
};

enum pgmActionPriority : int32_t
{
    pgmActionPriority_NONE = 0,
    pgmActionPriority_LOW = 1,
    pgmActionPriority_NORMAL = 2,
    pgmActionPriority_HIGH = 3,
    pgmActionPriority_VERY_HIGH = 4,
    pgmActionPriority_UNBREAKABLE = 5,
};

enum pgmActionBlendMode : int32_t
{
    pgmActionBlendMode_FROM_INFO = 0,
    pgmActionBlendMode_BLENDED = 1,
    pgmActionBlendMode_NOT_BLENDED = 2,
    pgmActionBlendMode_OVERLAP_LIPSYNC = 3,
};

enum pgmActionSlotMask : int32_t
{
    pgmActionSlotMask_DISPLACEMENT = 1,
    pgmActionSlotMask_ACTION = 2,
    pgmActionSlotMask_FACIAL = 4,
    pgmActionSlotMask_LIPSYNC = 8,
};

// The bit of slot index n. A slot type a library gives as a number past the
// bits of a mask (or below 0) has none: its action plays in no slot.
constexpr int32_t pgmActionSlotMaskOf(int32_t slotIndex)
{
    return slotIndex >= 0 && slotIndex < 31 ? int32_t(1) << slotIndex : 0;
}
} // namespace ZendelGame
