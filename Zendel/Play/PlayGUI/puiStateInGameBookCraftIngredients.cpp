/*
 * Fills the craft page's panel for one recipe at a time. load() looks up the controls once by name
 * and keeps them, and show() then rewrites their texts from the recipe's library item.
 * resetScreen() only hides controls, so show() starts from a blank panel and makes visible just
 * what it has text for. The held counts are read from the party inventory during show(), so the
 * panel has to be shown again after the inventory changes.
 */
#include "Play/PlayGUI/puiStateInGameBookCraftIngredients.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInventory.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"
#include "Play/PlayLibrary/Items/pliCraftIngredient.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookCraftIngredients::s_classDefinition;
const char* puiStateInGameBookCraftIngredients::getRegisteredName() { return "puiStateInGameBookCraftIngredients"; }
// The flag exists so that the registration runs during static initialisation. The definition
// object has to stay above it, because statics of one file are initialised in the order they are
// written.
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCraftIngredients =
    puiStateInGameBookCraftIngredients::s_classDefinition.initAbstract(
        &puiStateInGameBookPage::s_classDefinition, sizeof(puiStateInGameBookCraftIngredients),
        &puiStateInGameBookCraftIngredients::getRegisteredName);

puiStateInGameBookCraftIngredients::puiStateInGameBookCraftIngredients()
    : puiStateInGameBookPage("puiStateInGameBookCraftIngredients", kId)
{
}

void puiStateInGameBookCraftIngredients::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
    {
        char name[40];
        for (int32_t i = 0; i < kRowCount; ++i)
        {
            std::snprintf(name, sizeof(name), "lab_craft_ingredient_%d", i);
            m_rows[i] = guiControlItem(service->findControlDeep(name, m_scene));
            // The value label has the same name in every row, so it is searched from the row's own
            // parent and not from the scene.
            m_valueLabels[i] = guiControlItem(
                service->findControl("lab_value_text", service->getParentControl(m_rows[i].getHandle())));
        }
        for (int32_t i = 0; i < kStatLines; ++i)
        {
            std::snprintf(name, sizeof(name), "lab_craft_stat_%d", i);
            m_statLines[i] = guiControlItem(service->findControlDeep(name, m_scene));
        }
        m_title = guiControlItem(service->findControlDeep("lab_craft_ingredients_title", m_scene));
        service->setText(service->findControlDeep("lab_craft_seperator", m_scene), "#GUI_BOOK_CRAFT_INGREDIENTS_LIST",
                         0);
    }
    setSceneInt(false);
    guiState::load();
}

// The texts stay in the hidden controls, so whoever makes one visible again must also write its
// text.
void puiStateInGameBookCraftIngredients::resetScreen()
{
    for (guiControlItem& row : m_rows)
        row.setVisible(false);
    for (int32_t i = 0; i < kStatLines; ++i)
        m_statLines[i].setVisible(false);
    m_title.setVisible(false);
}

void puiStateInGameBookCraftIngredients::show(const pgmItemKey& recipe)
{
    // Clearing comes before the early returns, so that a key that does not resolve leaves an empty
    // panel and not the previous recipe.
    resetScreen();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !recipe.isResolved())
        return;
    const pliCraftRecipeItem* item = pliCraftRecipeItem::fromItem(recipe.getBaseItem());
    m_title.setVisible(true);
    if (!item)
    {
        char text[160];
        // A key that resolves to something other than a recipe shows its id in the title. A null
        // id text is replaced because %s must not be given null, and a long id is cut to the
        // buffer.
        std::snprintf(text, sizeof(text), "Invalid id '%s'", recipe.id.getIdText() ? recipe.id.getIdText() : "");
        CommonCore::zdUniString wide;
        CommonCore::zdStringUtil::toUniString(text, wide);
        m_title.setTextWide(wide.c_str());
        return;
    }
    puiGetEntryText(m_title, recipe.id, nullptr);

    const pliCraftResult* result = item->result.get();
    const pgmItemKey resultKey(result ? result->id.c_str() : "");
    // Only the stat lines depend on the result; without a resolved one the ingredients below are
    // still listed.
    if (resultKey.isResolved())
    {
        gcoGameActor* subject = puiStateInventory::getPartyPlayer(0);
        const pliConditionContext context(subject ? subject->getWorld() : nullptr, subject, nullptr);
        pliDescriptionResult& descriptions = m_descriptions;
        // The list is a member reused between recipes, so it is emptied before the new result's
        // lines are collected.
        descriptions.clear();
        resultKey.id.collectDescriptions(context, descriptions);
        int32_t line = 0;
        for (int32_t i = 0; i < descriptions.getCount() && line < kStatLines; ++i)
        {
            const pliDescriptionLineResult& lineResult = descriptions[i];
            if (lineResult.getFlags() != 0)
                continue;
            CommonCore::zdUniString text(u"");
            CommonCore::zdUniString value(u"");
            lineResult.formatText(text);
            lineResult.formatMainValueText(value);
            m_statLines[line].setVisible(true);
            m_statLines[line].setTextWide(text.c_str());
            service->setTextWide(service->findControl("lab_value_text", m_statLines[line].getHandle()), value.c_str());
            ++line;
        }
    }

    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmGCoInventory* inventory = gameState ? gameState->getInventory() : nullptr;
    const uint32_t count = item->ingredients.getCount();
    // Ingredients past the third are not shown. A null ingredient leaves its own row hidden, and
    // the later ones keep their places.
    for (uint32_t i = 0; i < count && i < uint32_t(kRowCount); ++i)
    {
        const pliCraftIngredient* ingredient = item->ingredients.at(i);
        if (!ingredient)
            continue;
        const pgmItemKey key(ingredient->id.c_str());
        guiControlItem& row = m_rows[i];
        row.setVisible(true);
        puiGetEntryText(row, key.id, u" :");
        // Without an inventory, or with an id that does not resolve, the party counts as holding
        // none.
        const int32_t held = inventory && key.isResolved() ? inventory->getItemCount(key) : 0;
        const uint32_t needed = ingredient->count;
        puiComposedText value;
        value.addInt(held);
        value.add(u"/");
        value.addInt(static_cast<int>(needed));
        m_valueLabels[i].setTextWide(value.shown());
        // A count of -1 is never short. Otherwise 2 held of 3 needed is short, and 3 of 3 is not.
        const bool shortOf = held != -1 && static_cast<uint32_t>(held) < needed;
        // Both visuals are set in either case, since the row may still carry the invalid look of
        // the recipe shown before.
        service->setVisual(service->findControl("lab_main_text", service->getParentControl(row.getHandle())),
                           shortOf ? "XuiLabel_normal_left_top_invalid_enable" : "XuiLabel_normal_left_top_enable");
        service->setVisual(m_valueLabels[i].getHandle(),
                           shortOf ? "XuiLabel_normal_right_top_invalid_enable" : "XuiLabel_normal_right_top_enable");
    }
}

void puiStateInGameBookCraftIngredients::startOpen()
{
    guiState::startOpen();
    // The panel opens blank and stays so until show() is called.
    resetScreen();
}

void puiStateInGameBookCraftIngredients::onClosed()
{
    setSceneInt(false);
    puiState::onClosed();
}
} // namespace ZendelGame
