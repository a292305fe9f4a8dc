/*
 * Backs the debug menu: a table of named properties whose getters and setters the menu calls to
 * show and change game state. Most setters pass the request on to the game-state manager as a flag
 * or a value; others act at once on the inventory, the GUI, the game manager or the session log.
 * The manager itself keeps only the game speed and one pending cutscene, which updateWorld starts
 * in the first world that fits and then forgets. Every accessor checks the object and the pointers
 * it is given before it touches anything.
 */
#include "Play/PlayMain/pmaDebugManager.h"

#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutscenePlayParams.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kDebugManagerFactoryLine = 62;
constexpr uint32_t kDebugManagerDestroyInstanceLine = 47;

// The level-choice screen: a message to the top GUI state.
constexpr int32_t kDebugManagerGuiTop = 1;
constexpr int32_t kDebugManagerGuiOpen = 9;
constexpr int32_t kDebugManagerLevelChoiceState = 31;
// The achievement the menu unlocks.
constexpr uint32_t kDebugAchievement = 13;
constexpr int32_t kGoldCount = 100;

// Indexed by the values in kGameSpeedNames, so both must keep one order. Half speed is the last
// entry, not the first: the indices do not rise with the speed.
constexpr float kGameSpeedScales[pmaDebugManager::kGameSpeedCount] = {1.0f, 2.0f, 3.0f, 5.0f, 0.5f};
} // namespace

GCO_DEFINE_SINGLETON(pmaDebugManager, gcoManager, "PlayMainDebugManager", "PlayMain\\pmaDebugManager",
                     kDebugManagerFactoryLine, "playmain\\pmaDebugManager", kDebugManagerDestroyInstanceLine)

const CommonCore::zdEnumDictionaryEntry pmaDebugManager::kDifficultyNames[] = {
    {"EASY", 0}, {"NORMAL", 1}, {"HARD", 2}, {"EXTREM", 3}, {nullptr, 0},
};

// The number is an index, not a percentage: "500 %" is 3, which kGameSpeedScales turns into 5.0.
const CommonCore::zdEnumDictionaryEntry pmaDebugManager::kGameSpeedNames[] = {
    {"100 %", 0}, {"200 %", 1}, {"300 %", 2}, {"500 %", 3}, {"50 %", 4}, {nullptr, 0},
};

// The target's type is checked and the base part copied before any field here is written, so a
// failure leaves these three fields of the target alone. The speed is copied as a number only; the
// host's time scale is not set again.
bool pmaDebugManager::copyInto(gcoGameObject* target) const
{
    pmaDebugManager* copy = gcoInstanceAs<pmaDebugManager>(target);
    if (!copy || !gcoManager::copyInto(target))
        return false;
    copy->m_cutsceneLevelFilter = m_cutsceneLevelFilter;
    copy->m_cutsceneName = m_cutsceneName;
    copy->m_gameSpeed = m_gameSpeed;
    return true;
}

// Zero marks an index outside the table; no real entry is zero, so setGameSpeed can use it to tell
// the two apart.
float pmaDebugManager::getGameSpeedScale(int32_t gameSpeed)
{
    return gameSpeed >= 0 && gameSpeed < kGameSpeedCount ? kGameSpeedScales[gameSpeed] : 0.0f;
}

// The index is stored as given, but the host hears of it only when it has a scale. Index 3 sets
// the scale 5.0; index 7 is stored and yields 0.0, so the host keeps its former scale.
void pmaDebugManager::setGameSpeed(int32_t gameSpeed)
{
    m_gameSpeed = gameSpeed;
    const float scale = getGameSpeedScale(gameSpeed);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (host && scale > 0.0f)
        host->setDebugTimeScale(scale);
}

namespace
{
// Looked up afresh on each call, since the game state belongs to the current world; null when that
// world has none.
pgmGCoInventory* currentInventory()
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(gcoWorldHelpers::getCurrentWorld());
    return state ? state->getInventory() : nullptr;
}

pgmGCoSkillTreeController* controlledSkillTree()
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(gcoWorldHelpers::getCurrentWorld());
    return state ? pgmGCoSkillTreeController::getFromActor(state->getControlledCharacter()) : nullptr;
}
} // namespace

// The names serve both ways: setShortcutSkill turns a value into the item name to look for, and
// getShortcutSkillName matches an item's name against them. A changed spelling therefore breaks
// the link to the skill tree's item.
const CommonCore::zdEnumDictionaryEntry pmaDebugManager::kSkillTypeNames[] = {
    {"NONE", 0},
    {"skill_techno_shock", 1},
    {"skill_techno_arc", 2},
    {"skill_techno_shield", 3},
    {"skill_techno_charge", 4},
    {"skill_techno_explode", 5},
    {"skill_melee_overspeed", 6},
    {"skill_item_nailgun", 7},
    {"skill_item_sand", 8},
    {"skill_item_potionlife", 9},
    {"skill_item_potionconcentration", 10},
    {"skill_melee_roll", 11},
    {"skill_melee_weapon", 12},
    {"skill_melee_push", 13},
    {"skill_art_furtive", 14},
    {"skill_item_bomb", 15},
    {"skill_item_trap", 16},
    {"skill_item_potiondrug", 17},
    {nullptr, 0},
};

// Goes from value to name to the tree's item state, and binds that to the shortcut. A value
// missing from the table is looked up as "UNKNOWN"; value 0 is looked up as "NONE" like any other
// name. Nothing happens without a controlled character's skill tree.
void pmaDebugManager::setShortcutSkill(int32_t shortcut, int32_t skillType)
{
    pgmGCoSkillTreeController* tree = controlledSkillTree();
    if (!tree)
        return;
    const char* name = CommonCore::findEnumNameByValue(kSkillTypeNames, skillType);
    tree->setSkillBind(shortcut, tree->findItemStateByName(name ? name : "UNKNOWN"));
}

// The pointer returned is the table's own string, not the item's, so it stays valid after the item
// is gone. Null means no tree, no bound skill, or a skill that the table does not list.
const char* pmaDebugManager::getShortcutSkillName(int32_t shortcut)
{
    pgmGCoSkillTreeController* tree = controlledSkillTree();
    const pgmSkillTreeItem* item = tree ? tree->getSkillBind(shortcut) : nullptr;
    if (!item)
        return nullptr;
    for (const CommonCore::zdEnumDictionaryEntry* entry = kSkillTypeNames; entry->name; ++entry)
        if (item->getName() == entry->name)
            return entry->name;
    return nullptr;
}

// False covers both a missing inventory and a type for which nothing was added.
bool pmaDebugManager::giveAllItemsOfType(int32_t itemType)
{
    pgmGCoInventory* inventory = currentInventory();
    return inventory && inventory->addAllLibraryItemsOfType(itemType) > 0;
}

bool pmaDebugManager::giveGold()
{
    pgmGCoInventory* inventory = currentInventory();
    return inventory &&
           inventory->addItem(pgmInventoryEntry(pgmItemKey(pgmGAcGameState::kGoldItem), kGoldCount, true), 0);
}

bool pmaDebugManager::dumpSessionStatement()
{
    const pgmGAcGameState* state = pgmGAcGameState::findInWorld(gcoWorldHelpers::getCurrentWorld());
    if (!state)
        return false;
    state->dumpSessionStatement();
    return true;
}

// Only records the request; playing waits for updateWorld. A second call before then replaces the
// first.
void pmaDebugManager::setCutscene(const char* levelFilter, const char* cutsceneName)
{
    m_cutsceneLevelFilter = levelFilter ? levelFilter : "";
    m_cutsceneName = cutsceneName ? cutsceneName : "";
}

bool pmaDebugManager::isCutsceneDueIn(Zendel::zdiWorld* world) const
{
    const char* name = m_cutsceneName.c_str();
    if (!world || !name || !*name)
        return false;
    const char* worldName = world->getName();
    const char* filter = m_cutsceneLevelFilter.c_str();
    // The filter may be any part of the world's name, with case mattering: "forest" fits
    // "act1_forest_night". An empty filter fits every named world, because strstr finds an empty
    // string anywhere.
    return worldName && std::strstr(worldName, filter ? filter : "") != nullptr;
}

// Meant to be called repeatedly: it does nothing until a cutscene is pending and the world fits.
void pmaDebugManager::updateWorld(Zendel::zdiWorld* world)
{
    if (!isCutsceneDueIn(world))
        return;
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        cinematics->playCutscene(world, m_cutsceneName.c_str(), pciCutscenePlayParams());
    // Reset only after the play call, which reads the name from this string. It is reset even when
    // there is no cinematic manager, so the request is not tried again.
    m_cutsceneName = "";
}

// --- the parameter table

namespace
{
// The gate of every accessor below: null for a null handle, and null for an object that is not
// this manager.
pmaDebugManager* debugManagerOf(gcoGameObject** object)
{
    return object ? gcoInstanceAs<pmaDebugManager>(*object) : nullptr;
}

// Called by setters whose change should show at once; without a host interface it does nothing.
void refreshMenu()
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->refreshDebugMenu(0);
}

// Rows that read false: the menu shows them as buttons.
bool debugManagerReadFalse(bool* out, gcoGameObject** object, int32_t)
{
    if (!debugManagerOf(object) || !out)
        return false;
    *out = false;
    return true;
}

// A bit of the game-state manager, read and written; Refresh asks the
// host to show the new value.
template <uint32_t Bit> bool readBit(bool* out, gcoGameObject** object, int32_t)
{
    // Fetched before the checks but used only after them, so a missing game-state manager makes
    // the row fail and leaves `out` unwritten.
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !out || !states)
        return false;
    *out = (states->getDebugFlags() & (1u << Bit)) != 0;
    return true;
}

// Bit is a position, not a mask: writeBit<3> passes 8 to setDebugFlag, and *value says whether the
// flag is on. Some rows pair this with debugManagerReadFalse, so the menu sets the flag but never
// shows its state.
template <uint32_t Bit> bool writeBit(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !value || !states)
        return false;
    states->setDebugFlag(1u << Bit, *value);
    refreshMenu();
    return true;
}

bool readManagers(const char** out, gcoGameObject** object, int32_t)
{
    if (!debugManagerOf(object) || !out)
        return false;
    *out = "@GameManagerContainer";
    return true;
}

// Only the presence of the value counts, not its content: writing false opens the screen as well.
// Without a message pool the write fails.
bool writeLevelChoice(gcoGameObject** object, const bool* value, int32_t)
{
    guiMessagesPool* pool = guiMessagesPool::getInstance();
    if (!debugManagerOf(object) || !value || !pool)
        return false;
    pool->postMessage(kDebugManagerGuiTop, kDebugManagerGuiOpen, kDebugManagerLevelChoiceState, 0, 0);
    refreshMenu();
    return true;
}

bool readDifficulty(int32_t* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !out || !states)
        return false;
    *out = states->getDebugDifficulty();
    return true;
}

// The value goes in before kApplyDifficulty is raised, so whoever acts on the flag finds the new
// difficulty and not the old one.
bool writeDifficulty(gcoGameObject** object, const int32_t* value, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !value || !states)
        return false;
    states->setDebugDifficulty(*value);
    states->setDebugFlag(pmaGameStateManager::kApplyDifficulty, true);
    return true;
}

// Asks for the sleep whatever *value holds, because the row is a button and always reads false.
bool writeSleep(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !value || !states)
        return false;
    states->setSleepOnce(true);
    refreshMenu();
    return true;
}

bool readGameSpeed(int32_t* out, gcoGameObject** object, int32_t)
{
    pmaDebugManager* manager = debugManagerOf(object);
    if (!manager || !out)
        return false;
    *out = manager->getGameSpeed();
    return true;
}

// Goes through setGameSpeed rather than the field, so that the host's time scale follows the
// stored index.
bool writeGameSpeed(gcoGameObject** object, const int32_t* value, int32_t)
{
    pmaDebugManager* manager = debugManagerOf(object);
    if (!manager || !value)
        return false;
    manager->setGameSpeed(*value);
    return true;
}

bool readAutoSwitch(bool* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !out || !states)
        return false;
    *out = states->getAutoSwitch();
    return true;
}

// Unlike the button rows this one is a real switch: *value is passed on, and readAutoSwitch reads
// the state back.
bool writeAutoSwitch(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !value || !states)
        return false;
    states->setAutoSwitch(*value);
    refreshMenu();
    return true;
}

// The flag that goes with a new level, as kApplyDifficulty goes with a new difficulty; as a mask
// it is 16384.
constexpr uint32_t kPlayer1LevelBit = 1u << 14;

bool readPlayer1Level(int32_t* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !out || !states)
        return false;
    *out = states->getDebugLevel(0);
    return true;
}

// Index 0 is the first player. As in writeDifficulty, the value is stored first and the flag
// raised after it.
bool writePlayer1Level(gcoGameObject** object, const int32_t* value, int32_t)
{
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (!debugManagerOf(object) || !value || !states)
        return false;
    states->setDebugLevel(0, *value);
    states->setDebugFlag(kPlayer1LevelBit, true);
    return true;
}

// The give rows answer true when the menu's press reached the manager, even
// when there was no inventory to fill: the press itself was taken.
template <int32_t ItemType> bool writeGiveAll(gcoGameObject** object, const bool* value, int32_t)
{
    if (!debugManagerOf(object) || !value)
        return false;
    // The result is dropped on purpose: whether anything was added does not change the answer to
    // the menu.
    pmaDebugManager::giveAllItemsOfType(ItemType);
    return true;
}

bool writeGiveGold(gcoGameObject** object, const bool* value, int32_t)
{
    if (!debugManagerOf(object) || !value)
        return false;
    pmaDebugManager::giveGold();
    return true;
}

// In contrast to the give rows, a missing game manager makes this one fail.
bool writeUnlockAchievement(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameManager* game = pmaGameManager::getInstance();
    if (!debugManagerOf(object) || !value || !game)
        return false;
    game->unlockAchievement(kDebugAchievement);
    return true;
}

bool writeDumpSessionStatement(gcoGameObject** object, const bool* value, int32_t)
{
    if (!debugManagerOf(object) || !value)
        return false;
    // A world without a game state writes no dump, yet the press still counts as taken.
    pmaDebugManager::dumpSessionStatement();
    return true;
}

// A row of the menu that carries no action.
bool writeNothing(gcoGameObject** object, const bool* value, int32_t) { return debugManagerOf(object) && value; }

// Getter and setter are template parameters because their value types differ from row to row:
// bool, int32_t or text. They must fit the type passed beside them. Only ENUM rows pass a
// dictionary, and it must outlive the descriptor if that keeps the pointer; the ones used here are
// static.
template <typename Getter, typename Setter>
gcoPropertyDescriptor makeRow(const char* name, int32_t type, Getter getter, Setter setter,
                              const CommonCore::zdEnumDictionaryEntry* dictionary = nullptr)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(getter, setter, 0, 0, 0, dictionary);
    return descriptor;
}

constexpr int32_t kBool = gcoPropertyType::BOOL;

// The rows in their own numbering; the descriptor array below gives the
// order the menu walks.
gcoPropertyDescriptor s_rows[] = {
    makeRow("DLL\\Managers", gcoPropertyType::TEXT, &readManagers, nullptr),             // 1
    makeRow("DLL\\LevelChoice", kBool, &debugManagerReadFalse, &writeLevelChoice),       // 2
    makeRow("DLL\\Difficulty", gcoPropertyType::ENUM, &readDifficulty, &writeDifficulty, // 3
            pmaDebugManager::kDifficultyNames),
    makeRow("DLL\\GodMode", kBool, &readBit<3>, &writeBit<3>),                        // 4
    makeRow("DLL\\NoEnergyCost", kBool, &readBit<19>, &writeBit<19>),                 // 5
    makeRow("DLL\\MobGodMode", kBool, &readBit<5>, &writeBit<5>),                     // 6
    makeRow("DLL\\RestartLevel", kBool, &readBit<2>, &writeBit<2>),                   // 7
    makeRow("DLL\\ReviveTeam", kBool, &readBit<1>, &writeBit<1>),                     // 8
    makeRow("DLL\\RespawnPlayersAtStart", kBool, &readBit<0>, &writeBit<0>),          // 9
    makeRow("DLL\\UnlockAllBaseSkills", kBool, &readBit<6>, &writeBit<6>),            // 10
    makeRow("DLL\\ResetAllSkills", kBool, &readBit<9>, &writeBit<9>),                 // 11
    makeRow("DLL\\RequestAutoSave", kBool, &readBit<20>, &writeBit<20>),              // 12
    makeRow("DLL\\Sleep", kBool, &debugManagerReadFalse, &writeSleep),                // 13
    makeRow("DLL\\GameSpeed", gcoPropertyType::ENUM, &readGameSpeed, &writeGameSpeed, // 14
            pmaDebugManager::kGameSpeedNames),
    makeRow("DLL\\AutoSwitch", kBool, &readAutoSwitch, &writeAutoSwitch),                                    // 15
    makeRow("DLL\\Player1Level", gcoPropertyType::INT, &readPlayer1Level, &writePlayer1Level),               // 16
    makeRow("DLL\\KillAllEnemies", kBool, &debugManagerReadFalse, &writeBit<16>),                            // 17
    makeRow("DLL\\LoseFight", kBool, &debugManagerReadFalse, &writeBit<17>),                                 // 18
    makeRow("DLL\\UnlockAllEquipments", kBool, &debugManagerReadFalse, &writeBit<18>),                       // 19
    makeRow("DLL\\GiveAll_AMMO", kBool, &debugManagerReadFalse, &writeGiveAll<4>),                           // 20
    makeRow("DLL\\GiveAll_BOMB", kBool, &debugManagerReadFalse, &writeGiveAll<6>),                           // 21
    makeRow("DLL\\GiveAll_INGREDIENT", kBool, &debugManagerReadFalse, &writeGiveAll<3>),                     // 22
    makeRow("DLL\\GiveAll_KIT", kBool, &debugManagerReadFalse, &writeGiveAll<1>),                            // 23
    makeRow("DLL\\GiveAll_POTION", kBool, &debugManagerReadFalse, &writeGiveAll<5>),                         // 24
    makeRow("DLL\\GiveAll_RECIPE", kBool, &debugManagerReadFalse, &writeGiveAll<2>),                         // 25
    makeRow("DLL\\GiveAll_TRAP", kBool, &debugManagerReadFalse, &writeGiveAll<7>),                           // 26
    makeRow("DLL\\Give_GOLDx100", kBool, &debugManagerReadFalse, &writeGiveGold),                            // 27
    makeRow("DLL\\UnlockAchievement", kBool, &debugManagerReadFalse, &writeUnlockAchievement),               // 28
    makeRow("DLL\\Q_LIGHT", kBool, &debugManagerReadFalse, &writeNothing),                                   // 29
    makeRow("DLL\\DumpLog_GameSessionStatement", kBool, &debugManagerReadFalse, &writeDumpSessionStatement), // 30
};
constexpr uint32_t kRowCount = sizeof(s_rows) / sizeof(s_rows[0]);
// Fails the build when a row is added or removed, as a reminder to change the order list below
// too. That list is sized by the same count, so a row left out there would leave a null pointer at
// its end.
static_assert(kRowCount == 30);

// Numbers start at 1, as in the comments beside the rows: row(1) is s_rows[0] and row(30) the
// last. Zero is not allowed, since the unsigned subtraction would wrap.
gcoPropertyDescriptor* row(uint32_t number) { return &s_rows[number - 1]; }

// Holds each row exactly once, in menu order. Difficulty, row 3, comes fifth, after the god mode
// and energy rows, and RequestAutoSave, row 12, comes near the end. Moving a row in the menu means
// changing this list only.
gcoPropertyDescriptor* const s_debugManagerProperties[kRowCount] = {
    row(1),  row(2),  row(4),  row(5),  row(3),  row(6),  row(7),  row(8),  row(9),  row(13),
    row(14), row(15), row(10), row(11), row(16), row(17), row(18), row(19), row(20), row(21),
    row(22), row(23), row(24), row(25), row(26), row(27), row(28), row(12), row(29), row(30),
};
// Ties the rows to the manager's class definition. It stands after s_rows because objects in one
// source file are initialised in the order they are defined, so the descriptors are built before
// this table is.
gcoPropertyTable s_debugManagerPropertyTable("PlayMainDebugManager", &pmaDebugManager::s_classDefinition,
                                             s_debugManagerProperties, kRowCount);
} // namespace
} // namespace ZendelGame
