/*
 * Checks how the animation service plays clips on the host's clock: which requests it refuses,
 * which events it reports and when, how layers blend and how root motion is gathered. A test
 * requests an animation, moves time on with step() and reads the result through the returned
 * handle, playing(), takeEvents() or takeRootMotion(). Events pile up until cleared and root
 * motion until taken, so leftovers of one check would enter the next. Event times are on the
 * host's clock, which runs on through a whole test, while animation times are positions in the
 * clip.
 */
#include "support/HostFixture.h"

#include "hostTiming.h"

#include <cstdio>
#include <cstring>

namespace
{
using namespace ZendelHost;
using Zendel::zdiAnimationEventCode;
using Zendel::zdiAnimationMode;
using Zendel::zdiAnimationPriority;
using Zendel::zdiAnimationRequest;

// The expected numbers below derive from these clips. Speed and turn count per second, so one pass
// of "walk" covers 100 x 0.5 = 50 units. The "done" marker of "swing" lies exactly on the clip's
// end, and "strafe" and "idle" have no markers.
const char* const kClips = R"({
  "file": "test.anims",
  "clips": {
    "swing":  { "length": 1.0, "events": [{ "time": 0.25, "name": "hit" }, { "time": 1.0, "name": "done" }] },
    "walk":   { "length": 0.5, "speed": 100.0, "turn": 10.0, "events": [{ "time": 0.1, "name": "step" }] },
    "strafe": { "length": 1.0, "speed": 50.0 },
    "idle":   { "length": 2.0 }
  }
})";

class AnimationServiceTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The clips must be in the catalogue before the hero is bound, because bindObject refuses
        // a file the catalogue does not know.
        ASSERT_TRUE(anim().catalogue().loadText(kClips, "test.json")) << anim().catalogue().error();
        world = &host.scene().createWorld("Level");
        hero = &host.scene().createObject(*world, "Hero");
        ASSERT_TRUE(anim().bindObject(hero->getId(), "test.anims"));
    }

    AnimationService& anim() { return host.animation(); }
    // The clock moves first and update() then plays the time that has passed. Tests that need the
    // clock ahead of the service call advanceTime alone.
    void step(double seconds)
    {
        host.advanceTime(seconds);
        anim().update();
    }
    // The clip names are given back to the host that allocated them, before the base class tears
    // down.
    void TearDown() override
    {
        for (char* text : m_texts)
            host.memoryStringFree(text, "AnimationServiceTest", __LINE__);
        HostTest::TearDown();
    }

    // The game's records hold texts of the memory window.
    const char* windowText(const char* text)
    {
        // The size includes the terminating zero, which memcpy copies along with the text. The
        // copy stays valid until TearDown, so a request may refer to it for the whole test.
        const size_t size = std::strlen(text) + 1;
        char* copy = host.memoryStringAlloc(uint32_t(size), "AnimationServiceTest", __LINE__, "clip name");
        std::memcpy(copy, text, size);
        m_texts.push_back(copy);
        return copy;
    }
    // A null name is kept as null. Such a request serves to update an animation that is already
    // playing without naming its clip.
    void setName(zdiAnimationRequest& r, const char* name) { r.animationName.set(name ? windowText(name) : nullptr); }
    zdiAnimationRequest request(const char* name, int32_t layer, int32_t mode = zdiAnimationMode::NORMAL,
                                float blendIn = 0.0f)
    {
        zdiAnimationRequest r;
        setName(r, name);
        r.layer = layer;
        r.mode = mode;
        r.blendInTime = blendIn;
        return r;
    }
    // Starts an animation and returns its handle, or 0 if the request was refused. The call is
    // named findAnimation, but each accepted request starts a new animation with a new handle.
    int32_t play(const char* name, int32_t layer, int32_t mode = zdiAnimationMode::NORMAL, float blendIn = 0.0f)
    {
        const zdiAnimationRequest r = request(name, layer, mode, blendIn);
        return anim().findAnimation(hero, &r);
    }
    // The events sent since the last call, as "CODE[ marker] handle@time".
    std::vector<std::string> takeEvents()
    {
        std::vector<std::string> out;
        for (const AnimationService::Event& e : anim().events())
        {
            EXPECT_EQ(e.event.kind, 1);
            // A code outside the three known ones becomes "?", which cannot match an expected text
            // and so fails the comparison.
            const char* code = e.event.code == zdiAnimationEventCode::STARTED  ? "STARTED"
                               : e.event.code == zdiAnimationEventCode::ENDED  ? "ENDED"
                               : e.event.code == zdiAnimationEventCode::MARKER ? "MARKER"
                                                                               : "?";
            char text[128];
            // param0 carries the handle and param1 the time in a packed form that has to be
            // decoded. Rounding to three decimals lets float times be compared as text.
            std::snprintf(text, sizeof text, "%s%s%s %d@%.3f", code, e.marker.empty() ? "" : " ", e.marker.c_str(),
                          int(e.event.param0), Zendel::zdiAnimationEventTime(e.event.param1));
            out.push_back(text);
        }
        anim().clearEvents();
        return out;
    }
    using Events = std::vector<std::string>;
    // Builds the text expected from takeEvents(). Both must keep the same format, or every
    // comparison of events fails.
    static std::string at(const char* what, int32_t handle, double time)
    {
        char text[128];
        std::snprintf(text, sizeof text, "%s %d@%.3f", what, int(handle), time);
        return text;
    }

    World* world = nullptr;
    EngineObject* hero = nullptr;
    std::vector<char*> m_texts;
};

TEST_F(AnimationServiceTest, RequestsThatCannotPlayAreRefusedWithTheReasonAndHandlesAreNeverReused)
{
    EngineObject& unbound = host.scene().createObject(*world, "Unbound");
    zdiAnimationRequest r = request("swing", 1);
    zdiAnimationRequest unnamed = request(nullptr, 1);
    zdiAnimationRequest empty = request("", 1);
    zdiAnimationRequest unknown = request("dance", 1);
    EXPECT_EQ(anim().findAnimation(nullptr, &r), 0);
    EXPECT_EQ(anim().findAnimation(hero, nullptr), 0);
    EXPECT_EQ(anim().findAnimation(hero, &unnamed), 0);
    EXPECT_EQ(anim().findAnimation(hero, &empty), 0);
    EXPECT_EQ(anim().findAnimation(&unbound, &r), 0);
    EXPECT_EQ(anim().findAnimation(hero, &unknown), 0);
    EXPECT_FALSE(anim().bindObject(unbound.getId(), "nowhere.anims"));
    // Each of the seven calls above adds one refusal, in order, the failed binding included.
    // Indexes 4 to 6 below are therefore the unbound object, the unknown clip and the unknown
    // file.
    ASSERT_EQ(anim().refusals().size(), 7u);
    EXPECT_NE(anim().refusals()[4].find("Unbound: \"swing\" asked of an object without an animation file"),
              std::string::npos);
    EXPECT_NE(anim().refusals()[5].find("Hero: the animation file \"test.anims\" has no clip \"dance\""),
              std::string::npos);
    EXPECT_NE(anim().refusals()[6].find("no animation file \"nowhere.anims\""), std::string::npos);
    EXPECT_TRUE(anim().playing(hero->getId()).empty());

    // The queries answer "unknown" rather than guessing.
    EXPECT_EQ(anim().getAnimationTime(hero, 1), -1.0f);
    EXPECT_EQ(anim().getPlayTime(hero, 1), -1.0f);
    EXPECT_EQ(anim().getPlayRatio(hero, 1), -1.0f);
    EXPECT_FALSE(anim().updateAnimationRequest(hero, 1, &r));
    // A length answers 0 where the time queries answer -1. Zero is a real position in a clip, but
    // no clip in the catalogue can have a length of 0.
    EXPECT_EQ(anim().getAnimationLength(hero, "swing"), 1.0f);
    EXPECT_EQ(anim().getAnimationLength(hero, "dance"), 0.0f);
    EXPECT_EQ(anim().getAnimationLength(&unbound, "swing"), 0.0f);
    EXPECT_EQ(anim().getAnimationLength(nullptr, "swing"), 0.0f);
    EXPECT_EQ(anim().getAnimationLength(hero, nullptr), 0.0f);

    // The two use different layers, so the second does not replace the first. The numbering must
    // go on rising across the reset, or an old handle could come to mean a new animation.
    const int32_t a = play("swing", 1);
    const int32_t b = play("idle", 0);
    anim().resetAnimations(hero);
    const int32_t c = play("swing", 1);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    EXPECT_EQ(anim().getAnimationTime(hero, a), -1.0f) << "a reset forgets what was played";
}

TEST_F(AnimationServiceTest, AnAnimationReportsItsStartItsMarkersAndItsEndOnTheStepThatPassesThem)
{
    const int32_t swing = play("swing", 1);
    EXPECT_TRUE(takeEvents().empty()) << "nothing is reported before the host's step";
    // The step ends exactly on the marker at 0.25. A marker is reported by the step that goes past
    // it, so "hit" has to wait for the next one.
    step(0.25);
    EXPECT_EQ(takeEvents(), (Events{at("STARTED", swing, 0.0)})) << "a marker goes with the step that leaves it";
    step(0.15);
    EXPECT_EQ(takeEvents(), (Events{at("MARKER hit", swing, 0.25)}));
    step(0.4);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_FLOAT_EQ(anim().getAnimationTime(hero, swing), 0.8f);
    EXPECT_FLOAT_EQ(anim().getPlayRatio(hero, swing), 0.8f);
    // This step runs from 0.8 to 1.2, past the end of the clip. The marker on the end is still
    // reported, and before the end itself.
    step(0.4);
    EXPECT_EQ(takeEvents(), (Events{at("MARKER done", swing, 1.0), at("ENDED", swing, 1.0)}));
    step(1.0);
    EXPECT_TRUE(takeEvents().empty()) << "an ended animation holds its last pose silently";
    EXPECT_FLOAT_EQ(anim().getAnimationTime(hero, swing), 1.0f);
    // The play time stops with the clip: 2.2 seconds have passed on the clock, but only 1.0 was
    // played.
    EXPECT_FLOAT_EQ(anim().getPlayTime(hero, swing), 1.0f);
    EXPECT_FLOAT_EQ(anim().getPlayRatio(hero, swing), 1.0f);
    ASSERT_EQ(anim().playing(hero->getId()).size(), 1u);
    EXPECT_TRUE(anim().playing(hero->getId())[0].ended);

    // One that holds its end never reports it.
    const int32_t held = play("swing", 1, zdiAnimationMode::ENDLESS);
    // The new swing starts at 2.2 on the clock, which puts its markers at 2.2 + 0.25 = 2.45 and
    // 2.2 + 1.0 = 3.2. It reaches its last pose without an ENDED event.
    step(2.0);
    EXPECT_EQ(takeEvents(),
              (Events{at("STARTED", held, 2.2), at("MARKER hit", held, 2.45), at("MARKER done", held, 3.2)}));
    EXPECT_FLOAT_EQ(anim().getAnimationTime(hero, held), 1.0f);
}

TEST_F(AnimationServiceTest, ALoopReportsTheEndAndTheMarkersOfEveryPassAlsoWhenTheClockJumps)
{
    const int32_t walk = play("walk", 0, zdiAnimationMode::LOOP);
    step(0.05);
    EXPECT_EQ(takeEvents(), (Events{at("STARTED", walk, 0.0)}));
    step(0.1);
    EXPECT_EQ(takeEvents(), (Events{at("MARKER step", walk, 0.1)}));
    // The step covers 0.15 to 1.15 and so crosses two ends of the half-second loop, at 0.5 and
    // 1.0. The markers follow 0.1 after each, and 0.15 of the third pass remains.
    step(1.0);
    EXPECT_EQ(takeEvents(), (Events{at("ENDED", walk, 0.5), at("MARKER step", walk, 0.6), at("ENDED", walk, 1.0),
                                    at("MARKER step", walk, 1.1)}));
    EXPECT_NEAR(anim().getAnimationTime(hero, walk), 0.15f, 1e-5);

    // A clock moved back advances nothing; the next step counts from there.
    host.setTime(0.5);
    anim().update();
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_NEAR(anim().getAnimationTime(hero, walk), 0.15f, 1e-5);

    // An animation asked for while the clock ran without a step plays from
    // when it was asked for.
    host.advanceTime(10.0);
    // The clock now reads 10.5, ten seconds ahead of the last step. If the swing were played from
    // that last step, it would already be over after the next one.
    zdiAnimationRequest late = request("swing", 1);
    const int32_t swing = anim().findAnimation(hero, &late);
    step(0.1);
    EXPECT_NEAR(anim().getAnimationTime(hero, swing), 0.1f, 1e-5);
    // The walk fills the same step with its own events, so the swing's are picked out by handle.
    std::vector<float> swingEvents;
    for (const AnimationService::Event& e : anim().events())
        if (e.event.param0 == swing)
            swingEvents.push_back(Zendel::zdiAnimationEventTime(e.event.param1));
    EXPECT_EQ(swingEvents, std::vector<float>{10.5f}) << "its start, and nothing else yet";
    // The swing is stopped without a fade and the events are cleared, so that the long step below
    // reports the walk alone.
    anim().stopAnimations(hero, 0.0f, 1, 0);
    anim().clearEvents();

    // A very long step reports its passes in order, within the bound.
    step(100.0);
    size_t ends = 0;
    size_t markers = 0;
    float last = 0.0f;
    for (const AnimationService::Event& e : anim().events())
    {
        ends += e.event.code == zdiAnimationEventCode::ENDED;
        markers += e.event.code == zdiAnimationEventCode::MARKER;
        // Strictly rising times show that ends and markers are interleaved pass by pass rather
        // than grouped by kind.
        EXPECT_GT(Zendel::zdiAnimationEventTime(e.event.param1), last);
        last = Zendel::zdiAnimationEventTime(e.event.param1);
    }
    EXPECT_GT(ends, 10u);
    EXPECT_LE(ends, size_t(AnimationService::kMaxLoopsPerStep));
    EXPECT_EQ(markers, ends);
    // The sum of what was played: 1.15 before the clock went back, nothing for the move back, then
    // 10.1 and 100.
    EXPECT_FLOAT_EQ(anim().getPlayTime(hero, walk), 111.25f);
}

// A long session keeps the latest events only, while the game hears of
// every one.
TEST_F(AnimationServiceTest, TheRecordOfSentEventsKeepsTheLatestWhileTheSinkHearsAll)
{
    size_t heard = 0;
    anim().setEventSink([&heard](Zendel::zdiEngineId, const ZendelGame::gcoGameEvent&) { ++heard; });
    const int32_t walk = play("walk", 0, zdiAnimationMode::LOOP);
    // A marker and an end per pass of half a second: 3001 events in all.
    for (int second = 0; second < 750; ++second)
        step(1.0);
    // Every pass gives a marker and an end, so 750 seconds make 1500 x 2 = 3000 events, and the
    // start is one more.
    EXPECT_EQ(heard, 3001u);
    const std::vector<AnimationService::Event>& kept = anim().events();
    // The record may grow to twice the limit, but once it has passed the limit it must not be cut
    // back below it.
    EXPECT_GE(kept.size(), AnimationService::kEventRecordLimit);
    EXPECT_LE(kept.size(), 2 * AnimationService::kEventRecordLimit);
    // The latest, without a gap: the last pass's end closes them.
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().event.code, zdiAnimationEventCode::ENDED);
    // The last step ends exactly at 750, together with a pass. Unlike a marker, an end that falls
    // on the step's end is reported in that step.
    EXPECT_FLOAT_EQ(Zendel::zdiAnimationEventTime(kept.back().event.param1), 750.0f);
    // The marker comes 0.1 after the end of a pass, and the next end 0.4 after the marker. If one
    // event were missing in between, the gap would be 0.5.
    for (size_t i = 1; i < kept.size(); ++i)
        ASSERT_NEAR(Zendel::zdiAnimationEventTime(kept[i].event.param1) -
                        Zendel::zdiAnimationEventTime(kept[i - 1].event.param1),
                    kept[i].event.code == zdiAnimationEventCode::MARKER ? 0.1f : 0.4f, 1e-3f)
            << i;
    EXPECT_EQ(kept.front().event.param0, walk);
}

// A benchmark splits a frame between the module and the host: the game's
// handling of an event is the game's time, the service calls it makes
// meanwhile the host's, and nothing is counted while counting is off.
TEST_F(AnimationServiceTest, TheSinksHandlingIsTheGamesTimeAndItsServiceCallsTheHosts)
{
    size_t heard = 0;
    anim().setEventSink(
        [&](Zendel::zdiEngineId, const ZendelGame::gcoGameEvent&)
        {
            ++heard;
            // These allocations are service calls made from within the handler, so their time must
            // count as the host's and also lie within the game's.
            for (int i = 0; i < 50; ++i)
                host.memoryFree(host.memoryAlloc(64, "AnimationServiceTest", 1, nullptr), "AnimationServiceTest", 2);
        });
    play("walk", 0, zdiAnimationMode::LOOP);
    HostTiming::reset();
    step(1.0);
    // Without this check, the zero times below could just as well mean that the handler had not
    // run.
    ASSERT_GT(heard, 0u);
    EXPECT_EQ(HostTiming::gameNanoseconds(), 0u) << "off by default";
    EXPECT_EQ(HostTiming::nanoseconds(), 0u);

    HostTiming::setEnabled(true);
    step(1.0);
    // Both times are read before the counters are switched off and reset, since the reset would
    // clear them.
    const uint64_t game = HostTiming::gameNanoseconds();
    const uint64_t counted = HostTiming::nanoseconds();
    HostTiming::setEnabled(false);
    HostTiming::reset();
    EXPECT_GT(counted, 0u);
    // The counted calls lie inside the game's calls.
    EXPECT_GE(game + 1, counted);
    EXPECT_GT(game, 0u);
}

TEST_F(AnimationServiceTest, SpeedStartTimeAndDurationAreCountedOnTheGamesClock)
{
    // Twice as fast, entering the clip at 0.2 of its time, for 0.3 s of the game's clock.
    zdiAnimationRequest r = request("swing", 1);
    // The start time is given on the game's clock, so at double speed 0.1 becomes 0.2 in the clip.
    r.speed = 2.0f;
    r.startTime = 0.1f;
    r.duration = 0.3f;
    const int32_t swing = anim().findAnimation(hero, &r);
    // The clip moves on from 0.2 by 0.15 x 2 and stands at 0.5. The play time is the plain 0.15,
    // and the ratio is that over the requested duration: 0.15 / 0.3 = 0.5.
    step(0.15);
    EXPECT_FLOAT_EQ(anim().getAnimationTime(hero, swing), 0.5f);
    EXPECT_FLOAT_EQ(anim().getPlayTime(hero, swing), 0.15f);
    EXPECT_FLOAT_EQ(anim().getPlayRatio(hero, swing), 0.5f);
    // The "hit" marker at 0.25 in the clip is reached after (0.25 - 0.2) / 2 = 0.025 seconds. The
    // duration ends the swing at 0.2 + 0.3 x 2 = 0.8, so the marker at 1.0 is not reached.
    step(0.35);
    EXPECT_EQ(takeEvents(),
              (Events{at("STARTED", swing, 0.0), at("MARKER hit", swing, 0.025), at("ENDED", swing, 0.3)}));
    EXPECT_FLOAT_EQ(anim().getAnimationTime(hero, swing), 0.8f);

    // A new request changes the claims and the mode of a playing
    // animation, not what it plays nor how fast.
    takeEvents();
    zdiAnimationRequest slow = request("walk", 0, zdiAnimationMode::LOOP);
    slow.speed = 0.5f;
    const int32_t walk = anim().findAnimation(hero, &slow);
    // At half speed, 1.1 seconds move the clip by 0.55, which is 0.05 into its second pass.
    step(1.1);
    zdiAnimationRequest once = request(nullptr, 7); // a plain request: speed 1, whole clip
    EXPECT_TRUE(anim().updateAnimationRequest(hero, walk, &once));
    // Another 0.4 x 0.5 = 0.2 brings the clip to 0.25. Had the update taken over the request's
    // speed of 1, the clip would stand at 0.45.
    step(0.4);
    EXPECT_NEAR(anim().getAnimationTime(hero, walk), 0.25f, 1e-5) << "on from its place in the loop, as slowly";
    EXPECT_EQ(anim().playing(hero->getId()).back().layer, 0) << "the layer is kept";
    // A pass takes a full second at this speed, so ends fall at 1.5 and 2.5. The update turned the
    // loop into a one-shot, which finishes the pass it is in and then reports nothing up to 3.0.
    step(1.0);
    EXPECT_EQ(takeEvents(), (Events{at("STARTED", walk, 0.5), at("MARKER step", walk, 0.7), at("ENDED", walk, 1.5),
                                    at("MARKER step", walk, 1.7), at("ENDED", walk, 2.5)}));
    // An update may leave the name out, but a name it does give has to be the clip that is
    // playing.
    setName(once, "swing");
    EXPECT_FALSE(anim().updateAnimationRequest(hero, walk, &once)) << "another clip's name";
    EngineObject& other = host.scene().createObject(*world, "Other");
    setName(once, nullptr);
    EXPECT_FALSE(anim().updateAnimationRequest(&other, walk, &once)) << "another object's handle";
    EXPECT_FALSE(anim().updateAnimationRequest(hero, walk, nullptr));
}

TEST_F(AnimationServiceTest, ANewAnimationBlendsOverWhatItsLayerPlayedWhichThenReportsNothing)
{
    const int32_t idle = play("idle", 0, zdiAnimationMode::LOOP);
    const int32_t swing = play("swing", 1);
    step(0.1);
    takeEvents();

    // The layer's old animation blends out while it goes on; it reports nothing more.
    const int32_t strafe = play("strafe", 1, zdiAnimationMode::LOOP, 2.0f);
    // Half of the two-second blend has passed, which leaves the swing and the strafe at a weight
    // of 0.5 each. The old animation fades out over the blend time of the new one.
    step(1.0);
    std::vector<AnimationService::Playing> now = anim().playing(hero->getId());
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0].handle, idle);
    EXPECT_FLOAT_EQ(now[0].weight, 1.0f) << "other layers are untouched";
    EXPECT_EQ(now[1].handle, swing);
    EXPECT_TRUE(now[1].fadingOut);
    EXPECT_FLOAT_EQ(now[1].weight, 0.5f);
    EXPECT_EQ(now[2].handle, strafe);
    EXPECT_FLOAT_EQ(now[2].weight, 0.5f);
    // The module reads the same weights through the service.
    EXPECT_FLOAT_EQ(anim().getAnimationWeight(hero, swing), 0.5f);
    EXPECT_FLOAT_EQ(anim().getAnimationWeight(hero, idle), 1.0f);
    const Events events = takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), at("STARTED", strafe, 0.1));
    // The search includes the space before the handle and the "@" after it, so that a handle such
    // as 2 is not found inside 12.
    for (const std::string& e : events)
        EXPECT_EQ(e.find(" " + std::to_string(swing) + "@"), std::string::npos) << "no marker nor end of the swing";
    step(1.0);
    now = anim().playing(hero->getId());
    ASSERT_EQ(now.size(), 2u) << "gone once blended out";
    EXPECT_EQ(now[1].handle, strafe);
    EXPECT_FLOAT_EQ(now[1].weight, 1.0f);
    EXPECT_EQ(anim().getAnimationTime(hero, swing), -1.0f);
    EXPECT_EQ(anim().getAnimationWeight(hero, swing), -1.0f);

    // Asked for while the clock ran ahead of the step (a game's frame), the
    // new animation and the one it replaces blend from that moment: their
    // weights stay complementary.
    const int32_t run = play("strafe", 1, zdiAnimationMode::LOOP);
    step(0.1);
    // Only the clock moves here. The walk requested next starts at this moment, 0.1 after the last
    // step, and so must the fade of the run.
    host.advanceTime(0.1);
    const int32_t walk = play("walk", 1, zdiAnimationMode::LOOP, 0.3f);
    anim().update();
    // The rounds see the walk at 0, one third and two thirds of its blend of 0.3. A fourth would
    // find the run gone and the list one shorter.
    for (int i = 0; i < 3; ++i)
    {
        now = anim().playing(hero->getId());
        ASSERT_EQ(now.size(), 3u) << i;
        EXPECT_EQ(now[1].handle, run);
        EXPECT_EQ(now[2].handle, walk);
        EXPECT_NEAR(now[1].weight + now[2].weight, 1.0f, 1e-5) << i;
        EXPECT_NEAR(now[2].weight, 0.333333f * float(i), 1e-5) << i;
        step(0.1);
    }

    // An animation replaced before the host's step never reports its start.
    const int32_t brief = play("swing", 0);
    // This replaces the swing on layer 0 before any step has been made, so the swing's start must
    // be dropped with it.
    play("idle", 0);
    step(0.1);
    for (const std::string& e : takeEvents())
        EXPECT_EQ(e.find(" " + std::to_string(brief) + "@"), std::string::npos) << e;
}

TEST_F(AnimationServiceTest, StopsFadeOutALayerOrEveryLayerAndAResetStopsAllAtOnce)
{
    play("idle", 0, zdiAnimationMode::LOOP);
    const int32_t swing = play("swing", 1);
    step(0.1);
    // The arguments after the object are the fade time, the layer and the mode. Mode 0 stops only
    // the given layer.
    anim().stopAnimations(hero, 0.2f, 1, 0);
    anim().stopAnimations(hero, 0.5f, 1, 0); // a second, slower stop does not slow it
    step(0.1);
    std::vector<AnimationService::Playing> now = anim().playing(hero->getId());
    ASSERT_EQ(now.size(), 2u);
    EXPECT_FALSE(now[0].fadingOut);
    // Half of the 0.2 second fade is over. If the second stop had restarted the fade at 0.5
    // seconds, the weight would be 0.8.
    EXPECT_NEAR(anim().playing(hero->getId())[1].weight, 0.5f, 1e-5);
    step(0.1);
    EXPECT_EQ(anim().playing(hero->getId()).size(), 1u);
    EXPECT_EQ(anim().getAnimationTime(hero, swing), -1.0f);

    // Any other mode stops every layer; no fade (0 or less) stops at once.
    play("swing", 1);
    // Neither animation is on layer 5, so an empty list shows that mode 4 ignores the layer.
    anim().stopAnimations(hero, -1.0f, 5, 4);
    EXPECT_TRUE(anim().playing(hero->getId()).empty());

    play("walk", 0, zdiAnimationMode::LOOP);
    play("swing", 1);
    takeEvents();
    // The reset comes before the first step of both animations, so not even their starts are
    // reported.
    anim().resetAnimations(hero);
    step(0.5);
    EXPECT_TRUE(anim().playing(hero->getId()).empty());
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(anim().takeRootMotion(hero->getId()).local[1], 0.0f);
}

// While a menu of the game holds the world the clock runs on and the
// animations stand; the frame after it plays one frame, not the held time.
TEST_F(AnimationServiceTest, AHeldWorldResumesWhereItsAnimationsStood)
{
    play("walk", 0, zdiAnimationMode::LOOP);
    step(0.25);
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 25.0f, 1e-4);
    for (int frame = 0; frame < 4; ++frame)
    {
        host.advanceTime(0.5);
        // hold() takes the place of update() in a held frame and lets the passed time go unplayed.
        // Without it, the next step would play the two held seconds as well and move 225 units
        // instead of 25.
        anim().hold();
    }
    EXPECT_EQ(anim().takeRootMotion(hero->getId()).local[1], 0.0f);
    step(0.25);
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 25.0f, 1e-4) << "one frame's walk";
}

TEST_F(AnimationServiceTest, RootMotionIsGatheredPerObjectInItsFrameAndTheWorldUntilTaken)
{
    const float quarter[3] = {0.0f, 0.0f, 90.0f};
    hero->setRotation(quarter);
    play("walk", 0, zdiAnimationMode::LOOP);
    // Two steps are taken before the motion is read, so it has to add up: 100 x 0.5 = 50 units
    // forward and 10 x 0.5 = 5 of turn.
    step(0.25);
    step(0.25);
    AnimationService::RootMotion m = anim().takeRootMotion(hero->getId());
    // Forward is index 1 in the object's own frame but index 0 in the world. The quarter turn then
    // carries it to index 1 of the world, which is why both results read 50 there.
    EXPECT_NEAR(m.local[0], 0.0f, 1e-4);
    EXPECT_NEAR(m.local[1], 50.0f, 1e-4);
    EXPECT_NEAR(m.turn, 5.0f, 1e-4);
    EXPECT_NEAR(m.world[0], 0.0f, 1e-3) << "forward (the x axis) turned a quarter to the left";
    EXPECT_NEAR(m.world[1], 50.0f, 1e-3);
    EXPECT_EQ(hero->getPosition()[0], 0.0f) << "the object itself is not moved";
    EXPECT_EQ(anim().takeRootMotion(hero->getId()).local[1], 0.0f) << "taken once";

    // Played twice as fast, the clip moves twice as far; once it gives up
    // the legs it moves nothing.
    zdiAnimationRequest fast = request("walk", 0, zdiAnimationMode::LOOP);
    fast.speed = 2.0f;
    const int32_t fastWalk = anim().findAnimation(hero, &fast);
    step(0.5);
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 100.0f, 1e-3);
    // The request names no clip, so the walk goes on as it is, and only its claim to the legs is
    // withdrawn.
    zdiAnimationRequest noLegs = request(nullptr, 0, zdiAnimationMode::LOOP);
    noLegs.priorities[Zendel::zdiAnimationBodyPart::LEGS] = zdiAnimationPriority::NONE;
    ASSERT_TRUE(anim().updateAnimationRequest(hero, fastWalk, &noLegs));
    step(0.5);
    EXPECT_EQ(anim().takeRootMotion(hero->getId()).local[1], 0.0f);
    anim().resetAnimations(hero);
    play("walk", 0, zdiAnimationMode::LOOP);

    // A layer above moves the character only when it claims the legs, in
    // the measure of its weight.
    zdiAnimationRequest upper = request("strafe", 1, zdiAnimationMode::LOOP);
    upper.priorities[Zendel::zdiAnimationBodyPart::LEGS] = zdiAnimationPriority::NONE;
    anim().findAnimation(hero, &upper);
    step(0.5);
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 50.0f, 1e-3) << "the walk alone";
    // Unlike the layer below it, this strafe keeps the request's default claims and so takes over
    // the legs as it blends in.
    zdiAnimationRequest top = request("strafe", 2, zdiAnimationMode::LOOP, 1.0f);
    anim().findAnimation(hero, &top);
    step(0.5);
    // The weight that counts is the one reached at the end of the step, 0.5. The mean weight over
    // the step, 0.25, would give 43.75 instead of 37.5.
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 0.5f * 50.0f + 0.5f * 25.0f, 1e-3);
    step(0.5);
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 25.0f, 1e-3) << "the strafe alone";

    // An ended animation holds its pose and moves nothing.
    anim().resetAnimations(hero);
    zdiAnimationRequest once = request("strafe", 0);
    anim().findAnimation(hero, &once);
    // The steps add up to 1.5 seconds, but the clip lasts only one. The second step therefore adds
    // 0.25 seconds of motion, and the total is 50 x 1.0.
    step(0.75);
    step(0.75);
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 50.0f, 1e-3);
}

// A one-shot above the walk that claims the legs stands the character still
// while it plays and for the step it ends in; once ended it holds its pose
// but gives the root back to the walk, ENDLESS or not, at whichever weight.
TEST_F(AnimationServiceTest, AnEndedAnimationAboveTheWalkGivesTheRootBackToIt)
{
    struct Row
    {
        int32_t mode;
        float walked; // root motion of the half second after the swing's second
    };
    // A NORMAL swing is over after one second, and the walk moves the hero again by 100 x 0.5 = 50
    // per step. An ENDLESS swing does not end, so it keeps the legs and the expected motion stays
    // 0.
    const Row rows[] = {{zdiAnimationMode::NORMAL, 50.0f}, {zdiAnimationMode::ENDLESS, 0.0f}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.mode);
        anim().resetAnimations(hero);
        play("walk", 0, zdiAnimationMode::LOOP);
        const int32_t swing = play("swing", 1, row.mode);
        step(0.5);
        EXPECT_EQ(anim().takeRootMotion(hero->getId()).local[1], 0.0f) << "the swing holds the legs";
        // The swing reaches its end exactly with this step and still holds the legs for all of it.
        // The walk takes over only in the step after.
        step(0.5);
        EXPECT_EQ(anim().takeRootMotion(hero->getId()).local[1], 0.0f);
        step(0.5);
        EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], row.walked, 1e-3);
        step(0.5);
        EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], row.walked, 1e-3) << "for good";
        EXPECT_FLOAT_EQ(anim().getAnimationTime(hero, swing), 1.0f) << "its pose is held";
    }
}

TEST_F(AnimationServiceTest, ASuspendedWorldStandsStillAndGoesOnWhereItStoppedWhenResumed)
{
    World& elsewhere = host.scene().createWorld("Elsewhere");
    EngineObject& orc = host.scene().createObject(elsewhere, "Orc");
    ASSERT_TRUE(anim().bindObject(orc.getId(), "test.anims"));
    const int32_t walk = play("walk", 0, zdiAnimationMode::LOOP);
    zdiAnimationRequest r = request("walk", 0, zdiAnimationMode::LOOP);
    const int32_t orcWalk = anim().findAnimation(&orc, &r);

    // The world is suspended before the first step, so the hero's walk has not reported its start
    // yet. The orc, in another world, plays the same clip and serves as the comparison.
    anim().setWorldSuspended(world->getHandle(), true);
    step(0.3);
    EXPECT_EQ(anim().getAnimationTime(hero, walk), 0.0f);
    EXPECT_EQ(anim().takeRootMotion(hero->getId()).local[1], 0.0f);
    EXPECT_NEAR(anim().getAnimationTime(&orc, orcWalk), 0.3f, 1e-5) << "other worlds play on";
    EXPECT_EQ(takeEvents(), (Events{at("STARTED", orcWalk, 0.0), at("MARKER step", orcWalk, 0.1)}));

    anim().setWorldSuspended(world->getHandle(), false);
    step(0.15);
    EXPECT_NEAR(anim().getAnimationTime(hero, walk), 0.15f, 1e-5);
    EXPECT_NEAR(anim().getPlayTime(hero, walk), 0.15f, 1e-5) << "suspended time is not played";
    // The walk was requested at 0, but its start is reported at 0.3, when the world went on, and
    // the marker follows 0.1 later.
    EXPECT_EQ(takeEvents(), (Events{at("STARTED", walk, 0.3), at("MARKER step", walk, 0.4)}));
}

TEST_F(AnimationServiceTest, EventsGoOutInTimeOrderAndHandlersMayChangeWhatPlays)
{
    std::vector<std::pair<Zendel::zdiEngineId, std::string>> seen;
    int32_t follow = 0;
    int32_t swing = 0;
    // The handler refers to swing and follow themselves, not to copies. swing gets its value only
    // after the handler is installed, but before any event arrives.
    anim().setEventSink(
        [&](Zendel::zdiEngineId object, const ZendelGame::gcoGameEvent& e)
        {
            if (e.code == zdiAnimationEventCode::MARKER)
                seen.emplace_back(object, reinterpret_cast<const char*>(e.param2));
            // The walk on layer 2 loops and reports ends too, so the handle has to be compared as
            // well as the code.
            if (e.code == zdiAnimationEventCode::ENDED && e.param0 == swing)
            {
                // As the game does on an end: stop the layer, play on, and
                // drop another layer whose marker comes later in this step.
                anim().stopAnimations(hero, 0.01f, 1, 0);
                follow = play("idle", 1);
                anim().stopAnimations(hero, 0.0f, 2, 0);
            }
        });
    swing = play("swing", 1);
    zdiAnimationRequest r = request("walk", 2, zdiAnimationMode::LOOP);
    // Entering at 0.35 puts the walk's ends at 0.15, 0.65 and 1.15 and its markers at 0.25, 0.75
    // and 1.25. The first of each falls into the short step below and is discarded.
    r.startTime = 0.35f;
    const int32_t late = anim().findAnimation(hero, &r);
    step(0.3);
    takeEvents();
    seen.clear();
    // This single step, from 0.3 to 1.3, holds events of both layers, which must be merged by
    // time. The handler runs in the middle of that list, when the swing ends at 1.0.
    step(1.0);
    EXPECT_EQ(takeEvents(), (Events{at("ENDED", late, 0.65), at("MARKER step", late, 0.75),
                                    at("MARKER done", swing, 1.0), at("ENDED", swing, 1.0)}))
        << "the walk's end at 1.15 and marker at 1.25 were dropped with its layer";
    EXPECT_EQ(seen, (std::vector<std::pair<Zendel::zdiEngineId, std::string>>{{hero->getId(), "step"},
                                                                              {hero->getId(), "done"}}));
    ASSERT_GT(follow, 0);
    // The idle was requested inside the handler, when the clock already read 1.3. That is the time
    // of its start, which goes out with this later step.
    step(0.1);
    EXPECT_EQ(takeEvents(), (Events{at("STARTED", follow, 1.3)}));
}

TEST_F(AnimationServiceTest, ARefreshedObjectPlaysOnWithItsClipsAsReadAgainAndDropsTheOnesGone)
{
    const int32_t walk = play("walk", 0, zdiAnimationMode::LOOP);
    const int32_t swing = play("swing", 1);
    step(0.3);
    takeEvents();
    // The motion gathered from the old clip is taken and thrown away, so that the value checked
    // later comes from the new one alone.
    anim().takeRootMotion(hero->getId());
    anim().catalogue().clear();
    ASSERT_TRUE(anim().catalogue().loadText(
        R"({"file": "test.anims", "clips": {"walk": {"length": 2.0, "speed": 10.0}}})", "test.json"));

    // The refresh comes after the file has been read again and looks the playing clips up anew.
    // The swing is no longer in it and is dropped, while the walk keeps its place at 0.3.
    anim().refreshObject(hero);
    EXPECT_EQ(anim().getAnimationTime(hero, swing), -1.0f);
    EXPECT_NEAR(anim().getAnimationTime(hero, walk), 0.3f, 1e-5);
    step(1.0);
    // The old clip of half a second would have looped and stand at 0.3 again. With the new length
    // of 2.0, the position runs on to 1.3.
    EXPECT_NEAR(anim().getAnimationTime(hero, walk), 1.3f, 1e-5) << "the new, longer clip";
    EXPECT_NEAR(anim().takeRootMotion(hero->getId()).local[1], 10.0f, 1e-4);
    EXPECT_TRUE(takeEvents().empty()) << "its markers are gone";

    anim().catalogue().clear();
    // This time nothing was loaded after the clear, so the refresh removes the binding too, and a
    // later request is refused with 0.
    anim().refreshObject(hero);
    EXPECT_TRUE(anim().playing(hero->getId()).empty());
    EXPECT_EQ(anim().animationFile(hero->getId()), "");
    EXPECT_EQ(play("walk", 0), 0);
}

TEST_F(AnimationServiceTest, AnObjectThatIsDestroyedIsForgotten)
{
    const int32_t walk = play("walk", 0, zdiAnimationMode::LOOP);
    // The id is copied first, because hero points to an object that is gone after the next line.
    const Zendel::zdiEngineId id = hero->getId();
    host.scene().destroyObject(id);
    // The step has to cope with a walk whose object has disappeared, and must not report even its
    // start.
    step(0.5);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(anim().playing(id).empty());
    EXPECT_EQ(anim().animationFile(id), "");
    EXPECT_EQ(anim().takeRootMotion(id).local[1], 0.0f);
    (void)walk;
}
} // namespace

namespace
{
TEST_F(AnimationServiceTest, AnObjectNobodyBoundPlaysTheAnimationsBesideItsModel)
{
    ASSERT_TRUE(anim().catalogue().loadText(
        R"({ "file": "chars/knight.zas", "clips": { "swing": { "length": 1.0 } } })", "knight.json"))
        << anim().catalogue().error();
    // None of the three is bound by hand. They differ in their model only: one with an animation
    // file beside it, one without such a file, and one with no model.
    EngineObject& modelled = host.scene().createObject(*world, "Modelled");
    EngineObject& stranger = host.scene().createObject(*world, "Stranger");
    EngineObject& bare = host.scene().createObject(*world, "Bare");
    // The file is derived from the model's path by changing the ending: "chars/knight.mdl" leads
    // to "chars/knight.zas". The second model has the same base name in another folder, so the
    // folder must count as well.
    ASSERT_NE(host.scene().createModelInstance(modelled.getHandle(), "chars/knight.mdl", "knight"), 0u);
    ASSERT_NE(host.scene().createModelInstance(stranger.getHandle(), "elsewhere/knight.mdl", "knight"), 0u);
    zdiAnimationRequest r = request("swing", 1);
    EXPECT_GT(anim().findAnimation(&modelled, &r), 0);
    EXPECT_EQ(anim().animationFile(modelled.getId()), "chars/knight.zas");
    EXPECT_EQ(anim().findAnimation(&stranger, &r), 0) << "no such file beside its model";
    EXPECT_EQ(anim().findAnimation(&bare, &r), 0) << "no model, no binding";
}
} // namespace
