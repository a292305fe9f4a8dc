#pragma once
// puiComposedText: a text the interface composes (keys localized, tags
// replaced) on the stack while it fits, so that composing costs no block
// until the result is stored, and none when the result is the text the
// target already holds. A longer text spills into a string that grows by
// doubling.

#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
class guiControlItem;
}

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
    // A terminated text; null adds nothing.
    void add(const char16_t* text) { add(text, CommonCore::zdUniString::textLength(text)); }
    // A number written out in decimal, as zdUniString::appendInt writes it.
    void addInt(int value);
    // A narrow text (an identifier, a number) unit by unit.
    void addNarrow(const char* narrow);
    // The host's text of a key, read where the host keeps it (nothing
    // without one); answers whether the host has the key.
    bool addHostText(const char* key);
    // Starts again empty, keeping a spill's room.
    void clear();

    uint32_t len() const { return m_spilled ? m_spill.len() : m_count; }
    // Null while nothing was added.
    const char16_t* c_str() const { return m_spilled ? m_spill.c_str() : (m_count ? m_local : nullptr); }
    // The composed text, an empty one (never null) when nothing was added.
    const char16_t* shown() const { return c_str() ? c_str() : u""; }

    // Makes out hold the composed text (empty when nothing was added),
    // leaving it untouched when it holds that text already and writing into
    // its room when the text fits.
    void storeIn(CommonCore::zdUniString& out) const;
    // Shows the composed text on the control (null when nothing was
    // added, as an empty string's); the host keeps its own copy.
    void showOn(guiControlItem& control) const;

private:
    char16_t m_local[kLocalUnits];
    uint32_t m_count = 0;
    bool m_spilled = false;
    CommonCore::zdUniString m_spill;
};
} // namespace ZendelGame
