/*
 * Keeps two placements for a component's engine node, a default and a current one, and carries
 * them between memory, the node's parameters, the archives and the editor's properties. Level data
 * holds the default, a saved game the current one, and a reset copies the first over the second.
 * The node is reached through a lookup that gives null while the component is disabled, so
 * applying a placement then changes nothing. On enabling, the current copy is written to the node
 * or, for levels without stored placements, the node's own is adopted.
 */
#include "Play/PlayGame/World/pgmGCoGameplayObjectBase.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiComponentObject.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cmath>

namespace ZendelGame
{
// Has to stay above the registration below: statics of one source file are initialised in the
// order of their definitions, and the registration calls into this object.
gcoGameObjectDefinition pgmGCoGameplayObjectBase::s_classDefinition;

const char* pgmGCoGameplayObjectBase::getRegisteredName() { return "GameplayObjectBase"; }

// Only its four kinds are made.
[[maybe_unused]] static const bool s_gCoGameplayObjectBaseRegistered =
    pgmGCoGameplayObjectBase::s_classDefinition.initAbstract(&gcoGameComponent::s_classDefinition,
                                                             sizeof(pgmGCoGameplayObjectBase),
                                                             &pgmGCoGameplayObjectBase::getRegisteredName);

namespace
{
// Shared by the level data and the saved game, so raising it changes the version written to both.
constexpr uint32_t kGCoGameplayObjectBaseVersion = 1;
constexpr int32_t kGCoGameplayObjectBaseDebugLayer = 5;
constexpr float kAxesSize = 100.0f;
// Orientations are held in degrees, while std::cos and std::sin take radians.
constexpr float kGCoGameplayObjectBaseDegreesToRadians = 0.017453292f;

Zendel::zdiParameterService* gCoGameplayObjectBaseParameterService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
}
} // namespace

pgmGCoGameplayObjectBase::pgmGCoGameplayObjectBase(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent)
{
    setSavable(true);
}

// Disables the component while the members of this class still exist; the base destructor runs
// only after this body.
pgmGCoGameplayObjectBase::~pgmGCoGameplayObjectBase() { setEnabled(false); }

// Looked up anew on each call rather than kept, so no pointer outlives the engine's object here.
// Null while disabled, without a scene service or with a zero component id.
Zendel::zdiComponentObject* pgmGCoGameplayObjectBase::componentObject() const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    return isEnabled() && scene && m_engineComponent ? scene->getComponentObject(m_engineComponent) : nullptr;
}

Zendel::zdiEngineObject* pgmGCoGameplayObjectBase::contentObject() const
{
    Zendel::zdiComponentObject* object = componentObject();
    return object ? object->getContent() : nullptr;
}

// The three components share one key and are told apart by their order alone, x, y, z.
bool pgmGCoGameplayObjectBase::serializeVector(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVec3& value)
{
    // Starts as a copy of the value because the same calls also write: a writing archive must find
    // the present components here. If reading fails at z, the x and y already read are dropped
    // with this copy.
    CommonCore::zdVec3 read = value;
    const bool done = archive.serializeFloat(key, read.x) && archive.serializeFloat(key, read.y) &&
                      archive.serializeFloat(key, read.z);
    // A vector cut short in the data is not taken in part.
    if (done)
        value = read;
    return done;
}

// The class and self checks come before the base's copy, so a refused target is left unchanged.
bool pgmGCoGameplayObjectBase::copyInto(gcoGameObject* target) const
{
    return gcoInstanceAs<pgmGCoGameplayObjectBase>(target) && target != this && gcoGameComponent::copyInto(target);
}

// --- placement

void pgmGCoGameplayObjectBase::applyTransform(const pgmObjectTransform& transform)
{
    // Writes to the component object's node, not to its content, and leaves both stored copies
    // alone. Without a node or the parameter service nothing happens, and the caller is not told.
    Zendel::zdiComponentObject* object = componentObject();
    Zendel::zdiEngineObject* node = object ? object->getNode() : nullptr;
    Zendel::zdiParameterService* parameters = gCoGameplayObjectBaseParameterService();
    if (!node || !parameters)
        return;
    const Zendel::zdiEngineId id = node->getId();
    // The address of x stands for the whole vector, so zdVec3 must keep x, y and z next to each
    // other in this order.
    parameters->setVec3(id, "Position", &transform.position.x);
    parameters->setVec3(id, "Orientation", &transform.orientation.x);
    parameters->setVec3(id, "Scale", &transform.scale.x);
}

pgmObjectTransform pgmGCoGameplayObjectBase::readTransform() const
{
    // This freshly constructed transform is the answer when there is no node or no parameter
    // service; the stored copies are not used as a substitute.
    pgmObjectTransform transform;
    Zendel::zdiComponentObject* object = componentObject();
    Zendel::zdiEngineObject* node = object ? object->getNode() : nullptr;
    Zendel::zdiParameterService* parameters = gCoGameplayObjectBaseParameterService();
    if (!node || !parameters)
        return transform;
    const Zendel::zdiEngineId id = node->getId();
    parameters->getVec3(id, "Position", &transform.position.x);
    parameters->getVec3(id, "Orientation", &transform.orientation.x);
    parameters->getVec3(id, "Scale", &transform.scale.x);
    return transform;
}

// The apply pair writes a stored copy to the node and the capture pair overwrites a stored copy
// from it; neither touches the other copy.
void pgmGCoGameplayObjectBase::applyCurrent() { applyTransform(m_currentTransform); }
void pgmGCoGameplayObjectBase::applyDefault() { applyTransform(m_defaultTransform); }
void pgmGCoGameplayObjectBase::captureCurrent() { m_currentTransform = readTransform(); }
void pgmGCoGameplayObjectBase::captureDefault() { m_defaultTransform = readTransform(); }

// With apply false only the stored copy changes, and the node stays where it is until the current
// copy is next applied.
void pgmGCoGameplayObjectBase::resetToDefault(bool apply)
{
    m_currentTransform = m_defaultTransform;
    if (apply)
        applyCurrent();
}

// Takes the current copy as last stored. The node is not read, so a move made by the engine since
// the last capture is not included.
void pgmGCoGameplayObjectBase::keepAsDefault() { m_defaultTransform = m_currentTransform; }

// Not const, because asking refreshes the stored copy from the node first. The reference is to
// that member, so later captures and sets show through it.
const pgmObjectTransform& pgmGCoGameplayObjectBase::getCurrentTransform()
{
    captureCurrent();
    return m_currentTransform;
}

void pgmGCoGameplayObjectBase::setCurrentTransform(const pgmObjectTransform& transform, bool apply)
{
    m_currentTransform = transform;
    if (apply)
        applyCurrent();
}

// --- component life

void pgmGCoGameplayObjectBase::attachToEngineActor(Zendel::zdiHandle handle, uintptr_t relink)
{
    // A non-zero relink drops the old link before anything else. A non-zero handle then enables
    // and links; a zero handle disables and unlinks, in that order. With relink set and handle
    // zero, unlinkInstance is therefore called twice.
    if (relink != 0)
        unlinkInstance();
    if (handle != 0)
    {
        setEnabled(true);
        linkInstance();
        return;
    }
    setEnabled(false);
    unlinkInstance();
}

// Resets the stored copy only; the node follows at the next apply, such as the one in
// refreshEnabled.
bool pgmGCoGameplayObjectBase::resetState()
{
    resetToDefault(false);
    return true;
}

void pgmGCoGameplayObjectBase::refreshEnabled(bool enabled)
{
    gcoGameComponent::refreshEnabled(enabled);
    if (!enabled)
        return;
    // While this flag is false, each enabling takes the node's placement again and overwrites both
    // copies, the default included.
    if (m_transformsStored)
    {
        applyCurrent();
        return;
    }
    // The level predates stored transforms: the engine's placement is
    // adopted as both copies.
    m_currentTransform = readTransform();
    m_defaultTransform = m_currentTransform;
}

void pgmGCoGameplayObjectBase::applyEnabled(bool enabled) { gcoGameComponent::applyEnabled(enabled); }

// --- archives

bool pgmGCoGameplayObjectBase::serialize(Zendel::zdiArchive& archive)
{
    bool complete = true;
    // Formats before the first one with transforms have no such section, so no version may be read
    // from them. The cleared flag tells refreshEnabled to ask the node instead.
    if (archive.getFormatVersion() < kFirstTransformFormat)
        m_transformsStored = false;
    else
    {
        // The version object lives only in this block and is destroyed before the base's part is
        // serialized.
        gcoArchiveVersion version(archive, kGCoGameplayObjectBaseVersion, "GameplayObjectBase");
        // When writing there is no stored version to ask, so the constant stands in and the fields
        // are written. A stored version of 0 skips the fields, keeps the default as it was and
        // still counts as complete.
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : kGCoGameplayObjectBaseVersion;
        if (stored != 0)
            complete = serializeVector(archive, "Default_Position", m_defaultTransform.position) &&
                       serializeVector(archive, "Default_Orientation", m_defaultTransform.orientation) &&
                       serializeVector(archive, "Default_Scale", m_defaultTransform.scale);
    }
    // The base comes first in the expression so that its part is processed even when a vector
    // above failed; with the operands swapped, a failure would skip it.
    return gcoGameComponent::serialize(archive) && complete;
}

bool pgmGCoGameplayObjectBase::serializeState(Zendel::zdiArchive& archive)
{
    bool complete = true;
    if (archive.getFormatVersion() >= kFirstTransformFormat)
    {
        gcoArchiveVersion version(archive, kGCoGameplayObjectBaseVersion, "GameplayObjectBase");
        const bool reading = archive.isReading();
        const uint32_t stored = reading ? version.getStoredVersion() : kGCoGameplayObjectBaseVersion;
        if (stored != 0)
        {
            // Stops at the first vector that fails; that one and those after it keep their earlier
            // values.
            complete = serializeVector(archive, "Current_Position", m_currentTransform.position) &&
                       serializeVector(archive, "Current_Orientation", m_currentTransform.orientation) &&
                       serializeVector(archive, "Current_Scale", m_currentTransform.scale);
            // A loaded placement moves the node at once if the component is enabled. If it is
            // disabled, the copy waits for refreshEnabled.
            if (reading)
                applyTransform(m_currentTransform);
        }
    }
    return gcoGameLevelObject::serializeState(archive) && complete;
}

// --- the editor's view

bool pgmGCoGameplayObjectBase::drawDebug(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return false;
    // Shows the default placement, with a line to it from where the object stands now, so the
    // editor shows how far the two are apart.
    const pgmObjectTransform& placed = m_defaultTransform;
    const float target[3] = {placed.position.x, placed.position.y, placed.position.z};
    if (transform)
    {
        // Elements 12 to 14 of the 4x4 matrix are its translation, the same layout as the matrix
        // built below.
        const float from[3] = {transform[12], transform[13], transform[14]};
        draw->drawLine(from, target, 255, 255, 255, 255, kGCoGameplayObjectBaseDebugLayer);
    }
    // S·Rx·Ry·Rz in row-vector form, translated to the default position.
    const float ax = placed.orientation.x * kGCoGameplayObjectBaseDegreesToRadians;
    const float ay = placed.orientation.y * kGCoGameplayObjectBaseDegreesToRadians;
    const float az = placed.orientation.z * kGCoGameplayObjectBaseDegreesToRadians;
    // Each row is the image of one local axis. With az at 90 degrees the first row of rz is (0, 1,
    // 0), so X turns onto Y.
    const float rx[3][3] = {{1, 0, 0}, {0, std::cos(ax), std::sin(ax)}, {0, -std::sin(ax), std::cos(ax)}};
    const float ry[3][3] = {{std::cos(ay), 0, -std::sin(ay)}, {0, 1, 0}, {std::sin(ay), 0, std::cos(ay)}};
    const float rz[3][3] = {{std::cos(az), std::sin(az), 0}, {-std::sin(az), std::cos(az), 0}, {0, 0, 1}};
    // Writes out while still reading a and b, so out must be a different array from both; hence
    // the separate rxy.
    auto multiply = [](const float a[3][3], const float b[3][3], float out[3][3])
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    };
    float rxy[3][3];
    float rotation[3][3];
    // With row vectors the leftmost factor acts first: the turn about X, then Y, then Z. Another
    // order gives another orientation as soon as two angles are non-zero.
    multiply(rx, ry, rxy);
    multiply(rxy, rz, rotation);
    const float scale[3] = {placed.scale.x, placed.scale.y, placed.scale.z};
    float matrix[16] = {};
    // Row i is scaled as a whole, so the scale works along the local axes before the rotation. A
    // scale of (2, 1, 1) with az at 90 degrees gives the first row (0, 2, 0).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            matrix[i * 4 + j] = scale[i] * rotation[i][j];
    matrix[12] = target[0];
    matrix[13] = target[1];
    matrix[14] = target[2];
    matrix[15] = 1.0f;
    draw->drawGizmo(matrix, kAxesSize, kGCoGameplayObjectBaseDebugLayer);
    return false;
}

// --- the property table "GameplayObjectBase": the buttons that reset the
// current copy and keep it as the default, and both placements.
namespace
{
pgmGCoGameplayObjectBase* baseOf(gcoGameObject** object) { return gcoInstanceAs<pgmGCoGameplayObjectBase>(object); }

// Getter of both buttons: they hold no state and read as not pressed.
bool gCoGameplayObjectBaseGetFalse(bool* out, gcoGameObject** object, int32_t)
{
    if (!baseOf(object) || !out)
        return false;
    *out = false;
    return true;
}
// The value decides how far the reset goes: true also moves the node, false resets the stored copy
// only.
bool pressReset(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGCoGameplayObjectBase* base = baseOf(object);
    if (!base || !value)
        return false;
    base->resetToDefault(*value);
    return true;
}
// The value is ignored, so writing false keeps the current copy as the default too.
bool pressKeep(gcoGameObject** object, const bool*, int32_t)
{
    pgmGCoGameplayObjectBase* base = baseOf(object);
    if (!base)
        return false;
    base->keepAsDefault();
    return true;
}

// The member pointer picks the field at compile time, so one body serves position, orientation and
// scale. Reading goes through getCurrentTransform and so also refreshes the stored current copy
// from the node.
template <CommonCore::zdVec3 pgmObjectTransform::*Field>
bool gCoGameplayObjectBaseGetCurrent(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    pgmGCoGameplayObjectBase* base = baseOf(object);
    if (!base || !out)
        return false;
    *out = base->getCurrentTransform().*Field;
    return true;
}
// Changes one field but applies the whole transform: setting the scale writes position and
// orientation to the node as well.
template <CommonCore::zdVec3 pgmObjectTransform::*Field>
bool gCoGameplayObjectBaseSetCurrent(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    pgmGCoGameplayObjectBase* base = baseOf(object);
    if (!base || !value)
        return false;
    pgmObjectTransform transform = base->peekCurrentTransform();
    transform.*Field = *value;
    base->setCurrentTransform(transform, true);
    return true;
}
template <CommonCore::zdVec3 pgmObjectTransform::*Field>
bool gCoGameplayObjectBaseGetDefault(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    pgmGCoGameplayObjectBase* base = baseOf(object);
    if (!base || !out)
        return false;
    *out = base->getDefaultTransform().*Field;
    return true;
}
// Edits a local copy and hands it back whole, so the other two fields keep their values.
template <CommonCore::zdVec3 pgmObjectTransform::*Field>
bool gCoGameplayObjectBaseSetDefault(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    pgmGCoGameplayObjectBase* base = baseOf(object);
    if (!base || !value)
        return false;
    pgmObjectTransform transform = base->getDefaultTransform();
    transform.*Field = *value;
    base->setDefaultTransform(transform);
    return true;
}

constexpr int32_t kVector = gcoPropertyType::VECTOR3;
// In each row the getter and the setter must name the same field; both have the same type for all
// three vectors, so the compiler would not notice a mix-up.
gcoPropertyDescriptor s_gCoGameplayObjectBaseDescriptors[] = {
    gcoDescribeProperty("GENERAL\\ResetToDefault", gcoPropertyType::BOOL, &gCoGameplayObjectBaseGetFalse, &pressReset),
    gcoDescribeProperty("GENERAL\\ApplyCurrentToDefault", gcoPropertyType::BOOL, &gCoGameplayObjectBaseGetFalse,
                        &pressKeep),
    gcoDescribeProperty("CURRENT\\Position", kVector, &gCoGameplayObjectBaseGetCurrent<&pgmObjectTransform::position>,
                        &gCoGameplayObjectBaseSetCurrent<&pgmObjectTransform::position>),
    gcoDescribeProperty("CURRENT\\Orientation", kVector,
                        &gCoGameplayObjectBaseGetCurrent<&pgmObjectTransform::orientation>,
                        &gCoGameplayObjectBaseSetCurrent<&pgmObjectTransform::orientation>),
    gcoDescribeProperty("CURRENT\\Scale", kVector, &gCoGameplayObjectBaseGetCurrent<&pgmObjectTransform::scale>,
                        &gCoGameplayObjectBaseSetCurrent<&pgmObjectTransform::scale>),
    gcoDescribeProperty("DEFAULT\\_Position", kVector, &gCoGameplayObjectBaseGetDefault<&pgmObjectTransform::position>,
                        &gCoGameplayObjectBaseSetDefault<&pgmObjectTransform::position>),
    gcoDescribeProperty("DEFAULT\\_Orientation", kVector,
                        &gCoGameplayObjectBaseGetDefault<&pgmObjectTransform::orientation>,
                        &gCoGameplayObjectBaseSetDefault<&pgmObjectTransform::orientation>),
    gcoDescribeProperty("DEFAULT\\_Scale", kVector, &gCoGameplayObjectBaseGetDefault<&pgmObjectTransform::scale>,
                        &gCoGameplayObjectBaseSetDefault<&pgmObjectTransform::scale>),
};
// Taken from the array, so a row added above is counted without a change here.
constexpr uint32_t kGCoGameplayObjectBasePropertyCount =
    sizeof(s_gCoGameplayObjectBaseDescriptors) / sizeof(s_gCoGameplayObjectBaseDescriptors[0]);
// Defined after the descriptors and before the table, which takes its items; the initialisation
// order within the file depends on this.
gcoDescriptorPointers<kGCoGameplayObjectBasePropertyCount>
    s_gCoGameplayObjectBaseDescriptorList(s_gCoGameplayObjectBaseDescriptors);
gcoPropertyTable s_gCoGameplayObjectBasePropertyTable("GameplayObjectBase",
                                                      &pgmGCoGameplayObjectBase::s_classDefinition,
                                                      s_gCoGameplayObjectBaseDescriptorList.items,
                                                      kGCoGameplayObjectBasePropertyCount);
} // namespace
} // namespace ZendelGame
