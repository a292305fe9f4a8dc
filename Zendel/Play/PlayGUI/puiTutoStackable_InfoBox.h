#pragma once
// puiTutoStackable_InfoBox: a tutorial message shown in a modal box of its
// own (puiStateTutorialInfoBox, a child of the tutorial manager) that pauses
// the game until the player closes it.

#include "Play/PlayGUI/puiTutoStackable.h"

namespace ZendelGame
{
class puiStateTutorialInfoBox;

class puiTutoStackable_InfoBox : public puiTutoStackable
{
public:
    explicit puiTutoStackable_InfoBox(const pliInfoMessage* message) : puiTutoStackable(message) {}

    void createState(puiStateTutorialInfoBoxManager& manager, bool loadNow) override;
    void destroyState(puiStateTutorialInfoBoxManager& manager) override;
    void show() override;
    void hide(bool done) override;
    bool isPopUp() const override { return false; }

    puiStateTutorialInfoBox* getBox() const { return m_box; }

private:
    puiStateTutorialInfoBox* m_box = nullptr;
};
} // namespace ZendelGame
