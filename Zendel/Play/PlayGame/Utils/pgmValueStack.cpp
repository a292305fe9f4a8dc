#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
template <typename T> typename pgmValueStack<T>::Handle pgmValueStack<T>::push(T value)
{
    if (!m_active)
    {
        ++m_serial;
        m_active = true;
    }
    Handle handle;
    handle.beforeSerial = m_serial;
    handle.beforePushId = m_pushId;
    handle.beforeValue = m_value;
    ++m_pushId;
    m_value = value;
    handle.afterSerial = m_serial;
    handle.afterPushId = m_pushId;
    handle.afterValue = m_value;
    return handle;
}

template <typename T> void pgmValueStack<T>::set(T value)
{
    ++m_serial;
    m_pushId = 0;
    m_value = value;
    m_removals.clear();
}

template <typename T> void pgmValueStack<T>::remove(const Handle& handle)
{
    if (handle.beforeSerial != m_serial || !m_active)
        return;

    // The newest push withdrawn with nothing recorded: its record would be
    // unwound at once, so the value goes back without one (most pushes go
    // so, and a stack that only sees those never needs room for records).
    if (m_removals.isEmpty() && handle.afterPushId == m_pushId)
    {
        m_serial = handle.beforeSerial;
        m_pushId = handle.beforePushId;
        m_value = handle.beforeValue;
        return;
    }

    // Records stay in push order; a push recorded already is not recorded twice.
    int32_t index = 0;
    bool insert = true;
    for (; index < m_removals.getCount(); ++index)
    {
        const Handle& record = m_removals[index];
        if (record.beforePushId == handle.beforePushId || record.afterPushId == handle.afterPushId)
        {
            insert = false;
            break;
        }
        if (record.beforePushId >= handle.afterPushId)
            break;
    }
    if (insert)
    {
        m_removals.reserve(kRemovalRoom);
        m_removals.insertAt(index, handle);
    }

    // Adjacent withdrawn pushes join into one record.
    for (int32_t j = m_removals.getCount() - 1; j >= 1; --j)
    {
        Handle& older = m_removals[j - 1];
        const Handle& newer = m_removals[j];
        if (older.afterPushId == newer.beforePushId)
        {
            older.afterSerial = newer.afterSerial;
            older.afterPushId = newer.afterPushId;
            older.afterValue = newer.afterValue;
            m_removals.removeAt(j);
        }
    }

    // A withdrawn run that ends at the current push unwinds to its start.
    for (int32_t i = m_removals.getCount() - 1; i >= 0; --i)
    {
        const Handle& record = m_removals[i];
        if (record.afterPushId == m_pushId)
        {
            m_serial = record.beforeSerial;
            m_pushId = record.beforePushId;
            m_value = record.beforeValue;
            m_removals.removeAt(i);
        }
    }
}

template <typename T> void pgmValueStack<T>::setActive(bool active)
{
    ++m_serial;
    // The storage stays from one activation to the next: a character that
    // dies and gets up again (each time every stack of its state) allocates
    // nothing for it.
    m_removals.clear();
    m_active = active;
}

template class pgmValueStack<int32_t>;
template class pgmValueStack<float>;
} // namespace ZendelGame
