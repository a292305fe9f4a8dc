#pragma once
// gciKeyExtraDataTangente3D: the hand-set tangents of a Float3 segment of
// type SPLINE_TANG_MANUAL, carried by the key that ends the segment:
// TangLowerOut at its start, TangUpperOut at its end. Section
// "gciKeyExtraDataTangente3D" version 1, then "gciKeyExtraData".

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCinematic/gciKeyExtraData.h"

namespace ZendelGame
{
class gciKeyExtraDataTangente3D : public gciKeyExtraData
{
    GCO_DECLARE_CLASS()

public:
    gciKeyExtraDataTangente3D() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    CommonCore::zdVec3 TangLowerOut;
    CommonCore::zdVec3 TangUpperOut;
};
} // namespace ZendelGame
