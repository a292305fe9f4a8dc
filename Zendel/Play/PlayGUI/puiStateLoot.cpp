/*
 * Turns a list of looted items into a message box and holds the game paused until that box is
 * answered. Both message entry points lead to handle, which takes the pause, composes one text per
 * entry through lootLine and asks the top state for the box. The box's answer arrives through
 * handle too and undoes the pause. The open and close steps run no animation and put the window
 * back to its hidden state.
 */
#include "Play/PlayGUI/puiStateLoot.h"

#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"

#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateLoot::s_classDefinition;
const char* puiStateLoot::getRegisteredName() { return "puiStateLoot"; }
[[maybe_unused]] static const bool s_registeredPuiStateLoot = puiStateLoot::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateLoot), &puiStateLoot::getRegisteredName);

namespace
{
constexpr int32_t kStateLootAnswerKind = 97;
constexpr int32_t kOkLayout = 1;
constexpr int32_t kOkInventoryLayout = 4;

void setLootMenuActive(bool active)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setMenuActive(active);
}

void requestLootPause(bool pause)
{
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(pause, true, 0);
}

// An item outside the four categories goes on to the id text, where only "item_gold" has an icon.
// Null tells lootLine to leave out the whole "@ICONE" part.
const char* categoryIcon(const pgmInventoryEntry& entry)
{
    const pliItemDesc* item = entry.id.getPart(0);
    switch (puiGetItemCategory(item))
    {
    case puiItemCategory_WEAPONS:
        return "img_ico_weapons_small";
    case puiItemCategory_ARMOURS:
        return "img_ico_armor_small";
    case puiItemCategory_ITEMS:
        return "img_ico_items_small";
    case puiItemCategory_INGREDIENTS:
        return "img_ico_ingredients_small";
    default:
        break;
    }
    const char* idText = entry.id.getIdText();
    return idText && std::strcmp(idText, "item_gold") == 0 ? "img_icon_fluid_small" : nullptr;
}
} // namespace

puiStateLoot::puiStateLoot() : puiState("puiStateLoot", kId) {}

void puiStateLoot::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    resetScreen();
    guiState::load();
}

// Clears the host's menu flag but leaves the pause alone: a pause taken in handle is given back
// there, when the answer arrives.
void puiStateLoot::resetScreen()
{
    guiState::setVisible(false);
    setSceneInt(false);
    setLootMenuActive(false);
}

void puiStateLoot::lootLine(const pgmInventoryEntry& entry, puiComposedText& line)
{
    if (const char* icon = categoryIcon(entry))
    {
        line.add(u"@ICONE(");
        line.addNarrow(icon);
        line.add(u")");
    }
    const char* key = pliItemDesc::getPublicNameKey(entry.id.getPart(0));
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    bool found = false;
    // The host is asked whether it has the text before fetching it, so an absent key, host or
    // translation leaves the name null and ends in the fallback below.
    const char16_t* name =
        key && *key && host && host->hasLocalizedText(key) ? host->getLocalizedText(key, found) : nullptr;
    if (name)
        line.add(name);
    else
    {
        line.add(u"<ERR_LOC> ");
        line.addNarrow(entry.id.getIdText());
    }
    // A weapon with count 3 ends up as "@ICONE(img_ico_weapons_small)", its name and " (3)"; a
    // count of 0 is written out too.
    if (entry.count != 1)
    {
        line.add(u" (");
        line.addInt(entry.count);
        line.add(u")");
    }
}

bool puiStateLoot::handle(const guiMessage& message)
{
    // The result carried by the answer is not looked at: OK and Inventory both end the pause.
    if (message.kind == kStateLootAnswerKind)
    {
        requestLootPause(false);
        setLootMenuActive(false);
        return true;
    }
    if (message.kind != kShowLoot)
        return false;
    const auto* loot = reinterpret_cast<const CommonCore::zdVector<pgmInventoryEntry>*>(message.param2);
    // A null list still counts as handled, but returns before the pause is taken, since no box
    // would follow to give it back.
    if (!loot)
        return true;
    setLootMenuActive(true);
    requestLootPause(true);
    puiMessageBoxDesc box("ui_outgame_valid", "ui_outgame_back");
    box.extraWidth = -50.0f;
    int32_t layout = kOkLayout;
    // The lines are composed on the stack and pointed at until the box is filled.
    puiComposedText text[kMaxLines];
    if (loot->getCount() > 0)
    {
        box.title.setKey("#GUI_QUICK_INFO_LOOT_ADDED");
        // Box lines come in pairs, the main text at 2 * i and a secondary one at 2 * i + 1: entry
        // 3 fills lines[6] and leaves lines[7] empty. Of 14 entries the first 10 are listed.
        const int32_t lines = loot->getCount() < kMaxLines ? loot->getCount() : kMaxLines;
        for (int32_t i = 0; i < lines; ++i)
        {
            lootLine((*loot)[i], text[i]);
            box.lines[2 * i].pointWide(text[i].shown());
        }
        layout = kOkInventoryLayout;
    }
    else
        box.text.setKey("#GUI_QUICK_INFO_NO_LOOT_FOUND");
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showMessageBox(layout, box, kId);
    guiSoundCue("ui_ingame_item_gain", "bk_ui.pgz").play(0);
    return true;
}

// The result of handle is ignored, so the base class sees loot messages as well.
void puiStateLoot::onMessage(const guiMessage& message)
{
    handle(message);
    puiState::onMessage(message);
}

void puiStateLoot::onMessageWhileClosed(const guiMessage& message) { handle(message); }

void puiStateLoot::startOpen()
{
    guiState::startOpen();
    resetScreen();
}

void puiStateLoot::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateLoot::onOpened() { puiState::onOpened(); }

void puiStateLoot::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateLoot::startClose() { puiState::startClose(); }

void puiStateLoot::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateLoot::onClosed()
{
    puiState::onClosed();
    resetScreen();
}
} // namespace ZendelGame
