/*
 * Steers a box-shaped actor that blocks movement or lets it through, by putting a rigid body into
 * a collision group and, when dynamic, by switching a path node addressed by name.
 * initComponents() adopts or creates the body; from then on block mode, dynamic flag, limiter
 * state and enabled flag meet in collisionGroup(), and applyLimiterState() carries the result to
 * body and node. A new size cannot be applied that way and needs a new body. The rest reads and
 * writes versioned data, draws the editor's view and exposes the fields through a property table.
 */
#include "Play/PlayGame/World/pgmMoveLimiter.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiPathService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/World/pliEMoveLimiterBlockMode.h"

#include <algorithm>
#include <initializer_list>

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmMoveLimiter::s_classDefinition;

const char* pgmMoveLimiter::getRegisteredName() { return "MoveLimiter"; }

// The flag exists for its initializer, which registers the class during static initialization. It
// has to stay below s_classDefinition: within one source file, statics are constructed in the
// order they are defined.
[[maybe_unused]] static const bool s_moveLimiterRegistered = pgmMoveLimiter::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmMoveLimiter), &pgmMoveLimiter::getRegisteredName,
    &pgmMoveLimiter::createWithArg);

// The entry with the null name ends the list. serialize() and the property table share this
// dictionary, so a renamed entry also changes what archives are read and written with.
const CommonCore::zdEnumDictionaryEntry pgmMoveLimiter::kLimiterStateNames[] = {
    {"BLOCKING", kBlocking}, {"PASSABLE", kPassable}, {nullptr, kBlocking}};

const CommonCore::zdEnumDictionaryEntry pgmMoveLimiter::kGroundMaterialNames[] = {
    {"NONE", 0},  {"CARPET", 1}, {"DIRT", 2},      {"GRASS", 3}, {"ICE", 4},   {"METAL", 5},
    {"MUD", 6},   {"PUDDLE", 7}, {"SAND", 8},      {"STONE", 9}, {"SNOW", 10}, {"SNOW_DIRT", 11},
    {"WOOD", 12}, {"WATER", 13}, {"CONCRETE", 14}, {nullptr, 0}};

namespace
{
constexpr uint32_t kMoveLimiterVersion = 6;
constexpr int32_t kMoveLimiterEngineStateOn = 1;
// The groups of the body (what the host's collision makes of them is its own).
constexpr int32_t kGroupNone = 1;
constexpr int32_t kGroupPassablePath = 14;
constexpr int32_t kGroupPassableGameplay = 16;
constexpr const char* kPathNodePrefix = "PATHNODE_";

// The service can be missing, so callers test the result for null each time instead of keeping it.
Zendel::zdiRigidBodyService* moveLimiterRigidBodies()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService);
}

// An archive's "3 floats": the key written three times in a row.
void moveLimiterSerializeTriple(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVec3& value)
{
    archive.serializeFloat(key, value.x);
    archive.serializeFloat(key, value.y);
    archive.serializeFloat(key, value.z);
}
} // namespace

// An adopted body stays with the engine object; destroyOwnBody() destroys a body only if
// createBody() made it.
pgmMoveLimiter::~pgmMoveLimiter() { destroyOwnBody(); }

gcoGameObject* pgmMoveLimiter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmMoveLimiter>(handle, "PlayGame\\pgmMoveLimiter.h", __LINE__);
}

// Fails without touching the limiter's own fields when the target is of another class or the base
// copy fails.
bool pgmMoveLimiter::copyInto(gcoGameObject* target) const
{
    pgmMoveLimiter* limiter = gcoInstanceAs<pgmMoveLimiter>(target);
    if (!limiter || !gcoGameActor::copyInto(target))
        return false;
    limiter->setRotation(getRotation());
    // Goes through the setter, so that a target which already owns a body gets one of the new
    // size.
    limiter->setAreaShape(m_areaShape);
    limiter->m_areaShapeColor = m_areaShapeColor;
    limiter->m_areaShapeGrid = m_areaShapeGrid;
    limiter->m_areaShapeGridUnit = m_areaShapeGridUnit;
    limiter->m_blockMode = m_blockMode;
    limiter->m_dynamic = m_dynamic;
    limiter->m_limiterState = m_limiterState;
    limiter->m_groundMaterial = m_groundMaterial;
    return true;
}

// Each field is read only if the stored version knows it: 3 brought the dynamic flag and a numeric
// state, 4 a numeric block mode, 5 replaced both numbers by enum entries, 6 added the ground
// material. Fields an older archive lacks keep their present value. A new field needs a higher
// kMoveLimiterVersion and a test of its own against that number.
bool pgmMoveLimiter::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, kMoveLimiterVersion, "MoveLimiter");
    const uint32_t stored = version.getStoredVersion();
    moveLimiterSerializeTriple(archive, "AreaShape", m_areaShape);
    moveLimiterSerializeTriple(archive, "AreaShapeColor", m_areaShapeColor);
    archive.serializeBool("AreaShapeGrid", m_areaShapeGrid);
    archive.serializeFloat("AreaShapeGridUnit", m_areaShapeGridUnit);
    if (stored >= 3)
        archive.serializeBool("IsDynamic", m_dynamic);
    // Versions 3 and 4 held the state as a plain number: 0 is blocking, anything else passable. A
    // failed read leaves the member alone.
    if (stored == 3 || stored == 4)
    {
        int32_t state = m_limiterState;
        if (archive.serializeInt("LimiterState", state))
            m_limiterState = state != 0 ? kPassable : kBlocking;
    }
    // Only version 4 has this number. It is translated case by case because the old values do not
    // follow the present enum; a stored 2 becomes PATH_BIG, a stored 7 becomes PATH.
    if (stored == 4)
    {
        // The old numbering: 1 PATH_IA, 2 PATH_BIG, 3 PHYSIC, anything else PATH.
        int32_t mode = 0;
        if (archive.serializeInt("BlockMode", mode))
            m_blockMode = mode == 1   ? pliEMoveLimiterBlockMode_PATH_IA
                          : mode == 2 ? pliEMoveLimiterBlockMode_PATH_BIG
                          : mode == 3 ? pliEMoveLimiterBlockMode_PHYSIC
                                      : pliEMoveLimiterBlockMode_PATH;
    }
    if (stored >= 5)
    {
        archive.serializeEnum("LimiterState", m_limiterState, kLimiterStateNames);
        archive.serializeEnum("BlockMode", m_blockMode, pliEMoveLimiterBlockModeEnumDict);
    }
    if (stored >= 6)
        archive.serializeEnum("GroundMaterial", m_groundMaterial, kGroundMaterialNames);
    // The base class's data follows the limiter's own; swapping the two would change the order in
    // which existing archives are read.
    return gcoGameActor::serialize(archive);
}

// The box is centred on the actor's origin and given in local units, without the transform's
// scale: a size of 200 along x gives -100 to 100.
bool pgmMoveLimiter::getBounds(int32_t, float minimum[3], float maximum[3]) const
{
    const float size[3] = {m_areaShape.x, m_areaShape.y, m_areaShape.z};
    for (int i = 0; i < 3; ++i)
    {
        minimum[i] = -0.5f * size[i];
        maximum[i] = 0.5f * size[i];
    }
    return true;
}

// The base call comes first because collisionGroup() asks isEnabled(). A disabled limiter keeps
// its body, which merely moves to kGroupNone.
void pgmMoveLimiter::setEnabled(bool enabled)
{
    gcoGameActor::setEnabled(enabled);
    if (Zendel::zdiRigidBodyService* bodies = moveLimiterRigidBodies(); bodies && m_body)
        bodies->setCollisionGroup(m_body, collisionGroup());
}

// Goes further than setEnabled(): applyLimiterState() also passes the state on to the path node of
// a dynamic limiter.
void pgmMoveLimiter::applyEnabled(bool enabled)
{
    gcoGameActor::applyEnabled(enabled);
    applyLimiterState();
}

void pgmMoveLimiter::activate()
{
    gcoGameActor::activate();
    Zendel::zdiEngineObject* object = getEngineObject();
    if (!object)
        return;
    // The scene node is created only when the object has none, so a repeated activation does not
    // add a second one.
    object->setState(kMoveLimiterEngineStateOn);
    if (!object->getSceneNode())
        object->createSceneNode();
}

// Settles which body the limiter steers. One already held is kept, so a second call changes
// nothing; next comes a body the engine object brings along, and only without either is a box
// created.
void pgmMoveLimiter::initComponents()
{
    gcoGameActor::initComponents();
    if (m_body)
        return;
    if (const Zendel::zdiHandle own = getEngineComponent(kBodyKind))
    {
        m_body = own;
        // Not owned: setAreaShape() will not rebuild this body and destroyOwnBody() will not
        // destroy it, yet its collision group is still set from here.
        m_ownsBody = false;
        return;
    }
    createBody();
}

// Expects that no body is held, since m_body is overwritten without destroying the old one.
// Without the service or an engine object nothing is created and m_body stays as it was.
void pgmMoveLimiter::createBody()
{
    Zendel::zdiRigidBodyService* bodies = moveLimiterRigidBodies();
    if (!bodies || !getEngineObject())
        return;
    Zendel::zdiBoxBodyDescription description{};
    // Sets the diagonal, elements 0, 5, 10 and 15, which makes the zeroed matrix an identity: the
    // box sits unrotated on the actor's origin.
    for (int i = 0; i < 4; ++i)
        description.localMatrix[i * 5] = 1.0f;
    description.dimensions[0] = m_areaShape.x;
    description.dimensions[1] = m_areaShape.y;
    description.dimensions[2] = m_areaShape.z;
    description.kind = collisionGroup();
    description.object = getEngineObject();
    // Stays true for a disabled limiter as well; being disabled is expressed through the group
    // that collisionGroup() has just chosen.
    description.enabled = true;
    m_body = bodies->createBoxBody(description);
    // A failed creation returns 0 and must not count as owned; the other methods then skip the
    // body.
    m_ownsBody = m_body != 0;
}

// The handle is forgotten in every case, also for an adopted body or a missing service, so a
// second call finds nothing left to destroy.
void pgmMoveLimiter::destroyOwnBody()
{
    if (m_ownsBody && m_body)
        if (Zendel::zdiRigidBodyService* bodies = moveLimiterRigidBodies())
            bodies->destroyBoxBody(m_body);
    m_body = 0;
    m_ownsBody = false;
}

// Addresses the body through the actor's handle, not through m_body, so the call is made even
// while m_body is 0.
void pgmMoveLimiter::setBodyOption(int32_t option)
{
    if (Zendel::zdiRigidBodyService* bodies = moveLimiterRigidBodies())
        bodies->setBodyOption(getHandle(), option);
}

// Derives the body's group from the enabled flag, then the state, then the block mode. GAMEPLAY,
// for example, gives 6 while blocking and 16 while passable, and CAMERA gives 15 and then
// kGroupNone. Whatever changes one of these inputs has to set the group again, because the body
// keeps the last one it was given.
int32_t pgmMoveLimiter::collisionGroup() const
{
    if (!isEnabled())
        return kGroupNone;
    if (m_limiterState == kBlocking)
    {
        switch (m_blockMode)
        {
        case pliEMoveLimiterBlockMode_PATH_IA:
            return 4;
        case pliEMoveLimiterBlockMode_PATH_BIG:
            return 3;
        case pliEMoveLimiterBlockMode_PATH_PLAYER:
            return 5;
        case pliEMoveLimiterBlockMode_GAMEPLAY:
            return 6;
        case pliEMoveLimiterBlockMode_PHYSIC:
            // 0 is a real group here, not a sign for "no group"; that is kGroupNone, which is 1.
            return 0;
        case pliEMoveLimiterBlockMode_CAMERA:
            return 15;
        // Plain PATH arrives here, together with any value the switch does not know.
        default:
            return 2;
        }
    }
    // setDynamic(false) puts the state back to blocking, but serialize() reads the two fields
    // separately, so a passable limiter that is not dynamic can still turn up.
    if (!m_dynamic)
        return kGroupNone;
    switch (m_blockMode)
    {
    case pliEMoveLimiterBlockMode_GAMEPLAY:
        return kGroupPassableGameplay;
    case pliEMoveLimiterBlockMode_CAMERA:
        return kGroupNone;
    case pliEMoveLimiterBlockMode_PATH:
    case pliEMoveLimiterBlockMode_PATH_IA:
    case pliEMoveLimiterBlockMode_PATH_BIG:
    case pliEMoveLimiterBlockMode_PATH_PLAYER:
    case pliEMoveLimiterBlockMode_PHYSIC:
        return kGroupPassablePath;
    default:
        return 2;
    }
}

// Sends the present state to both receivers. It sets absolute values and toggles nothing, so
// calling it again without a change gives the same result. The path node is reached only for a
// dynamic limiter with an associated object name; the body's group is set regardless of that.
void pgmMoveLimiter::applyLimiterState()
{
    if (Zendel::zdiRigidBodyService* bodies = moveLimiterRigidBodies(); bodies && m_body)
        bodies->setCollisionGroup(m_body, collisionGroup());
    if (!m_dynamic || m_associatedObject.isEmpty())
        return;
    if (Zendel::zdiPathService* paths = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPathService))
        paths->setPathNodePassable(getHandle(), m_associatedObject.c_str(), m_limiterState == kPassable);
}

void pgmMoveLimiter::setBlockMode(int32_t mode)
{
    m_blockMode = mode;
    applyLimiterState();
}

// Turning the flag off also resets the state, before it is applied, since only a dynamic limiter
// may be opened. Turning it on leaves the state as it is.
void pgmMoveLimiter::setDynamic(bool dynamic)
{
    m_dynamic = dynamic;
    if (!dynamic)
        m_limiterState = kBlocking;
    applyLimiterState();
}

// Ignored unless the limiter is dynamic, so setDynamic(true) or createPathNode() has to come
// before opening it. An equal state returns early and spares both services a call.
void pgmMoveLimiter::setLimiterState(int32_t state)
{
    if (!m_dynamic || state == m_limiterState)
        return;
    m_limiterState = state;
    applyLimiterState();
}

void pgmMoveLimiter::setAreaShape(const CommonCore::zdVec3& size)
{
    m_areaShape = size;
    // The dimensions are handed over when the box is created, hence the rebuild. An adopted body
    // keeps its own size. The old body must go first, as createBody() overwrites the handle.
    if (m_ownsBody)
    {
        destroyOwnBody();
        createBody();
    }
}

// Makes the limiter dynamic and asks the path service for a node shaped after the box. The flag is
// written directly, because applyLimiterState() should run only once the node's name is known. It
// stays set even when no node could be made and the answer is false.
bool pgmMoveLimiter::createPathNode()
{
    m_dynamic = true;
    CommonCore::zdString name(kPathNodePrefix);
    // A limiter called Door asks for "PATHNODE_Door"; one without a name asks for the bare prefix.
    name += getName() ? getName() : "";
    const CommonCore::zdMatrix44 transform = getWorldMatrix();
    const float size[3] = {m_areaShape.x, m_areaShape.y, m_areaShape.z};
    // The thinnest axis in the world (x before y before z on ties) is
    // deepened, the two others narrowed: a door's node reaches past the wall
    // and stays inside the opening.
    int32_t thinnest = 0;
    float thinnestExtent = 0.0f;
    for (int32_t axis = 0; axis < 3; ++axis)
    {
        const CommonCore::zdVec3 row{transform.m[axis][0], transform.m[axis][1], transform.m[axis][2]};
        // The row's length is the scale along that axis, so world sizes are compared: 50 along x
        // scaled by 4 counts as 200 and loses to an unscaled 100 along y.
        const float extent = size[axis] * row.length();
        if (axis == 0 || extent < thinnestExtent)
        {
            thinnest = axis;
            thinnestExtent = extent;
        }
    }
    float minimum[3];
    float maximum[3];
    for (int32_t axis = 0; axis < 3; ++axis)
    {
        // With a size of 200 x 20 x 300 and no scale, y is thinnest: its bounds become -20 to 20
        // instead of -10 to 10, while x shrinks to -70 to 70 and z to -105 to 105.
        const float factor = axis == thinnest ? 2.0f : 0.7f;
        minimum[axis] = -0.5f * size[axis] * factor;
        maximum[axis] = 0.5f * size[axis] * factor;
    }
    Zendel::zdiPathService* paths = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPathService);
    const Zendel::zdiPathHandle node =
        paths ? paths->createPathNode(getHandle(), name.c_str(), &transform.m[0][0], minimum, maximum) : 0;
    // A node other than 0 implies that the service exists, so paths needs no second test. The name
    // is read back from the node rather than taken from the request, because applyLimiterState()
    // addresses the node by name.
    if (node)
        if (const char* nodeName = paths->getPathNodeName(node))
            setAssociatedObject(nodeName);
    // Has to follow the naming above, or the state would go to the previously associated object.
    applyLimiterState();
    return node != 0;
}

// --- the editor's view

namespace
{
constexpr int32_t kMoveLimiterDrawLayer = 0;
constexpr float kFarthestView = 7000.0f;
// The grid never draws more lines than this along an axis.
constexpr int32_t kMaxGridLines = 256;

struct Rgb
{
    uint8_t r, g, b;
};
} // namespace

// Draws the box as a translucent body with a black outline, plus the optional grid. It answers
// false on every path, whether or not something was drawn.
bool pgmMoveLimiter::drawDebug(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return false;
    const CommonCore::zdMatrix44 world = getWorldMatrix();
    const CommonCore::zdVec3 centre = world.getTranslation();
    if (transform)
    {
        const CommonCore::zdVec3 view{transform[12], transform[13], transform[14]};
        // Half the box's diagonal is added so that a large box does not vanish while its near side
        // is still in range: a diagonal of 1000 moves the limit from 7000 to 7500. The diagonal is
        // the local one, without scale.
        if ((view - centre).length() > kFarthestView + 0.5f * m_areaShape.length())
            return false;
    }
    Rgb colour{CommonCore::clampToByte(m_areaShapeColor.x), CommonCore::clampToByte(m_areaShapeColor.y),
               CommonCore::clampToByte(m_areaShapeColor.z)};
    // For a dynamic limiter the colour shows the state first: green when passable, otherwise a
    // reddish tone that sets PHYSIC apart. A static one is coloured by block mode, and modes
    // without a case, such as PATH, keep the colour chosen in the editor.
    if (m_dynamic)
    {
        if (m_limiterState == kPassable)
            colour = {0, 150, 0};
        else if (m_blockMode == pliEMoveLimiterBlockMode_PHYSIC)
            colour = {150, 100, 100};
        else
            colour = {150, 0, 0};
    }
    else
    {
        switch (m_blockMode)
        {
        case pliEMoveLimiterBlockMode_PATH_IA:
            colour = {150, 150, 200};
            break;
        case pliEMoveLimiterBlockMode_PATH_BIG:
            colour = {150, 200, 150};
            break;
        case pliEMoveLimiterBlockMode_PATH_PLAYER:
            colour = {200, 150, 200};
            break;
        case pliEMoveLimiterBlockMode_PHYSIC:
            colour = {220, 220, 150};
            break;
        case pliEMoveLimiterBlockMode_CAMERA:
            colour = {100, 50, 100};
            break;
        default:
            break;
        }
    }
    const float* frame = &world.m[0][0];
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    // One unit smaller along each axis than the real shape. The grid below uses the full size, so
    // its lines do not lie in the same plane as the filled faces.
    const float size[3] = {m_areaShape.x - 1.0f, m_areaShape.y - 1.0f, m_areaShape.z - 1.0f};
    draw->drawBoxInFrame(frame, origin, size, colour.r, colour.g, colour.b, 100, kMoveLimiterDrawLayer, true);
    draw->drawBoxInFrame(frame, origin, size, 0, 0, 0, 255, kMoveLimiterDrawLayer, false);
    // Written as a negated comparison so that NaN is refused along with zero and negative units; a
    // step of 0 would draw the same line up to the cap.
    if (!m_areaShapeGrid || !(m_areaShapeGridUnit > 0.0f))
        return false;
    // Across each face, a line every two grid units along each axis.
    const float half[3] = {0.5f * m_areaShape.x, 0.5f * m_areaShape.y, 0.5f * m_areaShape.z};
    const float step = 2.0f * m_areaShapeGridUnit;
    for (int along = 0; along < 3; ++along)
    {
        // Counts lines from the negative side: a size of 400 with a unit of 50 gives a step of 100
        // and lines at -200, -100, 0, 100 and 200. The first is black, the others grey.
        for (int line = 0; line < kMaxGridLines && -half[along] + line * step <= half[along]; ++line)
        {
            const uint8_t grey = line == 0 ? 0 : 200;
            for (int face = 0; face < 3; ++face)
            {
                if (face == along)
                    continue;
                // The axis indices add up to 3, so this is the remaining one: along 0 and face 2
                // leave 1. The line runs the box's full width on that axis.
                const int across = 3 - along - face;
                for (float side : {-half[face], half[face]})
                {
                    float from[3];
                    float to[3];
                    from[along] = to[along] = -half[along] + line * step;
                    from[face] = to[face] = side;
                    from[across] = -half[across];
                    to[across] = half[across];
                    draw->drawLineInFrame(frame, from, to, grey, grey, grey, 255, kMoveLimiterDrawLayer);
                }
            }
        }
    }
    return false;
}

// Besides the box, which depends on the debug display switch, it marks the top of a PHYSIC limiter
// whose ground material is still NONE. That mark appears even with the switch off.
bool pgmMoveLimiter::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    if (isDebugDisplayEnabled())
        drawDebug(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || m_groundMaterial != 0 || m_blockMode != pliEMoveLimiterBlockMode_PHYSIC)
        return false;
    // The face that points up: along the transform's axis closest to
    // vertical, on the side that rises.
    const CommonCore::zdMatrix44 world = getWorldMatrix();
    int up = 0;
    // Starts below any possible value, so axis 0 is taken first even if its row has no length; on
    // ties the earlier axis stays.
    float best = -1.0f;
    for (int axis = 0; axis < 3; ++axis)
    {
        const CommonCore::zdVec3 row{world.m[axis][0], world.m[axis][1], world.m[axis][2]};
        const float length = row.length();
        const float vertical = length > 0.0f ? std::fabs(row.z) / length : 0.0f;
        if (vertical > best)
        {
            best = vertical;
            up = axis;
        }
    }
    const float sizes[3] = {m_areaShape.x, m_areaShape.y, m_areaShape.z};
    float centre[3] = {0.0f, 0.0f, 0.0f};
    float size[3];
    // A thin plate, a tenth wider than the face: on a side of 200 it measures 220 and sticks out
    // by 10 at each end.
    for (int axis = 0; axis < 3; ++axis)
        size[axis] = axis == up ? 0.1f : 1.1f * sizes[axis];
    // For a box turned upside down the up axis has a negative z, so the local side is flipped: a
    // height of 200 puts the plate at -100, which is the top in the world.
    centre[up] = (world.m[up][2] >= 0.0f ? 0.5f : -0.5f) * sizes[up];
    draw->drawBoxInFrame(&world.m[0][0], centre, size, 255, 120, 120, 255, kMoveLimiterDrawLayer, true);
    return false;
}

// Answers true even when the service or the transform is missing and nothing is drawn.
bool pgmMoveLimiter::drawDebugVolume(const float* transform)
{
    Zendel::zdiPathService* paths = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPathService);
    if (paths && transform)
        paths->drawNavigationBox(transform, &m_areaShape.x);
    return true;
}

// --- the property table "MoveLimiter": the box, its editor colour and grid,
// and the switches (each written through its setter).
namespace
{
pgmMoveLimiter* limiterOf(gcoGameObject** object) { return gcoInstanceAs<pgmMoveLimiter>(object); }

// The getter is a template argument, so each table row gets a plain function of its own with the
// signature the descriptor takes. An object of another class or a null output gives false and
// writes nothing.
template <typename Value, Value (pgmMoveLimiter::*Get)() const>
bool moveLimiterGetValue(Value* out, gcoGameObject** object, int32_t)
{
    pgmMoveLimiter* limiter = limiterOf(object);
    if (!limiter || !out)
        return false;
    *out = (limiter->*Get)();
    return true;
}
// Writing through the setter brings its side effects along: clearing Dynamic also resets the state
// to blocking. True means the setter was called, not that the value was taken; setLimiterState()
// ignores it on a limiter that is not dynamic.
template <typename Value, void (pgmMoveLimiter::*Set)(Value)>
bool moveLimiterSetValue(gcoGameObject** object, const Value* value, int32_t)
{
    pgmMoveLimiter* limiter = limiterOf(object);
    if (!limiter || !value)
        return false;
    (limiter->*Set)(*value);
    return true;
}
// Vectors need their own pair of templates because their accessors work with const references,
// which the by-value signatures above do not match.
template <const CommonCore::zdVec3& (pgmMoveLimiter::*Get)() const>
bool getVector(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    pgmMoveLimiter* limiter = limiterOf(object);
    if (!limiter || !out)
        return false;
    *out = (limiter->*Get)();
    return true;
}
// For AreaShape this ends in setAreaShape(), so each edit of the size rebuilds a body the limiter
// owns.
template <void (pgmMoveLimiter::*Set)(const CommonCore::zdVec3&)>
bool setVector(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    pgmMoveLimiter* limiter = limiterOf(object);
    if (!limiter || !value)
        return false;
    (limiter->*Set)(*value);
    return true;
}

// The enum rows also carry their dictionary; BlockMode and LimiterState use the same ones as
// serialize().
gcoPropertyDescriptor s_moveLimiterDescriptors[] = {
    gcoDescribeProperty("AREA\\AreaShape", gcoPropertyType::VECTOR3, &getVector<&pgmMoveLimiter::getAreaShape>,
                        &setVector<&pgmMoveLimiter::setAreaShape>),
    gcoDescribeProperty("AREA\\AreaShapeColor", gcoPropertyType::COLOR, &getVector<&pgmMoveLimiter::getAreaShapeColor>,
                        &setVector<&pgmMoveLimiter::setAreaShapeColor>),
    gcoDescribeProperty("AREA\\AreaShapeGrid", gcoPropertyType::BOOL,
                        &moveLimiterGetValue<bool, &pgmMoveLimiter::hasAreaShapeGrid>,
                        &moveLimiterSetValue<bool, &pgmMoveLimiter::setAreaShapeGrid>),
    gcoDescribeProperty("AREA\\AreaShapeGridUnit", gcoPropertyType::FLOAT,
                        &moveLimiterGetValue<float, &pgmMoveLimiter::getAreaShapeGridUnit>,
                        &moveLimiterSetValue<float, &pgmMoveLimiter::setAreaShapeGridUnit>),
    gcoDescribeProperty("LIMITER\\BlockMode", gcoPropertyType::ENUM,
                        &moveLimiterGetValue<int32_t, &pgmMoveLimiter::getBlockMode>,
                        &moveLimiterSetValue<int32_t, &pgmMoveLimiter::setBlockMode>, pliEMoveLimiterBlockModeEnumDict),
    gcoDescribeProperty("LIMITER\\Dynamic", gcoPropertyType::BOOL,
                        &moveLimiterGetValue<bool, &pgmMoveLimiter::isDynamic>,
                        &moveLimiterSetValue<bool, &pgmMoveLimiter::setDynamic>),
    gcoDescribeProperty(
        "LIMITER\\LimiterState", gcoPropertyType::ENUM, &moveLimiterGetValue<int32_t, &pgmMoveLimiter::getLimiterState>,
        &moveLimiterSetValue<int32_t, &pgmMoveLimiter::setLimiterState>, pgmMoveLimiter::kLimiterStateNames),
    gcoDescribeProperty("LIMITER\\PhysicalMaterial", gcoPropertyType::ENUM,
                        &moveLimiterGetValue<int32_t, &pgmMoveLimiter::getPhysicalMaterial>,
                        &moveLimiterSetValue<int32_t, &pgmMoveLimiter::setPhysicalMaterial>,
                        pgmMoveLimiter::kGroundMaterialNames),
};
constexpr uint32_t kMoveLimiterPropertyCount = sizeof(s_moveLimiterDescriptors) / sizeof(s_moveLimiterDescriptors[0]);
// Must stand between the descriptors and the table: it is built from the former, and the table
// takes its items, so the order of definition is also the order of construction.
gcoDescriptorPointers<kMoveLimiterPropertyCount> s_moveLimiterDescriptorList(s_moveLimiterDescriptors);
gcoPropertyTable s_moveLimiterPropertyTable("MoveLimiter", &pgmMoveLimiter::s_classDefinition,
                                            s_moveLimiterDescriptorList.items, kMoveLimiterPropertyCount);
} // namespace
} // namespace ZendelGame
