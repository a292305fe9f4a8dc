#pragma once
// pciGacCutCurveTang ("pciGacCutCurveTang"): a tangent handle of the curve
// editor, the handle the user drags to shape a hand-tangent segment of a
// cutscene position track. It sits at the key handle's position plus a tenth
// of the tangent, turned along it. Saved as an empty section
// "pciGacCutCurveTang" version 1, then the waypoint's part.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
class pciGacCutCurveTang : public pgmWaypoint
{
    GCO_DECLARE_CLASS()

public:
    explicit pciGacCutCurveTang(const char* label = nullptr);
    ~pciGacCutCurveTang() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    bool serialize(Zendel::zdiArchive& archive) override;
    // A marker of kind 5 at the handle.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    bool drawDebug(const float*, uint32_t*) override { return false; }
    // Mode 0: the cube -4..4; mode 1: zero corners; other modes false.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;

    // The tangent in key units (ten times the handle's offset from its key).
    const CommonCore::zdVec3& getTangent() const { return m_tangent; }
    void setTangent(const CommonCore::zdVec3& tangent) { m_tangent = tangent; }

    // The cube of that half edge in mode 0, zero corners in mode 1.
    static bool cubeBounds(float half, int32_t mode, float minimum[3], float maximum[3]);

private:
    CommonCore::zdVec3 m_tangent;
};
} // namespace ZendelGame
