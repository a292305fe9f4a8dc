#pragma once
// The host's leaderboard service: the user whose scores a game session
// posts, the reset when the session ends, and the pages of a board that the
// leaderboards menu reads.
//
// A board ranks its players by score, best first. Each has a position (1
// for the first, one more for each next entry) and a rank (equal scores
// share the rank of the first of them). Reads are asynchronous: the result
// of a read is 0, 1 for a board or user the service does not know, 3 when
// the connection was lost; the page read stays until the next read or close.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiPlatformService.h"

namespace Zendel
{
// One entry of a page (16 bytes).
struct zdiLeaderboardEntry
{
    zdiPlayerId player = 0; // see zdiPlatformService::getPlayerInfo
    int32_t position = 0;   // the entry's place in the board read (1-based)
    int32_t rank = 0;       // the rank shown
    int32_t score = 0;
};

class zdiLeaderboardService
{
public:
    // The user whose scores are posted from now on.
    virtual void setUser(zdiUserId user) = 0;
    // Forgets the user and whatever the session gathered.
    virtual void reset() = 0;
    // Posts a user's score on a board (the game posts its experience on board 0).
    virtual void writeScore(int32_t board, zdiUserId user, double score) = 0;

    // Whether the user can read the boards (signed in to the online service
    // and connected).
    virtual bool isAvailable(zdiUserId user) = 0;
    // Reads up to count entries of the board from a position (0: the page
    // around the user's own entry, or the first page without one); writes the
    // read's task handle. False (kNoAsyncHandle) when the read cannot start.
    virtual bool readBoard(zdiAsyncHandle& outRead, int32_t board, zdiUserId user, int32_t start, int32_t count) = 0;
    // The same over the board of the user and their friends only (positions
    // and ranks among them).
    virtual bool readFriends(zdiAsyncHandle& outRead, int32_t board, zdiUserId user, int32_t start, int32_t count) = 0;
    // The page of the last read that finished; null (count 0) when none.
    virtual const zdiLeaderboardEntry* getEntries(uint32_t& count) = 0;
    virtual const zdiLeaderboardEntry* getEntries() = 0;
    // The number of entries in the board of the last read (all pages).
    virtual int32_t getEntryCount() = 0;
    // The user's position in the board of the last read; 0 when not in it.
    virtual int32_t getUserPosition(zdiUserId user) = 0;
    // Forgets the page read; a read still pending finishes without a page.
    virtual void close() = 0;

protected:
    ~zdiLeaderboardService() = default;
};
} // namespace Zendel
