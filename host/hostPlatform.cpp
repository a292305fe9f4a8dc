/*
 * Answers platform calls from maps held in memory and keeps a record of some requests for reading
 * back. Looking up a user or player without an entry gives an empty, null, zero or false result
 * and adds nothing to the maps. The overlay and connection setters act on a change alone, storing
 * the new state before they call the listeners, so a listener that asks sees the new state.
 */
#include "hostPlatform.h"

#include "hostAsync.h"

#include <algorithm>
#include <cstring>

namespace ZendelHost
{
std::string PlatformService::presence(Zendel::zdiUserId user) const
{
    auto it = m_presence.find(user);
    return it == m_presence.end() ? std::string() : it->second;
}

void PlatformService::setPresence(Zendel::zdiUserId user, const char* presence)
{
    // A std::string cannot be assigned from a null pointer, so null is stored as empty text.
    m_presence[user] = presence ? presence : "";
}

std::vector<uint8_t> PlatformService::storedSettings(Zendel::zdiUserId user) const
{
    auto it = m_settings.find(user);
    return it == m_settings.end() ? std::vector<uint8_t>() : it->second;
}

// The pointer leads into the stored block itself, not a copy: it holds until that user's settings
// are replaced, while storing another user's leaves it valid. An empty block is reported like a
// missing one, as null with size 0.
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
    // The copy replaces the whole old block, whatever its size; null bytes leave an empty block
    // and size is then ignored.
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
    // Copied now, so a result set after the request does not change the answer of a selection
    // already queued.
    const int32_t result = m_selectionResult;
    return m_async->queueHostTask([result]() { return result; });
}

int32_t PlatformService::addListener(Zendel::zdiPlatformListener* listener)
{
    if (!listener)
        return 0;
    // Handles count up from 1 and are not reused after a removal, so 0 is free to mean refused.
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
                // The loop must end right after the call: the listener may have changed the
                // vector, which would make the iterator invalid. A listener added during the round
                // is not in the handle list and waits for the next one.
                break;
            }
}

void PlatformService::setOverlayActive(bool active)
{
    if (active == m_overlay)
        return;
    m_overlay = active;
    notifyListeners();
}

void PlatformService::setOnline(bool online)
{
    if (online == m_online)
        return;
    m_online = online;
    // A callback may remove itself or another: each object is looked up again.
    std::vector<void*> objects;
    for (const auto& entry : m_connectionListeners)
        objects.push_back(entry.first);
    for (void* object : objects)
        for (const auto& entry : m_connectionListeners)
            if (entry.first == object)
            {
                entry.second(object, online ? 0 : 1);
                break;
            }
}

bool PlatformService::addConnectionListener(void* object, Zendel::zdiConnectionCallback callback)
{
    if (!object || !callback)
        return false;
    // An object has at most one entry: registering it again swaps the callback and keeps its place
    // in the calling order.
    for (auto& entry : m_connectionListeners)
        if (entry.first == object)
        {
            entry.second = callback;
            return true;
        }
    m_connectionListeners.emplace_back(object, callback);
    return true;
}

void PlatformService::removeConnectionListener(void* object)
{
    m_connectionListeners.erase(std::remove_if(m_connectionListeners.begin(), m_connectionListeners.end(),
                                               [object](const auto& entry) { return entry.first == object; }),
                                m_connectionListeners.end());
}

void PlatformService::writeProfileData(Zendel::zdiUserId user, const void* bytes, uint32_t size)
{
    // The same profile the settings are stored in and read back from.
    storeSettings(user, bytes, size);
}

void PlatformService::addPlayer(Zendel::zdiPlayerId player, const std::string& name, Zendel::zdiUserId user)
{
    Zendel::zdiPlayerInfo info;
    // One byte is kept back for the closing zero: with room for 63 bytes of text, a name of 70
    // keeps its first 63.
    const size_t length = std::min(name.size(), sizeof(info.name) - 1);
    std::memcpy(info.name, name.data(), length);
    info.name[length] = 0;
    info.user = user;
    m_players[player] = info;
}

Zendel::zdiPlayerId PlatformService::playerOf(Zendel::zdiUserId user) const
{
    // Players without a local user are stored with user 0, so a search for 0 would wrongly return
    // one of them.
    if (user == 0)
        return 0;
    for (const auto& [player, info] : m_players)
        if (info.user == user)
            return player;
    return 0;
}

const Zendel::zdiPlayerInfo* PlatformService::getPlayerInfo(Zendel::zdiPlayerId player)
{
    auto it = m_players.find(player);
    return it == m_players.end() ? nullptr : &it->second;
}
int32_t PlatformService::showMessageBox(const char* text, int32_t)
{
    m_messageBoxes.emplace_back(text ? text : "");
    if (m_answers.empty())
        return kAnswerYes;
    const int32_t answer = m_answers.front();
    m_answers.erase(m_answers.begin());
    return answer;
}
} // namespace ZendelHost
