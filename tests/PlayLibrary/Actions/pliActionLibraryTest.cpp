// The action library: registration, layouts and defaults of its types, its
// enumeration names, the lookups over libraries written by the stand-in
// host's writer and loaded by the module's loader, the animation index, the
// loose name test and the graphic-controller helpers.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Common/CommonCore/zdMapTree.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdEnumDictionaryEntry;
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// One row per type drives the same checks on its static metadata. The last check in the loop goes
// the other way, from the name back to the metadata, and compares pointers, so a second metadata
// object carrying the same name would not pass.
TEST(ActionLibraryTypes, AreRegisteredWithTheirNamesTagsSizesAndFields)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        // Record size in bytes. A field added, removed or resized so that the total changes fails
        // here. The two 16-byte aligned records have sizes that are multiples of 16 (64 = 4 * 16,
        // 144 = 9 * 16), which keeps the elements of an array aligned.
        uint32_t size;
        bool isVirtual;
    };
    const Row rows[] = {
        {pliTransitionInfo::getStaticMetadata(), "pliTransitionInfo", "transition", 32, false},
        {pliDisplacementInfo::getStaticMetadata(), "pliDisplacementInfo", "displacement", 64, false},
        {pliMoodInfo::getStaticMetadata(), "pliMoodInfo", "mood", 4, false},
        {pliAnimationInfo::getStaticMetadata(), "pliAnimationInfo", "animation", 20, false},
        {pliActionInfo::getStaticMetadata(), "pliActionInfo", "action", 144, false},
        {pliActionLibrary::getStaticMetadata(), "pliActionLibrary", "pliActionLibrary", 36, true},
        {pliGCoGraphicController::getStaticMetadata(), "pliGCoGraphicController", "graphicController", 112, true},
    };
    for (const Row& row : rows)
    {
        // The rows share the same check lines, so a failure names its type through this trace.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    // The library is a root type, while the graphic controller sits below pliGameComponent and can
    // therefore stand in an actor's component slots, as the graphic controller test does.
    EXPECT_EQ(pliActionLibrary::getStaticMetadata()->getParent(), nullptr);
    EXPECT_EQ(pliGCoGraphicController::getStaticMetadata()->getParent(), pliGameComponent::getStaticMetadata());
    // The vectors make the displacement, and the action embedding it, 16-byte records.
    EXPECT_EQ(pliDisplacementInfo::getStaticMetadata()->getAlignment(), 16u);
    EXPECT_EQ(pliActionInfo::getStaticMetadata()->getAlignment(), 16u);
}

// Walks five dictionaries twice over: by position, to pin the order of the entries, and by name
// lookup, to pin the value behind each name. A name that no dictionary holds then has to give the
// fallback and report that it was not found.
TEST(ActionLibraryEnums, NamesReadAsTheirValuesAndUnknownNamesAsTheFallback)
{
    struct Dictionary
    {
        const char* label;
        const zdEnumDictionaryEntry* entries;
        // Dictionary order need not be value order: the slot dictionary lists ACTION (1) before
        // DISPLACEMENT (0).
        std::vector<std::pair<std::string, int32_t>> names; // in dictionary order
        // Value the lookup yields for a name it does not know. It need not belong to a listed
        // name: the body parts cover 0 to 3, yet their fallback is 5.
        int32_t unknown;
    };
    const Dictionary dictionaries[] = {
        {"slot", pliEAnimationSlotTypeEnumDict, {{"ACTION", 1}, {"DISPLACEMENT", 0}, {"FACIAL", 2}}, 1},
        {"priority", pliEAnimationPriorityEnumDict, {{"NONE", 0}, {"LOW", 1}, {"NORMAL", 2}, {"HIGH", 3}}, 2},
        {"mode", pliEAnimationModeEnumDict, {{"NORMAL", 0}, {"ENDLESS", 1}, {"LOOP", 2}}, 0},
        {"mood",
         pliEChaMoodEnumDict,
         {{"NONE", 0}, {"NORMAL", 1}, {"ANGRY", 2}, {"HAPPY", 3}, {"SAD", 4}, {"SCARED", 5}, {"BORED", 6}},
         0},
        {"body part", pliEAnimationBodyPartTypeEnumDict, {{"LEGS", 0}, {"CHEST", 1}, {"FACE", 2}, {"MOUTH", 3}}, 5},
    };
    for (const Dictionary& d : dictionaries)
    {
        SCOPED_TRACE(d.label);
        // The loop below indexes the entries by the expected count, so a dictionary of another
        // length has to stop the test here, before an entry past its end is read.
        ASSERT_EQ(CommonCore::getEnumDictionaryCount(d.entries), d.names.size());
        for (size_t i = 0; i < d.names.size(); ++i)
        {
            EXPECT_STREQ(d.entries[i].name, d.names[i].first.c_str());
            // Starts as the opposite of the expected answer, so the check proves that the lookup
            // wrote the flag. The unknown name below does the same with true.
            bool found = false;
            EXPECT_EQ(*CommonCore::findEnumValueByName(d.entries, d.names[i].first.c_str(), &found), d.names[i].second);
            EXPECT_TRUE(found);
        }
        bool found = true;
        // HEAD is in none of the five dictionaries; the body part that reads blendPriority_HEAD is
        // named FACE. The result is dereferenced without a check because an unknown name still
        // yields a pointer to a value, the fallback.
        EXPECT_EQ(*CommonCore::findEnumValueByName(d.entries, "HEAD", &found), d.unknown);
        EXPECT_FALSE(found);
    }
    // Names ignore letter case, as every dictionary name does.
    EXPECT_EQ(*CommonCore::findEnumValueByName(pliEAnimationModeEnumDict, "loop"), pliEAnimationMode_LOOP);
}

// Shared steps of the tests below: make actions in the builder, give them ids, put them in a
// library, then write and load that library through the base fixture. Tests that need no loaded
// library work on the builder's records directly.
class ActionLibraryTest : public ZendelTest::LibraryTest
{
protected:
    pliActionInfo* makeActions(uint32_t count) { return m_builder.createArray<pliActionInfo>(count); }
    // Call this before makeLibrary(), which builds the lookup tree over the ids the actions have
    // at that moment.
    void setId(pliActionInfo& action, const char* id) { action.id_action.setName(m_builder.text(id)); }

    // A library over `count` actions (the tree built from them).
    pliActionLibrary* makeLibrary(pliActionInfo* actions, uint32_t count)
    {
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, count);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_TRUE(library->actions.rebuild());
        return library;
    }

    // Writes the records reachable from the library and loads them.
    bool load(pliActionLibrary* library)
    {
        // The base call has to be qualified: this load() hides the base one of the same name, and
        // an unqualified call with three arguments would not compile.
        return LibraryTest::load(library, pliActionLibrary::getStaticMetadata(), "library_play_action.zli");
    }
};

// Pins what a record holds straight after creation, before a test sets anything. Other tests lean
// on these values: they write something different to a field, or leave it alone and expect the
// default after loading.
TEST_F(ActionLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* transition = m_builder.create<pliTransitionInfo>();
    ASSERT_NE(transition, nullptr);
    for (const CommonCore::zdLibString* text : {&transition->fromAction, &transition->fromAnim, &transition->toAction,
                                                &transition->toAnim, &transition->transitionAnim})
    {
        ASSERT_FALSE(text->isNull()); // optional texts start as owned empty texts
        EXPECT_STREQ(text->get(), "");
    }
    EXPECT_EQ(float(transition->blendFrom), 0.0f);
    EXPECT_EQ(float(transition->blendTo), 0.0f);
    EXPECT_FALSE(bool(transition->interrupt));

    // Used on three records: a displacement created on its own, the one embedded in a single
    // action, and the one in the second action of an array. The default vectors are both (0, 1,
    // 0), not zero.
    auto expectDisplacementDefaults = [](const pliDisplacementInfo& d)
    {
        EXPECT_EQ(float(d.speed), 0.0f);
        EXPECT_EQ(float(d.time), 0.5f);
        for (const CommonCore::zdLibVector3* v : {&d.movement, &d.destinationOrientation})
        {
            EXPECT_EQ(v->x, 0.0f);
            EXPECT_EQ(v->y, 1.0f);
            EXPECT_EQ(v->z, 0.0f);
        }
        EXPECT_EQ(float(d.minDist), -1.0f);
        EXPECT_EQ(float(d.maxDist), -1.0f);
    };
    auto* displacement = m_builder.create<pliDisplacementInfo>();
    ASSERT_NE(displacement, nullptr);
    expectDisplacementDefaults(*displacement);

    EXPECT_EQ(m_builder.create<pliMoodInfo>()->type.get(), pliEChaMood_NONE);

    auto* animation = m_builder.create<pliAnimationInfo>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->name.isNull()); // required: starts null
    EXPECT_EQ(float(animation->startFrame), 0.0f);
    EXPECT_EQ(float(animation->duration), -1.0f);
    EXPECT_EQ(float(animation->randomWeight), -1.0f);
    EXPECT_TRUE(animation->effectSet.isNull());

    auto* action = m_builder.create<pliActionInfo>();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getId(), nullptr);
    EXPECT_TRUE(bool(action->hasMovement));
    EXPECT_TRUE(bool(action->needGround));
    EXPECT_TRUE(bool(action->needGravity));
    // The embedded displacement of a record made in memory holds its own defaults.
    expectDisplacementDefaults(*action->displacement.get());
    EXPECT_TRUE(action->mood.isNull());
    // Both the count and the pointer are checked, since a list could be empty and still point at
    // storage.
    EXPECT_TRUE(action->sequence.isEmpty() && action->sequence.get() == nullptr);
    EXPECT_TRUE(action->transitions.isEmpty() && action->transitions.get() == nullptr);
    EXPECT_EQ(action->slotType.get(), pliEAnimationSlotType_DISPLACEMENT);
    // Relies on the body part values being consecutive, LEGS = 0 to MOUTH = 3, so the loop reads
    // four priorities.
    for (int32_t part = pliEAnimationBodyPartType_LEGS; part <= pliEAnimationBodyPartType_MOUTH; ++part)
        EXPECT_EQ(action->getBlendPriority(part), pliEAnimationPriority_NONE);
    EXPECT_EQ(action->mode.get(), pliEAnimationMode_NORMAL);
    EXPECT_EQ(uint32_t(action->behaviourRandomWeight), 1u);

    // An array of actions: each record gets the same defaults.
    pliActionInfo* actions = makeActions(2);
    // The second element is the one examined, because it shows that the defaults reach past the
    // start of the array.
    expectDisplacementDefaults(*actions[1].displacement.get());
    EXPECT_EQ(uint32_t(actions[1].behaviourRandomWeight), 1u);

    auto* library = m_builder.create<pliActionLibrary>();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->getMetadata(), pliActionLibrary::getStaticMetadata());
    EXPECT_TRUE(library->actions.getArray().isEmpty());
    EXPECT_TRUE(library->actions.getTree().isEmpty());
}

// The four fields get four different priorities, so two parts swapped in the mapping would show.
// The field named HEAD answers for the part named FACE (2).
TEST_F(ActionLibraryTest, BlendPrioritiesFollowTheBodyPartOrder)
{
    auto* action = m_builder.create<pliActionInfo>();
    action->blendPriority_LEGS = pliEAnimationPriority_LOW;
    action->blendPriority_CHEST = pliEAnimationPriority_NORMAL;
    action->blendPriority_HEAD = pliEAnimationPriority_HIGH;
    action->blendPriority_MOUTH = pliEAnimationPriority_NONE;
    EXPECT_EQ(action->getBlendPriority(pliEAnimationBodyPartType_LEGS), pliEAnimationPriority_LOW);
    EXPECT_EQ(action->getBlendPriority(pliEAnimationBodyPartType_CHEST), pliEAnimationPriority_NORMAL);
    EXPECT_EQ(action->getBlendPriority(pliEAnimationBodyPartType_FACE), pliEAnimationPriority_HIGH);
    EXPECT_EQ(action->getBlendPriority(pliEAnimationBodyPartType_MOUTH), pliEAnimationPriority_NONE);
    // -1 lies just below LEGS and 4 just above MOUTH (3). 5 is the fallback of the body part
    // dictionary, so an unknown part name passed on to getBlendPriority() ends as NONE.
    for (int32_t outside : {-1, 4, 5})
        EXPECT_EQ(action->getBlendPriority(outside), pliEAnimationPriority_NONE) << outside;
}

// Follows one library through its whole life: no answers before loading, exact answers while
// loaded, and none again after unloading. In between, it checks that fields, nested lists and
// pointed-to records survive the trip through the writer and the loader.
TEST_F(ActionLibraryTest, FindActionAnswersExactIdsFromTheLoadedLibraryOnly)
{
    EXPECT_EQ(pliActionLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliActionLibrary::findAction("attack"), nullptr); // nothing loaded
    EXPECT_EQ(pliActionLibrary::findAction(nullptr), nullptr);

    // "attack" and "Attack" share their name hash (letter case does not count
    // in it); only the text tells them apart.
    pliActionInfo* actions = makeActions(3);
    setId(actions[0], "attack");
    setId(actions[1], "Attack");
    setId(actions[2], "walk_forward");
    // These values differ from the defaults (slot DISPLACEMENT, weight 1, movement on), so a field
    // lost on the way would come back as its default and fail. needGround is left alone on purpose
    // and has to read true after loading.
    actions[0].slotType = pliEAnimationSlotType_ACTION;
    actions[0].blendPriority_CHEST = pliEAnimationPriority_HIGH;
    actions[0].mode = pliEAnimationMode_LOOP;
    actions[0].behaviourRandomWeight = 7u;
    actions[0].hasMovement = false;
    // Marks the second record, so that the answer for "Attack" can be told from the one for
    // "attack" by more than its id.
    actions[1].slotType = pliEAnimationSlotType_FACIAL;
    actions[2].displacement->speed = 250.0f;
    actions[2].displacement->movement.set(0.0f, 2.0f, 0.5f);
    actions[2].displacement->maxDist = 400.0f;

    auto* mood = m_builder.create<pliMoodInfo>();
    mood->type = pliEChaMood_ANGRY;
    actions[0].mood = mood;
    // The library reaches this record only through action, sequence entry and effectSet pointer,
    // so finding it after loading shows that the writer follows pointers through nested arrays.
    auto* effectSet = m_builder.create<pliEffectSet>();
    effectSet->autoStop = false;
    pliAnimationInfo* sequence = m_builder.createArray<pliAnimationInfo>(2);
    sequence[0].name.assign("attack_start");
    sequence[1].name.assign("attack_hit");
    sequence[1].duration = 0.75f;
    sequence[1].effectSet = effectSet;
    actions[0].sequence.set(sequence, 2);
    pliTransitionInfo* transitions = m_builder.createArray<pliTransitionInfo>(1);
    transitions[0].toAction.assign("IDLE");
    transitions[0].blendTo = 0.2f;
    transitions[0].interrupt = true;
    actions[0].transitions.set(transitions, 1);

    ASSERT_TRUE(load(makeLibrary(actions, 3)));
    ASSERT_NE(pliActionLibrary::getLoaded(), nullptr);

    const pliActionInfo* attack = pliActionLibrary::findAction("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_STREQ(attack->getId(), "attack");
    const pliActionInfo* upper = pliActionLibrary::findAction("Attack");
    ASSERT_NE(upper, nullptr);
    EXPECT_STREQ(upper->getId(), "Attack");
    EXPECT_EQ(upper->slotType.get(), pliEAnimationSlotType_FACIAL);
    // Near misses. "ATTACK" shares the hash of two stored ids and is turned down by its text; the
    // others are a shortened id, one with a trailing space, the start of "walk_forward", an empty
    // id and one that is too long.
    for (const char* id : {"ATTACK", "attac", "attack ", "walk", "", "walk_forward2"})
        EXPECT_EQ(pliActionLibrary::findAction(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(pliActionLibrary::findAction(nullptr), nullptr);

    // The context and the flag do not change the answer.
    int character = 0;
    EXPECT_EQ(pliActionLibrary::findActionFor(&character, "attack", 1), attack);
    EXPECT_EQ(pliActionLibrary::findActionFor(nullptr, "attack", 0), attack);
    EXPECT_EQ(pliActionLibrary::findActionFor(&character, "ATTACK", 0), nullptr);
    EXPECT_EQ(pliActionLibrary::findActionFor(&character, nullptr, 1), nullptr);

    // The loaded record carries what was written.
    EXPECT_FALSE(bool(attack->hasMovement));
    EXPECT_TRUE(bool(attack->needGround));
    EXPECT_EQ(attack->slotType.get(), pliEAnimationSlotType_ACTION);
    EXPECT_EQ(attack->getBlendPriority(pliEAnimationBodyPartType_CHEST), pliEAnimationPriority_HIGH);
    EXPECT_EQ(attack->mode.get(), pliEAnimationMode_LOOP);
    EXPECT_EQ(uint32_t(attack->behaviourRandomWeight), 7u);
    ASSERT_FALSE(attack->mood.isNull());
    EXPECT_EQ(attack->mood->type.get(), pliEChaMood_ANGRY);
    ASSERT_EQ(attack->sequence.getCount(), 2u);
    EXPECT_STREQ(attack->sequence[1].name, "attack_hit");
    EXPECT_EQ(float(attack->sequence[1].duration), 0.75f);
    // A null pointer has to stay null after loading; only the second entry was given an effect
    // set.
    EXPECT_TRUE(attack->sequence[0].effectSet.isNull());
    ASSERT_FALSE(attack->sequence[1].effectSet.isNull());
    // The loaded record knows its own type: it was created as a pliEffectSet and has to answer as
    // a kind of pliEffect too.
    EXPECT_TRUE(attack->sequence[1].effectSet->isKindOf(pliEffect::getStaticMetadata()));
    EXPECT_FALSE(bool(attack->sequence[1].effectSet->autoStop));
    ASSERT_EQ(attack->transitions.getCount(), 1u);
    EXPECT_STREQ(attack->transitions[0].toAction, "IDLE");
    // Exact comparison is right for 0.2f, although it has no exact binary form: the same 32-bit
    // value is stored and read back with no arithmetic in between.
    EXPECT_EQ(float(attack->transitions[0].blendTo), 0.2f);
    EXPECT_TRUE(bool(attack->transitions[0].interrupt));
    const pliActionInfo* walk = pliActionLibrary::findAction("walk_forward");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(float(walk->displacement->speed), 250.0f);
    EXPECT_EQ(walk->displacement->movement.y, 2.0f);
    EXPECT_EQ(walk->displacement->movement.z, 0.5f);
    EXPECT_EQ(float(walk->displacement->maxDist), 400.0f);
    // The walk action was given no sequence and no mood, so both have to load as empty and null
    // rather than pick up the neighbouring action's data.
    EXPECT_TRUE(walk->sequence.isEmpty());
    EXPECT_EQ(walk->mood.get(), nullptr);

    // The records found above are not read past this point, since they belong to the library being
    // unloaded.
    m_manager->unloadAll();
    EXPECT_EQ(pliActionLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliActionLibrary::findAction("attack"), nullptr);
}

// Loads three libraries in a row without unloading between them, so each load has to replace the
// one before it, not add to it.
TEST_F(ActionLibraryTest, AReloadAnswersFromTheNewLibrary)
{
    pliActionInfo* first = makeActions(2);
    setId(first[0], "jump");
    setId(first[1], "roll");
    ASSERT_TRUE(load(makeLibrary(first, 2)));
    ASSERT_NE(pliActionLibrary::findAction("roll"), nullptr);

    pliActionInfo* second = makeActions(1);
    setId(second[0], "jump");
    // The first "jump" kept the default weight of 1, so reading 4 below proves that the answer
    // comes from the second library. "roll" has to be gone, as the second library does not hold
    // it.
    second[0].behaviourRandomWeight = 4u;
    ASSERT_TRUE(load(makeLibrary(second, 1)));
    EXPECT_EQ(pliActionLibrary::findAction("roll"), nullptr);
    const pliActionInfo* jump = pliActionLibrary::findAction("jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(uint32_t(jump->behaviourRandomWeight), 4u);

    // An empty library answers null for every id.
    ASSERT_TRUE(load(m_builder.create<pliActionLibrary>()));
    // A library is present here, so the null answer on the next line comes from the lookup itself
    // and not from having nothing loaded.
    EXPECT_NE(pliActionLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliActionLibrary::findAction("jump"), nullptr);
    m_manager->unloadAll();
}

// The search goes by position and whole name, with letter case counting. Names repeat and some are
// missing on purpose, to show which entry wins.
TEST_F(ActionLibraryTest, FindAnimationIndexGivesTheFirstEntryOfTheName)
{
    pliAnimationInfo* sequence = m_builder.createArray<pliAnimationInfo>(5);
    sequence[0].name.assign("idle");
    sequence[1].name.assign("hit");
    // sequence[2] keeps its null name
    sequence[3].name.assign("hit");
    sequence[4].name.assign("");
    auto* action = m_builder.create<pliActionInfo>();
    action->sequence.set(sequence, 5);

    struct Case
    {
        const char* name;
        int32_t index;
    };
    // "hit" stands at 1 and 3 and gives 1. A null name and an empty one count as equal, so both
    // stop at entry 2, whose name is null, before the empty name at 4 is reached. "hi" and "hit2"
    // fail because part of a name is not enough here, unlike in pliNameMatches().
    const Case cases[] = {
        {"idle", 0}, {"hit", 1}, {nullptr, 2}, {"", 2}, {"HIT", -1}, {"hi", -1}, {"hit2", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pliActionInfo::findAnimationIndex(action, c.name), c.index) << (c.name ? c.name : "(null)");

    EXPECT_EQ(pliActionInfo::findAnimationIndex(nullptr, "idle"), -1);
    // A null name found entry 2 above, but with an empty sequence there is nothing to match and
    // the answer is -1.
    EXPECT_EQ(pliActionInfo::findAnimationIndex(m_builder.create<pliActionInfo>(), nullptr), -1);
}

// The test is symmetric: two names match when they are equal or when either contains the other, at
// the start or further in, as "attack" is in "heavy_attack_02".
TEST(pliNameMatches, EqualOrContainedEitherWay)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool matches;
    };
    // Null and empty differ in one respect. Null equals null and the empty name but is not looked
    // for inside other text, so null against "attack" fails while "" against "attack" matches.
    const Case cases[] = {
        {"attack", "attack", true},
        {"attack", "attack_heavy", true},
        {"attack_heavy", "attack", true},
        {"heavy_attack_02", "attack", true},
        {"attack", "Attack", false}, // exact letter case
        {"attack", "walk", false},
        {nullptr, nullptr, true},
        {nullptr, "", true},
        {"", nullptr, true},
        {nullptr, "attack", false},
        {"attack", nullptr, false},
        {"", "attack", true}, // an empty name is part of every name
        {"IDLE", "IDLE_long", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pliNameMatches(c.a, c.b), c.matches) << (c.a ? c.a : "(null)") << " / " << (c.b ? c.b : "(null)");
}

// Checks two helpers: one searches an actor's component slots, the other takes a single record and
// gives it back when it is a graphic controller, or null when it is not.
TEST_F(ActionLibraryTest, GraphicControllerHelpersFindTheActorsGraphicComponent)
{
    auto* trigger = m_builder.create<pliGameComponent>();
    auto* graphic = m_builder.create<pliGCoGraphicController>();
    auto* second = m_builder.create<pliGCoGraphicController>();
    auto* actor = m_builder.create<pliGameActor>();
    // The slots are laid out so that the search must pass a component of another type at 0 and a
    // null slot at 1, and then stop at 2. The second controller at 3 shows that the first one
    // wins.
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameComponent>>(4);
    slots[0].set(trigger);
    // slot 1 stays null
    slots[2].set(graphic);
    slots[3].set(second);
    actor->gameComponents.set(slots, 4);

    EXPECT_EQ(pliActionLibrary::findGraphicController(actor), graphic);
    EXPECT_EQ(pliActionLibrary::findGraphicController(m_builder.create<pliGameActor>()), nullptr);
    EXPECT_EQ(pliActionLibrary::findGraphicController(nullptr), nullptr);

    EXPECT_EQ(pliActionLibrary::asGraphicController(graphic), graphic);
    EXPECT_EQ(pliActionLibrary::asGraphicController(trigger), nullptr);
    // An actor that owns no controller role itself is turned down as well: the helper judges the
    // record it is given and does not search inside it.
    EXPECT_EQ(pliActionLibrary::asGraphicController(actor), nullptr);
    EXPECT_EQ(pliActionLibrary::asGraphicController(nullptr), nullptr);
}

// The tree's links live inside the action records, so destroying the library has to reset them
// there while leaving the records themselves readable.
TEST_F(ActionLibraryTest, DestroyingTheLibraryUnlinksItsActionsButFreesNoRecord)
{
    pliActionInfo* actions = makeActions(3);
    setId(actions[0], "a");
    setId(actions[1], "b");
    setId(actions[2], "c");
    pliActionLibrary* library = makeLibrary(actions, 3);
    // Confirms that three actions were linked to begin with; otherwise the count of 0 after
    // destruction would prove nothing.
    ASSERT_EQ(library->actions.getTree().getCount(), 3u);

    library->destroy(0); // the builder frees the block
    // The library can still be read after destroy(0) because its block stays with the builder. A
    // type of 0 shows that the destroyed record no longer carries its type.
    EXPECT_EQ(library->m_type, 0u);
    EXPECT_EQ(library->actions.getTree().getCount(), 0u);
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(CommonCore::zdLibTree::isLinked(&actions[i].id_action.m_node)) << i;
    // The id text is still there, so destruction removed the link and not the action's own data.
    EXPECT_STREQ(actions[1].getId(), "b");
}
} // namespace
