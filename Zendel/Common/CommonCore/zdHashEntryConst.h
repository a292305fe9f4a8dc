#pragma once
// zdHashEntryConst: a hashed-map entry keyed by a constant name (map links,
// then the key hash and the name pointer). Base of entries such as the name
// tables of the game layer; the name must outlive the entry.

#include "Common/CommonCore/zdHashEntryConstKey.h"
#include "Common/CommonCore/zdHashMapNode.h"

namespace CommonCore
{
class zdHashEntryConst : public zdHashMapNode<zdHashEntryConstKey>
{
public:
    zdHashEntryConst() = default;
    explicit zdHashEntryConst(const char* name) : zdHashMapNode(zdHashEntryConstKey(name)) {}

    // Renames the entry; only while it is in no map (false otherwise).
    bool setName(const char* name)
    {
        if (isLinked())
            return false;
        keyForUpdate().setName(name);
        return true;
    }
};
} // namespace CommonCore
