/*
 * Runs the inventory page of the in-game book, where items are equipped, sent to crafting or
 * recycled, and where the marks of new items are kept up to date. The draft of the worn equipment
 * is its central state: startOpen reads it from the character, equipItem changes one slot and
 * commits it, and focusing an item tries it on in a copy. A commit starts a load that the update
 * methods poll through m_equipLoadState, 1 while waiting and 0 when done. Row clicks, buttons and
 * the craft command all meet in onControlActivated. New marks exist both in the list's records and
 * in the inventory, and have to be cleared in both.
 */
#include "Play/PlayGUI/puiStateInGameBookInventory.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateCharacterPreview.h"
#include "Play/PlayGUI/puiStateInventorySlots.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"
#include "Play/PlayGUI/puiStateInventoryObjectsComparer.h"

namespace ZendelGame
{
// Has to stand above the registration below, whose initialiser uses it; within one source file
// statics are initialised in order.
gcoGameObjectDefinition puiStateInGameBookInventory::s_classDefinition;
const char* puiStateInGameBookInventory::getRegisteredName() { return "puiStateInGameBookInventory"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookInventory =
    puiStateInGameBookInventory::s_classDefinition.initAbstract(&puiStateInventory::s_classDefinition,
                                                                sizeof(puiStateInGameBookInventory),
                                                                &puiStateInGameBookInventory::getRegisteredName);

namespace
{
// The book, player info and preview ids are nested states: onCategoryChanged looks each one up as
// a child of the one before.
constexpr int32_t kInventoryPage = 52;
constexpr int32_t kStateInGameBookInventoryBook = 46;
constexpr int32_t kStateInGameBookInventoryPlayerInfo = 47;
constexpr int32_t kStateInGameBookInventoryPreview = 48;
constexpr int32_t kRefreshHighlights = 38;
constexpr int32_t kStateInGameBookInventoryPlayerInfoRefresh = 39;
constexpr int32_t kInventoryCraft = 117;
constexpr int32_t kStateInGameBookInventoryOkOnlyLayout = 1;
constexpr int32_t kDelayedWaitLayout = 12;
constexpr const char* kStateInGameBookInventoryHighlight = "XuiVisual_highlight";

// Callers take a null result to mean that the item cannot be worn.
const pliEquipmentItemDesc* stateInGameBookInventoryEquipmentOf(const pgmItemKey& key)
{
    return pliEquipmentItemDesc::fromItem(key.getBaseItem());
}

// Craft settings alone are not enough: an item may have them with an empty slot list, and then
// cannot open the craft page.
bool hasCraftSlots(const pgmItemKey& key)
{
    const pliItemDesc* item = key.getBaseItem();
    const pliItemCraftSettings* craft = item ? item->craftSettings.get() : nullptr;
    return craft && craft->craftSlots.getCount() > 0;
}

// Decides only whether the recycle prompt is shown; the settings must list at least one result.
bool hasRecyclingResults(const pgmItemKey& key)
{
    const pliItemDesc* item = key.getBaseItem();
    const pliItemCraftSettings* craft = item ? item->craftSettings.get() : nullptr;
    return craft && craft->recyclingResults.getCount() > 0;
}

void sendTo(int32_t target, int32_t kind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(target, kind, 0, 0, 0);
}
} // namespace

puiStateInGameBookInventory::puiStateInGameBookInventory()
    : puiStateInventory("InGameBook_Inventory", kId, "puiStateInGameBookInventorySlots", kSlotsId)
{
}

// The base load comes first, because the scene and the row items used here must already exist.
void puiStateInGameBookInventory::load()
{
    puiStateInventory::load();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    registerControlByName("but_choice_x", service->findControlDeep("grp_controls_pc", m_scene), kCraft);
    // Each row's two buttons get ids of their own, the row index added to a base id, from which
    // onControlActivated works the row out again.
    for (int32_t r = 0; r < kRowCount; ++r)
    {
        const Zendel::zdiGuiHandle content = service->getContentControl(m_rowItems[r].getHandle());
        registerControlByName("but_craftable", content, kFirstCraftable + r);
        registerControlByName("but_recyclable", content, kFirstRecyclable + r);
    }
}

// Builds the list's copy of an inventory entry. A missing or empty name key becomes null, so later
// code has one case to test, and an item that cannot be sold gets the price 0.
void puiStateInGameBookInventory::makeRecord(const pgmInventoryEntry& entry, puiSInventoryItem& out) const
{
    const pliItemDesc* item = entry.getBaseItem();
    out.entry = entry;
    const char* key = item ? pliItemDesc::getPublicNameKey(item) : nullptr;
    out.nameKey = key && key[0] ? key : nullptr;
    out.price = isSellable(item) ? getSellPrice(item) : 0;
    out.tradable = 1;
}

void puiStateInGameBookInventory::appendItem(const pgmInventoryEntry& entry)
{
    puiSInventoryItem record;
    makeRecord(entry, record);
    m_items.pushBack(record);
}

void puiStateInGameBookInventory::prependItem(const pgmInventoryEntry& entry)
{
    puiSInventoryItem record;
    makeRecord(entry, record);
    m_items.insertAt(0, record);
}

// Answers from the draft and not from the character, so a change counts as worn at once, even
// while its equipment is still loading. The character index is ignored. A slot outside the draft
// gives a cleared entry, which callers recognise with isResolved.
void puiStateInGameBookInventory::getEquippedEntry(pgmInventoryEntry& out, int32_t, int32_t slot) const
{
    if (slot >= 0 && slot < puiEquipmentSlotCount)
        out = m_equipmentDraft[slot];
    else
    {
        out = pgmInventoryEntry();
        out.id.clear();
    }
}

// Fills the gap left by the recycled item with the first entry of the list, if there is one;
// equipItem ignores it when it is not equipment.
void puiStateInGameBookInventory::onEquippedItemRecycled()
{
    if (const puiSInventoryItem* first = getItemAt(0))
        equipItem(first->entry);
}

// The ids fall into ranges: rows from 0, the craft button, then the craft and recycle buttons
// inside the rows. The base class handles the id first in every case.
void puiStateInGameBookInventory::onControlActivated(int32_t id)
{
    puiStateInventory::onControlActivated(id);
    if (id >= 0 && id < kRowCount)
        equipRequest(id);
    else if (id == kCraft)
    {
        // The craft button belongs to no row, so it acts on the focused one and does nothing for
        // an empty list.
        if (m_scroll.getFocusIndex() < kRowCount && getItemCount() > 0)
            craftRequest(m_scroll.getFocusIndex());
    }
    else if (id >= kFirstCraftable && id < kFirstCraftable + kRowCount)
        craftRequest(id - kFirstCraftable - 1);
    else if (id >= kFirstRecyclable && id < kFirstRecyclable + kRowCount)
        requestRecycle(m_scroll.getScrollOffset() + id - kFirstRecyclable - 1);
}

void puiStateInGameBookInventory::onInput(const gcoFrameData* frame)
{
    // The command takes the same path as a click on the craft button, so both obey the same
    // checks.
    puiStateInventory::onInput(frame);
    if (puiIsCommandPressed(kInventoryCraft))
        onControlActivated(kCraft);
}

// The row counts from the first visible entry. Nothing happens while the list is moving, when the
// row under the player may be about to change.
void puiStateInGameBookInventory::equipRequest(int32_t row)
{
    const puiSInventoryItem* item = getItemAt(m_firstVisible + row);
    if (getItemCount() == 0 || !item || isListAnimating())
        return;
    const int32_t slot = getFocusedSlot();
    // Slot 0 is not used for wearing: activating an item there means crafting it, if it has craft
    // slots. The request goes through kCraft, which works on the focused row.
    if (slot == 0)
    {
        if (hasCraftSlots(item->entry))
            onControlActivated(kCraft);
        return;
    }
    pgmInventoryEntry worn;
    getEquippedEntry(worn, m_characterIndex, slot);
    // An unresolved entry stands for an empty slot, so it is ruled out before the comparison.
    // Equipping what is already worn would only start another load, so the player gets a message
    // instead.
    if (worn.isResolved() && worn == item->entry)
    {
        if (puiStateTop* top = puiStateTop::getInstance())
            top->showSimpleMessageBox(kStateInGameBookInventoryOkOnlyLayout, "#GUI_BOOK_INVENTORY_ALREADY_EQUIPPED",
                                      getId(), nullptr);
        puiPlayUISound("ui_ingame_error");
        return;
    }
    const pgmInventoryEntry entry = item->entry;
    equipItem(entry);
}

// Changes the draft first, since the session, the rows, the equipped info and the commit all read
// it. The slot comes from the item and not from the open tab, so callers need not know it.
void puiStateInGameBookInventory::equipItem(const pgmInventoryEntry& entry)
{
    const pliEquipmentItemDesc* equipment = stateInGameBookInventoryEquipmentOf(entry);
    // Anything that is not equipment gets -1 and stops at the range check, which also protects the
    // write into the draft.
    const int32_t slot = equipment ? static_cast<int32_t>(equipment->slot) : -1;
    if (slot < 0 || slot >= puiEquipmentSlotCount)
        return;
    m_equipmentDraft[slot] = entry;
    puiApplySessionEquipment(0, m_equipmentDraft);
    puiPlayUISound("ui_ingame_book_equip");
    // The index in the whole list: with entry 4 first on screen and focus on row 2, this is entry
    // 6.
    const int32_t a = m_firstVisible + m_scroll.getFocusIndex();
    fillRows();
    describeItem(a);
    showEquippedInfo();
    commitEquipment(true);
    const puiSInventoryItem* focused = getItemAt(a);
    Zendel::zdiGuiService* service = guiGuiService();
    // The entry equipped need not be the focused one, as after a recycling; the animation plays
    // only if the focused row shows it.
    if (service && focused && focused->entry == entry)
    {
        // Row controls have one extra before the first visible entry, so focus index 2 is row
        // control 3.
        const int32_t row = m_scroll.getFocusIndex() + 1;
        const bool weapon = slot == pliLibEEquipmentSlot_WEA_MAIN || slot == pliLibEEquipmentSlot_WEA_OFF;
        service->playAnimation(findRowControl(row, weapon ? "scn_weapons" : "scn_armors"), "Equip", 1.0f);
    }
}

void puiStateInGameBookInventory::craftRequest(int32_t row)
{
    const puiSInventoryItem* item = getItemAt(m_firstVisible + row);
    if (getItemCount() == 0 || !item || isListAnimating())
        return;
    puiPlayUISound("ui_ingame_book_craft");
    if (hasCraftSlots(item->entry))
    {
        // The message carries the address of the list's record and not a copy, so the record must
        // stay in place until the page has handled it.
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(kInventoryPage, kOpenCraft, 0, reinterpret_cast<intptr_t>(item), 0);
    }
    else if (puiStateTop* top = puiStateTop::getInstance())
        top->showSimpleMessageBox(kStateInGameBookInventoryOkOnlyLayout, "#GUI_TRADE_ITEM_CANNOT_BE_CRAFTED", getId(),
                                  nullptr);
}

// Hands the whole draft to the party and starts the wait. A second commit during the wait keeps
// the box already on screen, because only an id of 0 means that none is open.
void puiStateInGameBookInventory::commitEquipment(bool showBox)
{
    puiApplyPartyEquipment(0, m_equipmentDraft);
    m_equipLoadState = 1;
    if (showBox && m_loadingBoxId == 0)
        if (puiStateTop* top = puiStateTop::getInstance())
            m_loadingBoxId =
                top->showSimpleMessageBox(kDelayedWaitLayout, "#GUI_OUTGAME_MENU_LOAD_LOADING", getId(), nullptr);
}

// Does nothing until the load is done. Then it closes the box, if asked to, and has the player
// info refreshed. Callers set the state to 0 on true, so that the refresh is sent once for each
// load and not on every frame.
bool puiStateInGameBookInventory::checkEquipmentLoaded(bool closeBox)
{
    if (!puiIsPartyEquipmentLoaded(0))
        return false;
    if (closeBox && m_loadingBoxId != 0)
    {
        if (puiStateTop* top = puiStateTop::getInstance())
            top->closeWaitMessageBox(m_loadingBoxId);
        // Set back to 0 so that the next commit can open a box again.
        m_loadingBoxId = 0;
    }
    sendTo(kStateInGameBookInventoryPlayerInfo, kStateInGameBookInventoryPlayerInfoRefresh);
    return true;
}

void puiStateInGameBookInventory::startOpen()
{
    markOwnedByParty();
    // The draft is read before the base opens the page, because the prompts and the worn item
    // checks take their answers from it.
    puiReadCharacterEquipment(0, m_equipmentDraft);
    puiApplySessionEquipment(0, m_equipmentDraft);
    puiStateInventory::startOpen();
    // Nothing was committed here, but the wait state makes updateOpen refresh the player info as
    // soon as the equipment is ready.
    m_equipLoadState = 1;
    highlightTabs();
}

void puiStateInGameBookInventory::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    if (m_equipLoadState == 1 && checkEquipmentLoaded(true))
        m_equipLoadState = 0;
}

void puiStateInGameBookInventory::startClose()
{
    puiStateInventory::startClose();
    // Having visited the page counts as having seen what is new, so all the inventory's flags go
    // out on leaving.
    if (pgmGCoInventory* inventory = findOwnerInventory())
        for (int32_t i = 0; i < pgmGCoInventory::kNewItemFlagCount; ++i)
            inventory->setNewItemFlag(i, false);
}

// The page closes once the equipment it gave the character has loaded.
void puiStateInGameBookInventory::updateClosing(const gcoFrameData* frame)
{
    if (m_equipLoadState == 1 && checkEquipmentLoaded(true))
        m_equipLoadState = 0;
    // While the load runs the base is not called, so the closing cannot go on; there is no time
    // limit on this wait.
    if (m_equipLoadState == 1)
        return;
    puiStateInventory::updateClosing(frame);
}

void puiStateInGameBookInventory::onClosed()
{
    // The draft is valid only while the page is open; startOpen reads it again from the character.
    puiClearEquipmentEntries(m_equipmentDraft);
    puiState::onClosed();
}

// The sort comes before the marks are cleared, because the clearing goes by position in the sorted
// list.
bool puiStateInGameBookInventory::rebuildList()
{
    const bool any = puiStateInventory::rebuildList();
    const int32_t category = getCurrentCategory();
    if (any && category == puiItemCategory_ITEMS)
        m_items.sort(puiStateInventoryObjectsComparer());
    pgmGCoInventory* inventory = findOwnerInventory();
    if (!inventory)
        return any;
    // The items and ingredients pages show their marks once, on opening.
    const int32_t from = category == puiItemCategory_ITEMS ? 1 : category == puiItemCategory_INGREDIENTS ? 0 : -1;
    // On the items page the loop starts at 1, so the first entry keeps its mark until it is
    // focused; ingredients start at 0. The other categories give -1 and keep their marks until
    // each item is focused.
    if (from >= 0)
        for (int32_t i = from; i < m_items.getCount(); ++i)
        {
            m_items[i].entry.isNew = false;
            // The record is only a copy, so the inventory is told too; otherwise the mark would
            // return with the next rebuild.
            inventory->setItemNew(m_items[i].entry, false);
        }
    return any;
}

// Marks are set after the base has filled the rows, since a row's highlight must match the entry
// it now shows.
void puiStateInGameBookInventory::fillRows()
{
    puiStateInventory::fillRows();
    refreshNewMarks();
}

void puiStateInGameBookInventory::refreshNewMarks()
{
    if (!findOwnerInventory())
        return;
    // Row control r shows entry m_firstVisible + r - 1: with entry 4 first, control 1 takes the
    // mark of entry 4. Rows without an entry are left as they are.
    if (Zendel::zdiGuiService* service = guiGuiService())
        for (int32_t r = 1; r <= kFocusableRows; ++r)
            if (const puiSInventoryItem* item = getItemAt(m_firstVisible + r - 1))
                service->setHighlight(m_rowItems[r].getHandle(), kStateInGameBookInventoryHighlight, item->entry.isNew);
    // The categories are worked out before the tabs are highlighted, because the tabs read the
    // result.
    recomputeCategoryNewMarks();
    sendTo(kStateInGameBookInventoryBook, kRefreshHighlights);
    highlightTabs();
}

// Goes through the whole inventory and not the list on screen, so that tabs not open at the moment
// get their marks as well.
void puiStateInGameBookInventory::recomputeCategoryNewMarks()
{
    for (bool& mark : m_categoryNewMarks)
        mark = false;
    pgmGCoInventory* inventory = findOwnerInventory();
    if (!inventory)
        return;
    bool any = false;
    for (const pgmInventoryEntry& entry : inventory->getEntries())
    {
        const pliItemDesc* item = entry.getBaseItem();
        if (!entry.isNew || !item)
            continue;
        const int32_t category = puiGetItemCategory(item);
        // In the items category only kits count. A new ingredient or any other new item lights no
        // tab.
        if (category == puiItemCategory_WEAPONS || category == puiItemCategory_ARMOURS ||
            (category == puiItemCategory_ITEMS && item->itemType == pliELibItemType_KIT))
        {
            m_categoryNewMarks[category] = true;
            any = true;
        }
    }
    // When no category has a mark left, the inventory's own flags are cleared too. One new
    // ingredient alone leaves any false and so ends here.
    if (!any)
        for (int32_t i = 0; i < pgmGCoInventory::kNewItemFlagCount; ++i)
            inventory->setNewItemFlag(i, false);
}

void puiStateInGameBookInventory::highlightTabs()
{
    if (puiStateInventorySlots* tabs = getSlotsTabs())
        for (int32_t c = 0; c < puiStateInventorySlots::kCategoryCount; ++c)
            tabs->setTabHighlight(m_categoryNewMarks[c], c);
}

// Seeing an item is enough to make it old. The mark is cleared in the list and in the inventory
// before the rows and tabs are refreshed from them.
void puiStateInGameBookInventory::onFocusedItemChanged()
{
    const puiSInventoryItem* focused = getFocusedItem();
    pgmGCoInventory* inventory = findOwnerInventory();
    if (focused && focused->entry.isNew && inventory)
    {
        m_items[m_firstVisible + m_scroll.getFocusIndex()].entry.isNew = false;
        inventory->setItemNew(focused->entry, false);
        refreshNewMarks();
    }
    // The preview tries the focused item on; the party wears the draft.
    pgmInventoryEntry tried[puiEquipmentSlotCount];
    // The item is tried on in a copy, so moving the focus leaves no trace in the draft. An item
    // that cannot be worn changes no slot, and the preview then shows the draft as it is.
    for (int32_t i = 0; i < puiEquipmentSlotCount; ++i)
        tried[i] = m_equipmentDraft[i];
    const pliEquipmentItemDesc* equipment =
        focused && focused->entry.isResolved() ? stateInGameBookInventoryEquipmentOf(focused->entry) : nullptr;
    const int32_t slot = equipment ? static_cast<int32_t>(equipment->slot) : -1;
    if (slot >= 0 && slot < puiEquipmentSlotCount)
        tried[slot] = focused->entry;
    puiApplySessionEquipment(0, tried);
    showPrompts();
}

// Shows a prompt only for what the focused item allows, so it must run again after each change of
// focus; with no focused item all three are hidden.
void puiStateInGameBookInventory::showPrompts()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const puiSInventoryItem* focused = getFocusedItem();
    const Zendel::zdiGuiHandle prompts = service->findControlDeep("grp_controls_plat", m_scene);
    pgmInventoryEntry worn;
    getEquippedEntry(worn, m_characterIndex, getFocusedSlot());
    const bool equipment = focused && stateInGameBookInventoryEquipmentOf(focused->entry);
    // Equipping is offered unless the item is the one in the draft for the open tab's slot, the
    // same comparison equipRequest makes.
    service->setVisible(service->findControl("but_choice_a", prompts),
                        equipment && !(worn.isResolved() && worn == focused->entry));
    service->setVisible(service->findControl("but_choice_x", prompts), focused && hasCraftSlots(focused->entry));
    service->setVisible(service->findControl("but_choice_y", prompts), focused && hasRecyclingResults(focused->entry));
    // Any input device other than 1 is treated as the mouse, and the craft and recycle texts then
    // start with an icon.
    const bool mouse = service->getInputDevice() != 1;
    puiComposedText craft;
    if (mouse)
        craft.add(u"@ICONE(img_ico_improved_on) ");
    craft.addHostText(getCurrentCategory() == puiItemCategory_ITEMS ? "#GUI_BOOK_INVENTORY_MAKE"
                                                                    : "#GUI_BOOK_INVENTORY_CRAFT");
    service->setTextWide(service->findControl("but_choice_x", prompts), craft.shown());
    puiComposedText recycle;
    if (mouse)
        recycle.add(u"@ICONE(img_ico_recyclage_small) ");
    recycle.addHostText("#GUI_BOOK_INVENTORY_RECYCLE");
    service->setTextWide(service->findControl("but_choice_y", prompts), recycle.shown());
}

void puiStateInGameBookInventory::onCategoryChanged()
{
    // A missing state anywhere on the way down to the preview only means that the pose stays as it
    // is. Weapons use pose 1, all other categories pose 0.
    if (puiStateTop* top = puiStateTop::getInstance())
        if (guiState* book = top->findChildById(kStateInGameBookInventoryBook))
            if (guiState* info = book->findChildById(kStateInGameBookInventoryPlayerInfo))
                if (auto* preview =
                        gcoInstanceAs<puiStateCharacterPreview>(info->findChildById(kStateInGameBookInventoryPreview)))
                    preview->setPose(getCurrentCategory() == puiItemCategory_WEAPONS ? 1 : 0);
    // Takes off whatever the old category's focused item had put on the preview by going back to
    // the draft.
    puiApplySessionEquipment(0, m_equipmentDraft);
    sendTo(kStateInGameBookInventoryBook, kRefreshHighlights);
    highlightTabs();
}
} // namespace ZendelGame
