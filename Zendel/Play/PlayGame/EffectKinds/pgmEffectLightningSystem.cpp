/*
 * Stretches a lightning object between two points hung on actors and can fade it in or let it
 * grow. bindDefinition fills the start and end records, onStart binds them and creates the
 * lightning between their points, update drives the startup, and onStop gives everything back. A
 * handle of 0 means that the object does not exist, and the scene service is fetched anew wherever
 * it is needed.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectLightningSystem.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningSystem.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLightningSystem::s_classDefinition;

const char* pgmEffectLightningSystem::getRegisteredName() { return "EffectLightningSystem"; }

gcoGameObject* pgmEffectLightningSystem::create()
{
    return CommonCore::create<pgmEffectLightningSystem>("PlayGame\\pgmEffectLightningSystem.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectLightningSystemRegistered =
    pgmEffectLightningSystem::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectLightningSystem), &pgmEffectLightningSystem::getRegisteredName,
        &pgmEffectLightningSystem::create);

bool pgmEffectLightningSystem::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // The kind is checked before the cast, so a definition of another class leaves the lightning
    // settings untouched while the base's result is still returned.
    const auto* lightning = definition && definition->isKindOf(pliEffectLightningSystem::getStaticMetadata())
                                ? static_cast<const pliEffectLightningSystem*>(definition)
                                : nullptr;
    if (!lightning)
        return bound;
    m_file.set(lightning->filename.c_str());
    if (const pliEffectLightningAnim* startup = lightning->startup.get())
    {
        const int32_t type = startup->type.m_value;
        // A startup block that names no startup counts as instant. Without a block, type and
        // duration keep the values they had.
        m_startupType = type == kNoStartup ? kInstant : type;
        m_startupDuration = startup->duration;
    }
    // Both ends get the same missable actor; bindRecord compares it with the end's own actor, so
    // on a missed attack only an end attached to that actor is moved.
    m_start.missableActor = lightning->missableActor.m_value;
    m_end.missableActor = lightning->missableActor.m_value;
    // The records keep plain pointers, not copies, so the nodes must still exist when onStart
    // binds them.
    m_start.definition = lightning->startNode.get();
    m_end.definition = lightning->endNode.get();
    return bound;
}

void pgmEffectLightningSystem::bindRecord(AttachRecord& record)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const pliEffectAttachNode* node = record.definition;
    gcoGameActor* actor = node && m_context ? m_context->getActorByRole(node->attachActor.m_value) : nullptr;
    if (!scene || !actor)
        return;
    record.point = scene->createPointObject(actor->getHandle());
    record.node = pgmEffectAttached::nodeOf(record.point);
    if (record.point == 0)
        return;
    // The miss point replaces the attach node altogether: the offset and orientation below are not
    // applied to an end that missed.
    if (pgmEffectAttached::attackMissed(m_context) && node->attachActor.m_value == record.missableActor)
    {
        pgmEffectAttached::hangAtMissPoint(*scene, record.node, actor->getSceneNode(), *m_context);
        return;
    }
    scene->attachModelToObject(record.node, actor->getSceneNode(), node->attachNode.c_str());
    CommonCore::zdMatrix44 local =
        pgmMatrixFromEulerAngles(node->orientation.x, node->orientation.y, node->orientation.z);
    // The matrix is built from the angles alone, so the translation is added before the transform
    // is set on the node.
    local.setTranslation(CommonCore::zdVec3{node->translation.x, node->translation.y, node->translation.z});
    scene->setModelTransform(record.node, &local.m[0][0]);
}

void pgmEffectLightningSystem::onStart()
{
    pgmEffect::onStart();
    // Reset so that a new start plays the startup from its beginning.
    m_elapsed = 0.0f;
    bindRecord(m_start);
    bindRecord(m_end);
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    if (!scene || !owner)
        return;
    // Created after both ends are bound, because their points are handed over just below.
    m_lightning = scene->createLightning(owner->getHandle(), m_file.getString().c_str());
    if (m_lightning == 0)
        return;
    scene->setLightningStart(m_lightning, m_start.point);
    scene->setLightningEnd(m_lightning, m_end.point);
    // Starts the blend at 0, so the lightning is not shown at full strength before the first
    // update.
    if (m_startupType == kAlphaBlend)
        scene->setLightningParam(m_lightning, 0.0f);
}

void pgmEffectLightningSystem::update(const gcoFrameData* frame)
{
    const float dt = scaledFrameTime(frame);
    pgmEffect::update(frame);
    // Tested after the base update, which may have changed the state.
    if (m_state != kStarted)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // onStart returns quietly when the lightning could not be made; the effect then ends itself
    // here.
    if (m_lightning == 0 || !scene)
    {
        requestStop(kStopOwnDuration);
        return;
    }
    if (m_startupType != kAlphaBlend && m_startupType != kProgressive)
        return;
    m_elapsed += dt;
    // With a duration of 0.5, an elapsed 0.125 gives 0.25, and from 0.5 on the result stays 1. A
    // duration of zero or less gives 1 at once and avoids the division.
    const float progress =
        m_startupDuration > 0.0f && m_elapsed < m_startupDuration ? m_elapsed / m_startupDuration : 1.0f;
    if (m_startupType == kAlphaBlend)
        scene->setLightningParam(m_lightning, progress);
    else
        scene->setLightningProgress(m_lightning, progress);
}

void pgmEffectLightningSystem::releaseRecord(AttachRecord& record)
{
    if (record.point != 0)
        if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
            pgmEffectAttached::removeObject(*scene, record.point);
    // The node was found through the point and is not removed separately. Clearing both handles
    // makes a second release do nothing.
    record.point = 0;
    record.node = 0;
}

void pgmEffectLightningSystem::onStop()
{
    pgmEffect::onStop();
    releaseRecord(m_start);
    releaseRecord(m_end);
    if (m_lightning == 0)
        return;
    if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
    {
        // The lightning is released before its object is removed, while the handle is still valid.
        scene->releaseLightning(m_lightning);
        pgmEffectAttached::removeObject(*scene, m_lightning);
    }
    m_lightning = 0;
}

void pgmEffectLightningSystem::onActorEvent(const gcoGameEvent* event)
{
    // The ends are attached once, in onStart, and update does not attach them again; a change of
    // equipment therefore ends the effect instead of moving them.
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED)
        finishIfRunning();
}

void pgmEffectLightningSystem::getDebugText(CommonCore::zdString& out) const { out = "LIGHTNING_SYSTEM"; }
} // namespace ZendelGame
