// The stand-in host's named-value archive read by name, as a level object's
// design block is: the keys may come in any order and read the same, while
// the elements of a list still come one after the other. And the changes made
// to written entries to build older or damaged data.
#include "hostArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ZendelHost::Archive;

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
    const Archive::Entry derivedVersion = Archive::Entry::integerValue("DerivedClassVersion", 3);
    const Archive::Entry derivedValue = Archive::Entry::integerValue("derivedValue", 7);
    const Archive::Entry baseVersion = Archive::Entry::integerValue("BaseClassVersion", 2);
    const Archive::Entry baseValue = Archive::Entry::integerValue("baseValue", 11);
    const Archive::Entry x = Archive::Entry::realValue("position", 1.5f);
    const Archive::Entry y = Archive::Entry::realValue("position", -2.0f);
    const Archive::Entry z = Archive::Entry::realValue("position", 4.0f);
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

// Older or damaged data is built from written entries: every value with a key
// takes the integer, whatever kind it was written with, and a reading archive
// reads again from its beginning.
TEST(HostArchiveTest, SetIntegersChangesEveryValueWithTheKey)
{
    Archive archive;
    archive.startWriting();
    int32_t count = 1;
    float speed = 2.5f;
    archive.serializeInt("count", count);
    archive.serializeFloat("speed", speed);
    archive.writeString("count", "many");
    archive.startReading();
    EXPECT_TRUE(archive.serializeInt("count", count));
    archive.setIntegers("count", 9);
    int32_t first = 0, second = 0;
    EXPECT_TRUE(archive.serializeInt("count", first));
    EXPECT_TRUE(archive.serializeInt("count", second));
    EXPECT_EQ(first, 9);
    EXPECT_EQ(second, 9);
    float readSpeed = 0.0f;
    archive.startReading();
    EXPECT_TRUE(archive.serializeFloat("speed", readSpeed));
    EXPECT_EQ(readSpeed, 2.5f);

    const Archive::Entry integer = Archive::Entry::integerValue("a", -4);
    const Archive::Entry real = Archive::Entry::realValue("b", 0.5f);
    const Archive::Entry text = Archive::Entry::textValue("c", "gate");
    EXPECT_EQ(integer.kind, Archive::EntryKind::Value);
    EXPECT_EQ(integer.key, "a");
    EXPECT_EQ(integer.valueKind, Archive::ValueKind::Integer);
    EXPECT_EQ(integer.integer, -4);
    EXPECT_EQ(real.valueKind, Archive::ValueKind::Float);
    EXPECT_EQ(real.real, 0.5f);
    EXPECT_EQ(text.valueKind, Archive::ValueKind::Text);
    EXPECT_EQ(text.text, "gate");
}
} // namespace
