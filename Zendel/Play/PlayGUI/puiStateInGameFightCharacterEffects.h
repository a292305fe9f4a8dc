#pragma once
// puiStateInGameFightCharacterEffects: the status icons of the fight
// display's character (id 81). Four harmful effects have an icon; up to five
// running ones are shown, packed in the order they appeared: an effect that
// ends frees its slot and the later icons move down.

#include "Play/PlayGUI/puiStateInGameFightPanel.h"

namespace ZendelGame
{
class pgmGCoEffectController;
struct pliEffectLibraryEntry;

class puiStateInGameFightCharacterEffects : public puiStateInGameFightPanel
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 81;
    static constexpr int32_t kSlotCount = 5;
    static constexpr int32_t kKnownEffectCount = 4;

    explicit puiStateInGameFightCharacterEffects(const char* tag);

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    // The effect entry shown in an icon slot, or null.
    const pliEffectLibraryEntry* getShown(int32_t slot) const
    {
        return slot >= 0 && slot < kSlotCount ? m_shown[slot] : nullptr;
    }

private:
    void hideIcons(int32_t from);

    const pliEffectLibraryEntry* m_shown[kSlotCount] = {};
    Zendel::zdiGuiHandle m_icons[kSlotCount] = {};
};
} // namespace ZendelGame
