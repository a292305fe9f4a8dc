#pragma once
// The stand-in host's leaderboard service: boards of scores read from a data
// file (`leaderboards.json` of the data folder, described in data/README.md),
// the players they name (handed to the platform service, which tells their
// names), the friends of each local user, the session's user (0 after a
// reset), how often it was reset, and every score posted, in order. A score
// posted for a user who plays as a player of the boards replaces that
// player's score when it is better.
//
// Reads are tasks of the host's asynchronous service and are answered when
// the task runs: a lost connection at that moment fails them with 3. The
// page of the last read that finished stays until the next one or close.

#include "Interfaces/zdiLeaderboardService.h"

#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
class AsyncService;
class PlatformService;

class LeaderboardService final : public Zendel::zdiLeaderboardService
{
public:
    static constexpr int32_t kUnknown = 1;
    static constexpr int32_t kDisconnected = 3;
    // The most entries a board of the file may have.
    static constexpr size_t kMaxEntries = 10000;

    LeaderboardService(AsyncService& async, PlatformService& platform) : m_async(async), m_platform(platform) {}

    // Reads the boards, players and friends of a data file (replacing what
    // was read before); false, with the reason, for a file that is missing
    // or malformed, which leaves the service without boards.
    bool loadFile(const std::string& path, std::string& why);
    bool loadText(const std::string& text, std::string& why);
    size_t boardCount() const { return m_boards.size(); }

    Zendel::zdiUserId user() const { return m_user; }
    int resetCount() const { return m_resets; }
    struct Score
    {
        int32_t board;
        Zendel::zdiUserId user;
        double score;
    };
    const std::vector<Score>& scores() const { return m_scores; }

    // --- zdiLeaderboardService
    void setUser(Zendel::zdiUserId user) override { m_user = user; }
    void reset() override
    {
        m_user = 0;
        ++m_resets;
    }
    void writeScore(int32_t board, Zendel::zdiUserId user, double score) override;
    bool isAvailable(Zendel::zdiUserId user) override;
    bool readBoard(Zendel::zdiAsyncHandle& outRead, int32_t board, Zendel::zdiUserId user, int32_t start,
                   int32_t count) override
    {
        return startRead(outRead, board, user, start, count, false);
    }
    bool readFriends(Zendel::zdiAsyncHandle& outRead, int32_t board, Zendel::zdiUserId user, int32_t start,
                     int32_t count) override
    {
        return startRead(outRead, board, user, start, count, true);
    }
    const Zendel::zdiLeaderboardEntry* getEntries(uint32_t& count) override;
    const Zendel::zdiLeaderboardEntry* getEntries() override;
    int32_t getEntryCount() override { return m_total; }
    int32_t getUserPosition(Zendel::zdiUserId user) override;
    void close() override;

private:
    // One board's scores by player.
    using Board = std::map<Zendel::zdiPlayerId, int32_t>;
    bool startRead(Zendel::zdiAsyncHandle& outRead, int32_t board, Zendel::zdiUserId user, int32_t start, int32_t count,
                   bool friendsOnly);
    int32_t read(int32_t board, Zendel::zdiUserId user, int32_t start, int32_t count, bool friendsOnly);

    AsyncService& m_async;
    PlatformService& m_platform;
    std::map<int32_t, Board> m_boards;
    std::map<Zendel::zdiUserId, std::vector<Zendel::zdiPlayerId>> m_friends;
    Zendel::zdiUserId m_user = 0;
    int m_resets = 0;
    std::vector<Score> m_scores;
    // The last read: its whole ranking (positions follow the order) and page.
    std::vector<Zendel::zdiLeaderboardEntry> m_ranking;
    std::vector<Zendel::zdiLeaderboardEntry> m_page;
    int32_t m_total = 0;
    // Reads started before the last close leave no page.
    uint32_t m_generation = 0;
};
} // namespace ZendelHost
