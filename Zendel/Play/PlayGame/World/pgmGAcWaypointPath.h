#pragma once
// pgmGAcWaypointPath ("WaypointPath"): one waypoint of a path. A path is a
// chain of path waypoints sharing a path name and numbered 0, 1, 2, ...,
// each an engine object named "<path>_waypoint_<index>"; there is no path
// object, and every step to a neighbour looks its name up in the engine
// scene. The segment of a waypoint runs from it (ratio 0) to the next one
// (ratio 1), straight or, with the curve flag, a Hermite curve whose
// tangents are the waypoints' X axes times 1000 times their X scale; a
// waypoint without next has a segment of one point.
//
// Travellers (the path displacement controller, the patrol) move along the
// path by a distance with `advance`: at a path end the travel mode decides
// (LOOP starts again at the other end, ONEWAY_AND_RETURN turns back, the
// others end), at most two ends per call.
//
// In the editor, copying a waypoint (the copy takes the source's index and
// the next sub-index) and renaming its path queue the path for renumbering
// by the waypoint-path manager, which observes each waypoint from the first
// renumbering of its path on, so that deleting it queues the path too.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/Movement/pgmPathDisplacementEnums.h"
#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
class pgmWaypointPathManager;

class pgmGAcWaypointPath : public pgmWaypoint
{
    GCO_DECLARE_CLASS()

public:
    // Whether the patrol may play an action here.
    static constexpr int32_t kTypePassing = 0;
    static constexpr int32_t kTypeAction = 1;

    explicit pgmGAcWaypointPath(const char* label = nullptr);
    ~pgmGAcWaypointPath() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // Level data: section "WaypointPath" version 3: "pathName", "index",
    // from version 2 "curve", from version 3 "stopRadius", "waypointType",
    // "actionType" (by name) and "actionChance" (as stored); then the
    // waypoint's own part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Saved game: section "WaypointPath" version 1, "available"; then the
    // actor's part.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The actor's part, then the path's fields (the copy takes the next
    // sub-index and waits for its registration; the available flag is not
    // copied), then the colour. In the editor the path is queued for
    // renumbering.
    bool copyInto(gcoGameObject* target) const override;
    // The size shape (unscaled), an arrow and the segment to the next
    // waypoint, the stop radius, an action waypoint's availability and the
    // index on the screen.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Mode 0: the box of the size around the origin; other modes as an actor.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;

    // "<path>_waypoint_<index>", or "<path>_solving_waypoint_<index>".
    static void formatWaypointName(CommonCore::zdString& out, const char* pathName, int32_t index, bool solving);
    // The waypoint of that path and index (not solving) in the world's
    // engine scene, by name; null when missing or not a path waypoint. The
    // name is built on the stack (on the host's allocator only when long):
    // patrols and path followers ask it every frame.
    static pgmGAcWaypointPath* findInWorld(Zendel::zdiWorld* world, const char* pathName, int32_t index);

    // --- neighbours, by name in the engine scene (null when missing or not
    // a path waypoint). A waypoint not yet numbered (-1) has index 0 next.
    pgmGAcWaypointPath* getNext() const;
    pgmGAcWaypointPath* getPrevious() const;
    pgmGAcWaypointPath* getWaypoint(int32_t index) const;
    // The ends reached from here (stopping where a neighbour is missing).
    pgmGAcWaypointPath* getFirst();
    pgmGAcWaypointPath* getLast();
    // The waypoint of the path nearest to the position; ties keep the lower index.
    pgmGAcWaypointPath* findNearest(const CommonCore::zdVec3& position);

    // --- travel
    // The neighbour in the travel direction; at an end `ended` is set and
    // the mode decides (LOOP: the other end; ONEWAY_AND_RETURN: this one,
    // the direction turned; others: null).
    pgmGAcWaypointPath* step(int32_t mode, bool& forward, bool& ended);
    // The nearest waypoint, or its neighbour in the travel direction when
    // the position lies beyond it on the way there.
    pgmGAcWaypointPath* findNearestAndNext(const CommonCore::zdVec3& position, int32_t mode, bool& forward,
                                           bool& ended);
    // The point of this waypoint's segment at the ratio (not clamped).
    CommonCore::zdVec3 positionAt(float ratio) const;
    // The Hermite point and its derivative on this waypoint's segment.
    void curvePointAndTangent(float ratio, CommonCore::zdVec3& point, CommonCore::zdVec3& tangent) const;
    // Moves along this segment from ratio by budget (in/out: what is left
    // at the segment's end), in steps of `step` ratio on a curve (its sign
    // is the direction); writes the ratio, position and direction reached.
    void advanceOnSegment(float ratio, float step, float& ratioOut, float& budget, CommonCore::zdVec3& position,
                          CommonCore::zdVec3& direction) const;
    // Moves along the path from this waypoint at startRatio by budget: the
    // waypoint whose segment it ends on (null when the path ended), the
    // ratio there, the position and the direction of travel. Budget keeps
    // what could not be used.
    void advance(float startRatio, float step, int32_t mode, float& budget, bool& forward, pgmGAcWaypointPath*& current,
                 float& ratioOut, CommonCore::zdVec3& position, CommonCore::zdVec3& direction);

    // --- fields
    const CommonCore::zdString& getPathName() const { return m_pathName; }
    // In the editor the old and the new path are queued for renumbering.
    void setPathName(const char* name);
    int32_t getIndex() const { return m_index; }
    void setIndex(int32_t index) { m_index = index; }
    int32_t getSubIndex() const { return m_subIndex; }
    void setSubIndex(int32_t subIndex) { m_subIndex = subIndex; }
    // The waypoint-path manager does not observe this waypoint yet.
    bool isRegistrationPending() const { return m_registrationPending; }
    // In the editor, while registration is pending, the manager starts to
    // observe this waypoint; nothing in the game.
    void registerWithManager(pgmWaypointPathManager* manager);
    bool isCurve() const { return m_curve; }
    void setCurve(bool on) { m_curve = on; }
    // The curve flag of every waypoint from the first one on.
    void setCurveOnWholePath(bool on);
    float getStopRadius() const { return m_stopRadius; }
    void setStopRadius(float radius) { m_stopRadius = radius; }
    int32_t getWaypointType() const { return m_waypointType; }
    void setWaypointType(int32_t type) { m_waypointType = type; }
    int32_t getActionType() const { return m_actionType; }
    void setActionType(int32_t type) { m_actionType = type; }
    float getActionChance() const { return m_actionChance; }
    // Clamped to [0, 1].
    void setActionChance(float chance);
    bool isAvailable() const { return m_available; }
    // Answers the previous value.
    bool setAvailable(bool on);

private:
    pgmGAcWaypointPath* lookup(int32_t index) const;
    // The curve tangent: the X axis times 1000 times the X scale.
    CommonCore::zdVec3 curveTangent() const;

    CommonCore::zdString m_pathName;
    int32_t m_index = -1;
    int32_t m_subIndex = 0;
    bool m_registrationPending = true;
    bool m_curve = false;
    float m_stopRadius = 250.0f;
    int32_t m_waypointType = kTypePassing;
    int32_t m_actionType = 0;
    float m_actionChance = 0.5f;
    bool m_available = true;
};
} // namespace ZendelGame
