#pragma once
// Test helper: walks a zdMapTree (either link form) and checks everything a
// red-black tree of the module must hold. Answers an empty string when the
// tree is sound, else a description of the first fault found.
//
//   - the header: the nil node points to the header, the root holder's left
//     is the root, its right and parent the nil node, both black;
//   - the root is black and its parent is the root holder;
//   - every child's parent link points back to its parent;
//   - no red node has a red child; every path has the same number of black
//     nodes;
//   - in-order keys ascend strictly under the given comparison
//     (`int less(const Node* a, const Node* b)`, negative when a sorts first);
//   - the node count matches `expectedCount` (when not negative).

#include "Common/CommonCore/zdMapTree.h"

#include <string>

namespace ZendelTest
{
template <class Links, class Cmp>
std::string checkMapTree(const typename CommonCore::zdMapTree<Links>::Header& header, Cmp order,
                         long expectedCount = -1)
{
    using Tree = CommonCore::zdMapTree<Links>;
    using Node = typename Links::Node;
    const Node* nil = Tree::nil(header);
    const Node* holder = Tree::endMarker(header);
    if (Links::left(nil) != nil || Links::right(nil) != nil || Links::parent(nil) != nil || Links::isRed(nil))
        return "nil node does not point to the header";
    if (Links::right(holder) != nil || Links::parent(holder) != nil || Links::isRed(holder))
        return "root holder words are wrong";
    const Node* root = Tree::root(header);
    if (root == nil)
        return expectedCount > 0 ? "tree is empty" : "";
    if (Links::isRed(root))
        return "root is red";
    if (Links::parent(root) != holder)
        return "root's parent is not the root holder";

    std::string fault;
    long count = 0;
    const Node* previous = nullptr;
    // Returns the black height of the subtree, or -1 on a fault.
    auto walk = [&](auto& self, const Node* n, int depth) -> int
    {
        if (n == nil)
            return 1;
        if (!n || depth > 128)
        {
            fault = "broken link or loop";
            return -1;
        }
        const Node* l = Links::left(n);
        const Node* r = Links::right(n);
        for (const Node* child : {l, r})
            if (child && child != nil)
            {
                if (Links::parent(child) != n)
                {
                    fault = "child's parent link is wrong";
                    return -1;
                }
                if (Links::isRed(n) && Links::isRed(child))
                {
                    fault = "red node with a red child";
                    return -1;
                }
            }
        int hl = self(self, l, depth + 1);
        if (hl < 0)
            return -1;
        if (previous && order(previous, n) >= 0)
        {
            fault = "keys do not ascend";
            return -1;
        }
        previous = n;
        ++count;
        int hr = self(self, r, depth + 1);
        if (hr < 0)
            return -1;
        if (hl != hr)
        {
            fault = "black heights differ";
            return -1;
        }
        return hl + (Links::isRed(n) ? 0 : 1);
    };
    walk(walk, root, 0);
    if (!fault.empty())
        return fault;
    if (expectedCount >= 0 && count != expectedCount)
        return "node count " + std::to_string(count) + " instead of " + std::to_string(expectedCount);
    return "";
}
} // namespace ZendelTest
