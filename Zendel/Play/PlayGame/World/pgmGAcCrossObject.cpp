/*
 * Turns the markers of a crossing object's two ways into a unit direction for the engine's cross
 * controller, starts crossings through that controller, and lists engine objects standing in the
 * walks. setDefinition rebuilds the ways and sends the direction if resources are already loaded;
 * otherwise onResourcesLoaded sends it, and unloading sends zero. The controller comes from
 * initComponents; until then directions are dropped and startCrossing returns false. The placement
 * check and the debug drawing read the same markers. The property table at the end gives access to
 * the autosave flag and runs the placement check when its switch is written.
 */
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

[[maybe_unused]] static const bool s_gAcCrossObjectRegistered = pgmGAcCrossObject::s_classDefinition.initWithArgFactory(
    &pgmGAcInteractiveObject::s_classDefinition, sizeof(pgmGAcCrossObject), &pgmGAcCrossObject::getRegisteredName,
    &pgmGAcCrossObject::createWithArg);

namespace
{
constexpr int32_t kGAcCrossObjectDebugLayer = 1;
constexpr float kMarkerAxisSize = 20.0f;
// The engine sub-objects of what stands in a crossing's way.
constexpr int32_t kBlockingKinds[] = {13, 15, 16};
constexpr uint32_t kPlacementReportLine = 400;

// The host's query shapes span -100 to 100 along each of their axes.
constexpr float kQueryShapeHalfSize = 100.0f;

// The placement of a query shape covering the walk from one point to
// another: centred between them, its first axis along the walk (half as
// long as the walk), the two others across it (kPlacementHalfWidth).
CommonCore::zdMatrix44 walkShapeMatrix(const CommonCore::zdVec3& from, const CommonCore::zdVec3& to, float halfWidth)
{
    // Example: from (0,0,0) to (400,0,0) the length is 400, along is (1,0,0), side (0,-1,0) and up
    // (0,0,1). The first row becomes (2,0,0), which stretches the shape's -100 to 100 into -200 to
    // 200 around the centre (200,0,0), so it covers x from 0 to 400.
    const CommonCore::zdVec3 delta = to - from;
    const float length = delta.length();
    // Two equal points would divide by zero; the fixed axis keeps side and up valid, while the
    // first row still scales to zero.
    const CommonCore::zdVec3 along = length > 0.0f ? delta / length : CommonCore::zdVec3{1.0f, 0.0f, 0.0f};
    CommonCore::zdVec3 side = along.cross({0.0f, 0.0f, 1.0f});
    // A vertical walk is parallel to the z axis and gives a null cross product that cannot be
    // normalized. Crossing with x instead turns along (0,0,1) into side (0,1,0).
    if (side.squaredLength() < 1e-8f)
        side = along.cross({1.0f, 0.0f, 0.0f});
    side = side.normalized();
    const CommonCore::zdVec3 up = side.cross(along);
    const CommonCore::zdVec3 rows[3] = {along * (0.5f * length / kQueryShapeHalfSize),
                                        side * (halfWidth / kQueryShapeHalfSize),
                                        up * (halfWidth / kQueryShapeHalfSize)};
    const CommonCore::zdVec3 centre = (from + to) * 0.5f;
    CommonCore::zdMatrix44 matrix;
    // The axes go into the first three rows and the centre into the fourth, the layout of a
    // row-vector transform.
    for (int i = 0; i < 3; ++i)
    {
        matrix.m[i][0] = rows[i].x;
        matrix.m[i][1] = rows[i].y;
        matrix.m[i][2] = rows[i].z;
        matrix.m[i][3] = 0.0f;
    }
    matrix.m[3][0] = centre.x;
    matrix.m[3][1] = centre.y;
    matrix.m[3][2] = centre.z;
    matrix.m[3][3] = 1.0f;
    return matrix;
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
    // The ways are members of this object and get their owner here, so getOwnerActor already works
    // before the first setDefinition.
    m_ways[kWayIn].setOwner(this);
    m_ways[kWayOut].setOwner(this);
}

gcoGameObject* pgmGAcCrossObject::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCrossObject>(handle, "PlayGame\\pgmGAcCrossObject.h", __LINE__);
}

bool pgmGAcCrossObject::copyInto(gcoGameObject* target) const
{
    // A target of another class fails before the inherited copy has changed anything. Of this
    // class's own data only the autosave flag is copied; the ways are left to the target's own
    // setDefinition.
    pgmGAcCrossObject* object = gcoInstanceAs<pgmGAcCrossObject>(target);
    if (!object || !pgmGAcInteractiveObject::copyInto(target))
        return false;
    object->m_autosaveOnCross = m_autosaveOnCross;
    return true;
}

bool pgmGAcCrossObject::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "CrossObject");
    // Version 1 data has no such flag, so the member keeps the value it had.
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
    // A controller the engine object already carries is reused, and one is created only when none
    // is found and there is an engine object to carry it.
    Zendel::zdiHandle controller = getEngineComponent(kCrossControllerKind);
    if (!controller && getEngineObject())
        controller = scene->createCrossController(getHandle());
    if (controller)
        m_crossController = scene->getCrossController(controller);
}

void pgmGAcCrossObject::setDefinition(const pliInteractiveObject* definition)
{
    pgmGAcInteractiveObject::setDefinition(definition);
    // A definition of another kind counts as no cross definition, so both ways lose their markers
    // below.
    const pliInteractiveCrossObject* cross =
        definition && definition->isKindOf(pliInteractiveCrossObject::getStaticMetadata())
            ? static_cast<const pliInteractiveCrossObject*>(definition)
            : nullptr;
    m_ways[kWayIn].setDefinition(cross ? cross->wayIn.get() : nullptr, kWayIn, this);
    m_ways[kWayOut].setDefinition(cross ? cross->wayOut.get() : nullptr, kWayOut, this);
    // Must follow the rebuilding of the ways, because the direction is computed from the new
    // markers. Before the resources are loaded nothing is sent here; onResourcesLoaded does it
    // later.
    if (definition && areResourcesLoaded())
        sendDirection(computeCrossDirection());
}

void pgmGAcCrossObject::onResourcesLoaded()
{
    pgmGAcInteractiveObject::onResourcesLoaded();
    // Covers the definition that was set before the resources arrived.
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
    // Any index other than kWayIn crosses out, including pgmCrossObjectWay::kNoIndex.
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
    // Only the way in is used; crossing out does not send a direction of its own.
    const pgmCrossObjectWay& way = m_ways[kWayIn];
    const pgmSInteractionMarker* start = way.findMarker(pliLibEInteractionMarkerType_CROSS_START);
    const pgmSInteractionMarker* first = way.findMarker(pliLibEInteractionMarkerType_CROSS_END_COMPANION0);
    const pgmSInteractionMarker* second = way.findMarker(pliLibEInteractionMarkerType_CROSS_END_COMPANION1);
    // All three markers are needed; with one missing the direction is zero, the same value that
    // unloading sends.
    if (!start || !first || !second)
        return zero;
    const CommonCore::zdVec3 from = start->computeWorldPosition();
    const CommonCore::zdVec3 a = first->computeWorldPosition();
    const CommonCore::zdVec3 b = second->computeWorldPosition();
    // From the start to the midpoint of the two companions. Example: start (0,0,0) and companions
    // (300,100,0) and (300,-100,0) give the midpoint (300,0,0) and the direction (1,0,0).
    const CommonCore::zdVec3 delta{0.5f * a.x + 0.5f * b.x - from.x, 0.5f * a.y + 0.5f * b.y - from.y,
                                   0.5f * a.z + 0.5f * b.z - from.z};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // Companions standing at the start give no direction rather than NaN.
    if (!(length > 0.0f))
        return zero;
    return {delta.x / length, delta.y / length, delta.z / length};
}

// True means that out is complete, not that the ways are free: callers must look at the count.
// Without a world or scene service it returns true and adds nothing. On false, out may hold a
// partial list.
bool pgmGAcCrossObject::collectPlacementBlockers(Zendel::zdiWorld* world,
                                                 CommonCore::zdVector<CommonCore::zdString>& out)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!world || !scene)
        return true;
    for (gcoGameActorClassIterator it(world, &s_classDefinition); it.get(); it.next())
    {
        // The static cast relies on the iterator being restricted to this class's definition.
        const auto* cross = static_cast<const pgmGAcCrossObject*>(it.get());
        for (const pgmCrossObjectWay& way : cross->m_ways)
        {
            const pgmSInteractionMarker* start = way.findMarker(pliLibEInteractionMarkerType_CROSS_START);
            const pgmSInteractionMarker* end = way.findMarker(pliLibEInteractionMarkerType_CROSS_END);
            // A walk needs both ends, so a way without a definition, which has no markers, is
            // passed over.
            if (!start || !end)
                continue;
            const CommonCore::zdVec3 from = start->computeWorldPosition();
            const CommonCore::zdVec3 to = end->computeWorldPosition();
            const CommonCore::zdMatrix44 walk = walkShapeMatrix(from, to, kPlacementHalfWidth);
            const Zendel::zdiSceneNode shape = scene->createQueryShape(world);
            if (!shape)
                return false;
            // The shape gets its placement and is then updated before the overlap tests below
            // query it.
            scene->setModelTransform(shape, &walk.m[0][0]);
            scene->updateQueryShape(shape);
            const float fromPoint[3] = {from.x, from.y, from.z};
            const float toPoint[3] = {to.x, to.y, to.z};
            bool complete = true;
            for (Zendel::zdiEngineObject* object = scene->firstWorldObject(world); object && complete;
                 object = scene->nextWorldObject(world, object))
            {
                const Zendel::zdiSceneNode node = object->getSceneNode();
                // The kind test comes before the geometric queries, so those run only for objects
                // that could block. An object that contains the start or end point is left out
                // even if it overlaps the walk: a volume enclosing the start, for instance, is not
                // reported.
                if (!node || !blocksCrossings(*object) || !scene->shapesOverlap(shape, node) ||
                    scene->shapeContainsPoint(node, fromPoint) || scene->shapeContainsPoint(node, toPoint))
                    continue;
                const gcoGameObject* bound = object->getGameObject();
                CommonCore::zdString line;
                // Null names become empty strings, since formatting a null pointer with %s is
                // undefined.
                if (!line.format("%s\t\t[%s]", object->getName() ? object->getName() : "",
                                 bound && bound->getClassName() ? bound->getClassName() : ""))
                    return false;
                // Duplicates are found by the text of the line, so an object in both ways is
                // listed once, and so are two objects sharing a name and a class.
                bool listed = false;
                for (int32_t i = 0; i < out.getCount() && !listed; ++i)
                    listed = out[i].equals(line.c_str());
                // A line already listed is not pushed again; a failed push clears the flag, which
                // also ends the object loop.
                complete = listed || out.pushBack(std::move(line));
            }
            scene->destroyQueryShape(shape);
            if (!complete)
                return false;
        }
    }
    return true;
}

void pgmGAcCrossObject::checkPlacement() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    CommonCore::zdVector<CommonCore::zdString> blockers;
    // The search covers the crossings of this object's world, not just its own. If it fails, no
    // message is shown, so a partial list is never presented as the result.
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
    // errorMsg needs a variable for the answer, which is not used afterwards.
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
    struct Label
    {
        const char* text;
        uint8_t r, g, b;
    };
    auto labelOf = [](int32_t type) -> Label
    {
        switch (type)
        {
        case pliLibEInteractionMarkerType_CROSS_START:
            return {"START", 0, 255, 0};
        case pliLibEInteractionMarkerType_CROSS_END:
            return {"END", 255, 0, 0};
        case pliLibEInteractionMarkerType_CROSS_END_COMPANION0:
            return {"COMPANION0", 255, 128, 128};
        case pliLibEInteractionMarkerType_CROSS_END_COMPANION1:
            return {"COMPANION1", 255, 128, 128};
        default:
            // A type without a label still gets its axes drawn; the null text only suppresses the
            // caption.
            return {nullptr, 0, 0, 0};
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
            draw->drawGizmo(&matrix.m[0][0], kMarkerAxisSize, kGAcCrossObjectDebugLayer);
            const CommonCore::zdVec3 at = matrix.getTranslation();
            const float centre[3] = {at.x, at.y, at.z};
            const Label label = labelOf(marker.type);
            if (label.text)
                draw->drawText(centre, label.r, label.g, label.b, 255, kGAcCrossObjectDebugLayer, label.text);
        }
        // A link is drawn only when the way has both of its markers, so an incomplete way shows
        // just the parts it can.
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
            // The first two links form the path and are drawn in yellow; the two companion links
            // are red.
            if (link < 2)
                draw->drawLine(p, q, 255, 201, 14, 255, kGAcCrossObjectDebugLayer);
            else
                draw->drawLine(p, q, 255, 0, 0, 255, kGAcCrossObjectDebugLayer);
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
    // An object of another class or a null output makes the getter return false and leaves the
    // output untouched.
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

// The check is an action with no stored state, so its switch reads as off whatever was written
// before.
bool gAcCrossObjectGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !gcoInstanceAs<pgmGAcCrossObject>(object))
        return false;
    *out = false;
    return true;
}

// The written value is ignored: true and false both run the check.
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
    descriptor.value.init(&gAcCrossObjectGetOff, &runPlacementCheck, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_crossObjectDescriptors[] = {describeAutosave(), describeCheckPlacement()};
// The table takes pointers to the descriptors, so the descriptor array has to be defined before
// this list, and a new descriptor needs an entry here as well as a higher count in the table
// below.
gcoPropertyDescriptor* s_crossObjectDescriptorList[] = {&s_crossObjectDescriptors[0], &s_crossObjectDescriptors[1]};
gcoPropertyTable s_crossObjectPropertyTable("CrossObject", &pgmGAcCrossObject::s_classDefinition,
                                            s_crossObjectDescriptorList, 2);
} // namespace
} // namespace ZendelGame
