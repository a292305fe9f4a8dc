/*
 * Plays animation clips for the scene's objects on the host's clock and turns them into blend
 * weights, timed events and root motion. Requests add instances to an object's list or set them
 * fading, while time moves on in the frame step, which ages the instances, collects their events
 * and sums their movement. Events go to the sink only after that whole pass, so a handler may
 * change the lists the step walked. Requests and queries by engine object share one map of states,
 * whose entry may be made on first use from the animation file beside the object's model. Movement
 * gathers in that entry until it is taken.
 */
#include "hostAnimation.h"

#include "Interfaces/zdiEngineObject.h"
#include "hostMemoryWindow.h"
#include "hostScene.h"
#include "hostTiming.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ZendelHost
{
namespace
{
using Zendel::zdiAnimationEventCode;
using Zendel::zdiAnimationMode;

// Guards the floats of a request: a NaN or an infinity let into a position, weight or rate would
// spoil the sums of later steps.
float sane(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// The clip time an animation shows: within the current loop for a looping
// one, else held at the clip's end.
double clipTime(double position, int32_t mode, float length)
{
    // The position of a loop counts on across passes: 5.5 in a clip of length 2 shows 1.5. A
    // position exactly on a pass's end shows 0, the start of the next pass.
    if (mode == zdiAnimationMode::LOOP)
        return std::fmod(position, double(length));
    return std::min(position, double(length));
}
} // namespace

// The clock is held by reference, so it must outlive the service. The last step starts at its
// present value, so time before construction is not played.
AnimationService::AnimationService(Scene& scene, const double& clock)
    : m_scene(scene), m_clock(clock), m_lastStep(clock)
{
}

// The result points into the memory window and is not a copy. Offset 0 stands for no name, and an
// offset outside the window gives null as well.
const char* AnimationService::nameOf(const Zendel::zdiAnimationRequest& request)
{
    // Texts of the game's records are offsets in the memory window.
    const uint32_t offset = request.animationName.m_offset;
    const MemoryWindow& window = MemoryWindow::instance();
    if (offset == 0 || offset >= window.size())
        return nullptr;
    return static_cast<const char*>(window.base()) + offset;
}

// Returns 0 so that a caller can hand the result straight back as its handle; real handles count
// up from 1.
int32_t AnimationService::refuse(const std::string& why)
{
    m_refusals.push_back(why);
    return 0;
}

// The catalogue is asked before the state is touched, so a failed bind leaves the old file and its
// running animations as they were.
bool AnimationService::bindObject(Zendel::zdiEngineId object, const std::string& animationFile)
{
    if (!animationFile.empty() && !m_catalogue.findFile(animationFile))
    {
        refuse("object " + std::to_string(object) + ": no animation file \"" + animationFile + "\"");
        return false;
    }
    // Unbinding keeps the entry with an empty file name. That entry stops state() from falling
    // back to the model's own animations. Root motion already gathered also stays.
    ObjectState& s = m_objects[object];
    s.instances.clear();
    s.file = animationFile;
    return true;
}

std::string AnimationService::animationFile(Zendel::zdiEngineId object) const
{
    auto it = m_objects.find(object);
    return it == m_objects.end() ? std::string() : it->second.file;
}

// Looks up the object's state, or makes it from the model's animation file. An entry with an empty
// file name is returned as it is, so callers that need a file must check for one. The pointer
// lasts until update() erases the entry of an object that is gone.
AnimationService::ObjectState* AnimationService::state(Zendel::zdiEngineObject* object)
{
    if (!object)
        return nullptr;
    auto it = m_objects.find(object->getId());
    if (it != m_objects.end())
        return &it->second;
    // An object nobody bound takes the animations that ship with its
    // animated model, as an engine's model resource names its animation set.
    std::string file = modelAnimationFile(object);
    // Nothing is stored for an object without a file, so the search is made again at the next call
    // and finds a model given to the object later.
    if (file.empty())
        return nullptr;
    auto made = m_objects.emplace(object->getId(), ObjectState()).first;
    made->second.file = std::move(file);
    return &made->second;
}

// The catalogue file beside the object's model file, of the same name
// ("characters/hero/hero.mdl" plays "characters/hero/hero.zas"); "" when the
// object has no model or the catalogue no such file.
std::string AnimationService::modelAnimationFile(Zendel::zdiEngineObject* object) const
{
    const ModelInstance* model = m_scene.modelInstance(m_scene.getModelInstance(object->getHandle()));
    // Without an animated instance, the first part of the scene model it shows.
    const SceneModel* scene = model ? nullptr : m_scene.sceneModel(m_scene.getObjectModel(object->getHandle()));
    const std::string modelFile = model ? model->file : scene && !scene->parts.empty() ? scene->parts.front() : "";
    const size_t dot = modelFile.find_last_of('.');
    const size_t slash = modelFile.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "a.b/hero" has no extension to replace.
    // Both kinds of slash count.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string file = modelFile.substr(0, dot) + ".zas";
    return m_catalogue.findFile(file) ? file : std::string();
}

// Goes through state(), so even a query may make the object's entry. The pointer leads into the
// instance vector and must not be kept past a start, a stop or a step, which may move the
// elements.
AnimationService::Instance* AnimationService::find(Zendel::zdiEngineObject* object, int32_t handle)
{
    ObjectState* s = state(object);
    if (!s || handle == 0)
        return nullptr;
    for (Instance& i : s->instances)
        if (i.handle == handle)
            return &i;
    return nullptr;
}

// Marks an instance as blending out; removal is left to removeFaded(). The rate is for a full
// weight: a fade of 0.5 s gives 2 per second, so an instance at weight 0.5 is gone after 0.25 s. A
// later stop of 1 s (rate 1) changes nothing, while one of 0.25 s (rate 4) takes over.
void AnimationService::fadeOut(Instance& instance, float fade)
{
    if (fade <= 0.0f)
        instance.weight = 0.0f;
    else if (!instance.fadingOut || 1.0f / fade > instance.fadeRate)
        instance.fadeRate = 1.0f / fade; // a second stop may only hurry it
    // Only the first stop sets the starting moment, so a repeated stop cannot put off a fade that
    // is already under way.
    if (!instance.fadingOut)
        instance.fadeFrom = m_clock;
    instance.fadingOut = true;
}

// Both conditions are needed: an animation that blends in also starts at weight 0 and must stay.
// Erasing moves the later elements, so pointers to instances are stale afterwards, but their order
// from oldest to newest holds.
void AnimationService::removeFaded(ObjectState& s)
{
    s.instances.erase(std::remove_if(s.instances.begin(), s.instances.end(),
                                     [](const Instance& i) { return i.fadingOut && i.weight <= 0.0f; }),
                      s.instances.end());
}

// Checks the whole request before it changes the layer, so a refused one leaves what plays
// untouched. Only then is the new instance built, the layer's others faded and the instance
// appended.
int32_t AnimationService::findAnimation(Zendel::zdiEngineObject* object, const Zendel::zdiAnimationRequest* request)
{
    HostTiming::Scope timing;
    if (!object || !m_scene.object(object->getId()))
        return refuse("findAnimation: no engine object");
    const std::string who = object->getName();
    const char* text = request ? nameOf(*request) : nullptr;
    std::string name = text ? text : "";
    ObjectState* bound = state(object);
    // A request that names no clip plays the model's own animation: the
    // first clip of the file that ships with the model (an object bound to
    // an animation set must name its clip).
    if (name.empty() && request && bound && bound->file == modelAnimationFile(object))
        if (const AnimationFile* file = m_catalogue.findFile(bound->file); file && !file->clips.empty())
            name = file->clips.begin()->first;
    // A null request ends here too, because it leaves the name empty. From here on the request can
    // be read without a check.
    if (name.empty())
        return refuse(who + ": findAnimation without an animation name");
    if (!bound || bound->file.empty())
        return refuse(who + ": \"" + name + "\" asked of an object without an animation file");
    ObjectState& s = *bound;
    const AnimationClip* clip = m_catalogue.findClip(s.file, name);
    if (!clip)
        return refuse(who + ": the animation file \"" + s.file + "\" has no clip \"" + name + "\"");

    Instance i;
    // One counter serves all objects and lip sync as well, so a handle is not shared between two
    // objects.
    i.handle = m_nextHandle++;
    i.startedAt = m_clock;
    // The clip is copied, so a changed catalogue reaches a running animation only through
    // refreshObject().
    i.clip = *clip;
    i.mode = request->mode;
    i.layer = request->layer;
    // A negative or non-finite speed becomes 0: the clip then stands still and can end only by its
    // duration.
    i.speed = std::max(0.0f, sane(request->speed, 0.0f));
    // A negative duration means no time limit, and a non-finite one is read the same way. A
    // duration of 0 is a real limit and ends the animation in its first step.
    i.duration = sane(request->duration, -1.0f);
    std::copy(std::begin(request->priorities), std::end(request->priorities), i.priorities.begin());
    // The start time is in host seconds and is scaled to clip time: 0.5 s at speed 2 is position
    // 1.0. In a clip of length 0.8 a loop then begins at 0.2, and another mode begins at the end,
    // 0.8.
    const double start = std::max(0.0, double(sane(request->startTime, 0.0f)) * i.speed);
    i.position = i.mode == zdiAnimationMode::LOOP ? std::fmod(start, double(clip->length))
                                                  : std::min(start, double(clip->length));
    // With a blend-in of 0.25 s the weight climbs from 0 at 4 per second. Without one it is full
    // at once, and the others on the layer, which fade over the same time, are dropped at once.
    const float blendIn = sane(request->blendInTime, 0.0f);
    if (blendIn > 0.0f)
        i.fadeRate = 1.0f / blendIn;
    else
        i.weight = 1.0f;

    // This must come before the new instance is appended, or it would fade itself out.
    for (Instance& other : s.instances)
        if (other.layer == i.layer)
            fadeOut(other, blendIn);
    removeFaded(s);
    // Appending keeps the list ordered from oldest to newest, which advance() relies on to find a
    // layer's newest animation.
    s.instances.push_back(std::move(i));
    return s.instances.back().handle;
}

// Any mode but 0 stops the animations of all layers, lip sync included, and ignores the layer
// argument. Mode 0 stops that one layer. With no fade they are gone before the call returns.
void AnimationService::stopAnimations(Zendel::zdiEngineObject* object, float fade, int32_t layer, int32_t mode)
{
    ObjectState* s = state(object);
    if (!s)
        return;
    for (Instance& i : s->instances)
        if (mode != 0 || i.layer == layer)
            fadeOut(i, sane(fade, 0.0f));
    removeFaded(*s);
}

// Drops the instances without a fade. Events still waiting for them in a running step are not
// sent, since their handles are no longer found. The binding and the gathered root motion stay.
void AnimationService::resetAnimations(Zendel::zdiEngineObject* object)
{
    if (ObjectState* s = state(object))
        s->instances.clear();
}

// Changes the mode and the priorities of a running animation; speed, duration, layer and blending
// stay as they were at the start.
bool AnimationService::updateAnimationRequest(Zendel::zdiEngineObject* object, int32_t handle,
                                              const Zendel::zdiAnimationRequest* request)
{
    Instance* i = find(object, handle);
    if (!i || !request)
        return false;
    const char* name = nameOf(*request);
    // A request that names another clip is turned down, while a missing or empty name counts as
    // the same clip.
    if (name && *name && i->clip.name != name)
        return false;
    // A loop's position may be many passes along. Folded back, 5.5 in a clip of length 2 becomes
    // 1.5 and plays on from there; left alone, it would count as past the end.
    if (i->mode == zdiAnimationMode::LOOP && request->mode != zdiAnimationMode::LOOP)
        i->position = clipTime(i->position, i->mode, i->clip.length);
    i->mode = request->mode;
    std::copy(std::begin(request->priorities), std::end(request->priorities), i->priorities.begin());
    return true;
}

Zendel::zdiEngineObject* AnimationService::modelObject(Zendel::zdiHandle model)
{
    const ModelInstance* instance = m_scene.modelInstance(model);
    return instance ? m_scene.object(instance->object) : nullptr;
}

int32_t AnimationService::findModelAnimation(Zendel::zdiHandle model, const Zendel::zdiAnimationRequest* request)
{
    Zendel::zdiEngineObject* object = modelObject(model);
    if (!object)
        return refuse("findModelAnimation: no model instance " + std::to_string(model));
    if (!request)
        return refuse(std::string(object->getName()) + ": findModelAnimation without a request");
    // The header tells how the rest of the request is to be read: for lip sync the name word holds
    // a sound's info and not a text offset, so it must not reach nameOf().
    if (request->header == Zendel::zdiAnimationRequestKind::LIP_SYNC)
        return startLipSync(object, *request);
    return findAnimation(object, request);
}

int32_t AnimationService::startLipSync(Zendel::zdiEngineObject* object, const Zendel::zdiAnimationRequest& request)
{
    const std::string who = object->getName();
    // The name word carries the sound's info, which is its handle here.
    const uint32_t info = request.animationName.m_offset;
    const SoundService::Sound* sound = m_sounds ? m_sounds->findSound(info) : nullptr;
    if (!sound || !m_sounds->isSoundPlaying(info))
        return refuse(who + ": lip sync of sound " + std::to_string(info) + ", which does not play");
    // The reserved word must hold the animation handle of the object that shows the model, as
    // getAnimationHandle() gives it.
    if (request.reserved != getAnimationHandle(object))
        return refuse(who + ": lip sync for the animation handle " + std::to_string(request.reserved) +
                      ", not its model's");
    // Lip sync needs no animation file, so an object without a state gets one with an empty file
    // name.
    ObjectState* s = state(object);
    if (!s)
        s = &m_objects[object->getId()];
    Instance i;
    i.handle = m_nextHandle++;
    i.startedAt = m_clock;
    i.clip.name = "lipsync " + sound->event;
    // The mouth moves as long as the voice speaks; a looping voice has no end.
    const double length = m_sounds->eventLength(sound->bank.c_str(), sound->event.c_str());
    // A looping voice, or one whose length is not known as positive, gets a length of 3600 s in
    // its place.
    i.clip.length =
        m_sounds->isLooping(sound->bank.c_str(), sound->event.c_str()) || length <= 0.0 ? 3600.0f : float(length);
    // Only NORMAL ends at the clip's end, and the duration keeps its default of -1, so this
    // instance reports no end and holds until it is stopped or replaced.
    i.mode = zdiAnimationMode::ENDLESS;
    i.layer = kLipSyncLayer;
    i.priorities = {Zendel::zdiAnimationPriority::NONE, Zendel::zdiAnimationPriority::NONE,
                    Zendel::zdiAnimationPriority::NONE, Zendel::zdiAnimationPriority::HIGH};
    const float blendIn = sane(request.blendInTime, 0.0f);
    if (blendIn > 0.0f)
        i.fadeRate = 1.0f / blendIn;
    else
        i.weight = 1.0f;
    for (Instance& other : s->instances)
        if (other.layer == kLipSyncLayer)
            fadeOut(other, blendIn);
    removeFaded(*s);
    s->instances.push_back(std::move(i));
    return s->instances.back().handle;
}

void AnimationService::stopModelAnimations(Zendel::zdiHandle model, float fade, int32_t mode, int32_t handle)
{
    Zendel::zdiEngineObject* object = modelObject(model);
    ObjectState* s = object ? state(object) : nullptr;
    if (!s)
        return;
    // The handle counts only for the mode ONE; any other mode fades out all that the object plays.
    for (Instance& i : s->instances)
        if (mode != Zendel::zdiAnimationStopMode::ONE || i.handle == handle)
            fadeOut(i, sane(fade, 0.0f));
    removeFaded(*s);
}

// Running instances hold copies of their clips, so after a change of the catalogue they are
// matched again by clip name. Those whose clip is gone are dropped without a fade, and the rest
// keep their handle, weight and play time.
void AnimationService::refreshObject(Zendel::zdiEngineObject* object)
{
    ObjectState* s = state(object);
    if (!s)
        return;
    const AnimationFile* file = m_catalogue.findFile(s->file);
    // With the file gone its name is cleared, and only lip sync can survive the loop below.
    if (!file)
        s->file.clear();
    std::vector<Instance> kept;
    for (Instance& i : s->instances)
        if (i.layer == kLipSyncLayer)
            kept.push_back(std::move(i)); // follows its sound, not the file
        else if (const AnimationClip* clip = file ? file->findClip(i.clip.name) : nullptr)
        {
            i.clip = *clip;
            // In a shorter clip a position of 1.5 comes back to the new end, say 1.0. A loop is
            // left alone, because its position counts over all passes and may rightly exceed the
            // length.
            if (i.mode != zdiAnimationMode::LOOP)
                i.position = std::min(i.position, double(clip->length));
            kept.push_back(std::move(i));
        }
    s->instances = std::move(kept);
}

float AnimationService::getAnimationTime(Zendel::zdiEngineObject* object, int32_t handle)
{
    const Instance* i = find(object, handle);
    return i ? float(clipTime(i->position, i->mode, i->clip.length)) : -1.0f;
}

// The clip's own length, not divided by any playing speed. Unlike the queries by handle, it
// answers 0 and not -1 when nothing is found.
float AnimationService::getAnimationLength(Zendel::zdiEngineObject* object, const char* name)
{
    HostTiming::Scope timing;
    const ObjectState* s = state(object);
    const AnimationClip* clip = s && name ? m_catalogue.findClip(s->file, name) : nullptr;
    return clip ? clip->length : 0.0f;
}

// Host seconds and not clip time: after 2 s at speed 0.5 this gives 2, while getAnimationTime()
// gives 1.
float AnimationService::getPlayTime(Zendel::zdiEngineObject* object, int32_t handle)
{
    const Instance* i = find(object, handle);
    return i ? float(i->playTime) : -1.0f;
}

float AnimationService::getPlayRatio(Zendel::zdiEngineObject* object, int32_t handle)
{
    const Instance* i = find(object, handle);
    if (!i)
        return -1.0f;
    // A set duration measures the ratio in host time: 1 s of 4 s is 0.25. A duration of 0 counts
    // as complete, which avoids a division by zero. Without a duration the ratio is the place in
    // the clip, for a loop within its current pass.
    if (i->duration >= 0.0f)
        return i->duration > 0.0f ? float(std::min(1.0, i->playTime / i->duration)) : 1.0f;
    return float(clipTime(i->position, i->mode, i->clip.length) / i->clip.length);
}

int32_t AnimationService::getPlayCount(Zendel::zdiEngineObject* object, int32_t handle)
{
    const Instance* i = find(object, handle);
    if (!i)
        return 0;
    // Outside a loop the count is 1 while the clip runs and 2 once it is over. The position is
    // checked as well because an ENDLESS clip stands at its end without being marked as ended.
    if (i->mode != Zendel::zdiAnimationMode::LOOP || i->clip.length <= 0.0f)
        return i->ended || (i->clip.length > 0.0f && i->position >= i->clip.length) ? 2 : 1;
    // Position 5.5 in a clip of length 2 is in the third pass: floor(2.75) + 1 = 3.
    return int32_t(std::floor(i->position / i->clip.length)) + 1;
}

bool AnimationService::bindModelToNode(Zendel::zdiEngineObject* model, Zendel::zdiHandle owner, const char* node)
{
    if (!model || !m_scene.objectByHandle(owner) || !node || !*node)
        return false;
    // The binding is only recorded; binding the same model again adds a second record and leaves
    // the first.
    m_bindings.push_back({model->getId(), owner, node});
    return true;
}

float AnimationService::getAnimationWeight(Zendel::zdiEngineObject* object, int32_t handle)
{
    const Instance* i = find(object, handle);
    return i ? i->weight : -1.0f;
}

void AnimationService::setWorldSuspended(Zendel::zdiHandle worldRoot, bool suspended)
{
    m_calls.emplace_back(worldRoot, suspended);
    // This is a set and not a counter, so one resume undoes any number of suspends. The step clock
    // runs on meanwhile, so a resumed world does not catch up on the time it stood.
    if (suspended)
        m_suspended.insert(worldRoot);
    else
        m_suspended.erase(worldRoot);
}

AnimationService::RootMotion AnimationService::takeRootMotion(Zendel::zdiEngineId object)
{
    auto it = m_objects.find(object);
    if (it == m_objects.end())
        return {};
    // Hands out the sum and zeroes it in one go, so a movement is applied once even when several
    // steps lie between two takes.
    return std::exchange(it->second.motion, RootMotion{});
}

std::vector<AnimationService::Playing> AnimationService::playing(Zendel::zdiEngineId object) const
{
    std::vector<Playing> out;
    auto it = m_objects.find(object);
    if (it == m_objects.end())
        return out;
    for (const Instance& i : it->second.instances)
        out.push_back({i.handle, i.clip.name, i.layer, i.weight, float(clipTime(i.position, i.mode, i.clip.length)),
                       i.fadingOut, i.ended, i.priorities});
    return out;
}

void AnimationService::update()
{
    if (m_stepping)
        return; // an event handler asked for a step inside a step
    // A clock moved back gives a step of 0, and the last step follows it back, so time counts
    // again from the new value.
    const double dt = std::max(0.0, m_clock - m_lastStep);
    const double frameStart = m_clock - dt;
    m_lastStep = m_clock;

    // Events are gathered here in the order they are found. The sort below is stable, so of two at
    // the same moment the one pushed first goes out first, such as a loop's end before a marker at
    // time 0 of the next pass.
    std::vector<Pending> pending;
    for (auto it = m_objects.begin(); it != m_objects.end();)
    {
        EngineObject* object = m_scene.object(it->first);
        if (!object)
        {
            // Erasing yields the next entry, which is why the loop has no increment of its own.
            // Root motion not yet taken goes with the entry.
            it = m_objects.erase(it);
            continue;
        }
        if (!isWorldSuspended(object->world().getHandle()))
            advance(it->first, it->second, dt, frameStart, object->worldMatrix(), pending);
        ++it;
    }
    // Comes before the events go out, so a handler that takes the root motion also gets the share
    // from the crossings.
    stepCrossings(dt);

    // Handlers may start, stop and re-request animations: each event is
    // checked against what is still playing when its turn comes.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Pending& a, const Pending& b) { return a.time < b.time; });
    m_stepping = true;
    for (const Pending& p : pending)
    {
        if (!stillReportable(p))
            continue;
        Event e;
        e.object = p.object;
        e.event.kind = ZendelGame::gcoGameEventKind::ANIMATION;
        e.event.code = p.code;
        e.event.param0 = p.handle;
        e.event.param1 = Zendel::zdiAnimationEventTimeParam(float(p.time));
        e.marker = p.marker;
        // The oldest half goes at once when the record is full, so an event
        // costs a constant time on average.
        if (m_events.size() >= 2 * kEventRecordLimit)
            m_events.erase(m_events.begin(), m_events.begin() + ptrdiff_t(kEventRecordLimit));
        // With a limit of 1024, the 2049th event finds 2048 recorded, drops the oldest 1024 and
        // leaves 1025.
        m_events.push_back(e);
        if (m_sink)
        {
            // The marker text is set only in this copy. It points into the pending list, which
            // dies with this call, so the recorded event keeps the name as its own string instead.
            ZendelGame::gcoGameEvent sent = e.event;
            if (p.code == zdiAnimationEventCode::MARKER)
                sent.param2 = reinterpret_cast<intptr_t>(p.marker.c_str());
            // The actor's handling of the event is the game's work.
            HostTiming::GameCall game;
            // The loop holds only values from the pending list, so a handler may start, stop or
            // bind animations here without upsetting it.
            m_sink(p.object, sent);
        }
    }
    m_stepping = false;
}

void AnimationService::stepCrossings(double dt)
{
    for (CrossController* crossing : m_scene.crossControllers())
    {
        EngineObject* owner = m_scene.objectByHandle(crossing->owner());
        // In a suspended world a crossing neither takes a character nor moves on.
        if (!owner || isWorldSuspended(owner->world().getHandle()))
            continue;
        const float* ownerAt = owner->getPosition();
        const CrossController::Point centre = {ownerAt[0], ownerAt[1], ownerAt[2]};
        if (crossing->awaitsCrosser())
        {
            // The nearest animated object (a character bound to its
            // animations) it can carry; the first made of two as near.
            Zendel::zdiEngineId nearest = 0;
            CrossController::Point nearestAt{};
            float best = 0.0f;
            for (const auto& [id, state] : m_objects)
            {
                EngineObject* object = m_scene.object(id);
                // The owner itself, objects of another world and entries without an animation
                // file, such as those made for lip sync alone, cannot be taken.
                if (!object || object == owner || state.file.empty() || &object->world() != &owner->world())
                    continue;
                const float* p = object->getPosition();
                const CrossController::Point at = {p[0], p[1], p[2]};
                if (!crossing->canCarry(at, centre))
                    continue;
                // Squared distance on the ground plane, which is enough to compare: offsets (3, 4)
                // give 25 and beat (0, 6) with 36. Height plays no part in this ranking.
                const float dx = at[0] - centre[0], dy = at[1] - centre[1];
                const float distance = dx * dx + dy * dy;
                // An id of 0 means none found yet. The map runs in rising order of ids and the
                // test is strict, so on a tie the lower id stays.
                if (nearest == 0 || distance < best)
                {
                    nearest = id;
                    nearestAt = at;
                    best = distance;
                }
            }
            crossing->takeCrosser(nearest, nearestAt, centre);
        }
        // Read before the crossing advances, so that this step's move goes to the character it
        // carried when the step began.
        const Zendel::zdiEngineId crosser = crossing->crosser();
        const CrossController::Point move = crossing->advance(dt);
        auto carried = m_objects.find(crosser);
        if (crosser == 0 || carried == m_objects.end())
            continue;
        // Only the world share grows; the motion in the object's own frame does not contain what a
        // crossing adds.
        for (int axis = 0; axis < 3; ++axis)
            carried->second.motion.world[static_cast<size_t>(axis)] += move[static_cast<size_t>(axis)];
    }
}

// The instance is looked up again by its handle, since handlers of earlier events may have removed
// it, and a stored pointer could be stale by then.
bool AnimationService::stillReportable(const Pending& p)
{
    EngineObject* object = m_scene.object(p.object);
    const Instance* i = object ? find(object, p.handle) : nullptr;
    // An end is reported for an animation that ended, even when the same
    // step's events have started to blend it out.
    return i && (p.code == zdiAnimationEventCode::ENDED || !i->fadingOut);
}

// Ages each instance of one object over the step in turn: weight, start event, clip position, then
// markers and ends. Its movement is summed per layer, and the layers are blended into the object's
// root motion at the end.
void AnimationService::advance(Zendel::zdiEngineId id, ObjectState& s, double stepTime, double stepStart,
                               const std::array<float, 16>& world, std::vector<Pending>& pending)
{
    struct Layer
    {
        double weight = 0.0;
        double forward = 0.0; // weighted root motion along +y
        double turn = 0.0;
        const Instance* newest = nullptr; // the newest not blending out, else the newest
    };
    // Sorted by layer number, because the blending below must run from the lowest layer up.
    std::map<int32_t, Layer> layers;

    for (Instance& i : s.instances)
    {
        // An animation started since the last step plays from its start.
        const double start = std::max(stepStart, i.startedAt);
        // In a step from 10.0 to 10.1, an animation asked for at 10.04 plays 0.06 s. One whose
        // start lies after the step's end plays nothing.
        const double dt = std::max(0.0, stepStart + stepTime - start);

        // Blend weight.
        // A blend-out runs from the moment it was asked for, as the
        // animation that replaces it blends in from then: their weights
        // stay complementary.
        if (i.fadingOut)
            i.weight = std::max(
                0.0f, i.weight - float(std::max(0.0, stepStart + stepTime - std::max(start, i.fadeFrom))) * i.fadeRate);
        else if (i.weight < 1.0f)
            i.weight = std::min(1.0f, i.weight + float(dt) * i.fadeRate);

        // A fading instance still moves on and adds to the root motion, but it raises no new
        // events. If it is replaced before its first step, it does not report a start either.
        const bool reporting = !i.fadingOut;
        if (reporting && !i.startReported)
        {
            i.startReported = true;
            pending.push_back({start, id, zdiAnimationEventCode::STARTED, i.handle, {}});
        }

        // How far the clip goes this step, and whether it ends.
        const double length = i.clip.length;
        const bool loops = i.mode == zdiAnimationMode::LOOP;
        const double p0 = i.position;
        double p1 = p0;
        double played = 0.0;
        bool endsNow = false;
        if (!i.ended)
        {
            // Both limits are in host seconds: from 1.5 to the end of a clip of length 2 at speed
            // 0.5 takes 1.0 s. Infinity stands for no limit and avoids a division by a speed of 0.
            const double untilClipEnd = i.speed > 0.0f ? std::max(0.0, (length - p0) / i.speed) : HUGE_VAL;
            const double untilDurationEnd =
                i.duration >= 0.0f ? std::max(0.0, double(i.duration) - i.playTime) : HUGE_VAL;
            // Only NORMAL can end at the clip's end; the other modes end by their duration alone.
            // On a tie the clip's end wins, so the position is set exactly to the length below.
            const bool endsAtClipEnd = i.mode == zdiAnimationMode::NORMAL && untilClipEnd <= untilDurationEnd;
            const double limit = endsAtClipEnd ? untilClipEnd : untilDurationEnd;
            endsNow = limit <= dt;
            // Only the part of the step before the end is played: with 0.04 s left in a step of
            // 0.1 s, the end is dated 0.04 s after the start.
            played = std::min(dt, limit);
            p1 = p0 + played * i.speed;
            // Landing exactly on the end, not a rounding short of it, so
            // that a marker at the end is passed.
            if (!loops && (p1 >= length || (endsNow && endsAtClipEnd)))
                p1 = length;
        }
        const double clipAdvance = p1 - p0;

        // Markers passed: [p0, p1), and the clip's very end when it is
        // reached now. A loop reports each end it reaches, (p0, p1], before
        // the markers of the pass that follows.
        if (reporting && clipAdvance > 0.0 && (loops || !i.clip.markers.empty()))
        {
            const double firstLoop = loops ? std::floor(p0 / length) : 0.0;
            const double lastLoop = loops ? std::floor(p1 / length) : 0.0;
            // The cap limits only the reports; the position still covers the whole distance.
            for (double loop = firstLoop; loop <= lastLoop && loop - firstLoop < kMaxLoopsPerStep; loop += 1.0)
            {
                const double end = loop * length;
                // Going from 1.9 to 2.1 in a clip of length 2 at speed 1, the pass ends at 0.1 s,
                // and a marker at 0.05 follows at 0.15 s. An end that is also the animation's last
                // is left out here, because it is reported further down.
                if (loops && end > p0 && end <= p1 && !(endsNow && end == p1))
                    pending.push_back({start + (end - p0) / i.speed, id, zdiAnimationEventCode::ENDED, i.handle, {}});
                for (const AnimationMarker& m : i.clip.markers)
                {
                    const double at = loop * length + m.time;
                    // The range leaves out its upper end so that a marker on a step's border is
                    // not reported twice. A marker at the very end of a clip that does not loop
                    // needs this exception, and it fires once, since a held clip no longer
                    // advances.
                    const bool reachedEnd = !loops && at == p1 && p1 >= length;
                    if (at >= p0 && (at < p1 || reachedEnd))
                        pending.push_back(
                            {start + (at - p0) / i.speed, id, zdiAnimationEventCode::MARKER, i.handle, m.name});
                }
            }
        }
        i.position = p1;
        // Counts the time played and not the clip distance, so it grows on while an ENDLESS clip
        // stands at its end.
        i.playTime += played;
        if (endsNow)
        {
            i.ended = true;
            if (reporting)
                pending.push_back({start + played, id, zdiAnimationEventCode::ENDED, i.handle, {}});
        }

        // An animation that reached its end holds its pose but no longer
        // claims the root: the layers below move the object again. Held at
        // full weight over the legs, an ended swing would otherwise pin a
        // character to the spot until something else played on its layer.
        if (i.ended && clipAdvance <= 0.0)
            continue;
        Layer& layer = layers[i.layer];
        // Weights add up within a layer: at weight 0.25, clip speed 200 and an advance of 0.1, an
        // instance adds 5 to the forward sum.
        layer.weight += i.weight;
        layer.forward += double(i.weight) * i.clip.speed * clipAdvance;
        layer.turn += double(i.weight) * i.clip.turn * clipAdvance;
        // Instances come from oldest to newest, so a later one takes the place, unless it is
        // fading out and the one held is not. Its priorities decide whether the layer claims the
        // legs.
        if (!layer.newest || !i.fadingOut || layer.newest->fadingOut)
            layer.newest = &i;
    }

    // Layers from the lowest up; one that claims the legs replaces what lies
    // below in the measure of its weight.
    double forward = 0.0;
    double turn = 0.0;
    for (const auto& [index, layer] : layers)
    {
        if (layer.weight <= 0.0 || !layer.newest ||
            layer.newest->priorities[Zendel::zdiAnimationBodyPart::LEGS] <= Zendel::zdiAnimationPriority::NONE)
            continue;
        const double w = std::min(1.0, layer.weight);
        // Dividing by the layer's weight gives its mean movement. With 10 from below and a layer
        // of weight 0.25 whose sum is 1, the mean is 4 and the result 10 * 0.75 + 4 * 0.25 = 8.5.
        forward = forward * (1.0 - w) + layer.forward / layer.weight * w;
        turn = turn * (1.0 - w) + layer.turn / layer.weight * w;
    }
    // Must wait until the layers are blended, because their newest pointers lead into the list
    // that this call shortens.
    removeFaded(s);

    // The object's forward axis in the world: its first row (the game's
    // actors face along their x axis), unscaled.
    const double ax = world[0], ay = world[1], az = world[2];
    const double scale = std::sqrt(ax * ax + ay * ay + az * az);
    RootMotion& m = s.motion;
    m.local[1] += float(forward);
    m.turn += float(turn);
    // A degenerate matrix gives no direction to divide by; the movement in the object's own frame
    // and the turn are counted all the same.
    if (scale > 0.0)
    {
        m.world[0] += float(forward * ax / scale);
        m.world[1] += float(forward * ay / scale);
        m.world[2] += float(forward * az / scale);
    }
}
} // namespace ZendelHost

namespace ZendelHost
{
bool AnimationService::createAnimationController(Zendel::zdiEngineObject* object, const char* animSetFile,
                                                 const char* treeId, int32_t)
{
    if (!object || !animSetFile || !*animSetFile)
        return false;
    // Recorded before the binding is tried, so the list also holds attempts that fail for want of
    // the file.
    m_controllerCalls.push_back(std::string("create ") + animSetFile);
    if (!bindObject(object->getId(), animSetFile))
        return false;
    // Stored only after a successful bind; after a failed one the earlier tree stays.
    m_trees[object->getId()] = treeId ? treeId : "";
    return true;
}

void AnimationService::releaseObjectAnimations(Zendel::zdiEngineObject* object)
{
    if (!object)
        return;
    m_controllerCalls.push_back("release");
    // The empty name cannot be refused, and the entry it leaves keeps the object from picking up
    // its model's animations again.
    bindObject(object->getId(), std::string());
    m_trees.erase(object->getId());
}

bool AnimationService::setEffectAnimation(Zendel::zdiEngineObject* object, int32_t index)
{
    EngineObject* made = object ? m_scene.object(object->getId()) : nullptr;
    if (!made || made->sourceFile().empty() || index < 0)
        return false;
    // Setting an index again, even the same one, restarts it from the present clock.
    m_effects[made->getId()] = EffectAnimation{index, m_clock};
    return true;
}

const AnimationService::EffectAnimation* AnimationService::effectAnimation(Zendel::zdiEngineId object)
{
    if (!m_scene.object(object))
    {
        // The step does not clear this map, so the entry of an object that is gone is dropped
        // here, when it is asked for. That is why this query is not const.
        m_effects.erase(object);
        return nullptr;
    }
    const auto it = m_effects.find(object);
    return it == m_effects.end() ? nullptr : &it->second;
}

std::string AnimationService::animationTree(Zendel::zdiEngineId object) const
{
    auto it = m_trees.find(object);
    return it == m_trees.end() ? std::string() : it->second;
}
int32_t AnimationService::getAnimationHandle(Zendel::zdiEngineObject* object)
{
    return object ? static_cast<int32_t>(object->getId()) : 0;
}

void AnimationService::setIKEnabled(int32_t animationHandle, const char* bones, bool enabled)
{
    // A null bone name is kept under the empty name, and a later switch for the same pair
    // overwrites the earlier one.
    m_ikSwitches[{animationHandle, bones ? bones : ""}] = enabled;
}

const bool* AnimationService::ikEnabled(int32_t animationHandle, const std::string& bones) const
{
    const auto found = m_ikSwitches.find({animationHandle, bones});
    // Null means never switched, which a plain bool could not tell from switched off. The pointer
    // leads to the stored value, so it shows later switches of the same pair.
    return found == m_ikSwitches.end() ? nullptr : &found->second;
}
} // namespace ZendelHost
