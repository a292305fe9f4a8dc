#pragma once
// pgmProjectilePathComputer: the ballistic path of a projectile from `start`
// to `target` at a horizontal speed, checked against the level by rays the
// host answers later and cut where it first meets an obstacle.
//
// Each batch samples the path into `segments` straight rays covering one and
// a half flight times (past the target); once every ray is answered the path
// of that batch ends at the first hit, or where the last ray ends. The holder
// sets the inputs directly, calls update every frame and reads the latest
// cut path with getResultPath.

#include "Play/PlayGame/Movement/pgmBallisticPath.h"
#include "Play/PlayGame/Camera/pgmRaycastRange.h"

namespace ZendelGame
{
class pgmProjectilePathComputer : public gcoGameObject
{
public:
    // Projectile rays meet the level and the characters.
    static constexpr uint32_t kRayMask = 0x21;
    // A cut path lasts at least this long.
    static constexpr float kMinimumEndTime = 0.01f;
    // The rays cover this many flight times.
    static constexpr float kCoveredFlight = 1.5f;

    pgmProjectilePathComputer() = default;
    ~pgmProjectilePathComputer() override = default;

    // Frees the batch in flight and the answers kept (the host's shapes).
    void release(bool destroying) override;
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    void setOwner(gcoGameObject* owner) override;

    // Collects the batch in flight when it is answered, then casts the next
    // one for the current start and target; true when a new result was
    // taken by that second look (only when the host answers at once).
    bool update();
    // Copies the result path; false until a batch has cut one.
    bool getResultPath(pgmBallisticPath& out) const;
    // Releases the previous batch, computes the path to the target and casts
    // its rays. Nothing is cast (false) when the target lies at the start's
    // ground position or the horizontal speed is not above 0: such a flight
    // has no time, and the result of the last batch stays.
    bool computeRays();
    // False while a ray is pending. Otherwise the path of the batch (when
    // one was cast) becomes the result, ended at its first hit, and the
    // batch is released; true.
    bool collectHits();
    // Ends `path` by one answered ray: at the crossing of the hit's surface
    // nearest to where the ground track reaches the hit (true), or, for a
    // miss, where the ground track reaches the ray's end (false).
    static bool collideShape(pgmBallisticPath& path, const Zendel::zdiQueryShape& shape);

    float horizontalSpeed = 1000.0f;
    float gravity = -300.0f;
    CommonCore::zdVec3 start;
    CommonCore::zdVec3 target;
    int32_t segments = 4;

    const pgmRaycastRange& getRange() const { return m_range; }
    const pgmBallisticPath& getWorkingPath() const { return m_working; }

private:
    pgmRaycastRange m_range{true};
    pgmBallisticPath m_result;
    pgmBallisticPath m_working;
    bool m_batchCast = false;
};
} // namespace ZendelGame
