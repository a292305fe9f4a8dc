/*
 * Keeps the shortcut icons and item counts in step with the controlled character's skill binds.
 * Messages only set flags; updateOpen() does the drawing, calling refreshSlots() while
 * m_refreshNeeded is set and then writing the count labels at each frame from m_ammunition, which
 * refreshSlots() fills. refreshSlots() clears the flag only when it reaches its end, so a pass
 * that stops early is tried again at the next frame. m_hidden is applied to the scene in the same
 * refresh step.
 */
#include "Play/PlayGUI/puiStateInGameFightCharacterActions.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeItem.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightCharacterActions::s_classDefinition;
const char* puiStateInGameFightCharacterActions::getRegisteredName() { return "puiStateInGameFightCharacterActions"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightCharacterActions =
    puiStateInGameFightCharacterActions::s_classDefinition.initAbstract(
        &puiStateInGameFightPanel::s_classDefinition, sizeof(puiStateInGameFightCharacterActions),
        &puiStateInGameFightCharacterActions::getRegisteredName);

namespace
{
constexpr const char* kMissingIcon = "img_skill_not_found.png";
constexpr int32_t kStateInGameFightCharacterActionsFirstShortcut = pgmGCoSkillTreeController::SHORTCUT_1;
constexpr int32_t kSkillBound = 49;
constexpr int32_t kSessionStart = 8;

// A host event carries its gcoGameEvent as a pointer in param2. Other message kinds and a zero
// param2 give null, so callers can test and read in one condition.
const gcoGameEvent* hostEvent(const guiMessage& message)
{
    return message.kind == guiMessageKind::HOST_EVENT && message.param2
               ? reinterpret_cast<const gcoGameEvent*>(message.param2)
               : nullptr;
}
} // namespace

puiStateInGameFightCharacterActions::puiStateInGameFightCharacterActions(const char* tag)
    : puiStateInGameFightPanel("puiStateInGameFightCharacterActions", kId, tag, "_actions")
{
}

void puiStateInGameFightCharacterActions::load()
{
    loadPanelScene();
    m_refreshNeeded = true;
    // A scene loaded afresh shows none of the icons set before.
    for (bool& shown : m_iconShown)
        shown = false;
    guiState::load();
}

void puiStateInGameFightCharacterActions::onMessage(const guiMessage& message)
{
    if (const gcoGameEvent* event = hostEvent(message))
    {
        // Kind 3 with code 9 or 10 is the device change, the same test as isDeviceChange() in the
        // bars panel. It matters here because the device decides whether three or four slots are
        // filled.
        if ((event->kind == 3 && (event->code == 9 || event->code == 10)) ||
            (event->kind == gcoGameEventKind::GAMEPLAY && event->code == kSkillBound))
            m_refreshNeeded = true;
    }
    else if (message.kind == kRefresh)
        m_refreshNeeded = true;
    // Show, hide and session start are handled in one place for both states, so m_hidden is kept
    // up whether the row is open or closed when they arrive.
    onMessageWhileClosed(message);
    puiState::onMessage(message);
}

// What the row hears open or closed: the session's start shows it, the
// tactical pause hides and shows it.
void puiStateInGameFightCharacterActions::onMessageWhileClosed(const guiMessage& message)
{
    if (const gcoGameEvent* event = hostEvent(message))
    {
        if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == kSessionStart)
            m_hidden = false;
    }
    else if (message.kind == kShowRow || message.kind == kHideRow)
    {
        // The flag may be set while the row is closed; it then waits for the first open update,
        // which applies m_hidden and rebuilds the slots.
        m_refreshNeeded = true;
        m_hidden = message.kind == kHideRow;
    }
}

void puiStateInGameFightCharacterActions::startOpen() { guiState::startOpen(); }

void puiStateInGameFightCharacterActions::updateOpening(const gcoFrameData*)
{
    showScene(false);
    nextTransitionPhase();
}

void puiStateInGameFightCharacterActions::setSlotIcon(Zendel::zdiGuiHandle control, const pgmSkillTreeItem* item)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    // An empty slot shows the missing icon at a quarter of the opacity. A bound skill without an
    // icon file shows the same image at full opacity, so the two can be told apart.
    if (!item)
    {
        service->setImage(control, kMissingIcon);
        service->setOpacity(control, 0.25f);
        return;
    }
    // The icon is looked up by tree and definition together, which is why refreshSlots() remembers
    // both. An item without a page passes a null tree.
    const pliSkillTree* tree = item->getPage() ? item->getPage()->getTreeDefinition() : nullptr;
    const char* icon = pliSkillTreeItem::findIcon(tree, item->getDefinition());
    service->setImage(control, icon && *icon ? icon : kMissingIcon);
    service->setOpacity(control, 1.0f);
}

void puiStateInGameFightCharacterActions::refreshSlots()
{
    Zendel::zdiGuiService* service = guiGuiService();
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGAcCharacter* character = gameState ? gameState->getControlledCharacter() : nullptr;
    pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(character);
    // Leaves m_refreshNeeded set, so the row fills itself once there is a controlled character
    // with a skill-tree controller.
    if (!service || !tree)
        return;
    // The bound is inclusive: a gamepad fills slots 0 to 2, and mouse mode adds slot 3.
    const int32_t last = puiIsPcMouseMode() ? kStateInGameFightCharacterActionsFirstShortcut + 3
                                            : kStateInGameFightCharacterActionsFirstShortcut + 2;
    const Zendel::zdiGuiHandle row = service->findControlDeep("scn_actions_plat", m_scene);
    for (int32_t shortcut = kStateInGameFightCharacterActionsFirstShortcut; shortcut <= last; ++shortcut)
    {
        // Slots count from 0, as do the icon controls, while the count labels in updateOpen() are
        // named from 1. The first shortcut is therefore slot 0, with ctrl_fight_actions0 and
        // lab_ammo_1.
        const int32_t slot = shortcut - kStateInGameFightCharacterActionsFirstShortcut;
        const pgmSkillTreeItem* item = tree->getSkillBind(shortcut);
        char name[32];
        std::snprintf(name, sizeof(name), "ctrl_fight_actions%d", slot);
        const Zendel::zdiGuiHandle control = service->findControlDeep(name, row);
        // The icon is looked up again only when the slot's item changed.
        const pliSkillTreeItem* shown = item ? item->getDefinition() : nullptr;
        const pliSkillTree* shownTree = item && item->getPage() ? item->getPage()->getTreeDefinition() : nullptr;
        // m_iconShown covers the first pass after load(): the remembered item and tree may still
        // match, though the new scene shows no icon yet. Empty slots are set again at each
        // refresh.
        if (!item || !m_iconShown[slot] || shown != m_iconItem[slot] || shownTree != m_iconTree[slot])
            setSlotIcon(control, item);
        m_iconShown[slot] = item != nullptr;
        m_iconItem[slot] = shown;
        m_iconTree[slot] = shownTree;
        if (!item)
        {
            m_ammunition[slot].clear();
            continue;
        }
        const pliSkillTreeItem* definition = item->getDefinition();
        const char* skillName = definition ? definition->associatedSkillId.c_str() : nullptr;
        // An item that names no skill yet: the row is built again next frame.
        if (!skillName || !*skillName)
        {
            // Returning, not continuing, skips the line that clears m_refreshNeeded, and this is
            // what brings the retry. The slots after this one wait for it too.
            m_ammunition[slot].clear();
            return;
        }
        const pliSkill* skill = pgmGCoSkillController::findSkillDefinition(skillName);
        // A skill without parameters or without an item id ends with an empty string, which
        // updateOpen() takes to mean that the slot has no count label.
        const char* ammunition =
            skill && skill->skillParameters.get() ? skill->getParameters().itemId.c_str() : nullptr;
        if (!ammunition || !*ammunition)
            m_ammunition[slot].clear();
        else if (m_ammunition[slot] != ammunition)
            m_ammunition[slot] = ammunition;
    }
    m_refreshNeeded = false;
}

void puiStateInGameFightCharacterActions::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    if (m_refreshNeeded)
    {
        // Comes before refreshSlots(), so that the visibility is applied even when the rebuild
        // stops early.
        showScene(!m_hidden);
        refreshSlots();
    }
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGCoInventory* inventory = gameState ? gameState->getInventory() : nullptr;
    const Zendel::zdiGuiHandle row = service->findControlDeep("scn_actions_plat", m_scene);
    for (int32_t n = 1; n <= kSlotCount; ++n)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "lab_ammo_%d", n);
        const Zendel::zdiGuiHandle label = service->findControlDeep(name, row);
        const CommonCore::zdString& ammunition = m_ammunition[n - 1];
        if (ammunition.isEmpty())
        {
            service->setVisible(label, false);
            continue;
        }
        // Read at each frame, so a used or picked up item changes the label without a refresh.
        // Without an inventory the count is 0, which also selects the invalid look.
        const int32_t count = inventory ? inventory->getItemCount(pgmItemKey(ammunition.c_str())) : 0;
        char text[16];
        std::snprintf(text, sizeof(text), "%d", count);
        service->setVisible(label, true);
        service->setText(label, text, 0);
        service->setVisual(label, count != 0 ? "XuiLabel_normal_center_center_enable_focus"
                                             : "XuiLabel_normal_center_center_invalid_enable");
    }
}

void puiStateInGameFightCharacterActions::startClose() { puiState::startClose(); }

void puiStateInGameFightCharacterActions::updateClosing(const gcoFrameData*)
{
    showScene(false);
    nextTransitionPhase();
}

void puiStateInGameFightCharacterActions::onClosed() { puiState::onClosed(); }
} // namespace ZendelGame
