// The description library: its types, the defaults of new records, the tag,
// entry and unit lookups over a loaded library and the "#" fallbacks of the
// display-name, description and icon keys.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryId.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;

// The rows also pin the inheritance the entry lists depend on: pliDescriptionLibEntry derives from
// pliDescriptionLine and that from pliDescriptionEntryBase, with sizes growing from 8 over 24 to
// 44 bytes. A field added to a base therefore changes the rows of its derived types as well.
TEST(DescriptionLibraryTypes, AreRegisteredWithTheirNamesTagsParentsAndSizes)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
        // The direct parent, not the root of the chain; null for types without one.
        zdLibElementMetadata* parent;
    };
    const Row rows[] = {
        {pliDescriptionTagLibrary::getStaticMetadata(), "pliDescriptionTagLibrary", "pliDescriptionTagLibrary", 72,
         false, nullptr},
        {pliDescriptionTag::getStaticMetadata(), "pliDescriptionTag", "descriptionTag", 32, false, nullptr},
        {pliDescriptionEntryBase::getStaticMetadata(), "pliDescriptionEntryBase", "entryBase", 8, true, nullptr},
        {pliDescriptionEntryId::getStaticMetadata(), "pliDescriptionEntryId", "line_id", 12, true,
         pliDescriptionEntryBase::getStaticMetadata()},
        {pliDescriptionLine::getStaticMetadata(), "pliDescriptionLine", "line", 24, true,
         pliDescriptionEntryBase::getStaticMetadata()},
        {pliDescriptionLibEntry::getStaticMetadata(), "pliDescriptionLibEntry", "entry", 44, true,
         pliDescriptionLine::getStaticMetadata()},
        {pliDescriptionUnit::getStaticMetadata(), "pliDescriptionUnit", "unit", 32, true, nullptr},
        {pliDescriptionValueBase::getStaticMetadata(), "pliDescriptionValueBase", "value", 12, true, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

// The names are the enumerators without their common prefix, the form library sources use for a
// unit. The 13 entries cover the values up to 12, so 13 is the first value without a name and
// gives null, not some default name.
TEST(DescriptionLibraryTypes, UnitNamesReadAsTheirValues)
{
    const auto* dict = pliLibEDecriptionValueUnitEnumDict;
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(dict), 13u);
    EXPECT_STREQ(CommonCore::findEnumNameByValue(dict, 2), "2DECIMALS");
    EXPECT_STREQ(CommonCore::findEnumNameByValue(dict, 11), "TEXT");
    EXPECT_STREQ(CommonCore::findEnumNameByValue(dict, 12), "ERROR");
    EXPECT_EQ(CommonCore::findEnumNameByValue(dict, 13), nullptr);
}

// Tests describe a library as rows of plain values. loadLibrary turns the rows into records and
// loads them, after which the static lookups of pliDescriptionTagLibrary answer from that library.
// A later load replaces the earlier one, so pointers found before it must not be used after it.
class DescriptionLibraryTest : public ZendelTest::LibraryTest
{
protected:
    struct TagRow
    {
        const char* id;
        const char* publicName; // null: left at its default (empty)
        const char* publicDesc;
        const char* publicIcon;
    };
    struct UnitRow
    {
        // Raw number of the unit, stored without a check; the lookups below show 4 to be PERCENT
        // and 1 to be ADD.
        int32_t type;
        const char* format;
    };

    // Entries are named lines whose text is "<name>_text".
    bool loadLibrary(const std::vector<TagRow>& tags, const std::vector<std::string>& entries,
                     const std::vector<UnitRow>& units)
    {
        auto* library = m_builder.create<pliDescriptionTagLibrary>();
        auto* tagRecords = m_builder.createArray<pliDescriptionTag>(uint32_t(tags.size()));
        for (size_t i = 0; i < tags.size(); ++i)
        {
            // Ids are set through setName with a text made by the builder, while the other strings
            // of a record are assigned directly.
            tagRecords[i].idDescTag.setName(m_builder.text(tags[i].id));
            // A null in the row skips the assignment, which lets tests tell a field left at its
            // default from one that was set.
            if (tags[i].publicName)
            {
                EXPECT_TRUE(tagRecords[i].publicName.assign(tags[i].publicName));
            }
            if (tags[i].publicDesc)
            {
                EXPECT_TRUE(tagRecords[i].publicDesc.assign(tags[i].publicDesc));
            }
            if (tags[i].publicIcon)
            {
                EXPECT_TRUE(tagRecords[i].publicIcon.assign(tags[i].publicIcon));
            }
        }
        auto* entryRecords = m_builder.createArray<pliDescriptionLibEntry>(uint32_t(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            entryRecords[i].id.setName(m_builder.text(entries[i]));
            // The joined string is a temporary that dies at the end of this statement, so assign
            // has to take the characters over and not keep the pointer.
            EXPECT_TRUE(entryRecords[i].text.assign((entries[i] + "_text").c_str()));
        }
        auto* unitRecords = m_builder.createArray<pliDescriptionUnit>(uint32_t(units.size()));
        for (size_t i = 0; i < units.size(); ++i)
        {
            unitRecords[i].type.m_value = units[i].type;
            EXPECT_TRUE(unitRecords[i].format.assign(units[i].format));
        }
        library->descriptionTags.getArray().set(tagRecords, uint32_t(tags.size()));
        library->descriptionEntries.getArray().set(entryRecords, uint32_t(entries.size()));
        library->descriptionUnits.set(unitRecords, uint32_t(units.size()));
        // Builds the search tree from the array, so it must follow the set calls above and come
        // before the library is written. Units have no such tree; their array is enough for
        // findUnit.
        EXPECT_TRUE(library->descriptionTags.rebuild());
        EXPECT_TRUE(library->descriptionEntries.rebuild());
        // Loading also empties the builder, so records a test created before this call are gone
        // when it returns.
        return load(library, "library_description_tags.zli");
    }

    static std::string publicName(const char* id)
    {
        // The starting text marks calls that leave the output alone: a result of "untouched" means
        // that no key was produced.
        CommonCore::zdString out("untouched");
        pliDescriptionTagLibrary::getPublicName(id, out);
        return out.c_str();
    }
};

// The defaults distinguish null from empty. A tag's public texts and an entry's text start as "",
// while a unit's strings and an entry id start as null, so code reading the latter must expect a
// null pointer.
TEST_F(DescriptionLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* tag = m_builder.create<pliDescriptionTag>();
    ASSERT_NE(tag, nullptr);
    // A new record has no id until setName is called.
    EXPECT_EQ(tag->getId(), nullptr);
    EXPECT_STREQ(tag->publicName.get(), "");
    EXPECT_STREQ(tag->publicDesc.get(), "");
    EXPECT_STREQ(tag->publicIcon.get(), "");

    auto* unit = m_builder.create<pliDescriptionUnit>();
    EXPECT_EQ(unit->type.get(), pliLibEDecriptionValueUnit_NONE);
    EXPECT_TRUE(unit->prefixPos.isNull() && unit->prefixNeg.isNull() && unit->suffix.isNull());
    EXPECT_TRUE(unit->format.isNull());
    // With factor 1 and offset 0, a unit that sets neither leaves the number unchanged.
    EXPECT_EQ(float(unit->multiplier), 1.0f);
    EXPECT_EQ(float(unit->additioner), 0.0f);

    auto* entryId = m_builder.create<pliDescriptionEntryId>();
    EXPECT_TRUE(entryId->id.isNull());
    EXPECT_TRUE(entryId->conditionSet.isNull());

    auto* entry = m_builder.create<pliDescriptionLibEntry>();
    EXPECT_EQ(entry->getId(), nullptr);
    EXPECT_STREQ(entry->text.get(), "");
    EXPECT_STREQ(entry->mainValueText.get(), "@VALUE0"); // the main value is the first value
    EXPECT_TRUE(entry->values.isEmpty());

    auto* value = m_builder.create<pliDescriptionValueBase>();
    EXPECT_EQ(value->unit.get(), pliLibEDecriptionValueUnit_NONE);
    EXPECT_EQ(float(value->disableValue), 0.0f);

    auto* library = m_builder.create<pliDescriptionTagLibrary>();
    // A library that was just created has empty trees; they are filled by rebuild.
    EXPECT_TRUE(library->descriptionTags.getTree().isEmpty() && library->descriptionEntries.getTree().isEmpty());
    EXPECT_TRUE(library->descriptionUnits.isEmpty());
}

// Works on a single record with no library loaded, since the three getters need nothing but the
// tag's own fields. A field that is set wins; an empty one is replaced by a form built from the
// name or the id.
TEST_F(DescriptionLibraryTest, TagKeysFallBackToFormsBuiltFromTheId)
{
    auto* tag = m_builder.create<pliDescriptionTag>();
    tag->idDescTag.setName(m_builder.text("Sword_of_Ash"));
    CommonCore::zdString out;

    // Nothing set: "#" and the id upper-cased; the icon keeps the id's case.
    tag->getPublicName(out);
    EXPECT_STREQ(out.c_str(), "#SWORD_OF_ASH");
    // With no name and no description set, "_DESC" is added to the name's own fallback:
    // "#SWORD_OF_ASH" becomes "#SWORD_OF_ASH_DESC".
    tag->getPublicDesc(out);
    EXPECT_STREQ(out.c_str(), "#SWORD_OF_ASH_DESC");
    tag->getPublicIcon(out);
    EXPECT_STREQ(out.c_str(), "Sword_of_Ash.png");

    // A name alone: kept in its own case, and the description builds on it.
    ASSERT_TRUE(tag->publicName.assign("item_Sword"));
    tag->getPublicName(out);
    EXPECT_STREQ(out.c_str(), "item_Sword");
    // The suffix goes onto the name as written, without "#" and without upper-casing.
    tag->getPublicDesc(out);
    EXPECT_STREQ(out.c_str(), "item_Sword_DESC");

    // Once set, the description no longer depends on the name; the icon text likewise replaces the
    // form with ".png".
    ASSERT_TRUE(tag->publicDesc.assign("item_sword_text"));
    ASSERT_TRUE(tag->publicIcon.assign("icons/sword.png"));
    tag->getPublicDesc(out);
    EXPECT_STREQ(out.c_str(), "item_sword_text");
    tag->getPublicIcon(out);
    EXPECT_STREQ(out.c_str(), "icons/sword.png");
}

TEST_F(DescriptionLibraryTest, LookupsAnswerFromTheLoadedLibraryOnly)
{
    // Before a load the lookups must give null and not fail, as callers may ask at that time.
    EXPECT_EQ(pliDescriptionTagLibrary::getCurrent(), nullptr);
    EXPECT_EQ(pliDescriptionTagLibrary::findTag("sword"), nullptr);
    EXPECT_EQ(pliDescriptionTagLibrary::findEntry("damage"), nullptr);
    EXPECT_EQ(pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit_NONE), nullptr);
    EXPECT_EQ(publicName("sword"), "#SWORD"); // the fallback needs no library

    // The two tag ids and the two entry names differ by case alone, so a search that ignored case
    // would return the wrong record. Unit 4 appears twice with different formats to show which
    // record serves.
    ASSERT_TRUE(loadLibrary({{"sword", "item_sword", nullptr, nullptr}, {"Sword", nullptr, nullptr, nullptr}},
                            {"damage", "Damage"}, {{4, "%.0f%%"}, {1, "+%.0f"}, {4, "%.1f%%"}}));

    struct Case
    {
        const char* id;
        const char* tagFound; // the public name of the tag found, null: none
    };
    // "Sword" expects "" because the tag exists but has no name, while the nulls mean that no tag
    // was found. "swor" guards against prefix matches.
    const Case tags[] = {{"sword", "item_sword"}, {"Sword", ""}, {"SWORD", nullptr},
                         {"swor", nullptr},       {"", nullptr}, {nullptr, nullptr}};
    for (const Case& c : tags)
    {
        SCOPED_TRACE(c.id ? c.id : "(null)");
        const pliDescriptionTag* tag = pliDescriptionTagLibrary::findTag(c.id);
        // EXPECT_STREQ treats null and "" as different, which the distinction in this table needs.
        EXPECT_STREQ(tag ? tag->publicName.get() : nullptr, c.tagFound);
    }

    const pliDescriptionLine* damage = pliDescriptionTagLibrary::findEntry("damage");
    ASSERT_NE(damage, nullptr);
    EXPECT_STREQ(damage->text.get(), "damage_text");
    ASSERT_NE(pliDescriptionTagLibrary::findEntry("Damage"), nullptr);
    EXPECT_STREQ(pliDescriptionTagLibrary::findEntry("Damage")->text.get(), "Damage_text");
    // "sword" is the id of a tag, not of an entry: the two kinds are searched apart.
    for (const char* name : {"DAMAGE", "dam", "sword", ""})
        EXPECT_EQ(pliDescriptionTagLibrary::findEntry(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(pliDescriptionTagLibrary::findEntry(nullptr), nullptr);

    // Two records of one unit: the first in array order serves.
    ASSERT_NE(pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit_PERCENT), nullptr);
    // The second PERCENT record, "%.1f%%", stays out of reach behind the first.
    EXPECT_STREQ(pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit_PERCENT)->format.get(), "%.0f%%");
    EXPECT_STREQ(pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit_ADD)->format.get(), "+%.0f");
    // A unit without a record gives null, so a caller has to bring its own way of printing.
    EXPECT_EQ(pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit_NONE), nullptr);

    // A reload answers from the new library only.
    ASSERT_TRUE(loadLibrary({{"shield", nullptr, nullptr, nullptr}}, {}, {}));
    EXPECT_EQ(pliDescriptionTagLibrary::findTag("sword"), nullptr);
    // Checked beside the lookups that fail, to prove that the new library is in place and the
    // nulls do not come from an empty state.
    EXPECT_NE(pliDescriptionTagLibrary::findTag("shield"), nullptr);
    EXPECT_EQ(pliDescriptionTagLibrary::findEntry("damage"), nullptr);
    EXPECT_EQ(pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit_PERCENT), nullptr);
}

// Runs each id through both forms of the lookup: getPublicName writes into a string object,
// findPublicName returns a pointer and builds in a buffer of the caller when it has to. Both must
// agree on the key.
TEST_F(DescriptionLibraryTest, DisplayNameKeysOfIdsFallBackToTheHashForm)
{
    ASSERT_TRUE(loadLibrary({{"sword", "item_sword", nullptr, nullptr}, {"axe", nullptr, nullptr, nullptr}}, {}, {}));
    // "Sword" finds no tag, as the tag is "sword", yet its fallback is upper-cased and so reads
    // the same as one built for "sword" would.
    const std::pair<const char*, const char*> cases[] = {
        {"sword", "item_sword"}, // the tag's own name
        {"axe", "#AXE"},         // a tag without a name
        {"bow_01", "#BOW_01"},   // no tag: built from the id
        {"#bow", "#BOW"},        // no second "#"
        {"Sword", "#SWORD"},     // tags are found by exact id
        {"", "untouched"},       // an empty id leaves out as it was
        {nullptr, "untouched"},
    };
    for (const auto& [id, expected] : cases)
    {
        EXPECT_EQ(publicName(id), expected) << (id ? id : "(null)");
        // The same key built in the caller's room, without a block.
        char room[16];
        const uint64_t allocations = memory().allocationCount();
        // The result may point into room, so it must be used before room goes out of scope. An
        // empty or null id gives null.
        const char* key = pliDescriptionTagLibrary::findPublicName(id, room, sizeof(room));
        EXPECT_EQ(memory().allocationCount(), allocations);
        // Null is turned into "untouched" so that one column of expected values serves both forms.
        EXPECT_EQ(key ? std::string(key) : std::string("untouched"), expected) << (id ? id : "(null)");
    }
    // A built key needs its terminator's room too; a tag's own name needs none.
    char room[5];
    EXPECT_EQ(pliDescriptionTagLibrary::findPublicName("bow_01", room, sizeof(room)), nullptr);
    // Told of 4 bytes, one too few for the terminator, the call gives null and no shortened key.
    EXPECT_EQ(pliDescriptionTagLibrary::findPublicName("axe", room, 4), nullptr);
    EXPECT_STREQ(pliDescriptionTagLibrary::findPublicName("axe", room, sizeof(room)), "#AXE");
    // One byte is enough here because the pointer leads to the tag's own name and nothing is built
    // in room.
    EXPECT_STREQ(pliDescriptionTagLibrary::findPublicName("sword", room, 1), "item_sword");
}

// An entry list may hold finished lines or ids that refer to lines in the library. resolveLine
// brings both to a line or to null, and null is a normal answer that callers must handle.
TEST_F(DescriptionLibraryTest, ResolveLineTakesLinesAsTheyStandAndLooksEntryIdsUp)
{
    auto* line = m_builder.create<pliDescriptionLine>();
    auto* named = m_builder.create<pliDescriptionLibEntry>();
    auto* byName = m_builder.create<pliDescriptionEntryId>();
    ASSERT_TRUE(byName->id.assign("damage"));
    // Neither a line nor an entry id, so there is nothing to resolve.
    auto* other = m_builder.create<pliDescriptionEntryBase>();

    // Lines need no library; entry ids do.
    EXPECT_EQ(pliDescriptionTagLibrary::resolveLine(line), line);
    // A library entry is a line by inheritance and is returned as it stands, although it has no
    // name and no library is loaded.
    EXPECT_EQ(pliDescriptionTagLibrary::resolveLine(named), named);
    EXPECT_EQ(pliDescriptionTagLibrary::resolveLine(byName), nullptr);
    EXPECT_EQ(pliDescriptionTagLibrary::resolveLine(other), nullptr);
    EXPECT_EQ(pliDescriptionTagLibrary::resolveLine(nullptr), nullptr);

    // Loading empties the builder: the entry id is made again afterwards.
    ASSERT_TRUE(loadLibrary({}, {"damage"}, {}));
    auto* later = m_builder.create<pliDescriptionEntryId>();
    ASSERT_TRUE(later->id.assign("damage"));
    const pliDescriptionLine* resolved = pliDescriptionTagLibrary::resolveLine(later);
    ASSERT_NE(resolved, nullptr);
    // The result is the library's own record and not a copy, so it is valid only as long as that
    // library stays loaded.
    EXPECT_EQ(resolved, pliDescriptionTagLibrary::findEntry("damage"));
    // The id changes after a successful lookup, and the next call must follow it: the line found
    // before is not remembered in the entry id.
    ASSERT_TRUE(later->id.assign("missing"));
    EXPECT_EQ(pliDescriptionTagLibrary::resolveLine(later), nullptr);
}
} // namespace
