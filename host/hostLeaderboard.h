#pragma once
// The stand-in host's leaderboard service: the session's user (0 after a
// reset), how often it was reset, and every score posted, in order.

#include "Interfaces/zdiLeaderboardService.h"

#include <vector>

namespace ZendelHost
{
class LeaderboardService final : public Zendel::zdiLeaderboardService
{
public:
    Zendel::zdiUserId user() const { return m_user; }
    int resetCount() const { return m_resets; }
    struct Score
    {
        int32_t board;
        Zendel::zdiUserId user;
        double score;
    };
    const std::vector<Score>& scores() const { return m_scores; }

    void setUser(Zendel::zdiUserId user) override { m_user = user; }
    void reset() override
    {
        m_user = 0;
        ++m_resets;
    }
    void writeScore(int32_t board, Zendel::zdiUserId user, double score) override
    {
        m_scores.push_back({board, user, score});
    }

private:
    Zendel::zdiUserId m_user = 0;
    int m_resets = 0;
    std::vector<Score> m_scores;
};
} // namespace ZendelHost
