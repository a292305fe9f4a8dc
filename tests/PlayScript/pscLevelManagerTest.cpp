// The level manager and the level scripts: the script class picked by the
// level file's name, the script's life from the level's load to its end, its
// activation while both the level and the session run (frames reaching it
// through the script manager), and the rules of the base and level scripts.
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorInstanciable.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayScript/pscLevel.h"
#include "Play/PlayScript/pscLevel01_prisonercamp.h"
#include "Play/PlayScript/pscLevelManager.h"
#include "Play/PlayScript/pscLvl00_csintro.h"
#include "Play/PlayScript/pscLvl30_palace.h"
#include "Play/PlayScript/pscLvl40_41_csoutro.h"
#include "Play/PlayScript/pscScriptManager.h"
#include "Play/PlayScript/pscTest_character.h"
#include "Play/PlayScript/pscTest_fights.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Kept outside the probe because the manager creates and frees the script: the "destroyed" entry
// has to be readable after the object is gone.
std::vector<std::string> s_levelProbeLog;

// A level script that records the calls it receives.
class LevelManagerProbe : public pscLevel
{
    // Declares the class definition and the registered name that are defined below the class. The
    // fixture fills in the definition before a level is loaded.
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create() { return CommonCore::create<LevelManagerProbe>("Tests\\LevelManagerProbe", 1); }
    // Shows the moment at which the manager lets go of the script, which a null from getScript()
    // alone would not prove.
    ~LevelManagerProbe() override { s_levelProbeLog.push_back("destroyed"); }
    void update(Zendel::zdiWorld*, const gcoFrameData*) override { s_levelProbeLog.push_back("update"); }
    void activate(Zendel::zdiWorld* world) override
    {
        s_levelProbeLog.push_back(std::string("activate ") + world->getName());
    }
    void deactivate(Zendel::zdiWorld*) override { s_levelProbeLog.push_back("deactivate"); }
    void gatherResources(CommonCore::zdResourceHandler&, Zendel::zdiWorld*) override
    {
        s_levelProbeLog.push_back("gather");
    }
    // Written as kind, then code: "event 2,7" is a level event with code 7, "event 5,8" the start
    // of the session.
    void onGameEvent(const gcoGameEvent* event) override
    {
        s_levelProbeLog.push_back("event " + std::to_string(event->kind) + "," + std::to_string(event->code));
    }
};
gcoGameObjectDefinition LevelManagerProbe::s_classDefinition;
// "Script_" followed by the level's file name without its extension: this is what ties the class
// to probe.zle.
const char* LevelManagerProbe::getRegisteredName() { return "Script_probe"; }

// A class named like a level script that is not one.
class LevelManagerImpostor : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create()
    {
        return CommonCore::create<LevelManagerImpostor>("Tests\\LevelManagerImpostor", 1);
    }
};
gcoGameObjectDefinition LevelManagerImpostor::s_classDefinition;
// Fits impostor.zle by name alone. The class is derived from gcoGameObject, so the manager has to
// look at the ancestry as well as the name.
const char* LevelManagerImpostor::getRegisteredName() { return "Script_impostor"; }

// A script world with the script, level and actor managers set up around it. Tests either drive
// the level manager with broadcast events, through send() and frame(), or call a level script of
// their own directly.
class LevelManagerTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        // The parent definition given here is what makes the probe a level script at run time.
        // Both test classes are registered ahead of the base set-up and unregistered after the
        // base tear-down, so the definitions outlive the objects made from them.
        LevelManagerProbe::s_classDefinition.initWithFactory(&pscLevel::s_classDefinition, sizeof(LevelManagerProbe),
                                                             &LevelManagerProbe::getRegisteredName,
                                                             &LevelManagerProbe::create);
        LevelManagerImpostor::s_classDefinition.initWithFactory(
            &gcoGameObject::s_classDefinition, sizeof(LevelManagerImpostor), &LevelManagerImpostor::getRegisteredName,
            &LevelManagerImpostor::create);
        ScriptWorldTest::SetUp();
        pscScriptManager::setInstance(pscScriptManager::create());
        pscLevelManager::setInstance(pscLevelManager::create());
        levels = pscLevelManager::getInstance();
        ASSERT_NE(levels, nullptr);
        // The waypoint spawnings find their template actors through it.
        gcoGameActorManager::setInstance(gcoGameActorManager::create());
        // The log is shared by all tests of the program, and freeing a script can add to it during
        // a tear-down, so each test starts by emptying it.
        s_levelProbeLog.clear();
    }
    void TearDown() override
    {
        // The managers go in the reverse order of their creation, and before the world that the
        // base tear-down removes.
        gcoGameActorManager::destroyInstance();
        // TheManagerFreesTheScriptItStillHolds has already destroyed this instance, so the call
        // also has to work when there is none.
        pscLevelManager::destroyInstance();
        pscScriptManager::destroyInstance();
        ScriptWorldTest::TearDown();
        gcoGameObjectDefinition::unregisterDefinition(&LevelManagerProbe::s_classDefinition);
        gcoGameObjectDefinition::unregisterDefinition(&LevelManagerImpostor::s_classDefinition);
    }

    // Broadcasts one event to the managers. The world travels as an integer in param0 and the
    // extra value in param2. Gameplay events are sent without a world.
    void send(int32_t kind, int32_t code, Zendel::zdiWorld* in = nullptr, intptr_t third = 0)
    {
        gcoGameEvent event;
        event.kind = kind;
        event.code = code;
        event.param0 = reinterpret_cast<intptr_t>(in);
        event.param2 = third;
        // The event lives on this stack frame: a receiver can use it during the broadcast but must
        // not keep its address.
        gcoManager::broadcast(&event);
    }
    // Runs one frame through the script manager rather than calling the script, so an update in
    // the probe's log also proves that the script was registered there.
    void frame(Zendel::zdiWorld* in)
    {
        gcoFrameData data;
        data.durations[0] = data.durations[1] = 0.5f;
        pscScriptManager::getInstance()->update(in, &data);
    }

    // Borrowed from the singleton: it dangles as soon as pscLevelManager::destroyInstance() has
    // run, so a test that destroys the manager must not use it afterwards.
    pscLevelManager* levels = nullptr;
};

std::string scriptClassOf(const pscLevelManager* manager)
{
    return manager->getScript() ? manager->getScript()->getClassName() : "none";
}

// In the probe's log this kind appears as 2 and the gameplay kind as 5. Codes have a meaning
// within their kind only: 8 ends a level under the first and starts the session under the second.
constexpr int32_t kLevel = gcoGameEventKind::LEVEL;
constexpr int32_t kGameplay = gcoGameEventKind::GAMEPLAY;

TEST_F(LevelManagerTest, TheLevelFilesNamePicksTheScriptClass)
{
    struct Case
    {
        const char* level;
        const char* script; // null: no script
    };
    // The class lookup ignores case, but the test for interface levels does not: Level_GUI.zle
    // gets the plain script where level_gui.zle gets none. A name with no class falls back to
    // ScriptLevel, while a name whose class is no level script gets nothing at all.
    const Case cases[] = {
        {"lvl05_powerstation.zle", "Script_lvl05_powerstation"},
        {"LVL05_POWERSTATION.ZLE", "Script_lvl05_powerstation"}, // the class lookup ignores case
        {"lvl40_outro.zle", "Script_lvl4"},                      // the closing levels share one class
        {"lvl41_end.zle", "Script_lvl4"},
        {"lvl30_palace.zle", "Script_lvl30_palace"},
        {"test_fights.zle", "Script_test_fights"},
        {"lvl99_x.zle", "ScriptLevel"}, // no class of its own: the plain script
        {"Level_GUI.zle", "ScriptLevel"},
        {"level_gui.zle", nullptr}, // interface and session levels have none
        {"level_gamesession_2.zle", nullptr},
        {"impostor.zle", nullptr}, // a class of that name that is no level script
        {"probe.zle", "Script_probe"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        ZendelHost::World& level = scene().createWorld(c.level);
        // Code 0 is enough to make the script. Neither the level's start nor a session is needed
        // for that; they decide when it is active.
        send(kLevel, 0, &level);
        pscLevel* script = levels->getScript();
        EXPECT_EQ(script ? std::string(script->getClassName()) : "none", c.script ? c.script : "none");
        send(kLevel, 0, &level);
        // Compares addresses, so a script replaced by another of the same class would fail too.
        EXPECT_EQ(levels->getScript(), script) << "a second load event makes nothing";
        // Code 8 ends the level and frees the script, which leaves the manager empty for the next
        // row.
        send(kLevel, 8, &level);
        EXPECT_EQ(levels->getScript(), nullptr);
    }
}

TEST_F(LevelManagerTest, TheScriptRunsWhileTheLevelAndTheSessionDo)
{
    ZendelHost::World& level = scene().createWorld("probe.zle");
    send(kLevel, 0, &level);
    ASSERT_NE(levels->getScript(), nullptr);
    send(kLevel, 4, &level, 0);
    send(kLevel, 7, &level); // the level starts; no session yet
    // Leaves no trace in the log: with the level started but no session, the script is neither
    // activated nor updated.
    frame(&level);
    send(kGameplay, gcoGameplayEventCode::SESSION_START);
    // The script got the session event at once, but its activation waits for this frame, which
    // logs "activate" and then "update". The next frame logs just another "update".
    frame(&level); // the frame applies the session's start
    frame(&level);
    send(kGameplay, gcoGameplayEventCode::SESSION_STOP);
    // The stop works the same way: the event is passed on first, and this frame then deactivates
    // the script without updating it.
    frame(&level);
    send(kGameplay, gcoGameplayEventCode::SESSION_START);
    frame(&level);
    // The script stays in place but does not stay active: it is deactivated and then receives
    // "event 2,8", although the world that ended is not its own.
    send(kLevel, 8, emptyWorld); // another world left: the script stays
    // With the session still running, the level's start activates the script within the event
    // itself, without waiting for a frame, and before the script sees "event 2,7".
    send(kLevel, 7, &level);
    // The script's own level ends: it is deactivated and destroyed, and this event no longer
    // reaches it, which is why "event 2,8" stands in the list once. The frame that follows finds
    // nothing to update.
    send(kLevel, 8, &level);
    frame(&level);

    // The full order matters, not just the set of calls: a script is activated before its first
    // update, and deactivated before it is destroyed.
    const std::vector<std::string> expected = {
        "event 2,0", "gather",     "event 2,4", "event 2,7",          "event 5,8", "activate probe.zle",
        "update",    "update",     "event 5,9", "deactivate",         "event 5,8", "activate probe.zle",
        "update",    "deactivate", "event 2,8", "activate probe.zle", "event 2,7", "deactivate",
        "destroyed",
    };
    EXPECT_EQ(s_levelProbeLog, expected);
    EXPECT_EQ(levels->getScript(), nullptr);
    // The session bit outlives the level.
    EXPECT_EQ(levels->getRequestedFlags(), pscLevelManager::kSessionRunning);
}

TEST_F(LevelManagerTest, TheManagerFreesTheScriptItStillHolds)
{
    ZendelHost::World& level = scene().createWorld("lvl02_vista.zle");
    send(kLevel, 0, &level);
    ASSERT_NE(levels->getScript(), nullptr);
    // No level end was sent, so the manager itself has to free the script. From here on the
    // fixture's levels pointer is invalid.
    pscLevelManager::destroyInstance(); // the host's block count is checked at the end
    EXPECT_EQ(pscLevelManager::getInstanceDirect(), nullptr);
}

// The base activation runs the start-up steps once per game.
TEST_F(LevelManagerTest, TheFirstActivationStartsTheLevelsQuestOnce)
{
    ASSERT_TRUE(loadLibrary(ZendelTest::buildQuestLibrary(m_builder, {{"QUESTS_SCRIPTS", {}, false, true, true},
                                                                      {"QUESTS_SCRIPTS_W", {}, false, true, true},
                                                                      {"castle_activate", {}, false, true, true}}),
                            pliQuestLibrary::kFileName));
    pgmGCoQuestController* quests = gameState->getQuestController();
    // The script is made and called directly, without the level manager, so activate() runs at
    // once and exactly as often as the test asks.
    pscLevel script;
    script.activate(world);
    EXPECT_EQ(quests->getQuestState("QUESTS_SCRIPTS"), pliLibEQuestState_ACTIVE);
    EXPECT_EQ(quests->getQuestState("QUESTS_SCRIPTS_W"), pliLibEQuestState_ACTIVE);
    EXPECT_EQ(quests->getQuestState("castle_activate"), pliLibEQuestState_ACTIVE);
    EXPECT_EQ(gameState->getQuickInfoCount(), 0u);

    // One of the started quests is put back by hand while QUESTS_SCRIPTS stays active. Since the
    // second activation leaves it alone, the start-up steps are guarded by QUESTS_SCRIPTS and not
    // by the state of each quest.
    ASSERT_TRUE(quests->setQuestState("castle_activate", pliLibEQuestState_INACTIVE));
    script.activate(world);
    EXPECT_EQ(quests->getQuestState("castle_activate"), pliLibEQuestState_INACTIVE) << "QUESTS_SCRIPTS is active";

    // Without a game state nothing beyond the shortcuts happens.
    script.activate(emptyWorld);

    // The opening level also makes the karma reputation.
    ASSERT_TRUE(quests->setQuestState("QUESTS_SCRIPTS", pliLibEQuestState_INACTIVE));
    pscLvl00_csintro intro;
    intro.activate(world);
    EXPECT_EQ(quests->getQuestState("castle_activate"), pliLibEQuestState_ACTIVE);
    EXPECT_FLOAT_EQ(gameState->getReputationController()->getReputation("Karma"), 0.0f);
    // A reading of 0 proves little on its own, so the reputation must also accept an addition.
    // Adding 0 leaves its value as it was.
    EXPECT_TRUE(gameState->getReputationController()->addReputation("Karma", 0.0f));
}

TEST_F(LevelManagerTest, ThePrisonerCampRevivesTheDeadCharacterAfterThreeSeconds)
{
    pgmGAcCharacter* hero = spawnCharacter("hero");
    addComponents(hero, {"CharacterState"});
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    gameState->setControlledCharacter(hero);
    // Set before life is taken away. The assert after setLife(0) makes sure the death really took
    // effect before frames are counted.
    state->setGodModeAllowed(false);
    state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 120.0f);

    pscLevel01_prisonercamp camp;
    gcoFrameData second;
    second.durations[0] = second.durations[1] = 1.0f;
    // The second round must need as many frames as the first, which shows that the count restarts
    // and is not carried over from the earlier death.
    for (int death = 0; death < 2; ++death)
    {
        SCOPED_TRACE(death);
        state->setLife(0.0f);
        ASSERT_TRUE(state->isDead());
        // With frames of one second, three of them leave the character dead and the fourth brings
        // it back with full life. The frame length and the number of passes belong together:
        // change one and the other has to follow.
        for (int i = 0; i < 3; ++i)
        {
            camp.update(world, &second);
            EXPECT_TRUE(state->isDead()) << "frame " << i;
        }
        camp.update(world, &second);
        EXPECT_FALSE(state->isDead());
        EXPECT_FLOAT_EQ(state->getLife(), state->getLifeMax());
        // The first frame that begins with the character alive. It clears the death mark, so the
        // next round starts counting from nothing.
        camp.update(world, &second);
        EXPECT_FALSE(camp.isDeathSeen()) << "a living character resets the count";
    }
}

// A marked waypoint whose template actor is missing ends the activation
// before the base's start-up steps.
TEST_F(LevelManagerTest, AMissingTemplateEndsThePalacesActivation)
{
    ASSERT_TRUE(loadLibrary(ZendelTest::buildQuestLibrary(m_builder, {{"QUESTS_SCRIPTS", {}, false, true, true},
                                                                      {"QUESTS_SCRIPTS_W", {}, false, true, true}}),
                            pliQuestLibrary::kFileName));
    pgmGCoQuestController* quests = gameState->getQuestController();
    pscLvl30_palace palace;
    // The waypoint carries the marker, but no actor to copy exists in this world, so the palace
    // has to give up at this point.
    spawn("fx_wp_explode_palace_02", "Waypoint");
    palace.activate(world);
    EXPECT_NE(quests->getQuestState("QUESTS_SCRIPTS"), pliLibEQuestState_ACTIVE);

    // The same palace object is activated again once the waypoint is gone, so a broken-off
    // activation must leave nothing behind that blocks a later one.
    scene().destroyObject(scene().find(*world, "fx_wp_explode_palace_02")->getId());
    palace.activate(world);
    EXPECT_EQ(quests->getQuestState("QUESTS_SCRIPTS"), pliLibEQuestState_ACTIVE) << "no marked waypoint";
}
// The character rows: 20 a row along negative x, rows along positive y; the
// level's name filters the characters by their animation set.
TEST_F(LevelManagerTest, TestCharactersStandInRowsFilteredByTheLevelsName)
{
    pscTest_character::Grid grid;
    std::vector<CommonCore::zdVec3> places;
    for (int i = 0; i < 45; ++i)
    {
        // Stored before advancing, so places[0] is the grid's starting point and places[i] the
        // position after i steps. 45 places fill two rows and begin a third.
        places.push_back(grid.position);
        grid.advance();
    }
    struct Place
    {
        int index;
        float x, y;
    };
    // Places stand 250 apart and rows 500 apart. Index 19 ends the first row at -19 * 250 = -4750,
    // and 20 starts the next at x 0, y 500. Index 44 is 2 * 20 + 4, giving x -1000 and y 1000.
    for (const Place& p :
         {Place{0, 0.0f, 0.0f}, Place{19, -4750.0f, 0.0f}, Place{20, 0.0f, 500.0f}, Place{44, -1000.0f, 1000.0f}})
    {
        SCOPED_TRACE(p.index);
        EXPECT_FLOAT_EQ(places[size_t(p.index)].x, p.x);
        EXPECT_FLOAT_EQ(places[size_t(p.index)].y, p.y);
        EXPECT_FLOAT_EQ(places[size_t(p.index)].z, 0.0f);
    }

    // The filter is what lies between "test_character_" and the extension. Just the last dot ends
    // it, so "a.b" stays whole, and a name without the second underscore gives an empty filter.
    const std::pair<const char*, const char*> filters[] = {
        {"test_character.zle", ""},
        {"test_character_human.zle", "human"},
        {"test_character_orc.zle", "orc"},
        {"test_character_a.b.zle", "a.b"},
    };
    for (const auto& [level, filter] : filters)
    {
        const CommonCore::zdString made = pscTest_character::makeFilter(&scene().createWorld(level));
        EXPECT_EQ(std::string(made.isEmpty() ? "" : made.c_str()), filter) << level;
    }
}
// Quest elements give and take the player's weapons.
TEST_F(LevelManagerTest, QuestElementsGiveAndTakeWeapons)
{
    auto* items = m_builder.create<pliItemLibrary>();
    // Three weapons in three different slots, so that putting one on does not push another out and
    // the saved item counts below simply add up.
    const std::pair<const char*, pliLibEEquipmentSlot> weapons[] = {
        {pscLevel::kNailGun, pliLibEEquipmentSlot_WEA_MAIN},
        {pscLevel::kSyringe, pliLibEEquipmentSlot_WEA_OFF},
        {pscLvl40_41_csoutro::kBook, pliLibEEquipmentSlot_WEA_BOOK},
    };
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(3);
    for (int i = 0; i < 3; ++i)
    {
        auto* weapon = m_builder.create<pliEquipmentWeaponDesc>();
        weapon->id.setName(m_builder.text(weapons[i].first));
        weapon->slot = weapons[i].second;
        slots[i] = weapon;
    }
    items->items.getArray().set(slots, 3);
    // The records were written straight into the underlying array, so the collection is rebuilt
    // before the library is loaded and its items are looked up by name.
    ASSERT_TRUE(items->items.rebuild());
    ASSERT_TRUE(loadLibrary(items, "library_item.zli"));

    pgmGAcCharacter* hero = spawnCharacter("hero");
    // Creation on demand is switched on just for the equipment component and off again right
    // after, so that later lookups do not quietly create components the test did not ask for.
    scene().setComponentsOnDemand(true);
    ASSERT_NE(hero->getOrCreateComponent("PlayerEquipment", true, false), nullptr);
    scene().setComponentsOnDemand(false);
    hero->initComponents();
    auto* equipment = pgmGCoPlayerEquipment::castFrom(hero->getEquipment());
    ASSERT_NE(equipment, nullptr);
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    gameState->setControlledCharacter(hero);
    pgmGCoInventory* inventory = gameState->getInventory();
    // The player starts with one nail gun in the inventory, so the first step can show that
    // allowing it again wears it without adding a second.
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey(pscLevel::kNailGun), 1, true), 0)); // held already

    // Builds the event but does not broadcast it: the test hands it straight to the script under
    // test. The name is stored as a bare address, so it has to outlive the event, as the string
    // literals used here do.
    auto questState = [](const char* name, int32_t state)
    {
        gcoGameEvent event;
        event.kind = kGameplay;
        event.code = gcoGameplayEventCode::QUEST_STATE;
        event.param0 = reinterpret_cast<intptr_t>(name);
        event.param1 = state;
        return event;
    };
    auto savedCount = [&] { return equipment->getSavedItemCount(); };
    pscLevel script;
    struct Step
    {
        const char* element;
        int32_t state;
        int32_t nailGuns, syringes, saved;
        bool pending;
    };
    // The steps share one inventory, so each row starts from what the row before it left. Taking
    // away a syringe that is not held changes nothing and leaves nothing pending; allowing it
    // gives 1, 1 and 2 saved. The success state is ignored, and the last row takes the nail gun
    // away, leaving the syringe as the one saved item.
    const Step steps[] = {
        {"Q_ALLOW_NAILGUN", pscLevel::kQuestActive, 1, 0, 1, true}, // held: not added again, still worn
        {"Q_ALLOW_SYRINGUE", pscLevel::kQuestInactive, 1, 0, 1, false},
        {"Q_ALLOW_SYRINGUE", pscLevel::kQuestActive, 1, 1, 2, true},
        {"q_allow_nailgun", pscLevel::kQuestInactive, 1, 1, 2, false}, // names match exactly
        {"Q_ALLOW_NAILGUN", pscLevel::kQuestSuccess, 1, 1, 2, false},
        {"Q_ALLOW_NAILGUN", pscLevel::kQuestInactive, 0, 1, 1, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(std::string(step.element) + " " + std::to_string(step.state));
        const gcoGameEvent event = questState(step.element, step.state);
        script.onGameEvent(&event);
        EXPECT_EQ(inventory->getItemCount(pgmItemKey(pscLevel::kNailGun)), step.nailGuns);
        EXPECT_EQ(inventory->getItemCount(pgmItemKey(pscLevel::kSyringe)), step.syringes);
        EXPECT_EQ(savedCount(), step.saved);
        EXPECT_EQ(script.isWeaponChangePending(), step.pending);
        // The change is over once the equipment has loaded.
        for (int frame = 0; frame < 2; ++frame)
            script.update(world, nullptr);
        EXPECT_FALSE(script.isWeaponChangePending());
    }

    // The closing levels put the kid's book on, hidden, and take it off;
    // the inventory is not touched.
    pscLvl40_41_csoutro outro;
    const gcoGameEvent equipBook = questState("Q_EQUIP_KID_BOOK", pscLevel::kQuestActive);
    outro.onGameEvent(&equipBook);
    // The syringe left over from the steps above, plus the book.
    EXPECT_EQ(savedCount(), 2);
    EXPECT_TRUE(outro.isBookChangePending());
    const pgmEquipmentWeapon* book = equipment->getWeapon(pliLibEEquipmentSlot_WEA_BOOK);
    ASSERT_NE(book, nullptr);
    // The book is worn but not drawn: it has to be present in its slot and in this mode at the
    // same time.
    EXPECT_EQ(book->getMode(), 3) << "hidden";
    for (int frame = 0; frame < 2; ++frame)
        outro.update(world, nullptr);
    EXPECT_FALSE(outro.isBookChangePending());
    const gcoGameEvent dropBook = questState("Q_EQUIP_KID_BOOK", pscLevel::kQuestInactive);
    outro.onGameEvent(&dropBook);
    // Just the book is gone and the syringe stays, so taking it off does not clear the rest of the
    // equipment.
    EXPECT_EQ(savedCount(), 1);
    EXPECT_EQ(equipment->getWeapon(pliLibEEquipmentSlot_WEA_BOOK), nullptr);
    EXPECT_EQ(inventory->getItemCount(pgmItemKey(pscLvl40_41_csoutro::kBook)), 0);
}
// The fights test level copies the trap onto every waypoint marked for it;
// a missing effect template then ends the activation before the base's.
TEST_F(LevelManagerTest, TemplateActorsAreCopiedOntoTheMarkedWaypoints)
{
    ASSERT_TRUE(loadLibrary(ZendelTest::buildQuestLibrary(m_builder, {{"QUESTS_SCRIPTS", {}, false, true, true},
                                                                      {"QUESTS_SCRIPTS_W", {}, false, true, true}}),
                            pliQuestLibrary::kFileName));
    gcoGameActor* trap = spawn("ga_trap_trainbattle", "GameActorInstanciable");
    ASSERT_NE(trap, nullptr);
    // A height that differs from the default, so that the copies can be told to have kept it in
    // the check below.
    trap->setPosition({7.0f, 8.0f, 9.0f});
    // The first two names contain "fx_wp_trap_obus", once at the start and once at the end, so the
    // marker may stand anywhere in the name. The third lacks it, and the last differs in case.
    for (const char* name : {"fx_wp_trap_obus_01", "wp_fx_wp_trap_obus", "fx_wp_fx_obus", "FX_WP_TRAP_OBUS"})
        spawn(name, "Waypoint");

    pscTest_fights fights;
    fights.activate(world);
    std::vector<gcoGameActor*> copies;
    // The template is of the class being iterated and so turns up among the results. It is left
    // out to count the copies alone.
    for (gcoGameActorClassIterator it(world, &gcoGameActorInstanciable::s_classDefinition); !it.isDone(); it.next())
        if (it.get() != trap)
            copies.push_back(static_cast<gcoGameActor*>(it.get()));
    EXPECT_EQ(copies.size(), 2u) << "two waypoints hold the marker (case matters)";
    for (gcoGameActor* copy : copies)
    {
        EXPECT_TRUE(copy->isEnabled());
        EXPECT_FLOAT_EQ(copy->getPosition().z, 9.0f) << "no ground below: it stays where it was made";
    }
    // The trap copies made before the break stay in the world, so an activation that ends early is
    // not undone.
    EXPECT_NE(gameState->getQuestController()->getQuestState("QUESTS_SCRIPTS"), pliLibEQuestState_ACTIVE)
        << "no effect template: the activation ended";
}
// The power station's alarm ambiences join the level's resources.
TEST_F(LevelManagerTest, ThePowerStationAddsItsAlarmsToTheLevelsResources)
{
    ZendelHost::ResourceContexts& contexts = host.resources().contexts();
    const uint32_t context = contexts.create("level");
    uint32_t load = 0;
    // The load has to be open before the event is sent, because its id travels with the event and
    // tells the script where to add its files.
    ASSERT_TRUE(contexts.beginLoad(&load, context));
    ZendelHost::World& level = scene().createWorld("lvl05_powerstation.zle");
    send(kLevel, 0, &level);
    ASSERT_EQ(scriptClassOf(levels), "Script_lvl05_powerstation");
    // The load id goes in the event's extra value, param2. The script is already there from code
    // 0, so it can add its resources now.
    send(kLevel, 3, &level, intptr_t(load));
    contexts.endLoad(load);
    // Compares the whole list in order: the alarm's "on" file comes first, and nothing else may
    // have been added to the context.
    EXPECT_EQ(contexts.find(context)->files,
              (std::vector<std::string>{"lvl05_amb_alarm_on.pgz", "lvl05_amb_alarm_off.pgz"}));
    // Ends the level first, so that the script is gone before the context holding its resources is
    // released.
    send(kLevel, 8, &level);
    contexts.release(context);
}
} // namespace
