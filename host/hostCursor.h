#pragma once
// The stand-in host's pointer cursor: keeps the mode and the visibility the
// interface last gave it, and counts the device's comings and goings.

#include "Interfaces/zdiCursorService.h"

namespace ZendelHost
{
class CursorService final : public Zendel::zdiCursorService
{
public:
    bool menuMode() const { return m_menu; }
    bool hidden() const { return m_hidden; }
    bool hiddenSecondary() const { return m_hiddenSecondary; }
    int resets() const { return m_resets; }
    int unsets() const { return m_unsets; }
    void setAllowed(bool allowed) { m_allowed = allowed; }
    bool allowed() const { return m_allowed; }

    void setMode(bool menuActive, int32_t, int32_t) override { m_menu = menuActive; }
    void setHidden(bool hidden) override { m_hidden = hidden; }
    void setHiddenSecondary(bool hidden) override { m_hiddenSecondary = hidden; }
    void reset() override { ++m_resets; }
    void unset() override { ++m_unsets; }

private:
    bool m_menu = false;
    bool m_hidden = false;
    bool m_hiddenSecondary = false;
    bool m_allowed = true;
    int m_resets = 0;
    int m_unsets = 0;
};
} // namespace ZendelHost
