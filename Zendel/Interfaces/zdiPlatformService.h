#pragma once
// The host's platform service: the signed-in user and what the platform shows
// about them.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
// A platform user; 0 when nobody is signed in.
using zdiUserId = uint32_t;

class zdiPlatformService
{
public:
    // The user currently playing.
    virtual zdiUserId getCurrentUser() = 0;
    // Sets the rich-presence text of the user (the host copies it).
    virtual void setPresence(zdiUserId user, const char* presence) = 0;

protected:
    ~zdiPlatformService() = default;
};
} // namespace Zendel
