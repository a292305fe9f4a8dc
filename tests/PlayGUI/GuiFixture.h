#pragma once
// The interface on the stand-in host: the sample scenes and English texts of
// the data folder, the message pool, a top state and the GUI manager, and
// frames of 0.1 s run through the manager as the game loop runs them.

#include "support/HostFixture.h"

#include "Game/GameGUI/guiStateTop.h"
#include "Play/PlayGUI/puiState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsRecord.h"

#include <cstdint>
#include <string>

namespace ZendelGame
{
class pgmGameSettingsManager;
class puiStateTop;
} // namespace ZendelGame

namespace ZendelTest
{
// A wide text of the stand-in host as 8-bit text.
std::string narrowText(const char16_t* text);

// A screen that is not the subject of a test: it opens and closes at once.
class InstantScreen : public ZendelGame::puiState
{
public:
    explicit InstantScreen(int32_t id, const char* name = "InstantScreen") : ZendelGame::puiState(name, id) {}
    void updateOpening(const ZendelGame::gcoFrameData*) override { nextTransitionPhase(); }
    void updateClosing(const ZendelGame::gcoFrameData*) override { nextTransitionPhase(); }
};

class GuiTest : public HostTest
{
protected:
    void TearDown() override;

    // Scenes from the data's gui folder and the English texts.
    void loadInterfaceData();
    // The message pool and the top state (the game's own unless one is
    // given); with the manager, the GUI manager too.
    void createInterface(ZendelGame::guiStateTop* top = nullptr, bool withManager = true);
    // The manager loads and opens the interface.
    void openInterface();
    // The manager, the top state and the message pool, in that order, then
    // the scenes' pending loads. Safe to call more than once.
    void destroyInterface();
    // Frames of 0.1 s through the manager; a command given is pressed in the
    // first.
    void frames(int count, int32_t command = 0);
};

// The front-end screens that save and load: the interface of GuiTest with
// the game settings and session managers the screens hand their requests
// to.
class SaveScreenTest : public GuiTest
{
protected:
    // The game's own order: the managers go before the interface.
    void TearDown() override;

    // The scenes and texts, the managers, then the interface loaded, opened
    // and played past the start screen's opening; top is its top state.
    void startInterface();

    ZendelGame::puiStateTop* top = nullptr;
};

// The option screens: the interface of GuiTest over the game settings
// manager, for a player whose stored profile is `profile`.
class SettingsScreenTest : public GuiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The profile stored for the current user, then the interface built,
    // with a stand-in (named so) for the help-options menu the option
    // screens return to, and opened; top is its top state.
    void openSettingsInterface(const char* menuName);

    ZendelGame::pgmGameSettingsRecord profile;
    ZendelGame::pgmGameSettingsManager* settings = nullptr;
    ZendelGame::puiStateTop* top = nullptr;
};
} // namespace ZendelTest
