/*
 * Fills an item panel with a name, attribute rows marked as better or worse than a second item,
 * and icons for the equipment slot and craft slots. Loading looks up the name label and the row
 * controls once, and show() then writes through those stored handles, so load() has to come first.
 * show() pairs the lines of the two descriptions, hands each pair to setAttributeRow(), hides the
 * rows left over and ends with showItemIcons(). The text strings and the neutral line are members
 * reused from row to row, so they hold only the row being written.
 */
#include "Play/PlayGUI/puiStateInventoryEquipInfos.h"

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiItemDescription.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInventoryEquipInfos::s_classDefinition;
const char* puiStateInventoryEquipInfos::getRegisteredName() { return "puiStateInventoryEquipInfos"; }
// The initializer runs for its side effect, registering the class as abstract under its puiState
// parent during static initialization; the bool itself is never read.
[[maybe_unused]] static const bool s_registeredPuiStateInventoryEquipInfos =
    puiStateInventoryEquipInfos::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                                sizeof(puiStateInventoryEquipInfos),
                                                                &puiStateInventoryEquipInfos::getRegisteredName);

namespace
{
// Only the first value of a line takes part in the comparison, and a line without values counts as
// 0.
float firstValue(const pliDescriptionLineResult& line)
{
    const CommonCore::zdVector<pliDescriptionValueResult>& values = line.getValues();
    return values.getCount() > 0 ? values[0].m_value : 0.0f;
}

void lineTexts(const pliDescriptionLineResult& line, CommonCore::zdUniString& text, CommonCore::zdUniString& value)
{
    // Emptied in place: the row's texts keep their room for the next line.
    text.clear();
    value.clear();
    line.formatText(text);
    line.formatMainValueText(value);
}

// The character whose conditions decide which craft slots show: the
// controlled party member.
gcoGameActor* stateInventoryEquipInfosCraftCharacter()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState)
        return nullptr;
    return gameState->getControlledCharacter();
}
} // namespace

puiStateInventoryEquipInfos::puiStateInventoryEquipInfos(const char* name, int32_t id) : puiState(name, id) {}

void puiStateInventoryEquipInfos::load()
{
    // The rows' texts keep this room from here on.
    m_rowText.reserve(kTextRoom);
    m_rowValue.reserve(kTextRoom);
    m_neutralLine.reserveValues(puiItemDescription::kValueRoom);
    setFocusController(&m_focus);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && m_scene)
    {
        m_nameLabel = guiControlItem(service->findControl("lab_inventory_choice_name", m_scene));
        char name[] = "ctrl_inventory_choice_attributesX";
        for (int32_t i = 0; i < kRowCount; ++i)
        {
            // sizeof counts the terminating zero, so this index is the trailing X: row 3 looks up
            // "ctrl_inventory_choice_attributes3". A single character is replaced, so the scheme
            // holds for at most ten rows.
            name[sizeof(name) - 2] = static_cast<char>('0' + i);
            m_attributeRows[i] = guiControlItem(service->findControl(name, m_scene));
        }
    }
    guiState::load();
}

void puiStateInventoryEquipInfos::startOpen()
{
    guiState::startOpen();
    setSceneInt(true);
}

// Nothing is waited for here: the first update already moves to the next phase.
void puiStateInventoryEquipInfos::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInventoryEquipInfos::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateInventoryEquipInfos::startClose() { puiState::startClose(); }

void puiStateInventoryEquipInfos::updateClosing(const gcoFrameData*)
{
    // The scene flag set in startOpen() stays on through startClose() and drops here, just before
    // the phase advances.
    setSceneInt(false);
    nextTransitionPhase();
}

// Describes d, compared with c when given. Rows follow the order of c, then come the lines only d
// has. With c holding A=5 and B=3 and d holding A=7 and C=2, A shows 7 against 5 (bonus), B shows
// its neutral value against 3, and C shows 2 against 0 (bonus). When the rows run out, the
// remaining lines are dropped, those only d has going first.
void puiStateInventoryEquipInfos::show(const puiItemDescription& d, const puiItemDescription* c)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    service->setTextWide(m_nameLabel.getHandle(), d.name.c_str() ? d.name.c_str() : u"");
    int32_t row = 0;
    // Marks the lines of d already paired, so that none is matched twice or listed again by the
    // second loop.
    bool used[puiItemDescription::kLineCount] = {};
    CommonCore::zdUniString& text = m_rowText;
    CommonCore::zdUniString& value = m_rowValue;
    if (c)
        for (int32_t j = 0; j < puiItemDescription::kLineCount && row < kRowCount; ++j)
        {
            const pliDescriptionLineResult& theirs = c->lines[j];
            // Lines with any flag set take no row, on either side.
            if (theirs.getFlags() != 0)
                continue;
            int32_t match = -1;
            for (int32_t i = 0; i < puiItemDescription::kLineCount && match < 0; ++i)
                if (!used[i] && d.lines[i].getFlags() == 0 && d.lines[i].getLine() == theirs.getLine())
                    match = i;
            if (match >= 0)
            {
                used[match] = true;
                lineTexts(d.lines[match], text, value);
                setAttributeRow(row, text.c_str(), value.c_str(), firstValue(d.lines[match]), firstValue(theirs));
            }
            else
            {
                // A line only the compared item has, from its neutral value.
                m_neutralLine.assignAsNeutral(theirs);
                value.clear();
                m_neutralLine.formatMainValueText(value);
                // The label is formatted from the compared item's line, while the value shown
                // beside it is the neutral one.
                text.clear();
                theirs.formatText(text);
                setAttributeRow(row, text.c_str(), value.c_str(), firstValue(m_neutralLine), firstValue(theirs));
            }
            ++row;
        }
    for (int32_t i = 0; i < puiItemDescription::kLineCount && row < kRowCount; ++i)
    {
        if (used[i] || d.lines[i].getFlags() != 0)
            continue;
        const float v = firstValue(d.lines[i]);
        lineTexts(d.lines[i], text, value);
        // Without a compared item the value is measured against itself, so neither the bonus nor
        // the malus mark shows.
        setAttributeRow(row++, text.c_str(), value.c_str(), v, c ? 0.0f : v);
    }
    // Rows keep their content between calls, so the unused ones must be hidden or lines of the
    // item shown before would remain.
    for (; row < kRowCount; ++row)
        service->setVisible(m_attributeRows[row].getHandle(), false);
    showItemIcons(d);
}

void puiStateInventoryEquipInfos::showItemIcons(const puiItemDescription& d)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    // Another item than equipment leaves the two icons as they were and
    // shows no craft slot.
    const pliEquipmentItemDesc* equipment = pliEquipmentItemDesc::fromItem(d.itemId.getPart(0));
    if (equipment)
    {
        const int32_t slot = static_cast<int32_t>(equipment->slot);
        service->setVisible(service->findControl("img_weapon", m_scene), slot == pliLibEEquipmentSlot_WEA_MAIN);
        service->setVisible(service->findControl("img_armor", m_scene), slot == pliLibEEquipmentSlot_BOD);
    }
    puiComposedText icons;
    if (equipment)
        puiAppendCraftSlotIcons(d.itemId, stateInventoryEquipInfosCraftCharacter(), icons);
    // For an item that is not equipment, or has no icons to show, the text stays empty, which
    // hides the craft slot scene.
    service->setVisible(service->findControl("scn_craft_slots", m_scene), icons.len() > 0);
    service->setTextWide(service->findControl("lab_craft_slots", m_scene), icons.shown());
}

// Both comparisons are strict, so equal values get the plain style and no mark. The numbers decide
// only the marks and the style; the displayed text arrives already formatted.
void puiStateInventoryEquipInfos::setAttributeRow(int32_t row, const char16_t* text, const char16_t* valueText,
                                                  float value, float compared)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || row < 0 || row >= kRowCount)
        return;
    const Zendel::zdiGuiHandle control = m_attributeRows[row].getHandle();
    service->setVisible(control, true);
    service->setTextWide(control, text ? text : u"");
    // The value label and the marks have the same names in every row, so they are searched under
    // this row's content rather than the whole scene.
    const Zendel::zdiGuiHandle content = service->getContentControl(control);
    const Zendel::zdiGuiHandle valueLabel = service->findControl("lab_value_text", content);
    service->setTextWide(valueLabel, valueText ? valueText : u"");
    const bool bonus = value > compared;
    const bool malus = value < compared;
    service->setVisible(service->findControl("img_bonus", content), bonus);
    service->setVisible(service->findControl("img_malus", content), malus);
    service->setVisual(valueLabel, bonus   ? "XuiLabel_normal_right_top_bonus_enable"
                                   : malus ? "XuiLabel_normal_right_top_malus_enable"
                                           : "XuiLabel_normal_right_top_enable");
}
} // namespace ZendelGame
