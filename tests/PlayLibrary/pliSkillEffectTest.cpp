// The skill effects: registration of the effect kinds that change a character,
// their enumeration names, their defaults when made by type name, and their
// values through a written and loaded effect set.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/pliEffectIncrementCounter.h"
#include "Play/PlayLibrary/pliEffectSet.h"
#include "Play/PlayLibrary/pliSkillEffectAddAggro.h"
#include "Play/PlayLibrary/pliSkillEffectAddBonus.h"
#include "Play/PlayLibrary/pliSkillEffectAddEnergy.h"
#include "Play/PlayLibrary/pliSkillEffectAddLife.h"
#include "Play/PlayLibrary/pliSkillEffectInterrupt.h"
#include "Play/PlayLibrary/pliSkillEffectKill.h"
#include "Play/PlayLibrary/pliSkillEffectMoveLimiterState.h"
#include "Play/PlayLibrary/pliSkillEffectRevive.h"
#include "Play/PlayLibrary/pliSkillEffectSetAttribute.h"
#include "Play/PlayLibrary/pliSkillEffectSetBonusMult.h"
#include "Play/PlayLibrary/pliSkillEffectSetCanBeFollowed.h"
#include "Play/PlayLibrary/pliSkillEffectSetCanFollow.h"
#include "Play/PlayLibrary/pliSkillEffectSetFurtive.h"
#include "Play/PlayLibrary/pliSkillEffectSetInvisible.h"
#include "Play/PlayLibrary/pliSkillEffectSetStateGeneric.h"
#include "Play/PlayLibrary/pliSkillEffectStance.h"
#include "Play/PlayLibrary/pliSkillEffectStun.h"
#include "hostLibraryService.h"

#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Each row is checked against the type's live metadata, and the loop uses EXPECT only, so one
// wrong type is reported under its own name and the rest are still checked. A new effect kind
// needs a row here, and a field added to a listed kind that makes its record larger needs the
// row's size changed too.
TEST(SkillEffectTypes, AreEffectsWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        // Also the identity that the registry must give back: the lookup by name is compared with
        // this pointer, not with an equal description.
        zdLibElementMetadata* type;
        const char* name;
        // The tag is separate from the type name and can't be derived from it:
        // pliSkillEffectSetStateGeneric has "setState", while its parent pliSkillEffectSetState
        // has "pliSetState".
        const char* tag;
        // Bytes of the whole record, inherited levels included. The set-state chain shows it: 44
        // for pliSkillEffect, 48 for pliSkillEffectSetState, 56 for pliSkillEffectSetStateGeneric.
        uint32_t size;
        // The direct parent, not just some ancestor.
        zdLibElementMetadata* parent;
    };
    // The two base types are fetched once because they serve both as parents in the table and as
    // the arguments of the kind checks below.
    zdLibElementMetadata* effect = pliEffect::getStaticMetadata();
    zdLibElementMetadata* skillEffect = pliSkillEffect::getStaticMetadata();
    const Row rows[] = {
        {skillEffect, "pliSkillEffect", "pliSkillEffect", 44, effect},
        {pliEffectIncrementCounter::getStaticMetadata(), "pliEffectIncrementCounter", "incrementCounter", 56, effect},
        {pliSkillEffectAddBonus::getStaticMetadata(), "pliSkillEffectAddBonus", "addBonus", 60, effect},
        {pliSkillEffectSetFurtive::getStaticMetadata(), "pliSkillEffectSetFurtive", "setFurtive", 48, skillEffect},
        {pliSkillEffectSetInvisible::getStaticMetadata(), "pliSkillEffectSetInvisible", "setInvisible", 48,
         skillEffect},
        {pliSkillEffectSetCanFollow::getStaticMetadata(), "pliSkillEffectSetCanFollow", "setCanFollow", 48,
         skillEffect},
        {pliSkillEffectSetCanBeFollowed::getStaticMetadata(), "pliSkillEffectSetCanBeFollowed", "setCanBeFollowed", 48,
         skillEffect},
        {pliSkillEffectAddAggro::getStaticMetadata(), "pliSkillEffectAddAggro", "addAggro", 52, skillEffect},
        {pliSkillEffectAddLife::getStaticMetadata(), "pliSkillEffectAddLife", "addLife", 52, skillEffect},
        {pliSkillEffectAddEnergy::getStaticMetadata(), "pliSkillEffectAddEnergy", "addEnergy", 52, skillEffect},
        {pliSkillEffectStance::getStaticMetadata(), "pliSkillEffectStance", "stance", 48, skillEffect},
        {pliSkillEffectMoveLimiterState::getStaticMetadata(), "pliSkillEffectMoveLimiterState", "moveLimiterState", 48,
         skillEffect},
        {pliSkillEffectKill::getStaticMetadata(), "pliSkillEffectKill", "kill", 48, skillEffect},
        {pliSkillEffectRevive::getStaticMetadata(), "pliSkillEffectRevive", "revive", 48, skillEffect},
        {pliSkillEffectSetBonusMult::getStaticMetadata(), "pliSkillEffectSetBonusMult", "setBonusMult", 52,
         skillEffect},
        {pliSkillEffectSetAttribute::getStaticMetadata(), "pliSkillEffectSetAttribute", "setAttribute", 52,
         skillEffect},
        {pliSkillEffectStun::getStaticMetadata(), "pliSkillEffectStun", "stun", 52, skillEffect},
        {pliSkillEffectInterrupt::getStaticMetadata(), "pliSkillEffectInterrupt", "interrupt", 52, skillEffect},
        {pliSkillEffectSetState::getStaticMetadata(), "pliSkillEffectSetState", "pliSetState", 48, skillEffect},
        {pliSkillEffectSetStateGeneric::getStaticMetadata(), "pliSkillEffectSetStateGeneric", "setState", 56,
         pliSkillEffectSetState::getStaticMetadata()},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_TRUE(row.type->isVirtual());
        // An exact match on one step of the chain. A kind moved from pliSkillEffect to pliEffect
        // would still pass the isKindOf check below, and fails here.
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
        // Follows the chain rather than one step: pliSkillEffectSetStateGeneric reaches pliEffect
        // through pliSkillEffectSetState and pliSkillEffect.
        EXPECT_TRUE(row.type->isKindOf(effect));
    }
    // The counter and bonus kinds are effects but not skill effects.
    EXPECT_FALSE(pliEffectIncrementCounter::getStaticMetadata()->isKindOf(skillEffect));
    EXPECT_FALSE(pliSkillEffectAddBonus::getStaticMetadata()->isKindOf(skillEffect));
}

// Pins both the names and the numbers behind them. Inserting a name in the middle of a dictionary
// moves the value of those after it and fails here, while a name added at the end fails the count.
TEST(SkillEffectEnums, HaveTheirNamesInOrder)
{
    struct Dictionary
    {
        // Used in the failure trace alone; it is not looked up anywhere.
        const char* label;
        const CommonCore::zdEnumDictionaryEntry* entries;
        // The position in this list is the expected value, so the order matters: "VISIBILITY"
        // stands fifth and must have the value 4.
        std::vector<const char*> names;
    };
    const Dictionary dictionaries[] = {
        {"operator", pliLibEEffectGameplayOperatorEnumDict, {"ADD", "MULT", "ADD_PERCENTFROM", "MULT_PERCENTFROM"}},
        {"move limiter", pliEMoveLimiterStateEnumDict, {"BLOCKING", "PASSABLE"}},
        {"state type",
         pliECharacterStateTypeEnumDict,
         {"IMPACT_REACTION",
          "DYING_TYPE",
          "ACTIVEBUFF_TYPE",
          "FIGHTTECHNIQUE_TYPE",
          "VISIBILITY",
          "FIGHT_ATTITUDE",
          "MOOD",
          "ALLOW_DISPLACEMENT",
          "ALLOW_CAMERA_CONTROL",
          "ALLOW_QUEUESKILL",
          "ALLOW_NEXTSKILL",
          "ALLOW_REACTION",
          "ALLOW_IS_PUSHED",
          "ALLOW_LOOK_AT",
          "ALLOW_GRAVITY",
          "ALLOW_COLLISION",
          "ALLOW_TAKEDAMAGE",
          "ALLOW_TARGETABLE",
          "ALLOW_IK",
          "ALLOW_URGENT_MOVE",
          "ALLOW_FIGHTINPUTS",
          "GOD_MODE",
          "LOOKAT_CONSTRAINTS",
          "IS_DEATH_BEHIND",
          "IS_DEATH_VIOLENT"}},
    };
    for (const Dictionary& d : dictionaries)
    {
        SCOPED_TRACE(d.label);
        // Has to be an ASSERT and to come before the loop, since the loop indexes the entries by
        // the length of the expected list and would run past a shorter dictionary.
        ASSERT_EQ(CommonCore::getEnumDictionaryCount(d.entries), d.names.size());
        for (size_t i = 0; i < d.names.size(); ++i)
        {
            EXPECT_STREQ(d.entries[i].name, d.names[i]);
            // The index is cast because the entry's value is compared as a signed 32-bit number
            // and size_t is unsigned.
            EXPECT_EQ(d.entries[i].value, int32_t(i));
        }
    }
}

// Adds nothing to the base fixture, which supplies m_builder and load; it gives these tests a
// suite name of their own.
class SkillEffectTest : public ZendelTest::LibraryTest
{
};

// Records are made in two ways, by C++ type and by metadata pointer, and read before anything is
// assigned, so what is seen is what creation left in them. The casts such as int32_t(...) and
// bool(...) turn the field wrappers into plain values for the comparison.
TEST_F(SkillEffectTest, NewEffectsHoldTheirDefaults)
{
    auto* counter = m_builder.create<pliEffectIncrementCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->id_counter.isNull());
    // One rather than zero, so a zeroed record would not pass; the same goes for persistent below.
    EXPECT_EQ(int32_t(counter->value), 1);
    EXPECT_TRUE(bool(counter->persistent));
    EXPECT_EQ(float(counter->duration), -1.0f); // the effect's own defaults come too

    auto* bonus = m_builder.create<pliSkillEffectAddBonus>();
    EXPECT_EQ(float(bonus->value), 0.0f);
    EXPECT_EQ(bonus->type.get(), pliLibECharacterAttribute_NONE);
    EXPECT_EQ(bonus->fromType.get(), pliLibECharacterAttribute_NONE);
    // The member ends in an underscore because operator is a C++ keyword.
    EXPECT_EQ(bonus->operator_.get(), pliLibEEffectGameplayOperator_ADD);

    // Four kinds with the same size, parent and default share one loop, made through the metadata
    // pointer instead of the template argument.
    for (zdLibElementMetadata* type :
         {pliSkillEffectSetFurtive::getStaticMetadata(), pliSkillEffectSetInvisible::getStaticMetadata(),
          pliSkillEffectSetCanFollow::getStaticMetadata(), pliSkillEffectSetCanBeFollowed::getStaticMetadata()})
    {
        auto* flag = static_cast<pliSkillEffectSetFurtive*>(m_builder.create(type));
        ASSERT_NE(flag, nullptr);
        // Shows that the record knows its own kind: all four have 48 bytes, so size alone could
        // not tell them apart.
        EXPECT_EQ(flag->getMetadata(), type);
        EXPECT_FALSE(bool(flag->value)) << type->getTypeName();
    }

    auto* aggro = m_builder.create<pliSkillEffectAddAggro>();
    EXPECT_EQ(float(aggro->value), 0.0f);
    // An empty text, not a null one: EXPECT_STREQ fails when just one side is null. The value of
    // pliSkillEffectSetStateGeneric below is the opposite case and starts null.
    EXPECT_STREQ(aggro->tag.get(), "");
    auto* life = m_builder.create<pliSkillEffectAddLife>();
    EXPECT_EQ(float(life->value), 0.0f);
    EXPECT_FALSE(bool(life->display));
    auto* energy = m_builder.create<pliSkillEffectAddEnergy>();
    EXPECT_STREQ(energy->reactive_name.get(), "");
    EXPECT_EQ(float(energy->value), 0.0f);
    EXPECT_EQ(m_builder.create<pliSkillEffectStance>()->value.get(), pliLibEActionStance_DESIRED_START);
    EXPECT_EQ(m_builder.create<pliSkillEffectMoveLimiterState>()->value.get(), pliEMoveLimiterState_BLOCKING);
    EXPECT_FALSE(bool(m_builder.create<pliSkillEffectKill>()->move));
    EXPECT_EQ(float(m_builder.create<pliSkillEffectRevive>()->healthRatio), 0.0f);
    auto* stun = m_builder.create<pliSkillEffectStun>();
    EXPECT_EQ(float(stun->time), 0.0f);
    // True by default, unlike the value of the four flag kinds above.
    EXPECT_TRUE(bool(stun->value));
    auto* interrupt = m_builder.create<pliSkillEffectInterrupt>();
    EXPECT_FALSE(bool(interrupt->interruptAll));
    EXPECT_EQ(interrupt->priority.get(), pliLibEActionAnimationPriority_VERY_HIGH);
    auto* generic = m_builder.create<pliSkillEffectSetStateGeneric>();
    EXPECT_FALSE(bool(generic->persist));
    // IMPACT_REACTION is the first name of its dictionary, with value 0, so this default equals a
    // zeroed field.
    EXPECT_EQ(generic->type.get(), pliECharacterStateType_IMPACT_REACTION);
    EXPECT_TRUE(generic->value.isNull());
    EXPECT_TRUE(generic->isKindOf(pliSkillEffectSetState::getStaticMetadata()));
}

// Builds a set of three different kinds, passes it through load, then reads it back from the
// type's current instance. The values differ from the defaults checked above, so a field that was
// dropped and refilled with its default would show.
TEST_F(SkillEffectTest, EffectsInASetKeepTheirKindsAndValuesThroughALibraryFile)
{
    auto* set = m_builder.create<pliEffectSet>();
    auto* bonus = m_builder.create<pliSkillEffectAddBonus>();
    bonus->value = 10.0f;
    bonus->type = pliLibECharacterAttribute_DEFENSE_PHY;
    bonus->fromType = pliLibECharacterAttribute_LIFE_PERCENT;
    bonus->operator_ = pliLibEEffectGameplayOperator_ADD_PERCENTFROM;
    auto* state = m_builder.create<pliSkillEffectSetStateGeneric>();
    state->type = pliECharacterStateType_VISIBILITY;
    state->persist = true;
    // The assignment reports success, and a failure ends the test here instead of showing up later
    // as a wrong loaded value.
    ASSERT_TRUE(state->value.assign("HIDDEN"));
    auto* stance = m_builder.create<pliSkillEffectStance>();
    stance->value = pliLibEActionStance_OFFENSIVE;
    // An inherited field, set beside the kind's own value so that the record carries data on more
    // than one level.
    stance->duration = 15.0f;
    // The slots are pointers to the common base pliEffect, which lets one array hold kinds of 60,
    // 56 and 48 bytes.
    auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(3);
    slots[0] = bonus;
    slots[1] = state;
    slots[2] = stance;
    // The count is passed by hand and must agree with the number of slots created and filled
    // above.
    set->effects.set(slots, 3);

    ASSERT_TRUE(load(set, pliEffectSet::getStaticMetadata(), "library_effects.zli"));
    // The checks from here on use this instance, not the set built above, which still holds the
    // assigned values and would prove nothing.
    auto* loaded = static_cast<pliEffectSet*>(pliEffectSet::getStaticMetadata()->getCurrentInstance());
    ASSERT_NE(loaded, nullptr);
    // Guards the indexing below: with fewer than three effects the test stops here.
    ASSERT_EQ(loaded->effects.getCount(), 3u);
    // The kind is asserted before the cast, because static_cast checks nothing at run time. Slot
    // order counts as well: the bonus went into slot 0 and must come back there.
    ASSERT_TRUE(loaded->effects[0]->isKindOf(pliSkillEffectAddBonus::getStaticMetadata()));
    const auto* loadedBonus = static_cast<const pliSkillEffectAddBonus*>(loaded->effects[0]);
    // Exact comparison is fine, as 10 has an exact float form and no arithmetic is done on it
    // here.
    EXPECT_EQ(float(loadedBonus->value), 10.0f);
    EXPECT_EQ(loadedBonus->operator_.get(), pliLibEEffectGameplayOperator_ADD_PERCENTFROM);
    EXPECT_EQ(loadedBonus->fromType.get(), pliLibECharacterAttribute_LIFE_PERCENT);
    ASSERT_TRUE(loaded->effects[1]->isKindOf(pliSkillEffectSetState::getStaticMetadata()));
    const auto* loadedState = static_cast<const pliSkillEffectSetStateGeneric*>(loaded->effects[1]);
    EXPECT_STREQ(loadedState->value.get(), "HIDDEN");
    EXPECT_TRUE(bool(loadedState->persist));
    ASSERT_TRUE(loaded->effects[2]->isKindOf(pliSkillEffect::getStaticMetadata()));
    EXPECT_EQ(static_cast<const pliSkillEffectStance*>(loaded->effects[2])->value.get(), pliLibEActionStance_OFFENSIVE);
}
} // namespace
