#pragma once
// pmaSessionRequestStack: a last-in-first-out stack of session requests,
// linked through the requests themselves. The stack owns what is on it: a
// popped request is destroyed and freed.

#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
// Blocks of one size for the requests a session manager makes: a request
// that leaves its stack gives its block back, and the next request is built
// in it, so that asking for a save or the game's end in play takes no block
// from the host once the blocks were made (reserve, when the manager is
// made). What is kept is freed with the keeper.
class pmaSessionRequestBlocks
{
public:
    static constexpr int32_t kMaxKept = 8;

    explicit pmaSessionRequestBlocks(uint32_t blockSize) : m_blockSize(blockSize) {}
    pmaSessionRequestBlocks(const pmaSessionRequestBlocks&) = delete;
    pmaSessionRequestBlocks& operator=(const pmaSessionRequestBlocks&) = delete;
    ~pmaSessionRequestBlocks();

    // A kept block, else a new one of the block size; null when the host
    // refuses (or for a size above the block size).
    void* take(uint32_t size);
    // Keeps a block that take gave, or frees it when kMaxKept are kept.
    void giveBack(void* block);
    // Makes blocks until n are kept; false when the host refuses.
    bool reserve(int32_t n);
    int32_t getKeptCount() const { return m_keptCount; }

private:
    uint32_t m_blockSize;
    void* m_kept[kMaxKept] = {};
    int32_t m_keptCount = 0;
};

class pmaSessionRequestStack
{
public:
    pmaSessionRequestStack() = default;
    pmaSessionRequestStack(const pmaSessionRequestStack&) = delete;
    pmaSessionRequestStack& operator=(const pmaSessionRequestStack&) = delete;
    ~pmaSessionRequestStack() { clear(); }

    pmaSessionRequest* top() const { return m_top; }
    bool isEmpty() const { return m_top == nullptr; }
    // Grows with every push and pop: tells a walker whether a handler moved the stack.
    uint32_t getChangeCount() const { return m_changes; }

    // Puts the request on top; a null request is ignored.
    void push(pmaSessionRequest* request);
    // Unlinks the top request, destroys and frees it (its done flag turns
    // true); nothing on an empty stack.
    void pop();
    // Pops until the stack is empty.
    void clear();
    // Where a popped request built in a kept block gives its block back
    // (freed when no keeper is set).
    void setBlocks(pmaSessionRequestBlocks* blocks) { m_blocks = blocks; }

private:
    pmaSessionRequest* m_top = nullptr;
    uint32_t m_changes = 0;
    pmaSessionRequestBlocks* m_blocks = nullptr;
};
} // namespace ZendelGame
