#pragma once
// pgmBehaviourFollow: keeps its character within a distance of a named actor
// (pliBehaviourFollow): it closes in at an adaptive speed when too far,
// steps back when too close, copies the followed character's stealth stance
// and returns to the normal stance after a while, and keeps itself in a
// fight that is running while it follows.
//
// States: CLOSE_ENOUGH_TO_TARGET, TOO_FAR_FROM_TARGET, TOO_CLOSE_FROM_TARGET.
// The followed actor is observed, so that it is forgotten when it goes; it
// is then looked up by name again on each step. While active the character
// may not be pushed aside. Nothing is saved.

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class pgmBehaviourFollow : public pgmBehaviour, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    static constexpr float kNormalStanceDelay = 2.0f;
    static constexpr float kStealthStanceDelay = 0.5f;
    // Nearer than this (edge to edge) the follower steps back.
    static constexpr float kTooClose = 5.0f;

    pgmBehaviourFollow();
    // Stops observing the followed actor.
    ~pgmBehaviourFollow() override;
    static gcoGameObject* create();
    using gcoGameObject::destroy;

    // --- overrides
    // Its own part, then the followed actor is no longer observed. Dropped
    // from a tree whose owner stays (a prune, a rebuild), the follow also
    // gives back its push and its walk as in onDeactivate.
    void release(bool destroying) override;
    // The followed actor is looked up by the definition's name.
    void setDefinition(const pliBehaviour* definition) override;
    void update(const gcoFrameData* frame) override;
    // The timers and the speed start over; the character is kept from being
    // pushed.
    void onActivate() override;
    void onDeactivate() override;
    void pause() override;
    // Observer part: the followed actor going is forgotten.
    void onActorDestroyed(gcoGameActor* actor) override;

    // The actor of the definition's name in the owner's world (none for an
    // empty name or when it is no game actor) becomes the observed one.
    void resolveFollowedActor();
    // Back to the NORMAL stance: at once from STEALTH when the followed
    // character is not stealthy, after normalStanceTimer from the others.
    void syncNormalStance(const gcoFrameData* frame);
    // Into STEALTH after stealthStanceTimer when the followed character is.
    void syncStealthStance(const gcoFrameData* frame);

    gcoGameActor* getFollowed() const { return m_followed; }
    float getFollowSpeed() const { return m_followSpeed; }
    float getNormalStanceTimer() const { return m_normalStanceTimer; }
    float getStealthStanceTimer() const { return m_stealthStanceTimer; }
    int32_t getState() const { return m_states.getCurrentKey(); }

private:
    void follow(gcoGameActor* actor);
    // Whether the owner is free to change stance: no skill in use and no
    // animation weighing on its blender.
    bool isOwnerFree() const;
    void cancelOwnDisplacement();

    gcoGameActor* m_followed = nullptr;
    float m_followSpeed = 0.0f;
    float m_normalStanceTimer = kNormalStanceDelay;
    float m_stealthStanceTimer = kStealthStanceDelay;
    pgmValueStackHandle<int32_t> m_pushHandle;
    bool m_pushed = false;
};
} // namespace ZendelGame
