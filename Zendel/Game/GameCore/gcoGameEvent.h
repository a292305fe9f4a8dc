#pragma once
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdFileName;
}

namespace ZendelGame
{
// Event families (the kind word) named by this layer. The other kinds and
// their codes belong to whoever posts them.
struct gcoGameEventKind
{
    enum : int32_t
    {
        ANIMATION = 1, // routed by actors to their animation-event operation
        LEVEL = 2,     // level events of the host
        LIBRARY = 4,   // data-library and file events; code 1 carries the file name in parameter 0
        GAMEPLAY = 5,  // the game's own events, codes below
    };
};

// Codes of gameplay events (kind 5). 16 is not used.
struct gcoGameplayEventCode
{
    enum : int32_t
    {
        NONE = 0,
        GENERIC = 1,
        QUEST_STATE = 2,
        PLAYER_EXP_GAIN = 3,
        PLAYER_LEVEL_CHANGE = 4,
        PLAYER_POTION_GAIN = 5,
        PLAYER_EQUIPMENT_GAIN = 6,
        REQUEST_LEVEL = 7,
        SESSION_START = 8,
        SESSION_STOP = 9,
        ACTION = 10,
        GAME_TYPE_START = 11,
        GAME_TYPE_STOP = 12,
        GAME_SWITCH_CHARACTER = 13,
        GAME_ACTIVE_PAUSE_START = 14,
        GAME_ACTIVE_PAUSE_STOP = 15,
        DIALOG_START_SENTENCE = 17,
        DIALOG_END_SENTENCE = 18,
        DIALOG_ENABLE_CHOICES = 19,
        DIALOG_FINISHED = 20,
        SEQUENCE_2D_START = 21,
        WAYPOINT_PATH_CHANGE = 22,
        REFRESH_CONDITIONS = 23,
        PROPAGATE_SPAWN = 24,
        PROPAGATE_DESPAWN = 25,
        STANCE_CHANGED = 26,
        EQUIPMENT_CHANGED = 27,
        FIGHT_END = 28,
        FIGHT_ENGAGED = 29,
        FIGHT_DISENGAGED = 30,
        CHAR_FIGHT_ENGAGED = 31,
        INFOMESSAGE_LAUNCHED = 32,
        TRADE_LAUNCHED = 33,
        PLAYER_LEVEL_UP = 34,
        GAME_STATE_BACKUP = 35,
        CHARACTER_STATE_CHANGED = 36,
        PLAYER_RECEIVE_LOOT = 37,
        CONTROLLABLE_PLAYER_CHANGED = 38,
        PLAYER_DEAD = 39,
        GAME_OVER = 40,
        CHARACTER_DEAD = 41,
        CHARACTER_REVIVED = 42,
        CHARACTER_TOOK_DAMAGE = 43,
        SQUAD_DEAD = 44,
        DIARY_ENTRY = 45,
        CODEX_ENTRY = 46,
        XUI_NAVIGATE_TO = 47,
        XUI_NAVIGATE_FROM = 48,
        SKILL_BOUND = 49,
        SKILL_UNLOCKED = 50,
        NEW_ITEMS = 51,
    };
};

// The names of the gameplay event codes, an enum dictionary whose closing
// pair carries GENERIC: a name that matches no entry reads as GENERIC.
extern const CommonCore::zdEnumDictionaryEntry gcoGameplayEventCodeDict[];

// A game event: a kind (event family), a code within the family and three
// parameters, passed by pointer to the host and to every manager and level
// object. Parameters may carry pointers (a file name text, an object), so
// they are pointer-sized; -1 stays -1. A plain record: copied freely.
struct gcoGameEvent
{
    int32_t kind = 0;
    int32_t code = 0;
    intptr_t param0 = 0;
    intptr_t param1 = 0;
    intptr_t param2 = 0;

    // The file name whose text parameter 0 points to (library and file
    // events); empty when parameter 0 is null. False when the host refuses
    // the storage.
    bool getFileName(CommonCore::zdFileName& out) const;

    // The code of a gameplay event name (GENERIC for an unknown name).
    static int32_t findGameplayCode(const char* name);
    // The name of a gameplay event code, "UNKNOWN" for a code without one.
    static const char* getGameplayCodeName(int32_t code);
};
} // namespace ZendelGame
