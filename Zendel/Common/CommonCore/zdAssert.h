#pragma once
// ZD_ASSERT(condition): a check of an invariant of the module's own code,
// something that holds unless the module itself is wrong (a node erased from
// the tree it is in, an index below a container's count, a key entry that is
// the key of a record of its map's type).
//
// Debug and sanitizer builds define ZD_ASSERTIONS: a failed check writes
// "file:line: invariant failed: condition" to stderr and aborts, so the fault
// stops where it happened instead of corrupting memory further on. The module
// raises no exceptions and the host's error service is for failures the game
// handles, so the report takes the plain path. Release builds compile the
// check to nothing: the condition is not evaluated.
//
// Outside input (library files, saves, levels, host answers) is never
// asserted: it is checked and refused with a clear failure.

#include <cstdio>
#include <cstdlib>

namespace CommonCore
{
[[noreturn]] inline void assertFailed(const char* file, unsigned line, const char* condition)
{
    std::fprintf(stderr, "%s:%u: invariant failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}
} // namespace CommonCore

#if defined(ZD_ASSERTIONS) && ZD_ASSERTIONS
#define ZD_ASSERT(condition)                                                                                           \
    (__builtin_expect(static_cast<bool>(condition), 1) ? static_cast<void>(0)                                          \
                                                       : ::CommonCore::assertFailed(__FILE__, __LINE__, #condition))
#else
#define ZD_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif
