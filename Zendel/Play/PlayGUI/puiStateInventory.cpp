/*
 * Keeps a scrolling list of the items in a named owner's inventory, filtered by character and
 * category, with panels for the focused item and the one worn in its slot. refresh is the main
 * path: rebuildList fills m_items, an offset is chosen, fillRows draws the rows, then describeItem
 * and showEquippedInfo fill the panels. They share m_firstVisible, the index of the item in row 1,
 * which must follow the scroll before a focused item is looked up. Recycling asks through a
 * message box, and its answer comes back in onMessage.
 */
#include "Play/PlayGUI/puiStateInventory.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiRecycleLines.h"
#include "Play/PlayGUI/puiSessionEquipment.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInventoryEquipInfos.h"
#include "Play/PlayGUI/puiStateInventorySlots.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmCraftRules.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInventory::s_classDefinition;
const char* puiStateInventory::getRegisteredName() { return "puiStateInventory"; }
[[maybe_unused]] static const bool s_registeredPuiStateInventory = puiStateInventory::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateInventory), &puiStateInventory::getRegisteredName);

namespace
{
constexpr const char* kStateInventorySource = "PlayGUI\\puiStateInventory";
constexpr uint32_t kStateInventoryChildLine = 40;
constexpr int32_t kInventoryEquip = 116;
constexpr int32_t kStateInventoryInventoryRecycle = 118;
constexpr int32_t kBookList = 53;
constexpr int32_t kCraftPage = 57;
constexpr int32_t kStateInventoryPointerActivated = 4;
constexpr int32_t kStateInventoryActivationCode = 34;
constexpr int32_t kStateInventoryPointerWheel = 8;
constexpr int32_t kStateInventoryOkOnlyLayout = 1;
constexpr int32_t kStateInventoryOkCancelLayout = 2;
constexpr int32_t kStateInventoryAnswerOk = 1;
constexpr int32_t kStateInventoryAnswerYes = 3;
constexpr int32_t kStateInventoryMessageBoxAnswer = 97;
// Action buttons inside a row. fillRow hides them on each row it draws and describeItem shows them
// again for the focused row of the book list.
constexpr const char* kRowButtons[] = {"scn_equip_button", "scn_recycle_button", "scn_craft_button"};

const pliEquipmentItemDesc* stateInventoryEquipmentOf(const pgmItemKey& key)
{
    return pliEquipmentItemDesc::fromItem(key.getBaseItem());
}

// Null both for a key without a base item and for an item without craft settings, so callers need
// a single test.
const pliItemCraftSettings* craftOf(const pgmItemKey& key)
{
    const pliItemDesc* item = key.getBaseItem();
    return item ? item->craftSettings.get() : nullptr;
}

// The character whose conditions decide which craft slots a row shows: the
// controlled party member while the craft page exists.
gcoGameActor* stateInventoryCraftCharacter()
{
    const puiStateTop* top = puiStateTop::getInstance();
    const pgmGAcGameState* gameState = puiGetGameState();
    if (!top || !gameState || !top->findChildById(kCraftPage))
        return nullptr;
    return gameState->getControlledCharacter();
}
} // namespace

// The three children are created here but get their parent only in load, once the scene is there.
// Until then this object owns them, which is why the destructor looks at their parent.
puiStateInventory::puiStateInventory(const char* name, int32_t id, const char* slotsName, int32_t slotsId)
    : puiState(name, id), m_scroll(this)
{
    m_slotsTabs = CommonCore::create<puiStateInventorySlots>(kStateInventorySource, kStateInventoryChildLine, slotsName,
                                                             slotsId, this);
    m_equippedInfo = CommonCore::create<puiStateInventoryEquipInfos>(kStateInventorySource, kStateInventoryChildLine,
                                                                     "ItemEquipped", kEquippedInfoId);
    m_selectedInfo = CommonCore::create<puiStateInventoryEquipInfos>(kStateInventorySource, kStateInventoryChildLine,
                                                                     "ItemSelected", kSelectedInfoId);
}

puiStateInventory::~puiStateInventory()
{
    // Children not yet in the tree (a load that never ran) are ours to free.
    for (guiState* child : {static_cast<guiState*>(m_slotsTabs), static_cast<guiState*>(m_equippedInfo),
                            static_cast<guiState*>(m_selectedInfo)})
        if (child && !child->getParent())
            child->destroy(kDestroyFree);
}

void puiStateInventory::load()
{
    // What the list and its panels build in play keeps the room taken here.
    m_paneDescription.reserve();
    m_equippedDescription.reserve();
    m_items.reserve(kItemRoom);
    m_ownerName.reserve(kNameRoom);
    m_descriptionKey.reserve(kNameRoom);
    // A failed scene load returns before addChild, which leaves the children without a parent and
    // so to the destructor.
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile, "scn_inventory");
    if (!service)
        return;
    m_slotsTabs->setScene(m_scene);
    m_equippedInfo->bindSceneByName(m_scene, "scn_desc_equipped");
    m_selectedInfo->bindSceneByName(m_scene, "scn_desc_selected");
    addChild(m_slotsTabs);
    addChild(m_equippedInfo);
    addChild(m_selectedInfo);

    setFocusController(&m_scroll);
    const guiControlItem up(service->findControlDeep("btn_scrollUp", m_scene));
    const guiControlItem down(service->findControlDeep("btn_scrollDown", m_scene));
    registerControl(up.getHandle(), kScrollUp);
    registerControl(down.getHandle(), kScrollDown);
    m_scroll.setArrows(up, down);
    guiControlItem(up).setEnabled(false);
    guiControlItem(down).setEnabled(false);
    char name[] = "but_inventory_choice_slotX";
    for (int32_t i = 0; i < kRowCount; ++i)
    {
        // Overwrites the final X, the character just before the terminator, giving names that end
        // in slot0, slot1 and so on. One character is replaced, so this works for row numbers up
        // to 9.
        name[sizeof(name) - 2] = static_cast<char>('0' + i);
        m_rowItems[i] = guiControlItem(service->findControlDeep(name, m_scene));
        // Row 0 stays out of the focus list, since it shows the item just above the first
        // focusable one. The others register their button under i - 1, so row 1 has id 0 and the
        // control id equals the scroll's focus index.
        if (i >= 1 && i <= kFocusableRows)
        {
            m_scroll.addItem(m_rowItems[i], -1);
            registerControlByName("but_object_name", service->getContentControl(m_rowItems[i].getHandle()), i - 1);
        }
    }
    m_scroll.setWrap(false);
    m_scroll.setAnimateScroll(true, service->findControlDeep("scn_inventory_choices", m_scene));
    m_scroll.setActive(true, true);
    m_scroll.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    m_emptyLabel = guiControlItem(service->findControlDeep("lab_inventory_equipment_empty", m_scene));
    const Zendel::zdiGuiHandle controls = service->findControlDeep("grp_controls_pc", m_scene);
    registerControlByName("but_choice_a", controls, kActivate);
    registerControlByName("but_choice_b", controls, kLeave);
    registerControlByName("but_choice_y", controls, kRecycle);
    resetScreen();
    setSceneInt(false);
    guiState::load();
}

// Returns the list to having no owner. With the name empty findOwnerInventory gives null, so an
// owner has to be set again before a refresh can list anything. The character mask goes back to
// all bits set, which forbids nobody.
void puiStateInventory::resetScreen()
{
    for (int32_t i = 0; i < kRowCount; ++i)
        setRowVisible(i, false);
    m_ownerName.clear(); // keeps its room
    m_scroll.resetFocus(false);
    m_firstVisible = 0;
    m_scroll.selectItemAndFocus(0, true);
    m_characterMask = 0xffffffffu;
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->setText(m_emptyLabel.getHandle(), "#GUI_BOOK_INVENTORY_INVENTORY_EMPTY", 0);
        service->setVisible(m_emptyLabel.getHandle(), false);
    }
    setSceneInt(false);
}

// Only the recycle answer is the list's: its owners open and close it
// through the tree, never by messages.
void puiStateInventory::onMessage(const guiMessage& message)
{
    // A box id of 0 means no question is pending, so answers to other boxes, or ones arriving when
    // nothing was asked, are ignored.
    if (message.kind != kStateInventoryMessageBoxAnswer || message.param3 != m_recycleBoxId || m_recycleBoxId == 0)
        return;
    // Cleared before acting, so a repeated answer with the same id cannot recycle a second unit.
    m_recycleBoxId = 0;
    if (message.param1 == kStateInventoryAnswerOk || message.param1 == kStateInventoryAnswerYes)
        recycleConfirmed();
}

// Keeps one bit for each character index from 0 to 31. Forbidding character 3 clears 0x8 and
// allowing it sets the bit again. Nothing is redrawn here: rebuildList reads the mask at the next
// refresh, and only in owner mode.
void puiStateInventory::onMessageWhileClosed(const guiMessage& message)
{
    const int32_t bit = message.param1;
    if (bit < 0 || bit >= 32)
        return;
    // The range test above has to come first, because shifting a 32-bit value by a negative count
    // or by 32 and more is undefined.
    if (message.kind == kAllowCharacter)
        m_characterMask |= 1u << bit;
    else if (message.kind == kForbidCharacter)
        m_characterMask &= ~(1u << bit);
}

// The index is stored in any case, but the list is rebuilt at once only while isMain holds.
// Otherwise the new character shows at the next refresh, such as the one in startOpen.
void puiStateInventory::setCharacterIndex(int32_t index)
{
    m_characterIndex = index;
    if (isMain())
        refresh(true);
}

// Gives null for a negative index, for kNoCharacter and without a game state, so callers can pass
// m_characterIndex unchecked but must test the result.
pgmGAcCharacter* puiStateInventory::getPartyPlayer(int32_t index)
{
    const pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState || index < 0 || index == kNoCharacter)
        return nullptr;
    return gcoInstanceAs<pgmGAcPlayer>(gameState->getPlayerCharacter(static_cast<uint32_t>(index)));
}

// Looks the owner up by name on each call instead of holding a pointer, so an actor that has gone
// gives null and not a stale address.
pgmGCoInventory* puiStateInventory::findOwnerInventory() const
{
    if (m_ownerName.isEmpty())
        return nullptr;
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    return actors ? pgmGCoInventory::fromActor(actors->findActorByName(m_ownerName.c_str())) : nullptr;
}

// The focus index counts from row 1, where m_firstVisible sits. With m_firstVisible at 3 and focus
// at 2 this is item 5, drawn in row 3. An empty list gives null.
const puiSInventoryItem* puiStateInventory::getFocusedItem() const
{
    return m_items.at(m_firstVisible + m_scroll.getFocusIndex());
}

// Falls back to 0 when nothing is focused or the item is no equipment. That value is also a valid
// argument for getEquippedEntry, so a caller cannot tell the two cases apart by the slot alone.
int32_t puiStateInventory::getFocusedSlot() const
{
    const puiSInventoryItem* item = getFocusedItem();
    const pliEquipmentItemDesc* equipment = item ? stateInventoryEquipmentOf(item->entry) : nullptr;
    return equipment ? static_cast<int32_t>(equipment->slot) : 0;
}

int32_t puiStateInventory::getCurrentCategory() const
{
    return m_slotsTabs ? m_slotsTabs->getCurrentCategory() : puiStateInventorySlots::kNoCategory;
}

// Resets the output first, so a missing character, missing equipment or an empty slot leaves an
// unresolved entry. Callers test isResolved before they compare it with a list item.
void puiStateInventory::getEquippedEntry(pgmInventoryEntry& out, int32_t characterIndex, int32_t slot) const
{
    out = pgmInventoryEntry();
    out.id.clear();
    const pgmGAcCharacter* character = getPartyPlayer(characterIndex);
    const pgmGCoPlayerEquipment* equipment =
        character ? pgmGCoPlayerEquipment::castFrom(character->getEquipment()) : nullptr;
    const pgmEquipmentItem* item = equipment ? equipment->getItem(slot) : nullptr;
    if (item && item->getItemKey().isResolved())
        out = pgmInventoryEntry(item->getItemKey(), 1, true);
}

// Seeing an item counts as noticing it: the new flag is cleared in the owner's inventory as soon
// as the item gets the focus. describeItem calls this too, so a refresh also clears it.
void puiStateInventory::onFocusedItemChanged()
{
    const puiSInventoryItem* item = getFocusedItem();
    if (pgmGCoInventory* inventory = item ? findOwnerInventory() : nullptr)
        inventory->setItemNew(item->entry, false);
}

// An item passes when its owner tag names the current character, or nobody in particular, and its
// category is that of the current tab. Entries without a base item are left out, which fillRow
// relies on to have something to draw.
bool puiStateInventory::acceptsItem(const pgmInventoryEntry& entry) const
{
    const pliItemDesc* item = entry.getBaseItem();
    if (!item)
        return false;
    const int32_t owner = static_cast<int32_t>(item->ownerTag);
    return (owner == m_characterIndex || owner == kNoCharacter) && puiGetItemCategory(item) == getCurrentCategory();
}

// Items that cannot be sold show no count, whatever their category. Among the rest, items and
// ingredients show it even for a single unit, while other categories need at least two: one sword
// has no count, two swords show 2.
bool puiStateInventory::showsCount(const puiSInventoryItem& item, int32_t category) const
{
    const pliItemDesc* desc = item.entry.getBaseItem();
    const pliItemTradeSettings* trade = desc ? desc->tradeSettings.get() : nullptr;
    if (trade && !trade->canBeSold)
        return false;
    if (category == puiItemCategory_ITEMS || category == puiItemCategory_INGREDIENTS)
        return true;
    return item.entry.count > 1;
}

bool puiStateInventory::canRecycle(int32_t index) const
{
    const puiSInventoryItem* item = m_items.at(index);
    const pliItemCraftSettings* craft = item ? craftOf(item->entry) : nullptr;
    return craft && craft->recyclingResults.getCount() > 0;
}

// Refills m_items from the owner's entries and tells the scroll the new total. Returns false both
// when there is no inventory and when nothing passes the filter. Row contents are untouched, so
// fillRows has to follow.
bool puiStateInventory::rebuildList()
{
    m_items.clear();
    pgmGCoInventory* inventory = findOwnerInventory();
    if (!inventory)
        return false;
    // The mask counts only in owner mode and for indexes that have a bit. A forbidden character
    // gets an empty list and the empty label, as if nothing were owned.
    const bool hidden =
        m_ownerMode && m_characterIndex >= 0 && m_characterIndex < 32 && !(m_characterMask & (1u << m_characterIndex));
    if (!hidden)
        for (const pgmInventoryEntry& entry : inventory->getEntries())
            if (acceptsItem(entry))
                appendItem(entry);
    m_scroll.setTotal(m_items.getCount());
    m_scroll.countVisibleItems();
    Zendel::zdiGuiService* service = guiGuiService();
    if (service)
        service->setVisible(m_emptyLabel.getHandle(), m_items.isEmpty());
    return !m_items.isEmpty();
}

// With restore set it moves to the item the character wears, otherwise it stays at the current
// position. The order matters: the scroll needs the new total, the rows need the offset, and the
// panels need both the rows and the focus.
void puiStateInventory::refresh(bool restore)
{
    rebuildList();
    int32_t target = 0;
    if (!restore || m_keepScroll)
    {
        // Position in the whole list: an offset of 3 with focus 2 gives 5. m_keepScroll asks for
        // this once and is then cleared, so the next restoring refresh looks for the worn item
        // again.
        target = m_scroll.getScrollOffset() + m_scroll.getFocusIndex();
        m_keepScroll = false;
    }
    else
    {
        pgmInventoryEntry equipped;
        // The list is already rebuilt here, so the slot is that of the item now at the old focus
        // position. After selectCategory, which zeroes both parts, that is the first item of the
        // new category.
        getEquippedEntry(equipped, m_characterIndex, getFocusedSlot());
        target = -1;
        // The loop stops at the first match, since target leaves -1 there. An unresolved worn
        // entry matches nothing and leaves it at -1.
        for (int32_t i = 0; i < m_items.getCount() && target < 0; ++i)
            if (equipped.isResolved() && m_items[i].entry == equipped)
                target = i;
        if (target == -1)
        {
            m_scroll.setScrollOffset(m_firstVisible);
            target = 0;
        }
        else
        {
            const int32_t n = m_items.getCount();
            int32_t offset = 0;
            // Keeps two items above the worn one where the list allows it. With 10 items, target 5
            // gives offset 3, while target 9 fails 11 <= 10 and gives 10 - 5 = 5. Targets 0 and 1,
            // and lists of five or fewer, stay at offset 0.
            if (target >= 2 && n >= 6)
                offset = target + 2 <= n ? target - 2 : n - 5;
            m_scroll.setScrollOffset(offset);
        }
        m_firstVisible = m_scroll.getScrollOffset() > 0 ? m_scroll.getScrollOffset() : 0;
    }
    fillRows();
    m_scroll.selectItemAndFocus(target, true);
    // Read back from the scroll after the selection, because the focus index counts from the first
    // visible item while target counts from the start of the list.
    describeItem(m_firstVisible + m_scroll.getFocusIndex());
    showEquippedInfo();
}

// Describes what the character wears in the focused item's slot. The output is emptied first and
// stays so when nothing is worn there, which lets the callers show it without a test of their own.
void puiStateInventory::buildEquippedDescription(puiItemDescription& out) const
{
    out.reset();
    out.itemId.clear();
    pgmInventoryEntry entry;
    getEquippedEntry(entry, m_characterIndex, getFocusedSlot());
    if (!entry.isResolved() || !stateInventoryEquipmentOf(entry))
        return;
    pgmGAcCharacter* character = getPartyPlayer(m_characterIndex);
    const pliConditionContext context(character ? character->getWorld() : nullptr, character, nullptr);
    out.build(entry, pliItemDesc::getPublicNameKey(entry.getBaseItem()), context);
}

void puiStateInventory::showEquippedInfo()
{
    buildEquippedDescription(m_equippedDescription);
    if (m_equippedInfo)
        m_equippedInfo->show(m_equippedDescription, nullptr);
}

// Draws the window of the list at the current offset. Each call also brings m_firstVisible up to
// date, so it has to run after a scroll and before anything that uses m_firstVisible + focus.
void puiStateInventory::fillRows()
{
    m_firstVisible = m_scroll.getScrollOffset() > 0 ? m_scroll.getScrollOffset() : 0;
    for (int32_t row = 0; row < kRowCount; ++row)
    {
        // One more than the item's index, as row 0 holds the item above the window. With
        // m_firstVisible at 3, row 0 shows item 2 and row 1 item 3. At the top of the list a is 0
        // for row 0, which has nothing to show.
        const int32_t a = m_firstVisible + row;
        if (a == 0 || a > m_items.getCount())
            setRowVisible(row, false);
        else
        {
            setRowVisible(row, true);
            fillRow(row, a - 1);
        }
    }
}

// Rows are counted as in m_rowItems, with the partly scrolled one at 0, not as focus indexes. A
// row outside the range gives 0, which describeItem depends on when it works a row out from an
// item index.
Zendel::zdiGuiHandle puiStateInventory::findRowControl(int32_t row, const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || row < 0 || row >= kRowCount)
        return 0;
    return service->findControl(name, service->getContentControl(m_rowItems[row].getHandle()));
}

// Does not check the row, so callers must stay below kRowCount. The name button is switched along
// with its row.
void puiStateInventory::setRowVisible(int32_t row, bool visible)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    service->setVisible(m_rowItems[row].getHandle(), visible);
    service->setVisible(findRowControl(row, "but_object_name"), visible);
}

// Draws one item into a row. Rows are reused while scrolling, so each control is written in both
// cases, shown or hidden, filled or blank; otherwise a row would keep marks of the item it held
// before.
void puiStateInventory::fillRow(int32_t row, int32_t index)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const puiSInventoryItem* item = m_items.at(index);
    const pliItemDesc* desc = item ? item->entry.getBaseItem() : nullptr;
    if (!service || !desc)
        return;
    const pliEquipmentItemDesc* equipment = pliEquipmentItemDesc::fromItem(desc);
    bool equipped = false;
    // Only the party's own list marks worn items; in any other list equipped stays false and
    // neither the arrow nor the worn marks appear.
    if (m_ownerMode)
    {
        pgmInventoryEntry worn;
        getEquippedEntry(worn, m_characterIndex, equipment ? static_cast<int32_t>(equipment->slot) : 0);
        equipped = worn.isResolved() && item->entry == worn;
    }
    puiComposedText text;
    if (equipped)
        text.add(u"@ICONE(img_inv_selected_arrow)");
    puiComposeItemDisplayName(text, item->nameKey, item->entry.id);
    const int32_t category = getCurrentCategory();
    // A count of -1 is not written, even in the categories that otherwise show one.
    if (showsCount(*item, category) && item->entry.count != -1)
    {
        text.add(u" (");
        text.addInt(item->entry.count);
        // Outside owner mode the count is followed by the localized word for availability, inside
        // the same brackets.
        if (!m_ownerMode)
        {
            text.add(u" ");
            text.addHostText("#GUI_TRADE_ITEM_AVAILABLE");
        }
        text.add(u")");
    }
    guiControlItem rowItem = m_rowItems[row];
    if (isRowEnabled(*item))
        rowItem.setEnabled(true);
    else
    {
        rowItem.setEnabled(false);
        rowItem.setPressed(false);
    }
    const pliItemCraftSettings* craft = desc->craftSettings.get();
    // Kits get no slot icons even when they have craft settings.
    if (craft && desc->itemType != pliELibItemType_KIT)
        puiAppendCraftSlotIcons(item->entry.id, stateInventoryCraftCharacter(), text);
    service->setTextWide(findRowControl(row, "but_object_name"), text.shown());
    service->setTextWide(findRowControl(row, "lab_object_name"), text.shown());
    service->setVisible(findRowControl(row, "scn_weapons"), category == puiItemCategory_WEAPONS && equipped);
    service->setVisible(findRowControl(row, "scn_armors"), category == puiItemCategory_ARMOURS && equipped);
    for (const char* button : kRowButtons)
        service->setVisible(findRowControl(row, button), false);
    // True only when craft is not null, so the && on the next two lines keeps the pointer from
    // being read without settings. describeItem later reads the visibility of these two marks to
    // choose the row's buttons.
    const bool bookPage = getId() == kBookList && craft;
    service->setVisible(findRowControl(row, "but_craftable"), bookPage && craft->craftSlots.getCount() > 0);
    service->setVisible(findRowControl(row, "but_recyclable"), bookPage && craft->recyclingResults.getCount() > 0);
    puiComposedText price;
    // A price of 0 leaves the text empty, which also wipes the price of the item the row showed
    // before.
    if (item->price != 0)
    {
        price.addInt(static_cast<int>(item->price));
        price.add(u"@ICONE(img_icon_fluid)");
    }
    service->setTextWide(findRowControl(row, "lab_ingredients"), price.shown());
    rowItem.setEnabled(item->tradable != 0);
}

// Fills the description pane for one list index. Callers pass the focused item: the worn item used
// for comparison is found through the focus and not through the index, so any other index would
// mix two items.
void puiStateInventory::describeItem(int32_t index)
{
    onFocusedItemChanged();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const Zendel::zdiGuiHandle pane = service->findControlDeep("grp_scn_desc", m_scene);
    const puiSInventoryItem* item = m_items.at(index);
    // An empty list or an index past its end hides the whole pane, so no text of an earlier item
    // stays on screen.
    if (m_items.isEmpty() || !item)
    {
        service->setVisible(pane, false);
        return;
    }
    service->setVisible(pane, true);
    const int32_t category = getCurrentCategory();
    const pliEquipmentItemDesc* equipment = stateInventoryEquipmentOf(item->entry);
    if (category == puiItemCategory_WEAPONS || category == puiItemCategory_ARMOURS)
    {
        pgmGAcCharacter* character = getPartyPlayer(m_characterIndex);
        // Declared before the context because the context is handed its address. It has to live
        // until build is done.
        pgmInventoryItemUserData row;
        row.getEntry() = item->entry;
        pliConditionContext context(character ? character->getWorld() : nullptr, character, nullptr);
        context.addObjectParam(&row);
        m_paneDescription.build(item->entry, item->nameKey, context);
        pgmInventoryEntry worn;
        getEquippedEntry(worn, m_characterIndex, equipment ? static_cast<int32_t>(equipment->slot) : 0);
        // When the focused item is the worn one, the equipped panel already describes it, so the
        // second panel is switched off instead of comparing the item with itself.
        if (worn.isResolved() && worn == item->entry)
            m_selectedInfo->setSceneInt(false);
        else
        {
            m_selectedInfo->setSceneInt(true);
            // Built again for the item now in focus, since describeItem runs before
            // showEquippedInfo and the shared description may still belong to the previous one.
            buildEquippedDescription(m_equippedDescription);
            m_selectedInfo->show(m_paneDescription, &m_equippedDescription);
        }
    }
    else
    {
        const Zendel::zdiGuiHandle descPane = service->findControl("scn_desc_item", pane);
        puiComposedText name;
        puiComposeItemDisplayName(name, item->nameKey, item->entry.id);
        service->setTextWide(service->findControl("lab_inventory_choice_name", descPane), name.shown());
        CommonCore::zdString& key = m_descriptionKey;
        pliItemDesc::getDescriptionKey(item->entry.getBaseItem(), key);
        // The key can come back empty, and then #EMPTY is set so that the previous item's
        // description does not remain.
        service->setText(service->findControl("lab_inventory_choice_desc", descPane),
                         key.isEmpty() ? "#EMPTY" : key.c_str(), 0);
    }
    if (getId() == kBookList)
    {
        // Turns a list index into a row: item 5 with m_firstVisible at 3 is row 3, the reverse of
        // what fillRows does.
        const int32_t row = index - m_firstVisible + 1;
        pgmInventoryEntry worn;
        getEquippedEntry(worn, m_characterIndex, equipment ? static_cast<int32_t>(equipment->slot) : 0);
        // Copies the answer fillRow stored in the row's marks instead of testing the craft
        // settings again, so the row must have been filled before this runs.
        service->setVisible(findRowControl(row, "scn_recycle_button"),
                            service->isVisible(findRowControl(row, "but_recyclable")));
        service->setVisible(findRowControl(row, "scn_craft_button"),
                            service->isVisible(findRowControl(row, "but_craftable")));
        // Equipping is offered only for equipment in the party's own list, and not for the piece
        // already worn.
        service->setVisible(findRowControl(row, "scn_equip_button"),
                            equipment && m_ownerMode && !(worn.isResolved() && worn == item->entry));
    }
}

// The argument only picks the animation. What is listed follows the tabs' current category through
// acceptsItem, so the tabs must have switched before this is called.
void puiStateInventory::selectCategory(int32_t category)
{
    static constexpr const char* kAnimations[] = {"toWeapons", "toArmors", "toItems", "toIngredients"};
    if (category >= 0 && category < 4)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->playAnimationLooped(m_scene, kAnimations[category], 1.0f);
    // Focus and first item are zeroed before refresh, which uses them to find the slot of the worn
    // item. Old values would point somewhere into the new category's list.
    m_scroll.setFocus(0);
    m_firstVisible = 0;
    refresh(true);
    onCategoryChanged();
}

// Clears the flag in the list's record as well as in the inventory, so both agree without a
// rebuild. The record is cleared even when the owner's inventory cannot be found.
void puiStateInventory::clearVisibleNewFlags()
{
    pgmGCoInventory* inventory = findOwnerInventory();
    for (int32_t i = m_firstVisible; i < m_firstVisible + kRowCount && i < m_items.getCount(); ++i)
    {
        m_items[i].entry.isNew = false;
        if (inventory)
            inventory->setItemNew(m_items[i].entry, false);
    }
}

bool puiStateInventory::isListAnimating() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && service->isAnimationPlaying(service->findControlDeep("scn_inventory_choices", m_scene));
}

void puiStateInventory::onInput(const gcoFrameData* frame)
{
    if (m_scroll.getFocusIndex() < kRowCount)
    {
        // Both commands go through onControlActivated, so a key and the matching button on screen
        // take the same path.
        if (puiIsCommandPressed(kInventoryEquip))
        {
            onControlActivated(kActivate);
            return;
        }
        if (puiIsCommandPressed(kStateInventoryInventoryRecycle))
        {
            onControlActivated(kRecycle);
            return;
        }
    }
    const int32_t focus = m_scroll.getFocusIndex();
    const int32_t offset = m_scroll.getScrollOffset();
    int32_t command = 0;
    m_scroll.handleInput(frame, command);
    // Redraws only when the focus or the offset moved. Both are compared, as the list can scroll
    // under a focus that stays on the same row.
    if (m_scroll.getFocusIndex() == focus && m_scroll.getScrollOffset() == offset)
        return;
    onFocusedItemChanged();
    // fillRows comes before describeItem because it updates m_firstVisible, hides the buttons of
    // the row that lost the focus and sets the marks describeItem reads.
    fillRows();
    describeItem(m_firstVisible + m_scroll.getFocusIndex());
    showEquippedInfo();
}

void puiStateInventory::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                       int32_t extra)
{
    if (!event)
        return;
    int32_t id = kScrollUp;
    if (!findControlId(control, id))
        id = kScrollUp;
    // Activating a row that does not have the focus is dropped, so a row acts only once it is the
    // focused one. Since row ids start at 0, id and focus index compare directly.
    if (event->kind == kStateInventoryPointerActivated && event->code == kStateInventoryActivationCode && id >= 0 &&
        id < kRowCount && id != m_scroll.getFocusIndex())
        return;
    guiState::onControlEvent(control, event, extra);
    // The wheel scrolls after the base class has seen the event. Values below 1 go down and the
    // others up.
    if (event->kind == kStateInventoryPointerWheel)
        onControlActivated(event->value < 1 ? kScrollDown : kScrollUp);
}

void puiStateInventory::onControlActivated(int32_t id)
{
    switch (id)
    {
    case kScrollUp:
    case kScrollDown:
        // Scrolling with the arrows redraws the rows only when the list really moved, and returns
        // before the buttons and the description are touched.
        if (id == kScrollUp ? m_scroll.scrollUp(true) : m_scroll.scrollDown(true))
            fillRows();
        return;
    case kActivate:
        // Calls itself with the focus index, which is the id of the focused row, so the command
        // ends in the same place as activating that row directly.
        onControlActivated(m_scroll.getFocusIndex());
        return;
    case kLeave:
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateInGame::kId, puiStateInGame::kTradeLeft, 0, 0, 0);
        return;
    case kRecycle:
        guiSoundCue("ui_ingame_book_recycle", "bk_ui.pgz").play(0);
        requestRecycle(m_scroll.getScrollOffset() + m_scroll.getFocusIndex());
        break;
    default:
        break;
    }
    // Row buttons are cleared everywhere first, then describeItem shows those of the focused row,
    // so they never stay on two rows at once.
    if (Zendel::zdiGuiService* service = guiGuiService())
        for (int32_t row = 0; row < kRowCount; ++row)
            for (const char* button : kRowButtons)
                service->setVisible(findRowControl(row, button), false);
    describeItem(m_firstVisible + m_scroll.getFocusIndex());
}

// An index without an item is ignored silently, while an item without recycling results gets a
// message box that says so. Only the confirmation path can lead to a removal.
void puiStateInventory::requestRecycle(int32_t index)
{
    if (!m_items.at(index))
        return;
    if (canRecycle(index))
        openRecycleConfirmation(index);
    else if (puiStateTop* top = puiStateTop::getInstance())
        top->showSimpleMessageBox(kStateInventoryOkOnlyLayout, "#GUI_BOOK_CRAFT_ITEM_NOT_RECYCLABLE", getId(),
                                  "#GUI_BOOK_CRAFT_TITLE_RECYCLING");
}

// Asks before recycling and changes nothing itself. The id and index it stores are what onMessage
// and recycleConfirmed need to act on the answer.
void puiStateInventory::openRecycleConfirmation(int32_t index)
{
    puiStateTop* top = puiStateTop::getInstance();
    const puiSInventoryItem* item = m_items.at(index);
    if (!top || !item)
        return;
    puiMessageBoxDesc box("ui_outgame_valid", "ui_outgame_back");
    box.title.setKey("#GUI_BOOK_CRAFT_TITLE_RECYCLING");
    bool found = false;
    CommonCore::zdUniString text = puiGetLocalizedText("#GUI_BOOK_CRAFT_VALIDATE_RECYCLE", found);
    CommonCore::zdUniString name = puiGetLocalizedText(item->nameKey, found);
    puiReplaceRecipeTag(text, name);
    box.text.setWide(text.c_str());
    CommonCore::zdVector<pgmCraftOutput> yields;
    // The yields are computed but not rolled, so the box can list them with their chances. The
    // roll happens in recycleConfirmed.
    pgmComputeRecycleOutput(item->entry.id, yields);
    puiAddRecycleChanceLines(box, yields);
    m_recycleBoxId = top->showMessageBox(kStateInventoryOkCancelLayout, box, getId());
    // The answer carries no item, so recycleConfirmed finds it again by this index. The list has
    // to keep its order while the box is open.
    m_recycleIndex = index;
}

// Carries out the recycling in a fixed order: take one unit, compute and roll the yields, hand
// them out, take off the worn piece if it was the last, then redraw and show the results.
void puiStateInventory::recycleConfirmed()
{
    const puiSInventoryItem* record = m_items.at(m_recycleIndex);
    pgmGAcGameState* gameState = puiGetGameState();
    if (!record || !gameState)
        return;
    // A copy, because the steps below change the inventory. Its count stays what it was before the
    // removal, and the test for the last unit depends on that.
    const puiSInventoryItem item = *record;
    const pgmItemKey key(item.entry);
    // Recycling takes the one unit it turns into its yields; an item the
    // party no longer holds gives nothing.
    if (pgmGetInventoryItemCount(gameState, key) == 0)
        return;
    pgmInventoryRemoveItem(gameState, key, 1);
    CommonCore::zdVector<pgmCraftOutput> given;
    pgmComputeRecycleOutput(key.id, given);
    // Works on the list in place, so the loop that adds the items and the result box both use the
    // rolled outcome.
    pgmRollItemChances(given);
    pgmPostItemEvents(key.id);
    for (const pgmCraftOutput& output : given)
        pgmInventoryAddItem(gameState, pgmInventoryEntry(output.key, static_cast<int32_t>(output.count), true));
    if (const pliEquipmentItemDesc* equipment = stateInventoryEquipmentOf(key))
    {
        pgmGAcCharacter* character = getPartyPlayer(m_characterIndex);
        pgmGCoPlayerEquipment* worn = character ? pgmGCoPlayerEquipment::castFrom(character->getEquipment()) : nullptr;
        const pgmEquipmentItem* inSlot = worn ? worn->getItem(static_cast<int32_t>(equipment->slot)) : nullptr;
        // The worn piece is taken off only when the recycled unit was the last one. With a count
        // of 3 two units remain and it stays on; with 1 nothing is left to wear.
        if (inSlot && inSlot->getItemKey() == key && item.entry.count == 1)
        {
            worn->removeSavedItem(key);
            worn->finishLoading();
            onEquippedItemRecycled();
            // Comes after the removal, so that the session receives the equipment without the
            // recycled piece.
            puiCopyEquipmentToSession(0);
        }
    }
    // Keeps the scroll position instead of jumping to the worn item, so the player stays near the
    // item just recycled.
    refresh(false);
    puiShowRecycleResults(given, getId());
}

bool puiStateInventory::isSellable(const pliItemDesc* item) const { return puiIsItemSellable(item); }

// The price depends on the current character's state. Without a character null is passed in its
// place, as in getBuyPrice.
uint32_t puiStateInventory::getSellPrice(const pliItemDesc* item) const
{
    const pgmGAcCharacter* character = getPartyPlayer(m_characterIndex);
    return puiGetItemSellPrice(item, character ? character->getCharacterState() : nullptr);
}

uint32_t puiStateInventory::getBuyPrice(const pliItemDesc* item) const
{
    const pgmGAcCharacter* character = getPartyPlayer(m_characterIndex);
    return puiGetItemBuyPrice(item, character ? character->getCharacterState() : nullptr);
}

// Looks at the inventory's own flags and not at m_items, so the answer covers items that the
// current category or character filters out.
bool puiStateInventory::hasNewItems() const
{
    const pgmGCoInventory* inventory = findOwnerInventory();
    if (!inventory)
        return false;
    for (int32_t i = 0; i < pgmGCoInventory::kNewItemFlagCount; ++i)
        if (inventory->getNewItemFlag(i))
            return true;
    return false;
}

// Makes the game state's actor the owner and turns on owner mode, which brings in the worn marks,
// the equip button and the character mask. Without a game state the name is assigned from null.
// resetScreen clears the name, so this is needed again after it.
void puiStateInventory::markOwnedByParty()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    m_ownerName.assignKeepingRoom(gameState ? gameState->getName() : nullptr);
    m_ownerMode = true;
}

// The tabs open before refresh, which asks them for the category, and the list is filled before
// the scene is shown, so no rows from the last time appear.
void puiStateInventory::startOpen()
{
    guiState::startOpen();
    m_slotsTabs->open();
    m_equippedInfo->open();
    m_selectedInfo->open();
    refresh(true);
    showOwnScene(true);
    setSceneInt(true);
}

// Waits for no animation: the first update moves straight on to the next phase.
void puiStateInventory::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInventory::onOpened()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        for (const guiControlItem& row : m_rowItems)
            service->playAnimationLooped(row.getHandle(), getRowAnimation(), 1.0f);
    puiState::onOpened();
}

void puiStateInventory::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

// Closes the three children along with the list, matching the order in which startOpen opened
// them.
void puiStateInventory::startClose()
{
    m_slotsTabs->requestClose();
    m_equippedInfo->requestClose();
    m_selectedInfo->requestClose();
    puiState::startClose();
}

void puiStateInventory::updateClosing(const gcoFrameData*)
{
    setSceneInt(false);
    nextTransitionPhase();
}

// The scene is hidden only here, at the end of the closing, and before the base class finishes it.
void puiStateInventory::onClosed()
{
    showOwnScene(false);
    puiState::onClosed();
}
} // namespace ZendelGame
