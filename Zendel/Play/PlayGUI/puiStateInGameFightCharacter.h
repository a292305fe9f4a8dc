#pragma once
// puiStateInGameFightCharacter: the fight display's panel of one character
// (id 78), the container of its shortcut row (79), its bars (80) and its
// status icons (81). Opening it shows its scene and opens the three panels.

#include "Play/PlayGUI/puiStateInGameFightPanel.h"

namespace ZendelGame
{
class puiStateInGameFightCharacterActions;
class puiStateInGameFightCharacterBars;
class puiStateInGameFightCharacterEffects;

class puiStateInGameFightCharacter : public puiStateInGameFightPanel
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 78;

    explicit puiStateInGameFightCharacter(const char* tag);

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    puiStateInGameFightCharacterActions* getActions() const { return m_actions; }
    puiStateInGameFightCharacterBars* getBars() const { return m_bars; }
    puiStateInGameFightCharacterEffects* getEffects() const { return m_effects; }

private:
    puiStateInGameFightCharacterActions* m_actions = nullptr;
    puiStateInGameFightCharacterBars* m_bars = nullptr;
    puiStateInGameFightCharacterEffects* m_effects = nullptr;
};
} // namespace ZendelGame
