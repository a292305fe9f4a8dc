#pragma once
// pgmGAcProjectile ("PlayProjectile"): the game actor of the engine object of
// a thrown projectile. The projectile effect finds or creates it, hands it a
// model and moves it along its flight; the actor itself only carries the
// effect and action controllers and keeps its engine object switched on.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"

namespace Zendel
{
class zdiWorld;
} // namespace Zendel

namespace ZendelGame
{
class pgmGCoActionController;
class pgmGCoEffectController;

class pgmGAcProjectile : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // Design data: section "PlayProjectile" version 1 (no field of its own),
    // then the actor's.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The actor's activation, then the engine object switched on (state 0)
    // with a scene node made when it has none.
    void activate() override;
    // The actor's components, then the effect and action controllers.
    void initComponents() override;

    virtual CommonCore::zdVec3 getDefaultVector() const { return {220.0f, 0.0f, 100.0f}; }
    virtual float getDefaultValueA() const { return 80.0f; }
    virtual float getDefaultValueB() const { return 2.0f; }

    pgmGCoEffectController* getEffectController() const { return m_effectController; }
    pgmGCoActionController* getActionController() const { return m_actionController; }

private:
    pgmGCoEffectController* m_effectController = nullptr;
    pgmGCoActionController* m_actionController = nullptr;
};

// The projectile actor of the engine object called `name` in `world`. An
// existing engine object answers its bound actor when that is a projectile
// (null otherwise); a missing one is created with a fresh projectile actor,
// its components made and its resources applied. Null on any failure.
pgmGAcProjectile* pgmFindOrCreateProjectile(Zendel::zdiWorld* world, const char* name);
} // namespace ZendelGame
