// The post-processors of a cutscene player: the camera tracks' step keys and
// the camera keys announce one cut a frame to the actors of the player, a
// fade at the start holds the cutscene's activation until its end, and a
// disabled set does nothing.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciCutsceneBuilderHelper.h"
#include "Game/GameCinematic/gciCutscenePlayerHelper.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciInitCinematicPostProcessor.h"
#include "Game/GameCinematic/gciKeyActCameraActive.h"
#include "Game/GameCinematic/gciKeyActFadeIn.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "GameCinematic/CutscenePlayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using Builder = gciCutsceneBuilderHelper;

// Fixture with a loaded cutscene player, two cameras and one cut post-processor bound to their
// position and orientation. Tests either feed a single track through run() and close the frame
// themselves with endFrame(), or play the whole player with update(), which does both.
class TrackPostProcessorTest : public ZendelTest::CutscenePlayerTest
{
protected:
    void SetUp() override
    {
        CutscenePlayerTest::SetUp();
        cutscene->GlobalEndTime = 5.0f;
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        gciCutscenePlayerHelper::setUpPlayer(player);
        gciCutscenePlayerHelper::addCameraToPlayer(player, false);
        // The tests count on this state: camera 0 is the shown one, while camera 1 exists as an
        // actor but is not shown.
        ASSERT_EQ(player->getActiveCamera(), 0);
        // Every camera hears of cuts through its engine's sub-object 4.
        for (int32_t i = 0; i < 2; ++i)
        {
            const std::string instance = player->findInstanceName(handleName(player->getCameraEntry(i)));
            ZendelHost::EngineObject* object = host.scene().find(*world, instance);
            ASSERT_NE(object, nullptr);
            // The ids 9000 and 9001 tell the cameras apart in the host's list of cuts, so a test
            // can check which of them heard the last one.
            object->setSubObject(4, 9000 + i);
            for (const char* parameter : {"CAM\\Position", "CAM\\Orientation"})
            {
                // Both parameters get a value on the camera's engine object before any track names
                // them.
                const float zero[3] = {};
                host.cutscenes().gameParameters().setVec3(object->getId(), parameter, zero);
            }
        }
        // The fixture holds only a raw pointer and never destroys the object itself. SetUp assigns
        // it anew, so a pointer copied before a second SetUp must not be used after it.
        cuts = CommonCore::create<gciCamPostProcessor>("tests", 1);
        ASSERT_TRUE(player->getPostProcessors().add(cuts));
        // CAM\LookAt stays unbound for CutCamera, and the disabled-set test depends on that when
        // it expects such a track to be dropped.
        for (const char* parameter : {"CAM\\Position", "CAM\\Orientation"})
            ASSERT_TRUE(player->getPostProcessors().bindParameter(cuts, "CutCamera", parameter));
    }
    // The returned text belongs to the handle's entry in the cutscene, so it is good only as long
    // as that entry and its string stay unchanged.
    const char* handleName(const gciResCutObject* object) const
    {
        return cutscene->getHandleInfo(object->ResCutObjID)->Str1.c_str();
    }
    // A position track of the camera with keys of the given types at the
    // given times; bound again so that the player resolves its parameter.
    gciTrack* cameraTrack(int32_t camera, const char* parameter, std::vector<std::pair<float, uint32_t>> keys)
    {
        gciAnimatedObj* object = player->getCameraEntry(camera);
        gciTrack* track = Builder::createPropertyTrack(cutscene, object, gciHandleInfo::GAME_ACTOR,
                                                       player->getBoundObject(object->ResCutObjID), parameter, 0);
        EXPECT_NE(track, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // with EXPECT and the function leaves by hand before the track is used.
        if (!track)
            return nullptr;
        player->bindHandles();
        // The cast holds only for tracks whose keys are interpolation keys, so the parameter
        // passed in has to be one that gives such a track.
        for (const auto& [time, type] : keys)
            if (gciKey* key = Builder::addKey(cutscene, track, nullptr, time))
                static_cast<gciKeyInterpolation*>(key)->setInterpolationType(type);
        return track;
    }
    // Plays one track over the interval after from up to and including to, past the player's own
    // update. No frame is closed here: a cut found stays pending until the test calls endFrame().
    void run(gciTrack* track, float from, float to)
    {
        track->update(player, player->getBoundObject(track->getAnimatedObject()->ResCutObjID), from, to);
    }

    gciCamPostProcessor* cuts = nullptr;
};

constexpr uint32_t kStep = gciKeyInterpolation::kStep;
constexpr uint32_t kLinear = 2;

// The cases differ in one condition at a time against the first: key time, key type or camera. In
// 0.9 to 1.1 the key at 1.0 is crossed, while 1.4 to 1.5 lies inside the segment and crosses none.
TEST_F(TrackPostProcessorTest, OnlyAStepOnTheShownCameraCutsAndOnceAFrame)
{
    struct Case
    {
        const char* name;
        int32_t camera;
        std::vector<std::pair<float, uint32_t>> keys;
        float from;
        float to;
        // Expected number of cuts, 0 or 1. In the loop c.cuts is this number, while plain cuts is
        // the fixture's post-processor.
        int32_t cuts;
        // True only for the key at 0.0, reached by an interval that begins before the start at -1.
        bool atStart;
    };
    const Case cases[] = {
        {"a step on the active camera", 0, {{1.0f, kStep}, {2.0f, kStep}}, 0.9f, 1.1f, 1, false},
        {"a step at the very start", 0, {{0.0f, kStep}, {2.0f, kStep}}, -1.0f, 0.0f, 1, true},
        {"a linear segment", 0, {{1.0f, kLinear}, {2.0f, kLinear}}, 1.4f, 1.5f, 0, false},
        {"a step on a camera not shown", 1, {{1.0f, kStep}, {2.0f, kStep}}, 0.9f, 1.1f, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so it is undone first. The fresh player and
        // post-processor bring the cut count back to zero for the case, and the last SetUp is
        // paired with the framework's own TearDown.
        TearDown();
        SetUp();
        // Read after SetUp, so that only cuts told by this case are counted.
        const size_t told = host.animation().cameraCuts().size();
        run(cameraTrack(c.camera, "CAM\\Position", c.keys), c.from, c.to);
        EXPECT_EQ(cuts->isCutPending(), c.cuts == 1);
        EXPECT_EQ(cuts->isCutAtStart(), c.atStart);
        // Closing the frame turns the request into a cut: the actors are told, the count goes up
        // and the pending mark is cleared. Checks of the pending state therefore have to come
        // before this call.
        player->getPostProcessors().endFrame(player);
        EXPECT_FALSE(cuts->isCutPending());
        EXPECT_EQ(cuts->getCutCount(), c.cuts);
        // Both cameras are actors of the player: each hears of the cut.
        EXPECT_EQ(host.animation().cameraCuts().size() - told, size_t(2 * c.cuts));
    }

    // Two camera tracks stepping in one frame make one cut.
    TearDown();
    SetUp();
    const size_t before = host.animation().cameraCuts().size();
    gciTrack* position = cameraTrack(0, "CAM\\Position", {{1.0f, kStep}, {2.0f, kStep}});
    gciTrack* orientation = cameraTrack(0, "CAM\\Orientation", {{1.0f, kStep}, {2.0f, kStep}});
    run(position, 0.9f, 1.1f);
    run(orientation, 0.9f, 1.1f);
    player->getPostProcessors().endFrame(player);
    EXPECT_EQ(cuts->getCutCount(), 1);
    EXPECT_EQ(host.animation().cameraCuts().size() - before, 2u);

    // An excluded actor is left out of every later cut; an extra one joins.
    auto* second = gcoInstanceAs<gcoGameActor>(player->getGameObjectOfHandle(player->getCameraEntry(1)->ResCutObjID));
    ASSERT_NE(second, nullptr);
    cuts->excludeActor(second);
    // Excluding the same actor twice has to have the same effect as doing it once.
    cuts->excludeActor(second);
    for (int32_t frame = 0; frame < 2; ++frame)
    {
        // Asks for a cut directly, with no track or key behind it.
        cuts->requestCut(nullptr, false);
        player->getPostProcessors().endFrame(player);
    }
    // Two from the shared frame, when both cameras heard, plus one for each of the two frames with
    // camera 1 excluded: 2 + 1 + 1 = 4.
    EXPECT_EQ(host.animation().cameraCuts().size() - before, 4u);
    EXPECT_EQ(host.animation().cameraCuts().back(), 9000u);
}

TEST_F(TrackPostProcessorTest, ARefreshOfTheCamerasAfterTheFrameAnnouncesNoSecondCut)
{
    // The step at 0.15 falls into the second update of 0.1 s, so the first one passes without a
    // cut.
    cameraTrack(0, "CAM\\Position", {{0.15f, kStep}, {2.0f, kStep}});
    player->play();
    gcoFrameData frame;
    frame.durations[0] = 0.1f;
    const size_t told = host.animation().cameraCuts().size();
    player->update(&frame, -1); // (-1, 0] and (0, 0.1]
    player->update(&frame, -1); // (0.1, 0.2]: the step
    EXPECT_EQ(cuts->getCutCount(), 1);
    // The step still lies in the interval just played. Were the refresh to route it again, a cut
    // would be left pending after the frame was closed, and the next frame would announce it a
    // second time.
    player->refreshCameras(1); // the cinematic manager's late refresh
    EXPECT_FALSE(cuts->isCutPending());
    EXPECT_EQ(cuts->getCutCount(), 1);
    EXPECT_EQ(host.animation().cameraCuts().size() - told, 2u);
}

TEST_F(TrackPostProcessorTest, ACameraKeyCutsOnlyWhenTheShownCameraChanges)
{
    gciAnimatedObj* master = Builder::findCutMaster(cutscene);
    gciTrack* track = Builder::createKeyTrack(master, &gciKeyActCameraActive::s_classDefinition, 0);
    auto* key = static_cast<gciKeyActCameraActive*>(Builder::addKey(cutscene, track, nullptr, 1.0f));
    ASSERT_NE(key, nullptr);
    key->CameraID = handleName(player->getCameraEntry(0));
    // The trigger reports success although nothing changes, so its result says nothing about
    // whether a cut was asked for.
    ASSERT_TRUE(key->trigger(player, 0));
    EXPECT_FALSE(cuts->isCutPending()) << "the camera shown already";
    key->CameraID = handleName(player->getCameraEntry(1));
    ASSERT_TRUE(key->trigger(player, 0));
    EXPECT_TRUE(cuts->isCutPending());
    EXPECT_FALSE(cuts->isCutAtStart());
}

TEST_F(TrackPostProcessorTest, AnOpeningFadeHoldsTheActivationUntilItsEndOnce)
{
    auto* init = CommonCore::create<gciInitCinematicPostProcessor>("tests", 1);
    ASSERT_TRUE(player->getPostProcessors().add(init));
    // The activation is asked of init, yet the request for a cut arrives at the other
    // post-processor of the same set.
    init->setActivation(player, nullptr, true); // the game switched to the cutscene
    EXPECT_TRUE(cuts->isCutPending()) << "the start is a cut";

    gciAnimatedObj* master = Builder::findCutMaster(cutscene);
    gciTrack* track = Builder::createKeyTrack(master, &gciKeyActFadeIn::s_classDefinition, 0);
    auto* fade = static_cast<gciKeyActFadeIn*>(Builder::addKey(cutscene, track, nullptr, 0.0f));
    ASSERT_NE(fade, nullptr);
    fade->Duration = 0.3f;
    player->play();
    gcoFrameData frame;
    frame.durations[0] = 0.1f;
    std::vector<int32_t> counts;
    // The count is noted after each frame, because the moment of release matters as much as the
    // total. The frames end at 0.1, 0.2 and 0.3, so the fade of 0.3 s from time 0 ends with the
    // third, at index 2.
    for (int32_t i = 0; i < 6; ++i)
    {
        player->update(&frame, -1);
        counts.push_back(init->getActivationCount());
    }
    // Held by the fade from the first frame, released in the frame crossing
    // 0.3 s, then never again.
    EXPECT_EQ(counts, (std::vector<int32_t>{0, 0, 1, 1, 1, 1}));
    EXPECT_TRUE(init->isApplied());
    EXPECT_EQ(init->getActivator(), fade);
    // A second request after the activation was applied is ignored, even with another frame played
    // after it.
    init->setActivation(player, nullptr, true);
    player->update(&frame, -1);
    EXPECT_EQ(init->getActivationCount(), 1) << "already applied";
}

// Every cutscene start binds its parameters again: the names are kept by
// pointer, so once the set has room a binding asks for no block.
TEST_F(TrackPostProcessorTest, BindingsAskForNoBlockPerName)
{
    const uint64_t allocations = memory().allocationCount();
    // String literals outlive the set, which names kept by pointer require. A name built in a
    // temporary string would dangle here.
    for (const char* parameter : {"CAM\\LookAt", "M\\Position", "M\\Orientation"})
        ASSERT_TRUE(player->getPostProcessors().bindParameter(cuts, "CutMaster", parameter));
    ASSERT_TRUE(player->getPostProcessors().bindEngineParameter(cuts, "ACTOR", "Position"));
    EXPECT_EQ(memory().allocationCount(), allocations);
}

// However often an actor is listed (a handle of the player, an extra, both),
// a cut tells it once, and telling asks for no block.
TEST_F(TrackPostProcessorTest, ACutTellsEachActorOnceAndAsksForNoBlock)
{
    // Makes one cut in a frame of its own and returns how many actors were told.
    auto cutTold = [&]
    {
        const size_t before = host.animation().cameraCuts().size();
        cuts->requestCut(nullptr, false);
        player->getPostProcessors().endFrame(player);
        return host.animation().cameraCuts().size() - before;
    };
    // This first cut gives the number to compare with, and lets any block needed for the first
    // pass be taken before allocations are counted. It must not be zero, or the comparisons below
    // would prove nothing.
    const size_t once = cutTold();
    ASSERT_GT(once, 0u);
    gcoGameActor* cameras[2];
    for (int32_t i = 0; i < 2; ++i)
    {
        cameras[i] = gcoInstanceAs<gcoGameActor>(player->getGameObjectOfHandle(player->getCameraEntry(i)->ResCutObjID));
        ASSERT_NE(cameras[i], nullptr);
        cuts->includeActor(cameras[i]);
        cuts->includeActor(cameras[i]);
    }
    // Taken after the actors are added, since growing the list of extras may ask for blocks; only
    // the telling is measured.
    uint64_t allocations = memory().allocationCount();
    EXPECT_EQ(cutTold(), once) << "the extras are the player's own actors";
    EXPECT_EQ(memory().allocationCount(), allocations);
    cuts->excludeActor(cameras[1]);
    // Read again because excluding an actor may itself take a block.
    allocations = memory().allocationCount();
    EXPECT_EQ(cutTold(), once) << "an excluded actor that is also an extra is told as an extra";
    EXPECT_EQ(memory().allocationCount(), allocations);
}

TEST_F(TrackPostProcessorTest, ADisabledSetRoutesAndFindsNothing)
{
    player->getPostProcessors().setEnabled(false);
    EXPECT_EQ(player->getPostProcessors().findByClass(&gciCamPostProcessor::s_classDefinition), nullptr);
    // The same step that cuts on the shown camera in the first test; with the set disabled it
    // never reaches the post-processor.
    run(cameraTrack(0, "CAM\\Position", {{1.0f, kStep}, {2.0f, kStep}}), 0.9f, 1.1f);
    EXPECT_FALSE(cuts->isCutPending());
    // Asked of the post-processor itself, the request is accepted even now. Only the pass at the
    // end of the frame is left out, so the cut stays pending until the set is enabled again.
    cuts->requestCut(nullptr, false);
    player->getPostProcessors().endFrame(player);
    EXPECT_EQ(cuts->getCutCount(), 0) << "no pass";
    player->getPostProcessors().setEnabled(true);
    // The lookup also accepts a base class: the cut post-processor is found under
    // gciTrackPostProcessor.
    EXPECT_EQ(player->getPostProcessors().findByClass(&gciTrackPostProcessor::s_classDefinition), cuts);
    // A parameter no post-processor is bound to is dropped.
    run(cameraTrack(0, "CAM\\LookAt", {{1.0f, kStep}, {2.0f, kStep}}), 0.9f, 1.1f);
    EXPECT_TRUE(cuts->isCutPending()) << "pending from before";
    player->getPostProcessors().endFrame(player);
    // One, not two: the request held from the disabled time is announced, and the CAM\LookAt step
    // added nothing.
    EXPECT_EQ(cuts->getCutCount(), 1);
}
} // namespace
