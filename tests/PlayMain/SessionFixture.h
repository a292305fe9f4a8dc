#pragma once
// A started game with its game interface, whose worlds come from the stand-in
// host's world service: levels are loaded from texts given with addLevel,
// every world gets the game's instance-list table, and destroying an engine
// object ends the game objects bound to it, as an engine does. `step()`
// advances one frame the way the runner does: the session requests, the
// host's pending work, the game's update.

#include "PlayMain/GameDataFixture.h"

#include "Play/PlayMain/pmaGameInterface.h"

#include <string>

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

    // A level of one GameState object, a start point and a prop.
    static std::string simpleLevel(const std::string& fileName);

    GameInterface game_interface;
};
} // namespace ZendelTest
