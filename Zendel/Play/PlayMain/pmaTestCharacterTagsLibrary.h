#pragma once
// pmaTestCharacterTagsLibrary: the root of the test character-tags library,
// the character definitions the character-tags test level shows in rows. The
// game never loads it at start-up; it exists once loaded by name through the
// game interface.

#include "Play/PlayMain/pmaTestCharacterTag.h"

namespace ZendelGame
{
#define pmaTestCharacterTagsLibrary_FIELDS(F) F(0, characters, zdLibArray<pmaTestCharacterTag>)
ZD_LIB_PLAIN_TYPE(pmaTestCharacterTagsLibrary, 8);
struct pmaTestCharacterTagsLibrary : pmaTestCharacterTagsLibrary_Base
{
    // The library now loaded, or null.
    static pmaTestCharacterTagsLibrary* getLoaded();
};
} // namespace ZendelGame
