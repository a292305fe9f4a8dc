#pragma once
// The sample game as the save, level and library play fuzz targets and the
// save seed writer play it: the module started on the stand-in host with the
// build's sample data (or a library given to the host in place of one of
// them), a new game in the sample level, a save of it made by the game, then
// saves and level files loaded through the session manager as a player's
// load and a level change are, frame by frame as the runner plays.

#include "hostZendel.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayMain/pmaGameInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZendelFuzz
{
class GameFuzzSession
{
public:
    // Starts the module and a new game in the level (the sample level by
    // default), plays a few frames and saves it to the slot the loads use;
    // false with the reason in error() when any step fails.
    bool start(const std::string& level = "sample.zle");

    // Plays the frames, as the runner plays them.
    void playFrames(int count);

    // The game's own save: its 104-byte game header and its state stream.
    const std::vector<uint8_t>& header() const { return m_header; }
    const std::vector<uint8_t>& content() const { return m_content; }

    // Seals the state stream behind the game's header (so the host's
    // checksum holds), puts it in the slot and has the game load it, then
    // plays until the session manager is idle and a few frames more. Answers
    // whether the host read the save into a world (the game then loaded it).
    bool loadSave(const uint8_t* content, size_t size);

    // Gives the host the text as the level file kLevelName and has the game
    // change to that level, then plays until the session manager is idle and
    // a few frames more. Answers whether the request finished.
    bool loadLevel(const uint8_t* text, size_t size);
    static constexpr const char* kLevelName = "fuzz_level.zle";

    // Ends the game as a host closing it does: the session and its worlds
    // end, then the game data goes. The session is not started again.
    void finish();

    // Whether the session manager was still busy when the last load's
    // frames ran out: a player would wait on the loading screen for good.
    bool stuck() const { return m_stuck; }

    const std::string& error() const { return m_error; }
    ZendelHost::Host& host() { return m_host; }

private:
    class GameInterface : public ZendelGame::pmaGameInterface
    {
    };

    void play();
    // Plays until the session manager is idle (at most kSessionFrameLimit
    // frames), then a few frames more, and forgets the host's logs.
    void settle();
    bool fail(std::string reason);

    ZendelHost::Host m_host;
    GameInterface m_game;
    ZendelGame::gcoFrameData m_frame;
    Zendel::zdiUserId m_user = 0;
    int32_t m_slot = 1;
    std::vector<uint8_t> m_header;
    std::vector<uint8_t> m_content;
    std::string m_error;
    bool m_stuck = false;
};
} // namespace ZendelFuzz
