#pragma once
// puiControlInfoItemSlot: one of the eight visible lines of a key list: the
// action's name label (the slot's own control), a ":" separator, the key
// names and, where the scene has one, a second column. Its enabled, focused,
// pressed, selected and highlighted marks go to every label of the line.

#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class puiControlInfoItem;

class puiControlInfoItemSlot : public guiControlItem
{
public:
    void setEnabled(bool on) override;
    void setFocused(bool on) override;
    void setPressed(bool on) override;
    void setSelected(bool on) override;
    void setHighlighted(bool on) override;

    // Finds line i's labels ("but_name_slot<i+1>", "but_sep<i+1>",
    // "but_conf1_slot<i+1>", "but_conf2_slot<i+1>" when there is one) in the scope.
    void bind(Zendel::zdiGuiHandle scope, int32_t index);
    void setVisible(bool visible);
    void fill(const puiControlInfoItem& item);

    const guiControlItem& getNameLabel() const { return m_nameLabel; }
    const guiControlItem& getBindingLabel() const { return m_bindingLabel; }

private:
    guiControlItem m_nameLabel;
    guiControlItem m_separatorLabel;
    guiControlItem m_bindingLabel;
    guiControlItem m_secondBindingLabel;
};
} // namespace ZendelGame
