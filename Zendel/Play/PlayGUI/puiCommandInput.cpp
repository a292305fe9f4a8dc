/*
 * Asks for the input service on each call, so a service that appears or goes away is noticed at
 * once.
 */
#include "Play/PlayGUI/puiCommandInput.h"

#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
bool puiIsCommandPressed(int32_t command)
{
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    return input && input->isKeyPressed(command);
}
} // namespace ZendelGame
