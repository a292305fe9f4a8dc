#pragma once
// The in-game screens on the stand-in host: the interface of GuiTest over a
// current level world that holds a game state, the sample info-message
// library loaded from its source, and stand-in screens for the ones another
// part of the interface provides (they open and close at once and keep the
// messages they are sent).

#include "PlayGUI/GuiFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGUI/puiState.h"
#include "hostLibraryService.h"

#include <memory>
#include <string>
#include <vector>

namespace ZendelGame
{
class pgmGAcGameState;
class puiStateInGame;
} // namespace ZendelGame

namespace ZendelTest
{
// A screen that is not the subject of a test: it opens and closes at once
// and records the kinds of the messages it received while open.
class ScreenProbe : public InstantScreen
{
public:
    explicit ScreenProbe(int32_t id) : InstantScreen(id, "ScreenProbe") {}
    void onMessage(const ZendelGame::guiMessage& message) override;
    void onMessageWhileClosed(const ZendelGame::guiMessage& message) override { onMessage(message); }

    std::vector<ZendelGame::guiMessage> received;
};

class InGameTest : public GuiTest
{
protected:
    // Frames the exploration overlay takes to close: each level of screens
    // under it (the fight display and its panels) closes before its parent
    // and waits one more frame for its children.
    static constexpr int kOverlayCloseFrames = 4;

    void SetUp() override;
    void TearDown() override;

    // Compiles a library of the sample data's sources and loads it.
    void loadSampleLibrary(const std::string& sourceFile);
    // Compiles a library source given as text and loads it.
    void loadLibraryText(const std::string& text, const std::string& name);
    // Builds and opens the interface, then opens the in-game root as the
    // game-state manager does at the start of play; stand-in screens are
    // added first under the ids given, each under its parent's id.
    void startPlay(const std::vector<std::pair<int32_t, int32_t>>& probes = {});
    // A game event handed to the interface as the engine relays it.
    void relay(int32_t kind, int32_t code, intptr_t param0 = 0, intptr_t param1 = 0);
    // The game type changes as the game-state manager changes it: the state
    // takes it and the stop and start events are relayed.
    void switchGameType(int32_t type);
    // Frames of 0.1 s as GuiTest::frames, with the commands held in the first.
    void framesHolding(int count, const std::vector<int32_t>& commands);
    ScreenProbe* probe(int32_t id) const;
    // The text of a shown control, "" when none of that name is shown.
    std::string shownText(const std::string& name);
    bool isOpen(int32_t id) const;

    ZendelHost::World* world = nullptr;
    ZendelGame::gcoInstanceBucket* table = nullptr;
    ZendelGame::pgmGAcGameState* gameState = nullptr;
    ZendelGame::puiStateInGame* root = nullptr;
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    std::vector<ScreenProbe*> probes;
};
} // namespace ZendelTest
