/*
 * Looks up codex entries by position, by name or by the game event tied to them. Every lookup goes
 * through getType, which checks the category and the loaded library, so the callers only have to
 * handle a null category.
 */
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"

#include "Common/CommonCore/zdStringUtil.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCodexLibrary, "pliCodexLibrary")

pliCodexLibrary* pliCodexLibrary::getLoaded()
{
    return static_cast<pliCodexLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliLibraryCodexType* pliCodexLibrary::getType(uint32_t category)
{
    // The categories sit at their own index; a library holding fewer than
    // asked has no such category rather than reading past its array.
    pliCodexLibrary* library = category < kCategoryCount ? getLoaded() : nullptr;
    return library ? library->types.at(category) : nullptr;
}

uint32_t pliCodexLibrary::getEntryCount(uint32_t category)
{
    pliLibraryCodexType* type = getType(category);
    return type ? type->entries.getArray().getCount() : 0;
}

pliLibraryCodexEntry* pliCodexLibrary::getEntry(uint32_t category, uint32_t index)
{
    pliLibraryCodexType* type = getType(category);
    return type ? type->entries.getArray().at(index) : nullptr;
}

pliLibraryCodexEntry* pliCodexLibrary::findEntry(const char* name)
{
    if (!name)
        return nullptr;
    // The key is made once and reused for each category.
    const CommonCore::zdHashLookupKey key(name);
    // Categories are tried in the order 0, 1, 2, so a name held by both 0 and 2 gives the entry of
    // 0.
    for (uint32_t category = 0; category < kCategoryCount; ++category)
    {
        pliLibraryCodexType* type = getType(category);
        if (pliLibraryCodexEntry* entry = type ? type->entries.findRecord(key) : nullptr)
            return entry;
    }
    return nullptr;
}

bool pliCodexLibrary::collectEntriesForEvent(const char* eventName, const char* parameter,
                                             CommonCore::zdVector<pliLibraryCodexEntry*>& out)
{
    if (!eventName || !eventName[0])
        return true;
    for (uint32_t category = 0; category < kCategoryCount; ++category)
    {
        pliLibraryCodexType* type = getType(category);
        if (!type)
            continue;
        // The loop variable must stay a reference: its address is stored in out and has to point
        // into the library, not at a local copy.
        for (pliLibraryCodexEntry& entry : type->entries.getArray())
        {
            // The order of the tests matters: pushBack runs only when both texts match, so false
            // means a failed append and never a mere mismatch.
            if (CommonCore::zdStringUtil::isEqual(entry.onEvent, eventName) &&
                CommonCore::zdStringUtil::isEqual(entry.onEvent_param, parameter) && !out.pushBack(&entry))
                return false;
        }
    }
    return true;
}
} // namespace ZendelGame
