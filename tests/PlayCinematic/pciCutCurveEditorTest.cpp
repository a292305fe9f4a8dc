// The editor's curve editor on a cutscene position track, driven through the
// game interface and the editor's pick events: handles per key and per hand
// tangent, dragging that writes the keys back, the curve drawn in the level,
// and the handles following the keys as they come and go.
#include "GameCinematic/CutscenePlayerFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutsceneBuilderHelper.h"
#include "Game/GameCinematic/gciKeyExtraDataTangente3D.h"
#include "Game/GameCinematic/gciKeyInterpFloat.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayCinematic/pciCutCurveEditorManager.h"
#include "Play/PlayCinematic/pciGacCutCurvePos.h"
#include "Play/PlayCinematic/pciGacCutCurveTang.h"
#include "Play/PlayMain/pmaGameInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;
using Curve = gciInterpolationCurve;

class CurveEditorInterface : public pmaGameInterface
{
};

class CutCurveEditorTest : public ZendelTest::CutscenePlayerTest
{
protected:
    void SetUp() override
    {
        CutscenePlayerTest::SetUp();
        host.setRunningAsGame(false);
        gciCutCurveEditorManager::setInstance(CommonCore::create<pciCutCurveEditorManager>("tests", 1));
        curves = pciCutCurveEditorManager::getInstance();
        ASSERT_NE(curves, nullptr);
        cutscene->GlobalEndTime = 1.0f;
        object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        cutscene->addAnimatedObject(object);
        // A track without handle is named after its key class.
        track = addTrack<gciKeyInterpFloat3>();
        addKey(track, 0.0f, Curve::LINEAR, {0.0f, 0.0f, 0.0f});
        addKey(track, 0.5f, Curve::SPLINE_TANG_MANUAL, {10.0f, 0.0f, 0.0f});
        addKey(track, 1.0f, Curve::SPLINE_TANG_MANUAL, {10.0f, 10.0f, 0.0f});
        tangentsOf(1)->TangLowerOut = {20.0f, 0.0f, 0.0f};
        tangentsOf(1)->TangUpperOut = {0.0f, 20.0f, 0.0f};
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        player->setEditionMode(gciGAcCutscenePlayer::EDITION_CUTSCENE);
    }
    void TearDown() override
    {
        gciCutCurveEditorManager::destroyInstance();
        CutscenePlayerTest::TearDown();
    }
    template <typename K> gciTrackInterpolation* addTrack()
    {
        auto* made = CommonCore::create<gciTrackInterpolation>("tests", 1, -1, object, &K::s_classDefinition);
        object->addTrack(made);
        return made;
    }
    gciKeyInterpFloat3* addKey(gciTrack* to, float time, uint32_t type, const zdVec3& value)
    {
        auto* key = static_cast<gciKeyInterpFloat3*>(gciKeyInterpFloat3::create());
        key->Time = time;
        key->Value = value;
        EXPECT_TRUE(to->addKey(key));
        key->setInterpolationType(type);
        return key;
    }
    gciKeyInterpFloat3* keyAt(int32_t i) const { return static_cast<gciKeyInterpFloat3*>(track->getKeys()[i]); }
    gciKeyExtraDataTangente3D* tangentsOf(int32_t i) const
    {
        return gcoInstanceAs<gciKeyExtraDataTangente3D>(keyAt(i)->getExtraData());
    }
    gcoGameActor* actorNamed(const std::string& name)
    {
        ZendelHost::EngineObject* engine = host.scene().find(*world, name);
        return engine ? gcoInstanceAs<gcoGameActor>(engine->getGameObject()) : nullptr;
    }
    std::vector<std::string> handleNames()
    {
        std::vector<std::string> names;
        for (const char* prefix : {"CutCurvePos_", "CutCurveTangLowerOut_", "CutCurveTangUpperOut_"})
            for (int i = 0; i < 4; ++i)
                if (actorNamed(prefix + std::to_string(i) + "_KeyPropertyFloat3"))
                    names.push_back(prefix + std::to_string(i));
        return names;
    }
    void pickEvent(int32_t code, gcoGameActor* actor)
    {
        gcoGameEvent event;
        event.kind = 6;
        event.code = code;
        event.param2 = reinterpret_cast<intptr_t>(actor->getEngineObject());
        curves->onGameEvent(&event);
    }
    static void expectNear(const zdVec3& actual, const zdVec3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    CurveEditorInterface gi;
    pciCutCurveEditorManager* curves = nullptr;
    gciAnimatedObj* object = nullptr;
    gciTrackInterpolation* track = nullptr;
    gcoFrameData frame;
};

TEST_F(CutCurveEditorTest, ShowingATrackPlacesAHandlePerKeyAndTangentHandlesAlongTheHandSetTangents)
{
    gi.curveEditorShowTrack(player, track, true);
    EXPECT_EQ(curves->getPlayer(), player);
    EXPECT_EQ(handleNames(),
              (std::vector<std::string>{"CutCurvePos_0", "CutCurvePos_1", "CutCurvePos_2", "CutCurveTangLowerOut_1",
                                        "CutCurveTangLowerOut_2", "CutCurveTangUpperOut_1", "CutCurveTangUpperOut_2"}));
    auto* middle = gcoInstanceAs<pciGacCutCurvePos>(actorNamed("CutCurvePos_1_KeyPropertyFloat3"));
    auto* first = gcoInstanceAs<pciGacCutCurvePos>(actorNamed("CutCurvePos_0_KeyPropertyFloat3"));
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(first, nullptr);
    expectNear(middle->getPosition(), keyAt(1)->Value);
    // The lower tangent leaves the earlier key; the upper one, negated, the later key.
    ASSERT_EQ(first->getOutTangent(), actorNamed("CutCurveTangLowerOut_1_KeyPropertyFloat3"));
    expectNear(first->getOutTangent()->getPosition(), {2.0f, 0.0f, 0.0f});
    ASSERT_EQ(middle->getInTangent(), actorNamed("CutCurveTangUpperOut_1_KeyPropertyFloat3"));
    expectNear(middle->getInTangent()->getPosition(), {10.0f, -2.0f, 0.0f});
    // The tangent handle is turned along its tangent: its forward axis.
    expectNear(middle->getInTangent()->getWorldMatrix().getRowVec3(0), {0.0f, -1.0f, 0.0f});

    // Hiding takes every handle down; a track of other keys is never edited.
    gi.curveEditorShowTrack(player, track, false);
    EXPECT_TRUE(handleNames().empty());
    gciTrackInterpolation* floats = addTrack<gciKeyInterpFloat>();
    auto* scalar = static_cast<gciKeyInterpFloat*>(gciKeyInterpFloat::create());
    ASSERT_TRUE(floats->addKey(scalar));
    gi.curveEditorShowTrack(player, floats, true);
    EXPECT_TRUE(curves->getEntries().isEmpty());
}

TEST_F(CutCurveEditorTest, DraggingHandlesWritesTheKeysBackAndKeepsTheTangents)
{
    gi.curveEditorShowTrack(player, track, true);
    auto* middle = gcoInstanceAs<pciGacCutCurvePos>(actorNamed("CutCurvePos_1_KeyPropertyFloat3"));
    ASSERT_NE(middle, nullptr);
    pciGacCutCurveTang* upper = middle->getInTangent();
    ASSERT_NE(upper, nullptr);

    // The key handle dragged: the key follows and its tangent handles come
    // along, so the tangents stay what they were.
    pickEvent(1, middle);
    EXPECT_TRUE(middle->isDragged());
    middle->setPosition({12.0f, 3.0f, 4.0f});
    middle->followDrag();
    curves->update(&frame, world);
    expectNear(keyAt(1)->Value, {12.0f, 3.0f, 4.0f});
    expectNear(tangentsOf(1)->TangUpperOut, {0.0f, 20.0f, 0.0f});
    expectNear(tangentsOf(1)->TangLowerOut, {20.0f, 0.0f, 0.0f});
    expectNear(upper->getPosition(), {12.0f, 1.0f, 4.0f});
    pickEvent(2, middle);
    EXPECT_FALSE(middle->isDragged());

    // A tangent handle moved one unit from its key handle: a tangent of 10.
    pickEvent(1, upper);
    EXPECT_EQ(curves->getSelectedEntry(), curves->findEntry(track));
    EXPECT_TRUE(middle->isTangentDragged());
    upper->setPosition(middle->getPosition() + zdVec3(0.0f, 0.0f, 1.0f));
    middle->followDrag();
    curves->update(&frame, world);
    expectNear(tangentsOf(1)->TangUpperOut, {0.0f, 0.0f, -10.0f});
    pickEvent(2, upper);
    EXPECT_FALSE(middle->isTangentDragged());
    EXPECT_EQ(curves->getSelectedEntry(), nullptr);
}

TEST_F(CutCurveEditorTest, TheCurveIsSampledEveryFifteenHundredthsAndTheHandlesDrawTheirMarkers)
{
    gi.curveEditorShowTrack(player, track, true);
    host.debugDraw().clear();
    curves->update(&frame, world);
    // 1 s sampled at 0, 0.15, ..., 0.9: six segments, three lines each.
    const auto& lines = host.debugDraw().lines();
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0].red, 255);
    EXPECT_EQ(lines[0].blue, 50);
    EXPECT_NEAR(lines[1].from[0] - lines[0].from[0], 0.1f, 1e-4f);
    EXPECT_NEAR(lines[2].from[0] - lines[0].from[0], -0.1f, 1e-4f);
    // One polyline from the first key, its last sample (0.9 s) near the last key.
    expectNear({lines[0].from[0], lines[0].from[1], lines[0].from[2]}, keyAt(0)->Value);
    for (size_t i = 3; i < lines.size(); i += 3)
        EXPECT_EQ(lines[i].from, lines[i - 3].to);
    const zdVec3 last(lines[15].to[0], lines[15].to[1], lines[15].to[2]);
    EXPECT_LT((last - keyAt(2)->Value).length(), 2.0f);

    // Not in edition mode, or in the game, nothing is drawn.
    host.debugDraw().clear();
    player->setEditionMode(gciGAcCutscenePlayer::EDITION_NONE);
    curves->update(&frame, world);
    EXPECT_TRUE(host.debugDraw().lines().empty());

    auto* middle = gcoInstanceAs<pciGacCutCurvePos>(actorNamed("CutCurvePos_1_KeyPropertyFloat3"));
    ASSERT_NE(middle, nullptr);
    middle->drawDebugDetails(nullptr, nullptr);
    middle->getInTangent()->drawDebugDetails(nullptr, nullptr);
    const auto& markers = host.debugDraw().markers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].kind, 7);
    EXPECT_EQ(markers[1].kind, 5);
    EXPECT_EQ(host.debugDraw().lines().size(), 2u) << "a line to each tangent handle";
}

TEST_F(CutCurveEditorTest, HandlesFollowTheKeysAndGoWithTheEditing)
{
    gi.curveEditorShowTrack(player, track, true);
    // A key added by the editor: the handles are made anew, one more.
    ASSERT_NE(gciCutsceneBuilderHelper::addKey(cutscene, track, "KeyPropertyFloat3", 0.25f), nullptr);
    EXPECT_NE(actorNamed("CutCurvePos_3_KeyPropertyFloat3"), nullptr);
    // A key moved in code and the track refreshed: the handle follows.
    keyAt(0)->Value = {0.0f, 0.0f, 7.0f};
    gi.curveEditorRefreshTrack(player, track);
    ASSERT_NE(actorNamed("CutCurvePos_0_KeyPropertyFloat3"), nullptr);
    expectNear(actorNamed("CutCurvePos_0_KeyPropertyFloat3")->getPosition(), {0.0f, 0.0f, 7.0f});

    // A second player is ignored while one is bound.
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "OtherPlayer");
    auto* other = gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
    gi.curveEditorSetPlayer(other);
    EXPECT_EQ(curves->getPlayer(), player);
    EXPECT_EQ(curves->getEntries().getCount(), 1);

    // Leaving cutscene editing deletes every handle and unbinds the player.
    gi.leaveCutsceneEditing(world);
    EXPECT_TRUE(handleNames().empty());
    EXPECT_EQ(curves->getPlayer(), nullptr);
    host.scene().destroyObject(engine.getId());
}

TEST_F(CutCurveEditorTest, ThePlayerGoingTakesTheHandlesDownAndADestroyedHandleIsSkipped)
{
    gi.curveEditorShowTrack(player, track, true);
    gcoGameActor* middle = actorNamed("CutCurvePos_1_KeyPropertyFloat3");
    ASSERT_NE(middle, nullptr);
    host.scene().destroyObject(middle->getEngineId());
    const pciCutCurveEditorManager::Entry* entry = curves->findEntry(track);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->handles[1], nullptr);
    // The write-back and the drawing skip the empty slot.
    pickEvent(1, actorNamed("CutCurvePos_0_KeyPropertyFloat3"));
    curves->update(&frame, world);
    expectNear(keyAt(1)->Value, {10.0f, 0.0f, 0.0f});

    host.scene().destroyObject(player->getEngineId());
    player = nullptr;
    EXPECT_EQ(curves->getPlayer(), nullptr);
    EXPECT_TRUE(curves->getEntries().isEmpty());
    EXPECT_EQ(actorNamed("CutCurvePos_0_KeyPropertyFloat3"), nullptr);
}

TEST_F(CutCurveEditorTest, AfterALevelUnloadTheHandlesOutliveTheEditorSafely)
{
    gi.curveEditorShowTrack(player, track, true);
    gcoGameEvent unloaded;
    unloaded.kind = gcoGameEventKind::LEVEL;
    unloaded.code = 8;
    curves->onGameEvent(&unloaded);
    EXPECT_EQ(curves->getPlayer(), nullptr);
    EXPECT_TRUE(curves->getEntries().isEmpty());
    ASSERT_NE(actorNamed("CutCurvePos_0_KeyPropertyFloat3"), nullptr) << "the world takes them down";
    // The editor goes first; the world's handles then go without telling it.
    gciCutCurveEditorManager::destroyInstance();
    curves = nullptr;
    host.scene().destroyObject(actorNamed("CutCurvePos_0_KeyPropertyFloat3")->getEngineId());
    EXPECT_EQ(actorNamed("CutCurvePos_0_KeyPropertyFloat3"), nullptr);
}
} // namespace
