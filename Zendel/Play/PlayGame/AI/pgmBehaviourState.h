#pragma once
// pgmBehaviourState: one named state of a behaviour (what it is doing now:
// going back to its spawn, walking a path, playing an action) with the time
// spent in it since it was last selected and in all. The keys are shared by
// every behaviour kind; the patrol saves its state by their names and the
// editor shows them.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pgmBehaviourStateKey : int32_t
{
    pgmBehaviourStateKey_NONE = 0,
    pgmBehaviourStateKey_STAY_CLOSE_SPAWN = 1,
    pgmBehaviourStateKey_BACK_TO_SPAWN = 2,
    pgmBehaviourStateKey_CANNOT_FIND_TARGET = 3,
    pgmBehaviourStateKey_RANGED_STAY_CLOSE_SPAWN = 4,
    pgmBehaviourStateKey_CLOSE_ENOUGH_TO_TARGET = 5,
    pgmBehaviourStateKey_TOO_FAR_FROM_TARGET = 6,
    pgmBehaviourStateKey_TOO_CLOSE_FROM_TARGET = 7,
    pgmBehaviourStateKey_GO_TO_FIRST = 8,
    pgmBehaviourStateKey_GO_TO_NEAREST = 9,
    pgmBehaviourStateKey_GO_TO_RANDOM = 10,
    pgmBehaviourStateKey_FOLLOW_PATH = 11,
    pgmBehaviourStateKey_GO_TO_ACTION_POINT = 12,
    pgmBehaviourStateKey_ACTION = 13,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pgmBehaviourStateKeyEnumDict[] = {
    {"NONE", pgmBehaviourStateKey_NONE},
    {"STAY_CLOSE_SPAWN", pgmBehaviourStateKey_STAY_CLOSE_SPAWN},
    {"BACK_TO_SPAWN", pgmBehaviourStateKey_BACK_TO_SPAWN},
    {"CANNOT_FIND_TARGET", pgmBehaviourStateKey_CANNOT_FIND_TARGET},
    {"RANGED_STAY_CLOSE_SPAWN", pgmBehaviourStateKey_RANGED_STAY_CLOSE_SPAWN},
    {"CLOSE_ENOUGH_TO_TARGET", pgmBehaviourStateKey_CLOSE_ENOUGH_TO_TARGET},
    {"TOO_FAR_FROM_TARGET", pgmBehaviourStateKey_TOO_FAR_FROM_TARGET},
    {"TOO_CLOSE_FROM_TARGET", pgmBehaviourStateKey_TOO_CLOSE_FROM_TARGET},
    {"GO_TO_FIRST", pgmBehaviourStateKey_GO_TO_FIRST},
    {"GO_TO_NEAREST", pgmBehaviourStateKey_GO_TO_NEAREST},
    {"GO_TO_RANDOM", pgmBehaviourStateKey_GO_TO_RANDOM},
    {"FOLLOW_PATH", pgmBehaviourStateKey_FOLLOW_PATH},
    {"GO_TO_ACTION_POINT", pgmBehaviourStateKey_GO_TO_ACTION_POINT},
    {"ACTION", pgmBehaviourStateKey_ACTION},
    {nullptr, pgmBehaviourStateKey_NONE},
};

struct pgmBehaviourState
{
    pgmBehaviourState() = default;
    explicit pgmBehaviourState(int32_t stateKey) : key(stateKey) {}
    pgmBehaviourState(const pgmBehaviourState&) = default;
    pgmBehaviourState& operator=(const pgmBehaviourState&) = default;
    virtual ~pgmBehaviourState() = default;

    int32_t key = pgmBehaviourStateKey_NONE;
    // Seconds since the state was last selected (any selection of another
    // state starts it over) and in all while current.
    float currentTime = 0.0f;
    float totalTime = 0.0f;
};
} // namespace ZendelGame
