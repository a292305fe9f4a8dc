#pragma once
// guiMessagesPool: carries messages to the interface screens. A message is
// either dispatched at once or queued in one of 50 records for the pool's
// next update, which dispatches the queue in order. The GUI's top state
// installs the dispatcher; without one, messages are dropped.
//
// A singleton of the game data object (registered name "guiMessagesPool"),
// not a manager.

#include "Game/GameCore/gcoSingleton.h"
#include "Game/GameGUI/guiMessage.h"

namespace ZendelGame
{
class guiMessagesPool : public gcoGameObject
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(guiMessagesPool)

public:
    static constexpr int32_t kCapacity = 50;
    using Dispatcher = void (*)(const guiMessage& message);

    guiMessagesPool() = default;

    bool copyInto(gcoGameObject* target) const override;

    // Dispatches the message at once.
    void sendMessage(int32_t target, int32_t kind, intptr_t param0, intptr_t param1, intptr_t param2);
    // Queues the message for the next update; false (dropped) when all 50
    // records are in use.
    bool postMessage(int32_t target, int32_t kind, intptr_t param0, intptr_t param1, intptr_t param2);
    // Dispatches every queued message in order and empties the queue.
    void update();

    int32_t getQueuedCount() const { return m_count; }
    static void setDispatcher(Dispatcher dispatcher) { s_dispatcher = dispatcher; }

private:
    guiMessage m_records[kCapacity];
    int32_t m_count = 0;

    static Dispatcher s_dispatcher;
};
} // namespace ZendelGame
