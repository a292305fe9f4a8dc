// The sample data as one game: with every sample library loaded, each name
// that a record uses to reach a record of another library (an effect, a skill,
// an action, a quest element, an actor, a behaviour, a skill-tree set or item, an item or
// recipe, a loot, an equipment set, a description tag or entry) is found by
// the game's own lookup of that library, and the records the game reaches by
// index or id are where it looks.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLibEntry.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"
#include "Play/PlayLibrary/Quests/pliDiaryLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "Play/PlayLibrary/Items/pliItemId.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeLibrary.h"
#include "hostLibrarySource.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace ZendelGame;
using Json = nlohmann::ordered_json;

namespace ZendelTest
{
namespace
{
struct Reference
{
    std::string kind; // what the name designates
    std::string name;
    std::string source;
};

// The names of a parsed source that designate records of other libraries,
// by the field that holds them.
void collectReferences(const Json& value, const std::string& source, std::vector<Reference>& out)
{
    static const std::map<std::string, std::string> kFields = {
        {"id_effect", "effect"},     {"id_skill", "skill"},      {"associatedSkillId", "skill"},
        {"fallbackSkill", "skill"},  {"id_action", "action"},    {"fromAction", "action"},
        {"toAction", "action"},      {"quest", "quest element"}, {"charName", "actor"},
        {"characterTag", "actor"},   {"actorName", "actor"},     {"idSkill", "skill"},
        {"itemId", "item"},          {"lootId", "loot"},         {"idDescTag", "description tag"},
        {"libEntryId", "behaviour"}, {"followedActor", "actor"},
    };
    // Fields whose records name by "id" what the field says.
    static const std::map<std::string, std::string> kIdLists = {
        {"lootItemSet", "item"},
        {"compatibleRecipes", "recipe"},
        {"cyclingSets", "equipment set"},
    };
    static const std::map<std::string, std::string> kIdRecords = {
        {"defaultSet", "equipment set"},
        {"nakedSet", "equipment set"},
    };
    static const std::map<std::string, std::string> kIdsByType = {
        {"itemResult", "item"},
        {"resultsFromRecipe", "recipe"},
        {"line_id", "description entry"},
    };
    if (value.is_array())
    {
        for (const Json& item : value)
            collectReferences(item, source, out);
        return;
    }
    if (!value.is_object())
        return;
    for (const auto& [key, field] : value.items())
    {
        auto kind = kFields.find(key);
        // A transition's side may be a word instead of an action's name.
        const bool word = (key == "fromAction" || key == "toAction") && field.is_string() &&
                          (field == "THIS" || field == "IDLE" || field == "DEFAULT");
        if (kind != kFields.end() && field.is_string() && !field.get<std::string>().empty() && !word)
            out.push_back({kind->second, field.get<std::string>(), source});
        if (key == "stances")
            for (const Json& stance : field)
                for (const Json& action : stance.value("actions", Json::array()))
                    out.push_back({"action", action.value("name", ""), source});
        if (auto list = kIdLists.find(key); list != kIdLists.end())
            for (const Json& record : field)
                if (record.value("id", "") != "item_gold") // gold, not an item
                    out.push_back({list->second, record.value("id", ""), source});
        if (auto record = kIdRecords.find(key); record != kIdRecords.end() && field.is_object())
            out.push_back({record->second, field.value("id", ""), source});
        // An equipment set's entries are item ids, joined by '#' with the
        // upgrades crafted onto the item.
        if (key == "sets" && source == "library_equipment.json")
            for (const auto& [name, set] : field.items())
                for (const Json& entry : set.value("items", Json::array()))
                    out.push_back({"item id", entry.value("id", ""), source});
        if (key == "gameActors")
            for (const auto& [tag, actor] : field.items())
                if (actor.contains("skillTreeId"))
                    out.push_back({"skill-tree set of", tag, source});
        collectReferences(field, source, out);
    }
    if (auto kind = kIdsByType.find(value.value("$type", "")); kind != kIdsByType.end())
        out.push_back({kind->second, value.value("id", ""), source});
    // A recipe names the items it consumes and the one it makes.
    if (value.value("$type", "") == "recipe")
    {
        for (const Json& ingredient : value.value("ingredients", Json::array()))
            out.push_back({"item", ingredient.value("id", ""), source});
        out.push_back({"item", value.value("result", Json::object()).value("id", ""), source});
    }
    // A codex entry unlocked by an event names what the event carries.
    // (Info messages give their event by number.)
    const auto onEvent = value.find("onEvent");
    const std::string event = onEvent != value.end() && onEvent->is_string() ? onEvent->get<std::string>() : "";
    if (event == "CHAR_FIGHT_ENGAGED")
        out.push_back({"actor", value.value("onEvent_param", ""), source});
    else if (event == "SKILL_UNLOCKED")
        out.push_back({"skill-tree item", value.value("onEvent_param", ""), source});
    else if (event == "NEW_ITEMS")
        out.push_back({"item", value.value("onEvent_param", ""), source});
}

bool resolves(const Reference& reference)
{
    static const std::map<std::string, std::function<bool(const char*)>> kLookups = {
        {"effect", [](const char* n) { return pliEffectLibrary::findEntry(n) != nullptr; }},
        {"skill", [](const char* n) { return pliSkillLibrary::findSkill(n) != nullptr; }},
        {"action", [](const char* n) { return pliActionLibrary::findAction(n) != nullptr; }},
        {"quest element", [](const char* n) { return pliQuestLibrary::findQuestElement(n) != nullptr; }},
        {"actor", [](const char* n) { return pliGameActor::findByName(n) != nullptr; }},
        {"behaviour", [](const char* n) { return pliBehaviourLibrary::findBehaviour(n) != nullptr; }},
        {"skill-tree item", [](const char* n) { return pliSkillTreeLibrary::findItem(n) != nullptr; }},
        {"item", [](const char* n) { return pliItemLibrary::findItem(n) != nullptr; }},
        {"recipe", [](const char* n) { return pliCraftRecipeItem::findRecipe(n) != nullptr; }},
        {"item id", [](const char* n) { return pliItemId(n).getKind() == pliItemId::RESOLVED; }},
        {"loot", [](const char* n) { return pliLootLibrary::findLoot(n) != nullptr; }},
        {"equipment set", [](const char* n) { return pliEquipmentLibrary::findSet(n) != nullptr; }},
        {"description tag", [](const char* n) { return pliDescriptionTagLibrary::findTag(n) != nullptr; }},
        {"description entry", [](const char* n) { return pliDescriptionTagLibrary::findEntry(n) != nullptr; }},
        {"skill-tree set of",
         [](const char* n)
         {
             const pliGameActor* actor = pliGameActor::findByName(n);
             return actor && actor->isKindOf(pliCharacter::getStaticMetadata()) &&
                    pliSkillTreeLibrary::findCharacter(static_cast<const pliCharacter*>(actor)) != nullptr;
         }},
    };
    return kLookups.at(reference.kind)(reference.name.c_str());
}

using SampleDataTest = LibraryTest;

TEST_F(SampleDataTest, EveryNameALibraryUsesForARecordOfAnotherIsFoundByTheGamesLookup)
{
    std::vector<Reference> references;
    for (const auto& entry : std::filesystem::directory_iterator(ZENDEL_DATA_SOURCES))
    {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        const std::string name = entry.path().filename().string();
        ASSERT_TRUE(source.compile(text.str(), name, file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size()))) << name;
        collectReferences(Json::parse(text.str(), nullptr, true, true), name, references);
    }
    // The data does link its libraries.
    std::map<std::string, int> kinds;
    for (const Reference& reference : references)
    {
        ++kinds[reference.kind];
        EXPECT_TRUE(resolves(reference)) << reference.source << ": no " << reference.kind << " '" << reference.name
                                         << "'";
    }
    for (const char* kind :
         {"effect", "skill", "action", "quest element", "actor", "skill-tree set of", "skill-tree item", "item",
          "recipe", "item id", "loot", "equipment set", "description tag", "description entry", "behaviour"})
        EXPECT_GT(kinds[kind], 0) << kind;

    // Lookups the game makes by names of its own.
    EXPECT_NE(pliEffectLibrary::findEntry(pliEffect::getImpactSecondaryEffectsName()), nullptr);
    // The quick infos the quest log, the experience and the inventory post
    // are queued only when their message is of type 1.
    for (const char* id :
         {"infomessage_quests_new_quest", "infomessage_quests_new_step", "infomessage_quests_success_step",
          "infomessage_quests_fail_step", "infomessage_quests_success_quest", "infomessage_quests_update_counter",
          "quickinfo_xp_gained", "quickinfo_loot_added", "quickinfo_level_up", "quickinfo_level_up_skills"})
    {
        const pliInfoMessage* message = pliInfoMessageLibrary::findInfoMessage(id);
        ASSERT_NE(message, nullptr) << id;
        EXPECT_EQ(message->type.m_value, pliLibEInfoMessageType_QUICK_INFO) << id;
    }
    // Every item is named on screen: its tag (idDescTag, or its own id) exists.
    const pliItemLibrary* items = pliItemLibrary::getCurrent();
    ASSERT_NE(items, nullptr);
    for (uint32_t i = 0; i < items->items.getArray().getCount(); ++i)
        EXPECT_NE(pliItemDesc::getPublicNameKey(items->items.elementAt(i)), nullptr)
            << items->items.elementAt(i)->getId();
    // A main-hand weapon finds its left-hand variant by the id the game makes.
    const pliEquipmentItemDesc* leftSword = pliEquipmentItemDesc::findByName("sword_l");
    ASSERT_NE(leftSword, nullptr);
    EXPECT_EQ(pliEquipmentItemDesc::findLeftHandVariant(pliEquipmentItemDesc::findByName("sword_r")), leftSword);
    // Every value of a shared description line prints through a unit record.
    const pliDescriptionTagLibrary* descriptions = pliDescriptionTagLibrary::getCurrent();
    ASSERT_NE(descriptions, nullptr);
    for (uint32_t i = 0; i < descriptions->descriptionEntries.getArray().getCount(); ++i)
    {
        const pliDescriptionLibEntry* entry = descriptions->descriptionEntries.elementAt(i);
        for (uint32_t v = 0; v < entry->values.getCount(); ++v)
            EXPECT_NE(pliDescriptionTagLibrary::findUnit(pliLibEDecriptionValueUnit(entry->values[v]->unit.m_value)),
                      nullptr)
                << entry->id.getName() << " value " << v;
    }
    // The journal keeps diary pages by id and finds them again by it: ids are
    // 16-bit and each names its own page.
    const pliDiaryLibrary* diary = pliDiaryLibrary::getLoaded();
    ASSERT_NE(diary, nullptr);
    for (uint32_t i = 0; i < diary->pages.getArray().getCount(); ++i)
    {
        const pliLibraryDiaryPage* page = diary->pages.elementAt(i);
        EXPECT_LT(uint32_t(page->id), 65536u);
        EXPECT_EQ(pliDiaryLibrary::findPageById(page->id), page) << page->name.getName();
    }
    // The codex categories are indexed by their value: all three, in order.
    const pliCodexLibrary* codex = pliCodexLibrary::getLoaded();
    ASSERT_NE(codex, nullptr);
    ASSERT_EQ(codex->types.getCount(), pliCodexLibrary::kCategoryCount);
    for (uint32_t category = 0; category < pliCodexLibrary::kCategoryCount; ++category)
    {
        EXPECT_EQ(uint32_t(codex->types[category].category), category);
        // The game keeps unlocked entries by name in 32-byte fields.
        for (uint32_t i = 0; i < pliCodexLibrary::getEntryCount(category); ++i)
            EXPECT_LT(std::strlen(pliCodexLibrary::getEntry(category, i)->name.getName()), 32u);
    }
}
} // namespace
} // namespace ZendelTest
