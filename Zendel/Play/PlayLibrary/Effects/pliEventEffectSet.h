#pragma once
// pliEventEffectSet: an effect set launched when an event of its kind
// happens to its owner (a game actor, an effect controller or an equipment
// item). Stored as 60-byte records one after another.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
enum pliLibEEffectEventType : int32_t
{
    pliLibEEffectEventType_PASSIVE = 0,
    pliLibEEffectEventType_STANCE = 1,
    pliLibEEffectEventType_LIFE_ON_MAX = 2,
    pliLibEEffectEventType_LIFE_ON_MIN = 3,
    pliLibEEffectEventType_CONCENTRATION_ON_MAX = 4,
    pliLibEEffectEventType_CONCENTRATION_ON_MIN = 5,
    pliLibEEffectEventType_RAGE_ON_MAX = 6,
    pliLibEEffectEventType_RAGE_ON_MIN = 7,
    pliLibEEffectEventType_IMPACT_DONE = 8,
    pliLibEEffectEventType_IMPACT_RECEIVED = 9,
    pliLibEEffectEventType_PLAYER_LEVEL_UP = 10,
};

// The event-type names, by which the library names an event and the
// event-effect controllers name one in their debug text. An unknown name
// reads as -1, a value no event carries, so a misspelt event type launches
// its set never rather than as a passive effect.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectEventTypeEnumDict[] = {
    {"PASSIVE", pliLibEEffectEventType_PASSIVE},
    {"STANCE", pliLibEEffectEventType_STANCE},
    {"LIFE_ON_MAX", pliLibEEffectEventType_LIFE_ON_MAX},
    {"LIFE_ON_MIN", pliLibEEffectEventType_LIFE_ON_MIN},
    {"CONCENTRATION_ON_MAX", pliLibEEffectEventType_CONCENTRATION_ON_MAX},
    {"CONCENTRATION_ON_MIN", pliLibEEffectEventType_CONCENTRATION_ON_MIN},
    {"RAGE_ON_MAX", pliLibEEffectEventType_RAGE_ON_MAX},
    {"RAGE_ON_MIN", pliLibEEffectEventType_RAGE_ON_MIN},
    {"IMPACT_DONE", pliLibEEffectEventType_IMPACT_DONE},
    {"IMPACT_RECEIVED", pliLibEEffectEventType_IMPACT_RECEIVED},
    {"PLAYER_LEVEL_UP", pliLibEEffectEventType_PLAYER_LEVEL_UP},
    {nullptr, -1},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectEventType)
{
    return pliLibEEffectEventTypeEnumDict;
}

#define pliEventEffectSet_FIELDS(F) F(56, eventType, zdLibEnum<pliLibEEffectEventType>, Required)
ZD_LIB_DERIVED_TYPE(pliEventEffectSet, pliEffectSet, 60);
struct pliEventEffectSet : pliEventEffectSet_Base
{
    // The name of an event type, "UNKNOWN" for a value without one.
    static const char* getEventTypeName(int32_t eventType);
    const char* getEventTypeName() const { return getEventTypeName(eventType.m_value); }
};
} // namespace ZendelGame
