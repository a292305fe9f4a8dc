#pragma once
// The stand-in host's leaderboard service: the session's user (0 after a
// reset) and how often it was reset.

#include "Interfaces/zdiLeaderboardService.h"

namespace ZendelHost
{
class LeaderboardService final : public Zendel::zdiLeaderboardService
{
public:
    Zendel::zdiUserId user() const { return m_user; }
    int resetCount() const { return m_resets; }

    void setUser(Zendel::zdiUserId user) override { m_user = user; }
    void reset() override
    {
        m_user = 0;
        ++m_resets;
    }

private:
    Zendel::zdiUserId m_user = 0;
    int m_resets = 0;
};
} // namespace ZendelHost
