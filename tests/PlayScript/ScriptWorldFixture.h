#pragma once
// A level for script tests: a sealed class registry, a world "levels\castle.zle"
// with its instance lists and a GameState actor whose controllers
// (reputations, object states, quest log, inventory) are bound, plus helpers
// that spawn characters. Characters and the GameState are destroyed with
// their engine objects at the end of the test.

#include "support/HostFixture.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

#include <memory>
#include <string>
#include <vector>

namespace ZendelGame
{
struct gcoInstanceBucket;
}

namespace ZendelTest
{
class ScriptWorldTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new engine object in the world and an actor of the class registered
    // under className around it.
    ZendelGame::gcoGameActor* spawn(const std::string& name, const char* className, ZendelHost::World* in = nullptr);
    ZendelGame::pgmGAcCharacter* spawnCharacter(const std::string& name);
    // Component objects of the named classes below the actor's engine
    // object, then the actor's initComponents, which binds them.
    void addComponents(ZendelGame::gcoGameActor* actor, const std::vector<std::string>& classNames);
    // A GameState actor in the world with the component objects of the
    // named controller classes ("ReputationController", ...), bound.
    ZendelGame::pgmGAcGameState* spawnGameState(ZendelHost::World& in, const std::vector<std::string>& controllers);

    ZendelHost::Scene& scene() { return host.scene(); }

    // Writes the records reachable from root (built with m_builder) as the
    // library fileName and loads it; the builder is emptied either way.
    bool loadLibrary(const void* root, CommonCore::zdLibElementMetadata* rootType, const char* fileName);
    template <typename Root> bool loadLibrary(const Root* root, const char* fileName)
    {
        return loadLibrary(root, Root::getStaticMetadata(), fileName);
    }
    // An item library of those ids, each stacking ("STACK"), so that
    // inventories can hold them.
    bool loadItems(const std::vector<const char*>& ids);
    // A codex library of one type per category (numbered from 0), each entry
    // given as {name, unlocking event, event parameter}.
    bool loadCodex(const std::vector<std::vector<std::vector<std::string>>>& categories);

    std::unique_ptr<ZendelHost::LibraryServiceManager> m_manager;
    ZendelHost::LibraryBuilder m_builder;

    ZendelHost::World* world = nullptr;      // with the GameState
    ZendelHost::World* emptyWorld = nullptr; // without one
    ZendelGame::pgmGAcGameState* gameState = nullptr;
    ZendelGame::gcoInstanceBucket* table = nullptr;
    ZendelGame::gcoInstanceBucket* emptyTable = nullptr;
};
} // namespace ZendelTest
