#pragma once
// pliDiaryLibrary: the root record of the diary library
// ("library_diary.zli"): the diary pages by name. The lookups read the
// loaded instance (null while none is loaded) and return pointers into the
// image, valid until the library is reloaded; they allocate nothing.

#include "Play/PlayLibrary/Quests/pliLibraryDiaryPage.h"

namespace ZendelGame
{
#define pliDiaryLibrary_FIELDS(F) F(0, pages, zdLibHashMap<zdLibArray<pliLibraryDiaryPage>>)
ZD_LIB_PLAIN_TYPE(pliDiaryLibrary, 32);
struct pliDiaryLibrary : pliDiaryLibrary_Base
{
    static constexpr const char* kFileName = "library_diary.zli";

    static pliDiaryLibrary* getLoaded();
    // The page of that name (exact, case-sensitive), or null.
    static pliLibraryDiaryPage* findPage(const char* name);
    // The first page in array order with that id, or null.
    static pliLibraryDiaryPage* findPageById(uint32_t id);
};
} // namespace ZendelGame
