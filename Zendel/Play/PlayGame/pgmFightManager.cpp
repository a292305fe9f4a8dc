#include "Play/PlayGame/pgmFightManager.h"

#include "Play/PlayGame/pgmCharacterState.h"
#include "Play/PlayGame/pgmCharacterUtils.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmFightManager, gcoManager, "FightManager", "PlayGame\\pgmFightManager", __LINE__,
                     "PlayGame/pgmFightManager", __LINE__)

bool pgmFightManager::isActorAlive(const gcoGameActor* actor)
{
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    return !state || !state->isDead();
}

bool pgmFightManager::isActorInFight(const gcoGameActor* actor) const
{
    if (!actor)
        return false;
    for (int32_t i = 0; i < m_engagedFighters.getCount(); ++i)
    {
        if (m_engagedFighters[i] == actor)
            return true;
    }
    return false;
}

bool pgmFightManager::engageFighter(const gcoGameActor* actor)
{
    if (!actor || isActorInFight(actor))
        return actor != nullptr;
    return m_engagedFighters.pushBack(actor);
}

void pgmFightManager::disengageFighter(const gcoGameActor* actor)
{
    for (int32_t i = 0; i < m_engagedFighters.getCount(); ++i)
    {
        if (m_engagedFighters[i] == actor)
        {
            m_engagedFighters.removeAt(i);
            return;
        }
    }
}

void pgmFightManager::updateFightState(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateBehaviourControllers(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateFighters(Zendel::zdiWorld*, const gcoFrameData*) {}
} // namespace ZendelGame
