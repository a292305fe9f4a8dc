#pragma once
// pgmPathDisplacementController ("PathDisplacementController"): carries a
// character along a named waypoint path of its level. It keeps a point on
// the path (a waypoint, the ratio along its segment, the position and the
// direction there) a look-ahead in front of the character; its orders send
// the character to that point, facing along the path, and its steps follow
// the character's route there like the basic controller's. The owner (a
// patrol, a cutscene) moves the point on (advance, resume) as the character
// arrives.
//
// States: NONE (no path), PATROLING, STUCK (no route to the point: the next
// order first moves the point on), FINISHING (past the end of a path
// travelled once; NONE once the character stands still).
//
// Saved as "PathDisplacementController" version 1.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Movement/pgmDisplacementController.h"
#include "Play/PlayGame/Movement/pgmPathDisplacementEnums.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
class gcoGameActor;
class gcoGameLevelObject;
class pgmGAcWaypointPath;

class pgmPathDisplacementController : public pgmDisplacementController
{
    GCO_DECLARE_CLASS()

public:
    // The ratio step of a walk along a curved segment.
    static constexpr float kRatioStep = 0.05f;
    // How far below the path point the ground is looked for.
    static constexpr float kGroundSearch = 600.0f;

    pgmPathDisplacementController() = default;
    ~pgmPathDisplacementController() override = default;

    void computeStep(pgmDisplacementOrder& order, pgmGCoCharacterActionController& controller,
                     pgmActionDisplacement& action, const gcoFrameData* frame) override;
    // Section "PathDisplacementController" version 1: the state and mode by
    // name, the waypoint index, the ratio and the position; a read clears the
    // direction. Answers true.
    bool serialize(Zendel::zdiArchive& archive) override;

    // --- travel; `level` is any level object of the path's world.
    // Starts on the path of that name at its first waypoint.
    void setPath(gcoGameLevelObject* level, const char* name);
    // The point again from the current waypoint and ratio, a look-ahead on.
    void restart(gcoGameLevelObject* level);
    // Moves the point on by distance; true while neither NONE nor FINISHING.
    bool advance(gcoGameLevelObject* level, float distance);
    bool resume(gcoGameLevelObject* level) { return advance(level, m_lookAhead); }
    bool startAt(gcoGameLevelObject* level, int32_t index);
    pgmGAcWaypointPath* findCurrentWaypoint(gcoGameLevelObject* level) const;
    // An order to the point, facing along the path, run by this controller
    // (an empty order unless patrolling or finishing; stuck, the point is
    // moved on first).
    void computeOrder(gcoGameLevelObject* level, gcoGameActor* actor, pgmDisplacementOrder& order, float speed,
                      float time, float tolerance);

    int32_t getState() const { return m_state; }
    void setState(int32_t state) { m_state = state; }
    int32_t getMode() const { return m_mode; }
    void setMode(int32_t mode) { m_mode = mode; }
    bool isForward() const { return m_forward; }
    void setForward(bool forward) { m_forward = forward; }
    float getLookAhead() const { return m_lookAhead; }
    void setLookAhead(float distance) { m_lookAhead = distance; }
    const CommonCore::zdString& getPathName() const { return m_pathName; }
    int32_t getWaypointIndex() const { return m_waypointIndex; }
    float getRatio() const { return m_ratio; }
    const CommonCore::zdVec3& getPosition() const { return m_position; }
    const CommonCore::zdVec3& getDirection() const { return m_direction; }

private:
    int32_t m_state = pgmPathDisplacementState_NONE;
    int32_t m_mode = pgmPathDisplacementMode_LOOP;
    bool m_forward = true;
    float m_lookAhead = 100.0f;
    CommonCore::zdString m_pathName;
    int32_t m_waypointIndex = 0;
    float m_ratio = 0.0f;
    CommonCore::zdVec3 m_position;
    CommonCore::zdVec3 m_direction;
};
} // namespace ZendelGame
