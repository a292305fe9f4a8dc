#pragma once
// The module owns no heap: every block and every error report goes to the host.
// These routines forward to the host unchanged. With no host attached (before
// ginInit, after ginClose) allocation answers null and freeing does nothing.

#include "Common/CommonCore/zdTypes.h"

#include <new>
#include <type_traits>
#include <utility>

namespace CommonCore
{
ZD_EXPORT void* memoryAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag);
ZD_EXPORT void* memoryRealloc(void* block, uint32_t size, const char* sourcePath, uint32_t line, const char* tag);
ZD_EXPORT void memoryFree(void* block, const char* sourcePath, uint32_t line);
ZD_EXPORT char* memoryStringAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag);
ZD_EXPORT void memoryStringFree(char* block, const char* sourcePath, uint32_t line);
ZD_EXPORT void* memorySystemAlloc(uint32_t a, uint32_t b, uint32_t c, uint32_t d, void* p);
ZD_EXPORT void memorySystemFree(void* block, uint32_t a, uint32_t b);

ZD_EXPORT void errorMsg(Zendel::zdEErrorType type, const char* sourcePath, uint32_t line, const char* function,
                        const char* condition, const char* message, bool& answer);

// printf-style formatting into one shared static buffer of 2560 bytes, cut to
// 2559 characters and always terminated. Each call overwrites the last result.
ZD_EXPORT const char* formatErrorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
constexpr uint32_t kErrorMessageBufferSize = 2560;

// A printf-style line written to the host's log, cut as formatErrorMessage
// cuts; nothing without a valid host. The debug menu's state dumps write
// their rows with it.
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True when the host runs the game, false when it runs as the editor.
ZD_EXPORT bool isGameMode();
// Forwarders kept for the host's tools; the module does not call them.
ZD_EXPORT bool isEditorPlaying();
ZD_EXPORT void touchFile(const char* fileName);

// Class-level allocation and deletion: validated fetch of the host, source
// "No File specified", line 0. Without a valid host the allocation fails and
// the free is skipped.
extern const char* const kNoFileSpecified;
constexpr uint32_t kNoFileSpecifiedLine = 0;
ZD_EXPORT void* classAlloc(size_t size);
ZD_EXPORT void classFree(void* block);

// Memory window conversions. A data-library record stores a pointer as the
// 32-bit offset of its target from the window base; 0 is null. A pointer
// outside the window is reported and converts to 0; an offset outside the
// window is reported and converts to null.
//
// Lookups in library records walk trees whose every link is such an offset,
// so the conversions are inline: they read the window that
// Zendel::zdiSetZendelInterface caches when the host is attached, and only
// the report of a bad pointer or offset leaves the caller.
struct zdMemoryWindowCache
{
    uintptr_t base; // 0 while no host is attached
    uint64_t size;  // at most 2^32 - 1: offsets are 32-bit
};
// Written only by Zendel::zdiSetZendelInterface.
ZD_EXPORT extern zdMemoryWindowCache g_memoryWindow;

// The out-of-line halves of the conversions: report the bad pointer (or
// offset) to the host and answer 0 (or null).
ZD_EXPORT uint32_t pointerOutsideWindow(const void* pointer);
ZD_EXPORT void* offsetOutsideWindow(uint32_t offset);

// True for a pointer inside the window, past its first byte (whose offset, 0,
// means null).
inline bool isInMemoryWindow(const void* pointer)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(pointer);
    return g_memoryWindow.base != 0 && address > g_memoryWindow.base &&
           address - g_memoryWindow.base < g_memoryWindow.size;
}

inline uint32_t pointerToOffset(const void* pointer)
{
    if (!pointer)
        return 0;
    if (!isInMemoryWindow(pointer))
        return pointerOutsideWindow(pointer);
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer) - g_memoryWindow.base);
}

inline void* offsetToPointer(uint32_t offset)
{
    if (offset == 0)
        return nullptr;
    if (g_memoryWindow.base == 0 || offset >= g_memoryWindow.size)
        return offsetOutsideWindow(offset);
    return reinterpret_cast<void*>(g_memoryWindow.base + offset);
}

// Creates a T in a host block tagged with the caller's source and line;
// answers null when the host refuses the block.
template <typename T, typename... Args> T* create(const char* sourcePath, uint32_t line, Args&&... args)
{
    void* block = memoryAlloc(static_cast<uint32_t>(sizeof(T)), sourcePath, line, nullptr);
    return block ? ::new (block) T(std::forward<Args>(args)...) : nullptr;
}

// A copy of a value that owns host memory (a string, a file name) cannot tell
// its caller that the host refused the block: it comes out empty. Such types
// declare, next to themselves,
//     bool zdIsLostCopy(const T& copy, const T& source);
// (found by argument lookup), and the containers treat a lost copy as a
// refusal: the operation answers failure and leaves the container unchanged.
// Only class types are asked: a text pointer would otherwise turn into two
// temporary strings (the string's test takes texts by conversion), asking
// the host for their blocks at every element copied and taking a refused
// temporary for a lost pointer.
template <typename T> bool isLostCopy(const T& copy, const T& source)
{
    if constexpr (std::is_class_v<T> && requires { zdIsLostCopy(copy, source); })
        return zdIsLostCopy(copy, source);
    else
        return false;
}

// Destroys an object made by create().
template <typename T> void destroy(T* object, const char* sourcePath, uint32_t line)
{
    if (!object)
        return;
    object->~T();
    memoryFree(object, sourcePath, line);
}
} // namespace CommonCore
