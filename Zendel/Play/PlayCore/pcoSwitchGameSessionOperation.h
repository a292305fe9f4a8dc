#pragma once
// pcoSwitchGameSessionOperation: builds, swaps and tears down game sessions
// away from the frame. Leaving `from`, it unloads the GUI world, flushes the
// pending releases, hands the characters' resources over and unloads the
// session world; entering `to`, it creates the session and GUI worlds when
// the record has none (the session world named "level_gameSession_<n>", n
// counting every session of the run), a game state when the session world
// has none, the session's resource contexts, and the GUI world's camera,
// lights and HUD character. Host tasks it starts are waited on at once.

#include "Game/GameCore/gcoAsyncOperation.h"

namespace ZendelGame
{
class pmaGameSessionRecord;

class pcoSwitchGameSessionOperation : public gcoAsyncOperation
{
public:
    pcoSwitchGameSessionOperation(pmaGameSessionRecord* from, pmaGameSessionRecord* to, bool carryOver)
        : m_from(from), m_to(to), m_carryOver(carryOver)
    {
    }

    int32_t doWork() override;

    // The number the next session world gets; it only grows.
    static uint32_t getSessionLevelCount() { return s_sessionLevelCount; }

private:
    void leaveGuiWorld();
    void buildTarget();
    void handOverResources();
    void tearDownSource();
    void openGuiWorld();

    pmaGameSessionRecord* m_from;
    pmaGameSessionRecord* m_to;
    bool m_carryOver;

    static uint32_t s_sessionLevelCount;
};
} // namespace ZendelGame
