#pragma once
// pliLibraryCredits: the root record of the credits library
// ("library_credits.zli"): the pages in display order. Its tag is the effect
// library's, as the data has it.

#include "Play/PlayLibrary/General/pliLibraryCreditsPageItem.h"

namespace ZendelGame
{
#define pliLibraryCredits_FIELDS(F) F(0, pages, zdLibArray<pliLibraryCreditsPageItem>)
ZD_LIB_PLAIN_TYPE(pliLibraryCredits, 8);
struct pliLibraryCredits : pliLibraryCredits_Base
{
    static constexpr const char* kFileName = "library_credits.zli";

    // The credits library now loaded, or null.
    static pliLibraryCredits* getCurrent();
};
} // namespace ZendelGame
