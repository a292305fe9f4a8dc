/*
 * Answers command queries by two routes: getValue and isHeld read a command's value through the
 * game's input manager, while isPressed asks the host's input service. Without the manager or
 * service the answer is 0 or false.
 */
#include "Play/PlayGame/pgmPlayerControlInput.h"

#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"

namespace ZendelGame
{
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
} // namespace ZendelGame
