#pragma once
// puiSettingOption: one field of a settings record seen as the small integer
// an option row shows and steps through (an index, a level, a percentage),
// and back. An option never owns the field: it points into a record the
// options screen holds, so every step changes that record at once.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class puiSettingOption
{
public:
    puiSettingOption() = default;
    puiSettingOption(const puiSettingOption&) = delete;
    puiSettingOption& operator=(const puiSettingOption&) = delete;
    virtual ~puiSettingOption() = default;

    virtual int32_t getValue() = 0;
    virtual void setValue(int32_t value) = 0;
};
} // namespace ZendelGame
