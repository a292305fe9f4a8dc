#include "Play/PlayGame/Effects/pgmEffectContext.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
bool pgmEffectContext::copy(const pgmEffectContext& other)
{
    if (this == &other)
        return true;
    // Room for the area targets first, so that a refusal of either list
    // leaves both as they were.
    if (!m_areaTargets.reserve(other.m_areaTargets.getCount()) || !m_header.copyParams(other.m_header.getParams()))
        return false;
    m_areaTargets.clear();
    for (const pgmEffectSource& area : other.m_areaTargets)
        m_areaTargets.pushBack(area);
    m_header.setWorld(other.m_header.getWorld());
    m_header.setSubject(other.m_header.getSubject());
    m_header.setData(other.m_header.getData());
    assignOwner(other.m_owner);
    m_target = other.m_target;
    m_startOffset = other.m_startOffset;
    m_finishUnstartable = other.m_finishUnstartable;
    return true;
}

void pgmEffectContext::reset()
{
    m_header.reset();
    assignOwner(nullptr);
    m_target.clear();
    m_areaTargets.clear();
    m_startOffset = 0.0f;
    m_finishUnstartable = 1;
}

bool pgmEffectContext::reserveParams(gcoActionContext& header, int32_t count)
{
    // A context keeps the nodes its list drops when it is reset: filling it
    // once leaves that many nodes ready.
    bool made = true;
    for (int32_t i = header.getParams().getCount(); made && i < count; ++i)
        made = header.addIntParam(0);
    header.reset();
    return made;
}

float pgmEffectContext::getOwnerSpeedFactor() const
{
    if (!m_ownerCharacterKnown)
    {
        m_ownerCharacter = pgmGAcCharacter::fromActor(m_owner);
        m_ownerCharacterKnown = true;
    }
    // A character answers from the state it holds; any other actor's state
    // component is looked up, as it may come and go.
    if (!m_ownerCharacter)
        return pgmGetAnimationSpeedFactor(m_owner);
    const pgmCharacterState* state = m_ownerCharacter->getCharacterState();
    return state ? state->getFastMotion() : 1.0f;
}

void pgmEffectContext::setFromContext(const pgmEffectContext& source, int32_t direction)
{
    m_startOffset = 0.0f;
    if (direction == 0)
    {
        assignOwner(source.m_owner);
        m_target = source.m_target;
    }
    else if (direction == 1)
    {
        assignOwner(source.m_target.actor);
        m_target = pgmEffectSource(source.m_owner, source.m_target.attackResult);
    }
    else
        return;
    m_areaTargets.clear();
}

pgmEffect* pgmEffectContext::findEffect(const gcoActionContext& context)
{
    for (auto* node = context.getParams().getHead(); node; node = node->getNext())
    {
        gcoGameObject* object = node->getValue().getObject();
        if (object && object->isKindOf(&pgmEffect::s_classDefinition))
            return static_cast<pgmEffect*>(object);
    }
    return nullptr;
}

const void* pgmEffectContext::findLinkedElement(const gcoActionContext& context, const void* metadata)
{
    for (auto* node = context.getParams().getHead(); node; node = node->getNext())
    {
        const gcoActionParam& param = node->getValue();
        if (param.getKind() == pliConditionContext::kElementParam && param.getId() == metadata && param.getValue() != 0)
            return reinterpret_cast<const void*>(param.getValue());
    }
    return nullptr;
}

pgmCrossObjectWay* pgmEffectContext::findCrossObjectWay(const gcoActionContext& context)
{
    for (auto* node = context.getParams().getHead(); node; node = node->getNext())
    {
        const gcoActionParam& param = node->getValue();
        if (!param.isKind(gcoActionParam::OBJECT) && !param.isKind(gcoActionParam::REFERENCE))
            continue;
        // The id is the object's class record: only a way's is trusted, so
        // a reference to anything else is never read as an object.
        if (param.getId() == &pgmCrossObjectWay::s_classDefinition && param.getValue())
            return reinterpret_cast<pgmCrossObjectWay*>(param.getValue());
    }
    return nullptr;
}
} // namespace ZendelGame
