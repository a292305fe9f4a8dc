#pragma once
// zdMapNode: the three-word link of an intrusive red-black map with native
// pointers: left, right, and parent with the node colour in bit 0 (1 = red).
// A node that is in no map points to itself in all three words, so an object
// holding one can be built statically, before the host is attached.
//
// Copying an object that holds a node gives the copy a fresh, unlinked node:
// tree links belong to the map, not to the value.
//
// Links is the pointer link policy of zdMapTree (see zdMapTree.h).

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdMapNode
{
public:
    zdMapNode() { setAllLinks(this); }
    zdMapNode(const zdMapNode&) : zdMapNode() {}
    zdMapNode& operator=(const zdMapNode&) { return *this; }

    // True while the node is linked into a map.
    bool isLinked() const { return m_left != this; }

    zdMapNode* getLeft() const { return m_left; }
    zdMapNode* getRight() const { return m_right; }
    zdMapNode* getParent() const { return reinterpret_cast<zdMapNode*>(m_parent & ~uintptr_t(1)); }
    bool isRed() const { return (m_parent & 1u) != 0; }

    struct Links
    {
        using Node = zdMapNode;
        static Node* left(const Node* n) { return n->m_left; }
        static Node* right(const Node* n) { return n->m_right; }
        static Node* parent(const Node* n) { return n->getParent(); }
        static bool isRed(const Node* n) { return n->isRed(); }
        static void setLeft(Node* n, Node* to) { n->m_left = to; }
        static void setRight(Node* n, Node* to) { n->m_right = to; }
        static void setParent(Node* n, Node* to)
        {
            n->m_parent = reinterpret_cast<uintptr_t>(to) | (n->m_parent & uintptr_t(1));
        }
        static void setRed(Node* n, bool red)
        {
            n->m_parent = (n->m_parent & ~uintptr_t(1)) | (red ? uintptr_t(1) : uintptr_t(0));
        }
        static void setAll(Node* n, Node* to) { n->setAllLinks(to); }
    };

private:
    void setAllLinks(zdMapNode* to)
    {
        m_left = to;
        m_right = to;
        m_parent = reinterpret_cast<uintptr_t>(to);
    }

    zdMapNode* m_left;
    zdMapNode* m_right;
    uintptr_t m_parent; // parent address | colour
};
} // namespace CommonCore
