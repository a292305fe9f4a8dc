#include "Play/PlayGame/World/pgmGAcCrossObject.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiCrossController.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/World/pliInteractiveCrossObject.h"
#include "Play/PlayLibrary/World/pliLibEInteractionMarkerType.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcCrossObject::s_classDefinition;

const char* pgmGAcCrossObject::getRegisteredName() { return "CrossObject"; }

[[maybe_unused]] static const bool s_registered = pgmGAcCrossObject::s_classDefinition.initWithArgFactory(
    &pgmGAcInteractiveObject::s_classDefinition, sizeof(pgmGAcCrossObject), &pgmGAcCrossObject::getRegisteredName,
    &pgmGAcCrossObject::createWithArg);

namespace
{
constexpr int32_t kDebugLayer = 1;
constexpr float kMarkerAxisSize = 20.0f;
constexpr float kMarkerBallRadius = 5.0f;
// The engine sub-objects of what stands in a crossing's way.
constexpr int32_t kBlockingKinds[] = {13, 15, 16};
constexpr uint32_t kPlacementReportLine = 400;

// A box in the world: its centre, unit axes and half sizes along them.
struct OrientedBox
{
    CommonCore::zdVec3 centre;
    CommonCore::zdVec3 axes[3];
    float half[3];

    bool contains(const CommonCore::zdVec3& point) const
    {
        const CommonCore::zdVec3 d = point - centre;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(d.dot(axes[i])) > half[i] + 1e-3f)
                return false;
        return true;
    }
    float radiusAlong(const CommonCore::zdVec3& axis) const
    {
        return std::fabs(axes[0].dot(axis)) * half[0] + std::fabs(axes[1].dot(axis)) * half[1] +
               std::fabs(axes[2].dot(axis)) * half[2];
    }
};

// Separating-axis test of two boxes: the faces of both and the cross
// products of their edges.
bool overlap(const OrientedBox& a, const OrientedBox& b)
{
    const CommonCore::zdVec3 between = b.centre - a.centre;
    auto separates = [&](const CommonCore::zdVec3& axis)
    {
        if (axis.squaredLength() < 1e-8f)
            return false;
        return std::fabs(between.dot(axis)) > a.radiusAlong(axis) + b.radiusAlong(axis);
    };
    for (int i = 0; i < 3; ++i)
        if (separates(a.axes[i]) || separates(b.axes[i]))
            return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(a.axes[i].cross(b.axes[j])))
                return false;
    return true;
}

// The box of a scene node: its local bounds carried by its world transform.
bool nodeBox(Zendel::zdiSceneService& scene, Zendel::zdiSceneNode node, OrientedBox& out)
{
    float minimum[3];
    float maximum[3];
    CommonCore::zdMatrix44 matrix;
    if (!node || !scene.getObjectBounds(node, minimum, maximum, &matrix.m[0][0]))
        return false;
    const CommonCore::zdVec3 localCentre{0.5f * (minimum[0] + maximum[0]), 0.5f * (minimum[1] + maximum[1]),
                                         0.5f * (minimum[2] + maximum[2])};
    out.centre = matrix.transformPoint(localCentre);
    for (int i = 0; i < 3; ++i)
    {
        const CommonCore::zdVec3 row{matrix.m[i][0], matrix.m[i][1], matrix.m[i][2]};
        const float scale = row.length();
        out.axes[i] = scale > 0.0f
                          ? row / scale
                          : CommonCore::zdVec3{i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f};
        out.half[i] = 0.5f * (maximum[i] - minimum[i]) * scale;
    }
    return true;
}

// The box along the walk from one point to another.
OrientedBox walkBox(const CommonCore::zdVec3& from, const CommonCore::zdVec3& to, float halfWidth)
{
    OrientedBox box;
    const CommonCore::zdVec3 delta = to - from;
    const float length = delta.length();
    box.centre = (from + to) * 0.5f;
    box.axes[0] = length > 0.0f ? delta / length : CommonCore::zdVec3{1.0f, 0.0f, 0.0f};
    CommonCore::zdVec3 side = box.axes[0].cross({0.0f, 0.0f, 1.0f});
    if (side.squaredLength() < 1e-8f)
        side = box.axes[0].cross({1.0f, 0.0f, 0.0f});
    box.axes[1] = side.normalized();
    box.axes[2] = box.axes[1].cross(box.axes[0]);
    box.half[0] = 0.5f * length;
    box.half[1] = halfWidth;
    box.half[2] = halfWidth;
    return box;
}

bool blocksCrossings(Zendel::zdiEngineObject& object)
{
    for (int32_t kind : kBlockingKinds)
        if (object.getSubObject(kind))
            return true;
    return false;
}
} // namespace

pgmGAcCrossObject::pgmGAcCrossObject(const char* label) : pgmGAcInteractiveObject(label)
{
    m_ways[kWayIn].setOwner(this);
    m_ways[kWayOut].setOwner(this);
}

gcoGameObject* pgmGAcCrossObject::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCrossObject>(handle, "PlayGame\\pgmGAcCrossObject.h", __LINE__);
}

bool pgmGAcCrossObject::copyInto(gcoGameObject* target) const
{
    pgmGAcCrossObject* object = gcoInstanceAs<pgmGAcCrossObject>(target);
    if (!object || !pgmGAcInteractiveObject::copyInto(target))
        return false;
    object->m_autosaveOnCross = m_autosaveOnCross;
    return true;
}

bool pgmGAcCrossObject::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "CrossObject");
    if (version.getStoredVersion() > 1)
        archive.serializeBool("AutosaveOnCross", m_autosaveOnCross);
    return pgmGAcInteractiveObject::serialize(archive);
}

void pgmGAcCrossObject::initComponents()
{
    pgmGAcInteractiveObject::initComponents();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene)
        return;
    Zendel::zdiHandle controller = getEngineComponent(kCrossControllerKind);
    if (!controller && getEngineObject())
        controller = scene->createCrossController(getHandle());
    if (controller)
        m_crossController = scene->getCrossController(controller);
}

void pgmGAcCrossObject::setDefinition(const pliInteractiveObject* definition)
{
    pgmGAcInteractiveObject::setDefinition(definition);
    const pliInteractiveCrossObject* cross =
        definition && definition->isKindOf(pliInteractiveCrossObject::getStaticMetadata())
            ? static_cast<const pliInteractiveCrossObject*>(definition)
            : nullptr;
    m_ways[kWayIn].setDefinition(cross ? cross->wayIn.get() : nullptr, kWayIn, this);
    m_ways[kWayOut].setDefinition(cross ? cross->wayOut.get() : nullptr, kWayOut, this);
    if (definition && areResourcesLoaded())
        sendDirection(computeCrossDirection());
}

void pgmGAcCrossObject::onResourcesLoaded()
{
    pgmGAcInteractiveObject::onResourcesLoaded();
    if (getDefinition())
        sendDirection(computeCrossDirection());
}

void pgmGAcCrossObject::onResourcesUnloaded()
{
    pgmGAcInteractiveObject::onResourcesUnloaded();
    sendDirection({0.0f, 0.0f, 0.0f});
}

void pgmGAcCrossObject::sendDirection(const CommonCore::zdVec3& direction)
{
    if (m_crossController)
        m_crossController->setDirection(direction.x, direction.y, direction.z, 0.0f);
}

bool pgmGAcCrossObject::startCrossing(int32_t wayIndex)
{
    if (!m_crossController)
        return false;
    if (wayIndex != kWayIn)
        m_crossController->crossOut();
    else
        m_crossController->crossIn();
    return true;
}

CommonCore::zdVec3 pgmGAcCrossObject::computeCrossDirection() const
{
    const CommonCore::zdVec3 zero{0.0f, 0.0f, 0.0f};
    if (!getDefinition() || !getDefinition()->isKindOf(pliInteractiveCrossObject::getStaticMetadata()))
        return zero;
    const pgmCrossObjectWay& way = m_ways[kWayIn];
    const pgmSInteractionMarker* start = way.findMarker(pliLibEInteractionMarkerType_CROSS_START);
    const pgmSInteractionMarker* first = way.findMarker(pliLibEInteractionMarkerType_CROSS_END_COMPANION0);
    const pgmSInteractionMarker* second = way.findMarker(pliLibEInteractionMarkerType_CROSS_END_COMPANION1);
    if (!start || !first || !second)
        return zero;
    const CommonCore::zdVec3 from = start->computeWorldPosition();
    const CommonCore::zdVec3 a = first->computeWorldPosition();
    const CommonCore::zdVec3 b = second->computeWorldPosition();
    const CommonCore::zdVec3 delta{0.5f * a.x + 0.5f * b.x - from.x, 0.5f * a.y + 0.5f * b.y - from.y,
                                   0.5f * a.z + 0.5f * b.z - from.z};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // Companions standing at the start give no direction rather than NaN.
    if (!(length > 0.0f))
        return zero;
    return {delta.x / length, delta.y / length, delta.z / length};
}

bool pgmGAcCrossObject::collectPlacementBlockers(Zendel::zdiWorld* world,
                                                 CommonCore::zdVector<CommonCore::zdString>& out)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!world || !scene)
        return true;
    for (gcoGameActorClassIterator it(world, &s_classDefinition); it.get(); it.next())
    {
        const auto* cross = static_cast<const pgmGAcCrossObject*>(it.get());
        for (const pgmCrossObjectWay& way : cross->m_ways)
        {
            const pgmSInteractionMarker* start = way.findMarker(pliLibEInteractionMarkerType_CROSS_START);
            const pgmSInteractionMarker* end = way.findMarker(pliLibEInteractionMarkerType_CROSS_END);
            if (!start || !end)
                continue;
            const CommonCore::zdVec3 from = start->computeWorldPosition();
            const CommonCore::zdVec3 to = end->computeWorldPosition();
            const OrientedBox walk = walkBox(from, to, kPlacementHalfWidth);
            for (Zendel::zdiEngineObject* object = scene->firstWorldObject(world); object;
                 object = scene->nextWorldObject(world, object))
            {
                OrientedBox box;
                if (!blocksCrossings(*object) || !nodeBox(*scene, object->getSceneNode(), box) || !overlap(walk, box) ||
                    box.contains(from) || box.contains(to))
                    continue;
                const gcoGameObject* bound = object->getGameObject();
                CommonCore::zdString line;
                if (!line.format("%s\t\t[%s]", object->getName() ? object->getName() : "",
                                 bound && bound->getClassName() ? bound->getClassName() : ""))
                    return false;
                bool listed = false;
                for (int32_t i = 0; i < out.getCount() && !listed; ++i)
                    listed = out[i].equals(line.c_str());
                if (!listed && !out.pushBack(std::move(line)))
                    return false;
            }
        }
    }
    return true;
}

void pgmGAcCrossObject::checkPlacement() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    CommonCore::zdVector<CommonCore::zdString> blockers;
    if (!host || !collectPlacementBlockers(getWorld(), blockers))
        return;
    CommonCore::zdString message("Cross objects: ");
    if (blockers.getCount() == 0)
        message += "nothing stands in a way";
    else
        message += "in the way of a crossing:";
    for (int32_t i = 0; i < blockers.getCount(); ++i)
    {
        message += "\n";
        message += blockers[i];
    }
    bool answer = false;
    host->errorMsg(Zendel::zdErrorInfo, "PlayGame\\pgmGAcCrossObject", kPlacementReportLine, "checkPlacement", nullptr,
                   message.c_str(), answer);
}

bool pgmGAcCrossObject::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    pgmGAcInteractiveObject::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return true;
    struct Colour
    {
        uint8_t r, g, b;
    };
    auto colourOf = [](int32_t type) -> Colour
    {
        switch (type)
        {
        case pliLibEInteractionMarkerType_CROSS_START:
            return {0, 255, 0};
        case pliLibEInteractionMarkerType_CROSS_END:
            return {255, 0, 0};
        default:
            return {255, 128, 128};
        }
    };
    // The lines of a way by marker type: 0 to START to END (the path), and
    // END to each companion.
    constexpr int32_t kLinks[4][2] = {{0, 1}, {1, 2}, {2, 3}, {2, 4}};
    for (const pgmCrossObjectWay& way : m_ways)
    {
        for (int32_t i = 0; i < way.getMarkerCount(); ++i)
        {
            const pgmSInteractionMarker& marker = way.getMarker(i);
            const CommonCore::zdMatrix44 matrix = marker.computeWorldMatrix();
            draw->drawGizmo(&matrix.m[0][0], kMarkerAxisSize, kDebugLayer);
            const CommonCore::zdVec3 at = matrix.getTranslation();
            const float centre[3] = {at.x, at.y, at.z};
            const Colour colour = colourOf(marker.type);
            draw->drawSphere(centre, kMarkerBallRadius, colour.r, colour.g, colour.b, 255, kDebugLayer);
        }
        for (int32_t link = 0; link < 4; ++link)
        {
            const pgmSInteractionMarker* from = way.findMarker(kLinks[link][0]);
            const pgmSInteractionMarker* to = way.findMarker(kLinks[link][1]);
            if (!from || !to)
                continue;
            const CommonCore::zdVec3 a = from->computeWorldPosition();
            const CommonCore::zdVec3 b = to->computeWorldPosition();
            const float p[3] = {a.x, a.y, a.z};
            const float q[3] = {b.x, b.y, b.z};
            if (link < 2)
                draw->drawLine(p, q, 255, 201, 14, 255, kDebugLayer);
            else
                draw->drawLine(p, q, 255, 0, 0, 255, kDebugLayer);
        }
    }
    return true;
}
} // namespace ZendelGame

// --- the property table "CrossObject": whether a crossing asks for an
// autosave.
namespace ZendelGame
{
namespace
{
bool getAutosave(bool* out, gcoGameObject** object, int32_t)
{
    const pgmGAcCrossObject* cross = gcoInstanceAs<pgmGAcCrossObject>(object);
    if (!cross || !out)
        return false;
    *out = cross->getAutosaveOnCross();
    return true;
}

bool setAutosave(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcCrossObject* cross = gcoInstanceAs<pgmGAcCrossObject>(object);
    if (!cross || !value)
        return false;
    cross->setAutosaveOnCross(*value);
    return true;
}

gcoPropertyDescriptor describeAutosave()
{
    gcoPropertyDescriptor descriptor("CROSS\\AutosaveOnCross", nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&getAutosave, &setAutosave, 0, 0, 0, nullptr);
    return descriptor;
}

bool getOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !gcoInstanceAs<pgmGAcCrossObject>(object))
        return false;
    *out = false;
    return true;
}

bool runPlacementCheck(gcoGameObject** object, const bool*, int32_t)
{
    const pgmGAcCrossObject* cross = gcoInstanceAs<pgmGAcCrossObject>(object);
    if (!cross)
        return false;
    cross->checkPlacement();
    return true;
}

gcoPropertyDescriptor describeCheckPlacement()
{
    gcoPropertyDescriptor descriptor("CROSS\\CheckPlacement", nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&getOff, &runPlacementCheck, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_crossObjectDescriptors[] = {describeAutosave(), describeCheckPlacement()};
gcoPropertyDescriptor* s_crossObjectDescriptorList[] = {&s_crossObjectDescriptors[0], &s_crossObjectDescriptors[1]};
gcoPropertyTable s_crossObjectPropertyTable("CrossObject", &pgmGAcCrossObject::s_classDefinition,
                                            s_crossObjectDescriptorList, 2);
} // namespace
} // namespace ZendelGame
