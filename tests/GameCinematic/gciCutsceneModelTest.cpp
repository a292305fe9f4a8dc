// The cutscene model: its archive sections (round trip and older versions),
// the frame snap of its end time, copies, and the tracks' rules for keys.
#include "GameCinematic/CutsceneTestKeys.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciSkipInfo.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostArchive.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using namespace ZendelGame;
using ZendelHost::Archive;
using ZendelTest::CutsceneTestKey;
using ZendelTest::CutsceneTestOtherValueKey;
using ZendelTest::CutsceneTestValueKey;

template <typename T> T* cutsceneModelMake() { return static_cast<T*>(T::create()); }

class gciCutsceneModelTest : public ZendelTest::HostTest
{
protected:
    void TearDown() override
    {
        for (gcoGameObject* object : owned)
            if (object)
                object->destroy(gcoGameObject::kDestroyFree);
        owned.clear();
        ZendelTest::HostTest::TearDown();
    }
    template <typename T> T* keep(T* object)
    {
        owned.push_back(object);
        return object;
    }

    // A cutscene 0-10 s of type "Ambiance": an engine object handle, a
    // created camera below it, and one animated object on handle 0 with an
    // action track (keys at 1 and 4.5) and a skip info.
    gciCutscene* buildCutscene()
    {
        gciCutscene* cutscene = keep(cutsceneModelMake<gciCutscene>());
        cutscene->GlobalEndTime = 10.0f;
        cutscene->CutsceneType = gciCutscene::AMBIANCE;
        gciHandleInfo* hero = cutsceneModelMake<gciHandleInfo>();
        hero->HandleType = gciHandleInfo::ENGINE_OBJECT;
        hero->Str1 = "Hero";
        cutscene->addHandleInfo(hero);
        gciHandleInfo* camera = cutsceneModelMake<gciHandleInfo>();
        camera->HandleType = gciHandleInfo::GAME_ACTOR;
        camera->EngineResID = 0;
        camera->Str1 = "Cam";
        camera->Str2 = "CutCamera";
        camera->CreateInstance = true;
        camera->ToDestroy = true;
        cutscene->addHandleInfo(camera);
        gciAnimatedObj* object = cutsceneModelMake<gciAnimatedObj>();
        object->ResCutObjID = 0;
        auto* track = CommonCore::create<gciTrackAction>("tests", 1, 0, object, &CutsceneTestKey::s_classDefinition);
        track->addKey(CommonCore::create<CutsceneTestKey>("tests", 1, track, 1.0f, 0.5f));
        track->addKey(CommonCore::create<CutsceneTestKey>("tests", 1, track, 4.5f, 0.0f));
        object->addTrack(track);
        gciSkipInfo* skip = cutsceneModelMake<gciSkipInfo>();
        skip->Position = CommonCore::zdVec3(1.0f, 2.0f, 3.0f);
        skip->Orientation = CommonCore::zdVec3(0.0f, 0.0f, 90.0f);
        object->setSkipInfo(skip);
        cutscene->addAnimatedObject(object);
        return cutscene;
    }

    std::vector<gcoGameObject*> owned;
};

TEST_F(gciCutsceneModelTest, ACutsceneReadsBackWhatItWroteWithItsObjectsAttached)
{
    gciCutscene* source = buildCutscene();
    Archive archive;
    archive.startWriting();
    ASSERT_TRUE(source->serialize(archive));
    archive.startReading();
    gciCutscene* copy = keep(cutsceneModelMake<gciCutscene>());
    ASSERT_TRUE(copy->serialize(archive));
    EXPECT_TRUE(archive.missingKeys().empty());

    EXPECT_EQ(copy->GlobalEndTime, 10.0f);
    EXPECT_EQ(copy->CutsceneType, gciCutscene::AMBIANCE);
    ASSERT_EQ(copy->getHandleCount(), 2);
    const gciHandleInfo* camera = copy->getHandleInfo(1);
    EXPECT_EQ(camera->HandleType, gciHandleInfo::GAME_ACTOR);
    EXPECT_EQ(camera->EngineResID, 0);
    EXPECT_STREQ(camera->Str2.c_str(), "CutCamera");
    EXPECT_TRUE(camera->CreateInstance);
    EXPECT_TRUE(camera->ToDestroy);
    EXPECT_EQ(copy->findHandleInfo(*source->getHandleInfo(0)), 0);
    EXPECT_EQ(copy->getHandleInfo(2), nullptr);

    ASSERT_EQ(copy->getAnimatedObjects().getCount(), 1);
    gciAnimatedObj* object = copy->getAnimatedObjects()[0];
    EXPECT_EQ(object->getCutscene(), copy);
    EXPECT_TRUE(copy->isHandleUsed(0));
    EXPECT_FALSE(copy->isHandleUsed(1));
    ASSERT_EQ(object->getTracks().getCount(), 1);
    gciTrack* track = object->getTracks()[0];
    EXPECT_EQ(track->getAnimatedObject(), object);
    EXPECT_EQ(track->getKeyClass(), &CutsceneTestKey::s_classDefinition);
    EXPECT_EQ(track->getLastKeyId(), 1u);
    ASSERT_EQ(track->getKeys().getCount(), 2);
    const auto* second = static_cast<const CutsceneTestKey*>(track->getKeys()[1]);
    EXPECT_EQ(second->Id, 1);
    EXPECT_EQ(second->Time, 4.5f);
    EXPECT_EQ(static_cast<const CutsceneTestKey*>(track->getKeys()[0])->Duration, 0.5f);
    EXPECT_EQ(second->getTrack(), track);
    ASSERT_NE(object->getSkipInfo(), nullptr);
    EXPECT_EQ(object->getSkipInfo()->Position.y, 2.0f);
    EXPECT_EQ(object->getSkipInfo()->Orientation.z, 90.0f);
}

// Older sections: times in milliseconds, fields that did not exist yet, and
// elements of classes the game does not know.
TEST_F(gciCutsceneModelTest, OlderAndForeignDataReadWithItsOwnRules)
{
    const auto value = &Archive::Entry::integerValue;
    const auto real = &Archive::Entry::realValue;
    const auto text = &Archive::Entry::textValue;

    // Version 1: the times come from the embedded description (milliseconds
    // in its version 1); version 3 has no type; bare handle records.
    Archive old;
    old.assign({value("CutsceneClassVersion", 1),
                value("CutSceneDescriptionClassVersion", 1),
                real("GlobalStartTime", 2000.0f),
                real("GlobalEndTime", 8000.0f),
                value("HandleInfos", 1),
                value("HandleInfoClassVersion", 1),
                value("HandleType", 1),
                value("EngineResID", 0xFFFFFFFF),
                text("Str1", "Hero"),
                text("Str2", ""),
                value("CreateInstance", 0),
                value("AnimatedObjects", 2),
                text("ObjectType", "NoSuchClass"),
                text("ObjectType", "AnimatedObj"),
                value("AnimatedObjClassVersion", 2),
                value("Tracks", 1),
                text("ObjectType", "TrackAction"),
                value("CurrentId", 0),
                value("Keys", 1),
                text("ObjectType", "CutsceneTestKey"),
                value("KeyClassVersion", 1),
                value("Id", 0),
                real("Time", 1500.0f),
                value("ResCutObjID", 0),
                value("SkipInfo", 0),
                value("ResCutObjID", 0)});
    old.setFormatVersion(12);
    old.startReading();
    gciCutscene* cutscene = keep(cutsceneModelMake<gciCutscene>());
    EXPECT_TRUE(cutscene->serialize(old));
    EXPECT_EQ(cutscene->GlobalStartTime, 2.0f);
    EXPECT_EQ(cutscene->GlobalEndTime, 8.0f);
    EXPECT_EQ(cutscene->CutsceneType, gciCutscene::CINEMATIC);
    ASSERT_EQ(cutscene->getHandleCount(), 1);
    EXPECT_EQ(cutscene->getHandleInfo(0)->EngineResID, -1);
    EXPECT_FALSE(cutscene->getHandleInfo(0)->ToDestroy);
    // The unknown element is skipped; the known one reads on.
    ASSERT_EQ(cutscene->getAnimatedObjects().getCount(), 1);
    EXPECT_EQ(cutscene->getAnimatedObjects()[0]->ResCutObjID, 0);
    const gciTrack* track = cutscene->getAnimatedObjects()[0]->getTracks()[0];
    ASSERT_EQ(track->getKeys().getCount(), 1);
    const auto* key = static_cast<const CutsceneTestKey*>(track->getKeys()[0]);
    EXPECT_EQ(key->Time, 1.5f);
    // Format 12 has no duration section: the default stays.
    EXPECT_EQ(key->Duration, 0.0f);

    // A list whose elements are missing fails and keeps nothing.
    Archive broken;
    broken.assign({value("CutsceneClassVersion", 6), value("HandleInfos", 3), text("ObjectType", "HandleInfo"),
                   value("AnimatedObjects", 0)});
    broken.startReading();
    gciCutscene* failed = keep(cutsceneModelMake<gciCutscene>());
    EXPECT_FALSE(failed->serialize(broken));
    EXPECT_EQ(failed->getHandleCount(), 0);

    // An old plain list whose count is far bigger than the records present
    // fails at the first missing record instead of making empty handles.
    Archive overcounted;
    overcounted.assign({value("CutsceneClassVersion", 5), real("GlobalStartTime", 0.0f), real("GlobalEndTime", 1.0f),
                        value("HandleInfos", 0x7FFFFFFF), value("HandleInfoClassVersion", 2), value("HandleType", 1),
                        value("EngineResID", 0xFFFFFFFF), text("Str1", "Hero"), text("Str2", ""),
                        value("CreateInstance", 0), value("ToDestroy", 0), value("AnimatedObjects", 0)});
    overcounted.startReading();
    gciCutscene* overcount = keep(cutsceneModelMake<gciCutscene>());
    EXPECT_FALSE(overcount->serialize(overcounted));
    EXPECT_EQ(overcount->getHandleCount(), 0);

    // Elements nested far deeper than a cutscene nests them (here cutscenes
    // in each other's object lists) fail instead of running out of stack.
    constexpr int32_t kLevels = 200;
    std::vector<Archive::Entry> nested;
    for (int32_t level = 0; level <= kLevels; ++level)
    {
        nested.insert(nested.end(), {value("CutsceneClassVersion", 6), real("GlobalStartTime", 0.0f),
                                     real("GlobalEndTime", 1.0f), text("CutsceneType", "Cinematic"),
                                     value("HandleInfos", 0), value("AnimatedObjects", level < kLevels ? 1 : 0)});
        if (level < kLevels)
            nested.push_back(text("ObjectType", "Cutscene"));
    }
    Archive deep;
    deep.assign(nested);
    deep.startReading();
    gciCutscene* outer = keep(cutsceneModelMake<gciCutscene>());
    EXPECT_FALSE(outer->serialize(deep));
    EXPECT_EQ(outer->getAnimatedObjects().getCount(), 0);
}

TEST_F(gciCutsceneModelTest, EndTimesSnapToFramesAfterTheStart)
{
    struct Case
    {
        float start;
        float end;
        float stored;
        int32_t frames;
    };
    const Case cases[] = {
        {0.0f, 2.0f, 61.0f / 30.0f, 60},
        {0.0f, 1.99f, 2.0f, 60},
        {1.0f, 3.0f, 1.0f + 61.0f / 30.0f, 60},
        {0.0f, 0.0f, 1.0f / 30.0f, 1},
    };
    for (const Case& c : cases)
    {
        gciCutscene cutscene;
        cutscene.setGlobalStartTime(c.start);
        cutscene.setGlobalEndTime(c.end);
        EXPECT_FLOAT_EQ(cutscene.getGlobalEndTime(), c.stored) << c.start << " " << c.end;
        EXPECT_EQ(cutscene.getFrameCount(), c.frames) << c.start << " " << c.end;
    }
    gciCutscene cutscene;
    cutscene.setFrameCount(45);
    EXPECT_FLOAT_EQ(cutscene.getGlobalEndTime(), 1.5f);

    // An end far past what a frame count holds: the count stays at the
    // largest int.
    gciCutscene far;
    far.setGlobalEndTime(1e30f);
    EXPECT_FLOAT_EQ(far.getGlobalEndTime(), 2147483648.0f / 30.0f);
    EXPECT_EQ(far.getFrameCount(), std::numeric_limits<int32_t>::max());
}

TEST_F(gciCutsceneModelTest, CopiesOfAnimatedObjectsAndTracksAreNewObjectsOnNoHandle)
{
    gciCutscene* cutscene = buildCutscene();
    gciAnimatedObj* source = cutscene->getAnimatedObjects()[0];
    auto* copy = keep(gcoInstanceAs<gciAnimatedObj>(gcoGameObject::clone(source)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ResCutObjID, -1);
    EXPECT_EQ(copy->getCutscene(), cutscene);
    ASSERT_NE(copy->getSkipInfo(), nullptr);
    EXPECT_NE(copy->getSkipInfo(), source->getSkipInfo());
    EXPECT_EQ(copy->getSkipInfo()->Position.z, 3.0f);
    ASSERT_EQ(copy->getTracks().getCount(), 1);
    gciTrack* track = copy->getTracks()[0];
    EXPECT_NE(track, source->getTracks()[0]);
    EXPECT_EQ(track->getAnimatedObject(), copy);
    EXPECT_EQ(track->ResCutObjID, -1);
    ASSERT_EQ(track->getKeys().getCount(), 2);
    for (const gciKey* key : track->getKeys())
    {
        EXPECT_EQ(key->Id, 0);
        EXPECT_EQ(key->getTrack(), track);
    }
    // Numbering continues the source's.
    EXPECT_EQ(track->nextKeyId(), 2u);
}

TEST_F(gciCutsceneModelTest, TracksTakeOneKeyPerTimeAndInterpolationTracksOneClass)
{
    auto* actions = keep(CommonCore::create<gciTrackAction>("tests", 1));
    auto* first = CommonCore::create<CutsceneTestKey>("tests", 1, actions, 1.0f, 0.0f);
    EXPECT_TRUE(actions->addKey(first));
    // A second key at the same time is refused and freed (the host's leak
    // check at the end of the test sees it).
    EXPECT_FALSE(actions->addKey(CommonCore::create<CutsceneTestKey>("tests", 1, actions, 1.0f, 0.0f)));
    EXPECT_TRUE(actions->hasKeyAt(1.0f));
    EXPECT_FALSE(actions->hasKeyAt(1.0001f));
    EXPECT_FALSE(actions->addKey(nullptr));

    auto* values = keep(CommonCore::create<gciTrackInterpolation>("tests", 1));
    // An action key is not for an interpolation track: the caller keeps it.
    auto* action = keep(CommonCore::create<CutsceneTestKey>("tests", 1, nullptr, 3.0f, 0.0f));
    EXPECT_FALSE(values->addKey(action));
    EXPECT_TRUE(values->addKey(cutsceneModelMake<CutsceneTestValueKey>()));
    auto* other = keep(cutsceneModelMake<CutsceneTestOtherValueKey>());
    other->Time = 2.0f;
    EXPECT_FALSE(values->addKey(other));
    auto* same = cutsceneModelMake<CutsceneTestValueKey>();
    same->Time = 2.0f;
    EXPECT_TRUE(values->addKey(same));
    EXPECT_EQ(values->getKeys().getCount(), 2);
}

// An interpolation track evaluates the keys around the new time: a step
// segment only when its first key is crossed, a smooth one every update.
TEST_F(gciCutsceneModelTest, AnInterpolationTrackAppliesTheKeyBeforeTheTimeWhenItMatters)
{
    auto* values = keep(CommonCore::create<gciTrackInterpolation>("tests", 1));
    const float times[] = {1.0f, 3.0f, 5.0f};
    for (float time : times)
    {
        auto* key = cutsceneModelMake<CutsceneTestValueKey>();
        key->Time = time;
        ASSERT_TRUE(values->addKey(key));
    }
    // The key at 5 ends a smooth segment (any type but STEP).
    static_cast<gciKeyInterpolation*>(values->getKeys()[2])->setInterpolationType(2);
    struct Case
    {
        float from;
        float to;
        const char* applied; // "" when nothing is applied
    };
    const Case cases[] = {
        {0.0f, 0.5f, ""},
        {0.5f, 1.0f, "apply 1 at 1"},
        {1.0f, 2.0f, ""},
        {2.0f, 3.5f, "apply 3 at 3.5"},
        {3.5f, 4.0f, "apply 3 at 4"},
        {5.0f, 6.0f, ""},
    };
    for (const Case& c : cases)
    {
        ZendelTest::cutsceneTestLog().clear();
        values->update(nullptr, 0, c.from, c.to);
        const std::vector<std::string> expected =
            *c.applied ? std::vector<std::string>{c.applied} : std::vector<std::string>{};
        EXPECT_EQ(ZendelTest::cutsceneTestLog(), expected) << c.from << " " << c.to;
    }
}

// The editor sets times through the property interface: the end snaps to
// frames and the frame count truncates.
TEST_F(gciCutsceneModelTest, TheEditorsPropertiesSnapTheEndAndCountFrames)
{
    gcoPropertyInterface properties;
    gciCutscene* cutscene = keep(cutsceneModelMake<gciCutscene>());
    ASSERT_TRUE(properties.setFloat(cutscene, "CUTSCENE\\GlobalEndTime", 2.0f));
    EXPECT_EQ(cutscene->GlobalEndTime, 61.0f / 30.0f);
    EXPECT_EQ(properties.getInt(cutscene, "CUTSCENE\\FrameDuration"), 60);
    ASSERT_TRUE(properties.setInt(cutscene, "CUTSCENE\\FrameDuration", 90));
    EXPECT_FLOAT_EQ(cutscene->GlobalEndTime, 3.0f);
    ASSERT_TRUE(properties.setEnum(cutscene, "CUTSCENE\\CutsceneType", 3));
    EXPECT_EQ(cutscene->CutsceneType, gciCutscene::GAME_PLAY);

    // A key's time, through the base class's table.
    auto* key = keep(CommonCore::create<CutsceneTestKey>("tests", 1, nullptr, 1.0f, 0.0f));
    ASSERT_TRUE(properties.setFloat(key, "CUTSCENE\\Time", 4.0f));
    EXPECT_EQ(key->Time, 4.0f);
}

// Older files named the handles of created masters and cameras by a suffix:
// they merge into the handle their name extends, and what referred to them
// follows; older interpolation types move to the key that ends their segment.
TEST_F(gciCutsceneModelTest, OlderCutscenesMergeSuffixedHandlesAndShiftInterpolationTypes)
{
    gciCutscene* cutscene = keep(cutsceneModelMake<gciCutscene>());
    struct Row
    {
        const char* name;
        int32_t parent;
    };
    const Row rows[] = {{"Cam1", -1}, {"Cam1(CutCamera)", 0}, {"Other", -1}, {"Stray(CutMaster)", -1}, {"Hero", 3}};
    for (const Row& row : rows)
    {
        auto* handle = cutsceneModelMake<gciHandleInfo>();
        handle->Str1 = row.name;
        handle->EngineResID = row.parent;
        cutscene->addHandleInfo(handle);
    }
    const int32_t bound[] = {1, 3, 4};
    for (int32_t handle : bound)
    {
        auto* object = cutsceneModelMake<gciAnimatedObj>();
        object->ResCutObjID = handle;
        cutscene->addAnimatedObject(object);
    }
    auto* values = CommonCore::create<gciTrackInterpolation>("tests", 1, 1, nullptr, nullptr);
    const struct
    {
        float time;
        uint32_t type;
    } keys[] = {{3.0f, 2}, {1.0f, 4}, {2.0f, 1}};
    for (const auto& k : keys)
    {
        auto* key = cutsceneModelMake<CutsceneTestValueKey>();
        key->Time = k.time;
        key->setInterpolationType(k.type);
        ASSERT_TRUE(values->addKey(key));
    }
    cutscene->getAnimatedObjects()[0]->addTrack(values);

    gciCutMiscHelper::mergeLegacyHandles(*cutscene);
    ASSERT_EQ(cutscene->getHandleCount(), 3);
    EXPECT_STREQ(cutscene->getHandleInfo(0)->Str1.c_str(), "Cam1");
    EXPECT_STREQ(cutscene->getHandleInfo(1)->Str1.c_str(), "Other");
    EXPECT_STREQ(cutscene->getHandleInfo(2)->Str1.c_str(), "Hero");
    EXPECT_EQ(cutscene->getHandleInfo(2)->EngineResID, -1);
    EXPECT_EQ(cutscene->getAnimatedObjects()[0]->ResCutObjID, 0);
    EXPECT_EQ(values->ResCutObjID, 0);
    EXPECT_EQ(cutscene->getAnimatedObjects()[1]->ResCutObjID, -1);
    EXPECT_EQ(cutscene->getAnimatedObjects()[2]->ResCutObjID, 2);

    gciCutMiscHelper::migrateInterpolationTypes(*cutscene);
    std::vector<std::pair<float, uint32_t>> migrated;
    for (const gciKey* key : values->getKeys())
        migrated.emplace_back(key->Time, static_cast<const gciKeyInterpolation*>(key)->getInterpolationType());
    EXPECT_EQ(migrated, (std::vector<std::pair<float, uint32_t>>{{1.0f, 1}, {2.0f, 4}, {3.0f, 1}}));
}
} // namespace
