/*
 * Lists an item's craft slots in four scrolling rows and tells the craft page which slot type has
 * the focus. The path runs from refresh, which turns the item into entries, through the scroller,
 * which picks the part of the list on show, to fillRows, which draws it. load has to come first,
 * since it finds the row controls and hands them to the scroller. Id strings travel between the
 * entries and a store of spares instead of being freed, so that showing one item after another can
 * reuse their memory.
 */
#include "Play/PlayGUI/puiStateInGameBookCraftSlots.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmCraftRules.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

#include <cstdio>

namespace ZendelGame
{
// Defined above the registration because statics of one source file are initialised from top to
// bottom, and the registration calls into this object.
gcoGameObjectDefinition puiStateInGameBookCraftSlots::s_classDefinition;
const char* puiStateInGameBookCraftSlots::getRegisteredName() { return "puiStateInGameBookCraftSlots"; }
// The flag exists for its initialiser, which registers the class under its parent during static
// initialisation; nothing reads it afterwards, hence maybe_unused.
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCraftSlots =
    puiStateInGameBookCraftSlots::s_classDefinition.initAbstract(&puiStateInGameBookCraftList::s_classDefinition,
                                                                 sizeof(puiStateInGameBookCraftSlots),
                                                                 &puiStateInGameBookCraftSlots::getRegisteredName);

puiStateInGameBookCraftSlots::puiStateInGameBookCraftSlots()
    : puiStateInGameBookCraftList("puiStateInGameBookCraftSlots", kId, kRowCount, kSlotValidated)
{
}

// Makes the memory and the scroller ready before any item is shown.
void puiStateInGameBookCraftSlots::load()
{
    // The item's slots are listed in this room, their ids in the room of
    // the spare ids.
    m_entries.reserve(kEntryRoom);
    m_spareIds.reserve(kEntryRoom);
    // Entries in use count towards the eight as well, so a further load only tops the ids up: with
    // 3 entries and 2 spares it makes 3 more. A failed push ends the loop, which could otherwise
    // run for ever.
    while (m_spareIds.getCount() + m_entries.getCount() < kIdRoomCount)
    {
        // The room is reserved before the string is moved into the list, so the list receives a
        // string that already owns its memory.
        CommonCore::zdString id;
        id.reserve(kIdRoom);
        if (!m_spareIds.pushBack(static_cast<CommonCore::zdString&&>(id)))
            break;
    }
    setFocusController(&m_scroller);
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        for (int32_t i = 0; i < kRowCount; ++i)
        {
            // Control names count from 0, so the four rows are but_craft_slot_0 to
            // but_craft_slot_3, and each has the same index in the scroller.
            char name[32];
            std::snprintf(name, sizeof(name), "but_craft_slot_%d", i);
            m_rows[i] = guiControlItem(service->findControlDeep(name, m_scene));
            m_scroller.addItem(m_rows[i], i);
        }
    m_scroller.setWrap(false);
    m_scroller.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    setSceneInt(false);
    guiState::load();
}

// Moves the last spare string into the entry and then pops the emptied place. With no spares left
// the entry starts with a plain empty string, which is still valid but has no room reserved.
puiCraftSlotEntry puiStateInGameBookCraftSlots::takeSpareEntry()
{
    puiCraftSlotEntry entry;
    if (!m_spareIds.isEmpty())
    {
        entry.fittedId = static_cast<CommonCore::zdString&&>(m_spareIds.back());
        m_spareIds.popBack();
    }
    return entry;
}

// Works from the back, so the entries before count keep their places; a count of 0 empties the
// list, and one at or above the current size changes nothing.
void puiStateInGameBookCraftSlots::dropEntriesFrom(int32_t count)
{
    while (m_entries.getCount() > count)
    {
        CommonCore::zdString& id = m_entries.back().fittedId;
        // Cleared first, so that a spare never brings the id of an old component into a new entry.
        id.clear();
        // The string is moved only when the spares have a place for it; otherwise it goes away
        // with its entry.
        if (m_spareIds.reserveForPush())
            m_spareIds.pushBack(static_cast<CommonCore::zdString&&>(id));
        m_entries.popBack();
    }
}

// Rebuilds the entries, then the scroller, the rows and the titles, in that order, because each
// step reads what the one before it left.
void puiStateInGameBookCraftSlots::refresh(const pgmItemKey& item)
{
    const pliItemDesc* base = item.isResolved() ? item.getBaseItem() : nullptr;
    if (!base)
    {
        // Without a resolved item and its base there are no slots to list, so every entry is given
        // up.
        dropEntriesFrom(0);
        return;
    }
    const pliItemCraftSettings* craft = base->craftSettings.get();
    const pgmGAcGameState* gameState = puiGetGameState();
    gcoGameActor* character = gameState ? gameState->getControlledCharacter() : nullptr;
    // An item without craft settings counts as having no slots, and the loop below is then
    // skipped.
    const uint32_t count = craft ? craft->craftSlots.getCount() : 0;
    // The entries are written over those of the item shown before, so that
    // their ids keep their room.
    int32_t used = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        const pliItemCraftSlot* slot = craft->craftSlots.at(i);
        if (!slot)
            continue;
        const int32_t type = static_cast<int32_t>(slot->type);
        bool listed = false;
        // Only types already listed are compared, so a slot hidden by its condition does not block
        // a later one of the same type. For types 2, 2, 5, all visible, the second 2 is skipped
        // and used ends at 2.
        for (int32_t k = 0; k < used; ++k)
            listed = listed || m_entries[k].type == type;
        if (listed || !puiDisplayConditionHolds(slot->displayConditionSet.get(), character))
            continue;
        // The list grows only once the old entries are used up. If it cannot grow, the slots
        // gathered so far are kept and the rest are left out.
        if (used == m_entries.getCount() && !m_entries.pushBack(takeSpareEntry()))
            break;
        puiCraftSlotEntry& entry = m_entries[used++];
        entry.type = type;
        entry.isUpgradeSlot = pgmFindItemPartProperty(item.id, type);
        // A negative level means that no part fills this slot; otherwise the level is the index of
        // the part in the item's id.
        const int32_t level = pgmFindItemCraftLevel(item.id, type);
        const pliItemDesc* fitted = level >= 0 ? item.id.getPart(static_cast<uint32_t>(level)) : nullptr;
        entry.fittedId.assignKeepingRoom(fitted ? fitted->getId() : "");
    }
    // Entries left from a longer list go now: if the last item had 4 and this one used 2, the last
    // two become spares.
    dropEntriesFrom(used);
    // The scroller needs the new total before it settles the focus, and the rows come last because
    // they are drawn from its offset.
    m_scroller.setTotal(m_entries.getCount());
    m_scroller.countVisibleItems();
    m_scroller.ensureFocus(false);
    fillRows();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const Zendel::zdiGuiHandle title = service->findControlDeep("lab_craft_item", m_scene);
    const Zendel::zdiGuiHandle slotLabel = service->findControlDeep("lab_slot", m_scene);
    // A kit gets a fixed title and no slot label; other items get the title followed by their
    // name, if a text is found for it.
    if (base->itemType == pliELibItemType_KIT)
    {
        service->setText(title, "#ITEM_CRAFTKIT", 0);
        service->setVisible(slotLabel, false);
        return;
    }
    bool found = false;
    puiComposedText text;
    text.addHostText("#GUI_BOOK_CRAFT_SLOT_TITLE");
    const char* nameKey = pliItemDesc::getPublicNameKey(base);
    const char16_t* name = nameKey ? puiHostText(nameKey, found) : nullptr;
    if (name && *name)
    {
        text.add(u" : ");
        text.add(name);
    }
    service->setTextWide(title, text.shown());
    service->setVisible(slotLabel, true);
}

// Row r shows entry offset + r: at offset 2, row 1 shows entry 3. A row past the end of the list
// finds no entry and is hidden.
void puiStateInGameBookCraftSlots::fillRows()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    for (int32_t r = 0; r < kRowCount; ++r)
    {
        const puiCraftSlotEntry* entry = m_entries.at(m_scroller.getScrollOffset() + r);
        const Zendel::zdiGuiHandle row = m_rows[r].getHandle();
        service->setVisible(row, entry != nullptr);
        if (!entry)
            continue;
        char key[128];
        std::snprintf(key, sizeof(key), "#GUI_CRAFT_SLOT_%s", pliItemCraftSlot::getTypeName(entry->type));
        guiControlItem rowItem(row);
        puiSetKeyOrLiteral(rowItem, key);
        guiControlItem content(findBeside(row, "lab_slot_content"));
        // Only upgrade slots show a component or the text for an empty one; other slots show just
        // the dash. Rows are reused as the list scrolls, so both branches set every image, or a
        // row would keep those of its previous entry.
        if (entry->isUpgradeSlot)
        {
            content.setVisible(true);
            const bool fitted = !entry->fittedId.isEmpty();
            if (fitted)
                puiGetEntryText(content, pliItemId(entry->fittedId.c_str()), nullptr);
            else
                service->setText(content.getHandle(), "#GUI_BOOK_CRAFT_SLOT_EMPTY", 0);
            service->setVisible(findBeside(row, "img_slot_crafted"), fitted);
            // This image is on for a fitted component too; only the crafted image depends on
            // whether there is one.
            service->setVisible(findBeside(row, "img_slot_empty"), true);
            service->setVisible(findBeside(row, "img_slot_dash"), false);
        }
        else
        {
            content.setVisible(false);
            service->setVisible(findBeside(row, "img_slot_empty"), false);
            service->setVisible(findBeside(row, "img_slot_crafted"), false);
            service->setVisible(findBeside(row, "img_slot_dash"), true);
        }
    }
}

// Sends the slot type and not the row, so the message means the same wherever the list is
// scrolled. An empty list posts nothing.
void puiStateInGameBookCraftSlots::postFocused()
{
    const puiCraftSlotEntry* entry = m_entries.at(getFocusedEntry());
    if (guiMessagesPool* pool = guiMessagesPool::getInstance(); pool && entry)
        pool->postMessage(kCraftPage, kSlotFocused, entry->type, 0, 0);
}

void puiStateInGameBookCraftSlots::setActive(bool on, bool refreshFocus)
{
    // The scene value follows the request even when the list is empty, while the scroller is
    // switched on only if there is an entry to focus.
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setSceneValue(m_scene, on ? 1 : 0);
    if (on && !m_entries.isEmpty())
    {
        m_scroller.setActive(true, refreshFocus);
        m_scroller.ensureFocus(false);
        // Posted here as well, so that the page learns the slot even if the focus has not moved.
        postFocused();
    }
    else
        m_scroller.setActive(false, false);
}

void puiStateInGameBookCraftSlots::startOpen()
{
    guiState::startOpen();
    for (guiControlItem& row : m_rows)
        row.setVisible(false);
    fillRows();
    m_scroller.focusFirstEnabled();
    // The list opens with its first enabled row focused but the scroller off; it takes part in
    // navigation only after setActive(true).
    m_scroller.setActive(false, false);
    setSceneInt(true);
}

void puiStateInGameBookCraftSlots::onClosed()
{
    setSceneInt(false);
    puiState::onClosed();
}

// Hides what is on screen but keeps the entries, so fillRows can draw them again.
void puiStateInGameBookCraftSlots::resetScreen()
{
    for (guiControlItem& row : m_rows)
        row.setVisible(false);
    setSceneInt(false);
}
} // namespace ZendelGame
