/*
 * Wraps one other effect and runs it under the wrapper's own life cycle. Binding the definition
 * gets the wrapped effect from the factory, and binding the container puts it under the same
 * parent. Activation, scheduling, stopping and stepping then run the base first and the wrapped
 * effect after it. In update the state flows back the other way, from the wrapped effect to the
 * link. The pointer to it can be null after a failed bind, so the forwarding calls test it.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectLink.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Effects/pliEffectLink.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLink::s_classDefinition;

const char* pgmEffectLink::getRegisteredName() { return "EffectLink"; }

gcoGameObject* pgmEffectLink::create()
{
    return CommonCore::create<pgmEffectLink>("PlayGame\\pgmEffectLink.cpp", __LINE__);
}

// The bool exists for its initializer: static initialization registers the class with pgmEffect as
// its parent.
[[maybe_unused]] static const bool s_effectLinkRegistered = pgmEffectLink::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectLink), &pgmEffectLink::getRegisteredName, &pgmEffectLink::create);

namespace
{
constexpr uint32_t kAllTargets = pgmEffect::kTargetLauncher | pgmEffect::kTargetTarget | pgmEffect::kTargetCollateral;
} // namespace

pgmEffectLink::~pgmEffectLink() { releaseLinked(); }

// The effect goes back to the factory that made it and is not deleted here. Because the pointer is
// cleared, the destructor finds nothing left to do when bindContainer has already released it.
void pgmEffectLink::releaseLinked()
{
    if (!m_linked)
        return;
    if (pgmEffectFactory* factory = pgmEffectFactory::get())
        factory->releaseEffect(m_linked);
    m_linked = nullptr;
}

void pgmEffectLink::setOwner(gcoGameObject* owner)
{
    pgmEffect::setOwner(owner);
    if (m_linked)
        m_linked->setOwner(owner);
}

bool pgmEffectLink::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    return m_linked && m_linked->drawDebugDetails(transform, debugFlags);
}

bool pgmEffectLink::bindDefinition(const pliEffect* definition)
{
    pgmEffect::bindDefinition(definition);
    // The kind is checked before the cast, so a null definition or one of another kind yields no
    // entry, and no effect is made from it.
    const auto* link = definition && definition->isKindOf(pliEffectLink::getStaticMetadata())
                           ? static_cast<const pliEffectLink*>(definition)
                           : nullptr;
    const pliEffectLibraryEntry* entry = link ? link->getTarget() : nullptr;
    pgmEffectFactory* factory = pgmEffectFactory::get();
    // A repeated bind keeps the effect already held. The method's result speaks for that effect
    // alone, not for the base's bind.
    if (!m_linked && entry && factory)
        m_linked = factory->createEffect(entry);
    return m_linked != nullptr;
}

bool pgmEffectLink::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffect::bindContainer(parent, context);
    // A refusal releases the linked effect but does not change the result, which stays the base's.
    // The next update then finds no linked effect and asks the link to stop.
    if (m_linked && !m_linked->bindContainer(parent, context) && !pgmEffectManager::isDebugDrawOn())
        releaseLinked();
    return bound;
}

void pgmEffectLink::clearContext()
{
    // The linked effect lets go of the context first, the reverse of the order used in
    // bindContainer.
    if (m_linked)
        m_linked->clearContext();
    pgmEffect::clearContext();
}

void pgmEffectLink::activate()
{
    pgmEffect::activate();
    // The base may leave the link ended, and the linked effect must then stay untouched.
    // activateDefault and schedule keep the same rule.
    if (m_linked && m_state != kEnded)
        m_linked->activate();
}

void pgmEffectLink::activateDefault(int32_t word)
{
    pgmEffect::activateDefault(word);
    if (m_linked && m_state != kEnded)
        m_linked->activateDefault(word);
}

void pgmEffectLink::schedule()
{
    pgmEffect::schedule();
    if (m_linked && m_state != kEnded)
        m_linked->schedule();
}

bool pgmEffectLink::requestStop(int32_t kind)
{
    const bool accepted = pgmEffect::requestStop(kind);
    // A link without its entry asks this every frame.
    if (m_linked)
        m_linked->requestStop(kind);
    return accepted;
}

void pgmEffectLink::finishIfRunning()
{
    pgmEffect::finishIfRunning();
    if (m_linked)
        m_linked->finishIfRunning();
}

void pgmEffectLink::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (!m_linked)
    {
        requestStop(kStopOwnDuration);
        return;
    }
    // kEnded passes this test too, so a link whose own step has just ended still steps the linked
    // effect.
    if (m_state != kStarted && m_state != kEnded)
        return;
    m_linked->update(frame);
    const int32_t linked = m_linked->getState();
    // The linked state overrides the link's own. If the base went to kEnded while the linked
    // effect is kWaiting, the link is back at kStarted.
    m_state = linked == kPaused || linked == kWaiting || linked == kStarted ? int8_t(kStarted) : int8_t(kEnded);
}

bool pgmEffectLink::tryStart()
{
    const bool own = pgmEffect::tryStart();
    // The base's result is stored first, so its refusal does not keep the linked effect from
    // trying. pause works the same way.
    const bool linked = m_linked && m_linked->tryStart();
    return own && linked;
}

bool pgmEffectLink::pause()
{
    const bool own = pgmEffect::pause();
    const bool linked = m_linked && m_linked->pause();
    return own && linked;
}

void pgmEffectLink::onActorEvent(const gcoGameEvent* event)
{
    pgmEffect::onActorEvent(event);
    // The linked effect does not get the event itself; it is reached through finishIfRunning,
    // which forwards to it.
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED)
        finishIfRunning();
}

void pgmEffectLink::checkStartCondition()
{
    if (m_linked)
        m_linked->checkStartCondition();
}

void pgmEffectLink::getDebugText(CommonCore::zdString& out) const
{
    const auto* link = static_cast<const pliEffectLink*>(m_definition);
    const char* id = link && link->id_effect.get() ? link->id_effect.get() : "";
    char text[256];
    std::snprintf(text, sizeof(text), m_linked ? "LINK : %s" : "LINK EFFECT FAILED : %s", id);
    out = text;
}

uint32_t pgmEffectLink::getTargetFlags() const { return kAllTargets; }
} // namespace ZendelGame
