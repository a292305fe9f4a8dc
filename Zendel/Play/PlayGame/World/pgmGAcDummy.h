#pragma once
// pgmGAcDummy ("PlayDummy"): a plain level actor that shows itself in the
// editor as a box and a circle. Squads are built on it and change its
// colours and sizes through the four drawing values.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmGAcDummy : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // Section "PlayDummy" version 1 (no field), then the actor part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The actor part; the engine object is switched on (engine state 1) and
    // given a scene node when it has none.
    void activate() override;
    // Mode 0: the cube of getSize around the origin; mode 1: zero corners;
    // other modes: zero corners and false.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;
    // The cube in getColor at the dummy's matrix.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // A circle of getRadius about the dummy's Z axis when it is above 0.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;

    // --- drawing values
    virtual void getColor(CommonCore::zdVec3& out) const;
    virtual float getSize() const;
    virtual void getRadiusColor(CommonCore::zdVec3& out) const;
    virtual float getRadius() const;
};
} // namespace ZendelGame
