#pragma once
// The stand-in host's animation service: engine objects play clips of their
// animation file (from the animation catalogue) on the host's clock.
//
// - An object is bound to one animation file (`bindObject`); findAnimation
//   starts a clip of that file on a layer. Each layer blends: a new
//   animation fades in over its blend-in time while what the layer played
//   fades out over the same time; a stop fades a layer out.
// - `update` is the host's animation step of a frame: every animation of a
//   world that is not suspended advances by the time the clock moved since
//   the last step (or since it was asked for, when that is later; nothing
//   for a clock moved back), times its speed. The
//   first step after a start reports STARTED; markers report when the clip
//   passes their time, and ENDED when it reaches its natural end or the end
//   of its duration; a loop reports the end of every pass and goes on.
//   A long step reports every pass it covers, up to kMaxLoopsPerStep loops.
//   Events of one step go out in the order of the host time at which they
//   happened, after every animation has advanced, so the game may start,
//   stop or re-request animations while it handles them; an event of an
//   animation stopped or replaced meanwhile is not sent.
// - Root motion: each step, each animation moves its object by its clip's
//   speed and turn times the clip time it played, weighted by its blend
//   weight. Layers are laid from the lowest up: a layer whose newest
//   animation claims the legs replaces what lies below in the measure of
//   its weight. An animation that reached its end (holding its last pose)
//   moves nothing and no longer replaces the layers below. The motion is
//   kept per object, in the object's own frame
//   and in the world, until the host hands it to the character's movement
//   (`takeRootMotion`); the object itself is not moved.
// - Crossings: the step also plays the crossings of the scene's cross
//   controllers (hostCrossController.h) over the same time, among the
//   animated objects: the move of a carried character is added to its
//   root motion in the world.
// - Objects that no longer exist are forgotten at the next step.
// - Lip sync: a LIP_SYNC request on a character's model instance plays on
//   the model's object a mouth animation named "lipsync <event>" for the
//   sound it follows (looked up in the host's sounds), on a layer of its own
//   (kLipSyncLayer) that claims the mouth only; it holds until stopped.

#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiAnimationService.h"
#include "hostAnimationCatalogue.h"
#include "hostSound.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ZendelHost
{
class Scene;

class AnimationService final : public Zendel::zdiAnimationService
{
public:
    static constexpr int kMaxLoopsPerStep = 64;
    // The layer lip sync plays on, above every layer of the game's slots.
    static constexpr int32_t kLipSyncLayer = 1000;

    // The service reads the host's clock and resolves objects in its scene.
    AnimationService(Scene& scene, const double& clock);

    AnimationCatalogue& catalogue() { return m_catalogue; }
    // The sounds lip sync follows (none: every lip sync is refused).
    void setSounds(const SoundService* sounds) { m_sounds = sounds; }

    // Binds the object to an animation file of the catalogue (false, with a
    // refusal noted, when the catalogue has none of that name); an empty
    // name unbinds it. Either way what the object played is stopped at once.
    bool bindObject(Zendel::zdiEngineId object, const std::string& animationFile);
    // The object's animation file, "" when unbound.
    std::string animationFile(Zendel::zdiEngineId object) const;

    // The host's animation step of a frame (see above).
    void update();
    // A frame in which the engine holds the world (a menu of the game is
    // up): the clock runs on but the world's animations stand, so the next
    // step starts from here rather than playing the held time at once.
    void hold() { m_lastStep = m_clock; }

    // --- what the host reports
    struct Event
    {
        Zendel::zdiEngineId object = 0;
        ZendelGame::gcoGameEvent event; // parameter 2 is 0 here; see marker
        std::string marker;             // the marker's name for MARKER events
    };
    // Called for each event as it goes out, with the object it is for; the
    // marker name text of parameter 2 lives until the call returns. An
    // engine hands it to the object's bound game object.
    void setEventSink(std::function<void(Zendel::zdiEngineId, const ZendelGame::gcoGameEvent&)> sink)
    {
        m_sink = std::move(sink);
    }
    // The events sent, in order: the latest kEventRecordLimit at least and
    // no more than twice that, so that a long session does not grow it
    // without end (the sink hears of every one).
    static constexpr size_t kEventRecordLimit = 1024;
    const std::vector<Event>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }

    struct RootMotion
    {
        std::array<float, 3> local{}; // the object's frame: +x right, +y forward, +z up
        std::array<float, 3> world{};
        float turn = 0.0f; // degrees about +z
    };
    // The root motion gathered since the last take, which starts over.
    RootMotion takeRootMotion(Zendel::zdiEngineId object);

    // --- inspection
    struct Playing
    {
        int32_t handle = 0;
        std::string clip;
        int32_t layer = 0;
        float weight = 0.0f;
        float time = 0.0f;                   // as getAnimationTime
        bool fadingOut = false;              // stopped or replaced, blending out
        bool ended = false;                  // reached its end, holding its last pose
        std::array<int32_t, 4> priorities{}; // by body part, as last requested
    };
    // The object's animations, oldest first.
    std::vector<Playing> playing(Zendel::zdiEngineId object) const;
    // Why each refused request was refused, in order.
    const std::vector<std::string>& refusals() const { return m_refusals; }

    bool isWorldSuspended(Zendel::zdiHandle worldRoot) const { return m_suspended.count(worldRoot) != 0; }
    // (world root, suspended) of each call, in order.
    const std::vector<std::pair<Zendel::zdiHandle, bool>>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // --- zdiAnimationService
    int32_t findAnimation(Zendel::zdiEngineObject* object, const Zendel::zdiAnimationRequest* request) override;
    void stopAnimations(Zendel::zdiEngineObject* object, float fade, int32_t layer, int32_t mode) override;
    // Recorded in call order: the sub-objects told of a camera cut.
    void notifyCameraCut(Zendel::zdiHandle listener) override { m_cameraCuts.push_back(listener); }
    const std::vector<Zendel::zdiHandle>& cameraCuts() const { return m_cameraCuts; }
    void resetAnimations(Zendel::zdiEngineObject* object) override;
    bool updateAnimationRequest(Zendel::zdiEngineObject* object, int32_t handle,
                                const Zendel::zdiAnimationRequest* request) override;
    int32_t findModelAnimation(Zendel::zdiHandle model, const Zendel::zdiAnimationRequest* request) override;
    void stopModelAnimations(Zendel::zdiHandle model, float fade, int32_t mode, int32_t handle) override;
    float getAnimationTime(Zendel::zdiEngineObject* object, int32_t handle) override;
    float getAnimationLength(Zendel::zdiEngineObject* object, const char* name) override;
    float getPlayTime(Zendel::zdiEngineObject* object, int32_t handle) override;
    float getPlayRatio(Zendel::zdiEngineObject* object, int32_t handle) override;
    float getAnimationWeight(Zendel::zdiEngineObject* object, int32_t handle) override;
    int32_t getPlayCount(Zendel::zdiEngineObject* object, int32_t handle) override;
    // Recorded (bindings()); false for an unknown model or owner, or no node.
    bool bindModelToNode(Zendel::zdiEngineObject* model, Zendel::zdiHandle owner, const char* node) override;
    struct ModelBinding
    {
        Zendel::zdiEngineId model = 0;
        Zendel::zdiHandle owner = 0;
        std::string node;
    };
    const std::vector<ModelBinding>& bindings() const { return m_bindings; }
    void refreshObject(Zendel::zdiEngineObject* object) override;
    void setWorldSuspended(Zendel::zdiHandle worldRoot, bool suspended) override;
    // bindObject with the set file (the tree and the flag are kept for
    // tests); false for an empty name or one the catalogue lacks.
    bool createAnimationController(Zendel::zdiEngineObject* object, const char* animSetFile, const char* treeId,
                                   int32_t flag) override;
    // bindObject with no file.
    void releaseObjectAnimations(Zendel::zdiEngineObject* object) override;
    // Objects made from an object file play the animation of an index of
    // that file from the host time it was set.
    bool setEffectAnimation(Zendel::zdiEngineObject* object, int32_t index) override;
    struct EffectAnimation
    {
        int32_t index = 0;
        double startedAt = 0.0;
    };
    // The effect animation of an object that still exists; null when none was set.
    const EffectAnimation* effectAnimation(Zendel::zdiEngineId object);
    // An object's animation handle is its engine id.
    int32_t getAnimationHandle(Zendel::zdiEngineObject* object) override;
    // Recorded per handle and bone name (ikEnabled()).
    void setIKEnabled(int32_t animationHandle, const char* bones, bool enabled) override;
    // The last switch of the bones of an animation handle; null when never set.
    const bool* ikEnabled(int32_t animationHandle, const std::string& bones) const;
    // The animation tree last given to the object's controller ("" when none).
    std::string animationTree(Zendel::zdiEngineId object) const;
    // Controllers made and animations released, in call order ("create
    // <file>", "release").
    const std::vector<std::string>& controllerCalls() const { return m_controllerCalls; }

private:
    std::vector<Zendel::zdiHandle> m_cameraCuts;
    std::map<std::pair<int32_t, std::string>, bool> m_ikSwitches;
    struct Instance
    {
        int32_t handle = 0;
        AnimationClip clip;
        int32_t mode = 0;
        int32_t layer = 0;
        float speed = 1.0f;
        float duration = -1.0f;
        std::array<int32_t, 4> priorities{}; // by zdiAnimationBodyPart
        double position = 0.0;               // clip time, counted on across loops
        double playTime = 0.0;               // host seconds played
        double startedAt = 0.0;              // the host's clock when it was asked for
        double fadeFrom = 0.0;               // the host's clock when it began to blend out
        float weight = 0.0f;
        float fadeRate = 0.0f; // weight per second, towards 1 or (fading out) towards 0
        bool fadingOut = false;
        bool startReported = false;
        bool ended = false;
    };
    struct ObjectState
    {
        std::string file;
        std::vector<Instance> instances; // oldest first
        RootMotion motion;
    };
    struct Pending
    {
        double time;
        Zendel::zdiEngineId object;
        int32_t code;
        int32_t handle;
        std::string marker;
    };

    ObjectState* state(Zendel::zdiEngineObject* object);
    std::string modelAnimationFile(Zendel::zdiEngineObject* object) const;
    Instance* find(Zendel::zdiEngineObject* object, int32_t handle);
    void fadeOut(Instance& instance, float fade);
    void removeFaded(ObjectState& state);
    void advance(Zendel::zdiEngineId id, ObjectState& state, double dt, double frameStart,
                 const std::array<float, 16>& world, std::vector<Pending>& pending);
    bool stillReportable(const Pending& event);
    // The crossings of the scene's cross controllers go on for `dt` (those
    // of suspended worlds stand): a crossing just started takes its
    // character, and the move of each carried character joins its root
    // motion in the world.
    void stepCrossings(double dt);
    int32_t refuse(const std::string& why);
    static const char* nameOf(const Zendel::zdiAnimationRequest& request);

    // The engine object that shows a model instance, or null.
    Zendel::zdiEngineObject* modelObject(Zendel::zdiHandle model);
    int32_t startLipSync(Zendel::zdiEngineObject* object, const Zendel::zdiAnimationRequest& request);

    Scene& m_scene;
    const SoundService* m_sounds = nullptr;
    const double& m_clock;
    double m_lastStep;
    bool m_stepping = false;
    AnimationCatalogue m_catalogue;
    std::map<Zendel::zdiEngineId, ObjectState> m_objects;
    int32_t m_nextHandle = 1;
    std::function<void(Zendel::zdiEngineId, const ZendelGame::gcoGameEvent&)> m_sink;
    std::vector<Event> m_events;
    std::vector<std::string> m_refusals;
    std::map<Zendel::zdiEngineId, std::string> m_trees;
    std::vector<std::string> m_controllerCalls;
    std::vector<ModelBinding> m_bindings;
    std::map<Zendel::zdiEngineId, EffectAnimation> m_effects;
    std::set<Zendel::zdiHandle> m_suspended;
    std::vector<std::pair<Zendel::zdiHandle, bool>> m_calls;
};
} // namespace ZendelHost
