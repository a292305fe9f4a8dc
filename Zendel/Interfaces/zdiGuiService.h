#pragma once
// The host's interface service: display settings of the game's interface.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// How the player drives the interface (a game option of the profile).
using zdiEGuiControlMode = int32_t;

class zdiGuiService
{
public:
    // Applies a display setting of the interface (the interface control mode).
    virtual void applyDisplaySetting(int32_t value) = 0;
    // True while the interface drives the pointer (a menu shows it).
    virtual bool isPointerActive() = 0;
    // True while the interface holds the player's input (a screen is in front).
    virtual bool isInputBlocked() = 0;

protected:
    ~zdiGuiService() = default;
};
} // namespace Zendel
