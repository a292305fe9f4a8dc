#pragma once
// The stand-in host's music and sounds, on the host's virtual clock: what
// the game asked for is recorded in order with the time, and what is heard at
// the current time can be asked.
//
// A music plays until another replaces it or it is stopped; with a length
// (setLength) it ends by itself after that many seconds (a jingle). A
// transition value t above 0 makes the change a cross-fade of t seconds: the
// new music rises from silence while the ones playing fall to it; t of 0 or
// less cuts. Stopping cuts. A sound plays for its length (0: an instant).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
class SoundService
{
public:
    explicit SoundService(const double& clock) : m_clock(clock) {}

    // The length in seconds of a music or sound event of a bank; 0 (the
    // default) loops a music and makes a sound an instant.
    void setLength(const std::string& bank, const std::string& event, double seconds);
    // A looping event plays until it is stopped.
    void setLooping(const std::string& bank, const std::string& event, bool looping);
    // Whether setLength or setLooping named the event, and its length.
    bool hasEvent(const char* bank, const char* event) const;
    // The game asked whether a bank has an event (the host prepares what it
    // is asked about): recorded in order as "<bank>:<event>".
    bool askEvent(const char* bank, const char* event);
    const std::vector<std::string>& eventsAsked() const { return m_asked; }
    double eventLength(const char* bank, const char* event) const { return length(text(bank), text(event)); }
    bool isLooping(const char* bank, const char* event) const;

    struct MusicCall
    {
        enum Kind
        {
            Play,
            Stop
        } kind;
        double time;
        std::string bank;
        std::string id;
        int32_t transition;
    };
    const std::vector<MusicCall>& musicCalls() const { return m_calls; }
    void clearMusicCalls() { m_calls.clear(); }

    struct Sound
    {
        double time;
        uint32_t handle;
        uint32_t emitter;
        std::string bank;
        std::string event;
        uint32_t flags;
        double stopped = -1.0;   // the time stopSound cut it, negative while not cut
        uint32_t node = 0;       // the scene node it follows (playSoundOnNode)
        double activated = -1.0; // when activateSound started it, negative while waiting
        bool waits = false;      // made by playSoundOnNode: silent until activated
        bool released = false;   // handed back to the host by releaseSound
    };
    const std::vector<Sound>& sounds() const { return m_sounds; }
    bool isSoundPlaying(uint32_t handle) const;

    // The musics heard now, oldest first, with their gain (0 to 1).
    struct Heard
    {
        std::string bank;
        std::string id;
        float gain;
    };
    std::vector<Heard> musicNow() const;
    // The id of the loudest music heard now; empty in silence.
    std::string currentMusic() const;

    // --- what the host interface forwards
    void playMusic(const char* bank, const char* musicId, int32_t transition);
    void stopMusic();
    uint32_t playSound(uint32_t emitter, const char* bank, const char* event, uint32_t flags);
    void stopSound(uint32_t handle);
    // A sound that follows a scene node and waits for activateSound.
    uint32_t playSoundOnNode(uint32_t emitter, const char* bank, const char* event, uint32_t node);
    void activateSound(uint32_t handle);
    void releaseSound(uint32_t handle);
    // The recorded sound of a handle, null when none.
    const Sound* findSound(uint32_t handle) const;
    // A sound's info for lip sync is its handle, once its first frame is
    // past (the host knows a sound one frame after it started).
    bool soundInfo(uint32_t handle, uint32_t* info) const;

private:
    struct Track
    {
        std::string bank;
        std::string id;
        double start;
        double fadeIn;       // seconds of rise
        double end;          // when it stops being heard (infinite while looping)
        double fadeOutStart; // infinite unless fading
    };
    double length(const std::string& bank, const std::string& event) const;
    static std::string text(const char* value) { return value ? value : ""; }
    float gain(const Track& track, double now) const;

    const double& m_clock;
    std::map<std::pair<std::string, std::string>, double> m_lengths;
    std::map<std::pair<std::string, std::string>, bool> m_looping;
    std::vector<MusicCall> m_calls;
    std::vector<Track> m_tracks;
    std::vector<Sound> m_sounds;
    std::vector<std::string> m_asked;
    uint32_t m_nextHandle = 1;
};
} // namespace ZendelHost
