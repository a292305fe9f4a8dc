#include "hostVideo.h"

namespace ZendelHost
{
bool VideoService::playVideo(const char* video, const char* sound)
{
    const std::string name = video ? video : "";
    m_calls.push_back({true, name, sound ? sound : ""});
    if (!m_known.count(name))
        return false;
    m_playing = name;
    return true;
}

void VideoService::stopVideo()
{
    m_calls.push_back({false, "", ""});
    m_playing.clear();
}
} // namespace ZendelHost
