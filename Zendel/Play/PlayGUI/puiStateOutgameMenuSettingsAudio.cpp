/*
 * Edits the four volumes through sliders that write directly into m_editedVolumes. startOpen()
 * loads that array from the settings manager and keeps a second copy. applySettings() sends the
 * edited array back to the manager, so the manager's own values change during editing and only the
 * second copy still holds the volumes from the opening.
 */
#include "Play/PlayGUI/puiStateOutgameMenuSettingsAudio.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiPercentageOption.h"
#include "Play/PlayGUI/puiSettingsSliderButtonsSlot.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuSettingsAudio::s_classDefinition;
const char* puiStateOutgameMenuSettingsAudio::getRegisteredName() { return "puiStateOutgameMenuSettingsAudio"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuSettingsAudio =
    puiStateOutgameMenuSettingsAudio::s_classDefinition.initAbstract(
        &puiStateOptions::s_classDefinition, sizeof(puiStateOutgameMenuSettingsAudio),
        &puiStateOutgameMenuSettingsAudio::getRegisteredName);

namespace
{
// The lines the screen reports for its options and rows.
constexpr uint32_t kStateOutgameMenuSettingsAudioOptionLine = 50;
constexpr uint32_t kStateOutgameMenuSettingsAudioRowLine = 51;

// Shares its index with the volume array: the constructor pairs entry i with m_editedVolumes[i],
// so the order here must match the order of the manager's volumes.
constexpr const char* kDescriptionKeys[puiStateOutgameMenuSettingsAudio::kRowCount] = {
    "#GUI_OUTGAME_MENU_SETTINGS_MASTER_DESC", "#GUI_OUTGAME_MENU_SETTINGS_SFX_DESC",
    "#GUI_OUTGAME_MENU_SETTINGS_MUSIC_DESC", "#GUI_OUTGAME_MENU_SETTINGS_DIALOGUE_DESC"};
} // namespace

puiStateOutgameMenuSettingsAudio::puiStateOutgameMenuSettingsAudio()
    : puiStateOptions("puiStateOutgameMenuSettingsAudio", kId, kRowCount, kHelpOptionsMenu)
{
    for (uint32_t i = 0; i < kRowCount; ++i)
        setSlot(i, CommonCore::create<puiSettingsSliderButtonsSlot>(
                       "PlayGUI\\puiStateOutgameMenuSettingsAudio", kStateOutgameMenuSettingsAudioRowLine,
                       CommonCore::create<puiPercentageOption>("PlayGUI\\puiStateOutgameMenuSettingsAudio",
                                                               kStateOutgameMenuSettingsAudioOptionLine,
                                                               &m_editedVolumes[i]),
                       kDescriptionKeys[i]));
}

void puiStateOutgameMenuSettingsAudio::load()
{
    if (!loadOwnScene(kSceneFile))
        return;
    // Row i is tied to slot control i, the same index that selects its volume and its description.
    for (uint32_t i = 0; i < kRowCount; ++i)
        bindRowToSlotControl(i, i);
    resetScreen();
    puiStateOptions::load();
    if (Zendel::zdiGuiService* service = guiGuiService())
        m_descriptionLabel.setHandle(service->findControlDeep("lab_outgame_menu_settings_description", m_scene));
    registerFooter(true);
}

// Takes the baseline before any slider can move. Without a manager the earlier baseline remains,
// which is zero for all volumes on a first opening. The edited copy is filled before the base
// class opens.
void puiStateOutgameMenuSettingsAudio::startOpen()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        std::memcpy(m_openedVolumes, manager->getSettings().volumes, sizeof(m_openedVolumes));
    std::memcpy(m_editedVolumes, m_openedVolumes, sizeof(m_editedVolumes));
    showSceneOpening();
    puiStateOptions::startOpen();
}

void puiStateOutgameMenuSettingsAudio::showDescription(int32_t row)
{
    // Negative means no focused row; the label then keeps its text.
    if (row >= 0)
        setValueDescription(m_descriptionLabel, getSlot(static_cast<uint32_t>(row)));
}

// Sends all four volumes together, even if only one slider has moved.
void puiStateOutgameMenuSettingsAudio::applySettings()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        manager->applyAudioVolumes(m_editedVolumes);
}

// Saving needs no step of its own, because applying already writes to the manager.
void puiStateOutgameMenuSettingsAudio::commitSettings() { applySettings(); }

void puiStateOutgameMenuSettingsAudio::resetToDefaults()
{
    // Taken by reference so that the array the sliders point to is changed. The manager learns of
    // it at the next applySettings().
    for (float& volume : m_editedVolumes)
        volume = 1.0f;
}

// Restores the edited copy only; applySettings() is what passes the restored volumes on.
void puiStateOutgameMenuSettingsAudio::revertSettings()
{
    std::memcpy(m_editedVolumes, m_openedVolumes, sizeof(m_editedVolumes));
}
} // namespace ZendelGame
