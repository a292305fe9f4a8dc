#pragma once
// pliLibraryQuestItem: a quest: its ways by name, a description text, a
// chapter number, and whether a new game starts with it ACTIVE.

#include "Play/PlayLibrary/Quests/pliLibraryQuestWay.h"

namespace ZendelGame
{
#define pliLibraryQuestItem_FIELDS(F)                                                                                  \
    F(44, isActiveByDefault, zdLibBool, Optional, false)                                                               \
    F(48, questDesc, zdLibString, Optional, "")                                                                        \
    F(52, questWays, zdLibHashMap<zdLibArray<pliLibraryQuestWay>>)                                                     \
    F(84, chapter, zdLibUnsignedInt, Optional, 0)
ZD_LIB_DERIVED_TYPE(pliLibraryQuestItem, pliLibraryQuestElement, 88);
struct pliLibraryQuestItem : pliLibraryQuestItem_Base
{
};
} // namespace ZendelGame
