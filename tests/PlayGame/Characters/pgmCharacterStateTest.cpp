// A character's state: the value stack under typed states and attribute
// overrides, attributes with bonuses, factors and overrides, the gauges with
// their clamps and floors, death and its events, the main and dependent
// attributes, skill costs, typed states with their events, quick infos,
// stun, icons, and the saved state with its older versions.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliAttributes.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Skills/pliSkillParameters.h"
#include "hostArchive.h"
#include "hostLibraryWriter.h"

#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace ZendelGame;

namespace
{
using Attr = pliLibECharacterAttribute;

// Adds nothing to the host fixture beyond a group name; the base supplies memory(), whose
// allocation count one of these tests reads.
class ValueStackTest : public ZendelTest::HostTest
{
};

// The order matters because each push covers what was there before it. Withdrawing B first
// uncovers A's 1. Withdrawing A first leaves B's 2 in view, and B's own withdrawal must then fall
// through to 7 instead of bringing back the 1 that B covered when it was pushed.
TEST_F(ValueStackTest, WithdrawalsInAnyOrderRestoreTheValueBeforeThePushes)
{
    // Each case pushes A (1) then B (2) over the value 7 and withdraws them.
    struct Case
    {
        const char* name;
        // True withdraws B, the newest push, first; afterFirst is then what A left, 1, and
        // otherwise what B holds, 2.
        bool bFirst;
        int32_t afterFirst;
    } cases[] = {{"A then B", false, 2}, {"B then A", true, 1}};
    for (const Case& c : cases)
    {
        {
            // A fresh stack for each case, so that push ids and removal records start from nothing
            // and the zeros expected below speak for this case alone.
            pgmValueStack<int32_t> stack;
            stack.set(7);
            auto a = stack.push(1);
            auto b = stack.push(2);
            stack.remove(c.bFirst ? b : a);
            EXPECT_EQ(stack.getValue(), c.afterFirst) << c.name;
            stack.remove(c.bFirst ? a : b);
            EXPECT_EQ(stack.getValue(), 7) << c.name;
            // With both pushes gone the bookkeeping is back at its start: no push is current, and
            // the record kept for an out-of-order withdrawal has been dropped.
            EXPECT_EQ(stack.getPushId(), 0) << c.name;
            EXPECT_EQ(stack.getRemovalCount(), 0) << c.name;
            // A withdrawal repeated changes nothing.
            stack.remove(a);
            EXPECT_EQ(stack.getValue(), 7) << c.name;
        }
    }
}

// A handle is good until the stack is set outright or its activation changes. After that,
// withdrawing it must do nothing, or it would put an old value over a newer one.
TEST_F(ValueStackTest, SetAndActivationMakeHandlesStale)
{
    {
        pgmValueStack<float> stack;
        auto a = stack.push(3.0f);
        // The outright 9 replaces the pushed 3 and ends a's claim, so removing a must neither
        // uncover what lay under the 3 nor disturb the 9.
        stack.set(9.0f);
        stack.remove(a);
        EXPECT_EQ(stack.getValue(), 9.0f);

        auto b = stack.push(4.0f);
        // Deactivation keeps the value 4 but ends b's claim. Activating again does not revive the
        // handle, which is why the same removal is tried in both conditions.
        stack.setActive(false);
        stack.remove(b); // stale and inactive
        EXPECT_EQ(stack.getValue(), 4.0f);
        stack.setActive(true);
        stack.remove(b);
        EXPECT_EQ(stack.getValue(), 4.0f);

        // Three pushes withdrawn middle, oldest, newest.
        stack.set(0.0f);
        // The stack holds 1, 2 and 3 over 0. Withdrawing the 2 and then the 1 leaves the 3 in view
        // and two withdrawals on record; when the 3 goes, the stack must skip both and land on 0.
        auto p1 = stack.push(1.0f);
        auto p2 = stack.push(2.0f);
        auto p3 = stack.push(3.0f);
        stack.remove(p2);
        stack.remove(p1);
        EXPECT_EQ(stack.getValue(), 3.0f);
        stack.remove(p3);
        EXPECT_EQ(stack.getValue(), 0.0f);
    }
}

// Pushes withdrawn newest first need no removal record, so a stack that
// only sees those asks the host for nothing; the first withdrawal out of
// order makes room for records, and they still unwind.
TEST_F(ValueStackTest, NewestFirstWithdrawalsNeedNoHostMemory)
{
    pgmValueStack<int32_t> stack;
    stack.set(5);
    // Read after the stack is built and set, so that the count covers just the pushes, withdrawals
    // and activations that follow.
    const uint64_t allocations = memory().allocationCount();
    for (int round = 0; round < 3; ++round)
    {
        auto a = stack.push(1);
        auto b = stack.push(2);
        stack.remove(b);
        EXPECT_EQ(stack.getValue(), 1);
        stack.remove(a);
        EXPECT_EQ(stack.getValue(), 5);
        // Active after rounds 0 and 2, inactive after round 1. The third round therefore pushes
        // and withdraws on an inactive stack, and handles made in that condition must work as well
        // and cost no memory either.
        stack.setActive(round % 2 == 0);
    }
    EXPECT_EQ(memory().allocationCount(), allocations);

    // 1, 2 and 3 lie over 5. Removing a from the bottom leaves one record; removing c shows 2;
    // removing b must then pass over the withdrawn 1 to reach 5, which uses the record up.
    auto a = stack.push(1);
    auto b = stack.push(2);
    auto c = stack.push(3);
    stack.remove(a);
    EXPECT_EQ(stack.getRemovalCount(), 1);
    EXPECT_GT(memory().allocationCount(), allocations);
    stack.remove(c);
    EXPECT_EQ(stack.getValue(), 2);
    stack.remove(b);
    EXPECT_EQ(stack.getValue(), 5);
    EXPECT_EQ(stack.getRemovalCount(), 0);
}

// The numbers of an attribute share bytes with its override's tail: no
// work on the override may reach them, nor theirs the override.
TEST_F(ValueStackTest, AnAttributesNumbersAndOverrideKeepApart)
{
    // The change acts on the first of two adjacent entries; the second serves as a source of
    // overrides in some cases and as a witness for stray writes in all of them.
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; whatever they
        // need comes in through the two entries.
        void (*change)(pgmCharacterAttribute& entry, pgmCharacterAttribute& other);
        // Where no push is in force the value is (base + bonus) * (1 + factor), here (10 + 2) *
        // 1.5 = 18. An outright set on the override stack is not a push, so that case gives 18
        // too, not 6.
        float value; // the entry's value after the change
    } cases[] = {
        {"push", [](pgmCharacterAttribute& e, pgmCharacterAttribute&) { e.pushOverride(3.0f); }, 3.0f},
        {"push, withdraw",
         [](pgmCharacterAttribute& e, pgmCharacterAttribute&) { e.override.remove(e.pushOverride(3.0f)); }, 18.0f},
        {"older withdrawn first, records kept",
         [](pgmCharacterAttribute& e, pgmCharacterAttribute&)
         {
             // Withdrawing the oldest of three pushes leaves a removal record in the stack, so the
             // case also covers the bytes the records are managed with, while the newest push, 5,
             // stays in force.
             auto a = e.pushOverride(3.0f);
             e.pushOverride(4.0f);
             e.pushOverride(5.0f);
             e.override.remove(a);
         },
         5.0f},
        {"outright set", [](pgmCharacterAttribute& e, pgmCharacterAttribute&) { e.override.set(6.0f); }, 18.0f},
        {"deactivated",
         [](pgmCharacterAttribute& e, pgmCharacterAttribute&)
         {
             e.pushOverride(3.0f);
             e.override.setActive(false);
         },
         3.0f},
        {"override assigned from a fresh stack",
         [](pgmCharacterAttribute& e, pgmCharacterAttribute& o)
         {
             // The neighbour's override holds no push, so assigning it takes the 3 out of force
             // and the entry goes back to its computed 18.
             e.pushOverride(3.0f);
             e.override = o.override;
         },
         18.0f},
        {"override moved from one with records",
         [](pgmCharacterAttribute& e, pgmCharacterAttribute& o)
         {
             // The source holds 8 over a withdrawn 7, with a record for it. The move has to bring
             // value and record along, so the entry reads 8, and must leave the source's own base,
             // bonus and factor alone.
             auto a = o.pushOverride(7.0f);
             o.pushOverride(8.0f);
             o.override.remove(a);
             e.override = std::move(o.override);
         },
         8.0f},
    };
    for (const Case& c : cases)
    {
        // Neighbours in an array, as in a state's table.
        pgmCharacterAttribute entries[2];
        // A reference into the array, so that the change works on the entry in place, with its
        // neighbour directly behind it in memory.
        pgmCharacterAttribute& entry = entries[0];
        entry.base = 10.0f;
        entry.bonus = 2.0f;
        entry.factor = 0.5f;
        // Negative numbers that differ from each other and from the first entry's, so that a write
        // past the end of the first entry cannot go unnoticed.
        entries[1].base = -1.0f;
        entries[1].bonus = -2.0f;
        entries[1].factor = -3.0f;
        c.change(entry, entries[1]);
        EXPECT_EQ(entry.base, 10.0f) << c.name;
        EXPECT_EQ(entry.bonus, 2.0f) << c.name;
        EXPECT_EQ(entry.factor, 0.5f) << c.name;
        EXPECT_FLOAT_EQ(entry.getValue(), c.value) << c.name;
        EXPECT_EQ(entries[1].base, -1.0f) << c.name;
        EXPECT_EQ(entries[1].bonus, -2.0f) << c.name;
        EXPECT_EQ(entries[1].factor, -3.0f) << c.name;

        // The numbers changed leave the override as it was.
        const uint16_t pushId = entry.override.getPushId();
        // These are read after the case's change, since the cases leave different overrides
        // behind; what counts is that the writes to the numbers do not move them.
        const float overriding = entry.override.getValue();
        const int32_t removals = entry.override.getRemovalCount();
        entry.base = 1.0f;
        *entry.getModifierPart(0) = 1.0f;
        *entry.getModifierPart(1) = 1.0f;
        EXPECT_EQ(entry.override.getPushId(), pushId) << c.name;
        EXPECT_EQ(entry.override.getValue(), overriding) << c.name;
        EXPECT_EQ(entry.override.getRemovalCount(), removals) << c.name;
        // A push id other than 0 means that an override is in force and hides the new numbers.
        // Otherwise they show as (1 + 1) * (1 + 1) = 4.
        EXPECT_FLOAT_EQ(entry.getValue(), pushId != 0 ? overriding : 4.0f) << c.name;
    }
}

// A character that records the game events it receives.
class RecordingCharacter : public pgmGAcCharacter
{
public:
    using pgmGAcCharacter::pgmGAcCharacter;
    // Keeps a copy of the event, which can be looked at after the call has returned, and then lets
    // the base class handle it, so the recording leaves the character's own reaction in place.
    void onGameEvent(const gcoGameEvent* event) override
    {
        events.push_back(*event);
        pgmGAcCharacter::onGameEvent(event);
    }
    // In order of arrival; stateEvents() empties it, so a test sees what came since its last look.
    std::vector<gcoGameEvent> events;
};

// Builds a world, a character definition, a character made from it and a state tied to that
// character. The state is left uninitialised, so a test that wants derived attributes, full gauges
// and reset typed states calls initialise first.
class CharacterStateTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The table has to exist before the world is given it, and goes last in TearDown, after
        // the objects made while it was in use.
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);

        // The expected numbers of the tests start here. With no points or bonuses, endurance 50
        // gives a LIFE_MAX of 50 and mind 20 gives a CONCENTRATION_MAX of 20.
        definition = m_builder.create<pliCharacter>();
        definition->attributes->strength = 12.0f;
        definition->attributes->endurance = 50.0f;
        definition->attributes->agility = 14.0f;
        definition->attributes->mind = 20.0f;
        // Two events, so that the tests can tell that a death posts the whole list and keeps its
        // order.
        auto* deaths = m_builder.createArray<pliDeathEvent>(2);
        deaths[0].name = ownedText("OnDeath");
        deaths[1].name = ownedText("OnDeathLate");
        definition->deathEvents.set(deaths, 2);

        character = new RecordingCharacter("hero(PlayCharacter)");
        ZendelHost::EngineObject& object = host.scene().createObject(*world, "hero");
        character->bindEngineObject(object.getHandle());
        character->setCharacterElement(definition);
        // The state is created through the class registry by name, as a game object, and then
        // converted to its own type; the check below stops the set-up if either step gives null.
        state = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        ASSERT_NE(state, nullptr);
        // The link is needed in both directions: through its owner the state reaches the
        // definition and sends its events, and through its state the character answers whether it
        // is dead or can be controlled.
        state->setOwner(character);
        character->setCharacterState(state);
    }
    void TearDown() override
    {
        // The state is released while the character it points to still exists. It is null if the
        // set-up stopped before creating it.
        if (state)
            state->destroy(gcoGameObject::kDestroyFree);
        character->release(true);
        character->destroy(gcoGameObject::kDestroyFree);
        // The definitions are cleared after the character that refers to them is gone.
        m_builder.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        HostTest::TearDown();
    }

    // A text the record owns (its release frees it).
    static const char* ownedText(const char* text)
    {
        // One more than the length, so that the copy below takes the terminating zero along.
        const uint32_t size = uint32_t(std::strlen(text) + 1);
        char* copy = CommonCore::memoryStringAlloc(size, "tests\\pgmCharacterStateTest", __LINE__, "String");
        std::memcpy(copy, text, size);
        return copy;
    }
    // The state-changed events the character received, as their type parameter.
    std::vector<intptr_t> stateEvents()
    {
        std::vector<intptr_t> types;
        for (const gcoGameEvent& event : character->events)
            if (event.kind == 5 && event.code == 36)
                types.push_back(event.param1);
        // Reading drains the list: the next call returns just what arrived in between. Tests
        // therefore call this once without using the result to drop the events of initialise.
        character->events.clear();
        return types;
    }
    // Collects the names of the death events handed to the host, in posting order. Unlike
    // stateEvents() it leaves the list as it is, so the counts add up over a test: 2 after one
    // death, 4 after a second.
    std::vector<std::string> postedDeaths()
    {
        std::vector<std::string> names;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == 5 && event.code == 1)
                names.push_back(reinterpret_cast<const char*>(event.param0));
        // By value, so the texts stay valid whatever later happens to the posted events or to the
        // strings they point to.
        return names;
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    pliCharacter* definition = nullptr;
    RecordingCharacter* character = nullptr;
    pgmCharacterState* state = nullptr;
    // Holds the definition records the tests create, including those made inside a test, until
    // TearDown clears it.
    ZendelHost::LibraryBuilder m_builder;
};

TEST_F(CharacterStateTest, InitialiseDerivesTheAttributesAndResetsTheStates)
{
    // The definition is already attached at this point, yet nothing is derived from it until
    // initialise runs.
    for (int32_t i = 0; i < pgmCharacterState::kAttributeCount; ++i)
        ASSERT_EQ(state->getAttribute(i), 0.0f) << i;
    // Point index 1 stands for endurance. Both calls come before initialise, which is what works
    // the points into the attributes.
    state->setUsedPoints(1, 3);
    state->setExtraPoints(1, 2);
    state->initialise(true);

    struct Case
    {
        // STRENGTH to CONCENTRATION_MAX follow from the fixture's definition and the points above;
        // the fixture gives no value for the rest, which shows what they start with.
        int32_t attribute;
        float value;
    } cases[] = {
        {Attr::pliLibECharacterAttribute_STRENGTH, 12.0f},
        {Attr::pliLibECharacterAttribute_ENDURANCE, 55.0f}, // 3 used + 50 + 2 extra
        {Attr::pliLibECharacterAttribute_LIFE_MAX, 55.0f},
        {Attr::pliLibECharacterAttribute_CONCENTRATION_MAX, 20.0f},
        {Attr::pliLibECharacterAttribute_RAGE_MAX, 100.0f},
        {Attr::pliLibECharacterAttribute_ROTATION_SPEED, 1.0f},
        {Attr::pliLibECharacterAttribute_DETECTION_AUDIBILITY, 1.0f},
        {Attr::pliLibECharacterAttribute_BEHAVIOUR_AGGRESSIVITY, 0.5f},
        {Attr::pliLibECharacterAttribute_DANGEROUSNESS, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(state->getAttribute(c.attribute), c.value) << c.attribute;
    // The refill takes life and concentration to their maxima, 55 and 20, while rage starts empty
    // although its maximum is 100.
    EXPECT_EQ(state->getLife(), 55.0f);
    EXPECT_EQ(state->getConcentration(), 20.0f);
    EXPECT_EQ(state->getRage(), 0.0f);
    // The whole reset is announced by a single event of type 25, not by one event for each typed
    // state.
    EXPECT_EQ(stateEvents(), std::vector<intptr_t>{25});
    // The typed states do not all reset to 0: each has a starting value of its own. GOD_MODE at 1
    // matters most to other tests, because it lets life reach 0.
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_FIGHT_ATTITUDE), 1);
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_IMPACT_REACTION), 3);
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_GOD_MODE), 1);
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_IS_DEATH_BEHIND), 2);

    // The preview adds the pending points without touching the state.
    state->setPendingPoints(3, 5);
    // The preview writes through a bare pointer, so the array must have room for the full
    // attribute count.
    std::vector<pgmCharacterAttribute> preview(pgmCharacterState::kAttributeCount);
    state->previewMainAttributes(preview.data());
    EXPECT_EQ(preview[Attr::pliLibECharacterAttribute_CONCENTRATION_MAX].base, 25.0f);
    EXPECT_EQ(state->getAttribute(Attr::pliLibECharacterAttribute_CONCENTRATION_MAX), 20.0f);

    // Without refill the gauges stay; a state without a character owner makes no form.
    state->setLife(10.0f);
    state->initialise(false);
    EXPECT_EQ(state->getLife(), 10.0f);
}

TEST_F(CharacterStateTest, ModifiersAddUpAndOverridesHideThem)
{
    state->initialise(true);
    pgmCharacterAttribute* strength = state->getAttributeEntry(Attr::pliLibECharacterAttribute_STRENGTH);
    // Replaces the 12 from the definition. Part 0 is the added bonus and part 1 the added share,
    // so the value becomes (10 + 5) * (1 + 0.2) = 18.
    strength->base = 10.0f;
    *strength->getModifierPart(0) += 5.0f;
    *strength->getModifierPart(1) += 0.2f;
    EXPECT_FLOAT_EQ(strength->getValue(), 18.0f);
    auto handle = strength->pushOverride(3.0f);
    EXPECT_EQ(strength->getValue(), 3.0f);
    // The override hid the computed value without touching base or modifiers, so its withdrawal
    // brings the 18 back with no recalculation.
    strength->override.remove(handle);
    EXPECT_FLOAT_EQ(strength->getValue(), 18.0f);

    // An endurance bonus raises the maximum; the life ratio is kept by the protocol.
    state->setLife(27.5f); // 0.55 of LIFE_MAX 50
    // The ratio has to be read before the bonus raises the maximum. Here it is 27.5 / 50 = 0.55;
    // after the update the maximum is 100 and setting the same fraction gives 55. Read afterwards,
    // it would be 0.275 and the life would not grow.
    const float ratio = state->getLifeRatio();
    *state->getAttributeEntry(Attr::pliLibECharacterAttribute_ENDURANCE)->getModifierPart(0) += 50.0f;
    state->updateMainAttributes();
    state->setLifeFraction(ratio);
    EXPECT_FLOAT_EQ(state->getAttribute(Attr::pliLibECharacterAttribute_LIFE_MAX), 100.0f);
    EXPECT_FLOAT_EQ(state->getLife(), 55.0f);

    // Ratios of a zero maximum are 0.
    state->getAttributeEntry(Attr::pliLibECharacterAttribute_RAGE_MAX)->base = 0.0f;
    // Rage is 0 here as well, and a plain 0 / 0 would give a value that is not a number and spoils
    // whatever is computed from it.
    EXPECT_EQ(state->getRageRatio(), 0.0f);
}

TEST_F(CharacterStateTest, EachAttributeIndexHasAnEntryOfItsOwn)
{
    state->initialise(true);
    std::vector<pgmCharacterAttribute> preview(pgmCharacterState::kAttributeCount);
    // A set of addresses: two indexes that share an entry would collapse into one, and the size
    // below would fall short.
    std::set<const pgmCharacterAttribute*> entries;
    for (int32_t i = 0; i < pgmCharacterState::kAttributeCount; ++i)
    {
        pgmCharacterAttribute* entry = state->getAttributeEntry(i);
        ASSERT_NE(entry, nullptr) << i;
        entries.insert(entry);
        // A different number for each index, read back in a separate loop once all are written, so
        // that a later write landing on an earlier entry shows.
        entry->base = float(i + 1);
        preview[size_t(i)].base = float(i + 1);
    }
    EXPECT_EQ(entries.size(), size_t(pgmCharacterState::kAttributeCount));
    for (int32_t i = 0; i < pgmCharacterState::kAttributeCount; ++i)
        EXPECT_EQ(state->getAttribute(i), float(i + 1)) << i;
    // One below and one past the valid range: a write there is dropped, a read gives 0 and the
    // entry is null, so callers of getAttributeEntry must be ready for null.
    for (int32_t outside : {-1, pgmCharacterState::kAttributeCount})
    {
        state->setAttributeBase(outside, 7.0f);
        EXPECT_EQ(state->getAttribute(outside), 0.0f) << outside;
        EXPECT_EQ(state->getAttributeEntry(outside), nullptr) << outside;
    }

    // The form derives the state's own table as it does an array in index
    // order: the same attributes change, to the same values.
    state->updateMainAttributes();
    // The preview array was filled with the same i + 1 as the state's table, so attributes that
    // are not derived compare equal too, and a difference points to the derivation.
    state->previewMainAttributes(preview.data());
    for (int32_t i = 0; i < pgmCharacterState::kAttributeCount; ++i)
        EXPECT_EQ(state->getAttributeEntry(i)->base, preview[size_t(i)].base) << i;
    // The number written by the loop above has given way to the one derived from the definition's
    // endurance.
    EXPECT_EQ(state->getAttribute(Attr::pliLibECharacterAttribute_LIFE_MAX), 50.0f);
    EXPECT_EQ(state->getAttribute(Attr::pliLibECharacterAttribute_CRITICAL_TECHNO_SHIELD), 39.0f);
}

TEST_F(CharacterStateTest, LifeClampsFloorsAndPostsTheDeathEventsOnce)
{
    // Before initialise GOD_MODE is ALLOW: life stops at 1 and the character cannot die.
    state->setAttributeBase(Attr::pliLibECharacterAttribute_LIFE_MAX, 40.0f);
    state->setLife(20.0f);
    state->setLife(0.5f);
    EXPECT_EQ(state->getLife(), 1.0f);
    EXPECT_FALSE(state->isDead());

    // Sets GOD_MODE to 1, which ends the floor at 1 and makes death possible, and derives LIFE_MAX
    // as 50 in place of the 40 set by hand.
    state->initialise(true);
    EXPECT_EQ(state->getLife(), 50.0f);
    state->setLife(80.0f); // above the maximum, which life already is: no change
    EXPECT_EQ(state->getLife(), 50.0f);
    // A remainder this small is taken down to exactly 0, so a character cannot stay alive on a
    // sliver of life.
    state->setLife(0.0005f);
    EXPECT_EQ(state->getLife(), 0.0f);
    EXPECT_TRUE(state->isDead());
    EXPECT_EQ(postedDeaths(), (std::vector<std::string>{"OnDeath", "OnDeathLate"}));
    // Death is posted on the way from alive to dead. Further hits on a dead character, whether 0
    // or below, must not post it again.
    state->setLife(0.0f);
    state->setLife(-5.0f);
    EXPECT_EQ(postedDeaths().size(), 2u);

    // Revival by the dead flag: life 1, concentration and rage 0, nothing posted.
    state->setRage(30.0f);
    state->setDead(false);
    EXPECT_EQ(state->getLife(), 1.0f);
    EXPECT_EQ(state->getConcentration(), 0.0f);
    EXPECT_EQ(state->getRage(), 0.0f);
    EXPECT_FALSE(state->isDead());
    state->setDead(true);
    EXPECT_TRUE(state->isDead());
    // Killing by the flag after a revival is a new death and posts both events again, 2 + 2 in
    // all.
    EXPECT_EQ(postedDeaths().size(), 4u);

    // The cheat overrules the life gauge: life is still 0 from the death above, yet the character
    // no longer counts as dead.
    state->setCheatGodMode(true);
    EXPECT_FALSE(state->isDead());
    state->resetPoints(true);
    EXPECT_EQ(state->getLife(), 50.0f);
    // Under the cheat a blow below zero stops at 1, just as it did before initialise.
    state->setLife(-1.0f);
    EXPECT_EQ(state->getLife(), 1.0f);
}

TEST_F(CharacterStateTest, ItsCharacterAndAskersReadTheDeathAsTheStateDecidesIt)
{
    // Every change of life, god mode cheat, GOD_MODE state or control flag
    // reaches the answers the character keeps, which is what the askers read.
    pgmValueStackHandle<int32_t> pushed;
    // Declared outside the steps because one step writes it and the next reads it back.
    ZendelHost::Archive save;
    // The steps run in this order and each builds on what the last one left. Life stays at 0 from
    // the second step until the revival, which is why switching the cheat off, or withdrawing or
    // resetting GOD_MODE, makes the character dead again at once.
    const struct
    {
        const char* name;
        // The lambdas capture the test's variables, so a plain function pointer would not do. The
        // void result is also what allows ASSERT inside them; a failed one leaves the lambda, not
        // the test.
        std::function<void()> change;
        bool dead;
        bool controllable;
    } steps[] = {
        {"initialised", [&] { state->initialise(true); }, false, true},
        {"life to 0", [&] { state->setLife(0.0f); }, true, true},
        {"god mode cheat", [&] { state->setCheatGodMode(true); }, false, true},
        {"cheat off", [&] { state->setCheatGodMode(false); }, true, true},
        {"GOD_MODE pushed", [&] { pushed = state->pushStateValue(pliECharacterStateType_GOD_MODE, 0); }, false, true},
        {"GOD_MODE withdrawn", [&] { state->removeStateValue(pliECharacterStateType_GOD_MODE, pushed); }, true, true},
        {"GOD_MODE set", [&] { state->setStateValue(pliECharacterStateType_GOD_MODE, 2); }, false, true},
        {"GOD_MODE set back", [&] { state->setStateValue(pliECharacterStateType_GOD_MODE, 1); }, true, true},
        {"control taken", [&] { state->setCanBeControlled(false); }, true, false},
        {"saved, revived and given control",
         [&]
         {
             // The archive records a dead character without control. Both are then reversed, so
             // that the next step can tell a real reading back from values that merely stayed.
             save.startWriting();
             ASSERT_TRUE(state->serializeState(save));
             state->setDead(false);
             state->setCanBeControlled(true);
         },
         false, true},
        {"the save read back",
         [&]
         {
             save.startReading();
             ASSERT_TRUE(state->serializeState(save));
         },
         true, false},
        {"dead flag off", [&] { character->setDead(false); }, false, false},
        {"dead flag on", [&] { character->setDead(true); }, true, false},
        {"control given back", [&] { state->setCanBeControlled(true); }, true, true},
    };
    for (const auto& step : steps)
    {
        step.change();
        // The same answer is asked of the state, of the character and of the free function, since
        // a change that updates one and not the others would let askers disagree.
        EXPECT_EQ(state->isDead(), step.dead) << step.name;
        EXPECT_EQ(character->isDead(), step.dead) << step.name;
        EXPECT_EQ(pgmIsActorDead(character), step.dead) << step.name;
        EXPECT_EQ(state->canBeControlled(), step.controllable) << step.name;
        EXPECT_EQ(character->canStateBeControlled(), step.controllable) << step.name;
    }

    // A state the character does not own is asked; the one let go no
    // longer writes.
    auto* other = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
    // This second state is given no owner and is not initialised; the character merely takes it
    // on.
    ASSERT_NE(other, nullptr);
    character->setCharacterState(other);
    EXPECT_FALSE(character->isDead());
    // An uninitialised state still has god mode allowed, which would stop life at 1, so it has to
    // be switched off before setLife(0) can kill.
    other->setGodModeAllowed(false);
    other->setLife(0.0f);
    other->setCanBeControlled(false);
    EXPECT_TRUE(character->isDead());
    EXPECT_FALSE(character->canStateBeControlled());
    // Changes the state that was let go. The character must keep reporting the death of the one it
    // holds now.
    state->setCheatGodMode(true);
    EXPECT_TRUE(character->isDead());
    // On taking the state back the character picks up the cheat switched on in the meantime, and
    // is alive although that state's life is 0.
    character->setCharacterState(state);
    EXPECT_FALSE(character->isDead());
    state->setCheatGodMode(false);
    EXPECT_TRUE(character->isDead());
    // Without a state the character counts as alive and controllable, and so does a null actor as
    // far as death goes.
    character->setCharacterState(nullptr);
    EXPECT_FALSE(character->isDead());
    EXPECT_TRUE(character->canStateBeControlled());
    EXPECT_FALSE(pgmIsActorDead(character));
    EXPECT_FALSE(pgmIsActorDead(nullptr));
    // Puts the fixture's state back before the other one is destroyed, so the character is not
    // left with a pointer to a freed state.
    character->setCharacterState(state);
    other->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(CharacterStateTest, SkillCostsScaleAndEqualCostsPass)
{
    state->initialise(true); // concentration 20, life 50, rage 0
    state->setRage(10.0f);
    auto* parameters = m_builder.create<pliSkillParameters>();
    parameters->concentrationCost = 20.0f;
    parameters->rageCost = 10.0f;
    parameters->lifeCost = 50.0f;
    // Each cost equals its gauge exactly, 20, 10 and 50, and the check still passes: a gauge may
    // be spent down to 0.
    EXPECT_EQ(state->checkSkillCosts(parameters), 0);
    // Brings the multiplier to 1.5, so a cost of 50 becomes 75 and exceeds the 50 life available.
    state->getAttributeEntry(Attr::pliLibECharacterAttribute_LIFE_COST_MULT)->bonus = 0.5f;
    EXPECT_FLOAT_EQ(state->getSkillLifeCost(parameters), 75.0f);
    EXPECT_EQ(state->checkSkillCosts(parameters), pgmCharacterState::kNotEnoughLife);
    // Life is still short here, yet rage is reported, and after the next change concentration is
    // reported in place of both. The check returns the first shortage, in the order concentration,
    // rage, life.
    parameters->rageCost = 11.0f;
    EXPECT_EQ(state->checkSkillCosts(parameters), pgmCharacterState::kNotEnoughRage);
    parameters->concentrationCost = 21.0f;
    EXPECT_EQ(state->checkSkillCosts(parameters), pgmCharacterState::kNotEnoughConcentration);
    // Without parameters there is no cost.
    EXPECT_EQ(state->getSkillConcentrationCost(nullptr), 0.0f);
}

TEST_F(CharacterStateTest, TypedStatesStackAndAnnounceEachChange)
{
    state->initialise(true);
    // Drops the event of initialise, so that the comparison below sees just this test's changes.
    stateEvents();
    const int32_t allow = pliECharacterStateType_ALLOW_DISPLACEMENT;
    // Two holders push the same 1. When the first lets go, the second still keeps the displacement
    // allowed; the value falls back to 0 once both have gone.
    auto first = state->pushStateValue(allow, 1);
    auto second = state->pushStateValue(allow, 1);
    state->removeStateValue(allow, first);
    EXPECT_EQ(state->getStateValue(allow), 1);
    state->removeStateValue(allow, second);
    EXPECT_EQ(state->getStateValue(allow), 0);
    state->setStateValue(pliECharacterStateType_MOOD, 0); // unchanged, still announced
    // Four events for the pushes and withdrawals, although the second push and the first
    // withdrawal left the value at 1: listeners are told of the call, not of a difference.
    EXPECT_EQ(stateEvents(), (std::vector<intptr_t>{allow, allow, allow, allow, pliECharacterStateType_MOOD}));

    // Enabling or disabling makes outstanding handles stale; values stay.
    auto pushed = state->pushStateValue(allow, 1);
    state->applyEnabled(true);
    state->removeStateValue(allow, pushed);
    // The late withdrawal had no effect, so the pushed value stays in force until something else
    // sets it.
    EXPECT_EQ(state->getStateValue(allow), 1);

    EXPECT_TRUE(pgmCharacterState::isSavedStateType(pliECharacterStateType_VISIBILITY));
    EXPECT_FALSE(pgmCharacterState::isSavedStateType(pliECharacterStateType_MOOD));
    // A type without a name list gives null, so the result has to be checked before it is indexed.
    EXPECT_EQ(pgmCharacterStateValueNames(25), nullptr);
    EXPECT_STREQ(pgmCharacterStateValueNames(pliECharacterStateType_VISIBILITY)[3].name, "CORPSE_HIDDEN");
}

TEST_F(CharacterStateTest, ATypedStateReadsAsItsStackThroughEveryChange)
{
    state->initialise(true);
    const int32_t types[] = {pliECharacterStateType_IMPACT_REACTION, pliECharacterStateType_MOOD,
                             pliECharacterStateType_ALLOW_URGENT_MOVE, pliECharacterStateType_IS_DEATH_VIOLENT};
    for (int32_t type : types)
    {
        // Read from the state instead of written out, as the starting value differs between types.
        const int32_t initial = state->getStateValue(type);
        // Shared by the steps: one step fills a handle and a later one withdraws it, so the steps
        // cannot be reordered.
        pgmValueStackHandle<int32_t> older, newer;
        struct Step
        {
            const char* name;
            std::function<void()> apply;
            int32_t value;
        } steps[] = {
            {"push 5", [&] { older = state->pushStateValue(type, 5); }, 5},
            {"push 6", [&] { newer = state->pushStateValue(type, 6); }, 6},
            {"withdraw the older push", [&] { state->removeStateValue(type, older); }, 6},
            {"withdraw the newer push", [&] { state->removeStateValue(type, newer); }, initial},
            {"set 9", [&] { state->setStateValue(type, 9); }, 9},
            {"push 4 and disable",
             [&]
             {
                 // Pushes 4 over the 9 and disables the state at once. The handle is stale from
                 // then on, so the next step must still read 4 and not 9.
                 older = state->pushStateValue(type, 4);
                 state->applyEnabled(false);
             },
             4},
            {"withdraw a stale push", [&] { state->removeStateValue(type, older); }, 4},
            {"initialise", [&] { state->initialise(false); }, initial},
        };
        for (const Step& step : steps)
        {
            step.apply();
            EXPECT_EQ(state->getStateValue(type), step.value) << type << ": " << step.name;
            // Goes through every type and not just the one changed: the quick read must agree with
            // its stack everywhere, and a change to one type must not spill into another.
            for (int32_t other = 0; other < pgmCharacterState::kStateTypeCount; ++other)
                EXPECT_EQ(state->getStateValue(other), state->getStateStack(other)->getValue())
                    << type << ": " << step.name << ", type " << other;
        }
        // Undoes the disabling done in the steps, so that the next type starts under the same
        // conditions.
        state->applyEnabled(true);
    }
}

TEST_F(CharacterStateTest, AnInitialisedStateQueuesItsFirstQuickInfosInRoomMadeThen)
{
    // A blow's figure, a heal and an effect's name in one frame of a fight
    // find their room; more than that still queue.
    state->initialise(true);
    // Just six different addresses: infos of one source are merged, so each needs a source of its
    // own to take a place in the queue.
    const int sources[6] = {};
    const uint64_t allocations = memory().allocationCount();
    for (int32_t i = 0; i < 6; ++i)
    {
        // At this point four infos have been queued since the count was read, and none needed new
        // memory. The fifth and sixth may allocate.
        if (i == 4)
        {
            EXPECT_EQ(memory().allocationCount(), allocations);
        }
        pgmCharacterQuickInfo info;
        info.source = &sources[i];
        info.amount = float(i);
        ASSERT_TRUE(state->addQuickInfo(info));
    }
    ASSERT_EQ(state->getQuickInfos().getCount(), 6);
    EXPECT_EQ(state->getQuickInfos()[5].amount, 5.0f);
}

TEST_F(CharacterStateTest, QuickInfosMergeBySourceAndWaitForTheirDelay)
{
    const int source = 0;
    pgmCharacterQuickInfo info;
    info.source = &source;
    info.amount = 10.0f;
    info.text = "#GUI_EFFECT_Burn";
    ASSERT_TRUE(state->addQuickInfo(info));
    // The same source again, so the 15 is added to the waiting 10 and the queue still holds one
    // entry, of 25.
    info.amount = 15.0f;
    ASSERT_TRUE(state->addQuickInfo(info));
    // Infos without a source are not merged, not even with each other: the two added here bring
    // the queue to three entries.
    info.source = nullptr;
    ASSERT_TRUE(state->addQuickInfo(info));
    ASSERT_TRUE(state->addQuickInfo(info));
    ASSERT_EQ(state->getQuickInfos().getCount(), 3);
    EXPECT_EQ(state->getQuickInfos()[0].amount, 25.0f);

    pgmCharacterQuickInfo later;
    later.delayMode = pgmCharacterQuickInfo::SHOW_TAKE_AFTER_NEXT;
    later.amount = 1.0f;
    pgmCharacterQuickInfo timed;
    timed.delayMode = pgmCharacterQuickInfo::SHOW_WHEN_DELAY_PASSED;
    timed.delay = 0.5f;
    timed.amount = 2.0f;
    ASSERT_TRUE(state->addQuickInfo(later));
    ASSERT_TRUE(state->addQuickInfo(timed));

    CommonCore::zdVector<pgmCharacterQuickInfo> taken;
    // Takes what is due now and leaves the two delayed infos waiting. The merged entry was queued
    // first, so it comes out last, at index 2.
    state->takeQuickInfos(taken);
    ASSERT_EQ(taken.getCount(), 3); // newest first
    EXPECT_EQ(taken[2].amount, 25.0f);
    EXPECT_STREQ(taken[2].text.c_str(), "#GUI_EFFECT_Burn");
    // The one shown a take later comes now; the timed one once its delay has passed.
    taken.clear();
    state->takeQuickInfos(taken);
    ASSERT_EQ(taken.getCount(), 1);
    EXPECT_EQ(taken[0].amount, 1.0f);
    // Emptied before the next take, so that the count below is that take's own.
    taken.clear();
    state->ageQuickInfos(0.4f);
    state->takeQuickInfos(taken);
    EXPECT_EQ(taken.getCount(), 0);
    // 0.4 and 0.2 add up to 0.6, which passes the delay of 0.5; after the first 0.4 alone the info
    // still had to wait.
    state->ageQuickInfos(0.2f);
    state->takeQuickInfos(taken);
    ASSERT_EQ(taken.getCount(), 1);
    EXPECT_EQ(taken[0].amount, 2.0f);
    EXPECT_EQ(state->getQuickInfos().getCount(), 0);
}

TEST_F(CharacterStateTest, StunIconsAndControl)
{
    state->setStun(true, 2.0f);
    // A shorter stun does not cut a longer one down: 2 stays. The 3 that follows is longer than
    // what is left and replaces it.
    state->setStun(true, 1.0f);
    EXPECT_EQ(state->getStunRemaining(), 2.0f);
    state->setStun(true, 3.0f);
    EXPECT_EQ(state->getStunRemaining(), 3.0f);
    // The step is longer than the remaining 3, which must end the stun and not leave a negative
    // remainder.
    state->updateStun(3.5f);
    EXPECT_FALSE(state->isStunned());
    state->setStun(true, 1.0f);
    // When a stun is ended the duration passed along is ignored: the remainder is 0, not 9.
    state->setStun(false, 9.0f);
    EXPECT_FALSE(state->isStunned());
    EXPECT_EQ(state->getStunRemaining(), 0.0f);

    state->addStateIcon(4);
    // The same icon may be there twice, for two effects that both show it. A removal takes one of
    // them away, so the icon disappears after as many removals as additions.
    state->addStateIcon(4);
    state->addStateIcon(6);
    state->removeStateIcon(4);
    CommonCore::zdVector<int32_t> icons;
    state->getStateIcons(icons);
    ASSERT_EQ(icons.getCount(), 2);
    EXPECT_EQ(icons[0], 4);
    state->removeStateIcon(4);
    icons.clear();
    state->getStateIcons(icons);
    ASSERT_EQ(icons.getCount(), 1);
    EXPECT_EQ(icons[0], 6);

    state->setCanBeControlled(false);
    EXPECT_FALSE(state->canBeControlled());
    // Checked first because asking an empty list for its last element is undefined.
    ASSERT_FALSE(host.postedEvents().empty());
    EXPECT_EQ(host.postedEvents().back().code, 38);
}

TEST_F(CharacterStateTest, SavedStateRoundTripsAndOlderVersionsMigrate)
{
    state->initialise(true);
    state->setUsedPoints(0, 2);
    state->setExtraPoints(2, 4);
    state->setUsedSkillPoints(3);
    state->setUsedPerksPoints(1);
    state->setRage(12.5f);
    state->setExperienceRaw(340.0f);
    state->setCanFollow(false);
    state->setHasNewPerksPoints(true);
    state->setStateValue(pliECharacterStateType_DYING_TYPE, 13);
    state->setStateValue(pliECharacterStateType_VISIBILITY, 3);

    ZendelHost::Archive first;
    first.startWriting();
    ASSERT_TRUE(state->serializeState(first));
    EXPECT_EQ(first.findValue("CharacterStateClassVersion")->integer, 5);
    // A typed state's value is written as its name, so renaming an entry in the dictionary affects
    // existing saves.
    EXPECT_EQ(first.findValue("CharacterStateValue")->text, "KNOCKOUT");

    // Has neither an owner nor an initialise call, so what it holds after the reading comes from
    // the archive or from its construction.
    auto* restored = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
    ASSERT_NE(restored, nullptr);
    first.startReading();
    ASSERT_TRUE(restored->serializeState(first));
    // This state's attributes have not been derived, so its rage maximum is still 0; the 12.5
    // survives because reading does not clamp it.
    EXPECT_EQ(restored->getRage(), 12.5f);
    EXPECT_EQ(restored->getStateValue(pliECharacterStateType_VISIBILITY), 3);
    // Saving again and comparing entry by entry covers the whole saved content, including fields
    // this test does not name.
    ZendelHost::Archive second;
    second.startWriting();
    ASSERT_TRUE(restored->serializeState(second));
    // An assertion, since the loop below indexes both lists with the same i.
    ASSERT_EQ(second.entries().size(), first.entries().size());
    for (size_t i = 0; i < first.entries().size(); ++i)
    {
        const auto& a = first.entries()[i];
        const auto& b = second.entries()[i];
        EXPECT_TRUE(a.key == b.key && a.integer == b.integer && a.real == b.real && a.text == b.text) << a.key;
    }

    // A version-1 save has no extra points, perks, typed states or new-point
    // flags: those keep their values.
    ZendelHost::Archive v1;
    v1.startWriting();
    int32_t version = 1, used = 6, skills = 2;
    float life = 30.0f;
    bool flag = true;
    v1.serializeInt("CharacterStateClassVersion", version);
    v1.serializeInt("UsedStrength", used);
    v1.serializeFloat("LifePoint", life);
    v1.serializeInt("UsedSkillPoints", skills);
    v1.serializeBool("CanBeFollowed", flag);
    // Values that differ from the first save, so that a reset, or leftovers of the earlier
    // reading, would show.
    restored->setExtraPoints(2, 9);
    restored->setUsedPerksPoints(7);
    restored->setStateValue(pliECharacterStateType_VISIBILITY, 1);
    restored->setHasNewPerksPoints(false);
    v1.startReading();
    ASSERT_TRUE(restored->serializeState(v1));
    EXPECT_EQ(restored->getExtraPoints(2), 9u);
    EXPECT_EQ(restored->getUsedPerksPoints(), 7u);
    EXPECT_EQ(restored->getStateValue(pliECharacterStateType_VISIBILITY), 1);
    EXPECT_FALSE(restored->hasNewPerksPoints());
    EXPECT_EQ(restored->getUsedSkillPoints(), 2u);
    EXPECT_EQ(restored->getUsedPoints(0), 6u);
    EXPECT_EQ(restored->getLife(), 30.0f); // stored raw, whatever the maximum

    // A damaged save whose gauges are not finite numbers leaves them as they were.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()})
    {
        ZendelHost::Archive damaged;
        damaged.startWriting();
        float value = bad;
        damaged.serializeInt("CharacterStateClassVersion", version);
        for (const char* key : {"LifePoint", "ConcentrationPoint", "RagePoint", "Experience"})
            damaged.serializeFloat(key, value);
        // Read just before the damaged save is loaded, for comparison afterwards. A gauge that
        // took on the bad value would fail even for the one that is not a number, since that
        // equals nothing, itself included.
        const float held[] = {restored->getLife(), restored->getConcentration(), restored->getRage(),
                              restored->getExperience()};
        damaged.startReading();
        ASSERT_TRUE(restored->serializeState(damaged));
        const float read[] = {restored->getLife(), restored->getConcentration(), restored->getRage(),
                              restored->getExperience()};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(read[i], held[i]) << i;
    }
    restored->destroy(gcoGameObject::kDestroyFree);
}
// A state read from a save is put on its character as saved: a hurt (or
// dead) hero is not healed by the load, and his saved typed states and rage
// stand; the state then saves the same values again. A state not read from a
// save, and any later initialise (a respawn), fills the gauges.
TEST_F(CharacterStateTest, ASavedStateStandsWhenItsCharacterTakesItOn)
{
    state->initialise(true);
    state->setRage(12.5f);
    state->setConcentration(5.0f);
    state->setStateValue(pliECharacterStateType_DYING_TYPE, 13);
    state->setStateValue(pliECharacterStateType_VISIBILITY, 3);
    // A hurt hero and a dead one; at 0 a refill would also bring him back to life.
    for (const float life : {20.0f, 0.0f})
    {
        state->setLife(life);
        ZendelHost::Archive first;
        first.startWriting();
        ASSERT_TRUE(state->serializeState(first));

        auto* loaded = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
        ASSERT_NE(loaded, nullptr);
        // The owner has to be known before initialiseForCharacter, which makes the form from the
        // character.
        loaded->setOwner(character);
        first.startReading();
        ASSERT_TRUE(loaded->serializeState(first));
        // True asks for full gauges, as with initialise, but the reading just before takes
        // precedence, so the saved values stay.
        loaded->initialiseForCharacter(true);
        EXPECT_EQ(loaded->getLife(), life);
        EXPECT_EQ(loaded->getConcentration(), 5.0f) << life;
        EXPECT_EQ(loaded->getRage(), 12.5f) << life;
        EXPECT_EQ(loaded->getStateValue(pliECharacterStateType_DYING_TYPE), 13) << life;
        EXPECT_EQ(loaded->getStateValue(pliECharacterStateType_VISIBILITY), 3) << life;
        EXPECT_NE(loaded->getForm(), nullptr) << "the character's form is made all the same";
        ZendelHost::Archive second;
        second.startWriting();
        ASSERT_TRUE(loaded->serializeState(second));
        // Taking the character on must not alter a single saved byte, or repeated saving and
        // loading would drift.
        EXPECT_EQ(second.toBytes(), first.toBytes()) << life;

        // Only once: a respawn fills the gauges and resets the states.
        loaded->initialise(true);
        EXPECT_EQ(loaded->getLife(), 50.0f);
        EXPECT_EQ(loaded->getRage(), 0.0f);
        loaded->setLife(10.0f);
        // The exemption was used up by the first call. With nothing read since, this one refills,
        // and 10 becomes 50.
        loaded->initialiseForCharacter(true);
        EXPECT_EQ(loaded->getLife(), 50.0f) << "nothing read since";
        loaded->destroy(gcoGameObject::kDestroyFree);
    }
}
} // namespace

namespace
{
// A hero saved wounded in an armour that raises his endurance: his life was
// measured against the maximum with the armour's bonus. Loaded, the bonus
// comes back on after the life was read; the life stands as saved instead of
// growing with the bonus (a second save would differ from the first). Once
// the life changes, a bonus keeps its share of the maximum again.
TEST_F(CharacterStateTest, ALoadedLifeStandsWhileTheWornBonusesComeBack)
{
    state->initialise(true);
    // Gives the endurance bonus by reference, so the armour can be put on and taken off with a
    // plain += or -=.
    const auto endurance = [](pgmCharacterState* of) -> float&
    { return *of->getAttributeEntry(Attr::pliLibECharacterAttribute_ENDURANCE)->getModifierPart(0); };
    endurance(state) += 50.0f;
    // Life is full at this point, 50 of 50, so keeping its share takes it to 100 along with the
    // maximum.
    state->refreshAttributesKeepingLife(state->getLifeRatio());
    state->setLife(40.0f); // of 100
    ZendelHost::Archive saved;
    saved.startWriting();
    ASSERT_TRUE(state->serializeState(saved));

    auto* loaded = pgmCharacterState::fromObject(gcoGameObjectDefinition::createByNameWithArg("CharacterState", 0));
    ASSERT_NE(loaded, nullptr);
    loaded->setOwner(character);
    saved.startReading();
    ASSERT_TRUE(loaded->serializeState(saved));
    loaded->initialiseForCharacter(true);
    ASSERT_FLOAT_EQ(loaded->getLifeMax(), 50.0f) << "the armour's bonus is not on yet";
    endurance(loaded) += 50.0f;
    // The ratio passed in is 40 / 50 = 0.8, which against the new maximum of 100 would give 80.
    // The life just read must override that and stay at 40.
    loaded->refreshAttributesKeepingLife(loaded->getLifeRatio());
    EXPECT_FLOAT_EQ(loaded->getLifeMax(), 100.0f);
    EXPECT_FLOAT_EQ(loaded->getLife(), 40.0f);
    ZendelHost::Archive again;
    again.startWriting();
    ASSERT_TRUE(loaded->serializeState(again));
    EXPECT_EQ(again.toBytes(), saved.toBytes());

    // A blow later, a bonus that goes keeps the life's share.
    loaded->setLife(30.0f);
    // Taken while the maximum is still 100; after the bonus goes the same life would give another
    // share.
    const float ratio = loaded->getLifeRatio();
    endurance(loaded) -= 50.0f;
    loaded->refreshAttributesKeepingLife(ratio);
    EXPECT_FLOAT_EQ(loaded->getLife(), 15.0f);
    loaded->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(CharacterStateTest, EditorPropertiesReadAndWriteTheState)
{
    state->initialise(true);
    stateEvents();
    gcoPropertyInterface properties;
    // The property interface works on the base object type and finds the field by its path.
    gcoGameObject* object = state;
    EXPECT_EQ(properties.getFloat(object, "JAUGES\\LifePoint"), 50.0f);
    // The write reports success although the value was cut to 50: the result tells that the
    // property was found and written, not that the number was kept.
    EXPECT_TRUE(properties.setFloat(object, "JAUGES\\LifePoint", 80.0f)); // through setLife: clamped
    EXPECT_EQ(state->getLife(), 50.0f);

    // An attribute write pushes an override that stays in force.
    EXPECT_TRUE(properties.setFloat(object, "ATTRIBUTES\\STRENGTH", 33.0f));
    EXPECT_EQ(state->getAttribute(pliLibECharacterAttribute_STRENGTH), 33.0f);
    EXPECT_EQ(properties.getFloat(object, "ATTRIBUTES\\STRENGTH"), 33.0f);
    // Not every attribute is offered: the lookup gives null for this path, so callers need to
    // check it.
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(&pgmCharacterState::s_classDefinition, "ATTRIBUTES\\AGILITY"),
              nullptr);

    // A state write is announced twice; the dictionary position selects the value.
    int32_t position = -1;
    ASSERT_TRUE(properties.getEnum(object, "STATES\\FIGHT_ATTITUDE", &position));
    // The position matches the value 1 that initialise gives FIGHT_ATTITUDE.
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(properties.setEnum(object, "STATES\\VISIBILITY", 3));
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_VISIBILITY), 3);
    EXPECT_EQ(stateEvents(), (std::vector<intptr_t>{4, 4}));
    EXPECT_EQ(gcoGameObjectDefinition::findProperty(&pgmCharacterState::s_classDefinition, "STATES\\ALLOW_COLLISION"),
              nullptr);

    EXPECT_TRUE(properties.setBool(object, "DEAD\\IsDead", true));
    EXPECT_TRUE(state->isDead());
    // Sets the host clock so that the write below, which stamps the state with the current time,
    // has a known number to show.
    host.setTime(12.5);
    EXPECT_TRUE(properties.setFloat(object, "JAUGES\\IntermediateExperience", 7.0f));
    EXPECT_EQ(state->getIntermediateStamp(), 12.5);
}
} // namespace

namespace
{
TEST_F(CharacterStateTest, DamagedSavedStatesAreSkippedNotTrusted)
{
    // A save that claims 1000 states but holds two: one of an unknown type
    // (stored as a number) and a visibility.
    ZendelHost::Archive archive;
    archive.startWriting();
    int32_t version = 5, count = 1000, badType = 77, badValue = 3, visibility = 4, hidden = 3;
    archive.serializeInt("CharacterStateClassVersion", version);
    archive.serializeInt("NbStates", count);
    // Written without a dictionary, so the number goes in as it is and comes back as a type the
    // state does not have.
    archive.serializeEnum("CharacterStateType", badType, nullptr);
    archive.serializeEnum("CharacterStateValue", badValue, nullptr);
    archive.serializeEnum("CharacterStateType", visibility, pliECharacterStateTypeEnumDict);
    // The names belong to the type, so the value has to be written with the dictionary of the type
    // before it.
    archive.serializeEnum("CharacterStateValue", hidden, pgmCharacterStateValueNames(visibility));
    archive.startReading();
    state->setLife(0.0f);
    // The reading succeeds although the archive runs out long before the 1000 claimed states: it
    // keeps what it could use and does not reject the rest of the save.
    ASSERT_TRUE(state->serializeState(archive));
    EXPECT_EQ(state->getStateValue(pliECharacterStateType_VISIBILITY), 3);
    for (int32_t type = 0; type < pgmCharacterState::kStateTypeCount; ++type)
    {
        // The state was not initialised, so types the save does not touch still read 0. Anything
        // else would mean that the unknown type had written into another one's place.
        const int32_t expected = type == pliECharacterStateType_VISIBILITY ? 3 : 0;
        EXPECT_EQ(state->getStateValue(type), expected) << type;
    }
    EXPECT_TRUE(stateEvents().empty()); // loading announces nothing
}
} // namespace
