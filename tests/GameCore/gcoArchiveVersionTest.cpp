// Versioned archive sections over the stand-in host's archive, and the
// archive's own reading rules (scanning forward, repeated keys, chunks).
#include "support/HostFixture.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "hostArchive.h"

#include <string>
#include <vector>

namespace
{
using ZendelGame::gcoArchiveVersion;
using ZendelHost::Archive;

// The entry without a name ends the table, and its -1 is what a stored name missing from the table
// reads as.
const CommonCore::zdEnumDictionaryEntry kModes[] = {{"IDLE", 0}, {"RUN", 1}, {"FIGHT", 2}, {nullptr, -1}};

// A serialiser of the usual shape: version 3 added "mode" and made "list"
// a counted list; version 1 had a single integer "legacy" instead.
struct Sample
{
    int32_t count = 0;
    float speed = 0.0f;
    CommonCore::zdString name;
    bool flag = false;
    int32_t mode = 0;
    std::vector<int32_t> list;
    // Starts at a value other than zero, so a test can tell a field that was never read from one
    // that was read as zero.
    int32_t legacy = -5;

    // One function serves both directions, so keys and their order cannot drift apart. Passing a
    // lower current version while writing produces data of that older layout. The result is true
    // whatever the single calls return.
    bool serialize(Zendel::zdiArchive& archive, uint32_t current = 3)
    {
        // Has to come before the fields: reading only scans forward, so a version key behind them
        // would be passed over.
        gcoArchiveVersion version(archive, current, "Sample");
        // When writing, this is the current version; when reading, it is what the archive holds,
        // or 0 without the key. The branches below test it and not current, so that old data takes
        // the old layout.
        const uint32_t v = version.getStoredVersion();
        archive.serializeInt("count", count);
        archive.serializeFloat("speed", speed);
        archive.serializeString("name", name);
        archive.serializeBool("flag", flag);
        if (v >= 3)
            archive.serializeEnum("mode", mode, kModes);
        if (v >= 2)
        {
            // Writing stores the list's size, and the resize below changes nothing. Reading
            // replaces n with the stored count, so the list gets its length before its elements
            // are read; a negative count gives an empty list.
            int32_t n = static_cast<int32_t>(list.size());
            archive.serializeInt("listCount", n);
            list.resize(static_cast<size_t>(n < 0 ? 0 : n));
            // Repeating a key works because a successful read moves past the entry it took, so the
            // next read finds the following element.
            for (int32_t& item : list)
                archive.serializeInt("list_element", item); // the same key for every element
        }
        else
            archive.serializeInt("legacy", legacy);
        return true;
    }
};

using ArchiveTest = ZendelTest::HostTest;

TEST_F(ArchiveTest, SectionRoundTripGivesBackEveryValue)
{
    Archive archive;
    {
        Sample out;
        out.count = -1;
        out.speed = 2.5f;
        out.name = "Mira";
        out.flag = true;
        out.mode = 2;
        out.list = {7, -8, 2147483647};
        out.serialize(archive);
    }
    ASSERT_NE(archive.findValue("SampleClassVersion"), nullptr);
    EXPECT_EQ(archive.findValue("SampleClassVersion")->integer, 3);
    EXPECT_EQ(archive.findValue("mode")->text, "FIGHT"); // enumerations are stored by name

    // Switches the archive to reading and goes back to its beginning.
    archive.startReading();
    Sample in;
    in.serialize(archive);
    EXPECT_EQ(in.count, -1);
    EXPECT_EQ(in.speed, 2.5f);
    EXPECT_STREQ(in.name.c_str(), "Mira");
    EXPECT_TRUE(in.flag);
    EXPECT_EQ(in.mode, 2);
    EXPECT_EQ(in.list, (std::vector<int32_t>{7, -8, 2147483647}));
    EXPECT_EQ(in.legacy, -5); // not in version 3 data
    // Shows that the reader asked for no key the writer had left out.
    EXPECT_TRUE(archive.missingKeys().empty());
}

TEST_F(ArchiveTest, OlderDataTakesTheMigrationPath)
{
    // Version 1 data: no list, a legacy integer, no mode.
    Archive archive;
    Sample old;
    old.count = 4;
    old.legacy = 99;
    old.serialize(archive, 1);
    EXPECT_EQ(archive.findValue("SampleClassVersion")->integer, 1);

    archive.startReading();
    Sample in;
    // Differs from the default 0, so the check below can see that the field was left alone.
    in.mode = 1;
    // The reader is at version 3 but the archive says 1, so the mode and the list are skipped and
    // the legacy integer is read.
    in.serialize(archive);
    EXPECT_EQ(in.count, 4);
    EXPECT_EQ(in.legacy, 99);
    EXPECT_EQ(in.mode, 1); // not read: untouched
    EXPECT_TRUE(in.list.empty());

    // Data from before versioning: the key is missing, the stored version is 0.
    archive.eraseValues("SampleClassVersion");
    archive.startReading();
    gcoArchiveVersion version(archive, 3, "Sample");
    EXPECT_EQ(version.getStoredVersion(), 0u);
    EXPECT_EQ(version.getCurrentVersion(), 3u);
}

TEST_F(ArchiveTest, GameActorSectionStoresItsVersionUnderTheNameAndClassVersion)
{
    Archive archive;
    {
        gcoArchiveVersion version(archive, 2, "GameActor");
        EXPECT_EQ(version.getStoredVersion(), 2u);
    }
    ASSERT_EQ(archive.entries().size(), 1u);
    EXPECT_EQ(archive.entries()[0].key, "GameActorClassVersion");
    EXPECT_EQ(archive.entries()[0].integer, 2);

    // Without the key, "associatedObject" is not read even when present.
    Archive old;
    CommonCore::zdString stored("Lever01");
    old.serializeString("associatedObject", stored);
    old.startReading();
    // Naming 2 as the current version does not raise the stored one: without the key it is 0, and
    // the guard below fails.
    gcoArchiveVersion version(old, 2, "GameActor");
    CommonCore::zdString associated("unchanged");
    if (version.getStoredVersion() > 1)
        old.serializeString("associatedObject", associated);
    EXPECT_EQ(version.getStoredVersion(), 0u);
    EXPECT_STREQ(associated.c_str(), "unchanged");
}

TEST_F(ArchiveTest, ReportFlagIsTheSameBeforeAndAfterASection)
{
    for (bool reading : {false, true})
        for (bool present : {false, true})
            for (bool flag : {false, true})
            {
                Archive archive;
                if (present)
                    gcoArchiveVersion(archive, 5, "Thing");
                if (reading)
                    archive.startReading();
                archive.setReportFlag(flag);
                gcoArchiveVersion version(archive, 5, "Thing");
                EXPECT_EQ(archive.getReportFlag(), flag);
                // Writing gives the current version whether or not a section was there before.
                // Only reading without the key gives 0.
                EXPECT_EQ(version.getStoredVersion(), (reading && !present) ? 0u : 5u);
                // A missing version key is expected in old data: never reported.
                EXPECT_TRUE(archive.missingKeys().empty());
            }
}

TEST_F(ArchiveTest, LongSectionNamesAreCutTheSameWayOnBothSides)
{
    const std::string longName(200, 'x');
    char key[gcoArchiveVersion::kKeyBufferSize];
    gcoArchiveVersion::buildKey(key, longName.c_str());
    // The name's first 115 characters, then the suffix.
    const std::string cut(key);
    // An ASSERT because substr(115) throws on a shorter string. The 115 characters and the 12 of
    // the suffix make 127, and the terminating zero is the 128th.
    ASSERT_GE(cut.size(), 115u);
    EXPECT_EQ(cut.substr(0, 115), std::string(115, 'x'));
    EXPECT_EQ(cut.substr(115), "ClassVersion");
    // A null name counts as an empty one and leaves the suffix alone.
    gcoArchiveVersion::buildKey(key, nullptr);
    EXPECT_STREQ(key, "ClassVersion");

    Archive archive;
    gcoArchiveVersion(archive, 7, longName.c_str());
    archive.startReading();
    // The reader names 1 as its current version, so the 7 can only come from the archive. It is
    // found only if both sides cut the name to the same key.
    EXPECT_EQ(gcoArchiveVersion(archive, 1, longName.c_str()).getStoredVersion(), 7u);
}

TEST_F(ArchiveTest, ReadingScansForwardAndAMissingKeyChangesNothing)
{
    Archive archive;
    // The archive holds a=1, b=2, a=3 in this order; the third value is stored under the first
    // one's key.
    int32_t a = 1, b = 2, c = 3;
    archive.serializeInt("a", a);
    archive.serializeInt("b", b);
    archive.serializeInt("a", c);
    archive.startReading();

    int32_t value = -7;
    EXPECT_TRUE(archive.serializeInt("b", value)); // skips the first "a"
    EXPECT_EQ(value, 2);
    value = -7;
    // Nothing is found up to the end, yet the position stays behind "b", which the next read of
    // "a" depends on.
    EXPECT_FALSE(archive.serializeInt("zz", value));
    EXPECT_EQ(value, -7);
    EXPECT_EQ(archive.missingKeys(), std::vector<std::string>{"zz"});
    EXPECT_TRUE(archive.serializeInt("a", value)); // the position did not move
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(archive.serializeInt("a", value)); // behind us now
    EXPECT_EQ(value, 3);

    // Optional keys are never reported; a value read with another kind is missing.
    archive.startReading();
    EXPECT_FALSE(archive.serializeIntEx("optional", value));
    float real = 0.5f;
    EXPECT_FALSE(archive.serializeFloat("a", real));
    EXPECT_EQ(real, 0.5f);
    // "zz" is still listed after reading was started again, and the two failed reads of "a" left a
    // single entry.
    EXPECT_EQ(archive.missingKeys(), (std::vector<std::string>{"zz", "a"}));
}

TEST_F(ArchiveTest, TextsAndEnumerations)
{
    Archive archive;
    CommonCore::zdString empty;
    CommonCore::zdString text("Hello");
    CommonCore::zdUniString wide(u"Grüße");
    // 40 has no name in kModes, but it still has to survive the round trip.
    int32_t named = 1, unnamed = 40;
    archive.serializeString("empty", empty);
    archive.serializeString("text", text);
    archive.serializeUniString("wide", wide);
    archive.serializeEnum("named", named, kModes);
    archive.serializeEnum("unnamed", unnamed, kModes);
    // Enumerations are stored by name as text, so a plain string can stand for a name that the
    // dictionary lacks.
    CommonCore::zdString unknown("JUMP");
    archive.serializeString("unknown", unknown);
    archive.startReading();

    CommonCore::zdString emptyIn("x"), textIn;
    CommonCore::zdUniString wideIn;
    // unknownIn starts at 5 so that the -1 expected below is seen to be assigned.
    int32_t namedIn = 0, unnamedIn = 0, unknownIn = 5;
    EXPECT_TRUE(archive.serializeString("empty", emptyIn));
    EXPECT_TRUE(emptyIn.isEmpty());
    EXPECT_TRUE(archive.serializeString("text", textIn));
    EXPECT_STREQ(textIn.c_str(), "Hello");
    EXPECT_TRUE(archive.serializeUniString("wide", wideIn));
    EXPECT_EQ(std::u16string(wideIn.c_str()), u"Grüße");
    EXPECT_TRUE(archive.serializeEnum("named", namedIn, kModes));
    EXPECT_EQ(namedIn, 1);
    EXPECT_TRUE(archive.serializeEnum("unnamed", unnamedIn, kModes));
    EXPECT_EQ(unnamedIn, 40);
    EXPECT_TRUE(archive.serializeEnum("unknown", unknownIn, kModes));
    EXPECT_EQ(unknownIn, -1); // the dictionary's closing value

    // A refused string block reads as a failure and leaves the string alone.
    archive.startReading();
    memory().refuseFrom(1);
    EXPECT_FALSE(archive.serializeString("text", emptyIn));
    memory().clearRefusals();
    EXPECT_TRUE(emptyIn.isEmpty());
}

TEST_F(ArchiveTest, ChunksScopeTheKeysAndCanBeSkipped)
{
    Archive archive;
    // An ASSERT inside the lambda leaves only the lambda; the test itself goes on with the next
    // statement.
    auto writeObject = [&](const char* name, int32_t hp)
    {
        CommonCore::zdString chunk(name);
        ASSERT_TRUE(archive.beginChunk(chunk));
        archive.serializeInt("hp", hp);
        archive.serializeInt("extra", hp);
        ASSERT_TRUE(archive.endChunk());
    };
    writeObject("Door01", 10);
    int32_t stray = 1;
    archive.serializeInt("stray", stray);
    writeObject("Chest02", 20);
    writeObject("Gone03", 30);
    EXPECT_FALSE(archive.endChunk()); // nothing open
    archive.startReading();

    // Outside any chunk, keys inside chunks are not seen.
    int32_t hp = 0;
    // The failed search does not move the position, so the loop below still begins at the first
    // chunk.
    EXPECT_FALSE(archive.serializeInt("hp", hp));

    std::vector<std::pair<std::string, int32_t>> read;
    int skipped = 0;
    while (!archive.isAtEnd())
    {
        CommonCore::zdString name;
        // An empty name accepts whichever chunk comes next and receives its name. At a plain value
        // the call fails and opens nothing.
        if (!archive.beginChunk(name))
        {
            // Steps over one entry, which may be a plain value as well as a chunk. Without it the
            // loop would stay at the stray value for good.
            ASSERT_TRUE(archive.skipChunk()); // the stray value
            ++skipped;
            continue;
        }
        if (std::string(name.c_str()) == "Gone03")
        {
            ASSERT_TRUE(archive.skipChunkContent());
            // Inside a chunk the end means the end of that chunk. It is still open here and needs
            // its endChunk().
            EXPECT_TRUE(archive.isAtEnd());
            ASSERT_TRUE(archive.endChunk());
            continue;
        }
        int32_t value = 0;
        EXPECT_TRUE(archive.serializeInt("hp", value)); // "extra" is left unread
        read.emplace_back(name.c_str(), value);
        // Closing moves past whatever was left unread, here "extra", so the next round starts
        // behind the chunk.
        ASSERT_TRUE(archive.endChunk());
    }
    // The loop meets Door01, the stray value, Chest02 and Gone03, so two chunks are read and one
    // entry is skipped.
    EXPECT_EQ(read, (std::vector<std::pair<std::string, int32_t>>{{"Door01", 10}, {"Chest02", 20}}));
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(archive.skipChunk());
    EXPECT_FALSE(archive.endChunk());

    // A chunk asked for by name is looked for ahead.
    archive.startReading();
    CommonCore::zdString wanted("Chest02");
    // The search passes over Door01 and the stray value. Door01 then lies behind the position and
    // can no longer be opened without a new startReading().
    ASSERT_TRUE(archive.beginChunk(wanted));
    EXPECT_TRUE(archive.serializeInt("extra", hp));
    EXPECT_EQ(hp, 20);
    ASSERT_TRUE(archive.endChunk());
    CommonCore::zdString behind("Door01");
    EXPECT_FALSE(archive.beginChunk(behind));
}

// Names and texts the caller only holds (class names, ids) are written as
// strings of those characters would be, without a string made for them.
TEST_F(ArchiveTest, NamesAndTextsGivenAsTextsWriteWhatStringsWrite)
{
    Archive asStrings;
    for (const char* text : {"Door01", "", "Chest02"})
    {
        CommonCore::zdString chunk(text), value(text);
        ASSERT_TRUE(asStrings.beginChunk(chunk));
        ASSERT_TRUE(asStrings.serializeString("id", value));
        ASSERT_TRUE(asStrings.endChunk());
    }
    Archive asTexts;
    const uint64_t allocations = memory().allocationCount();
    // The null stands where the strings above have an empty text, and both have to give the same
    // bytes.
    for (const char* text : {"Door01", static_cast<const char*>(nullptr), "Chest02"})
    {
        ASSERT_TRUE(asTexts.beginChunk(text));
        ASSERT_TRUE(asTexts.writeString("id", text));
        ASSERT_TRUE(asTexts.endChunk());
    }
    EXPECT_EQ(memory().allocationCount(), allocations);
    EXPECT_EQ(asTexts.toBytes(), asStrings.toBytes());

    // Reading: a name is looked for ahead, an empty one takes any chunk.
    asTexts.startReading();
    // Writing a text is refused while reading, as there is no string to read into.
    EXPECT_FALSE(asTexts.writeString("id", "late"));
    ASSERT_TRUE(asTexts.beginChunk("Chest02"));
    CommonCore::zdString id;
    EXPECT_TRUE(asTexts.serializeString("id", id));
    EXPECT_STREQ(id.c_str(), "Chest02");
    ASSERT_TRUE(asTexts.endChunk());
    EXPECT_FALSE(asTexts.beginChunk("Door01")) << "behind";
    asTexts.startReading();
    // The empty name opens the first chunk, and the id read from it shows which one that was.
    ASSERT_TRUE(asTexts.beginChunk(""));
    EXPECT_TRUE(asTexts.serializeString("id", id));
    EXPECT_STREQ(id.c_str(), "Door01");
}
} // namespace
