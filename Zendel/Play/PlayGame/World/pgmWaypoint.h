#pragma once
// pgmWaypoint ("Waypoint"): a marker a level designer places in a level, a
// named engine object with a position, an orientation, a scale and a debug
// colour, and no behaviour of its own at run time. The base of the path
// waypoints (pgmGAcWaypointPath).

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmWaypoint : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmWaypoint(const char* label = nullptr);
    ~pgmWaypoint() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The debug colour, each component 0 to 255.
    const CommonCore::zdVec3& getColor() const { return m_color; }
    void setColor(float r, float g, float b) { m_color = {r, g, b}; }
    // Extents of the debug shape along the local axes.
    const CommonCore::zdVec3& getSize() const { return m_size; }

protected:
    CommonCore::zdVec3 m_color;
    CommonCore::zdVec3 m_size{50.0f, 50.0f, 50.0f};
};
} // namespace ZendelGame
