/*
 * Adds one on/off value to the placement by extending the base's state operations: the base part
 * runs first, then the value goes out through writeSwitch or comes in from readSwitch, both
 * supplied by the concrete kind. In archives the order is turned round, the switch's own section
 * being closed before the base's part starts.
 */
#include "Play/PlayGame/World/pgmGCoGameplayObjectSwitch.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
// The layout is kept by reference, so it must outlive the component.
pgmGCoGameplayObjectSwitch::pgmGCoGameplayObjectSwitch(Zendel::zdiEngineId engineComponent, const Layout& layout)
    : pgmGCoGameplayObjectBase(engineComponent), m_layout(layout), m_current(layout.initial), m_default(layout.initial)
{
}

bool pgmGCoGameplayObjectSwitch::copyInto(gcoGameObject* target) const
{
    if (!pgmGCoGameplayObjectBase::copyInto(target) || !target->isKindOf(getClassDefinition()))
        return false;
    auto* other = static_cast<pgmGCoGameplayObjectSwitch*>(target);
    other->m_current = m_current;
    other->m_default = m_default;
    return true;
}

void pgmGCoGameplayObjectSwitch::applyCurrent()
{
    pgmGCoGameplayObjectBase::applyCurrent();
    writeSwitch(m_current);
}

void pgmGCoGameplayObjectSwitch::applyDefault()
{
    pgmGCoGameplayObjectBase::applyDefault();
    writeSwitch(m_default);
}

void pgmGCoGameplayObjectSwitch::captureCurrent()
{
    pgmGCoGameplayObjectBase::captureCurrent();
    m_current = readSwitch();
}

void pgmGCoGameplayObjectSwitch::captureDefault()
{
    pgmGCoGameplayObjectBase::captureDefault();
    m_default = readSwitch();
}

void pgmGCoGameplayObjectSwitch::resetToDefault(bool)
{
    // The base is told not to write, because applyCurrent below sends placement and switch
    // together once both are reset.
    pgmGCoGameplayObjectBase::resetToDefault(false);
    m_current = m_default;
    applyCurrent();
}

void pgmGCoGameplayObjectSwitch::keepAsDefault()
{
    pgmGCoGameplayObjectBase::keepAsDefault();
    m_default = m_current;
}

bool pgmGCoGameplayObjectSwitch::getCurrentSwitch()
{
    captureCurrent();
    return m_current;
}

void pgmGCoGameplayObjectSwitch::setCurrentSwitch(bool value, bool apply)
{
    m_current = value;
    if (apply)
        applyCurrent();
}

bool pgmGCoGameplayObjectSwitch::serialize(Zendel::zdiArchive& archive)
{
    bool complete = true;
    {
        gcoArchiveVersion version(archive, 1, m_layout.section);
        complete = archive.serializeBool(m_layout.defaultKey, m_default);
    }
    // The base call stands first in this expression, so a failed switch key does not skip it.
    return pgmGCoGameplayObjectBase::serialize(archive) && complete;
}

bool pgmGCoGameplayObjectSwitch::serializeState(Zendel::zdiArchive& archive)
{
    bool complete = true;
    {
        gcoArchiveVersion version(archive, 1, m_layout.section);
        complete = archive.serializeBool(m_layout.currentKey, m_current);
        // The base has not read its transform yet when onStateRead runs: the kind can rely on
        // m_current here, but not on the current placement.
        if (archive.isReading())
            onStateRead();
    }
    return pgmGCoGameplayObjectBase::serializeState(archive) && complete;
}
} // namespace ZendelGame
