#include "Play/PlayGame/pgmGCoEffectController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/pgmEffect.h"
#include "Play/PlayGame/pgmEffectFactory.h"
#include "Play/PlayGame/pgmEffectInstanceContext.h"
#include "Play/PlayGame/pgmEffectManager.h"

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
} // namespace

pgmGCoEffectController::~pgmGCoEffectController() { releaseAllEffects(); }

void pgmGCoEffectController::release(bool destroying)
{
    releaseAllEffects();
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        manager->onActorRemoved(gcoInstanceAs<gcoGameActor>(getOwner()));
    gcoGameComponent::release(destroying);
}

pgmEffect* pgmGCoEffectController::createEffect(const pliEffect* definition, pgmEffectInstanceContext* context)
{
    pgmEffectFactory* factory = pgmEffectFactory::get();
    pgmEffect* effect = factory ? factory->createEffect(definition) : nullptr;
    if (!effect)
        return nullptr;
    if ((!effect->bindContainer(nullptr, context) && !pgmEffectManager::isDebugDrawOn()) || !m_effects.pushBack(effect))
    {
        factory->releaseEffect(effect);
        return nullptr;
    }
    return effect;
}

void pgmGCoEffectController::activateEffects(int32_t)
{
    for (int32_t i = 0; i < m_effects.getCount(); ++i)
        if (m_effects[i]->getState() == pgmEffect::kNone)
            m_effects[i]->activate();
}

void pgmGCoEffectController::releaseEffectAt(int32_t index)
{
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
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
        if (i < m_effects.getCount())
            m_effects[i]->update(frame);
    const bool linger = pgmEffectManager::isDebugDrawOn();
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
        if (m_effects[i]->getState() == pgmEffect::kEnded && (!linger || m_effects[i]->getLingerTime() < kLingerLimit))
            releaseEffectAt(i);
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
    for (int32_t i = m_effects.getCount() - 1; i >= 0; --i)
    {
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
