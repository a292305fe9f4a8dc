// Item identifiers: parsing '#'-joined texts against the loaded item library,
// building the text form back, and moving between the resolved and textual
// forms as an inventory's save and load do.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/Items/pliItemId.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class ItemIdTest : public ZendelTest::LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        const char* ids[] = {"sword", "hilt_gold", "tip_iron", "gem", "Sword"};
        auto* library = m_builder.create<pliItemLibrary>();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(5);
        for (uint32_t i = 0; i < 5; ++i)
        {
            auto* item = m_builder.create<pliItemDesc>();
            item->id.setName(m_builder.text(ids[i]));
            slots[i] = item;
        }
        library->items.getArray().set(slots, 5);
        ASSERT_TRUE(library->items.rebuild());
        ASSERT_TRUE(load(library, "library_item.zli"));
    }

    static const pliItemDesc* item(const char* id) { return pliItemLibrary::findItem(id); }

    // The text form, which a save writes from a stack room: both agree.
    static std::string text(const pliItemId& id)
    {
        CommonCore::zdString out;
        id.buildText(out);
        char room[pliItemId::kTextRoom];
        EXPECT_TRUE(id.storeText(room, sizeof room));
        EXPECT_STREQ(room, out.c_str());
        return out.c_str();
    }

    // The stored text, "" when empty.
    static std::string stored(const pliItemId& id)
    {
        const char* t = id.getText().c_str();
        return t ? t : "";
    }

    static std::vector<const pliItemDesc*> parts(const pliItemId& id)
    {
        return {id.getPart(0), id.getPart(1), id.getPart(2), id.getPart(3)};
    }
};

TEST_F(ItemIdTest, ATextFormLongerThanTheRoomLeavesItEmpty)
{
    pliItemId id("sword#gem");
    ASSERT_EQ(id.getKind(), pliItemId::RESOLVED);
    char room[12] = "stale";
    EXPECT_TRUE(id.storeText(room, 12)) << "sword#gem## and its end";
    EXPECT_STREQ(room, "sword#gem##");
    EXPECT_FALSE(id.storeText(room, 11));
    EXPECT_STREQ(room, "");
}

TEST_F(ItemIdTest, TextsParseIntoPartsAndBuildBackWithThreeSeparators)
{
    const pliItemDesc* sword = item("sword");
    const pliItemDesc* hilt = item("hilt_gold");
    const pliItemDesc* tip = item("tip_iron");
    const pliItemDesc* gem = item("gem");
    ASSERT_TRUE(sword && hilt && tip && gem);

    struct Case
    {
        const char* text;
        uint32_t kind;
        std::vector<const pliItemDesc*> parts;
        const char* built; // the text form of the parts
    };
    const Case cases[] = {
        {"sword", pliItemId::RESOLVED, {sword, nullptr, nullptr, nullptr}, "sword###"},
        {"sword#hilt_gold#tip_iron#gem", pliItemId::RESOLVED, {sword, hilt, tip, gem}, "sword#hilt_gold#tip_iron#gem"},
        {"#hilt_gold", pliItemId::RESOLVED, {nullptr, hilt, nullptr, nullptr}, "#hilt_gold##"},
        {"sword##tip_iron", pliItemId::RESOLVED, {sword, nullptr, tip, nullptr}, "sword##tip_iron#"},
        {"sword#", pliItemId::RESOLVED, {sword, nullptr, nullptr, nullptr}, "sword###"}, // a final '#' opens nothing
        {"####", pliItemId::RESOLVED, {nullptr, nullptr, nullptr, nullptr}, "###"},
        // Fields after the fourth are not looked up, so an unknown fifth is no failure.
        {"sword#gem#gem#gem#unknown", pliItemId::RESOLVED, {sword, gem, gem, gem}, "sword#gem#gem#gem"},
        // An unknown id fails the parse; the other fields are still looked up.
        {"sword#nothing", pliItemId::TEXTUAL, {sword, nullptr, nullptr, nullptr}, "sword###"},
        {"nothing#gem", pliItemId::TEXTUAL, {nullptr, gem, nullptr, nullptr}, "#gem##"},
        {"SWORD", pliItemId::TEXTUAL, {nullptr, nullptr, nullptr, nullptr}, "###"}, // ids are case-sensitive
        {"", pliItemId::TEXTUAL, {nullptr, nullptr, nullptr, nullptr}, "###"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        pliItemId id(c.text);
        EXPECT_EQ(id.getKind(), c.kind);
        EXPECT_EQ(parts(id), c.parts);
        EXPECT_EQ(text(id), c.built);
        // A textual identifier keeps its text; a resolved one keeps none.
        EXPECT_EQ(stored(id), std::string(c.kind == pliItemId::TEXTUAL ? c.text : ""));
    }

    pliItemId none(static_cast<const char*>(nullptr));
    EXPECT_EQ(none.getKind(), uint32_t(pliItemId::TEXTUAL));
    EXPECT_EQ(none.getIdText(), nullptr);
}

TEST_F(ItemIdTest, PartsAreAddedInOrderAndComparedByPointer)
{
    pliItemId built;
    EXPECT_EQ(built.getKind(), uint32_t(pliItemId::EMPTY));
    EXPECT_EQ(pliItemId::getPartCount(), 4u);
    built.addPart(item("sword"));
    built.addPart(item("hilt_gold"));
    EXPECT_EQ(built.getKind(), uint32_t(pliItemId::EMPTY)); // addPart leaves the kind alone
    EXPECT_TRUE(built.hasSameParts(pliItemId("sword#hilt_gold")));
    EXPECT_FALSE(built.hasSameParts(pliItemId("sword")));
    built.addPart(item("gem"));
    built.addPart(item("gem"));
    built.addPart(item("tip_iron")); // full: nothing changes
    EXPECT_EQ(text(built), "sword#hilt_gold#gem#gem");
    EXPECT_EQ(built.getPart(4), nullptr);
    EXPECT_EQ(built.getPart(uint32_t(-1)), nullptr);

    // A failed parse still compares equal to the identifier of what it found.
    pliItemId partial("sword#nothing");
    EXPECT_TRUE(partial.hasSameParts(pliItemId(item("sword"))));
    EXPECT_STREQ(partial.getIdText(), "sword#nothing");
    EXPECT_STREQ(pliItemId(item("sword")).getIdText(), "sword");
    EXPECT_EQ(pliItemId("#gem").getIdText(), nullptr); // part 0 is empty

    built.clear();
    EXPECT_EQ(built.getKind(), uint32_t(pliItemId::EMPTY));
    EXPECT_EQ(parts(built), parts(pliItemId()));
}

TEST_F(ItemIdTest, SaveAndLoadRoundTripsThroughTheTextualForm)
{
    pliItemId id("sword#hilt_gold");
    ASSERT_EQ(id.getKind(), uint32_t(pliItemId::RESOLVED));
    pliItemId original(id);

    // Writing: textual, parts emptied, the text holding them, built in one
    // block (a save writes every item of the party).
    const uint64_t allocations = memory().allocationCount();
    id.makeTextual();
    EXPECT_EQ(memory().allocationCount(), allocations + 1);
    EXPECT_EQ(id.getKind(), uint32_t(pliItemId::TEXTUAL));
    EXPECT_EQ(parts(id), parts(pliItemId()));
    EXPECT_EQ(stored(id), std::string("sword#hilt_gold##"));
    EXPECT_STREQ(id.getIdText(), "sword#hilt_gold##");
    id.makeTextual(); // already textual: unchanged
    EXPECT_EQ(stored(id), std::string("sword#hilt_gold##"));
    // The wide text form comes from the parts, not from the stored text.
    CommonCore::zdUniString wide;
    id.toUniString(wide);
    CommonCore::zdString narrow;
    CommonCore::zdStringUtil::fromUniString(wide.c_str(), narrow);
    EXPECT_STREQ(narrow.c_str(), "###");

    // Reading back: the same parts, no text.
    id.resolve();
    EXPECT_EQ(id.getKind(), uint32_t(pliItemId::RESOLVED));
    EXPECT_TRUE(id.hasSameParts(original));
    EXPECT_TRUE(id.getText().isEmpty());
    id.toUniString(wide);
    CommonCore::zdStringUtil::fromUniString(wide.c_str(), narrow);
    EXPECT_STREQ(narrow.c_str(), "sword#hilt_gold##");

    // A text whose id the library lacks stays textual with the same text, so
    // saving it again writes it unchanged.
    pliItemId lost("sword#retired_item");
    lost.makeTextual();
    lost.resolve();
    EXPECT_EQ(lost.getKind(), uint32_t(pliItemId::TEXTUAL));
    EXPECT_EQ(stored(lost), std::string("sword#retired_item"));

    // An empty identifier: textual "###", which resolves to four empty parts.
    pliItemId empty;
    empty.makeTextual();
    EXPECT_EQ(stored(empty), std::string("###"));
    empty.resolve();
    EXPECT_EQ(empty.getKind(), uint32_t(pliItemId::RESOLVED));
    // Resolving an empty identifier parses an empty text and fails.
    pliItemId blank;
    blank.resolve();
    EXPECT_EQ(blank.getKind(), uint32_t(pliItemId::TEXTUAL));
    EXPECT_TRUE(blank.getText().isEmpty());
}

TEST_F(ItemIdTest, SetTextKeepsTheStoredTextOnSuccessAndReplacesItOnFailure)
{
    pliItemId id("old#nothing");
    ASSERT_EQ(id.getKind(), uint32_t(pliItemId::TEXTUAL));
    id.setText("gem");
    EXPECT_EQ(id.getKind(), uint32_t(pliItemId::RESOLVED));
    EXPECT_EQ(id.getPart(0), item("gem"));
    EXPECT_EQ(stored(id), std::string("old#nothing")); // left as it was

    id.setText("gem#missing");
    EXPECT_EQ(id.getKind(), uint32_t(pliItemId::TEXTUAL));
    EXPECT_EQ(stored(id), std::string("gem#missing"));
    id.setText(id.getText().c_str()); // its own text
    EXPECT_EQ(stored(id), std::string("gem#missing"));

    // The copy takes the text only when there is one.
    pliItemId copy(id);
    EXPECT_EQ(copy.getKind(), uint32_t(pliItemId::TEXTUAL));
    EXPECT_EQ(stored(copy), std::string("gem#missing"));
    EXPECT_TRUE(copy.hasSameParts(id));
}

TEST_F(ItemIdTest, NothingResolvesWithoutAnItemLibrary)
{
    m_manager->unloadAll();
    pliItemId id("sword");
    EXPECT_EQ(id.getKind(), uint32_t(pliItemId::TEXTUAL));
    EXPECT_EQ(id.getPart(0), nullptr);
    EXPECT_STREQ(id.getIdText(), "sword");
    id.makeTextual(); // textual: left alone
    EXPECT_EQ(stored(id), std::string("sword"));
}
} // namespace
