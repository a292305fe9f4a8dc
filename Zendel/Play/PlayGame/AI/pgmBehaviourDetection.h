#pragma once
// pgmBehaviourDetection: lets a character notice other characters by sight
// and by hearing and react to them with the command list of its definition
// (pliBehaviourDetection).
//
// Hearing reacts on the scan frame. Sight first takes the cheap tests
// (conditions, height band, distance, view angle) and then waits for a ray
// from the owner's eyes to the candidate; the rays of all detections of one
// tree are cast in one batch by their pgmBehaviourDetectionSet, which hands
// the answers back (addResult). While seen candidates wait for their rays
// the detection does not scan again; a detection outside a detection set
// therefore stops scanning after its first sighting. A candidate that is
// destroyed while it waits is forgotten with its ray answer: the reaction
// is only ever handed a living actor.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"

namespace ZendelGame
{
class gcoGameActor;
struct pliBehaviourDetection;
struct pliCommandCondition_Set;
struct pliDetectionParameters;
class pliConditionContext;

// The answer of one ray from the owner's eyes to a seen candidate.
struct pgmDetectionRayResult
{
    gcoGameActor* actor = nullptr;
    // Something stood between the eyes and the candidate.
    bool blocked = false;
    CommonCore::zdVec3 origin;
    CommonCore::zdVec3 direction;
    float length = 0.0f;
    // Zeros when not blocked.
    CommonCore::zdVec3 hitPoint;
};

class pgmBehaviourDetection : public pgmBehaviour, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    pgmBehaviourDetection() = default;
    // Stops observing the candidates that wait.
    ~pgmBehaviourDetection() override;
    static gcoGameObject* create();
    using gcoGameObject::destroy;
    // Observer part: a waiting candidate that goes leaves the seen list and
    // its answers go with it.
    void onActorDestroyed(gcoGameActor* actor) override;

    // --- overrides
    void setDefinition(const pliBehaviour* definition) override;
    // The guard, and the reaction set's question asked before any target
    // (see pliCommandCondition_Set::keepFailsWhateverTarget) kept beside the
    // detection's flags; dropped with the guard.
    bool keepGuardIn(pliCompactConditionSet* room) override;
    void dropKeptGuard() override;
    bool hasKeptReaction() const { return m_reactionKept; }
    // processResults, then, when nothing waits, scan.
    void update(const gcoFrameData* frame) override;
    // Switching on also switches on the first detection set of the owner's
    // tree and switches off its other children: at most one detection of
    // the set draws.
    void setDebug(bool on) override;
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    void onActivate() override {}
    void onDeactivate() override {}
    bool hasSavedState() const override { return false; }

    // --- senses
    // The definition's parameters, or the owner's character ones when the
    // definition asks for them and the character has them; null without.
    const pliDetectionParameters* getParameters() const;
    // Half the opening of the view cone, in degrees, for that target.
    float getViewAngle(const gcoGameActor* target) const;
    float getViewDistance(const gcoGameActor* target) const;
    float getHearingRadius(const gcoGameActor* target) const;
    // The Y axis of the owner's head (turned by its character's detection
    // rotation), flattened onto the ground when asked, as a unit vector;
    // false without a head node.
    bool getViewDirection(bool flatten, CommonCore::zdVec3& out) const;
    bool canSee(const gcoGameActor* target) const;
    bool canHear(const gcoGameActor* target) const;

    // --- steps (the update runs them; tests and the set call them too)
    // Runs the sight reaction for each unblocked ray result, keeps the
    // results as the history and empties the seen and result lists. False
    // while seen candidates still wait for their rays.
    bool processResults();
    // Hears (and reacts at once) or sees (and lists for a ray) every other
    // enabled character whose reaction conditions hold.
    void scan();
    // A ray answer for a seen candidate (the detection set delivers them).
    bool addResult(const pgmDetectionRayResult& result) { return m_results.pushBack(result); }

    // --- debug view
    // The controlled character, or the actor named by consideredTarget.
    gcoGameActor* getConsideredTarget() const;
    // A name of a game actor of the owner's world is taken (and the
    // controlled character no longer considered); an empty name goes back
    // to the controlled character; any other name changes nothing.
    bool setConsideredTarget(const char* name);
    const char* getConsideredTargetName() const { return m_consideredTarget.c_str(); }
    bool getConsiderMainCharacter() const { return m_considerMainCharacter; }
    bool getDisplayTargetsInfo() const { return m_displayTargetsInfo; }
    void setDisplayTargetsInfo(bool on) { m_displayTargetsInfo = on; }

    const CommonCore::zdVector<gcoGameActor*>& getSeen() const { return m_seen; }
    const CommonCore::zdVector<pgmDetectionRayResult>& getResults() const { return m_results; }
    const CommonCore::zdVector<pgmDetectionRayResult>& getHistory() const { return m_history; }
    bool getSeenFlag() const { return m_seenFlag; }
    bool getHeardFlag() const { return m_heardFlag; }
    bool getReactedFlag() const { return m_reactedFlag; }
    const pliBehaviourDetection* getDetectionDefinition() const;

private:
    void react(gcoGameActor* target) const;
    // The scan's walk over the world's characters, each checked as the
    // context's target.
    void scanCharacters(const pliCommandCondition_Set& conditions, pliConditionContext& context);
    // Empties the seen list, no longer observing its actors.
    void clearSeen();

    // What every frame reads (the flags, the seen and waiting lists) comes
    // first, beside the behaviour's own fields; the history is read only
    // while it holds something.
    bool m_seenFlag = false;
    bool m_heardFlag = false;
    bool m_reactedFlag = false;
    bool m_historyHeld = false;
    bool m_considerMainCharacter = true;
    // The reaction set's shape kept with the guard: whether the detection
    // reacts at all (a reaction set and actions), and the one entry asked
    // before any target.
    bool m_reactionKept = false;
    bool m_keptReacts = false;
    pliCompactCondition m_keptAskedFirst;
    CommonCore::zdVector<gcoGameActor*> m_seen;
    CommonCore::zdVector<pgmDetectionRayResult> m_results;
    CommonCore::zdVector<pgmDetectionRayResult> m_history;
    CommonCore::zdString m_consideredTarget;
    bool m_displayTargetsInfo = false;
};
} // namespace ZendelGame
