#pragma once
// pgmPathFollowingBehaviour: turns a displacement request (where a character
// must go) into a route and hands the character's displacement step one point
// at a time. Every character action controller embeds one: each step it sets
// the heavy-turn byte, then calls setRequest, update, and reads
// getNextPathPoint and getDestination.
//
// A straight request (path mode 0) walks at the destination at once. Any
// other request first checks the straight line with rays of its own (ground
// probes under both ends, then rays both ways along the line, 200 above the
// ground); a blocked line asks the host's path service for a route, answered
// on a later update. A held route is refreshed for a goal that moved.
//
// While a route is followed, heavy turns look ahead: 15 candidate points
// (three distances along the route, five lateral offsets) are probed for
// ground, tested for room towards the character (five body-volume rays) and
// towards the goal (five final-leg rays), and the freest, farthest one
// becomes the next point. A route segment found blocked drops the route, so
// the next update plans again. Every query is asynchronous: each stage polls
// once per update and returns.
//
// Rays carry an identifier: kind in bits 28-31, distance index in 16-27,
// signed lateral index in 0-15.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiPathService.h"
#include "Play/PlayGame/Movement/pgmDisplacementPath.h"
#include "Play/PlayGame/Movement/pgmDisplacementRequest.h"
#include "Play/PlayGame/Camera/pgmRaycastRange.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmPathFollowingBehaviour : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();

    // Ray kinds (identifier bits 28-31).
    static constexpr int32_t kRayGroundProbe = 1;
    static constexpr int32_t kRaySegment = 2;
    static constexpr int32_t kRayBodyVolume = 3;
    static constexpr int32_t kRayFinalLeg = 4;
    // Query states.
    static constexpr int32_t kQueryIdle = 0;
    static constexpr int32_t kQueryProbing = 1;
    static constexpr int32_t kQueryLineRays = 2;
    static constexpr int32_t kQueryClear = 3;
    static constexpr int32_t kQueryBlocked = 4;
    static constexpr int32_t kQueryHostRoute = 5;
    // Refresh states.
    static constexpr int32_t kRefreshIdle = 0;
    static constexpr int32_t kRefreshPending = 1;
    static constexpr int32_t kRefreshDone = 2;
    static constexpr int32_t kRefreshFailed = 3;
    // Rays and probes start this high above the ground.
    static constexpr float kRaise = 200.0f;
    static constexpr float kProbeLength = 1000.0f;
    // Collision groups that always block a walker.
    static constexpr uint32_t kFixedMask = 0x63;
    static constexpr float kNearNextPoint = 200.0f;
    static constexpr float kDefaultTolerance = 50.0f;
    static constexpr int kCandidates = 15;

    static int32_t makeRayId(int32_t kind, int32_t distanceIndex, int32_t lateralIndex);

    pgmPathFollowingBehaviour();
    ~pgmPathFollowingBehaviour() override;

    // Releases the ray ranges with their shapes and the held host route.
    void release(bool destroying) override;
    // Also makes the owner the owner of the ray ranges, and makes the room
    // of a straight path (a block of the raw points' growth, and as much for
    // the path) while the owner is being made, not at its first walk.
    void setOwner(gcoGameObject* owner) override;

    // A request that differs from the last one served drops the route (not
    // when both carry the same non-zero path key) and the held host route;
    // the request is then kept in any case.
    void setRequest(const pgmDisplacementRequest& request);
    // One step (see above).
    virtual void update(float frameTime);
    // False without a route, or while a next point waits for its progress;
    // else the next point and whether it is valid.
    bool getNextPathPoint(CommonCore::zdVec3& out) const;
    bool getDestination(CommonCore::zdVec3& out) const;
    bool isFollowingPath() const { return m_nextPointValid && m_following; }
    // Drops the route, the held host route and the pending mark.
    void releasePath();
    void setStraightPath(const CommonCore::zdVec3& from, const CommonCore::zdVec3& to);
    // Step height and radius: the character's capsule (step offset and
    // radius), else 200/3 and a third of the lateral spacing.
    void setActorDimensions(const gcoGameActor* character);

    // Draws the answered rays: the look-ahead of the chosen candidate (show
    // best, full intensity) and of the others (show other, 150); with show
    // all also the refresh and direct-line rays. A hit is yellow to its point
    // and red beyond, a miss green. The answers are kept for drawing from the
    // next batch on.
    void debugDrawQueries(bool showBest, bool showOther, bool showAll);

    void setHeavyTurn(bool heavy) { m_heavyTurn = heavy ? 1 : 0; }
    bool isPathRequestPending() const { return m_pathRequestPending != 0; }
    bool lastPathRequestSucceeded() const { return m_lastPathRequestSuccess != 0; }
    float getProgress() const { return m_progress; }
    const pgmDisplacementPath& getPath() const { return m_path; }
    float getPathLength() const { return m_path.getStoredLength(); }
    int32_t getQueryState() const { return m_queryState; }
    int32_t getRefreshState() const { return m_refreshState; }
    int32_t getLookAheadStage() const { return m_lookAheadStage; }
    int32_t getChosenCandidate() const { return m_chosenCandidate; }
    Zendel::zdiPathHandle getPathHandle() const { return m_pathHandle; }
    float getRadius() const { return m_radius; }
    float getStepHeight() const { return m_stepHeight; }

private:
    struct Candidate
    {
        int32_t id;
        CommonCore::zdVec3 point; // the ground point raised by kRaise
        int32_t hits;
    };

    gcoGameActor* ownerActor() const;
    CommonCore::zdVec3 ownerPosition() const;
    Zendel::zdiEngineId ownerObject() const;
    uint32_t requestMask() const;
    float tolerance() const;
    void resetPath();
    void releaseHostQuery();
    bool assignRawPath();
    // The straight path to the target; false when its destination does not compute.
    bool buildStraightPath();
    // Reads a found route into the path.
    void takeHostRoute();
    bool handleHostPath();
    void refresh(const CommonCore::zdVec3& goal);
    void checkDirectLine(const CommonCore::zdVec3& goal);
    Zendel::zdiPathQuery makeQuery(const CommonCore::zdVec3& goal) const;
    void follow();
    void lookAhead();
    void queueLookAhead();
    void castBodyVolume();
    void castFinalLegs();
    // Takes the freest, farthest candidate of the last batch as the next point.
    void choose();
    void clampProgress();
    void castBothWays(pgmRaycastRange& range, const CommonCore::zdVec3& from, const CommonCore::zdVec3& to,
                      uint32_t mask, int32_t id, Zendel::zdiEngineId ignoredActor, Zendel::zdiEngineId ignoredObject,
                      int32_t flag);
    void cast(pgmRaycastRange& range, const CommonCore::zdVec3& from, const CommonCore::zdVec3& direction, float length,
              uint32_t mask, int32_t id, Zendel::zdiEngineId ignoredActor, Zendel::zdiEngineId ignoredObject,
              int32_t flag);

    Zendel::zdiPathHandle m_pathHandle = 0;
    uint8_t m_pathRequestPending = 0;
    uint8_t m_lastPathRequestSuccess = 1;
    uint8_t m_heavyTurn = 0;
    CommonCore::zdVector<CommonCore::zdVec3> m_rawPath;
    CommonCore::zdVec3 m_checkStart;
    CommonCore::zdVec3 m_checkEnd;
    pgmDisplacementRequest m_lastRequest;
    pgmDisplacementRequest m_request;
    uint8_t m_nextPointValid = 0;
    uint8_t m_destinationValid = 0;
    float m_progress = -1.0f;
    CommonCore::zdVec3 m_nextPoint;
    uint8_t m_following = 0;
    CommonCore::zdVec3 m_progressPoint;
    CommonCore::zdVec3 m_destination;
    pgmDisplacementPath m_path;
    float m_stepLength = 250.0f;
    float m_lateralSpacing = 90.0f;
    float m_stepHeight = 200.0f / 3.0f;
    float m_radius = 30.0f;
    int32_t m_lookAheadStage = 0;
    int32_t m_refreshState = kRefreshIdle;
    int32_t m_queryState = kQueryIdle;
    pgmRaycastRange m_lookAheadRange{true};
    pgmRaycastRange m_refreshRange{true};
    pgmRaycastRange m_directRange{true};
    uint32_t m_refreshWords[2] = {0, 0};
    int32_t m_lastQueryFound = 1;
    int32_t m_chosenCandidate = -1;
    // The points of the direct-line check (character, destination, target).
    CommonCore::zdVec3 m_checkPoints[3];
    int32_t m_checkCount = 0;
    Candidate m_candidates[kCandidates];
    int32_t m_candidateCount = 0;
};
} // namespace ZendelGame
