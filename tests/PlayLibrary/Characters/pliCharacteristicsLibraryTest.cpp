// The characteristics library: registration, layouts and defaults of its types
// (and of the description entries it points to), the category names, and the
// page, block and feat lookups over libraries written by the stand-in host's
// writer and loaded by the module's loader.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Play/PlayLibrary/Characters/pliCharacteristicsLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// The rows are data and one loop checks them, so a further type needs one more row. The sizes are
// fixed numbers, not sizeof expressions, so a member added to a record or removed from it shows up
// as a failure here.
TEST(CharacteristicsLibraryTypes, AreRegisteredWithTheirNamesTagsSizesAndFields)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
        zdLibElementMetadata* parent;
    };
    // pliDescriptionLine is the one row with a parent. Its 24 bytes contain the 8 of
    // pliDescriptionEntryBase, so a change in the size of the base affects both rows.
    const Row rows[] = {
        {pliCharacteristicsLibrary::getStaticMetadata(), "pliCharacteristicsLibrary", "pliCharacteristicsLibrary", 8,
         false, nullptr},
        {pliLibraryCharacteristicsType::getStaticMetadata(), "pliLibraryCharacteristicsType", "type", 12, false,
         nullptr},
        {pliLibraryCharacteristicsBlock::getStaticMetadata(), "pliLibraryCharacteristicsBlock", "block", 20, true,
         nullptr},
        {pliLibraryCharacteristicsSubBlock::getStaticMetadata(), "pliLibraryCharacteristicsSubBlock", "subBlock", 20,
         true, nullptr},
        {pliLibraryCharacteristicsMainEntry::getStaticMetadata(), "pliLibraryCharacteristicsMainEntry", "mainEntry", 12,
         true, nullptr},
        {pliDescriptionEntryBase::getStaticMetadata(), "pliDescriptionEntryBase", "entryBase", 8, true, nullptr},
        {pliDescriptionLine::getStaticMetadata(), "pliDescriptionLine", "line", 24, true,
         pliDescriptionEntryBase::getStaticMetadata()},
    };
    for (const Row& row : rows)
    {
        // The trace adds the type's name to a failure message, since the expectations below are
        // the same for all rows.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The lookup must give back the very metadata object of the row, so pointers are compared.
        // A second object with an equal name would fail.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

// The dictionary is read in both directions: name to value and value to name. The values 0, 1 and
// 2 matter because the library uses them as page indices.
TEST(CharacteristicsLibraryTypes, CategoryNamesReadAsTheirPageIndexAndUnknownNamesAsNoCategory)
{
    const auto* dict = pliCharacteristicsEntryTypesDictEnumDict;
    ASSERT_EQ(CommonCore::getEnumDictionaryCount(dict), 3u);
    const std::pair<const char*, int32_t> names[] = {{"ATTRIBUTES", 0}, {"FEATS", 1}, {"REPUTATION", 2}};
    for (const auto& [name, value] : names)
    {
        // The flag starts as the opposite of the expected answer, so the check passes only if the
        // call wrote to it. The unknown name below starts from true for the same reason.
        bool found = false;
        EXPECT_EQ(*CommonCore::findEnumValueByName(dict, name, &found), value) << name;
        EXPECT_TRUE(found) << name;
        EXPECT_STREQ(CommonCore::findEnumNameByValue(dict, value), name);
    }
    bool found = true;
    // The result is dereferenced without a null check, so this relies on an unknown name still
    // yielding a pointer, one to the "no category" value. The flag is what tells a miss from a
    // hit.
    EXPECT_EQ(*CommonCore::findEnumValueByName(dict, "SKILLS", &found), pliCharacteristicsEntryTypesDict_NONE);
    EXPECT_FALSE(found);
    // "No category" is a value of the enum but has no dictionary entry, which is why the count
    // above is 3 and the reverse lookup gives null.
    EXPECT_EQ(CommonCore::findEnumNameByValue(dict, pliCharacteristicsEntryTypesDict_NONE), nullptr);
}

// Tests describe a library as nested lists of texts. makeLibrary turns them into records through
// fillBlock and line, load passes the records through the writer and the loader, and the tests
// then query the static lookups. Changes to a record must be made between makeLibrary and load to
// reach the loaded library.
class CharacteristicsLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // A description line whose text is `text` (null: no text).
    pliDescriptionLine* line(const char* text)
    {
        auto* result = m_builder.create<pliDescriptionLine>();
        // Null and empty are different cases here. A new line already holds an empty text, so a
        // line without any text needs the explicit release.
        if (text)
        {
            // EXPECT is used because an ASSERT macro returns without a value and does not compile
            // in a function that returns one.
            EXPECT_TRUE(result->text.assign(text));
        }
        else
            result->text.release();
        return result;
    }

    // A block named `name` whose sub-blocks are named by `entries` (nullptr
    // in the list: a sub-block without a main entry).
    void fillBlock(pliLibraryCharacteristicsBlock& block, const char* name, std::vector<const char*> entries)
    {
        EXPECT_TRUE(block.name.assign(name));
        auto* subBlocks = m_builder.createArray<pliLibraryCharacteristicsSubBlock>(uint32_t(entries.size()));
        // A null name skips the assignment, so the sub-block keeps the null main entry it was
        // created with. It still takes up its place: "feat_b", null, "feat_c" gives three
        // sub-blocks, with "feat_c" at index 2.
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i])
                subBlocks[i].mainEntry = line(entries[i]);
        block.subBlocks.set(subBlocks, uint32_t(entries.size()));
    }

    // A library of `pages` pages, each with blocks named "<page>.<n>".
    pliCharacteristicsLibrary* makeLibrary(std::vector<std::vector<std::vector<const char*>>> pages)
    {
        auto* library = m_builder.create<pliCharacteristicsLibrary>();
        auto* types = m_builder.createArray<pliLibraryCharacteristicsType>(uint32_t(pages.size()));
        for (size_t p = 0; p < pages.size(); ++p)
        {
            // The first three pages get the category equal to their position, and later ones get
            // 3. With four pages the categories are 0, 1, 2 and 3.
            types[p].category = pliCharacteristicsEntryTypesDict(p < 3 ? p : 3);
            auto* blocks = m_builder.createArray<pliLibraryCharacteristicsBlock>(uint32_t(pages[p].size()));
            // The name is built from page and block index, so the second block of the second page
            // is "1.1". The temporary string lives until fillBlock returns.
            for (size_t b = 0; b < pages[p].size(); ++b)
                fillBlock(blocks[b], (std::to_string(p) + "." + std::to_string(b)).c_str(), pages[p][b]);
            types[p].blocks.set(blocks, uint32_t(pages[p].size()));
        }
        library->types.set(types, uint32_t(pages.size()));
        return library;
    }

    bool load(pliCharacteristicsLibrary* library)
    {
        // The base class must be named here: this one-argument load hides the inherited one, so an
        // unqualified call with three arguments would not compile.
        return LibraryTest::load(library, pliCharacteristicsLibrary::getStaticMetadata(),
                                 "library_characteristics.zli");
    }

    // The main-entry text of a found sub-block, or "(null)".
    static std::string nameOf(const pliLibraryCharacteristicsSubBlock* subBlock)
    {
        // A missing sub-block and one without a main entry give different strings, so a test can
        // tell an index past the end from an empty place in the list.
        if (!subBlock)
            return "(null)";
        return subBlock->mainEntry.isNull() ? "(no entry)" : subBlock->mainEntry->text.c_str();
    }
};

TEST_F(CharacteristicsLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* subBlock = m_builder.create<pliLibraryCharacteristicsSubBlock>();
    ASSERT_NE(subBlock, nullptr);
    EXPECT_EQ(subBlock->getMetadata(), pliLibraryCharacteristicsSubBlock::getStaticMetadata());
    // A new sub-block starts with the flag set. A test that wants to see this field travel through
    // a file therefore has to write false.
    EXPECT_TRUE(bool(subBlock->displayDisabled));
    EXPECT_TRUE(subBlock->mainEntry.isNull());
    EXPECT_TRUE(subBlock->descEntries.isEmpty());

    // Each record of an array carries its own type word.
    auto* blocks = m_builder.createArray<pliLibraryCharacteristicsBlock>(2);
    ASSERT_NE(blocks, nullptr);
    // Both elements are checked, because a type word written just to the start of the array would
    // leave the second record without one.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(blocks[i].getMetadata(), pliLibraryCharacteristicsBlock::getStaticMetadata());
        EXPECT_STREQ(blocks[i].name.get(), "");
        EXPECT_STREQ(blocks[i].icon.get(), "");
        EXPECT_TRUE(blocks[i].subBlocks.isEmpty());
    }

    auto* type = m_builder.create<pliLibraryCharacteristicsType>();
    // The default category is also a real one, value 0, so a page whose category was never set
    // looks like an attributes page.
    EXPECT_EQ(type->category.get(), pliCharacteristicsEntryTypesDict_ATTRIBUTES);
    EXPECT_TRUE(type->blocks.isEmpty());
    EXPECT_TRUE(m_builder.create<pliCharacteristicsLibrary>()->types.isEmpty());
    EXPECT_TRUE(m_builder.create<pliLibraryCharacteristicsMainEntry>()->descEntries.isEmpty());

    auto* entry = m_builder.create<pliDescriptionLine>();
    EXPECT_TRUE(entry->isKindOf(pliDescriptionEntryBase::getStaticMetadata()));
    EXPECT_TRUE(entry->conditionSet.isNull());
    EXPECT_STREQ(entry->text.get(), "");
    // This text is the exception among the defaults: it starts with a placeholder, while the text
    // next to it starts empty.
    EXPECT_STREQ(entry->mainValueText.get(), "@VALUE0");
    EXPECT_TRUE(entry->values.isEmpty());
}

TEST_F(CharacteristicsLibraryTest, WithNoLibraryLoadedEveryCountIsZeroAndEveryLookupNull)
{
    EXPECT_EQ(pliCharacteristicsLibrary::getLoaded(), nullptr);
    // The lookups are static and find the library themselves, so they have to cope with there
    // being none. The value 3, which stands for no category, is tried as well.
    for (int32_t category : {0, 1, 2, 3})
    {
        EXPECT_EQ(pliCharacteristicsLibrary::getBlockCount(category), 0u);
        EXPECT_EQ(pliCharacteristicsLibrary::getBlock(category, 0), nullptr);
    }
    EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock("feat"), nullptr);
    EXPECT_EQ(pliCharacteristicsLibrary::getSubBlockCount(nullptr), 0u);
    EXPECT_EQ(pliCharacteristicsLibrary::getSubBlock(nullptr, 0), nullptr);
}

TEST_F(CharacteristicsLibraryTest, PagesAreReadByPositionAndIndicesStopAtTheirCounts)
{
    // Four pages: the fourth sits at index 3, the index of "no category".
    ASSERT_TRUE(load(makeLibrary({
        {{"strength", "agility"}},
        {{"feat_a"}, {"feat_b", nullptr, "feat_c"}},
        {},
        {{"hidden"}},
    })));
    const pliCharacteristicsLibrary* library = pliCharacteristicsLibrary::getLoaded();
    ASSERT_NE(library, nullptr);
    // The count proves that the fourth page was loaded. The zero for category 3 below thus comes
    // from the lookup refusing that index and not from a missing page.
    ASSERT_EQ(library->types.getCount(), 4u);

    EXPECT_EQ(pliCharacteristicsLibrary::getBlockCount(0), 1u);
    EXPECT_EQ(pliCharacteristicsLibrary::getBlockCount(1), 2u);
    EXPECT_EQ(pliCharacteristicsLibrary::getBlockCount(2), 0u);
    // No category never has blocks, whatever the library holds; neither has
    // a value that is no page index.
    for (int32_t category : {3, 4, -1, INT32_MIN})
    {
        // The negative values would pass a signed test against the upper limit alone, so they
        // check that the lower limit is kept too.
        EXPECT_EQ(pliCharacteristicsLibrary::getBlockCount(category), 0u) << category;
        EXPECT_EQ(pliCharacteristicsLibrary::getBlock(category, 0), nullptr) << category;
    }

    pliLibraryCharacteristicsBlock* second = pliCharacteristicsLibrary::getBlock(1, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->name.get(), "1.1");
    EXPECT_EQ(second->getMetadata(), pliLibraryCharacteristicsBlock::getStaticMetadata());
    EXPECT_EQ(pliCharacteristicsLibrary::getBlock(1, 2), nullptr); // index == count
    // The largest index wraps to 0 when 1 is added, so a limit check written as index + 1 <= count
    // would wrongly accept it.
    EXPECT_EQ(pliCharacteristicsLibrary::getBlock(1, UINT32_MAX), nullptr);
    EXPECT_EQ(pliCharacteristicsLibrary::getBlock(2, 0), nullptr);

    // The sub-block without a main entry is counted and keeps its index, so callers must test
    // mainEntry before they read its text.
    ASSERT_EQ(pliCharacteristicsLibrary::getSubBlockCount(second), 3u);
    EXPECT_EQ(nameOf(pliCharacteristicsLibrary::getSubBlock(second, 0)), "feat_b");
    EXPECT_EQ(nameOf(pliCharacteristicsLibrary::getSubBlock(second, 1)), "(no entry)");
    EXPECT_EQ(nameOf(pliCharacteristicsLibrary::getSubBlock(second, 2)), "feat_c");
    EXPECT_EQ(pliCharacteristicsLibrary::getSubBlock(second, 3), nullptr);
    EXPECT_EQ(pliCharacteristicsLibrary::getSubBlock(pliCharacteristicsLibrary::getBlock(0, 0), 1)->getMetadata(),
              pliLibraryCharacteristicsSubBlock::getStaticMetadata());
}

TEST_F(CharacteristicsLibraryTest, FindFeatSubBlockSearchesTheFeatsPageOnlyAndTakesTheFirstMatch)
{
    ASSERT_TRUE(load(makeLibrary({
        {{"attribute_only", "shared"}},
        {{nullptr, "Dodge", "dodge"}, {"dodge", "parry"}},
        {{"reputation_only"}},
    })));
    // Both "dodge" sub-blocks have the text; the earlier block's wins, and
    // within a block the earlier sub-block.
    const pliLibraryCharacteristicsBlock* first = pliCharacteristicsLibrary::getBlock(1, 0);
    // Addresses are compared because two sub-blocks carry the text "dodge". Index 2 of the first
    // block is expected: the search passes the null entry at 0 and "Dodge" at 1, and stops before
    // it reaches the second block.
    EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock("dodge"), pliCharacteristicsLibrary::getSubBlock(first, 2));
    EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock("Dodge"), pliCharacteristicsLibrary::getSubBlock(first, 1));
    // "parry" is in the second block, so the search has to go on after a block without a match.
    EXPECT_EQ(nameOf(pliCharacteristicsLibrary::findFeatSubBlock("parry")), "parry");
    // The other pages are not searched; texts compare exactly.
    for (const char* text : {"attribute_only", "reputation_only", "shared", "DODGE", "dodg", "dodge ", ""})
        EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock(text), nullptr) << '"' << text << '"';
    EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock(nullptr), nullptr);
}

TEST_F(CharacteristicsLibraryTest, EntriesWithoutTextNeverMatchAndAShortLibraryHasNoFeats)
{
    // A main entry whose text is null matches no query, not even an empty one.
    auto* library = makeLibrary({{}, {{"feat"}}});
    // The path is page 1, block 0, sub-block 0, the one that was built with "feat". It is changed
    // before the load, so the written file holds the entry without text.
    pliLibraryCharacteristicsSubBlock& subBlock = library->types[1].blocks[0].subBlocks[0];
    subBlock.mainEntry = line(nullptr);
    ASSERT_TRUE(load(library));
    EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock(""), nullptr);
    EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock("feat"), nullptr);

    // With a single page there is no feats page.
    ASSERT_TRUE(load(makeLibrary({{{"feat"}}})));
    EXPECT_EQ(pliCharacteristicsLibrary::getBlockCount(1), 0u);
    EXPECT_EQ(pliCharacteristicsLibrary::findFeatSubBlock("feat"), nullptr);
    // The page that does exist is still readable, which shows that the empty answers above come
    // from the missing second page and not from a library that failed to load.
    EXPECT_EQ(pliCharacteristicsLibrary::getBlockCount(0), 1u);
}

TEST_F(CharacteristicsLibraryTest, DescriptionEntriesOfAnyKindLoadWithTheirOwnTypes)
{
    auto* library = makeLibrary({{{"strength"}}});
    pliLibraryCharacteristicsSubBlock& subBlock = library->types[0].blocks[0].subBlocks[0];
    // False is the opposite of the default, so the value read after loading must have come from
    // the file.
    subBlock.displayDisabled = false;
    // The entries are held through pointers, so one list can mix types of different sizes, here a
    // base entry of 8 bytes and a line of 24.
    auto* slots = m_builder.createSlots<zdLibPtr<pliDescriptionEntryBase>>(2);
    slots[0] = m_builder.create<pliDescriptionEntryBase>();
    slots[1] = line("bonus");
    subBlock.descEntries.set(slots, 2);

    // Keep an equal copy to compare the loaded records with.
    std::vector<uint8_t> file;
    // The two steps are done by hand so that the source records can be compared with the loaded
    // ones. The byte buffer belongs to the test and outlives the last read of the loaded records.
    ASSERT_TRUE(write(library, pliCharacteristicsLibrary::getStaticMetadata(), "library_characteristics.zli", file));
    ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    std::string difference;
    EXPECT_TRUE(ZendelHost::recordsEqual(library, pliCharacteristicsLibrary::getLoaded(),
                                         pliCharacteristicsLibrary::getStaticMetadata(), &difference))
        << difference;

    const pliLibraryCharacteristicsSubBlock* loaded =
        pliCharacteristicsLibrary::getSubBlock(pliCharacteristicsLibrary::getBlock(0, 0), 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(bool(loaded->displayDisabled));
    ASSERT_EQ(loaded->descEntries.getCount(), 2u);
    EXPECT_EQ(loaded->descEntries[0]->getMetadata(), pliDescriptionEntryBase::getStaticMetadata());
    // The type word has to say which kind an entry is, as the list knows just the base type. The
    // static_cast below does no check of its own and relies on this result.
    EXPECT_EQ(loaded->descEntries[1]->getMetadata(), pliDescriptionLine::getStaticMetadata());
    EXPECT_STREQ(static_cast<const pliDescriptionLine*>(loaded->descEntries[1])->text.get(), "bonus");
}
} // namespace
