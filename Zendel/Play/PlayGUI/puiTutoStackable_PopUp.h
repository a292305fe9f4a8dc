#pragma once
// puiTutoStackable_PopUp: a tutorial message shown as a small box inside
// another screen's scene (the screen whose state name is the message's
// class), through that screen's info box: for a time, or until a game event.
// The screen is looked up at each use; a message whose screen does not exist
// only advances its quest.

#include "Play/PlayGUI/puiTutoStackable.h"

namespace ZendelGame
{
class puiState;

class puiTutoStackable_PopUp : public puiTutoStackable
{
public:
    explicit puiTutoStackable_PopUp(const pliInfoMessage* message) : puiTutoStackable(message) {}

    void show() override;
    void hide(bool done) override;
    // The pop-up goes after its shortest display time.
    void onNewMessageQueued() override;
    bool isPopUp() const override { return true; }

    puiState* findHost() const;
};
} // namespace ZendelGame
