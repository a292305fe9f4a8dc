/*
 * Drives a row of four category tabs and keeps an inventory list in step with the focused one.
 * Button activations and input both move the tab focus first, and the focus index is then handed
 * to setCategory, which tells the list when the category really changes. The list's visible new
 * flags are cleared whenever a category is left or the tab bar starts to close.
 */
#include "Play/PlayGUI/puiStateInventorySlots.h"

#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiStateInventory.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInventorySlots::s_classDefinition;
const char* puiStateInventorySlots::getRegisteredName() { return "puiStateInventorySlots"; }
[[maybe_unused]] static const bool s_registeredPuiStateInventorySlots =
    puiStateInventorySlots::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateInventorySlots),
                                                           &puiStateInventorySlots::getRegisteredName);

namespace
{
constexpr const char* kTabButtons[puiStateInventorySlots::kCategoryCount] = {
    "btn_submenu_weapons", "btn_submenu_armors", "btn_submenu_items", "btn_submenu_ingredients"};
constexpr const char* kTabTexts[puiStateInventorySlots::kCategoryCount] = {
    "#GUI_BOOK_INVENTORY_WEAPONS", "#GUI_BOOK_INVENTORY_ARMOR", "#GUI_BOOK_INVENTORY_ITEMS",
    "#GUI_BOOK_INVENTORY_INGREDIENTS"};
} // namespace

puiStateInventorySlots::puiStateInventorySlots(const char* name, int32_t id, puiStateInventory* inventory)
    : puiState(name, id), m_inventory(inventory)
{
}

void puiStateInventorySlots::load()
{
    setFocusController(&m_tabFocus);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
        for (int32_t i = 0; i < kCategoryCount; ++i)
        {
            // One index serves as focus value, control id and category, so the two name tables
            // must keep the same order as the list's categories.
            m_tabs[i] = guiControlItem(service->findControl(kTabButtons[i], m_scene));
            m_tabFocus.addItem(m_tabs[i], i);
            registerControl(m_tabs[i].getHandle(), i);
            service->setText(m_tabs[i].getHandle(), kTabTexts[i], 0);
        }
    m_tabFocus.setWrap(true);
    m_tabFocus.setVerticalMoves(false);
    m_tabFocus.setActive(true, true);
    m_tabFocus.setColumns(kCategoryCount);
    m_tabFocus.setEnabledOnly(true);
    m_tabFocus.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    setSceneInt(false);
    guiState::load();
}

void puiStateInventorySlots::onControlActivated(int32_t id)
{
    // Ids 0 to 3 name a tab, 4 and 5 step the focus. Another id leaves the focus alone, and
    // setCategory then ignores the tab if it is already shown.
    if (id >= 0 && id < kCategoryCount)
        m_tabFocus.setFocus(id);
    else if (id == kNextTab)
        m_tabFocus.moveFocusRight();
    else if (id == kPreviousTab)
        m_tabFocus.moveFocusLeft();
    setCategory(m_tabFocus.getFocusIndex());
}

// A category already chosen stays as it is, without a new refresh.
void puiStateInventorySlots::startOpen()
{
    guiState::startOpen();
    // kNoCategory has the same value as kNextTab, 4, so it is replaced by tab 0 here; passed on as
    // it is, it would step the focus instead.
    onControlActivated(m_currentCategory == kNoCategory ? 0 : m_currentCategory);
    setSceneInt(true);
}

void puiStateInventorySlots::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInventorySlots::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateInventorySlots::startClose()
{
    puiState::startClose();
    if (m_inventory)
        m_inventory->clearVisibleNewFlags();
}

void puiStateInventorySlots::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInventorySlots::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    if (m_tabFocus.handleInput(frame, command))
        setCategory(m_tabFocus.getFocusIndex());
}

void puiStateInventorySlots::setCategory(int32_t category)
{
    // kNoCategory is out of range too, so a chosen category can't be unset through this method.
    if (category == m_currentCategory || category < 0 || category >= kCategoryCount)
        return;
    // This has to come before selectCategory, while the list still shows the category being left.
    // The first choice leaves none, so it clears nothing.
    if (m_currentCategory != kNoCategory && m_inventory)
        m_inventory->clearVisibleNewFlags();
    m_currentCategory = category;
    if (m_inventory)
        m_inventory->selectCategory(category);
}

void puiStateInventorySlots::setTabHighlight(bool on, int32_t tab)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && tab >= 0 && tab < kCategoryCount)
        service->setHighlight(m_tabs[tab].getHandle(), "XuiVisual_highlight", on);
}
} // namespace ZendelGame
