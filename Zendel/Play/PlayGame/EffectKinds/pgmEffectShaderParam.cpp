/*
 * Drives one float parameter of the subject's shader over the life of the effect. Binding succeeds
 * only once a shader instance is known to exist, onStart caches the blend time, update computes
 * the value for each frame and onStop may put the start value back. All writes go through
 * setValue, which picks the graphic controller or the scene service as the receiver. The blend is
 * timed backwards from the base's m_endTimer, so it depends on the base update having run first.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectShaderParam.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderParam.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectShaderParam::s_classDefinition;

const char* pgmEffectShaderParam::getRegisteredName() { return "EffectShaderParam"; }

gcoGameObject* pgmEffectShaderParam::create()
{
    return CommonCore::create<pgmEffectShaderParam>("PlayGame\\pgmEffectShaderParam.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectShaderParamRegistered =
    pgmEffectShaderParam::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectShaderParam),
                                                            &pgmEffectShaderParam::getRegisteredName,
                                                            &pgmEffectShaderParam::create);

// Null when the context, the subject, its character or the controller is missing; callers take
// null as the sign to use the scene object directly.
static pgmGCoGraphicController* shaderParamGraphics(const pgmEffectInstanceContext* context)
{
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(context ? context->getSubject() : nullptr);
    return character ? character->getGraphicController() : nullptr;
}

bool pgmEffectShaderParam::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    const auto* shader = static_cast<const pliEffectShaderParam*>(definition);
    // A blend time of zero is accepted and means an immediate change. A null definition leaves the
    // decision to the base.
    return bound && !(shader && shader->blendDuration < 0.0f);
}

bool pgmEffectShaderParam::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    if (!pgmEffect::bindContainer(parent, context))
        return false;
    gcoGameActor* subject = context ? context->getSubject() : nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (subject && scene)
    {
        // Without a controller the scene object has to be prepared before the query below, which
        // may otherwise find no instance.
        if (!shaderParamGraphics(context))
            scene->prepareShaderNode(subject->getHandle());
        if (scene->getShaderInstance(subject->getHandle()) != 0)
            return true;
    }
    // The state is set directly, without a stop request, as the effect has not started and has no
    // value to restore.
    m_state = kEnded;
    return false;
}

void pgmEffectShaderParam::setValue(float value)
{
    // Stored before any test, so getValue and the debug text give the last value asked for even if
    // no receiver took it.
    m_value = value;
    const auto* definition = static_cast<const pliEffectShaderParam*>(m_definition);
    const char* name = definition ? definition->paramName.get() : nullptr;
    if (!name)
        return;
    // The controller takes precedence, and the early return keeps the value from also being
    // written to the scene object.
    if (pgmGCoGraphicController* graphics = shaderParamGraphics(m_context))
    {
        graphics->setShaderFloat(name, value);
        return;
    }
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (subject && scene)
        scene->setShaderFloat(subject->getHandle(), name, value);
}

void pgmEffectShaderParam::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectShaderParam*>(m_definition);
    m_blend = definition ? float(definition->blendDuration) : 0.0f;
}

void pgmEffectShaderParam::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    const auto* definition = static_cast<const pliEffectShaderParam*>(m_definition);
    // Tested after the base update, which may have changed the state in this same frame.
    if (!definition || m_state != kStarted)
        return;
    // This branch also keeps the division by m_blend below from dividing by zero.
    if (m_blend <= 0.0f)
    {
        setValue(definition->endValue);
        requestStop(kStopOwnDuration);
        return;
    }
    // The blend fills the last m_blend seconds of the effect's life.
    float position = m_blend - m_endTimer;
    // Clamped so that the start value holds until the blend begins. With m_blend 2, 5 seconds left
    // give -3, clamped to 0; 0.5 seconds left give 1.5, so f is 0.75.
    position = position < 0.0f ? 0.0f : position > m_blend ? m_blend : position;
    const float f = position / m_blend;
    const float start = definition->startValue;
    // The smoothstep has no slope at either end. For f = 0.75 it gives 1.6875 - 0.84375 = 0.84375,
    // so a blend from 0 to 10 stands at about 8.44.
    setValue(start + (definition->endValue - start) * (3.0f * f * f - 2.0f * f * f * f));
}

void pgmEffectShaderParam::onStop()
{
    pgmEffect::onStop();
    const auto* definition = static_cast<const pliEffectShaderParam*>(m_definition);
    // This also applies to an effect without blend time: unless it is persistent, its end value is
    // replaced by the start value when the stop runs.
    if (definition && !definition->persistent)
        setValue(definition->startValue);
}

void pgmEffectShaderParam::getDebugText(CommonCore::zdString& out) const
{
    char text[64];
    std::snprintf(text, sizeof(text), "SHADER_PARAM value: %0.3f", double(m_value));
    out = text;
}
} // namespace ZendelGame
