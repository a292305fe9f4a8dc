#pragma once
// Whether this build runs under AddressSanitizer, so that the host poisons the
// red zones around the module's blocks and the blocks it has freed: they come
// from the host's own arena, where the sanitizer sees no allocation of its
// own. gcc says so with __SANITIZE_ADDRESS__, clang only through
// __has_feature(address_sanitizer).
//
// A build may leave the host's blocks unpoisoned (ZENDEL_HOST_NO_POISON, set
// by the build when ZENDEL_HOST_POISON is switched off), to tell a read of a
// freed block from another fault.

#if defined(ZENDEL_HOST_NO_POISON)
#define ZENDEL_HOST_ASAN 0
#elif defined(__SANITIZE_ADDRESS__)
#define ZENDEL_HOST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZENDEL_HOST_ASAN 1
#endif
#endif
#ifndef ZENDEL_HOST_ASAN
#define ZENDEL_HOST_ASAN 0
#endif

#if ZENDEL_HOST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace ZendelHost
{
// Whether the host's memory was built to poison (the tests that show the
// poisoning ask it, since the switch is the host's own).
bool hostPoisonsBlocks();
} // namespace ZendelHost
