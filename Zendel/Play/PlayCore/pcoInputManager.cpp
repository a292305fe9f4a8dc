/*
 * Adds the game's context and command names to the base input manager and decides which player
 * slots are enabled. Selecting one input switches the other game slots off, and selecting none
 * switches them all on; selectFirstActivePlayerInput and, outside game mode, the constructor go
 * through that same path. Each update runs the base first and then, unless the count is zero,
 * presses one emulated command. The emulation fields and two display switches can be read and
 * written through a property table built from static descriptors, which reach the fields by member
 * pointers.
 */
#include "Play/PlayCore/pcoInputManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kInputManagerFactoryLine = 12;

// The table is handed over as a bare pointer without a length, so the entry with the null name
// marks the end and has to stay last. The same holds for the command table.
const CommonCore::zdEnumDictionaryEntry kContextTable[] = {
    {"DEFAULT", 0}, {"EXPLORE", 1},  {"FIGHT", 2},  {"MENU", 3},
    {"EDITBOX", 4}, {"CUTSCENE", 5}, {"CHEATS", 6}, {"FIGHT_ACTIVE_PAUSE", 7},
    {nullptr, -1},
};

// The ids follow the list; 137 to 140 are not used.
const CommonCore::zdEnumDictionaryEntry kCommandTable[] = {
    {"NONE", 0},
    {"MOVE_RIGHT", 1},
    {"MOVE_LEFT", 2},
    {"MOVE_FORWARD", 3},
    {"MOVE_BACKWARD", 4},
    {"MOVE_RUN", 5},
    {"INTERACTION_UP_VALIDATE", 6},
    {"INTERACTION_DOWN_VALIDATE", 7},
    {"INTERACTION_LEFT_VALIDATE", 8},
    {"INTERACTION_RIGHT_VALIDATE", 9},
    {"CAMERA_CONTROL", 10},
    {"CAMERA_CONTROL_PAUSE_ACTIVE", 11},
    {"CAMERA_CONTROL_PAUSE_ACTIVE_MOUSE", 12},
    {"ACTION1", 13},
    {"ACTION2", 14},
    {"ACTION3", 15},
    {"ACTION4", 16},
    {"ACTION5", 17},
    {"ACTION6", 18},
    {"CANCEL", 19},
    {"CANCEL_ACTIVE_PAUSE", 20},
    {"QTV_ATT_DAMAGE", 21},
    {"QTV_ATT_PUSH", 22},
    {"QTV_BLOCK", 23},
    {"QTV_ROLL", 24},
    {"QTV_SPRINT", 25},
    {"ACTION_BIND_1", 26},
    {"ACTION_BIND_2", 27},
    {"ACTION_BIND_3", 28},
    {"ACTION_BIND_4", 29},
    {"ACTION_BIND_5", 30},
    {"ACTION_BIND_6", 31},
    {"ACTION_BIND_7", 32},
    {"ACTION_BIND_8", 33},
    {"ACTION_BIND_9", 34},
    {"ACTION_BIND_0", 35},
    {"QTV_LOCK_TARGET", 36},
    {"RESET_TARGET", 37},
    {"SWITCH_TARGET", 38},
    {"SWITCH_TARGET1", 39},
    {"SWITCH_TARGET2", 40},
    {"SWITCH_TARGET_RIGHT", 41},
    {"SWITCH_TARGET_LEFT", 42},
    {"SWITCH_TARGET_UP", 43},
    {"SWITCH_TARGET_DOWN", 44},
    {"SWITCH_CHARACTER", 45},
    {"STANCE_HURT", 46},
    {"EXPLORE_ZOOM", 47},
    {"TOGGLE_STEALTH", 48},
    {"SKILL_SKIP", 49},
    {"QUICK_SAVE", 50},
    {"QUICK_LOAD", 51},
    {"MENU_VALIDATE", 52},
    {"MENU_CANCEL", 53},
    {"MENU_FOCUS_UP", 54},
    {"MENU_FOCUS_DOWN", 55},
    {"MENU_FOCUS_LEFT", 56},
    {"MENU_FOCUS_RIGHT", 57},
    {"MENU_FOCUS_SEC_UP", 58},
    {"MENU_FOCUS_SEC_DOWN", 59},
    {"MENU_FOCUS_SEC_LEFT", 60},
    {"MENU_FOCUS_SEC_RIGHT", 61},
    {"MENU_SWITCH_PAGE_LEFT", 62},
    {"MENU_SWITCH_PAGE_RIGHT", 63},
    {"MENU_SEC_SWITCH_PAGE_LEFT", 64},
    {"MENU_SEC_SWITCH_PAGE_RIGHT", 65},
    {"MENU_OUT_SWITCH_PAGE_LEFT", 66},
    {"MENU_OUT_SWITCH_PAGE_RIGHT", 67},
    {"OPEN_CLOSE_BOOK", 68},
    {"OPEN_BOOK_INVENTORY", 69},
    {"OPEN_BOOK_SKILLS", 70},
    {"OPEN_BOOK_DIARY", 71},
    {"OPEN_BOOK_MAP", 72},
    {"OPEN_QUICK_MAP", 73},
    {"OPEN_QUICK_MAP_TOGGLE", 74},
    {"OPEN_BOOK_CHARAC", 75},
    {"OPEN_BOOK_QUESTLOG", 76},
    {"OPEN_CLOSE_BOOK_TEMP", 77},
    {"OPEN_PAUSE_MENU", 78},
    {"CLOSE_PAUSE_MENU", 79},
    {"MENU_SWITCH_PLAYER", 80},
    {"MENU_SELECT_DOWN", 81},
    {"MENU_SELECT_UP", 82},
    {"MENU_SELECT_RIGHT", 83},
    {"MENU_SELECT_LEFT", 84},
    {"MENU_RAW_Y", 85},
    {"MENU_RAW_X", 86},
    {"MENU_BIND_1", 87},
    {"MENU_BIND_2", 88},
    {"MENU_BIND_3", 89},
    {"MENU_BIND_4", 90},
    {"MENU_BIND_5", 91},
    {"MENU_BIND_6", 92},
    {"MENU_BIND_7", 93},
    {"MENU_BIND_8", 94},
    {"MENU_BIND_9", 95},
    {"MENU_BIND_0", 96},
    {"MENU_TUTO_DISABLE", 97},
    {"PREVIEW_CAMERA_LEFT", 98},
    {"PREVIEW_CAMERA_RIGHT", 99},
    {"MENU_LEADERBOARDS_VIEW", 100},
    {"MENU_LEADERBOARDS_SWITCH_LEFT", 101},
    {"MENU_LEADERBOARDS_SWITCH_RIGHT", 102},
    {"MENU_LEADERBOARDS_JUMP_UP", 103},
    {"MENU_LEADERBOARDS_JUMP_DOWN", 104},
    {"MENU_SETTINGS_RESET", 105},
    {"MENU_LOAD_DELETE", 106},
    {"MENU_LOAD_CHANGE_DEVICE", 107},
    {"MENU_BOOK_CHARACTERISTICS_REMOVE_POINT", 108},
    {"MENU_BOOK_CHARACTERISTICS_ADD_POINT", 109},
    {"MENU_START", 110},
    {"MENU_BACK", 111},
    {"DIARY_QUEST_DEBUG", 112},
    {"DIARY_QUEST_ACTIVATE", 113},
    {"DIARY_QUEST_HIDE_FINISHED_QUESTS", 114},
    {"DIARY_QUEST_DESACTIVATE", 115},
    {"INVENTORY_EQUIP", 116},
    {"INVENTORY_CRAFT", 117},
    {"INVENTORY_RECYCLE", 118},
    {"MAP_SHOW_LEGEND", 119},
    {"MAP_SHOW_MARKERS_DESC", 120},
    {"ANSWER_VALIDATE", 121},
    {"ANSWER_FOCUS", 122},
    {"ANSWER_FOCUS_UP", 123},
    {"ANSWER_FOCUS_DOWN", 124},
    {"ANSWER_FOCUS_LEFT", 125},
    {"ANSWER_FOCUS_RIGHT", 126},
    {"CUTSCENE_SKIP", 127},
    {"ACTIVE_PAUSE", 128},
    {"ACTIVE_PAUSE_VALIDATE", 129},
    {"ACTIVE_PAUSE_NEXT_TAB", 130},
    {"SELECT_UP", 131},
    {"SELECT_DOWN", 132},
    {"SELECT_LEFT", 133},
    {"SELECT_RIGHT", 134},
    {"MESSAGE_BOX_X_BUTTON", 135},
    {"MESSAGE_BOX_Y_BUTTON", 136},
    {"CHEAT_MODE", 141},
    {"LEVEL_CHOICE", 142},
    {"EQUIPMENT_DEC_SET", 143},
    {"EQUIPMENT_INC_SET", 144},
    {"KILL_ALL_ENEMIES", 145},
    {"KILL_TARGET", 146},
    {"START_BERSERK", 147},
    {nullptr, -1},
};

// Callers have to test the result for null, as update does.
Zendel::zdiInputService* inputManagerInputService()
{
    return Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getInputService);
}
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pcoInputManager, gcoInputManager, "InputManager", "PlayCore\\pcoInputManager",
                             kInputManagerFactoryLine)

// --- the property table "InputManager": the two display switches and the
// command emulation.
struct pcoInputManagerProperties
{
    // The field is a template argument, so each instantiation is a plain static function that a
    // descriptor can store. Any byte other than 0 reads as true. When the object does not yield an
    // input manager or out is null, the result is false and out stays untouched.
    template <uint8_t pcoInputManager::*Field> static bool getBool(bool* out, gcoGameObject** object, int32_t)
    {
        pcoInputManager* manager = gcoInstanceAs<pcoInputManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->*Field != 0;
        return true;
    }
    template <uint8_t pcoInputManager::*Field> static bool setBool(gcoGameObject** object, const bool* value, int32_t)
    {
        pcoInputManager* manager = gcoInstanceAs<pcoInputManager>(object);
        if (!manager || !value)
            return false;
        // The field is a byte, so the bool is stored as exactly 1 or 0.
        manager->*Field = *value ? 1 : 0;
        return true;
    }
    template <int32_t pcoInputManager::*Field> static bool getInt(int32_t* out, gcoGameObject** object, int32_t)
    {
        pcoInputManager* manager = gcoInstanceAs<pcoInputManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->*Field;
        return true;
    }
    // Stores the number as it is, with no range check, so a negative count gets through to update,
    // which gives it a meaning of its own.
    template <int32_t pcoInputManager::*Field> static bool setInt(gcoGameObject** object, const int32_t* value, int32_t)
    {
        pcoInputManager* manager = gcoInstanceAs<pcoInputManager>(object);
        if (!manager || !value)
            return false;
        manager->*Field = *value;
        return true;
    }

    // The constructor sets the name and type, then value.init attaches the accessors. The
    // descriptor is returned by value, so it has to be stored somewhere lasting before its address
    // goes into the table.
    template <uint8_t pcoInputManager::*Field> static gcoPropertyDescriptor boolean(const char* name)
    {
        gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::BOOL, false);
        descriptor.value.init(&getBool<Field>, &setBool<Field>, 0, 0, 0, nullptr);
        return descriptor;
    }
    static gcoPropertyDescriptor showContextMasks()
    {
        return boolean<&pcoInputManager::m_showContextMasks>("Contexts\\ShowContextMasks");
    }
    static gcoPropertyDescriptor showActiveCommands()
    {
        return boolean<&pcoInputManager::m_showActiveCommands>("Contexts\\ShowActiveCommands");
    }
    static gcoPropertyDescriptor command()
    {
        // The property is an enum but its field is a plain int32_t, so the integer accessors serve
        // it. kCommandTable links names and ids, for example QUICK_SAVE and 50.
        gcoPropertyDescriptor descriptor("Emulate\\Command", nullptr, gcoPropertyType::ENUM, false);
        descriptor.value.init(&getInt<&pcoInputManager::m_emulatedCommand>,
                              &setInt<&pcoInputManager::m_emulatedCommand>, 0, 0, 0, kCommandTable);
        return descriptor;
    }
    static gcoPropertyDescriptor countDown()
    {
        // Counts updates, not seconds: 3 emulates the command for three updates, 0 switches
        // emulation off, and -1 keeps it going until another value is written.
        gcoPropertyDescriptor descriptor("Emulate\\CountDown", nullptr, gcoPropertyType::INT, false);
        descriptor.value.init(&getInt<&pcoInputManager::m_emulationCountDown>,
                              &setInt<&pcoInputManager::m_emulationCountDown>, 0, 0, 0, nullptr);
        return descriptor;
    }
};

namespace
{
// The descriptors are static because the array below keeps their addresses. They also stand before
// the table so that they are initialised first.
gcoPropertyDescriptor s_showContextMasks = pcoInputManagerProperties::showContextMasks();
gcoPropertyDescriptor s_showActiveCommands = pcoInputManagerProperties::showActiveCommands();
gcoPropertyDescriptor s_emulatedCommand = pcoInputManagerProperties::command();
gcoPropertyDescriptor s_emulationCountDown = pcoInputManagerProperties::countDown();
gcoPropertyDescriptor* const s_inputManagerProperties[] = {&s_showContextMasks, &s_showActiveCommands,
                                                           &s_emulatedCommand, &s_emulationCountDown};
// The 4 is written by hand and has to follow the length of the array above when a property is
// added or removed.
gcoPropertyTable s_inputManagerPropertyTable("InputManager", &pcoInputManager::s_classDefinition,
                                             s_inputManagerProperties, 4);
} // namespace

pcoInputManager::pcoInputManager()
{
    m_contextTable = kContextTable;
    m_commandTable = kCommandTable;
    // In game mode each game slot that has an input is enabled and no selection is made here.
    // Otherwise slot 0 is selected, which switches the other slots off; if slot 0 has no input,
    // the null selection enables the slots that do have one.
    if (CommonCore::isGameMode())
    {
        for (int32_t slot = 0; slot < kGameSlotCount; ++slot)
            if (Zendel::zdiPlayerInput* input = getSlotInput(slot))
                input->setEnabled(true);
    }
    else
        selectPlayerInput(getSlotInput(0));
}

// Narrows the base class's singleton to this class instead of keeping a second instance pointer,
// so both classes share one object.
pcoInputManager* pcoInputManager::getInstanceGuarded()
{
    return gcoInstanceAs<pcoInputManager>(gcoInputManager::getInstance());
}

const CommonCore::zdEnumDictionaryEntry* pcoInputManager::getContextTable() { return kContextTable; }

const CommonCore::zdEnumDictionaryEntry* pcoInputManager::getCommandTable() { return kCommandTable; }

void pcoInputManager::update()
{
    gcoInputManager::update();
    // Compares with exactly zero, not with "above zero", so that a negative count still emulates.
    if (m_emulationCountDown == 0)
        return;
    if (Zendel::zdiInputService* inputs = inputManagerInputService())
        inputs->setKeyState(m_emulatedCommand, true);
    // Only a positive count runs down: 2 becomes 1, then 0. This happens even when there was no
    // input service to press the key on.
    if (m_emulationCountDown > 0)
        --m_emulationCountDown;
}

// The enabled states follow from the argument alone, not from what was selected before. With slot
// 1's input, slot 1 is on and the other game slots are off. An input that sits in no game slot
// switches all of them off.
void pcoInputManager::selectPlayerInput(Zendel::zdiPlayerInput* input)
{
    gcoInputManager::selectPlayerInput(input);
    for (int32_t slot = 0; slot < kGameSlotCount; ++slot)
    {
        Zendel::zdiPlayerInput* slotInput = getSlotInput(slot);
        if (slotInput)
            slotInput->setEnabled(!input || input == slotInput);
    }
}

// The lowest active slot wins, since the loop ends at the first hit. When no slot is active, found
// stays null, and that selection enables all game slots instead of leaving the old choice in
// place.
void pcoInputManager::selectFirstActivePlayerInput()
{
    Zendel::zdiPlayerInput* found = nullptr;
    for (int32_t slot = 0; slot < kGameSlotCount && !found; ++slot)
    {
        Zendel::zdiPlayerInput* input = getSlotInput(slot);
        if (input && input->isActive())
            found = input;
    }
    selectPlayerInput(found);
}

// Having no selection counts as active, so false means just one thing: an input is selected and it
// is inactive.
bool pcoInputManager::isSelectedPlayerInputActive() const
{
    Zendel::zdiPlayerInput* selected = getPlayerInput();
    return !selected || selected->isActive();
}

// A null input, a negative index, an unknown command and a missing value all return 0, so a caller
// cannot tell them from a value that really is 0.
float pcoInputManager::getCommandValue(Zendel::zdiPlayerInput* input, int32_t command, int32_t index)
{
    if (!input || index < 0 || !input->isCommandKnown(command))
        return 0.0f;
    const float* values = input->getCommandValues(command);
    // Element 0 counts the values that follow; an index past them reads 0.
    if (!values || static_cast<float>(index) >= values[0])
        return 0.0f;
    // The offset skips the count in element 0. With the values 2, 0.5, -1, index 0 gives 0.5 and
    // index 1 gives -1, while index 2 was already turned away because 2 >= 2.
    return values[index + 1];
}

const char* pcoInputManager::getSlotName(int32_t slot)
{
    static const char* const kSlotNames[] = {"PLAYER0", "PLAYER1", "PLAYER2", "PLAYER3", "",
                                             "",        "",        "EDITOR",  "ENGINE",  "DEBUG"};
    // The 10 has to match the array's length, so that a slot outside 0 to 9 gets the placeholder
    // instead of a read past the end. The names are string literals: they stay valid and must not
    // be freed.
    return slot >= 0 && slot < 10 ? kSlotNames[slot] : "<unknown>";
}

// Owner ids are a numbering of their own and must not be mixed up with slots: EDITOR is 3 here but
// slot 7 above.
const char* pcoInputManager::getOwnerName(int32_t owner)
{
    static const char* const kOwnerNames[] = {"GAME", "ENGINE", "DEBUG", "EDITOR"};
    return owner >= 0 && owner < 4 ? kOwnerNames[owner] : "<unknown>";
}
// The device connected last becomes the active one, even when another was active before. A null
// device leaves the active one as it is.
void pcoInputManager::onDeviceConnected(Zendel::zdiDevice* device)
{
    gcoInputManager::onDeviceConnected(device);
    if (device)
        m_activeDevice = device;
}

void pcoInputManager::onDeviceRemoved(Zendel::zdiDevice* device)
{
    gcoInputManager::onDeviceRemoved(device);
    // Only the removal of the active device clears the pointer, so that it does not outlive the
    // connection. No other connected device is chosen here in its place, so m_activeDevice can be
    // null while devices remain.
    if (device == m_activeDevice)
        m_activeDevice = nullptr;
}
} // namespace ZendelGame
