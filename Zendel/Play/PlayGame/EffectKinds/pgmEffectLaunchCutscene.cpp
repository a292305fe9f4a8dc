/*
 * Plays a cutscene from an effect and ties the effect's life to the cutscene player by observing
 * it. onStart turns the definition into a placement, asks the cinematic manager to play, and keeps
 * the player in m_player only once it is observed. From then on m_player decides how stops behave:
 * it must be null before the effect itself can end on request. onStop and the destructor both let
 * go through releasePlayer, while onActorDestroyed only forgets the pointer.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectLaunchCutscene.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutscenePlayParams.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLaunchCutscene.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLaunchCutscene::s_classDefinition;

const char* pgmEffectLaunchCutscene::getRegisteredName() { return "EffectLaunchCutscene"; }

gcoGameObject* pgmEffectLaunchCutscene::create()
{
    return CommonCore::create<pgmEffectLaunchCutscene>("PlayGame\\pgmEffectLaunchCutscene.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectLaunchCutsceneRegistered =
    pgmEffectLaunchCutscene::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectLaunchCutscene), &pgmEffectLaunchCutscene::getRegisteredName,
        &pgmEffectLaunchCutscene::create);

// Covers an instance destroyed without onStop, which would leave the player with a pointer to a
// dead observer. After onStop m_player is null and this does nothing.
pgmEffectLaunchCutscene::~pgmEffectLaunchCutscene() { releasePlayer(); }

bool pgmEffectLaunchCutscene::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf | kFlagEndUnstartedSilently;
    return bound;
}

void pgmEffectLaunchCutscene::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectLaunchCutscene*>(m_definition);
    pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    // A player kept from an earlier start stays in charge; no second cutscene is launched.
    if (m_player)
        return;
    // A cutscene that does not start leaves nothing to wait for; STOP_SELF
    // would refuse the container's end, so the effect ends itself.
    if (!definition || !owner || !cinematics)
    {
        // m_player is null here, so the request reaches the base instead of being refused.
        requestStop(kStopOwnDuration);
        return;
    }
    pciCutscenePlacement placement;
    switch (definition->relativeTo)
    {
    case pliLibEPositioningReference_OWNER:
        placement.kind = pciCutscenePlacement::ON_ACTOR;
        placement.actor = m_context->getSubject();
        break;
    case pliLibEPositioningReference_TARGET:
        placement.kind = pciCutscenePlacement::ON_ACTOR;
        placement.actor = m_context->getTargetActor();
        break;
    case pliLibEPositioningReference_MARKER_CROSS_START:
    case pliLibEPositioningReference_MARKER_CROSS_END:
    {
        // Marker type 1 is the start of the crossing and 2 its end. Without a way or a matching
        // marker the placement keeps its defaults and the cutscene is still asked for.
        const pgmCrossObjectWay* way = pgmEffectContext::findCrossObjectWay(m_context->getHeader());
        const int32_t type = definition->relativeTo == pliLibEPositioningReference_MARKER_CROSS_START ? 1 : 2;
        if (const pgmSInteractionMarker* marker = way ? way->findMarker(type) : nullptr)
        {
            placement.kind = pciCutscenePlacement::AT_TRANSFORM;
            placement.transform = marker->computeWorldMatrix();
        }
        break;
    }
    default:
        break;
    }
    pciCutscenePlayParams params(owner, false, placement, 1.0f);
    // This is the container's context, not this effect's own; releasePlayer sets the player's
    // context back to null.
    params.effectContext = container ? &container->getContext() : nullptr;
    gciGAcCutscenePlayer* player = cinematics->playCutscene(owner->getWorld(), definition->fileName.get(), params);
    // Without observation the effect could outlive the player: it does not
    // hold one it cannot watch.
    if (player && player->addObserver(this))
        m_player = player;
    else
        requestStop(kStopOwnDuration);
}

bool pgmEffectLaunchCutscene::requestStop(int32_t kind)
{
    if (m_player)
        return false;
    return pgmEffect::requestStop(kind);
}

void pgmEffectLaunchCutscene::stop()
{
    if (!m_player)
    {
        pgmEffect::stop();
        return;
    }
    // In any other state nothing is sent; m_player stays set and the effect goes on waiting for
    // the player's destruction.
    if (m_player->getState() == gciGAcCutscenePlayer::PLAYING)
        m_player->requestStop();
}

void pgmEffectLaunchCutscene::releasePlayer()
{
    if (!m_player)
        return;
    // Both links are cut while the pointer is still held; the null check above makes a second call
    // harmless.
    m_player->setEffectContext(nullptr);
    m_player->removeObserver(this);
    m_player = nullptr;
}

void pgmEffectLaunchCutscene::onStop()
{
    pgmEffect::onStop();
    releasePlayer();
}

void pgmEffectLaunchCutscene::onActorDestroyed(gcoGameActor* actor)
{
    if (!m_player || actor != m_player)
        return;
    // Forgotten without releasePlayer, since the player is already being destroyed. This must come
    // before requestStop, which refuses while m_player is set.
    m_player = nullptr;
    requestStop(kStopOwnDuration);
}

void pgmEffectLaunchCutscene::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectLaunchCutscene*>(m_definition);
    const char* name = definition && definition->fileName.get() ? definition->fileName.get() : "";
    char text[256];
    std::snprintf(text, sizeof(text), "LAUNCH CUTSCENE : %s  ", name);
    out = text;
}
} // namespace ZendelGame
