#pragma once
// zdMapBase: the header of an intrusive red-black map of zdMapNode (six words:
// nil node, then root holder, see zdMapTree.h). The map allocates nothing and
// owns nothing: nodes live in the objects that are linked, and a map can be a
// static object filled at module load.
//
// The key comparison is handed to insert and find (see zdMapTree.h for its
// sign convention); zdHashMap builds the hashed form on top of this class.
//
// The destructor unlinks nothing: the nodes may already be gone. Call clear()
// to release the nodes while they still exist.

#include "Common/CommonCore/zdMapNode.h"
#include "Common/CommonCore/zdMapTree.h"

namespace CommonCore
{
class zdMapBase
{
public:
    using Tree = zdMapTree<zdMapNode::Links>;
    using Header = Tree::Header;

    zdMapBase() { Tree::initHeader(m_header); }
    zdMapBase(const zdMapBase&) = delete;
    zdMapBase& operator=(const zdMapBase&) = delete;

    // Links the node and rebalances. False, and nothing linked, when a node
    // with an equal key is present. The node must not be in a map.
    template <class Cmp> bool insert(zdMapNode* node, Cmp&& cmp) { return Tree::insert(m_header, node, cmp); }
    // The two steps of insert, for callers that link first and balance later:
    // insertLeaf links the node as a red leaf, insertFixup rebalances.
    template <class Cmp> bool insertLeaf(zdMapNode* node, Cmp&& cmp) { return Tree::insertLeaf(m_header, node, cmp); }
    void insertFixup(zdMapNode* node);

    // Unlinks a node of this map, rebalances, and resets the node to itself.
    // Nothing for a node that is not linked.
    void erase(zdMapNode* node);
    // Unlinks every node, resetting each to itself; nothing is freed.
    void clear();

    // The node whose key compares equal, or null.
    template <class Cmp> zdMapNode* find(Cmp&& cmp) const { return Tree::find(m_header, cmp); }

    bool isEmpty() const { return Tree::isEmpty(m_header); }
    uint32_t getCount() const { return Tree::count(m_header); }
    zdMapNode* getRoot() const { return Tree::root(m_header); }
    zdMapNode* getNil() const { return Tree::nil(m_header); }
    // The root holder: the end marker of an iteration.
    zdMapNode* getRootHolder() const { return Tree::endMarker(m_header); }
    // The leftmost node, or the root holder when the map is empty.
    zdMapNode* getFirst() const { return Tree::first(m_header); }
    const Header& getHeader() const { return m_header; }
    Header& getHeader() { return m_header; }

private:
    Header m_header;
};
} // namespace CommonCore
