/*
 * Pushes a node onto a shared stack for the guard's lifetime; guards must end in reverse order,
 * since leaving just lowers the depth.
 */
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"

namespace ZendelGame
{
pliNestingPath::pliNestingPath(const void* node)
{
    if (!node || s_depth >= kMaxDepth)
        return;
    for (uint32_t i = 0; i < s_depth; ++i)
        if (s_path[i] == node)
            return;
    s_path[s_depth++] = node;
    m_entered = true;
}

pliNestingPath::~pliNestingPath()
{
    if (m_entered)
        --s_depth;
}
} // namespace ZendelGame
