/*
 * Keeps score boards in memory and answers reads of them with ranked pages, as an online
 * leaderboard would. A load checks a whole JSON text, then hands the players to the platform and
 * keeps boards and friend lists here. Score writes change a board at once, while reads are queued
 * as async tasks that rank the board when they run and leave a page, a total and a full ranking
 * behind. The getters answer from that last result, so they are meaningful once the read's task
 * has run and until close.
 */
#include "hostLeaderboard.h"

#include "hostAsync.h"
#include "hostPlatform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace ZendelHost
{
namespace
{
using Json = nlohmann::json;

// Refuses a misspelt or extra key instead of ignoring it, so a typing error in a hand-written file
// shows up as a failed load. The reason is written to why on failure and left alone on success;
// callers below depend on that.
bool onlyFields(const Json& object, std::initializer_list<const char*> known, const std::string& where,
                std::string& why)
{
    for (const auto& item : object.items())
        if (std::none_of(known.begin(), known.end(), [&](const char* name) { return item.key() == name; }))
        {
            why = where + ": unknown field \"" + item.key() + "\"";
            return false;
        }
    return true;
}

// A whole number in [low, high], read from object[key].
bool readNumber(const Json& object, const char* key, int64_t low, int64_t high, int64_t& value,
                const std::string& where, std::string& why)
{
    // The contains test must come first, since indexing a const JSON object with a missing key is
    // undefined. A number written as 3.0 is refused too, because the parser stores it as a float.
    if (!object.contains(key) || !object[key].is_number_integer())
    {
        why = where + ": \"" + key + "\" must be a whole number";
        return false;
    }
    value = object[key].get<int64_t>();
    if (value < low || value > high)
    {
        why = where + ": \"" + key + "\" is out of range";
        return false;
    }
    return true;
}
} // namespace

// An unreadable file leaves the service with no boards and no friends, the same state as a text
// that fails its checks, so data of an earlier load does not survive either failure.
bool LeaderboardService::loadFile(const std::string& path, std::string& why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        m_boards.clear();
        m_friends.clear();
        why = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadText(text.str(), why);
}

// Clears the old data first, then builds everything in locals and stores it at the very end. A
// failure at any check therefore leaves the boards empty, not half filled, and hands no player to
// the platform.
bool LeaderboardService::loadText(const std::string& text, std::string& why)
{
    m_boards.clear();
    m_friends.clear();
    // With exceptions switched off, malformed text gives a discarded value, which the next test
    // turns into an ordinary failure.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        why = "a leaderboard file is a JSON object";
        return false;
    }
    if (!onlyFields(root, {"players", "friends", "boards"}, "file", why))
        return false;
    constexpr int64_t kMaxId = std::numeric_limits<int32_t>::max();
    struct Player
    {
        Zendel::zdiPlayerId id;
        std::string name;
        Zendel::zdiUserId user;
    };
    std::vector<Player> players;
    // Filled from the players before friends and boards are examined, so both can be checked
    // against it wherever the lists stand in the file.
    std::set<Zendel::zdiPlayerId> known;
    std::set<Zendel::zdiUserId> users;
    const Json& playerList = root.value("players", Json::array());
    if (!playerList.is_array() || playerList.size() > kMaxEntries)
    {
        why = "\"players\" must be a list of at most " + std::to_string(kMaxEntries);
        return false;
    }
    for (size_t i = 0; i < playerList.size(); ++i)
    {
        const Json& entry = playerList[i];
        const std::string where = "player " + std::to_string(i);
        int64_t id = 0, user = 0;
        if (!entry.is_object())
        {
            why = where + ": must be an object";
            return false;
        }
        if (!onlyFields(entry, {"id", "name", "user"}, where, why) ||
            !readNumber(entry, "id", 1, kMaxId, id, where, why))
            return false;
        // The user is optional: 0 stands for a player without one, and the duplicate test below
        // skips it so that several players may go without.
        if (entry.contains("user") && !readNumber(entry, "user", 1, kMaxId, user, where, why))
            return false;
        // The length is counted in bytes, not characters, and must stay below the field's size to
        // leave room for a terminating zero. The type test precedes get, which would throw on a
        // value that is not a string.
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty() ||
            entry["name"].get<std::string>().size() >= sizeof(Zendel::zdiPlayerInfo::name))
        {
            why = where + ": \"name\" must be a text of 1 to 63 bytes";
            return false;
        }
        if (!known.insert(Zendel::zdiPlayerId(id)).second ||
            (user != 0 && !users.insert(Zendel::zdiUserId(user)).second))
        {
            why = where + ": a player or user named twice";
            return false;
        }
        players.push_back({Zendel::zdiPlayerId(id), entry["name"].get<std::string>(), Zendel::zdiUserId(user)});
    }

    std::map<Zendel::zdiUserId, std::vector<Zendel::zdiPlayerId>> friends;
    const Json& friendList = root.value("friends", Json::array());
    if (!friendList.is_array())
    {
        why = "\"friends\" must be a list";
        return false;
    }
    for (size_t i = 0; i < friendList.size(); ++i)
    {
        const Json& entry = friendList[i];
        const std::string where = "friends " + std::to_string(i);
        int64_t user = 0;
        if (!entry.is_object() || !onlyFields(entry, {"user", "players"}, where, why) ||
            !readNumber(entry, "user", 1, kMaxId, user, where, why))
        {
            // The helpers fill why when they fail, so if it came in empty and still is, the entry
            // was not an object.
            why = why.empty() ? where + ": must be an object" : why;
            return false;
        }
        if (!entry.contains("players") || !entry["players"].is_array() || friends.count(Zendel::zdiUserId(user)))
        {
            why = where + ": \"players\" must be a list, once per user";
            return false;
        }
        for (const Json& player : entry["players"])
        {
            if (!player.is_number_integer() || player.get<int64_t>() < 1 || player.get<int64_t>() > kMaxId ||
                !known.count(Zendel::zdiPlayerId(player.get<int64_t>())))
            {
                why = where + ": names a player the file does not declare";
                return false;
            }
            friends[Zendel::zdiUserId(user)].push_back(Zendel::zdiPlayerId(player.get<int64_t>()));
        }
    }

    std::map<int32_t, Board> boards;
    const Json& boardList = root.value("boards", Json::array());
    if (!boardList.is_array())
    {
        why = "\"boards\" must be a list";
        return false;
    }
    for (size_t i = 0; i < boardList.size(); ++i)
    {
        const Json& entry = boardList[i];
        const std::string where = "board " + std::to_string(i);
        int64_t id = 0;
        if (!entry.is_object() || !onlyFields(entry, {"board", "scores"}, where, why) ||
            !readNumber(entry, "board", 0, kMaxId, id, where, why))
        {
            why = why.empty() ? where + ": must be an object" : why;
            return false;
        }
        if (boards.count(int32_t(id)) || !entry.contains("scores") || !entry["scores"].is_array() ||
            entry["scores"].size() > kMaxEntries)
        {
            why = where + ": \"scores\" must be a list of at most " + std::to_string(kMaxEntries) + ", once per board";
            return false;
        }
        // Indexing creates the board even when its score list is empty, so a file can declare a
        // board that starts without scores and is filled by writeScore.
        Board& board = boards[int32_t(id)];
        for (size_t s = 0; s < entry["scores"].size(); ++s)
        {
            const Json& score = entry["scores"][s];
            const std::string at = where + " score " + std::to_string(s);
            int64_t player = 0, value = 0;
            if (!score.is_object() || !onlyFields(score, {"player", "score"}, at, why) ||
                !readNumber(score, "player", 1, kMaxId, player, at, why) ||
                !readNumber(score, "score", 0, kMaxId, value, at, why))
            {
                why = why.empty() ? at + ": must be an object" : why;
                return false;
            }
            if (!known.count(Zendel::zdiPlayerId(player)) || !board.emplace(Zendel::zdiPlayerId(player), value).second)
            {
                why = at + ": an undeclared player, or one scored twice";
                return false;
            }
        }
    }
    // Every check has passed by here; nothing outside the locals but the cleared members has been
    // touched before this point.
    for (const Player& player : players)
        m_platform.addPlayer(player.id, player.name, player.user);
    m_boards = std::move(boards);
    m_friends = std::move(friends);
    return true;
}

// Logs each call, then updates the board if the user has a player and the board exists. A board
// keeps a player's best score: after 700, writing 650 changes nothing and 812.9 stores 812. Pages
// already read are not refreshed.
void LeaderboardService::writeScore(int32_t board, Zendel::zdiUserId user, double score)
{
    m_scores.push_back({board, user, score});
    const Zendel::zdiPlayerId player = m_platform.playerOf(user);
    auto found = m_boards.find(board);
    // Written as a negated comparison so that NaN is turned away along with negative scores.
    if (player == 0 || found == m_boards.end() || !(score >= 0.0))
        return;
    // Capped before the conversion, because casting a double beyond the int32_t range is
    // undefined; infinity ends up as the largest value as well.
    const int32_t value = score >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                               : int32_t(std::floor(score));
    auto entry = found->second.find(player);
    if (entry == found->second.end())
        found->second.emplace(player, value);
    else if (value > entry->second)
        entry->second = value;
}

bool LeaderboardService::isAvailable(Zendel::zdiUserId user)
{
    return user != 0 && m_platform.online() && m_platform.playerOf(user) != 0 && !m_boards.empty();
}

// Queues the read and returns at once; the outcome is the task's return value. The task captures
// this, so the service must outlive it. Reads queued without a close between them share a
// generation, and the one that runs last determines the page.
bool LeaderboardService::startRead(Zendel::zdiAsyncHandle& outRead, int32_t board, Zendel::zdiUserId user,
                                   int32_t start, int32_t count, bool friendsOnly)
{
    const uint32_t generation = m_generation;
    outRead = m_async.queueHostTask(
        [this, generation, board, user, start, count, friendsOnly]()
        {
            // Tested when the task runs, not when it is queued, so a connection lost in between
            // fails the read.
            if (!m_platform.online())
                return kDisconnected;
            if (generation != m_generation)
                return 0; // closed meanwhile: nobody wants the page
            return read(board, user, start, count, friendsOnly);
        });
    return outRead != Zendel::kNoAsyncHandle;
}

// Ranks the board and cuts out the page. A start of 1 or more is the position of the first entry,
// while 0 centres the page on the user. On kUnknown the previous page, ranking and total stay as
// they were.
int32_t LeaderboardService::read(int32_t boardId, Zendel::zdiUserId user, int32_t start, int32_t count,
                                 bool friendsOnly)
{
    auto found = m_boards.find(boardId);
    const Zendel::zdiPlayerId self = m_platform.playerOf(user);
    if (found == m_boards.end() || self == 0 || count < 0 || start < 0)
        return kUnknown;
    std::set<Zendel::zdiPlayerId> wanted;
    if (friendsOnly)
    {
        auto list = m_friends.find(user);
        if (list != m_friends.end())
            wanted.insert(list->second.begin(), list->second.end());
        // The user belongs in their own friends' ranking even though the list need not name them.
        // Being a set, it also absorbs a friend listed twice.
        wanted.insert(self);
    }
    // Filtered before ranking, so positions and ranks in a friends' read count among friends, not
    // on the whole board.
    std::vector<Zendel::zdiLeaderboardEntry> ranking;
    for (const auto& [player, score] : found->second)
        if (!friendsOnly || wanted.count(player))
            ranking.push_back({player, 0, 0, score});
    // Best first; equal scores in the order of the players' ids.
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    // Positions are unique, ranks are shared by equal scores and then skip: 900, 700, 700, 500 get
    // positions 1, 2, 3, 4 and ranks 1, 2, 2, 4.
    for (size_t i = 0; i < ranking.size(); ++i)
    {
        ranking[i].position = int32_t(i + 1);
        ranking[i].rank = (i > 0 && ranking[i].score == ranking[i - 1].score) ? ranking[i - 1].rank : int32_t(i + 1);
    }
    int64_t first = start;
    if (start == 0)
    {
        // The page around the user: their entry in its middle when it can be.
        first = 1;
        for (const auto& entry : ranking)
            if (entry.player == self)
                first = std::max<int64_t>(1, entry.position - count / 2);
    }
    m_page.clear();
    // The 64-bit sum keeps a large start plus count from overflowing.
    for (int64_t position = first; position < first + count && position <= int64_t(ranking.size()); ++position)
        m_page.push_back(ranking[size_t(position - 1)]);
    // Taken before the move below, which would leave ranking without its entries.
    m_total = int32_t(ranking.size());
    m_ranking = std::move(ranking);
    return 0;
}

// The pointer refers to the page's own storage and lasts until the next read replaces the page or
// close empties it. An empty page gives null and a count of 0.
const Zendel::zdiLeaderboardEntry* LeaderboardService::getEntries(uint32_t& count)
{
    count = uint32_t(m_page.size());
    return m_page.empty() ? nullptr : m_page.data();
}

const Zendel::zdiLeaderboardEntry* LeaderboardService::getEntries() { return m_page.empty() ? nullptr : m_page.data(); }

// Searches the whole ranking of the last read, so a user outside the page is found too. Answers 0
// when the user has no player or no entry, which cannot be mistaken for a position since those
// start at 1.
int32_t LeaderboardService::getUserPosition(Zendel::zdiUserId user)
{
    const Zendel::zdiPlayerId self = m_platform.playerOf(user);
    for (const auto& entry : m_ranking)
        if (self != 0 && entry.player == self)
            return entry.position;
    return 0;
}

// Raising the generation makes reads still queued finish without filling the page again. The
// boards themselves stay loaded.
void LeaderboardService::close()
{
    ++m_generation;
    m_page.clear();
    m_ranking.clear();
    m_total = 0;
}
} // namespace ZendelHost
