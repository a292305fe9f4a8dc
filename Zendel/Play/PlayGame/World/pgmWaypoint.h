#pragma once
// pgmWaypoint ("Waypoint"): a marker a level designer places in a level, a
// named engine object with a position, an orientation, a scale and a debug
// colour, and no behaviour of its own at run time. The base of the start
// points, the designers' notes, the path and camera waypoints and the spawn
// points; they share its level data, its colour and its activation.
//
// Level data: archives of format 6 and later hold a "Waypoint" section
// (version 7) with the colour under "color"; older sections also carry
// fields that are read and dropped, and waypoints saved by a section of
// version 4 or lower were turned a quarter turn less about Z, which reading
// makes up for. Archives before format 6 hold only "Color".

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmWaypoint : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    // Current version of the "Waypoint" section.
    static constexpr uint32_t kVersion = 7;
    // The first archive format with a "Waypoint" section.
    static constexpr uint32_t kFirstSectionFormat = 6;

    explicit pgmWaypoint(const char* label = nullptr);
    ~pgmWaypoint() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The actor's part, then the colour.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    // The actor's part, then the size shape at the frame in the colour.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The actor's part, then a red line of 200 units along the X axis.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // The actor's part; then the engine object is switched on (state 1) and
    // given a scene node when it has none.
    void activate() override;

    // The debug colour, each component 0 to 255.
    const CommonCore::zdVec3& getColor() const { return m_color; }
    void setColor(float r, float g, float b) { m_color = {r, g, b}; }
    // Extents of the debug shape along the local axes (each class its own).
    const CommonCore::zdVec3& getSize() const { return m_size; }

    // A colour as three values under one key, in order.
    static bool serializeColor(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVec3& color);

protected:
    // The waypoint's part of copyInto: the colour; false when the target is
    // not a waypoint.
    bool copyWaypointPart(gcoGameObject* target) const;
    // The size shape at the frame in the colour (layer given).
    void drawSizeShape(const float* transform, int32_t layer) const;
    // A red line of 200 units from the frame's position along the X axis.
    void drawAxisLine(const float* transform) const;

    CommonCore::zdVec3 m_color;
    CommonCore::zdVec3 m_size{50.0f, 50.0f, 50.0f};
};
} // namespace ZendelGame
