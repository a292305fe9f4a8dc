/*
 * Drives the four labels of one key line as a unit. bind looks them up by their numbered names and
 * makes the name label's control the slot's own; fill then writes an item's texts into them, and
 * the state setters pass one flag on to each. Every label is tested with isValid before use, so a
 * line that lacks one of them still works with the rest.
 */
#include "Play/PlayGUI/puiControlInfoItemSlot.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiControlInfoItem.h"

#include <cstdio>

namespace ZendelGame
{
void puiControlInfoItemSlot::setEnabled(bool on)
{
    // The slot's own control is the name label's, so this loop reaches it too and no separate call
    // for the slot is needed.
    for (guiControlItem* label : {&m_nameLabel, &m_separatorLabel, &m_bindingLabel, &m_secondBindingLabel})
        if (label->isValid())
            label->setEnabled(on);
}

void puiControlInfoItemSlot::setFocused(bool on)
{
    for (guiControlItem* label : {&m_nameLabel, &m_separatorLabel, &m_bindingLabel, &m_secondBindingLabel})
        if (label->isValid())
            label->setFocused(on);
}

void puiControlInfoItemSlot::setPressed(bool on)
{
    for (guiControlItem* label : {&m_nameLabel, &m_separatorLabel, &m_bindingLabel, &m_secondBindingLabel})
        if (label->isValid())
            label->setPressed(on);
}

void puiControlInfoItemSlot::setSelected(bool on)
{
    for (guiControlItem* label : {&m_nameLabel, &m_separatorLabel, &m_bindingLabel, &m_secondBindingLabel})
        if (label->isValid())
            label->setSelected(on);
}

void puiControlInfoItemSlot::setHighlighted(bool on)
{
    for (guiControlItem* label : {&m_nameLabel, &m_separatorLabel, &m_bindingLabel, &m_secondBindingLabel})
        if (label->isValid())
            label->setHighlighted(on);
}

void puiControlInfoItemSlot::setVisible(bool visible)
{
    for (guiControlItem* label : {&m_nameLabel, &m_separatorLabel, &m_bindingLabel, &m_secondBindingLabel})
        if (label->isValid())
            label->setVisible(visible);
}

void puiControlInfoItemSlot::bind(Zendel::zdiGuiHandle scope, int32_t index)
{
    // Without a service or a scope the labels keep the handles they had.
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !scope)
        return;
    // The scene counts lines from 1: index 0 finds "but_name_slot1", index 7 "but_conf2_slot8".
    const int32_t n = index + 1;
    char name[40];
    std::snprintf(name, sizeof(name), "but_name_slot%d", n);
    m_nameLabel.setHandle(service->findControlDeep(name, scope));
    std::snprintf(name, sizeof(name), "but_sep%d", n);
    m_separatorLabel.setHandle(service->findControlDeep(name, scope));
    std::snprintf(name, sizeof(name), "but_conf1_slot%d", n);
    m_bindingLabel.setHandle(service->findControlDeep(name, scope));
    if (m_separatorLabel.isValid())
        m_separatorLabel.setTextWide(u":");
    std::snprintf(name, sizeof(name), "but_conf2_slot%d", n);
    m_secondBindingLabel.setHandle(service->findControlDeep(name, scope));
    setHandle(m_nameLabel.getHandle());
}

void puiControlInfoItemSlot::fill(const puiControlInfoItem& item)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    // The name goes out as a narrow key, the bindings as wide text ready to show. A null pointer
    // becomes an empty text, which also wipes what the line showed before.
    if (m_nameLabel.isValid())
        service->setText(m_nameLabel.getHandle(), item.nameKey ? item.nameKey : "", 0);
    if (m_bindingLabel.isValid())
        m_bindingLabel.setTextWide(item.bindingText.c_str() ? item.bindingText.c_str() : u"");
    if (m_secondBindingLabel.isValid())
        m_secondBindingLabel.setTextWide(item.secondText.c_str() ? item.secondText.c_str() : u"");
}
} // namespace ZendelGame
