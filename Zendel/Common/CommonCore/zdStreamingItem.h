#pragma once
// zdStreamingItem: what one object needs from the host's streaming machinery.
// It holds the handles of the resources requested for its owner and the
// further streaming items it depends on (components, equipment, spawned
// actors). The host keeps the item, loads and unloads its resources and
// tells it so through onLoaded / onUnloaded; it calls the virtual operations
// by position, so their order below must not change.
//
// The handle array keeps one slot per name handed to addResource, in order,
// even when the host answered handle 0 (nothing requested): callers address
// their resources by index (replaceResource), so the slots must not shift.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"

namespace CommonCore
{
class zdStreamingItem
{
public:
    using HandleArray = zdVector<uint32_t>;
    using ItemArray = zdVector<zdStreamingItem*>;

    zdStreamingItem(const zdStreamingItem&) = delete;
    zdStreamingItem& operator=(const zdStreamingItem&) = delete;

    // --- virtual operations, in the slot order the host relies on
    // Deleting destructor: runs the destructor chain (freeing both arrays)
    // and, with bit 0 of flags, frees the object ("No File specified", line 0).
    virtual void destroy(uint32_t flags);
    // Tells the streaming machinery whether the item is wanted.
    virtual void setActive(bool active) = 0;
    // The host's load state of the item (Zendel::zdiResourceItemState).
    virtual int32_t getLoadState() = 0;
    // Asks for one named resource; 0 when nothing was requested.
    virtual uint32_t requestResource(const char* name) = 0;
    // Gives a handle back.
    virtual void releaseResource(uint32_t handle) = 0;
    // The item's resources are in.
    virtual void onLoaded() = 0;
    // The item's resources were released.
    virtual void onUnloaded() = 0;

    // --- resources
    // Requests the named resource and appends its handle. Nothing (true) for
    // a null or empty name. False when the handle cannot be stored: the
    // handle is given back at once and the item is unchanged.
    bool addResource(const char* name);
    // Releases the handle at index and requests the named resource in its
    // place. Nothing for a null or empty name; false for an index outside
    // the handle array.
    bool replaceResource(int32_t index, const char* name);
    // Releases every handle in array order and empties the handle array.
    void releaseAllHandles();
    // Releases the last handle and drops it; nothing when there is none.
    void releaseLastHandle();
    // Releases every handle, forgets the sub-items and makes the item active
    // again, ready for a new registration.
    void releaseAll();

    // --- dependent items
    // Appends the item (null is ignored). False when the host refuses memory.
    bool addSubItem(zdStreamingItem* item);
    // Appends every entry of the array, all or nothing: false, and the
    // sub-items unchanged, when the host refuses memory.
    bool addSubItems(const ItemArray& items);

    // --- users
    // The first user calls onLoaded.
    void addUser();
    // The last user leaving calls onUnloaded; nothing when there is no user.
    void removeUser();
    bool isInUse() const { return m_users != 0; }
    uint32_t getUserCount() const { return m_users; }

    bool isActive() const { return m_active; }
    const HandleArray& getHandles() const { return m_handles; }
    const ItemArray& getSubItems() const { return m_subItems; }

protected:
    zdStreamingItem() = default;
    virtual ~zdStreamingItem() = default;

    HandleArray m_handles;
    ItemArray m_subItems;
    uint32_t m_users = 0;
    bool m_active = true;
};

// Name lists (the saved game state keeps its lists of names with these).
// Appends a copy of the text unless it is null, empty or already present
// (exact, case-sensitive comparison). False only when the host refuses memory.
bool addUniqueName(zdVector<zdString>& names, const char* text);
// addUniqueName for each entry, in order; false when any copy was refused
// (the entries before it stay added).
bool addUniqueNames(zdVector<zdString>& names, const zdVector<zdString>& texts);
} // namespace CommonCore
