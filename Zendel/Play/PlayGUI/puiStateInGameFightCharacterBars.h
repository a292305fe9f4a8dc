#pragma once
// puiStateInGameFightCharacterBars: the life, concentration and experience
// bars of the fight display's character (id 80). Life and concentration
// keep a trail: after a loss the bar's second value stays where it was for
// 0.6 seconds, then falls at 75 percent a second down to the value; a gain
// takes it up at once. The experience bar previews the experience gained and
// not yet banked, and a "+N" label announces it 0.4 seconds after it
// changed. A level-up shows a button (message 78) until the skill-tree page
// opens (message 79) or the bars close.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiStateInGameFightPanel.h"

namespace ZendelGame
{
class puiStateInGameFightCharacterBars : public puiStateInGameFightPanel
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 80;
    static constexpr int32_t kShowLevelUp = 78;
    static constexpr int32_t kHideLevelUp = 79;
    // Seconds a trail waits after a loss, and the percent a second it falls.
    static constexpr double kTrailDelay = 0.6;
    static constexpr float kTrailSpeed = 75.0f;
    static constexpr float kGainTimer = 1.4f;
    static constexpr float kGainDelay = 0.4f;

    explicit puiStateInGameFightCharacterBars(const char* tag);

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    void showLevelUp(bool on);
    void refreshLevelUpHint();

    float getLifeTrail() const { return m_lifeTrail; }
    float getConcentrationTrail() const { return m_concentrationTrail; }
    bool isLevelUpShown() const { return m_levelUpShown; }
    bool isLevelUpPending() const { return m_levelUpPending; }
    float getGainTimer() const { return m_gainTimer; }

private:
    void handleMessage(const guiMessage& message);
    // The trail rule shared by life and concentration.
    static void updateTrail(float percent, float& trail, float& last, double& lastDecrease, const gcoFrameData* frame);

    guiControlItem m_life;
    guiControlItem m_experience;
    guiControlItem m_concentration;
    Zendel::zdiGuiHandle m_lifeLabel = 0;
    Zendel::zdiGuiHandle m_concentrationLabel = 0;
    Zendel::zdiGuiHandle m_experienceLabel = 0;
    Zendel::zdiGuiHandle m_experienceLabelScene = 0;
    float m_lifeTrail = -1.0f;
    float m_lastLife = -1.0f;
    double m_lastLifeDecrease = -1.0;
    float m_concentrationTrail = -1.0f;
    float m_lastConcentration = -1.0f;
    double m_lastConcentrationDecrease = -1.0;
    int32_t m_lastPending = -1;
    float m_gainTimer = kGainTimer;
    bool m_levelUpShown = false;
    bool m_levelUpPending = false;
};
} // namespace ZendelGame
