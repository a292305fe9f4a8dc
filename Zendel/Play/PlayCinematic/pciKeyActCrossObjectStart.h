#pragma once
// pciKeyActCrossObjectStart ("KeyActCrossObjectStart"): the crossing begins:
// the crossing character stands on the way's start marker, the cutscene
// takes the camera, and the camera cuts (unless it is to glide). Crossed or
// jumped over alike. Section "KeyActCrossObjectStart" version 2, then the
// action key's.

#include "Play/PlayCinematic/pciKeyActCrossObject.h"

namespace ZendelGame
{
class pciKeyActCrossObjectStart : public pciKeyActCrossObject
{
    GCO_DECLARE_CLASS()

public:
    pciKeyActCrossObjectStart() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;

    bool CameraCutsceneControl = true;
};
} // namespace ZendelGame
