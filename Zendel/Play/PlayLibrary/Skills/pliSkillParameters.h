#pragma once
// pliSkillParameters: what launching a skill costs (concentration, rage and
// life, each scaled by the launcher's cost multiplier, and items of the game
// state's inventory), whether it needs a target, and how the fight resolves
// its attacks: the damage shares and attributes, the chances and multipliers
// of secondary results and the reactions the target may answer with. Stored
// in place in every skill.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Fights/pliLibEImpactClass.h"

namespace ZendelGame
{
#define pliSkillParameters_FIELDS(F)                                                                                   \
    F(0, concentrationCost, zdLibFloat, Optional, 0.0f)                                                                \
    F(4, rageCost, zdLibFloat, Optional, 0.0f)                                                                         \
    F(8, lifeCost, zdLibFloat, Optional, 0.0f)                                                                         \
    F(12, itemId, zdLibString, Optional, "")                                                                           \
    F(16, itemCost, zdLibUnsignedInt, Optional, 0u)                                                                    \
    F(20, needTarget, zdLibBool, Optional, false)                                                                      \
    F(24, damagePhyMult, zdLibFloat, Optional, 0.0f)                                                                   \
    F(28, damageElecMult, zdLibFloat, Optional, 0.0f)                                                                  \
    F(32, damageFireMult, zdLibFloat, Optional, 0.0f)                                                                  \
    F(36, powerMult, zdLibFloat, Optional, 1.0f)                                                                       \
    F(40, impactClass, zdLibEnum<pliLibEImpactClass>, Optional, pliLibEImpactClass_NONE)                               \
    F(44, criticChance, zdLibFloat, Optional, 0.0f)                                                                    \
    F(48, stunChance, zdLibFloat, Optional, 0.0f)                                                                      \
    F(52, poisonChance, zdLibFloat, Optional, 0.0f)                                                                    \
    F(56, vulnChance, zdLibFloat, Optional, 0.0f)                                                                      \
    F(60, bleedChance, zdLibFloat, Optional, 0.0f)                                                                     \
    F(64, projectChance, zdLibFloat, Optional, 0.0f)                                                                   \
    F(68, criticNatMult, zdLibFloat, Optional, 1.0f)                                                                   \
    F(72, stunNatMult, zdLibFloat, Optional, 1.0f)                                                                     \
    F(76, poisonNatMult, zdLibFloat, Optional, 1.0f)                                                                   \
    F(80, vulnNatMult, zdLibFloat, Optional, 1.0f)                                                                     \
    F(84, bleedNatMult, zdLibFloat, Optional, 1.0f)                                                                    \
    F(88, projectNatMult, zdLibFloat, Optional, 1.0f)                                                                  \
    F(92, targetDodgeMult, zdLibFloat, Optional, 1.0f)                                                                 \
    F(96, targetParryMult, zdLibFloat, Optional, 1.0f)                                                                 \
    F(100, targetEvadeMult, zdLibFloat, Optional, 1.0f)                                                                \
    F(104, targetDeflectMult, zdLibFloat, Optional, 1.0f)                                                              \
    F(108, targetCounterMult, zdLibFloat, Optional, 1.0f)                                                              \
    F(112, parryAllowed, zdLibBool, Optional, true)                                                                    \
    F(116, parryRangedAllowed, zdLibBool, Optional, false)                                                             \
    F(120, parryElecAllowed, zdLibBool, Optional, false)                                                               \
    F(124, parryAtt2Allowed, zdLibBool, Optional, false)                                                               \
    F(128, counterAllowed, zdLibBool, Optional, true)                                                                  \
    F(132, dodgeAllowed, zdLibBool, Optional, true)                                                                    \
    F(136, fromBehindAllowed, zdLibBool, Optional, true)                                                               \
    F(140, damageAttribute, zdLibEnum<pliLibECharacterAttribute>, Optional, pliLibECharacterAttribute_NONE)            \
    F(144, criticalAttribute, zdLibEnum<pliLibECharacterAttribute>, Optional, pliLibECharacterAttribute_NONE)          \
    F(148, targetAvoidBonusAttribute, zdLibEnum<pliLibECharacterAttribute>, Optional, pliLibECharacterAttribute_NONE)  \
    F(152, targetResistAttribute, zdLibEnum<pliLibECharacterAttribute>, Optional, pliLibECharacterAttribute_NONE)
ZD_LIB_PLAIN_TYPE(pliSkillParameters, 156);
struct pliSkillParameters : pliSkillParameters_Base
{
    // What the launch check answers for the costs: 0 when the character can
    // pay them, else the first unpaid gauge in the order concentration, rage,
    // life (see pliESkillLaunchFailure). Each cost is scaled by (1 + the
    // launcher's multiplier of that cost); a cost equal to the points is
    // affordable.
    int32_t checkCosts(float concentration, float concentrationCostMult, float rage, float rageCostMult, float life,
                       float lifeCostMult) const;
    // True when an inventory holding `count` items of the skill's item (or
    // the item in unlimited quantity) pays the item cost; true when the skill
    // costs no item.
    bool isItemCostPaid(uint32_t count, bool unlimited) const;
};
} // namespace ZendelGame
