#pragma once
// A complete game data object of the game (all 29 objects, bound) as the
// module's data object. The teardown releases the sealed registry's table and
// destroys the data object through its class hook. RecordingGameTest makes the
// data object of the recording managers, which note the steps they run.

#include "support/HostFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayMain/pmaGameDataDLL.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "PlayMain/RecordingManagers.h"

#include <string>
#include <vector>

namespace ZendelTest
{
class GameDataTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A world made current (its level file name set).
    ZendelHost::World& enterWorld(const std::string& fileName = "level.zle");

    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::pmaGameManager* game = nullptr;
    ZendelGame::gcoFrameData frame;
};

class RecordingGameTest : public GameDataTest
{
protected:
    void SetUp() override
    {
        RecordingManagers::install();
        GameDataTest::SetUp();
    }
    void TearDown() override
    {
        GameDataTest::TearDown();
        RecordingManagers::uninstall();
    }
    // The steps the managers ran since the last clear.
    static std::vector<std::string>& steps() { return RecordingManagers::steps(); }
};
} // namespace ZendelTest
