#pragma once
// The host's animation service: plays the animations of an engine object on
// layers (the game's blender slots), blends a new animation in over the one
// it replaces, stops layers and resets objects, answers the time, length and
// progress of an animation, and suspends and resumes the animations of a
// whole world (while a data library is reloaded, for example).
//
// Time is the host's: animations advance only when the host runs its frame,
// by the time its clock moved. What the host reports back reaches the game
// as animation events (kind 1 game events, below) sent to the game object
// bound to the engine object, and as root motion handed to the character's
// movement.

#include "Common/CommonCore/zdLibTypes.h"
#include "Interfaces/zdiSceneTypes.h"

#include <bit>

namespace Zendel
{
class zdiEngineObject;

// How an animation ends (the values of the definitions' animation mode).
struct zdiAnimationMode
{
    enum : int32_t
    {
        NORMAL = 0,  // plays once, reports its end and holds its last pose
        ENDLESS = 1, // plays once and holds its last pose, without an end
        LOOP = 2,    // reports each end it reaches and starts over, for ever
    };
};

// Body-part claim of an animation (the values of the definitions' animation
// priority).
struct zdiAnimationPriority
{
    enum : int32_t
    {
        NONE = 0,
        LOW = 1,
        NORMAL = 2,
        HIGH = 3,
    };
};

// Index of a body part in a request's claims.
struct zdiAnimationBodyPart
{
    enum : int32_t
    {
        LEGS = 0,
        CHEST = 1,
        HEAD = 2,
        MOUTH = 3,
    };
};

// What a request asks for (its header word).
struct zdiAnimationRequestKind
{
    enum : int32_t
    {
        CLIP = 0, // a clip of the object's animation file, by name
        // The mouth of a character's model follows a playing sound (lip
        // sync): the name word holds the host's info on the sound
        // (zdiZendelInterface::getSoundHandleInfo) instead of a text, and
        // `reserved` the animation handle of the model's object
        // (getAnimationHandle). Only findModelAnimation takes it.
        LIP_SYNC = 3,
    };
};

// How stopModelAnimations stops.
struct zdiAnimationStopMode
{
    enum : int32_t
    {
        ALL = 0, // every animation of the model
        ONE = 4, // only the animation of the handle given
    };
};

// What the game asks the host to play: the game's 56-byte request record,
// read as it is. Times are seconds of the game's clock: the caller has
// already divided them by the speed, so the clip is entered at
// startTime * speed seconds of its own time and a duration of d plays
// d * speed seconds of it.
struct zdiAnimationRequest
{
    int32_t header = zdiAnimationRequestKind::CLIP;
    // The clip, in the object's animation file: a text of the memory
    // window held as its offset from the window's base, like every text of
    // the game's records (0: none).
    CommonCore::zdLibString animationName{};
    int32_t mode = zdiAnimationMode::NORMAL;
    float blendInTime = 0.0f; // fade-in of the new animation and fade-out of what its layer played
    float speed = 1.0f;       // rate of the clip's own time; 0 holds it
    float startTime = 0.0f;
    // Below 0 plays as the mode says; 0 or more ends the animation (in every
    // mode) once it has played that long.
    float duration = -1.0f;
    int32_t layer = 1;
    int32_t reserved = 0;
    // Claims by zdiAnimationBodyPart; the legs' claim decides which layer
    // moves the character.
    int32_t priorities[4] = {zdiAnimationPriority::NORMAL, zdiAnimationPriority::NORMAL, zdiAnimationPriority::NORMAL,
                             zdiAnimationPriority::NORMAL};
    int32_t trailer = 2;
};
static_assert(sizeof(zdiAnimationRequest) == 56, "the game's request record");

// Animation events are game events of kind 1 whose code says what happened;
// parameter 0 is the animation's handle and parameter 1 the host time (in
// seconds) at which it happened, stored as the bits of a float (read it with
// zdiAnimationEventTime). A marker event carries the marker's name text in
// parameter 2, valid while the event is being handled.
struct zdiAnimationEventCode
{
    enum : int32_t
    {
        MARKER = 1,    // the clip passed one of its named markers
        ENDED = 0x7f,  // the animation reached its end, or a loop the end of a pass (never
                       // sent for one stopped or replaced)
        STARTED = 0x80 // the host began playing an animation it accepted
    };
};

inline intptr_t zdiAnimationEventTimeParam(float seconds) { return intptr_t(std::bit_cast<uint32_t>(seconds)); }

inline float zdiAnimationEventTime(intptr_t param) { return std::bit_cast<float>(uint32_t(param)); }

class zdiAnimationService
{
public:
    // Starts the animation a request names on the request's layer of the
    // object, blending out what that layer played. Answers its handle (never
    // 0, never reused), or 0 when refused: no object or request, no name, an
    // object without an animation file, or a clip its file does not hold.
    // The start is reported by the STARTED event on the host's next frame.
    virtual int32_t findAnimation(zdiEngineObject* object, const zdiAnimationRequest* request) = 0;
    // Stops a layer of the object, fading it out over `fade` seconds (at
    // once for 0 or less). `mode` 0 stops the given layer only; any other
    // mode stops every layer of the object.
    virtual void stopAnimations(zdiEngineObject* object, float fade, int32_t layer, int32_t mode) = 0;
    // Stops every animation of the object at once; nothing it played is
    // reported afterwards.
    virtual void resetAnimations(zdiEngineObject* object) = 0;
    // The camera cut away in this frame: the character's animation
    // sub-object (`listener`) must not blend its motion across the cut.
    virtual void notifyCameraCut(zdiHandle listener) = 0;
    // Gives a playing animation a new request: it takes the request's mode
    // and body-part claims at once (a loop left goes on from its place in
    // the current loop). What it plays and how fast are kept: speed,
    // duration, start, layer and blend-in of the new request are not read,
    // and its name, when given, must be the animation's own. False for an
    // unknown handle or another object's.
    virtual bool updateAnimationRequest(zdiEngineObject* object, int32_t handle,
                                        const zdiAnimationRequest* request) = 0;

    // Position in seconds of the clip's own time (within the current loop
    // for a looping one); -1 for an unknown handle.
    virtual float getAnimationTime(zdiEngineObject* object, int32_t handle) = 0;
    // Length in seconds of the clip of that name in the object's animation
    // file; 0 when the object, its file or the clip is unknown.
    virtual float getAnimationLength(zdiEngineObject* object, const char* name) = 0;
    // Seconds of the host's clock the animation has played since it started
    // (suspended time not counted); -1 for an unknown handle.
    virtual float getPlayTime(zdiEngineObject* object, int32_t handle) = 0;
    // Share of the animation played, 0 to 1: of its duration when it has
    // one, else of the clip (the current loop for a looping one); -1 for an
    // unknown handle.
    virtual float getPlayRatio(zdiEngineObject* object, int32_t handle) = 0;
    // How much the animation weighs in the object's pose now, 0 to 1 (it
    // blends in towards 1 and out towards 0); -1 for an unknown handle.
    virtual float getAnimationWeight(zdiEngineObject* object, int32_t handle) = 0;
    // Which pass of its clip an animation plays: 1 during the first, 2 once
    // the first is over (a clip that holds its end counts as past it), and
    // so on; 0 for an unknown handle.
    virtual int32_t getPlayCount(zdiEngineObject* object, int32_t handle) = 0;
    // --- a character's animated model (the scene service's model instance)
    // Starts an animation on the object that shows the model: a CLIP
    // request as findAnimation does; a LIP_SYNC request moves the model's
    // mouth with the sound it names, on a layer of its own (it replaces
    // nothing the game plays), until it is stopped. Answers its handle, or 0
    // when refused: an unknown model, a sound that does not play, an
    // animation handle that is not the model object's.
    virtual int32_t findModelAnimation(zdiHandle model, const zdiAnimationRequest* request) = 0;
    // Fades out (over `fade` seconds; at once for 0 or less) the animation
    // of `handle` (mode ONE) or every animation (ALL) of the model's object.
    virtual void stopModelAnimations(zdiHandle model, float fade, int32_t mode, int32_t handle) = 0;

    // Has a model object (an effect's) follow the skeleton of the object of
    // `owner` from its node `node` on; false for unknown objects or no node.
    virtual bool bindModelToNode(zdiEngineObject* model, zdiHandle owner, const char* node) = 0;

    // Brings the object's animations up to date with its animation file
    // after the host read it again: each goes on with its clip's new
    // length, root motion and markers; one whose clip is gone stops at once,
    // and an object whose file is gone keeps none.
    virtual void refreshObject(zdiEngineObject* object) = 0;

    // Suspends (true) or resumes (false) every animation of the world whose
    // root object handle is given: a suspended animation does not advance,
    // reports nothing and moves nothing.
    virtual void setWorldSuspended(zdiHandle worldRoot, bool suspended) = 0;

    // --- animated objects that are not characters (doors, chests)
    // Gives the object the animation set file and animation tree (flag: the
    // engine's); what it played before is stopped. False when the host makes
    // no controller (no object, no file, a file it does not know).
    virtual bool createAnimationController(zdiEngineObject* object, const char* animSetFile, const char* treeId,
                                           int32_t flag) = 0;
    // Stops what the object plays and takes its animation set away.
    virtual void releaseObjectAnimations(zdiEngineObject* object) = 0;
    // --- objects made from an object file (effects)
    // Starts the animation of that index (0 the first) of the file the object
    // was made from, from its beginning; false for an object not made from a
    // file or an index below 0.
    virtual bool setEffectAnimation(zdiEngineObject* object, int32_t index) = 0;
    // --- inverse kinematics
    // The handle of the object's animation (0 for no object).
    virtual int32_t getAnimationHandle(zdiEngineObject* object) = 0;
    // Switches the inverse kinematics of the named bones ("ALL": every bone)
    // of an animation handle on or off.
    virtual void setIKEnabled(int32_t animationHandle, const char* bones, bool enabled) = 0;

protected:
    ~zdiAnimationService() = default;
};
} // namespace Zendel
