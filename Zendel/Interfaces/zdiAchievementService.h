#pragma once
// The host's achievement service.

#include "Interfaces/zdiPlatformService.h"

namespace Zendel
{
class zdiAchievementService
{
public:
    // Unlocks the achievement for the user; unlocking it again changes nothing.
    virtual void unlock(zdiUserId user, uint32_t achievement) = 0;
    // Shows the platform's own list of the user's achievements.
    virtual void showUi(zdiUserId user) = 0;

protected:
    ~zdiAchievementService() = default;
};
} // namespace Zendel
