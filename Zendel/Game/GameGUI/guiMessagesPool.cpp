#include "Game/GameGUI/guiMessagesPool.h"

#include "Game/GameGUI/guiState.h"
#include "Game/GameGUI/guiStateTop.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kMessagesPoolFactoryLine = 13;
constexpr uint32_t kMessagesPoolDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(guiMessagesPool, gcoGameObject, "guiMessagesPool", "GameGUI\\guiMessagesPool",
                     kMessagesPoolFactoryLine, "GameGUI\\guiMessagesPool", kMessagesPoolDestroyInstanceLine)

guiMessagesPool::guiMessagesPool()
{
    // Handed out from the first record on.
    for (int32_t i = 0; i < kCapacity; ++i)
        m_free[i] = kCapacity - 1 - i;
    m_freeCount = kCapacity;
}

guiMessagesPool::~guiMessagesPool() = default;

bool guiMessagesPool::copyInto(gcoGameObject*) const { return false; }

bool guiMessagesPool::dispatch(guiState* state, const guiMessage& message)
{
    if (!state)
        return false;
    if (message.targetId == 0 || message.targetId == state->getId())
    {
        if (state->isOpen())
            state->onMessage(message);
        else
            state->onMessageWhileClosed(message);
        if (message.targetId != 0)
            return true;
    }
    // A handler may change the children: the walk takes the next node first.
    for (auto* node = state->getChildren().getHead(); node;)
    {
        auto* next = node->getNext();
        if (dispatch(node->getValue(), message))
            return true;
        node = next;
    }
    return false;
}

bool guiMessagesPool::sendMessage(int32_t targetId, int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3)
{
    const guiMessage message(kind, targetId, param3, param1, param2);
    return dispatch(guiStateTop::getInstance(), message);
}

void guiMessagesPool::postMessage(int32_t targetId, int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3)
{
    postMessageRecord(guiMessage(kind, targetId, param3, param1, param2));
}

bool guiMessagesPool::sendMessageToAll(int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3)
{
    return sendMessage(0, kind, param1, param2, param3);
}

void guiMessagesPool::postMessageToAll(int32_t kind, intptr_t param1, intptr_t param2, intptr_t param3)
{
    postMessage(0, kind, param1, param2, param3);
}

void guiMessagesPool::postMessageRecord(const guiMessage& message)
{
    if (m_freeCount <= 0 || m_pendingCount >= kCapacity)
        return;
    const int32_t index = m_free[--m_freeCount];
    guiMessage& record = m_records[index];
    record.kind = message.kind;
    record.targetId = message.targetId;
    record.param1 = message.param1;
    record.param2 = message.param2;
    record.param3 = message.param3;
    m_pending[m_pendingCount++] = index;
}

void guiMessagesPool::update()
{
    // Messages posted by the handlers are appended and delivered in this walk.
    int32_t delivered = 0;
    for (; delivered < m_pendingCount; ++delivered)
    {
        // A copy: the handler may post, and the record stays in use until the walk ends.
        const guiMessage message = m_records[m_pending[delivered]];
        dispatch(guiStateTop::getInstance(), message);
    }
    for (int32_t i = 0; i < delivered; ++i)
        m_free[m_freeCount++] = m_pending[i];
    for (int32_t i = delivered; i < m_pendingCount; ++i)
        m_pending[i - delivered] = m_pending[i];
    m_pendingCount -= delivered;
}
} // namespace ZendelGame
