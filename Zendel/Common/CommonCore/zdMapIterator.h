#pragma once
// zdMapIterator: walks a zdMapBase in ascending key order. Four words: end
// marker (the map's root holder), nil node, current node, next node. The
// successor is stored when the iterator moves onto a node, so the caller may
// erase the current node before calling next(); the walk then continues with
// the node that followed it.
//
//   for (zdMapIterator it(map); it.isValid(); it.next())
//       use(static_cast<MyEntry*>(it.current()));

#include "Common/CommonCore/zdMapBase.h"

namespace CommonCore
{
class zdMapIterator
{
public:
    explicit zdMapIterator(const zdMapBase& map) : m_walk(map.getHeader()) {}

    bool isValid() const { return m_walk.isValid(); }
    zdMapNode* current() const { return m_walk.current(); }
    void next() { m_walk.next(); }
    void findNext() { m_walk.findNext(); }

private:
    zdMapBase::Tree::Iterator m_walk;
};
} // namespace CommonCore
