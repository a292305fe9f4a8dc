#include "hostPlatform.h"

namespace ZendelHost
{
std::string PlatformService::presence(Zendel::zdiUserId user) const
{
    auto it = m_presence.find(user);
    return it == m_presence.end() ? std::string() : it->second;
}

void PlatformService::setPresence(Zendel::zdiUserId user, const char* presence)
{
    m_presence[user] = presence ? presence : "";
}
} // namespace ZendelHost
