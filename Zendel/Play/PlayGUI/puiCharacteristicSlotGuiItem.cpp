/*
 * Binds a list row to its labels, which are searched for from the row's parent because they sit
 * beside the row control, not under it.
 */
#include "Play/PlayGUI/puiCharacteristicSlotGuiItem.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
void puiCharacteristicSlotGuiItem::setHandle(Zendel::zdiGuiHandle handle)
{
    guiControlItem::setHandle(handle);
    Zendel::zdiGuiService* service = guiGuiService();
    // Without a service or a handle the group is 0, which unbinds all three labels too.
    const Zendel::zdiGuiHandle group = service && handle ? service->getParentControl(handle) : 0;
    descLabel.setHandle(group ? service->findControlDeep("lab_desc_text", group) : 0);
    secondaryLabel.setHandle(group ? service->findControlDeep("lab_secondary_text", group) : 0);
    titleLabel.setHandle(group ? service->findControlDeep("lab_title_text", group) : 0);
    // A newly bound row shows no entry until one is assigned.
    entry = nullptr;
}

Zendel::zdiGuiHandle puiCharacteristicSlotGuiItem::getGroup() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && getHandle() ? service->getParentControl(getHandle()) : 0;
}
} // namespace ZendelGame
