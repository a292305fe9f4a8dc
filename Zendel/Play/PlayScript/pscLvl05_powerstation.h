#pragma once
// pscLvl05_powerstation: the script of the power station: its alarm
// ambience follows the quest element "sound_lvl05_alarm".

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl05_powerstation : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    static constexpr const char* kAlarmElement = "sound_lvl05_alarm";
    static constexpr const char* kAlarmOn = "lvl05_amb_alarm_on.pgz";
    static constexpr const char* kAlarmOff = "lvl05_amb_alarm_off.pgz";

    // The alarm of the element's present state, then the base activation.
    void activate(Zendel::zdiWorld* world) override;
    // The base; then the alarm files join the level's resources (2, 3) and
    // the alarm follows the element's changes.
    void onGameEvent(const gcoGameEvent* event) override;

    // Plays the alarm-on ambience for an active state, else the alarm-off.
    static void playAlarm(int32_t questState);
};
} // namespace ZendelGame
