#pragma once
// A complete game data object of the game (all 29 objects, bound) as the
// module's data object, and a frame trace that records the steps the game
// manager reaches. The teardown releases the sealed registry's table and
// destroys the data object through its class hook.

#include "support/HostFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayMain/pmaGameDataDLL.h"
#include "Play/PlayMain/pmaGameManager.h"

#include <string>
#include <vector>

namespace ZendelTest
{
class GameDataTest : public HostTest
{
public:
    // The steps recorded since the last clear.
    static std::vector<std::string>& trace();

protected:
    void SetUp() override;
    void TearDown() override;
    // A world made current (its level file name set).
    ZendelHost::World& enterWorld(const std::string& fileName = "level.zle");

    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::pmaGameManager* game = nullptr;
    ZendelGame::gcoFrameData frame;
};
} // namespace ZendelTest
