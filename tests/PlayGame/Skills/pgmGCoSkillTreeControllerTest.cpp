// The skill-tree controller: pages built from the character's set, unlocking
// with points and prerequisites, item statuses along level chains, binds,
// the debug properties, and the saved section with its older versions.
#include "PlayGame/SkillTreeFixture.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTreeType.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayMain/pmaDebugManager.h"
#include "hostArchive.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using SkillTreeControllerTest = ZendelTest::SkillTreeTest;
using Controller = pgmGCoSkillTreeController;

// Names come out in list order, so a comparison against this vector checks the order of a page's
// items as well as which ones are there.
std::vector<std::string> namesOf(const pgmSkillTree::ItemList& list)
{
    std::vector<std::string> names;
    for (const pgmSkillTreeItem* state : list)
        names.emplace_back(state->getName().c_str());
    return names;
}

// Page indexes count from 1: with two pages, 1 and 2 answer and both neighbours, 0 and 3, give
// null. The lookup by type gives null for a type the set has no tree for.
TEST_F(SkillTreeControllerTest, BuildsOnePageOfLockedStatesPerTreeOfTheCharactersSet)
{
    ASSERT_EQ(tree->getPageCount(), 2);
    pgmSkillTree* combat = tree->findPage(pliLibESkillTreeType_COMBAT);
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(tree->getPageTree(1), combat);
    EXPECT_EQ(tree->getPageTree(2), tree->findPage(pliLibESkillTreeType_TECHNO));
    EXPECT_EQ(tree->getPageTree(0), nullptr);
    EXPECT_EQ(tree->getPageTree(3), nullptr);
    EXPECT_EQ(tree->findPage(pliLibESkillTreeType_ART), nullptr);
    // Items and links are kept in two lists, so the link "to_techno" shows up only in the second
    // comparison although it belongs to the same page.
    EXPECT_EQ(namesOf(combat->getItems()), (std::vector<std::string>{"slash1", "slash2", "slash3", "kick"}));
    EXPECT_EQ(namesOf(combat->getLinks()), (std::vector<std::string>{"to_techno"}));
    // The two lists are walked through pointers so that links go through the same checks as items:
    // locked at first, tied to their page, and found again from their own definition.
    for (const pgmSkillTree::ItemList* list : {&combat->getItems(), &combat->getLinks()})
        for (const pgmSkillTreeItem* state : *list)
        {
            EXPECT_FALSE(state->isUnlocked()) << state->getName().c_str();
            EXPECT_EQ(state->getPage(), combat);
            EXPECT_EQ(tree->findItemState(state->getDefinition()), state);
        }
    EXPECT_EQ(combat->getPointsSpent(), 0);
    // The skill an item grants has an id of its own: "heal" leads to the item named "kick".
    EXPECT_EQ(tree->findItemByAssociatedSkill("heal"), item("kick"));
    EXPECT_EQ(tree->findItemStateById("bolt_1"), item("bolt_1"));
    EXPECT_EQ(tree->findItemStateById("charm"), nullptr) << "another set's item";

    // A character without a set, or with a set name nobody defined, still has a controller; it
    // just has no pages.
    const struct
    {
        const char* set;
        int32_t pages;
    } sets[] = {{"mira", 1}, {nullptr, 0}, {"nobody", 0}};
    for (const auto& row : sets)
    {
        pgmGAcCharacter* other = makeCharacter("Other", row.set);
        EXPECT_EQ(other->getSkillTreeController()->getPageCount(), row.pages) << (row.set ? row.set : "none");
    }
}

// Progress lives in the states, not in the definitions they point to. Passing null drops only the
// definitions, so a later call with the same character element has to find the old states by name
// and attach to them again.
TEST_F(SkillTreeControllerTest, DroppedDefinitionsKeepTheStatesAndARebuildBindsThemAgain)
{
    // One item is unlocked first so that there is a flag and a point to lose in the drop and in
    // the rebuild.
    ASSERT_TRUE(tree->unlockItemByName("slash1"));
    // This pointer is kept across both setSkillTree calls. The comparisons below therefore prove
    // that the very same object survives, not an equal copy.
    const pgmSkillTreeItem* slash = item("slash1");
    const pliCharacter* definition = hero->getCharacterElement();

    tree->setSkillTree(nullptr);
    EXPECT_EQ(slash->getDefinition(), nullptr);
    EXPECT_TRUE(slash->isUnlocked());
    EXPECT_EQ(item("slash1"), slash) << "found by name without definition";
    EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), 1);
    // The lookup by id goes through the definition, so it finds nothing here while the lookup by
    // name still works.
    EXPECT_EQ(tree->findItemStateById("slash1"), nullptr);

    tree->setSkillTree(definition);
    EXPECT_EQ(tree->getPageCount(), 2);
    EXPECT_EQ(tree->findPage(pliLibESkillTreeType_COMBAT)->getItems().getCount(), 4) << "no state made twice";
    EXPECT_EQ(item("slash1"), slash);
    EXPECT_NE(slash->getDefinition(), nullptr);
    EXPECT_TRUE(slash->isUnlocked());
    EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), 1);
}

// Unlocking in steps: each step unlocks an item through the book's operation
// (a point to its page each time), then asks about one item.
TEST_F(SkillTreeControllerTest, ItemsUnlockWithEnoughPointsAndTheirPrerequisite)
{
    // The rows build on each other: each starts from the state the rows above left, so their order
    // matters. "points" is the COMBAT total after the row's unlock. Whether an item can be
    // unlocked and its status are separate answers: "shock" is AVAILABLE from the start, but
    // cannot be unlocked until its page opens at 3 points, and "kick" has LEVEL_1 at 3 points
    // while nothing more can be unlocked on it.
    const struct
    {
        const char* unlock;
        const char* asked;
        int32_t points;
        bool canUnlock;
        int32_t status;
    } steps[] = {
        {nullptr, "slash1", 0, true, Controller::STATUS_AVAILABLE},
        {nullptr, "kick", 0, false, Controller::STATUS_LOCKED},     // slash1 locked, no points
        {nullptr, "shock", 0, false, Controller::STATUS_AVAILABLE}, // its page needs 3 COMBAT points
        {"slash1", "slash1", 1, true, Controller::STATUS_LEVEL_1},  // the next level may follow
        {nullptr, "kick", 1, false, Controller::STATUS_LOCKED},     // 1 point of 2
        {"slash1", "kick", 2, true, Controller::STATUS_AVAILABLE},  // a second unlock still counts a point
        {"kick", "kick", 3, false, Controller::STATUS_LEVEL_1},     // its prerequisite is not further
        {"slash2", "slash1", 4, true, Controller::STATUS_LEVEL_2},  // first upgrade
        {nullptr, "shock", 4, true, Controller::STATUS_AVAILABLE},  // the TECHNO page is open
        {"slash3", "slash1", 5, true, Controller::STATUS_LEVEL_3},  // second upgrade
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(std::string(step.unlock ? step.unlock : "-") + " then " + step.asked);
        // A row without an unlock only asks again about another item in the state already reached,
        // so the points stay as they were.
        if (step.unlock)
        {
            ASSERT_TRUE(tree->unlockItemByName(step.unlock));
        }
        EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), step.points);
        EXPECT_EQ(tree->canUnlockItem(item(step.asked)), step.canUnlock);
        EXPECT_EQ(tree->getItemStatus(item(step.asked)), step.status);
    }
    // The steps leave 5 COMBAT points, above the 3 the TECHNO page needs. ART has no page in this
    // set, and a missing page counts as not available.
    EXPECT_TRUE(tree->isPageAvailable(pliLibESkillTreeType_TECHNO));
    EXPECT_FALSE(tree->isPageAvailable(pliLibESkillTreeType_ART));
    // The same question in a context: the TECHNO page opens for a subject with 3 COMBAT points.
    pgmGAcCharacter* novice = makeCharacter("Novice", "hero");
    // The hero's controller is asked both times, yet the answer differs. The points are those of
    // the context's subject: 5 for the hero, none for the novice made just above.
    for (pgmGAcCharacter* subject : {hero, novice})
        EXPECT_EQ(
            tree->isPageTypeAvailable(pliConditionContext(nullptr, subject, nullptr), pliLibESkillTreeType_TECHNO),
            subject == hero);
    // The book finds an item by name only while its conditions hold for the one asking.
    EXPECT_EQ(tree->findItemByNameIf("kick", pliConditionContext(world, hero, nullptr)), item("kick"));
    // The novice has neither "slash1" nor the 2 points, so "kick" exists in the tree but is not
    // handed out for this context.
    EXPECT_EQ(tree->findItemByNameIf("kick", pliConditionContext(world, novice, nullptr)), nullptr);
    // Unknown names and null items are ordinary input with a plain answer, so callers can pass on
    // the result of a failed lookup.
    EXPECT_FALSE(tree->unlockItemByName("nothing"));
    EXPECT_FALSE(tree->canUnlockItem(nullptr));
    EXPECT_EQ(tree->getItemStatus(nullptr), Controller::STATUS_NO_ITEM);
}

TEST_F(SkillTreeControllerTest, TheBooksQuestionsAboutItsItemsAskTheHostForNothing)
{
    // The book asks them of every item it shows, each time it opens: the
    // level chains are gathered in the controller's kept list and the
    // items' conditions read in place, from the controller's making on.
    tree->unlockItemByName("slash1");
    // The count is taken after the unlock, which leaves whatever the unlock itself allocates out
    // of the measurement.
    const uint64_t before = memory().allocationCount();
    // The four names cover an unlocked chain entry, its locked upgrade, an item with a
    // prerequisite and an item on a closed page. The item() lookup runs inside the measured
    // stretch too, so it must not allocate either.
    for (const char* name : {"slash1", "slash2", "kick", "shock"})
    {
        SCOPED_TRACE(name);
        tree->getItemStatus(item(name));
        tree->canUnlockItem(item(name));
        tree->getItemLevel(item(name));
    }
    EXPECT_EQ(memory().allocationCount(), before);
    // The loop threw its answers away. These checks make sure the questions were really worked
    // out: "slash1" is at its first level, and "kick" has 1 point of the 2 it needs.
    EXPECT_EQ(tree->getItemStatus(item("slash1")), Controller::STATUS_LEVEL_1);
    EXPECT_EQ(tree->getItemStatus(item("kick")), Controller::STATUS_LOCKED);
    EXPECT_TRUE(tree->canUnlockItem(item("slash1")));
}

// Levels count from zero along a chain: "slash1" is 0, "slash2" is 1 and "slash3" is 2, while -1
// means that nothing in the chain is unlocked. The level passed to getLevelDescription uses the
// same count.
TEST_F(SkillTreeControllerTest, LevelChainsPrerequisitesAndRequiredPoints)
{
    EXPECT_EQ(tree->getItemLevel(item("slash1")), -1);
    EXPECT_EQ(tree->getHighestUnlockedItem(item("slash1")), nullptr);
    tree->unlockItemByName("slash1");
    tree->unlockItemByName("slash2");
    // The question is put to the chain's entry, but the answer comes from its furthest unlocked
    // member: with "slash1" and "slash2" unlocked that is "slash2", hence level 1.
    EXPECT_EQ(tree->getItemLevel(item("slash1")), 1);
    EXPECT_EQ(tree->getHighestUnlockedItem(item("slash1")), item("slash2"));
    // "kick" is a chain of its own, so progress along the slashes does not move its level.
    EXPECT_EQ(tree->getItemLevel(item("kick")), -1);

    EXPECT_EQ(tree->findPrerequisite(item("kick")), item("slash1"));
    EXPECT_EQ(tree->findPrerequisite(item("slash2")), nullptr) << "a level condition is no prerequisite";
    EXPECT_EQ(tree->getPointsRequired(item("kick")), 2) << "the last points condition";
    // Zero required points agrees with the unlocking steps, where "slash1" can be unlocked before
    // any point is spent.
    EXPECT_EQ(tree->getPointsRequired(item("slash1")), 0);

    // Level descriptions: the main line of the chain's entry, when it has one.
    host.localization().setText("#SLASH_LEVEL_3", u"Third slash");
    CommonCore::zdUniString text;
    // Level 2 is the third member, "slash3", whose text was put into the localization just above.
    ASSERT_TRUE(tree->getLevelDescription(item("slash1"), 2, text));
    EXPECT_EQ(std::u16string(text.c_str()), u"Third slash");
    // -1 is also what getItemLevel gives for a locked chain, so a caller may well pass it on here;
    // it has to be refused like a level past the end.
    for (int32_t level : {1, 3, -1}) // slash2 has no description; past the chain's end
        EXPECT_FALSE(tree->getLevelDescription(item("slash1"), level, text)) << level;
}

// The second unlock of the same item is silent but still adds a point. The unlock by name also
// does not ask canUnlockItem: "kick" needs "slash1" and 2 points, and it unlocks here with
// neither.
TEST_F(SkillTreeControllerTest, UnlockingAnnouncesAnItemOnce)
{
    // Events left from the fixture's set-up would spoil the count below, so the list is emptied
    // first.
    host.clearPostedEvents();
    tree->unlockItemByName("kick");
    tree->unlockItemByName("kick");
    ASSERT_EQ(host.postedEvents().size(), 1u);
    const gcoGameEvent& event = host.postedEvents()[0];
    EXPECT_EQ(event.kind, gcoGameEventKind::GAMEPLAY);
    EXPECT_EQ(event.code, gcoGameplayEventCode::SKILL_UNLOCKED);
    // param0 is an integer that carries the address of the item's name, hence the cast. It can be
    // read only while that text is alive.
    EXPECT_STREQ(reinterpret_cast<const char*>(event.param0), "kick");
    EXPECT_EQ(tree->getPointsSpent(pliLibESkillTreeType_COMBAT), 2);
}

// A bind stores an item, and the skill is worked out from it when asked. Nothing is unlocked in
// this test, so a locked item can be bound as well.
TEST_F(SkillTreeControllerTest, BindsHoldItemsInFifteenSlotsAndAnnounceEachChange)
{
    // The skill definitions have to be in the library before a bound item can be turned into a
    // skill such as "melee_attack" or "heal".
    loadSampleSkills();
    host.clearPostedEvents();
    tree->setSkillBind(Controller::ROLL, item("slash1"));
    tree->setSkillBind(Controller::SHORTCUT_0, item("kick"));
    ASSERT_EQ(host.postedEvents().size(), 2u);
    EXPECT_EQ(host.postedEvents()[0].code, gcoGameplayEventCode::SKILL_BOUND);
    // Unlike the unlock event, a bind event carries no name: its first parameter is 0.
    EXPECT_EQ(host.postedEvents()[0].param0, 0);

    // The binds are read in both directions, from slot to item and from item to slot. An item
    // without a slot answers NONE.
    EXPECT_EQ(tree->getSkillBind(Controller::ROLL), item("slash1"));
    EXPECT_EQ(tree->findBindSlot(item("kick")), Controller::SHORTCUT_0);
    EXPECT_EQ(tree->findBindSlot(item("slash2")), Controller::NONE);
    EXPECT_STREQ(tree->getBoundSkill(Controller::ROLL)->getId(), "melee_attack");
    EXPECT_STREQ(tree->getBoundSkill(Controller::SHORTCUT_0)->getId(), "heal");
    EXPECT_EQ(tree->getBoundSkill(Controller::ATTPUSH), nullptr);
    EXPECT_EQ(tree->findItemForSkill(pliSkillLibrary::findSkill("heal")), item("kick"));

    host.clearPostedEvents();
    // Slots outside the range are ignored on writing and give null on reading. A refused bind must
    // not announce anything either, since no slot changed.
    for (int32_t slot : {Controller::kNoSlot, -1, 99})
    {
        tree->setSkillBind(slot, item("slash2"));
        EXPECT_EQ(tree->getSkillBind(slot), nullptr) << slot;
    }
    EXPECT_TRUE(host.postedEvents().empty());
    // Binding null is how a slot is emptied. That counts as a change and is announced with one
    // event.
    tree->setSkillBind(Controller::ROLL, nullptr);
    EXPECT_EQ(tree->getSkillBind(Controller::ROLL), nullptr);
    EXPECT_EQ(host.postedEvents().size(), 1u);

    // Skills belong to characters: a controller of another owner grants none.
    Controller* loose = makeController(nullptr);
    // The loose controller gets the hero's own set, so that it has items to ask about and the
    // missing skill comes from the missing owner.
    loose->setSkillTree(hero->getCharacterElement());
    EXPECT_EQ(loose->getSkillOfItem(loose->findItemStateByName("slash1")), nullptr);
}

TEST_F(SkillTreeControllerTest, GameTypesResetAndUnlockWholeChains)
{
    // The names are tested in a fixed order, so the result does not depend on the order in which
    // items were unlocked. Each name must exist in the tree, because item() is used without a null
    // check.
    auto unlocked = [this]
    {
        std::vector<std::string> names;
        for (const char* name : {"slash1", "slash2", "slash3", "kick", "to_techno", "shock", "bolt_1"})
            if (item(name)->isUnlocked())
                names.emplace_back(name);
        return names;
    };
    using Names = std::vector<std::string>;
    // The argument is one less than the number of upgrades a chain must have: 2 asks for three
    // upgrades and finds none, 1 asks for two and finds the slashes. "kick" has no upgrades and
    // stays locked in both calls.
    tree->unlockChainLevel(2);
    EXPECT_EQ(unlocked(), Names{}) << "no chain has three upgrades";
    // Every slash names the skill "slash": each has slash2 and slash3 as upgrades.
    tree->unlockChainLevel(1);
    EXPECT_EQ(unlocked(), (Names{"slash1", "slash2", "slash3"}));

    // A link is unlocked by hand so that the reset has one to spare; the slashes are unlocked
    // already and are the ones it clears.
    tree->unlockItemByName("to_techno");
    tree->resetLevels();
    EXPECT_EQ(unlocked(), Names{"to_techno"}) << "links keep their level";

    // "slash1" is the prerequisite of "kick". Not only that item but its whole chain opens, while
    // "kick" itself stays locked.
    tree->unlockPrerequisiteItems();
    EXPECT_EQ(unlocked(), (Names{"slash1", "slash2", "slash3", "to_techno"}));
}

TEST_F(SkillTreeControllerTest, DebugPropertiesNameAnItemAndListThePages)
{
    gcoPropertyInterface properties;
    gcoGameObject* object = tree;
    char text[64] = {};
    // The item has to be named first: "Debug\\ItemActivated" reads and writes the state of
    // whichever item this property names.
    EXPECT_TRUE(properties.setFromText(object, "Debug\\Item", "slash2", 7));
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "Debug\\Item"));
    EXPECT_STREQ(text, "slash2");
    EXPECT_FALSE(properties.getBool(object, "Debug\\ItemActivated"));
    EXPECT_TRUE(properties.setBool(object, "Debug\\ItemActivated", true));
    // Writing the property unlocks the item itself, not a debug copy of the flag.
    EXPECT_TRUE(item("slash2")->isUnlocked());
    EXPECT_TRUE(properties.getBool(object, "Debug\\ItemActivated"));
    EXPECT_TRUE(properties.setBool(object, "Debug\\LogContent", true));

    CommonCore::zdString listing;
    // The listing is composed directly here, so its text can be compared without reading a log.
    ASSERT_TRUE(tree->composeLogContent(listing));
    const std::string content = listing.c_str();
    // Position 0 pins the COMBAT heading to the very start of the listing. The other lines are
    // only looked for somewhere after it, and a link is listed in the same form as an item.
    EXPECT_EQ(content.find("[$]SKILLTREE --------------- SkillTree 'COMBAT' ---------------\n"), 0u);
    EXPECT_NE(content.find("\t\t\t SkillTreeItem 'slash2' IsUnlocked = 'true'\n"), std::string::npos);
    EXPECT_NE(content.find("\t\t\t SkillTreeItem 'to_techno' IsUnlocked = 'false'\n"), std::string::npos);
    EXPECT_NE(content.find("SkillTree 'TECHNO'"), std::string::npos);
}

TEST_F(SkillTreeControllerTest, TheDebugShortcutsBindTheControlledCharactersItemsByTheSkillTable)
{
    // Both numbers are entries of the skill table: 11 leads to "skill_melee_roll", as the bind
    // below shows, and 12 to an item this tree does not hold.
    constexpr int32_t kRoll = 11;
    constexpr int32_t kWeapon = 12;
    pmaDebugManager::setShortcutSkill(Controller::ROLL, kRoll);
    // This has to run before makeGameState: without a game state there is no controlled character,
    // and the call must leave the slot empty.
    EXPECT_EQ(tree->getSkillBind(Controller::ROLL), nullptr) << "no game state";
    // Mira comes first in the list and the hero is the controlled one, so a shortcut that simply
    // took the first character would not reach this tree.
    pgmGAcGameState* state = makeGameState({makeCharacter("Mira", "mira"), hero});
    ASSERT_NE(state, nullptr);
    state->setControlledCharacter(hero);

    pmaDebugManager::setShortcutSkill(Controller::ROLL, kRoll);
    EXPECT_EQ(tree->getSkillBind(Controller::ROLL), item("skill_melee_roll"));
    EXPECT_STREQ(pmaDebugManager::getShortcutSkillName(Controller::ROLL), "skill_melee_roll");
    tree->setSkillBind(Controller::ATTDAMAGE, item("slash1"));
    EXPECT_EQ(pmaDebugManager::getShortcutSkillName(Controller::ATTDAMAGE), nullptr) << "not in the table";
    EXPECT_EQ(pmaDebugManager::getShortcutSkillName(Controller::ATTPUSH), nullptr) << "a free shortcut";
    for (int32_t type : {kWeapon, 99}) // not in the tree; not in the table
    {
        // The slot is filled before each try. Finding it empty afterwards then shows that an
        // unusable type clears the bind instead of leaving the old one.
        tree->setSkillBind(Controller::ROLL, item("slash1"));
        pmaDebugManager::setShortcutSkill(Controller::ROLL, type);
        EXPECT_EQ(tree->getSkillBind(Controller::ROLL), nullptr) << type;
    }
}

// --- saved games

std::vector<uint8_t> saveOf(Controller* controller)
{
    ZendelHost::Archive archive;
    // serializeState both saves and loads; the archive's mode decides which, so it must be set
    // before the call.
    archive.startWriting();
    // A function that returns a value cannot use the ASSERT macros, so a failed save is only
    // recorded and the bytes are returned all the same.
    EXPECT_TRUE(controller->serializeState(archive));
    return archive.toBytes();
}

void loadInto(Controller* controller, const std::vector<uint8_t>& bytes)
{
    ZendelHost::Archive archive;
    // A failed ASSERT leaves only this helper. The calling test runs on, with the controller not
    // loaded.
    ASSERT_TRUE(archive.fromBytes(bytes.data(), bytes.size()));
    archive.startReading();
    EXPECT_TRUE(controller->serializeState(archive));
}

TEST_F(SkillTreeControllerTest, ASaveReadsBackIntoTheSameTreeBeforeOrAfterThePagesExist)
{
    tree->unlockItemByName("slash1");
    tree->unlockItemByName("slash2");
    tree->unlockItemByName("to_techno");
    // The 5 is set by hand and matches no number of unlocked items, so it can only come back by
    // being read from the save.
    tree->findPage(pliLibESkillTreeType_TECHNO)->setPointsSpent(5);
    tree->setSkillBind(Controller::ATTPUSH, item("kick")); // bound while locked
    tree->setSkillBind(Controller::SHORTCUT_0, item("slash1"));
    const std::vector<uint8_t> saved = saveOf(tree);

    ZendelHost::Archive archive;
    ASSERT_TRUE(archive.fromBytes(saved.data(), saved.size()));
    // An item is written when it is unlocked or bound: "kick" is there for its bind alone, and
    // untouched items such as "slash3" are left out.
    EXPECT_EQ(archive.findValue("SkillItemCount")->integer, 4) << "slash1, slash2, kick and the link";
    EXPECT_EQ(archive.countValues("SkillName"), 4u);
    // Both pages are written, including TECHNO, which has points but no unlocked item.
    EXPECT_EQ(archive.findValue("SkillTreeCount")->integer, 2);

    // Read before its pages exist (a loaded game), and into built pages.
    Controller* early = makeController(nullptr);
    loadInto(early, saved);
    // Reading makes no pages. What was read has to be kept until setSkillTree builds them in the
    // next step.
    EXPECT_EQ(early->getPageCount(), 0);
    early->setSkillTree(hero->getCharacterElement());
    Controller* late = makeCharacter("Copy", "hero")->getSkillTreeController();
    loadInto(late, saved);
    for (Controller* copy : {early, late})
    {
        // Saving the copy again and comparing the bytes covers everything in the section at once,
        // the order of its entries included.
        EXPECT_EQ(saveOf(copy), saved);
        EXPECT_EQ(copy->getSkillBind(Controller::ATTPUSH), copy->findItemStateByName("kick"));
        EXPECT_FALSE(copy->findItemStateByName("kick")->isUnlocked());
        // Three unlocks make 3 points: "slash1", "slash2" and the link, which lies on the COMBAT
        // page and counts there like an item.
        EXPECT_EQ(copy->getPointsSpent(pliLibESkillTreeType_COMBAT), 3);
        EXPECT_EQ(copy->getPointsSpent(pliLibESkillTreeType_TECHNO), 5);
    }
}

// Older sections and what a save may hold that matches nothing.
TEST_F(SkillTreeControllerTest, OlderAndDamagedSectionsReadWhatTheyHold)
{
    using Entry = ZendelHost::Archive::Entry;
    const auto number = &Entry::integerValue;
    const auto text = &Entry::textValue;
    const char* version = "PlaySkillTreeControllerClassVersion";
    // Each row is a section written out entry by entry, with what must be left in the tree after
    // reading it. Points come only from the page entries: the version 1 and 4 rows unlock "slash1"
    // and still end with 0 COMBAT points, as nothing is counted again from the items.
    const struct
    {
        const char* name;
        std::vector<Entry> entries;
        bool slashUnlocked;
        int32_t slashSlot;
        int32_t combatPoints;
    } rows[] = {
        {"version 1: no bind ids",
         {number(version, 1), number("SkillItemCount", 1), text("SkillName", "slash1"), number("SkillLevel", 1)},
         true,
         Controller::NONE,
         0},
        {"version 3: a dropped flag first",
         {number(version, 3), number("SpeStanceHasBeenVisited", 1), number("SkillItemCount", 1),
          text("SkillName", "slash1"), number("SkillLevel", 0), number("SkillBindId", 2)},
         false,
         2,
         0},
        {"version 4: no pages",
         {number(version, 4), number("SkillItemCount", 1), text("SkillName", "slash1"), number("SkillLevel", 1),
          number("SkillBindId", 3)},
         true,
         3,
         0},
        {"version 5: unknown names and slots are dropped",
         {number(version, 5), number("SkillItemCount", 2), number("SkillTreeCount", 2), text("SkillTreeType", "NOPE"),
          number("SkillTreePointsSpent", 9), text("SkillTreeType", "COMBAT"), number("SkillTreePointsSpent", 7),
          text("SkillName", "ghost"), number("SkillLevel", 1), number("SkillBindId", 4), text("SkillName", "slash1"),
          number("SkillLevel", 1), number("SkillBindId", 15)},
         true,
         Controller::NONE,
         7},
        {"counts beyond the save's entries",
         {number(version, 5), number("SkillItemCount", 100000), number("SkillTreeCount", 100000),
          text("SkillTreeType", "COMBAT"), number("SkillTreePointsSpent", 1), text("SkillName", "slash1"),
          number("SkillLevel", 1), number("SkillBindId", 0)},
         true,
         0,
         1},
    };
    // Every row gets a character of its own, so no unlock, bind or point of one row can reach the
    // next.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Controller* copy = makeCharacter("Copy", "hero")->getSkillTreeController();
        ZendelHost::Archive archive;
        // The entries are handed over directly instead of being saved first, since these sections
        // hold versions and contents that a save of a real tree would not give.
        archive.assign(row.entries);
        archive.startReading();
        // Unknown names, slots out of range and counts that are too large are skipped and do not
        // make the load fail. With counts of 100000 the read still has to stop at the entries that
        // are there and keep the one item and the one page.
        EXPECT_TRUE(copy->serializeState(archive));
        const pgmSkillTreeItem* slash = copy->findItemStateByName("slash1");
        EXPECT_EQ(slash->isUnlocked(), row.slashUnlocked);
        EXPECT_EQ(copy->findBindSlot(slash), row.slashSlot);
        EXPECT_EQ(copy->getPointsSpent(pliLibESkillTreeType_COMBAT), row.combatPoints);
        // Slot 4 is what the unknown item "ghost" asks for in one of the version 5 rows; an item
        // that is not found must not occupy it. "slash1" in that row asks for 15, one past the
        // last of the fifteen slots, and ends with none.
        EXPECT_EQ(copy->getSkillBind(4), nullptr);
    }

    // A page's count saved at the largest int32 stays there when one more
    // item is learnt.
    Controller* full = makeCharacter("Full", "hero")->getSkillTreeController();
    ZendelHost::Archive archive;
    archive.assign({number(version, 5), number("SkillItemCount", 0), number("SkillTreeCount", 1),
                    text("SkillTreeType", "COMBAT"), number("SkillTreePointsSpent", INT32_MAX)});
    archive.startReading();
    EXPECT_TRUE(full->serializeState(archive));
    // The unlock itself must still succeed with a full count. Adding 1 to INT32_MAX would overflow
    // a signed integer, which C++ leaves undefined, so the count has to stop at the limit.
    ASSERT_TRUE(full->unlockItemByName("slash1"));
    EXPECT_EQ(full->getPointsSpent(pliLibESkillTreeType_COMBAT), INT32_MAX);
}
} // namespace
