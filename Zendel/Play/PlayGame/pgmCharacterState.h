#pragma once
// pgmCharacterState: the component that carries a character's numbers: its
// attributes, its life, concentration and rage gauges and its level. Fights,
// skills and effects read and change them; the launch check of a skill
// compares them with the skill's costs and conditions.
//
// An attribute reads (base + bonus) x (1 + factor): additive contributions
// add to the bonus, multipliers add (multiplier - 1) to the factor.
// A gauge is clamped to [0, its maximum attribute]; life stops at a floor
// of 1 while the character may not die (the god-mode cheat, or its GOD_MODE
// state allowing it, which is the default).
//
// Registered under the short name "CharacterState".

#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayLibrary/pliLibECharacterAttribute.h"

namespace ZendelGame
{
struct pliSkillParameters;

// One attribute entry.
struct pgmCharacterAttribute
{
    float base = 0.0f;
    float factor = 0.0f;
    float bonus = 0.0f;

    float getValue() const { return (base + bonus) * (1.0f + factor); }
};

class pgmCharacterState : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kAttributeCount = 118;

    using gcoGameComponent::gcoGameComponent;

    // The class record's factory: a state bound to that engine component.
    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    // The object when it is a character state (or of a derived class), else
    // null; null for null.
    static pgmCharacterState* fromObject(gcoGameObject* object);

    // --- attributes (an index outside the table reads 0 and changes nothing)
    float getAttribute(int32_t index) const;
    // The entry of an index, or null outside the table.
    pgmCharacterAttribute* getAttributeEntry(int32_t index);
    void setAttributeBase(int32_t index, float base);

    // --- gauges
    float getLife() const { return m_life; }
    float getConcentration() const { return m_concentration; }
    float getRage() const { return m_rage; }
    float getLifeMax() const { return getAttribute(pliLibECharacterAttribute_LIFE_MAX); }
    float getConcentrationMax() const { return getAttribute(pliLibECharacterAttribute_CONCENTRATION_MAX); }
    float getRageMax() const { return getAttribute(pliLibECharacterAttribute_RAGE_MAX); }
    // A gauge over its maximum; 0 when the maximum is 0.
    float getLifeRatio() const { return ratio(m_life, getLifeMax()); }
    float getConcentrationRatio() const { return ratio(m_concentration, getConcentrationMax()); }
    float getRageRatio() const { return ratio(m_rage, getRageMax()); }

    // Life becomes min(value, maximum), at least 0, and at least the floor
    // (1 while the character may not die) when it would fall below the
    // floor + 0.001. Nothing when value is the current life.
    void setLife(float value);
    // min(value, maximum), at least 0; nothing when value is the gauge.
    void setConcentration(float value);
    void setRage(float value);

    // The GOD_MODE state: whether the character may not die (the default).
    bool isGodModeAllowed() const { return m_godModeAllowed; }
    void setGodModeAllowed(bool allowed) { m_godModeAllowed = allowed; }
    bool getCheatGodMode() const { return m_cheatGodMode; }
    void setCheatGodMode(bool on) { m_cheatGodMode = on; }
    // Life exactly 0 for a character that may die.
    bool isDead() const;

    // --- level
    int32_t getLevel() const { return m_level; }
    void setLevel(int32_t level) { m_level = level; }

    // --- skill costs
    // A cost of the skill scaled by (1 + the matching cost multiplier); 0
    // without parameters.
    float getSkillConcentrationCost(const pliSkillParameters* parameters) const;
    float getSkillRageCost(const pliSkillParameters* parameters) const;
    float getSkillLifeCost(const pliSkillParameters* parameters) const;
    // 0 when the gauges pay the scaled costs, else the launch failure of the
    // first that does not, in the order concentration, rage, life.
    int32_t checkSkillCosts(const pliSkillParameters* parameters) const;

private:
    static float ratio(float value, float maximum) { return maximum != 0.0f ? value / maximum : 0.0f; }
    // The lowest life the character can have.
    float lifeFloor() const { return (m_cheatGodMode || m_godModeAllowed) ? 1.0f : 0.0f; }

    pgmCharacterAttribute m_attributes[kAttributeCount];
    float m_life = 0.0f;
    float m_concentration = 0.0f;
    float m_rage = 0.0f;
    int32_t m_level = 0;
    bool m_cheatGodMode = false;
    bool m_godModeAllowed = true;
};
} // namespace ZendelGame
