#pragma once
// puiStateInGameBookCraftIngredients: the craft page's panel of the
// focused recipe: its name, the first two lines of its result's
// description, and up to three ingredients with the count the party holds
// against the count needed (marked invalid when short).

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"

namespace ZendelGame
{
struct pgmItemKey;

class puiStateInGameBookCraftIngredients : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 60;
    static constexpr int32_t kStatLines = 2;
    static constexpr int32_t kRowCount = 3;

    puiStateInGameBookCraftIngredients();

    void load() override;
    void startOpen() override;
    void onClosed() override;
    void resetScreen() override;

    // Shows the recipe; an empty or unresolved key clears the panel.
    void show(const pgmItemKey& recipe);

private:
    guiControlItem m_statLines[3];
    guiControlItem m_rows[kRowCount];
    guiControlItem m_valueLabels[kRowCount];
    // The result's evaluated lines, kept for the next recipe shown.
    pliDescriptionResult m_descriptions;
    guiControlItem m_title;
};
} // namespace ZendelGame
