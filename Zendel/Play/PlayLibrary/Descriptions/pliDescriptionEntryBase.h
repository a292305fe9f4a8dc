#pragma once
// pliDescriptionEntryBase: the polymorphic element of every list of
// description entries (tooltips, information panes, the character sheet):
// an entry shown only while its optional condition set holds. Lists of
// entries are pointer arrays, each entry carrying its own type word.

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"

namespace ZendelGame
{
#define pliDescriptionEntryBase_FIELDS(F) F(4, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)
ZD_LIB_VIRTUAL_TYPE(pliDescriptionEntryBase, 8);
struct pliDescriptionEntryBase : pliDescriptionEntryBase_Base
{
};
} // namespace ZendelGame
