#pragma once
// pliRandomSkill: one weighted entry of a random-skill behaviour: a skill of
// the skill library by id, or a skill purpose.

#include "Game/GameLibrary/gliLibInstanciableElt.h"
#include "Play/PlayLibrary/Skills/pliLibESkillPurpose.h"

namespace ZendelGame
{
#define pliRandomSkill_FIELDS(F)                                                                                       \
    F(4, id_skill, zdLibString, Optional, "")                                                                          \
    F(8, purpose, zdLibEnum<pliLibESkillPurpose>, Optional, pliLibESkillPurpose_NONE)                                  \
    F(12, weight, zdLibUnsignedInt, Optional, 0u)
ZD_LIB_DERIVED_TYPE(pliRandomSkill, gliLibInstanciableElt, 16);
struct pliRandomSkill : pliRandomSkill_Base
{
    // No id, no purpose and no weight: the entry says nothing.
    bool isEmpty() const { return id_skill.isEmpty() && purpose.m_value == 0 && weight.m_value == 0; }
};
} // namespace ZendelGame
