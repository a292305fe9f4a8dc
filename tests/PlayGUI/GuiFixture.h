#pragma once
// The interface on the stand-in host: the sample scenes and English texts of
// the data folder, the message pool, a top state and the GUI manager, and
// frames of 0.1 s run through the manager as the game loop runs them.

#include "support/HostFixture.h"

#include "Game/GameGUI/guiStateTop.h"

#include <cstdint>

namespace ZendelTest
{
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
} // namespace ZendelTest
