#pragma once
// pliDescriptionValueAttribute: a description value showing a character
// attribute (numbered as pliLibECharacterAttribute): the current value of the
// attribute in the character state of the context, or else the sum of the
// matching attribute bonuses among the effects of the context's item.

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

namespace ZendelGame
{
#define pliDescriptionValueAttribute_FIELDS(F) F(12, type, zdLibEnum<pliLibECharacterAttribute>, Required)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueAttribute, pliDescriptionValueBase, 16);
struct pliDescriptionValueAttribute : pliDescriptionValueAttribute_Base
{
    // The attribute's current value in the context's character state, else
    // in the state of the context's player; else the sum of the context's
    // item bonuses to that attribute (pliSkillEffectAddBonus), no value when
    // there is none.
    static void compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                        pliDescriptionValueResult* result);
};
} // namespace ZendelGame
