// The effect kinds that show something on an actor, launched from entries of
// an effects library on a real character: what each makes in the host
// (model, light, particles, lightning, vibration, footstep sound), where it
// hangs, and that it is gone once the effect ends.
#include "PlayGame/EffectKindFixture.h"

#include "Interfaces/zdiEngineObject.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLight.h"
#include "Play/PlayGame/EffectKinds/pgmEffectParticleSystem.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSet.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectFootstep.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTrail.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVibration.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "hostLibrarySource.h"

#include <cmath>
#include <functional>
#include <string>

using namespace ZendelGame;
using ZendelHost::EffectObject;

namespace
{
// Entry durations and vibration fades are counted in frames of a thirtieth of a second, while a
// lightning startup is in seconds: a duration of 6 is 0.2 s, a startup of 0.1 is three frames. The
// tests lean on what is left out too. fx_model has no duration and lasts as long as its clip,
// fx_arc_unmade has no file so no arc can be made, and fx_sparks_short has neither a duration nor
// canBeInfinite. Changing a number here shifts the frame counts the tests wait for.
const char* const kAttachedKindsEffects = R"({
  "library": "library_effects.zli",
  "pliEffectLibrary": { "effects": {
    "fx_model": { "effects": [
      { "$type": "graphicModel", "onSelf": true, "filename": "fx/fxm_burst.mdl", "attachNode": "Bip01-Spine",
        "referenceNode": "CHA", "translation": [0.0, 0.0, 5.0] } ] },
    "fx_trail": { "effects": [
      { "$type": "trail", "onSelf": true, "filename": "fx/fxm_trail_slash.pgz", "duration": 6.0 } ] },
    "fx_light": { "effects": [
      { "$type": "light", "onSelf": true, "attachNode": "Bip01-Spine", "duration": 6.0, "color": [255.0, 51.0, 0.0],
        "intensity": 3.0, "type": "SPOT", "shadowType": "NONE" } ] },
    "fx_particles": { "effects": [
      { "$type": "particleSystem", "onSelf": true, "filename": "fx/spark", "attachNode": "Bip01-Spine",
        "duration": 6.0, "canBeInfinite": true, "axeDirection": "Y", "translation": [1.0, 2.0, 3.0] } ] },
    "fx_lightning": { "effects": [
      { "$type": "lightningSystem", "onSelf": true, "filename": "fx/arc.pgz", "duration": 6.0,
        "startup": { "type": "ALPHA_BLEND", "duration": 0.1 },
        "startNode": { "attachActor": "FROM", "attachNode": "Bip01-R-Hand" },
        "endNode": { "attachActor": "OWNER", "attachNode": "Bip01-Spine" } } ] },
    "fx_vibration": { "effects": [
      { "$type": "vibration", "onSelf": true, "duration": 6.0, "lowFreq": 0.5, "hiFreqOn": true,
        "fadeInTime": 1.5, "fadeOutTime": 1.5, "interruption": true } ] },
    "fx_footstep": { "effects": [
      { "$type": "footstep", "onSelf": true, "duration": 6.0, "type": "RUN", "forceMaterial": "GRASS",
        "interruption": true } ] },
    "fx_arc_grow": { "effects": [
      { "$type": "lightningSystem", "onSelf": true, "filename": "fx/arc.pgz", "duration": 30.0,
        "startup": { "type": "PROGRESSIVE", "duration": 0.1 },
        "startNode": { "attachActor": "FROM", "attachNode": "Bip01-R-Hand" },
        "endNode": { "attachActor": "OWNER", "attachNode": "Bip01-Spine" } } ] },
    "fx_arc_unmade": { "effects": [
      { "$type": "lightningSystem", "onSelf": true, "duration": 30.0,
        "startNode": { "attachActor": "FROM", "attachNode": "Bip01-R-Hand" },
        "endNode": { "attachActor": "OWNER", "attachNode": "Bip01-Spine" } } ] },
    "fx_sound": { "effects": [
      { "$type": "sound", "onSelf": true, "filename": "sfx/impacts.bnk", "soundname": "hit" } ] },
    "fx_sparks_short": { "effects": [
      { "$type": "particleSystem", "onSelf": true, "filename": "fx/spark", "attachNode": "Bip01-Spine" } ] }
  } }
})";

// The race "men" is the one SetUp gives the hero, and the lookup goes race, then material, then
// kind of step. This single entry answers a run on grass; ice has none, which is the silent case
// of the footstep test.
const char* const kAttachedKindsFootsteps = R"({
  "library": "footstep_library.zli",
  "pliFootstepLibrary": { "characters": {
    "men": { "materials": [ { "id": 3, "footsteps": [
      { "id": 0, "soundKey": "step_run_grass", "soundBank": "footsteps" } ] } ] }
  } }
})";

// The model's own animation lasts a quarter of a second.
const char* const kAttachedKindsAnimations = R"({
  "file": "fx/fxm_burst.zas",
  "clips": { "burst": { "length": 0.25 } }
})";

// Loads the libraries above into the base fixture's manager and gives each test one hero with a
// controller. Tests launch an entry by name through the controller when they only watch the host,
// or through launchEntry when they need the effect object itself. They then move time with
// frameStep and compare the host's records with the entry. The host's vibration and sound logs
// keep what has ended, so counts taken from them grow within a test.
class EffectAttachedKindsTest : public ZendelTest::EffectKindTest
{
protected:
    // A fatal failure in here keeps the test body from running, so the tests use the hero and the
    // libraries without checking them again.
    void SetUp() override
    {
        // The base comes first: character(), m_builder and m_manager used below are its own.
        EffectKindTest::SetUp();
        hero = character("Hero");
        // The race picks the footstep set, and a trail is refused on a character without a
        // definition, so the hero needs one before anything is launched.
        auto* definition = m_builder.create<pliCharacter>();
        definition->race.assign("men");
        hero->setCharacterElement(definition);
        ASSERT_TRUE(loadSource(kAttachedKindsEffects, "effects.json"));
        ASSERT_TRUE(loadSource(kAttachedKindsFootsteps, "footsteps.json"));
        // The clip length is what ends fx_model: 0.25 s is seven and a half frames, so it still
        // shows after the two frames the first test waits.
        ASSERT_TRUE(host.animation().catalogue().loadText(kAttachedKindsAnimations, "fx.json"))
            << host.animation().catalogue().error();
        // A step is heard for a third of a second.
        host.sound().setLength("footsteps", "step_run_grass", 0.3);
        // The helpers and tests call through this controller without a null check.
        ASSERT_NE(pgmGetEffectController(hero), nullptr);
    }
    // Compiles the JSON text into a binary library image in memory and hands that to the manager,
    // so the entries take the same path as a loaded library. Returns false if either stage fails.
    bool loadSource(const char* text, const char* name)
    {
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        const bool compiled = source.compile(text, name, file);
        // Reports the compiler's message but doesn't leave the function; the caller's ASSERT does
        // the stopping.
        EXPECT_TRUE(compiled) << source.error();
        // The && keeps an image that failed to compile from reaching the manager.
        return compiled && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }
    // One frame: the clock moves, the host animates, the effects step.
    void frameStep()
    {
        // The clock moves first so that the animations and then the effects work at the new time.
        // In another order an effect would see the animation state of the frame before.
        host.advanceTime(1.0 / 30.0);
        host.animation().update();
        step();
    }
    // Steps until the entry has no unfinished effect (at most `frames`).
    int framesUntilGone(const char* entry, int frames)
    {
        // The check comes before the step, so an entry already gone gives 0. Nothing is checked
        // after the last step: an effect that ends exactly in step `frames` gives -1, so callers
        // should pass a generous limit.
        for (int i = 0; i < frames; ++i)
        {
            if (!pgmGetEffectController(hero)->hasEffectNamed(entry))
                return i;
            frameStep();
        }
        return -1;
    }
    // The first effect of the entry launched by the hero on itself, before
    // the manager's next update activates it.
    pgmEffect* launchEntry(const char* entry, const pgmAttackResult* result = nullptr)
    {
        // An unknown name fails the test here and returns null. ASSERT can't be used in a function
        // that returns a value, so each caller asserts on the pointer.
        const pliEffectLibraryEntry* definition = pliEffectLibrary::findEntry(entry);
        EXPECT_NE(definition, nullptr) << entry;
        if (!definition)
            return nullptr;
        // The hero is the source; the entries are onSelf, so he also carries the effect, even when
        // a result below brings in another character as target.
        pgmEffectContext context(hero);
        // The blow's result comes with its target; the effect shows on the hero.
        if (result)
            context.getTarget() = pgmEffectSource(character("Struck"), *result);
        pgmEffectContainer* container = effects->launchEffect(definition, context, -1, true);
        // A launch may give no container, or one in which no effect was bound; both come back as
        // null.
        if (!container || container->getEntryCount() == 0)
            return nullptr;
        // The entry is a set: its first child is the kind under test.
        pgmEffect* effect = container->getEntry(0).effect;
        // Falls back to the effect itself if it is no set or the set is empty, so the result is
        // non-null whenever the container's first entry is.
        auto* set = gcoInstanceAs<pgmEffectSet>(effect);
        return set && set->getChildCount() > 0 ? set->getChild(0) : effect;
    }
    // Destroyed objects drop out of this list. A test that must look at how an object ended keeps
    // its handle and asks effectObject(), which still answers after destruction.
    std::vector<const EffectObject*> live(EffectObject::Kind kind) { return host.scene().liveEffectObjects(kind); }
    Zendel::zdiSceneNode heroNode() { return hero->getSceneNode(); }

    // Made anew in each SetUp by the fixture's character(); this class doesn't free it.
    pgmGAcCharacter* hero = nullptr;
};

// The cases run one after another on the same hero and host, so each must leave nothing behind
// before the next starts. The vibration and sound cases expect exactly one record in logs that are
// never cleared here, so a new case that shakes or plays a sound would break them.
TEST_F(EffectAttachedKindsTest, EachKindShowsInTheHostWhileItRunsAndGoesWhenItEnds)
{
    // Both checks are read at the moment they are called: shows once, two frames after the launch,
    // and gone repeatedly until it holds.
    struct Case
    {
        const char* entry;
        std::function<bool()> shows;
        std::function<bool()> gone;
    };
    auto& scene = host.scene();
    const Case cases[] = {
        {"fx_model",
         [&]
         {
             // The entry's ".mdl" is asked of the host as ".pgz". Element 14 of the local matrix
             // is the z translation, the 5.0 of the entry's [0, 0, 5].
             auto models = live(EffectObject::Kind::Model);
             return models.size() == 1 && models[0]->file == "fx/fxm_burst.pgz" &&
                    scene.attachment(models[0]->node).attachedTo == heroNode() &&
                    scene.attachment(models[0]->node).bone == "Bip01-Spine" &&
                    scene.attachment(models[0]->node).local[14] == 5.0f;
         },
         [&] { return live(EffectObject::Kind::Model).empty(); }},
        {"fx_trail",
         [&]
         {
             // The entry names no attach node, so the neck comes from the trail kind itself.
             auto models = live(EffectObject::Kind::Model);
             // A trail keeps its file as given and hangs at the neck.
             return models.size() == 1 && models[0]->file == "fx/fxm_trail_slash.pgz" &&
                    scene.attachment(models[0]->node).bone == "Bip01_Neck-node";
         },
         [&] { return live(EffectObject::Kind::Model).empty(); }},
        {"fx_light",
         [&]
         {
             // A light has to appear twice, as a live scene node and in the renderer's list, under
             // the same handle. Its end must clear both.
             auto lights = live(EffectObject::Kind::Node);
             return lights.size() == 1 && lights[0]->type == "LIGHTNODE" && lights[0]->lightEnabled &&
                    host.render().lights().size() == 1 && host.render().lights()[0] == lights[0]->handle;
         },
         [&] { return live(EffectObject::Kind::Node).empty() && host.render().lights().empty(); }},
        {"fx_particles",
         [&]
         {
             // The entry's "fx/spark" has no extension and gets ".pgz". Emitting is checked apart
             // from being live, because a system that is ending stays live with its emission off.
             auto particles = live(EffectObject::Kind::Particles);
             return particles.size() == 1 && particles[0]->emitting && particles[0]->file == "fx/spark.pgz" &&
                    particles[0]->name == "[Effect]_fx0_" && scene.attachment(particles[0]->node).bone == "Bip01-Spine";
         },
         [&] { return live(EffectObject::Kind::Particles).empty(); }},
        {"fx_lightning",
         [&]
         {
             // The arc refers to its ends by handle, so the two points must exist beside it, start
             // first and end second, and all three must go together.
             auto arcs = live(EffectObject::Kind::Lightning);
             auto points = live(EffectObject::Kind::Point);
             return arcs.size() == 1 && points.size() == 2 && arcs[0]->start == points[0]->handle &&
                    arcs[0]->end == points[1]->handle && !arcs[0]->alphas.empty();
         },
         [&] { return live(EffectObject::Kind::Lightning).empty() && live(EffectObject::Kind::Point).empty(); }},
        {"fx_vibration",
         [&]
         {
             // Frames become seconds: a fade of 1.5 is 0.05 s, and the duration of 6 is 0.2 s, of
             // which the two fades leave 0.2 - 0.05 - 0.05 = 0.1 s to sustain. The tolerance
             // absorbs float rounding.
             const auto& all = host.vibrations().vibrations();
             return all.size() == 1 && host.vibrations().isFelt(all[0].handle) && all[0].emitter == hero->getHandle() &&
                    all[0].record.highFrequency && std::fabs(all[0].record.fadeIn - 0.05f) < 1e-6f &&
                    std::fabs(all[0].record.sustain - 0.1f) < 1e-6f && !all[0].record.endless;
         },
         [&]
         {
             // The record stays in the log after the end. stoppedAt is negative until something
             // stops the vibration, so 0 or more shows that it was cut.
             const auto& all = host.vibrations().vibrations();
             return all.size() == 1 && all[0].stoppedAt >= 0.0 && !host.vibrations().isFelt(all[0].handle);
         }},
        {"fx_footstep",
         [&]
         {
             // The step lasts 0.3 s, so it is still playing after two frames.
             const auto& sounds = host.sound().sounds();
             return sounds.size() == 1 && sounds[0].event == "step_run_grass" && sounds[0].node == heroNode() &&
                    host.sound().isSoundPlaying(sounds[0].handle);
         },
         [&]
         {
             // The effect ends after 0.2 s, before the sound's own 0.3 s are over. With
             // interruption on, the effect has to cut it, and that sets the stop time.
             const auto& sounds = host.sound().sounds();
             return sounds.size() == 1 && sounds[0].stopped >= 0.0;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        // The launch only queues the effect; the manager's next update activates it. Two frames
        // are enough for it to show and still short of the six frames the timed entries last.
        pgmGetEffectController(hero)->launchNamedEffect(c.entry);
        frameStep();
        frameStep();
        EXPECT_TRUE(c.shows());
        // Ninety frames are 3 s, far more than any entry used here, so -1 means an effect that
        // never ended.
        EXPECT_GE(framesUntilGone(c.entry, 90), 0);
        // What lingers after the effect counts as finished (a light's last
        // update, dying particles) goes soon after.
        for (int i = 0; i < 60 && !c.gone(); ++i)
            frameStep();
        // Asked again after the loop, which also leaves when its sixty frames run out without
        // success.
        EXPECT_TRUE(c.gone());
        // Every call named a live object of the right kind.
        EXPECT_TRUE(scene.effectFaults().empty());
        EXPECT_EQ(host.render().lightFaults(), 0);
    }
}

TEST_F(EffectAttachedKindsTest, AMissedBlowHangsTheObjectWhereItWentNotAtTheNamedNode)
{
    // Both results carry the same impact position and differ in their code alone, so the code must
    // be what decides where the object hangs.
    pgmAttackResult missed;
    missed.resultCode = kAttachedMissCode;
    missed.impactPosition[0] = 40.0f;
    missed.impactPosition[1] = -10.0f;
    missed.impactPosition[2] = 120.0f;
    pgmAttackResult landed = missed;
    landed.resultCode = 0;
    // atPoint says which placement is expected: the impact position, or the node the entry names.
    struct Case
    {
        const char* entry;
        EffectObject::Kind kind;
        const pgmAttackResult* result;
        bool atPoint;
    };
    // The landed case is the counterpart to the first: same entry and same position, yet the
    // particles stay on the spine.
    for (const Case& c : {Case{"fx_particles", EffectObject::Kind::Particles, &missed, true},
                          Case{"fx_particles", EffectObject::Kind::Particles, &landed, false},
                          Case{"fx_model", EffectObject::Kind::Model, &missed, true},
                          Case{"fx_light", EffectObject::Kind::Node, &missed, true}})
    {
        SCOPED_TRACE(std::string(c.entry) + (c.atPoint ? " missed" : " landed"));
        pgmEffect* effect = launchEntry(c.entry, c.result);
        ASSERT_NE(effect, nullptr);
        frameStep();
        auto made = live(c.kind);
        ASSERT_EQ(made.size(), 1u);
        // Copied before the effect stops, so the checks below don't depend on the object staying
        // alive.
        const ZendelHost::ModelAttachment hung = host.scene().attachment(made[0]->node);
        // Even after a miss the object hangs from the hero's own node; only the bone is dropped.
        EXPECT_EQ(hung.attachedTo, heroNode());
        if (c.atPoint)
        {
            // With no bone, the position is exactly the impact point. The particles entry has a
            // translation of [1, 2, 3], and it doesn't show up in this value.
            EXPECT_EQ(hung.bone, "");
            EXPECT_EQ(hung.position, (ZendelHost::Vec3{40.0f, -10.0f, 120.0f}));
        }
        else
            EXPECT_EQ(hung.bone, "Bip01-Spine");
        // The zero-length step lets the manager finish the stop without moving its time. The
        // object must be gone here, since the next case expects exactly one of its kind.
        effect->stop();
        step(0.0f);
        EXPECT_TRUE(live(c.kind).empty());
    }
}

TEST_F(EffectAttachedKindsTest, WithDecorationOffNothingIsShown)
{
    // The switch is static and outlives this test. It is turned back on before the checks, and
    // nothing between the two calls can return early, so a failure doesn't leave later tests
    // without decoration.
    pgmEffectManager::setDecorationEnabled(false);
    // Lightning and sound entries aren't launched, so this test says nothing about them.
    for (const char* entry : {"fx_model", "fx_trail", "fx_light", "fx_particles", "fx_vibration", "fx_footstep"})
        pgmGetEffectController(hero)->launchNamedEffect(entry);
    // Three frames are fewer than any of these effects last, so whatever had been shown would
    // still be there to find.
    for (int i = 0; i < 3; ++i)
        frameStep();
    pgmEffectManager::setDecorationEnabled(true);
    for (auto kind : {EffectObject::Kind::Model, EffectObject::Kind::Node, EffectObject::Kind::Particles})
        EXPECT_TRUE(live(kind).empty());
    // These two logs keep ended records as well, so empty means that nothing was started at all,
    // not merely that it stopped.
    EXPECT_TRUE(host.vibrations().vibrations().empty());
    EXPECT_TRUE(host.sound().sounds().empty());
}

TEST_F(EffectAttachedKindsTest, ParticlesWithoutEndCountAsDoneAtOnceAndLastTheirOwnLength)
{
    // The host's length for the file stands in for a duration: 0.5 s is fifteen frames. It also
    // sets how long the last particles live in the second half.
    host.scene().setParticleLength("fx/spark.pgz", 0.5f);
    // Not endless, no duration: finished for its container from its start.
    pgmEffect* effect = launchEntry("fx_sparks_short");
    ASSERT_NE(effect, nullptr);
    frameStep();
    // Started and finished hold together: the effect runs, but its container need not wait for it.
    // The end timer takes the 0.5 s the host reports for the file.
    EXPECT_EQ(effect->getState(), pgmEffect::kStarted);
    EXPECT_TRUE(effect->isFinished());
    EXPECT_FLOAT_EQ(effect->getEndTimer(), 0.5f);
    // Clears the first system away, since the second half expects a single live one.
    effect->stop();
    step(0.0f);

    // Endless with a duration of 6 frames: at its end the emission stops and
    // the effect waits for the live particles before the system is cut.
    auto* particles = gcoInstanceAs<pgmEffectParticleSystem>(launchEntry("fx_particles"));
    ASSERT_NE(particles, nullptr);
    frameStep();
    ASSERT_EQ(live(EffectObject::Kind::Particles).size(), 1u);
    // Kept because the object leaves the live list once destroyed, and its flags are read after
    // that.
    const Zendel::zdiHandle handle = live(EffectObject::Kind::Particles)[0]->handle;
    EXPECT_FALSE(particles->isFinished());
    int frames = 0;
    // The limit of thirty frames only guards against an effect that never begins to stop; its
    // duration is 6.
    while (!particles->isStopping() && frames++ < 30)
        frameStep();
    ASSERT_TRUE(particles->isStopping());
    const EffectObject* record = host.scene().effectObject(handle);
    // The phase between the end of emission and the removal: no new particles, but the system is
    // neither cut nor destroyed, so those in the air finish. The effect's state stays kStarted,
    // which is why isStopping() is asked separately.
    EXPECT_FALSE(record->emitting);
    EXPECT_FALSE(record->cut);
    EXPECT_FALSE(record->destroyed);
    EXPECT_EQ(particles->getState(), pgmEffect::kStarted);
    // Half a second later the particles are gone and the system with them.
    for (int i = 0; i < 20 && !host.scene().effectObject(handle)->destroyed; ++i)
        frameStep();
    // Twenty frames are about 0.67 s and cover the 0.5 s of remaining particles. The system is cut
    // first and destroyed too, not just left with its emission off.
    EXPECT_TRUE(host.scene().effectObject(handle)->cut);
    EXPECT_TRUE(host.scene().effectObject(handle)->destroyed);
}

TEST_F(EffectAttachedKindsTest, ParticlesStoppedBeforeTheyRunStopAtOnce)
{
    pgmEffect* effect = launchEntry("fx_particles");
    ASSERT_NE(effect, nullptr);
    // No frame has run since the launch, so no system exists and there are no particles to wait
    // for. The request succeeds and the effect goes without the waiting phase of the test above.
    EXPECT_TRUE(effect->requestStop(pgmEffect::kStopContainerEndNow));
    frameStep();
    EXPECT_FALSE(runsOn(hero, effect));
    EXPECT_TRUE(live(EffectObject::Kind::Particles).empty());
}

// An effect is held, and so cut at its end, if interruption is set or its duration is negative.
// Otherwise it has done its work once the vibration starts.
TEST_F(EffectAttachedKindsTest, AOneShotVibrationEndsItsEffectAndRunsOutWhileAHeldOneIsCut)
{
    struct Case
    {
        bool interruption;
        float duration;
        bool cutAtEnd;
    };
    for (const Case& c : {Case{false, 6.0f, false}, Case{false, -1.0f, true}, Case{true, 6.0f, true}})
    {
        SCOPED_TRACE(testing::Message() << "interruption " << c.interruption << " duration " << c.duration);
        auto* definition = make<pliEffectVibration>(c.duration);
        definition->interruption = c.interruption;
        // The two fades of 3 frames fill the whole duration of 6, so the timed envelope lasts 0.2
        // s, well beyond the two frames after which the one-shot case is checked.
        definition->fadeInTime = 3.0f;
        definition->fadeOutTime = 3.0f;
        pgmEffectContainer* container = launch(definition, hero, hero);
        ASSERT_NE(container, nullptr);
        pgmEffect* effect = container->getEntry(0).effect;
        frameStep();
        // The log grows by one with each case, so the newest record is the one of this launch.
        const uint32_t handle = host.vibrations().vibrations().back().handle;
        EXPECT_EQ(host.vibrations().vibrations().back().record.endless, c.duration < 0.0f);
        EXPECT_TRUE(host.vibrations().isFelt(handle));
        if (!c.cutAtEnd)
        {
            // Ended with its start; the pad still shakes for its envelope.
            frameStep();
            // The pointer serves only as an identity here: the effect may already have been
            // released, so don't read from it.
            EXPECT_FALSE(runsOn(hero, effect));
            EXPECT_LT(host.vibrations().find(handle)->stoppedAt, 0.0);
            EXPECT_TRUE(host.vibrations().isFelt(handle));
        }
        else
        {
            EXPECT_EQ(effect->getState(), pgmEffect::kStarted);
            // The third case has run one frame of its six, so the cut comes from this end and not
            // from the duration running out.
            end(container);
            EXPECT_GE(host.vibrations().find(handle)->stoppedAt, 0.0);
            EXPECT_FALSE(host.vibrations().isFelt(handle));
        }
        step(0.0f);
    }
    EXPECT_TRUE(host.vibrations().faults().empty());
}

// Activation depends on the model file: with a resource context the file is registered there, and
// without one the host must already have it. An effect with no file isn't held back either way.
TEST_F(EffectAttachedKindsTest, ModelFilesAreRegisteredOrMustBeLoadedBeforeTheEditorShowsThem)
{
    struct Case
    {
        const char* entry;
        const char* file;
    };
    // A sound registers its bank under the model extension.
    for (const Case& c : {Case{"fx_model", "fx/fxm_burst.pgz"}, Case{"fx_particles", "fx/spark.pgz"},
                          Case{"fx_sound", "sfx/impacts.pgz"}, Case{"fx_light", ""}})
    {
        SCOPED_TRACE(c.entry);
        // Without a resource context, only a file the host has loaded lets
        // the effect activate.
        pgmEffect* without = launchEntry(c.entry);
        ASSERT_NE(without, nullptr);
        // Gives the host an unrelated file, so the refusal below is about the effect's own file
        // and not about a host that has none.
        host.resources().addFile("other.pgz");
        // 0 means no resource context; the 7 further down is a context number that must reappear
        // in the host's load record.
        without->activateDefault(0);
        // An empty name in the table means the kind needs no file, so the light registers at once
        // while the others stay at kNone.
        EXPECT_EQ(without->getState(), *c.file ? pgmEffect::kNone : pgmEffect::kRegistered);
        // With one the file joins it (and is loaded from then on).
        pgmEffect* withContext = launchEntry(c.entry);
        ASSERT_NE(withContext, nullptr);
        withContext->activateDefault(7);
        EXPECT_EQ(withContext->getState(), pgmEffect::kRegistered);
        if (*c.file)
        {
            EXPECT_EQ(host.resources().loads().back(), (std::pair<uint32_t, std::string>{7u, c.file}));
        }
        // A refused activation isn't final. The same effect is tried again, still without a
        // context, and passes now that the other one has had the file loaded.
        without->activateDefault(0);
        EXPECT_EQ(without->getState(), pgmEffect::kRegistered);
    }
}

TEST_F(EffectAttachedKindsTest, LightningFadesOrGrowsInOverItsStartupAndStopsWithoutAnArc)
{
    struct Case
    {
        const char* entry;
        bool alpha; // values go to the arc's alpha, else to its progress
        bool made;  // the host made an arc
    };
    for (const Case& c :
         {Case{"fx_lightning", true, true}, Case{"fx_arc_grow", false, true}, Case{"fx_arc_unmade", false, false}})
    {
        SCOPED_TRACE(c.entry);
        pgmEffect* effect = launchEntry(c.entry);
        ASSERT_NE(effect, nullptr);
        // Six frames are 0.2 s, twice the startup of 0.1 s, so the ramp must be over when the
        // values are read.
        for (int i = 0; i < 6; ++i)
            frameStep();
        auto arcs = live(EffectObject::Kind::Lightning);
        if (!c.made)
        {
            // No arc: the effect ended on its first update, points and all.
            EXPECT_TRUE(arcs.empty());
            EXPECT_FALSE(runsOn(hero, effect));
            EXPECT_TRUE(live(EffectObject::Kind::Point).empty());
            continue;
        }
        ASSERT_EQ(arcs.size(), 1u);
        const std::vector<float>& values = c.alpha ? arcs[0]->alphas : arcs[0]->progresses;
        // Each startup type drives its own value and leaves the other untouched.
        EXPECT_TRUE((c.alpha ? arcs[0]->progresses : arcs[0]->alphas).empty());
        ASSERT_GE(values.size(), 4u);
        // An alpha blend starts hidden; both rise to 1 over a tenth of a second.
        if (c.alpha)
        {
            EXPECT_EQ(values.front(), 0.0f);
        }
        // Equal neighbours are allowed, so a value that repeats once the ramp is full passes.
        for (size_t i = 1; i < values.size(); ++i)
            EXPECT_GE(values[i], values[i - 1]);
        // Compared exactly: the ramp has to stop at 1 and not run past it in the frames after the
        // startup.
        EXPECT_EQ(values.back(), 1.0f);
        // Taken before the stop, after which the arc is no longer among the live objects.
        const Zendel::zdiHandle arc = arcs[0]->handle;
        effect->stop();
        step(0.0f);
        // The arc is both released and destroyed, and its two points go with it.
        EXPECT_TRUE(host.scene().effectObject(arc)->released);
        EXPECT_TRUE(host.scene().effectObject(arc)->destroyed);
        EXPECT_TRUE(live(EffectObject::Kind::Point).empty());
    }
}

// Interruption decides who owns the sound. Held, the effect runs on and cuts the step at its end;
// otherwise it ends after starting the sound, which plays out by itself. Without a library entry
// it ends and starts nothing.
TEST_F(EffectAttachedKindsTest, FootstepsPlayTheEntryOfTheGroundAndKindOrNothing)
{
    struct Case
    {
        pliLibEPhysicalMaterialType material;
        bool interruption;
        const char* heard; // null: nothing plays
        bool keepsRunning;
    };
    for (const Case& c : {Case{pliLibEPhysicalMaterialType_GRASS, true, "step_run_grass", true},
                          Case{pliLibEPhysicalMaterialType_GRASS, false, "step_run_grass", false},
                          Case{pliLibEPhysicalMaterialType_ICE, false, nullptr, false}})
    {
        SCOPED_TRACE(testing::Message() << "material " << int(c.material) << " interruption " << c.interruption);
        auto* definition = make<pliEffectFootstep>();
        definition->type = pliLibEFootstepType_RUN;
        definition->forceMaterial = c.material;
        definition->interruption = c.interruption;
        // Sounds of earlier cases stay in the log, so what is checked is the growth: one for a
        // step that is heard, none for ice.
        const size_t before = host.sound().sounds().size();
        pgmEffectContainer* container = launch(definition, hero, hero);
        ASSERT_NE(container, nullptr);
        pgmEffect* effect = container->getEntry(0).effect;
        frameStep();
        ASSERT_EQ(host.sound().sounds().size(), before + (c.heard ? 1u : 0u));
        if (c.heard)
        {
            const auto& sound = host.sound().sounds().back();
            EXPECT_EQ(sound.event, c.heard);
            EXPECT_EQ(sound.emitter, hero->getHandle());
        }
        frameStep();
        EXPECT_EQ(runsOn(hero, effect), c.keepsRunning);
        // An ended effect's container went with it.
        if (c.keepsRunning)
            end(container);
        // Only a step the effect holds is cut at its end.
        if (c.heard)
        {
            // Two frames are well inside the step's 0.3 s, so a stop time can only come from the
            // effect cutting it.
            EXPECT_EQ(host.sound().sounds().back().stopped >= 0.0, c.keepsRunning);
        }
    }
}

TEST_F(EffectAttachedKindsTest, ATrailNeedsACharacterWithADefinition)
{
    auto* plain = character("Plain");
    // The definition is taken away on purpose; it is the one thing that sets this character apart
    // from the hero.
    plain->setCharacterElement(nullptr);
    auto* definition = make<pliEffectTrail>();
    definition->filename.assign("fx/fxm_trail_slash.pgz");
    pgmEffectContainer* container = launch(definition, plain, plain);
    // Not bound: nothing runs and no model is made.
    EXPECT_TRUE(container == nullptr || container->getEntryCount() == 0);
    frameStep();
    EXPECT_TRUE(live(EffectObject::Kind::Model).empty());
}
// The model file of a description: the definition's name in the engine's
// ".pgz" form (or as given, for a trail), its first path component
// lower-cased; held in place, a name too long for that goes to a host
// string and reads the same.
TEST_F(EffectAttachedKindsTest, TheModelFileIsTheDefinitionsNameInTheEnginesForm)
{
    // 83 characters: 3 for "FX/", 70 for the folder and 10 for "/Burst.MDL". Shorten it too far
    // and the host string case is no longer tested.
    const std::string longFolder = "FX/" + std::string(70, 'a') + "/Burst.MDL";
    // The first component ends at a slash or a backslash: in "fx\\Sub/Burst.pgz" the capital of
    // Sub survives. A name without a folder is itself the first component, so BURST is lower-cased
    // whole. The null of the two long names is only a placeholder, replaced in the loop.
    struct Case
    {
        std::string file;
        bool pgz;
        const char* expected; // null: empty
    } cases[] = {
        {"FX/Burst.MDL", true, "fx/Burst.pgz"},
        {"BURST", true, "burst.pgz"},
        {"Fx.Old/Burst", true, "fx.old/Burst.pgz"}, // a dot in a folder is no extension
        {"fx\\Sub/Burst.pgz", true, "fx\\Sub/Burst.pgz"},
        {"", true, nullptr},
        {"FX/Trail.MDL", false, "fx/Trail.MDL"},
        {longFolder, true, nullptr},
        {longFolder, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file + (c.pgz ? " as pgz" : " as given"));
        pgmEffectModelDescription description;
        description.setPgzFile("stale/name.mdl"); // what a description held before is replaced
        if (c.pgz)
            description.setPgzFile(c.file.c_str());
        else
            description.setModelFile(c.file.c_str());
        std::string expected = c.expected ? c.expected : "";
        // Only the leading FX is lower-cased; Burst keeps its capital and, as given, even its
        // ".MDL".
        if (c.file == longFolder)
            expected = "fx/" + std::string(70, 'a') + (c.pgz ? "/Burst.pgz" : "/Burst.MDL");
        if (expected.empty())
        {
            // An empty name must also wipe the earlier one, and it reads as null, not as an empty
            // string.
            EXPECT_FALSE(description.hasModelFile());
            EXPECT_EQ(description.getModelFile(), nullptr);
            continue;
        }
        ASSERT_TRUE(description.hasModelFile());
        EXPECT_EQ(std::string(description.getModelFile()), expected);
        // Run for the names held in place and for the long ones in a host string, so clear() is
        // checked on both kinds of storage.
        description.clear();
        EXPECT_FALSE(description.hasModelFile());
    }
}
} // namespace
