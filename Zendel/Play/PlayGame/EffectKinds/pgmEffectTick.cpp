#include "Play/PlayGame/EffectKinds/pgmEffectTick.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTick.h"
#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectTick::s_classDefinition;

const char* pgmEffectTick::getRegisteredName() { return "EffectTick"; }

gcoGameObject* pgmEffectTick::create()
{
    return CommonCore::create<pgmEffectTick>("PlayGame\\pgmEffectTick.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectTickRegistered = pgmEffectTick::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectTick), &pgmEffectTick::getRegisteredName, &pgmEffectTick::create);

namespace
{
// Children launched again from the launch context as it is (area targets kept).
constexpr int32_t kRelaunchAsIs = 2;
// The most launches one frame makes.
constexpr int32_t kMaxTicks = 1000;
} // namespace

bool pgmEffectTick::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStartBeforeStop;
    return bound;
}

bool pgmEffectTick::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffect::bindContainer(parent, context);
    const auto* definition = static_cast<const pliEffectTick*>(m_definition);
    m_period = definition ? float(definition->time) : 0.0f;
    return bound;
}

void pgmEffectTick::launchChildren()
{
    const auto* definition = static_cast<const pliEffectTick*>(m_definition);
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!definition || !container || !manager)
        return;
    // An empty slot of the list (a library may leave one) launches nothing.
    for (const auto& child : definition->effects)
        if (child.get())
            manager->launchEffectFromContext(child.get(), container->getContext(), kRelaunchAsIs);
}

void pgmEffectTick::onStart()
{
    pgmEffect::onStart();
    m_secondsLeft = m_period;
    launchChildren();
}

void pgmEffectTick::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state != kStarted)
        return;
    m_secondsLeft -= scaledFrameTime(frame);
    if (m_secondsLeft > 0.0f)
        return;
    const float overshoot = -m_secondsLeft;
    m_secondsLeft = m_period;
    // Without a positive period the ticks could not be counted: one a frame;
    // a frame (or a period) out of all measure launches at most kMaxTicks.
    const float periods = m_period > 0.0f ? std::ceil(overshoot / m_period) : (overshoot > 0.0f ? 1.0f : 0.0f);
    const int32_t ticks = periods < float(kMaxTicks) ? int32_t(periods) : kMaxTicks;
    for (int32_t i = 0; i < ticks; ++i)
        launchChildren();
}

void pgmEffectTick::getDebugText(CommonCore::zdString& out) const
{
    out.format("EffectTick: next tick in %0.2fs", double(m_secondsLeft));
}
} // namespace ZendelGame
