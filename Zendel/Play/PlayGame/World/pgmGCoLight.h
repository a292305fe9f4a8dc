#pragma once
// pgmGCoLight ("GameLight"): a placed light. Beside the placement it keeps
// the light's colour (0-255 whole numbers), attenuation, intensity, whether
// it shines and whether it is the one light that forces the cascaded
// shadows. The default copy never holds that role: copying into it,
// capturing it and reading level data clear the flag.

#include "Play/PlayGame/World/pgmGCoGameplayObjectBase.h"

namespace ZendelGame
{
struct pgmLightState
{
    CommonCore::zdVec3 color{0.0f, 0.0f, 0.0f};
    CommonCore::zdVec3 attenuation{500.0f, 800.0f, 0.0f};
    float intensity = 1.0f;
    bool on = true;
    bool forcedCascade = false;
};

class pgmGCoLight : public pgmGCoGameplayObjectBase
{
    GCO_DECLARE_CLASS()

public:
    using pgmGCoGameplayObjectBase::pgmGCoGameplayObjectBase;
    // Switched off first: a light that forced the cascaded shadows gives
    // the role up.
    ~pgmGCoLight() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // --- overrides
    // Both light states go along; the target's default does not force.
    bool copyInto(gcoGameObject* target) const override;
    // Section "GameLight" version 4 with the default state, then the base.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Section "GameLight" version 3 with the current state (written to the
    // engine when read), then the base.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // Switching off a light that forces the cascaded shadows clears the
    // role (whoever holds it then), then the component part.
    void applyEnabled(bool enabled) override;
    void applyCurrent() override;
    void applyDefault() override;
    void captureCurrent() override;
    void captureDefault() override;
    void resetToDefault(bool apply) override;
    void keepAsDefault() override;

    // Writes colour, attenuation, intensity and "StopTraversal" (not on) to
    // the light, then takes or gives up the forced-cascade role.
    void applyLightState(const pgmLightState& state);
    // The light as the engine shows it (the defaults while disabled or
    // without light), colour in 0-255 whole numbers.
    pgmLightState readLightState() const;

    // The current state, refreshed from the engine first; writing it pushes
    // it to the engine when asked.
    const pgmLightState& getCurrentLightState();
    void setCurrentLightState(const pgmLightState& state, bool apply);
    const pgmLightState& peekCurrentLightState() const { return m_current; }
    const pgmLightState& getDefaultLightState() const { return m_default; }
    // The default never forces the cascaded shadows.
    void setDefaultLightState(const pgmLightState& state);

private:
    pgmLightState m_current;
    pgmLightState m_default;
};
} // namespace ZendelGame
