#pragma once
// zdMapOffsetNode: the three-word link of a red-black tree stored inside a
// data-library record. Each word is a 32-bit offset from the base of the
// host's memory window (0 is null, see CommonCore::pointerToOffset); bit 0 of
// the parent word is the node colour (1 = red). Twelve bytes, trivially
// copyable, standard layout: it is a memory image, not an object.
//
// Links is the offset link policy of zdMapTree (see zdMapTree.h). A link that
// is not inside the window reads as null (and is reported by the conversion),
// which the tree's find treats as "not found".

#include "Common/CommonCore/zdCommonCore.h"

namespace CommonCore
{
struct zdMapOffsetNode
{
    uint32_t left;
    uint32_t right;
    uint32_t parent; // parent offset | colour

    struct Links
    {
        using Node = zdMapOffsetNode;
        static Node* left(const Node* n) { return toNode(n->left); }
        static Node* right(const Node* n) { return toNode(n->right); }
        static Node* parent(const Node* n) { return toNode(n->parent & ~1u); }
        static bool isRed(const Node* n) { return (n->parent & 1u) != 0; }
        static void setLeft(Node* n, Node* to) { n->left = pointerToOffset(to); }
        static void setRight(Node* n, Node* to) { n->right = pointerToOffset(to); }
        static void setParent(Node* n, Node* to) { n->parent = pointerToOffset(to) | (n->parent & 1u); }
        static void setRed(Node* n, bool red) { n->parent = (n->parent & ~1u) | (red ? 1u : 0u); }
        static void setAll(Node* n, Node* to)
        {
            uint32_t offset = pointerToOffset(to);
            n->left = offset;
            n->right = offset;
            n->parent = offset;
        }

    private:
        static Node* toNode(uint32_t offset) { return static_cast<Node*>(offsetToPointer(offset)); }
    };
};
static_assert(sizeof(zdMapOffsetNode) == 12, "a record tree node is three 32-bit words");
} // namespace CommonCore
