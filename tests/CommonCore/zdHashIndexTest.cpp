// The side indexes of hashed maps answer exactly what the trees answer:
// the same entry for every name, present or absent, among names that share
// a hash (letter case, and characters with the same low five bits).
#include "CommonCore/zdLibTestTypes.h"
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashIndex.h"
#include "Common/CommonCore/zdHashMap.h"
#include "Common/CommonCore/zdLibHashIndex.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace CommonCore;
using Map = zdHashMap<zdHashEntryConst>;

// Names with many equal hashes: each stem in three letter cases, and digits
// against the letters that share their low five bits ('1' 'Q' 'q', '2' 'R' 'r').
std::vector<std::string> collidingNames()
{
    std::vector<std::string> names;
    for (const char* stem : {"hero", "item1", "item2", "sword", "fx_fire"})
    {
        std::string lower = stem;
        std::string upper = lower;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string mixed = lower;
        mixed[0] = upper[0];
        names.insert(names.end(), {lower, upper, mixed});
    }
    names.insert(names.end(), {"itemQ", "itemq", "itemR", "A", "!", "a", ""});
    for (int i = 0; i < 40; ++i)
        names.push_back("npc_" + std::to_string(i));
    return names;
}

// Searched for: every name above, and absent names that hash like them.
std::vector<std::string> lookupNames(const std::vector<std::string>& present)
{
    std::vector<std::string> keys = present;
    keys.insert(keys.end(), {"HERo", "hERO", "itemr", "ITEMQ", "Item2", "swORD", "?", "npc_40", "NPC_1", "npc_Q"});
    return keys;
}

// The tree's own answer, past the index.
const zdHashEntryConst* treeFind(const Map& map, const char* name)
{
    const zdHashLookupKey key(name);
    zdMapNode* node = static_cast<const zdMapBase&>(map).find(
        [&key](const zdMapNode* n)
        {
            const auto* e = static_cast<const zdHashEntryConst*>(n);
            return key.compareTo(e->getHash(), e->getName());
        });
    return static_cast<const zdHashEntryConst*>(node);
}

class HashIndexTest : public ZendelTest::LibraryTest
{
};

TEST_F(HashIndexTest, RunTimeMapFindsWhatItsTreeFindsThroughGrowthAndErasure)
{
    const std::vector<std::string> names = collidingNames();
    const std::vector<std::string> keys = lookupNames(names);
    auto entries = std::make_unique<zdHashEntryConst[]>(names.size());
    Map map;
    auto expectTreeAnswers = [&](const char* when)
    {
        for (const std::string& key : keys)
            EXPECT_EQ(map.find(key.c_str()), treeFind(map, key.c_str())) << when << ": '" << key << "'";
    };
    for (size_t i = 0; i < names.size(); ++i)
    {
        entries[i].setName(names[i].c_str());
        ASSERT_TRUE(map.insert(&entries[i])) << names[i];
        EXPECT_EQ(map.hasIndex(), i + 1 >= Map::kIndexThreshold) << i;
        if (i % 10 == 0)
            expectTreeAnswers("growing");
    }
    expectTreeAnswers("full");
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(map.find(names[i].c_str()), &entries[i]) << names[i];
    // A prefix key: the tree's rule (equal hash, first characters equal).
    EXPECT_EQ(map.find(zdHashLookupKey("npc_12xyz", 6)), &entries[names.size() - 40 + 12]);

    // Erasing every other entry moves index slots back; all answers stay.
    for (size_t i = 0; i < names.size(); i += 2)
        map.erase(&entries[i]);
    EXPECT_TRUE(map.hasIndex());
    expectTreeAnswers("after erasure");
    for (size_t i = 1; i < names.size(); i += 2)
        EXPECT_EQ(map.find(names[i].c_str()), &entries[i]) << names[i];
    map.clear();
    EXPECT_FALSE(map.hasIndex());
    EXPECT_EQ(map.find("hero"), nullptr);
}

TEST_F(HashIndexTest, RunTimeMapWithoutMemorySearchesItsTree)
{
    const std::vector<std::string> names = collidingNames();
    auto entries = std::make_unique<zdHashEntryConst[]>(names.size());
    Map map;
    memory().refuseFrom(1);
    for (size_t i = 0; i < names.size(); ++i)
    {
        entries[i].setName(names[i].c_str());
        ASSERT_TRUE(map.insert(&entries[i]));
    }
    EXPECT_FALSE(map.hasIndex());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(map.find(names[i].c_str()), &entries[i]) << names[i];
    // Memory again: the next insert builds the index over every entry.
    memory().clearRefusals();
    map.erase(&entries[0]);
    ASSERT_TRUE(map.insert(&entries[0]));
    EXPECT_TRUE(map.hasIndex());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(map.find(names[i].c_str()), &entries[i]) << names[i];
}

// Every key of a loaded test library, present or absent, with the record the
// tree finds for it.
struct LibraryAnswers
{
    std::vector<std::string> keys;
    std::vector<const void*> items;
    std::vector<const void*> tags;
};

LibraryAnswers answersOf(const ZendelTest::zdTestLibrary* library, uint32_t itemCount)
{
    LibraryAnswers answers;
    char name[32];
    for (uint32_t i = 0; i < itemCount; ++i)
        answers.keys.push_back(ZendelTest::testItemName(i, name, sizeof name));
    answers.keys.insert(answers.keys.end(),
                        {"HERO", "hERO", "HeRo", "ITEM12", "itemQ2", "item1R", "item" + std::to_string(itemCount),
                         "red", "Red", "RED", "blue", "BLUE", "rEd", ""});
    for (const std::string& key : answers.keys)
    {
        answers.items.push_back(library->items.findRecord(key.c_str()));
        answers.tags.push_back(library->tags.findRecord(key.c_str()));
    }
    return answers;
}

TEST_F(HashIndexTest, LibraryMapsFindWhatTheirTreesFindAndLoseTheIndexWithTheBuffer)
{
    constexpr uint32_t kItems = 300;
    zdLibElementMetadata* root = ZendelTest::zdTestLibrary::getStaticMetadata();
    ASSERT_TRUE(load(ZendelTest::buildTestLibrary(m_builder, kItems), root, "data/test.zli"));
    auto* library = static_cast<ZendelTest::zdTestLibrary*>(root->getCurrentInstance());
    ASSERT_NE(library, nullptr);
    // The loader indexed both maps while it checked their trees; without the
    // indexes the trees answer the same.
    EXPECT_EQ(zdLibHashIndex::getCount(), 2u);
    EXPECT_NE(zdLibHashIndex::indexOf(&library->tags.getTree()), nullptr);
    const LibraryAnswers loaded = answersOf(library, kItems);
    zdLibHashIndex::dropOwner(root);
    EXPECT_EQ(zdLibHashIndex::getCount(), 0u);
    const LibraryAnswers before = answersOf(library, kItems);
    EXPECT_NE(before.items[0], before.items[1]); // "Hero" and "hero" share a hash
    EXPECT_EQ(loaded.items, before.items);
    EXPECT_EQ(loaded.tags, before.tags);

    // Only the buffer that is the type's current instance is indexed.
    int foreign = 0;
    EXPECT_FALSE(zdLibHashIndex::buildForLibrary(root, &foreign));
    EXPECT_EQ(zdLibHashIndex::getCount(), 0u);
    ASSERT_TRUE(zdLibHashIndex::buildForLibrary(root, library));
    EXPECT_EQ(zdLibHashIndex::getCount(), 2u); // items and tags
    EXPECT_NE(zdLibHashIndex::indexOf(&library->items.getTree()), nullptr);
    const LibraryAnswers after = answersOf(library, kItems);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.tags, before.tags);
    // Prefix keys keep the tree's rule.
    EXPECT_EQ(library->items.findRecord(zdHashLookupKey("item12x", 6))->count, 12);
    // Building again replaces the indexes rather than adding to them.
    ASSERT_TRUE(zdLibHashIndex::buildForLibrary(root, library));
    EXPECT_EQ(zdLibHashIndex::getCount(), 2u);

    // A change to a tree drops its index; the other map keeps its own.
    library->items.getTree().erase(library->items.find("Hero"));
    EXPECT_EQ(zdLibHashIndex::indexOf(&library->items.getTree()), nullptr);
    EXPECT_EQ(library->items.findRecord("Hero"), nullptr);
    EXPECT_EQ(library->items.findRecord("hero"), before.items[1]);
    EXPECT_EQ(zdLibHashIndex::getCount(), 1u);

    // A reload publishes a new buffer: the old buffer's indexes go with it.
    ASSERT_TRUE(load(ZendelTest::buildTestLibrary(m_builder, kItems, 1), root, "data/test.zli"));
    EXPECT_EQ(zdLibHashIndex::getCount(), 2u);
    auto* reloaded = static_cast<ZendelTest::zdTestLibrary*>(root->getCurrentInstance());
    ASSERT_TRUE(zdLibHashIndex::buildForLibrary(root, reloaded));
    EXPECT_EQ(zdLibHashIndex::getCount(), 2u);
    m_manager->unloadAll();
    EXPECT_EQ(zdLibHashIndex::getCount(), 0u); // and the fixture sees no block left
}

TEST_F(HashIndexTest, ATreeOutOfMapOrderIsNotIndexed)
{
    zdLibElementMetadata* root = ZendelTest::zdTestLibrary::getStaticMetadata();
    ZendelTest::zdTestLibrary* library = ZendelTest::buildTestLibrary(m_builder, 20);
    ASSERT_NE(library, nullptr);
    // Swap two keys' texts in place: the links stay, the order breaks.
    zdLibHashEntry* first = library->items.find("item5");
    zdLibHashEntry* second = library->items.find("item7");
    ASSERT_TRUE(first && second);
    std::swap(first->m_name, second->m_name);
    std::swap(first->m_hash, second->m_hash);
    EXPECT_FALSE(zdLibHashIndex::buildForTree(&library->items.getTree(), root));
    EXPECT_EQ(zdLibHashIndex::getCount(), 0u);
    EXPECT_TRUE(zdLibHashIndex::buildForTree(&library->tags.getTree(), root));
    EXPECT_EQ(zdLibHashIndex::getCount(), 1u);
    zdLibHashIndex::dropOwner(root);
    EXPECT_EQ(zdLibHashIndex::getCount(), 0u);
}

TEST_F(HashIndexTest, IndexTableKeepsEveryEntryReachableWhateverTheRemovalOrder)
{
    // Entries whose hashes crowd a few home slots, removed in a scattered order.
    constexpr uint32_t kEntries = 600;
    std::vector<std::string> names;
    for (uint32_t i = 0; i < kEntries; ++i)
        names.push_back("e" + std::to_string(i));
    zdHashIndex* index = zdHashIndex::create(kEntries, "test", __LINE__);
    ASSERT_NE(index, nullptr);
    EXPECT_GE(index->getRoom(), kEntries);
    for (const std::string& name : names)
        ASSERT_TRUE(index->add(nameHash(name.c_str()) & 0xFF00000Fu, name.c_str(), &name));
    std::vector<bool> present(kEntries, true);
    for (uint32_t step = 0; step < kEntries; ++step)
    {
        const uint32_t i = (step * 263) % kEntries;
        ASSERT_TRUE(index->remove(nameHash(names[i].c_str()) & 0xFF00000Fu, &names[i]));
        EXPECT_FALSE(index->remove(nameHash(names[i].c_str()) & 0xFF00000Fu, &names[i]));
        present[i] = false;
        if (step % 50 == 0)
        {
            for (uint32_t j = 0; j < kEntries; ++j)
            {
                zdHashLookupKey key(names[j].c_str());
                key.hash &= 0xFF00000Fu;
                EXPECT_EQ(index->find(key), present[j] ? &names[j] : nullptr) << names[j];
            }
        }
    }
    EXPECT_EQ(index->getCount(), 0u);
    zdHashIndex::destroy(index, "test", __LINE__);
}
} // namespace
