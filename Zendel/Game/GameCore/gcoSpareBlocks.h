#pragma once
// gcoSpareBlocks: host blocks of one size that an owner keeps once their
// object is gone and hands out again for the next object, so that objects
// made and destroyed at a steady rate ask the host for nothing once as many
// have lived at once. A kept block holds the link to the next one in its
// last pointer-sized word; nothing else is allocated.
//
// The blocks are ordinary host blocks of the owner's source path, line and
// tag, and the blocks kept are freed with the owner. Why these are not
// blocks of a host pool (gcoMemoryPool), the other mechanism, which serves
// the effects and conditions:
// - A pool block can only go back to its pool, through the pool service,
//   while the pool lives; an ordinary block can be freed by anyone at any
//   time. A running skill is such an object: its skill controller (a
//   component, which may outlive the managers when the engine destroys it
//   late) frees it with CommonCore::destroy once no skill manager is left;
//   a pool block freed so would go to the general allocator, and the pool
//   would be gone with the manager anyway.
// - Effects of the kinds larger than the effect pool's block take general
//   blocks (the pool's block size is the size of the common kinds, so the
//   pool does not spend the largest kind's size on each of them); a kept
//   list of such blocks, all of the largest effect class's size, serves
//   them without a third pool.
// Effects and conditions stay in the host's pools: only their factory makes
// and frees them, the factory outlives every one of them, and the host
// accounts and watches its pools (use counts, wrong-pool frees).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoSpareBlocks
{
public:
    // Blocks of blockSize bytes (at least a pointer's), allocated and freed
    // under that source path and line, with that tag.
    gcoSpareBlocks(uint32_t blockSize, const char* sourcePath, uint32_t line, const char* tag = nullptr);
    ~gcoSpareBlocks() { freeAll(); }
    gcoSpareBlocks(const gcoSpareBlocks&) = delete;
    gcoSpareBlocks& operator=(const gcoSpareBlocks&) = delete;

    // A kept block, or a new host block; null when the host refuses.
    void* take();
    // Keeps the block (one of blockSize bytes from the host, its object
    // destroyed) for the next take. Null is ignored.
    void give(void* block);
    // Keeps count more new host blocks, so that objects expected later
    // (made at a busy moment) find theirs kept. False when the host refused
    // one (those already made are kept).
    bool reserve(uint32_t count);
    // Frees every kept block.
    void freeAll();

    uint32_t getBlockSize() const { return m_blockSize; }
    uint32_t getKeptCount() const { return m_kept; }

private:
    uint32_t m_blockSize;
    const char* m_sourcePath;
    uint32_t m_line;
    const char* m_tag;
    void* m_first = nullptr;
    uint32_t m_kept = 0;
};
} // namespace ZendelGame
