#pragma once
// pgmEffectDelegateLifeController: the life controller of a container
// launched from inside another container's effect. It forwards everything
// to its target, the parent container's active controller, whose user it is
// (under the name "delegated") for as long as it lives: the parent's
// controller stays alive while the child container lives, and the child's
// effects obey it. Without a target (never given, or released) its own
// request word, end now, applies: its container's effects end without
// starting.

#include "Play/PlayGame/Effects/pgmEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectLifeControllerObserver.h"

namespace ZendelGame
{
class pgmEffectDelegateLifeController : public pgmEffectLifeController, public pgmEffectLifeControllerObserver
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectDelegateLifeController()
    {
        setRequest(kRequestEndNow);
        setForwards();
    }
    // Leaves the target's users when it still has one.
    ~pgmEffectDelegateLifeController() override;
    static gcoGameObject* create();

    // Becomes a user of the target; null forgets the target.
    void setTarget(pgmEffectLifeController* target);
    pgmEffectLifeController* getTarget() const { return getPrevious(); }

    // With notify, leaves the target's users first; then the base.
    void release(bool destroying) override;

    bool canApply(const pgmEffect* effect) const override;
    void applyToEffect(pgmEffect* effect, const gcoFrameData* frame) override;
    float getElapsed() const override;
    float getDelay() const override;
    float getTimeScale() const override;
    // The requests go to the target; without one they change nothing.
    void requestEnd() override;
    void requestStop() override;
    void requestEndNow() override;
    int32_t setSuspended(bool suspended) override;
    void clearRequest() override;
    void getDebugText(CommonCore::zdString& out) const override;

    // The target going away is forgotten.
    void onLifeControllerDestroyed(pgmEffectLifeController* controller) override;
};
} // namespace ZendelGame
