#include "Game/GameGUI/guiMessagesPool.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(guiMessagesPool, gcoGameObject, "guiMessagesPool", "GameGUI\\guiMessagesPool", kFactoryLine,
                     "GameGUI\\guiMessagesPool", kDestroyInstanceLine)

guiMessagesPool::Dispatcher guiMessagesPool::s_dispatcher = nullptr;

bool guiMessagesPool::copyInto(gcoGameObject*) const { return false; }

void guiMessagesPool::sendMessage(int32_t target, int32_t kind, intptr_t param0, intptr_t param1, intptr_t param2)
{
    guiMessage message;
    message.target = target;
    message.kind = kind;
    message.params[0] = param0;
    message.params[1] = param1;
    message.params[2] = param2;
    if (s_dispatcher)
        s_dispatcher(message);
}

bool guiMessagesPool::postMessage(int32_t target, int32_t kind, intptr_t param0, intptr_t param1, intptr_t param2)
{
    if (m_count >= kCapacity)
        return false;
    guiMessage& message = m_records[m_count++];
    message.target = target;
    message.kind = kind;
    message.params[0] = param0;
    message.params[1] = param1;
    message.params[2] = param2;
    return true;
}

void guiMessagesPool::update()
{
    // A dispatched message may post further ones: they wait for the next update.
    const int32_t count = m_count;
    guiMessage pending[kCapacity];
    for (int32_t i = 0; i < count; ++i)
        pending[i] = m_records[i];
    m_count = 0;
    for (int32_t i = 0; i < count; ++i)
        if (s_dispatcher)
            s_dispatcher(pending[i]);
}
} // namespace ZendelGame
