#pragma once
// pliLibraryQuestStep: a step of a quest way: its state records, tested in
// order while the step is ACTIVE, and whether its counter is meant to be
// shown. The quest log keeps one counter per Counter condition of the step,
// numbered in the order of the records and, within a record, of its
// conditions.

#include "Play/PlayLibrary/Quests/pliLibraryQuestElement.h"
#include "Play/PlayLibrary/Quests/pliLibraryQuestState.h"

namespace ZendelGame
{
#define pliLibraryQuestStep_FIELDS(F)                                                                                  \
    F(44, isCounterVisible, zdLibBool, Optional, false)                                                                \
    F(48, states, zdLibArray<pliLibraryQuestState>)
ZD_LIB_DERIVED_TYPE(pliLibraryQuestStep, pliLibraryQuestElement, 56);
struct pliLibraryQuestStep : pliLibraryQuestStep_Base
{
    // The number of Counter conditions in all the step's state records (null
    // entries and other kinds are not counted); 0 for null.
    static uint32_t countCounterConditions(const pliLibraryQuestStep* step);
    // The first state record whose `to` is the state, or null.
    const pliLibraryQuestState* findStateRecord(int32_t state) const;
};
} // namespace ZendelGame
