#pragma once
// The GUI top state: the root of the interface-state tree, which creates every
// screen. A singleton of the game data object, not a manager.
//
// A singleton of the game data object (registered name "StateTop").

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class puiStateTop : public gcoGameObject
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(puiStateTop)

public:
    puiStateTop() = default;

    // Shows the loading screen with the level name, or hides it. The screen
    // itself is drawn by the GUI's loading state; the top state keeps whether
    // it is up and the name it shows (a refused copy shows no name).
    void showLoadingScreen(bool show, const char* levelName);
    bool isLoadingScreenShown() const { return m_loadingShown; }
    // The level name on the loading screen; empty when none or hidden.
    const char* getLoadingLevelName() const { return m_loadingLevel.c_str() ? m_loadingLevel.c_str() : ""; }

    // Ends the game being played: while the host has a current world, the
    // loading screen (without a level name) comes up and the session manager
    // is asked to end the game; otherwise nothing happens.
    void endGame();

    // True when one of the four message boxes is open.
    bool isMessageBoxOpen() const;

    // Opens or closes GUI state 32 from the host status record.
    void applyHostStatus(const void* statusRecord);

private:
    bool m_loadingShown = false;
    CommonCore::zdString m_loadingLevel;
};
} // namespace ZendelGame
