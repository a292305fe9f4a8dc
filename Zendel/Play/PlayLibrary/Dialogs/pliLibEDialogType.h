#pragma once
// pliLibEDialogType: how a dialogue is presented. The dialogue player tells
// the three apart; the in-game root screen also reacts to TRADE after it has
// started a dialogue.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEDialogType : int32_t
{
    pliLibEDialogType_CONVERSATION = 0,
    pliLibEDialogType_AMBIENT = 1,
    pliLibEDialogType_TRADE = 2,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEDialogTypeEnumDict[] = {
    {"CONVERSATION", pliLibEDialogType_CONVERSATION},
    {"AMBIENT", pliLibEDialogType_AMBIENT},
    {"TRADE", pliLibEDialogType_TRADE},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEDialogType)
{
    return pliLibEDialogTypeEnumDict;
}
} // namespace ZendelGame
