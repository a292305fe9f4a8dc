#pragma once
// pliLibEQuestState: the state of a quest element (quest, way or step) in the
// player's quest log, and the states that quest-state tests and commands name.
// NOT_INACTIVE to NOT_FAIL are tests only: they hold when the current state
// differs from INACTIVE to FAIL. An unknown name reads as INACTIVE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEQuestState : int32_t
{
    pliLibEQuestState_NONE = 0,
    pliLibEQuestState_INACTIVE = 1,
    pliLibEQuestState_ACTIVE = 2,
    pliLibEQuestState_SUCCESS = 3,
    pliLibEQuestState_FAIL = 4,
    pliLibEQuestState_NOT_INACTIVE = 5,
    pliLibEQuestState_NOT_ACTIVE = 6,
    pliLibEQuestState_NOT_SUCCESS = 7,
    pliLibEQuestState_NOT_FAIL = 8,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEQuestStateEnumDict[] = {
    {"NONE", pliLibEQuestState_NONE},
    {"INACTIVE", pliLibEQuestState_INACTIVE},
    {"ACTIVE", pliLibEQuestState_ACTIVE},
    {"SUCCESS", pliLibEQuestState_SUCCESS},
    {"FAIL", pliLibEQuestState_FAIL},
    {"NOT_INACTIVE", pliLibEQuestState_NOT_INACTIVE},
    {"NOT_ACTIVE", pliLibEQuestState_NOT_ACTIVE},
    {"NOT_SUCCESS", pliLibEQuestState_NOT_SUCCESS},
    {"NOT_FAIL", pliLibEQuestState_NOT_FAIL},
    {nullptr, 1},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEQuestState)
{
    return pliLibEQuestStateEnumDict;
}
} // namespace ZendelGame
