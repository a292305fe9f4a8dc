#pragma once
// pliLibEValidQuestState: the quest states a command may set (the first five of
// pliLibEQuestState; the test-only states cannot be set). An unknown name
// reads as NONE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEValidQuestState : int32_t
{
    pliLibEValidQuestState_NONE = 0,
    pliLibEValidQuestState_INACTIVE = 1,
    pliLibEValidQuestState_ACTIVE = 2,
    pliLibEValidQuestState_SUCCESS = 3,
    pliLibEValidQuestState_FAIL = 4,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEValidQuestStateEnumDict[] = {
    {"NONE", pliLibEValidQuestState_NONE},     {"INACTIVE", pliLibEValidQuestState_INACTIVE},
    {"ACTIVE", pliLibEValidQuestState_ACTIVE}, {"SUCCESS", pliLibEValidQuestState_SUCCESS},
    {"FAIL", pliLibEValidQuestState_FAIL},     {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEValidQuestState)
{
    return pliLibEValidQuestStateEnumDict;
}
} // namespace ZendelGame
