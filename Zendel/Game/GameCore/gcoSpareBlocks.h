#pragma once
// gcoSpareBlocks: host blocks of one size that a manager keeps once their
// object is gone and hands out again for the next object, so that objects
// made and destroyed at a steady rate (running skills, one per launch) ask
// the host for nothing once as many have lived at once. A kept block holds
// the link to the next one in its first bytes; nothing else is allocated.
//
// The blocks are ordinary host blocks of the owner's source path and line:
// an object made in one may still be destroyed with CommonCore::destroy
// (after its owner is gone, say), and the blocks kept are freed with the
// owner.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoSpareBlocks
{
public:
    // Blocks of blockSize bytes (at least a pointer's), allocated and freed
    // under that source path and line.
    gcoSpareBlocks(uint32_t blockSize, const char* sourcePath, uint32_t line);
    ~gcoSpareBlocks() { freeAll(); }
    gcoSpareBlocks(const gcoSpareBlocks&) = delete;
    gcoSpareBlocks& operator=(const gcoSpareBlocks&) = delete;

    // A kept block, or a new host block; null when the host refuses.
    void* take();
    // Keeps the block (one of blockSize bytes from the host, its object
    // destroyed) for the next take. Null is ignored.
    void give(void* block);
    // Frees every kept block.
    void freeAll();

    uint32_t getBlockSize() const { return m_blockSize; }
    uint32_t getKeptCount() const { return m_kept; }

private:
    uint32_t m_blockSize;
    const char* m_sourcePath;
    uint32_t m_line;
    void* m_first = nullptr;
    uint32_t m_kept = 0;
};
} // namespace ZendelGame
