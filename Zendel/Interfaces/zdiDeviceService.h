#pragma once
// The host's input-device service: what the player's devices suggest.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiDeviceService
{
public:
    // True when the player's devices favour pointer control of the interface.
    virtual bool prefersPointerControl() = 0;

protected:
    ~zdiDeviceService() = default;
};
} // namespace Zendel
