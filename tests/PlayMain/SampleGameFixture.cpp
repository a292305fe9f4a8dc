/*
 * Brings up a game on the sample data, starts a new session by running frames until its level is
 * active, and holds that level's world scope until tear-down.
 */
#include "PlayMain/SampleGameFixture.h"

#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <string>

namespace ZendelTest
{
void SampleGameTest::SetUp()
{
    SessionTest::SetUp();
    prepareHost();
    host.libraries().setFolder(ZENDEL_DATA_DIR);
    host.worlds().setLevelFolder(std::string(ZENDEL_DATA_DIR "/levels"));
    game_interface.loadGameLibraries();
    host.devices().connect("pad0", "pad", 0);
}

void SampleGameTest::TearDown()
{
    level.reset(); // the level world is held no longer
    SessionTest::TearDown();
}

ZendelGame::pgmGAcGameState* SampleGameTest::newGame()
{
    ZendelGame::pmaSessionManager* sessions = ZendelGame::pmaSessionManager::getInstance();
    if (!sessions)
        return nullptr;
    bool done = false;
    sessions->requestNewGame("sample.zle", nullptr, &done);
    // Gives up after 600 frames, 20 seconds of game time at 1/30 s each. Both conditions count,
    // because the scope below is built on the active world.
    for (int i = 0; i < 600 && !(done && host.worlds().getActiveWorld()); ++i)
        play();
    if (!done)
        return nullptr;
    level = std::make_unique<ZendelGame::pmaWorldGameStateScope>(host.worlds().getActiveWorld());
    return level->getGameState();
}

void SampleGameTest::play()
{
    // Time moves first, so frame.time below is already this frame's.
    host.advanceTime(kSampleFrameDt);
    host.beginInputFrame(&pad, padFrame++);
    frame.time = *host.getTime();
    frame.durations[0] = frame.durations[1] = kSampleFrameDt;
    host.playGameFrame(game_interface, frame);
    host.recordCamera(++frames);
}
} // namespace ZendelTest
