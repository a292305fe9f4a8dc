#pragma once
// pgmGCoGameplayObjectSwitch: the part the particle system and the sound
// share: beside the placement one switch (emitting, playing) in a current
// and a default copy, written to and read from the engine by the kind, and
// kept in its own section of the level data and of saved games. Resetting
// to the default always writes the switch to the engine.

#include "Play/PlayGame/World/pgmGCoGameplayObjectBase.h"

namespace ZendelGame
{
class pgmGCoGameplayObjectSwitch : public pgmGCoGameplayObjectBase
{
public:
    // The switch's starting value, its section and its two keys.
    struct Layout
    {
        bool initial;
        const char* section;
        const char* defaultKey;
        const char* currentKey;
    };
    pgmGCoGameplayObjectSwitch(Zendel::zdiEngineId engineComponent, const Layout& layout);

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    // The switch's section (version 1) with the default, then the base.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The switch's section (version 1) with the current value, then the
    // base; a read value is written to the engine (see onStateRead).
    bool serializeState(Zendel::zdiArchive& archive) override;
    void applyCurrent() override;
    void applyDefault() override;
    void captureCurrent() override;
    void captureDefault() override;
    // The base part, current = default, written whatever the flag.
    void resetToDefault(bool apply) override;
    void keepAsDefault() override;

    // The current value, refreshed from the engine first; writing it
    // pushes it to the engine when asked.
    bool getCurrentSwitch();
    void setCurrentSwitch(bool value, bool apply);
    bool getDefaultSwitch() const { return m_default; }
    // The stored current value, without asking the engine.
    bool peekCurrentSwitch() const { return m_current; }
    void setDefaultSwitch(bool value) { m_default = value; }

protected:
    // Writes the value to the engine (nothing while disabled or missing).
    virtual void writeSwitch(bool value) = 0;
    // The engine's value (the kind's default while disabled or missing).
    virtual bool readSwitch() const = 0;
    // A saved value was read: the kind writes what it must.
    virtual void onStateRead() = 0;

private:
    const Layout& m_layout;
    bool m_current;
    bool m_default;
};

// The property callbacks of a kind T's switch: the current copy refreshed
// from the engine when read and pushed to it when written, the default copy
// as stored.
template <typename T> struct pgmGCoGameplayObjectSwitchProperties
{
    static bool getCurrent(bool* out, gcoGameObject** object, int32_t)
    {
        T* owner = gcoInstanceAs<T>(object);
        if (!owner || !out)
            return false;
        *out = owner->getCurrentSwitch();
        return true;
    }
    static bool setCurrent(gcoGameObject** object, const bool* value, int32_t)
    {
        T* owner = gcoInstanceAs<T>(object);
        if (!owner || !value)
            return false;
        owner->setCurrentSwitch(*value, true);
        return true;
    }
    static bool getDefault(bool* out, gcoGameObject** object, int32_t)
    {
        T* owner = gcoInstanceAs<T>(object);
        if (!owner || !out)
            return false;
        *out = owner->getDefaultSwitch();
        return true;
    }
    static bool setDefault(gcoGameObject** object, const bool* value, int32_t)
    {
        T* owner = gcoInstanceAs<T>(object);
        if (!owner || !value)
            return false;
        owner->setDefaultSwitch(*value);
        return true;
    }
};
} // namespace ZendelGame
