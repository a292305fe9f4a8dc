/*
 * Finds level maps and maps in the library that is current at the time of the call, keeping no
 * pointer between calls.
 */
#include "Play/PlayLibrary/World/pliMapsLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMapsLibrary, "pliMapsLibrary")

pliMapsLibrary* pliMapsLibrary::getCurrent()
{
    return static_cast<pliMapsLibrary*>(getStaticMetadata()->getCurrentInstance());
}

uint32_t pliMapsLibrary::getLevelMapCount()
{
    pliMapsLibrary* library = getCurrent();
    return library ? library->levelSet.getArray().getCount() : 0;
}

pliLevelMap* pliMapsLibrary::getLevelMap(uint32_t index)
{
    pliMapsLibrary* library = getCurrent();
    return library && index < library->levelSet.getArray().getCount() ? library->levelSet.elementAt(index) : nullptr;
}

pliLevelMap* pliMapsLibrary::findLevelMap(const char* id)
{
    // A null id skips the library, so findRecord is not called with one.
    pliMapsLibrary* library = id ? getCurrent() : nullptr;
    return library ? library->levelSet.findRecord(id) : nullptr;
}

pliMap* pliMapsLibrary::findMap(const char* levelId, const char* mapId)
{
    // A level that was not found goes on as null to pliLevelMap::findMap.
    return pliLevelMap::findMap(findLevelMap(levelId), mapId);
}
} // namespace ZendelGame
