/*
 * Finds diary pages in the loaded library, by name through the hash map or by number through a
 * scan.
 */
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDiaryLibrary, "pliDiaryLibrary")

pliDiaryLibrary* pliDiaryLibrary::getLoaded()
{
    return static_cast<pliDiaryLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliLibraryDiaryPage* pliDiaryLibrary::findPage(const char* name)
{
    pliDiaryLibrary* library = name ? getLoaded() : nullptr;
    return library ? library->pages.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
}

pliLibraryDiaryPage* pliDiaryLibrary::findPageById(uint32_t id)
{
    pliDiaryLibrary* library = getLoaded();
    if (!library)
        return nullptr;
    // The map is keyed by name, so a numeric id needs a walk over the array, which stops at the
    // first match.
    for (pliLibraryDiaryPage& page : library->pages.getArray())
    {
        if (page.id == id)
            return &page;
    }
    return nullptr;
}
} // namespace ZendelGame
