#pragma once
// guiChildStateQueue: shows one child of a parent state at a time. Switching
// to another child asks the current one to close and opens the next only once
// the first has finished closing, so two sibling screens never run their
// transitions together. A switch can also be scheduled for the next update.
// The states are the parent's children; the queue only orders them. It holds
// up to kCapacity states in place (switching costs no allocation); a push
// beyond is dropped.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class guiState;

class guiChildStateQueue
{
public:
    static constexpr int32_t kCapacity = 8;

    guiChildStateQueue() = default;
    ~guiChildStateQueue() = default;
    guiChildStateQueue(const guiChildStateQueue&) = delete;
    guiChildStateQueue& operator=(const guiChildStateQueue&) = delete;

    void push(guiState* state, bool openIfIdle);
    guiState* current() const;
    bool contains(guiState* state) const;
    int32_t getCount() const { return m_count; }
    void clear(bool closeStates);
    void switchTo(guiState* parent, guiState* target);
    // id < 1 closes the current state; an id that is no child does nothing.
    void navigateTo(guiState* parent, int32_t id);
    void switchToIfChild(guiState* parent, guiState* state);
    void scheduleChild(guiState* parent, int32_t id, int32_t alternativeId);
    int32_t getScheduledId() const { return m_scheduledId; }
    // Forgets the switch scheduled for the next update.
    void cancelScheduled()
    {
        m_scheduledId = -1;
        m_scheduledParent = nullptr;
    }
    void update();

private:
    void removeFirst();

    guiState* m_queue[kCapacity] = {};
    int32_t m_count = 0;
    int32_t m_scheduledId = -1;
    guiState* m_scheduledParent = nullptr;
};
} // namespace ZendelGame
