#pragma once
// puiComposedText: a text the interface composes (keys localized, tags
// replaced) on the stack while it fits, so that composing costs no block
// until the result is stored, and none when the result is the text the
// target already holds. A longer text spills into a string that grows by
// doubling.

#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
class puiComposedText
{
public:
    static constexpr uint32_t kLocalUnits = 1024;

    puiComposedText() = default;
    puiComposedText(const puiComposedText&) = delete;
    puiComposedText& operator=(const puiComposedText&) = delete;

    // Appends count units (no terminator needed); what the host refuses to
    // hold is left out.
    void add(const char16_t* units, uint32_t count);
    void add(const CommonCore::zdUniString& text) { add(text.c_str(), text.len()); }
    void add(char16_t unit) { add(&unit, 1); }

    uint32_t len() const { return m_spilled ? m_spill.len() : m_count; }
    // Null while nothing was added.
    const char16_t* c_str() const { return m_spilled ? m_spill.c_str() : (m_count ? m_local : nullptr); }

    // Makes out hold the composed text (empty when nothing was added),
    // leaving it untouched when it holds that text already.
    void storeIn(CommonCore::zdUniString& out) const;

private:
    char16_t m_local[kLocalUnits];
    uint32_t m_count = 0;
    bool m_spilled = false;
    CommonCore::zdUniString m_spill;
};
} // namespace ZendelGame
