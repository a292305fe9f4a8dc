// What an effect owes to a condition context: the mask of its condition set,
// and the effect roots a context refers to (a skill's action effect sets, or
// the bonus effect sets of the item in hand), on records read back from
// written libraries.
#include "support/LibraryTest.h"

#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;

class EffectContextTest : public ZendelTest::LibraryTest
{
protected:
    // Turns a list of records into the array of library pointers that array fields take. The
    // result carries no length, so callers pass the same list's size along with it.
    template <typename T> zdLibPtr<T>* slots(const std::vector<T*>& items)
    {
        auto* array = m_builder.createSlots<zdLibPtr<T>>(uint32_t(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            array[i] = items[i];
        return array;
    }
    // The default mode lets the set hold when all its conditions do, and isFalse turns the outcome
    // round. Sets can be nested, since a set is passed as a condition in the cases below.
    pliCommandCondition_Set* conditionSet(std::vector<pliCommandCondition*> conditions, bool isFalse = false,
                                          int32_t mode = pliLibEConditionValidationType_ALL)
    {
        auto* set = m_builder.create<pliCommandCondition_Set>();
        set->conditions.set(slots(conditions), uint32_t(conditions.size()));
        set->isFalse = isFalse;
        set->mode.m_value = mode;
        return set;
    }
    // A condition that does not hold, which gives the cases a member that is sure to fail.
    pliCommandCondition* never() { return m_builder.create<pliCommandCondition_Never>(); }

    // An effect set marked by its startFrame.
    pliEffectSet* marked(float mark)
    {
        auto* set = m_builder.create<pliEffectSet>();
        set->startFrame = mark;
        return set;
    }
    // An equipment item whose event effect sets carry the given marks.
    pliEquipmentItemDesc* equipment(const char* name, const std::vector<float>& marks)
    {
        // The item belongs to the builder and is in no library until a test puts it there, so it
        // can equally be handed to a context directly.
        auto* item = m_builder.create<pliEquipmentItemDesc>();
        item->id.setName(m_builder.text(name));
        // Event effect sets lie in the array by value, unlike the pointer slots made by slots(),
        // so the marks are written straight into the elements.
        auto* sets = m_builder.createArray<pliEventEffectSet>(uint32_t(marks.size()));
        for (size_t i = 0; i < marks.size(); ++i)
            sets[i].startFrame = marks[i];
        item->eventEffectSets.set(sets, uint32_t(marks.size()));
        return item;
    }
    static std::vector<float> marksOf(const CommonCore::zdVector<pliEffect*>& effects)
    {
        std::vector<float> marks;
        // A null effect becomes -1, which no test uses as a mark, so it shows as a difference in
        // the list and not as a crash.
        for (int32_t i = 0; i < effects.getCount(); ++i)
            marks.push_back(effects[i] ? float(effects[i]->startFrame) : -1.0f);
        return marks;
    }
};

TEST_F(EffectContextTest, ConditionMaskKeepsOnlyTheSiblingBitWhenTheSetFails)
{
    struct Case
    {
        const char* name;
        // Null stands for an effect without a condition set.
        pliCommandCondition_Set* set;
        bool withContext;
        uint32_t expected;
    };
    // 7 is the full mask and 2 the sibling bit alone. An empty set holds and gives 7; inverted, it
    // fails and gives 2. With mode 1 one holding member is enough, so never plus an empty set
    // gives 7, while the same pair in the default mode gives 2. Without a context even a failing
    // set gives 7.
    const Case cases[] = {
        {"no_set", nullptr, true, 7},
        {"empty_set", conditionSet({}), true, 7},
        {"inverted_empty_set", conditionSet({}, true), true, 2},
        {"never", conditionSet({never()}), true, 2},
        {"never_inverted", conditionSet({never()}, true), true, 7},
        {"one_of_never_and_empty", conditionSet({never(), conditionSet({})}, false, 1), true, 7},
        {"all_of_never_and_empty", conditionSet({conditionSet({}), never()}), true, 2},
        {"failing_without_context", conditionSet({never()}), false, 7},
    };
    auto* root = m_builder.create<pliEffectLibrary>();
    const uint32_t count = uint32_t(sizeof(cases) / sizeof(cases[0]));
    auto* entries = m_builder.createArray<pliEffectLibraryEntry>(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        // The case name doubles as the entry's key, which is how the loop below finds the loaded
        // record of each case.
        entries[i].id_effect.setName(m_builder.text(cases[i].name));
        entries[i].conditionSet = cases[i].set;
    }
    root->effects.getArray().set(entries, count);
    ASSERT_TRUE(root->effects.rebuild());
    ASSERT_TRUE(load(root, pliEffectLibrary::kFileName));

    pliConditionContext context;
    // Loading empties the builder, so c.set must not be followed from here on. Only the name, the
    // context flag and the expected mask are used, and the conditions are read from the loaded
    // entry.
    for (const Case& c : cases)
    {
        const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(pliEffect::getConditionMask(entry, c.withContext ? &context : nullptr), c.expected) << c.name;
    }
    EXPECT_EQ(pliEffect::getConditionMask(nullptr, &context), 7u);
}

TEST_F(EffectContextTest, ConditionSetThatIsNoConditionFails)
{
    // A file whose condition slot points at some other record: it cannot hold.
    auto* effect = m_builder.create<pliEffect>();
    // The cast only changes the static type; the record keeps the metadata of an effect set, by
    // which it can be told that it is no condition.
    effect->conditionSet = reinterpret_cast<pliCommandCondition_Set*>(m_builder.create<pliEffectSet>());
    pliConditionContext context;
    EXPECT_EQ(pliEffect::getConditionMask(effect, &context), 2u);
    // Without a context the mask is full even for this record, just as for a proper set that would
    // fail.
    EXPECT_EQ(pliEffect::getConditionMask(effect, nullptr), 7u);
}

TEST_F(EffectContextTest, ItemContextsGiveEveryEquipmentPartsSetsThenTheParameters)
{
    auto* library = m_builder.create<pliItemLibrary>();
    auto* potion = m_builder.create<pliItemDesc>();
    potion->id.setName(m_builder.text("potion"));
    std::vector<pliItemDesc*> items = {equipment("sword", {1, 2}), equipment("hilt", {3}), potion,
                                       equipment("bare", {})};
    library->items.getArray().set(slots(items), uint32_t(items.size()));
    ASSERT_TRUE(library->items.rebuild());
    ASSERT_TRUE(load(library, "library_item.zli"));

    // One inventory row serves all cases, with its id rewritten each time. It is destroyed only
    // after the loop, so it outlives every context that refers to it.
    auto* row = static_cast<pgmInventoryItemUserData*>(pgmInventoryItemUserData::create());
    ASSERT_NE(row, nullptr);
    // Created after the load, which empties the builder. The shield is not in the item library and
    // can reach the effects only as an element parameter.
    pliEquipmentItemDesc* shield = equipment("shield", {8, 9});

    struct Case
    {
        const char* label;
        const char* rowId; // null: no inventory row
        bool withShield;
        std::vector<float> expected;
    };
    // An id lists its parts separated by '#', and the sets follow the order of the parts:
    // "hilt#bare#sword" gives 3 from the hilt, nothing from the bare item, then 1 and 2 from the
    // sword. Parts that are no equipment, such as the potion, or that the library does not hold
    // add nothing.
    const Case cases[] = {
        {"nothing", nullptr, false, {}},
        {"row parts in order", "potion#sword#hilt", false, {1, 2, 3}},
        {"upgrade first", "hilt#bare#sword", false, {3, 1, 2}},
        {"row then parameter", "sword", true, {1, 2, 8, 9}},
        {"parameter only", nullptr, true, {8, 9}},
        {"unknown parts", "nothing#potion", false, {}},
    };
    for (const Case& c : cases)
    {
        // A new context for each case, so parameters do not pile up from one to the next.
        pliConditionContext context;
        if (c.rowId)
        {
            row->getEntry().id = pliItemId(c.rowId);
            ASSERT_TRUE(context.addObjectParam(row));
        }
        if (c.withShield)
        {
            ASSERT_TRUE(context.addElementParam(shield));
        }
        CommonCore::zdVector<pliEffect*> effects;
        // Starts at -1 so that the check proves the call wrote it. The origin is the item one even
        // when nothing is collected.
        int32_t origin = -1;
        pliEffect::collectContextEffects(context, effects, origin);
        EXPECT_EQ(origin, pliEffect::kOriginItem) << c.label;
        EXPECT_EQ(marksOf(effects), c.expected) << c.label;
    }
    row->destroy(1);
}

TEST_F(EffectContextTest, ASkillContextGivesOnlyItsActionsEffectSets)
{
    auto* library = m_builder.create<pliActionLibrary>();
    auto* actions = m_builder.createArray<pliActionInfo>(2);
    const char* ids[] = {"slash", "kick"};
    // The slash action gets two animations marked 1 and 2, the kick action one marked 3, so the
    // marks tell both the action and the position in its sequence.
    const std::vector<float> marks[] = {{1, 2}, {3}};
    for (uint32_t i = 0; i < 2; ++i)
    {
        actions[i].id_action.setName(m_builder.text(ids[i]));
        auto* sequence = m_builder.createArray<pliAnimationInfo>(uint32_t(marks[i].size()));
        for (size_t s = 0; s < marks[i].size(); ++s)
        {
            EXPECT_TRUE(sequence[s].name.assign(ids[i]));
            sequence[s].effectSet = marked(marks[i][s]);
        }
        actions[i].sequence.set(sequence, uint32_t(marks[i].size()));
    }
    library->actions.getArray().set(actions, 2);
    ASSERT_TRUE(library->actions.rebuild());
    ASSERT_TRUE(load(library, "library_play_action.zli"));

    // The skill is built after the load, since loading empties the builder. It refers to its
    // actions by name, and those are looked up in the loaded library.
    auto* skill = m_builder.create<pliSkill>();
    auto* launchers = m_builder.createArray<pliActionSkillSet>(3);
    EXPECT_TRUE(launchers[0].id_action.assign("kick"));
    EXPECT_TRUE(launchers[1].id_action.assign("unknown"));
    EXPECT_TRUE(launchers[2].id_action.assign("slash"));
    skill->actionLaunchers.set(launchers, 3);

    // Item data beside the skill is ignored.
    auto* row = static_cast<pgmInventoryItemUserData*>(pgmInventoryItemUserData::create());
    ASSERT_NE(row, nullptr);
    row->getEntry().id = pliItemId("sword");
    pliConditionContext context;
    ASSERT_TRUE(context.addObjectParam(row));
    ASSERT_TRUE(context.addElementParam(equipment("shield", {8})));
    // The skill goes in through the general form of a parameter, which carries the type's metadata
    // and the record's address as an integer. The record must therefore stay alive while the
    // context is used.
    ASSERT_TRUE(context.addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(skill))));
    CommonCore::zdVector<pliEffect*> effects;
    int32_t origin = -1;
    pliEffect::collectContextEffects(context, effects, origin);
    EXPECT_EQ(origin, pliEffect::kOriginSkill);
    // The order is that of the launchers, not of the library: kick gives 3, the unknown action
    // gives nothing, and slash gives 1 and 2. The shield's mark 8 must not appear.
    EXPECT_EQ(marksOf(effects), (std::vector<float>{3, 1, 2}));
    row->destroy(1);
}
} // namespace
