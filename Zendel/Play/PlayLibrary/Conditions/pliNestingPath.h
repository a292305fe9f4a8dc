#pragma once
// pliNestingPath: the way down through nested condition and command sets
// (and, while they are read, behaviour sets). Library data is outside input:
// a set may list itself (or a set that holds it), and a save may nest sets
// without end. Each step down enters the set it walks into; a set already on
// the way down, or a step past kMaxDepth, is refused, so that testing,
// running, copying or reading such data stops instead of exhausting the
// stack (the bound the effect walk uses).
//
// The path is one per module: every call arrives on the host's thread.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pliNestingPath
{
public:
    static constexpr uint32_t kMaxDepth = 64;

    // Enters the node unless it is already on the path or the path is full.
    explicit pliNestingPath(const void* node);
    // Leaves the node when it was entered.
    ~pliNestingPath();
    pliNestingPath(const pliNestingPath&) = delete;
    pliNestingPath& operator=(const pliNestingPath&) = delete;

    bool isEntered() const { return m_entered; }
    static uint32_t getDepth() { return s_depth; }

private:
    static inline const void* s_path[kMaxDepth] = {};
    static inline uint32_t s_depth = 0;
    bool m_entered = false;
};
} // namespace ZendelGame
