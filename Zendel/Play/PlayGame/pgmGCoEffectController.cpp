/*
 * Steps the effects of one actor and launches its event effects. Event sets are gathered from the
 * component's and the actor's definitions; a launch picks those of one kind, fills a new container
 * with them and starts it. Created effects wait in the list until a step activates and updates
 * them, and ENDED ones are then taken out and given back to the factory. Disabling, release and
 * destruction share the same path for clearing the list, which does nothing once the list is
 * empty.
 */
#include "Play/PlayGame/pgmGCoEffectController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameLibrary/gliGameComponent.h"
#include "Play/PlayGame/pgmEffect.h"
#include "Play/PlayGame/pgmEffectContainer.h"
#include "Play/PlayGame/pgmEffectContext.h"
#include "Play/PlayGame/pgmEffectFactory.h"
#include "Play/PlayGame/pgmEffectInstanceContext.h"
#include "Play/PlayGame/pgmEffectManager.h"
#include "Play/PlayGame/pgmEventEffectLifeController.h"
#include "Play/PlayLibrary/pliEventEffectSet.h"
#include "Play/PlayLibrary/pliGCoEffectController.h"
#include "Play/PlayLibrary/pliGameActor.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoEffectController::s_classDefinition;

const char* pgmGCoEffectController::getRegisteredName() { return "PlayEffectController"; }

gcoGameObject* pgmGCoEffectController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoEffectController>("PlayGame\\pgmGCoEffectController.cpp", __LINE__,
                                                      static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoEffectController::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoEffectController), &pgmGCoEffectController::getRegisteredName,
    &pgmGCoEffectController::createWithArg);

namespace
{
// An ENDED effect stays this long (negative linger seconds) while the
// debug display shows effects.
constexpr float kLingerLimit = -0.5f;
// Event kinds the controller launches itself.
constexpr int32_t kEventPassive = 0;
constexpr int32_t kEventStance = 1;
constexpr int32_t kEventRageOnMin = 7;
} // namespace

pgmGCoEffectController::~pgmGCoEffectController()
{
    releaseAllEffects();
    // The event launches' controllers must not tell a freed user.
    forEachEventController([this](pgmEventEffectLifeController* controller) { controller->removeUser(this); });
    leaveManager();
}

template <typename Step> void pgmGCoEffectController::forEachEventController(Step step)
{
    // Looked up among the live containers rather than remembered, so that
    // no controller is reached after its container freed it.
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!manager)
        return;
    // Both loops count down, so the lower indices stay valid if a step makes the current entry go.
    for (int32_t i = manager->getContainerCount() - 1; i >= 0; --i)
    {
        pgmEffectContainer* container = manager->getContainer(i);
        for (int32_t j = container->getLifeControllerCount() - 1; j >= 0; --j)
        {
            pgmEffectLifeController* controller = container->getLifeController(j);
            // Other controllers may have event launches in these containers too; hasUser narrows
            // the match to those of this one, and the class test makes the cast below valid.
            if (controller->isKindOf(&pgmEventEffectLifeController::s_classDefinition) && controller->hasUser(this))
                step(static_cast<pgmEventEffectLifeController*>(controller));
        }
    }
}

void pgmGCoEffectController::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    if (!enabled)
    {
        // Only the effects go. The registered event sets stay, so enabling again can launch from
        // them.
        releaseAllEffects();
        return;
    }
    const pgmEffectSource none;
    for (int32_t kind : {kEventPassive, kEventStance, kEventRageOnMin})
        launchEffectFrom(kind, none, -1);
}

template <typename Sets> void pgmGCoEffectController::registerEventSets(const Sets& sets)
{
    // Only the addresses are kept, so the definition must outlive its registration. Repeats are
    // not filtered out: a set registered twice is launched twice.
    for (const pliEventEffectSet& set : sets)
        m_eventSets.pushBack(&set);
}

void pgmGCoEffectController::applyLibraryElement()
{
    gcoGameComponent::applyLibraryElement();
    const gliGameComponent* element = getLibraryElement();
    if (!element || !element->isKindOf(pliGCoEffectController::getStaticMetadata()))
        return;
    const auto* definition = static_cast<const pliGCoEffectController*>(element);
    registerEventSets(definition->eventEffectSets_Default);
    registerEventSets(definition->eventEffectSets_Variant);
}

void pgmGCoEffectController::onLifeControllerDestroyed(pgmEffectLifeController*)
{
    // Event launches are looked up among the live containers: a released
    // controller is simply no longer found.
}

void pgmGCoEffectController::applyActorDefinition(const pliGameActor* definition)
{
    if (!definition)
    {
        releaseAllEffects();
        // The list is shared, so the sets that came from the component's own definition go as
        // well.
        m_eventSets.clear();
        return;
    }
    registerEventSets(definition->eventEffectSets_Default);
    registerEventSets(definition->eventEffectSets_Variant);
}

void pgmGCoEffectController::launchEffectFrom(int32_t eventKind, const pgmEffectSource& source, int32_t targetMask)
{
    pgmEffectContext context(gcoInstanceAs<gcoGameActor>(getOwner()));
    context.getTarget() = source;
    launchEventEffects(eventKind, context, targetMask);
}

void pgmGCoEffectController::launchEventEffects(int32_t eventKind, const pgmEffectContext& context, int32_t targetMask)
{
    auto* actor = gcoInstanceAs<gcoGameActor>(getOwner());
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!actor || !actor->isApplied() || !manager)
        return;
    // Must run before the new life controller is added: that one carries the same kind and would
    // be ended too.
    forEachEventController(
        [eventKind](pgmEventEffectLifeController* previous)
        {
            if (previous->eventKind == eventKind)
                previous->requestEndNow();
        });

    pgmEffectContext copy;
    // The previous launch has been asked to end by now, so a failed copy means no new launch of
    // this kind replaces it.
    if (!copy.copy(context))
        return;
    // Stance (1) and rage at minimum (7) set this flag; passive (0) leaves the copied context as
    // it is.
    if (eventKind != kEventPassive)
        copy.setFinishUnstartable(1);
    pgmEffectContainer* container = manager->createContainer(copy);
    if (!container)
        return;
    container->setTargetMask(targetMask);
    auto* life = static_cast<pgmEventEffectLifeController*>(
        gcoGameObjectDefinition::create(&pgmEventEffectLifeController::s_classDefinition));
    // The kind is set only once the container has accepted the controller. A refused controller
    // belongs to nobody, so it is destroyed here.
    if (life && container->addLifeController(life, this, "effectCtrlEvent"))
        life->eventKind = eventKind;
    else if (life)
        life->destroy(gcoGameObject::kDestroyFree);
    // All matching sets share the one container, which is started only after they have been put
    // in.
    for (const pliEventEffectSet* set : m_eventSets)
        if (set->eventType.m_value == eventKind)
            manager->launchIntoContainer(set, container, false);
    container->start();
}

void pgmGCoEffectController::stopEffectsOfDefinition(const pliEffect* definition, int32_t count)
{
    // Finished effects use up none of the count. With a count of 2 and three running matches, the
    // first two are asked to stop and the third runs on. They stay in the list until a later step
    // finds them ENDED.
    for (int32_t i = 0; i < m_effects.getCount() && count > 0; ++i)
        if (m_effects[i]->getDefinition() == definition && !m_effects[i]->isFinished())
        {
            m_effects[i]->requestStop(pgmEffect::kStopOwnDuration);
            --count;
        }
}

void pgmGCoEffectController::release(bool destroying)
{
    // Effects go first, because releasing them still reaches into their containers, which
    // leaveManager may drop. The base class comes last, while the owner link may still be of use
    // to leaveManager.
    releaseAllEffects();
    leaveManager();
    gcoGameComponent::release(destroying);
}

void pgmGCoEffectController::setOwner(gcoGameObject* owner)
{
    gcoGameComponent::setOwner(owner);
    // A null owner does not overwrite m_actor, so leaveManager can still name the last actor after
    // the link is cleared.
    if (auto* actor = gcoInstanceAs<gcoGameActor>(owner))
        m_actor = actor;
}

void pgmGCoEffectController::leaveManager()
{
    // The owner link may already be cleared (an actor released before its
    // components): the containers its event launches made still go.
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(getOwner());
    if (!actor)
        actor = m_actor;
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        manager->onActorRemoved(actor);
}

pgmEffect* pgmGCoEffectController::createEffect(const pliEffect* definition, pgmEffectInstanceContext* context)
{
    pgmEffectFactory* factory = pgmEffectFactory::get();
    pgmEffect* effect = factory ? factory->createEffect(definition) : nullptr;
    if (!effect)
        return nullptr;
    // A refused binding is tolerated while the debug display is on, but a failed append never is.
    // If either test fails, the list does not hold the effect, so it goes back to the factory
    // here.
    if ((!effect->bindContainer(nullptr, context) && !pgmEffectManager::isDebugDrawOn()) || !m_effects.pushBack(effect))
    {
        factory->releaseEffect(effect);
        return nullptr;
    }
    return effect;
}

void pgmGCoEffectController::activateEffects(int32_t)
{
    // The count is read again on each pass, so an effect appended during an activation is reached
    // in the same loop.
    for (int32_t i = 0; i < m_effects.getCount(); ++i)
        if (m_effects[i]->getState() == pgmEffect::kNone)
            m_effects[i]->activate();
}

void pgmGCoEffectController::releaseEffectAt(int32_t index)
{
    // The order matters: the effect leaves the list first, then its container, which is found
    // through the context, so the context is cleared only afterwards. The factory gets the effect
    // last, since it must not be touched after that. An effect with a parent is not taken out of
    // the container here.
    pgmEffect* effect = m_effects[index];
    m_effects.removeAt(index);
    pgmEffectInstanceContext* context = effect->getContext();
    if (!effect->getParent() && context && context->getContainer())
        if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
            manager->removeEffectFromContainer(effect, context->getContainer());
    effect->clearContext();
    if (pgmEffectFactory* factory = pgmEffectFactory::get())
        factory->releaseEffect(effect);
}

void pgmGCoEffectController::updateEffects(const gcoFrameData* frame)
{
    // An update may shrink the list. If it falls from 5 entries to 2 while index 4 is updated,
    // indices 3 and 2 are skipped and the loop goes on at 1. Effects appended meanwhile wait for
    // the next step.
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
        if (i < m_effects.getCount())
            m_effects[i]->update(frame);
    const bool linger = pgmEffectManager::isDebugDrawOn();
    // Without the debug display an ENDED effect goes at once. With it, a linger time of -0.4 or
    // exactly -0.5 keeps the effect, and -0.6 lets it go.
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
        if (m_effects[i]->getState() == pgmEffect::kEnded && (!linger || m_effects[i]->getLingerTime() < kLingerLimit))
            releaseEffectAt(i);
}

void pgmGCoEffectController::update(const gcoFrameData* frame)
{
    // Activation comes first, so an effect created since the last step gets its first update in
    // this one.
    activateEffects(0);
    updateEffects(frame);
}

void pgmGCoEffectController::forgetEffect(const pgmEffect* effect)
{
    // The const_cast only matches the list's element type. An effect that is not in the list is
    // ignored, and releasing a forgotten one is left to others.
    const int32_t index = m_effects.findIndex(const_cast<pgmEffect*>(effect));
    if (index >= 0)
        m_effects.removeAt(index);
}

void pgmGCoEffectController::releaseAllEffects()
{
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
    {
        // An effect that has already ENDED is not stopped a second time; both kinds are then
        // released without any linger time, even with the debug display on.
        if (m_effects[i]->getState() != pgmEffect::kEnded)
            m_effects[i]->stop();
        releaseEffectAt(i);
    }
}

pgmGCoEffectController* pgmGetEffectController(gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    return gcoInstanceAs<pgmGCoEffectController>(actor->findComponent(&pgmGCoEffectController::s_classDefinition));
}
} // namespace ZendelGame
