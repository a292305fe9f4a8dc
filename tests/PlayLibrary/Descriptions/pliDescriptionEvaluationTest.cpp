// Description entries evaluated into lines: computed values, flags, and the
// texts in the host's language with their placeholders replaced by the
// values printed in their units.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryId.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLibEntry.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueStaticUnit.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemId.h"
#include "hostLibrarySource.h"

#include <string>

using namespace ZendelGame;

namespace
{
// Loads one tag library for all tests here and gives the host the texts its keys stand for. A test
// evaluates an entry into a pliDescriptionLineResult, which holds the line, its flags and the
// computed values, and then prints from that result. Printing needs both the loaded unit records
// and the host's texts, so a change to either in SetUp can alter the expected strings of several
// tests.
class DescriptionEvaluationTest : public ZendelTest::LibraryTest
{
protected:
    void SetUp() override
    {
        // Comes first, since the steps below use the manager and the host the base class provides.
        LibraryTest::SetUp();
        // The units leave DISTANCE out and give ANGLE a format that takes no number, for the
        // fallback cases. Among the entries, "gaps" starts with a value definition that computes
        // nothing, "bare" has neither texts nor values, and "boost" has values but no text of its
        // own.
        const char* source = R"({
          "library": "library_description_tags.zli",
          "pliDescriptionTagLibrary": {
            "descriptionUnits": [
              { "type": "PERCENT", "prefixPos": "#PLUS", "prefixNeg": "#MINUS", "suffix": "#PCT",
                "format": "%0.0f", "multiplier": 100.0 },
              { "type": "NONE", "prefixPos": "", "prefixNeg": "#MINUS", "suffix": "", "format": "%0.1f" },
              { "type": "DURATION", "prefixPos": "", "prefixNeg": "", "suffix": "#SEC", "format": "%0.1f",
                "additioner": 1.0 },
              { "type": "ANGLE", "prefixPos": "", "prefixNeg": "", "suffix": "", "format": "%s" }
            ],
            "descriptionEntries": {
              "fire": { "text": "#LINE", "values": [
                { "$type": "pliDescriptionValueStatic", "text": "#FIRE" },
                { "$type": "pliDescriptionValueStaticUnit", "value": 12.0 } ] },
              "nested": { "text": "#LINE", "values": [
                { "$type": "pliDescriptionValueStatic", "text": "#NESTED" },
                { "$type": "pliDescriptionValueStaticUnit", "value": 12.0 } ] },
              "self": { "text": "#LINE", "values": [{ "$type": "pliDescriptionValueStatic", "text": "#SELF" }] },
              "bare": { "text": "", "mainValueText": "" },
              "gaps": { "text": "#LINE", "values": [
                { "$type": "pliDescriptionValueBase" },
                { "$type": "pliDescriptionValueStaticUnit", "value": 5.0, "unit": "DURATION", "disableValue": 5.0 },
                { "$type": "pliDescriptionValueStaticUnit", "value": 5.0, "unit": "DURATION_2DECIMALS" } ] },
              "boost": { "values": [
                { "$type": "pliDescriptionValueStaticUnit", "value": 1.25, "unit": "PERCENT_MULT_ADD" },
                { "$type": "pliDescriptionValueStaticUnit", "value": 3.0, "unit": "PERCENT" } ] }
            }
          }})";
        ZendelHost::LibrarySource compiler;
        std::vector<uint8_t> file;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a library that did not compile or load.
        ASSERT_TRUE(compiler.compile(source, "tags.json", file)) << compiler.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        auto& texts = host.localization();
        texts.setText("#PLUS", u"+");
        texts.setText("#MINUS", u"-");
        texts.setText("#PCT", u"%");
        texts.setText("#SEC", u" s");
        texts.setText("#FIRE", u"fire");
        // Brings a new placeholder in with the value: "[@VALUE0]" becomes "[n@VALUE1]" and then
        // "[n12.0]".
        texts.setText("#NESTED", u"n@VALUE1");
        // Each replacement puts the same placeholder back with one more "!" behind it. After three
        // rounds the text would be "@VALUE0!!!", so the number of marks counts the replacements,
        // and the test expects exactly kMaxSubstitutions of them.
        texts.setText("#SELF", u"@VALUE0!");
        // Names value 1 before value 0, which shows that placeholders pick values by index and not
        // by their order in the text.
        texts.setText("#LINE", u"Deals @VALUE1 @VALUE0 damage");
        // Translated to itself, so that the looked-up text still holds a placeholder for the
        // substitution to replace.
        texts.setText("@VALUE0", u"@VALUE0"); // the main-value key, as the data translates it
    }

    pliDescriptionLineResult evaluate(const char* entry)
    {
        pliDescriptionLineResult result;
        // The entry is passed on unchecked: an unknown name hands evaluate a null line, which the
        // "missing" case relies on.
        pliDescriptionLibEntry::evaluate(pliDescriptionTagLibrary::findEntry(entry), m_context, result);
        return result;
    }

    static std::u16string substitute(const pliDescriptionLineResult& result, const char16_t* text)
    {
        CommonCore::zdUniString out(text);
        result.substituteValues(out);
        // c_str() may be null for an empty string, and a std::u16string must not be built from a
        // null pointer.
        return out.c_str() ? out.c_str() : u"";
    }

    static std::u16string formatted(float value, int32_t unit, const char* text = nullptr)
    {
        pliDescriptionValueResult result;
        result.m_value = value;
        result.m_unit = unit;
        result.m_text = text;
        // Starts with other content, so a format that appended to the output or left it alone
        // would show up in the comparison.
        CommonCore::zdUniString out(u"previous");
        result.format(out);
        return out.c_str() ? out.c_str() : u"";
    }

    // Left as constructed and shared by the evaluations of a test.
    pliConditionContext m_context;
};

// The scan goes from left to right and stops at the first "@" that does not start a valid
// placeholder with an existing index. What was replaced before that point stays replaced; the rest
// of the text is kept as written, later valid placeholders included.
TEST_F(DescriptionEvaluationTest, PlaceholdersAreReplacedUntilOneCannotBe)
{
    pliDescriptionLineResult fire = evaluate("fire");
    // Value 0 is the text "fire". Value 1 is 12.0 in the default unit NONE, whose format "%0.1f"
    // prints "12.0". With two values the valid indices are 0 and 1, so "@VALUE2" already ends the
    // scan.
    ASSERT_EQ(fire.getValues().getCount(), 2);
    struct Case
    {
        const char16_t* text;
        const char16_t* expected;
    };
    // The third to fifth rows stop at a missing number, at lower case and at a lone "@"; each has
    // a valid placeholder behind the stop, which must survive untouched.
    const Case cases[] = {
        {u"a @VALUE0, b @VALUE1.", u"a fire, b 12.0."},
        {u"@VALUE00", u"fire"}, // leading zeros
        {u"@VALUE b @VALUE1", u"@VALUE b @VALUE1"},
        {u"@value0 @VALUE1", u"@value0 @VALUE1"},
        {u"x @ y @VALUE0", u"x @ y @VALUE0"},
        {u"@VALUE0 @VALUE2 @VALUE1", u"fire @VALUE2 @VALUE1"}, // index equal to the count
        {u"@VALUE1@", u"12.0@"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(substitute(fire, c.text), c.expected);

    // An inserted text is scanned in turn.
    EXPECT_EQ(substitute(evaluate("nested"), u"[@VALUE0]"), u"[n12.0]");
    // A value text that leads back to its own placeholder ends after a bound.
    EXPECT_EQ(substitute(evaluate("self"), u"@VALUE0"),
              u"@VALUE0" + std::u16string(pliDescriptionLineResult::kMaxSubstitutions, u'!'));
}

// A printed value is made of a prefix chosen by sign, the number after the unit's scale and
// offset, and the suffix, with the prefix and suffix keys looked up in the host's texts.
TEST_F(DescriptionEvaluationTest, ValuesArePrintedInTheirUnits)
{
    struct Case
    {
        float value;
        int32_t unit;
        const char* text;
        const char16_t* expected;
    };
    // PERCENT turns 0.25 into 0.25 * 100 = 25 and prints "+", "25" and "%". The NONE row shows
    // that a negative number keeps its own sign behind the prefix. Without a usable unit record
    // the number appears with three decimals and no prefix or suffix. TEXT ignores the number and
    // prints the translated key; ERROR ignores it too and prints a fixed word.
    const Case cases[] = {
        {0.25f, pliLibEDecriptionValueUnit_PERCENT, nullptr, u"+25%"},
        {0.0f, pliLibEDecriptionValueUnit_PERCENT, nullptr, u"+0%"}, // zero takes the positive prefix
        {-0.5f, pliLibEDecriptionValueUnit_NONE, nullptr, u"--0.5"},
        {2.0f, pliLibEDecriptionValueUnit_DURATION, nullptr, u"3.0 s"}, // offset before scale
        {2.5f, pliLibEDecriptionValueUnit_DISTANCE, nullptr, u"2.500"}, // no record
        {90.0f, pliLibEDecriptionValueUnit_ANGLE, nullptr, u"90.000"},  // a format that is no number's
        {5.0f, pliLibEDecriptionValueUnit_TEXT, "#FIRE", u"fire"},
        {5.0f, pliLibEDecriptionValueUnit_ERROR, nullptr, u"ERROR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatted(c.value, c.unit, c.text), c.expected) << c.value << " unit " << c.unit;
}

TEST_F(DescriptionEvaluationTest, TextsAndFlagsOfEvaluatedLines)
{
    pliDescriptionLineResult fire = evaluate("fire");
    EXPECT_EQ(fire.getFlags(), 0);
    // Reused by the calls below; each successful one replaces the former content.
    CommonCore::zdUniString text;
    // The line's key gives "Deals @VALUE1 @VALUE0 damage", into which 12.0 and "fire" are then
    // put.
    ASSERT_TRUE(fire.formatText(text));
    EXPECT_EQ(std::u16string(text.c_str()), u"Deals 12.0 fire damage");
    ASSERT_TRUE(fire.formatMainValueText(text)); // the default key "@VALUE0"
    EXPECT_EQ(std::u16string(text.c_str()), u"fire");

    pliDescriptionLineResult bare = evaluate("bare");
    EXPECT_EQ(bare.getFlags(), pliDescriptionLineResult::kNoValue);
    // Tells the two outcomes for empty texts apart: an empty line text fails and leaves the output
    // alone, while an empty main-value text succeeds and clears it.
    CommonCore::zdUniString kept(u"kept");
    EXPECT_FALSE(bare.formatText(kept));
    EXPECT_EQ(std::u16string(kept.c_str()), u"kept");
    EXPECT_TRUE(bare.formatMainValueText(kept));
    EXPECT_TRUE(kept.isEmpty());

    // A definition without computation leaves no value: the disable test
    // pairs each value with the definition of its own index.
    pliDescriptionLineResult gaps = evaluate("gaps");
    // Three definitions leave two values, so the indices shift by one. Value 0, 5.0 in DURATION,
    // meets definition 0 with disable value 0 and does not match. Value 1, 5.0 in
    // DURATION_2DECIMALS, meets definition 1 with 5.0, yet raises no flag.
    ASSERT_EQ(gaps.getValues().getCount(), 2);
    EXPECT_EQ(gaps.getFlags(), 0) << "the DURATION value is paired with the base's disable value (0), not its own (5)";

    // No such entry exists, so the result has no line. Its flags are -1, which has all bits set: a
    // test for a single flag would succeed on it, so check getLine or the -1 first.
    pliDescriptionLineResult none = evaluate("missing");
    EXPECT_EQ(none.getLine(), nullptr);
    EXPECT_EQ(none.getFlags(), -1);
    EXPECT_FALSE(none.formatText(text));
    EXPECT_FALSE(none.formatMainValueText(text));
}

// Value and disable value are equal in each round and the unit alone changes, so a difference in
// the flags comes from the unit.
TEST_F(DescriptionEvaluationTest, DisableValuesCountForTheirUnitsOnly)
{
    auto* line = m_builder.create<pliDescriptionLine>();
    // The line refers to its values through an array of pointers, so the slots are created apart
    // from the value they point to.
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliDescriptionValueBase>>(1);
    auto* value = m_builder.create<pliDescriptionValueStaticUnit>();
    slots[0] = value;
    line->values.set(slots, 1);
    pliDescriptionLineResult result;
    // DURATION comes first on purpose: as one result object serves all rounds, the 0 expected
    // afterwards also shows that an evaluation replaces the flags of the previous one.
    for (auto [unit, flags] : {std::pair{pliLibEDecriptionValueUnit_DURATION, 4},
                               std::pair{pliLibEDecriptionValueUnit_DURATION_2DECIMALS, 0},
                               std::pair{pliLibEDecriptionValueUnit_2DECIMALS_ADD, 0}})
    {
        value->unit = unit;
        value->value = 7.0f;
        value->disableValue = 7.0f;
        result.evaluate(line, m_context);
        EXPECT_EQ(result.getFlags(), flags) << unit;
    }
}

// A line reached twice is listed once, whether it comes through an entry id or directly. Entries
// that resolve to no line are not merged: each keeps a result of its own.
TEST_F(DescriptionEvaluationTest, ListsKeepOneResultPerLineAndNeutralCopiesResetTheFirstValue)
{
    auto* fireId = m_builder.create<pliDescriptionEntryId>();
    ASSERT_TRUE(fireId->id.assign("fire"));
    auto* missingId = m_builder.create<pliDescriptionEntryId>();
    ASSERT_TRUE(missingId->id.assign("nothing"));
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliDescriptionEntryBase>>(5);
    slots[0] = fireId;
    // The same line that fireId resolves to, so this slot adds nothing to the list.
    slots[1] = pliDescriptionTagLibrary::findEntry("fire");
    slots[2] = missingId;
    slots[3] = missingId;
    slots[4] = pliDescriptionTagLibrary::findEntry("boost");
    CommonCore::zdLibPtrArray<pliDescriptionEntryBase> entries;
    entries.set(slots, 5);
    pliDescriptionResult list;
    pliDescriptionResult::evaluateEntries(entries, m_context, list);
    // Five slots minus the repeated fire line make four results, which puts boost at index 3
    // although it sits in slot 4.
    ASSERT_EQ(list.getCount(), 4) << "one fire line, two without line, the boost";
    EXPECT_EQ(list[0].getLine(), pliDescriptionTagLibrary::findEntry("fire"));
    EXPECT_EQ(list[1].getLine(), nullptr);
    EXPECT_EQ(list[2].getLine(), nullptr);

    // The neutral form sets boost's first value, 1.25, to 1.0 and leaves the second at 3.0.
    pliDescriptionLineResult neutral = pliDescriptionLineResult::copyAsNeutral(list[3]);
    EXPECT_EQ(neutral.getValues()[0].m_value, 1.0f);
    EXPECT_EQ(neutral.getValues()[1].m_value, 3.0f);
    EXPECT_EQ(list[3].getValues()[0].m_value, 1.25f) << "the source stays";
    // Here the first value is a text, and its neutral form is an empty one.
    pliDescriptionLineResult text = pliDescriptionLineResult::copyAsNeutral(list[0]);
    EXPECT_TRUE(text.getValues()[0].m_text.isEmpty());
}

TEST_F(DescriptionEvaluationTest, ListsAndLinesWrittenAgainKeepTheirRoom)
{
    auto* boost = pliDescriptionTagLibrary::findEntry("boost");
    auto* gaps = pliDescriptionTagLibrary::findEntry("gaps");
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliDescriptionEntryBase>>(2);
    slots[0] = boost;
    slots[1] = gaps;
    CommonCore::zdLibPtrArray<pliDescriptionEntryBase> entries;
    entries.set(slots, 2);
    // Room reserved beforehand serves the first evaluation too, and is no line.
    pliDescriptionResult reserved;
    // Room for two lines with two values each. That is enough: boost has two values, and gaps
    // leaves two of its three definitions.
    ASSERT_TRUE(reserved.reserve(2, 2));
    EXPECT_EQ(reserved.getCount(), 0);
    // Read after reserve, so the blocks reserve itself took are not counted against the
    // evaluation.
    const uint64_t beforeReserved = memory().allocationCount();
    pliDescriptionResult::evaluateEntries(entries, m_context, reserved);
    EXPECT_EQ(memory().allocationCount(), beforeReserved);
    ASSERT_EQ(reserved.getCount(), 2);
    EXPECT_EQ(reserved[1].getLine(), gaps);

    pliDescriptionResult list;
    pliDescriptionResult::evaluateEntries(entries, m_context, list);
    // Removes the lines but keeps their storage, including the room for values inside each line,
    // which the next evaluation fills again.
    list.clear();
    EXPECT_EQ(list.getCount(), 0);
    const uint64_t allocations = memory().allocationCount();
    pliDescriptionResult::evaluateEntries(entries, m_context, list);
    EXPECT_EQ(memory().allocationCount(), allocations) << "the lines and values of the first evaluation serve";
    ASSERT_EQ(list.getCount(), 2);
    EXPECT_EQ(list[0].getLine(), boost);
    ASSERT_EQ(list[0].getValues().getCount(), 2);
    EXPECT_EQ(list[0].getValues()[0].m_value, 1.25f);
    EXPECT_EQ(list[1].getLine(), gaps);
    EXPECT_EQ(list[1].getValues().getCount(), 2) << "the value without computation leaves none";

    // A line written over one with room, a value's text included; the
    // neutral form resets the copy only.
    const pliDescriptionLineResult fire = evaluate("fire");
    pliDescriptionLineResult line;
    ASSERT_TRUE(line.assignFrom(fire));
    // Overwrites fire with a line whose values carry no text. The assignment of fire further down
    // must still find room for "#FIRE" without a new block, so the text's storage has to survive
    // this step.
    ASSERT_TRUE(line.assignAsNeutral(list[0]));
    EXPECT_EQ(line.getValues()[0].m_value, 1.0f);
    EXPECT_EQ(list[0].getValues()[0].m_value, 1.25f);
    // By now the line has held fire once, so it has had room for all that fire needs.
    const uint64_t before = memory().allocationCount();
    ASSERT_TRUE(line.assignFrom(fire));
    EXPECT_EQ(memory().allocationCount(), before);
    EXPECT_EQ(line.getLine(), fire.getLine());
    EXPECT_EQ(line.getFlags(), fire.getFlags());
    ASSERT_EQ(line.getValues().getCount(), 2);
    EXPECT_STREQ(line.getValues()[0].m_text.c_str(), "#FIRE");
    EXPECT_EQ(line.getValues()[1].m_value, 12.0f);
    // Leads to the same state as evaluating a missing entry: no line, flags -1 and no values.
    line.reset();
    EXPECT_EQ(line.getLine(), nullptr);
    EXPECT_EQ(line.getFlags(), -1);
    EXPECT_TRUE(line.getValues().isEmpty());
}
} // namespace

namespace
{
TEST_F(DescriptionEvaluationTest, AnItemDescribesItsEquipmentPartsOnly)
{
    // Gives an item a list with a single entry. It takes the base type, so it serves the plain
    // item and the equipment item alike.
    auto entriesOf = [this](pliItemDesc* item, const char* entry)
    {
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliDescriptionEntryBase>>(1);
        slots[0] = pliDescriptionTagLibrary::findEntry(entry);
        item->descEntries.set(slots, 1);
    };
    auto* gem = m_builder.create<pliItemDesc>();
    entriesOf(gem, "fire");
    auto* sword = m_builder.create<pliEquipmentItemDesc>();
    entriesOf(sword, "boost");
    // The gem becomes part 0 and the sword is added behind it, so the part that must be left out
    // comes first.
    pliItemId id(gem);
    id.addPart(sword);
    pliDescriptionResult list;
    // The gem's "fire" entry is skipped because its description is a plain pliItemDesc; the
    // sword's "boost" entry is the one collected.
    id.collectDescriptions(m_context, list);
    ASSERT_EQ(list.getCount(), 1);
    EXPECT_EQ(list[0].getLine(), pliDescriptionTagLibrary::findEntry("boost"));
    EXPECT_EQ(id.getPart(0), gem) << "the identifier is not changed";
}
} // namespace
