/*
 * Plays a declared video as a name and an end time on the host clock, so that it ends without an
 * update per frame.
 */
#include "hostVideo.h"

namespace ZendelHost
{
bool VideoService::playVideo(const char* video, const char* sound)
{
    const std::string name = video ? video : "";
    m_calls.push_back({true, name, sound ? sound : ""});
    auto known = m_known.find(name);
    if (known == m_known.end())
        return false;
    m_playing = name;
    // A length of 5 started at 12 ends at 17.
    m_end = known->second > 0.0 ? m_clock + known->second : 0.0;
    return true;
}

bool VideoService::hasEnded() const { return m_playing.empty() || (m_end > 0.0 && m_clock >= m_end); }

void VideoService::stopVideo()
{
    m_calls.push_back({false, "", ""});
    m_playing.clear();
}
} // namespace ZendelHost
