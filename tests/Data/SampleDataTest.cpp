// The sample data as one game: with every sample library loaded, each name
// that a record uses to reach a record of another library (an effect, a skill,
// an action, a quest element, an actor, a skill-tree set or item) is found by
// the game's own lookup of that library, and the records the game reaches by
// index or id are where it looks.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/pliActionLibrary.h"
#include "Play/PlayLibrary/pliCharacter.h"
#include "Play/PlayLibrary/pliCodexLibrary.h"
#include "Play/PlayLibrary/pliDiaryLibrary.h"
#include "Play/PlayLibrary/pliEffectLibrary.h"
#include "Play/PlayLibrary/pliGameActor.h"
#include "Play/PlayLibrary/pliQuestLibrary.h"
#include "Play/PlayLibrary/pliSkillLibrary.h"
#include "Play/PlayLibrary/pliSkillTreeLibrary.h"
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
        {"id_effect", "effect"}, {"id_skill", "skill"},     {"associatedSkillId", "skill"}, {"fallbackSkill", "skill"},
        {"id_action", "action"}, {"fromAction", "action"},  {"toAction", "action"},         {"quest", "quest element"},
        {"charName", "actor"},   {"characterTag", "actor"}, {"actorName", "actor"},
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
        if (kind != kFields.end() && field.is_string() && !field.get<std::string>().empty())
            out.push_back({kind->second, field.get<std::string>(), source});
        if (key == "stances")
            for (const Json& stance : field)
                for (const Json& action : stance.value("actions", Json::array()))
                    out.push_back({"action", action.value("name", ""), source});
        if (key == "gameActors")
            for (const auto& [tag, actor] : field.items())
                if (actor.contains("skillTreeId"))
                    out.push_back({"skill-tree set of", tag, source});
        collectReferences(field, source, out);
    }
    // A codex entry unlocked by an event names what the event carries.
    const std::string event = value.value("onEvent", "");
    if (event == "CHAR_FIGHT_ENGAGED")
        out.push_back({"actor", value.value("onEvent_param", ""), source});
    else if (event == "SKILL_UNLOCKED")
        out.push_back({"skill-tree item", value.value("onEvent_param", ""), source});
}

bool resolves(const Reference& reference)
{
    static const std::map<std::string, std::function<bool(const char*)>> kLookups = {
        {"effect", [](const char* n) { return pliEffectLibrary::findEntry(n) != nullptr; }},
        {"skill", [](const char* n) { return pliSkillLibrary::findSkill(n) != nullptr; }},
        {"action", [](const char* n) { return pliActionLibrary::findAction(n) != nullptr; }},
        {"quest element", [](const char* n) { return pliQuestLibrary::findQuestElement(n) != nullptr; }},
        {"actor", [](const char* n) { return pliGameActor::findByName(n) != nullptr; }},
        {"skill-tree item", [](const char* n) { return pliSkillTreeLibrary::findItem(n) != nullptr; }},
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
         {"effect", "skill", "action", "quest element", "actor", "skill-tree set of", "skill-tree item"})
        EXPECT_GT(kinds[kind], 0) << kind;

    // Lookups the game makes by names of its own.
    EXPECT_NE(pliEffectLibrary::findEntry(pliEffect::getImpactSecondaryEffectsName()), nullptr);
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
