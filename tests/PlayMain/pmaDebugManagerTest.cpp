// The debug manager's menu driven the way the host's debug menu drives it:
// walked with a property iterator, read and written through the property
// interface. The rows' effects are observed where they land: the
// game-state manager's debug switches, the stand-in host (menu refreshes,
// debug time scale, achievements), the GUI message queue and the
// inventory of the current world's game state.
#include "PlayMain/GameDataFixture.h"
#include "support/BoundObjectTeardown.h"
#include "support/GuiRecorder.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameGUI/guiMessage.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiPropertyIterator.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "hostLibrarySource.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayMain/pmaDebugManager.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Drives the debug manager's rows by name through a gcoPropertyInterface and checks each effect at
// its destination. The fixture gives each test a castle world whose game state has an inventory,
// the two manager singletons and an empty GUI message record. Rows follow two paths: switches such
// as god mode or the skill unlocks only set a bit that pmaGameStateManager::update later applies
// to the party, while the give, speed, achievement and log rows act within the write itself. Tests
// of the first kind therefore write, call update and only then look at the characters. Rows that
// need a game state find it through the host's current world.
class DebugMenuGameInterface : public pmaGameInterface
{
};

// Kept outside the fixture because the recorder is handed a free function, which has no test
// object to write to. SetUp empties it, so messages of an earlier test are not counted.
std::vector<guiMessage> g_debugMenuGuiMessages;
// Stores a copy of each message, so a test can still read it after the pool's update has returned.
void recordDebugMenuGuiMessage(const guiMessage& message) { g_debugMenuGuiMessages.push_back(message); }

// The names the menu offers for an enumerated row.
std::vector<std::string> debugMenuEnumNames(gcoPropertyInterface& properties, gcoGameObject* object, const char* name)
{
    int32_t first = -1;
    int32_t count = 0;
    const char* const* names = nullptr;
    std::vector<std::string> out;
    // The names are copied into strings so that the lists compare by content. A refused call or a
    // null table gives an empty list, which shows up as a mismatch in the caller instead of a null
    // read here.
    if (properties.getEnumNames(object, name, &first, &count, &names) && names)
        for (int32_t i = 0; i < count; ++i)
            out.emplace_back(names[i]);
    return out;
}

// Shared ground for the menu tests. The raw pointers are borrowed, except that TearDown has to
// destroy the world and the instance list table itself; the library service is owned through its
// unique_ptr.
class DebugManagerTest : public ZendelTest::GameDataTest
{
protected:
    // Builds from the outside in: base fixture, world, instance table, game state, then the
    // managers and the recorder. A failed ASSERT here keeps the test body from running, so the
    // tests use these pointers without checking them again.
    void SetUp() override
    {
        GameDataTest::SetUp();
        // The cutscene test relies on this name too: it must not contain "cave".
        world = &enterWorld("levels\\castle.zle");
        // The world is given this pointer, so the table has to outlive it; TearDown destroys the
        // table only after the world.
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world->setInstanceListTable(table);
        host.scene().setComponentsOnDemand(true);
        // Must stay installed until the world has been destroyed, which is why TearDown takes it
        // out after destroyWorld.
        host.scene().setDestroyHook(ZendelTest::destroyHeldGameObjects);
        ZendelHost::EngineObject& object = host.scene().createObject(*world, "GameState");
        host.scene().addSceneNode(object, {0, 0, 0}, {1, 1, 1});
        // The game object is created from its class name and tied to the engine object by handle.
        // The assertion below catches a class that could not be created.
        state = gcoInstanceAs<pgmGAcGameState>(
            gcoGameObjectDefinition::createByNameWithArg("GameState", object.getHandle()));
        ASSERT_NE(state, nullptr);
        state->initComponents();
        // Asked for only once the components are initialised. count() and the give tests
        // dereference the inventory unchecked, so a missing one has to stop the test here.
        ASSERT_NE(state->getInventory(), nullptr);
        manager = pmaDebugManager::getInstance();
        states = pmaGameStateManager::getInstance();
        ASSERT_TRUE(manager && states);
        // A fresh service for each test, so items or skill trees loaded by one test do not carry
        // over into the next.
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        // Emptied before the recorder goes in, so the record starts at zero messages for the test
        // body.
        g_debugMenuGuiMessages.clear();
        ZendelTest::installGuiRecorder(&recordDebugMenuGuiMessage, {});
    }
    // Undoes SetUp roughly backwards: the recorder first, then the libraries, the world, the hook
    // and the table. The base fixture comes last because the steps before it still use the host.
    void TearDown() override
    {
        ZendelTest::removeGuiRecorder();
        libraries->unloadAll();
        libraries.reset();
        // The host lets go of the world before it is destroyed, so it is not left with a pointer
        // to a dead current world.
        host.scene().setCurrentWorld(nullptr);
        host.scene().destroyWorld(*world);
        // Only now, since destroying the world above is what the hook was installed for.
        host.scene().setDestroyHook(nullptr);
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        GameDataTest::TearDown();
    }

    // An item library of (id, type) items, each stacking.
    bool loadItems(const std::vector<std::pair<const char*, pliELibItemType>>& items)
    {
        // The items are built in memory, written to a byte image and loaded from it, so the game
        // receives them by the same route as a library file's contents.
        ZendelHost::LibraryBuilder builder;
        auto* library = builder.create<pliItemLibrary>();
        const uint32_t count = static_cast<uint32_t>(items.size());
        auto* slots = builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            auto* item = builder.create<pliItemDesc>();
            item->id.setName(builder.text(items[i].first));
            item->itemType = items[i].second;
            item->stackMode = pliELibItemStackMode_STACK;
            slots[i] = item;
        }
        library->items.getArray().set(slots, count);
        // Runs after the slots are set, because it works on the finished array. A failure ends the
        // load before any image is written, and the caller's ASSERT_TRUE reports it.
        if (!library->items.rebuild())
            return false;
        ZendelHost::LibraryWriter writer;
        writer.setNames({"library_item.zli"});
        std::vector<uint8_t> file;
        // The && keeps a failed write from going on to load an incomplete image.
        return writer.write(library, pliItemLibrary::getStaticMetadata(), file) &&
               libraries->loadLibraryImage(file.data(), uint32_t(file.size()));
    }

    // Answers the total amount of an item, not its number of lines, and 0 for one that was never
    // given: two presses of the ammunition row make 20 arrows.
    int32_t count(const char* id) const { return state->getInventory()->getItemCount(pgmItemKey(id)); }

    gcoPropertyInterface properties;
    ZendelHost::World* world = nullptr;
    gcoInstanceBucket* table = nullptr;
    pgmGAcGameState* state = nullptr;
    pmaDebugManager* manager = nullptr;
    pmaGameStateManager* states = nullptr;
    // Held by pointer because it can be made only after the base SetUp has run, and has to go
    // before the base TearDown.
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
};

// Pins the complete list of 30 rows, so adding, renaming or moving a row means changing the
// expected list in the same place.
TEST_F(DebugManagerTest, TheMenuWalksTheRowsInItsOwnOrder)
{
    DebugMenuGameInterface gi;
    Zendel::zdiPropertyIterator* it = gi.createPropertyIterator(manager);
    ASSERT_NE(it, nullptr);
    ASSERT_TRUE(it->isValid());
    EXPECT_STREQ(it->getGroupName(), "PlayMainDebugManager");
    std::vector<std::string> names;
    // The iterator starts on the group itself; enterGroup steps to its first row and next moves
    // along the siblings. Each name is copied into a string, so the list outlives the iterator.
    for (bool on = it->enterGroup(); on; on = it->next())
        names.emplace_back(it->getProperty()->name);
    // Handed back to the interface that created it instead of being deleted here.
    gi.destroyIterator(it);
    const std::vector<std::string> expected = {
        "DLL\\Managers",
        "DLL\\LevelChoice",
        "DLL\\GodMode",
        "DLL\\NoEnergyCost",
        "DLL\\Difficulty",
        "DLL\\MobGodMode",
        "DLL\\RestartLevel",
        "DLL\\ReviveTeam",
        "DLL\\RespawnPlayersAtStart",
        "DLL\\Sleep",
        "DLL\\GameSpeed",
        "DLL\\AutoSwitch",
        "DLL\\UnlockAllBaseSkills",
        "DLL\\ResetAllSkills",
        "DLL\\Player1Level",
        "DLL\\KillAllEnemies",
        "DLL\\LoseFight",
        "DLL\\UnlockAllEquipments",
        "DLL\\GiveAll_AMMO",
        "DLL\\GiveAll_BOMB",
        "DLL\\GiveAll_INGREDIENT",
        "DLL\\GiveAll_KIT",
        "DLL\\GiveAll_POTION",
        "DLL\\GiveAll_RECIPE",
        "DLL\\GiveAll_TRAP",
        "DLL\\Give_GOLDx100",
        "DLL\\UnlockAchievement",
        "DLL\\RequestAutoSave",
        "DLL\\Q_LIGHT",
        "DLL\\DumpLog_GameSessionStatement",
    };
    EXPECT_EQ(names, expected);

    char text[64] = {};
    // This row holds text, not a switch. The buffer's size goes along with it, and the value read
    // is a name with a leading @.
    ASSERT_TRUE(properties.getText(text, sizeof(text), manager, "DLL\\Managers"));
    EXPECT_STREQ(text, "@GameManagerContainer");
}

// Runs the same sequence over twelve rows: write true twice, read, write false. Comparing the
// whole flag word, not just one bit, also proves that a row touches no neighbouring bit.
TEST_F(DebugManagerTest, SwitchRowsSetTheirBitOfTheGameStateManagerAndRefreshTheMenu)
{
    struct Case
    {
        const char* name;
        // A bit position, not a mask: GodMode's 3 is compared as 1u << 3, which is 8.
        uint32_t bit;
        bool readsBack; // a switch shows its bit; a button always reads false
    };
    const Case cases[] = {
        {"DLL\\GodMode", 3, true},
        {"DLL\\NoEnergyCost", 19, true},
        {"DLL\\MobGodMode", 5, true},
        {"DLL\\RestartLevel", 2, true},
        {"DLL\\ReviveTeam", 1, true},
        {"DLL\\RespawnPlayersAtStart", 0, true},
        {"DLL\\UnlockAllBaseSkills", 6, true},
        {"DLL\\ResetAllSkills", 9, true},
        {"DLL\\RequestAutoSave", 20, true},
        {"DLL\\KillAllEnemies", 16, false},
        {"DLL\\LoseFight", 17, false},
        {"DLL\\UnlockAllEquipments", 18, false},
    };
    for (const Case& each : cases)
    {
        // Each case starts from an empty flag word, otherwise the exact comparison below would see
        // bits left by the case before.
        states->setDebugFlags(0);
        // The host's counter keeps running across cases, so only its growth from here on is
        // compared.
        const int refreshes = host.debugMenuRefreshes();
        ASSERT_TRUE(properties.setBool(manager, each.name, true)) << each.name;
        // The second identical write shows that the row sets its bit instead of toggling it. It
        // still asks for a refresh, hence the + 2 below, to which the read in between adds
        // nothing.
        ASSERT_TRUE(properties.setBool(manager, each.name, true)) << each.name;
        EXPECT_EQ(states->getDebugFlags(), 1u << each.bit) << each.name << ": twice sets the one bit";
        EXPECT_EQ(properties.getBool(manager, each.name), each.readsBack) << each.name;
        EXPECT_EQ(host.debugMenuRefreshes(), refreshes + 2) << each.name;
        // Writing false clears the bit for buttons as well, although they already read false while
        // it was set.
        ASSERT_TRUE(properties.setBool(manager, each.name, false)) << each.name;
        EXPECT_EQ(states->getDebugFlags(), 0u) << each.name;
    }

    // The other switches of the game-state manager.
    const int refreshes = host.debugMenuRefreshes();
    // Sleep behaves like a button: the request is stored in the manager, yet the row reads false
    // straight afterwards.
    ASSERT_TRUE(properties.setBool(manager, "DLL\\Sleep", true));
    EXPECT_TRUE(states->getSleepOnce());
    EXPECT_FALSE(properties.getBool(manager, "DLL\\Sleep"));
    // AutoSwitch shows its real state in both directions. It is turned off first and then on, so
    // neither check can pass merely on the value it started with.
    ASSERT_TRUE(properties.setBool(manager, "DLL\\AutoSwitch", false));
    EXPECT_FALSE(states->getAutoSwitch());
    EXPECT_FALSE(properties.getBool(manager, "DLL\\AutoSwitch"));
    ASSERT_TRUE(properties.setBool(manager, "DLL\\AutoSwitch", true));
    EXPECT_TRUE(properties.getBool(manager, "DLL\\AutoSwitch"));
    // Three writes since the baseline, Sleep once and AutoSwitch twice; the reads add none.
    EXPECT_EQ(host.debugMenuRefreshes(), refreshes + 3);
}

// The switch is applied when it changes, not on every update. The test alters the hero's cheat by
// hand between updates to see whether the manager writes it again.
TEST_F(DebugManagerTest, GodModeReachesThePartyOnceAtTheGameStateManagersDebugUpdate)
{
    ZendelHost::EngineObject& object = host.scene().createObject(*world, "hero");
    host.scene().addSceneNode(object, {0, 0, 0}, {1, 1, 1});
    auto* hero =
        gcoInstanceAs<pgmGAcCharacter>(gcoGameObjectDefinition::createByNameWithArg("PlayPlayer", object.getHandle()));
    ASSERT_NE(hero, nullptr);
    hero->initComponents();
    // The update finds the hero through the game state's party, so a hero that was only created
    // would not be reached.
    state->addPlayerCharacter(hero);
    pgmCharacterState* heroState = pgmGetCharacterState(hero);
    ASSERT_NE(heroState, nullptr);
    host.setGameStateFlag(true);

    // The write sets only the manager's bit; the hero changes during the update that follows.
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GodMode", true));
    states->update(world);
    EXPECT_TRUE(heroState->getCheatGodMode());
    // A second press leaves the bit as it was applied: nothing happens again.
    heroState->setCheatGodMode(false);
    // The bit was already set and applied, so this update must leave the value cleared by hand
    // alone. Applying it on every update would turn the cheat back on and fail the check.
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GodMode", true));
    states->update(world);
    EXPECT_FALSE(heroState->getCheatGodMode());
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GodMode", false));
    // The cheat was already off at this point. Turning it on by hand makes the last check
    // meaningful: only an update that applies the switch's change to off can clear it.
    heroState->setCheatGodMode(true);
    states->update(world);
    EXPECT_FALSE(heroState->getCheatGodMode());
}

// The skill-tree switches: each change starts from a reset tree (and unspent
// points), then unlocks the base items or the first or second upgrades.
TEST_F(DebugManagerTest, SkillSwitchesResetThePartysTreesThenUnlockWhatTheyName)
{
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    // One page with two chains and a single item. Each condition names the item before it, so
    // cut1, cut2 and cut3 form a chain with two upgrades, x1 and x2 a chain with one, and lone has
    // neither predecessor nor successor.
    ASSERT_TRUE(source.compile(R"({"library": "library_skilltree.zli", "pliSkillTreeLibrary": {"skillTreeCharacters": [
        {"idCharacterTree": "hero", "skillTrees": [{"idSkillTree": "COMBAT", "publicName": "#C", "icon": "c.png",
          "skillTreeItems": [
            {"idSkillTree": "cut1"},
            {"idSkillTree": "cut2", "conditions": [{"$type": "pliCommandCondition_SkillTreeItemLevel", "idSkillTree": "cut1"}]},
            {"idSkillTree": "cut3", "conditions": [{"$type": "pliCommandCondition_SkillTreeItemLevel", "idSkillTree": "cut2"}]},
            {"idSkillTree": "x1"},
            {"idSkillTree": "x2", "conditions": [{"$type": "pliCommandCondition_SkillTreeItemLevel", "idSkillTree": "x1"}]},
            {"idSkillTree": "lone"}]}]}]}})",
                               "library_skilltree.json", file))
        << source.error();
    ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
    ZendelHost::EngineObject& object = host.scene().createObject(*world, "hero");
    auto* hero =
        gcoInstanceAs<pgmGAcCharacter>(gcoGameObjectDefinition::createByNameWithArg("PlayPlayer", object.getHandle()));
    ASSERT_NE(hero, nullptr);
    hero->initComponents();
    ZendelHost::LibraryBuilder builder;
    auto* definition = builder.create<pliCharacter>();
    // Has to equal idCharacterTree in the library above, as this is the id that ties the character
    // to its tree.
    ASSERT_TRUE(definition->skillTreeId.assign("hero"));
    hero->setCharacterElement(definition);
    state->addPlayerCharacter(hero);
    pgmGCoSkillTreeController* tree = hero->getSkillTreeController();
    ASSERT_NE(tree, nullptr);
    // A value other than zero, so that the reset's return to 0 can be seen.
    pgmGetCharacterState(hero)->setUsedSkillPoints(3);
    host.setGameStateFlag(true);
    // Lists the unlocked items in a fixed order, separated by spaces. One comparison thus also
    // proves that the items not listed are locked. The lookup is dereferenced unchecked, which
    // holds because all six names are in the library above.
    auto unlocked = [tree]
    {
        std::string names;
        for (const char* name : {"cut1", "cut2", "cut3", "x1", "x2", "lone"})
            if (tree->findItemStateByName(name)->isUnlocked())
                names += std::string(names.empty() ? "" : " ") + name;
        return names;
    };

    // Unlocked by hand to expose the reset: lone belongs to no chain, so the base switch does not
    // unlock it again, and it is missing from the list below.
    tree->unlockItemByName("lone");
    ASSERT_TRUE(properties.setBool(manager, "DLL\\UnlockAllBaseSkills", true));
    states->update(world);
    EXPECT_EQ(unlocked(), "cut1 cut2 cut3 x1 x2") << "every level of a chain";
    EXPECT_EQ(pgmGetCharacterState(hero)->getUsedSkillPoints(), 0u);
    // The base switch goes off before the upgrade switches are tried, so the next list comes from
    // the second-upgrade switch alone. x1 and x2 drop out of it because their chain has just one
    // upgrade.
    ASSERT_TRUE(properties.setBool(manager, "DLL\\UnlockAllBaseSkills", false));
    states->setDebugFlag(pmaGameStateManager::kUnlockSecondUpgrades, true);
    states->update(world);
    EXPECT_EQ(unlocked(), "cut1 cut2 cut3") << "only chains with two upgrades";
    // Set while the second-upgrade switch is still on. It is the update, not this call, after
    // which that other bit is checked to be gone.
    states->setDebugFlag(pmaGameStateManager::kUnlockFirstUpgrades, true);
    states->update(world);
    EXPECT_EQ(states->getDebugFlags() & pmaGameStateManager::kUnlockSecondUpgrades, 0u) << "7 and 8 exclude each other";
    EXPECT_EQ(unlocked(), "cut1 cut2 cut3 x1 x2");
    ASSERT_TRUE(properties.setBool(manager, "DLL\\ResetAllSkills", true));
    states->update(world);
    EXPECT_EQ(unlocked(), "");
    // The mask 0xf << 6 is 0x3c0, bits 6 to 9. It takes in bit 9, the reset row's own, so the
    // reset also switches itself off.
    EXPECT_EQ(states->getDebugFlags() & (0xfu << 6), 0u) << "the reset clears the four switches";
}

// Both rows store a value and raise a bit saying that it is waiting to be applied. The refresh
// counter is read once at the start and must be unchanged after all the writes.
TEST_F(DebugManagerTest, DifficultyAndPlayerLevelAreStoredWithTheirOneShotBitsWithoutRefresh)
{
    states->setDebugFlags(0);
    const int refreshes = host.debugMenuRefreshes();
    // Enumerated rows take a position in the name list: 3 is the last of the four names, EXTREM,
    // and 4 is refused below.
    ASSERT_TRUE(properties.setEnum(manager, "DLL\\Difficulty", 3));
    EXPECT_EQ(states->getDebugDifficulty(), 3);
    EXPECT_EQ(states->getDebugFlags(), pmaGameStateManager::kApplyDifficulty);
    EXPECT_EQ(debugMenuEnumNames(properties, manager, "DLL\\Difficulty"),
              (std::vector<std::string>{"EASY", "NORMAL", "HARD", "EXTREM"}));
    EXPECT_FALSE(properties.setEnum(manager, "DLL\\Difficulty", 4)) << "past the names";

    // Clears the difficulty bit so that the level's own bit can be compared alone.
    states->setDebugFlags(0);
    EXPECT_EQ(properties.getInt(manager, "DLL\\Player1Level"), 1);
    ASSERT_TRUE(properties.setInt(manager, "DLL\\Player1Level", 12));
    // The row belongs to player slot 0. Slot 1 keeps its starting level of 1, which shows that the
    // write is not shared between players.
    EXPECT_EQ(states->getDebugLevel(0), 12);
    EXPECT_EQ(states->getDebugLevel(1), 1);
    EXPECT_EQ(states->getDebugFlags(), 1u << 14);
    EXPECT_EQ(properties.getInt(manager, "DLL\\Player1Level"), 12);
    EXPECT_EQ(host.debugMenuRefreshes(), refreshes);
}

TEST_F(DebugManagerTest, GameSpeedsGiveTheHostTheirDebugTimeScale)
{
    // Indexed by the row's position and in the same order as the names below, so the slow setting
    // comes last: position 3 is "500 %" and 5.0, position 4 is "50 %" and 0.5.
    const float scales[] = {1.0f, 2.0f, 3.0f, 5.0f, 0.5f};
    for (int32_t speed = 0; speed < 5; ++speed)
    {
        ASSERT_TRUE(properties.setEnum(manager, "DLL\\GameSpeed", speed));
        // Checked first because back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(host.debugTimeScales().empty());
        EXPECT_FLOAT_EQ(host.debugTimeScales().back(), scales[speed]) << speed;
        int32_t position = -1;
        ASSERT_TRUE(properties.getEnum(manager, "DLL\\GameSpeed", &position));
        EXPECT_EQ(position, speed);
    }
    EXPECT_EQ(debugMenuEnumNames(properties, manager, "DLL\\GameSpeed"),
              (std::vector<std::string>{"100 %", "200 %", "300 %", "500 %", "50 %"}));

    // A speed outside the table is kept and changes nothing else.
    const size_t handedOver = host.debugTimeScales().size();
    const uint32_t flags = states->getDebugFlags();
    const int refreshes = host.debugMenuRefreshes();
    // Goes straight to the manager, because the property interface turns 7 away, as the last check
    // shows.
    manager->setGameSpeed(7);
    EXPECT_EQ(manager->getGameSpeed(), 7);
    EXPECT_EQ(host.debugTimeScales().size(), handedOver);
    EXPECT_EQ(states->getDebugFlags(), flags);
    EXPECT_EQ(host.debugMenuRefreshes(), refreshes);
    EXPECT_FALSE(properties.setEnum(manager, "DLL\\GameSpeed", 7)) << "the menu offers only its names";
}

TEST_F(DebugManagerTest, GiveRowsFillTheCurrentGameStatesInventory)
{
    // Two AMMO items show that a row gives every item of its type, not just the first. The sword
    // and the gold are of type NONE, so none of the rows pressed by type should pick them up.
    ASSERT_TRUE(loadItems({{"arrow", pliELibItemType_AMMO},
                           {"bolt", pliELibItemType_AMMO},
                           {"herb", pliELibItemType_INGREDIENT},
                           {"medkit", pliELibItemType_KIT},
                           {"plan", pliELibItemType_RECIPE},
                           {"sword", pliELibItemType_NONE},
                           {pgmGAcGameState::kGoldItem, pliELibItemType_NONE}}));
    // One press gives 10 of each matching item, while the kit and recipe rows further down give 1.
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GiveAll_AMMO", true));
    EXPECT_EQ(count("arrow"), 10);
    EXPECT_EQ(count("bolt"), 10);
    EXPECT_EQ(count("herb"), 0) << "other types are left out";
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GiveAll_KIT", true));
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GiveAll_RECIPE", true));
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GiveAll_INGREDIENT", true));
    EXPECT_EQ(count("medkit"), 1) << "kits and recipes come one at a time";
    EXPECT_EQ(count("plan"), 1);
    EXPECT_EQ(count("herb"), 10);
    EXPECT_EQ(count("sword"), 0);
    ASSERT_TRUE(properties.setBool(manager, "DLL\\GiveAll_AMMO", true));
    EXPECT_EQ(count("arrow"), 20) << "a second press adds again";
    EXPECT_FALSE(properties.getBool(manager, "DLL\\GiveAll_AMMO"));
    // Each press adds 100, so two make 200. The count below uses the literal id, which also pins
    // the value of kGoldItem.
    ASSERT_TRUE(properties.setBool(manager, "DLL\\Give_GOLDx100", true));
    ASSERT_TRUE(properties.setBool(manager, "DLL\\Give_GOLDx100", true));
    EXPECT_EQ(count("item_gold"), 200);

    // Without an item library, there is nothing to give (items are counted
    // by their library's definitions: the lines tell).
    const int32_t lines = state->getInventory()->getEntryCount();
    libraries->unloadAll();
    // The return value is the amount of work done, 0 here, and the unchanged number of lines
    // confirms that nothing was added.
    EXPECT_EQ(state->getInventory()->addAllLibraryItemsOfType(pliELibItemType_AMMO), 0u);
    EXPECT_EQ(state->getInventory()->getEntryCount(), lines);
}

// The property write still succeeds when nothing can be given: setBool reports that the row took
// the value, while giveGold and giveAllItemsOfType report whether anything was handed out.
TEST_F(DebugManagerTest, GiveRowsDoNothingWithoutAGameStateOrAnInventory)
{
    // With a loaded library, the absent game state or world is the only reason left for giving
    // nothing.
    ASSERT_TRUE(loadItems({{"arrow", pliELibItemType_AMMO}}));
    // A current world without a game state, then no current world at all.
    ZendelHost::World& bare = host.scene().createWorld("bare");
    host.scene().setCurrentWorld(&bare);
    EXPECT_TRUE(properties.setBool(manager, "DLL\\GiveAll_AMMO", true));
    EXPECT_TRUE(properties.setBool(manager, "DLL\\Give_GOLDx100", true));
    host.scene().setCurrentWorld(nullptr);
    EXPECT_TRUE(properties.setBool(manager, "DLL\\GiveAll_AMMO", true));
    EXPECT_FALSE(pmaDebugManager::giveGold());
    EXPECT_FALSE(pmaDebugManager::giveAllItemsOfType(pliELibItemType_AMMO));
    // The fixture's world becomes current again before the bare one is destroyed, so the host is
    // not left pointing at a dead world.
    host.scene().setCurrentWorld(world);
    // The castle's game state existed throughout, so these zeros prove that the rows did not fall
    // back to it while another world, or none, was current.
    EXPECT_EQ(count("arrow"), 0);
    EXPECT_EQ(count("item_gold"), 0);
    host.scene().destroyWorld(bare);
}

TEST_F(DebugManagerTest, ButtonsReachTheGuiTheAchievementsAndNothingElse)
{
    // The unlock must go to whichever user is current, so one is chosen explicitly; the total of 1
    // below rules out a second unlock.
    host.platform().setCurrentUser(4);
    ASSERT_TRUE(properties.setBool(manager, "DLL\\UnlockAchievement", true));
    EXPECT_TRUE(host.achievements().isUnlocked(4, 13));
    EXPECT_EQ(host.achievements().unlockedCount(), 1u);

    guiMessagesPool* pool = guiMessagesPool::getInstance();
    ASSERT_NE(pool, nullptr);
    // Read after the achievement row, so only the level choice and the Q_LIGHT row are measured.
    const int refreshes = host.debugMenuRefreshes();
    ASSERT_TRUE(properties.setBool(manager, "DLL\\LevelChoice", true));
    EXPECT_FALSE(properties.getBool(manager, "DLL\\LevelChoice"));
    EXPECT_EQ(host.debugMenuRefreshes(), refreshes + 1);
    EXPECT_TRUE(g_debugMenuGuiMessages.empty()) << "queued, not sent";
    // Delivery happens here: the row only queued its message, and the pool's update passes it on
    // to the recorder.
    pool->update();
    // Fatal on purpose, since the lines below index the first element.
    ASSERT_EQ(g_debugMenuGuiMessages.size(), 1u);
    EXPECT_EQ(g_debugMenuGuiMessages[0].targetId, 1);
    EXPECT_EQ(g_debugMenuGuiMessages[0].kind, 9);
    EXPECT_EQ(g_debugMenuGuiMessages[0].param1, 31);

    const uint32_t flags = states->getDebugFlags();
    // The row accepts the write but has no effect on the flags or the refresh count, which still
    // stands at the single refresh from the level choice.
    EXPECT_TRUE(properties.setBool(manager, "DLL\\Q_LIGHT", true));
    EXPECT_FALSE(properties.getBool(manager, "DLL\\Q_LIGHT"));
    EXPECT_EQ(states->getDebugFlags(), flags);
    EXPECT_EQ(host.debugMenuRefreshes(), refreshes + 1);
}

// The session statement is written to the host's log: the controlled
// character's state, the reputations, its equipment, the party's inventory
// and its skill tree, in that order; without a game state, nothing.
TEST_F(DebugManagerTest, TheSessionStatementWritesEachPartToTheHostsLogInOrder)
{
    ASSERT_TRUE(loadItems({{"herb", pliELibItemType_INGREDIENT}}));
    ZendelHost::EngineObject& object = host.scene().createObject(*world, "hero");
    auto* hero =
        gcoInstanceAs<pgmGAcCharacter>(gcoGameObjectDefinition::createByNameWithArg("PlayPlayer", object.getHandle()));
    ASSERT_NE(hero, nullptr);
    // Requested before initComponents, so the equipment is initialised along with the rest and the
    // statement has an equipment part to write.
    ASSERT_NE(hero->getOrCreateComponent("PlayerEquipment", true, false), nullptr);
    hero->initComponents();
    state->addPlayerCharacter(hero);
    // The statement describes the controlled character; index 0 is the hero, the only one added.
    state->setControlledIndex(0);
    // Three herbs in one entry: the expected log counts 1 line and shows the amount as x3.
    ASSERT_TRUE(state->getInventory()->addItem(pgmInventoryEntry(pgmItemKey("herb"), 3, true), 0));
    ASSERT_TRUE(state->getReputationController()->addReputation("Karma", 4.0f));

    // Drops whatever the setup has logged, because the rows are compared as a complete list.
    host.clearLogRows();
    EXPECT_TRUE(properties.setBool(manager, "DLL\\DumpLog_GameSessionStatement", true));
    EXPECT_FALSE(properties.getBool(manager, "DLL\\DumpLog_GameSessionStatement"));
    // Headings carry a count and their entries are indented by two spaces; the reputation of 4.0
    // is printed with two decimals. The skill tree has 0 pages because this test loads no skill
    // tree library.
    const std::vector<std::string> expected = {
        "CharacterState hero: level 1, experience 0, life 0.0/0.0, concentration 0.0/0.0, rage 0.0/0.0",
        "ReputationController: 1 reputations",
        "  Karma 4.00",
        "Equipment -:",
        "Inventory: 1 lines",
        "  herb x3 new",
        "SkillTree: 0 pages",
    };
    EXPECT_EQ(host.logRows(), expected);

    host.clearLogRows();
    host.scene().setCurrentWorld(nullptr);
    // As with the give rows, the write succeeds while dumpSessionStatement itself answers false.
    EXPECT_TRUE(properties.setBool(manager, "DLL\\DumpLog_GameSessionStatement", true));
    EXPECT_FALSE(pmaDebugManager::dumpSessionStatement());
    EXPECT_TRUE(host.logRows().empty());
    host.scene().setCurrentWorld(world);
}

TEST_F(DebugManagerTest, ACutsceneIsDueOnlyInALevelWhoseNameHoldsTheFilter)
{
    ZendelHost::World& cave = host.scene().createWorld("dungeon_cave");
    EXPECT_FALSE(manager->isCutsceneDueIn(&cave)) << "no cutscene set";
    // The filter may match anywhere in the level's name: "cave" is found in "dungeon_cave" but not
    // in the castle's name. A null world is answered with false.
    manager->setCutscene("cave", "intro");
    EXPECT_TRUE(manager->isCutsceneDueIn(&cave));
    EXPECT_FALSE(manager->isCutsceneDueIn(world));
    EXPECT_FALSE(manager->isCutsceneDueIn(nullptr));
    manager->setCutscene("", "intro");
    EXPECT_TRUE(manager->isCutsceneDueIn(world)) << "an empty filter matches every level";
    manager->setCutscene("cave", "");
    EXPECT_FALSE(manager->isCutsceneDueIn(&cave));
    host.scene().destroyWorld(cave);
}
} // namespace
