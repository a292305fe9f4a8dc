#pragma once
// pliBodyBoneSiteDefinition: one bone site of a body definition: its name
// within the body (by which restrictions address it), the engine node of the
// bone (such as "Bip01_Head-node"), the name of its parent site ("NONE" for
// none) and its optional yaw and pitch limits. A site's index is its place in
// the definition's "boneSites" array.

#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinitionConstraints.h"

namespace ZendelGame
{
#define pliBodyBoneSiteDefinition_FIELDS(F)                                                                            \
    F(0, parent, zdLibString, Optional, "NONE")                                                                        \
    F(4, name, zdLibString, Required)                                                                                  \
    F(8, node, zdLibString, Required)                                                                                  \
    F(12, constraints, zdLibSubElementPtr<pliBodyBoneSiteDefinitionConstraints>)
ZD_LIB_PLAIN_TYPE(pliBodyBoneSiteDefinition, 16);
struct pliBodyBoneSiteDefinition : pliBodyBoneSiteDefinition_Base
{
};
} // namespace ZendelGame
