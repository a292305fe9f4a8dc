#pragma once
// pgmGCoCharacterActionController: the action controller of every character.
// Besides the current action it carries a secondary ("reactive") action,
// which plays beside the current one and is dropped when it cannot start at
// once, and a mood action on the face; it follows a target, and for the
// controlled character it reads the movement input. Its blender has three
// slots: DISPLACEMENT, ACTION and FACIAL.
//
// The action manager gives each character a heavy update in turn (the
// longest waiting first, 25 a second) and the light form of the same
// update the other frames (updateSliced).
//
// After the frame's heavy turn every controller runs its post-update: it
// keeps one ground query below its character going in the host, and the
// material of the ground last found is the one its footsteps sound on.
//
// Saved state: the section "CharacterActionController" version 1, then the
// base's.

#include "Play/PlayGame/Actions/pgmActionDisplacement.h"
#include "Play/PlayGame/Movement/pgmDisplacementController_Basic.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Movement/pgmPathFollowingBehaviour.h"
#include "Play/PlayGame/Fights/pgmSurroundingSlotBehaviour.h"
#include "Interfaces/zdiPhysicsService.h"
#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Actions/pgmActionMood.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"

namespace Zendel
{
class zdiWorld;
}

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
struct pliFootstepCharacter;

class pgmGCoCharacterActionController : public pgmGCoActionController
{
    GCO_DECLARE_CLASS()

public:
    // Direct movement requests (inputMode).
    static constexpr int32_t kInputNone = 0;
    static constexpr int32_t kInputStop = 1;
    static constexpr int32_t kInputMove = 2;
    // Speeds of the movement input: a stick pushed past kRunDeflection runs.
    static constexpr float kRunSpeed = 250.0f;
    static constexpr float kWalkSpeed = 80.0f;
    static constexpr float kRunDeflection = 0.85f;
    static constexpr float kDeadZone = 0.01f;
    // Seconds over which the direct movement's speed is averaged.
    static constexpr float kSpeedWindow = 0.1f;

    explicit pgmGCoCharacterActionController(Zendel::zdiEngineId engineComponent = 0);
    ~pgmGCoCharacterActionController() override;

    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    using gcoGameObject::destroy;

    // --- overrides
    // The base release; the follow target is dropped; the secondary and
    // mood actions reset.
    void release(bool destroying) override;
    // Section "CharacterActionController" version 1, then the base's.
    bool serialize(Zendel::zdiArchive& archive) override;
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The base, then the secondary and mood actions get the owner and the
    // three slots are made (onActionsChanged).
    void onAttach() override;
    // The secondary, mood and current actions are updated and offered with
    // the others; a secondary action that did not start at once is dropped.
    void update(const gcoFrameData* frame) override;
    // The movement input of the controlled character; true when it moves.
    bool readMovementInput() override;
    // A game-actor definition builds the action set; anything else empties
    // it and drops every action.
    void setActionLibrary(const CommonCore::zdLibBaseElement* definition) override;
    // Three slots: DISPLACEMENT, ACTION and FACIAL.
    void onActionsChanged() override;
    // The base, then no direct movement request.
    void stopActionsByMask(int32_t mask, int32_t maxPriority, float blendTime) override;
    void stopAllActions() override;
    // With `now` towards the stored stance while a moving definition plays,
    // the DISPLACEMENT slot is stopped first; then the base.
    void requestStance(int32_t stance, int32_t priority, int32_t blendMode, bool now) override;
    // The current, secondary and mood actions.
    void blend(int32_t mask, float time) override;
    // The base stance, unless the current (else the secondary) action's
    // definition declares another.
    int32_t getStance() override;
    // The base poll; an ENDED secondary or mood action is cancelled.
    pgmAction* pollRequestedAction() override;
    // Observer part: a destroyed follow target is dropped.
    void onActorDestroyed(gcoGameActor* actor) override;

    // --- added operations
    // The sliced update: heavy when the manager gives this controller its turn.
    virtual void updateSliced(const gcoFrameData* frame, bool heavy);
    // Takes the answer of the pending ground query when the host has it (a
    // hit gives the footstep material) and asks the next one, down from 50
    // above the character over 500; nothing without world.
    virtual void postUpdate(const gcoFrameData* frame, Zendel::zdiWorld* world);
    int32_t getFootstepMaterial() const { return m_footstepMaterial; }

    // The controller's own debug views, beside the manager's.
    struct DebugViews
    {
        bool fullUpdate = false;
        bool displacementRequest = false;
        bool accessible = false;
        bool bestRaycasts = false;
        bool otherRaycasts = false;
    };
    DebugViews& getDebugViews() { return m_debugViews; }
    // With the full-update view (the manager's or this one's) the character
    // is marked with its heavy flag; with the path view its path; with the
    // request view the displacement target and the facing target.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // The owner's movement controller looks at the actor (the slot of the
    // action controller); null stops it. By name: the actor bound to the
    // engine object of that name in the owner's world, none when none is.
    void setLookAtTarget(gcoGameActor* actor);
    void setLookAtTargetByName(const char* name);
    // The actor the owner's movement controller looks at for this controller.
    gcoGameActor* getLookAtTarget() const;
    // The footsteps of the character's race in the footstep library (set
    // with the action library; null without a character definition, a
    // footstep library or a footstep character of that race).
    const pliFootstepCharacter* getFootsteps() const { return m_footsteps; }

    // The sound banks of the footsteps of that footstep character (a race)
    // for every ground material the world's geometry is made of (0 to 14)
    // and every kind of footstep (0 to 3), handed to the collector in that
    // order. Nothing without world, name or such a footstep character.
    static void collectFootstepResources(const char* footstepsName, Zendel::zdiWorld* world,
                                         CommonCore::zdResourceHandler& collector);
    // collectFootstepResources for the race of the character definition of
    // that name (nothing for another kind of game actor).
    static void collectFootstepResourcesFor(const char* gameActorName, Zendel::zdiWorld* world,
                                            CommonCore::zdResourceHandler& collector);
    Zendel::zdiGroundQueryHandle getGroundQuery() const { return m_groundQuery; }

    // True when the animation of one blender slot weighs more than the
    // threshold in the pose the host shows now.
    bool isAnimationWeightAbove(float threshold) const;
    // The horizontal offset the current displacement step covers by itself
    // in that time: toward its destination at its speed, never past it; zero
    // for a step that does not travel (standing, turning, direct input).
    CommonCore::zdVec3 predictDisplacement(float seconds) const;

    // --- secondary and mood actions
    // Plays the definition as secondary action (null drops it); stopSlotFirst
    // stops the slot of the previous secondary definition first.
    // With a launch context, the action's effects are launched with a copy
    // of it (an impact's reaction sees who struck and how).
    void playSecondaryAction(const pliActionInfo* definition, int32_t priority, float startOffset, bool stopSlotFirst,
                             int32_t blendMode, const pgmEffectContext* effectContext = nullptr);
    const pliActionInfo* playSecondaryActionByName(const char* name, int32_t priority, float startOffset,
                                                   bool stopSlotFirst, int32_t blendMode);
    // The secondary action when it has a definition, else null.
    pgmActionSimple* getSecondaryAction();
    // Stops the secondary action's slot (up to UNBREAKABLE, or a priority).
    void stopSecondaryAction();
    void stopSecondaryUpTo(int32_t priority);
    // The mood action when it has a definition, else null.
    pgmActionMood* getMoodAction();

    // --- following
    // Follows the actor (observed); null stops following.
    // --- displacement orders
    // The order becomes the current one (a valid target drops the input's
    // velocity); answers the order's built flag.
    bool startDisplacement(const pgmDisplacementOrder& order);
    // Ends the current order when the requester issued it (null: any).
    void cancelDisplacement(const void* requester);
    // The two vectors the direct movement still carries from before (its
    // step vector and the input's velocity) are dropped: a character a
    // cutscene takes over walks no step asked before it.
    void clearPendingMoves();
    // Back to standing still, as a cutscene leaves its characters: no order
    // kept (neither the current one nor the one handed to the path
    // behaviour, whose path goes), no following, no direct movement request
    // and a fresh speed window; the displacement step stands where the
    // character stands, and the movement controller takes the animation's
    // root motion whole again.
    void resetMoveState();
    const pgmDisplacementOrder& getCurrentOrder() const { return m_currentOrder; }
    // The current order's controller, else the basic one.
    pgmDisplacementController* getDisplacementController();
    bool isDisplacementReached(float tolerance) const;
    // True without facing target.
    bool isFacingOrientationTarget() const;
    // While no other order is given, an order to reach the follow target.
    void refreshFollowOrder();
    pgmActionDisplacement& getDisplacementAction() { return m_displacementAction; }
    pgmPathFollowingBehaviour& getPathFollowing() { return m_pathFollowing; }
    // The places around this character that its attackers' requests share.
    pgmSurroundingSlotBehaviour& getSurroundingSlots() { return m_surroundingSlots; }
    // The actor may approach: it holds one of the slots or one is free.
    bool isSurroundingSlotFree(const gcoGameActor* actor) const;
    void releasePath() { m_pathFollowing.releasePath(); }

    void setFollowTarget(gcoGameActor* actor);
    gcoGameActor* getFollowTarget() const { return m_followTarget; }
    // The game actor of that engine name in the owner's world; an empty name
    // stops following.
    void setFollowTargetByName(const char* name);
    // Has the path-following behaviour ask for a route from the owner to
    // the follow target (speed 400, tolerance 100); nothing without one.
    void computePathToFollowTarget();
    bool isFollowing() const { return m_following; }
    // Whether the manager's heavy turn is worth giving: the character has
    // somewhere to go.
    bool isHeavyUpdateWanted() const;

    // --- slots
    // Updates the body-part claims of every playing action.
    void setMouthAllowed(bool allowed);
    bool isMouthAllowed() const { return m_mouthAllowed; }
    bool isAnySlotStarting() const;
    // Some slot plays a definition whose displacement speed is above speed.
    bool isDisplacementSpeedAbove(float speed) const;

    // The movement input given its axes (forward and side, -1 to 1 each) and
    // the camera's view direction: a deflection past kRunDeflection runs,
    // another above the dead zone walks, along the camera's flattened
    // direction; a smaller one, or a character whose state forbids
    // displacement, stops. True when it moves.
    bool applyMovementInput(float forward, float side, const CommonCore::zdVec3& cameraDirection);
    // The direct movement of the movement input (part of updateSliced):
    // averages the asked speed over kSpeedWindow and sets moveVector.
    void updateDirectMovement(float dt);

private:
    // Read when footsteps sound and by the debug views: they fill the end of
    // the line where the base ends, so that what follows starts a line.
    const pliFootstepCharacter* m_footsteps = nullptr;
    DebugViews m_debugViews;

public:
    // What the manager's passes read of every controller every frame sits in
    // the line of its wait time: the follow target (whether a heavy turn is
    // wanted, the look-at of the update), the ground query (the post-update)
    // and the direct movement request (the sliced update); the footstep
    // material, written when a query hits, and whether the mouth may move,
    // which every animation request of the update reads, follow.
    // Seconds since the last heavy update (the action manager's).
    float waitTime = 0.0f;
    bool heavyThisFrame = false;

private:
    bool m_following = false;
    Zendel::zdiGroundQueryHandle m_groundQuery = 0;

public:
    int32_t inputMode = kInputNone;

private:
    gcoGameActor* m_followTarget = nullptr;
    int32_t m_footstepMaterial = 0;
    bool m_mouthAllowed = true;

public:
    CommonCore::zdVec3 moveVector;
    CommonCore::zdVec3 inputVelocity;
    CommonCore::zdVec3 inputVelocityRaw;
    float inputSpeed = 0.0f;

private:
    // Puts the order in one of the two order records; the controller
    // observes the actors the record names (target and facing), so that an
    // actor that goes takes the orders about it along.
    void replaceOrder(pgmDisplacementOrder& record, const pgmDisplacementOrder& order);

    pgmActionDisplacement m_displacementAction;
    pgmDisplacementController_Basic m_basicController;
    pgmDisplacementOrder m_currentOrder;
    pgmDisplacementOrder m_previousOrder;
    pgmPathFollowingBehaviour m_pathFollowing;
    pgmSurroundingSlotBehaviour m_surroundingSlots;
    pgmActionSimple m_secondaryAction;
    pgmActionMood m_moodAction;

public:
    // The direct movement's speed window (the movement input only).
    float windowMinSpeed = 0.0f;
    float windowMaxSpeed = 0.0f;
    float windowTime = 0.0f;
    float windowWeighted = 0.0f;
};

// The actor's character action controller: a character's cached one, else
// its component of the class; null without.
pgmGCoCharacterActionController* pgmGetCharacterActionController(gcoGameActor* actor);
// The game actor bound to the engine object of that name in the world; null
// when there is none or it is not an actor.
gcoGameActor* pgmFindGameActor(Zendel::zdiWorld* world, const char* name);
} // namespace ZendelGame
