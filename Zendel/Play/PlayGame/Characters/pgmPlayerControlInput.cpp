/*
 * Tells which of the player's commands are active and turns them into shortcut slots, keeping no
 * state of its own. Both slot searches build on isHeld and so on the input manager's values, while
 * isPressed and getScrollDirection ask host services. A missing manager or service reads as no
 * input. The searches settle several held commands in opposite ways: in findDirectShortcut the
 * last one tested wins, in findHeldSkillShortcut the first slot.
 */
#include "Play/PlayGame/Characters/pgmPlayerControlInput.h"

#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kBind1 = pgmControlCommand_ACTION_BIND_1;
// Indexed by pgmShortcutSlot, so the order must follow that enum; the attack command stands twice
// because ATTDAMAGE and ATTFURTIVE share it.
constexpr int32_t kSkillCommands[pgmShortcutSlot_COUNT] = {
    pgmControlCommand_TQX_ROLL,
    pgmControlCommand_TQX_ATT_DAMAGE,
    pgmControlCommand_TQX_ATT_DAMAGE,
    pgmControlCommand_TQX_ATT_PUSH,
    kBind1,
    kBind1 + 1,
    kBind1 + 2,
    kBind1 + 3,
    kBind1 + 4,
    kBind1 + 5,
    kBind1 + 6,
    kBind1 + 7,
    kBind1 + 8,
    pgmControlCommand_ACTION_BIND_0,
    pgmControlCommand_TQX_SPRINT,
};
} // namespace

float pgmPlayerControlInput::getValue(int32_t command)
{
    gcoInputManager* inputs = gcoInputManager::getInstance();
    return inputs ? pcoInputManager::getCommandValue(inputs->getPlayerInput(), command, 0) : 0.0f;
}

bool pgmPlayerControlInput::isHeld(int32_t command) { return getValue(command) > kHeldThreshold; }

bool pgmPlayerControlInput::isPressed(int32_t command)
{
    Zendel::zdiInputService* inputs = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    return inputs && inputs->isKeyPressed(command);
}

int32_t pgmPlayerControlInput::getScrollDirection()
{
    Zendel::zdiDeviceService* devices = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDeviceService);
    int32_t delta = 0;
    if (!devices || !devices->getPointerScroll(delta))
        return 0;
    return delta > 0 ? 1 : delta < 0 ? -1 : 0;
}

int32_t pgmPlayerControlInput::findDirectShortcut(int32_t stance, bool mainActions)
{
    int32_t slot = mainActions && isHeld(pgmControlCommand_TQX_ROLL) ? pgmShortcutSlot_ROLL : pgmShortcutSlot_NONE;
    if (mainActions && isHeld(pgmControlCommand_TQX_ATT_DAMAGE))
        slot = stance == pliLibEActionStance_STEALTH ? pgmShortcutSlot_ATTFURTIVE : pgmShortcutSlot_ATTDAMAGE;
    if (mainActions && isHeld(pgmControlCommand_TQX_ATT_PUSH))
        slot = pgmShortcutSlot_ATTPUSH;
    // Command ids 26 to 34 and slots 4 to 12 both run without gaps, so one offset serves both:
    // offset 2 is command 28 and slot 6. The highest held bind wins.
    for (int32_t bind = 0; bind < 9; ++bind)
        if (isHeld(pgmControlCommand_ACTION_BIND_1 + bind))
            slot = pgmShortcutSlot_BIND_1 + bind;
    // The roll is dropped only while it is still the chosen slot: a roll held with "1" in stance
    // NORMAL has already become slot 4, which stays.
    const bool bind0 = isHeld(pgmControlCommand_ACTION_BIND_0);
    if (bind0)
        slot = pgmShortcutSlot_BIND_0;
    else if (slot == pgmShortcutSlot_ROLL &&
             (stance == pliLibEActionStance_NORMAL || stance == pliLibEActionStance_CHARGE))
        slot = pgmShortcutSlot_NONE;
    return slot;
}

int32_t pgmPlayerControlInput::getSkillCommand(int32_t slot)
{
    return slot >= 0 && slot < pgmShortcutSlot_COUNT ? kSkillCommands[slot] : -1;
}

int32_t pgmPlayerControlInput::findHeldSkillShortcut()
{
    for (int32_t slot = 0; slot < pgmShortcutSlot_COUNT; ++slot)
        if (isHeld(kSkillCommands[slot]))
            return slot;
    return -1;
}
} // namespace ZendelGame
