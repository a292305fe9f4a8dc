#pragma once
// puiFloatOption: a float field shown as target x scale + offset, truncated
// toward zero; a value set is turned back by the inverse.

#include "Play/PlayGUI/puiSettingOption.h"

namespace ZendelGame
{
class puiFloatOption : public puiSettingOption
{
public:
    puiFloatOption(float* target, float scale, float offset) : m_target(target), m_scale(scale), m_offset(offset) {}

    int32_t getValue() override;
    void setValue(int32_t value) override;

protected:
    float* m_target = nullptr;
    float m_scale = 1.0f;
    float m_offset = 0.0f;
};
} // namespace ZendelGame
