#pragma once
// A session of the sample game, as the runner plays it: the sample libraries
// and levels, a pad connected (without a connected device the in-game
// screens pause the game, as they do when a player's pad goes), a new game in
// the sample level, and frames run in the runner's order.

#include "PlayMain/SessionFixture.h"

#include "Play/PlayMain/pmaWorldGameStateScope.h"
#include "hostInput.h"

#include <cstdint>
#include <memory>

namespace ZendelGame
{
class pgmGAcGameState;
}

namespace ZendelTest
{
class SampleGameTest : public SessionTest
{
protected:
    static constexpr float kSampleFrameDt = 1.0f / 30.0f;

    void SetUp() override;
    void TearDown() override;
    // What a test gives the host before the game reads its libraries.
    virtual void prepareHost() {}

    // A new game in the sample level, played until it runs; its game state
    // (null when it did not start).
    ZendelGame::pgmGAcGameState* newGame();
    // One frame as the runner plays it: the pad's steps of the frame, the
    // game, the session requests, the animations, the moves, the preview,
    // the background work and the host's end of frame.
    void play();

    // The pad's script: its steps at frame 0, 1, ... from the last time a
    // test set it (padFrame back to 0).
    ZendelHost::InputScript pad;
    int64_t padFrame = 0;
    int64_t frames = 0;
    std::unique_ptr<ZendelGame::pmaWorldGameStateScope> level;
};
} // namespace ZendelTest
