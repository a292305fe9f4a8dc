#pragma once
// pliDescriptionValueSkill: a description value showing a figure of the skill
// of the context (its range, area or costs).

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"
#include "Play/PlayLibrary/Descriptions/pliLibEDecriptionSkillType.h"

namespace ZendelGame
{
#define pliDescriptionValueSkill_FIELDS(F) F(12, type, zdLibEnum<pliLibEDecriptionSkillType>, Required)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueSkill, pliDescriptionValueBase, 16);
struct pliSkill;
struct pliDescriptionValueSkill : pliDescriptionValueSkill_Base
{
    // The figure of the context's skill definition: its range (no value when
    // negative), its area radius or angle (only for a skill aimed at an
    // area, and when positive), a damage factor or a cost (when positive).
    // Without a skill the result keeps 0 and the definition's unit.
    static void compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                        pliDescriptionValueResult* result);
    // The skill definition handed as a library-element parameter, or null.
    static const pliSkill* findSkill(const pliConditionContext& context);
};
} // namespace ZendelGame
