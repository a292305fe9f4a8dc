#pragma once
// pliBodyRestrictionDesc: a body restriction that holds its data: the list of its
// bone sites. A character's body constraints embed one, or the look-at
// library keeps one under a key (pliBodyRestrictionEntry).

#include "Play/PlayLibrary/Bodies/pliBodyRestrictionBase.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestriction.h"

namespace ZendelGame
{
#define pliBodyRestrictionDesc_FIELDS(F) F(4, boneSites, zdLibArray<pliBodyBoneSiteRestriction>)
ZD_LIB_DERIVED_TYPE(pliBodyRestrictionDesc, pliBodyRestrictionBase, 12);
struct pliBodyRestrictionDesc : pliBodyRestrictionDesc_Base
{
};
} // namespace ZendelGame
