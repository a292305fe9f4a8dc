/*
 * Checks the hashed maps of a library built directly in memory, with no file involved. One test
 * builds 300 items and three tags, looks them up by exact key, then erases and rebuilds; its steps
 * share one library, so later counts depend on earlier steps. The other checks that a new instance
 * has an empty tree that can be searched, iterated and cleared.
 */
#include "CommonCore/MapTreeCheck.h"
#include "CommonCore/zdLibTestTypes.h"
#include "support/HostFixture.h"

#include "hostLibraryWriter.h"

#include <string>

using namespace CommonCore;

namespace ZendelTest
{
namespace
{
using LibHashMapTest = HostTest;

// The casts rely on the node sitting at the start of its hash entry. Comparing names as well as
// hashes keeps "Hero" and "hero" apart, though they hash alike.
int mapOrder(const zdMapOffsetNode* a, const zdMapOffsetNode* b)
{
    auto* x = reinterpret_cast<const zdLibHashEntry*>(a);
    auto* y = reinterpret_cast<const zdLibHashEntry*>(b);
    zdHashLookupKey key;
    key.hash = x->getHash();
    key.name = x->getName();
    return key.compareTo(y->getHash(), y->getName());
}

TEST_F(LibHashMapTest, RecordMapsFindExactKeysAmongEqualHashesAndKeepRedBlackOrder)
{
    ZendelHost::LibraryBuilder builder;
    zdTestLibrary* library = buildTestLibrary(builder, 300);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(checkMapTree<zdMapOffsetNode::Links>(library->items.getTree().m_header, mapOrder, 300), "");

    char name[32];
    for (uint32_t i = 0; i < 300; ++i)
    {
        zdTestItem* found = library->items.findRecord(testItemName(i, name, sizeof name));
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->count, int32_t(i));
    }
    // "HERO" differs from two stored keys only in case, and the last name built is "item299", so
    // neither lookup may match.
    EXPECT_EQ(library->items.findRecord("HERO"), nullptr);
    EXPECT_EQ(library->items.findRecord("item300"), nullptr);
    EXPECT_EQ(library->items.findRecord(static_cast<const char*>(nullptr)), nullptr);
    // A key of the first n characters only.
    EXPECT_EQ(library->items.findRecord(zdHashLookupKey("item12x", 6))->count, 12);

    // Plain records stored in place, keyed at offset 0.
    EXPECT_EQ(library->tags.findRecord("red")->value, 0);
    EXPECT_EQ(library->tags.findRecord("Red")->value, 10);
    EXPECT_EQ(library->tags.findRecord("blue")->value, 20);

    // Erasing unlinks one key and keeps the tree sound.
    zdLibHashEntry* hero = library->items.find("Hero");
    library->items.getTree().erase(hero);
    EXPECT_EQ(library->items.findRecord("Hero"), nullptr);
    EXPECT_NE(library->items.findRecord("hero"), nullptr);
    EXPECT_EQ(checkMapTree<zdMapOffsetNode::Links>(library->items.getTree().m_header, mapOrder, 299), "");

    // Two records with one key: the second is left out.
    library->items.getArray()[1]->key.setName(library->items.getArray()[0]->getKey());
    // The array still holds all 300 records, the erased one included, but "Hero" and "item2" to
    // "item299" make only 299 distinct keys. A key changed in place needs a rebuild before the
    // tree is searched again.
    EXPECT_FALSE(library->items.rebuild());
    EXPECT_EQ(library->items.getTree().getCount(), 299u);
}

TEST_F(LibHashMapTest, AMapFreshFromCreateInstanceReadsAsEmpty)
{
    auto* library = static_cast<zdTestLibrary*>(zdTestLibrary::getStaticMetadata()->createInstance());
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->items.getTree().isEmpty());
    EXPECT_EQ(library->items.getTree().getCount(), 0u);
    EXPECT_EQ(library->items.findRecord("Hero"), nullptr);
    EXPECT_FALSE(library->items.getTree().begin().isValid());
    library->items.getTree().clear();
    zdTestLibrary::getStaticMetadata()->destroyInstance(library);
    EXPECT_TRUE(host.errors().empty());
}
} // namespace
} // namespace ZendelTest
