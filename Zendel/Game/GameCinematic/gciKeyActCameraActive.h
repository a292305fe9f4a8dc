#pragma once
// gciKeyActCameraActive: makes the player's cut camera named CameraID the
// active one when the time crosses the key. A jump over it activates that
// camera (none when the name finds none), so after a jump the camera of the
// last camera key in time order is active. A change of camera is announced
// to the camera post-processor as a cut. Camera keys sit on the cut
// master's action track. Section "KeyActCameraActive" version 1, then the
// action key's sections.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciGAcCutCamera;

class gciKeyActCameraActive : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActCameraActive() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    int32_t getActionKind() const override { return POINT; }
    float getLength(gciGAcCutscenePlayer*) const override { return 0.0f; }
    // False for an empty name or a camera the player does not have.
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer*, gciBoundObject) override { return true; }
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    CommonCore::zdString CameraID;

private:
    // A change of the active camera is a cut for the camera post-processor.
    void announceCut(gciGAcCutscenePlayer* player, const gciGAcCutCamera* before);
};
} // namespace ZendelGame
