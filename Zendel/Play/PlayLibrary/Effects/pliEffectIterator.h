#pragma once
// pliEffectIterator: the children of one node of an effect tree, in order.
// A set (or any kind derived from one) has its effects; an indirection (or
// any kind derived from one) has one child, the library entry its id_effect
// names, looked up when the iterator starts (none when no entry has the
// name or no library is loaded); every other kind has none. A null slot of
// a set is listed as a null child.
//
// A value on the caller's stack; it allocates nothing and points into the
// definitions, so it is valid until their library is reloaded.
//
//     for (pliEffectIterator it(effect); it.isValid(); it.next())
//         use(it.current());

#include "Common/CommonCore/zdLibTypes.h"

namespace ZendelGame
{
struct pliEffect;

class pliEffectIterator
{
public:
    explicit pliEffectIterator(const pliEffect* effect);

    bool isValid() const { return (m_single && m_index == 0) || (m_items && m_index < m_count); }
    // The child at the current position, or null when invalid.
    pliEffect* current() const;
    void next() { ++m_index; }

private:
    CommonCore::zdLibPtr<pliEffect>* m_items = nullptr;
    pliEffect* m_single = nullptr;
    uint32_t m_index = 0;
    uint32_t m_count = 0;
};
} // namespace ZendelGame
