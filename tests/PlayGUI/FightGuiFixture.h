#pragma once
// A new game of the sample data in the sample level, played frame by frame
// as the runner plays it, with the interface's sample scenes and English
// texts: the hero of the party, the orc of the level's spawn point standing
// before him and offering a fight, and the game's own interface tree (the
// top state made every screen). Frames last 1/30 s of both steps.

#include "support/HostFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"
#include "hostLibraryService.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZendelGame
{
class guiState;
class pgmGAcCharacter;
class pgmGAcGameState;
class pgmGAcSpawnCharacter;
class pmaGameDataDLL;
class pgmGCoInventory;
class puiStateInventory;
} // namespace ZendelGame

namespace ZendelTest
{
class FightGuiTest : public HostTest
{
protected:
    static constexpr float kFrameStep = 1.0f / 30.0f;
    static constexpr int kOpenFrames = 90;

    void SetUp() override;
    void TearDown() override;

    // Frames as the runner plays them; a command given is held down in each.
    void play(int count, int32_t command = 0);
    // The orc switched on, that far east of the hero (who faces east), and
    // both offering a fight on their sides.
    void bringOrc(float distance);
    // Plays until the fight manager runs the fight the hero and the orc
    // offer and the interaction prompts have closed for it (at most
    // kOpenFrames): while open, the prompts clear the hero's selected target
    // each frame, as in play.
    void awaitFight();
    // The hero placed there facing the yaw (radians; 0 is east), the camera
    // behind him at once.
    void placeHero(float x, float y, float yaw);
    void placeOrc(float x, float y);
    // The screen of that id in the interface tree, or null.
    ZendelGame::guiState* screen(int32_t id) const;
    // Plays until the screen is open as play opens it (at most
    // kOpenFrames), then one frame more.
    void openScreen(int32_t id);
    // Opens the exploration overlay as play does, then plays until the
    // level's loading screen and the new game's autosave indicator, which
    // hold the player's keys while they show, have gone.
    void enterExploration();
    // A command pressed in one frame, then one frame more.
    void press(int32_t command);
    bool messageBoxOpen() const;
    // Plays until a message box is up (or none is any more), then one frame
    // more.
    void awaitMessageBox(bool open);
    // The ids of the records an inventory list shows, in order.
    static std::vector<std::string> listedIds(const ZendelGame::puiStateInventory* list);
    // An inventory's items: id text to count.
    static std::map<std::string, int32_t> inventoryLines(const ZendelGame::pgmGCoInventory* inventory);
    // The hero's life set to that share of its maximum.
    void setLifeShare(ZendelGame::pgmGAcCharacter* character, float share);
    // A control of a screen's scene, looked up at any depth.
    uint32_t control(int32_t screenId, const char* name);

    class GameInterface : public ZendelGame::pmaGameInterface
    {
    };
    GameInterface game_interface;
    ZendelGame::pmaGameDataDLL* data = nullptr;
    ZendelGame::gcoFrameData frame;
    std::unique_ptr<ZendelGame::pmaWorldGameStateScope> level;
    ZendelGame::pgmGAcGameState* gameState = nullptr;
    ZendelGame::pgmGAcCharacter* hero = nullptr;
    ZendelGame::pgmGAcCharacter* orc = nullptr;
    ZendelGame::pgmGAcSpawnCharacter* orcSpawn = nullptr;
};
} // namespace ZendelTest
