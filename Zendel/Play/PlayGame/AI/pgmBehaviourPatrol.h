#pragma once
// pgmBehaviourPatrol: walks its character along a named waypoint path of the
// level (pliBehaviourPatrol). It first goes to a start waypoint (the
// nearest, the first or a random one), then follows the path through its
// path displacement controller, or keeps hopping between random waypoints.
// A waypoint of type ACTION may, with its chance, send the character to the
// waypoint's associated actor or make it play a random action of the
// waypoint's action type there; the waypoint is taken (unavailable to other
// patrols) while its action runs.
//
// States (the shared behaviour state keys): NONE until the first
// activation; GO_TO_FIRST, GO_TO_NEAREST, GO_TO_RANDOM while walking to a
// start or random waypoint; FOLLOW_PATH; GO_TO_ACTION_POINT and ACTION, after
// which the state before the action comes back.
//
// While active the character may not be pushed aside. Its progress is saved
// ("pgmBehaviourPatrol" version 4).

#include "Play/PlayGame/AI/pgmBehaviour.h"
#include "Play/PlayGame/Movement/pgmPathDisplacementController.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
struct pliActionInfo;
struct pliBehaviourPatrol;
class pgmGAcWaypointPath;
class pgmGCoCharacterActionController;

class pgmBehaviourPatrol : public pgmBehaviour
{
    GCO_DECLARE_CLASS()

public:
    static constexpr float kDefaultSpeed = 80.0f;
    static constexpr float kRunSpeed = 250.0f;
    static constexpr float kSprintSpeed = 400.0f;

    pgmBehaviourPatrol();
    ~pgmBehaviourPatrol() override = default;
    static gcoGameObject* create();

    // --- overrides
    // The path controller moves with its owner.
    void setOwner(gcoGameObject* owner) override;
    // Dropped from a tree whose owner stays (a prune, a rebuild): what the
    // patrol holds goes back as in onDeactivate (the push, its walk, its
    // action and the action waypoint), else they would outlive it.
    void release(bool destroying) override;
    // Section "pgmBehaviourPatrol" version 4: the path controller's section,
    // the indices, the states, the action played (by id) and firstStart;
    // then the base section. Older saves restore what they hold.
    bool serializeState(Zendel::zdiArchive& archive) override;
    bool hasSavedState() const override;
    // The speed of the preset (or the definition's own); the path is taken.
    void setDefinition(const pliBehaviour* definition) override;
    void update(const gcoFrameData* frame) override;
    // The first activation picks the start waypoint; one after a restored
    // save goes on where it was. The character is kept from being pushed.
    void onActivate() override;
    // The walk is cancelled, an action stopped and its waypoint given back.
    void onDeactivate() override;
    void pause() override;
    void selectState(int32_t key) override;

    // --- movement
    // An order to the actor's place, facing along its X axis.
    void moveTo(const gcoGameActor* actor);
    // An order to turn on the spot toward the direction.
    void turnTo(const CommonCore::zdVec3& direction);
    // While following the path: this frame's order along it, and the path's
    // point moved on once the character reaches it.
    void followPathStep(const gcoFrameData* frame);

    // --- waypoints
    // The waypoint walked to: targetIndex, or while following the path the
    // one after the path's current waypoint; null when missing.
    pgmGAcWaypointPath* getActionWaypoint() const;
    void goToFirst();
    void goToNearest();
    void goToRandom();
    void startFollowPath();
    bool hasReachedTarget() const;
    // With the waypoint's chance, on an ACTION waypoint with an action type
    // other than the one whose action point was used last.
    bool shouldTakeActionPoint() const;
    bool canPlayAction() const;
    bool goToActionPoint();
    bool playWaypointAction();
    bool isActionDone() const;
    void stopAction();
    void resumeAfterAction();
    // Cancels the walk and selects NONE.
    void stop();

    // --- fields
    float getSpeed() const { return m_speed; }
    float getOrderTime() const { return m_orderTime; }
    pgmPathDisplacementController& getPathController() { return m_pathController; }
    int32_t getTargetIndex() const { return m_targetIndex; }
    void setTargetIndex(int32_t index) { m_targetIndex = index; }
    int32_t getCurrentActionIndex() const { return m_currentActionIndex; }
    int32_t getLastRandomIndex() const { return m_lastRandomIndex; }
    int32_t getState() const { return m_state; }
    int32_t getStateBeforeAction() const { return m_stateBeforeAction; }
    void setStateBeforeAction(int32_t key) { m_stateBeforeAction = key; }
    const pliActionInfo* getActionToPlay() const { return m_actionToPlay; }
    bool isFirstStart() const { return m_firstStart; }
    bool isRestored() const { return m_restored; }
    bool isPushLocked() const { return m_pushed; }

private:
    const pliBehaviourPatrol* patrolDefinition() const;
    pgmGCoCharacterActionController* ownerActions() const;
    pgmGAcWaypointPath* currentWaypoint() const;
    bool isFollowingPath() const;
    // The patrol's own tolerance of arrival at a walked-to actor.
    float arrivalTolerance() const;
    void startOrder(struct pgmDisplacementOrder& order);
    void removePush();
    void cancelOwnDisplacement();
    void playAgain(const pliActionInfo* action);
    void setActionWaypointAvailable(bool on);

    float m_speed = kDefaultSpeed;
    float m_orderTime = 2.0f;
    pgmPathDisplacementController m_pathController;
    int32_t m_targetIndex = -1;
    int32_t m_currentActionIndex = -1;
    int32_t m_lastRandomIndex = -1;
    int32_t m_state = 0;
    int32_t m_stateBeforeAction = 0;
    const pliActionInfo* m_actionToPlay = nullptr;
    bool m_firstStart = true;
    bool m_restored = false;
    pgmValueStackHandle<int32_t> m_pushHandle;
    bool m_pushed = false;
};
} // namespace ZendelGame
