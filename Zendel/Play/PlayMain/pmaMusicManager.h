#pragma once
// The music manager: picks the music the host plays from the music library
// as the game goes: a level's start, a script's cue, dialogues and cutscenes,
// squad fights with their win jingle, and the game over. It also remembers
// the music last started, so that the game state can save and resume it.
//
// A singleton of the game data object (registered name "MusicManager").

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
struct gcoGameEvent;
struct pliMusic;

class pmaMusicManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaMusicManager)

public:
    // Frames a win jingle plays before the exploration music starts over it.
    static constexpr int32_t kWinJingleFrames = 5;
    // Outcomes of endSquadFightMusic: 1 won; 2 and 3 end the fight music
    // without a change of music.
    enum : int32_t
    {
        kOutcomeWon = 1,
    };

    pmaMusicManager() = default;

    bool copyInto(gcoGameObject* target) const override;

    // A level event {2, 8} stops the music; the dialogue events {5, 17} and
    // {5, 18} play the sentence music of the player's line; {5, 28} ends the
    // squad fight music with the event's third word as the outcome.
    void onGameEvent(const gcoGameEvent* event) override;
    // The frame's music pass: ends the squad fight music once the fight
    // manager's fight is over, and starts a pending music when its frames run
    // out.
    virtual void update(const gcoFrameData* frameData);

    // Starts a music entry: `clear` stops the music first (and forgets the
    // current one); a bank and a sound start it. The current music is left
    // as it is.
    void playMusic(const pliMusic* music);
    // A non-null entry that clears or names a bank and a sound.
    static bool isPlayable(const pliMusic* music);
    // Stops the music and forgets the current, fight and pending ones.
    void clearCurrentMusic();
    // Starts a saved music again (both texts must be given) as the current one.
    void resumeMusic(const char* bank, const char* musicId);
    // Starts the world's level start music; false only for a null world.
    bool startLevelMusic(Zendel::zdiWorld* world);
    // A cue by name: a squad cue's music (not kept as current), else a
    // generic cue's music.
    void playLevelMusic(Zendel::zdiWorld* world, const char* cueName);
    // The dialogue cue of a dialogue (its name without the first character).
    void onDialogStart(Zendel::zdiWorld* world, const char* dialogName);
    void onDialogEnd(Zendel::zdiWorld* world, const char* dialogName);
    // The cutscene cue of a cutscene file (its name without the extension).
    void onCutsceneStart(Zendel::zdiWorld* world, const char* cutsceneFileName);
    void onCutsceneEnd(Zendel::zdiWorld* world, const char* cutsceneFileName);
    // A squad engages: the fight mix, and the squad's fight music unless a
    // squad fight already plays.
    void startSquadFightMusic(Zendel::zdiWorld* world, const char* squadName);
    // The squad fight ends with an outcome: won (1) may sound the win jingle
    // before the exploration music; 2 and 3 change no music.
    void endSquadFightMusic(Zendel::zdiWorld* world, int32_t outcome);
    // Stops the music, switches to the game-over mix and plays its sound.
    void playGameOver();
    // The music to save: the pending one, else the current one, else two
    // empty texts.
    void getCurrentMusic(CommonCore::zdString& bank, CommonCore::zdString& musicId) const;
    // The world's level start music; the outputs stay as they are when the
    // level has none.
    void getCurrentMusicOfWorld(Zendel::zdiWorld* world, CommonCore::zdString& bank,
                                CommonCore::zdString& musicId) const;

    const CommonCore::zdString& getCurrentBank() const { return m_currentBank; }
    const CommonCore::zdString& getCurrentMusicId() const { return m_currentMusicId; }
    const CommonCore::zdString& getFightSquad() const { return m_fightSquad; }
    const CommonCore::zdString& getPlayedSquadCue() const { return m_playedSquadCue; }
    const pliMusic* getPendingMusic() const { return m_pendingMusic; }
    int32_t getPendingCountdown() const { return m_pendingCountdown; }

private:
    // Keeps the entry's bank and sound as the current music, then starts it.
    void storeAndPlay(const pliMusic* music);
    void emptyCurrent();
    // Room in the kept names for the longest names of the world's level.
    void makeNameRoom(Zendel::zdiWorld* world);
    void dropPending();

    CommonCore::zdString m_currentBank;
    CommonCore::zdString m_currentMusicId;
    CommonCore::zdString m_fightSquad;
    CommonCore::zdString m_playedSquadCue;
    // A definition of the loaded music library; null when none waits.
    const pliMusic* m_pendingMusic = nullptr;
    int32_t m_pendingCountdown = 0;
};
} // namespace ZendelGame
