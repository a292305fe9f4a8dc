/*
 * Names the gameplay events and reads the parameter an event carries. One dictionary serves both
 * directions: a name is turned into a code and a code into a name, and each direction has its own
 * answer for a miss. The file-name reader does not look at kind or code, so the caller must know
 * that parameter 0 holds a text.
 */
#include "Game/GameCore/gcoGameEvent.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdFileName.h"

namespace ZendelGame
{
// The values must match gcoGameplayEventCode by hand. 16 has no entry, so DIALOG_START_SENTENCE
// follows at 17. The null name closes the table, and its value 1 is the answer for an unmatched
// name.
const CommonCore::zdEnumDictionaryEntry gcoGameplayEventCodeDict[] = {
    {"NONE", 0},
    {"GENERIC", 1},
    {"QUEST_STATE", 2},
    {"PLAYER_EXP_GAIN", 3},
    {"PLAYER_LEVEL_CHANGE", 4},
    {"PLAYER_POTION_GAIN", 5},
    {"PLAYER_EQUIPMENT_GAIN", 6},
    {"REQUEST_LEVEL", 7},
    {"SESSION_START", 8},
    {"SESSION_STOP", 9},
    {"ACTION", 10},
    {"GAME_TYPE_START", 11},
    {"GAME_TYPE_STOP", 12},
    {"GAME_SWITCH_CHARACTER", 13},
    {"GAME_ACTIVE_PAUSE_START", 14},
    {"GAME_ACTIVE_PAUSE_STOP", 15},
    {"DIALOG_START_SENTENCE", 17},
    {"DIALOG_END_SENTENCE", 18},
    {"DIALOG_ENABLE_CHOICES", 19},
    {"DIALOG_FINISHED", 20},
    {"SEQUENCE_2D_START", 21},
    {"WAYPOINT_PATH_CHANGE", 22},
    {"REFRESH_CONDITIONS", 23},
    {"PROPAGATE_SPAWN", 24},
    {"PROPAGATE_DESPAWN", 25},
    {"STANCE_CHANGED", 26},
    {"EQUIPMENT_CHANGED", 27},
    {"FIGHT_END", 28},
    {"FIGHT_ENGAGED", 29},
    {"FIGHT_DISENGAGED", 30},
    {"CHAR_FIGHT_ENGAGED", 31},
    {"INFOMESSAGE_LAUNCHED", 32},
    {"TRADE_LAUNCHED", 33},
    {"PLAYER_LEVEL_UP", 34},
    {"GAME_STATE_BACKUP", 35},
    {"CHARACTER_STATE_CHANGED", 36},
    {"PLAYER_RECEIVE_LOOT", 37},
    {"CONTROLLABLE_PLAYER_CHANGED", 38},
    {"PLAYER_DEAD", 39},
    {"GAME_OVER", 40},
    {"CHARACTER_DEAD", 41},
    {"CHARACTER_REVIVED", 42},
    {"CHARACTER_TOOK_DAMAGE", 43},
    {"SQUAD_DEAD", 44},
    {"DIARY_ENTRY", 45},
    {"CODEX_ENTRY", 46},
    {"XUI_NAVIGATE_TO", 47},
    {"XUI_NAVIGATE_FROM", 48},
    {"SKILL_BOUND", 49},
    {"SKILL_UNLOCKED", 50},
    {"NEW_ITEMS", 51},
    {nullptr, 1},
};

bool gcoGameEvent::getFileName(CommonCore::zdFileName& out) const
{
    // Parameter 0 is taken as the address of the text; an event that stores a plain number there
    // must not come here.
    return out.set(reinterpret_cast<const char*>(param0));
}

int32_t gcoGameEvent::findGameplayCode(const char* name)
{
    // The result is dereferenced unchecked because the closing pair supplies a value on a miss: an
    // unlisted name gives 1, GENERIC.
    return *CommonCore::findEnumValueByName(gcoGameplayEventCodeDict, name);
}

const char* gcoGameEvent::getGameplayCodeName(int32_t code)
{
    const char* name = CommonCore::findEnumNameByValue(gcoGameplayEventCodeDict, code);
    // Code 16, for example, has no name and gives "UNKNOWN", so callers can print the result
    // without a null test.
    return name ? name : "UNKNOWN";
}
} // namespace ZendelGame
