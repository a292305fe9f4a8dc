/*
 * Fills script list 0 with test callbacks, registers the level script classes and passes each
 * update on to the level manager. The same begin routine serves start-up and the refresh property,
 * so both leave the same four test entries to look up. The level manager finds script classes
 * through the definitions registered here, so registration has to come before a level loads. The
 * rest is a property table whose static accessors check the object's type, keep choices as names,
 * and convert them to and from numbers against a list rebuilt on each access.
 */
#include "Play/PlayScript/pscScriptManager.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayScript/pscCustomDescUtil.h"
#include "Play/PlayScript/pscLevelManager.h"
#include "Play/PlayScript/pscLvl00_csintro.h"
#include "Play/PlayScript/pscLvl01_camp.h"
#include "Play/PlayScript/pscLvl02_vista.h"
#include "Play/PlayScript/pscLvl03_molescave.h"
#include "Play/PlayScript/pscLvl04_citern.h"
#include "Play/PlayScript/pscLvl05_powerstation.h"
#include "Play/PlayScript/pscLvl10_kidhouse.h"
#include "Play/PlayScript/pscLvl11_hideout.h"
#include "Play/PlayScript/pscLvl12_shanty.h"
#include "Play/PlayScript/pscLvl13_suburbs.h"
#include "Play/PlayScript/pscLvl14_basements.h"
#include "Play/PlayScript/pscLvl15_honorquarter.h"
#include "Play/PlayScript/pscLvl16_riot.h"
#include "Play/PlayScript/pscLvl17_trainbattle.h"
#include "Play/PlayScript/pscLvl30_palace.h"
#include "Play/PlayScript/pscLvl40_41_csoutro.h"
#include "Play/PlayScript/pscLevel01_prisonercamp.h"
#include "Play/PlayScript/pscTest_character.h"
#include "Play/PlayScript/pscTest_character_tags.h"
#include "Play/PlayScript/pscTest_cross_objects.h"
#include "Play/PlayScript/pscTest_gameplay.h"
#include "Play/PlayScript/pscTest_fights.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kScriptManagerFactoryLine = 18;
constexpr uint32_t kScriptManagerDestroyInstanceLine = 13;

// The test scripts only prove that registration, lookup and calls work.
void testScriptA(uintptr_t, uintptr_t) {}
void testScriptB(uintptr_t, uintptr_t) {}
} // namespace

GCO_DEFINE_SINGLETON(pscScriptManager, gcoManager, "ScriptManager", "PlayScript\\pscScriptManager",
                     kScriptManagerFactoryLine, "PlayScript\\pscScriptManager", kScriptManagerDestroyInstanceLine)

void pscScriptManager::startUp() { begin(); }

void pscScriptManager::shutDown() { end(); }

// Runs at start-up and again whenever the refresh property is set, so whatever is added here must
// bear being repeated.
void pscScriptManager::begin()
{
    gscScriptManager::begin();
    addScript(0, "Test2", &testScriptA);
    addScript(0, "Test3", &testScriptA);
    addScript(0, "Test4", &testScriptB);
    addScript(0, "Test5", &testScriptB);

    // The lookup has to follow the additions above. The handle is kept in a member and taken again
    // on each begin.
    m_testHandle = findScript(0, "Test5");
    // Only the callback is tested, not the entry, so this relies on resolveScript returning an
    // entry to read in every case. The call below with getScript relies on the same.
    if (const gscScriptEntry* entry = resolveScript(m_testHandle); entry->callback)
        entry->callback(0, 0);
    if (const gscScriptEntry* entry = getScript(0, "Test3"); entry->callback)
        entry->callback(0, 0);
}

// Passes the frame on unchanged; when there is no level manager, nothing runs.
void pscScriptManager::update(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    // The level manager runs the current level's script.
    if (pscLevelManager* levels = pscLevelManager::getInstance())
        levels->update(world, frameData);
}

// Makes the classes findable by name for createLevelScript. A new level script has to be added to
// this array; otherwise its level gets a class matched by prefix or a plain pscLevel.
void pscScriptManager::registerClasses()
{
    gcoGameObjectDefinition::registerDefinition(&pscCustomDescUtil::s_classDefinition);
    // The level scripts, then those of the test levels.
    gcoGameObjectDefinition* const levelScripts[] = {
        &pscLvl00_csintro::s_classDefinition,        &pscLvl01_camp::s_classDefinition,
        &pscLvl02_vista::s_classDefinition,          &pscLvl03_molescave::s_classDefinition,
        &pscLvl04_citern::s_classDefinition,         &pscLvl05_powerstation::s_classDefinition,
        &pscLvl10_kidhouse::s_classDefinition,       &pscLvl11_hideout::s_classDefinition,
        &pscLvl12_shanty::s_classDefinition,         &pscLvl13_suburbs::s_classDefinition,
        &pscLvl14_basements::s_classDefinition,      &pscLvl15_honorquarter::s_classDefinition,
        &pscLvl16_riot::s_classDefinition,           &pscLvl17_trainbattle::s_classDefinition,
        &pscLvl30_palace::s_classDefinition,         &pscLvl40_41_csoutro::s_classDefinition,
        &pscLevel01_prisonercamp::s_classDefinition, &pscTest_cross_objects::s_classDefinition,
        &pscTest_gameplay::s_classDefinition,        &pscTest_character_tags::s_classDefinition,
        &pscTest_character::s_classDefinition,       &pscTest_fights::s_classDefinition,
    };
    for (gcoGameObjectDefinition* record : levelScripts)
        gcoGameObjectDefinition::registerDefinition(record);
}

// --- the property table "ScriptManager": rebuilding the lists, and the
// editor's test of the script-name enumeration.
struct pscScriptManagerProperties
{
    // The descriptors are shared by the whole class, not held per manager, so a range written by
    // one accessor call replaces the one before it.
    static gcoPropertyDescriptor s_refresh;
    static gcoPropertyDescriptor s_testFunction;
    static gcoPropertyDescriptor s_testBase;
    static gcoPropertyDescriptor s_testDerivedText;
    static gcoPropertyDescriptor s_testDerived;

    static bool getRefresh(bool* out, gcoGameObject** object, int32_t)
    {
        // The property works as a trigger and stores nothing, so it always reads as false. As in
        // the other accessors, a wrong object type or a null pointer gives a false return and
        // writes nothing.
        if (!gcoInstanceAs<pscScriptManager>(object) || !out)
            return false;
        *out = false;
        return true;
    }
    // Any value rebuilds the lists; kept handles re-find their scripts.
    static bool setRefresh(gcoGameObject** object, const bool* value, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !value)
            return false;
        // This is the full start-up sequence, so the two test callbacks are called again too.
        manager->begin();
        return true;
    }

    // List 0's name table rebuilt, with the property's range set from it.
    static const CommonCore::zdEnumDictionaryEntry* rebuildNames(pscScriptManager* manager)
    {
        // The table is built before it is fetched on the next line, so the range and the returned
        // entries describe the current scripts.
        manager->buildScriptNameTable(0);
        const CommonCore::zdEnumDictionaryEntry* table = gscScriptManager::getScriptNameTable(0);
        int32_t smallest = 0;
        int32_t largest = 0;
        gscScriptManager::getNameTableRange(table, smallest, largest);
        // The bounds are signed but the descriptor holds them unsigned. A negative bound keeps its
        // bit pattern: -1 would be stored as 4294967295.
        s_testFunction.value.minimum = static_cast<uint32_t>(smallest);
        s_testFunction.value.maximum = static_cast<uint32_t>(largest);
        return table;
    }
    static bool getTestFunction(int32_t* out, gcoGameObject** object, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !out)
            return false;
        // Rebuilt even when no name is set, because this also refreshes the range that belongs to
        // the property.
        const CommonCore::zdEnumDictionaryEntry* table = rebuildNames(manager);
        *out = manager->m_testFunction.isEmpty()
                   ? 0
                   : *CommonCore::findEnumValueByName(table, manager->m_testFunction.c_str());
        return true;
    }
    static bool setTestFunction(gcoGameObject** object, const int32_t* value, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !value)
            return false;
        // The number is translated at once and only the name is kept, so a later rebuild may
        // number the scripts differently without changing the choice.
        const char* name = CommonCore::findEnumNameByValue(rebuildNames(manager), *value);
        manager->m_testFunction = name ? name : "UNKNOWN";
        return true;
    }

    // Hands out the text of the manager's own string, so the pointer should not be kept across a
    // later change of the test base.
    static bool getTestBase(const char** out, gcoGameObject** object, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->m_testBase.c_str();
        return true;
    }
    static bool setTestBase(gcoGameObject** object, const char* const* value, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !value)
            return false;
        // A null text counts as an empty one, whereas a null value pointer was already refused
        // above.
        manager->m_testBase = *value ? *value : "";
        return true;
    }

    // The registry's names of the test base and its derived classes ("NONE"
    // as 0), with the property's range set from them.
    static const gcoDerivedClassName* rebuildDerived(pscScriptManager* manager, gcoPropertyDescriptor& property)
    {
        // The list is made from the current test base on each call, so a change of that base shows
        // at the next access of either derived property. The registry makes the list first and
        // hands it out in the second call.
        gcoGameObjectDefinition::listDerivedClassNames(manager->m_testBase.c_str(), true);
        const gcoDerivedClassName* names = gcoGameObjectDefinition::getDerivedClassNames();
        // Both bounds start from the first entry, which is read before any check for the end of
        // the list. The list ends at an entry with a null name; indices 0, 1 and 2 give the range
        // 0 to 2.
        int32_t smallest = names[0].index;
        int32_t largest = smallest;
        for (const gcoDerivedClassName* entry = names; entry->name; ++entry)
        {
            smallest = entry->index < smallest ? entry->index : smallest;
            largest = entry->index > largest ? entry->index : largest;
        }
        property.value.minimum = static_cast<uint32_t>(smallest);
        property.value.maximum = static_cast<uint32_t>(largest);
        return names;
    }
    // Turns a kept name into its index in the list. A null or empty name gives 0, and so does one
    // no longer listed, for example after the test base was changed; the property then reads the
    // same as "NONE".
    static int32_t derivedValue(const gcoDerivedClassName* names, const char* name)
    {
        if (!name || !*name)
            return 0;
        for (const gcoDerivedClassName* entry = names; entry->name; ++entry)
            if (CommonCore::zdStringUtil::isEqual(entry->name, name))
                return entry->index;
        return 0;
    }
    // The reverse of derivedValue: the first entry with the index gives the name. For an index
    // outside the list the text "UNKNOWN" is returned, which derivedValue reads back as 0 unless a
    // class has that name.
    static const char* derivedName(const gcoDerivedClassName* names, int32_t value)
    {
        for (const gcoDerivedClassName* entry = names; entry->name; ++entry)
            if (entry->index == value)
                return entry->name;
        return "UNKNOWN";
    }
    static bool getTestDerivedText(int32_t* out, gcoGameObject** object, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !out)
            return false;
        *out = derivedValue(rebuildDerived(manager, s_testDerivedText), manager->m_testDerivedText);
        return true;
    }
    static bool setTestDerivedText(gcoGameObject** object, const int32_t* value, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !value)
            return false;
        // The list is rebuilt before the translation, so the number is read against the classes
        // that derive from the test base now.
        manager->m_testDerivedText = derivedName(rebuildDerived(manager, s_testDerivedText), *value);
        return true;
    }
    // Works like getTestDerivedText, but on a string object and with its own descriptor, so the
    // ranges of the two properties are written separately.
    static bool getTestDerived(int32_t* out, gcoGameObject** object, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !out)
            return false;
        *out = derivedValue(rebuildDerived(manager, s_testDerived), manager->m_testDerived.c_str());
        return true;
    }
    static bool setTestDerived(gcoGameObject** object, const int32_t* value, int32_t)
    {
        pscScriptManager* manager = gcoInstanceAs<pscScriptManager>(object);
        if (!manager || !value)
            return false;
        // Takes the name that belongs to the number in the fresh list; the number itself is not
        // kept.
        manager->m_testDerived = derivedName(rebuildDerived(manager, s_testDerived), *value);
        return true;
    }
};

// These definitions have to stay above s_scriptManagerPropertiesReady. Static objects in one
// source file are initialised in the order of their definitions, so each descriptor is constructed
// before init is called on its value.
gcoPropertyDescriptor pscScriptManagerProperties::s_refresh("SCRIPTMANAGER\\RefreshFunctions", nullptr,
                                                            gcoPropertyType::BOOL, false);
gcoPropertyDescriptor pscScriptManagerProperties::s_testFunction("SCRIPTMANAGER\\TestFunc", nullptr,
                                                                 gcoPropertyType::ENUM, false);
// The text set here is the root class for the lists of both derived properties below.
gcoPropertyDescriptor pscScriptManagerProperties::s_testBase("SCRIPTMANAGER\\TestBase", nullptr, gcoPropertyType::TEXT,
                                                             false);
gcoPropertyDescriptor pscScriptManagerProperties::s_testDerivedText("SCRIPTMANAGER\\TestDerived_CS", nullptr,
                                                                    gcoPropertyType::ENUM, false);
gcoPropertyDescriptor pscScriptManagerProperties::s_testDerived("SCRIPTMANAGER\\TestDerived_S", nullptr,
                                                                gcoPropertyType::ENUM, false);

namespace
{
using ScriptManagerProperties = pscScriptManagerProperties;
// Holds addresses only, so the table refers to the same descriptors whose ranges the accessors
// update.
gcoPropertyDescriptor* const s_scriptManagerProperties[] = {
    &ScriptManagerProperties::s_refresh, &ScriptManagerProperties::s_testFunction, &ScriptManagerProperties::s_testBase,
    &ScriptManagerProperties::s_testDerivedText, &ScriptManagerProperties::s_testDerived};
// The comma expression exists for its side effects: each init ties a descriptor to its getter and
// setter during static initialisation, and the final true is just the value of the constant. The
// ranges start as 0 to 0 and get real bounds when an accessor of an enumeration first rebuilds its
// list.
[[maybe_unused]] const bool s_scriptManagerPropertiesReady =
    (ScriptManagerProperties::s_refresh.value.init(&ScriptManagerProperties::getRefresh,
                                                   &ScriptManagerProperties::setRefresh, 0, 0, 0, nullptr),
     ScriptManagerProperties::s_testFunction.value.init(&ScriptManagerProperties::getTestFunction,
                                                        &ScriptManagerProperties::setTestFunction, 0, 0, 0,
                                                        gscScriptManager::getScriptNameTable(0)),
     ScriptManagerProperties::s_testBase.value.init(&ScriptManagerProperties::getTestBase,
                                                    &ScriptManagerProperties::setTestBase, 0, 0, 0, nullptr),
     ScriptManagerProperties::s_testDerivedText.value.init(
         &ScriptManagerProperties::getTestDerivedText, &ScriptManagerProperties::setTestDerivedText, 0, 0, 0, nullptr),
     ScriptManagerProperties::s_testDerived.value.init(&ScriptManagerProperties::getTestDerived,
                                                       &ScriptManagerProperties::setTestDerived, 0, 0, 0, nullptr),
     true);
// Ties the properties to the manager's class definition. The count 5 has to match the array above,
// so adding a property means a new descriptor, an init call, an array entry and a higher count.
gcoPropertyTable s_scriptManagerPropertyTable("ScriptManager", &pscScriptManager::s_classDefinition,
                                              s_scriptManagerProperties, 5);
} // namespace
} // namespace ZendelGame
