#pragma once
// pciKeyActCrossObjectEnd ("KeyActCrossObjectEnd"): the crossing ends: the
// crossing character stands on the way's end marker (and may fall again),
// the companions on theirs, the game takes the camera back behind the
// character at once, and the camera cuts (unless it is to glide). Crossed
// or jumped over alike. Section "KeyActCrossObjectEnd" version 2, then the
// action key's.

#include "Play/PlayCinematic/pciKeyActCrossObject.h"

namespace ZendelGame
{
class pciKeyActCrossObjectEnd : public pciKeyActCrossObject
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActCrossObjectEnd() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;

    bool TeleportCompanions = true;
    bool CameraGameplayControl = true;
};
} // namespace ZendelGame
