/*
 * Works out which music and sounds would be heard at the present moment of a clock that it only
 * reads; no audio is played. Requests store times in track and sound records, and queries compare
 * those times with the clock, so there is no update step to call. Starting or stopping music gives
 * older tracks an end, and gain turns a track's times into the loudness that musicNow and
 * currentMusic report. A music's length is fixed when it starts, while a sound's length and loop
 * flag are looked up again at each query.
 */
#include "hostSound.h"

#include <limits>

namespace ZendelHost
{
namespace
{
// Infinity lets the time comparisons work for endless tracks without a special case, since no
// clock value reaches it.
constexpr double kForever = std::numeric_limits<double>::infinity();

} // namespace

void SoundService::setLength(const std::string& bank, const std::string& event, double seconds)
{
    m_lengths[{bank, event}] = seconds;
}

double SoundService::length(const std::string& bank, const std::string& event) const
{
    const auto it = m_lengths.find({bank, event});
    return it == m_lengths.end() ? 0.0 : it->second;
}

// Rise and fall are multiplied, so a track replaced while still rising falls from its present
// level and does not jump to full. With start 10, a rise of 4 and a fall from 12 to 16, the gain
// at 13 is 0.75 * 0.75 = 0.5625.
float SoundService::gain(const Track& track, double now) const
{
    if (now < track.start || now >= track.end)
        return 0.0f;
    double value = 1.0;
    if (track.fadeIn > 0.0 && now < track.start + track.fadeIn)
        value = (now - track.start) / track.fadeIn;
    if (now >= track.fadeOutStart)
        value *= (track.end - now) / (track.end - track.fadeOutStart);
    return static_cast<float>(value);
}

void SoundService::playMusic(const char* bank, const char* musicId, int32_t transition)
{
    const double now = m_clock;
    m_calls.push_back({MusicCall::Play, now, text(bank), text(musicId), transition});
    const double fade = transition > 0 ? static_cast<double>(transition) : 0.0;
    for (Track& track : m_tracks)
    {
        if (track.end <= now || track.fadeOutStart <= now)
            continue;
        // Only a track that would outlast the fade is shortened. At time 10 with a fade of 4, one
        // ending at 30 now ends at 14, while one ending at 12 runs out by itself.
        if (fade > 0.0 && track.end > now + fade)
        {
            track.fadeOutStart = now;
            track.end = now + fade;
        }
        else if (fade <= 0.0)
            track.end = now;
    }
    const double seconds = length(text(bank), text(musicId));
    // Added after the loop, or the new music would be faded out along with the old.
    m_tracks.push_back({text(bank), text(musicId), now, fade, seconds > 0.0 ? now + seconds : kForever, kForever});
}

void SoundService::stopMusic()
{
    const double now = m_clock;
    m_calls.push_back({MusicCall::Stop, now, "", "", 0});
    for (Track& track : m_tracks)
        if (track.end > now)
            track.end = now;
}

uint32_t SoundService::playSound(uint32_t emitter, const char* bank, const char* event, uint32_t flags)
{
    const uint32_t handle = m_nextHandle++;
    m_sounds.push_back({m_clock, handle, emitter, text(bank), text(event), flags});
    return handle;
}

uint32_t SoundService::playSoundOnNode(uint32_t emitter, const char* bank, const char* event, uint32_t node)
{
    // playSound appends its record, so back() below is the sound just made.
    const uint32_t handle = playSound(emitter, bank, event, 0);
    m_sounds.back().node = node;
    m_sounds.back().waits = true;
    return handle;
}

const SoundService::Sound* SoundService::findSound(uint32_t handle) const
{
    for (const Sound& sound : m_sounds)
        if (sound.handle == handle)
            return &sound;
    return nullptr;
}

// Only the first activation counts, and a sound stopped while waiting stays silent.
void SoundService::activateSound(uint32_t handle)
{
    for (Sound& sound : m_sounds)
        if (sound.handle == handle && sound.activated < 0.0 && sound.stopped < 0.0)
            sound.activated = m_clock;
}

void SoundService::releaseSound(uint32_t handle)
{
    for (Sound& sound : m_sounds)
        if (sound.handle == handle)
            sound.released = true;
}

bool SoundService::isSoundPlaying(uint32_t handle) const
{
    for (const Sound& sound : m_sounds)
    {
        if (sound.handle != handle)
            continue;
        if (sound.stopped >= 0.0 && m_clock >= sound.stopped)
            return false;
        if (sound.waits && sound.activated < 0.0)
            return false;
        // A waiting sound's length runs from its activation: made at 5, activated at 8 and 2
        // seconds long, it plays until 10.
        const double start = sound.waits ? sound.activated : sound.time;
        return isLooping(sound.bank.c_str(), sound.event.c_str()) || m_clock < start + length(sound.bank, sound.event);
    }
    return false;
}

void SoundService::setLooping(const std::string& bank, const std::string& event, bool looping)
{
    m_looping[{bank, event}] = looping;
}

// An entry is enough, whatever its value, so setLooping with false also makes the event known.
bool SoundService::hasEvent(const char* bank, const char* event) const
{
    const std::pair<std::string, std::string> key{text(bank), text(event)};
    return m_lengths.count(key) != 0 || m_looping.count(key) != 0;
}

bool SoundService::askEvent(const char* bank, const char* event)
{
    m_asked.push_back(text(bank) + ":" + text(event));
    return hasEvent(bank, event);
}

bool SoundService::isLooping(const char* bank, const char* event) const
{
    const auto it = m_looping.find({text(bank), text(event)});
    return it != m_looping.end() && it->second;
}

// The first stop time is kept; later stops change nothing.
void SoundService::stopSound(uint32_t handle)
{
    for (Sound& sound : m_sounds)
    {
        if (sound.handle == handle && sound.stopped < 0.0)
            sound.stopped = m_clock;
    }
}

bool SoundService::soundInfo(uint32_t handle, uint32_t* info) const
{
    for (const Sound& sound : m_sounds)
    {
        if (sound.handle != handle || m_clock <= sound.time)
            continue;
        // The handle is written even for a sound that has ended, so the return value decides
        // whether it is playing.
        if (info)
            *info = handle;
        return isSoundPlaying(handle);
    }
    return false;
}

std::vector<SoundService::Heard> SoundService::musicNow() const
{
    std::vector<Heard> heard;
    for (const Track& track : m_tracks)
    {
        const float value = gain(track, m_clock);
        // A music that has just started a fade-in is heard at gain 0.
        if (value > 0.0f || (m_clock >= track.start && m_clock < track.end))
            heard.push_back({track.bank, track.id, value});
    }
    return heard;
}

std::string SoundService::currentMusic() const
{
    std::string id;
    float loudest = -1.0f;
    // Tracks come oldest first, so on equal gain the newer one wins, as halfway through a
    // cross-fade. Starting below 0 lets a lone music at gain 0 still be named.
    for (const Heard& music : musicNow())
        if (music.gain >= loudest)
        {
            loudest = music.gain;
            id = music.id;
        }
    return id;
}
} // namespace ZendelHost
