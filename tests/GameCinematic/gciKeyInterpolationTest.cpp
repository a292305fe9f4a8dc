// Interpolation keys: the curves, the pair search and the typed keys writing
// their values to the engine parameter a track's handle names.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciInterpolationCurve.h"
#include "Game/GameCinematic/gciKeyExtraDataTangente3D.h"
#include "Game/GameCinematic/gciKeyInterpBool.h"
#include "Game/GameCinematic/gciKeyInterpColor.h"
#include "Game/GameCinematic/gciKeyInterpFloat.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciKeyInterpInt.h"
#include "Game/GameCinematic/gciKeyInterpString.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostArchive.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace ZendelGame;
using Curve = gciInterpolationCurve;

TEST(gciInterpolationCurveTest, EachTypeFollowsItsCurve)
{
    // The in and out curves are powers: P1 squares, P2 cubes, P3 takes the fourth power.
    // EASE_IN_P2 at 0.5 gives 0.125 of 8, which is 1, and EASE_OUT_P2 mirrors it to 7.
    // EASE_INOUT_P1 at 0.75 gives 1 - 2 * 0.0625 = 0.875 of 4, which is 3.5. With integers -1.5
    // becomes -1, so the cut is towards zero.
    struct Case
    {
        uint32_t type;
        float t, y0, y1;
        bool integer;
        float expected;
    } cases[] = {
        {Curve::STEP, 0.99f, 1, 5, false, 1},
        {Curve::STEP, 1.0f, 1, 5, false, 5},
        {Curve::LINEAR, 0.5f, 0, 4, false, 2},
        {Curve::SPHERICAL, 0.25f, 0, 4, false, 1},
        {Curve::EASE_IN_P1, 0.5f, 0, 4, false, 1},
        {Curve::EASE_OUT_P1, 0.5f, 0, 4, false, 3},
        {Curve::EASE_INOUT_P1, 0.75f, 0, 4, false, 3.5f},
        {Curve::EASE_IN_P2, 0.5f, 0, 8, false, 1},
        {Curve::EASE_OUT_P2, 0.5f, 0, 8, false, 7},
        {Curve::EASE_INOUT_P2, 0.75f, 0, 4, false, 3.75f},
        {Curve::EASE_IN_P3, 0.5f, 0, 16, false, 1},
        {Curve::EASE_OUT_P3, 0.5f, 0, 16, false, 15},
        {Curve::EASE_INOUT_P3, 0.75f, 0, 4, false, 3.875f},
        // Without neighbours the old spline is the smooth step.
        {Curve::SPLINE_OLD, 0.25f, 0, 32, false, 32 * (3 * 0.0625f - 2 * 0.015625f)},
        // The manual spline needs hand-set tangents: zero here.
        {Curve::SPLINE_TANG_MANUAL, 0.5f, 2, 4, false, 0},
        // Integers: halves of the in-out curves and results truncate.
        {Curve::EASE_INOUT_P1, 0.25f, 0, 5, true, 0},
        {Curve::LINEAR, 0.5f, 0, -3, true, -1},
    };
    for (const Case& c : cases)
    {
        Curve::Values values;
        // The neighbour pointers yp and yn stay unset, which makes the old spline fall back to the
        // smooth step: at 0.25 that is 0.15625 of 32, or 5.
        values.y0 = &c.y0;
        values.y1 = &c.y1;
        // A value no case expects, so an evaluate that writes nothing is caught, also where the
        // expected result is 0.
        float out = -99.0f;
        Curve::evaluate(c.type, c.t, 2.0f, 1, values, c.integer, &out);
        EXPECT_FLOAT_EQ(out, c.expected) << "type " << c.type << " at " << c.t;
    }
}

TEST(gciInterpolationCurveTest, MissingKeysAndSplineTangents)
{
    const float y0 = 3.0f, y1 = 7.0f, yp = 0.0f, yn = 20.0f;
    float out = -1.0f;
    Curve::Values values;
    // Both keys are missing here. The output is still written, as 0, so a caller does not go on
    // with what was in it before.
    Curve::evaluate(Curve::LINEAR, 0.5f, 1.0f, 1, values, false, &out);
    EXPECT_EQ(out, 0.0f) << "no earlier key";
    values.y0 = &y0;
    Curve::evaluate(Curve::LINEAR, 0.5f, 1.0f, 1, values, false, &out);
    EXPECT_EQ(out, 3.0f) << "no later key: the earlier value";
    values.y1 = &y1;
    values.yp = &yp;
    values.yn = &yn;
    // Automatic tangents (7-0)/2 and (20-3)/2 over a unit interval, unclamped.
    Curve::evaluate(Curve::SPLINE_TANG_AUTO, 0.5f, 4.0f, 1, values, false, &out);
    // At 0.5 the Hermite weights are 1/2 for both values and 1/8 and -1/8 for the tangents: 1.5 +
    // 0.4375 + 3.5 - 1.0625 = 4.375. The 4 passed as third argument has no effect on this type.
    EXPECT_FLOAT_EQ(out, 0.5f * 3 + 0.125f * 3.5f + 0.5f * 7 - 0.125f * 8.5f);
    // The old spline cuts the tangents to the rise (3.5 stays, 8.5 becomes
    // 4), then divides both by the next rise over it (13/4).
    Curve::evaluate(Curve::SPLINE_OLD, 0.5f, 2.0f, 1, values, false, &out);
    // The rise is 7 - 3 = 4 and the next one 20 - 7 = 13, hence 13/4. Unlike the automatic spline,
    // the old one multiplies its tangents by the third argument, here 2. The result is about 4.96.
    const float m0 = 3.5f / (13.0f / 4.0f), m1 = 4.0f / (13.0f / 4.0f);
    EXPECT_FLOAT_EQ(out, 0.5f * 3 + 0.125f * 2 * m0 + 0.5f * 7 - 0.125f * 2 * m1);
}

// Fixture for keys that write to an engine object, "Lamp". Each track gets a property handle below
// the lamp's handle, and the player resolves it when it loads the cutscene. A test therefore sets
// the lamp's parameters first, then adds tracks and keys, and calls playTo() last.
class gciKeyInterpolationTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        world = &host.scene().createWorld("castle.zle");
        lamp = &host.scene().createObject(*world, "Lamp");
        ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Player");
        player = gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        // Later than any key in these tests, so playTo() stops well before the end of the
        // cutscene.
        cutscene->GlobalEndTime = 10.0f;
        lampHandle = addHandle(gciHandleInfo::ENGINE_OBJECT, -1, "Lamp");
        object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        object->ResCutObjID = lampHandle;
        cutscene->addAnimatedObject(object);
    }
    void TearDown() override
    {
        // The player goes before the cutscene it is bound to, and the world with the engine
        // objects last. No test here destroys either one early, so there are no null checks.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        cutscene->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }
    int32_t addHandle(int32_t type, int32_t parent, const char* name)
    {
        auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        handle->HandleType = type;
        handle->EngineResID = parent;
        handle->Str1 = name;
        cutscene->addHandleInfo(handle);
        return cutscene->getHandleCount() - 1;
    }
    // A track on the lamp's parameter (which the engine object has).
    template <typename K> gciTrackInterpolation* addTrack(const char* parameter)
    {
        // The parent is the lamp's handle, so the name is looked up among the lamp's parameters.
        // The key class given to the track is the type of key it holds.
        const int32_t handle = addHandle(gciHandleInfo::ENGINE_PROPERTY, lampHandle, parameter);
        auto* track = CommonCore::create<gciTrackInterpolation>("tests", 1, handle, object, &K::s_classDefinition);
        object->addTrack(track);
        return track;
    }
    // The type describes the segment that ends at this key, not the one that starts there: a STEP
    // key at 0 followed by a LINEAR key at 2 gives a linear segment. It is set before the key
    // joins the track.
    template <typename K> K* addKey(gciTrackInterpolation* track, float time, uint32_t type)
    {
        K* key = static_cast<K*>(K::create());
        key->Time = time;
        key->setInterpolationType(type);
        EXPECT_TRUE(track->addKey(key));
        return key;
    }
    void playTo(float seconds)
    {
        // Loading again on each call makes playback start from 0, so a test can change its keys
        // and call playTo() a second time.
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        player->play();
        gcoFrameData frame;
        // A first frame of no length takes the player out of its start request. The second then
        // ends exactly at the time asked for, since the time scale is left at its default.
        frame.durations[0] = 0.0f;
        player->update(&frame, -1);
        frame.durations[0] = seconds;
        player->update(&frame, -1);
    }
    // Null when the lamp has no parameter of that name. Otherwise it is a variant, and the caller
    // has to ask for the type that was set.
    const ZendelHost::ParameterService::Value* value(const char* name)
    {
        return host.parameters().value(lamp->getId(), name);
    }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* lamp = nullptr;
    gciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    gciAnimatedObj* object = nullptr;
    int32_t lampHandle = -1;
};

TEST_F(gciKeyInterpolationTest, TypedKeysWriteTheirValueToTheBoundParameter)
{
    const float black[3] = {0, 0, 0};
    // Setting a value gives the lamp the parameter. It has to happen before the player loads,
    // because a handle naming an unknown parameter binds nothing. The starting values differ from
    // the expected ones, so a key that writes nothing shows up.
    ASSERT_TRUE(host.parameters().setFloat(lamp->getId(), "Intensity", 0.0f));
    ASSERT_TRUE(host.parameters().setVec3(lamp->getId(), "Tint", black));
    ASSERT_TRUE(host.parameters().setBool(lamp->getId(), "Lit", false));
    ASSERT_TRUE(host.parameters().setString(lamp->getId(), "Label", "", 0));

    gciTrackInterpolation* intensity = addTrack<gciKeyInterpFloat>("Intensity");
    // At time 1, half way between the keys at 0 and 2, the value is half way from 1 to 3, which
    // gives the 2 checked below.
    addKey<gciKeyInterpFloat>(intensity, 0.0f, Curve::STEP)->Value = 1.0f;
    addKey<gciKeyInterpFloat>(intensity, 2.0f, Curve::LINEAR)->Value = 3.0f;
    gciTrackInterpolation* tint = addTrack<gciKeyInterpColor>("Tint");
    addKey<gciKeyInterpColor>(tint, 0.0f, Curve::STEP);
    auto* white = addKey<gciKeyInterpColor>(tint, 2.0f, Curve::LINEAR);
    white->Value[0] = white->Value[1] = white->Value[2] = 255.0f;
    gciTrackInterpolation* lit = addTrack<gciKeyInterpBool>("Lit");
    // A single key with none after it: from 0.5 on its own value holds, so the parameter is true
    // at time 1.
    addKey<gciKeyInterpBool>(lit, 0.5f, Curve::STEP)->Value = true;
    gciTrackInterpolation* label = addTrack<gciKeyInterpString>("Label");
    addKey<gciKeyInterpString>(label, 0.0f, Curve::STEP)->Value = "dawn";
    // A parameter the lamp does not have binds nothing: its key writes nothing.
    gciTrackInterpolation* missing = addTrack<gciKeyInterpInt>("Missing");
    addKey<gciKeyInterpInt>(missing, 0.0f, Curve::STEP)->Value = 4;

    playTo(1.0f);
    ASSERT_NE(value("Intensity"), nullptr);
    EXPECT_FLOAT_EQ(std::get<float>(*value("Intensity")), 2.0f);
    const auto& colour = std::get<ZendelHost::Vec3>(*value("Tint"));
    // Half way from 0 to 255 is 127.5. The fraction is cut, not rounded, which gives 127 in each
    // channel.
    EXPECT_EQ(colour, (ZendelHost::Vec3{127.0f, 127.0f, 127.0f})) << "whole numbers on 0-255";
    EXPECT_TRUE(std::get<bool>(*value("Lit")));
    EXPECT_EQ(std::get<std::string>(*value("Label")), "dawn");
    // The key must not create the parameter either; the lamp still has none by that name.
    EXPECT_EQ(value("Missing"), nullptr);
}

TEST_F(gciKeyInterpolationTest, AParameterTrackIsNamedAfterItsBoundParameter)
{
    ASSERT_TRUE(host.parameters().setFloat(lamp->getId(), "Intensity", 0.0f));
    gciTrackInterpolation* intensity = addTrack<gciKeyInterpFloat>("Intensity");
    gciTrackInterpolation* missing = addTrack<gciKeyInterpFloat>("Missing");
    // A handle index of -1 means the track names no handle. This is a different case from
    // "Missing", whose handle exists but binds nothing: here the name falls back to the key class,
    // there it is null.
    auto* unbound =
        CommonCore::create<gciTrackInterpolation>("tests", 1, -1, object, &gciKeyInterpFloat::s_classDefinition);
    object->addTrack(unbound);
    EXPECT_EQ(intensity->getDisplayName(player), nullptr) << "nothing bound before the player loads the cutscene";
    player->loadCutscene(cutscene, gciCutscenePlaySettings());
    EXPECT_STREQ(intensity->getDisplayName(player), "Intensity");
    EXPECT_EQ(missing->getDisplayName(player), nullptr) << "the lamp has no such parameter";
    EXPECT_STREQ(unbound->getDisplayName(player), "KeyPropertyFloat") << "no handle: its key class";
    // Bindings belong to the player, so without one a track that has a handle cannot be named,
    // even after a load.
    EXPECT_EQ(intensity->getDisplayName(nullptr), nullptr);
}

TEST_F(gciKeyInterpolationTest, ThePairSearchFindsSplineNeighboursAndBreaksTies)
{
    // The search works on the track's keys alone. The lamp has no such parameter here and no
    // player loads the cutscene.
    gciTrackInterpolation* track = addTrack<gciKeyInterpFloat>("Intensity");
    auto* a = addKey<gciKeyInterpFloat>(track, 0.0f, Curve::SPLINE_TANG_AUTO);
    auto* b = addKey<gciKeyInterpFloat>(track, 1.0f, Curve::SPLINE_TANG_AUTO);
    auto* c = addKey<gciKeyInterpFloat>(track, 2.0f, Curve::SPLINE_TANG_AUTO);
    auto* d = addKey<gciKeyInterpFloat>(track, 3.0f, Curve::LINEAR);
    gciKeyPair pair;
    float time = 1.5f;
    // At 1.5 the segment runs from b to c. Its type comes from c, a tangent spline, so the outer
    // neighbours are wanted: a qualifies, d is linear and is left out.
    gciKeyInterpolation::findKeyPair(track, pair, &time);
    EXPECT_EQ(pair.previous, a);
    EXPECT_EQ(pair.before, b);
    EXPECT_EQ(pair.after, c);
    EXPECT_EQ(pair.next, nullptr) << "a neighbour that is no tangent spline is dropped";
    time = 2.5f;
    // The same pair is used again, so the search has to reset what it does not find. Otherwise a
    // would still stand in previous from the call before.
    gciKeyInterpolation::findKeyPair(track, pair, &time);
    EXPECT_EQ(pair.before, c);
    EXPECT_EQ(pair.after, d);
    EXPECT_EQ(pair.previous, nullptr) << "a linear segment has no neighbours";
    // Ahead of the first key there is an after but no before. The factor is then 1, fully on the
    // later key, with no division by a missing interval.
    time = -0.5f;
    gciKeyInterpolation::findKeyPair(track, pair, &time);
    EXPECT_EQ(pair.before, nullptr);
    EXPECT_EQ(pair.after, a);
    EXPECT_FLOAT_EQ(gciKeyInterpolation::computeInterpolationFactor(&time, pair), 1.0f);
}

TEST_F(gciKeyInterpolationTest, AManualSplineFollowsTheLaterKeysTangents)
{
    const float zero[3] = {0, 0, 0};
    ASSERT_TRUE(host.parameters().setVec3(lamp->getId(), "Offset", zero));
    gciTrackInterpolation* track = addTrack<gciKeyInterpFloat3>("Offset");
    addKey<gciKeyInterpFloat3>(track, 0.0f, Curve::STEP)->Value = {1.0f, 1.0f, 1.0f};
    // The type is set directly on the key, which does not give it tangents. The first playback
    // below therefore writes zero, although the values on either side are 1 and 3.
    auto* later = addKey<gciKeyInterpFloat3>(track, 2.0f, Curve::SPLINE_TANG_MANUAL);
    later->Value = {3.0f, 3.0f, 3.0f};

    playTo(1.0f);
    EXPECT_EQ(std::get<ZendelHost::Vec3>(*value("Offset")), (ZendelHost::Vec3{0, 0, 0})) << "no tangents: zero";

    auto* tangents = static_cast<gciKeyExtraDataTangente3D*>(gciKeyExtraDataTangente3D::create());
    // The later key holds both tangents of its segment: TangLowerOut applies at the start of the
    // segment, TangUpperOut at its end.
    tangents->TangLowerOut = {4.0f, 0.0f, 0.0f};
    later->setExtraData(tangents);
    playTo(1.0f);
    // Hermite over a unit interval at 0.5: the start tangent adds 4/8 on x.
    EXPECT_EQ(std::get<ZendelHost::Vec3>(*value("Offset")), (ZendelHost::Vec3{2.5f, 2.0f, 2.0f}));
}

TEST_F(gciKeyInterpolationTest, SettingAManualSplineFillsTheTrackTangentsAndLeavingItDropsThem)
{
    const float zero[3] = {0, 0, 0};
    ASSERT_TRUE(host.parameters().setVec3(lamp->getId(), "Offset", zero));
    gciTrackInterpolation* track = addTrack<gciKeyInterpFloat3>("Offset");
    gciKeyInterpFloat3* keys[4] = {};
    const float xs[4] = {0.0f, 2.0f, 6.0f, 14.0f};
    for (int32_t i = 0; i < 4; ++i)
    {
        // The keys join as STEP and carry no tangents yet; those come from the property change
        // below.
        keys[i] = addKey<gciKeyInterpFloat3>(track, static_cast<float>(i), Curve::STEP);
        keys[i]->Value = {xs[i], 0.0f, 0.0f};
    }
    // Gives null when the key has no extra data, which is how the test sees that tangents were
    // dropped.
    auto tangentsOf = [](gciKeyInterpFloat3* key)
    { return gcoInstanceAs<gciKeyExtraDataTangente3D>(static_cast<gcoGameObject*>(key->getExtraData())); };
    // As the editor does: the type through the key's property (12 is the
    // manual spline in the editor's list, 1 the linear segment).
    gcoPropertyInterface properties;
    // The keys are switched one after another, so an early key is set while its later neighbour is
    // still STEP. Its upper tangent depends on that neighbour, so switching a key also has to
    // update the keys next to it.
    for (gciKeyInterpFloat3* key : keys)
        ASSERT_TRUE(properties.setEnum(key, "CUTSCENE\\Interpolation", 12));

    // A tangent is half the distance between the neighbouring values: (6 - 0) / 2 = 3 at the
    // second key and (14 - 2) / 2 = 6 at the third. The outer keys lack a neighbour and get 0.
    // Each tangent appears twice, as the upper one of its key and the lower one of the next.
    struct Expected
    {
        float lower, upper;
    } expected[4] = {{0, 0}, {0, 3}, {3, 6}, {6, 0}};
    for (int32_t i = 0; i < 4; ++i)
    {
        const gciKeyExtraDataTangente3D* tangents = tangentsOf(keys[i]);
        ASSERT_NE(tangents, nullptr) << "key " << i;
        EXPECT_EQ(tangents->TangLowerOut, (CommonCore::zdVec3{expected[i].lower, 0, 0})) << "key " << i;
        EXPECT_EQ(tangents->TangUpperOut, (CommonCore::zdVec3{expected[i].upper, 0, 0})) << "key " << i;
    }
    // Between the second and third keys with tangents 3 and 6 at half way.
    playTo(1.5f);
    // The mean of 2 and 6 is 4. The start tangent adds 3/8 and the end tangent takes away 6/8,
    // leaving 3.625.
    EXPECT_EQ(std::get<ZendelHost::Vec3>(*value("Offset")), (ZendelHost::Vec3{3.625f, 0, 0}));

    // The third key leaves the manual spline: it loses its tangents, and
    // its neighbours' segments no longer reach across it.
    ASSERT_TRUE(properties.setEnum(keys[2], "CUTSCENE\\Interpolation", 1));
    EXPECT_EQ(tangentsOf(keys[2]), nullptr);
    // The neighbours stay manual splines and keep their tangent data. Only the sides facing the
    // third key go to zero: the upper one before it and the lower one after it.
    EXPECT_EQ(tangentsOf(keys[1])->TangUpperOut, (CommonCore::zdVec3{0, 0, 0}));
    EXPECT_EQ(tangentsOf(keys[3])->TangLowerOut, (CommonCore::zdVec3{0, 0, 0}));
}

TEST_F(gciKeyInterpolationTest, KeysSurviveACopyAndAnArchive)
{
    gciTrackInterpolation* track = addTrack<gciKeyInterpFloat3>("Offset");
    auto* key = addKey<gciKeyInterpFloat3>(track, 1.5f, Curve::EASE_OUT_P2);
    key->Value = {1.0f, -2.0f, 3.5f};
    auto* tangents = static_cast<gciKeyExtraDataTangente3D*>(gciKeyExtraDataTangente3D::create());
    tangents->TangUpperOut = {0.0f, 7.0f, 0.0f};
    key->setExtraData(tangents);

    auto* copy = static_cast<gciKeyInterpFloat3*>(gciKeyInterpFloat3::create());
    // Extra data is duplicated, not shared. With a shared object, destroying one key or editing
    // its tangents would affect the other.
    ASSERT_TRUE(key->copyInto(copy));
    EXPECT_EQ(copy->Value, key->Value);
    EXPECT_EQ(copy->getInterpolationType(), Curve::EASE_OUT_P2);
    auto* copied = gcoInstanceAs<gciKeyExtraDataTangente3D>(static_cast<gcoGameObject*>(copy->getExtraData()));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, tangents) << "a copy has its own";
    EXPECT_EQ(copied->TangUpperOut, tangents->TangUpperOut);

    ZendelHost::Archive archive;
    // One archive is written and then read back into a fresh key. The fields must be read in the
    // order they were written, with the tangents as a nested object among them.
    archive.startWriting();
    ASSERT_TRUE(key->serialize(archive));
    archive.startReading();
    auto* read = static_cast<gciKeyInterpFloat3*>(gciKeyInterpFloat3::create());
    ASSERT_TRUE(read->serialize(archive));
    EXPECT_EQ(read->Value, key->Value);
    EXPECT_EQ(read->getInterpolationType(), Curve::EASE_OUT_P2);
    EXPECT_FLOAT_EQ(read->Time, 1.5f);
    auto* readTangents = gcoInstanceAs<gciKeyExtraDataTangente3D>(static_cast<gcoGameObject*>(read->getExtraData()));
    ASSERT_NE(readTangents, nullptr);
    EXPECT_EQ(readTangents->TangUpperOut, tangents->TangUpperOut);
    EXPECT_FALSE(read->supportsInterpolation(0));
    EXPECT_TRUE(read->supportsInterpolation(Curve::SPLINE_OLD));
    // Neither key was added to a track, so nothing else destroys them. The original belongs to the
    // track and goes with the cutscene.
    copy->destroy(gcoGameObject::kDestroyFree);
    read->destroy(gcoGameObject::kDestroyFree);
}
TEST_F(gciKeyInterpolationTest, TheEditorReadsAndWritesTypeAndValue)
{
    gcoPropertyInterface properties;
    auto* number = static_cast<gciKeyInterpFloat*>(gciKeyInterpFloat::create());
    // Types are listed in the editor's order: the old spline is 14th.
    EXPECT_TRUE(properties.setEnum(number, "CUTSCENE\\Interpolation", 13));
    EXPECT_EQ(number->getInterpolationType(), Curve::SPLINE_OLD);
    EXPECT_TRUE(properties.setFloat(number, "CUTSCENE\\ValueFloat", 2.5f));
    EXPECT_EQ(properties.getFloat(number, "CUTSCENE\\ValueFloat"), 2.5f);
    auto* colour = static_cast<gciKeyInterpColor*>(gciKeyInterpColor::create());
    const CommonCore::zdVec3 orange{255.0f, 128.0f, 0.0f};
    EXPECT_TRUE(properties.setColor255(colour, "CUTSCENE\\ValueColor", &orange));
    // The colour is set on the 0 to 255 scale and kept on it. The check allows half a step, so a
    // small conversion error does not fail it.
    EXPECT_NEAR(colour->Value[1], 128.0f, 0.5f);
    auto* text = static_cast<gciKeyInterpString*>(gciKeyInterpString::create());
    // The length of 6 counts the terminating zero after the five letters.
    EXPECT_TRUE(properties.setFromText(text, "CUTSCENE\\ValueString", "night", 6));
    char read[16] = {};
    ASSERT_TRUE(properties.getText(read, sizeof(read), text, "CUTSCENE\\ValueString"));
    EXPECT_STREQ(read, "night");
    // Starts at -1 so that the 0 checked below must have been written by getEnum. It is the first
    // entry in the list, where a newly created key stands.
    int32_t position = -1;
    EXPECT_TRUE(properties.getEnum(text, "CUTSCENE\\Interpolation", &position)) << "the base's property";
    EXPECT_EQ(position, 0);
    // These keys were created without a track, so the test has to destroy them itself.
    for (gcoGameObject* key :
         {static_cast<gcoGameObject*>(number), static_cast<gcoGameObject*>(colour), static_cast<gcoGameObject*>(text)})
        key->destroy(gcoGameObject::kDestroyFree);
}
} // namespace
