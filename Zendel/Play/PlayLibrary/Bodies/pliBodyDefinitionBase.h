#pragma once
// pliBodyDefinitionBase: the base of a character's body definitions: either the
// definition itself or a link to one of the look-at library. The kinds
// derive from it; it holds nothing but its type word.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliBodyDefinitionBase_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(pliBodyDefinitionBase, 4);
struct pliBodyDefinitionBase : pliBodyDefinitionBase_Base
{
};
} // namespace ZendelGame
