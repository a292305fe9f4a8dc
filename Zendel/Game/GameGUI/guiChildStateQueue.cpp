/*
 * Lets a change of child state wait its turn in m_queue: slot 0 is the state on show or on its way
 * out, slot 1 the one to open after it. switchTo asks slot 0 to close and lines up the target;
 * update opens that target once slot 0 reports it is no longer open, so nothing advances unless
 * update keeps being called. scheduleChild only notes an id, which the next update turns into a
 * switch.
 */
#include "Game/GameGUI/guiChildStateQueue.h"

#include "Game/GameGUI/guiState.h"

namespace ZendelGame
{
// Duplicates are accepted on purpose: switchTo queues a closing state twice to have it opened
// again.
void guiChildStateQueue::push(guiState* state, bool openIfIdle)
{
    if (!state || m_count >= kCapacity)
        return;
    if (openIfIdle && m_count == 0 && !state->isOpen())
        state->open();
    m_queue[m_count++] = state;
}

guiState* guiChildStateQueue::current() const { return m_count > 0 ? m_queue[0] : nullptr; }

bool guiChildStateQueue::contains(guiState* state) const
{
    for (int32_t i = 0; i < m_count; ++i)
        if (m_queue[i] == state)
            return true;
    return false;
}

void guiChildStateQueue::removeFirst()
{
    for (int32_t i = 1; i < m_count; ++i)
        m_queue[i - 1] = m_queue[i];
    if (m_count > 0)
        m_queue[--m_count] = nullptr;
}

void guiChildStateQueue::clear(bool closeStates)
{
    while (m_count > 0)
    {
        guiState* state = m_queue[0];
        // The state leaves the queue before requestClose runs, so whatever that call sets off no
        // longer finds it here.
        removeFirst();
        if (closeStates && state && state->isOpen())
            state->requestClose();
    }
}

void guiChildStateQueue::switchTo(guiState*, guiState* target)
{
    guiState* cur = nullptr;
    if (m_count > 0)
    {
        // The queue keeps only its first state.
        cur = m_queue[0];
        // With A closing and B waiting, a switch to C drops B unopened and ends as A, C.
        for (int32_t i = 1; i < m_count; ++i)
            m_queue[i] = nullptr;
        m_count = 1;
    }
    else if (target && target->isClosing())
    {
        // The push below adds the target a second time: the first entry waits for the closing to
        // end, the second makes update reopen it.
        cur = target;
        m_queue[m_count++] = target;
    }
    if (cur && cur == target && !target->isClosing())
    {
        if (!target->isOpen())
            target->open();
        return;
    }
    if (!cur && !target)
        return;
    if (target)
    {
        if (m_count == 0 && !target->isOpen())
            target->open();
        push(target, false);
    }
    // With a null target this is the whole switch; the state keeps slot 0 until update finds it no
    // longer open.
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
    // Works as a toggle: with child 5 open, scheduling 5 with alternative 3 schedules 3. An
    // alternative of 0 or less schedules nothing, since update acts only on ids above 0.
    m_scheduledId = child && child->isOpen() && !child->isClosing() ? alternativeId : id;
}

void guiChildStateQueue::update()
{
    if (m_count > 0 && !m_queue[0]->isOpen())
    {
        if (m_count == 1)
            removeFirst();
        else if (!m_queue[1]->isClosing())
        {
            // Read before removeFirst, which shifts the slots down.
            guiState* next = m_queue[1];
            removeFirst();
            next->open();
        }
    }
    if (m_scheduledId > 0)
    {
        if (m_scheduledParent)
            if (guiState* state = m_scheduledParent->findDirectChildById(m_scheduledId))
                switchTo(m_scheduledParent, state);
        // Cleared even when no child matched, so that scheduleChild accepts a new request.
        m_scheduledId = -1;
    }
}
} // namespace ZendelGame
