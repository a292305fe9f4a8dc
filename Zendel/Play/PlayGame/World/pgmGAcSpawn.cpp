#include "Play/PlayGame/World/pgmGAcSpawn.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSpawn::s_classDefinition;

const char* pgmGAcSpawn::getRegisteredName() { return "Spawn"; }

[[maybe_unused]] static const bool s_registered = pgmGAcSpawn::s_classDefinition.initAbstract(
    &pgmWaypoint::s_classDefinition, sizeof(pgmGAcSpawn), &pgmGAcSpawn::getRegisteredName);

namespace
{
// A library file reloaded (kind LIBRARY, code 1, parameter 1 zero).
bool isLibraryReload(const gcoGameEvent& event)
{
    return event.kind == gcoGameEventKind::LIBRARY && event.code == 1 && event.param1 == 0;
}
} // namespace

pgmGAcSpawn::pgmGAcSpawn(const char* label) : pgmWaypoint(label)
{
    setColor(200.0f, 0.0f, 0.0f);
    m_conditionsToSpawn.setOwner(this);
}

void pgmGAcSpawn::applyEnabled(bool enabled)
{
    pgmWaypoint::applyEnabled(enabled);
    refresh();
}

void pgmGAcSpawn::onGameEvent(const gcoGameEvent* event)
{
    if (event && event->kind == gcoGameEventKind::GAMEPLAY)
    {
        switch (event->code)
        {
        case gcoGameplayEventCode::QUEST_STATE:
        case gcoGameplayEventCode::REFRESH_CONDITIONS:
            evaluateConditions();
            break;
        case gcoGameplayEventCode::PROPAGATE_SPAWN:
        case gcoGameplayEventCode::PROPAGATE_DESPAWN:
            evaluateConditions();
            setInitiator(static_cast<int32_t>(event->param1),
                         initiatorBitOf(reinterpret_cast<const gcoGameActor*>(event->param0)),
                         event->code == gcoGameplayEventCode::PROPAGATE_SPAWN);
            break;
        default:
            break;
        }
    }
    else if (event && isLibraryReload(*event))
    {
        m_forceRefresh = true;
        evaluateConditions();
        m_forceRefresh = false;
    }
    pgmWaypoint::onGameEvent(event);
}

bool pgmGAcSpawn::hasInitiator() const
{
    for (uint32_t mask : m_initiators)
        if (mask != 0)
            return true;
    return false;
}

void pgmGAcSpawn::setInitiator(int32_t index, uint32_t bits, bool on)
{
    if (index < 0 || index >= kInitiatorCount)
        return;
    if (on)
        m_initiators[index] |= bits;
    else
        m_initiators[index] &= ~bits;
    refresh();
}

void pgmGAcSpawn::evaluateConditions()
{
    m_conditionsToSpawn.evaluateDefault();
    refresh();
}

void pgmGAcSpawn::showActor() {}

void pgmGAcSpawn::hideActor() {}

void pgmGAcSpawn::refresh()
{
    m_spawnedCondition = m_conditionsToSpawn.getLastResult();
    const bool wanted = ((hasInitiator() && m_spawnedCondition) || m_spawnedManual) && isApplied();
    if (!m_forceRefresh && wanted == m_spawned)
        return;
    m_spawned = wanted;
    if (wanted)
        showActor();
    else
        hideActor();
}

void pgmGAcSpawn::setActive(bool active)
{
    m_spawnedManual = active;
    refresh();
}

uint32_t pgmGAcSpawn::initiatorBitOf(const gcoGameActor* actor)
{
    Zendel::zdiWorld* world = actor ? actor->getWorld() : nullptr;
    const pgmGAcGameState* gameState = world ? pgmGAcGameState::findInWorldHandle(world->getHandle()) : nullptr;
    if (!gameState)
        return 0;
    const uint32_t index = gameState->indexOfPlayerCharacter(actor);
    return index == pgmGAcGameState::kNoCharacter ? 0u : 1u << (index & 31u);
}

uint32_t pgmGAcSpawn::getInitiator(int32_t index) const
{
    return index >= 0 && index < kInitiatorCount ? m_initiators[index] : 0u;
}
} // namespace ZendelGame
