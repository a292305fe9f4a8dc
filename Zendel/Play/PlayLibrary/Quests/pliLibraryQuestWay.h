#pragma once
// pliLibraryQuestWay: one way of a quest (the quest can be solved along
// several), with its steps by name; the order of the steps is part of the
// data.

#include "Play/PlayLibrary/Quests/pliLibraryQuestStep.h"

namespace ZendelGame
{
#define pliLibraryQuestWay_FIELDS(F) F(44, questSteps, zdLibHashMap<zdLibArray<pliLibraryQuestStep>>)
ZD_LIB_DERIVED_TYPE(pliLibraryQuestWay, pliLibraryQuestElement, 76);
struct pliLibraryQuestWay : pliLibraryQuestWay_Base
{
};
} // namespace ZendelGame
