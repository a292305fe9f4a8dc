#pragma once
// pliSkillEffectInterrupt: stops the character's current skill (every
// running skill with interruptAll) and its actions up to priority.

#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"

namespace ZendelGame
{
#define pliSkillEffectInterrupt_FIELDS(F)                                                                              \
    F(44, interruptAll, zdLibBool, Optional, false)                                                                    \
    F(48, priority, zdLibEnum<pliLibEActionAnimationPriority>, Optional, pliLibEActionAnimationPriority_VERY_HIGH)
ZD_LIB_DERIVED_TYPE(pliSkillEffectInterrupt, pliSkillEffect, 52);
struct pliSkillEffectInterrupt : pliSkillEffectInterrupt_Base
{
};
} // namespace ZendelGame
