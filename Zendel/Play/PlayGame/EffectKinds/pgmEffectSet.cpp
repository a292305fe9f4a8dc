/*
 * Runs a group of child effects as one effect. bindDefinition() has the factory create the
 * children, bindContainer() ties them to the set and its context and drops those that refuse, and
 * later calls go to the base first and then to the children. update() steps the children and
 * derives the set's own state from theirs. The set owns its children and hands them, and the list
 * that held them, back to the factory. After a change to the list, noteChildren() must run,
 * because update() relies on m_onlyChild.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSet.h"

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSet::s_classDefinition;

const char* pgmEffectSet::getRegisteredName() { return "EffectSet"; }

gcoGameObject* pgmEffectSet::create()
{
    return CommonCore::create<pgmEffectSet>("PlayGame\\pgmEffectSet.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSetRegistered = pgmEffectSet::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectSet), &pgmEffectSet::getRegisteredName, &pgmEffectSet::create);

pgmEffectSet::~pgmEffectSet()
{
    pgmEffectFactory* factory = pgmEffectFactory::get();
    for (pgmEffect* child : m_children)
        if (factory)
            factory->releaseEffect(child);
    // The list is emptied and m_onlyChild cleared before the factory takes the list back, so no
    // released child is still reachable through either.
    m_children.clear();
    noteChildren();
    if (factory)
        factory->giveChildList(m_children);
}

void pgmEffectSet::setOwner(gcoGameObject* owner)
{
    pgmEffect::setOwner(owner);
    for (pgmEffect* child : m_children)
        child->setOwner(owner);
}

bool pgmEffectSet::bindDefinition(const pliEffect* definition)
{
    pgmEffect::bindDefinition(definition);
    // The kind is checked before the cast; a definition of another kind is treated like a set
    // without children.
    const pliEffectSet* set = definition && definition->isKindOf(pliEffectSet::getStaticMetadata())
                                  ? static_cast<const pliEffectSet*>(definition)
                                  : nullptr;
    m_hasNoChildren = !set || set->effects.isEmpty();
    m_autoStop = set && set->autoStop;
    // An empty set counts as bound. This differs from a set whose slots all fail to create a
    // child, which returns false below.
    if (m_hasNoChildren)
        return true;
    pgmEffectFactory* factory = pgmEffectFactory::get();
    if (factory)
        factory->takeChildList(m_children);
    // A list that must grow takes the usual room at once, so that kept
    // lists stop growing.
    const int32_t count = int32_t(set->effects.getCount());
    // With a room of 8, a set of 3 would reserve 8 and a set of 12 would reserve 12.
    if (m_children.getCapacity() < count)
        m_children.reserve(std::max(count, pgmEffectFactory::kChildListRoom));
    // A slot that yields no effect is skipped, and a child that can't be stored goes straight back
    // to the factory, as nothing else would own it. One created child out of three is enough for
    // the set to bind.
    for (const auto& slot : set->effects)
        if (pgmEffect* child = factory ? factory->createEffect(slot.get()) : nullptr)
            if (!m_children.pushBack(child))
                factory->releaseEffect(child);
    noteChildren();
    return !m_children.isEmpty();
}

bool pgmEffectSet::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffect::bindContainer(parent, context);
    pgmEffectFactory* factory = pgmEffectFactory::get();
    const bool keepFailed = pgmEffectManager::isDebugDrawOn();
    // Runs from the end because removeAt() shifts the later children down: removing index 2 of 4
    // leaves 1 and 0, still to be visited, in place.
    for (int32_t i = m_children.getCount() - 1; i >= 0; --i)
    {
        // While debug drawing is on, children that fail to bind stay in the list.
        if (m_children[i]->bindContainer(this, context) || keepFailed)
            continue;
        if (factory)
            factory->releaseEffect(m_children[i]);
        m_children.removeAt(i);
    }
    noteChildren();
    // A set that was defined empty passes, but one that has lost its last child here fails, so the
    // caller can tell the two apart.
    return bound && (m_hasNoChildren || !m_children.isEmpty());
}

void pgmEffectSet::clearContext()
{
    pgmEffect::clearContext();
    for (pgmEffect* child : m_children)
        child->clearContext();
}

void pgmEffectSet::activate()
{
    pgmEffect::activate();
    for (pgmEffect* child : m_children)
        child->activate();
}

void pgmEffectSet::activateDefault(int32_t word)
{
    pgmEffect::activate();
    for (pgmEffect* child : m_children)
        child->activateDefault(word);
}

void pgmEffectSet::gain(uint32_t eventMask, int32_t depth)
{
    pgmEffect::gain(eventMask, depth);
    for (pgmEffect* child : m_children)
        child->gain(eventMask, depth + 1);
}

void pgmEffectSet::lose(int32_t word)
{
    pgmEffect::lose(word);
    for (pgmEffect* child : m_children)
        child->lose(word);
}

void pgmEffectSet::getDebugText(CommonCore::zdString& out) const
{
    const pliEffect* definition = getDefinition();
    if (definition && definition->isKindOf(pliEffectLibraryEntry::getStaticMetadata()))
        out = static_cast<const pliEffectLibraryEntry*>(definition)->getName();
    else
        out = "EffectSet";
}

void pgmEffectSet::schedule()
{
    pgmEffect::schedule();
    for (pgmEffect* child : m_children)
        child->schedule();
}

bool pgmEffectSet::requestStop(int32_t kind)
{
    const bool allowed = pgmEffect::requestStop(kind);
    // The children are asked even if the set itself refuses, and their answers don't affect the
    // result.
    for (pgmEffect* child : m_children)
        child->requestStop(kind);
    return allowed;
}

void pgmEffectSet::finishIfRunning()
{
    pgmEffect::finishIfRunning();
    for (pgmEffect* child : m_children)
        child->finishIfRunning();
}

void pgmEffectSet::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state != kStarted && m_state != kEnded)
        return;
    // With auto stop the set counts as ended until a child proves otherwise; without it the
    // current state is the starting point.
    int32_t running = m_autoStop ? int32_t(kEnded) : m_state;
    auto step = [&](pgmEffect* child)
    {
        child->update(frame);
        const int32_t state = child->getState();
        // Children that are ended and waiting, in that order, give kEnded and then kStarted, so a
        // set with auto stop stays alive for a child yet to start. Once all have ended, kEnded
        // remains.
        if (state == kStarted || ((state == kPaused || state == kWaiting) && running == kEnded))
            running = kStarted;
    };
    ZD_ASSERT(m_onlyChild == (m_children.getCount() == 1 ? m_children[0] : nullptr));
    if (m_onlyChild)
        step(m_onlyChild);
    else
        for (pgmEffect* child : m_children)
            step(child);
    m_state = static_cast<int8_t>(running);
}

bool pgmEffectSet::isFinished() const
{
    // Asks the children alone, not the set's own state; without children the answer is true.
    for (const pgmEffect* child : m_children)
        if (!child->isFinished())
            return false;
    return true;
}

bool pgmEffectSet::tryStart()
{
    if (!pgmEffect::tryStart())
        return false;
    // Reached only once the set itself has started. A child that can't start yet doesn't undo
    // that.
    for (pgmEffect* child : m_children)
        child->tryStart();
    return true;
}

bool pgmEffectSet::pause()
{
    if (!pgmEffect::pause())
        return false;
    for (pgmEffect* child : m_children)
        child->pause();
    return true;
}

void pgmEffectSet::onActorEvent(const gcoGameEvent* event)
{
    if (m_state == kEnded)
        return;
    pgmEffect::onActorEvent(event);
    // Tested again because the base's handling may have ended the set, and the children must not
    // get the event then.
    if (m_state == kEnded)
        return;
    for (pgmEffect* child : m_children)
        child->onActorEvent(event);
}

uint32_t pgmEffectSet::getTargetFlags() const { return ~0u; }
} // namespace ZendelGame
