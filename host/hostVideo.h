#pragma once
// The stand-in host's video player: the videos it knows are those a test or
// the runner declares (declareVideo), with their length; a video plays for
// its length on the host's clock and is then over (a video of length 0 plays
// until stopped). It records every play and stop the module asks for, and
// which video is playing. No picture is shown.

#include "Interfaces/zdiVideoService.h"

#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
class VideoService final : public Zendel::zdiVideoService
{
public:
    struct Call
    {
        bool play;         // false: a stop
        std::string video; // played video and sound ("" for a stop)
        std::string sound;
    };

    explicit VideoService(const double& clock) : m_clock(clock) {}
    void declareVideo(const std::string& video, double length = 0.0) { m_known[video] = length; }
    // The video playing now ("" when none, also once it ran to its end).
    std::string playing() const { return hasEnded() ? std::string() : m_playing; }
    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // --- zdiVideoService
    bool playVideo(const char* video, const char* sound) override;
    void stopVideo() override;
    bool hasVideoEnded() override { return hasEnded(); }

private:
    bool hasEnded() const;

    const double& m_clock;
    std::map<std::string, double> m_known;
    std::string m_playing;
    double m_end = 0.0; // 0: plays until stopped
    std::vector<Call> m_calls;
};
} // namespace ZendelHost
