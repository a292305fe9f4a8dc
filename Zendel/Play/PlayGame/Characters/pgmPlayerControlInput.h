#pragma once
// pgmPlayerControlInput: how a controlled character reads the player's
// commands. A command's value comes from the input manager's selected player
// input (0 when none is selected or the command means nothing in the
// contexts switched on); a command is held when its value is above 0.5. A
// few commands are also asked as presses of the host's input service.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
// The commands the character's controls read (ids of the input manager's
// command table).
enum pgmControlCommand : int32_t
{
    pgmControlCommand_ACTION1 = 13,
    pgmControlCommand_CANCEL = 19,
    pgmControlCommand_TQX_ATT_DAMAGE = 21,
    pgmControlCommand_TQX_ATT_PUSH = 22,
    pgmControlCommand_TQX_BLOCK = 23,
    pgmControlCommand_TQX_ROLL = 24,
    pgmControlCommand_TQX_SPRINT = 25,
    // ACTION_BIND_1 ... ACTION_BIND_9 are 26 to 34.
    pgmControlCommand_ACTION_BIND_1 = 26,
    pgmControlCommand_ACTION_BIND_0 = 35,
    pgmControlCommand_TQX_LOCK_TARGET = 36,
    pgmControlCommand_RESET_TARGET = 37,
    pgmControlCommand_SWITCH_TARGET1 = 39,
    pgmControlCommand_SWITCH_TARGET2 = 40,
    pgmControlCommand_TOGGLE_STEALTH = 48,
};

// The skill controller's shortcut slots: ROLL, the attacks, "1" to "9" and
// "0" (4 to 13), and NONE.
enum pgmShortcutSlot : int32_t
{
    pgmShortcutSlot_ROLL = 0,
    pgmShortcutSlot_ATTDAMAGE = 1,
    pgmShortcutSlot_ATTFURTIVE = 2,
    pgmShortcutSlot_ATTPUSH = 3,
    pgmShortcutSlot_BIND_1 = 4,
    pgmShortcutSlot_BIND_0 = 13,
    pgmShortcutSlot_NONE = 14,
    pgmShortcutSlot_COUNT = 15,
};

class pgmPlayerControlInput
{
public:
    static constexpr float kHeldThreshold = 0.5f;

    // The command's first value.
    static float getValue(int32_t command);
    // The value is above 0.5 (strictly).
    static bool isHeld(int32_t command);
    // The host's input service reports the command pressed this frame.
    static bool isPressed(int32_t command);
    // The pointer's scroll wheel this frame: 1 up, -1 down, 0 for none (also
    // without pointer device).
    static int32_t getScrollDirection();

    // Direct control in a stance: the slot the fight commands of the frame
    // ask for (NONE when they ask for nothing). Roll, then each later
    // command overriding: the attack (ATTFURTIVE in stance STEALTH), the
    // push, "1" to "9", "0"; a roll in stance NORMAL or CHARGE counts for
    // nothing unless "0" is held. mainActions off reads no attack, push or
    // roll.
    static int32_t findDirectShortcut(int32_t stance, bool mainActions);
    // Skill control: the command of each shortcut slot (ROLL, ATTDAMAGE,
    // ATTFURTIVE, ATTPUSH, "1" to "9", "0", NONE).
    static int32_t getSkillCommand(int32_t slot);
    // Skill control: the first slot whose command is held, or -1. ATTFURTIVE
    // shares the attack's command and is never the first; NONE answers to
    // the sprint command.
    static int32_t findHeldSkillShortcut();
};
} // namespace ZendelGame
