#pragma once
// gciTrackPostProcessor: game-side follow-up of what the interpolation tracks
// write into engine parameters while a cutscene plays. The player's set
// routes each key pair a track applied to the post-processor bound to the
// parameter, and once per player update, after every track and key context,
// each post-processor applies what it collected (endFrame). Action keys find
// them in the set by class and feed them directly. The player allocates them
// itself: the classes register without a factory.

#include "Game/GameCinematic/gciKey.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class gciGAcCutscenePlayer;
class gciTrack;
struct gciKeyPair;

class gciTrackPostProcessor : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // A key pair was just applied to the parameter this one is bound to:
    // the track, its parameter handle's index, the bound object of the
    // track's object, and the previous and current player times.
    virtual void processTrack(gciGAcCutscenePlayer* player, gciTrack* track, int32_t handleIndex, gciBoundObject bound,
                              const gciKeyPair& pair, const float* from, const float* to) = 0;
    virtual void endFrame(gciGAcCutscenePlayer* player) = 0;
    // Appends its lines to the player's debug text at column x from row *y
    // (each line moves *y down by kDebugLineHeight).
    virtual void drawDebugText(gciGAcCutscenePlayer* player, float x, float* y);

    static constexpr float kDebugLineHeight = 20.0f;

protected:
    // One line of debug text in the post-processors' grey.
    static void drawLine(float x, float* y, const char* text);
};
} // namespace ZendelGame
