/*
 * Keeps two lists of named callbacks and finds them by name or through cached handles. begin must
 * run before lookups succeed: it stamps both lists with a new generation, and end sets that stamp
 * to 0. resolveScript compares stamps to decide whether a handle's index still holds or the name
 * must be searched again. Name tables are a separate static copy, which changes only when
 * buildScriptNameTable runs.
 */
#include "Game/GameScript/gscScriptManager.h"

#include "Common/CommonCore/zdStringUtil.h"

namespace ZendelGame
{
namespace
{
// Shared by all manager instances and not cleared by begin or end, so a table can list scripts of
// an earlier generation until it is rebuilt.
CommonCore::zdEnumDictionaryEntry s_nameTables[gscScriptManager::kListCount][gscScriptManager::kNameTableSize] = {};

// A failed lookup with a list index out of range still reads as an entry.
const gscScriptEntry s_outsideEntry{};

void doNothing(uintptr_t, uintptr_t) {}
} // namespace

bool gscScriptManager::copyInto(gcoGameObject*) const { return false; }

const gscScriptList* gscScriptManager::list(int32_t listIndex) const
{
    return listIndex >= 0 && listIndex < kListCount ? &m_lists[listIndex] : nullptr;
}

bool gscScriptManager::addScript(int32_t listIndex, const char* name, gscScriptCallback callback)
{
    if (!list(listIndex))
        return false;
    CommonCore::zdVector<gscScriptEntry>& entries = m_lists[listIndex].entries;
    // Storage grows in steps of kGrowBy, and only when full: a capacity of 20 becomes 40 on adding
    // the 21st entry.
    if (entries.getCount() == entries.getCapacity() && !entries.reserve(entries.getCapacity() + kGrowBy))
        return false;
    return entries.pushBack(gscScriptEntry{callback, name});
}

gscScriptHandle gscScriptManager::findScript(int32_t listIndex, const char* name) const
{
    gscScriptHandle handle{listIndex, name, 0, -1};
    const gscScriptList* scripts = list(listIndex);
    if (!scripts)
        return handle;
    // Stamped even when the name is not found, so a miss is cached like a hit and lasts until the
    // next begin, even if the name is added meanwhile.
    handle.generation = scripts->generation;
    for (int32_t i = 0; i < scripts->entries.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(scripts->entries[i].name, name))
        {
            handle.entryIndex = i;
            break;
        }
    }
    return handle;
}

const gscScriptEntry* gscScriptManager::resolveScript(gscScriptHandle& handle) const
{
    const gscScriptList* scripts = list(handle.listIndex);
    if (!scripts)
        return &s_outsideEntry;
    // Tested before the handle, since end leaves the entries in place and an old index would still
    // be in range.
    if (scripts->generation == 0)
        return &scripts->nullEntry;
    // Updates the caller's handle, so the search by name runs once per generation and later calls
    // go straight to the index.
    if (handle.generation != scripts->generation)
        handle = findScript(handle.listIndex, handle.name);
    if (handle.entryIndex >= 0 && handle.generation == scripts->generation &&
        handle.entryIndex < scripts->entries.getCount())
        return &scripts->entries[handle.entryIndex];
    return &scripts->nullEntry;
}

const gscScriptEntry* gscScriptManager::getScript(int32_t listIndex, const char* name) const
{
    gscScriptHandle handle = findScript(listIndex, name);
    return resolveScript(handle);
}

int32_t gscScriptManager::buildScriptNameTable(int32_t listIndex)
{
    const gscScriptList* scripts = list(listIndex);
    if (!scripts)
        return 0;
    CommonCore::zdEnumDictionaryEntry* table = s_nameTables[listIndex];
    const int32_t count = scripts->entries.getCount();
    int32_t written = 0;
    // One slot is kept for the terminator: with 120 entries, 99 are written, the terminator lands
    // at index 99, and 120 is still returned.
    for (; written < count && written < kNameTableSize - 1; ++written)
        table[written] = {scripts->entries[written].name, written};
    table[written] = {nullptr, 0};
    return count;
}

const CommonCore::zdEnumDictionaryEntry* gscScriptManager::getScriptNameTable(int32_t listIndex)
{
    return listIndex >= 0 && listIndex < kListCount ? s_nameTables[listIndex] : nullptr;
}

void gscScriptManager::getNameTableRange(const CommonCore::zdEnumDictionaryEntry* table, int32_t& smallest,
                                         int32_t& largest)
{
    // An empty table yields its terminator's value, 0 as built here; a null table gives 0 for
    // both.
    smallest = table ? table[0].value : 0;
    largest = smallest;
    for (const CommonCore::zdEnumDictionaryEntry* entry = table; entry && entry->name; ++entry)
    {
        smallest = entry->value < smallest ? entry->value : smallest;
        largest = entry->value > largest ? entry->value : largest;
    }
}

void gscScriptManager::begin()
{
    // Raised before the lists are stamped, so the first begin gives 1 and stays clear of 0, which
    // means not begun.
    ++m_generation;
    for (gscScriptList& scripts : m_lists)
    {
        scripts.entries.clear();
        scripts.generation = m_generation;
    }
    addScript(0, "Test", &doNothing);
}

void gscScriptManager::end()
{
    // m_generation itself is kept, so the next begin gets a new number and handles made earlier
    // are searched again.
    for (gscScriptList& scripts : m_lists)
        scripts.generation = 0;
}

int32_t gscScriptManager::getScriptCount(int32_t listIndex) const
{
    const gscScriptList* scripts = list(listIndex);
    return scripts ? scripts->entries.getCount() : 0;
}
} // namespace ZendelGame
