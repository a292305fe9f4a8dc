/*
 * Reads a level's maps by index or by id, accepting a null level throughout.
 */
#include "Play/PlayLibrary/World/pliLevelMap.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLevelMap, "level")

uint32_t pliLevelMap::getMapCount(const pliLevelMap* level) { return level ? level->mapSet.getArray().getCount() : 0; }

pliMap* pliLevelMap::getMap(const pliLevelMap* level, uint32_t index)
{
    // Valid indices end at count - 1: with 3 maps, index 3 gives null, and an empty set gives null
    // for 0.
    return level && index < level->mapSet.getArray().getCount() ? level->mapSet.elementAt(index) : nullptr;
}

pliMap* pliLevelMap::findMap(const pliLevelMap* level, const char* id)
{
    return level ? level->mapSet.findRecord(id) : nullptr;
}
} // namespace ZendelGame
