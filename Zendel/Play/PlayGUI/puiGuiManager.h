#pragma once
// The GUI manager: the interface-state tree of the game's screens.
//
// A singleton of the game data object (registered name "GuiManager").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
struct gcoFrameData;

class puiGuiManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(puiGuiManager)

public:
    puiGuiManager() = default;

    // The GUI pass (editor preview).
    virtual void update(const gcoFrameData* frameData);

    // Loads the top interface state and opens it; false when it cannot be loaded.
    virtual bool loadTopState();

    // Prepares the two start screens (game only).
    virtual void prepareStartScreens();

    // Shows the two start screens (game only).
    virtual void showStartScreens();
};
} // namespace ZendelGame
