#pragma once
// The stand-in host's pointer cursor: the mode the interface last set (a
// menu drives the pointer, with the host's two words), the two hidden flags,
// and whether the pointer device is there (unset when it goes, reset when it
// comes back). The cursor is drawn when the platform allows one, the device
// is there, a menu drives it and neither flag hides it.

#include "Interfaces/zdiCursorService.h"

namespace ZendelHost
{
class CursorService final : public Zendel::zdiCursorService
{
public:
    bool menuMode() const { return m_menu; }
    int32_t modeFlags() const { return m_flags; }
    int32_t modeValue() const { return m_value; }
    bool hidden() const { return m_hidden; }
    bool hiddenSecondary() const { return m_hiddenSecondary; }
    bool devicePresent() const { return m_present; }
    int resets() const { return m_resets; }
    int unsets() const { return m_unsets; }
    void setAllowed(bool allowed) { m_allowed = allowed; }
    bool allowed() const { return m_allowed; }
    bool drawn() const { return m_allowed && m_present && m_menu && !m_hidden && !m_hiddenSecondary; }

    void setMode(bool menuActive, int32_t flags, int32_t value) override
    {
        m_menu = menuActive;
        m_flags = flags;
        m_value = value;
    }
    void setHidden(bool hidden) override { m_hidden = hidden; }
    void setPosition(float x, float y) override
    {
        m_x = x;
        m_y = y;
    }
    float x() const { return m_x; }
    float y() const { return m_y; }
    void setHiddenSecondary(bool hidden) override { m_hiddenSecondary = hidden; }
    void reset() override
    {
        m_present = true;
        ++m_resets;
    }
    void unset() override
    {
        m_present = false;
        ++m_unsets;
    }

private:
    bool m_menu = false;
    int32_t m_flags = 0;
    int32_t m_value = 0;
    bool m_hidden = false;
    bool m_hiddenSecondary = false;
    bool m_present = true;
    bool m_allowed = true;
    int m_resets = 0;
    int m_unsets = 0;
    float m_x = 0.0f;
    float m_y = 0.0f;
};
} // namespace ZendelHost
