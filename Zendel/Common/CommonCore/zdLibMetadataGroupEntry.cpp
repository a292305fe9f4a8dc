/*
 * Keeps the group entries on one linked list, newest first, and searches it by name.
 */
#include "Common/CommonCore/zdLibMetadataGroupEntry.h"

#include <cstring>

namespace CommonCore
{
namespace
{
// Constant-initialised, so entries built by any static initialiser find it.
zdLibMetadataGroupEntry* g_firstGroupEntry = nullptr;
} // namespace

zdLibMetadataGroupEntry::zdLibMetadataGroupEntry(const char* name)
    : m_name(name), m_next(g_firstGroupEntry), m_cursor(this)
{
    // The initialiser list has already saved the old head in m_next, so replacing it here loses no
    // entry.
    g_firstGroupEntry = this;
}

zdLibMetadataGroupEntry* zdLibMetadataGroupEntry::getFirst() { return g_firstGroupEntry; }

zdLibMetadataGroupEntry* zdLibMetadataGroupEntry::find(const char* name)
{
    // A null name ends the loop at once; of two equal names, the later-built entry wins.
    for (zdLibMetadataGroupEntry* entry = g_firstGroupEntry; entry && name; entry = entry->m_next)
    {
        if (entry->m_name && std::strcmp(entry->m_name, name) == 0)
            return entry;
    }
    return nullptr;
}
} // namespace CommonCore
