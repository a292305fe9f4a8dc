/*
 * Releases and hides the text's control and marks it free; critical and position keep their
 * values.
 */
#include "Play/PlayGUI/puiDamageInfo.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
void puiDamageInfo::reset()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->releaseControl(getHandle());
    setVisible(false);
    active = false;
    stackIndex = -1;
}
} // namespace ZendelGame
