#include "hostPlatform.h"

#include "hostAsync.h"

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

std::vector<uint8_t> PlatformService::storedSettings(Zendel::zdiUserId user) const
{
    auto it = m_settings.find(user);
    return it == m_settings.end() ? std::vector<uint8_t>() : it->second;
}

const void* PlatformService::getStoredSettings(Zendel::zdiUserId user, uint32_t& size)
{
    auto it = m_settings.find(user);
    if (it == m_settings.end() || it->second.empty())
    {
        size = 0;
        return nullptr;
    }
    size = static_cast<uint32_t>(it->second.size());
    return it->second.data();
}

void PlatformService::storeSettings(Zendel::zdiUserId user, const void* bytes, uint32_t size)
{
    ++m_storeCount;
    const auto* first = static_cast<const uint8_t*>(bytes);
    m_settings[user] = bytes ? std::vector<uint8_t>(first, first + size) : std::vector<uint8_t>();
}

bool PlatformService::getProfileFlagA(Zendel::zdiUserId user)
{
    auto it = m_flags.find(user);
    return it != m_flags.end() && it->second.first;
}

bool PlatformService::getProfileFlagB(Zendel::zdiUserId user)
{
    auto it = m_flags.find(user);
    return it != m_flags.end() && it->second.second;
}
Zendel::zdiAsyncHandle PlatformService::selectUser(int32_t controller)
{
    m_selections.push_back(controller);
    if (!m_async)
        return Zendel::kNoAsyncHandle;
    const int32_t result = m_selectionResult;
    return m_async->queueHostTask([result]() { return result; });
}

int32_t PlatformService::addListener(Zendel::zdiPlatformListener* listener)
{
    if (!listener)
        return 0;
    m_listeners.emplace_back(m_nextListener, listener);
    return m_nextListener++;
}

void PlatformService::removeListener(int32_t handle)
{
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
        if (it->first == handle)
        {
            m_listeners.erase(it);
            return;
        }
}

void PlatformService::notifyListeners()
{
    // A listener may remove itself or another when told: each handle is
    // looked up again before its listener is called.
    std::vector<int32_t> handles;
    for (const auto& entry : m_listeners)
        handles.push_back(entry.first);
    for (int32_t handle : handles)
        for (const auto& entry : m_listeners)
            if (entry.first == handle)
            {
                entry.second->onPlatformChanged();
                break;
            }
}
} // namespace ZendelHost
