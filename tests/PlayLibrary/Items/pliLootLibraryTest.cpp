// The loot and information-message libraries: types and defaults, lookups by
// id, and the reward text that quests show for a loot.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"
#include "Play/PlayLibrary/Items/pliLootSettings.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;

// None of these types has a parent, so there is no column for it and the loop expects null for
// each row. Tags may repeat, as pliLoot and pliLootId show, so a type is looked up by its name,
// which does tell them apart.
TEST(LootAndInfoMessageTypes, AreRegisteredWithTheirNamesTagsAndSizes)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
    };
    const Row rows[] = {
        {pliLootLibrary::getStaticMetadata(), "pliLootLibrary", "pliLootLibrary", 36, true},
        {pliLoot::getStaticMetadata(), "pliLoot", "loot", 44, true},
        {pliLootItem::getStaticMetadata(), "pliLootItem", "lootItem", 16, true},
        {pliLootSettings::getStaticMetadata(), "pliLootSettings", "lootSettings", 8, false},
        {pliLootId::getStaticMetadata(), "pliLootId", "loot", 4, false}, // the same tag as pliLoot
        {pliInfoMessageLibrary::getStaticMetadata(), "pliInfoMessageLibrary", "pliInfoMessageLibrary", 36, true},
        {pliInfoMessage::getStaticMetadata(), "pliInfoMessage", "infoMessage", 84, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), nullptr);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

class LootLibraryTest : public ZendelTest::LibraryTest
{
protected:
    struct LootItemRow
    {
        const char* id;
        uint32_t count;
        // Rows that leave the chance out get 100, the same value a new pliLootItem starts with, so
        // they behave like records whose chance was never touched.
        uint32_t chance = 100;
    };
    struct LootRow
    {
        const char* id;
        uint32_t experience;
        uint32_t gold;
        std::vector<LootItemRow> items;
    };

    // Works from the inside out: the items of a loot are filled and set on it before the loots
    // themselves are attached and rebuilt. Only the loots are rebuilt, since they are found by id;
    // the items of a loot are a plain list, where the same id may appear twice.
    bool loadLoots(const std::vector<LootRow>& rows)
    {
        auto* library = m_builder.create<pliLootLibrary>();
        auto* loots = m_builder.createArray<pliLoot>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            loots[i].id.setName(m_builder.text(rows[i].id));
            loots[i].experience = rows[i].experience;
            loots[i].gold = rows[i].gold;
            // A loot without items goes the same way with a count of 0, and its lootItemSet is
            // then set with no elements.
            auto* items = m_builder.createArray<pliLootItem>(uint32_t(rows[i].items.size()));
            for (size_t k = 0; k < rows[i].items.size(); ++k)
            {
                EXPECT_TRUE(items[k].id.assign(rows[i].items[k].id));
                items[k].count = rows[i].items[k].count;
                items[k].chance = rows[i].items[k].chance;
            }
            loots[i].lootItemSet.set(items, uint32_t(rows[i].items.size()));
        }
        library->loots.getArray().set(loots, uint32_t(rows.size()));
        EXPECT_TRUE(library->loots.rebuild());
        return load(library, "library_loots.zli");
    }

    // Items {id, tag id} and their description tags {tag id, public name}.
    bool loadItemsAndTags()
    {
        auto* tags = m_builder.create<pliDescriptionTagLibrary>();
        auto* tagRecords = m_builder.createArray<pliDescriptionTag>(1);
        tagRecords[0].idDescTag.setName(m_builder.text("sword"));
        EXPECT_TRUE(tagRecords[0].publicName.assign("item_sword"));
        tags->descriptionTags.getArray().set(tagRecords, 1);
        EXPECT_TRUE(tags->descriptionTags.rebuild());
        // Stops here if the tags fail to load, so the caller's assertion reports it before any
        // reward text is compared.
        if (!load(tags, "library_description_tags.zli"))
            return false;

        auto* items = m_builder.create<pliItemLibrary>();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(2);
        // No idDescTag is set on these items, so each one is looked up in the tags by its own id.
        // "sword" has a tag there and "potion" has none, which gives the reward text both cases.
        const char* ids[] = {"sword", "potion"};
        for (uint32_t i = 0; i < 2; ++i)
        {
            auto* item = m_builder.create<pliItemDesc>();
            item->id.setName(m_builder.text(ids[i]));
            slots[i] = item;
        }
        items->items.getArray().set(slots, 2);
        EXPECT_TRUE(items->items.rebuild());
        return load(items, "library_item.zli");
    }

    static std::string narrow(const CommonCore::zdUniString& text)
    {
        CommonCore::zdString out;
        CommonCore::zdStringUtil::fromUniString(text.c_str(), out);
        // The converted string may hold a null pointer, and building a std::string from null is
        // undefined, so null is turned into an empty text.
        return out.c_str() ? out.c_str() : "";
    }

    std::string lootText(const char* id)
    {
        // The output starts with old text on purpose. An expected "" then proves that
        // buildLootText clears what was there, also for an id that is unknown or null.
        CommonCore::zdUniString out(u"previous");
        pliLootLibrary::buildLootText(id, out);
        return narrow(out);
    }
};

TEST_F(LootLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* loot = m_builder.create<pliLoot>();
    EXPECT_EQ(loot->getId(), nullptr);
    EXPECT_EQ(uint32_t(loot->experience), 0u);
    EXPECT_EQ(uint32_t(loot->gold), 0u);
    EXPECT_TRUE(loot->lootItemSet.isEmpty());
    EXPECT_TRUE(bool(loot->display));
    auto* item = m_builder.create<pliLootItem>();
    EXPECT_TRUE(item->id.isNull());
    EXPECT_EQ(uint32_t(item->count), 1u);
    EXPECT_EQ(uint32_t(item->chance), 100u);
    EXPECT_TRUE(m_builder.create<pliLootSettings>()->loots.isEmpty());
    EXPECT_TRUE(m_builder.create<pliLootId>()->lootId.isNull());

    auto* message = m_builder.create<pliInfoMessage>();
    EXPECT_EQ(message->type.m_value, 0);
    // Unset fields are checked in two ways here: title must be null, while description must read
    // as an empty string.
    EXPECT_TRUE(message->title.isNull());
    EXPECT_STREQ(message->description.get(), "");
    EXPECT_EQ(message->usage.m_value, 0);
    EXPECT_EQ(message->onEvent.m_value, 0);
    EXPECT_EQ(message->closeOnEvent.m_value, 0);
    // These text fields share the empty default and are checked through their addresses in one
    // loop. guiVisual is left out because it starts as "quick_info".
    for (const CommonCore::zdLibString* text : {&message->onEvent_param, &message->quest, &message->closeOnEvent_param,
                                                &message->gui, &message->className, &message->popup})
        EXPECT_STREQ(text->get(), "");
    EXPECT_STREQ(message->guiVisual.get(), "quick_info");
    EXPECT_EQ(float(message->closeTimer), -1.0f);
    EXPECT_EQ(float(message->minDispTime), 5.0f);
}

TEST_F(LootLibraryTest, LootsAndMessagesAreFoundByExactIdInTheLoadedLibraryOnly)
{
    EXPECT_EQ(pliLootLibrary::getCurrentLibrary(), nullptr);
    EXPECT_EQ(pliLootLibrary::findLoot("loot_wolf"), nullptr);
    EXPECT_EQ(pliInfoMessageLibrary::findInfoMessage("infomessage_quests_new_step"), nullptr);

    // The two ids differ only in case and carry different experience, 10 and 20, so the lookups
    // below show that the right record was found and not just some record.
    ASSERT_TRUE(loadLoots({{"loot_wolf", 10, 2, {{"fur", 1}}}, {"Loot_Wolf", 20, 0, {}}}));
    const pliLoot* wolf = pliLootLibrary::findLoot("loot_wolf");
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(uint32_t(wolf->experience), 10u);
    ASSERT_EQ(wolf->lootItemSet.getCount(), 1u);
    EXPECT_STREQ(wolf->lootItemSet[0].id.get(), "fur");
    // The nested item must report its own type after loading, which shows that records inside an
    // array are restored as well as the loot that holds them.
    EXPECT_EQ(wolf->lootItemSet[0].getMetadata(), pliLootItem::getStaticMetadata());
    ASSERT_NE(pliLootLibrary::findLoot("Loot_Wolf"), nullptr);
    EXPECT_EQ(uint32_t(pliLootLibrary::findLoot("Loot_Wolf")->experience), 20u);
    // "fur" is the id of an item inside loot_wolf. It must not be found, since only the loots
    // themselves are searched.
    for (const char* id : {"LOOT_WOLF", "loot_wol", "", "fur"})
        EXPECT_EQ(pliLootLibrary::findLoot(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(pliLootLibrary::findLoot(nullptr), nullptr);

    auto* library = m_builder.create<pliInfoMessageLibrary>();
    auto* messages = m_builder.createArray<pliInfoMessage>(2);
    messages[0].id.setName(m_builder.text("infomessage_quests_new_step"));
    messages[0].type = pliLibEInfoMessageType_QUICK_INFO;
    EXPECT_TRUE(messages[0].title.assign("#GUI_NEW_STEP"));
    // Only the id is set on the second message, so it checks that a record otherwise left at its
    // defaults can still be found.
    messages[1].id.setName(m_builder.text("tutorial_move"));
    library->infoMessages.getArray().set(messages, 2);
    ASSERT_TRUE(library->infoMessages.rebuild());
    ASSERT_TRUE(load(library, "library_infomessage.zli"));

    const pliInfoMessage* step = pliInfoMessageLibrary::findInfoMessage("infomessage_quests_new_step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->type.get(), pliLibEInfoMessageType_QUICK_INFO);
    EXPECT_STREQ(step->title.get(), "#GUI_NEW_STEP");
    // Never assigned above, so this is the default text, kept through storing and loading.
    EXPECT_STREQ(step->guiVisual.get(), "quick_info");
    EXPECT_NE(pliInfoMessageLibrary::findInfoMessage("tutorial_move"), nullptr);
    // "loot_wolf" names a loot in the library loaded before. The two libraries keep their ids
    // apart, so it must not answer as a message.
    for (const char* id : {"InfoMessage_Quests_New_Step", "tutorial", "", "loot_wolf"})
        EXPECT_EQ(pliInfoMessageLibrary::findInfoMessage(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(pliInfoMessageLibrary::findInfoMessage(nullptr), nullptr);
}

TEST_F(LootLibraryTest, RewardTextsListExperienceItemsAndGoldInThatOrder)
{
    // The experience is put in place of @VALUE1, so 50 gives "+50 XP". The sword's line uses the
    // text found under its tag's public name, "item_sword".
    host.localization().setText("#GUI_QUICK_INFO_XP_GAINED", "+@VALUE1 XP");
    host.localization().setText("#GUI_QUICK_INFO_LOOT_GOLD", "Gold");
    host.localization().setText("item_sword", "Sword");
    ASSERT_TRUE(loadItemsAndTags());
    // Items, tags and texts are already there at this point, so the empty result is due to the
    // loot library alone.
    EXPECT_EQ(lootText("loot_boss"), ""); // no loot library yet

    ASSERT_TRUE(loadLoots({
        {"loot_boss", 50, 10, {{"sword", 2}, {"item_gold", 5}}},
        {"loot_empty", 0, 0, {}},
        {"loot_purse", 0, 0, {{"item_gold", 3}, {"item_gold", 4, 10}}},
        {"loot_rare", 0, 0, {{"sword", 3, 5}}}, // listed with its full count whatever the chance
        {"loot_odd", 0, 0, {{"ITEM_GOLD", 1}, {"potion", 1}, {"unknown", 2}}},
        {"loot_xp", 7, 0, {}},
    }));

    // For loot_boss the experience comes first, then "Sword (2)", and the gold last as one sum: 10
    // from the loot and 5 from its "item_gold" entry make 15. For loot_purse it is 0 + 3 + 4 = 7,
    // the second entry counting in full despite its chance of 10. Experience or gold of zero gets
    // no line, and every line, the last included, ends in a line break.
    const std::pair<const char*, const char*> cases[] = {
        {"loot_boss", "+50 XP\nSword (2)\nGold : 15\n"},
        {"loot_empty", ""},
        {"loot_purse", "Gold : 7\n"},
        {"loot_rare", "Sword (3)\n"},
        // "ITEM_GOLD" is an ordinary id; an item without a tag or not in the
        // library still gets its line, named by whatever the host answers.
        {"loot_odd", "@NULL (1)\n@NULL (1)\n@NULL (2)\n"},
        {"loot_xp", "+7 XP\n"},
        {"loot_missing", ""},
    };
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(lootText(id), expected) << id;
    EXPECT_EQ(lootText(nullptr), "");

    // An attached text is not touched.
    char16_t buffer[16] = u"kept";
    // The string works on the buffer itself, so anything written to it would show up there.
    // loot_boss is used because its text is not empty: an unchanged buffer then means that the
    // write was refused, not that there was nothing to write.
    CommonCore::zdUniString attached(buffer, true, sizeof(buffer));
    pliLootLibrary::buildLootText("loot_boss", attached);
    EXPECT_EQ(std::u16string(buffer), u"kept");
}
} // namespace
