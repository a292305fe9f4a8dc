/*
 * Maintains a doubly linked list of modifier nodes and writes its result to an outside float after
 * each change. Putting in a base empties the list and starts a new stamp; linking and unlinking
 * then edit the chain under that stamp, and evaluation walks it from the front until the
 * accumulator takes no more.
 */
#include "Play/PlayGame/Characters/pgmBodyModifier.h"

#include "Play/PlayGame/Utils/pgmStackedValue.h"

namespace ZendelGame
{
pgmBodyParameter::~pgmBodyParameter()
{
    for (pgmBodyModifier* node = m_first; node;)
    {
        pgmBodyModifier* next = node->next;
        node->clearLink();
        node = next;
    }
}

void pgmBodyParameter::setBase(float value)
{
    for (pgmBodyModifier* node = m_first; node;)
    {
        // The successor is read first because clearLink nulls next. The base node is cleared here
        // too, so it comes back below with no neighbours.
        pgmBodyModifier* next = node->next;
        node->clearLink();
        node = next;
    }
    ++m_stamp;
    m_baseNode.value = value;
    m_baseNode.type = pgmBodyModifier::SET_BASE;
    m_baseNode.list = this;
    m_baseNode.stamp = m_stamp;
    m_first = m_last = &m_baseNode;
    refreshKeptValue();
}

bool pgmBodyParameter::link(pgmBodyModifier* modifier)
{
    if (!modifier || modifier->isLinked())
        return false;
    modifier->list = this;
    modifier->stamp = m_stamp;
    modifier->previous = nullptr;
    modifier->next = m_first;
    if (m_first)
        m_first->previous = modifier;
    else
        m_last = modifier;
    m_first = modifier;
    refreshKeptValue();
    return true;
}

bool pgmBodyParameter::unlink(pgmBodyModifier* modifier)
{
    if (!modifier || modifier->list != this)
        return false;
    // A node of the current stamp is still in the chain; where it has no neighbour on one side it
    // was that end, so m_first or m_last moves instead.
    if (modifier->stamp == m_stamp)
    {
        (modifier->previous ? modifier->previous->next : m_first) = modifier->next;
        (modifier->next ? modifier->next->previous : m_last) = modifier->previous;
    }
    modifier->clearLink();
    refreshKeptValue();
    return true;
}

float pgmBodyParameter::evaluate() const
{
    pgmStackedValue accumulator(0.0f, 0, m_factorMode);
    accumulator.reset();
    for (const pgmBodyModifier* node = m_first; node; node = node->next)
        if (!accumulator.apply(node->value, node->type))
            break;
    return accumulator.getResult();
}

void pgmBodyParameter::keepValueIn(float* value)
{
    m_keptValue = value;
    refreshKeptValue();
}
} // namespace ZendelGame
