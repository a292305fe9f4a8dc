#pragma once
// pciKeyActCrossObject: what the keys that stage a crossing share (not
// registered). A cutscene played by a crossing skill knows, through the
// effect context it was launched with, the cross object's way; the keys put
// the crossing character on the way's markers (its scale kept), hand the
// camera between the cutscene and the game, and turn the snaps into camera
// cuts unless the camera is to glide. They do nothing while the editor
// edits the cutscene, and nothing on a rewind.

#include "Game/GameCinematic/gciKeyAction.h"
#include "Play/PlayLibrary/World/pliLibEInteractionMarkerType.h"

namespace ZendelGame
{
class pgmCrossObjectWay;
class pgmGAcGameState;
class pciChaPositionPostProcessor;
class gciCamPostProcessor;

class pciKeyActCrossObject : public gciKeyAction
{
public:
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool) override { return trigger(player, bound); }

    bool CameraSmooth = false;
    bool TeleportPlayer = true;

protected:
    struct Crossing
    {
        pgmGAcGameState* state = nullptr;
        pgmCrossObjectWay* way = nullptr;
        gcoGameActor* character = nullptr;
    };
    // The game state of the player's world and the way and character of the
    // effect that launched the cutscene; false when one is missing.
    static bool findCrossing(gciGAcCutscenePlayer* player, Crossing& crossing);
    // The actor takes the marker's transform (its scale kept when asked);
    // false without the marker.
    static bool placeOnMarker(gcoGameActor* actor, const pgmCrossObjectWay& way, int32_t type, bool keepScale);
    // The player's character-position post-processor (null while the set
    // is off or has none).
    static pciChaPositionPostProcessor* findPositionProcessor(gciGAcCutscenePlayer* player);
    // The player's camera-cut post-processor when the camera is to cut
    // (null when it glides, or while the set is off).
    gciCamPostProcessor* findCutProcessor(gciGAcCutscenePlayer* player) const;
    // The game state manager's cinematic view mode.
    static void setCinematicViewMode(int32_t mode);
    // Copies the flags into a key of the same class.
    bool copyCrossingInto(gcoGameObject* target) const;
};

} // namespace ZendelGame
