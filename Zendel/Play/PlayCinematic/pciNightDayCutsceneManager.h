#pragma once
// The night-and-day cutscene manager: a level lights itself through a day
// with ordinary cutscenes whose 60 seconds stand for 24 hours (cutscene time
// 0 is 06:00, 45 is midnight), one cutscene file per group of animated
// objects, listed by the world. The manager starts one looping player per
// listed file through the cinematic manager when the world is entered, and
// then drives those players every frame: their interpolation tracks apply
// every frame, their speed makes a day last `dayMinutes` real minutes, the
// current hour is read from them, and a requested hour moves them all. It
// keeps no list of its own: a player belongs to a listed file when the
// file name contains the player's cutscene name, and is found again every
// frame.
//
// Debug properties ("NightDay\..."): the clock (Time), a seek (Seek), the
// length of a day (Duration), Paused, DemoMode (a day in 20 seconds) and
// Reload (launches again for the last launched world).
//
// A singleton of the game data object (registered name "NightDayCutsceneManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gciGAcCutscenePlayer;

class pciNightDayCutsceneManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pciNightDayCutsceneManager)

public:
    // Cutscene seconds of a whole day, and what a demo day runs at.
    static constexpr float kDaySeconds = 60.0f;
    static constexpr float kDemoTimeScale = 3.0f;

    pciNightDayCutsceneManager() = default;

    // The frame's night-and-day pass, right after the cinematics: each
    // listed file's first player is driven, or, when the world asks for a
    // restart, every player of a listed file is stopped. A seek applies to
    // this update only. Nothing without a world.
    virtual void update(Zendel::zdiWorld* world);
    // Starts a looping player for each listed file that has none yet.
    void launch(Zendel::zdiWorld* world);

    // Level events of the world in parameter 0: 3 loads the listed files
    // into the resource context of parameter 3, 4 collects their keys'
    // resources into it, 7 (the world is entered) launches, 8 (it is left)
    // forgets it as the world to reload.
    void onGameEvent(const gcoGameEvent* event) override;

    // The player of the cinematic manager that belongs to the file, the
    // first in its list; null when none.
    static gciGAcCutscenePlayer* findPlayerOf(const char* fileName);

    // --- the day
    // Hours since 06:00, read from the last driven player.
    float getCurrentHour() const { return m_currentHour; }
    // The clock: the current hour from 06:00, 0 to 24.
    float getClockHour() const;
    // The clock hour (0 to 24) the players move to at the next update;
    // negative for none.
    float getSeekHour() const { return m_seekHour; }
    void setSeekHour(float hour) { m_seekHour = hour; }
    float getDayMinutes() const { return m_dayMinutes; }
    // Real minutes for a whole day; false (unchanged) for a length that is
    // not above zero, which would stop or reverse the day.
    bool setDayMinutes(float minutes);
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    bool isDemoMode() const { return m_demoMode; }
    void setDemoMode(bool demo) { m_demoMode = demo; }
    Zendel::zdiWorld* getLaunchedWorld() const { return m_launchedWorld; }
    // Launches again for the last launched world; nothing before a launch.
    void reload();

private:
    // Whether the player's cutscene is the one of the file.
    static bool belongsTo(const gciGAcCutscenePlayer& player, const char* fileName);
    void drive(gciGAcCutscenePlayer& player);

    float m_currentHour = 0.0f;
    float m_seekHour = -1.0f;
    float m_dayMinutes = 15.0f;
    bool m_paused = false;
    bool m_demoMode = false;
    Zendel::zdiWorld* m_launchedWorld = nullptr;
};
} // namespace ZendelGame
