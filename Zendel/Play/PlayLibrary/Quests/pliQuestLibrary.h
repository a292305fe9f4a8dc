#pragma once
// pliQuestLibrary: the root record of the quest library
// ("library_quests.zli"): every quest, each split into ways and each way into
// steps. The library manager makes the loaded root the current instance of
// this type; the lookups read that instance (null while none is loaded) and
// return pointers into the image, valid until the library is reloaded.
//
// Names are matched by hash, then by exact case-sensitive text. The order of
// the arrays is part of the data: where names repeat, the element met first
// (quests, then their ways, then their steps, each in array order) wins.

#include "Play/PlayLibrary/Quests/pliLibraryQuestItem.h"

namespace ZendelGame
{
#define pliQuestLibrary_FIELDS(F) F(0, quests, zdLibHashMap<zdLibArray<pliLibraryQuestItem>>)
ZD_LIB_PLAIN_TYPE(pliQuestLibrary, 32);
struct pliQuestLibrary : pliQuestLibrary_Base
{
    // The file the quest library is loaded from.
    static constexpr const char* kFileName = "library_quests.zli";

    static pliQuestLibrary* getLoaded();

    static pliLibraryQuestItem* findQuest(const char* name);
    // The first way of that name, searching the quests in array order.
    static pliLibraryQuestWay* findQuestWay(const char* name);
    // The first step of that name, searching the quests and within each its
    // ways in array order.
    static pliLibraryQuestStep* findQuestStep(const char* name);
    // The quest, else the way, else the step of that name.
    static pliLibraryQuestElement* findQuestElement(const char* name);

    // The name-uniqueness pass run after the libraries load and when the
    // quest library is reloaded: visits every quest, then its ways, then
    // their steps, and notes each non-empty name once. Repeated names are
    // skipped silently (the lookups resolve them by their search order); the
    // library is not changed. Answers the number of distinct names noted.
    static uint32_t checkNameUniqueness();
};
} // namespace ZendelGame
