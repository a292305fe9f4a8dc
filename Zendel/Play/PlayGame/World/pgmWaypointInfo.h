#pragma once
// pgmWaypointInfo ("WaypointInfo"): a note a level designer leaves in a
// level: a waypoint carrying a free text (plain ASCII), drawn as a magenta
// panel and printed on the screen in the editor's debug view, cut into lines
// of at most 100 characters at spaces. Nothing in the game reads it.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
class pgmWaypointInfo : public pgmWaypoint
{
    GCO_DECLARE_CLASS()

public:
    // The longest printed line.
    static constexpr uint32_t kLineLength = 100;

    explicit pgmWaypointInfo(const char* label = nullptr);
    ~pgmWaypointInfo() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The waypoint's copy, then the text.
    bool copyInto(gcoGameObject* target) const override;
    // Section "WaypointInfo" version 1: "InfoText"; then the waypoint's part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The panel: a rectangle of half the size, facing back along the frame.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The text on the screen from (20, 20), one line every 20 pixels.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // Mode 0: the cube of the size around the origin; mode 1: zero corners;
    // other modes: zero corners and false.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;

    const CommonCore::zdString& getInfoText() const { return m_infoText; }
    // Every byte of 0x80 and above becomes '?'.
    void setInfoText(const char* text);

private:
    CommonCore::zdString m_infoText;
};
} // namespace ZendelGame
