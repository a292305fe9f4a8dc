/*
 * Puts companions of the party at places taken from the crossing way of the launch. The work is
 * split in two: bindContainer finds the markers and works out ground positions into m_places, and
 * onStart later moves the companions there and asks for the effect's own stop. m_hasPlace links
 * the two steps, since a slot whose flag is false is skipped, and onStop clears the flags so that
 * a later start does not reuse old places.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectTeleportCompanions.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectTeleportCompanions::s_classDefinition;

const char* pgmEffectTeleportCompanions::getRegisteredName() { return "EffectTeleportCompanions"; }

gcoGameObject* pgmEffectTeleportCompanions::create()
{
    return CommonCore::create<pgmEffectTeleportCompanions>("PlayGame\\pgmEffectTeleportCompanions.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectTeleportCompanionsRegistered =
    pgmEffectTeleportCompanions::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectTeleportCompanions),
        &pgmEffectTeleportCompanions::getRegisteredName, &pgmEffectTeleportCompanions::create);

bool pgmEffectTeleportCompanions::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

// Once the base has accepted the binding, this returns true even without a game state or a
// crossing way; no flag is set then, and onStart has nobody to move.
bool pgmEffectTeleportCompanions::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    if (!pgmEffect::bindContainer(parent, context))
        return false;
    constexpr float kRaise = 100.0f;
    constexpr float kGroundSearch = 600.0f;
    // The crossing's markers of the first and second companion.
    constexpr int32_t kFirstCompanionMarker = 3;
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiWorld* world = subject ? subject->getWorld() : nullptr;
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    const pgmCrossObjectWay* way = m_context ? pgmEffectContext::findCrossObjectWay(m_context->getHeader()) : nullptr;
    if (!gameState || !way)
        return true;
    // Capped because i indexes m_places and m_hasPlace: a party of five gives 2, a party of one
    // gives 1.
    const int32_t count = int32_t(gameState->getCompanionCount()) < kMaxCompanions
                              ? int32_t(gameState->getCompanionCount())
                              : kMaxCompanions;
    for (int32_t i = 0; i < count; ++i)
    {
        const pgmSInteractionMarker* marker = way->findMarker(kFirstCompanionMarker + i);
        if (!marker)
            continue;
        // The ground search starts 100 units above the marker, so a marker at z = 20 is searched
        // from z = 120; one lying level with the floor or slightly under it still starts above the
        // ground.
        CommonCore::zdVec3 place = marker->computeWorldPosition();
        place.z += kRaise;
        pgmFindGroundPosition(world, place, kGroundSearch);
        m_places[i] = place;
        m_hasPlace[i] = true;
    }
    return true;
}

void pgmEffectTeleportCompanions::onStart()
{
    pgmEffect::onStart();
    constexpr float kLift = 100.0f;
    constexpr float kSettle = -600.0f;
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    pgmGAcGameState* gameState = subject ? pgmGAcGameState::findInWorld(subject->getWorld()) : nullptr;
    for (int32_t i = 0; gameState && i < kMaxCompanions; ++i)
    {
        // The party can have shrunk since the binding, so the count is tested again before the
        // index is used.
        pgmGAcCharacter* companion = m_hasPlace[i] && uint32_t(i) < gameState->getCompanionCount()
                                         ? gameState->getCompanion(uint32_t(i))
                                         : nullptr;
        if (!companion)
            continue;
        companion->setPosition(m_places[i]);
        if (pgmGCoMovementController* movement = companion->getMovementController())
            movement->raisePosition(kLift, kSettle);
    }
    // Asked for outside the loop, so the request is made even if nobody was moved.
    requestStop(kStopOwnDuration);
}

void pgmEffectTeleportCompanions::onStop()
{
    pgmEffect::onStop();
    for (bool& has : m_hasPlace)
        has = false;
}
} // namespace ZendelGame
