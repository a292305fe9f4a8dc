/*
 * Lists the recipes that fit one craft slot of an item and reports the focused one to the craft
 * page. showRecipes() gathers the entries, places the window so that the fitted component's recipe
 * has the focus, and writes the title. The list takes input only after setActive(true), which must
 * follow showRecipes() because an empty list stays inactive. Rows are reused while scrolling, so
 * fillRows() sets each visible row's text, mark and enabled state again.
 */
#include "Play/PlayGUI/puiStateInGameBookCraftRecipes.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmCraftRules.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookCraftRecipes::s_classDefinition;
const char* puiStateInGameBookCraftRecipes::getRegisteredName() { return "puiStateInGameBookCraftRecipes"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCraftRecipes =
    puiStateInGameBookCraftRecipes::s_classDefinition.initAbstract(&puiStateInGameBookCraftList::s_classDefinition,
                                                                   sizeof(puiStateInGameBookCraftRecipes),
                                                                   &puiStateInGameBookCraftRecipes::getRegisteredName);

namespace
{
// The base list takes the row count and the number after it as the ids of the arrows, so the three
// values have to change together. The window arithmetic in showRecipes() also relies on five
// focusable rows.
constexpr int32_t kFocusableRows = 5;
constexpr int32_t kScrollUp = 5;
constexpr int32_t kScrollDown = 6;

// Null when the key is no recipe or the recipe has no result; callers have to check.
const pliCraftResult* stateInGameBookCraftRecipesResultOf(const pgmItemKey& recipe)
{
    const pliCraftRecipeItem* item = pliCraftRecipeItem::fromItem(recipe.getBaseItem());
    return item ? item->result.get() : nullptr;
}
} // namespace

puiStateInGameBookCraftRecipes::puiStateInGameBookCraftRecipes()
    : puiStateInGameBookCraftList("puiStateInGameBookCraftRecipes", kId, kFocusableRows, kMake)
{
}

void puiStateInGameBookCraftRecipes::load()
{
    // The lists a slot's recipes are gathered in keep this room.
    m_entries.reserve(kEntryRoom);
    m_recipeKeys.reserve(kEntryRoom);
    setFocusController(&m_scroller);
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
    {
        for (int32_t i = 0; i < kRowCount; ++i)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "but_craft_item_%d", i);
            m_rows[i] = guiControlItem(service->findControlDeep(name, m_scene));
            // Buttons 1 to 5 become focus indices 0 to 4. Button 0, and any after 5, can show a
            // neighbouring entry but never takes the focus.
            if (i >= 1 && i <= kFocusableRows)
                m_scroller.addItem(m_rows[i], i - 1);
        }
        guiControlItem up(service->findControlDeep("btn_scroll_up", m_scene));
        guiControlItem down(service->findControlDeep("btn_scroll_down", m_scene));
        up.setEnabled(false);
        down.setEnabled(false);
        m_scroller.setArrows(up, down);
        registerControl(up.getHandle(), kScrollUp);
        registerControl(down.getHandle(), kScrollDown);
    }
    m_scroller.setWrap(false);
    // fillRows() disables recipes that fail the ingredient check, and these must still be able to
    // take the focus so that the page can show what they need.
    m_scroller.setEnabledOnly(false);
    m_scroller.setFocusSound(guiSoundCue("ui_ingame_book_focus", "bk_ui.pgz"));
    setSceneInt(false);
    guiState::load();
}

// A reload of the libraries: the recipes turn to text before and are
// resolved again after, so that no entry points into a library gone.
void puiStateInGameBookCraftRecipes::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    // The kind is tested first, because param2 may be read as an event only for a host event.
    if (message.kind != guiMessageKind::HOST_EVENT || !event || event->kind != gcoGameEventKind::LIBRARY ||
        event->param1 != 0)
        return;
    for (puiCraftRecipeEntry& entry : m_entries)
    {
        if (event->code == 0)
            entry.recipe.id.makeTextual();
        else if (event->code == 1)
            entry.recipe.id.resolve();
    }
}

void puiStateInGameBookCraftRecipes::showRecipes(const pgmItemKey& item, int32_t slotType)
{
    m_entries.clear();
    pgmGAcGameState* gameState = puiGetGameState();
    gcoGameActor* character = gameState ? gameState->getControlledCharacter() : nullptr;
    CommonCore::zdVector<pgmItemKey>& recipes = m_recipeKeys;
    recipes.clear();
    pgmListCompatibleRecipes(gameState, item.id, slotType, recipes);
    const int32_t level = pgmFindItemCraftLevel(item.id, slotType);
    // The fitted component is the item's part at the level found for this slot. A negative level
    // means there is none, and then no entry is marked as fitted.
    const pliItemDesc* fitted = level >= 0 ? item.id.getPart(static_cast<uint32_t>(level)) : nullptr;
    for (const pgmItemKey& recipe : recipes)
    {
        // A recipe may be gathered more than once; only its first occurrence becomes an entry.
        bool listed = false;
        for (const puiCraftRecipeEntry& entry : m_entries)
            listed = listed || entry.recipe == recipe;
        const pliCraftRecipeItem* recipeItem = pliCraftRecipeItem::fromItem(recipe.getBaseItem());
        // The null test has to come before the display condition, which is read through the recipe
        // item.
        if (listed || !recipeItem || !puiDisplayConditionHolds(recipeItem->displayConditionSet.get(), character))
            continue;
        puiCraftRecipeEntry entry;
        entry.recipe = recipe;
        const pliCraftResult* result = stateInGameBookCraftRecipesResultOf(recipe);
        const char* resultId = result ? result->id.c_str() : nullptr;
        // A recipe counts as fitted when it makes the very component the item already has,
        // compared by id.
        entry.isFitted = fitted && resultId && CommonCore::zdStringUtil::isEqual(fitted->getId(), resultId);
        m_entries.pushBack(entry);
    }
    const int32_t n = m_entries.getCount();
    m_scroller.setTotal(n);
    m_scroller.countVisibleItems();
    // The entry to focus: the last fitted one, or the first entry when none is fitted.
    int32_t a = 0;
    for (int32_t i = 0; i < n; ++i)
        if (m_entries[i].isFitted)
            a = i;
    int32_t offset = 0;
    int32_t focus = a;
    // Offset plus focus always equals the chosen entry. Lists of up to five entries, and the first
    // two entries of longer ones, need no scrolling. Otherwise the entry is put on the middle row:
    // with 8 entries and entry 4 chosen, the offset is 2 and the focus 2.
    if (a >= 2 && n >= 6)
    {
        if (a + 2 < n)
        {
            offset = a - 2;
            focus = 2;
        }
        else
        {
            // For the last two entries the window stops at the end of the list. With 8 entries and
            // entry 6, centring would show 4 to 8, one past the last; instead the offset is 3 and
            // the focus 3.
            offset = n - 5;
            focus = a - (n - 5);
        }
    }
    m_scroller.setScrollOffset(offset);
    m_scroller.setFocus(focus);
    // The rows are drawn from the scroll offset, so this has to follow its setting. The focus is
    // not reported here; setActive() does that.
    fillRows();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    // The title is composed on the stack from the host's texts read in place.
    bool found = false;
    puiComposedText title;
    if ((slotType >= 1 && slotType <= 4) || slotType == 9)
    {
        title.add(puiHostText("#GUI_BOOK_CRAFT_SLOT", found));
        title.add(u" : ");
    }
    char key[128];
    std::snprintf(key, sizeof(key), "#GUI_CRAFT_SLOT_%s%s", pliItemCraftSlot::getTypeName(slotType),
                  slotType == 11 ? "_TITLE" : "");
    // A slot type without a host text gets a visible placeholder as its title.
    const char16_t* named = puiHostText(key, found);
    title.add(named ? named : u"NULL Pointer");
    service->setTextWide(service->findControlDeep("lab_craft_slots_title", m_scene), title.shown());
    m_shownSlot = slotType;
}

void puiStateInGameBookCraftRecipes::fillRows()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    pgmGAcGameState* gameState = puiGetGameState();
    for (int32_t r = 0; r < kRowCount; ++r)
    {
        // Button 1 shows the first entry of the window: at offset 2, button 0 shows entry 1 and
        // button 5 entry 6. At offset 0, button 0 asks for index -1, so this relies on at() giving
        // null outside the list, which hides the button.
        const puiCraftRecipeEntry* entry = m_entries.at(m_scroller.getScrollOffset() + r - 1);
        guiControlItem row = m_rows[r];
        row.setVisible(entry != nullptr);
        if (!entry)
            continue;
        puiComposedText count;
        const pliCraftResult* result = stateInGameBookCraftRecipesResultOf(entry->recipe);
        // The count is shown only when it is not one: a recipe that makes 3 gets " (3)" after its
        // name.
        if (result && result->count != 1)
        {
            count.add(u" (");
            count.addInt(static_cast<int>(result->count));
            count.add(u")");
        }
        puiGetEntryText(row, entry->recipe.id, count.c_str());
        service->setOpacity(findBeside(row.getHandle(), "scn_upgrade"), entry->isFitted ? 1.0f : 0.0f);
        row.setEnabled(pgmCheckRecipeIngredients(gameState, entry->recipe.id, nullptr));
    }
}

void puiStateInGameBookCraftRecipes::postFocused()
{
    // An empty list gives no entry here, and nothing is posted.
    const puiCraftRecipeEntry* entry = m_entries.at(getFocusedEntry());
    if (!entry)
        return;
    // The text lives with the message until it is delivered: the entry's
    // own id (its base item's id stays in the loaded library).
    const pliItemDesc* recipe = entry->recipe.getBaseItem();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance(); pool && recipe)
        pool->postMessage(kCraftPage, kRecipeFocused, 0, reinterpret_cast<intptr_t>(recipe->getId()), 0);
}

void puiStateInGameBookCraftRecipes::setActive(bool on)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setSceneValue(m_scene, on ? 1 : 0);
    // Reporting the focus at once lets the page show the focused recipe before any input arrives.
    // With no entries the scroller is turned off even when on is true, and onInput() then does
    // nothing.
    if (on && !m_entries.isEmpty())
    {
        m_scroller.setActive(true, true);
        postFocused();
    }
    else
        m_scroller.setActive(false, false);
}

// The list opens with hidden rows and no input; it needs showRecipes() and then setActive(true)
// before it can be used.
void puiStateInGameBookCraftRecipes::startOpen()
{
    guiState::startOpen();
    for (guiControlItem& row : m_rows)
        row.setVisible(false);
    setSceneInt(false);
    m_scroller.setActive(false, false);
    setSceneInt(true);
}

void puiStateInGameBookCraftRecipes::onClosed()
{
    setSceneInt(false);
    // Only the slot is forgotten. The entries stay until the next showRecipes(), so a library
    // reload still has to convert them.
    m_shownSlot = 0;
    puiState::onClosed();
}
} // namespace ZendelGame
