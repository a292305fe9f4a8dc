#pragma once
// pliMapsLibrary: the root record of the maps library ("library_map.zli"):
// the maps of each level, keyed by level id. The map screens read it through
// the lookups below, which read the loaded instance at each call and answer
// null or 0 while none is loaded.

#include "Play/PlayLibrary/World/pliLevelMap.h"

namespace ZendelGame
{
#define pliMapsLibrary_FIELDS(F) F(0, levelSet, zdLibHashMap<zdLibArray<pliLevelMap>>)
ZD_LIB_PLAIN_TYPE(pliMapsLibrary, 32);
struct pliMapsLibrary : pliMapsLibrary_Base
{
    static constexpr const char* kFileName = "library_map.zli";

    // The maps library now loaded, or null.
    static pliMapsLibrary* getCurrent();
    static uint32_t getLevelMapCount();
    // The level map at `index`, or null past the end.
    static pliLevelMap* getLevelMap(uint32_t index);
    // The level map whose id is exactly `id`, or null.
    static pliLevelMap* findLevelMap(const char* id);
    // The map `mapId` of the level `levelId`; null when either is null or
    // unknown (the map id is not read without a level).
    static pliMap* findMap(const char* levelId, const char* mapId);
};
} // namespace ZendelGame
