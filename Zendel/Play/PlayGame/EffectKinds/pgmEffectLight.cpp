/*
 * Builds a light node under the subject and registers it with the renderer for the time the effect
 * runs. getAttachNode creates and configures the node, onStart adds the attached base's m_object
 * to the render service, and onStop removes it again. Stopping takes two requests: the first only
 * sets m_stopping and an expired end countdown, and a later one is passed on to the base.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectLight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLight.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLight::s_classDefinition;

const char* pgmEffectLight::getRegisteredName() { return "EffectLight"; }

gcoGameObject* pgmEffectLight::create()
{
    return CommonCore::create<pgmEffectLight>("PlayGame\\pgmEffectLight.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectLightRegistered =
    pgmEffectLight::s_classDefinition.initWithFactory(&pgmEffectAttached::s_classDefinition, sizeof(pgmEffectLight),
                                                      &pgmEffectLight::getRegisteredName, &pgmEffectLight::create);

// The handle is zeroed first, so each early return reports that there is no node. A node whose
// engine object cannot be reached is not handed out either.
void pgmEffectLight::getAttachNode(Zendel::zdiHandle* out)
{
    *out = 0;
    const auto* definition = static_cast<const pliEffectLight*>(m_definition);
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!definition || !subject || !scene)
        return;
    const Zendel::zdiHandle light = scene->createNode(subject->getHandle(), "EffectLight", "LIGHTNODE");
    Zendel::zdiEngineObject* object = light ? scene->getObjectLink(light) : nullptr;
    if (!object)
        return;
    // Without the parameter service the settings are skipped, but the light is still switched on
    // and returned.
    if (Zendel::zdiParameterService* parameters =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService))
    {
        const Zendel::zdiEngineId id = object->getId();
        parameters->setInt(id, "Type", definition->type.m_value);
        parameters->setInt(id, "Behavior", definition->behavior.m_value);
        parameters->setInt(id, "ShadowType", definition->shadowType.m_value);
        // The definitions give colours on a 0-255 scale.
        const float color[3] = {definition->color.x / 255.0f, definition->color.y / 255.0f,
                                definition->color.z / 255.0f};
        // The components were divided by 255, so 51 arrives as 0.2 and 255 as 1.0. Intensity and
        // the settings after it are passed unscaled.
        parameters->setColor(id, "Color", color);
        parameters->setFloat(id, "Intensity", definition->intensity);
        parameters->setFloat(id, "InnerConeAngle", definition->innerConeAngle);
        parameters->setFloat(id, "OuterConeAngle", definition->outerConeAngle);
        parameters->setFloat(id, "ShadowBias", definition->shadowBias);
        parameters->setFloat(id, "InfluenceModifier", definition->influenceModifier);
        const float attenuation[3] = {definition->attenuation.x, definition->attenuation.y, definition->attenuation.z};
        const float boundsMin[3] = {definition->boundsMin.x, definition->boundsMin.y, definition->boundsMin.z};
        const float boundsMax[3] = {definition->boundsMax.x, definition->boundsMax.y, definition->boundsMax.z};
        parameters->setVec3(id, "Attenuation", attenuation);
        parameters->setVec3(id, "BoundsMin", boundsMin);
        parameters->setVec3(id, "BoundsMax", boundsMax);
        parameters->setBool(id, "OutOfPortal", definition->isOutOfPortal);
    }
    // Switched on after the parameters are written, so the light does not come on with settings
    // other than the definition's.
    m_enabled = true;
    scene->setLightEnabled(light, true);
    *out = light;
}

void pgmEffectLight::onStart()
{
    pgmEffectAttached::onStart();
    // Tested after the base start; a handle of 0 means there is no light to add.
    if (m_object == 0)
        return;
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->addLight(m_object);
}

void pgmEffectLight::onStop()
{
    // Removed from the renderer before the base stop runs, while m_object still names the light.
    if (m_object != 0)
        if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
            render->removeLight(m_object);
    m_enabled = false;
    pgmEffectAttached::onStop();
}

bool pgmEffectLight::requestStop(int32_t kind)
{
    // Only a request made after the first one reaches the base; without this test the effect would
    // put off its end for ever.
    if (m_stopping)
        return pgmEffectAttached::requestStop(kind);
    // The light goes out through the end countdown on a following update.
    m_stopping = true;
    if (m_object != 0)
    {
        // A countdown that is on and already at zero is due at once. With no object there is
        // nothing to put out, so none is set.
        m_endTimer = 0.0f;
        m_hasEnd = true;
    }
    // False tells the caller that the effect has not stopped yet, although isFinished is true from
    // now on.
    return false;
}

bool pgmEffectLight::isFinished() const { return m_stopping || pgmEffectAttached::isFinished(); }

void pgmEffectLight::getDebugText(CommonCore::zdString& out) const
{
    // Both names come from the description kept by the base, not from the light definition.
    out.format("LIGHT : %s  ON  %s", m_description.getModelFile(), m_description.attachNode);
}
} // namespace ZendelGame
