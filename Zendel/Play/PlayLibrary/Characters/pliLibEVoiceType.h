#pragma once
// pliLibEVoiceType: the voice type of a character (a signed 32-bit value in
// the data libraries). The voice-type condition compares a character's voice
// with a value of it for equality.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEVoiceType : int32_t
{
    pliLibEVoiceType_NONE = 0,
    pliLibEVoiceType_ORC = 1,
    pliLibEVoiceType_GOB = 2,
};

// The value names; an unknown name reads as NONE.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEVoiceTypeEnumDict[] = {
    {"NONE", pliLibEVoiceType_NONE},
    {"ORC", pliLibEVoiceType_ORC},
    {"GOB", pliLibEVoiceType_GOB},
    {nullptr, pliLibEVoiceType_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEVoiceType) { return pliLibEVoiceTypeEnumDict; }
} // namespace ZendelGame
