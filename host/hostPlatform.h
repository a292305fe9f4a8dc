#pragma once
// The stand-in host's platform service: one signed-in user (settable) and the
// presence text of each user.

#include "Interfaces/zdiPlatformService.h"

#include <map>
#include <string>

namespace ZendelHost
{
class PlatformService final : public Zendel::zdiPlatformService
{
public:
    void setCurrentUser(Zendel::zdiUserId user) { m_user = user; }
    // The user's presence text; empty when never set.
    std::string presence(Zendel::zdiUserId user) const;

    Zendel::zdiUserId getCurrentUser() override { return m_user; }
    void setPresence(Zendel::zdiUserId user, const char* presence) override;

private:
    Zendel::zdiUserId m_user = 1;
    std::map<Zendel::zdiUserId, std::string> m_presence;
};
} // namespace ZendelHost
