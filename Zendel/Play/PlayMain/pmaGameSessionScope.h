#pragma once
// pmaGameSessionScope: the game session's GUI world, acquired for the life of
// the scope, with what the screens' character preview reads of it: the HUD
// character, the two lights and the GUI camera. Every answer is null or 0
// while no GUI world is held (no session, no host). Stack-only.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorldSession;
}

namespace ZendelGame
{
class gcoGameActor;

class pmaGameSessionScope
{
public:
    pmaGameSessionScope();
    ~pmaGameSessionScope();
    pmaGameSessionScope(const pmaGameSessionScope&) = delete;
    pmaGameSessionScope& operator=(const pmaGameSessionScope&) = delete;

    // The acquired GUI world, or null.
    Zendel::zdiWorldSession* getSessionLevel() const { return m_session; }
    // The session's HUD character (the index is not used: the record keeps one).
    gcoGameActor* getSessionActor(int32_t index) const;
    // Writes the GUI light of index 0 or 1 (0 otherwise) and answers it.
    Zendel::zdiHandle getSessionActorPair(Zendel::zdiHandle* out, int32_t index) const;
    // Writes the GUI camera and answers it.
    Zendel::zdiHandle getGuiCamera(Zendel::zdiHandle* out) const;

private:
    Zendel::zdiWorldSession* m_session = nullptr;
};
} // namespace ZendelGame
