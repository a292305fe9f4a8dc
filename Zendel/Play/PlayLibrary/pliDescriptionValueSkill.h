#pragma once
// pliDescriptionValueSkill: a description value showing a figure of the skill
// of the context (its range, area or costs).

#include "Play/PlayLibrary/pliDescriptionValueBase.h"
#include "Play/PlayLibrary/pliLibEDecriptionSkillType.h"

namespace ZendelGame
{
#define pliDescriptionValueSkill_FIELDS(F) F(12, type, zdLibEnum<pliLibEDecriptionSkillType>, Required)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueSkill, pliDescriptionValueBase, 16);
struct pliDescriptionValueSkill : pliDescriptionValueSkill_Base
{
};
} // namespace ZendelGame
