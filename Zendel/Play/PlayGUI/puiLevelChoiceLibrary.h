#pragma once
// puiLevelChoiceLibrary: the root of the level-choice library
// ("library_levelchoice.zli"): the levels the level choice lists, and a
// second list in the same form that the file may hold (the interface does
// not read it).

#include "Play/PlayGUI/puiLevelChoiceEntry.h"

namespace ZendelGame
{
#define puiLevelChoiceLibrary_FIELDS(F)                                                                                \
    F(0, levels, zdLibArray<puiLevelChoiceEntry>)                                                                      \
    F(8, debugLevels, zdLibArray<puiLevelChoiceEntry>)
ZD_LIB_PLAIN_TYPE(puiLevelChoiceLibrary, 16);
struct puiLevelChoiceLibrary : puiLevelChoiceLibrary_Base
{
    static constexpr const char* kFileName = "library_levelchoice.zli";

    // The level-choice library now loaded, or null.
    static puiLevelChoiceLibrary* getCurrent();
};
} // namespace ZendelGame
