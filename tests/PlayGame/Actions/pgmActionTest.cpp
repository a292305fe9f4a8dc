// Actions: which animation of a definition an action plays (in order, or one
// drawn by weight), its phases and interruption with the reaction its
// character shows, the request fields it fills, the death action making its
// character dead when it starts, and the mood action finding the action of
// its character's mood.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdRandom.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiAnimationService.h"
#include "Play/PlayGame/Actions/pgmActionAnimation.h"
#include "Play/PlayGame/Actions/pgmActionDeath.h"
#include "Play/PlayGame/Actions/pgmActionMood.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Actions/pgmActionSimple.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// The cases drive action objects directly, with no controller or slot between. A definition built
// in library records goes through makeAnimation, which fills a pgmActionAnimation with the entry
// to play. That record points back at its action, so ending or aborting the record moves the
// action's phase, as begin does from the action's side. Cases that need a character spawn one in
// the world SetUp prepares; its life, mood and impact reaction are held by a state object linked
// to it both ways. Spawned objects are collected in the fixture, and TearDown destroys them before
// the tables and the host go.
class ActionTest : public ZendelTest::LibraryTest
{
protected:
    // The kind keys and the class table are built before the instance list table, and the world
    // has that table before a test body can spawn anything. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        LibraryTest::SetUp();
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
    }
    // Takes things down in the reverse of their dependence: the mood set, the states, the
    // characters they belong to, then the tables. The base fixture comes last because the host is
    // still needed until then.
    void TearDown() override
    {
        moodSet.reset();
        for (auto* state : states)
            state->destroy(gcoGameObject::kDestroyFree);
        for (auto* character : characters)
        {
            character->release(true);
            character->destroy(gcoGameObject::kDestroyFree);
        }
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        LibraryTest::TearDown();
    }

    // Gives a living character with a definition and a state. The definition is attached and both
    // links between character and state are set before initialise runs, so the state starts from a
    // complete character. The checks are EXPECT because ASSERT works only in functions returning
    // void.
    pgmGAcCharacter* spawn(const char* name)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        // The handle of the host object is the creation argument, which ties the character to that
        // object; the state below has no host object and gets 0.
        auto* character = pgmGAcCharacter::fromActor(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(character, nullptr);
        auto* definition = m_builder.create<pliCharacter>();
        definition->attributes->endurance = 40.0f; // some life to lose
        character->setCharacterElement(definition);
        auto* state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        EXPECT_NE(state, nullptr);
        state->setOwner(character);
        character->setCharacterState(state);
        state->initialise(true);
        // Recorded so that TearDown destroys both; a test must not destroy a spawned character
        // itself.
        characters.push_back(character);
        states.push_back(state);
        return character;
    }

    // An action definition whose sequence has these random weights; the
    // entries are named "a0", "a1" ...
    pliActionInfo* definition(const std::vector<float>& weights)
    {
        auto* action = m_builder.create<pliActionInfo>();
        // No weights give a sequence of length zero, which the "empty sequence" case relies on.
        auto* sequence = m_builder.createArray<pliAnimationInfo>(uint32_t(weights.size()));
        for (size_t i = 0; i < weights.size(); ++i)
        {
            EXPECT_TRUE(sequence[i].name.assign(("a" + std::to_string(i)).c_str()));
            sequence[i].randomWeight = weights[i];
        }
        action->sequence.set(sequence, uint32_t(weights.size()));
        return action;
    }

    // The entries an action plays of a definition, from the first pick to
    // the empty continuation.
    static std::vector<int32_t> played(pgmAction& action, const pliActionInfo* data)
    {
        std::vector<int32_t> out;
        pgmActionAnimation current;
        // A null previous record asks for the first pick; later calls pass the record just played
        // and ask for what follows it.
        action.makeAnimation(current, false, nullptr, data);
        // The limit of 10 ends the loop if a continuation never comes out empty, so a broken
        // sequence fails the comparison instead of hanging.
        while (!current.isEmpty() && out.size() < 10)
        {
            out.push_back(current.entryIndex);
            // A separate record, because makeAnimation still reads the previous one while it fills
            // the next.
            pgmActionAnimation next;
            action.makeAnimation(next, false, &current, data);
            current = next;
        }
        return out;
    }

    // Made in SetUp and destroyed in TearDown; the world only refers to it.
    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    std::vector<pgmGAcCharacter*> characters;
    std::vector<pgmCharacterState*> states;
    // Empty except in the mood test, which builds it in place; being optional lets TearDown drop
    // it ahead of everything else.
    std::optional<pgmActionSet> moodSet;
};

// Each case uses a fresh action with its pick value set by hand, so the weighted draw has a known
// outcome.
TEST_F(ActionTest, SequencesPlayInOrderOrOneEntryDrawnByWeight)
{
    struct Case
    {
        const char* label;
        std::vector<float> weights;
        float pickValue;
        std::vector<int32_t> expected;
    };
    // The pick value is scaled by the sum of the weights' sizes and the entries are walked until
    // it is used up. Weights 1 and 3 sum to 4: 0.5 gives 2, past the first entry's 1, so entry 1;
    // 0.2 gives 0.8, so entry 0. For 2 and -2, 0.6 gives 2.4, past 2, so entry 1. A value of 1.0
    // reaches the total and entry 0 is expected. A negative first weight means playing in order,
    // whatever the pick value.
    const Case cases[] = {
        {"in order", {-1.0f, 5.0f, 2.0f}, 0.9f, {0, 1, 2}},
        {"weights 1 and 3 at one half", {1.0f, 3.0f}, 0.5f, {1}},
        {"weights 1 and 3 low", {1.0f, 3.0f}, 0.2f, {0}},
        {"negative weights count by size", {2.0f, -2.0f}, 0.6f, {1}},
        {"the top pick value", {1.0f, 3.0f}, 1.0f, {0}},
        {"one entry", {4.0f}, 0.7f, {0}},
        {"empty sequence", {}, 0.5f, {0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        pgmActionSimple action;
        action.pickValue = c.pickValue;
        const pliActionInfo* data = definition(c.weights);
        EXPECT_EQ(played(action, data), c.expected);
    }
    // No definition: nothing to play.
    pgmActionSimple none;
    // Unlike an empty sequence, which still yields one record at index 0, a null definition yields
    // none.
    EXPECT_TRUE(played(none, nullptr).empty());

    // An entry's name, or the override played in its place.
    pgmActionSimple action;
    pgmActionAnimation record;
    EXPECT_TRUE(record.isEmpty());
    EXPECT_EQ(record.getAnimationName(), nullptr);
    action.makeAnimation(record, false, nullptr, definition({-1.0f, -1.0f}));
    EXPECT_STREQ(record.getAnimationName(), "a0");
    // Only the name changes; the record keeps its entry index.
    record.nameOverride = "to_a0";
    EXPECT_STREQ(record.getAnimationName(), "to_a0");
    // The sequence has two entries, so index 7 must give null rather than a read beyond the array.
    record.entryIndex = 7; // past the sequence
    EXPECT_EQ(record.getEntry(), nullptr);
}

// Walks one action through its phases, then compares the two resets: restart readies it to play
// again with a new draw, cancel also drops what it was playing.
TEST_F(ActionTest, PhasesInterruptionAndResets)
{
    pgmGAcCharacter* hero = spawn("hero");
    pgmActionSimple action;
    action.owner = hero;
    EXPECT_EQ(action.phase, pgmActionPhase_IDLE);
    // -1 stands for no draw made yet; drawn values are not negative.
    EXPECT_EQ(action.pickValue, -1.0f);
    EXPECT_EQ(action.impactReaction, pgmAction::kImpactCancel);

    action.setPhase2();
    EXPECT_EQ(action.phase, pgmActionPhase_WAITING);
    // The handle is just stored, so an arbitrary number serves here.
    action.begin(12);
    EXPECT_EQ(action.phase, pgmActionPhase_STARTED);
    EXPECT_EQ(action.animationHandle, 12);

    // Interrupted: the reaction is the character's IMPACT_REACTION (PAUSE).
    pgmSetCharacterStateValue(hero, pliECharacterStateType_IMPACT_REACTION, 2);
    // The time is kept as given, while the reaction is read from the owner's state at this moment;
    // that is why the state value is set first.
    action.onInterrupted(0.75f);
    EXPECT_TRUE(action.interrupted);
    EXPECT_EQ(action.interruptTime, 0.75f);
    EXPECT_EQ(action.impactReaction, 2);
    // An owner without state restarts.
    pgmActionSimple loose;
    loose.onInterrupted(0.1f);
    EXPECT_EQ(loose.impactReaction, pgmAction::kImpactRestart);

    // A record given up by its slot aborts its action.
    pgmActionAnimation record;
    record.abort(); // no action: nothing
    record.action = &action;
    record.abort();
    EXPECT_EQ(action.phase, pgmActionPhase_ENDED);
    // Seeding fixes the draw that restart makes, so the pick value can be checked exactly: 41 /
    // 32767, about 0.00125.
    CommonCore::randomSeed(1); // first draw 41
    action.restart();
    EXPECT_EQ(action.phase, pgmActionPhase_IDLE);
    EXPECT_FALSE(action.interrupted);
    EXPECT_EQ(action.impactReaction, pgmAction::kImpactCancel);
    EXPECT_FLOAT_EQ(action.pickValue, 41.0f / 32767.0f);

    const pliActionInfo* data = definition({-1.0f});
    // Fields are moved off their defaults first, so that the checks after cancel can tell a reset
    // from a value that was never set.
    action.actionData = data;
    action.priority = pgmActionPriority_UNBREAKABLE;
    action.startOffset = 0.5f;
    action.onInterrupted(0.2f);
    action.cancel();
    EXPECT_EQ(action.pickValue, -1.0f);
    EXPECT_FALSE(action.interrupted);
    EXPECT_EQ(action.getActionData(), nullptr);
    EXPECT_EQ(action.getPriority(), pgmActionPriority_NORMAL);
    EXPECT_EQ(action.getStartOffset(), 0.0f);
    // The owner is the one thing cancel is expected to leave, so the action can be used again for
    // the same character.
    EXPECT_EQ(action.owner, hero);
}

// Uses a real host animation, because the interrupt time is read from the host by handle.
TEST_F(ActionTest, AnAnimationEndedWhilePlayingInterruptsItsActionAtTheHostTime)
{
    // The swing lasts 1.0 s, so stopping at 0.4 s falls inside it.
    ASSERT_TRUE(host.animation().catalogue().loadText(
        R"({"file": "hero.anims", "clips": {"swing": {"length": 1.0}, "recover": {"length": 0.5}}})", "hero.json"));
    ZendelHost::EngineObject& object = host.scene().createObject(*world, "hero");
    ASSERT_TRUE(host.animation().bindObject(object.getId(), "hero.anims"));
    const char clip[] = "swing";
    // The name is allocated from the host with its terminating zero (sizeof counts it) and is
    // freed at the end of the test, after the last use of the request.
    char* name = host.memoryStringAlloc(sizeof clip, "tests\\pgmActionTest", __LINE__, "clip name");
    std::memcpy(name, clip, sizeof clip);
    Zendel::zdiAnimationRequest request;
    request.animationName.set(name);
    request.layer = 1;
    const int32_t handle = host.animation().findAnimation(&object, &request);
    // Handle 0 means no animation, and end treats 0 as played out, so the test needs a real one.
    ASSERT_NE(handle, 0);
    host.advanceTime(0.4);
    host.animation().update();

    // Two entries played in order; the first is cut short at 0.4 s.
    pgmActionSimple action;
    action.actionData = definition({-1.0f, -1.0f});
    pgmActionAnimation first;
    action.makeAnimation(first, false, nullptr, action.actionData);
    first.action = &action;
    action.begin(handle);
    // Passing a live handle says the animation was cut short; the action then asks the host how
    // far it had come.
    first.end(&object, handle);
    EXPECT_TRUE(action.interrupted);
    EXPECT_NEAR(action.interruptTime, 0.4f, 1e-4f);
    EXPECT_EQ(action.impactReaction, pgmAction::kImpactRestart); // no character state
    EXPECT_EQ(action.phase, pgmActionPhase_STARTED);             // the second entry is still to come

    // The last entry, played out (no handle): the action ends without a new interruption.
    pgmActionSimple second;
    second.actionData = action.actionData;
    pgmActionAnimation last;
    // Continuing from the first record gives entry 1, the last of the two, although this is
    // another action: the position comes from the record.
    second.makeAnimation(last, false, &first, second.actionData);
    ASSERT_EQ(last.entryIndex, 1);
    last.action = &second;
    second.begin(handle);
    last.end(&object, 0);
    EXPECT_FALSE(second.interrupted);
    EXPECT_EQ(second.phase, pgmActionPhase_ENDED);

    // An action not STARTED is not interrupted; an unknown handle reads the host's -1.
    pgmActionSimple waiting;
    waiting.actionData = definition({3.0f});
    pgmActionAnimation planned;
    waiting.makeAnimation(planned, false, nullptr, waiting.actionData);
    planned.action = &waiting;
    waiting.setPhase2();
    // The handle is live, but the action is only WAITING, so nothing was playing that could be
    // interrupted. Its single entry was the last, so it still ends.
    planned.end(&object, handle);
    EXPECT_FALSE(waiting.interrupted);
    EXPECT_EQ(waiting.phase, pgmActionPhase_ENDED);
    pgmActionSimple unknown;
    unknown.actionData = waiting.actionData;
    // The record is reused for another action; only its back pointer decides which action end
    // reaches.
    planned.action = &unknown;
    unknown.begin(999);
    planned.end(&object, 999);
    EXPECT_TRUE(unknown.interrupted);
    EXPECT_EQ(unknown.interruptTime, -1.0f);
    host.memoryStringFree(name, "tests\\pgmActionTest", __LINE__);
}

// Covers both sources of body part priorities: the definition's own values, or fixed ones chosen
// by the blend mode.
TEST_F(ActionTest, RequestsTakeTheSlotModeAndBodyPartPrioritiesOfTheBlendMode)
{
    auto* data = definition({-1.0f});
    data->slotType = pliEAnimationSlotType_FACIAL;
    data->mode = pliEAnimationMode_LOOP;
    data->blendPriority_LEGS = pliEAnimationPriority_LOW;
    data->blendPriority_CHEST = pliEAnimationPriority_HIGH;
    data->blendPriority_HEAD = pliEAnimationPriority_NONE;
    data->blendPriority_MOUTH = pliEAnimationPriority_NORMAL;
    struct Case
    {
        int32_t blendMode;
        std::vector<int32_t> priorities;
    };
    // The priorities run legs, chest, head, mouth. The definition's LOW, HIGH, NONE, NORMAL
    // therefore read 1, 3, 0, 2 in the first two rows; the other rows ignore them. A mode outside
    // the known ones, such as 9, gives the same as NOT_BLENDED.
    const Case cases[] = {
        {pgmActionBlendMode_FROM_INFO, {1, 3, 0, 2}},
        {pgmActionBlendMode_OVERLAP_LIPSYNC, {1, 3, 0, 2}},
        {pgmActionBlendMode_BLENDED, {2, 2, 1, 1}},
        {pgmActionBlendMode_NOT_BLENDED, {3, 3, 2, 2}},
        {9, {3, 3, 2, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.blendMode);
        pgmActionSimple action;
        action.actionData = data;
        action.blendMode = c.blendMode;
        pgmAnimationRequest request;
        // Needed before filling, since some fields may be left as they are, as the case without a
        // definition shows.
        pgmAnimationRequest::init(request);
        action.fillAnimationRequest(request);
        EXPECT_EQ(request.layer, pliEAnimationSlotType_FACIAL);
        EXPECT_EQ(action.getSlotMask(), pgmActionSlotMask_FACIAL);
        EXPECT_EQ(request.mode, pliEAnimationMode_LOOP);
        EXPECT_EQ(std::vector<int32_t>(request.priorities, request.priorities + 4), c.priorities);
    }
    // Without a definition: the ACTION slot, and FROM_INFO leaves the priorities as they were.
    pgmActionSimple bare;
    pgmAnimationRequest request;
    pgmAnimationRequest::init(request);
    // Taken after init, so that the comparison shows filling left the priorities alone.
    const std::vector<int32_t> before(request.priorities, request.priorities + 4);
    bare.fillAnimationRequest(request);
    EXPECT_EQ(request.layer, pliEAnimationSlotType_ACTION);
    EXPECT_EQ(std::vector<int32_t>(request.priorities, request.priorities + 4), before);
}

// Preparing an action and starting it are separate steps, and the character must survive the
// first.
TEST_F(ActionTest, TheDeathActionKillsItsCharacterWhenItStartsNotWhenAsked)
{
    pgmGAcCharacter* victim = spawn("victim");
    pgmActionDeath death;
    death.owner = victim;
    death.actionData = definition({-1.0f});
    death.restart();
    pgmActionAnimation first;
    // The animation is already chosen here, yet the victim must still be alive; only begin kills.
    death.makeAnimation(first, false, nullptr, death.actionData);
    EXPECT_FALSE(victim->isDead());
    death.begin(3);
    EXPECT_TRUE(victim->isDead());
    EXPECT_EQ(death.phase, pgmActionPhase_STARTED);

    // An owner that is no character: only the phase.
    pgmActionDeath loose;
    loose.begin(4);
    EXPECT_EQ(loose.phase, pgmActionPhase_STARTED);
}

// The library holds the actions with their moods, while the set built from the controller lists
// which names each stance offers. The mood action joins the two through the character's current
// mood.
TEST_F(ActionTest, TheMoodActionFindsTheActionOfTheCharacterMood)
{
    // Actions of moods ANGRY (2), HAPPY (3) and another HAPPY behind a failing condition.
    const std::vector<std::pair<const char*, int32_t>> moods = {
        {"angry_face", pliEChaMood_ANGRY}, {"happy_barred", pliEChaMood_HAPPY}, {"happy_face", pliEChaMood_HAPPY}};
    auto* actions = m_builder.createArray<pliActionInfo>(uint32_t(moods.size()));
    for (size_t i = 0; i < moods.size(); ++i)
    {
        actions[i].id_action.setName(m_builder.text(moods[i].first));
        actions[i].slotType = pliEAnimationSlotType_FACIAL;
        auto* mood = m_builder.create<pliMoodInfo>();
        mood->type = pliEChaMood(moods[i].second);
        actions[i].mood = mood;
    }
    auto* library = m_builder.create<pliActionLibrary>();
    library->actions.getArray().set(actions, uint32_t(moods.size()));
    // The array was put in directly, so the container is rebuilt before the library is loaded.
    ASSERT_TRUE(library->actions.rebuild());
    ASSERT_TRUE(load(library, "library_play_action.zli"));

    // NORMAL offers angry_face, the barred happy action and idle, which names no action of the
    // library. ALL offers only happy_face, so finding it from NORMAL shows that the search goes on
    // to ALL.
    auto* stances = m_builder.createArray<pliStanceCharacter>(2);
    stances[0].type = pliLibEActionStance_NORMAL;
    auto* normal = m_builder.createArray<pliActionCharacter>(3);
    const char* names[] = {"angry_face", "happy_barred", "idle"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(normal[i].name.assign(names[i]));
        normal[i].type = pliLibEActionType_MOOD;
    }
    // A set holding one condition that never passes bars its entry for good.
    auto* barred = m_builder.create<pliCommandCondition_Set>();
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(1);
    slots[0] = m_builder.create<pliCommandCondition_Never>();
    barred->conditions.set(slots, 1);
    normal[1].conditionSet = barred;
    stances[0].actions.set(normal, 3);
    stances[1].type = pliLibEActionStance_ALL;
    auto* all = m_builder.createArray<pliActionCharacter>(1);
    EXPECT_TRUE(all[0].name.assign("happy_face"));
    all[0].type = pliLibEActionType_MOOD;
    stances[1].actions.set(all, 1);
    auto* controller = m_builder.create<pliGCoActionController>();
    controller->stances.set(stances, 2);
    moodSet.emplace();
    ASSERT_TRUE(moodSet->buildFromControllerDefinition(controller->stances));

    pgmGAcCharacter* hero = spawn("hero");
    pgmActionMood mood;
    mood.owner = hero;
    mood.stance = pliLibEActionStance_NORMAL;
    mood.actionSet = &*moodSet;
    // Sets the mood on the character, updates the action and names what it found. The same action
    // is used throughout, so each call also shows that the previous result is replaced or dropped.
    auto found = [&](int32_t value)
    {
        pgmSetCharacterStateValue(hero, pliECharacterStateType_MOOD, value);
        mood.update({nullptr, hero});
        return std::string(mood.getActionData() ? mood.getActionData()->getId() : "(none)");
    };
    EXPECT_EQ(found(pliEChaMood_ANGRY), "angry_face");
    EXPECT_EQ(found(pliEChaMood_HAPPY), "happy_face"); // the barred one is passed over
    EXPECT_EQ(found(pliEChaMood_SAD), "(none)");
    EXPECT_EQ(found(pliEChaMood_NONE), "(none)");
    // No definition is held after the NONE mood, so the facial slot is the mood action's own and
    // not read from one.
    EXPECT_EQ(mood.getSlotIndex(), pliEAnimationSlotType_FACIAL);

    // Finds a definition again, so that cancel has something to drop.
    found(pliEChaMood_ANGRY);
    mood.cancel();
    EXPECT_EQ(mood.getActionData(), nullptr);
    // The mood is still ANGRY, which was found before; without a set there is nothing to search.
    mood.actionSet = nullptr;
    EXPECT_EQ(found(pliEChaMood_ANGRY), "(none)");
}
} // namespace
