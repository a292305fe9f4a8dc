/*
 * Runs the map's non-template operations on its own header.
 */
#include "Common/CommonCore/zdMapBase.h"

namespace CommonCore
{
void zdMapBase::insertFixup(zdMapNode* node) { Tree::insertFixup(m_header, node); }

void zdMapBase::erase(zdMapNode* node)
{
    // Tree::erase asserts that the node is in this tree.
    if (!node || !node->isLinked())
        return;
    Tree::erase(m_header, node);
}

void zdMapBase::clear() { Tree::clear(m_header); }
} // namespace CommonCore
