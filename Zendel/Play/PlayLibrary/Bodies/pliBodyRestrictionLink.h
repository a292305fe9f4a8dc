#pragma once
// pliBodyRestrictionLink: a reference by key to a body restriction kept in the
// look-at library; pliLookAtLibrary::resolveBodyRestriction follows it (once:
// what it names is always a Desc).

#include "Play/PlayLibrary/Bodies/pliBodyRestrictionBase.h"

namespace ZendelGame
{
#define pliBodyRestrictionLink_FIELDS(F) F(4, id_restriction, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliBodyRestrictionLink, pliBodyRestrictionBase, 8);
struct pliBodyRestrictionLink : pliBodyRestrictionLink_Base
{
};
} // namespace ZendelGame
