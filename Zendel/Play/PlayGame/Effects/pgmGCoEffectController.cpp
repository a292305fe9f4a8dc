#include "Play/PlayGame/Effects/pgmGCoEffectController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameLibrary/gliGameComponent.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"
#include "Play/PlayGame/Effects/pgmEffectFilter.h"
#include "Play/PlayGame/Effects/pgmEffectFilterByInfo.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLink.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSet.h"
#include "Play/PlayGame/Effects/pgmEventEffectLifeController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Effects/pliGCoEffectController.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoEffectController::s_classDefinition;

const char* pgmGCoEffectController::getRegisteredName() { return "PlayEffectController"; }

pgmGCoEffectController::pgmGCoEffectController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent), m_debugNames{"berserk_start", "berserk_end"}
{
    // Running effects are never saved: a loaded game launches its own.
    setSavable(false);
}

gcoGameObject* pgmGCoEffectController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoEffectController>("PlayGame\\pgmGCoEffectController.cpp", __LINE__,
                                                      static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoEffectControllerRegistered =
    pgmGCoEffectController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoEffectController),
        &pgmGCoEffectController::getRegisteredName, &pgmGCoEffectController::createWithArg);

namespace
{
// An ENDED effect stays this long (negative linger seconds) while the
// debug display shows effects.
constexpr float kLingerLimit = -0.5f;
// Event kinds the controller launches itself.
constexpr int32_t kGCoEffectControllerEventPassive = 0;
constexpr int32_t kGCoEffectControllerEventStance = 1;
constexpr int32_t kEventRageOnMin = 7;
constexpr int32_t kEventLevelUp = 10;
// Seconds between two re-checks of the passive effects' conditions.
constexpr float kPassivePeriod = 0.5f;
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
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!manager)
        return;
    if (!m_eventControllersLost)
    {
        // The launches this controller made, newest first (the order of the
        // containers they live in). A released controller has left the list
        // through onLifeControllerDestroyed, so none is reached after its
        // container freed it.
        for (int32_t i = m_eventControllers.getCount() - 1; i >= 0; --i)
            if (i < m_eventControllers.getCount() && m_eventControllers[i]->hasUser(this))
                step(m_eventControllers[i]);
        return;
    }
    // The list missed a launch (the host refused its storage): looked up
    // among the live containers.
    for (int32_t i = manager->getContainerCount() - 1; i >= 0; --i)
    {
        pgmEffectContainer* container = manager->getContainer(i);
        for (int32_t j = container->getLifeControllerCount() - 1; j >= 0; --j)
        {
            pgmEffectLifeController* controller = container->getLifeController(j);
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
        releaseAllEffects();
        return;
    }
    const pgmEffectSource none;
    for (int32_t kind : {kGCoEffectControllerEventPassive, kGCoEffectControllerEventStance, kEventRageOnMin})
        launchEffectFrom(kind, none, -1);
}

template <typename Sets> void pgmGCoEffectController::registerEventSets(const Sets& sets)
{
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

void pgmGCoEffectController::reserveLaunchRoom()
{
    // Each event kind raised on the actor leaves a launch that waits for the
    // next event of its kind (and briefly overlaps it), whether or not a set
    // answers the kind: a fighter sees its passive, stance, rage, impact
    // done and impact received kinds, an object its passive, stance and
    // rage ones. A character's actions, skill steps and blows launch beside
    // them.
    constexpr int32_t kEventKindsSeen = 5;
    constexpr int32_t kObjectEventKindsSeen = 3;
    constexpr int32_t kOtherLaunches = 2;
    // An actor made by loading a save is enabled (launching its passive,
    // stance and rage kinds), then given its saved state, which launches
    // them again while the first launches live until the next pass over the
    // containers: the first play frame after the load then holds both.
    constexpr int32_t kEnableKindsRelaunched = 3;
    // A fighter's live effects: some 10 at most in a usual fight, 20 for
    // one in the middle of a crowd of 512 fighters.
    constexpr int32_t kEffectRoom = 32;
    if (m_reservedLaunches)
        return;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!manager)
        return;
    m_reservedLaunches = true;
    const bool fighter = gcoInstanceAs<pgmGAcCharacter>(getOwner()) != nullptr;
    const int32_t kinds = fighter ? kEventKindsSeen : kObjectEventKindsSeen;
    // Each listed with the launch that replaces it until it is destroyed,
    // and the launches a load makes again.
    m_eventControllers.reserve(2 * (kinds + 1) + kEnableKindsRelaunched);
    if (fighter)
    {
        m_effects.reserve(kEffectRoom);
        // The work list of a walk over them (sets' children are listed too).
        m_scratch.reserve(2 * kEffectRoom);
    }
    manager->reserveLaunches(kinds + 1 + kEnableKindsRelaunched + (fighter ? kOtherLaunches : 0));
}

void pgmGCoEffectController::onLifeControllerDestroyed(pgmEffectLifeController* controller)
{
    for (int32_t i = m_eventControllers.getCount() - 1; i >= 0; --i)
        if (m_eventControllers[i] == controller)
            m_eventControllers.removeAt(i);
}

void pgmGCoEffectController::onGameEvent(const gcoGameEvent* event)
{
    gcoGameComponent::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::GAMEPLAY)
        return;
    switch (event->code)
    {
    case gcoGameplayEventCode::STANCE_CHANGED:
        launchEffectFrom(kGCoEffectControllerEventStance, pgmEffectSource(), -1);
        break;
    case gcoGameplayEventCode::EQUIPMENT_CHANGED:
        if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
            manager->forwardActorEvent(event, gcoInstanceAs<gcoGameActor>(getOwner()));
        break;
    case gcoGameplayEventCode::PLAYER_LEVEL_UP:
        launchEffectFrom(kEventLevelUp, pgmEffectSource(), -1);
        break;
    case gcoGameplayEventCode::GAME_STATE_BACKUP:
        releaseAllEffects();
        break;
    default:
        break;
    }
}

bool pgmGCoEffectController::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    bool drawn = gcoGameComponent::drawDebugDetails(transform, debugFlags);
    if (m_debugDraw)
        for (int32_t i = 0; i < m_effects.getCount(); ++i)
            drawn = m_effects[i]->drawDebugDetails(transform, debugFlags) || drawn;
    return drawn;
}

bool pgmGCoEffectController::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PlayEffectController");
    return gcoGameComponent::serialize(archive);
}

void pgmGCoEffectController::dropPassiveEventSets()
{
    // A character that offers no fight has no use for its passive sets;
    // another actor keeps them.
    auto* actor = gcoInstanceAs<gcoGameActor>(getOwner());
    if (!pgmGAcCharacter::fromActor(actor) || pgmGCoInteractionController::getActiveFlag(actor))
        return;
    for (int32_t i = m_eventSets.getCount() - 1; i >= 0; --i)
        if (m_eventSets[i]->eventType.m_value == kGCoEffectControllerEventPassive)
            m_eventSets.removeAt(i);
}

template <typename Visit> bool pgmGCoEffectController::walkEffects(Visit visit)
{
    // The work list grows as sets are met: their children are visited after
    // everything listed before them.
    m_scratch.clear();
    bool complete = true;
    for (int32_t i = 0; i < m_effects.getCount(); ++i)
        complete = m_scratch.pushBack(m_effects[i]) && complete;
    for (int32_t i = 0; i < m_scratch.getCount(); ++i)
    {
        pgmEffect* effect = m_scratch[i];
        if (auto* set = gcoInstanceAs<pgmEffectSet>(effect))
            for (int32_t j = 0; j < set->getChildCount(); ++j)
                complete = m_scratch.pushBack(set->getChild(j)) && complete;
        // A link is looked through: the entry it stands for is found too.
        if (auto* link = gcoInstanceAs<pgmEffectLink>(effect))
            if (link->getLinked())
                complete = m_scratch.pushBack(link->getLinked()) && complete;
        complete = visit(effect) && complete;
    }
    m_scratch.clear();
    return complete;
}

bool pgmGCoEffectController::collectEffects(CommonCore::zdVector<pgmEffect*>& out, const pgmEffectFilter& filter)
{
    return walkEffects([&out, &filter](pgmEffect* effect) { return !filter.accept(effect) || out.pushBack(effect); });
}

int32_t pgmGCoEffectController::countEffects(const pgmEffectFilter& filter)
{
    int32_t count = 0;
    walkEffects(
        [&count, &filter](pgmEffect* effect)
        {
            count += filter.accept(effect) ? 1 : 0;
            return true;
        });
    return count;
}

int32_t pgmGCoEffectController::countEffectsNamed(const char* name)
{
    return countEffects(pgmEffectFilterByInfo(name, nullptr));
}

void pgmGCoEffectController::launchNamedEffect(const char* name)
{
    const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry(name);
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!entry || !manager)
        return;
    const pgmEffectContext context(gcoInstanceAs<gcoGameActor>(getOwner()));
    manager->launchEffect(entry, context, -1, true);
}

void pgmGCoEffectController::stopNamedEffect(const char* name)
{
    if (const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry(name))
        stopEffectsOfDefinition(entry, 1);
}

void pgmGCoEffectController::applyActorDefinition(const pliGameActor* definition)
{
    if (!definition)
    {
        releaseAllEffects();
        m_eventSets.clear();
        return;
    }
    registerEventSets(definition->eventEffectSets_Default);
    registerEventSets(definition->eventEffectSets_Variant);
    reserveLaunchRoom();
}

void pgmGCoEffectController::launchEffectFrom(int32_t eventKind, const pgmEffectSource& source, int32_t targetMask)
{
    pgmEffectContext context(gcoInstanceAs<gcoGameActor>(getOwner()));
    context.getTarget() = source;
    // No impact names the equipment: the sets of every worn item take part.
    context.getTarget().attackResult.impactParameter = ~0u;
    launchEventEffects(eventKind, context, targetMask);
}

void pgmGCoEffectController::launchEventEffects(int32_t eventKind, const pgmEffectContext& context, int32_t targetMask)
{
    auto* actor = gcoInstanceAs<gcoGameActor>(getOwner());
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!actor || !actor->isApplied() || !manager)
        return;
    forEachEventController(
        [eventKind](pgmEventEffectLifeController* previous)
        {
            if (previous->eventKind == eventKind)
                previous->requestEndNow();
        });

    pgmEffectContainer* container = manager->createContainer(context);
    if (!container)
        return;
    // Passive effects wait for their conditions; the others end when they
    // cannot start.
    const pgmEffectContext& copy = container->getContext();
    container->getContext().setFinishUnstartable(eventKind != kGCoEffectControllerEventPassive ? 1 : 0);
    container->setTargetMask(targetMask);
    auto* life = static_cast<pgmEventEffectLifeController*>(
        gcoGameObjectDefinition::create(&pgmEventEffectLifeController::s_classDefinition));
    if (life && container->addLifeController(life, this, "effectCtrlEvent"))
    {
        life->eventKind = eventKind;
        // Listed only once it holds this controller as its user: refused
        // that place, it would never tell its end and stay listed, freed.
        if (life->hasUser(this) && !m_eventControllers.pushBack(life))
            m_eventControllersLost = true;
    }
    else if (life)
        life->destroy(gcoGameObject::kDestroyFree);
    for (const pliEventEffectSet* set : m_eventSets)
        if (set->eventType.m_value == eventKind)
            manager->launchIntoContainer(set, container, false);
    // Then the worn items' sets, each effect told the slot it comes from;
    // the launch's attack result names the slots (an impact, its weapon).
    if (const pgmGCoEquipment* equipment = pgmGCoEquipment::fromActor(actor))
        equipment->forEachEventEffect(eventKind, copy.getTarget().attackResult.impactParameter,
                                      [manager, container](const pgmEquipmentEventEffect& each) {
                                          manager->launchIntoContainer(each.effect, container, false, &each.slotParam);
                                      });
    container->start();
}

void pgmGCoEffectController::stopEffectsOfDefinition(const pliEffect* definition, int32_t count)
{
    for (int32_t i = 0; i < m_effects.getCount() && count > 0; ++i)
    {
        // A link stands for the library entry it runs.
        pgmEffect* effect = m_effects[i];
        if (effect->isKindOf(&pgmEffectLink::s_classDefinition))
            effect = static_cast<pgmEffectLink*>(effect)->getLinked();
        if (effect && effect->getDefinition() == definition && !effect->isFinished())
        {
            effect->requestStop(pgmEffect::kStopOwnDuration);
            --count;
        }
    }
}

void pgmGCoEffectController::release(bool destroying)
{
    leaveOwnerCharacter();
    releaseAllEffects();
    leaveManager();
    gcoGameComponent::release(destroying);
}

void pgmGCoEffectController::leaveOwnerCharacter()
{
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(getOwner()))
        character->forgetEffectController(this);
}

void pgmGCoEffectController::setOwner(gcoGameObject* owner)
{
    leaveOwnerCharacter();
    gcoGameComponent::setOwner(owner);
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

pgmEffect* pgmGCoEffectController::addEffect(const pliEffect* definition, pgmEffectInstanceContext* context)
{
    pgmEffectFactory* factory = pgmEffectFactory::get();
    pgmEffect* effect = factory ? factory->createEffect(definition) : nullptr;
    if (!effect)
        return nullptr;
    const bool bound = effect->bindContainer(nullptr, context);
    if ((!bound && !pgmEffectManager::isDebugDrawOn()) || !m_effects.pushBack(effect))
    {
        factory->releaseEffect(effect);
        return nullptr;
    }
    if (bound && m_showLog)
        effect->gain(~0u, 0);
    return effect;
}

void pgmGCoEffectController::activateEffects(int32_t word)
{
    const bool game = CommonCore::isGameMode();
    for (int32_t i = 0; i < m_effects.getCount(); ++i)
    {
        pgmEffect* effect = m_effects[i];
        if (effect->getState() != pgmEffect::kNone)
            continue;
        // In the editor the first effect of each definition shows its
        // default presentation.
        const pliEffect* definition = effect->getDefinition();
        if (game || m_activatedDefinitions.findIndex(definition) >= 0 || !m_activatedDefinitions.pushBack(definition))
            effect->activate();
        else
            effect->activateDefault(word);
    }
}

void pgmGCoEffectController::releaseEffectAt(int32_t index)
{
    pgmEffect* effect = m_effects[index];
    m_effects.removeAt(index);
    // The loss is logged first: leaving its container can free the contexts
    // its children's log lines read.
    if (m_showLog)
        effect->lose(0);
    pgmEffectInstanceContext* context = effect->getContext();
    if (!effect->getParent() && context && context->getContainer())
        if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
            manager->removeEffectFromContainer(effect, context->getContainer());
    effect->clearContext();
    if (pgmEffectFactory* factory = pgmEffectFactory::get())
        factory->releaseEffect(effect);
}

void pgmGCoEffectController::suspendPassiveLaunches(bool suspended)
{
    forEachEventController(
        [suspended](pgmEventEffectLifeController* life)
        {
            if (life->eventKind == kGCoEffectControllerEventPassive)
                life->setSuspended(suspended);
        });
}

void pgmGCoEffectController::updateEffects(const gcoFrameData* frame)
{
    // The passive launches are suspended for this one frame, which makes
    // their effects follow their start conditions again.
    m_passiveTimer -= frame ? frame->durations[0] : 0.0f;
    const bool recheck = m_passiveTimer < 0.0f;
    if (recheck)
    {
        suspendPassiveLaunches(true);
        m_passiveTimer = kPassivePeriod;
    }
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
        if (i < m_effects.getCount())
            m_effects[i]->update(frame);
    const bool linger = pgmEffectManager::isDebugDrawOn();
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
        if (m_effects[i]->getState() == pgmEffect::kEnded && (!linger || m_effects[i]->getLingerTime() < kLingerLimit))
            releaseEffectAt(i);
    if (recheck)
        suspendPassiveLaunches(false);
}

void pgmGCoEffectController::update(const gcoFrameData* frame)
{
    activateEffects(0);
    updateEffects(frame);
}

void pgmGCoEffectController::forgetEffect(const pgmEffect* effect)
{
    const int32_t index = m_effects.findIndex(const_cast<pgmEffect*>(effect));
    if (index >= 0)
        m_effects.removeAt(index);
}

void pgmGCoEffectController::releaseAllEffects()
{
    // In order of addition. Only running effects get their stop hook: one
    // that never started leaves no work of its own to undo.
    while (!m_effects.isEmpty())
    {
        m_effects[0]->finishIfRunning();
        releaseEffectAt(0);
    }
    m_activatedDefinitions.clear();
}

pgmGCoEffectController* pgmGetEffectController(gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    // A character keeps the one it found at its set-up: the walk over the
    // host's component list is for the others, and for a character whose
    // controller left it.
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        if (pgmGCoEffectController* kept = character->getEffectController())
            return kept;
    return gcoInstanceAs<pgmGCoEffectController>(actor->findComponent(&pgmGCoEffectController::s_classDefinition));
}

// --- the property table "PlayEffectController": debug tools that launch,
// stop and count the effects of the effects library on the actor.
namespace
{
using GCoEffectControllerController = pgmGCoEffectController;

GCoEffectControllerController* gCoEffectControllerControllerOf(gcoGameObject** object)
{
    return gcoInstanceAs<GCoEffectControllerController>(object);
}

// A write-only text: reads empty, a write runs the operation with it.
template <void (GCoEffectControllerController::*Run)(const char*)> struct Command
{
    static bool get(const char** out, gcoGameObject** object, int32_t)
    {
        if (!gCoEffectControllerControllerOf(object) || !out)
            return false;
        *out = "";
        return true;
    }
    static bool set(gcoGameObject** object, const char* value, int32_t)
    {
        GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
        if (!controller)
            return false;
        (controller->*Run)(value);
        return true;
    }
};

// A button: reads false; a write launches that debug entry.
template <int32_t Index> struct LaunchButton
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        if (!gCoEffectControllerControllerOf(object) || !out)
            return false;
        *out = false;
        return true;
    }
    static bool set(gcoGameObject** object, const bool*, int32_t)
    {
        GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
        if (!controller)
            return false;
        controller->launchNamedEffect(controller->getDebugEffectName(Index));
        return true;
    }
};

template <int32_t Index> struct DebugName
{
    static bool get(const char** out, gcoGameObject** object, int32_t)
    {
        GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
        if (!controller || !out)
            return false;
        const char* name = controller->getDebugEffectName(Index);
        *out = name ? name : "";
        return true;
    }
    static bool set(gcoGameObject** object, const char* value, int32_t)
    {
        GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
        if (!controller)
            return false;
        controller->setDebugEffectName(Index, value);
        return true;
    }
};

bool getCountName(const char** out, gcoGameObject** object, int32_t)
{
    GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getCountName() ? controller->getCountName() : "";
    return true;
}
bool setCountName(gcoGameObject** object, const char* value, int32_t)
{
    GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
    if (!controller)
        return false;
    controller->setCountName(value);
    return true;
}
bool getEffectCount(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const char* name = controller->getCountName();
    *out = name && *name ? controller->countEffectsNamed(name) : 0;
    return true;
}

template <typename Get, typename Set>
gcoPropertyDescriptor gCoEffectControllerDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using GCoEffectControllerIntSetter = bool (*)(gcoGameObject**, const int32_t*, int32_t);

bool getShowLog(bool* out, gcoGameObject** object, int32_t)
{
    GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getShowLog();
    return true;
}
bool setShowLog(gcoGameObject** object, const bool* value, int32_t)
{
    GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setShowLog(*value);
    return true;
}
bool gCoEffectControllerGetDebugDraw(bool* out, gcoGameObject** object, int32_t)
{
    GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDebugDraw();
    return true;
}
bool gCoEffectControllerSetDebugDraw(gcoGameObject** object, const bool* value, int32_t)
{
    GCoEffectControllerController* controller = gCoEffectControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setDebugDraw(*value);
    return true;
}

gcoPropertyDescriptor s_gCoEffectControllerDescriptors[] = {
    gCoEffectControllerDescribe("EFFECTS\\ShowLog", gcoPropertyType::BOOL, &getShowLog, &setShowLog),
    gCoEffectControllerDescribe("EFFECTS\\DebugDraw", gcoPropertyType::BOOL, &gCoEffectControllerGetDebugDraw,
                                &gCoEffectControllerSetDebugDraw),
    gCoEffectControllerDescribe("EFFECTS\\AddEffect", gcoPropertyType::TEXT,
                                &Command<&GCoEffectControllerController::launchNamedEffect>::get,
                                &Command<&GCoEffectControllerController::launchNamedEffect>::set),
    gCoEffectControllerDescribe("EFFECTS\\RemoveEffect", gcoPropertyType::TEXT,
                                &Command<&GCoEffectControllerController::stopNamedEffect>::get,
                                &Command<&GCoEffectControllerController::stopNamedEffect>::set),
    gCoEffectControllerDescribe("EFFECTS\\EffectToCount", gcoPropertyType::TEXT, &getCountName, &setCountName),
    gCoEffectControllerDescribe("EFFECTS\\EffectCount", gcoPropertyType::INT, &getEffectCount,
                                GCoEffectControllerIntSetter(nullptr)),
    gCoEffectControllerDescribe("EFFECTS\\ActiveEffect0", gcoPropertyType::BOOL, &LaunchButton<0>::get,
                                &LaunchButton<0>::set),
    gCoEffectControllerDescribe("EFFECTS\\ActiveEffect1", gcoPropertyType::BOOL, &LaunchButton<1>::get,
                                &LaunchButton<1>::set),
    gCoEffectControllerDescribe("EFFECTS\\DebugEffect0", gcoPropertyType::TEXT, &DebugName<0>::get, &DebugName<0>::set),
    gCoEffectControllerDescribe("EFFECTS\\DebugEffect1", gcoPropertyType::TEXT, &DebugName<1>::get, &DebugName<1>::set),
};
constexpr uint32_t kGCoEffectControllerPropertyCount =
    sizeof(s_gCoEffectControllerDescriptors) / sizeof(s_gCoEffectControllerDescriptors[0]);
gcoDescriptorPointers<kGCoEffectControllerPropertyCount>
    s_gCoEffectControllerDescriptorList(s_gCoEffectControllerDescriptors);
gcoPropertyTable s_gCoEffectControllerPropertyTable("PlayEffectController", &pgmGCoEffectController::s_classDefinition,
                                                    s_gCoEffectControllerDescriptorList.items,
                                                    kGCoEffectControllerPropertyCount);
} // namespace
} // namespace ZendelGame
