#include "CommonCore/zdLibTestTypes.h"
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace CommonCore;
using ZendelHost::LibraryFileLayout;
using ZendelHost::LibraryFileParts;
using ZendelHost::LibraryWriter;
using ZendelHost::readBE32;
using ZendelHost::writeBE32;

namespace ZendelTest
{
namespace
{
class LibraryLoadTest : public LibraryTest
{
protected:
    void TearDown() override
    {
        LibraryTest::TearDown();
        EXPECT_EQ(rootType()->getCurrentInstance(), nullptr);
    }

    static zdLibElementMetadata* rootType() { return zdTestLibrary::getStaticMetadata(); }
    zdTestLibrary* current() const { return static_cast<zdTestLibrary*>(rootType()->getCurrentInstance()); }

    std::vector<uint8_t> writeLibrary(uint32_t items, uint32_t variant = 0,
                                      std::vector<std::string> names = {"data/test.zli", "src/items.xml"})
    {
        zdTestLibrary* library = buildTestLibrary(m_builder, items, variant);
        EXPECT_NE(library, nullptr);
        m_original = library;
        LibraryWriter writer;
        writer.setNames(std::move(names));
        std::vector<uint8_t> file;
        EXPECT_TRUE(writer.write(library, rootType(), file)) << writer.error();
        return file;
    }

    bool load(const std::vector<uint8_t>& file)
    {
        return m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }

    zdTestLibrary* m_original = nullptr;
};

// The data words a fixup or a swap run of the file touches, by word index:
// a record placed where none is touched is read exactly as written.
std::vector<bool> touchedWords(const std::vector<uint8_t>& file, const LibraryFileLayout& layout)
{
    std::vector<bool> touched(layout.dataSize / 4 + 1, false);
    for (uint32_t i = 0; i < layout.pointerFixups + layout.typeFixups; ++i)
        touched[readBE32(file, layout.fixups() + 4 * i) / 4] = true;
    uint32_t word = 0;
    for (uint32_t i = 0; i < layout.runs32; ++i)
    {
        word += readBE32(file, layout.runs() + 8 * i);
        for (uint32_t n = readBE32(file, layout.runs() + 8 * i + 4); n > 0; --n)
            touched[word++] = true;
    }
    return touched;
}

TEST_F(LibraryLoadTest, WrittenLibraryLoadsWithRecordsEqualToTheOriginals)
{
    std::vector<uint8_t> file = writeLibrary(40);
    ASSERT_TRUE(load(file));
    zdTestLibrary* loaded = current();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(m_manager->getLoadedLibraries().getCount(), 1);
    EXPECT_EQ(m_manager->getLoadedLibraries()[0].buffer, loaded);
    std::string difference;
    EXPECT_TRUE(ZendelHost::recordsEqual(m_original, loaded, rootType(), &difference)) << difference;

    // The image is used in place: lookups, pointers and types work on it.
    LibraryFileLayout layout;
    ASSERT_TRUE(LibraryFileLayout::read(file, layout));
    EXPECT_TRUE(memory().contains(reinterpret_cast<char*>(loaded) + layout.dataSize - 1));
    zdTestItem* hero = loaded->items.findRecord("Hero");
    zdTestItem* lowerHero = loaded->items.findRecord("hero");
    ASSERT_TRUE(hero && lowerHero);
    EXPECT_NE(hero, lowerHero);
    EXPECT_STREQ(hero->getKey(), "Hero");
    EXPECT_EQ(loaded->items.findRecord("HERO"), nullptr);
    EXPECT_STREQ(lowerHero->label, "Label 1");
    ASSERT_TRUE(lowerHero->isKindOf(zdTestWeapon::getStaticMetadata()));
    auto* weapon = static_cast<zdTestWeapon*>(lowerHero);
    EXPECT_EQ(weapon->ammo.get(), hero);
    EXPECT_TRUE(weapon->settings->shapes[1]->isKindOf(zdTestBox::getStaticMetadata()));
    EXPECT_STREQ(static_cast<zdTestCube*>(weapon->settings->shapes[1])->label, "small cube");
    EXPECT_EQ(weapon->parts[1].scale, 3.0f);
    EXPECT_TRUE(weapon->parts[1].isKindOf(zdTestSphere::getStaticMetadata()));
    EXPECT_EQ(loaded->tags.findRecord("Red")->value, 10);
    EXPECT_EQ(loaded->items.getTree().getCount(), 40u);

    // The sources of the library are known by name.
    bool found = false;
    EXPECT_STREQ(m_manager->findLibraryOfSource("src/items.xml", found), "data/test.zli");
    EXPECT_TRUE(found);
    EXPECT_STREQ(m_manager->findLibraryOfSource("src/other.xml", found), "src/other.xml");
    EXPECT_FALSE(found);

    m_manager->unloadAll();
    EXPECT_EQ(current(), nullptr);
}

TEST_F(LibraryLoadTest, LoadThroughTheServiceReadsTheCompiledTwinAndFreesTheFileBlock)
{
    host.libraries().addFile("data/test.zlb", writeLibrary(6));
    size_t before = blocksSinceStart();
    EXPECT_TRUE(m_manager->loadBinaryLibrary("data/test.zli"));
    EXPECT_EQ(host.libraries().readRequests(), (std::vector<std::string>{"data/test.zlb"}));
    ASSERT_NE(current(), nullptr);
    EXPECT_STREQ(current()->title, "Test library");

    EXPECT_EQ(m_manager->getLastRefusal().code, zdLibERefusal::None);

    EXPECT_FALSE(m_manager->loadBinaryLibrary("data/missing.zli"));
    EXPECT_EQ(m_manager->getLastRefusal().code, zdLibERefusal::NotRead);
    host.libraries().addFile("data/short.zlb", std::vector<uint8_t>(59, 'Z'));
    EXPECT_FALSE(m_manager->loadBinaryLibrary("data/short.zli"));
    EXPECT_EQ(m_manager->getLastRefusal().code, zdLibERefusal::TooShort);
    host.libraries().setCanReadLibraries(false);
    EXPECT_FALSE(m_manager->loadBinaryLibrary("data/test.zli"));
    EXPECT_EQ(m_manager->getLastRefusal().code, zdLibERefusal::NoLibraryService);
    EXPECT_EQ(host.libraries().readRequests().size(), 3u); // nothing read when reading is off

    // The last outcome of every name is kept.
    ASSERT_NE(m_manager->findOutcome("data/short.zli"), nullptr);
    EXPECT_EQ(m_manager->findOutcome("data/short.zli")->code, zdLibERefusal::TooShort);
    EXPECT_EQ(m_manager->findOutcome("data/test.zli")->code, zdLibERefusal::NoLibraryService);
    EXPECT_EQ(m_manager->findOutcome("data/never.zli"), nullptr);
    // Every file block was freed: the buffer, the side indexes of its two maps
    // and their registry, loaded list, source list and its two names, the
    // outcome list and its three names remain, and the checker's work memory
    // (start bits, claimed runs and their table, work list, field programs
    // and their index), kept for the next load.
    EXPECT_EQ(blocksSinceStart(), before + 12 + 6);
    m_manager->unloadAll();
    EXPECT_EQ(blocksSinceStart(), before + 8); // the three lists and their names
}

TEST_F(LibraryLoadTest, ReloadReplacesTheBufferAndKeepsOneEntryPerRootType)
{
    ASSERT_TRUE(load(writeLibrary(9)));
    void* first = current();
    m_builder.clear();

    ASSERT_TRUE(load(writeLibrary(9, 1)));
    ASSERT_EQ(m_manager->getLoadedLibraries().getCount(), 1);
    EXPECT_NE(current(), first);
    EXPECT_EQ(m_manager->getLoadedLibraries()[0].buffer, current());
    EXPECT_STREQ(current()->title, "Test library, changed");
    EXPECT_EQ(memory().find(first), nullptr); // the old buffer is gone
    std::string difference;
    EXPECT_TRUE(ZendelHost::recordsEqual(m_original, current(), rootType(), &difference)) << difference;

    // A library of another root type gets its own entry.
    zdTestOtherLibrary* other = m_builder.create<zdTestOtherLibrary>();
    LibraryWriter writer;
    writer.setNames({"data/other.zli"});
    std::vector<uint8_t> file;
    ASSERT_TRUE(writer.write(other, zdTestOtherLibrary::getStaticMetadata(), file)) << writer.error();
    ASSERT_TRUE(load(file));
    EXPECT_EQ(m_manager->getLoadedLibraries().getCount(), 2);
    EXPECT_STREQ(static_cast<zdTestOtherLibrary*>(zdTestOtherLibrary::getStaticMetadata()->getCurrentInstance())->note,
                 "other");

    // Republishing after someone cleared the instances.
    rootType()->setCurrentInstance(nullptr);
    m_manager->reinstallAll();
    EXPECT_EQ(current(), m_manager->getLoadedLibraries()[0].buffer);
    m_manager.reset();
    EXPECT_EQ(zdTestOtherLibrary::getStaticMetadata()->getCurrentInstance(), nullptr);
}

TEST_F(LibraryLoadTest, SourcesBelongToTheLibraryInstalledLast)
{
    ASSERT_TRUE(load(writeLibrary(3, 0, {"data/a.zli", "src/shared.xml", "src/a.xml"})));
    ASSERT_TRUE(load(writeLibrary(3, 0, {"data/b.zli", "src/shared.xml"})));
    ASSERT_TRUE(load(writeLibrary(3, 0, {"data/c.zli"}))); // one name: no source
    bool found = false;
    EXPECT_STREQ(m_manager->findLibraryOfSource("src/shared.xml", found), "data/b.zli");
    EXPECT_TRUE(found);
    EXPECT_STREQ(m_manager->findLibraryOfSource("src/a.xml", found), "data/a.zli");
    EXPECT_EQ(m_manager->getSources().getCount(), 2);
}

TEST_F(LibraryLoadTest, SixtyFourBitRunReversesEightBytesAsOneValue)
{
    // A plain root keyed at 0 (zdTestTag); its first two words are tree links
    // that a lone record never follows.
    LibraryFileParts parts;
    parts.platform = ZendelHost::LibraryService::kDefaultPlatform;
    parts.rootHash = zdTestTag::getStaticMetadata()->getHash();
    parts.names = {"data/tag.zli"};
    parts.data.assign(24, 0);
    for (uint8_t i = 0; i < 8; ++i)
        parts.data[i] = uint8_t(i + 1);
    parts.data[23] = 9; // value, big-endian
    parts.runs32 = {{5, 1}};
    parts.runs64 = {{0, 1}};
    ASSERT_TRUE(load(composeLibraryFile(parts)));
    auto* tag = static_cast<const uint8_t*>(zdTestTag::getStaticMetadata()->getCurrentInstance());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(tag, tag + 8), (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(reinterpret_cast<const zdTestTag*>(tag)->value, 9);
}

TEST_F(LibraryLoadTest, FixupsInAnyOrderLoadTheSameRecordsOverManyChunks)
{
    // Enough items that the data block spans several of the loader's chunks.
    const std::vector<uint8_t> file = writeLibrary(1500);
    LibraryFileLayout layout;
    ASSERT_TRUE(LibraryFileLayout::read(file, layout));
    ASSERT_GT(layout.dataSize, 3u * 64 * 1024);
    std::string difference;
    ASSERT_TRUE(load(file));
    EXPECT_TRUE(ZendelHost::recordsEqual(m_original, current(), rootType(), &difference)) << difference;

    // The same file with each fixup list reversed: entries that lie ahead of
    // the chunk in hand wait for theirs, entries behind it are applied at once.
    std::vector<uint8_t> reversed = file;
    auto reverseEntries = [&reversed](size_t at, uint32_t count)
    {
        for (uint32_t i = 0; i < count / 2; ++i)
            std::swap_ranges(reversed.begin() + long(at + 4 * i), reversed.begin() + long(at + 4 * i + 4),
                             reversed.begin() + long(at + 4 * (count - 1 - i)));
    };
    reverseEntries(layout.fixups(), layout.pointerFixups);
    reverseEntries(layout.fixups() + 4 * size_t(layout.pointerFixups), layout.typeFixups);
    ASSERT_TRUE(load(reversed)) << zdLibRefusalText(m_manager->getLastRefusal().code);
    EXPECT_TRUE(ZendelHost::recordsEqual(m_original, current(), rootType(), &difference)) << difference;
}

// Offsets inside the data block of a written test library, found on a loaded copy.
struct Landmarks
{
    uint32_t rootNode;  // the items tree's root hash entry
    uint32_t leafNode;  // a hash entry without children
    uint32_t weapon;    // record of "hero", a weapon
    uint32_t sphere;    // a sphere record
    uint32_t firstText; // the library title's text
};

Landmarks findLandmarks(zdTestLibrary* loaded)
{
    auto offsetOf = [loaded](const void* p)
    { return uint32_t(static_cast<const char*>(p) - reinterpret_cast<const char*>(loaded)); };
    Landmarks marks{};
    const zdLibHashTree& tree = loaded->items.getTree();
    marks.rootNode = offsetOf(zdLibTree::root(tree.m_header));
    for (zdLibHashTree::Iterator it(tree); it.isValid(); it.next())
    {
        zdMapOffsetNode* node = &it.current()->m_node;
        if (zdLibTree::Links::left(node) == zdLibTree::nil(tree.m_header) &&
            zdLibTree::Links::right(node) == zdLibTree::nil(tree.m_header))
            marks.leafNode = offsetOf(node);
    }
    auto* weapon = static_cast<zdTestWeapon*>(loaded->items.findRecord("hero"));
    marks.weapon = offsetOf(weapon);
    marks.sphere = offsetOf(weapon->settings->shapes[0]);
    marks.firstText = offsetOf(loaded->title.get());
    return marks;
}

TEST_F(LibraryLoadTest, MalformedFilesAreRefusedWithTheirReasonAndLeaveThePreviousLibraryCurrent)
{
    // More items than a search may descend, so a relinked tree can be too deep.
    const std::vector<uint8_t> valid = writeLibrary(zdLibHashTree::kMaxDepth + 6);
    ASSERT_TRUE(load(valid));
    void* previous = current();
    LibraryFileLayout layout;
    ASSERT_TRUE(LibraryFileLayout::read(valid, layout));
    const Landmarks marks = findLandmarks(current());
    const size_t data = layout.data();
    const uint32_t pointerFixup0 = readBE32(valid, layout.fixups());
    // Pointer fixups are applied four at a time: a fault at each place of a
    // group is told as it is when they are applied one by one.
    auto pointerFixup = [&](uint32_t i) { return readBE32(valid, layout.fixups() + 4 * size_t(i)); };
    ASSERT_GE(layout.pointerFixups, 8u);
    const uint32_t lastTypeFixup = readBE32(valid, layout.runs() - 4);
    const uint32_t itemHash = zdTestItem::getStaticMetadata()->getHash();
    auto offsetOf = [this](const void* p)
    { return uint32_t(static_cast<const char*>(p) - reinterpret_cast<const char*>(current())); };
    const uint32_t itemsHeader = offsetOf(&current()->items.getTree().m_header);
    const uint32_t firstShapeSlot = offsetOf(current()->items.findRecord("hero")) + 76; // settings.shapes items word
    std::vector<uint32_t> inOrder;
    for (zdLibHashTree::Iterator it(current()->items.getTree()); it.isValid(); it.next())
        inOrder.push_back(offsetOf(it.current()));
    const uint32_t shapeSlots = readBE32(valid, data + firstShapeSlot);
    // A 16-byte boundary near the end whose word no fixup or swap run
    // touches: a record placed there runs past the data block.
    uint32_t lastPlace = (layout.dataSize - 16) & ~15u;
    uint32_t loosePlace = 0;
    {
        const std::vector<bool> touched = touchedWords(valid, layout);
        while (touched[lastPlace / 4])
            lastPlace -= 16;
        ASSERT_GT(lastPlace + zdTestWeapon::getStaticMetadata()->getSize(), layout.dataSize);
        // And one with room for a weapon.
        loosePlace = (layout.dataSize - zdTestWeapon::getStaticMetadata()->getSize()) & ~15u;
        while (touched[loosePlace / 4])
            loosePlace -= 16;
    }

    using Mutation = std::function<void(std::vector<uint8_t>&)>;
    auto header = [](size_t offset, uint32_t value)
    { return [=](std::vector<uint8_t>& f) { writeBE32(f, offset, value); }; };
    auto dataWord = [data](uint32_t offset, uint32_t value)
    { return [=](std::vector<uint8_t>& f) { writeBE32(f, data + offset, value); }; };
    // Takes the pointer fixup of a data word out of the table, so the word is
    // loaded as it stands.
    auto withoutFixup = [&layout](std::vector<uint8_t>& f, uint32_t dataOffset)
    {
        for (uint32_t i = 0; i < layout.pointerFixups; ++i)
        {
            size_t at = layout.fixups() + 4 * i;
            if (readBE32(f, at) == dataOffset)
            {
                f.erase(f.begin() + long(at), f.begin() + long(at) + 4);
                writeBE32(f, 36, layout.pointerFixups - 1);
                writeBE32(f, 44, layout.fixupTableSize - 4);
                return;
            }
        }
        ADD_FAILURE() << "no fixup at " << dataOffset;
    };
    // A pointer fixup added for the word at `dataOffset`, after the others.
    auto withFixup = [&layout](std::vector<uint8_t>& f, uint32_t dataOffset)
    {
        const size_t at = layout.fixups() + 4 * size_t(layout.pointerFixups);
        f.insert(f.begin() + long(at), 4, 0);
        writeBE32(f, at, dataOffset);
        writeBE32(f, 36, layout.pointerFixups + 1);
        writeBE32(f, 44, layout.fixupTableSize + 4);
    };
    using R = zdLibERefusal;
    const struct
    {
        const char* name;
        Mutation mutate;
        R reason;
        int64_t offset; // file offset of the fault; -1: none applies, -2: not pinned
    } cases[] = {
        {"59 bytes", [](std::vector<uint8_t>& f) { f.resize(59); }, R::TooShort, -1},
        {"empty file", [](std::vector<uint8_t>& f) { f.clear(); }, R::TooShort, -1},
        {"bad magic", [](std::vector<uint8_t>& f) { f[1] = 'X'; }, R::BadMagic, 0},
        {"version 3", [](std::vector<uint8_t>& f) { f[3] = 3; }, R::BadVersion, 3},
        {"other platform", [](std::vector<uint8_t>& f) { f[4] ^= 0x20; }, R::BadPlatform, 4},
        {"platform without terminator", [](std::vector<uint8_t>& f) { std::memset(f.data() + 4, 'P', 16); },
         R::BadPlatform, 4},
        {"unknown root type", header(20, 0x12345678u), R::UnknownRootType, 20},
        {"root of another type", header(20, zdTestWeapon::getStaticMetadata()->getHash()), R::WrongRecordType,
         int64_t(data)},
        {"root record bigger than the data",
         [](std::vector<uint8_t>& f)
         {
             LibraryFileParts parts;
             parts.platform = ZendelHost::LibraryService::kDefaultPlatform;
             parts.rootHash = zdTestLibrary::getStaticMetadata()->getHash();
             parts.data.assign(40, 0);
             f = composeLibraryFile(parts);
         },
         R::RootPastData, 60},
        {"name count past the name table", header(24, 0x40000001u), R::NameTableSize, 24},
        {"name offset outside the table", [&](std::vector<uint8_t>& f) { writeBE32(f, 60, layout.nameTableSize); },
         R::NameOffset, 60},
        {"name without terminator", [&](std::vector<uint8_t>& f) { f[layout.data() - 1] = 'x'; }, R::NameUnterminated,
         64},
        {"name table past the file", header(28, 0xFFFFFF00u), R::SectionsPastFile, 28},
        {"data size past the file", header(32, layout.dataSize + uint32_t(valid.size())), R::SectionsPastFile, 28},
        {"sizes that overflow 32 bits", header(32, 0xFFFFFFFFu), R::SectionsPastFile, 28},
        {"fixup table size differs from the counts", header(44, layout.fixupTableSize - 4), R::FixupTableSize, 44},
        {"pointer fixup count overflows", header(36, 0x40000000u + layout.pointerFixups), R::FixupTableSize, 44},
        {"run table smaller than the counts", header(56, layout.runTableSize - 8), R::RunTableSize, 56},
        {"unaligned pointer fixup", header(layout.fixups(), pointerFixup0 + 2), R::FixupUnaligned,
         int64_t(layout.fixups())},
        {"pointer fixup outside the data", header(layout.fixups(), (layout.dataSize + 3) & ~3u), R::FixupPastData,
         int64_t(layout.fixups())},
        {"pointer target outside the data", dataWord(marks.weapon + 80, layout.dataSize + 4), R::PointerPastData,
         int64_t(data + marks.weapon + 80)},
        {"second pointer fixup unaligned", header(layout.fixups() + 4, pointerFixup(1) + 2), R::FixupUnaligned,
         int64_t(layout.fixups() + 4)},
        {"fourth pointer fixup outside the data", header(layout.fixups() + 12, (layout.dataSize + 3) & ~3u),
         R::FixupPastData, int64_t(layout.fixups() + 12)},
        {"second pointer target outside the data", dataWord(pointerFixup(1), layout.dataSize), R::PointerPastData,
         int64_t(data + pointerFixup(1))},
        {"third pointer target outside the data", dataWord(pointerFixup(2), layout.dataSize), R::PointerPastData,
         int64_t(data + pointerFixup(2))},
        {"fourth pointer target outside the data", dataWord(pointerFixup(3), layout.dataSize), R::PointerPastData,
         int64_t(data + pointerFixup(3))},
        {"sixth pointer target outside the data", dataWord(pointerFixup(5), 0xFFFFFFFFu), R::PointerPastData,
         int64_t(data + pointerFixup(5))},
        {"type fixup outside the data", header(layout.runs() - 4, (layout.dataSize + 3) & ~3u), R::FixupPastData,
         int64_t(layout.runs() - 4)},
        {"unknown type", dataWord(lastTypeFixup, 0x0BADC0DEu), R::UnknownType, int64_t(data + lastTypeFixup)},
        {"type fixup naming a plain type", dataWord(lastTypeFixup, zdTestSettings::getStaticMetadata()->getHash()),
         R::PlainTypeWord, int64_t(data + lastTypeFixup)},
        {"typed record past the data",
         [&](std::vector<uint8_t>& f)
         {
             uint32_t end = (layout.dataSize - 16) & ~3u;
             writeBE32(f, layout.runs() - 4, end);
             writeBE32(f, data + end, itemHash);
         },
         R::TypedRecordMisplaced, int64_t(data + ((layout.dataSize - 16) & ~3u))},
        {"32-bit run past the data", header(layout.runs() + 4, layout.dataSize), R::RunPastData,
         int64_t(layout.runs())},
        {"32-bit run skip past the data", header(layout.runs(), 0x40000000u), R::RunPastData, int64_t(layout.runs())},
        {"64-bit run past the data",
         [&](std::vector<uint8_t>& f)
         {
             writeBE32(f, 52, 1);
             writeBE32(f, 56, layout.runTableSize + 8);
             std::vector<uint8_t> run(8, 0);
             writeBE32(run, 4, layout.dataSize / 8 + 1);
             f.insert(f.begin() + long(layout.runs() + layout.runTableSize), run.begin(), run.end());
         },
         R::RunPastData, int64_t(layout.runs() + layout.runTableSize)},
        {"tree header not an empty tree", dataWord(itemsHeader, marks.rootNode), R::TreeHeader,
         int64_t(data + itemsHeader)},
        {"looping tree (node is its own left child)", dataWord(marks.rootNode, marks.rootNode), R::TreeLink,
         int64_t(data + itemsHeader)},
        {"looping tree (leaf links back to the root)", dataWord(marks.leafNode + 4, marks.rootNode), R::TreeLink,
         int64_t(data + itemsHeader)},
        {"tree deeper than a search descends",
         [&](std::vector<uint8_t>& f)
         {
             // Every node relinked into one chain of right children, keys still in order.
             const uint32_t nil = itemsHeader;
             writeBE32(f, data + itemsHeader + 12, inOrder.front());
             for (size_t i = 0; i < inOrder.size(); ++i)
             {
                 writeBE32(f, data + inOrder[i], nil);
                 writeBE32(f, data + inOrder[i] + 4, i + 1 < inOrder.size() ? inOrder[i + 1] : nil);
                 writeBE32(f, data + inOrder[i] + 8, i == 0 ? itemsHeader + 12 : inOrder[i - 1]);
             }
         },
         R::TreeTooDeep, int64_t(data + itemsHeader)},
        {"tree keys out of order", dataWord(marks.rootNode + 12, 0), R::TreeOrder, -2},
        {"record of the wrong kind", dataWord(marks.weapon + 80, marks.sphere), R::WrongRecordType,
         int64_t(data + marks.sphere)},
        {"misaligned record", dataWord(marks.weapon + 80, marks.weapon + 2), R::RecordMisaligned,
         int64_t(data + marks.weapon + 2)},
        {"record past the data",
         [&](std::vector<uint8_t>& f)
         {
             // A weapon's type word, as installed, in the last 16 bytes.
             uint32_t id = zdTestWeapon::getStaticMetadata()->getTypeId();
             std::memcpy(f.data() + data + lastPlace, &id, 4);
             writeBE32(f, data + marks.weapon + 80, lastPlace);
         },
         R::RecordPastData, int64_t(data + lastPlace)},
        {"record that the type fixups do not list",
         [&](std::vector<uint8_t>& f)
         {
             // A weapon's type word, as installed, where no record was written.
             uint32_t id = zdTestWeapon::getStaticMetadata()->getTypeId();
             std::memcpy(f.data() + data + loosePlace, &id, 4);
             writeBE32(f, data + marks.weapon + 80, loosePlace);
         },
         R::RecordNotListed, int64_t(data + loosePlace)},
        {"array past the data", dataWord(marks.weapon + 88, 0x10000000u), R::ArrayPastData,
         int64_t(data + marks.weapon + 88)},
        {"pointer that is not relocated", [&](std::vector<uint8_t>& f) { withoutFixup(f, marks.weapon + 80); },
         R::PointerNotFixed, int64_t(data + marks.weapon + 80)},
        {"array count relocated", [&](std::vector<uint8_t>& f) { withFixup(f, marks.weapon + 88); }, R::FixupOnNumber,
         int64_t(data + marks.weapon + 88)},
        {"pointer relocated twice", [&](std::vector<uint8_t>& f) { withFixup(f, marks.weapon + 80); }, R::FixupRepeated,
         int64_t(layout.fixups() + 4 * size_t(layout.pointerFixups))},
        {"type word relocated",
         [&](std::vector<uint8_t>& f)
         {
             // The word's hash must lie below the data's size to be relocated
             // at all: a small one in place of the weapon's type hash.
             writeBE32(f, data + marks.weapon, 4);
             withFixup(f, marks.weapon);
         },
         R::FixupOnNumber, int64_t(data + marks.weapon)},
        {"text without terminator",
         [&](std::vector<uint8_t>& f)
         {
             writeBE32(f, data + 64, layout.dataSize - 1);
             f[data + layout.dataSize - 1] = 'x';
         },
         R::TextUnterminated, int64_t(data + 64)},
    };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> file = valid;
        c.mutate(file);
        EXPECT_FALSE(load(file)) << c.name;
        const zdLibRefusal& refusal = m_manager->getLastRefusal();
        EXPECT_EQ(refusal.code, c.reason) << c.name << ": " << zdLibRefusalText(refusal.code);
        if (c.offset == -1)
        {
            EXPECT_FALSE(refusal.hasOffset()) << c.name;
        }
        else if (c.offset >= 0)
        {
            EXPECT_EQ(refusal.offset, uint32_t(c.offset)) << c.name;
        }
        EXPECT_EQ(current(), previous) << c.name;
        EXPECT_EQ(m_manager->getLoadedLibraries().getCount(), 1) << c.name;
    }
    EXPECT_EQ(host.errors().size(), 0u);
    EXPECT_TRUE(load(valid)); // the checks refuse nothing sound
    EXPECT_EQ(m_manager->getLastRefusal().code, zdLibERefusal::None);

    // The format allows a null slot in a pointer array: the file loads, the
    // slot reads as null and the others as they were.
    auto heroShapes = [this]() -> const auto&
    {
        return static_cast<const zdTestWeapon*>(current()->items.findRecord("hero"))->settings->shapes;
    };
    const uint32_t shapeCount = heroShapes().getCount();
    ASSERT_GE(shapeCount, 2u);
    std::vector<uint8_t> holed = valid;
    withoutFixup(holed, shapeSlots);
    writeBE32(holed, data + shapeSlots, 0);
    ASSERT_TRUE(load(holed)) << zdLibRefusalText(m_manager->getLastRefusal().code);
    const auto& shapes = heroShapes();
    ASSERT_EQ(shapes.getCount(), shapeCount);
    EXPECT_EQ(shapes[0], nullptr);
    for (uint32_t i = 1; i < shapeCount; ++i)
        EXPECT_NE(shapes[i], nullptr) << i;
}

// A library of several relocation chunks: a field that names a record in a
// chunk ahead of its own, or behind it, is judged as in a small library,
// and fixup lists out of file order still load.
TEST_F(LibraryLoadTest, FaultsAcrossRelocationChunksAreRefusedAsInASmallLibrary)
{
    const std::vector<uint8_t> valid = writeLibrary(3000);
    LibraryFileLayout layout;
    ASSERT_TRUE(LibraryFileLayout::read(valid, layout));
    ASSERT_GT(layout.dataSize, 3u * 64 * 1024); // more than three chunks
    ASSERT_TRUE(load(valid));
    auto offsetOf = [this](const void* p)
    { return uint32_t(static_cast<const char*>(p) - reinterpret_cast<const char*>(current())); };
    const auto& slots = current()->items.getArray();
    auto* first = static_cast<zdTestWeapon*>(slots[1]);
    auto* last = static_cast<zdTestWeapon*>(slots[2998]);
    ASSERT_TRUE(first->isKindOf(zdTestWeapon::getStaticMetadata()));
    ASSERT_TRUE(last->isKindOf(zdTestWeapon::getStaticMetadata()));
    const uint32_t firstWeapon = offsetOf(first), lastWeapon = offsetOf(last);
    const uint32_t firstSphere = offsetOf(first->settings->shapes[0]);
    const uint32_t lastSphere = offsetOf(last->settings->shapes[0]);
    const uint32_t firstShapeSlot = offsetOf(first->settings->shapes.get() + 1);
    // Read while this load's records stand: the loads below free them.
    const uint32_t middleSphere = offsetOf(static_cast<zdTestWeapon*>(slots[1501])->settings->shapes[0]);
    ASSERT_GT(lastSphere - firstWeapon, 2u * 64 * 1024);
    const size_t data = layout.data();
    const size_t typeList = layout.fixups() + 4 * size_t(layout.pointerFixups);
    // The last 16-byte place near the end that no fixup or swap run touches.
    uint32_t loosePlace = (layout.dataSize - zdTestWeapon::getStaticMetadata()->getSize()) & ~15u;
    {
        const std::vector<bool> touched = touchedWords(valid, layout);
        while (touched[loosePlace / 4])
            loosePlace -= 16;
    }
    auto swapEntries = [](std::vector<uint8_t>& f, size_t a, size_t b)
    {
        const uint32_t wordA = readBE32(f, a);
        writeBE32(f, a, readBE32(f, b));
        writeBE32(f, b, wordA);
    };
    auto unsortTypes = [&](std::vector<uint8_t>& f)
    { swapEntries(f, typeList, typeList + 4 * size_t(layout.typeFixups - 1)); };
    auto unsortPointers = [&](std::vector<uint8_t>& f)
    { swapEntries(f, layout.fixups(), layout.fixups() + 4 * size_t(layout.pointerFixups - 1)); };
    auto word = [data](uint32_t offset, uint32_t value)
    { return [=](std::vector<uint8_t>& f) { writeBE32(f, data + offset, value); }; };

    using R = zdLibERefusal;
    using Mutation = std::function<void(std::vector<uint8_t>&)>;
    const struct
    {
        const char* name;
        Mutation mutate;
        R reason; // None: loads
        uint32_t offset;
    } cases[] = {
        {"a record ahead of the wrong kind", word(firstWeapon + 80, lastSphere), R::WrongRecordType, lastSphere},
        {"a record behind of the wrong kind", word(lastWeapon + 80, firstSphere), R::WrongRecordType, firstSphere},
        {"a slot naming a record ahead of the wrong kind", word(firstShapeSlot, lastWeapon), R::WrongRecordType,
         lastWeapon},
        {"a misaligned record ahead", word(firstWeapon + 80, lastWeapon + 2), R::RecordMisaligned, lastWeapon + 2},
        {"a record ahead that the type fixups do not list",
         [&](std::vector<uint8_t>& f)
         {
             uint32_t id = zdTestWeapon::getStaticMetadata()->getTypeId();
             std::memcpy(f.data() + data + loosePlace, &id, 4);
             writeBE32(f, data + firstWeapon + 80, loosePlace);
         },
         R::RecordNotListed, loosePlace},
        {"a text ahead without terminator",
         [&](std::vector<uint8_t>& f)
         {
             writeBE32(f, data + firstWeapon + 24, layout.dataSize - 1);
             f[data + layout.dataSize - 1] = 'x';
         },
         R::TextUnterminated, firstWeapon + 24},
        {"type fixups out of file order", unsortTypes, R::None, 0},
        {"pointer fixups out of file order", unsortPointers, R::None, 0},
        {"type fixups out of file order and a record of the wrong kind",
         [&](std::vector<uint8_t>& f)
         {
             unsortTypes(f);
             writeBE32(f, data + firstWeapon + 80, lastSphere);
         },
         R::WrongRecordType, lastSphere},
        {"pointer fixups out of file order and a record behind of the wrong kind",
         [&](std::vector<uint8_t>& f)
         {
             unsortPointers(f);
             writeBE32(f, data + lastWeapon + 80, firstSphere);
         },
         R::WrongRecordType, firstSphere},
    };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> file = valid;
        c.mutate(file);
        const bool loaded = load(file);
        const zdLibRefusal& refusal = m_manager->getLastRefusal();
        EXPECT_EQ(refusal.code, c.reason) << c.name << ": " << zdLibRefusalText(refusal.code);
        EXPECT_EQ(loaded, c.reason == R::None) << c.name;
        if (!loaded)
        {
            EXPECT_EQ(refusal.offset, uint32_t(data + c.offset)) << c.name;
        }
        else
            EXPECT_TRUE(ZendelHost::recordsEqual(m_original, current(), rootType())) << c.name;
    }

    // A record ahead is judged by what the file puts there, never by what
    // the buffer held before: a refused load leaves an item's type where
    // the next file (likely given the same block) has a sphere.
    ASSERT_GT(middleSphere - firstWeapon, 64u * 1024);
    std::vector<uint8_t> itemThere = valid;
    writeBE32(itemThere, data + middleSphere, zdTestItem::getStaticMetadata()->getHash());
    EXPECT_FALSE(load(itemThere));
    std::vector<uint8_t> sphereThere = valid;
    writeBE32(sphereThere, data + firstWeapon + 80, middleSphere);
    EXPECT_FALSE(load(sphereThere));
    EXPECT_EQ(m_manager->getLastRefusal().code, R::WrongRecordType);
    EXPECT_EQ(m_manager->getLastRefusal().offset, uint32_t(data + middleSphere));
    EXPECT_EQ(host.errors().size(), 0u);
}

// The check keeps its work memory from one load to the next: a library
// loaded after a larger one is judged by its own list of records, never by
// what the larger one listed at the same place.
TEST_F(LibraryLoadTest, ALibraryAfterALargerOneIsJudgedByItsOwnRecordList)
{
    // Its longer array of items moves its records off the small one's.
    const std::vector<uint8_t> large = writeLibrary(200);
    LibraryFileLayout largeLayout;
    ASSERT_TRUE(LibraryFileLayout::read(large, largeLayout));
    const std::vector<uint8_t> small = writeLibrary(zdLibHashTree::kMaxDepth + 6);
    LibraryFileLayout layout;
    ASSERT_TRUE(LibraryFileLayout::read(small, layout));
    ASSERT_LT(layout.dataSize, largeLayout.dataSize);
    ASSERT_TRUE(load(small));
    const Landmarks marks = findLandmarks(current());

    // A record start of the large library where the small one has room for
    // a weapon and no fixup: a weapon's type word is written there as the
    // load will leave it (swapped by a run or not).
    const zdLibElementMetadata* weapon = zdTestWeapon::getStaticMetadata();
    std::vector<bool> fixed(layout.dataSize / 4 + 1, false);
    for (uint32_t i = 0; i < layout.pointerFixups + layout.typeFixups; ++i)
        fixed[readBE32(small, layout.fixups() + 4 * i) / 4] = true;
    const std::vector<bool> touched = touchedWords(small, layout);
    uint32_t place = 0;
    for (uint32_t i = 0; i < largeLayout.typeFixups && place == 0; ++i)
    {
        const uint32_t offset = readBE32(large, largeLayout.fixups() + 4 * (largeLayout.pointerFixups + i));
        if (offset != 0 && offset % weapon->getAlignment() == 0 && offset + weapon->getSize() <= layout.dataSize &&
            !fixed[offset / 4])
            place = offset;
    }
    ASSERT_NE(place, 0u);
    std::vector<uint8_t> file = small;
    const uint32_t id = weapon->getTypeId();
    if (touched[place / 4])
        writeBE32(file, layout.data() + place, id);
    else
        std::memcpy(file.data() + layout.data() + place, &id, 4);
    writeBE32(file, layout.data() + marks.weapon + 80, place);

    ASSERT_TRUE(load(large));
    EXPECT_FALSE(load(file));
    EXPECT_EQ(m_manager->getLastRefusal().code, zdLibERefusal::RecordNotListed)
        << zdLibRefusalText(m_manager->getLastRefusal().code);
    EXPECT_EQ(m_manager->getLastRefusal().offset, uint32_t(layout.data() + place));
    EXPECT_TRUE(load(small));
}

TEST_F(LibraryLoadTest, RefusedMemoryFailsTheLoadWithoutLeaksOrChanges)
{
    const std::vector<uint8_t> valid = writeLibrary(12);
    size_t before = blocksSinceStart();
    for (uint64_t n = 1;; ++n)
    {
        ASSERT_LT(n, 100u);
        memory().refuseNth(n);
        bool loaded = load(valid);
        memory().clearRefusals();
        if (loaded)
            break;
        EXPECT_EQ(current(), nullptr) << n;
        EXPECT_EQ(m_manager->getLastRefusal().code, zdLibERefusal::OutOfMemory) << n;
        EXPECT_EQ(m_manager->getLoadedLibraries().getCount(), 0) << n;
        EXPECT_EQ(blocksSinceStart(), before) << n;
    }
    EXPECT_NE(current(), nullptr);
}
} // namespace
} // namespace ZendelTest
