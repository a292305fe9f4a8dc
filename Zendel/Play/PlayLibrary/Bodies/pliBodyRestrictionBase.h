#pragma once
// pliBodyRestrictionBase: the base of the body restrictions: either the
// restriction itself or a link to one of the look-at library. The kinds
// derive from it; it holds nothing but its type word.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliBodyRestrictionBase_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(pliBodyRestrictionBase, 4);
struct pliBodyRestrictionBase : pliBodyRestrictionBase_Base
{
};
} // namespace ZendelGame
