/*
 * Copies, clears and invalidates a computed description value.
 */
#include "Play/PlayLibrary/pliDescriptionValueResult.h"

namespace ZendelGame
{
pliDescriptionValueResult::pliDescriptionValueResult(const pliDescriptionValueResult& other)
    : m_value(other.m_value), m_unit(other.m_unit)
{
    if (!other.m_text.isEmpty())
        m_text = other.m_text.c_str();
}

pliDescriptionValueResult& pliDescriptionValueResult::operator=(const pliDescriptionValueResult& other)
{
    // Without this test, m_text would be assigned from its own buffer.
    if (this == &other)
        return *this;
    m_value = other.m_value;
    m_unit = other.m_unit;
    // The target may hold an older text, so an empty source must clear it; the copy constructor
    // starts empty and can skip this.
    if (other.m_text.isEmpty())
        m_text.destroy();
    else
        m_text = other.m_text.c_str();
    return *this;
}

void pliDescriptionValueResult::reset(int32_t unit)
{
    m_value = 0.0f;
    m_text.destroy();
    m_unit = unit;
}

void pliDescriptionValueResult::setNoValue()
{
    m_unit = pliLibEDecriptionValueUnit_ERROR;
    m_value = kNoValue;
}
} // namespace ZendelGame
