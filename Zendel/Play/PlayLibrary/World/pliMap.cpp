/*
 * Reads a map record through accessors that accept null, so a failed lookup can be passed straight
 * in.
 */
#include "Play/PlayLibrary/World/pliMap.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMap, "map")

const char* pliMap::getMapId(const pliMap* map) { return map ? map->id_map.getName() : nullptr; }

const pliCompass* pliMap::getCompass(const pliMap* map) { return map ? map->compass.get() : nullptr; }

uint32_t pliMap::getMarkerCount(const pliMap* map) { return map ? map->markerSet.getCount() : 0; }

pliMarkerBase* pliMap::getMarker(const pliMap* map, uint32_t index)
{
    // The bound is tested before the array is touched, so an empty set gives null.
    return map && index < map->markerSet.getCount() ? map->markerSet.get()[index].get() : nullptr;
}
} // namespace ZendelGame
