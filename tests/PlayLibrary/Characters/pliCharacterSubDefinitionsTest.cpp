// The sub-records of a character definition: how camera settings frame the
// character in each camera mode, the events a character raises on death and
// on entering a fight, the event types of event effect sets, and the layout
// details of the attachment, body, action, skill and trade records.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"

#include <cstddef>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Supplies one camera setting with known limits, so that the expected offsets in the tests can be
// worked out by hand.
class CharacterSubDefinitionsTest : public ZendelTest::LibraryTest
{
protected:
    // A setting whose vertical offset runs from 10 (distance 100 and nearer)
    // to 50 (beyond 300).
    pliCharCameraSetting* makeSetting()
    {
        // Halfway between the limits, at 200, the vertical offset is 30. The distances 80 and 600
        // differ from the camera's own defaults of 50 and 450, which makes it visible who supplied
        // a framing. The active pause offset and the transition time stay at their run-time
        // defaults, 0 and -1.0. Each call makes a new setting, so a test may change its limits
        // freely.
        auto* setting = m_builder.create<pliCharCameraSetting>();
        setting->camZOffsetNear = 10.0f;
        setting->camZOffset = 50.0f;
        setting->camMinNormalDist = 100.0f;
        setting->camMaxNormalDist = 300.0f;
        setting->camXOffset = 20.0f;
        setting->camMinDist = 80.0f;
        setting->camMaxDist = 600.0f;
        return setting;
    }
};

// Looks names up in both dictionaries and then goes the other way, from event type value to name.
// The fallback for an unknown name differs: a camera mode becomes 0, the same as NONE, while an
// event type becomes -1, which is no valid type.
TEST(CharacterSubDefinitionTypes, CameraModesAndEventTypesHaveTheirNames)
{
    struct Case
    {
        const CommonCore::zdEnumDictionaryEntry* dictionary;
        const char* name;
        int32_t value;
    };
    const Case cases[] = {
        {pliECameraModeEnumDict, "NONE", 0},
        {pliECameraModeEnumDict, "EXPLORE", 1},
        {pliECameraModeEnumDict, "FIGHTMOLQUE", 3},
        {pliECameraModeEnumDict, "FIGHTWORM", 4},
        {pliECameraModeEnumDict, "FULL", 6},
        {pliECameraModeEnumDict, "ORBIT", 0}, // unknown: no setting
        {pliLibEEffectEventTypeEnumDict, "PASSIVE", 0},
        {pliLibEEffectEventTypeEnumDict, "CONCENTRATION_ON_MIN", 5},
        {pliLibEEffectEventTypeEnumDict, "IMPACT_RECEIVED", 9},
        {pliLibEEffectEventTypeEnumDict, "PLAYER_LEVEL_UP", 10},
        {pliLibEEffectEventTypeEnumDict, "ON_JUMP", -1}, // unknown: launched by no event
    };
    // The result is dereferenced without a null check, so the lookup has to yield a value for
    // unknown names as well.
    for (const Case& c : cases)
        EXPECT_EQ(*CommonCore::findEnumValueByName(c.dictionary, c.name), c.value) << c.name;
    // Seven entries match the modes 0 to 6, and eleven match the event types 0 to 10.
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliECameraModeEnumDict), 7u);
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibEEffectEventTypeEnumDict), 11u);

    EXPECT_STREQ(pliEventEffectSet::getEventTypeName(0), "PASSIVE");
    EXPECT_STREQ(pliEventEffectSet::getEventTypeName(6), "RAGE_ON_MAX");
    EXPECT_STREQ(pliEventEffectSet::getEventTypeName(10), "PLAYER_LEVEL_UP");
    // Tries both edges of the range: -1, which is also what an unknown name was turned into, and
    // 11, the first value after PLAYER_LEVEL_UP.
    for (int32_t unknown : {-1, 11, 1000})
        EXPECT_STREQ(pliEventEffectSet::getEventTypeName(unknown), "UNKNOWN") << unknown;
}

TEST(CharacterSubDefinitionTypes, EventEffectSetAddsOnlyItsEventTypeToTheEffectSet)
{
    const zdLibElementMetadata* type = pliEventEffectSet::getStaticMetadata();
    EXPECT_STREQ(type->getTypeName(), "pliEventEffectSet");
    EXPECT_STREQ(type->getTag(), "eventEffectSet");
    EXPECT_EQ(type->getSize(), 60u);
    EXPECT_EQ(type->getParent(), pliEffectSet::getStaticMetadata());
    EXPECT_TRUE(type->isKindOf(pliEffectSet::getStaticMetadata()));
    EXPECT_TRUE(type->isKindOf(pliEffect::getStaticMetadata()));
    // Kinship runs one way only: an event effect set can be used as an effect set, but a plain
    // effect set must not be taken for one with an event type.
    EXPECT_FALSE(pliEffectSet::getStaticMetadata()->isKindOf(type));
}

TEST_F(CharacterSubDefinitionsTest, EventEffectSetMadeAtRunTimeIsAKindOfEffect)
{
    auto* set = m_builder.create<pliEventEffectSet>();
    ASSERT_NE(set, nullptr);
    // Compares the exact type, where the isKindOf checks after it also accept parents.
    EXPECT_EQ(set->getMetadata(), pliEventEffectSet::getStaticMetadata());
    EXPECT_TRUE(set->isKindOf(pliEffectSet::getStaticMetadata()));
    EXPECT_TRUE(set->isKindOf(pliEffect::getStaticMetadata()));
    // A type outside the effect chain, to show that isKindOf can also answer no.
    EXPECT_FALSE(set->isKindOf(pliCharacter::getStaticMetadata()));
    // The inherited defaults come with it.
    EXPECT_TRUE(bool(set->autoStop));
    EXPECT_EQ(float(set->duration), -1.0f);
    // Zero is PASSIVE, so an event effect set whose type was never assigned counts as passive.
    EXPECT_EQ(set->eventType.m_value, 0);
    // The form without an argument names the object's own eventType, and follows it when the field
    // is changed below.
    EXPECT_STREQ(set->getEventTypeName(), "PASSIVE");
    set->eventType = pliLibEEffectEventType_IMPACT_DONE;
    EXPECT_STREQ(set->getEventTypeName(), "IMPACT_DONE");
}

// Six distinct settings are used so that two swapped fields would be noticed.
TEST_F(CharacterSubDefinitionsTest, CameraModesSelectTheirSettingAndOthersNone)
{
    auto* camera = m_builder.create<pliCharCamera>();
    pliCharCameraSetting* settings[6];
    for (auto*& setting : settings)
        setting = m_builder.create<pliCharCameraSetting>();
    camera->cameraExplore = settings[0];
    camera->cameraFight = settings[1];
    camera->cameraFightMolQue = settings[2];
    camera->cameraFightWorm = settings[3];
    camera->cameraZoom = settings[4];
    camera->cameraFull = settings[5];
    // Modes start at 1 because 0 is NONE, hence the shift by one: mode 1 must give cameraExplore,
    // settings[0], and mode 6 must give cameraFull, settings[5].
    for (int32_t mode = 1; mode <= 6; ++mode)
        EXPECT_EQ(camera->getSetting(mode), settings[mode - 1]) << mode;
    for (int32_t mode : {0, 7, -1, 100})
        EXPECT_EQ(camera->getSetting(mode), nullptr) << mode;

    // A valid mode whose field is null gives null as well, so a caller has to expect null for
    // known modes too.
    camera->cameraZoom.set(nullptr);
    EXPECT_EQ(camera->getSetting(pliECameraMode_ZOOM), nullptr);
}

// Covers the ways a mode can lack a setting: 0 is NONE, 1 and 5 are valid modes with an empty
// field, and 9 is unknown. All of them must fall back to the camera's own values.
TEST_F(CharacterSubDefinitionsTest, WithoutASettingTheCameraDefaultsFrame)
{
    auto* camera = m_builder.create<pliCharCamera>();
    camera->cameraFight = makeSetting();
    camera->defaultXOffset = 7.0f;
    for (int32_t mode : {0, 1, 5, 9})
    {
        SCOPED_TRACE(mode);
        // Without a setting there is nothing to interpolate, so the vertical offset stays 160 at
        // each distance, and the active pause flag leaves the horizontal offset at 7.
        for (float distance : {0.0f, 200.0f, 1000.0f})
        {
            const pliCharCamera::Framing framing = camera->getFraming(mode, distance, true);
            EXPECT_EQ(framing.zOffset, 160.0f);
            EXPECT_EQ(framing.xOffset, 7.0f);
            EXPECT_EQ(framing.minDist, 50.0f);
            EXPECT_EQ(framing.maxDist, 450.0f);
        }
    }
    // The same camera with a mode that has a setting: 1000 lies beyond 300, so the far offset 50
    // applies, and the other three values come from the setting too.
    const pliCharCamera::Framing fight = camera->getFraming(pliECameraMode_FIGHT, 1000.0f, false);
    EXPECT_EQ(fight.zOffset, 50.0f);
    EXPECT_EQ(fight.xOffset, 20.0f);
    EXPECT_EQ(fight.minDist, 80.0f);
    EXPECT_EQ(fight.maxDist, 600.0f);
}

TEST_F(CharacterSubDefinitionsTest, VerticalOffsetRunsFromNearToFarOverTheNormalDistances)
{
    const pliCharCameraSetting* setting = makeSetting();
    struct Case
    {
        float distance;
        float zOffset;
    };
    // Between the limits the offset is 10 + (distance - 100) / 200 * 40. At 150 that is 10 + 0.25
    // * 40 = 20, and at 250 it is 10 + 0.75 * 40 = 40. Outside the limits it is held at the nearer
    // end, even for a negative distance.
    const Case cases[] = {
        {-50.0f, 10.0f}, {0.0f, 10.0f},    {100.0f, 10.0f}, // at camMinNormalDist: the near value exactly
        {150.0f, 20.0f}, {200.0f, 30.0f},  {250.0f, 40.0f},
        {300.0f, 50.0f}, // at camMaxNormalDist: the far value exactly
        {300.5f, 50.0f}, {5000.0f, 50.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(setting->getZOffset(c.distance), c.zOffset) << c.distance;

    // Limits with no room between them never divide by zero.
    auto* flat = makeSetting();
    // With both limits at 100 the span is zero. A distance up to the limit gives the near value
    // and anything above it the far value, so the division is not reached.
    flat->camMaxNormalDist = 100.0f;
    EXPECT_EQ(flat->getZOffset(100.0f), 10.0f);
    EXPECT_EQ(flat->getZOffset(100.01f), 50.0f);
    auto* crossed = makeSetting();
    crossed->camMinNormalDist = 300.0f;
    crossed->camMaxNormalDist = 100.0f;
    // 200 is below the near limit of 300 and also above the far limit of 100. The near value wins,
    // which fixes the order of the two tests; only past 300 does the far value apply.
    EXPECT_EQ(crossed->getZOffset(200.0f), 10.0f);
    EXPECT_EQ(crossed->getZOffset(301.0f), 50.0f);
}

TEST_F(CharacterSubDefinitionsTest, ActivePauseOffsetAppliesUnlessZero)
{
    auto* setting = makeSetting();
    EXPECT_EQ(setting->getXOffset(false), 20.0f);
    EXPECT_EQ(setting->getXOffset(true), 20.0f); // 0: camXOffset is kept
    // A negative offset must be honoured, so the test is for zero and not for a positive value. It
    // follows that a pause offset of exactly 0 cannot be asked for.
    setting->camXOffsetActivePause = -35.0f;
    EXPECT_EQ(setting->getXOffset(true), -35.0f);
    EXPECT_EQ(setting->getXOffset(false), 20.0f);

    auto* camera = m_builder.create<pliCharCamera>();
    camera->cameraExplore = setting;
    // The framing hands the pause flag on to the setting. Only the horizontal offset reacts to it;
    // the vertical one still follows the distance, 30 at 200.
    EXPECT_EQ(camera->getFraming(pliECameraMode_EXPLORE, 200.0f, true).xOffset, -35.0f);
    EXPECT_FLOAT_EQ(camera->getFraming(pliECameraMode_EXPLORE, 200.0f, true).zOffset, 30.0f);
}

TEST_F(CharacterSubDefinitionsTest, TransitionFactorChangesOnlyForAPositiveTransitionTime)
{
    auto* camera = m_builder.create<pliCharCamera>(); // distSmoothTime 3.0
    auto* setting = makeSetting();
    camera->cameraZoom = setting;
    struct Case
    {
        float transitionTime;
        float factor;
    };
    // The factor is distSmoothTime divided by the transition time: 3.0 / 1.5 = 2.0 and 3.0 / 6.0 =
    // 0.5. For zero or less the factor passed in, 0.25, comes back unchanged, which avoids a
    // division by zero and a negative factor such as 3.0 / -4.0.
    const Case cases[] = {{1.5f, 2.0f}, {6.0f, 0.5f}, {0.0f, 0.25f}, {-1.0f, 0.25f}, {-4.0f, 0.25f}};
    for (const Case& c : cases)
    {
        setting->camTransitionSmoothTime = c.transitionTime;
        EXPECT_FLOAT_EQ(camera->getTransitionFactor(pliECameraMode_ZOOM, 0.25f), c.factor) << c.transitionTime;
    }
    // A setting made at run time (-1.0) and a mode without a setting keep it.
    camera->cameraZoom = m_builder.create<pliCharCameraSetting>();
    EXPECT_EQ(camera->getTransitionFactor(pliECameraMode_ZOOM, 0.25f), 0.25f);
    EXPECT_EQ(camera->getTransitionFactor(pliECameraMode_FIGHT, 0.25f), 0.25f);
}

TEST_F(CharacterSubDefinitionsTest, FightEventNamesGiveTheirGameplayCode)
{
    struct Case
    {
        const char* name; // null: the field left null
        int32_t code;
    };
    // A null name and an empty one are different cases: null gives NONE, while an empty text is a
    // name that matches no entry and gives GENERIC.
    const Case cases[] = {
        {"FIGHT_ENGAGED", gcoGameplayEventCode::FIGHT_ENGAGED},
        {"CHAR_FIGHT_ENGAGED", gcoGameplayEventCode::CHAR_FIGHT_ENGAGED},
        {"GENERIC", gcoGameplayEventCode::GENERIC},
        {"NONE", gcoGameplayEventCode::NONE},
        {nullptr, gcoGameplayEventCode::NONE},        // the first entry
        {"BOSS_ROAR", gcoGameplayEventCode::GENERIC}, // unknown: still posted, as GENERIC
        {"", gcoGameplayEventCode::GENERIC},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        auto* entry = m_builder.create<pliOnFightEvent>();
        if (c.name)
        {
            ASSERT_TRUE(entry->event.assign(c.name));
        }
        EXPECT_EQ(entry->getEventCode(), c.code);
        const gcoGameEvent event = entry->makeGameEvent();
        EXPECT_EQ(event.kind, gcoGameEventKind::GAMEPLAY);
        EXPECT_EQ(event.code, c.code);
        // The event carries the address of the parameter text, not a copy, so the entry must
        // outlive any use of the event.
        EXPECT_EQ(event.param0, reinterpret_cast<intptr_t>(entry->event_param.get()));
        EXPECT_EQ(event.param1, 0);
        EXPECT_EQ(event.param2, 0);
    }
}

// Posts two death events and two fight events, then checks codes, parameters and order in the
// host's list.
TEST_F(CharacterSubDefinitionsTest, EventsArePostedInArrayOrderOnlyWhileTheHostIsValid)
{
    auto* deaths = m_builder.createArray<pliDeathEvent>(2);
    ASSERT_TRUE(deaths[0].name.assign("ogre_dead"));
    ASSERT_TRUE(deaths[1].name.assign("open_gate"));
    CommonCore::zdLibArray<pliDeathEvent> deathEvents{};
    deathEvents.set(deaths, 2);

    auto* fights = m_builder.createArray<pliOnFightEvent>(2);
    ASSERT_TRUE(fights[0].event.assign("BOSS_ROAR"));
    ASSERT_TRUE(fights[0].event_param.assign("ogre"));
    ASSERT_TRUE(fights[1].event.assign("FIGHT_ENGAGED"));
    CommonCore::zdLibArray<pliOnFightEvent> fightEvents{};
    fightEvents.set(fights, 2);

    // The return value counts the events posted, and is 0 further down when the host is not valid.
    EXPECT_EQ(pliDeathEvent::postAll(deathEvents), 2u);
    EXPECT_EQ(pliOnFightEvent::postAll(fightEvents), 2u);
    const std::vector<gcoGameEvent>& posted = host.postedEvents();
    ASSERT_EQ(posted.size(), 4u);
    for (const gcoGameEvent& event : posted)
    {
        EXPECT_EQ(event.kind, gcoGameEventKind::GAMEPLAY);
        EXPECT_EQ(event.param1, 0);
        EXPECT_EQ(event.param2, 0);
    }
    // A death event has no code of its own: it goes out as GENERIC with its name as the parameter
    // text.
    EXPECT_EQ(posted[0].code, gcoGameplayEventCode::GENERIC);
    EXPECT_STREQ(reinterpret_cast<const char*>(posted[0].param0), "ogre_dead");
    EXPECT_STREQ(reinterpret_cast<const char*>(posted[1].param0), "open_gate");
    EXPECT_EQ(posted[2].code, gcoGameplayEventCode::GENERIC);
    // For a fight event the text is event_param, not the event name. An unknown name such as
    // BOSS_ROAR is therefore not passed on, and the receiver sees only GENERIC and "ogre".
    EXPECT_STREQ(reinterpret_cast<const char*>(posted[2].param0), "ogre");
    EXPECT_EQ(posted[3].code, gcoGameplayEventCode::FIGHT_ENGAGED);
    EXPECT_STREQ(reinterpret_cast<const char*>(posted[3].param0), ""); // the run-time default, not null

    // Emptied first, so that the last check speaks only for the calls after this point.
    host.clearPostedEvents();
    CommonCore::zdLibArray<pliDeathEvent> none{};
    EXPECT_EQ(pliDeathEvent::postAll(none), 0u);
    host.setValid(false);
    EXPECT_EQ(pliDeathEvent::postAll(deathEvents), 0u);
    EXPECT_EQ(pliOnFightEvent::postAll(fightEvents), 0u);
    host.setValid(true);
    // Events refused while the host was not valid are dropped: they do not turn up once it is
    // valid again.
    EXPECT_TRUE(host.postedEvents().empty());
}

TEST_F(CharacterSubDefinitionsTest, EachAttachedCharacterGetsItsOwnCopyOfTheDefaultNode)
{
    auto* first = m_builder.create<pliAttachedCharacter>();
    auto* second = m_builder.create<pliAttachedCharacter>();
    ASSERT_FALSE(first->attachNode.isNull() || second->attachNode.isNull());
    EXPECT_STREQ(first->attachNode, "Bip01-node");
    // Equal text at different addresses: the two records do not share storage for the default
    // name.
    EXPECT_NE(first->attachNode.get(), second->attachNode.get());
    EXPECT_EQ(first->position.x, 0.0f);
    EXPECT_EQ(first->orientation.z, 0.0f);
    // The position must start on a 16-byte boundary, also in records made by the builder.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&first->position) % 16, 0u);

    // Sets of stance actions, skills and body restrictions start empty.
    auto* actions = m_builder.create<pliActionSet>();
    EXPECT_EQ(actions->stance.get(), pliLibEActionStance_DESIRED_START);
    EXPECT_TRUE(actions->actions.isEmpty());
    auto* skills = m_builder.create<pliSkillSetCharacter>();
    EXPECT_EQ(skills->stance.get(), pliLibEActionStance_DESIRED_START);
    EXPECT_TRUE(skills->skills.isEmpty());
    auto* body = m_builder.create<pliBodyConstraints>();
    EXPECT_TRUE(body->bodyDefinition.isNull() && body->restrictionSet.isEmpty());
    auto* byMode = m_builder.create<pliBodyRestrictionByMode>();
    EXPECT_EQ(byMode->mode.m_value, 0);
    EXPECT_TRUE(byMode->restriction.isNull());
}

// Takes a whole character through a library file and uses its sub-records from there, so the
// framing and the posting work on loaded data and not on the objects built here.
TEST_F(CharacterSubDefinitionsTest, SubRecordsOfALoadedCharacterFrameAndPostFromTheLibrary)
{
    ZendelHost::LibraryBuilder& b = m_builder;
    auto* hero = b.create<pliCharacter>();
    hero->tag.setName(b.text("Hero"));

    auto* camera = b.create<pliCharCamera>();
    // Set away from the default of 450, so that the value found after loading must have come from
    // the file.
    camera->defaultMaxDist = 520.0f;
    camera->cameraFightWorm = makeSetting();
    hero->cameraSettings = camera;

    auto* deaths = b.createArray<pliDeathEvent>(1);
    ASSERT_TRUE(deaths[0].name.assign("hero_fallen"));
    hero->deathEvents.set(deaths, 1);
    auto* fights = b.createArray<pliOnFightEvent>(1);
    ASSERT_TRUE(fights[0].event.assign("CHAR_FIGHT_ENGAGED"));
    ASSERT_TRUE(fights[0].event_param.assign("hero"));
    hero->onFightEvents.set(fights, 1);

    auto* body = b.create<pliBodyConstraints>();
    auto* restrictions = b.createArray<pliBodyRestrictionByMode>(2);
    // Modes 1 and 3 are neither the default 0 nor equal to the array index, so a lost or confused
    // entry would show.
    restrictions[0].mode = pliLibEBodyConstraintsMode(1);
    restrictions[1].mode = pliLibEBodyConstraintsMode(3);
    body->restrictionSet.set(restrictions, 2);
    hero->bodyConstraints = body;

    auto* attached = b.create<pliAttachedCharacter>();
    ASSERT_TRUE(attached->tag.assign("Raven"));
    attached->position.set(1.0f, 2.0f, 3.0f);
    attached->orientation.set(0.0f, 90.0f, 0.0f);
    hero->attachedCharacter = attached;

    auto* blobs = b.createArray<pliShadowBlob>(1);
    ASSERT_TRUE(blobs[0].bone.assign("Bip01-Pelvis"));
    hero->shadowBlobs.set(blobs, 1);

    auto* library = b.create<gliGameActorLibrary>();
    auto* slots = b.createSlots<zdLibPtr<gliGameActor>>(1);
    slots[0].set(hero);
    library->gameActors.getArray().set(slots, 1);
    // The array is filled before the rebuild, which thus works on the final contents. Keep this
    // order, with both steps ahead of the load.
    ASSERT_TRUE(library->gameActors.rebuild());

    ASSERT_TRUE(load(library, "library_gameactor.zli"));

    pliGameActor* found = pliGameActor::findByName("Hero");
    // The lookup returns the base type, so null and the actual kind are ruled out before the cast.
    ASSERT_TRUE(found && found->isKindOf(pliCharacter::getStaticMetadata()));
    const auto* loaded = static_cast<const pliCharacter*>(found);

    ASSERT_FALSE(loaded->cameraSettings.isNull());
    const pliCharCamera* loadedCamera = loaded->cameraSettings.get();
    EXPECT_EQ(loadedCamera->getSetting(pliECameraMode_FIGHTWORM), loadedCamera->cameraFightWorm.get());
    // The loaded setting still interpolates: 250 lies three quarters of the way from 100 to 300,
    // which gives 40. EXPLORE has no setting, so the next line sees the camera's own 520.
    EXPECT_FLOAT_EQ(loadedCamera->getFraming(pliECameraMode_FIGHTWORM, 250.0f, false).zOffset, 40.0f);
    EXPECT_EQ(loadedCamera->getFraming(pliECameraMode_EXPLORE, 250.0f, false).maxDist, 520.0f);

    EXPECT_EQ(pliDeathEvent::postAll(loaded->deathEvents), 1u);
    EXPECT_EQ(pliOnFightEvent::postAll(loaded->onFightEvents), 1u);
    ASSERT_EQ(host.postedEvents().size(), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(host.postedEvents()[0].param0), "hero_fallen");
    EXPECT_EQ(host.postedEvents()[1].code, gcoGameplayEventCode::CHAR_FIGHT_ENGAGED);
    EXPECT_STREQ(reinterpret_cast<const char*>(host.postedEvents()[1].param0), "hero");

    ASSERT_FALSE(loaded->bodyConstraints.isNull());
    ASSERT_EQ(loaded->bodyConstraints->restrictionSet.getCount(), 2u);
    EXPECT_EQ(loaded->bodyConstraints->restrictionSet[1].mode.m_value, 3);
    // Never assigned above, and it must come back null rather than as an empty record.
    EXPECT_TRUE(loaded->bodyConstraints->bodyDefinition.isNull());
    ASSERT_FALSE(loaded->attachedCharacter.isNull());
    EXPECT_STREQ(loaded->attachedCharacter->tag, "Raven");
    // The node was not assigned either, but its default is a text, and that is kept through the
    // file.
    EXPECT_STREQ(loaded->attachedCharacter->attachNode, "Bip01-node");
    EXPECT_EQ(loaded->attachedCharacter->position.z, 3.0f);
    EXPECT_EQ(loaded->attachedCharacter->orientation.y, 90.0f);
    ASSERT_EQ(loaded->shadowBlobs.getCount(), 1u);
    EXPECT_STREQ(loaded->shadowBlobs[0].bone, "Bip01-Pelvis");
    // Radius and falloff were left alone when the blob was built, so these are the run-time
    // defaults as they come back from the file.
    EXPECT_EQ(float(loaded->shadowBlobs[0].radius), 30.0f);
    EXPECT_EQ(float(loaded->shadowBlobs[0].falloff), 0.8f);
}
} // namespace
