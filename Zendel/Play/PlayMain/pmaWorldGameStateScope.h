#pragma once
// pmaWorldGameStateScope: a world of the host's world service acquired for
// the life of the scope (given back when it ends), with the game state found
// in it. Both are null when the world cannot be acquired (no host, no world
// service, world 0 or unknown); the game state alone is null for a world
// without one. Stack-only.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
class zdiWorldSession;
} // namespace Zendel

namespace ZendelGame
{
class pgmGAcGameState;

class pmaWorldGameStateScope
{
public:
    explicit pmaWorldGameStateScope(Zendel::zdiHandle world);
    ~pmaWorldGameStateScope();
    pmaWorldGameStateScope(const pmaWorldGameStateScope&) = delete;
    pmaWorldGameStateScope& operator=(const pmaWorldGameStateScope&) = delete;

    bool isHeld() const { return m_session != nullptr; }
    Zendel::zdiWorldSession* getSession() const { return m_session; }
    Zendel::zdiWorld* getWorld() const;
    // The handle scene lookups reach the world's objects by; 0 when not held.
    Zendel::zdiHandle getRoot() const;
    // The world's name; "" when not held.
    const char* getName() const;
    pgmGAcGameState* getGameState() const { return m_gameState; }

private:
    Zendel::zdiWorldSession* m_session = nullptr;
    pgmGAcGameState* m_gameState = nullptr;
};
} // namespace ZendelGame
