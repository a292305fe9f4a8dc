/*
 * Splits a skill-tree item between two controls: the named one, kept for its position, and the one
 * the base class works on, which is the nested slot if there is one. refreshVisual draws the
 * skill's status inside the base control's content and plays the link's animation on its separate
 * control, so both handles must be set before it can show them.
 */
#include "Play/PlayGUI/puiControlSkillTreeItem.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
namespace
{
constexpr const char* kSlotName = "but_skill_slot";
constexpr const char* kUpgradeImages[] = {"img_upgrade1", "img_upgrade2", "img_upgrade3"};
constexpr const char* kPadlock = "img_cadenas.png";
constexpr float kDimmed = 0.4f;
} // namespace

void puiControlSkillTreeItem::setHandle(Zendel::zdiGuiHandle control)
{
    m_controlHandle = control;
    Zendel::zdiGuiService* service = guiGuiService();
    // Content stays 0 without a service or a control, which also keeps the next test from using a
    // null service.
    const Zendel::zdiGuiHandle content = service && control ? service->getContentControl(control) : 0;
    if (content && service->hasControl(kSlotName, content))
        guiControlItem::setHandle(service->findControl(kSlotName, content));
    else
        guiControlItem::setHandle(control);
}

void puiControlSkillTreeItem::getValue(float position[3]) const
{
    position[0] = position[1] = position[2] = 0.0f;
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_controlHandle)
        service->getPosition(m_controlHandle, position);
}

void puiControlSkillTreeItem::refreshVisual(int32_t status, bool linkLit, const char* icon)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !getHandle())
        return;
    const Zendel::zdiGuiHandle content = service->getContentControl(getHandle());
    const Zendel::zdiGuiHandle picture = service->findControl("img_skill_ico", content);
    // The three marks are hidden first, so that a changed status leaves no old mark behind.
    Zendel::zdiGuiHandle upgrades[3] = {};
    for (int32_t i = 0; i < 3; ++i)
    {
        upgrades[i] = service->findControl(kUpgradeImages[i], content);
        service->setVisible(upgrades[i], false);
    }
    service->setVisible(picture, true);
    // Status 0 shows the padlock whatever icon was passed.
    service->setImage(getHandle(), status == 0 ? kPadlock : icon);
    service->setOpacity(picture, 1.0f);
    // Statuses 0 and 1 are dimmed to 0.4. The range test keeps the index within 0 to 2: status 3
    // shows upgrades[1], "img_upgrade2".
    if (status == 0 || status == 1)
        service->setOpacity(picture, kDimmed);
    else if (status >= 2 && status <= 4)
        service->setVisible(upgrades[status - 2], true);
    if (m_linkControl)
        service->playAnimation(service->getContentControl(m_linkControl), linkLit ? "Normal" : "Disable", 1.0f);
}
} // namespace ZendelGame
