// Keys that set the picture and switch the world during a cutscene: colour
// grading, bloom, depth of field, shadow splits, the forced cascaded light,
// rigid bodies and level objects.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyActEnableGameLvlObj.h"
#include "Game/GameCinematic/gciKeyActEnableRigidBodyPhysic.h"
#include "Game/GameCinematic/gciKeyActForceCascadedLight.h"
#include "Game/GameCinematic/gciKeyActRefreshShadowCasterSelection.h"
#include "Game/GameCinematic/gciKeyBloom.h"
#include "Game/GameCinematic/gciKeyColorgrading.h"
#include "Game/GameCinematic/gciKeyCutsceneShadowSettings.h"
#include "Game/GameCinematic/gciKeyDepthOfField.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "hostArchive.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace ZendelGame;

// Runs cutscene keys against a recording host and reads what the renderer, the physics or an actor
// received. Blended keys sit on an interpolation track whose update takes the previous and the
// current time, finds the keys around the current one and sends the mixed values on. Switching
// keys are triggered or skipped directly, without a track or a playing cutscene. Keys of old
// versions are read from archive entries listed by hand. The tests share one world, player and
// cutscene, built before each test and taken down in the opposite direction.
class gciPostEffectKeysTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        world = &host.scene().createWorld("castle.zle");
        ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Player");
        player = gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        cutscene->addAnimatedObject(object);
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
    }
    void TearDown() override
    {
        // The player still has the cutscene loaded, so it is released and destroyed before the
        // cutscene. The animated object, its tracks and their keys get no destroy call of their
        // own: they go with the cutscene.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        cutscene->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }
    template <typename K> gciTrackInterpolation* addTrack()
    {
        auto* track = CommonCore::create<gciTrackInterpolation>("tests", 1, -1, object, &K::s_classDefinition);
        object->addTrack(track);
        return track;
    }
    // Time and curve type are set before the track takes the key; the remaining fields can be
    // changed later through the returned pointer, since the track reads them at update. The check
    // is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    template <typename K> K* addKey(gciTrackInterpolation* track, float time, uint32_t type)
    {
        K* key = static_cast<K*>(K::create());
        key->Time = time;
        key->setInterpolationType(type);
        EXPECT_TRUE(track->addKey(key));
        return key;
    }
    // Entries must be listed in the order the class reads them, the derived section before its
    // base sections. The key returned belongs to the caller, who has to destroy it.
    template <typename K> K* readBack(const std::vector<ZendelHost::Archive::Entry>& entries)
    {
        ZendelHost::Archive archive;
        archive.assign(entries);
        archive.startReading();
        K* key = static_cast<K*>(K::create());
        key->serialize(archive);
        return key;
    }
    static constexpr auto integer = &ZendelHost::Archive::Entry::integerValue;
    static constexpr auto real = &ZendelHost::Archive::Entry::realValue;

    ZendelHost::World* world = nullptr;
    gciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    gciAnimatedObj* object = nullptr;
};

TEST_F(gciPostEffectKeysTest, PostEffectsFollowTheirKeyPairs)
{
    gciTrackInterpolation* grading = addTrack<gciKeyColorgrading>();
    addKey<gciKeyColorgrading>(grading, 0.0f, gciInterpolationCurve::STEP)->Filename = "dawn.lut";
    addKey<gciKeyColorgrading>(grading, 4.0f, gciInterpolationCurve::LINEAR)->Filename = "dusk.lut";
    // At time 1.0 between keys at 0.0 and 4.0 the blend is 1.0 / 4.0 = 0.25. The curve type of the
    // later key rules the stretch leading up to it, so the STEP on the first key does not hold the
    // blend at 0.
    grading->update(player, 0, 0.5f, 1.0f);
    grading->update(player, 0, 3.9f, 5.0f);
    const auto& blends = host.render().gradingBlends();
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(blends[0].tableA, "dawn.lut");
    EXPECT_EQ(blends[0].tableB, "dusk.lut");
    EXPECT_FLOAT_EQ(blends[0].blend, 0.25f);
    EXPECT_EQ(blends[1].tableA, "dusk.lut") << "past the last key it blends with itself";
    EXPECT_EQ(blends[1].tableB, "dusk.lut");
    EXPECT_EQ(blends[1].blend, 0.0f);

    gciTrackInterpolation* bloom = addTrack<gciKeyBloom>();
    addKey<gciKeyBloom>(bloom, 0.0f, gciInterpolationCurve::STEP);
    auto* bright = addKey<gciKeyBloom>(bloom, 2.0f, gciInterpolationCurve::LINEAR);
    bright->BloomMultiplier = 3.0f;
    bright->BloomThresholdMultiplier = 0.5f;
    // Halfway between the keys each value is the mean of both: the multiplier goes from its
    // default 1.0 to 3.0 and gives 2.0, the threshold from 1.0 to 0.5 and gives 0.75. One update
    // records two entries, the multiplier first.
    bloom->update(player, 0, 0.5f, 1.0f);
    const auto& values = host.render().bloom();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].first, "multiplier");
    EXPECT_FLOAT_EQ(values[0].second, 2.0f);
    EXPECT_FLOAT_EQ(values[1].second, 0.75f);

    gciTrackInterpolation* shadows = addTrack<gciKeyCutsceneShadowSettings>();
    addKey<gciKeyCutsceneShadowSettings>(shadows, 0.0f, gciInterpolationCurve::STEP);
    auto* far = addKey<gciKeyCutsceneShadowSettings>(shadows, 2.0f, gciInterpolationCurve::LINEAR);
    // Only the last split differs between the two keys. Halfway from its default 8000 to 16000 it
    // is 12000, while the first split, equal in both keys, stays at 1000.
    far->SplitDistances[3] = 16000.0f;
    shadows->update(player, 0, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(host.render().shadowSplits()[3], 12000.0f);
    EXPECT_FLOAT_EQ(host.render().shadowSplits()[0], 1000.0f);
}

TEST_F(gciPostEffectKeysTest, DepthOfFieldReachesOnlyACutCamera)
{
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Cam1");
    auto* camera = gcoInstanceAs<gciGAcCutCamera>(gciGAcCutCamera::createWithArg(engine.getHandle()));
    ASSERT_NE(camera, nullptr);
    gciTrackInterpolation* track = addTrack<gciKeyDepthOfField>();
    // The track has this one key, and the radius of 9 differs from the camera's own 6, so a write
    // to the camera would show.
    auto* key = addKey<gciKeyDepthOfField>(track, 0.0f, gciInterpolationCurve::STEP);
    key->DofRadius = 9.0f;
    gciKeyPair pair;
    float time = 0.5f;
    gciKeyInterpolation::findKeyPair(track, pair, &time);
    EXPECT_FALSE(key->apply(player, -1, 0, pair, &time, &time)) << "nothing bound";
    // The bound object 1 is not the camera created above. The key answers true all the same, and
    // the camera's radius stays 6.
    EXPECT_TRUE(key->apply(player, -1, 1, pair, &time, &time)) << "not a camera: nothing, but true";
    EXPECT_EQ(camera->DofRadius, 6.0f);
    camera->release(true);
    camera->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(gciPostEffectKeysTest, OldSectionsReadTheirOwnFields)
{
    // Depth of field version 1: a flag for the strength, then a plain key.
    auto* dof = readBack<gciKeyDepthOfField>({integer("KeyDepthOfFieldClassVersion", 1), real("DofFocusStart", 5.0f),
                                              real("DofFocusEnd", 6.0f), real("DofFocusOut", 7.0f),
                                              real("DofRadius", 8.0f), integer("DofEnable", 0),
                                              integer("KeyClassVersion", 2), integer("Id", 3), real("Time", 1.5f)});
    // DofEnable 0 reads as a strength of 0. This version has no interpolation section, so the key
    // ends up with STEP, and a Time of 1.5 shows that the plain key section was read from the
    // right place.
    EXPECT_EQ(dof->DofCoeff, 0.0f);
    EXPECT_EQ(dof->DofRadius, 8.0f);
    EXPECT_EQ(dof->getInterpolationType(), gciInterpolationCurve::STEP);
    EXPECT_EQ(dof->Time, 1.5f);
    dof->destroy(gcoGameObject::kDestroyFree);

    // Shadow settings version 1: two biases follow the splits.
    auto* shadows = readBack<gciKeyCutsceneShadowSettings>(
        {integer("KeyCutsceneShadowSettingsClassVersion", 1), real("SplitDistances", 1.0f),
         real("SplitDistances", 2.0f), real("SplitDistances", 3.0f), real("SplitDistances", 4.0f),
         real("ShadowBiasSpot", 0.1f), real("ShadowBiasDirectional", 0.2f), integer("KeyInterpolationClassVersion", 1),
         integer("Interpolation", 2), integer("KeyClassVersion", 2), integer("Id", 0), real("Time", 2.0f)});
    // The two biases have to be read past although nothing keeps them: left unread, they would
    // stand where the interpolation section is expected. The stored interpolation value 2 comes
    // back as LINEAR.
    EXPECT_EQ(shadows->SplitDistances[3], 4.0f);
    EXPECT_EQ(shadows->getInterpolationType(), gciInterpolationCurve::LINEAR);
    EXPECT_EQ(shadows->Time, 2.0f);
    shadows->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(gciPostEffectKeysTest, WorldSwitchesApplyWhenCrossedOrJumpedOver)
{
    ZendelHost::EngineObject& crate = host.scene().createObject(*world, "Crate");
    const gciBoundObject bound = crate.getHandle();

    gciKeyActEnableRigidBodyPhysic body;
    body.Enable = false;
    EXPECT_FALSE(body.trigger(player, 0));
    // The trigger and the forward skip below record one switch each. The call without an object
    // and the backward skip record none, which makes the two entries counted further down.
    EXPECT_TRUE(body.trigger(player, bound));
    EXPECT_TRUE(body.onSkip(player, bound, true)) << "a jump from past the key does nothing";
    EXPECT_TRUE(body.onSkip(player, bound, false));
    const auto& switches = host.physics().bodySwitches();
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0], std::make_pair(static_cast<Zendel::zdiHandle>(bound), false));

    gciKeyActForceCascadedLight light;
    light.Enable = true;
    EXPECT_TRUE(light.trigger(player, bound));
    EXPECT_EQ(host.render().forcedCascadedLight(), bound);
    // Switching off clears the forced light to 0 even though a bound object is passed.
    light.Enable = false;
    EXPECT_TRUE(light.trigger(player, bound));
    EXPECT_EQ(host.render().forcedCascadedLight(), 0u);
    gciKeyActRefreshShadowCasterSelection refresh;
    // The refresh concerns no single object, so it succeeds with a bound object of 0.
    EXPECT_TRUE(refresh.trigger(player, 0));
    EXPECT_EQ(host.render().casterRefreshes(), 1);

    // A level object: the crate's actor is disabled, and a jump from past
    // the key leaves it.
    gciKeyActEnableGameLvlObj enable;
    enable.Enable = false;
    EXPECT_FALSE(enable.trigger(player, bound)) << "no game object yet";
    // Creating the actor with the crate's handle ties it to the crate, so the same bound object
    // that failed above now leads to a game object.
    auto* actor = gcoInstanceAs<gciGAcCutCamera>(gciGAcCutCamera::createWithArg(crate.getHandle()));
    ASSERT_NE(actor, nullptr);
    actor->setEnabled(true);
    // A backward skip answers false here, whereas the rigid body key answers true; in both cases
    // nothing is switched.
    EXPECT_FALSE(enable.onSkip(player, bound, true));
    EXPECT_TRUE(actor->isEnabled());
    EXPECT_TRUE(enable.onSkip(player, bound, false));
    EXPECT_FALSE(actor->isEnabled());
    actor->release(true);
    actor->destroy(gcoGameObject::kDestroyFree);
}
} // namespace
