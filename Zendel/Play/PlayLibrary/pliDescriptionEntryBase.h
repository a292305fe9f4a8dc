#pragma once
// pliDescriptionEntryBase: the polymorphic element of every list of
// description entries (tooltips, information panes, the character sheet):
// an entry shown only while its optional condition set holds. Lists of
// entries are pointer arrays, each entry carrying its own type word.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// "conditionSet" points to a condition-set record of the script library (a
// record with a type word); until that type is declared here it is held as
// any virtual record, so it is still written, relocated and validated.
#define pliDescriptionEntryBase_FIELDS(F) F(4, conditionSet, zdLibSubElementPtr<zdLibBaseElement>)
ZD_LIB_VIRTUAL_TYPE(pliDescriptionEntryBase, 8);
struct pliDescriptionEntryBase : pliDescriptionEntryBase_Base
{
};
} // namespace ZendelGame
