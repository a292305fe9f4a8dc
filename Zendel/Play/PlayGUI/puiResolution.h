#pragma once
// puiResolution: a display mode of the host with its label, "1280x720" and
// an aspect suffix when the mode has a known one (" (16/9)", " (16/10)",
// " (4/3)", found by integer division as the display list always showed them).

#include "Common/CommonCore/zdString.h"
#include "Interfaces/zdiGraphicSettings.h"

namespace ZendelGame
{
struct puiResolution : public Zendel::zdiGraphicSettingsResolution
{
    puiResolution() = default;
    puiResolution(int32_t width, int32_t height);

    int32_t width() const { return first; }
    int32_t height() const { return second; }
    // By width, then by height.
    bool operator<(const puiResolution& other) const
    {
        return first != other.first ? first < other.first : second < other.second;
    }
    const char* getLabel() const { return label.c_str() ? label.c_str() : ""; }

    CommonCore::zdString label;
};
} // namespace ZendelGame
