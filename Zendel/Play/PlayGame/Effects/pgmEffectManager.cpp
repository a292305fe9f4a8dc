#include "Play/PlayGame/Effects/pgmEffectManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectDelegateLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
constexpr const char* kSource = "PlayGame\\pgmEffectManager.cpp";

// The level event that a world is going away.
constexpr int32_t kLevelEventKind = 2;
constexpr int32_t kWorldLeftCode = 8;
constexpr int32_t kWorldObjectsReadyCode = 7;
constexpr int32_t kEnvironmentEventFirst = 11;
constexpr int32_t kEnvironmentEventLast = 13;

template <typename Step> void forEachEffectController(Zendel::zdiWorld* world, Step step)
{
    for (gcoGameActorClassIterator it(world, &pgmGCoEffectController::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        if (object->isEnabled() && object->isKindOf(&pgmGCoEffectController::s_classDefinition))
            step(static_cast<pgmGCoEffectController*>(object));
    }
}
} // namespace

GCO_DEFINE_SINGLETON(pgmEffectManager, gcoManager, "EffectManager", "PlayGame\\pgmEffectManager", kFactoryLine,
                     "PlayGame\\pgmEffectManager", kDestroyInstanceLine)

pgmEffectManager::~pgmEffectManager()
{
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
        destroyContainerAt(i);
    m_despawnQueue.clear();
}

namespace
{
bool getEnableDecoration(bool* out, gcoGameObject**, int32_t)
{
    if (!out)
        return false;
    *out = pgmEffectManager::isDecorationEnabled();
    return true;
}
bool setEnableDecoration(gcoGameObject**, const bool* value, int32_t)
{
    if (!value)
        return false;
    pgmEffectManager::setDecorationEnabled(*value);
    return true;
}
gcoPropertyDescriptor makeEnableDecoration()
{
    gcoPropertyDescriptor descriptor("EFFECT\\EnableDecoration", nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&getEnableDecoration, &setEnableDecoration, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_enableDecoration = makeEnableDecoration();
gcoPropertyDescriptor* s_managerDescriptors[] = {&s_enableDecoration};
gcoPropertyTable s_managerProperties("EffectManager", &pgmEffectManager::s_classDefinition, s_managerDescriptors,
                                     sizeof(s_managerDescriptors) / sizeof(s_managerDescriptors[0]));
} // namespace

bool pgmEffectManager::isDebugDrawOn()
{
    const pgmEffectManager* manager = getInstanceDirect();
    return manager && manager->m_debugDraw;
}

void pgmEffectManager::destroyContainerAt(int32_t index)
{
    pgmEffectContainer* container = m_containers[index];
    m_containers.removeAt(index);
    // Effects still held for the container go with it, so that none is
    // left pointing at a freed instance context.
    while (container->getEntryCount() > 0)
    {
        pgmEffect* effect = container->getEntry(container->getEntryCount() - 1).effect;
        pgmEffectInstanceContext* context = container->getEntry(container->getEntryCount() - 1).context;
        if (pgmGCoEffectController* controller = pgmGetEffectController(context->getSubject()))
            controller->forgetEffect(effect);
        if (effect->getState() == pgmEffect::kStarted)
            effect->finishIfRunning();
        effect->clearContext();
        container->removeEffect(effect);
        m_factory.releaseEffect(effect);
    }
    container->clear(true);
    CommonCore::destroy(container, kSource, __LINE__);
}

void pgmEffectManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    if (event->kind == kLevelEventKind && event->code == kWorldObjectsReadyCode)
    {
        m_environment.rebuild();
        return;
    }
    // The changes of game flow that may change which environment shows.
    if (event->kind == gcoGameEventKind::GAMEPLAY && event->code >= kEnvironmentEventFirst &&
        event->code <= kEnvironmentEventLast)
    {
        m_environment.setDirty();
        return;
    }
    if (event->kind != kLevelEventKind || event->code != kWorldLeftCode || event->param0 == 0)
        return;
    m_environment.clear();
    auto* world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
    forEachEffectController(world, [](pgmGCoEffectController* controller) { controller->releaseAllEffects(); });
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
        destroyContainerAt(i);
}

void pgmEffectManager::updateEffects(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    if (!world)
        return;
    forEachEffectController(world, [](pgmGCoEffectController* controller) { controller->activateEffects(0); });
    forEachEffectController(world,
                            [frameData](pgmGCoEffectController* controller) { controller->updateEffects(frameData); });
    m_environment.update(world);
    // Before the containers decide their end (those of a despawned actor
    // die with it). Taken out of the queue first: a despawn may reach onActorRemoved.
    while (m_despawnQueue.getCount() > 0)
    {
        gcoGameActor* actor = m_despawnQueue[m_despawnQueue.getCount() - 1];
        m_despawnQueue.popBack();
        actor->despawn();
    }
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
    {
        m_containers[i]->updateLife();
        if (m_containers[i]->getLifeState() == pgmEffectContainer::kDead)
            destroyContainerAt(i);
    }
}

void pgmEffectManager::setScreenFilter(int32_t filter)
{
    m_screenFilter = filter;
    static const char* const kNames[] = {nullptr, "furtive", "berserk", "test"};
    if (filter < 0 || filter > 3)
        return;
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->setScreenFilter(kNames[filter]);
}

bool pgmEffectManager::queueDespawn(gcoGameActor* actor)
{
    if (!actor)
        return false;
    return m_despawnQueue.contains(actor) || m_despawnQueue.pushBack(actor);
}

pgmEffectContainer* pgmEffectManager::createContainer(const pgmEffectContext& context, pgmEffectContainer* parent)
{
    auto* container = CommonCore::create<pgmEffectContainer>(kSource, __LINE__);
    if (!container)
        return nullptr;
    if (!container->getContext().copy(context) || !m_containers.pushBack(container))
    {
        CommonCore::destroy(container, kSource, __LINE__);
        return nullptr;
    }
    pgmEffectLifeController* parentController = parent ? parent->getActiveLifeController() : nullptr;
    if (!parentController)
        return container;
    auto* delegate = static_cast<pgmEffectDelegateLifeController*>(pgmEffectDelegateLifeController::create());
    if (delegate && !container->addLifeController(delegate, nullptr, nullptr))
    {
        delegate->destroy(gcoGameObject::kDestroyFree);
        delegate = nullptr;
    }
    // Refused the memory, the child runs by its effects' own rules.
    if (delegate)
        delegate->setTarget(parentController);
    return container;
}

pgmEffectContainer* pgmEffectManager::launchEffectFromContext(const pliEffect* definition,
                                                              const pgmEffectContext& context, int32_t direction)
{
    pgmEffectContext copy;
    if (!copy.copy(context))
        return nullptr;
    copy.setFromContext(context, direction);
    pgmEffectContainer* container = createContainer(copy);
    if (!container)
        return nullptr;
    container->setTargetMask(-1);
    launchIntoContainer(definition, container, true);
    return container;
}

pgmEffectContainer* pgmEffectManager::launchEffect(const pliEffect* definition, const pgmEffectContext& context,
                                                   int32_t targetMask, bool startNow)
{
    pgmEffectContainer* container = createContainer(context);
    if (!container)
        return nullptr;
    container->setTargetMask(targetMask);
    launchIntoContainer(definition, container, startNow);
    return container;
}

void pgmEffectManager::launchIntoContainer(const pliEffect* definition, pgmEffectContainer* container, bool startNow,
                                           const gcoActionParam* extra)
{
    if (!container)
        return;
    const pgmEffectContext& context = container->getContext();
    const int32_t mask = container->getTargetMask();
    if (mask & pgmEffectContainer::kTargetOwner)
        addEffectForTarget(definition, container, pgmEffectSource(context.getOwner(), context.getTarget().attackResult),
                           extra);
    if ((mask & pgmEffectContainer::kTargetTarget) && context.getTarget().actor)
        addEffectForTarget(definition, container, context.getTarget(), extra);
    if (mask & pgmEffectContainer::kTargetArea)
        for (const pgmEffectSource& area : context.getAreaTargets())
            if (area.actor)
                addEffectForTarget(definition, container, area, extra);
    if (startNow)
        container->start();
}

pgmEffect* pgmEffectManager::addEffectForTarget(const pliEffect* definition, pgmEffectContainer* container,
                                                const pgmEffectSource& source, const gcoActionParam* extra)
{
    pgmGCoEffectController* controller = pgmGetEffectController(source.actor);
    if (!controller || !container || !definition)
        return nullptr;
    auto* instance = CommonCore::create<pgmEffectInstanceContext>(kSource, __LINE__);
    if (!instance)
        return nullptr;
    gcoActionContext& header = instance->getHeader();
    const pgmEffectContext& launch = container->getContext();
    bool built = header.copyParams(launch.getHeader().getParams());
    // The container's controllers go in front, in container order: the most
    // recent ends up first.
    for (int32_t i = 0; built && i < container->getLifeControllerCount(); ++i)
        built = header.addObjectParam(container->getLifeController(i));
    if (built && extra)
        built = header.addParam(*extra);
    pgmEffect* effect = nullptr;
    if (built)
    {
        header.setData(launch.getHeader().getData());
        header.setWorld(controller->getWorld());
        header.setSubject(source.actor);
        instance->setTargetActor(launch.getTarget().actor);
        instance->getAttackResult() = source.attackResult;
        instance->setContainer(container);
        effect = controller->addEffect(definition, instance);
    }
    if (!effect || !container->addEntry(effect, instance))
    {
        if (effect)
        {
            controller->forgetEffect(effect);
            m_factory.releaseEffect(effect);
        }
        CommonCore::destroy(instance, kSource, __LINE__);
        return nullptr;
    }
    return effect;
}

bool pgmEffectManager::launchOnOwnerAndTarget(int32_t eventKind, const pgmEffectContext& context, int32_t flags)
{
    bool reached = false;
    if (flags & kEventOnOwner)
        if (pgmGCoEffectController* controller = pgmGetEffectController(context.getOwner()))
        {
            controller->launchEventEffects(eventKind, context, -1);
            reached = true;
        }
    if (flags & kEventOnTarget)
        if (pgmGCoEffectController* controller = pgmGetEffectController(context.getTarget().actor))
        {
            controller->launchEventEffects(eventKind, context, -1);
            reached = true;
        }
    return reached;
}

void pgmEffectManager::removeEffectFromContainer(const pgmEffect* effect, pgmEffectContainer* container)
{
    if (container)
        container->removeEffect(effect);
}

void pgmEffectManager::requestEnd(pgmEffectContainer* container)
{
    if (container)
        container->requestEnd();
}

void pgmEffectManager::onActorRemoved(gcoGameActor* actor)
{
    if (!actor)
        return;
    m_despawnQueue.removeValue(actor);
    for (int32_t i = 0; i < m_containers.getCount(); ++i)
        m_containers[i]->onActorRemoved(actor);
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
        if (m_containers[i]->getLifeState() == pgmEffectContainer::kDead)
            destroyContainerAt(i);
}

void pgmEffectManager::forwardActorEvent(const gcoGameEvent* event, gcoGameActor* actor)
{
    if (!event || !actor)
        return;
    for (int32_t i = 0; i < m_containers.getCount(); ++i)
        m_containers[i]->forwardActorEvent(event, actor);
}
} // namespace ZendelGame
