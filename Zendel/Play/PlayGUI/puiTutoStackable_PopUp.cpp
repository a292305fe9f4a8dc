/*
 * Shows a tutorial message through the info box of another screen, which findHost looks up anew
 * for each call. The base class acts first in show and hide, so its part runs even when there is
 * no such screen.
 */
#include "Play/PlayGUI/puiTutoStackable_PopUp.h"

#include "Play/PlayGUI/puiState.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"

namespace ZendelGame
{
puiState* puiTutoStackable_PopUp::findHost() const
{
    const pliInfoMessage* message = getMessage();
    const char* name = message ? message->className.get() : nullptr;
    puiStateTop* top = puiStateTop::getInstance();
    // A null or empty class name skips the search and gives no host.
    guiState* state = top && name && name[0] ? top->findChildByName(name) : nullptr;
    return gcoInstanceAs<puiState>(state);
}

void puiTutoStackable_PopUp::show()
{
    puiTutoStackable::show();
    const pliInfoMessage* message = getMessage();
    puiState* host = findHost();
    if (!message || !host)
        return;
    // A negative closeTimer selects closing by event; 0 or more goes to showBox as the time, for
    // example 5.0.
    if (message->closeTimer < 0.0f)
        host->showBoxUntilEvent(message->popup.get(), message->title.get(), message->description.get(),
                                static_cast<int32_t>(message->closeOnEvent), message->closeOnEvent_param.get());
    else
        host->showBox(message->popup.get(), message->title.get(), message->description.get(), message->closeTimer);
}

void puiTutoStackable_PopUp::hide(bool done)
{
    puiTutoStackable::hide(done);
    if (puiState* host = findHost())
        host->hideBox();
}

void puiTutoStackable_PopUp::onNewMessageQueued()
{
    const pliInfoMessage* message = getMessage();
    puiState* host = findHost();
    if (message && host)
        host->setBoxTimeout(message->minDispTime);
}
} // namespace ZendelGame
