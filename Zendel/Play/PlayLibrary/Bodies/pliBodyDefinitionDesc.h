#pragma once
// pliBodyDefinitionDesc: a body definition that holds its data: the list of its
// bone sites. A character's body constraints embed one, or the look-at
// library keeps one under a key (pliBodyDefinitionEntry).

#include "Play/PlayLibrary/Bodies/pliBodyDefinitionBase.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinition.h"

namespace ZendelGame
{
#define pliBodyDefinitionDesc_FIELDS(F) F(4, boneSites, zdLibArray<pliBodyBoneSiteDefinition>)
ZD_LIB_DERIVED_TYPE(pliBodyDefinitionDesc, pliBodyDefinitionBase, 12);
struct pliBodyDefinitionDesc : pliBodyDefinitionDesc_Base
{
};
} // namespace ZendelGame
