#pragma once
// The host's full-screen video player: one video at a time, with the sound
// that goes with it. Playing another video replaces the one playing.

namespace Zendel
{
class zdiVideoService
{
public:
    // Starts the video known to the host under `video` with the sound
    // `sound`; false when the host does not know the video.
    virtual bool playVideo(const char* video, const char* sound) = 0;
    // Stops the video playing, if any.
    virtual void stopVideo() = 0;
    // Whether the video last played is over (ran to its end, was stopped or
    // never started); true when nothing was played.
    virtual bool hasVideoEnded() = 0;

protected:
    ~zdiVideoService() = default;
};
} // namespace Zendel
