#include "Game/GameGUI/guiChildStateQueue.h"

#include "Game/GameGUI/guiState.h"

namespace ZendelGame
{
void guiChildStateQueue::push(guiState* state, bool openIfIdle)
{
    if (!state)
        return;
    if (openIfIdle && m_queue.isEmpty() && !state->isOpen())
        state->open();
    m_queue.pushBack(state);
}

guiState* guiChildStateQueue::current() const { return m_queue.isEmpty() ? nullptr : m_queue.getHead()->getValue(); }

bool guiChildStateQueue::contains(guiState* state) const { return m_queue.contains(state); }

void guiChildStateQueue::clear(bool closeStates)
{
    while (auto* node = m_queue.getHead())
    {
        guiState* state = node->getValue();
        m_queue.remove(node);
        if (closeStates && state && state->isOpen())
            state->requestClose();
    }
}

void guiChildStateQueue::switchTo(guiState* parent, guiState* target)
{
    (void)parent;
    guiState* cur = nullptr;
    if (!m_queue.isEmpty())
    {
        cur = current();
        m_queue.clear();
        m_queue.pushBack(cur);
    }
    else if (target && target->isClosing())
    {
        cur = target;
        m_queue.pushBack(target);
    }
    if (cur == target && cur && !target->isClosing())
    {
        if (!target->isOpen())
            target->open();
        return;
    }
    if (!cur && !target)
        return;
    if (target)
    {
        if (m_queue.isEmpty() && !target->isOpen())
            target->open();
        m_queue.pushBack(target);
    }
    if (cur && !cur->isClosing())
        cur->requestClose();
}

void guiChildStateQueue::navigateTo(guiState* parent, int32_t id)
{
    if (!parent)
        return;
    guiState* target = parent->findDirectChildById(id);
    if (target || id < 1)
        switchTo(parent, target);
}

void guiChildStateQueue::switchToIfChild(guiState* parent, guiState* state)
{
    if (state && state->getParent() == parent)
        switchTo(parent, state);
}

void guiChildStateQueue::scheduleChild(guiState* parent, int32_t id, int32_t alternativeId)
{
    if (m_scheduledId > 0 || !parent || id <= 0)
        return;
    m_scheduledParent = parent;
    guiState* child = parent->findDirectChildById(id);
    m_scheduledId = child && child->isOpen() && !child->isClosing() ? alternativeId : id;
}

void guiChildStateQueue::update()
{
    if (auto* head = m_queue.getHead(); head && !head->getValue()->isOpen())
    {
        auto* second = head->getNext();
        if (!second)
            m_queue.remove(head);
        else if (!second->getValue()->isClosing())
        {
            guiState* next = second->getValue();
            m_queue.remove(head);
            next->open();
        }
    }
    if (m_scheduledId > 0)
    {
        if (m_scheduledParent)
            if (guiState* state = m_scheduledParent->findDirectChildById(m_scheduledId))
                switchTo(m_scheduledParent, state);
        m_scheduledId = -1;
    }
}
} // namespace ZendelGame
