/*
 * Runs an interactive object that is crossed in or out by driving an engine cross controller. The
 * definition supplies both ways, and the markers of the way in yield a unit direction, which is
 * sent once the definition and the resources are both present, whichever comes last. Unloading the
 * resources sends a zero direction. The controller is found or created in initComponents; until
 * then, directions are dropped and crossings refused. The autosave flag is copied, saved and
 * exposed as a property, and a debug pass draws the markers of both ways.
 */
#include "Play/PlayGame/pgmGAcCrossObject.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiCrossController.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/pliInteractiveCrossObject.h"
#include "Play/PlayLibrary/pliLibEInteractionMarkerType.h"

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
} // namespace

pgmGAcCrossObject::pgmGAcCrossObject(const char* label) : pgmGAcInteractiveObject(label)
{
    // Both ways get their owner at construction, so they have one before setDefinition first runs.
    m_ways[kWayIn].setOwner(this);
    m_ways[kWayOut].setOwner(this);
}

gcoGameObject* pgmGAcCrossObject::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCrossObject>(handle, "PlayGame\\pgmGAcCrossObject.h", __LINE__);
}

bool pgmGAcCrossObject::copyInto(gcoGameObject* target) const
{
    // The type is checked before the base part copies anything, so a target of another class is
    // left untouched.
    pgmGAcCrossObject* object = gcoInstanceAs<pgmGAcCrossObject>(target);
    if (!object || !pgmGAcInteractiveObject::copyInto(target))
        return false;
    object->m_autosaveOnCross = m_autosaveOnCross;
    return true;
}

bool pgmGAcCrossObject::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "CrossObject");
    // Data stored as version 1 holds no flag, so the member keeps its current value. The flag
    // comes before the base part, and that order is part of the stored layout.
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
    // A controller already on the engine object is reused; one is created only when there is none
    // and an engine object exists to carry it.
    Zendel::zdiHandle controller = getEngineComponent(kCrossControllerKind);
    if (!controller && getEngineObject())
        controller = scene->createCrossController(getHandle());
    if (controller)
        m_crossController = scene->getCrossController(controller);
}

void pgmGAcCrossObject::setDefinition(const pliInteractiveObject* definition)
{
    pgmGAcInteractiveObject::setDefinition(definition);
    // A definition of another class is treated like null here: both ways are handed null, though
    // the base part still receives the definition.
    const pliInteractiveCrossObject* cross =
        definition && definition->isKindOf(pliInteractiveCrossObject::getStaticMetadata())
            ? static_cast<const pliInteractiveCrossObject*>(definition)
            : nullptr;
    m_ways[kWayIn].setDefinition(cross ? cross->wayIn.get() : nullptr, kWayIn, this);
    m_ways[kWayOut].setDefinition(cross ? cross->wayOut.get() : nullptr, kWayOut, this);
    // The ways are set first because computeCrossDirection reads the markers of the way in. When
    // the resources are not loaded yet, onResourcesLoaded sends the direction later.
    if (definition && areResourcesLoaded())
        sendDirection(computeCrossDirection());
}

void pgmGAcCrossObject::onResourcesLoaded()
{
    pgmGAcInteractiveObject::onResourcesLoaded();
    // Without a definition nothing is sent; setDefinition does it when one arrives after the
    // resources.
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
    // A direction that arrives while there is no controller is dropped, not kept for later.
    if (m_crossController)
        m_crossController->setDirection(direction.x, direction.y, direction.z, 0.0f);
}

bool pgmGAcCrossObject::startCrossing(int32_t wayIndex)
{
    if (!m_crossController)
        return false;
    // Any index other than kWayIn crosses out. The true that follows says only that the controller
    // was told to cross, not that the crossing has ended.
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
    // All three markers are needed; a missing one gives the zero vector, which stands for no
    // direction.
    if (!start || !first || !second)
        return zero;
    const CommonCore::zdVec3 from = start->computeWorldPosition();
    const CommonCore::zdVec3 a = first->computeWorldPosition();
    const CommonCore::zdVec3 b = second->computeWorldPosition();
    // The direction runs from the start to the midpoint between the two companion ends. With the
    // start at (0, 0, 0) and the ends at (6, 0, 0) and (0, 8, 0), the midpoint is (3, 4, 0), the
    // length 5 and the result (0.6, 0.8, 0).
    const CommonCore::zdVec3 delta{0.5f * a.x + 0.5f * b.x - from.x, 0.5f * a.y + 0.5f * b.y - from.y,
                                   0.5f * a.z + 0.5f * b.z - from.z};
    // The test on this length is written as a negation so that a NaN length also gives zero, which
    // a plain comparison with 0 would let through.
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // Companions standing at the start give no direction rather than NaN.
    if (!(length > 0.0f))
        return zero;
    return {delta.x / length, delta.y / length, delta.z / length};
}

bool pgmGAcCrossObject::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    // The base part's answer is not used: this method returns true in each case, even without a
    // draw service.
    pgmGAcInteractiveObject::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return true;
    struct Colour
    {
        uint8_t r, g, b;
    };
    // The start is green, the end red, and the remaining marker types, companion ends among them,
    // light red.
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
        // Each marker is drawn on its own, so one that belongs to no line still shows.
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
            // A missing marker drops only the lines that touch it: without the START marker, links
            // 0 and 1 are skipped and the two companion lines remain.
            if (!from || !to)
                continue;
            const CommonCore::zdVec3 a = from->computeWorldPosition();
            const CommonCore::zdVec3 b = to->computeWorldPosition();
            const float p[3] = {a.x, a.y, a.z};
            const float q[3] = {b.x, b.y, b.z};
            // Links 0 and 1 are the path and share one colour; links 2 and 3 lead to the
            // companions and are red.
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
    // An object of another class or a null output answers false and writes nothing.
    if (!cross || !out)
        return false;
    *out = cross->getAutosaveOnCross();
    return true;
}

bool setAutosave(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcCrossObject* cross = gcoInstanceAs<pgmGAcCrossObject>(object);
    // The flag changes only when both the object and the value are valid.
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

// These three statics must keep this order: the list points into the descriptors and the table
// takes the list, and statics in one source file are initialised from top to bottom.
gcoPropertyDescriptor s_crossObjectDescriptors[] = {describeAutosave()};
gcoPropertyDescriptor* s_crossObjectDescriptorList[] = {&s_crossObjectDescriptors[0]};
// The last argument is the number of entries in the list, so it must grow with each descriptor
// added.
gcoPropertyTable s_crossObjectPropertyTable("CrossObject", &pgmGAcCrossObject::s_classDefinition,
                                            s_crossObjectDescriptorList, 1);
} // namespace
} // namespace ZendelGame
