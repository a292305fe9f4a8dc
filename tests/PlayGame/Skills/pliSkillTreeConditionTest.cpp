// The skill-tree conditions and the targeted SkillTree kind against a
// character's skill-tree controller, and the command that unbinds a skill of
// the party's first player.
#include "PlayGame/SkillTreeFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnbindSkill.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_PlayerLevelMin.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevel.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevelMax_OLD.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevelMin_OLD.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevel_OLD.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemUnlocked.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreePointsSpent.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_SkillTree.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Makers for the conditions under test. Each returns the base type, so one table can hold
// conditions of different kinds, and each leaves isFalse alone for the tests to turn.
class SkillTreeConditionTest : public ZendelTest::SkillTreeTest
{
protected:
    // An exact value of 0 or more decides alone: points(TECHNO, 0, 5, 9) holds with 0 points
    // spent, though 0 lies outside 5 to 9. With exact at -1 the bounds decide, so points(COMBAT,
    // -1, 2) fails on the one point spent.
    pliCommandCondition* points(int32_t tree, int32_t exact, int32_t min = -1, int32_t max = 2147483647)
    {
        auto* condition = m_builder.create<pliCommandCondition_SkillTreePointsSpent>();
        condition->skillTree.m_value = tree;
        condition->pointsSpent = exact;
        condition->pointsSpentMin = min;
        condition->pointsSpentMax = max;
        return condition;
    }
    // Takes its exact value and bounds as points() does. This kind also tries the id with _1
    // added, which is how "bolt" finds its item; the unlocked and old kinds fail on the same id.
    pliCommandCondition* itemLevel(const char* id, int32_t level, int32_t min = -1, int32_t max = 2147483647)
    {
        auto* condition = m_builder.create<pliCommandCondition_SkillTreeItemLevel>();
        condition->idSkillTree.assign(id);
        condition->level = level;
        condition->levelMin = min;
        condition->levelMax = max;
        return condition;
    }
    pliCommandCondition* unlocked(const char* id)
    {
        auto* condition = m_builder.create<pliCommandCondition_SkillTreeItemUnlocked>();
        condition->idSkillTree.assign(id);
        return condition;
    }
    // A bound of -1 is switched off, the upper one included: with "slash1" at level 1, the pair 1
    // and -1 holds, while -1 and 0 fails because 1 is above 0.
    pliCommandCondition* levelOld(const char* id, int32_t min, int32_t max)
    {
        auto* condition = m_builder.create<pliCommandCondition_SkillTreeItemLevel_OLD>();
        condition->idSkillTree.assign(id);
        condition->min = min;
        condition->max = max;
        return condition;
    }
    // Fits the kinds that have an idSkillTree and a single value, read as a lower bound by the Min
    // kind and as an upper bound by the Max kind. At level 1, a minimum of 1 holds and 2 fails,
    // and a maximum of 0 fails.
    template <typename Kind> pliCommandCondition* bound(const char* id, int32_t value)
    {
        auto* condition = m_builder.create<Kind>();
        condition->idSkillTree.assign(id);
        condition->value = value;
        return condition;
    }
};

// Each row is checked on the hero, on a character without a skill-tree controller and with no
// subject, both plain and inverted. The rows share one tree in which only "slash1" is unlocked, so
// the expected values depend on that single unlock.
TEST_F(SkillTreeConditionTest, EachKindTestsTheSubjectsTree)
{
    // slash1 unlocked: one point spent in COMBAT, none in TECHNO.
    ASSERT_TRUE(tree->unlockItemByName("slash1"));
    // With _1 added this id comes to 65 characters, too long for the second lookup, and the row
    // expects a plain failure.
    const std::string longId(63, 'x');
    constexpr int32_t COMBAT = pliLibESkillTreeType_COMBAT;
    constexpr int32_t TECHNO = pliLibESkillTreeType_TECHNO;
    constexpr int32_t ART = pliLibESkillTreeType_ART;
    // An item at level 0 differs from an id that names no item. itemLevel("shock", 0) holds for a
    // locked item, while "nothing" and a null id fail even with the exact value and the bounds
    // left open.
    const struct
    {
        const char* label;
        pliCommandCondition* condition;
        bool expected;
    } rows[] = {
        {"points: defaults hold on a page", points(COMBAT, -1), true},
        {"points: defaults on an empty page", points(TECHNO, -1), true},
        {"points: exact 0 with one spent", points(COMBAT, 0), false},
        {"points: exact 0, bounds ignored", points(TECHNO, 0, 5, 9), true},
        {"points: within bounds", points(COMBAT, -1, 1, 1), true},
        {"points: below the minimum", points(COMBAT, -1, 2), false},
        {"points: no such page", points(ART, -1), false},
        {"level: first level reached", itemLevel("slash1", -1, 1), true},
        {"level: 0 asked, one reached", itemLevel("slash1", 0), false},
        {"level: exact 1", itemLevel("slash1", 1), true},
        {"level: nothing of the chain", itemLevel("shock", 0), true},
        {"level: the _1 form of the id", itemLevel("bolt", 0), true},
        {"level: the _1 form does not fit", itemLevel(longId.c_str(), 0), false},
        {"level: unknown id", itemLevel("nothing", -1), false},
        {"level: null id", itemLevel(nullptr, -1), false},
        {"unlocked: yes", unlocked("slash1"), true},
        {"unlocked: no", unlocked("slash2"), false},
        {"unlocked: no _1 retry", unlocked("bolt"), false},
        {"unlocked: another set's item", unlocked("charm"), false},
        {"old level: no bounds, locked", levelOld("slash2", -1, -1), true},
        {"old level: min 1, locked", levelOld("slash2", 1, -1), false},
        {"old level: min 1, unlocked", levelOld("slash1", 1, -1), true},
        {"old level: max 0, unlocked", levelOld("slash1", -1, 0), false},
        {"old level: no _1 retry", levelOld("bolt", -1, -1), false},
        {"old min: reached", bound<pliCommandCondition_SkillTreeItemLevelMin_OLD>("slash1", 1), true},
        {"old min: not reached", bound<pliCommandCondition_SkillTreeItemLevelMin_OLD>("slash1", 2), false},
        {"old max: passed", bound<pliCommandCondition_SkillTreeItemLevelMax_OLD>("slash1", 0), false},
        {"old max: locked item", bound<pliCommandCondition_SkillTreeItemLevelMax_OLD>("slash2", 0), true},
        {"old max: unknown id", bound<pliCommandCondition_SkillTreeItemLevelMax_OLD>("nothing", 9), false},
    };
    // Shares the hero's character element, so what sets the two apart for these checks is the
    // missing skill-tree controller.
    pgmGAcCharacter* bare = makeBareCharacter("Bare");
    bare->setCharacterElement(hero->getCharacterElement());
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        const pliConditionContext onHero(world, hero, nullptr);
        EXPECT_EQ(pliCommandCondition::check(row.condition, onHero, nullptr), row.expected);
        // The flag is turned on the condition object itself, which the const row only points to.
        // It stays set on entry to the subject loop and is cleared at the end of the row.
        row.condition->isFalse = true;
        EXPECT_EQ(pliCommandCondition::check(row.condition, onHero, nullptr), !row.expected);
        // Without a skill-tree controller (or any subject) every kind fails, inverted or not.
        for (gcoGameActor* subject : {static_cast<gcoGameActor*>(bare), static_cast<gcoGameActor*>(nullptr)})
        {
            const pliConditionContext context(world, subject, nullptr);
            // The inversion covers a missing controller or subject as well: with isFalse set the
            // check gives true, and once the flag is cleared it gives false.
            EXPECT_TRUE(pliCommandCondition::check(row.condition, context, nullptr));
            row.condition->isFalse = false;
            EXPECT_FALSE(pliCommandCondition::check(row.condition, context, nullptr));
            // Sets the flag again so that the next subject starts from the same state as the
            // first.
            row.condition->isFalse = true;
        }
        row.condition->isFalse = false;
    }

    // The player-level gate always holds.
    auto* gate = m_builder.create<pliCommandCondition_PlayerLevelMin>();
    // The value has no influence here: the gate holds for the hero and even without a subject.
    // Only isFalse turns the result.
    gate->value = 99;
    for (gcoGameActor* subject : {static_cast<gcoGameActor*>(hero), static_cast<gcoGameActor*>(nullptr)})
        EXPECT_TRUE(pliCommandCondition::check(gate, pliConditionContext(world, subject, nullptr), nullptr));
    gate->isFalse = true;
    EXPECT_FALSE(pliCommandCondition::check(gate, pliConditionContext(world, hero, nullptr), nullptr));
}

// An item's condition list holds as every condition list does: all of its
// conditions, and of its Once conditions only the first, tested first.
TEST_F(SkillTreeConditionTest, AnItemsConditionListFollowsTheOnceRule)
{
    // No objects-state record is at hand: a Once that asks for a first time
    // cannot tell and fails; one that allows any time holds.
    auto once = [this](bool firstTimeOnly)
    {
        auto* condition = m_builder.create<pliCommandCondition_Once>();
        // True asks for a first time, which fails in this test; false allows any time, which
        // holds.
        condition->value = firstTimeOnly;
        return condition;
    };
    // In the first row the second Once would fail, but it is passed over and the list holds. In
    // the third row the first Once holds and the second is again passed over, so the failure comes
    // from "slash2", which is not unlocked.
    const struct
    {
        const char* label;
        std::vector<pliCommandCondition*> list;
        bool holds;
    } rows[] = {
        {"the first Once allows any time", {once(false), once(true)}, true},
        {"the first Once asks for a first time", {once(true), once(false)}, false},
        {"the Once first, wherever it stands", {unlocked("slash2"), once(false), once(true)}, false},
        {"an empty list", {}, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        const uint32_t count = uint32_t(row.list.size());
        // checkList() takes a list of base elements, not of conditions, so the slots have that
        // type and each condition pointer is cast when it is stored. An empty row gives a list
        // with a count of 0.
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<CommonCore::zdLibBaseElement>>(count);
        for (uint32_t i = 0; i < count; ++i)
            slots[i] = reinterpret_cast<CommonCore::zdLibBaseElement*>(row.list[i]);
        CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement> list;
        list.set(slots, count);
        EXPECT_EQ(pliSkillTree::checkList(list, nullptr, hero), row.holds);
    }
}

// Every entry of an item's list must be a condition: a list with a null
// entry or one of another kind fails, though its conditions hold.
TEST_F(SkillTreeConditionTest, AnItemsListWithAnEntryThatIsNoConditionFails)
{
    // A library element that is no condition, used as the entry of another kind.
    auto* other = m_builder.create<pliCharacter>();
    // A Once that allows any time holds with no objects-state record.
    auto* holds = m_builder.create<pliCommandCondition_Once>();
    holds->value = false;
    // The first row shows that the condition holds by itself, so the failures below come from the
    // added entry. The null stands after the condition and the foreign element before it, so
    // neither place lets a bad entry through.
    const struct
    {
        const char* label;
        std::vector<CommonCore::zdLibBaseElement*> list;
        bool holds;
    } rows[] = {
        {"conditions only", {reinterpret_cast<CommonCore::zdLibBaseElement*>(holds)}, true},
        {"a null entry", {reinterpret_cast<CommonCore::zdLibBaseElement*>(holds), nullptr}, false},
        {"an entry of another kind",
         {reinterpret_cast<CommonCore::zdLibBaseElement*>(other),
          reinterpret_cast<CommonCore::zdLibBaseElement*>(holds)},
         false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        const uint32_t count = uint32_t(row.list.size());
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<CommonCore::zdLibBaseElement>>(count);
        for (uint32_t i = 0; i < count; ++i)
            slots[i] = row.list[i];
        CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement> list;
        list.set(slots, count);
        EXPECT_EQ(pliSkillTree::checkList(list, nullptr, hero), row.holds);
    }
}

// onSelf and onTarget choose whose trees are looked at, and each chosen actor has to pass.
// "slash1" is at level 1, so a minimum of 2 and a maximum of 0 both fail. "slash2" is locked at
// level 0, which passes without bounds but fails a minimum of 1.
TEST_F(SkillTreeConditionTest, TheTargetedKindComparesTheStoredLevelOfEachActorFound)
{
    ASSERT_TRUE(tree->unlockItemByName("slash1"));
    // Mira is the target in the checks below. Her tree has "charm" but not "slash1", so the same
    // id can pass on one actor and fail on the other.
    pgmGAcCharacter* mira = makeCharacter("Mira", "mira");
    auto* condition = m_builder.create<pliCommandCondition_Targeted_SkillTree>();
    const struct
    {
        const char* id;
        int32_t min;
        int32_t max;
        bool onSelf;
        bool onTarget;
        bool expected;
    } rows[] = {
        {"slash1", -1, -1, true, false, true},   {"slash1", 2, -1, true, false, false},
        {"slash1", -1, 0, true, false, false},   {"slash1", -2, 1, true, false, true},
        {"slash2", -1, -1, true, false, true},   {"slash2", 1, -1, true, false, false},
        {"nothing", -1, -1, true, false, false}, {"slash1", -1, -1, false, true, false}, // Mira has no slash1
        {"charm", -1, -1, false, true, true},    {"slash1", -1, -1, true, true, false},  // both must pass
    };
    // One condition object serves all rows, so every field has to be written each time, or a row
    // would inherit values from the one before.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.id) + " " + std::to_string(row.min) + ".." + std::to_string(row.max));
        condition->idSkillTree.assign(row.id);
        condition->min = row.min;
        condition->max = row.max;
        condition->onSelf = row.onSelf;
        condition->onTarget = row.onTarget;
        EXPECT_EQ(pliCommandCondition::check(condition, pliConditionContext(world, hero, mira), nullptr), row.expected);
    }
    // Only some fields are reset here; max at -1 and onSelf at true carry over from the last row.
    // With these settings the hero passes, so the failure below comes from the bare character
    // having no controller.
    condition->idSkillTree.assign("slash1");
    condition->min = -1;
    condition->onTarget = false;
    pgmGAcCharacter* bare = makeBareCharacter("Bare");
    EXPECT_FALSE(pliCommandCondition::check(condition, pliConditionContext(world, bare, nullptr), nullptr));
}

// The return value says whether the command ran, not whether a slot was freed: "charm" and
// "slash2" give true and change nothing. Only a skill that is bound to a slot of the first player
// is taken off.
TEST_F(SkillTreeConditionTest, UnbindSkillFreesTheSlotOfTheFirstPlayer)
{
    auto* command = m_builder.create<pliComAction_UnbindSkill>();
    command->skillName.assign("kick");
    // The context names no actors, so the command has to reach the player through the game state.
    const pliCommandContext here(world, nullptr, nullptr);
    // This check must stay ahead of makeGameState(), since it needs a world without a game state.
    EXPECT_FALSE(pliComAction_UnbindSkill::execute(command, here)) << "no game state";

    pgmGAcCharacter* mira = makeCharacter("Mira", "mira");
    // The order of the list decides who is the first player, here the hero, whose tree is checked
    // below.
    ASSERT_NE(makeGameState({hero, mira}), nullptr);
    // Slot NONE is filled on purpose. If a skill found on no slot were taken to be on NONE,
    // unbinding "slash2" would clear "slash1" from it, and the last check of the test would fail.
    tree->setSkillBind(pgmGCoSkillTreeController::NONE, item("slash1"));
    tree->setSkillBind(pgmGCoSkillTreeController::ATTPUSH, item("kick"));
    // Drops whatever the setup posted, so that the counts below hold only the command's own
    // events.
    host.clearPostedEvents();

    const struct
    {
        const char* name;
        bool executed;
        bool kickBound;
        size_t events;
    } rows[] = {
        {"", false, true, 0},      {"charm", true, true, 0}, // the second player's item
        {"slash2", true, true, 0},                           // on no slot: slot NONE keeps slash1
        {"kick", true, false, 1},  {"kick", true, false, 0},
    };
    // The rows run in order on the same tree. The first "kick" frees the slot and posts one event;
    // the second finds the slot already free, still returns true and posts nothing.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        command->skillName.assign(row.name);
        EXPECT_EQ(pliComAction_UnbindSkill::execute(command, here), row.executed);
        EXPECT_EQ(tree->getSkillBind(pgmGCoSkillTreeController::ATTPUSH) != nullptr, row.kickBound);
        EXPECT_EQ(host.postedEvents().size(), row.events);
        host.clearPostedEvents();
    }
    EXPECT_EQ(tree->getSkillBind(pgmGCoSkillTreeController::NONE), item("slash1"));
}
} // namespace
