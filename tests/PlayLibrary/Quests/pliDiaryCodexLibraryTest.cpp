// The diary and codex libraries: their types, defaults and lookups by name,
// id and category, over libraries written by the stand-in host's writer and
// loaded by the module's loader.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Pages and entries are virtual while the libraries and the codex type are not, and that is
// checked along with the size of each.
TEST(DiaryAndCodexTypes, AreRegisteredWithTheirNamesTagsAndSizes)
{
    struct Row
    {
        CommonCore::zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
    };
    const Row rows[] = {
        {pliDiaryLibrary::getStaticMetadata(), "pliDiaryLibrary", "pliDiaryLibrary", 32, false},
        {pliLibraryDiaryPage::getStaticMetadata(), "pliLibraryDiaryPage", "page", 36, true},
        {pliCodexLibrary::getStaticMetadata(), "pliCodexLibrary", "pliCodexLibrary", 8, false},
        {pliLibraryCodexType::getStaticMetadata(), "pliLibraryCodexType", "type", 36, false},
        {pliLibraryCodexEntry::getStaticMetadata(), "pliLibraryCodexEntry", "entry", 40, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(CommonCore::zdLibElementMetadata::findByName(row.name), row.type);
    }
    // Called here without the found flag that the function can also fill. The result is a pointer
    // to the value, hence the dereference.
    EXPECT_EQ(*CommonCore::findEnumValueByName(pliCodexEntryTypesDictEnumDict, "PLACES"),
              pliCodexEntryTypesDict_PLACES);
}

class DiaryLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // Pages have two keys. The name is the one the container is rebuilt on; the id is a plain
    // number that several pages may share.
    bool loadPages(const std::vector<std::pair<std::string, uint32_t>>& pages)
    {
        auto* library = m_builder.create<pliDiaryLibrary>();
        auto* records = m_builder.createArray<pliLibraryDiaryPage>(uint32_t(pages.size()));
        for (size_t i = 0; i < pages.size(); ++i)
        {
            records[i].name.setName(m_builder.text(pages[i].first));
            records[i].id = pages[i].second;
        }
        // Names have to be in place before rebuild(), which prepares the lookup by name from the
        // attached array.
        library->pages.getArray().set(records, uint32_t(pages.size()));
        EXPECT_TRUE(library->pages.rebuild());
        return load(library, pliDiaryLibrary::kFileName);
    }
};

TEST_F(DiaryLibraryTest, NewPagesHoldTheirDefaults)
{
    auto* page = m_builder.create<pliLibraryDiaryPage>();
    ASSERT_NE(page, nullptr);
    // Zero is the id of a page that was never given one, so it does not identify a particular
    // page.
    EXPECT_EQ(uint32_t(page->id), 0u);
    EXPECT_TRUE(page->desc.isNull());
    EXPECT_TRUE(page->picture.isNull());
}

TEST_F(DiaryLibraryTest, FindsPagesByNameAndByIdInArrayOrder)
{
    EXPECT_EQ(pliDiaryLibrary::findPage("first"), nullptr) << "nothing before the library loads";
    EXPECT_EQ(pliDiaryLibrary::findPageById(1), nullptr);
    ASSERT_TRUE(loadPages({{"first", 1}, {"second", 7}, {"twin", 7}}));
    // Taken from the loaded library, so the checks below compare addresses and prove which record
    // was returned. Comparing ids could not do that, as the second and the third page both have id
    // 7.
    pliLibraryDiaryPage* pages = pliDiaryLibrary::getLoaded()->pages.getArray().get();
    EXPECT_EQ(pliDiaryLibrary::findPage("second"), &pages[1]);
    // The pages are tried in array order: "first" has id 1 and is passed over, "second" has id 7
    // and ends the search, so "twin" is not reached by its id.
    EXPECT_EQ(pliDiaryLibrary::findPageById(7), &pages[1]) << "the earlier of two pages with one id";
    EXPECT_EQ(pliDiaryLibrary::findPageById(1), &pages[0]);
    for (const char* missing : {"First", "", "third"})
        EXPECT_EQ(pliDiaryLibrary::findPage(missing), nullptr) << missing;
    EXPECT_EQ(pliDiaryLibrary::findPage(nullptr), nullptr);
    EXPECT_EQ(pliDiaryLibrary::findPageById(3), nullptr);
}

TEST_F(DiaryLibraryTest, AnEmptyLibraryFindsNothing)
{
    ASSERT_TRUE(loadPages({}));
    EXPECT_EQ(pliDiaryLibrary::findPage("first"), nullptr);
    // Zero is the default id of a page, so this makes sure that an empty library answers null and
    // not a blank page.
    EXPECT_EQ(pliDiaryLibrary::findPageById(0), nullptr);
}

class CodexLibraryTest : public ZendelTest::LibraryTest
{
protected:
    struct EntrySpec
    {
        std::string name;
        std::string onEvent;
        std::string parameter;
    };
    // One list of entries per category, in category order.
    bool loadCategories(const std::vector<std::vector<EntrySpec>>& categories)
    {
        auto* library = m_builder.create<pliCodexLibrary>();
        auto* types = m_builder.createArray<pliLibraryCodexType>(uint32_t(categories.size()));
        for (size_t c = 0; c < categories.size(); ++c)
        {
            // A category's number is its position in the outer list, so the first list is 0, the
            // second 1 and the third 2. The order of the lists in a test therefore decides which
            // category each one is.
            types[c].category.m_value = int32_t(c);
            const auto& specs = categories[c];
            auto* entries = m_builder.createArray<pliLibraryCodexEntry>(uint32_t(specs.size()));
            for (size_t i = 0; i < specs.size(); ++i)
            {
                entries[i].name.setName(m_builder.text(specs[i].name));
                entries[i].onEvent.assign(specs[i].onEvent.c_str());
                entries[i].onEvent_param.assign(specs[i].parameter.c_str());
            }
            // Each category has its own container of entries and is rebuilt on its own. That is
            // why one name may appear in two categories, as "E" does in the sample.
            types[c].entries.getArray().set(entries, uint32_t(specs.size()));
            EXPECT_TRUE(types[c].entries.rebuild());
        }
        // The categories are a plain array with no names to look up, so they are set without a
        // rebuild.
        library->types.set(types, uint32_t(categories.size()));
        return load(library, pliCodexLibrary::kFileName);
    }
    // The lists are fights, characters and places, in that order. "E" is in both the first and the
    // last, and the entries for SKILL_UNLOCKED differ in parameter and in category, so the lookups
    // have something to choose between.
    bool loadSample()
    {
        return loadCategories({
            {{"E", "CHAR_FIGHT_ENGAGED", "orc"}, {"Duel", "", ""}},
            {{"Ora", "SKILL_UNLOCKED", "S"}, {"Lower", "SKILL_UNLOCKED", "s"}, {"Any", "SKILL_UNLOCKED", ""}},
            {{"E", "", ""}, {"Castle", "SKILL_UNLOCKED", "S"}},
        });
    }
    // Keeps the order of the collected entries, so comparing the lists of names also checks the
    // order in which they were collected.
    static std::vector<std::string> namesOf(const CommonCore::zdVector<pliLibraryCodexEntry*>& entries)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < entries.getCount(); ++i)
            names.push_back(entries[i]->getName());
        return names;
    }
};

TEST_F(CodexLibraryTest, NewEntriesHoldTheirDefaults)
{
    auto* entry = m_builder.create<pliLibraryCodexEntry>();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->desc.isNull());
    EXPECT_TRUE(entry->picture.isNull());
    EXPECT_STREQ(entry->onEvent.get(), "");
    EXPECT_STREQ(entry->onEvent_param.get(), "");
    auto* type = m_builder.create<pliLibraryCodexType>();
    // Zero is also the number of the first category, so a type whose category is never set counts
    // as that one.
    EXPECT_EQ(type->category.m_value, 0);
}

TEST_F(CodexLibraryTest, ListsACategorysEntriesInArrayOrder)
{
    ASSERT_TRUE(loadSample());
    // Three entries make 0 to 2 the valid indexes: 2 gives "Any", the last one, and 3 gives null.
    // NONE and the unknown number 99 are answered with a count of 0 rather than refused, so a loop
    // over the count does nothing.
    EXPECT_EQ(pliCodexLibrary::getEntryCount(pliCodexEntryTypesDict_CHARACTERS), 3u);
    EXPECT_STREQ(pliCodexLibrary::getEntry(pliCodexEntryTypesDict_CHARACTERS, 2)->getName(), "Any");
    EXPECT_EQ(pliCodexLibrary::getEntry(pliCodexEntryTypesDict_CHARACTERS, 3), nullptr);
    EXPECT_EQ(pliCodexLibrary::getEntryCount(pliCodexEntryTypesDict_NONE), 0u);
    EXPECT_EQ(pliCodexLibrary::getEntry(pliCodexEntryTypesDict_NONE, 0), nullptr);
    EXPECT_EQ(pliCodexLibrary::getEntryCount(99), 0u);
}

TEST_F(CodexLibraryTest, FindsAnEntryInTheLowestCategoryThatHasIt)
{
    EXPECT_EQ(pliCodexLibrary::findEntry("E"), nullptr) << "nothing before the library loads";
    ASSERT_TRUE(loadSample());
    // "E" is in the fights and in the places. The address shows that the fights entry is returned,
    // the categories being searched from the lowest number up.
    EXPECT_EQ(pliCodexLibrary::findEntry("E"), pliCodexLibrary::getEntry(pliCodexEntryTypesDict_FIGHTS, 0));
    EXPECT_EQ(pliCodexLibrary::findEntry("Castle"), pliCodexLibrary::getEntry(pliCodexEntryTypesDict_PLACES, 1));
    EXPECT_EQ(pliCodexLibrary::findEntry("castle"), nullptr);
    EXPECT_EQ(pliCodexLibrary::findEntry(nullptr), nullptr);
}

TEST_F(CodexLibraryTest, CollectsTheEntriesAnEventUnlocks)
{
    ASSERT_TRUE(loadSample());
    struct Case
    {
        const char* event;
        const char* parameter;
        std::vector<std::string> collected;
    };
    // An entry is collected when both its event and its parameter are equal to those given, case
    // included. An empty parameter is not a wildcard: "S" gives Ora and Castle but not Any, which
    // comes only for a null or empty parameter. "Duel" and the "E" in places have an empty event,
    // yet an empty or null event collects nothing.
    const Case cases[] = {
        {"SKILL_UNLOCKED", "S", {"Ora", "Castle"}},
        {"SKILL_UNLOCKED", "s", {"Lower"}},
        {"SKILL_UNLOCKED", nullptr, {"Any"}},
        {"SKILL_UNLOCKED", "", {"Any"}},
        {"CHAR_FIGHT_ENGAGED", "orc", {"E"}},
        {"", "", {}},
        {nullptr, nullptr, {}},
    };
    for (const Case& each : cases)
    {
        CommonCore::zdVector<pliLibraryCodexEntry*> out;
        // Success is expected in every case, the ones that collect nothing included, so callers
        // have to look at the list to learn whether anything was unlocked.
        EXPECT_TRUE(pliCodexLibrary::collectEntriesForEvent(each.event, each.parameter, out));
        EXPECT_EQ(namesOf(out), each.collected) << (each.event ? each.event : "null");
    }
}

TEST_F(CodexLibraryTest, ALibraryWithFewerCategoriesAnswersForThoseItHas)
{
    // One list means that only category 0 exists. Characters (1) and places (2) lie past the end
    // of the array and must be answered with null or a count of 0, and a search for an unknown
    // name has to end after the single category there is.
    ASSERT_TRUE(loadCategories({{{"Only", "", ""}}}));
    EXPECT_EQ(pliCodexLibrary::getEntryCount(pliCodexEntryTypesDict_PLACES), 0u);
    EXPECT_EQ(pliCodexLibrary::getEntry(pliCodexEntryTypesDict_CHARACTERS, 0), nullptr);
    EXPECT_NE(pliCodexLibrary::findEntry("Only"), nullptr);
    EXPECT_EQ(pliCodexLibrary::findEntry("Other"), nullptr);
}
} // namespace
