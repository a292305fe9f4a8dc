#pragma once
// pgmGCoMovementController ("PlayMovementController"): the component that
// moves an actor's body. It owns the actor's character body in the host
// (a capsule), keeps the collision settings, and each frame runs its
// pipeline of stages (orientation, slide, then for characters gravity and
// look-at) that compose the frame's translation, facing and look direction
// from four phases. The facing is applied at once; the translation is
// handed to the body when the host asks for the moves, with the root motion
// the host reports for the actor's animations added by its weight.
//
// Saved as "PlayMovementController" version 1 ("CollisionFlags" by name).
//
// The source file also keeps the small free functions of the movement
// code: the colour conversion of the debug drawing, pgmLerp and
// pgmEnumToString.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Interfaces/zdiRigidBodyService.h"
#include "Play/PlayGame/Movement/pgmMovementPhaseComputingSequence.h"
#include "Play/PlayGame/Movement/pgmMovementState.h"
#include "Play/PlayGame/Camera/pgmSmoothedVec3.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmMovementGravityRestriction;
class pgmMovementLookAtComputer;
class pgmMovementOrientationComputer;
class pgmMovementSlideComputer;
struct gcoFrameData;
struct pliCharacter;

// CollisionFlags: what the body meets and what acts on it.
enum pgmCollisionFlag : int32_t
{
    pgmCollisionFlag_NONE = 0,
    pgmCollisionFlag_WITH_BACKGROUND = 1,
    pgmCollisionFlag_WITH_CHARACTERS = 2,
    pgmCollisionFlag_WITH_GAMEPLAY = 4,
    pgmCollisionFlag_FROM_ALL = 8,
    pgmCollisionFlag_GRAVITY = 0x10,
};
extern const CommonCore::zdEnumDictionaryEntry pgmCollisionFlagNames[];

class pgmGCoMovementController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoMovementController(Zendel::zdiEngineId engineComponent = 0);
    pgmGCoMovementController(const pgmGCoMovementController&) = delete;
    pgmGCoMovementController& operator=(const pgmGCoMovementController&) = delete;
    // Destroys the body and the stages.
    ~pgmGCoMovementController() override;

    static gcoGameObject* createWithArg(uintptr_t id);
    // A character's controller, else the actor's component of this class;
    // null without actor.
    static pgmGCoMovementController* find(const gcoGameActor* actor);

    // --- overrides
    // Copies the level-object and component parts only.
    bool copyInto(gcoGameObject* target) const override;
    // Clears the look-at targets, then the base release.
    void release(bool destroying) override;
    // "PlayMovementController" version 1, then the component's.
    bool serialize(Zendel::zdiArchive& archive) override;
    // "PlayMovementController" version 1: "CollisionFlags" by name, then the
    // level object's.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The base, then the body switched with the component; switched on, the
    // pushability and GRAVITY follow the typed states again; then the
    // collision flags are applied.
    void applyEnabled(bool enabled) override;
    // A typed-state change {5, 36, 0, type} reaches onCharacterStateChanged.
    void onGameEvent(const gcoGameEvent* event) override;
    void onAttach() override {}
    // With the movement debug switched on (the manager's or this one's): the
    // last move, 50 times longer, as an arrow from 150 above the actor.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // The same arrow; then the look direction from the head and what each
    // stage draws (the orientation's target and the turn left).
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;

    // --- frame
    // The start of the frame: last translation and velocity from where the
    // actor stands now (the smoothed velocity follows it over a second),
    // facing of phase 0 from its forward axis.
    void prepareFrame(const gcoFrameData* frame);
    // The pipeline for the parts (pgmMovementPart bits) while applied and
    // able to move; with the facing part the actor turns to the result.
    virtual void update(const gcoFrameData* frame, int32_t parts);
    // The host asks for the move: the frame's translation goes to the body.
    virtual void applyMove(float value);
    void move(const CommonCore::zdVec3& translation);

    // --- body
    // Takes a character definition's capsule (defaults for anything else)
    // and makes the body once.
    void initBody(const pliCharacter* definition);
    Zendel::zdiBodyHandle getBody() const { return m_body; }
    void setRepulsionLevel(int32_t level);
    int32_t getRepulsionLevel() const { return m_repulsionPower; }
    // The factor of the LIGHT level; a body already at LIGHT takes it at once
    // (a player sets it after its body was made with the default).
    void setLightRepulsionFactor(float factor);
    float getLightRepulsionFactor() const { return m_lightRepulsionFactor; }
    void setCollisionFlag(int32_t bits, bool on);
    int32_t getCollisionFlags() const { return m_collisionFlags; }
    void applyCollisionFlags(int32_t flags);
    // type 0: nothing; 1: background, characters and gravity; 2: characters;
    // 3: gravity; 4: gameplay; false for other types.
    bool setCapsuleState(int32_t type, bool on);
    void setBlockBits(int32_t bits, bool on);
    int32_t getBlockCode() const { return m_blockCode; }
    void setCollisionGroup(int32_t group);
    // The body's group from the host (the stored one without body).
    int32_t getCollisionGroup() const;
    void setPushable(bool on);
    // Stops the fall, lifts the actor by height at once and has the slide
    // stage step pendingHeight up; the body follows the object. Answers 0.
    float raisePosition(float height, float pendingHeight);
    void teleportTo(const CommonCore::zdVec3& position);
    CommonCore::zdVec3 getBodyPosition() const;
    // The move mask of the collision flags and block code.
    uint32_t getMoveMask() const;
    // The collision group of a block code.
    static int32_t groupOf(int32_t blockCode);

    // --- the additive displacement of the current frame
    // Effects that move the body (placement, pushes) hand their offset for
    // this frame here; the next update adds it to the frame's translation
    // and forgets it. set replaces what the frame holds, add accumulates.
    void setDisplacement(const CommonCore::zdVec3& offset);
    void addDisplacement(const CommonCore::zdVec3& offset);
    bool hasDisplacement() const { return m_hasDisplacement; }
    const CommonCore::zdVec3& getDisplacement() const { return m_displacement; }
    // Cleared, the body's moves go through everything (a placement glides
    // the body to its spot); set again when the placement ends.
    void setCollisionEnabled(bool on) { m_collisionEnabled = on; }
    bool isCollisionEnabled() const { return m_collisionEnabled; }

    // --- rotation (degrees)
    void addRotation(const CommonCore::zdVec3& degrees);
    void setRotationDegrees(const CommonCore::zdVec3& degrees);
    CommonCore::zdVec3 getRotationDegrees() const;

    // --- root motion the host reports for the actor's animations
    void addRootMotion(const CommonCore::zdVec3& translation);
    void addRootRotation(const CommonCore::zdVec3& degrees);

    // --- look-at
    void setLookAtTarget(gcoGameActor* actor, int32_t slot);
    void setLookAtActor(gcoGameActor* actor) { setLookAtTarget(actor, 1); }
    void setLookAtDirection(const CommonCore::zdVec3& direction, int32_t slot);
    void setLookAtDirection(float x, float y) { setLookAtDirection({x, y, 0.0f}, 7); }
    void setLookAtEnabled(bool on);

    // --- stages
    bool addGravityStage();
    bool addLookAtStage();
    pgmMovementOrientationComputer* getOrientation() const { return m_orientation; }
    pgmMovementSlideComputer* getSlide() const { return m_slide; }
    pgmMovementGravityRestriction* getGravity() const { return m_gravity; }
    pgmMovementLookAtComputer* getLookAt() const { return m_lookAt; }
    bool isGravityEnabled() const;
    // The sub-state the editor switches while it places a character (event
    // {6, 1} off, {6, 2} on): the gravity stage, so that a character held
    // by the editor's hand does not fall. False without one.
    bool setSubStateActive(bool on);

    // --- state
    gcoGameActor* getActor() const;
    pgmMovementState& getState() { return m_state; }
    const pgmMovementState& getState() const { return m_state; }
    const uint8_t* getContacts() const { return m_contacts; }
    // The moves since the pipeline last ran met ground below the body.
    bool hasGroundContact() const { return m_contacts[2] != 0; }
    // The horizontal view direction of the game camera, handed over by the
    // camera each frame for the character it follows.
    void setCameraDirection(const CommonCore::zdVec3& direction) { m_cameraDirection = direction; }
    const CommonCore::zdVec3& getCameraDirection() const { return m_cameraDirection; }
    bool hasHorizontalMove() const;
    // v in the frame of the final facing: +y forward, +x right, +z up.
    CommonCore::zdVec3 toLocal(const CommonCore::zdVec3& v) const;
    const CommonCore::zdVec3& getVelocity() const { return m_velocity; }
    // The velocity smoothed over about a second.
    const CommonCore::zdVec3& getSmoothedVelocity() const { return m_smoothedVelocity.current; }
    const CommonCore::zdVec3& getLastMove() const { return m_lastMove; }
    bool isMoveEnabled() const { return m_moveEnabled; }
    void setMoveEnabled(bool on) { m_moveEnabled = on; }
    bool acceptsRootMotion() const { return m_acceptRootMotion; }
    void setAcceptRootMotion(bool on) { m_acceptRootMotion = on; }
    float getRootMotionWeight() const { return m_rootMotionWeight; }
    void setRootMotionWeight(float weight) { m_rootMotionWeight = weight; }
    bool isDebugShown() const { return m_debugShow; }
    void setDebugShown(bool on) { m_debugShow = on; }
    const pliCharacter* getCharacterDefinition() const { return m_characterDefinition; }
    // Whether the owner's blender plays a displacement faster than 200 (the
    // look-at then looks where it runs).
    bool isRunningFast() const;
    // A typed-state change of the owner (25: all of them).
    void onCharacterStateChanged(int32_t type);
    // The text of the collision flags ("NONE", or names joined by " | ").
    const char* getCollisionFlagsText();

private:
    void createBody(float zOffset, float height, float radius, int32_t group, bool flag);
    void destroyBody();
    void runPipeline(const gcoFrameData* frame, int32_t parts);

    const pliCharacter* m_characterDefinition = nullptr;
    Zendel::zdiBodyHandle m_body = 0;
    uint8_t m_contacts[3] = {0, 0, 0};
    int32_t m_blockCode = 2;
    pgmMovementState m_state;
    bool m_moveEnabled = true;
    bool m_acceptRootMotion = true;
    float m_rootMotionWeight = 1.0f;
    bool m_moveFlag = true;
    int32_t m_collisionFlags = -1;
    pgmMovementPhaseComputingSequence m_sequence;
    pgmMovementLookAtComputer* m_lookAt = nullptr;
    pgmMovementGravityRestriction* m_gravity = nullptr;
    pgmMovementOrientationComputer* m_orientation = nullptr;
    pgmMovementSlideComputer* m_slide = nullptr;
    int32_t m_collisionGroup = 8;
    float m_lightRepulsionFactor = 0.0f;
    int32_t m_repulsionPower = 1;
    float m_stepOffset = 0.0f;
    float m_slopeLimit = 0.0f;
    CommonCore::zdVec3 m_lastPosition;
    pgmSmoothedVec3 m_smoothedVelocity{{}, {}, 1.0f, {}};
    CommonCore::zdVec3 m_velocity;
    CommonCore::zdVec3 m_lastMove;
    CommonCore::zdVec3 m_displacement;
    bool m_hasDisplacement = false;
    bool m_collisionEnabled = true;
    CommonCore::zdVec3 m_cameraDirection{0.0f, 1.0f, 0.0f};
    bool m_debugShow = false;
    CommonCore::zdString m_text;
};

// A character's movement controller, else the actor's component of that
// class; null without actor.
inline pgmGCoMovementController* pgmGetMovementController(const gcoGameActor* actor)
{
    return pgmGCoMovementController::find(actor);
}

// A 0..1 colour as 0..255 whole numbers kept as floats: each component times
// 255, truncated toward zero (0.5 gives 127). The same conversion as
// gcoPropertyInterface::colorTo255, which the game layer uses for its setters.
CommonCore::zdVec3 pgmColorTo255(const CommonCore::zdVec3& color);
// a + (b - a) t.
float pgmLerp(float a, float b, float t);
// Appends the name of value in table to text; a value no entry holds gives
// "UNKNOWN" without flags, and with flags the names of the largest entries
// whose bits it holds, joined by " | ", until its bits are used up.
void pgmEnumToString(CommonCore::zdString& text, const CommonCore::zdEnumDictionaryEntry* table, int32_t value,
                     bool flags);
} // namespace ZendelGame
