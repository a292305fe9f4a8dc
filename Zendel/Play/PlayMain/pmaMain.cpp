#include "Play/PlayMain/pmaMain.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"

#include "Game/GameCore/gcoGameManager.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayMain/pmaGameDataDLL.h"
#include "Play/PlayMain/pmaGameInterface.h"

#include <new>

// The game interface's block is tagged with the game interface's own source
// path: it holds a pmaGameInterface.
namespace
{
constexpr const char* kGameInterfacePath = "PlayMain\\pmaGameInterface";
constexpr uint32_t kGameInterfaceAllocLine = 227;
constexpr uint32_t kGameInterfaceFreeLine = 276;

ZendelGame::pmaGameInterface* g_gameInterface = nullptr;

// The game manager's shutdown while `host` answers valid.
void shutDownGameManager(Zendel::zdiZendelInterface* host)
{
    if (!host || !host->isValid())
        return;
    if (ZendelGame::gcoGameManager* gameManager = ZendelGame::gcoGameManager::getInstance())
        gameManager->shutDown();
}

// Shuts the game manager down and ends the game interface, giving its block
// back to the host that made it (valid or not: the block is that host's).
void retireGameInterface()
{
    ZendelGame::pmaGameInterface* gameInterface = g_gameInterface;
    Zendel::zdiZendelInterface* host = gameInterface->getHost();
    shutDownGameManager(host);
    gameInterface->destroy(0);
    if (host)
        host->memoryFree(gameInterface, kGameInterfacePath, kGameInterfaceFreeLine);
    g_gameInterface = nullptr;
}
} // namespace

namespace ZendelGame
{
pmaGameInterface* pmaGetGameInterface() { return g_gameInterface; }
} // namespace ZendelGame

extern "C" ZendelGame::ginGameInterface* ginInit(Zendel::zdiZendelInterface* host, ZendelGame::pmaGameDataDLL** data)
{
    using namespace ZendelGame;
    if (!host)
        return nullptr;

    // The block comes from the host argument itself: the module has no host yet.
    void* block = host->memoryAlloc(static_cast<uint32_t>(sizeof(pmaGameInterface)), kGameInterfacePath,
                                    kGameInterfaceAllocLine, nullptr);
    if (!block)
        return nullptr;

    // A second ginInit without ginClose: the earlier game interface is ended
    // here rather than lost with its block.
    if (g_gameInterface)
        retireGameInterface();

    pmaGameInterface* gameInterface = ::new (block) pmaGameInterface();
    g_gameInterface = gameInterface;
    gameInterface->setHost(host);
    Zendel::zdiSetZendelInterface(host);

    const bool valid = host->isValid();
    bool created = false;
    if (data && *data)
    {
        gcoGameDataDLL::setInstance(*data);
    }
    else if (gcoGameObject* held = gcoGameDataDLL::getInstanceUnguarded())
    {
        // The module still holds the data object of an earlier ginInit (no
        // ginDestroy since): it is adopted, never doubled by a second one
        // whose managers would also receive every broadcast.
        if (data)
            *data = static_cast<pmaGameDataDLL*>(held);
    }
    else
    {
        created = true;
        // With an invalid host nothing is made: the host would get null back
        // and could neither keep nor destroy what was made.
        gcoGameObject* made = valid ? pmaGameDataDLL::create() : nullptr;
        gcoGameDataDLL::setInstance(made);
        if (data)
            *data = made ? static_cast<pmaGameDataDLL*>(made) : nullptr;
    }

    auto* dataObject = static_cast<gcoGameDataDLL*>(gcoGameDataDLL::getInstanceUnguarded());
    if (valid && dataObject)
        dataObject->bindSingletons();
    if (gcoGameManager* gameManager = gcoGameManager::getInstance())
        gameManager->startUp();
    if (created && dataObject)
    {
        dataObject->bindSingletons();
        if (gcoGameManager* gameManager = gcoGameManager::getInstance())
            gameManager->onDataObjectCreated();
    }
    return gameInterface;
}

extern "C" void ginClose()
{
    if (!g_gameInterface)
        return;
    retireGameInterface();
    Zendel::zdiSetZendelInterface(nullptr);
}

extern "C" void ginDestroy()
{
    using namespace ZendelGame;
    if (!g_gameInterface)
        return;
    Zendel::zdiZendelInterface* host = g_gameInterface->getHost();
    if (!host || !host->isValid())
        return;
    shutDownGameManager(host);
    // Every manager goes through its class's hook in creation order, which
    // also clears the game manager's instance: the ginClose that follows
    // finds no game manager and does not shut it down again.
    gcoGameDataDLL::destroyInstance();
}

extern "C" void* ginCreateWorldTable() { return ZendelGame::gcoGameObjectDefinition::createInstanceListTable(); }

extern "C" void ginDestroyWorldTable(void* table)
{
    ZendelGame::gcoGameObjectDefinition::destroyInstanceListTable(static_cast<ZendelGame::gcoInstanceBucket*>(table));
}
