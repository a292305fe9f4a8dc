#pragma once
// puiStateInventoryEquipInfos: the item panel of the inventory, trade and
// craft screens. It shows one item description (name and up to seven
// attribute rows), optionally compared line by line with a second one (the
// item worn in the same slot): a higher value is marked as a bonus, a lower
// one as a malus, and a line only the compared item has is shown from its
// neutral value. It also shows the weapon or armour icon of the item and
// one icon per craft slot (filled when the item holds an upgrade for it).
// It has no scene file: its owner gives it a control of its own scene.

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"

namespace ZendelGame
{
struct puiItemDescription;

class puiStateInventoryEquipInfos : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kRowCount = 7;
    // Units of a row's text and value kept from the screen's load.
    static constexpr uint32_t kTextRoom = 256;

    puiStateInventoryEquipInfos(const char* name, int32_t id);

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData*) override {}
    void onControlActivated(int32_t) override {}

    void show(const puiItemDescription& description, const puiItemDescription* compared);
    void setAttributeRow(int32_t row, const char16_t* text, const char16_t* valueText, float value, float compared);

private:
    void showItemIcons(const puiItemDescription& description);

    puiListFocusController m_focus;
    guiControlItem m_nameLabel;
    guiControlItem m_attributeRows[kRowCount];
    // A row's texts, kept so that the rows shown next reuse their room.
    CommonCore::zdUniString m_rowText;
    CommonCore::zdUniString m_rowValue;
    // A line only the compared item has, from its neutral value.
    pliDescriptionLineResult m_neutralLine;
};
} // namespace ZendelGame
