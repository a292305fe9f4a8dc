#pragma once
// The stand-in host's video player: the videos it knows are those a test or
// the runner declares (declareVideo); it records every play and stop the
// module asks for, and which video is playing. No picture is shown.

#include "Interfaces/zdiVideoService.h"

#include <set>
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

    void declareVideo(const std::string& video) { m_known.insert(video); }
    // The video playing now ("" when none).
    const std::string& playing() const { return m_playing; }
    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // --- zdiVideoService
    bool playVideo(const char* video, const char* sound) override;
    void stopVideo() override;

private:
    std::set<std::string> m_known;
    std::string m_playing;
    std::vector<Call> m_calls;
};
} // namespace ZendelHost
