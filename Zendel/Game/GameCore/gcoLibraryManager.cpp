#include "Game/GameCore/gcoLibraryManager.h"

#include "Interfaces/zdiLibraryService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(gcoLibraryManager, gcoGameObject, "gcoLibraryManager", "GameCore\\gcoLibraryManager", 14,
                     "gamecore\\gcoLibraryManager", 19)

bool gcoLibraryManager::s_debugDisplay = false;

namespace
{
Zendel::zdiLibraryService* service()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface_Unchecked();
    return host ? host->getLibraryService() : nullptr;
}
} // namespace

bool gcoLibraryManager::copyInto(gcoGameObject*) const { return false; }

bool gcoLibraryManager::isDebugDisplayEnabled() const
{
    return s_debugDisplay || gcoGameObject::isDebugDisplayEnabled();
}

int32_t gcoLibraryManager::getLibraryCount()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiLibraryService* libraries = host ? host->getLibraryService() : nullptr;
    return libraries ? libraries->getLibraryCount() : 0;
}

bool gcoLibraryManager::canReadLibraries()
{
    Zendel::zdiLibraryService* libraries = service();
    return libraries && libraries->canReadLibraries();
}

const char* gcoLibraryManager::getLibraryFolder()
{
    Zendel::zdiLibraryService* libraries = service();
    return libraries ? libraries->getLibraryFolder() : nullptr;
}

bool gcoLibraryManager::readFile(const char* fileName, void** block, uint32_t* size)
{
    Zendel::zdiLibraryService* libraries = service();
    return libraries && libraries->readFile(fileName, block, size);
}

bool gcoLibraryManager::libraryFileExists(const char* fileName)
{
    Zendel::zdiLibraryService* libraries = service();
    return libraries && libraries->libraryFileExists(fileName);
}

uint32_t gcoLibraryManager::getLibraryFileSize(const char* fileName)
{
    Zendel::zdiLibraryService* libraries = service();
    return libraries ? libraries->getLibraryFileSize(fileName) : 0;
}

const char* gcoLibraryManager::getPlatformText()
{
    Zendel::zdiLibraryService* libraries = service();
    return libraries ? libraries->getPlatformText() : nullptr;
}
} // namespace ZendelGame
