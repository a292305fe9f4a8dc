#pragma once
// A started game with its game interface, whose worlds come from the stand-in
// host's world service: levels are loaded from texts given with addLevel,
// every world gets the game's instance-list table, and destroying an engine
// object ends the game objects bound to it, as an engine does. `step()`
// advances one frame the way the runner does: the session requests, the
// host's pending work, the game's update.

#include "PlayMain/GameDataFixture.h"

#include "Play/PlayMain/pmaGameInterface.h"
#include "hostLibraryService.h"

#include <memory>
#include <string>
#include <vector>

namespace ZendelTest
{
class SessionTest : public GameDataTest
{
protected:
    class GameInterface : public ZendelGame::pmaGameInterface
    {
    };

    void SetUp() override;
    void TearDown() override;

    // One frame: session requests, then the host's pending tasks, then the game.
    void step();
    // Frames until the predicate holds (at most `limit`); the frames run.
    template <typename Predicate> int framesUntil(Predicate done, int limit = 50)
    {
        int count = 0;
        while (!done() && count < limit)
        {
            step();
            ++count;
        }
        return count;
    }

    // A level of one GameState object and a prop.
    static std::string simpleLevel(const std::string& fileName);
    // A level of a prop and two start points: "Gate" at (50, 0, 0) and the
    // default one, "StartPlayer", at (10, 20, 0).
    static std::string startLevel(const std::string& fileName);
    // Loads a player library listing the tags (the party of a new game).
    bool loadPlayers(const std::vector<const char*>& tags);

    GameInterface game_interface;
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
};
} // namespace ZendelTest
