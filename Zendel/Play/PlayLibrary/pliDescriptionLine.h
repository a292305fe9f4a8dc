#pragma once
// pliDescriptionLine: one description line: the localisation key of its text,
// the key of its short main-value text (both may hold value placeholders,
// "@VALUE0" being the first computed value) and the values it shows.

#include "Play/PlayLibrary/pliDescriptionEntryBase.h"

namespace ZendelGame
{
// "values" holds pointers to value definitions (records with a type word);
// until their base type is declared here they are held as any virtual record.
#define pliDescriptionLine_FIELDS(F)                                                                                   \
    F(8, text, zdLibString, Optional, "")                                                                              \
    F(12, mainValueText, zdLibString, Optional, "@VALUE0")                                                             \
    F(16, values, zdLibPtrArray<zdLibBaseElement>)
ZD_LIB_DERIVED_TYPE(pliDescriptionLine, pliDescriptionEntryBase, 24);
struct pliDescriptionLine : pliDescriptionLine_Base
{
};
} // namespace ZendelGame
