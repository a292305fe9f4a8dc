/*
 * Fills the skill wheel of the tactical pause, launches the chosen skill and binds skills to
 * shortcut keys. refreshSlots reads the skill tree and the inventory into m_entries; the
 * description, the activation and the binding then work from those entries and the current
 * selection, so the slots have to be refreshed before anything else relies on them. Opening, a
 * change of input device and a new binding each refresh them. Input ends either in bind or,
 * through onControlActivated, in useSlot and launch; a slot that is not available gets the error
 * feedback instead.
 */
#include "Play/PlayGUI/puiStateInGameFightSkillBind.h"

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillParameters.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeItem.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightSkillBind::s_classDefinition;
const char* puiStateInGameFightSkillBind::getRegisteredName() { return "puiStateInGameFightSkillBind"; }
// The bool exists only so that the class is registered during static initialization; nothing reads
// it, hence maybe_unused.
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightSkillBind =
    puiStateInGameFightSkillBind::s_classDefinition.initAbstract(&puiStateActivePauseWheel::s_classDefinition,
                                                                 sizeof(puiStateInGameFightSkillBind),
                                                                 &puiStateInGameFightSkillBind::getRegisteredName);

namespace
{
constexpr int32_t kStateInGameFightSkillBindMenuValidate = 52;
constexpr int32_t kMenuBind1 = 87; // MENU_BIND_1 to MENU_BIND_9, then MENU_BIND_0 (96)
constexpr int32_t kBindKeyCount = 10;
// The shortcuts have to stay consecutive from the first to the last: key indexes, pad images and
// shown digits are all computed as an offset from the first one.
constexpr int32_t kStateInGameFightSkillBindFirstShortcut = pgmGCoSkillTreeController::SHORTCUT_1;
constexpr int32_t kLastShortcut = pgmGCoSkillTreeController::SHORTCUT_0;
constexpr int32_t kNoShortcut = pgmGCoSkillTreeController::NONE;
// The pad shows the first three shortcuts as its triggers and bumper.
constexpr int32_t kLastPadShortcut = kStateInGameFightSkillBindFirstShortcut + 2;
// Indexed by shortcut minus the first shortcut, so 4, 5 and 6 take the entries 0, 1 and 2. This
// set is searched for inside a wheel slot, the next one inside the description's key label.
constexpr const char* const kPadKeyImages[3] = {"img_bound_lt", "img_bound_rt", "img_bound_rb"};
constexpr const char* const kPadControlImages[3] = {"img_lt", "img_rt", "img_rb"};
// Ammunition below 0: -2 the skill uses none, -1 the inventory holds none.
constexpr int32_t kNoAmmunition = -2;
constexpr int32_t kAmmunitionMissing = -1;
// The launch of a skill from the wheel, and what ends the skills before it.
constexpr int32_t kWheelLaunchFlags = 19;
constexpr int32_t kSkillCancel = 6;
constexpr int32_t kInputDeviceChanged = 9;

pgmGAcCharacter* stateInGameFightSkillBindControlledCharacter()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getControlledCharacter() : nullptr;
}

pgmGCoInventory* partyInventory()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getInventory() : nullptr;
}

// The item's conditions, as the wheel marks a slot available with them;
// list is the wheel's kept room for them.
bool itemConditionsHold(const pgmSkillTreeItem* item, pgmGAcCharacter* character, pliCommandCondition::Vector& list)
{
    const pliSkillTreeItem* definition = item ? item->getDefinition() : nullptr;
    if (!definition || !character)
        return false;
    // The list is shared by the slots, so what the previous slot left must go first. If a
    // condition cannot be added, the item counts as not available rather than being judged on part
    // of its conditions.
    list.clear();
    for (uint32_t i = 0; i < definition->conditions.getCount(); ++i)
        if (!list.pushBack(pliCommandCondition::fromElement(definition->conditions[i])))
            return false;
    const pliConditionContext context(character->getWorld(), character, nullptr);
    return pliCommandCondition::checkList(list, context, 0, nullptr);
}

const char* itemOfSkill(const pliSkill* skill)
{
    // Gives an empty string, not null, for a missing skill, missing parameters or a skill without
    // an item, so callers can test the first character directly. The pointer belongs to the
    // skill's parameters and is not a copy.
    return skill && skill->skillParameters.get() ? skill->getParameters().itemId.c_str() : "";
}

// The key a shortcut shows: "1" to "9" for 4 to 12, "0" for 13.
void shortcutKeyText(int32_t shortcut, char* text, size_t size)
{
    // Without the special case, shortcut 13 would print as 10 instead of the "0" on its key.
    std::snprintf(text, size, "%d",
                  shortcut == kLastShortcut ? 0 : shortcut - kStateInGameFightSkillBindFirstShortcut + 1);
}

} // namespace

puiStateInGameFightSkillBind::puiStateInGameFightSkillBind()
    : puiStateActivePauseWheel("puiStateInGameFightSkillBind", kId)
{
}

int32_t puiStateInGameFightSkillBind::shownShortcutOf(const pgmSkillTreeItem* item)
{
    pgmGCoSkillTreeController* tree =
        pgmGCoSkillTreeController::getFromActor(stateInGameFightSkillBindControlledCharacter());
    if (!tree || !item)
        return kNoShortcut;
    // With a pad only the shortcuts 4 to 6 are searched, as only these have an image. An item
    // bound to 8 shows "5" with the mouse and no key at all on the pad.
    const int32_t last = puiIsPcMouseMode() ? kLastShortcut : kLastPadShortcut;
    for (int32_t shortcut = kStateInGameFightSkillBindFirstShortcut; shortcut <= last; ++shortcut)
        if (tree->getSkillBind(shortcut) == item)
            return shortcut;
    return kNoShortcut;
}

void puiStateInGameFightSkillBind::refreshSlots()
{
    Zendel::zdiGuiService* service = guiGuiService();
    pgmGAcCharacter* character = stateInGameFightSkillBindControlledCharacter();
    pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(character);
    pgmGCoInventory* inventory = partyInventory();
    // Leaving here changes neither the entries nor the controls; the wheel keeps its last
    // contents.
    if (!service || !character || !tree)
        return;
    const pliConditionContext context(character->getWorld(), character, nullptr);
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        SlotEntry& entry = m_entries[slot];
        const Zendel::zdiGuiHandle control = m_controls[slot].getHandle();
        // The identifier names the item before a "$".
        char name[256];
        // Cut in a local copy, so the control's own identifier stays whole: "heal$2" looks up
        // "heal". The loop runs on to the original terminator and turns each "$" into an end, but
        // only the first one matters to the lookup.
        std::snprintf(name, sizeof(name), "%s", control ? service->getControlIdentifier(control) : "");
        for (char* c = name; *c; ++c)
            if (*c == '$')
                *c = 0;
        entry.item = tree->findItemByNameIf(name, context);
        entry.itemUse = USES_NO_ITEM;
        int32_t ammunition = kNoAmmunition;
        if (entry.item)
        {
            const pliSkillTreeItem* definition = entry.item->getDefinition();
            const char* skillName = definition ? definition->associatedSkillId.c_str() : "";
            // An item that names no skill ends this pass; the slots after it
            // keep what they showed.
            if (!*skillName)
                return;
            const pliSkill* skill = pgmGCoSkillController::findSkillDefinition(skillName);
            // An unknown skill also gives an empty item name here, so it counts as using no item
            // and the ammunition stays at -2.
            if (*itemOfSkill(skill))
            {
                entry.itemUse = CONSUMES_ITEM;
                const pgmItemKey key(itemOfSkill(skill));
                // An item that is held with a count of 0 gives 0, not -1. The difference matters
                // below: -1 makes the slot unavailable, while 0 leaves it available with a "0"
                // drawn in the invalid style.
                ammunition = inventory && inventory->hasItem(key) ? inventory->getItemCount(key) : kAmmunitionMissing;
            }
        }
        if (!entry.item)
        {
            entry.available = false;
            service->setVisible(control, false);
            continue;
        }
        service->setVisible(control, true);
        // Only -1 blocks the slot; -2 passes, because a skill that uses no item cannot lack one.
        // An available entry therefore has an item, which useSlot and refreshDescription build on.
        entry.available = itemConditionsHold(entry.item, character, m_conditions) && ammunition != kAmmunitionMissing;
        // The definition cannot be null here: without one the skill name would have been empty and
        // the pass would have ended above.
        const pliSkillTreeItemDesc* description = entry.item->getDefinition()->description.get();
        if (entry.available)
        {
            if (description && !description->icon.isEmpty())
                service->setImage(control, description->icon.c_str());
            // Picture and opacity are set in both branches because the control is reused: a slot
            // that becomes available again would otherwise stay half transparent. An available
            // item without an icon keeps the picture the control already had.
            service->setOpacity(control, 1.0f);
        }
        else
        {
            service->setImage(control, "img_cadenas.png");
            service->setOpacity(control, 0.5f);
        }
        showSlotKeys(control, shownShortcutOf(entry.item));
        showAmmunition(control, ammunition);
    }
}

void puiStateInGameFightSkillBind::showSlotKeys(Zendel::zdiGuiHandle slot, int32_t shortcut)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle keys = service->findControlDeep("scn_binds_plat", service->getContentControl(slot));
    if (puiIsPcMouseMode())
    {
        const Zendel::zdiGuiHandle value = service->findControlDeep("lab_value", keys);
        // A shortcut outside 4 to 13, such as that of an unbound item, hides the label, so an old
        // digit does not stay visible.
        const bool shown = shortcut >= kStateInGameFightSkillBindFirstShortcut && shortcut <= kLastShortcut;
        service->setVisible(value, shown);
        if (shown)
        {
            char text[16];
            shortcutKeyText(shortcut, text, sizeof(text));
            service->setText(value, text, 0);
        }
        return;
    }
    // Each image is compared with a different shortcut, so at most one of the three shows, and
    // none for an unbound item.
    for (int32_t pad = 0; pad < 3; ++pad)
        service->setVisible(service->findControlDeep(kPadKeyImages[pad], keys),
                            shortcut == kStateInGameFightSkillBindFirstShortcut + pad);
}

void puiStateInGameFightSkillBind::showAmmunition(Zendel::zdiGuiHandle slot, int32_t ammunition)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle group = service->findControlDeep("scn_ammo", service->getContentControl(slot));
    // Both negative values hide the counter, so a skill without ammunition and a missing item look
    // the same here; the slot's picture tells them apart.
    service->setVisible(group, ammunition >= 0);
    if (ammunition < 0)
        return;
    const Zendel::zdiGuiHandle label = service->findControlDeep("lab_ammo", group);
    char text[16];
    std::snprintf(text, sizeof(text), "%d", ammunition);
    service->setText(label, text, 0);
    service->setVisual(label, ammunition > 0 ? "XuiLabel_normal_center_top_enable_focus"
                                             : "XuiLabel_normal_center_top_invalid_enable");
}

void puiStateInGameFightSkillBind::refreshDescription()
{
    // Everything is hidden first, and the branches below show only what applies. With no
    // selection, or one outside the slots, the description simply stays empty.
    for (int32_t label = 0; label < kLabelCount; ++label)
        m_controls[kFirstLabel + label].setVisible(false);
    m_separator.setVisible(false);
    if (m_selection < 0 || m_selection >= kSlotCount)
        return;
    const SlotEntry& entry = m_entries[m_selection];
    if (!entry.available || !entry.item)
    {
        setLabel(1, true, "XuiLabel_normal_center_center_invalid_enable", "#GUI_ACTIVE_PAUSE_NOT_AVAILABLE");
        return;
    }
    // The name is shown where the host keeps it (an id without a text is
    // widened on the stack): selecting a slot takes no block.
    pliSkillTreeItem::NameRoom nameRoom;
    setLabelWide(0, true, "XuiLabel_normal_center_top_enable",
                 pliSkillTreeItem::findPublicName(entry.item->getDefinition(), nameRoom));
    pgmGCoSkillTreeController* tree =
        pgmGCoSkillTreeController::getFromActor(stateInGameFightSkillBindControlledCharacter());
    const pliSkill* skill = tree ? tree->getSkillOfItem(entry.item) : nullptr;
    const char* key = nullptr;
    const char* visual = "XuiLabel_normal_center_center_enable";
    int32_t value = 0;
    // Label 1 has three outcomes: the concentration cost for a skill that uses no item, the count
    // left for one that consumes an item, and nothing when the skill is not found, since key then
    // stays null.
    if (entry.itemUse == USES_NO_ITEM && skill && skill->skillParameters.get())
    {
        key = "#GUI_ACTIVE_PAUSE_CONCENTRATION_COST";
        value = CommonCore::truncateToInt32(skill->getParameters().concentrationCost);
    }
    else if (entry.itemUse == CONSUMES_ITEM && skill)
    {
        const char* itemId = itemOfSkill(skill);
        const pgmGCoInventory* inventory = partyInventory();
        value = inventory ? inventory->getItemCount(pgmItemKey(itemId)) : 0;
        const pliItemDesc* item = pliItemLibrary::findItem(itemId);
        // An item the library does not know is described as ammunition. With a count of 0 it gets
        // the "no ammo" text in the invalid style, with 5 the "ammo left" text.
        const bool ammunition = !item || item->itemType == pliELibItemType_AMMO;
        if (value != 0)
            key = ammunition ? "#GUI_ACTIVE_PAUSE_AMMO_LEFT" : "#GUI_ACTIVE_PAUSE_ITEM_QUANTITY";
        else
        {
            key = ammunition ? "#GUI_ACTIVE_PAUSE_NO_AMMO" : "#GUI_ACTIVE_PAUSE_ITEM_NONE";
            visual = "XuiLabel_normal_center_center_invalid_enable";
        }
    }
    if (key)
    {
        bool found = false;
        char16_t number[16];
        // 16 characters hold any 32-bit value: the longest, -2147483648, takes 11 and the
        // terminator one more.
        CommonCore::zdUniString::formatInt(number, 16, value);
        const char16_t* values[] = {number};
        puiComposedText text;
        puiComposeValueTags(text, puiHostText(key, found), values, 1);
        setLabelWide(1, true, visual, text.shown());
    }
    // Asks the tree for the real binding instead of shownShortcutOf, whose search stops at the
    // third shortcut on a pad.
    const int32_t shortcut = tree ? tree->findBindSlot(entry.item) : kNoShortcut;
    // Only the keys the wheel binds are shown; the attack and roll slots
    // have keys of their own.
    if (shortcut >= kStateInGameFightSkillBindFirstShortcut && shortcut <= kLastShortcut)
        showBoundKeys(shortcut);
}

// Label 2 names the key that holds the item, its key centred under the text.
void puiStateInGameFightSkillBind::showBoundKeys(int32_t shortcut)
{
    setLabel(2, true, "XuiLabel_active_pause_attr", "#GUI_ACTIVE_PAUSE_BOUND_KEYS");
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle label = m_controls[kFirstLabel + 2].getHandle();
    const Zendel::zdiGuiHandle keys = service->findControlDeep("scn_controls_plat", service->getContentControl(label));
    if (!keys)
        return;
    if (puiIsPcMouseMode())
    {
        char text[16];
        shortcutKeyText(shortcut, text, sizeof(text));
        service->setText(service->findControlDeep("ctl_button", keys), text, 0);
    }
    else
        for (int32_t pad = 0; pad < 3; ++pad)
            service->setVisible(service->findControlDeep(kPadControlImages[pad], keys),
                                shortcut == kStateInGameFightSkillBindFirstShortcut + pad);
    // The widths are measured after setLabel has put the text in place, because the position
    // depends on the width of the first text line.
    const float labelWidth = service->getRectWidth(label);
    const float textWidth = service->getTextLineWidth(label, 0);
    const float baseWidth = service->getBaseWidth(keys);
    float position[3] = {0.0f, 0.0f, 0.0f};
    // Read first so that only the horizontal position changes and the other two coordinates keep
    // their values.
    service->getPosition(keys, position);
    // Text and key are centred as one group, with half of the free width left to the right of the
    // key. For a label of 300, a text of 100 and a key of 40, the free width is 160, so the key
    // starts at 300 - 80 - 40 = 180.
    position[0] = labelWidth - (labelWidth - textWidth - baseWidth) * 0.5f - baseWidth;
    service->setPosition3(keys, position);
    const Zendel::zdiGuiHandle text = service->findControlDeep("lab_main_text", service->getContentControl(label));
    // Ends the text box 4 units before the key so that the two do not touch; in the example above
    // it becomes 176 wide.
    if (text)
        service->setSize(text, position[0] - 4.0f, service->getHeight(text));
}

void puiStateInGameFightSkillBind::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const gcoGameEvent* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        // Mouse and pad draw their keys with different controls, so both the slots and the
        // description are redone when the device changes. The message goes on to puiState in any
        // case.
        if (event->kind == 3 && event->code == kInputDeviceChanged)
        {
            refreshSlots();
            refreshDescription();
        }
    }
    puiState::onMessage(message);
}

void puiStateInGameFightSkillBind::load()
{
    // An item's conditions are gathered in the room kept here.
    m_conditions.reserve(kConditionRoom);
    puiStateActivePauseWheel::load();
}

void puiStateInGameFightSkillBind::startOpen()
{
    // Done before the base class opens the wheel, so that whatever it does on opening already
    // finds current entries.
    refreshSlots();
    puiStateActivePauseWheel::startOpen();
}

void puiStateInGameFightSkillBind::onControlActivated(int32_t controlId)
{
    // The base class sees each activation first. Slot controls have the ids 0 to kSlotCount - 1,
    // which also index m_entries; any other id ends at the check below.
    puiStateActivePauseWheel::onControlActivated(controlId);
    if (controlId < 0 || controlId >= kSlotCount)
        return;
    if (m_entries[controlId].available)
        useSlot(controlId);
    else
        errorFeedback(controlId);
}

void puiStateInGameFightSkillBind::useSlot(int32_t slot)
{
    pgmGCoSkillTreeController* tree =
        pgmGCoSkillTreeController::getFromActor(stateInGameFightSkillBindControlledCharacter());
    const pliSkill* skill = tree ? tree->getSkillOfItem(m_entries[slot].item) : nullptr;
    if (!skill)
        return;
    if (m_entries[slot].itemUse == CONSUMES_ITEM)
    {
        const pgmGCoInventory* inventory = partyInventory();
        // The slot's availability is not enough: it lets a count of 0 through, and the inventory
        // may have changed since the last refresh. The cost is therefore checked again just before
        // the launch.
        if (!inventory || inventory->checkItemCost(skill) != 0)
        {
            errorFeedback(slot);
            return;
        }
    }
    launch(skill);
}

void puiStateInGameFightSkillBind::launch(const pliSkill* skill)
{
    pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(stateInGameFightSkillBindControlledCharacter());
    if (!skills)
        return;
    // The running skills must be stopped before the launch; the other way round, the new skill
    // would be stopped along with them.
    skills->stopAllSkills(kSkillCancel);
    skills->launchSkillAtBestTarget(skill, kWheelLaunchFlags);
    // The pause state learns of the launch through a posted message, so the wheel needs no pointer
    // to it.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(kPauseId, kSkillLaunchedMessage, 0, 0, 0);
    puiPlayUISound("ui_ingame_active_pause_valid");
}

void puiStateInGameFightSkillBind::errorFeedback(int32_t slot)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimationLooped(m_controls[slot].getHandle(), "ErrorFocus", 1.0f);
    puiPlayUISound("ui_ingame_error");
}

void puiStateInGameFightSkillBind::bind(int32_t slot, int32_t shortcut)
{
    pgmGCoSkillTreeController* tree =
        pgmGCoSkillTreeController::getFromActor(stateInGameFightSkillBindControlledCharacter());
    if (!tree || slot < 0 || slot >= kSlotCount || !m_entries[slot].item)
        return;
    puiPlayUISound("ui_ingame_active_pause_bind");
    // The old binding is cleared first, so an item moves instead of sitting on two keys: held on 5
    // and bound to 6, it leaves 5 empty. If both are the same shortcut, it is cleared and set
    // again, so pressing the key twice does not unbind the item.
    const int32_t held = tree->findBindSlot(m_entries[slot].item);
    if (held != kNoShortcut)
        tree->setSkillBind(held, nullptr);
    tree->setSkillBind(shortcut, m_entries[slot].item);
}

void puiStateInGameFightSkillBind::onInput(const gcoFrameData* frame)
{
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (m_selection >= 0 && m_selection < kSlotCount && input)
    {
        // The first pressed key in index order wins, so there is at most one binding per frame.
        // Index 0 is input 87 and gives shortcut 4; index 9 is input 96 and gives 13.
        int32_t shortcut = kNoShortcut;
        for (int32_t key = 0; key < kBindKeyCount && shortcut == kNoShortcut; ++key)
            if (input->isKeyPressed(kMenuBind1 + key))
                shortcut = kStateInGameFightSkillBindFirstShortcut + key;
        if (shortcut != kNoShortcut)
        {
            if (m_entries[m_selection].available)
            {
                // Both refreshes are needed: the slots show the digit or image of the new key, and
                // the description names it in label 2.
                bind(m_selection, shortcut);
                refreshSlots();
                refreshDescription();
            }
            else
                errorFeedback(m_selection);
        }
        // Goes through onControlActivated, so the validate key meets the same availability check
        // as an activated control.
        if (input->isKeyPressed(kStateInGameFightSkillBindMenuValidate))
            onControlActivated(m_selection);
    }
    // Reached without a selection or an input service too, so the wheel's own input handling does
    // not depend on the keys above.
    puiStateActivePauseWheel::onInput(frame);
}

bool puiStateInGameFightSkillBind::isPointOverWheel(float x, float y)
{
    // The wheel, its description and the footer count as one area; a point in a gap between them
    // is outside.
    return isPointInControl(x, y, "scn_wheel") || isPointInControl(x, y, "scn_desc") ||
           isPointInControl(x, y, "scn_footer");
}
} // namespace ZendelGame
