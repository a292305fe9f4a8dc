/*
 * Gives a character state its starting typed states and recomputes the bases of its dependent
 * attributes. Both methods write straight into storage passed in by the caller and keep nothing
 * themselves. The main attributes must be up to date before the dependent ones are computed, since
 * the maxima are read from them.
 */
#include "Play/PlayGame/Characters/pgmCharacterStateFormBase.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"

namespace ZendelGame
{
// Writes the stacks only: the state's separate copy of the values read, m_stateValues, has to be
// refreshed by the caller afterwards.
void pgmCharacterStateFormBase::resetStates(pgmValueStack<int32_t>* states)
{
    for (int32_t type = 0; type < kCharacterStateTypeCount; ++type)
        states[type].set(pgmCharacterStateDefault(type));
}

void pgmCharacterStateFormBase::onFormHook(uintptr_t, uintptr_t) {}

void pgmCharacterStateFormBase::computeDependentAttributes(pgmCharacterAttributeTable attributes, pgmGAcCharacter*)
{
    // Takes the full value, not the base: ENDURANCE with base 50, bonus 10 and factor 0.5 gives a
    // LIFE_MAX base of 90, to which LIFE_MAX then applies its own bonus and factor.
    attributes[pliLibECharacterAttribute_LIFE_MAX].base = attributes[pliLibECharacterAttribute_ENDURANCE].getValue();
    attributes[pliLibECharacterAttribute_CONCENTRATION_MAX].base =
        attributes[pliLibECharacterAttribute_MIND].getValue();
    attributes[pliLibECharacterAttribute_RAGE_MAX].base = 100.0f;

    // With a base of 0 a multiplier alone yields 0; an additive bonus of 10 with factor 0.5 reads
    // 15.
    static constexpr int32_t kZeroed[] = {
        pliLibECharacterAttribute_LIFE_REGEN,
        pliLibECharacterAttribute_LIFE_REGEN_NOFIGHT,
        pliLibECharacterAttribute_CONCENTRATION_REGEN,
        pliLibECharacterAttribute_CONCENTRATION_REGEN_NOFIGHT,
        pliLibECharacterAttribute_DEFENSE_PHY,
        pliLibECharacterAttribute_DEFENSE_ELEC,
        pliLibECharacterAttribute_DEFENSE_FIRE,
        pliLibECharacterAttribute_DAMAGE_ABSORB_EVADE,
        pliLibECharacterAttribute_DAMAGE_ABSORB_SHIELD,
        pliLibECharacterAttribute_DAMAGE_MELEE_WEAPON,
        pliLibECharacterAttribute_DAMAGE_MELEE_PUSH,
        pliLibECharacterAttribute_DAMAGE_TECHNO_SHOCK,
        pliLibECharacterAttribute_DAMAGE_TECHNO_ARC,
        pliLibECharacterAttribute_DAMAGE_TECHNO_SHIELD,
        pliLibECharacterAttribute_DAMAGE_TECHNO_CHARGE,
        pliLibECharacterAttribute_DAMAGE_TECHNO_EXPLODE,
        pliLibECharacterAttribute_DAMAGE_ART_FURTIVE,
        pliLibECharacterAttribute_DAMAGE_ART_RANGED,
        pliLibECharacterAttribute_DAMAGE_ART_TRAP,
        pliLibECharacterAttribute_DAMAGE_ART_BOMB,
        pliLibECharacterAttribute_CRITICAL_MELEE_WEAPON,
        pliLibECharacterAttribute_CRITICAL_MELEE_PUSH,
        pliLibECharacterAttribute_CRITICAL_TECHNO_SHOCK,
        pliLibECharacterAttribute_CRITICAL_TECHNO_ARC,
        pliLibECharacterAttribute_CRITICAL_ALL_FROMBEHIND,
        pliLibECharacterAttribute_DODGE,
        pliLibECharacterAttribute_RESIST_REACTION_MELEE_WEAPON_FRONT,
        pliLibECharacterAttribute_RESIST_REACTION_MELEE_WEAPON_BACK,
        pliLibECharacterAttribute_RESIST_REACTION_MELEE_PUSH_FRONT,
        pliLibECharacterAttribute_RESIST_REACTION_MELEE_PUSH_BACK,
        pliLibECharacterAttribute_DANGEROUSNESS,
    };
    for (int32_t index : kZeroed)
        attributes[index].base = 0.0f;
    // Relies on the enumeration's order: an attribute inserted between these two also gets base 1.
    // From 1, a factor of 0.2 reads 1.2.
    for (int32_t index = pliLibECharacterAttribute_DETECTION_VISION_ANGLE;
         index <= pliLibECharacterAttribute_DETECTION_AUDIBILITY; ++index)
        attributes[index].base = 1.0f;
    attributes[pliLibECharacterAttribute_ROTATION_SPEED].base = 1.0f;
    attributes[pliLibECharacterAttribute_BEHAVIOUR_AGGRESSIVITY].base = 0.5f;
    attributes[pliLibECharacterAttribute_BEHAVIOUR_DEFENSIVE].base = 0.5f;
}
} // namespace ZendelGame
