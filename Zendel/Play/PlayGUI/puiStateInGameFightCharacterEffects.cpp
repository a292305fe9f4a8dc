/*
 * Shows icons for the effects of a fixed list that are running on the character. m_shown is an
 * ordered list of library entries whose index is the slot, and m_icons holds the matching controls
 * found in load(). At each frame updateOpen() drops the effects that have ended, appends those
 * that have started, and hides the slots left over. An icon therefore moves only when one before
 * it goes away.
 */
#include "Play/PlayGUI/puiStateInGameFightCharacterEffects.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Effects/pgmEffectFilterByInfo.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameFightCharacterEffects::s_classDefinition;
const char* puiStateInGameFightCharacterEffects::getRegisteredName() { return "puiStateInGameFightCharacterEffects"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameFightCharacterEffects =
    puiStateInGameFightCharacterEffects::s_classDefinition.initAbstract(
        &puiStateInGameFightPanel::s_classDefinition, sizeof(puiStateInGameFightCharacterEffects),
        &puiStateInGameFightCharacterEffects::getRegisteredName);

namespace
{
// The effects that have an icon, and their icons (the names are the data's).
constexpr const char* kEffectNames[puiStateInGameFightCharacterEffects::kKnownEffectCount] = {
    "effect_skill_bleeding", "effect_skill_blind", "effect_skill_deasese", "effect_skill_stun"};
// Paired with kEffectNames by index, so an effect added or moved in one list needs the same change
// in the other.
constexpr const char* kIconFiles[puiStateInGameFightCharacterEffects::kKnownEffectCount] = {
    "img_ico_malus_bleeding.png", "img_ico_malus_blind.png", "img_ico_malus_desease.png", "img_ico_malus_stun.png"};

// How many running effects of the entry the controller holds, counted in
// place: the panel asks at every frame.
int32_t countRunning(pgmGCoEffectController& controller, const char* entryName)
{
    // A null name counts as not running, so an entry without a name is dropped from m_shown at the
    // next update.
    if (!entryName)
        return 0;
    return controller.countEffects(pgmEffectFilterByInfo(entryName, nullptr));
}
} // namespace

puiStateInGameFightCharacterEffects::puiStateInGameFightCharacterEffects(const char* tag)
    : puiStateInGameFightPanel("puiStateInGameFightCharacterEffects", kId, tag, "_effects")
{
}

void puiStateInGameFightCharacterEffects::load()
{
    loadPanelScene();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
    {
        char name[] = "img_fight_effectX";
        for (int32_t i = 0; i < kSlotCount; ++i)
        {
            // sizeof includes the closing null, so the index points at the final X. Only one digit
            // is written, so this naming works for at most ten slots.
            name[sizeof(name) - 2] = static_cast<char>('0' + i);
            m_icons[i] = service->findControlDeep(name, m_scene);
        }
    }
    guiState::load();
}

void puiStateInGameFightCharacterEffects::hideIcons(int32_t from)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        for (int32_t i = from; i < kSlotCount; ++i)
            service->setVisible(m_icons[i], false);
}

void puiStateInGameFightCharacterEffects::startOpen()
{
    guiState::startOpen();
    // Clears the icons left from the last opening; m_shown is kept, and updateOpen() checks it
    // against the running effects.
    hideIcons(0);
}

void puiStateInGameFightCharacterEffects::updateOpening(const gcoFrameData*)
{
    showScene(true);
    nextTransitionPhase();
}

void puiStateInGameFightCharacterEffects::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    pgmGAcCharacter* character = findCharacter();
    pgmGCoEffectController* controller = character ? gcoInstanceAs<pgmGCoEffectController>(character->findComponent(
                                                         &pgmGCoEffectController::s_classDefinition))
                                                   : nullptr;
    Zendel::zdiGuiService* service = guiGuiService();
    if (!controller || !service)
        return;

    // The shown effects still running keep their order, packed down.
    int32_t count = 0;
    // If the slots hold bleeding, blind and stun and blind ends, stun moves from slot 2 to slot 1
    // and count becomes 2. count never passes i, so packing in place overwrites no entry still to
    // be read.
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (m_shown[i] && countRunning(*controller, m_shown[i]->getName()) != 0)
            m_shown[count++] = m_shown[i];
    // Without this the moved stun entry would also remain in slot 2.
    for (int32_t i = count; i < kSlotCount; ++i)
        m_shown[i] = nullptr;

    for (int32_t k = 0; k < kKnownEffectCount; ++k)
    {
        const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry(kEffectNames[k]);
        if (!entry)
            continue;
        int32_t slot = -1;
        for (int32_t i = 0; i < count; ++i)
            if (m_shown[i] == entry)
                slot = i;
        // Listed effects were found running by the packing above, so only new ones are counted
        // here. When the slots are full a new effect is passed over and tried again at the next
        // frame.
        if (slot < 0)
        {
            if (count >= kSlotCount || countRunning(*controller, kEffectNames[k]) == 0)
                continue;
            slot = count++;
            m_shown[slot] = entry;
        }
        // Set at each frame because packing may have given the slot to another effect, whose image
        // must replace the old one.
        service->setImage(m_icons[slot], kIconFiles[k]);
        service->setVisible(m_icons[slot], true);
    }
    hideIcons(count);
}

void puiStateInGameFightCharacterEffects::startClose() { puiState::startClose(); }

void puiStateInGameFightCharacterEffects::updateClosing(const gcoFrameData*)
{
    showScene(false);
    nextTransitionPhase();
}

void puiStateInGameFightCharacterEffects::onClosed() { puiState::onClosed(); }
} // namespace ZendelGame
