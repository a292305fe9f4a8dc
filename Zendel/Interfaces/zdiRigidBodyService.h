#pragma once
// The host's character bodies: upright capsules that an engine object
// carries, moved by the game's requested translations with the engine's
// collision answer. The game computes its own fall; a body never moves on
// its own.
//
// Collision groups are numbers (0 to 31); a move's mask has bit (1 << g) for
// each group g that the body meets. A body is placed from its engine object
// with its z offset: the capsule's foot is the object's position plus
// (0, 0, zOffset), and the object follows the body when it moves.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiEngineObject;
class zdiWorld;

using zdiBodyHandle = uint32_t;

// A static box that an engine object carries (the gameplay or camera volume
// of an interactive object): its pose relative to the object (rows 0-2 the
// rotation, row 3 the centre), its full dimensions, and its kind (the
// engine's collision kind of the box: 6 gameplay, 15 camera).
struct zdiBoxBodyDescription
{
    float localMatrix[16];
    float dimensions[3];
    int32_t kind;
    zdiEngineObject* object;
    bool enabled;
};

// The contacts of a move: something beside, above and below the capsule.
enum zdiBodyContact : int32_t
{
    zdiBodyContactSides = 0,
    zdiBodyContactAbove = 1,
    zdiBodyContactBelow = 2,
};

class zdiRigidBodyService
{
public:
    // A capsule for the engine object (in its world): foot offset zOffset,
    // height of its straight part (the whole capsule is height + 2 radius),
    // the steepest slope it stands on (degrees; 0 or less: the engine's
    // default) and the highest step it walks up, its collision group, and
    // whether it starts enabled. The density and the last flag are the
    // engine's. 0 when the host makes none (no object or world, a radius not
    // above 0, a negative height, a group outside 0 to 31).
    virtual zdiBodyHandle createController(zdiEngineObject* object, float zOffset, float height, float radius,
                                           float density, float slopeLimit, float stepOffset, int32_t group,
                                           bool enabled, bool flag) = 0;
    virtual void destroyController(zdiBodyHandle body) = 0;
    // Moves the body by (x, y, z), sliding along what the mask's groups
    // hold, and its engine object with it. contacts[zdiBodyContact] is set
    // to 1 for each side met (below: ground under the foot after the move),
    // else 0. time, minDistance and flag are the engine's.
    virtual void move(zdiBodyHandle body, float x, float y, float z, float time, uint32_t mask, float minDistance,
                      uint8_t contacts[3], bool flag) = 0;
    virtual void setCollisionGroup(zdiBodyHandle body, int32_t group) = 0;
    // -1 for an unknown body.
    virtual int32_t getCollisionGroup(zdiBodyHandle body) = 0;
    virtual void setControllerPushable(zdiBodyHandle body, bool pushable) = 0;
    // A disabled body is met by nothing and does not move.
    virtual void setControllerEnabled(zdiBodyHandle body, bool enabled) = 0;
    // How much other bodies push this one away.
    virtual void setRepulsionFactor(zdiBodyHandle body, float factor) = 0;
    // Places the body where its engine object stands now.
    virtual void syncFromObject(zdiBodyHandle body) = 0;
    // Places the body's engine object at the position (and the body with it),
    // without a sweep.
    virtual void setVelocity(zdiBodyHandle body, const float position[3]) = 0;
    // The engine object's position the body gives; false for an unknown body.
    virtual bool getPosition(zdiBodyHandle body, float position[3]) = 0;
    // An inactive body is out of the world: nothing meets it and it does not
    // move (a character whose resources are not loaded).
    virtual void setBodyActive(zdiBodyHandle body, bool active) = 0;
    // The body's ragdoll, read from its file; whether it has one. A body in
    // ragdoll mode is the physics' own: the game's moves leave it alone.
    virtual void loadRagdoll(zdiBodyHandle body, const char* fileName) = 0;
    virtual bool hasRagdoll(zdiBodyHandle body) = 0;
    virtual void setRagdollActive(zdiBodyHandle body, bool active) = 0;
    // Every body of the world placed where its engine object stands now.
    virtual void syncWorld(zdiWorld* world) = 0;

    // --- static boxes carried by engine objects (their kind is their
    // collision group: setCollisionGroup and getCollisionGroup reach it)
    // A box placed where its object stands now; 0 when the host makes none
    // (no object or world, a dimension not above 0).
    virtual zdiBodyHandle createBoxBody(const zdiBoxBodyDescription& description) = 0;
    virtual void destroyBoxBody(zdiBodyHandle body) = 0;
    // Places the box where its object stands now.
    virtual void refreshBody(zdiBodyHandle body) = 0;
    // The box's half dimensions; false (zeros) for an unknown body.
    virtual bool getBodyExtent(zdiBodyHandle body, float halfExtent[3]) = 0;
    // The box's world transform (its local pose carried by its object's);
    // false (identity) for an unknown body.
    virtual bool getBodyTransform(zdiBodyHandle body, float matrix[16]) = 0;
    // The kind the box was made with; -1 for an unknown body.
    virtual int32_t getBodyShapeKind(zdiBodyHandle body) = 0;
    // Switches the rigid-body simulation of an engine object (by handle).
    virtual void enableBody(zdiHandle object, bool enable) = 0;
    // An engine option of the rigid body of an engine object (by handle),
    // passed through.
    virtual void setBodyOption(zdiHandle object, int32_t option) = 0;

protected:
    ~zdiRigidBodyService() = default;
};
} // namespace Zendel
