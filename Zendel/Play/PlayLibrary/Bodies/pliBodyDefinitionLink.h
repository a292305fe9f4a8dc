#pragma once
// pliBodyDefinitionLink: a reference by key to a body definition kept in the
// look-at library; pliLookAtLibrary::resolveBodyDefinition follows it (once:
// what it names is always a Desc).

#include "Play/PlayLibrary/Bodies/pliBodyDefinitionBase.h"

namespace ZendelGame
{
#define pliBodyDefinitionLink_FIELDS(F) F(4, id_definition, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliBodyDefinitionLink, pliBodyDefinitionBase, 8);
struct pliBodyDefinitionLink : pliBodyDefinitionLink_Base
{
};
} // namespace ZendelGame
