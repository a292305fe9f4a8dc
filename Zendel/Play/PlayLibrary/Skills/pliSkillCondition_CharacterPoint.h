#pragma once
// pliSkillCondition_CharacterPoint: a gauge (life, rage, concentration) or the
// level of the launching character (or of its target with onTarget) compared
// with a value; with percent the gauges are read as ratios of their maxima
// and the value as a percentage.

#include "Play/PlayLibrary/Skills/pliSkillCondition.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterPoint.h"
#include "Play/PlayLibrary/Conditions/pliLibEComparatorType.h"

namespace ZendelGame
{
#define pliSkillCondition_CharacterPoint_FIELDS(F)                                                                     \
    F(4, point, zdLibEnum<pliLibECharacterPoint>, Required)                                                            \
    F(8, comp, zdLibEnum<pliLibEComparatorType>, Required)                                                             \
    F(12, value, zdLibFloat, Required)                                                                                 \
    F(16, percent, zdLibBool, Optional, false)                                                                         \
    F(20, onTarget, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_CharacterPoint, pliSkillCondition, 24);
struct pliSkillCondition_CharacterPoint : pliSkillCondition_CharacterPoint_Base
{
};
} // namespace ZendelGame
