#pragma once
// zdLibMetadataGroupEntry: a static object naming a family of definition
// types that attach callbacks to their metadata. Building it pushes it on the
// global list of group entries and points its cursor at itself; reset() puts
// the cursor back. Allocates nothing.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdLibMetadataGroupEntry
{
public:
    ZD_EXPORT explicit zdLibMetadataGroupEntry(const char* name);
    // Leaves the global list as it is (entries live until the module unloads).
    virtual ~zdLibMetadataGroupEntry() = default;
    zdLibMetadataGroupEntry(const zdLibMetadataGroupEntry&) = delete;
    zdLibMetadataGroupEntry& operator=(const zdLibMetadataGroupEntry&) = delete;

    // Points the cursor back at the entry itself.
    virtual void reset() { m_cursor = this; }

    const char* getName() const { return m_name; }
    zdLibMetadataGroupEntry* getNext() const { return m_next; }
    zdLibMetadataGroupEntry* getCursor() const { return m_cursor; }
    void setCursor(zdLibMetadataGroupEntry* cursor) { m_cursor = cursor; }

    // The most recently built entry; the list follows getNext().
    ZD_EXPORT static zdLibMetadataGroupEntry* getFirst();
    // The entry with that name (exact), or null.
    ZD_EXPORT static zdLibMetadataGroupEntry* find(const char* name);

private:
    const char* m_name;
    zdLibMetadataGroupEntry* m_next;
    zdLibMetadataGroupEntry* m_cursor;
};
} // namespace CommonCore
