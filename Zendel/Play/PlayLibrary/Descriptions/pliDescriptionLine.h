#pragma once
// pliDescriptionLine: one description line: the localisation key of its text,
// the key of its short main-value text (both may hold value placeholders,
// "@VALUE0" being the first computed value) and the values it shows.

#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"

namespace ZendelGame
{
// "values" holds the value definitions; the placeholder "@VALUEn" shows the
// n-th computed value, counted from 0.
#define pliDescriptionLine_FIELDS(F)                                                                                   \
    F(8, text, zdLibString, Optional, "")                                                                              \
    F(12, mainValueText, zdLibString, Optional, "@VALUE0")                                                             \
    F(16, values, zdLibPtrArray<pliDescriptionValueBase>)
ZD_LIB_DERIVED_TYPE(pliDescriptionLine, pliDescriptionEntryBase, 24);
struct pliDescriptionLine : pliDescriptionLine_Base
{
};
} // namespace ZendelGame
