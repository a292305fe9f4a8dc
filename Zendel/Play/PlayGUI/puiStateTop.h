#pragma once
// The GUI top state: the root of the interface-state tree, which creates every
// screen. A singleton of the game data object, not a manager.
//
// A singleton of the game data object (registered name "StateTop").

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class puiStateTop : public gcoGameObject
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(puiStateTop)

public:
    puiStateTop() = default;

    // Shows the loading screen with the level name, or hides it.
    void showLoadingScreen(bool show, const char* levelName);

    // True when one of the four message boxes is open.
    bool isMessageBoxOpen() const;

    // Opens or closes GUI state 32 from the host status record.
    void applyHostStatus(const void* statusRecord);
};
} // namespace ZendelGame
