#pragma once
// pgmWaypointCamera ("WaypointCamera"): a level-editor tool for setting up
// camera shots. The waypoint stands for a camera placed in the level that
// aims at a point (its X axis times the look-at distance) or at a named
// actor; it can take the editor's current camera or move that camera onto
// itself, and it reports its position and aim point in the frame of a chosen
// character as a text of offsets that designers paste into the camera
// settings of dialogues and cutscenes. Nothing in the game reads it: it acts
// only through its editor properties and debug views.
//
// Level data: section "WaypointCamera" version 2 ("DistanceLookAt" and
// "LookAtActorName" from version 2 on), then the waypoint's part. The offset
// character and the links between camera waypoints are not saved.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
class pgmWaypointCamera : public pgmWaypoint
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kVersion = 2;
    static constexpr float kDefaultLookAtDistance = 500.0f;

    explicit pgmWaypointCamera(const char* label = nullptr);
    // Leaves the chain of camera waypoints, so that no neighbour keeps a
    // link to freed storage.
    ~pgmWaypointCamera() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    bool serialize(Zendel::zdiArchive& archive) override;
    // A line to the next camera waypoint, the camera shape and a red line
    // along the X axis.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // A line to the aim point and a small box there.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;

    // The named actor's position when it is found, else this position plus
    // the X axis times the look-at distance.
    CommonCore::zdVec3 getLookAtPosition() const;
    // Turns the waypoint toward the target (no roll) and makes the distance
    // to it the look-at distance; the position stays. A target at the
    // waypoint, or straight above or below it, keeps the rotation it cannot
    // define (and only takes the distance).
    void setLookAtPosition(const CommonCore::zdVec3& target);
    // Null empties the name; the waypoint's own engine name (in any letter
    // case) is ignored; then the waypoint is aimed again.
    void setLookAtActorName(const char* name);
    // Buttons of the editor: nothing for false.
    void setFromCurrentCamera(bool run);
    void moveCurrentCameraToWaypoint(bool run);
    // "camPosOffset = ..." with the position and the aim point in the
    // offset character's frame; empty without a character found.
    const CommonCore::zdString& formatAutoOffsetArgs();

    // The chain of camera waypoints: linking sets the next one's previous
    // link; null unlinks the current next one.
    void setNext(pgmWaypointCamera* next);
    pgmWaypointCamera* getNext() const { return m_next; }
    pgmWaypointCamera* getPrevious() const { return m_previous; }
    pgmWaypointCamera* getLast();

    float getLookAtDistance() const { return m_lookAtDistance; }
    // Refused (false) while a look-at actor is named.
    bool setLookAtDistance(float distance);
    const CommonCore::zdString& getLookAtActorName() const { return m_lookAtActorName; }
    const CommonCore::zdString& getOffsetCharacterName() const { return m_offsetCharacterName; }
    void setOffsetCharacterName(const char* name) { m_offsetCharacterName = name ? name : ""; }
    const CommonCore::zdString& getOffsetText() const { return m_offsetText; }

private:
    // The game object of that name in this waypoint's world, or null.
    gcoGameActor* findActor(const char* name) const;

    pgmWaypointCamera* m_next = nullptr;
    pgmWaypointCamera* m_previous = nullptr;
    CommonCore::zdString m_lookAtActorName;
    float m_lookAtDistance = kDefaultLookAtDistance;
    CommonCore::zdString m_offsetCharacterName;
    CommonCore::zdString m_offsetText;
};
} // namespace ZendelGame
