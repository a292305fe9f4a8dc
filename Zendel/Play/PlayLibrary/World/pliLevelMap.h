#pragma once
// pliLevelMap: the maps of one level, keyed by map id. The level id names the
// level's map scene, "gui_map_" + id + ".gui".

#include "Play/PlayLibrary/World/pliMap.h"

namespace ZendelGame
{
#define pliLevelMap_FIELDS(F)                                                                                          \
    F(0, id_level, zdLibHashEntry)                                                                                     \
    F(20, mapSet, zdLibHashMap<zdLibArray<pliMap>>)
ZD_LIB_PLAIN_TYPE(pliLevelMap, 52);
struct pliLevelMap : pliLevelMap_Base
{
    // 0 for a null level map.
    static uint32_t getMapCount(const pliLevelMap* level);
    // The map at `index`, or null past the end or for a null level map.
    static pliMap* getMap(const pliLevelMap* level, uint32_t index);
    // The map whose id is exactly `id`; null for a null level map or id, or
    // no such map.
    static pliMap* findMap(const pliLevelMap* level, const char* id);
};
} // namespace ZendelGame
