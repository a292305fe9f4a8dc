#pragma once
// puiStateInGameFight: the fight display (id 77), part of the in-game
// overlay. It stays open for the whole exploration and animates itself in
// when a fight needs it (a party member fighting, wounded or using a skill,
// or the tactical pause) and out 3 seconds after the last frame that needed
// it. It holds the character panel (78), the fight information (84) and
// the floating combat texts (83), and raises the low-life alarm while
// the controlled character has less than a quarter of its life.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInGameFightCharacter;
class puiStateInGameFightDamageInfo;
class puiStateInGameFightInfo;

class puiStateInGameFight : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 77;
    static constexpr const char* kSceneFile = "gui_ingame_fight.gui";
    // Seconds the display stays after the last frame that needed it.
    static constexpr float kEndDelay = 3.0f;
    // Percent of life under which the alarm runs.
    static constexpr float kLowLife = 25.0f;
    static constexpr int32_t kLowLifeMixerState = 5;

    enum Phase : int32_t
    {
        PHASE_IDLE = 0,
        PHASE_STARTING = 1,
        PHASE_SHOWN = 2,
        PHASE_ENDING_DELAY = 3,
        PHASE_ENDING = 4,
    };

    puiStateInGameFight();

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    // Whether the display must be visible: the tactical pause, else (outside
    // a crossing cutscene) a party member using a skill other than crossing
    // or finishing off, wounded (when checkLife), or engaged in the fight.
    bool isFightDisplayNeeded(bool checkLife) const;
    void setLowLifeAlarm(bool on);

    int32_t getFightPhase() const { return m_phase; }
    bool isLowLife() const { return m_lowLife; }
    float getEndDelay() const { return m_endDelay; }
    puiStateInGameFightCharacter* getCharacterPanel() const { return m_character; }
    puiStateInGameFightInfo* getFightInfo() const { return m_info; }
    puiStateInGameFightDamageInfo* getDamageInfo() const { return m_damage; }

private:
    void switchAlarmOff();
    void playOnScene(const char* animation);

    Zendel::zdiGuiHandle m_fightScene = 0;
    Zendel::zdiGuiHandle m_lifeFrame = 0;
    puiStateInGameFightCharacter* m_character = nullptr;
    puiStateInGameFightInfo* m_info = nullptr;
    puiStateInGameFightDamageInfo* m_damage = nullptr;
    int32_t m_phase = PHASE_IDLE;
    float m_endDelay = 0.0f;
    bool m_lowLife = false;
    uint32_t m_lowLifeSound = 0;
};
} // namespace ZendelGame
