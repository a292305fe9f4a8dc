/*
 * Connects the library loader to the host's library service and exports a C function that reports
 * how the last load of a library ended.
 */
#include "Game/GameCore/gcoLibraryManager.h"

#include "Interfaces/zdiLibraryService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(gcoLibraryManager, gcoGameObject, "gcoLibraryManager", "GameCore\\gcoLibraryManager", 14,
                     "gamecore\\gcoLibraryManager", 19)

bool gcoLibraryManager::s_debugDisplay = false;

bool gcoLibraryManager::copyInto(gcoGameObject*) const { return false; }

bool gcoLibraryManager::isDebugDisplayEnabled() const
{
    // Either switch is enough: the class's own flag or the base object's answer.
    return s_debugDisplay || gcoGameObject::isDebugDisplayEnabled();
}

Zendel::zdiLibraryService* gcoLibraryManager::getLibraryService()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface_Unchecked();
    return host ? host->getLibraryService() : nullptr;
}
} // namespace ZendelGame

extern "C" int32_t ginGetLibraryOutcome(const char* libraryName, uint32_t* offset)
{
    // Set before any early return, so a caller that gets -1 reads kNoOffset and not a stale value.
    if (offset)
        *offset = CommonCore::zdLibRefusal::kNoOffset;
    ZendelGame::gcoLibraryManager* manager = ZendelGame::gcoLibraryManager::getInstanceDirect();
    if (!manager || !libraryName)
        return -1;
    const CommonCore::zdLibRefusal* outcome = manager->findOutcome(CommonCore::zdFileName(libraryName));
    // No recorded attempt gives the same -1 as a missing manager or a null name, so the caller
    // cannot tell these cases apart.
    if (!outcome)
        return -1;
    if (offset)
        *offset = outcome->offset;
    return static_cast<int32_t>(outcome->code);
}
