#pragma once
// puiControlInfoPanel: one page of the controls menu, a control of the
// scene with a subtitle key. A plain page is a picture the scene provides
// (the controller page): it has no list to refresh or scroll.

#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class guiState;

class puiControlInfoPanel : public guiControlItem
{
public:
    explicit puiControlInfoPanel(const char* descriptionKey) : m_descriptionKey(descriptionKey) {}

    virtual void bind(guiState* state, Zendel::zdiGuiHandle control);
    // Draws the page's list; a picture page has none.
    virtual void refresh() {}
    // Scrolls the page's list by a scroll button's id; a picture page has none.
    virtual void scroll(int32_t command) { (void)command; }

    const char* getDescriptionKey() const { return m_descriptionKey; }

private:
    const char* m_descriptionKey = nullptr;
};
} // namespace ZendelGame
