#pragma once
// pliMap: one map picture of a level: its id, how it lies over the world (its
// compass) and the markers it carries. `idDescTag` is carried for the data.

#include "Play/PlayLibrary/World/pliCompass.h"
#include "Play/PlayLibrary/World/pliMarkerBase.h"

namespace ZendelGame
{
#define pliMap_FIELDS(F)                                                                                               \
    F(0, id_map, zdLibHashEntry)                                                                                       \
    F(20, idDescTag, zdLibString, Optional, "")                                                                        \
    F(24, compass, zdLibSubElement<pliCompass>)                                                                        \
    F(72, markerSet, zdLibPtrArray<pliMarkerBase>)
ZD_LIB_PLAIN_TYPE(pliMap, 80);
struct pliMap : pliMap_Base
{
    // The map's id, or null (also for a null map).
    static const char* getMapId(const pliMap* map);
    // The embedded compass, or null for a null map.
    static const pliCompass* getCompass(const pliMap* map);
    // 0 for a null map.
    static uint32_t getMarkerCount(const pliMap* map);
    // The marker at `index`, or null past the end or for a null map.
    static pliMarkerBase* getMarker(const pliMap* map, uint32_t index);
};
} // namespace ZendelGame
