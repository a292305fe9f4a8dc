#pragma once
// pgmGAcCrossObject ("CrossObject"): an interactive object that characters
// cross with a crossing skill (a window, a gap in a wall). It has two ways,
// in and out, each a set of markers from its definition
// (pliInteractiveCrossObject), and drives the engine's cross controller, a
// sub-object of its engine object that it makes once: it starts the
// crossings and tells it the crossing direction while the object's
// resources are in.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"

namespace Zendel
{
class zdiCrossController;
class zdiWorld;
} // namespace Zendel

namespace ZendelGame
{
class pgmGAcCrossObject : public pgmGAcInteractiveObject
{
    GCO_DECLARE_CLASS()

public:
    // The engine sub-object kind of the cross controller.
    static constexpr int32_t kCrossControllerKind = 19;
    enum WayIndex : int32_t
    {
        kWayIn = 0,
        kWayOut = 1,
    };

    explicit pgmGAcCrossObject(const char* label = nullptr);
    ~pgmGAcCrossObject() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The interactive object's copy and the autosave switch.
    bool copyInto(gcoGameObject* target) const override;
    // Design data: section "CrossObject" version 2 with "AutosaveOnCross"
    // (kept at its default when the stored version is 1), then the
    // interactive object's form.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The interactive object's overlay, then each way's markers with their
    // axes and labels and the lines between them.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The interactive object's components, then the cross controller: the
    // engine object's sub-object of kind 19, made when there is none.
    void initComponents() override;
    // The interactive object's; then the in and out ways from a cross-object
    // definition (none otherwise), and the direction to the controller when
    // the resources are in.
    void setDefinition(const pliInteractiveObject* definition) override;
    // The interactive object's; then the direction to the controller.
    void onResourcesLoaded() override;
    // The interactive object's; then a zero direction to the controller.
    void onResourcesUnloaded() override;

    // Starts a crossing on the controller: by the way out for a non-zero
    // index, else by the way in. False without controller.
    bool startCrossing(int32_t wayIndex);
    // The unit vector from the in way's START marker to the midpoint of its
    // two companion markers; zero without definition or without those three
    // markers.
    CommonCore::zdVec3 computeCrossDirection() const;

    // The editor's placement check over the cross objects of the world: for
    // each way with a START and an END marker, the box along the walk from
    // START to END (half width kPlacementHalfWidth) is tested against every
    // engine object of the world that blocks crossings (a sub-object of kind
    // 13, 15 or 16) and whose scene node meets the box without holding
    // START or END. Each such object is listed once, as "<object name>\t\t[<class
    // short name of its game object>]". False when the host refuses memory.
    static bool collectPlacementBlockers(Zendel::zdiWorld* world, CommonCore::zdVector<CommonCore::zdString>& out);
    // collectPlacementBlockers for the object's world, reported to the host
    // (an information report listing them, or saying none was found).
    void checkPlacement() const;
    static constexpr float kPlacementHalfWidth = 25.0f;

    // The way of an index (0 in, anything else out).
    pgmCrossObjectWay& getWay(int32_t index) { return m_ways[index == kWayIn ? kWayIn : kWayOut]; }
    const pgmCrossObjectWay& getWay(int32_t index) const { return m_ways[index == kWayIn ? kWayIn : kWayOut]; }
    Zendel::zdiCrossController* getCrossController() const { return m_crossController; }
    bool getAutosaveOnCross() const { return m_autosaveOnCross; }
    void setAutosaveOnCross(bool autosave) { m_autosaveOnCross = autosave; }

private:
    void sendDirection(const CommonCore::zdVec3& direction);

    Zendel::zdiCrossController* m_crossController = nullptr;
    pgmCrossObjectWay m_ways[2];
    bool m_autosaveOnCross = true;
};
} // namespace ZendelGame
