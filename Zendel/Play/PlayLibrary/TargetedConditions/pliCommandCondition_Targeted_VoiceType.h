#pragma once
// pliCommandCondition_Targeted_VoiceType: whether a character's definition has a voice.

#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/Characters/pliLibEVoiceType.h"

namespace ZendelGame
{
#define pliCommandCondition_Targeted_VoiceType_FIELDS(F) F(28, value, zdLibEnum<pliLibEVoiceType>, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Targeted_VoiceType, pliCommandCondition_Targeted, 32);
struct pliCommandCondition_Targeted_VoiceType : pliCommandCondition_Targeted_VoiceType_Base
{
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's question about one actor.
    static bool testActor(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                          gcoGameObject* actor);
};
} // namespace ZendelGame
