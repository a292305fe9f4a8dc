// The script manager's named scripts: registration order and lookups, handles
// that outlive a rebuild of the lists, the name table the editor reads, and
// the script command that calls a script by name.
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/Commands/pliComAction_ScriptCommand.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayScript/pscCustomDescUtil.h"
#include "Play/PlayScript/pscScriptManager.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Arguments of one script call, kept as plain integers. The command test casts its subject and
// target pointers the same way to compare them, so a null pointer is matched as 0.
struct ScriptManagerCall
{
    uintptr_t first;
    uintptr_t second;
};
// The callbacks are bare function pointers without user data, so their calls can only be logged in
// a file-wide list. SetUp empties it, and so does each row of the command test, so that earlier
// calls aren't counted again.
std::vector<ScriptManagerCall> s_scriptManagerCalls;

void scriptManagerRecord(uintptr_t first, uintptr_t second) { s_scriptManagerCalls.push_back({first, second}); }
// A script that leaves no record, used to take up the index that "Mine" had before a rebuild.
void scriptManagerOther(uintptr_t, uintptr_t) {}

class ScriptManagerTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        // The manager is installed once the base fixture is up and removed before the base fixture
        // goes. The `scripts` pointer is only borrowed from the singleton.
        pscScriptManager::setInstance(pscScriptManager::create());
        scripts = pscScriptManager::getInstance();
        ASSERT_NE(scripts, nullptr);
        s_scriptManagerCalls.clear();
    }
    void TearDown() override
    {
        pscScriptManager::destroyInstance();
        ScriptWorldTest::TearDown();
    }
    gcoPropertyDescriptor* property(const char* name)
    {
        gcoPropertyDescriptor* found =
            gcoGameObjectDefinition::findProperty(&pscScriptManager::s_classDefinition, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Reads a property through its stored getter. T chooses the signature that the callback is
    // cast to, so it has to be the property's own value type: bool for RefreshFunctions, int32_t
    // for TestFunc, const char* for TestBase.
    template <typename T> T get(const char* name)
    {
        T value{};
        // The callback wants the address of a gcoGameObject pointer. The address of `scripts` has
        // another type, so the pointer is first converted into a local.
        gcoGameObject* object = scripts;
        auto getter =
            gcoPropertyEnumInfo::callbackAs<bool (*)(T*, gcoGameObject**, int32_t)>(property(name)->value.getter);
        EXPECT_TRUE(getter(&value, &object, 0)) << name;
        return value;
    }
    template <typename T> void set(const char* name, T value)
    {
        gcoGameObject* object = scripts;
        auto setter =
            gcoPropertyEnumInfo::callbackAs<bool (*)(gcoGameObject**, const T*, int32_t)>(property(name)->value.setter);
        EXPECT_TRUE(setter(&object, &value, 0)) << name;
    }
    pscScriptManager* scripts = nullptr;
};

TEST_F(ScriptManagerTest, BeginRegistersTheTestScriptsAndLookupsAreExact)
{
    // A lookup that fails still returns an entry, one with a null callback, which is why the
    // result can be dereferenced without a check.
    EXPECT_EQ(scripts->getScript(0, "Test")->callback, nullptr) << "not begun yet";
    scripts->startUp();
    const char* const expected[] = {"Test", "Test2", "Test3", "Test4", "Test5"};
    // An ASSERT, since the loop below relies on exactly five entries in this order.
    ASSERT_EQ(scripts->getScriptCount(0), 5);
    for (int32_t i = 0; i < 5; ++i)
    {
        const gscScriptEntry* entry = scripts->getScript(0, expected[i]);
        EXPECT_NE(entry->callback, nullptr) << expected[i];
        EXPECT_EQ(scripts->findScript(0, expected[i]).entryIndex, i) << expected[i];
    }
    // After startUp the test handle stands on the last of the five, "Test5" at index 4.
    EXPECT_EQ(scripts->getTestHandle().entryIndex, 4);

    struct Miss
    {
        int32_t list;
        const char* name;
    };
    // The misses cover a name that differs only in case ("test5"), a name never added, a null
    // name, a list without that script, and the list numbers 2 and -1.
    for (const Miss& miss :
         {Miss{0, "test5"}, Miss{0, "Test6"}, Miss{0, nullptr}, Miss{1, "Test"}, Miss{2, "Test"}, Miss{-1, "Test"}})
    {
        const gscScriptEntry* entry = scripts->getScript(miss.list, miss.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->callback, nullptr) << miss.list << " " << (miss.name ? miss.name : "(null)");
    }

    // A duplicate is appended but never found: the first registration wins.
    ASSERT_TRUE(scripts->addScript(0, "Test2", &scriptManagerRecord));
    EXPECT_EQ(scripts->findScript(0, "Test2").entryIndex, 1);
    EXPECT_NE(scripts->getScript(0, "Test2")->callback, &scriptManagerRecord);

    scripts->shutDown();
    EXPECT_EQ(scripts->getScript(0, "Test")->callback, nullptr) << "ended lists answer nothing";
    // Six is the five test scripts plus the duplicate "Test2". The count therefore doesn't tell
    // whether lookups are answered at the moment.
    EXPECT_EQ(scripts->getScriptCount(0), 6) << "the entries stay until the next begin";
}

TEST_F(ScriptManagerTest, AHandleFindsItsScriptAgainAfterTheListsAreRebuilt)
{
    scripts->begin();
    ASSERT_TRUE(scripts->addScript(0, "Mine", &scriptManagerRecord));
    gscScriptHandle handle = scripts->findScript(0, "Mine");
    // begin() has already put the five test scripts at 0 to 4, so the first script added by hand
    // gets 5.
    EXPECT_EQ(handle.entryIndex, 5);
    EXPECT_EQ(scripts->resolveScript(handle)->callback, &scriptManagerRecord);

    scripts->end();
    EXPECT_EQ(scripts->resolveScript(handle)->callback, nullptr);

    // The new generation holds the script at another index.
    scripts->begin();
    // "Other" takes index 5, the one the handle still carries, and pushes "Mine" to 6. Resolving
    // by the old index alone would return scriptManagerOther.
    ASSERT_TRUE(scripts->addScript(0, "Other", &scriptManagerOther));
    ASSERT_TRUE(scripts->addScript(0, "Mine", &scriptManagerRecord));
    EXPECT_EQ(scripts->resolveScript(handle)->callback, &scriptManagerRecord);
    // resolveScript() writes back into the handle it is given: the index goes from 5 to 6 and the
    // generation becomes the current one.
    EXPECT_EQ(handle.entryIndex, 6);
    EXPECT_EQ(handle.generation, scripts->getGeneration());

    // Gone in the next generation: the handle resolves to the null entry.
    scripts->begin();
    // No end() came before this begin(), so begin() itself drops the old entries. Only the five
    // test scripts are left, and the failed resolve sets the handle's index to -1.
    EXPECT_EQ(scripts->resolveScript(handle)->callback, nullptr);
    EXPECT_EQ(handle.entryIndex, -1);
}

TEST_F(ScriptManagerTest, TheNameTableListsTheScriptsInOrderAndTheListsGrow)
{
    scripts->begin();
    EXPECT_EQ(scripts->buildScriptNameTable(0), 5);
    // This pointer is read again after the second build below, so a rebuild has to fill the same
    // storage.
    const CommonCore::zdEnumDictionaryEntry* table = gscScriptManager::getScriptNameTable(0);
    const char* const expected[] = {"Test", "Test2", "Test3", "Test4", "Test5"};
    for (int32_t i = 0; i < 5; ++i)
    {
        EXPECT_STREQ(table[i].name, expected[i]);
        EXPECT_EQ(table[i].value, i);
    }
    // The entry after the last script ends the table with a null name and the value 0. An empty
    // list, such as list 1 here, has that entry alone.
    EXPECT_EQ(table[5].name, nullptr);
    EXPECT_EQ(table[5].value, 0);
    EXPECT_EQ(scripts->buildScriptNameTable(1), 0);
    EXPECT_EQ(gscScriptManager::getScriptNameTable(1)[0].name, nullptr);

    // Past the storage's first growth and past the table's room: every script
    // is still found, the table keeps its terminator.
    std::vector<std::string> names;
    // All the strings are made before the first c_str() is taken, because a growing vector can
    // move its strings and change the addresses of short ones.
    for (int32_t i = 0; i < 120; ++i)
        names.push_back("extra" + std::to_string(i));
    for (const std::string& name : names)
        ASSERT_TRUE(scripts->addScript(0, name.c_str(), &scriptManagerRecord));
    // Five test scripts come first, so extra N sits at index N + 5: 119 + 5 = 124.
    EXPECT_EQ(scripts->findScript(0, "extra119").entryIndex, 124);
    // The result counts the scripts in the list, not the rows written. Of 125 scripts the table
    // shows 99, at 0 to 98 (98 is extra93), and row 99 is the terminator.
    EXPECT_EQ(scripts->buildScriptNameTable(0), 125);
    EXPECT_STREQ(table[98].name, "extra93");
    EXPECT_EQ(table[99].name, nullptr);
}

TEST_F(ScriptManagerTest, TheEditorRefreshesTheListsAndPicksATestScriptByValue)
{
    scripts->begin();
    ASSERT_TRUE(scripts->addScript(0, "Mine", &scriptManagerRecord));
    gscScriptHandle handle = scripts->findScript(0, "Mine");
    const int32_t generation = scripts->getGeneration();
    EXPECT_FALSE(get<bool>("SCRIPTMANAGER\\RefreshFunctions"));
    set<bool>("SCRIPTMANAGER\\RefreshFunctions", false);
    // Writing false rebuilds just as true would. "Mine" was added by hand and isn't registered
    // again, so the count falls from six to five and its handle finds nothing.
    EXPECT_EQ(scripts->getGeneration(), generation + 1) << "any value rebuilds";
    EXPECT_EQ(scripts->getScriptCount(0), 5);
    EXPECT_EQ(scripts->resolveScript(handle)->callback, nullptr);

    EXPECT_EQ(get<int32_t>("SCRIPTMANAGER\\TestFunc"), 0) << "nothing stored";
    gcoPropertyDescriptor* testFunction = property("SCRIPTMANAGER\\TestFunc");
    // The range follows the list: five scripts give the values 0 to 4.
    EXPECT_EQ(testFunction->value.minimum, 0u);
    EXPECT_EQ(testFunction->value.maximum, 4u);
    set<int32_t>("SCRIPTMANAGER\\TestFunc", 3);
    EXPECT_EQ(get<int32_t>("SCRIPTMANAGER\\TestFunc"), 3);
    set<int32_t>("SCRIPTMANAGER\\TestFunc", 17);
    // The setter accepts 17 although the maximum is 4. The getter then reports 0, the same value
    // as for "Test", so 0 alone doesn't prove that a script was found.
    EXPECT_EQ(get<int32_t>("SCRIPTMANAGER\\TestFunc"), 0) << "stored as UNKNOWN, which no script has";

    // The derived-class properties list the base itself and its derived
    // classes by registry order, "NONE" as 0.
    set<const char*>("SCRIPTMANAGER\\TestBase", "ScriptManager");
    // The base is chosen before the derived properties are tried, since their values are numbered
    // from it.
    EXPECT_STREQ(get<const char*>("SCRIPTMANAGER\\TestBase"), "ScriptManager");
    for (const char* name : {"SCRIPTMANAGER\\TestDerived_CS", "SCRIPTMANAGER\\TestDerived_S"})
    {
        EXPECT_EQ(get<int32_t>(name), 0) << name;
        set<int32_t>(name, 1);
        EXPECT_EQ(get<int32_t>(name), 1) << name;
        // The maximum of 1 leaves two values, 0 for "NONE" and 1 for the base itself, so no
        // derived class is listed here.
        EXPECT_EQ(property(name)->value.maximum, 1u) << name;
        set<int32_t>(name, 9);
        EXPECT_EQ(get<int32_t>(name), 0) << name << ": UNKNOWN is no class";
    }
}

TEST_F(ScriptManagerTest, TheClassPassListsTheScriptClassesOnce)
{
    gcoGameObjectDefinition* record = &pscCustomDescUtil::s_classDefinition;
    scripts->registerClasses();
    ASSERT_TRUE(gcoGameObjectDefinition::isListed(record));
    // Count and head are taken after the first pass, which may still add classes. The head is
    // compared too, because moving a listed record to the front would leave the count unchanged.
    const uint32_t count = gcoGameObjectDefinition::getCount();
    gcoGameObjectDefinition* head = gcoGameObjectDefinition::getListHead();
    scripts->registerClasses();
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), count) << "a listed class stays where it is";
    EXPECT_EQ(gcoGameObjectDefinition::getListHead(), head);
}

TEST_F(ScriptManagerTest, TheScriptCommandCallsItsScriptWithSubjectAndTarget)
{
    scripts->begin();
    ASSERT_TRUE(scripts->addScript(0, "open_gate", &scriptManagerRecord));
    gcoGameActor* hero = spawn("hero", "PlayCharacter");
    auto* command = static_cast<pliComAction_ScriptCommand*>(
        gliLibInstanciableElt::create(pliComAction_ScriptCommand::getStaticMetadata()));
    ASSERT_NE(command, nullptr);
    // The command is run through the execute callback of its definition record, not by a direct
    // method call.
    const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(command);
    ASSERT_TRUE(record && record->execute);

    struct Row
    {
        const char* name;
        gcoGameLevelObject* subject;
        gcoGameActor* target;
        bool called;
    };
    // A null subject and target are passed on to the script as they are. A name in other letter
    // case or an empty one calls nothing, yet execute still returns true.
    const Row rows[] = {
        {"open_gate", gameState, hero, true},
        {"open_gate", nullptr, nullptr, true},
        {"Open_Gate", gameState, hero, false},
        {"", gameState, hero, false},
    };
    for (const Row& row : rows)
    {
        s_scriptManagerCalls.clear();
        command->name.assign(row.name);
        EXPECT_TRUE(record->execute(command, pliCommandContext(world, row.subject, row.target))) << row.name;
        ASSERT_EQ(s_scriptManagerCalls.size(), row.called ? 1u : 0u) << row.name;
        if (row.called)
        {
            EXPECT_EQ(s_scriptManagerCalls[0].first, reinterpret_cast<uintptr_t>(row.subject));
            EXPECT_EQ(s_scriptManagerCalls[0].second, reinterpret_cast<uintptr_t>(row.target));
        }
    }

    // The editor sees the name as a value of list 0's name table.
    command->name.assign("Test3");
    // Values are list indexes: "Test3" is 2, and "open_gate", added after the five test scripts,
    // is 5. An unlisted name reads as 0, like "Test", and an unlisted value is stored as
    // "UNKNOWN".
    EXPECT_EQ(pliComAction_ScriptCommand::getNameValue(command), 2);
    command->name.assign("nothing");
    EXPECT_EQ(pliComAction_ScriptCommand::getNameValue(command), 0);
    pliComAction_ScriptCommand::setNameValue(command, 5);
    EXPECT_STREQ(command->name.get(), "open_gate");
    pliComAction_ScriptCommand::setNameValue(command, 42);
    EXPECT_STREQ(command->name.get(), "UNKNOWN");

    // Without a script manager the command still runs, calling nothing.
    pscScriptManager::destroyInstance();
    // `scripts` now points at a destroyed manager and must not be used again. TearDown will call
    // destroyInstance() a second time with none installed.
    s_scriptManagerCalls.clear();
    command->name.assign("open_gate");
    EXPECT_TRUE(record->execute(command, pliCommandContext(world, gameState, hero)));
    EXPECT_TRUE(s_scriptManagerCalls.empty());
    // The command was created by hand above, so the test has to destroy it itself.
    gliLibInstanciableElt::destroy(command);
}
} // namespace
