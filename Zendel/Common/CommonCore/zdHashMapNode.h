#pragma once
// zdHashMapNode: a zdMapNode followed by a key that has getHash() and
// getName() (zdHashEntryConstKey for entries named by a constant text).
// Entries of a zdHashMap derive from it.

#include "Common/CommonCore/zdMapNode.h"

namespace CommonCore
{
template <class Key> class zdHashMapNode : public zdMapNode
{
public:
    zdHashMapNode() = default;
    explicit zdHashMapNode(const Key& key) : m_key(key) {}

    const Key& getKey() const { return m_key; }
    uint32_t getHash() const { return m_key.getHash(); }
    const char* getName() const { return m_key.getName(); }

protected:
    // Only while the entry is in no map: the key fixes its place in the tree.
    Key& keyForUpdate() { return m_key; }

private:
    Key m_key;
};
} // namespace CommonCore
