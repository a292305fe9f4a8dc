/*
 * Looks up players in the root that getLoaded fetches afresh from the type's metadata on every
 * query, so nothing is cached here and a newly loaded library is seen at the next call.
 */
#include "Play/PlayLibrary/Characters/pliPlayerLibrary.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliPlayerLibrary, "pliPlayerLibrary")

pliPlayerLibrary* pliPlayerLibrary::getLoaded()
{
    return static_cast<pliPlayerLibrary*>(getStaticMetadata()->getCurrentInstance());
}

uint32_t pliPlayerLibrary::getPlayerCount()
{
    const pliPlayerLibrary* library = getLoaded();
    return library ? library->players.getCount() : 0;
}

const char* pliPlayerLibrary::getPlayerTag(uint32_t index)
{
    const pliPlayerLibrary* library = getLoaded();
    const pliPlayer* player = library ? library->players.at(index) : nullptr;
    return player ? player->characterTag.get() : nullptr;
}

int32_t pliPlayerLibrary::findPlayerIndex(const char* tag)
{
    const pliPlayerLibrary* library = getLoaded();
    if (!library || !tag)
        return -1;
    for (uint32_t i = 0; i < library->players.getCount(); ++i)
    {
        // An entry without a tag is skipped, since strcmp must not be given null. With the tags
        // "a", "b", "b" a search for "b" gives 1.
        const char* own = library->players[i].characterTag.get();
        if (own && std::strcmp(own, tag) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}
} // namespace ZendelGame
