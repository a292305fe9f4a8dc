/*
 * Keeps one owner's resource handles, its dependent items and its user count, and turns changes in
 * them into calls on the virtual operations that derived classes supply. Names go through
 * requestResource and come back as handles in m_handles, which the release methods hand to
 * releaseResource. The user count is separate from the handles: addUser and removeUser only
 * trigger the load callbacks. Two helpers at the end build lists of distinct names.
 */
#include "Common/CommonCore/zdStreamingItem.h"

namespace CommonCore
{
void zdStreamingItem::destroy(uint32_t flags)
{
    // The destructor is virtual, so this runs the whole chain; the memory may go back only
    // afterwards.
    this->~zdStreamingItem();
    if (flags & 1u)
        classFree(this);
}

bool zdStreamingItem::addResource(const char* name)
{
    if (!name || name[0] == '\0')
        return true;
    uint32_t handle = requestResource(name);
    if (m_handles.pushBack(handle))
        return true;
    // Nobody would ever give the handle back: return it now.
    releaseResource(handle);
    return false;
}

bool zdStreamingItem::replaceResource(int32_t index, const char* name)
{
    if (!name || name[0] == '\0')
        return true;
    if (!m_handles.isIndexValid(index))
        return false;
    releaseResource(m_handles[index]);
    // The slot takes whatever comes back, even 0, so later indices keep their meaning.
    m_handles[index] = requestResource(name);
    return true;
}

void zdStreamingItem::releaseAllHandles()
{
    for (int32_t i = 0; i < m_handles.getCount(); ++i)
        releaseResource(m_handles[i]);
    m_handles.clear();
}

void zdStreamingItem::releaseLastHandle()
{
    if (m_handles.isEmpty())
        return;
    releaseResource(m_handles.back());
    m_handles.popBack();
}

void zdStreamingItem::releaseAll()
{
    releaseAllHandles();
    m_subItems.clear();
    setActive(true);
}

bool zdStreamingItem::addSubItem(zdStreamingItem* item) { return !item || m_subItems.pushBack(item); }

bool zdStreamingItem::addSubItems(const ItemArray& items)
{
    // Summed in 64 bits, because two int32_t counts can exceed the int32_t range.
    int64_t needed = static_cast<int64_t>(m_subItems.getCount()) + items.getCount();
    if (needed > m_subItems.getCapacity())
    {
        // Grow in whole steps of the usual growth, once, so that a refusal
        // leaves the sub-items as they were.
        int64_t grown = m_subItems.getCapacity();
        while (grown < needed)
            grown += ItemArray::kGrowth;
        if (grown > 0x7FFFFFFF || !m_subItems.setCapacity(static_cast<int32_t>(grown)))
            return false;
    }
    for (zdStreamingItem* item : items)
        m_subItems.pushBack(item);
    return true;
}

void zdStreamingItem::addUser()
{
    // Counted before the call, so onLoaded already sees isInUse() as true.
    if (++m_users == 1)
        onLoaded();
}

void zdStreamingItem::removeUser()
{
    if (m_users == 0)
        return;
    if (--m_users == 0)
        onUnloaded();
}

bool addUniqueName(zdVector<zdString>& names, const char* text)
{
    if (!text || text[0] == '\0')
        return true;
    for (const zdString& name : names)
        if (name == text)
            return true;
    zdString copy(text);
    if (copy.isEmpty())
        return false; // the host refused the text's buffer
    return names.pushBack(std::move(copy));
}

bool addUniqueNames(zdVector<zdString>& names, const zdVector<zdString>& texts)
{
    bool stored = true;
    for (const zdString& text : texts)
        stored = addUniqueName(names, text.c_str()) && stored;
    return stored;
}
} // namespace CommonCore
