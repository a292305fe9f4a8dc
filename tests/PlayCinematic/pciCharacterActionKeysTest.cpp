// The keys that act on a character in a cutscene: stance, actions, capsule,
// inverse kinematics, look, the controlled party member and skills; what
// each does when crossed, rewound and jumped over.
#include "PlayGame/GameStateFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayCinematic/pciCamPostProcessor.h"
#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciInitCinematicPostProcessor.h"
#include "Play/PlayCinematic/pciKeyActCapsuleState.h"
#include "Play/PlayCinematic/pciKeyActChaLaunchSkill.h"
#include "Play/PlayCinematic/pciKeyActChaPlayAction.h"
#include "Play/PlayCinematic/pciKeyActChangeStance.h"
#include "Play/PlayCinematic/pciKeyActChooseChar.h"
#include "Play/PlayCinematic/pciKeyActEnableIK.h"
#include "Play/PlayCinematic/pciKeyChaLookAt.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMovementLookAtComputer.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Actions/pliStanceCharacter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "hostArchive.h"

namespace
{
using namespace ZendelGame;

// Builds a level with one hero, a library of two actions and a cutscene player whose single track
// receives the keys under test. The action library is loaded first, then the hero gets its
// definition and clips, and last the cutscene is tied to the hero by name. The tests call trigger,
// onSkip and onStop on a key directly, passing the player and the bound hero, so no cutscene clock
// runs between the steps and their order in a test is the order of events.
class pciCharacterActionKeysTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // "look": a gesture; "kneel": an action whose animation only puts
        // the character in the blocking stance.
        auto* actions = m_builder.createArray<pliActionInfo>(2);
        // This name is what a key's ActionName has to match, and what playing() gives back while
        // the action runs.
        actions[0].id_action.setName(m_builder.text("look"));
        actions[0].slotType = pliEAnimationSlotType_ACTION;
        actions[1].id_action.setName(m_builder.text("kneel"));
        actions[1].slotType = pliEAnimationSlotType_ACTION;
        auto* gesture = m_builder.createArray<pliAnimationInfo>(1);
        // The animation is tied to its clip by name: the catalogue text below must list a clip
        // "look", and its length becomes the length of the action.
        ASSERT_TRUE(gesture[0].name.assign("look"));
        actions[0].sequence.set(gesture, 1);
        auto* stance = m_builder.create<pliSkillEffectStance>();
        // This stance is the one effect of "kneel". The action key test relies on that when it
        // expects the stance to be set without anything playing.
        stance->value = pliLibEActionStance_BLOCKING;
        auto* set = m_builder.create<pliEffectSet>();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
        slots[0] = stance;
        set->effects.set(slots, 1);
        auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
        ASSERT_TRUE(sequence[0].name.assign("kneel"));
        sequence[0].effectSet = set;
        actions[1].sequence.set(sequence, 1);
        auto* library = m_builder.create<pliActionLibrary>();
        // The count has to agree with the two entries created above, and the table is rebuilt
        // after the array is in place.
        library->actions.getArray().set(actions, 2);
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));
        // The character has actions in the normal and offensive stances.
        definition = m_builder.create<pliCharacter>();
        auto* stances = m_builder.createArray<pliStanceCharacter>(3);
        // The first two kinds receive an action in the loop and the third stays empty, so the
        // editor's list must come out as NORMAL, OFFENSIVE in this order.
        const int32_t kinds[3] = {pliLibEActionStance_NORMAL, pliLibEActionStance_OFFENSIVE,
                                  pliLibEActionStance_STEALTH};
        for (int32_t i = 0; i < 3; ++i)
        {
            stances[i].type = static_cast<pliLibEActionStance>(kinds[i]);
            if (i == 2)
                continue; // a stance without actions is not offered
            auto* list = m_builder.createArray<pliActionCharacter>(1);
            EXPECT_TRUE(list[0].name.assign("look"));
            list[0].type = pliLibEActionType_NORMAL;
            stances[i].actions.set(list, 1);
        }
        // All three stances are handed over, the empty one included; leaving it out is the job of
        // the code that builds the editor's list.
        definition->stances.set(stances, 3);

        hero = pgmGAcCharacter::fromActor(spawn(*level, "hero", "PlayCharacter"));
        ASSERT_NE(hero, nullptr);
        // The clip names repeat those given to the two animations above. The 2.0 for "look" is the
        // number the length check of the action key expects.
        ASSERT_TRUE(host.animation().catalogue().loadText(
            R"({"file": "hero.anims", "clips": {"look": {"length": 2.0}, "kneel": {"length": 1.0}}})", "hero.json"));
        ASSERT_TRUE(host.animation().bindObject(hero->getEngineObject()->getId(), "hero.anims"));
        hero->setCharacterElement(definition);
        hero->initComponents();
        hero->setEnabled(true);
        hero->setCharacterElement(definition);
        // Fetched after initComponents and checked here, because step() and playing() use the
        // pointer without a test of their own.
        actions_ = hero->getActionController();
        ASSERT_NE(actions_, nullptr);

        ZendelHost::EngineObject& engine = scene().createObject(*level, "Player");
        player = gcoInstanceAs<pciGAcCutscenePlayer>(pciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        ASSERT_NE(player, nullptr);
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        // Long enough for the keys of these tests, which lie between 0 and 4.
        cutscene->GlobalEndTime = 10.0f;
        auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        handle->HandleType = gciHandleInfo::ENGINE_OBJECT;
        // The hero is found by the name it was spawned with, so the two strings must stay the
        // same.
        handle->Str1 = "hero";
        cutscene->addHandleInfo(handle);
        auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        // The handle added above is the first and only one, and the same number 0 is used below to
        // ask the player for the bound object.
        object->ResCutObjID = 0;
        cutscene->addAnimatedObject(object);
        track = CommonCore::create<gciTrackAction>("tests", 1, 0, object, nullptr);
        object->addTrack(track);
        // The track is already in the cutscene when it is loaded, but still empty: each test adds
        // its keys to the loaded cutscene afterwards.
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        bound = player->getBoundObject(0);
        ASSERT_NE(bound, 0u);
        // The player receives both post-processors, and the fixture keeps plain pointers to look
        // at what the keys asked of them. TearDown does not destroy them itself.
        cuts = CommonCore::create<pciCamPostProcessor>("tests", 1);
        reset = CommonCore::create<pciInitCinematicPostProcessor>("tests", 1);
        ASSERT_TRUE(player->getPostProcessors().add(cuts));
        ASSERT_TRUE(player->getPostProcessors().add(reset));
    }
    void TearDown() override
    {
        // The player lets go of the cutscene before either is destroyed, and the base fixture,
        // which owns the level around them, goes last. Keys, track and animated object have no
        // destroy call of their own here.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        cutscene->destroy(gcoGameObject::kDestroyFree);
        GameStateTest::TearDown();
    }
    // Creates a key through its class's own create() and puts it on the hero's track. The check is
    // an EXPECT because a function that returns a value cannot use the fatal ASSERT macros.
    template <typename K> K* addKey(float time)
    {
        K* key = static_cast<K*>(K::create());
        key->Time = time;
        EXPECT_TRUE(track->addKey(key));
        return key;
    }
    // One frame of the host's animations and the character's actions.
    void step(double dt)
    {
        // Time moves first, so that the animations and the frame data built below both see the new
        // time.
        host.advanceTime(dt);
        host.animation().update();
        gcoFrameData frame;
        frame.time = *host.getTime();
        frame.durations[0] = float(dt);
        // A blend requested by a key since the last step is taken in before the update, so the
        // update already works with the new action.
        actions_->applyPendingBlend();
        actions_->update(&frame);
    }
    // Gives an empty string, not null, when there is no action, when it has ended or when it has
    // no data, so the result can go straight into EXPECT_STREQ. The text belongs to the action's
    // data and is not a copy.
    const char* playing() const
    {
        const pgmAction* action = actions_->getCurrentAction();
        const pliActionInfo* data = action && action->phase != pgmActionPhase_ENDED ? action->getActionData() : nullptr;
        return data ? data->id_action.getName() : "";
    }

    pliCharacter* definition = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmGCoCharacterActionController* actions_ = nullptr;
    pciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    gciTrackAction* track = nullptr;
    // Stays 0 until the cutscene is loaded; SetUp treats 0 as "nothing bound".
    gciBoundObject bound = 0;
    pciCamPostProcessor* cuts = nullptr;
    pciInitCinematicPostProcessor* reset = nullptr;
};

// One hero and one action controller serve the whole test, so each part starts from the stance and
// action the part before it left.
TEST_F(pciCharacterActionKeysTest, StanceAndActionKeysAsCrossedRewoundAndJumpedOver)
{
    // A stance key sets its stance at once by default, keeps the character
    // out of the start reset and of the camera cuts.
    auto* stance = addKey<pciKeyActChangeStance>(1.0f);
    stance->ActionStance = pliLibEActionStance_OFFENSIVE;
    EXPECT_TRUE(stance->trigger(player, bound));
    EXPECT_EQ(actions_->getStance(), pliLibEActionStance_OFFENSIVE);
    EXPECT_EQ(reset->getKeptCount(), 1);

    // An action key blends its action in.
    auto* look = addKey<pciKeyActChaPlayAction>(2.0f);
    look->ActionName = "look";
    EXPECT_TRUE(look->trigger(player, bound));
    EXPECT_STREQ(playing(), "look");
    EXPECT_FLOAT_EQ(look->getLength(player), 2.0f) << "the action's length";
    // 0.02 of a 2.0 long action leaves it far from its end, so the silence after onStop comes from
    // the stop and not from the action running out.
    step(0.02);
    // A rewind stops it.
    EXPECT_TRUE(look->onStop(player, bound));
    EXPECT_STREQ(playing(), "");

    // Jumped over: a key not reached yet applies at once; one already
    // reached stops every action of its character.
    EXPECT_TRUE(look->onSkip(player, bound, false));
    EXPECT_STREQ(playing(), "") << "played through at once";
    // Started again so that the skip of an already reached key has a running action to stop; the
    // last argument of onSkip says whether the key was reached.
    EXPECT_TRUE(look->trigger(player, bound));
    step(0.02);
    EXPECT_STREQ(playing(), "look");
    EXPECT_TRUE(look->onSkip(player, bound, true));
    EXPECT_STREQ(playing(), "");
    // The clip is still 2.0 long; the flag alone brings the reported length down to 0.
    look->SkipImmediate = true;
    EXPECT_EQ(look->getLength(player), 0.0f) << "an action played at once has no length";

    // At the very start with SkipImmediate, an action that only changes
    // the stance sets that stance instead of playing.
    auto* kneel = addKey<pciKeyActChaPlayAction>(0.0f);
    kneel->ActionName = "kneel";
    kneel->SkipImmediate = true;
    EXPECT_TRUE(kneel->trigger(player, bound));
    // The stance key at the top left OFFENSIVE, and "look" carries no stance effect, so BLOCKING
    // can only come from "kneel".
    EXPECT_EQ(actions_->getStance(), pliLibEActionStance_BLOCKING);
    EXPECT_STREQ(playing(), "");

    // Nothing to play: the key answers false and changes nothing.
    auto* empty = addKey<pciKeyActChaPlayAction>(3.0f);
    EXPECT_FALSE(empty->trigger(player, bound));
    empty->ActionName = "look";
    // With no TargetName set, the keys above acted on the bound hero. A name that finds nobody
    // does not fall back to the hero: the action is valid now, yet nothing starts.
    empty->TargetName = "nobody";
    EXPECT_FALSE(empty->trigger(player, bound));
    EXPECT_STREQ(playing(), "");
}

TEST_F(pciCharacterActionKeysTest, TheEditorOffersTheStancesTheCharacterHasActionsFor)
{
    auto* stance = addKey<pciKeyActChangeStance>(1.0f);
    // Neither player nor bound object is passed in, unlike for trigger, so the key has to find the
    // character's definition by itself.
    const CommonCore::zdEnumDictionaryEntry* list = stance->rebuildStanceList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    // The list carries no count; an entry with a null name ends it.
    for (; list->name; ++list)
        names.push_back(list->name);
    EXPECT_EQ(names, (std::vector<std::string>{"NORMAL", "OFFENSIVE"}));
    gcoPropertyInterface properties;
    // The property shown as ImmediatePlay is stored in the field SkipImmediate, so the path and
    // the checked field differ on purpose of the test.
    EXPECT_TRUE(properties.setBool(stance, "CUTSCENE\\ImmediatePlay", false));
    EXPECT_FALSE(stance->SkipImmediate);

    // An old archive numbered the stances of its data version.
    using Entry = ZendelHost::Archive::Entry;
    ZendelHost::Archive current;
    current.startWriting();
    stance->ActionStance = pliLibEActionStance_STEALTH;
    stance->BlenderPreset = 2;
    // The same serialize call writes or reads, depending on whether startWriting or startReading
    // came before it.
    ASSERT_TRUE(stance->serialize(current));
    current.startReading();
    auto* read = static_cast<pciKeyActChangeStance*>(pciKeyActChangeStance::create());
    ASSERT_TRUE(read->serialize(current));
    EXPECT_EQ(read->ActionStance, pliLibEActionStance_STEALTH);
    EXPECT_EQ(read->BlenderPreset, 2);
    ZendelHost::Archive old;
    old.assign({Entry::integerValue("KeyActChangeStanceClassVersion", 1), Entry::integerValue("ActionStance", 9999),
                Entry::integerValue("SkipImmediate", 0)});
    old.startReading();
    // Read over the key that still holds STEALTH, so kNoStance shows that the unknown number 9999
    // replaced the old value and was not just ignored.
    stance->serialize(old);
    EXPECT_EQ(stance->ActionStance, pgmGCoActionController::kNoStance) << "a number without a name matches nothing";
    // This key was never put on a track, so the test destroys it itself.
    read->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(pciCharacterActionKeysTest, CapsuleIkLookAndPartyKeys)
{
    pgmGCoMovementController* movement = pgmGetMovementController(hero);
    ASSERT_NE(movement, nullptr);
    auto* capsule = addKey<pciKeyActCapsuleState>(1.0f);
    capsule->StateType = pciKeyActCapsuleState::GRAVITY;
    capsule->StateValue = false;
    // Kept to show a full circle: switching gravity off changes the flags, and skipping a key with
    // StateValue true brings back exactly this value.
    const int32_t before = movement->getCollisionFlags();
    EXPECT_TRUE(capsule->trigger(player, bound));
    EXPECT_NE(movement->getCollisionFlags(), before);
    capsule->StateValue = true;
    EXPECT_TRUE(capsule->onSkip(player, bound, false));
    EXPECT_EQ(movement->getCollisionFlags(), before);

    auto* ik = addKey<pciKeyActEnableIK>(2.0f);
    ik->IKEnable = true;
    ik->trigger(player, bound);
    // The key was given nothing but IKEnable, and its effect is found under the name "ALL". The
    // pointer is checked before it is read.
    const bool* on = host.animation().ikEnabled(static_cast<int32_t>(hero->getEngineObject()->getId()), "ALL");
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(*on);

    // Spawned after the cutscene was loaded and not among its handles, yet the look key finds it
    // by name.
    pgmGAcCharacter* guard = pgmGAcCharacter::fromActor(spawn(*level, "guard", "PlayCharacter"));
    ASSERT_NE(guard, nullptr);
    auto* look = addKey<pciKeyChaLookAt>(3.0f);
    pgmMovementLookAtComputer* lookAt = movement->getLookAt();
    ASSERT_NE(lookAt, nullptr);
    look->Target = "guard";
    EXPECT_TRUE(look->trigger(player, bound));
    // Slot 1 is the one this key fills, and an empty actor in it means the character is not
    // looking at anybody through the key.
    EXPECT_EQ(lookAt->getSlot(1).actor, guard);
    look->Target = "";
    EXPECT_TRUE(look->onSkip(player, bound, false));
    EXPECT_EQ(lookAt->getSlot(1).actor, nullptr);
    look->Target = "guard";
    look->trigger(player, bound);
    EXPECT_TRUE(look->onStop(player, bound)) << "a rewind looks ahead whatever Target says";
    EXPECT_EQ(lookAt->getSlot(1).actor, nullptr);

    // Left on NONE, the key still asks for a switch.
    pmaGameStateManager::setInstance(pmaGameStateManager::create());
    pgmGAcGameState::createInWorld(level);
    // The switch is a request queued in the manager, which is why an instance has to be installed
    // before the key is triggered.
    pmaGameStateManager* manager = pmaGameStateManager::getInstanceDirect();
    auto* choose = addKey<pciKeyActChooseChar>(4.0f);
    // Compared as a difference, so requests queued while the game state was created do not disturb
    // the check.
    const uint32_t queued = manager->getQueuedCount();
    EXPECT_TRUE(choose->trigger(player, bound));
    EXPECT_EQ(manager->getQueuedCount(), queued + 1);
    // The instance is global and TearDown does not remove it, so it must go here or it would live
    // on into the next test.
    pmaGameStateManager::destroyInstance();
}

TEST_F(pciCharacterActionKeysTest, ALaunchSkillKeyAimsOnlyAtACharacterItFinds)
{
    auto* skill = addKey<pciKeyActChaLaunchSkill>(1.0f);
    skill->SkillName = "fireball";
    skill->TargetName = "nobody";
    EXPECT_FALSE(skill->trigger(player, bound));
    EXPECT_FALSE(skill->onSkip(player, bound, false));
    // There is nothing to undo after the refused trigger, and stopping still counts as success.
    EXPECT_TRUE(skill->onStop(player, bound));
    // The editor's list: the character has no skill, so only NONE.
    EXPECT_EQ(skill->getSkillValue(), 0);
    // The list has a single entry, so 5 lies past its end; the name then becomes UNKNOWN instead
    // of keeping "fireball".
    skill->setSkillValue(5);
    EXPECT_STREQ(skill->SkillName.c_str(), "UNKNOWN");
    skill->setSkillValue(0);
    EXPECT_STREQ(skill->SkillName.c_str(), "NONE");
}
} // namespace
