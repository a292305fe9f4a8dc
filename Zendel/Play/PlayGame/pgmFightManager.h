#pragma once
// The fight manager: fights, their fighters and their resolution. Its three
// frame passes skip their work when the frame data asks it.
//
// A singleton of the game data object (registered name "FightManager").

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
class gcoGameActor;

class pgmFightManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmFightManager)

public:
    pgmFightManager() = default;

    // --- fighters
    // False only for an actor whose character state reports it dead.
    static bool isActorAlive(const gcoGameActor* actor);
    // Whether the actor is engaged in the running fight.
    bool isActorInFight(const gcoGameActor* actor) const;
    // Engages an actor (once); false when the host refuses memory. Actors
    // leave with disengageFighter, and all of them when the fight ends.
    bool engageFighter(const gcoGameActor* actor);
    void disengageFighter(const gcoGameActor* actor);
    void disengageAll() { m_engagedFighters.clear(); }

private:
    // Compared by identity only, never followed.
    CommonCore::zdVector<const gcoGameActor*> m_engagedFighters;

public:
    // The state of the current fight; nothing without a world.
    void updateFightState(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // The behaviour controllers; nothing without a world.
    void updateBehaviourControllers(Zendel::zdiWorld* world, const gcoFrameData* frameData);

    // The fighters; nothing without a world.
    void updateFighters(Zendel::zdiWorld* world, const gcoFrameData* frameData);
};
} // namespace ZendelGame
