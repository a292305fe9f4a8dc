#pragma once
// pgmValueStack: a value that several owners override by pushing a value and
// withdraw their push later, in any order. Withdrawing the newest push
// restores the value from before it (skipping every push withdrawn earlier);
// withdrawing an older push is only recorded until the pushes above it go.
// Setting the value outright, or (de)activating the stack, makes every handle
// issued before stale: a stale handle changes nothing.
//
// The value's stamp is (serial, pushId): serial counts outright sets and
// (de)activations, pushId counts pushes since the last set. A handle keeps
// the stamp and value from before and after its push. Removal records live
// in a vector on the host's allocator (room for 10 is made when the first
// record is kept, and kept from then on); withdrawing the newest push while
// none is recorded needs no record.
//
// Used with int32_t (the typed states of a character) and float (attribute
// overrides).

#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
template <typename T> struct pgmValueStackHandle
{
    uint16_t beforeSerial = 0;
    uint16_t beforePushId = 0;
    T beforeValue = T();
    uint16_t afterSerial = 0;
    uint16_t afterPushId = 0;
    T afterValue = T();
};

template <typename T> class pgmValueStack
{
public:
    using Handle = pgmValueStackHandle<T>;
    static constexpr int32_t kRemovalRoom = 10;

    T getValue() const { return m_value; }
    bool isActive() const { return m_active; }
    uint16_t getSerial() const { return m_serial; }
    // 0 when no push is in force since the last outright set.
    uint16_t getPushId() const { return m_pushId; }
    int32_t getRemovalCount() const { return m_removals.getCount(); }

    // Overrides the value; the handle withdraws the push.
    Handle push(T value);
    // Sets the value outright: stamp (serial + 1, 0), removals dropped.
    void set(T value);
    // Withdraws a push; nothing for a stale handle or an inactive stack.
    void remove(const Handle& handle);
    // serial + 1; the removal records are dropped (their storage kept). The
    // value does not change.
    void setActive(bool active);

private:
    // The records first and the small fields after them: the stack ends in
    // tail padding an owner may fill with its own fields (see
    // pgmCharacterAttribute), and a reader of the value finds the value and
    // the push id next to what follows.
    CommonCore::zdVector<Handle> m_removals;
    T m_value = T();
    uint16_t m_serial = 0;
    uint16_t m_pushId = 0;
    bool m_active = false;
};

extern template class pgmValueStack<int32_t>;
extern template class pgmValueStack<float>;
} // namespace ZendelGame
