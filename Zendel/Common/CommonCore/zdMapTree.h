#pragma once
// zdMapTree<Links>: the red-black tree behind every map of the module, written
// once over how a node is linked.
//
// Two link forms exist, and both use these algorithms unchanged:
//   - zdMapNode::Links (zdMapNode.h): native pointers. Run-time maps
//     (zdMapBase, zdHashMap, the metadata registry) use it.
//   - zdMapOffsetNode::Links (zdMapOffsetNode.h): 32-bit offsets into the
//     host's memory window, as data-library records store them. The tree
//     header and every node must then lie inside the window.
// In both forms a node is three words: left, right, and parent with the node
// colour in bit 0 of the parent word (1 = red, 0 = black; nodes are at least
// 2-byte aligned, so the bit is free). A node that is in no tree points to
// itself in all three words.
//
// ---------------------------------------------------------------------------
// The header (Header, six words): a nil node, then a root-holder node.
//   - Empty tree: all six words point to the header (its nil node).
//   - Leaves link to the nil node; the root is the root holder's left link and
//     the root's parent is the root holder. The root holder is black and acts
//     as the end marker of an iteration.
//   - The nil node's words are restored after every erase, so a header
//     always reads as above (this matters for trees stored in files).
//   - A header of the pointer form holds pointers to itself: do not copy it.
//
// ---------------------------------------------------------------------------
// A Links policy provides (all static; Node is the policy's node type):
//   using Node = ...;
//   Node* left(const Node*);   Node* right(const Node*);
//   Node* parent(const Node*);          // colour bit cleared
//   bool  isRed(const Node*);
//   void  setLeft(Node*, Node*);  void setRight(Node*, Node*);
//   void  setParent(Node*, Node*);      // keeps the node's colour
//   void  setRed(Node*, bool red);
//   void  setAll(Node* n, Node* to);    // the three words = `to`, black
// A link that cannot be read (an offset outside the window) reads as null.
//
// ---------------------------------------------------------------------------
// Ordering: a comparison is any callable `int cmp(const Node* node)` that
// compares the sought key (or the key of the node being inserted) with
// `node`: negative when the key lies to the LEFT of node, positive when to
// the right, 0 when equal. The hashed maps' comparison is
// zdHashLookupKey::compareTo (by hash ascending, then greater names to the
// left): use it for stored library trees too, it is part of the file format.
//
// Operations (static members of zdMapTree<Links>):
//   initHeader(h)           makes the header of an empty tree.
//   resetNode(n)            n points to itself (a node in no tree).
//   isLinked(n)             false for a node that points to itself.
//   insert(h, n, cmp)       links n and rebalances; false, and nothing
//                           linked, when a node with an equal key is present.
//   insertLeaf(h, n, cmp)   the same without rebalancing: n becomes a red leaf;
//   insertFixup(h, n)       then rebalances after insertLeaf answered true.
//   erase(h, n)             unlinks n (which must be in this tree: checked by
//                           ZD_ASSERT), rebalances, and resets n to point to
//                           itself.
//   contains(h, n)          true when n is a node of this tree (climbs from n).
//   clear(h)                unlinks every node, resetting each; frees nothing.
//   find(h, cmp, maxDepth)  the node whose key compares equal, or null. It
//                           stops (null) after maxDepth steps or at a link that
//                           reads as null, so a damaged stored tree cannot
//                           loop or crash the search.
//   first(h), next(h, n)    in-order walk; both answer endMarker(h) (the root
//                           holder) past the last node.
//   count(h), isEmpty(h), root(h), nil(h), endMarker(h)
//   Iterator                the four-word iterator (end marker, nil, current,
//                           next). It stores the successor when it moves onto a
//                           node, so the caller may erase the current node
//                           before calling next().
//
// Example (a record tree keyed like a hashed map):
//   using Tree = CommonCore::zdMapTree<CommonCore::zdMapOffsetNode::Links>;
//   CommonCore::zdHashLookupKey key("hero");
//   zdMapOffsetNode* found = Tree::find(header, [&](const zdMapOffsetNode* n) {
//       const Entry* e = reinterpret_cast<const Entry*>(n);
//       return key.compareTo(e->hash, nameOf(e)); }, 64);
//
// Nothing here allocates; all operations run in O(log n) (clear, count: O(n)).

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
template <class LinksT> class zdMapTree
{
public:
    using Links = LinksT;
    using Node = typename Links::Node;

    struct Header
    {
        Node nil;
        Node rootHolder;
    };

    static constexpr uint32_t kUnboundedDepth = 0xFFFFFFFFu;

    // --- header and node state
    static void initHeader(Header& h)
    {
        Links::setAll(&h.nil, &h.nil);
        Links::setAll(&h.rootHolder, &h.nil);
    }
    static void resetNode(Node* n) { Links::setAll(n, n); }
    static bool isLinked(const Node* n) { return Links::left(n) != n; }

    static Node* nil(const Header& h) { return const_cast<Node*>(&h.nil); }
    static Node* endMarker(const Header& h) { return const_cast<Node*>(&h.rootHolder); }
    static Node* root(const Header& h) { return Links::left(&h.rootHolder); }
    static bool isEmpty(const Header& h) { return root(h) == nil(h); }

    // True when n is a node of this tree: its parents lead to the root holder.
    // A red-black tree of 2^32 nodes is at most 64 levels deep, so a climb
    // that takes longer is in no sound tree.
    static bool contains(const Header& h, const Node* n)
    {
        if (!n || n == nil(h) || n == endMarker(h) || !isLinked(n))
            return false;
        for (uint32_t depth = 0; n && depth <= 64; ++depth)
        {
            n = Links::parent(n);
            if (n == endMarker(h))
                return true;
        }
        return false;
    }

    // --- insertion
    template <class Cmp> static bool insertLeaf(Header& h, Node* n, Cmp&& cmp)
    {
        Node* const nilNode = nil(h);
        Node* parent = endMarker(h);
        Node* cur = root(h);
        bool goLeft = true;
        while (cur != nilNode)
        {
            int c = cmp(static_cast<const Node*>(cur));
            if (c == 0)
                return false;
            parent = cur;
            goLeft = c < 0;
            cur = goLeft ? Links::left(cur) : Links::right(cur);
        }
        Links::setLeft(n, nilNode);
        Links::setRight(n, nilNode);
        Links::setParent(n, parent);
        Links::setRed(n, true);
        if (goLeft)
            Links::setLeft(parent, n); // also the root holder's left for the first node
        else
            Links::setRight(parent, n);
        return true;
    }

    static void insertFixup(Header& h, Node* n)
    {
        // The root holder is black, so the loop stops below it.
        while (Links::isRed(Links::parent(n)))
        {
            Node* p = Links::parent(n);
            Node* g = Links::parent(p);
            if (p == Links::left(g))
            {
                Node* u = Links::right(g);
                if (Links::isRed(u))
                {
                    Links::setRed(p, false);
                    Links::setRed(u, false);
                    Links::setRed(g, true);
                    n = g;
                    continue;
                }
                if (n == Links::right(p))
                {
                    n = p;
                    rotateLeft(h, n);
                    p = Links::parent(n);
                }
                Links::setRed(p, false);
                Links::setRed(g, true);
                rotateRight(h, g);
            }
            else
            {
                Node* u = Links::left(g);
                if (Links::isRed(u))
                {
                    Links::setRed(p, false);
                    Links::setRed(u, false);
                    Links::setRed(g, true);
                    n = g;
                    continue;
                }
                if (n == Links::left(p))
                {
                    n = p;
                    rotateRight(h, n);
                    p = Links::parent(n);
                }
                Links::setRed(p, false);
                Links::setRed(g, true);
                rotateLeft(h, g);
            }
        }
        Links::setRed(root(h), false);
    }

    template <class Cmp> static bool insert(Header& h, Node* n, Cmp&& cmp)
    {
        if (!insertLeaf(h, n, cmp))
            return false;
        insertFixup(h, n);
        return true;
    }

    // --- removal
    static void erase(Header& h, Node* z)
    {
        ZD_ASSERT(contains(h, z));
        Node* const nilNode = nil(h);
        Node* y = z;
        bool removedRed = Links::isRed(y);
        Node* x;
        if (Links::left(z) == nilNode)
        {
            x = Links::right(z);
            transplant(z, x);
        }
        else if (Links::right(z) == nilNode)
        {
            x = Links::left(z);
            transplant(z, x);
        }
        else
        {
            y = Links::right(z);
            while (Links::left(y) != nilNode)
                y = Links::left(y);
            removedRed = Links::isRed(y);
            x = Links::right(y);
            if (Links::parent(y) == z)
            {
                Links::setParent(x, y); // x may be the nil node: the fixup climbs from it
            }
            else
            {
                transplant(y, x);
                Links::setRight(y, Links::right(z));
                Links::setParent(Links::right(y), y);
            }
            transplant(z, y);
            Links::setLeft(y, Links::left(z));
            Links::setParent(Links::left(y), y);
            Links::setRed(y, Links::isRed(z));
        }
        if (!removedRed)
            eraseFixup(h, x);
        Links::setAll(nilNode, nilNode);
        resetNode(z);
    }

    static void clear(Header& h)
    {
        Node* const nilNode = nil(h);
        Node* const end = endMarker(h);
        Node* n = root(h);
        // Post-order: detach and reset leaves, climbing as subtrees empty.
        while (n != end && n != nilNode && n)
        {
            Node* l = Links::left(n);
            if (l != nilNode && l)
            {
                n = l;
                continue;
            }
            Node* r = Links::right(n);
            if (r != nilNode && r)
            {
                n = r;
                continue;
            }
            Node* p = Links::parent(n);
            if (p == end || !p)
            {
                resetNode(n);
                break;
            }
            if (Links::left(p) == n)
                Links::setLeft(p, nilNode);
            else
                Links::setRight(p, nilNode);
            resetNode(n);
            n = p;
        }
        initHeader(h);
    }

    // --- search
    template <class Cmp> static Node* find(const Header& h, Cmp&& cmp, uint32_t maxDepth = kUnboundedDepth)
    {
        Node* const nilNode = nil(h);
        Node* cur = root(h);
        for (uint32_t depth = 0; cur && cur != nilNode && depth < maxDepth; ++depth)
        {
            int c = cmp(static_cast<const Node*>(cur));
            if (c == 0)
                return cur;
            cur = c < 0 ? Links::left(cur) : Links::right(cur);
        }
        return nullptr;
    }

    // --- in-order walk
    // The leftmost node: follow left links from the root holder until the left
    // link is the nil node (the root holder itself when the tree is empty).
    static Node* first(const Header& h) { return leftmost(endMarker(h), nil(h)); }

    // The node after n in key order, or the end marker after the last.
    static Node* next(const Header& h, const Node* n) { return successor(endMarker(h), nil(h), n); }

    static uint32_t count(const Header& h)
    {
        uint32_t total = 0;
        for (Node* n = first(h); n != endMarker(h) && n; n = next(h, n))
            ++total;
        return total;
    }

    static Node* leftmost(Node* from, const Node* nilNode)
    {
        Node* n = from;
        for (Node* l = Links::left(n); l && l != nilNode; l = Links::left(n))
            n = l;
        return n;
    }

    static Node* successor(Node* end, const Node* nilNode, const Node* n)
    {
        if (!n || n == end)
            return end;
        Node* r = Links::right(n);
        if (r && r != nilNode)
            return leftmost(r, nilNode);
        Node* cur = const_cast<Node*>(n);
        Node* p = Links::parent(cur);
        while (p && p != end && cur == Links::right(p))
        {
            cur = p;
            p = Links::parent(cur);
        }
        return p ? p : end;
    }

    // Four words: end marker, nil node, current node, next node.
    class Iterator
    {
    public:
        Iterator() = default;
        explicit Iterator(const Header& h) : m_end(endMarker(h)), m_nil(nil(h)), m_current(first(h)) { findNext(); }

        bool isValid() const { return m_current != m_end; }
        Node* current() const { return m_current; }
        void next()
        {
            m_current = m_next;
            findNext();
        }
        // Stores the successor of the current node (the end marker past the last).
        void findNext() { m_next = successor(m_end, m_nil, m_current); }

    private:
        Node* m_end = nullptr;
        Node* m_nil = nullptr;
        Node* m_current = nullptr;
        Node* m_next = nullptr;
    };

private:
    // Puts v where u hangs from u's parent. v may be the nil node.
    static void transplant(Node* u, Node* v)
    {
        Node* p = Links::parent(u);
        if (u == Links::left(p))
            Links::setLeft(p, v);
        else
            Links::setRight(p, v);
        Links::setParent(v, p);
    }

    static void rotateLeft(Header& h, Node* x)
    {
        Node* y = Links::right(x);
        Node* yl = Links::left(y);
        Links::setRight(x, yl);
        if (yl != nil(h))
            Links::setParent(yl, x);
        transplant(x, y);
        Links::setLeft(y, x);
        Links::setParent(x, y);
    }

    static void rotateRight(Header& h, Node* x)
    {
        Node* y = Links::left(x);
        Node* yr = Links::right(y);
        Links::setLeft(x, yr);
        if (yr != nil(h))
            Links::setParent(yr, x);
        transplant(x, y);
        Links::setRight(y, x);
        Links::setParent(x, y);
    }

    static void eraseFixup(Header& h, Node* x)
    {
        while (x != root(h) && !Links::isRed(x))
        {
            Node* p = Links::parent(x);
            if (x == Links::left(p))
            {
                Node* w = Links::right(p);
                if (Links::isRed(w))
                {
                    Links::setRed(w, false);
                    Links::setRed(p, true);
                    rotateLeft(h, p);
                    w = Links::right(p);
                }
                if (!Links::isRed(Links::left(w)) && !Links::isRed(Links::right(w)))
                {
                    Links::setRed(w, true);
                    x = p;
                    continue;
                }
                if (!Links::isRed(Links::right(w)))
                {
                    Links::setRed(Links::left(w), false);
                    Links::setRed(w, true);
                    rotateRight(h, w);
                    w = Links::right(p);
                }
                Links::setRed(w, Links::isRed(p));
                Links::setRed(p, false);
                Links::setRed(Links::right(w), false);
                rotateLeft(h, p);
                x = root(h);
            }
            else
            {
                Node* w = Links::left(p);
                if (Links::isRed(w))
                {
                    Links::setRed(w, false);
                    Links::setRed(p, true);
                    rotateRight(h, p);
                    w = Links::left(p);
                }
                if (!Links::isRed(Links::left(w)) && !Links::isRed(Links::right(w)))
                {
                    Links::setRed(w, true);
                    x = p;
                    continue;
                }
                if (!Links::isRed(Links::left(w)))
                {
                    Links::setRed(Links::right(w), false);
                    Links::setRed(w, true);
                    rotateLeft(h, w);
                    w = Links::left(p);
                }
                Links::setRed(w, Links::isRed(p));
                Links::setRed(p, false);
                Links::setRed(Links::left(w), false);
                rotateRight(h, p);
                x = root(h);
            }
        }
        Links::setRed(x, false);
    }
};
} // namespace CommonCore
