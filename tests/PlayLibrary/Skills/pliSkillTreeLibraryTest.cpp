// The skill-tree library: registration and defaults of its types, the
// lookups of items and sets in a loaded library, prerequisites, icons, public
// names, dependent items and the resources of a character's skill trees.
#include "support/LibraryTest.h"

#include "PlayLibrary/pliEffectTypeTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Names, tags and sizes are written as literals, so a change to a record's layout or registration
// fails here even if the code stays consistent with itself.
TEST(SkillTreeTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
        // Null for a type without a parent. The link is the one row with a parent, which is what
        // lets a link be handled as an item.
        zdLibElementMetadata* parent;
    };
    const Row rows[] = {
        {pliSkillTreeItemDesc::getStaticMetadata(), "pliSkillTreeItemDesc", "description", 28, true, nullptr},
        {pliSkillTreeItem::getStaticMetadata(), "pliSkillTreeItem", "skillTreeItem", 48, true, nullptr},
        {pliSkillTreeLink::getStaticMetadata(), "pliSkillTreeLink", "skillTreeLink", 52, true,
         pliSkillTreeItem::getStaticMetadata()},
        {pliSkillTree::getStaticMetadata(), "pliSkillTree", "skillTree", 36, false, nullptr},
        {pliSkillTreeCharacter::getStaticMetadata(), "pliSkillTreeCharacter", "skillTreeCharacter", 12, false, nullptr},
        {pliSkillTreeLibrary::getStaticMetadata(), "pliSkillTreeLibrary", "pliSkillTreeLibrary", 8, false, nullptr},
    };
    for (const Row& row : rows)
    {
        // The checks run in a loop on shared lines, so the trace adds the type's name to a failure
        // message.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The lookup by name has to return the very same metadata object, not an equal one, since
        // types are compared by pointer in these tests.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    // Four entries with the value 3 named "TECHNO": adding, removing or renumbering a tree type
    // shows up in one of these two checks.
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibESkillTreeTypeEnumDict), 4u);
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibESkillTreeTypeEnumDict, 3), "TECHNO");
}

// The condition kinds that name another item belong to the script
// conditions. The tests use the module's own kind when it is there, else a
// stand-in of the same name and layout (the id text at byte 12).
template <size_t Kind> zdLibElementMetadata* itemConditionKind()
{
    // Kind is an index into kItemConditionKinds, so the template gives a separate function, and a
    // separate static, for each condition kind.
    const char* name = pliSkillTree::kItemConditionKinds[Kind];
    zdLibElementMetadata* real = zdLibElementMetadata::findByName(name);
    // The full name is compared after the lookup, so a type returned for another name is not
    // mistaken for the wanted kind.
    if (real && std::string(real->getTypeName()) == name)
        return real;
    // Built at most once per kind and kept until the program ends, because records made from it go
    // on using its type. Its callback calls itemConditionKind() again to get the type id, so it
    // must not run before the static is complete: entering the initialisation a second time is
    // undefined. The size of 28 leaves room for the id text at byte 12.
    static zdLibElementMetadata standIn(
        name, "standIn", 28,
        [](void* record)
        { static_cast<CommonCore::zdLibBaseElement*>(record)->m_type = itemConditionKind<Kind>()->getTypeId(); },
        nullptr);
    return &standIn;
}

// These constants are indices into kItemConditionKinds, so they have to follow the order of that
// array. In the tests below, the prerequisite search accepts kMinOld alone, while the search for
// dependent items accepts all three.
constexpr size_t kMinOld = 0;
constexpr size_t kLevelOld = 1;
constexpr size_t kLevel = 2;

class SkillTreeLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // Creates the record from metadata chosen at run time, as the condition's own class is not
    // available here. The id therefore has to be written through its byte offset.
    template <size_t Kind> CommonCore::zdLibBaseElement* itemCondition(const char* id)
    {
        zdLibElementMetadata* kind = itemConditionKind<Kind>();
        auto* condition = static_cast<CommonCore::zdLibBaseElement*>(m_builder.create(kind));
        // The offset counts bytes, so the pointer is turned into a char pointer before the
        // addition; adding to the element pointer would move in whole elements.
        auto* field = reinterpret_cast<CommonCore::zdLibString*>(reinterpret_cast<char*>(condition) +
                                                                 pliSkillTree::kItemConditionIdOffset);
        // A kind with attributes gets its text through assign(), a null id included. For a kind
        // without them the field is pointed at text held by the builder, and a null id leaves the
        // field as it was created.
        if (kind->getAttributes()) // the module's kind owns its text
        {
            EXPECT_TRUE(field->assign(id));
        }
        else if (id)
            field->set(m_builder.text(id));
        return condition;
    }

    // Replaces the item's whole list. The order is kept and matters, because the prerequisite
    // search stops at the first condition of its kind.
    void setConditions(pliSkillTreeItem& item, const std::vector<CommonCore::zdLibBaseElement*>& conditions)
    {
        auto* slots = m_builder.createSlots<zdLibPtr<CommonCore::zdLibBaseElement>>(uint32_t(conditions.size()));
        for (size_t i = 0; i < conditions.size(); ++i)
            slots[i] = conditions[i];
        item.conditions.set(slots, uint32_t(conditions.size()));
    }

    // An item with an empty icon or public name and an item with no description at all are
    // separate cases. This helper makes the first; leaving the description unset makes the second.
    pliSkillTreeItemDesc* description(const char* icon, const char* publicName = "")
    {
        auto* description = m_builder.create<pliSkillTreeItemDesc>();
        EXPECT_TRUE(description->icon.assign(icon));
        EXPECT_TRUE(description->publicName.assign(publicName));
        return description;
    }

    // Gives a tree links and items of the given ids.
    void fill(pliSkillTree& tree, const std::vector<const char*>& links, const std::vector<const char*>& items)
    {
        // Links and items live in separate arrays, so the same id can appear in both. Several
        // tests depend on that to show which array is searched first.
        auto* linkArray = m_builder.createArray<pliSkillTreeLink>(uint32_t(links.size()));
        for (size_t i = 0; i < links.size(); ++i)
            EXPECT_TRUE(linkArray[i].idSkillTree.assign(links[i]));
        tree.skillTreeLinks.set(linkArray, uint32_t(links.size()));
        auto* itemArray = m_builder.createArray<pliSkillTreeItem>(uint32_t(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_TRUE(itemArray[i].idSkillTree.assign(items[i]));
        tree.skillTreeItems.set(itemArray, uint32_t(items.size()));
    }
    // The tree stands alone and is not put into a loaded library, which is enough for the
    // functions that take the tree as an argument.
    pliSkillTree* tree(const std::vector<const char*>& links, const std::vector<const char*>& items)
    {
        auto* tree = m_builder.create<pliSkillTree>();
        fill(*tree, links, items);
        return tree;
    }
    // Returns a reference into the tree's own array, so tests can compare addresses. It becomes
    // stale if fill() gives the tree new arrays.
    pliSkillTreeItem& item(pliSkillTree* tree, uint32_t index) { return tree->skillTreeItems[index]; }
    // The link is returned as its base type, so the same helpers and comparisons work for links
    // and items.
    pliSkillTreeItem& link(pliSkillTree* tree, uint32_t index) { return tree->skillTreeLinks[index]; }

    // Keeps order and repeats, which the tests of dependent items need: an item can be listed
    // twice.
    std::vector<std::string> ids(const CommonCore::zdVector<pliSkillTreeItem*>& list)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.getCount(); ++i)
            out.emplace_back(list[i]->idSkillTree.c_str());
        return out;
    }
};

TEST_F(SkillTreeLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* desc = m_builder.create<pliSkillTreeItemDesc>();
    EXPECT_STREQ(desc->publicName.get(), "");
    EXPECT_STREQ(desc->shortDesc.get(), "");
    EXPECT_STREQ(desc->icon.get(), "");
    // Some texts start as "" and others as null. The icon of a description reads as an empty
    // string, while references such as mainEntry start null, and the two states are checked with
    // different calls.
    EXPECT_TRUE(desc->mainEntry.isNull());
    EXPECT_TRUE(desc->descEntries.isEmpty());
    auto* link = m_builder.create<pliSkillTreeLink>();
    // The record is created as a link, and the fields checked below are inherited from the item,
    // so this block covers the defaults of both types.
    EXPECT_TRUE(link->isKindOf(pliSkillTreeItem::getStaticMetadata()));
    EXPECT_TRUE(link->idSkillTree.isNull());
    EXPECT_STREQ(link->guiElement.get(), "");
    EXPECT_STREQ(link->associatedSkillId.get(), "");
    EXPECT_STREQ(link->partnerSkillTreeId.get(), "");
    EXPECT_TRUE(link->description.isNull());
    EXPECT_TRUE(link->visibilityConditions.isEmpty() && link->conditions.isEmpty() &&
                link->blockingConditions.isEmpty());
    EXPECT_EQ(link->idSkillTreeType.get(), pliLibESkillTreeType_GENERAL);
    auto* tree = m_builder.create<pliSkillTree>();
    // In a tree, idSkillTree is a tree type, whereas in an item the field of the same name is a
    // text id. Hence GENERAL here and isNull() for the link above.
    EXPECT_EQ(tree->idSkillTree.get(), pliLibESkillTreeType_GENERAL);
    EXPECT_TRUE(tree->publicName.isNull());
    EXPECT_TRUE(tree->icon.isNull());
    EXPECT_TRUE(m_builder.create<pliSkillTreeCharacter>()->idCharacterTree.isNull());
    EXPECT_TRUE(m_builder.create<pliSkillTreeLibrary>()->skillTreeCharacters.isEmpty());
}

TEST_F(SkillTreeLibraryTest, ItemsAndSetsAreFoundInTheLoadedLibrary)
{
    EXPECT_EQ(pliSkillTreeLibrary::findItem("power_strike"), nullptr); // nothing loaded
    auto* character = m_builder.create<pliCharacter>();
    ASSERT_TRUE(character->skillTreeId.assign("hero"));
    // The character already names a set, so the null result comes from the absent library and not
    // from an empty id.
    EXPECT_EQ(pliSkillTreeLibrary::findCharacter(character), nullptr);

    // Two sets; "shared" is a link and an item of the first tree, and an
    // item of the second set too.
    auto* sets = m_builder.createArray<pliSkillTreeCharacter>(2);
    ASSERT_TRUE(sets[0].idCharacterTree.assign("hero"));
    ASSERT_TRUE(sets[1].idCharacterTree.assign("companion"));
    auto* heroTrees = m_builder.createArray<pliSkillTree>(2);
    // "shared" now exists three times: as a link and an item here, and as an item of the companion
    // set filled below.
    fill(heroTrees[0], {"shared"}, {"power_strike", "shared"});
    heroTrees[0].idSkillTree = pliLibESkillTreeType_COMBAT;
    // The ids of the link and the item are equal, so guiElement is what tells the two records
    // apart in the result.
    ASSERT_TRUE(link(&heroTrees[0], 0).guiElement.assign("link_gui"));
    ASSERT_TRUE(item(&heroTrees[0], 1).guiElement.assign("item_gui"));
    fill(heroTrees[1], {}, {"heal"});
    sets[0].skillTrees.set(heroTrees, 2);
    auto* companionTrees = m_builder.createArray<pliSkillTree>(1);
    fill(companionTrees[0], {}, {"shared", "bash"});
    sets[1].skillTrees.set(companionTrees, 1);
    auto* library = m_builder.create<pliSkillTreeLibrary>();
    library->skillTreeCharacters.set(sets, 2);
    ASSERT_TRUE(load(library, "library_skilltree.zli"));

    const pliSkillTreeItem* shared = pliSkillTreeLibrary::findItem("shared");
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isKindOf(pliSkillTreeLink::getStaticMetadata())); // the link wins
    EXPECT_STREQ(shared->guiElement.get(), "link_gui");
    // "heal" is in the second tree of the first set and "bash" in the second set, so the search
    // has to go through the trees of a set and then on to the next set.
    EXPECT_STREQ(pliSkillTreeLibrary::findItem("heal")->idSkillTree.get(), "heal");
    EXPECT_STREQ(pliSkillTreeLibrary::findItem("bash")->idSkillTree.get(), "bash");
    // The match is exact: another letter case, a shorter beginning and an empty id all fail,
    // although "heal" is in the library.
    for (const char* id : {"Heal", "hea", "", "unknown"})
        EXPECT_EQ(pliSkillTreeLibrary::findItem(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(pliSkillTreeLibrary::findItem(nullptr), nullptr);

    auto* hero = m_builder.create<pliCharacter>();
    ASSERT_TRUE(hero->skillTreeId.assign("hero"));
    const pliSkillTreeCharacter* set = pliSkillTreeLibrary::findCharacter(hero);
    ASSERT_NE(set, nullptr);
    EXPECT_STREQ(set->idCharacterTree.get(), "hero");
    EXPECT_EQ(set->skillTrees.getCount(), 2u);
    // COMBAT was given to the first hero tree alone, so this confirms that the trees come back in
    // the order they were stored.
    EXPECT_EQ(set->skillTrees[0].idSkillTree.get(), pliLibESkillTreeType_COMBAT);
    // The lookup of a set is case sensitive as well, and it reads the character's id at the time
    // of the call.
    ASSERT_TRUE(hero->skillTreeId.assign("Hero"));
    EXPECT_EQ(pliSkillTreeLibrary::findCharacter(hero), nullptr);
    EXPECT_EQ(pliSkillTreeLibrary::findCharacter(nullptr), nullptr);
}

TEST_F(SkillTreeLibraryTest, PrerequisitesComeFromTheFirstLevelMinCondition)
{
    // Item indices used below: 0 base, 1 strike, 2 strike2, 3 orphan, 4 other_kind. The single
    // link, also called "base", is index 0 of the links.
    pliSkillTree* page = tree({"base"}, {"base", "strike", "strike2", "orphan", "other_kind"});
    // strike needs base (the link wins); strike2 needs strike, its later
    // conditions are never tried; orphan names an id the tree lacks.
    setConditions(item(page, 1), {itemCondition<kLevel>("orphan"), itemCondition<kMinOld>("base")});
    setConditions(item(page, 2), {itemCondition<kMinOld>("strike"), itemCondition<kMinOld>("base")});
    setConditions(item(page, 3), {itemCondition<kMinOld>("missing"), itemCondition<kMinOld>("base")});
    setConditions(item(page, 4), {itemCondition<kLevelOld>("base")});

    // The comparison is by address, since the link and item 0 share the id "base" and an id check
    // could not tell them apart.
    EXPECT_EQ(pliSkillTree::findPrerequisite(page, &item(page, 1)), &link(page, 0));
    EXPECT_EQ(pliSkillTree::findPrerequisite(page, &item(page, 2)), &item(page, 1));
    // The first condition of the right kind names a missing id, and that settles the result. The
    // valid "base" after it is not used as a second choice.
    EXPECT_EQ(pliSkillTree::findPrerequisite(page, &item(page, 3)), nullptr);
    // "base" exists, but a condition of the kLevelOld kind does not count as a prerequisite.
    EXPECT_EQ(pliSkillTree::findPrerequisite(page, &item(page, 4)), nullptr);
    EXPECT_EQ(pliSkillTree::findPrerequisite(page, &item(page, 0)), nullptr);
    EXPECT_EQ(pliSkillTree::findPrerequisite(page, nullptr), nullptr);
    EXPECT_EQ(pliSkillTree::findPrerequisite(nullptr, &item(page, 2)), nullptr);
}

TEST_F(SkillTreeLibraryTest, IconsFollowThePrerequisiteChainAndALoopEnds)
{
    // Item indices used below: 0 base, 1 strike, 2 strike2, 3 loop_a, 4 loop_b, 5 bare.
    pliSkillTree* page = tree({}, {"base", "strike", "strike2", "loop_a", "loop_b", "bare"});
    item(page, 0).description = description("ico_base.png");
    item(page, 1).description = description(""); // empty icon: look further
    setConditions(item(page, 1), {itemCondition<kMinOld>("base")});
    // Strike2 has no description, so its icon is two steps away: strike has an empty one, and base
    // finally supplies "ico_base.png".
    setConditions(item(page, 2), {itemCondition<kMinOld>("strike")});
    // loop_a and loop_b need each other and have no icon.
    setConditions(item(page, 3), {itemCondition<kMinOld>("loop_b")});
    setConditions(item(page, 4), {itemCondition<kMinOld>("loop_a")});

    struct Row
    {
        uint32_t index;
        const char* icon;
    };
    // Rows 3 and 4 go round the loop until the walk gives up, and row 5 has no prerequisite to
    // follow. Both situations end in the same placeholder name.
    const Row rows[] = {
        {0, "ico_base.png"},
        {1, "ico_base.png"},
        {2, "ico_base.png"},
        {3, pliSkillTreeItem::kIconNotFound},
        {4, pliSkillTreeItem::kIconNotFound},
        {5, pliSkillTreeItem::kIconNotFound},
    };
    for (const Row& row : rows)
    {
        CommonCore::zdString icon;
        // getIcon() fills the caller's string and returns it, while findIcon() returns a pointer
        // to the text. Both are run on each row, so the two have to agree.
        EXPECT_STREQ(pliSkillTreeItem::getIcon(icon, page, &item(page, row.index)).c_str(), row.icon) << row.index;
        EXPECT_STREQ(pliSkillTreeItem::findIcon(page, &item(page, row.index)), row.icon) << row.index;
    }
    EXPECT_STREQ(pliSkillTreeItem::kIconNotFound, "img_skill_not_found.png");
    // A null item is not treated like an item without an icon: getIcon() leaves the string alone
    // and findIcon() gives null, where an item without an icon gets the placeholder.
    CommonCore::zdString unchanged("kept");
    EXPECT_STREQ(pliSkillTreeItem::getIcon(unchanged, page, nullptr).c_str(), "kept");
    EXPECT_EQ(pliSkillTreeItem::findIcon(page, nullptr), nullptr);
    // The name is read where the library keeps it: showing it asks no block.
    const uint64_t allocations = memory().allocationCount();
    // Item 2 has the longest chain of the page, so the unchanged allocation count covers following
    // prerequisites as well as returning the name.
    EXPECT_STREQ(pliSkillTreeItem::findIcon(page, &item(page, 2)), "ico_base.png");
    EXPECT_EQ(memory().allocationCount(), allocations);
}

TEST_F(SkillTreeLibraryTest, PublicNamesComeFromTheHostWithTheIdAsLastResort)
{
    // The key is formed from the id in capitals behind "#SKILL_": "power_Strike2" asks for
    // "#SKILL_POWER_STRIKE2".
    host.localization().setText("#SKILL_POWER_STRIKE2", "Power Strike II");
    host.localization().setText("#NAME_HEAL", "Healing");
    pliSkillTree* page = tree({}, {"power_Strike2", "heal", "unnamed"});
    // A public name in the description is used as the key itself, so the host is asked for
    // "#NAME_HEAL" and not for a key built from "heal".
    item(page, 1).description = description("", "#NAME_HEAL");
    item(page, 2).description = description("ico.png"); // empty public name

    auto name = [](const pliSkillTreeItem* item)
    {
        CommonCore::zdUniString text;
        pliSkillTreeItem::getPublicName(text, item);
        std::string narrow;
        // Keeps the low part of each character, which is enough because the texts of this test are
        // plain ASCII.
        for (uint32_t i = 0; i < text.len(); ++i)
            narrow += char(text.c_str()[i]);
        return narrow;
    };
    EXPECT_EQ(name(&item(page, 0)), "Power Strike II");
    EXPECT_EQ(name(&item(page, 1)), "Healing");
    EXPECT_EQ(name(&item(page, 2)), "unnamed"); // "#SKILL_UNNAMED" is missing
    EXPECT_EQ(name(nullptr), "");
    const std::vector<std::string>& queries = host.localization().queries();
    ASSERT_GE(queries.size(), 3u);
    // The null item was the last one asked for, yet the last query is still the one for "unnamed":
    // a null item returns an empty text without asking the host.
    EXPECT_EQ(queries[queries.size() - 1], "#SKILL_UNNAMED");
}

// A name shown at once is the host's text where the host keeps it, or the
// id; ids on either side of the room kept on the stack (for the key, for
// the widened id) still ask for the whole key and show the whole id, and
// both ways of getting a name agree.
TEST_F(SkillTreeLibraryTest, PublicNamesShownInPlaceAreTheCopiedNamesWhole)
{
    // Treats a null pointer like an empty text, so the check with a null item further down accepts
    // either.
    auto narrow = [](const char16_t* text)
    {
        std::string out;
        for (; text && *text; ++text)
            out += char(*text);
        return out;
    };
    // Gives an id of exactly the requested length that ends in a different letter, so a text cut
    // short by one character no longer matches.
    const auto ids = [](size_t length) { return std::string(length - 1, 'z') + "q"; };
    // The prefix "#SKILL_" has 7 characters. With the terminator, an id of 120 gives a key of 7 +
    // 120 + 1 = 128 and an id of 121 gives 129. For the widened id the same edge is met at 127 + 1
    // = 128 and 128 + 1 = 129.
    const std::string keyOnStack = ids(120), keyPast = ids(121), idOnStack = ids(127), idPast = ids(128);
    const auto keyOf = [](const std::string& id) { return "#SKILL_" + std::string(id.size() - 1, 'Z') + "Q"; };
    host.localization().setText("#SKILL_POWER_STRIKE2", "Power Strike II");
    // The two ids for the key length get texts, while those of 127 and 128 characters get none, so
    // the latter are shown as ids and test the other room.
    host.localization().setText(keyOf(keyOnStack), "Long I");
    host.localization().setText(keyOf(keyPast), "Long II");
    pliSkillTree* page =
        tree({}, {"power_Strike2", "unnamed", keyOnStack.c_str(), keyPast.c_str(), idOnStack.c_str(), idPast.c_str()});
    struct Row
    {
        uint32_t index;
        std::string key;
        std::string shown;
    };
    const Row rows[] = {
        {0, "#SKILL_POWER_STRIKE2", "Power Strike II"},
        {1, "#SKILL_UNNAMED", "unnamed"},
        {2, keyOf(keyOnStack), "Long I"},
        {3, keyOf(keyPast), "Long II"},
        {4, keyOf(idOnStack), idOnStack},
        {5, keyOf(idPast), idPast},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.index);
        // The room belongs to the caller and has to outlive the returned text, which may be stored
        // in it. A new one for each row keeps the text of an earlier row from being read by
        // mistake.
        pliSkillTreeItem::NameRoom room;
        EXPECT_EQ(narrow(pliSkillTreeItem::findPublicName(&item(page, row.index), room)), row.shown);
        // Checks the key itself, because a shortened key would fail to be found and then look like
        // an ordinary missing text in rows 4 and 5.
        EXPECT_EQ(host.localization().queries().back(), row.key);
        CommonCore::zdUniString copied;
        // The second way of getting the name writes into a string of its own and has to give the
        // same text and ask for the same key.
        pliSkillTreeItem::getPublicName(copied, &item(page, row.index));
        EXPECT_EQ(narrow(copied.c_str()), row.shown);
        EXPECT_EQ(host.localization().queries().back(), row.key);
    }
    pliSkillTreeItem::NameRoom room;
    EXPECT_EQ(narrow(pliSkillTreeItem::findPublicName(nullptr, room)), "");
    // With a key within the room, found or not, showing a name asks no block.
    const uint64_t allocations = memory().allocationCount();
    // The three cases are a short key that is found, a short key that is missing, so that the id
    // is shown, and the 120-character id whose key just fits. The longer ids are left out because
    // the count is checked for keys within the room.
    for (uint32_t index : {0u, 1u, 2u})
    {
        pliSkillTreeItem::NameRoom each;
        pliSkillTreeItem::findPublicName(&item(page, index), each);
    }
    EXPECT_EQ(memory().allocationCount(), allocations);
}

TEST_F(SkillTreeLibraryTest, DependentItemsMatchTheIdWithoutItsLevelDigits)
{
    // Item 0, "strike2", is the one asked about, and it is shortened to "strike". The items a to f
    // at indices 1 to 6 each test one form of condition.
    pliSkillTree* page = tree({"strike"}, {"strike2", "a", "b", "c", "d", "e", "f"});
    setConditions(item(page, 1), {itemCondition<kMinOld>("strike")}); // the shortened id
    // The comparison covers the shorter of the two lengths: "strike1" against "strike" compares 6
    // characters and matches.
    setConditions(item(page, 2), {itemCondition<kLevel>("strike1")}); // shorter length wins
    // Here just 3 characters are compared, so "str" counts as naming "strike".
    setConditions(item(page, 3), {itemCondition<kLevelOld>("str")});  // a prefix
    // With an id of length 0 nothing is compared, so the condition matches whatever item is asked
    // about.
    setConditions(item(page, 4), {itemCondition<kMinOld>(nullptr)});  // an empty id
    // "stroke" differs at the fourth character and "shield" at the second, so item e is the one
    // that stays out of the result.
    setConditions(item(page, 5), {itemCondition<kLevel>("stroke"), itemCondition<kLevel>("shield")});
    setConditions(item(page, 6), {itemCondition<kMinOld>("strike"), itemCondition<kLevel>("strike3")});

    CommonCore::zdVector<pliSkillTreeItem*> dependents;
    pliSkillTree::collectDependentItems(page, &item(page, 0), dependents);
    // Items come in page order. Both conditions of f match and each adds the item, so f is listed
    // twice; a caller that needs distinct items has to remove repeats.
    EXPECT_EQ(ids(dependents), (std::vector<std::string>{"a", "b", "c", "d", "f", "f"}));

    // "x21" loses both digits, "x12" keeps its 1.
    pliSkillTree* levels = tree({}, {"x21", "x12", "needs_x", "needs_x1", "needs_x2"});
    setConditions(item(levels, 2), {itemCondition<kMinOld>("x")});
    setConditions(item(levels, 3), {itemCondition<kMinOld>("x1")});
    setConditions(item(levels, 4), {itemCondition<kMinOld>("x2")});
    CommonCore::zdVector<pliSkillTreeItem*> of21;
    pliSkillTree::collectDependentItems(levels, &item(levels, 0), of21);
    // "x21" is shortened to "x", so one character is compared and the conditions on "x", "x1" and
    // "x2" all match.
    EXPECT_EQ(ids(of21), (std::vector<std::string>{"needs_x", "needs_x1", "needs_x2"}));
    CommonCore::zdVector<pliSkillTreeItem*> of12;
    pliSkillTree::collectDependentItems(levels, &item(levels, 1), of12);
    // "x12" is shortened to "x1". The condition on "x" matches over one character and the one on
    // "x1" in full, while "x2" differs at the second character.
    EXPECT_EQ(ids(of12), (std::vector<std::string>{"needs_x", "needs_x1"}));
    EXPECT_STREQ(item(levels, 3).idSkillTree.get(), "needs_x1");

    CommonCore::zdVector<pliSkillTreeItem*> none;
    // One list serves both calls, so the count of zero covers a null item and a null page.
    pliSkillTree::collectDependentItems(page, nullptr, none);
    pliSkillTree::collectDependentItems(nullptr, &item(page, 0), none);
    EXPECT_EQ(none.getCount(), 0);
}

// Keeps repeats as well as order, which shows whether two items with the same skill report its
// file twice.
class RecordingHandler final : public CommonCore::zdResourceHandler
{
public:
    // A null name is replaced before the string is built, since constructing a std::string from
    // null is undefined.
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    std::vector<std::string> names;
};

TEST_F(SkillTreeLibraryTest, ResourcesAreThoseOfTheSkillsOfTheCharactersItems)
{
    host.resources().addFile("hero_slash.zan");
    host.resources().addFile("hero_heal.zan");
    auto* actions = m_builder.createArray<pliActionInfo>(2);
    // The same two ids name the action, its animation and the skill. An item's "slash" thus leads
    // through the skill slash, its launcher and the animation to "hero_slash.zan".
    const char* actionIds[] = {"slash", "heal"};
    for (uint32_t i = 0; i < 2; ++i)
    {
        actions[i].id_action.setName(m_builder.text(actionIds[i]));
        auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
        ASSERT_TRUE(sequence[0].name.assign(actionIds[i]));
        actions[i].sequence.set(sequence, 1);
    }
    auto* actionLibrary = m_builder.create<pliActionLibrary>();
    actionLibrary->actions.getArray().set(actions, 2);
    ASSERT_TRUE(actionLibrary->actions.rebuild());
    ASSERT_TRUE(load(actionLibrary, "library_play_action.zli"));

    auto* skills = m_builder.createArray<pliSkill>(2);
    for (uint32_t i = 0; i < 2; ++i)
    {
        skills[i].id_skill.setName(m_builder.text(actionIds[i]));
        auto* launchers = m_builder.createArray<pliActionSkillSet>(1);
        ASSERT_TRUE(launchers[0].id_action.assign(actionIds[i]));
        skills[i].actionLaunchers.set(launchers, 1);
    }
    // Both libraries have to be loaded before the collection: the items hold skill ids, and the
    // skills hold action ids, each looked up when needed.
    auto* skillLibrary = m_builder.create<pliSkillLibrary>();
    skillLibrary->skills.getArray().set(skills, 2);
    ASSERT_TRUE(skillLibrary->skills.rebuild());
    ASSERT_TRUE(load(skillLibrary, "library_skills.zli"));

    // The link's skill is not collected; an unknown skill is skipped.
    auto* sets = m_builder.createArray<pliSkillTreeCharacter>(1);
    ASSERT_TRUE(sets[0].idCharacterTree.assign("hero"));
    auto* trees = m_builder.createArray<pliSkillTree>(1);
    fill(trees[0], {"heal_link"}, {"a", "b", "c"});
    // The skill heal, its action and its file all exist, so the missing "hero_heal.zan" in the
    // result can just come from links being passed over.
    ASSERT_TRUE(link(&trees[0], 0).associatedSkillId.assign("heal"));
    ASSERT_TRUE(item(&trees[0], 0).associatedSkillId.assign("slash"));
    // Placed between two valid items, so the second "hero_slash.zan" shows that the walk continues
    // after a skill that is not found.
    ASSERT_TRUE(item(&trees[0], 1).associatedSkillId.assign("unknown"));
    ASSERT_TRUE(item(&trees[0], 2).associatedSkillId.assign("slash"));
    sets[0].skillTrees.set(trees, 1);
    auto* library = m_builder.create<pliSkillTreeLibrary>();
    library->skillTreeCharacters.set(sets, 1);
    ASSERT_TRUE(load(library, "library_skilltree.zli"));

    auto* hero = m_builder.create<pliCharacter>();
    // The two uses of "hero" are independent: skillTreeId selects the set of trees, and
    // skeletonPrefix forms the beginning of the file names.
    ASSERT_TRUE(hero->skillTreeId.assign("hero"));
    ASSERT_TRUE(hero->animation->skeletonPrefix.assign("hero"));
    RecordingHandler handler;
    pliSkillTreeLibrary::collectSkillResources(handler, hero);
    // Items a and c both name slash, and the file is reported for each of them; nothing removes
    // the repeat.
    EXPECT_EQ(handler.names, (std::vector<std::string>{"hero_slash.zan", "hero_slash.zan"}));

    // No set has this id, so the character has no trees to walk. The same handler then receives
    // the call with a null character, and one check covers both.
    ASSERT_TRUE(hero->skillTreeId.assign("villain"));
    RecordingHandler none;
    pliSkillTreeLibrary::collectSkillResources(none, hero);
    pliSkillTreeLibrary::collectSkillResources(none, nullptr);
    EXPECT_TRUE(none.names.empty());
}

TEST_F(SkillTreeLibraryTest, ConditionListsHoldWhenEmptyOrAsTheInstalledCheckAnswers)
{
    pliSkillTree* page = tree({}, {"free", "locked"});
    // The two conditions are not evaluated in this test; they make the list non-empty and give it
    // a count that can be recognised.
    setConditions(item(page, 1), {itemCondition<kMinOld>("free"), itemCondition<kLevel>("free")});

    // A page and an item without conditions are available whatever is
    // installed. The script conditions' own check is put back at the end.
    const pliSkillTree::ConditionListCheck installed = pliSkillTree::getConditionListCheck();
    // The check is shared by all trees and items, so it has to be restored for the tests that run
    // later. The steps up to that point use EXPECT, as a failed ASSERT would leave the function
    // before the restore.
    pliSkillTree::setConditionListCheck(nullptr);
    EXPECT_TRUE(pliSkillTree::checkConditions(page, nullptr, nullptr));
    EXPECT_TRUE(pliSkillTreeItem::checkItemConditions(&item(page, 0), nullptr, nullptr));
    // Without the script conditions a list cannot be evaluated, so it does not hold.
    EXPECT_FALSE(pliSkillTreeItem::checkItemConditions(&item(page, 1), nullptr, nullptr));
    // A null page or item does not hold, in contrast to an existing one with an empty list.
    EXPECT_FALSE(pliSkillTree::checkConditions(nullptr, nullptr, nullptr));
    EXPECT_FALSE(pliSkillTreeItem::checkItemConditions(nullptr, nullptr, nullptr));

    // The installed check sees the list and the subjects.
    static uint32_t s_seenCount;
    // A lambda can use statics without capturing them, which keeps it convertible to a plain
    // function pointer.
    static gcoGameObject* s_seenObject;
    pliSkillTree::setConditionListCheck(
        [](const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& list, gcoGameObject*, gcoGameObject* subject)
        {
            // Stores what was passed and returns true, so the positive answer below comes from
            // this function: the same item was refused while no check was installed.
            s_seenCount = list.getCount();
            s_seenObject = subject;
            return true;
        });
    // The page's address serves as a recognisable value. The lambda stores and compares it but
    // does not dereference it, so the real type of the object does not matter.
    auto* subject = reinterpret_cast<gcoGameObject*>(page); // only passed on
    EXPECT_TRUE(pliSkillTreeItem::checkItemConditions(&item(page, 1), nullptr, subject));
    pliSkillTree::setConditionListCheck(installed);
    // Both conditions of the locked item arrive in one call, so the check receives the whole list
    // and not one condition at a time.
    EXPECT_EQ(s_seenCount, 2u);
    EXPECT_EQ(s_seenObject, subject);
}

TEST_F(SkillTreeLibraryTest, EveryAttributeNotListedStartsAtZero)
{
    using ZendelTest::T;
    // The T entries mark the fields that start as empty text, three in the description and three
    // in the item, matching the "" checks in NewRecordsHoldTheirDefaults. The link's list is empty
    // because it adds no such field to those of its parent. A new field with a default other than
    // zero has to be listed here.
    const std::vector<ZendelTest::EffectTypeRow> rows = {
        {pliSkillTreeItemDesc::getStaticMetadata(),
         "pliSkillTreeItemDesc",
         "description",
         28,
         nullptr,
         true,
         {T(4, ""), T(8, ""), T(12, "")}},
        {pliSkillTreeItem::getStaticMetadata(),
         "pliSkillTreeItem",
         "skillTreeItem",
         48,
         nullptr,
         true,
         {T(8, ""), T(12, ""), T(16, "")}},
        {pliSkillTreeLink::getStaticMetadata(),
         "pliSkillTreeLink",
         "skillTreeLink",
         52,
         pliSkillTreeItem::getStaticMetadata(),
         true,
         {}},
        {pliSkillTree::getStaticMetadata(), "pliSkillTree", "skillTree", 36, nullptr, false, {}},
        {pliSkillTreeCharacter::getStaticMetadata(),
         "pliSkillTreeCharacter",
         "skillTreeCharacter",
         12,
         nullptr,
         false,
         {}},
        {pliSkillTreeLibrary::getStaticMetadata(), "pliSkillTreeLibrary", "pliSkillTreeLibrary", 8, nullptr, false, {}},
    };
    // The same rows drive both checks, so names, tags, sizes and parents stay tied to the defaults
    // of the type they describe.
    ZendelTest::checkRegistration(rows);
    ZendelTest::checkDefaults(rows);
}
} // namespace
