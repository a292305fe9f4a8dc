/*
 * Redraws the environment from nothing when the dirty flag is set: the two prototypes wipe what
 * was shown, then the environments of at most two actors are gathered, sorted and applied. The
 * wipe is skipped unless rebuild ran after the last clear. Neither of those two touches the dirty
 * flag, so a pending change survives them.
 */
#include "Play/PlayGame/Effects/pgmEffectEnvironnementController.h"

#include "Play/PlayGame/Effects/pgmEffectFilterByType.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"

namespace ZendelGame
{
namespace
{
// The game type of walking over the level map: no character environment.
constexpr int32_t kWorldMapGameType = 4;
} // namespace

void pgmEffectEnvironnementController::rebuild()
{
    m_neutral.bindDefinition(nullptr);
    m_noFilter.bindDefinition(nullptr);
    m_ready = true;
}

void pgmEffectEnvironnementController::clear()
{
    m_collected.clear();
    m_ready = false;
}

void pgmEffectEnvironnementController::collectFrom(gcoGameActor* actor)
{
    pgmGCoEffectController* effects = actor ? pgmGetEffectController(actor) : nullptr;
    if (!effects)
        return;
    // Emptied for each actor, while m_collected is not: the second actor's environments join the
    // first's.
    m_found.clear();
    effects->collectEffects(m_found, pgmEffectFilterByType(&pgmEffectEnvironnement::s_classDefinition));
    // The unchecked cast relies on the filter, which asks for this class alone.
    for (pgmEffect* effect : m_found)
        m_collected.pushBack(static_cast<pgmEffectEnvironnement*>(effect));
}

void pgmEffectEnvironnementController::update(Zendel::zdiWorld* world)
{
    if (!m_dirty || !world)
        return;
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    if (!gameState)
        return;
    if (m_ready)
    {
        m_neutral.apply();
        m_noFilter.apply();
    }
    m_collected.clear();
    collectFrom(gameState);
    if (pgmGAcCharacter* controlled = gameState->getControlledCharacter())
        if (gameState->getGameType() != kWorldMapGameType)
            collectFrom(controlled);
    // Ascending priority: the highest is applied last and shows.
    const int32_t count = m_collected.getCount();
    // Priorities 5, 1, 3 become 1, 5, 3 after the first pass and 1, 3, 5 after the second.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (m_collected[i]->getPriority() >= m_collected[j]->getPriority())
            {
                pgmEffectEnvironnement* swap = m_collected[i];
                m_collected[i] = m_collected[j];
                m_collected[j] = swap;
            }
    for (pgmEffectEnvironnement* effect : m_collected)
        if (effect->getState() == pgmEffect::kStarted)
            effect->apply();
    m_dirty = false;
}
} // namespace ZendelGame
