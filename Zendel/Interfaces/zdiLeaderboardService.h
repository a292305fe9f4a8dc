#pragma once
// The host's leaderboard service: the user whose scores a game session
// posts, and the reset when the session ends.

#include "Interfaces/zdiPlatformService.h"

namespace Zendel
{
class zdiLeaderboardService
{
public:
    // The user whose scores are posted from now on.
    virtual void setUser(zdiUserId user) = 0;
    // Forgets the user and whatever the session gathered.
    virtual void reset() = 0;
    // Posts a user's score on a board (the game posts its experience on board 0).
    virtual void writeScore(int32_t board, zdiUserId user, double score) = 0;

protected:
    ~zdiLeaderboardService() = default;
};
} // namespace Zendel
