#pragma once
// puiEnumOption: a 32-bit field holding an enumerator, shown as it is. One
// instance per enumeration of the settings records.

#include "Play/PlayGUI/puiSettingOption.h"

namespace ZendelGame
{
template <typename E> class puiEnumOption : public puiSettingOption
{
    static_assert(sizeof(E) == sizeof(int32_t), "the settings records hold their enumerators in 32 bits");

public:
    explicit puiEnumOption(E* target) : m_target(target) {}

    int32_t getValue() override { return m_target ? static_cast<int32_t>(*m_target) : 0; }
    void setValue(int32_t value) override
    {
        if (m_target)
            *m_target = static_cast<E>(value);
    }

private:
    E* m_target = nullptr;
};
} // namespace ZendelGame
