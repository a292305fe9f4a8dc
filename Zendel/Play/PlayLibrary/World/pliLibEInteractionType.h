/*
 * Lists the interaction kinds and the names that stand for them in library data, reached through
 * the enum's own zdLibEnumNames overload.
 */
#pragma once
// pliLibEInteractionType: the kind of an interaction an actor offers.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEInteractionType : int32_t
{
    pliLibEInteractionType_NONE = 0,
    pliLibEInteractionType_FIGHT = 1,
    pliLibEInteractionType_GENERAL_NEAR = 2,
    pliLibEInteractionType_GENERAL_FAR = 3,
    pliLibEInteractionType_SETQUEST = 4,
    pliLibEInteractionType_EXIT = 5,
};

// The last row gives NONE for an unknown name, so a misspelt kind never turns into one of the real
// kinds.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEInteractionTypeEnumDict[] = {
    {"NONE", pliLibEInteractionType_NONE},
    {"FIGHT", pliLibEInteractionType_FIGHT},
    {"GENERAL_NEAR", pliLibEInteractionType_GENERAL_NEAR},
    {"GENERAL_FAR", pliLibEInteractionType_GENERAL_FAR},
    {"SETQUEST", pliLibEInteractionType_SETQUEST},
    {"EXIT", pliLibEInteractionType_EXIT},
    {nullptr, pliLibEInteractionType_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEInteractionType)
{
    return pliLibEInteractionTypeEnumDict;
}
} // namespace ZendelGame
