// The player library: registration and defaults of its types, and the player
// list read from libraries written by the stand-in host's writer and loaded by
// the module's loader.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Play/PlayLibrary/Characters/pliPlayerLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;

// Both rows go through the same checks. The library's tag equals its type name while pliPlayer's
// is "player", so a mix-up of getTypeName and getTag shows in the second row. Neither type has a
// virtual table or a parent.
TEST(PlayerLibraryTypes, AreRegisteredAsPlainRecordsWithTheirNamesTagsAndSizes)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        // Size of one record in bytes; adding a field to the type changes it, and the row has to
        // follow.
        uint32_t size;
    };
    const Row rows[] = {
        {pliPlayerLibrary::getStaticMetadata(), "pliPlayerLibrary", "pliPlayerLibrary", 8},
        {pliPlayer::getStaticMetadata(), "pliPlayer", "player", 4},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_FALSE(row.type->isVirtual());
        EXPECT_EQ(row.type->getParent(), nullptr);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // Compares addresses: the lookup by name must lead to the very object getStaticMetadata
        // returns, not to an equal one.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

// Tests build a library in m_builder, load it and then ask pliPlayerLibrary's static functions,
// which answer from whatever library is loaded at that moment.
class PlayerLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // Writes and loads a library listing `tags` in order (nullptr: no tag).
    bool load(const std::vector<const char*>& tags)
    {
        auto* library = m_builder.create<pliPlayerLibrary>();
        auto* players = m_builder.createArray<pliPlayer>(uint32_t(tags.size()));
        for (size_t i = 0; i < tags.size(); ++i)
        {
            // A null tag skips the assignment, so the record keeps the null it was created with.
            if (tags[i])
            {
                // EXPECT, because ASSERT macros return without a value and do not compile in a
                // function returning bool.
                EXPECT_TRUE(players[i].characterTag.assign(tags[i]));
            }
        }
        library->players.set(players, uint32_t(tags.size()));
        // The qualification is needed: this class's load hides the inherited one, and an
        // unqualified call would find the vector form alone.
        return LibraryTest::load(library, "library_players.zli");
    }
};

TEST_F(PlayerLibraryTest, NewRecordsAreEmpty)
{
    EXPECT_TRUE(m_builder.create<pliPlayer>()->characterTag.isNull()); // required: starts null
    EXPECT_TRUE(m_builder.create<pliPlayerLibrary>()->players.isEmpty());
}

TEST_F(PlayerLibraryTest, WithNoLibraryLoadedTheListIsEmpty)
{
    EXPECT_EQ(pliPlayerLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliPlayerLibrary::getPlayerCount(), 0u);
    EXPECT_EQ(pliPlayerLibrary::getPlayerTag(0), nullptr);
    EXPECT_EQ(pliPlayerLibrary::findPlayerIndex("hero"), -1);
}

TEST_F(PlayerLibraryTest, PlayersKeepTheirStoredOrderAndMatchTheirTagExactly)
{
    // The list is chosen for the searches below: "hero" stands twice, "Hero" differs by case, and
    // the untagged entry at index 2 lies before "Hero", so a search must get past a null tag.
    ASSERT_TRUE(load({"zara", "hero", nullptr, "Hero", "hero"}));
    ASSERT_NE(pliPlayerLibrary::getLoaded(), nullptr);
    ASSERT_EQ(pliPlayerLibrary::getPlayerCount(), 5u);
    const char* expected[] = {"zara", "hero", nullptr, "Hero", "hero"};
    for (uint32_t i = 0; i < 5; ++i)
    {
        if (expected[i])
        {
            EXPECT_STREQ(pliPlayerLibrary::getPlayerTag(i), expected[i]) << i;
        }
        else
            EXPECT_EQ(pliPlayerLibrary::getPlayerTag(i), nullptr) << i;
    }
    // Index 5 is one past the last. The answer is the same null as for the untagged entry 2, so a
    // null tag alone does not prove that an index is out of range.
    EXPECT_EQ(pliPlayerLibrary::getPlayerTag(5), nullptr);

    // The first entry with the exact tag; letter case counts.
    EXPECT_EQ(pliPlayerLibrary::findPlayerIndex("hero"), 1);
    EXPECT_EQ(pliPlayerLibrary::findPlayerIndex("Hero"), 3);
    EXPECT_EQ(pliPlayerLibrary::findPlayerIndex("zara"), 0);
    // Near misses: other case, a prefix, the empty string and a trailing space. The empty string
    // does not match the untagged entry either.
    for (const char* tag : {"HERO", "her", "", "hero "})
        EXPECT_EQ(pliPlayerLibrary::findPlayerIndex(tag), -1) << '"' << tag << '"';
    // Searching for null does not find the null tag at index 2.
    EXPECT_EQ(pliPlayerLibrary::findPlayerIndex(nullptr), -1);

    // Reloading replaces the list; an empty list has no players.
    ASSERT_TRUE(load({}));
    // An empty library still counts as loaded, unlike the state before the first load, where
    // getLoaded gives null; the other answers are the same in both states.
    EXPECT_NE(pliPlayerLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliPlayerLibrary::getPlayerCount(), 0u);
    EXPECT_EQ(pliPlayerLibrary::getPlayerTag(0), nullptr);
    EXPECT_EQ(pliPlayerLibrary::findPlayerIndex("hero"), -1);
}
} // namespace
