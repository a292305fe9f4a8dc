/*
 * Lays out the record of a skill condition that compares one attribute with a fixed number; it
 * holds data only, and the comparison itself is done by the code that reads it.
 */
#pragma once
// pliSkillCondition_CharacterAttribute: an attribute of the launching
// character (or of its target with onTarget) compared with a value.

#include "Play/PlayLibrary/Skills/pliSkillCondition.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Conditions/pliLibEComparatorType.h"

namespace ZendelGame
{
// Offsets start at 4 because the base's type word fills bytes 0 to 3. No field has a default, so
// data must give all four.
#define pliSkillCondition_CharacterAttribute_FIELDS(F)                                                                 \
    F(4, attribute, zdLibEnum<pliLibECharacterAttribute>, Required)                                                    \
    F(8, comp, zdLibEnum<pliLibEComparatorType>, Required)                                                             \
    F(12, value, zdLibFloat, Required)                                                                                 \
    F(16, onTarget, zdLibBool, Required)
ZD_LIB_DERIVED_TYPE(pliSkillCondition_CharacterAttribute, pliSkillCondition, 20);
struct pliSkillCondition_CharacterAttribute : pliSkillCondition_CharacterAttribute_Base
{
};
} // namespace ZendelGame
