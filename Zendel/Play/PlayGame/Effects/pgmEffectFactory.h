#pragma once
// pgmEffectFactory: makes the running effect for an effect definition and
// takes it back; the only way effects are made and freed. One lives in the
// effect manager. It counts what it makes and releases, for the debug
// display of live effects.
//
// Kinds it makes: an effect set (and a named entry of the effects library,
// which is one) makes a pgmEffectSet; each character-state skill effect
// (pliSkillEffectX) makes its pgmEffectSkillX (the generic typed state a
// pgmEffectSkillSetState), the loot effect a pgmEffectLoot, the impact a
// pgmEffectImpact, the impactor (a set) a pgmEffectImpactor, a link to a
// library entry a pgmEffectLink, and the direct damage, area and tick
// effects (sets by their definition) a pgmEffectDirectDamage, pgmEffectAOE
// and pgmEffectTick; the reward and story kinds their pgmEffectX (gold,
// cutscene, quick info, attitude, reputation, counter, create and destroy
// actor, input mode, companions' teleport), and the state icon and the
// payment, sets by their definition, a pgmEffectDisplayStateIcon and a
// pgmEffectPay; the camera shake (a set) and the node visibility their
// pgmEffectCameraShake and pgmEffectSetNodeVisible; the shader pass mask a
// pgmEffectShaderInstanceModifyPassMask; the shader parameter,
// the screen filter and a plain environment their pgmEffectShaderParam,
// pgmEffectScreenFilter and pgmEffectEnvironnement; the sound and voice
// effects a pgmEffectSound and pgmEffectVoice. Every other definition
// type makes nothing (null) until its running class exists.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmCondition;
class pgmEffect;
struct pliCommandCondition;
struct pliEffect;

class pgmEffectFactory
{
public:
    pgmEffectFactory() = default;
    pgmEffectFactory(const pgmEffectFactory&) = delete;
    pgmEffectFactory& operator=(const pgmEffectFactory&) = delete;

    // The effect manager's factory; null without manager.
    static pgmEffectFactory* get();

    // Null for a null definition, a type without running class, no memory,
    // or a refused binding (kept when the effect manager's debug draw is on).
    pgmEffect* createEffect(const pliEffect* definition);
    // Destroys and frees an effect this factory made; null is ignored.
    void releaseEffect(pgmEffect* effect);

    // The start condition for a condition definition; null for none or
    // when the host refuses the memory.
    pgmCondition* createCondition(const pliCommandCondition* definition);
    // Destroys and frees a condition this factory made; null is ignored.
    void releaseCondition(pgmCondition* condition);

    int32_t getEffectsMade() const { return m_effectsMade; }
    int32_t getEffectsReleased() const { return m_effectsReleased; }
    // Made minus released.
    int32_t getLiveEffectCount() const { return m_effectsMade - m_effectsReleased; }

    // Conditions made minus released.
    int32_t getLiveConditionCount() const { return m_conditionsMade - m_conditionsReleased; }

private:
    int32_t m_effectsMade = 0;
    int32_t m_effectsReleased = 0;
    int32_t m_conditionsMade = 0;
    int32_t m_conditionsReleased = 0;
};
} // namespace ZendelGame
