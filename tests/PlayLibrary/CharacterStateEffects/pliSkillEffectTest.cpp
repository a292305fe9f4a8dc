// The skill effects: registration of the effect kinds that change a character,
// their enumeration names, their defaults when made by type name, and their
// values through a written and loaded effect set.
#include "support/LibraryTest.h"

#include "PlayLibrary/pliEffectTypeTest.h"

#include "Play/PlayLibrary/EffectKinds/pliEffectIncrementCounter.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddAggro.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddEnergy.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddLife.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectInterrupt.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectKill.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectMoveLimiterState.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectRevive.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetAttribute.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetBonusMult.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanBeFollowed.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanFollow.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetFurtive.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetInvisible.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetStateGeneric.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStun.h"
#include "hostLibraryService.h"

#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Name, tag, size, parent and the defaults of each kind's own attributes;
// every attribute not listed starts at zero (a required text null).
std::vector<ZendelTest::EffectTypeRow> skillEffectRows()
{
    using ZendelTest::F;
    using ZendelTest::I;
    using ZendelTest::T;
    // Nearly all rows name one of these two as parent. The exception is
    // pliSkillEffectSetStateGeneric, which hangs below pliSkillEffectSetState and so sits one step
    // further from pliEffect than the other skill effects.
    zdLibElementMetadata* effect = pliEffect::getStaticMetadata();
    zdLibElementMetadata* skillEffect = pliSkillEffect::getStaticMetadata();
    // Sizes and attribute offsets are in bytes and must agree: pliSkillEffect takes 44, so
    // pliSkillEffectAddAggro has its number at 44 and its text at 48, and ends at 52. A field
    // added to a base kind moves the offsets and sizes of the kinds derived from it, and their
    // rows must follow. An empty text is listed because it differs from a null one. The tag
    // "setState" belongs to the derived generic kind, while its parent answers to "pliSetState".
    return {
        {skillEffect, "pliSkillEffect", "pliSkillEffect", 44, effect, true, {}},
        {pliEffectIncrementCounter::getStaticMetadata(),
         "pliEffectIncrementCounter",
         "incrementCounter",
         56,
         effect,
         true,
         {I(48, 1), I(52, 1)}},
        {pliSkillEffectAddBonus::getStaticMetadata(), "pliSkillEffectAddBonus", "addBonus", 60, effect, true, {}},
        {pliSkillEffectSetFurtive::getStaticMetadata(),
         "pliSkillEffectSetFurtive",
         "setFurtive",
         48,
         skillEffect,
         true,
         {}},
        {pliSkillEffectSetInvisible::getStaticMetadata(),
         "pliSkillEffectSetInvisible",
         "setInvisible",
         48,
         skillEffect,
         true,
         {}},
        {pliSkillEffectSetCanFollow::getStaticMetadata(),
         "pliSkillEffectSetCanFollow",
         "setCanFollow",
         48,
         skillEffect,
         true,
         {}},
        {pliSkillEffectSetCanBeFollowed::getStaticMetadata(),
         "pliSkillEffectSetCanBeFollowed",
         "setCanBeFollowed",
         48,
         skillEffect,
         true,
         {}},
        {pliSkillEffectAddAggro::getStaticMetadata(),
         "pliSkillEffectAddAggro",
         "addAggro",
         52,
         skillEffect,
         true,
         {F(44, 0.0f), T(48, "")}},
        {pliSkillEffectAddLife::getStaticMetadata(), "pliSkillEffectAddLife", "addLife", 52, skillEffect, true, {}},
        {pliSkillEffectAddEnergy::getStaticMetadata(),
         "pliSkillEffectAddEnergy",
         "addEnergy",
         52,
         skillEffect,
         true,
         {T(44, "")}},
        {pliSkillEffectStance::getStaticMetadata(), "pliSkillEffectStance", "stance", 48, skillEffect, true, {}},
        {pliSkillEffectMoveLimiterState::getStaticMetadata(),
         "pliSkillEffectMoveLimiterState",
         "moveLimiterState",
         48,
         skillEffect,
         true,
         {}},
        {pliSkillEffectKill::getStaticMetadata(), "pliSkillEffectKill", "kill", 48, skillEffect, true, {}},
        {pliSkillEffectRevive::getStaticMetadata(), "pliSkillEffectRevive", "revive", 48, skillEffect, true, {}},
        {pliSkillEffectSetBonusMult::getStaticMetadata(),
         "pliSkillEffectSetBonusMult",
         "setBonusMult",
         52,
         skillEffect,
         true,
         {}},
        {pliSkillEffectSetAttribute::getStaticMetadata(),
         "pliSkillEffectSetAttribute",
         "setAttribute",
         52,
         skillEffect,
         true,
         {}},
        {pliSkillEffectStun::getStaticMetadata(), "pliSkillEffectStun", "stun", 52, skillEffect, true, {I(48, 1)}},
        {pliSkillEffectInterrupt::getStaticMetadata(),
         "pliSkillEffectInterrupt",
         "interrupt",
         52,
         skillEffect,
         true,
         {I(48, pliLibEActionAnimationPriority_VERY_HIGH)}},
        {pliSkillEffectSetState::getStaticMetadata(),
         "pliSkillEffectSetState",
         "pliSetState",
         48,
         skillEffect,
         true,
         {}},
        {pliSkillEffectSetStateGeneric::getStaticMetadata(),
         "pliSkillEffectSetStateGeneric",
         "setState",
         56,
         pliSkillEffectSetState::getStaticMetadata(),
         true,
         {}},
    };
}

// Needs only the static metadata, so it runs without the library fixture. The same table drives
// the defaults test further down, which means a new kind gets both checks from one added row.
TEST(SkillEffectTypes, AreEffectsWithTheirNamesTagsSizesAndParents)
{
    const std::vector<ZendelTest::EffectTypeRow> rows = skillEffectRows();
    ZendelTest::checkRegistration(rows);
    zdLibElementMetadata* effect = pliEffect::getStaticMetadata();
    // Kinship is followed over more than one step: pliSkillEffectSetStateGeneric reaches pliEffect
    // through pliSkillEffectSetState and pliSkillEffect. The row name in the message tells which
    // kind failed.
    for (const auto& row : rows)
        EXPECT_TRUE(row.type->isKindOf(effect)) << row.name;
    // The counter and bonus kinds are effects but not skill effects.
    EXPECT_FALSE(pliEffectIncrementCounter::getStaticMetadata()->isKindOf(pliSkillEffect::getStaticMetadata()));
    // The class name suggests a skill effect, but its parent is pliEffect directly. Code that
    // selects by pliSkillEffect therefore passes over bonuses, and a cast to pliSkillEffect would
    // be wrong for them.
    EXPECT_FALSE(pliSkillEffectAddBonus::getStaticMetadata()->isKindOf(pliSkillEffect::getStaticMetadata()));
}

// Pins both the spelling and the position of each name, since the value has to equal the index.
// VISIBILITY is the fifth state type and must be 4; a name inserted before it would shift it and
// those after it.
TEST(SkillEffectEnums, HaveTheirNamesInOrder)
{
    struct Dictionary
    {
        const char* label;
        const CommonCore::zdEnumDictionaryEntry* entries;
        std::vector<const char*> names;
    };
    // These lists are complete, not samples, because the entry count is compared as well. A name
    // added to an enumeration has to be added here at the same place.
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
        // The three dictionaries run through the same checks, so the label is what tells their
        // failures apart.
        SCOPED_TRACE(d.label);
        // Fatal on purpose: the loop below indexes the dictionary by the length of the expected
        // list, and would run past the end of a shorter one.
        ASSERT_EQ(CommonCore::getEnumDictionaryCount(d.entries), d.names.size());
        for (size_t i = 0; i < d.names.size(); ++i)
        {
            EXPECT_STREQ(d.entries[i].name, d.names[i]);
            EXPECT_EQ(d.entries[i].value, int32_t(i));
        }
    }
}

// Adds nothing of its own; it gives these tests the builder and the load step of LibraryTest under
// their own suite name.
class SkillEffectTest : public ZendelTest::LibraryTest
{
};

TEST_F(SkillEffectTest, NewEffectsHoldTheirDefaults)
{
    ZendelTest::checkDefaults(skillEffectRows());
    // The effect's own defaults come with every kind.
    auto* counter = m_builder.create<pliEffectIncrementCounter>();
    // Stops the test here, because the next check reads through the pointer.
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(float(counter->duration), -1.0f);
    // Asks the created object rather than the static metadata, so it shows that an instance made
    // at run time reports its intermediate parent too.
    EXPECT_TRUE(
        m_builder.create<pliSkillEffectSetStateGeneric>()->isKindOf(pliSkillEffectSetState::getStaticMetadata()));
}

// Builds a set of three different kinds, passes it through a library file and reads it back from
// the current instance. The value 10.0 and the operator ADD_PERCENTFROM (2) differ from the zero
// defaults, so a field lost on the way would show.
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
    ASSERT_TRUE(state->value.assign("HIDDEN"));
    auto* stance = m_builder.create<pliSkillEffectStance>();
    stance->value = pliLibEActionStance_OFFENSIVE;
    stance->duration = 15.0f;
    // The slots hold pointers to the common base, which lets records of 60, 56 and 48 bytes stand
    // in one array. The count given to the set must match the slots filled.
    auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(3);
    slots[0] = bonus;
    slots[1] = state;
    slots[2] = stance;
    set->effects.set(slots, 3);

    ASSERT_TRUE(load(set, pliEffectSet::getStaticMetadata(), "library_effects.zli"));
    // The loaded set is reached through the metadata of its type, not through the pointer built
    // above. The result has to be cast, and is checked for null before use.
    auto* loaded = static_cast<pliEffectSet*>(pliEffectSet::getStaticMetadata()->getCurrentInstance());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->effects.getCount(), 3u);
    // The kind is confirmed before the cast, since static_cast checks nothing at run time. The
    // fixed indexes also show that the order of the effects is kept.
    ASSERT_TRUE(loaded->effects[0]->isKindOf(pliSkillEffectAddBonus::getStaticMetadata()));
    const auto* loadedBonus = static_cast<const pliSkillEffectAddBonus*>(loaded->effects[0]);
    EXPECT_EQ(float(loadedBonus->value), 10.0f);
    EXPECT_EQ(loadedBonus->operator_.get(), pliLibEEffectGameplayOperator_ADD_PERCENTFROM);
    EXPECT_EQ(loadedBonus->fromType.get(), pliLibECharacterAttribute_LIFE_PERCENT);
    // Tested against the parent kind, which shows that the loaded effect still knows its chain of
    // parents and not just its own type.
    ASSERT_TRUE(loaded->effects[1]->isKindOf(pliSkillEffectSetState::getStaticMetadata()));
    const auto* loadedState = static_cast<const pliSkillEffectSetStateGeneric*>(loaded->effects[1]);
    EXPECT_STREQ(loadedState->value.get(), "HIDDEN");
    EXPECT_TRUE(bool(loadedState->persist));
    ASSERT_TRUE(loaded->effects[2]->isKindOf(pliSkillEffect::getStaticMetadata()));
    EXPECT_EQ(static_cast<const pliSkillEffectStance*>(loaded->effects[2])->value.get(), pliLibEActionStance_OFFENSIVE);
}
} // namespace
