#pragma once
// guiMessagesPool: carries messages to the interface's state tree. A message
// is either sent (delivered from the top state before the call returns) or
// posted (copied into one of 50 records and delivered at the pool's next
// update, which the GUI manager runs once per frame after the tree's update).
// Delivery walks the tree depth-first in child order: an open state receives
// a message through onMessage, a closed one through onMessageWhileClosed.
//
// A singleton of the game data object (registered name "guiMessagesPool").

#include "Game/GameCore/gcoSingleton.h"
#include "Game/GameGUI/guiMessage.h"

namespace ZendelGame
{
class guiState;

class guiMessagesPool : public gcoGameObject
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(guiMessagesPool)

public:
    static constexpr int32_t kCapacity = 50;

    guiMessagesPool();
    ~guiMessagesPool() override;

    bool copyInto(gcoGameObject* target) const override;

    // Delivers at once from the top state; true when a targeted state was
    // found (always false for target 0, which reaches every state).
    bool sendMessage(int32_t targetId, int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3);
    // Queues for the next update; dropped when the 50 records are in use.
    void postMessage(int32_t targetId, int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3);
    bool sendMessageToAll(int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3);
    void postMessageToAll(int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3);
    void postMessageRecord(const guiMessage& message);
    // Delivers the pending messages in posting order, those posted meanwhile
    // included, then frees their records.
    void update();
    // The delivery walk below a state.
    bool dispatch(guiState* state, const guiMessage& message);

    int32_t getPendingCount() const { return m_pendingCount; }
    int32_t getFreeCount() const { return m_freeCount; }

private:
    // The two lists hold record indexes in fixed arrays: a message costs no
    // allocation. Every record is in exactly one of them.
    guiMessage m_records[kCapacity];
    int32_t m_pending[kCapacity];
    int32_t m_pendingCount = 0;
    int32_t m_free[kCapacity];
    int32_t m_freeCount = 0;
};
} // namespace ZendelGame
