// The stand-in host's named-value archive read by name, as a level object's
// design block is: the keys may come in any order and read the same, while
// the elements of a list still come one after the other.
#include "hostArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ZendelHost::Archive;

Archive::Entry archiveTestInt(const char* key, int64_t value)
{
    Archive::Entry entry;
    entry.key = key;
    entry.integer = value;
    return entry;
}

Archive::Entry archiveTestFloat(const char* key, float value)
{
    Archive::Entry entry;
    entry.key = key;
    entry.valueKind = Archive::ValueKind::Float;
    entry.real = value;
    return entry;
}

// What a derived class and its base read, in the order the game reads them:
// the derived section's version and field, then the base's, then a vector.
struct ArchiveTestChain
{
    int32_t derivedVersion = -1;
    int32_t derivedValue = -1;
    int32_t baseVersion = -1;
    int32_t baseValue = -1;
    float position[3] = {-1.0f, -1.0f, -1.0f};
};

ArchiveTestChain readArchiveTestChain(Archive& archive)
{
    ArchiveTestChain read;
    archive.serializeInt("DerivedClassVersion", read.derivedVersion);
    archive.serializeInt("derivedValue", read.derivedValue);
    archive.serializeInt("BaseClassVersion", read.baseVersion);
    archive.serializeInt("baseValue", read.baseValue);
    for (float& each : read.position)
        archive.serializeFloat("position", each);
    return read;
}

TEST(HostArchiveTest, ReadByNameTheKeysOfABlockReadTheSameInAnyOrder)
{
    const Archive::Entry derivedVersion = archiveTestInt("DerivedClassVersion", 3);
    const Archive::Entry derivedValue = archiveTestInt("derivedValue", 7);
    const Archive::Entry baseVersion = archiveTestInt("BaseClassVersion", 2);
    const Archive::Entry baseValue = archiveTestInt("baseValue", 11);
    const Archive::Entry x = archiveTestFloat("position", 1.5f);
    const Archive::Entry y = archiveTestFloat("position", -2.0f);
    const Archive::Entry z = archiveTestFloat("position", 4.0f);
    const struct
    {
        const char* order;
        std::vector<Archive::Entry> entries;
    } cases[] = {
        {"as the game writes it", {derivedVersion, derivedValue, baseVersion, baseValue, x, y, z}},
        // Sorted by key, as a JSON tool rewrites a file: the base's version
        // comes before the derived class's.
        {"sorted", {baseVersion, derivedVersion, baseValue, derivedValue, x, y, z}},
        {"reversed, the list last", {baseValue, baseVersion, derivedValue, derivedVersion, x, y, z}},
        {"the list first", {x, y, z, baseValue, derivedVersion, baseVersion, derivedValue}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.order);
        Archive archive;
        archive.assign(c.entries);
        archive.setReadByName(true);
        archive.startReading();
        const ArchiveTestChain read = readArchiveTestChain(archive);
        EXPECT_EQ(read.derivedVersion, 3);
        EXPECT_EQ(read.derivedValue, 7);
        EXPECT_EQ(read.baseVersion, 2);
        EXPECT_EQ(read.baseValue, 11);
        EXPECT_EQ(read.position[0], 1.5f);
        EXPECT_EQ(read.position[1], -2.0f);
        EXPECT_EQ(read.position[2], 4.0f);
        EXPECT_TRUE(archive.missingKeys().empty());
        // Every value was taken once: a further read finds nothing and
        // leaves the value alone.
        int32_t again = 99;
        EXPECT_FALSE(archive.serializeInt("derivedValue", again));
        EXPECT_EQ(again, 99);
    }
}
} // namespace
