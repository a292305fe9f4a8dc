#pragma once
// The stand-in host's platform service: one signed-in user (settable), the
// presence text of each user, the profile block of each user, the players of
// the online service (named by the leaderboard data), the platform's overlay
// and the connection to its online service. Opening or closing the overlay
// tells the platform listeners; losing or getting back the connection tells
// the connection listeners (event 1 lost, 0 back).

#include "Interfaces/zdiPlatformService.h"

#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
class AsyncService;

class PlatformService final : public Zendel::zdiPlatformService
{
public:
    void setCurrentUser(Zendel::zdiUserId user) { m_user = user; }
    // The user's presence text; empty when never set.
    std::string presence(Zendel::zdiUserId user) const;

    Zendel::zdiUserId getCurrentUser() override { return m_user; }
    void setPresence(Zendel::zdiUserId user, const char* presence) override;

    // --- stored settings and profile preferences, per user
    // Puts bytes in a user's profile as though stored earlier (any size).
    void setStoredSettings(Zendel::zdiUserId user, const std::vector<uint8_t>& bytes) { m_settings[user] = bytes; }
    // The user's stored bytes; empty when none.
    std::vector<uint8_t> storedSettings(Zendel::zdiUserId user) const;
    int storeCount() const { return m_storeCount; }
    void setProfileFlags(Zendel::zdiUserId user, bool flagA, bool flagB) { m_flags[user] = {flagA, flagB}; }
    const void* getStoredSettings(Zendel::zdiUserId user, uint32_t& size) override;
    void storeSettings(Zendel::zdiUserId user, const void* bytes, uint32_t size) override;
    bool getProfileFlagA(Zendel::zdiUserId user) override;
    bool getProfileFlagB(Zendel::zdiUserId user) override;
    // The player input the game made active last (null at first).
    void setActivePlayerInput(Zendel::zdiPlayerInput* input) override { m_activeInput = input; }
    Zendel::zdiPlayerInput* activePlayerInput() const { return m_activeInput; }
    void setUserSignedIn(bool signedIn) { m_signedIn = signedIn; }
    bool isUserSignedIn() override { return m_signedIn; }
    // --- the user selection: a task of the asynchronous service answering
    // the result set here (0, a user chosen, by default); the controllers
    // asked for, in order.
    void setAsync(AsyncService* async) { m_async = async; }
    void setUserSelectionResult(int32_t result) { m_selectionResult = result; }
    const std::vector<int32_t>& userSelections() const { return m_selections; }
    Zendel::zdiAsyncHandle selectUser(int32_t controller) override;
    int32_t addListener(Zendel::zdiPlatformListener* listener) override;
    void removeListener(int32_t handle) override;
    // What the platform does when a user signs in or out: every listener
    // registered is told, in the order of registration.
    void notifyListeners();
    size_t listenerCount() const { return m_listeners.size(); }

    // --- the platform's overlay and the online connection
    void setOverlayActive(bool active);
    bool overlayActive() const { return m_overlay; }
    void setOnline(bool online);
    bool online() const { return m_online; }
    bool addConnectionListener(void* object, Zendel::zdiConnectionCallback callback) override;
    void removeConnectionListener(void* object) override;
    size_t connectionListenerCount() const { return m_connectionListeners.size(); }

    // --- profiles and players
    void writeProfileData(Zendel::zdiUserId user, const void* bytes, uint32_t size) override;
    // The players the platform knows (a name of at most 63 bytes is cut);
    // user links a player to the local user playing as it (0 for none).
    void addPlayer(Zendel::zdiPlayerId player, const std::string& name, Zendel::zdiUserId user = 0);
    // The player a local user plays as; 0 when none.
    Zendel::zdiPlayerId playerOf(Zendel::zdiUserId user) const;
    const Zendel::zdiPlayerInfo* getPlayerInfo(Zendel::zdiPlayerId player) override;
    void showPlayerCard(Zendel::zdiPlayerId player, Zendel::zdiUserId user) override
    {
        m_cardsShown.emplace_back(player, user);
    }
    // The cards shown: (player, user), in order.
    const std::vector<std::pair<Zendel::zdiPlayerId, Zendel::zdiUserId>>& cardsShown() const { return m_cardsShown; }

    // --- message boxes and sleeps: the user's answers are queued ahead (a
    // box with none queued is answered Yes); the texts shown and the sleeps
    // asked are kept. The stand-in host has no wall clock: a sleep only
    // counts.
    void queueMessageBoxAnswer(int32_t answer) { m_answers.push_back(answer); }
    const std::vector<std::string>& messageBoxes() const { return m_messageBoxes; }
    int32_t showMessageBox(const char* text, int32_t buttons) override;
    void sleep(uint32_t milliseconds) override { m_sleeps.push_back(milliseconds); }
    const std::vector<uint32_t>& sleeps() const { return m_sleeps; }

private:
    Zendel::zdiUserId m_user = 1;
    std::map<Zendel::zdiUserId, std::string> m_presence;
    std::map<Zendel::zdiUserId, std::vector<uint8_t>> m_settings;
    std::map<Zendel::zdiUserId, std::pair<bool, bool>> m_flags;
    int m_storeCount = 0;
    Zendel::zdiPlayerInput* m_activeInput = nullptr;
    bool m_signedIn = false;
    AsyncService* m_async = nullptr;
    int32_t m_selectionResult = 0;
    std::vector<int32_t> m_selections;
    std::vector<std::pair<int32_t, Zendel::zdiPlatformListener*>> m_listeners;
    int32_t m_nextListener = 1;
    bool m_overlay = false;
    bool m_online = true;
    std::vector<std::pair<void*, Zendel::zdiConnectionCallback>> m_connectionListeners;
    std::map<Zendel::zdiPlayerId, Zendel::zdiPlayerInfo> m_players;
    std::vector<std::pair<Zendel::zdiPlayerId, Zendel::zdiUserId>> m_cardsShown;
    std::vector<int32_t> m_answers;
    std::vector<std::string> m_messageBoxes;
    std::vector<uint32_t> m_sleeps;
};
} // namespace ZendelHost
