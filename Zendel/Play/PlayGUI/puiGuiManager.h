#pragma once
// puiGuiManager: where the game enters the interface. At start-up the game
// manager has it load and open the state tree (the top state creates every
// screen) and load the static resources of the first screens; every frame it
// runs the GUI service's frame, keeps the streaming screen up exactly while
// the frame's streaming flag is set, walks the input down the tree, updates
// the tree and delivers the posted messages; game events of the kinds the
// screens follow are sent to every state as message kind 1.
//
// A singleton of the game data object (registered name "GuiManager"). Its
// properties: "GUI\StateInfoDebugDraw" (the state overlay),
// "STATES\FindStateById" and "STATES\FoundState".

#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
struct gcoFrameData;
class guiState;

class puiGuiManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(puiGuiManager)

public:
    puiGuiManager() = default;

    void onGameEvent(const gcoGameEvent* event) override;

    // Loads the top state (which creates the screens) and opens it.
    virtual void loadInterface();
    virtual void openInterface();
    // Starts, then waits for, the static resources of the first screens.
    virtual void requestStartupResources();
    virtual void waitStartupResources();
    // The interface's frame.
    virtual void update(const gcoFrameData* frameData);

    bool isDebugDrawEnabled() const { return m_debugDraw; }
    void setDebugDraw(bool on) { m_debugDraw = on; }
    // An id other than -1 finds that state below the top state.
    void findStateById(int32_t id);
    int32_t getFoundStateId() const { return m_foundStateId; }
    guiState* getFoundState() const { return m_foundState; }

private:
    bool m_debugDraw = false;
    int32_t m_foundStateId = -1;
    guiState* m_foundState = nullptr;

    friend struct puiGuiManagerProperties;
};
} // namespace ZendelGame
