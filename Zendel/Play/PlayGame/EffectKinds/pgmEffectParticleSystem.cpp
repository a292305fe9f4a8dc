/*
 * Starts a particle effect on the subject, hangs it on a scene node and delays the end until the
 * particles have run out. getAttachNode creates the particles, requestStop lets them fade, and
 * onStop ends them for good. m_stopping and m_endTimer tie these together: the first says that no
 * more stopping is needed, the second how long the particles still live.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectParticleSystem.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectParticleSystem.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectParticleSystem::s_classDefinition;

const char* pgmEffectParticleSystem::getRegisteredName() { return "EffectParticleSystem"; }

gcoGameObject* pgmEffectParticleSystem::create()
{
    return CommonCore::create<pgmEffectParticleSystem>("PlayGame\\pgmEffectParticleSystem.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectParticleSystemRegistered =
    pgmEffectParticleSystem::s_classDefinition.initWithFactory(
        &pgmEffectAttached::s_classDefinition, sizeof(pgmEffectParticleSystem),
        &pgmEffectParticleSystem::getRegisteredName, &pgmEffectParticleSystem::create);

namespace
{
constexpr float kEffectParticleSystemQuarterTurn = 1.5707964f;
}

// Does more than look up a node: it starts the particles and returns their handle through out. The
// handle stays 0 when the definition, the subject or the scene service is missing, or when the
// particles fail to start.
void pgmEffectParticleSystem::getAttachNode(Zendel::zdiHandle* out)
{
    *out = 0;
    const auto* definition = static_cast<const pliEffectParticleSystem*>(m_definition);
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!definition || !subject || !scene)
        return;
    char name[32];
    std::snprintf(name, sizeof(name), "[Effect]_fx%d_", 0);
    const Zendel::zdiHandle particles =
        scene->startParticleEffect(subject->getHandle(), m_description.getModelFile(), name);
    if (particles == 0)
        return;
    float rotation[3] = {0.0f, 0.0f, 0.0f};
    const int32_t axis = definition->axeDirection.m_value;
    // Values 1 to 3 choose the component that gets the quarter turn, so 2 gives (0, 1.5707964, 0).
    // Any other value leaves the rotation at zero.
    if (axis >= 1 && axis <= 3)
        rotation[axis - 1] = kEffectParticleSystemQuarterTurn;
    const Zendel::zdiSceneNode node = nodeOf(particles);
    Zendel::zdiSceneNode carrier = 0;
    getAttachActor(&carrier);
    scene->attachToNode(node, carrier);
    const float translation[3] = {definition->translation.x, definition->translation.y, definition->translation.z};
    scene->setAttachBone(node, translation);
    scene->setObjectState(node, rotation);
    const float length = scene->getParticleLength(particles);
    if (!definition->canBeInfinite)
    {
        // Done as far as its container is concerned; an effect with an end
        // lasts as long as the particles.
        m_stopping = true;
        m_endTimer = length;
    }
    *out = particles;
}

bool pgmEffectParticleSystem::requestStop(int32_t kind)
{
    // Before the start there are no particles to wait for, so the base alone decides.
    if (m_state < kStarted)
        return pgmEffectAttached::requestStop(kind);
    if (!m_stopping)
    {
        // Stop emitting; the effect ends once the live particles are gone.
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        m_endTimer = scene && m_object ? scene->stopParticleEffect(m_object, false) : 0.0f;
        m_hasEnd = true;
        m_stopping = true;
        // The request is turned down for now because live particles remain, and m_endTimer holds
        // the time they need.
        return false;
    }
    // Later requests reach the base only once the timer is below zero. With 1.5 seconds left they
    // are refused. A finite effect comes here on its first request, since getAttachNode has
    // already set m_stopping.
    return m_endTimer < 0.0f ? pgmEffectAttached::requestStop(kind) : false;
}

void pgmEffectParticleSystem::onStop()
{
    // requestStop passes false to let live particles run out; here the effect is over, so true is
    // passed.
    if (m_object != 0)
        if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
            scene->stopParticleEffect(m_object, true);
    pgmEffectAttached::onStop();
}

// True from the start for a finite effect, even while its particles are still visible, so its
// container need not wait for it.
bool pgmEffectParticleSystem::isFinished() const { return m_stopping || pgmEffectAttached::isFinished(); }

void pgmEffectParticleSystem::getDebugText(CommonCore::zdString& out) const
{
    out.format("PARTICLE SYSTEM : %s  ON  %s", m_description.getModelFile(), m_description.attachNode);
}
} // namespace ZendelGame
