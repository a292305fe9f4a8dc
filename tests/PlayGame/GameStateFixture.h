#pragma once
// A sealed class registry, a session world and a level world (each with its
// instance-list table, component objects made on demand) and a loaded player
// library, for tests of the game state and the party's states. An engine
// object that the host destroys takes with it the game objects bound to it
// (an actor only when it is bound to that very object, as a game state
// handed to a kept object is not).

#include "support/LibraryTest.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

#include <string>
#include <vector>

namespace ZendelTest
{
class GameStateTest : public LibraryTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a player library of those character tags.
    void loadPlayers(const std::vector<const char*>& tags);
    // Loads an item library of those ids, each stacking ("STACK"), so that
    // inventories can hold them (the party's gold among them).
    void loadItems(const std::vector<const char*>& ids);
    // A game state made in the session world as a new game makes it.
    ZendelGame::pgmGAcGameState* newSessionState();
    // An engine object of the world with an actor of the class around it.
    ZendelGame::gcoGameActor* spawn(ZendelHost::World& in, const std::string& name, const char* className);

    ZendelHost::Scene& scene() { return host.scene(); }

    ZendelHost::World* session = nullptr;
    ZendelHost::World* level = nullptr;
    ZendelGame::gcoInstanceBucket* sessionTable = nullptr;
    ZendelGame::gcoInstanceBucket* levelTable = nullptr;
};
} // namespace ZendelTest
