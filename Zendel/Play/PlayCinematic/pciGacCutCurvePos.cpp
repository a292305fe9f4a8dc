/*
 * Keeps one curve key handle and its two tangent handles in step while either kind is dragged.
 * placeTangentHandles turns the stored tangents into handle transforms and records each one
 * relative to the key. followDrag uses those records to carry the handles along with a dragged
 * key, or works the other way and rebuilds the tangents from where the handles now stand. Placing
 * therefore has to come before a key drag. The tangent handles are observed and never destroyed
 * here, and their slots are emptied when they go away.
 */
#include "Play/PlayCinematic/pciGacCutCurvePos.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGacCutCurveTang.h"

#include <cmath>

namespace ZendelGame
{
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;

namespace
{
// The editor's marker kind of a key handle, and the half edge of its box.
constexpr int32_t kKeyMarker = 7;
constexpr float kKeyHalfSize = 8.0f;
// A tangent handle sits a tenth of its tangent away from its key handle.
constexpr float kGacCutCurvePosTangentScale = 10.0f;
} // namespace

gcoGameObjectDefinition pciGacCutCurvePos::s_classDefinition;

const char* pciGacCutCurvePos::getRegisteredName() { return "pciGacCutCurvePos"; }

pciGacCutCurvePos::pciGacCutCurvePos(const char* label) : pgmWaypoint(label) { m_color = {50.0f, 150.0f, 50.0f}; }

gcoGameObject* pciGacCutCurvePos::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pciGacCutCurvePos>(handle, "PlayCinematic\\pciGacCutCurvePos.h", __LINE__);
}

[[maybe_unused]] static const bool s_gacCutCurvePosRegistered = pciGacCutCurvePos::s_classDefinition.initWithArgFactory(
    &pgmWaypoint::s_classDefinition, sizeof(pciGacCutCurvePos), &pciGacCutCurvePos::getRegisteredName,
    &pciGacCutCurvePos::createWithArg);

bool pciGacCutCurvePos::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 1, "pciGacCutCurvePos");
    }
    return pgmWaypoint::serialize(archive);
}

bool pciGacCutCurvePos::drawDebugDetails(const float*, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return true;
    const zdVec3 at = getPosition();
    draw->drawMarker(&at.x, kKeyMarker, CommonCore::clampToByte(m_color.x), CommonCore::clampToByte(m_color.y),
                     CommonCore::clampToByte(m_color.z), 255);
    for (const pciGacCutCurveTang* tangent : {m_outTangent, m_inTangent})
        if (tangent)
        {
            const zdVec3 to = tangent->getPosition();
            draw->drawLine(&at.x, &to.x, 150, 150, 50, 255, 0);
        }
    return true;
}

bool pciGacCutCurvePos::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    return pciGacCutCurveTang::cubeBounds(kKeyHalfSize, mode, minimum, maximum);
}

void pciGacCutCurvePos::release(bool destroying)
{
    // Going through the setters removes this handle from both observer lists before the base class
    // tears the actor down.
    setInTangent(nullptr);
    setOutTangent(nullptr);
    pgmWaypoint::release(destroying);
}

void pciGacCutCurvePos::onActorDestroyed(gcoGameActor* actor)
{
    if (actor && actor == m_inTangent)
        m_inTangent = nullptr;
    if (actor && actor == m_outTangent)
        m_outTangent = nullptr;
}

// The early return for an unchanged handle keeps addObserver and removeObserver paired. Null is a
// valid new value and simply empties the slot.
void pciGacCutCurvePos::setTangentSlot(pciGacCutCurveTang*& slot, pciGacCutCurveTang* tangent)
{
    if (slot == tangent)
        return;
    if (slot)
        slot->removeObserver(this);
    slot = tangent;
    if (slot)
        slot->addObserver(this);
}

void pciGacCutCurvePos::setInTangent(pciGacCutCurveTang* tangent) { setTangentSlot(m_inTangent, tangent); }

void pciGacCutCurvePos::setOutTangent(pciGacCutCurveTang* tangent) { setTangentSlot(m_outTangent, tangent); }

void pciGacCutCurvePos::placeTangentHandle(pciGacCutCurveTang* tangent, zdMatrix44& local)
{
    if (!tangent)
        return;
    const zdVec3 v = tangent->getTangent();
    const zdVec3 at = getPosition();
    zdMatrix44 placed;
    if (v.length() != 0.0f)
    {
        // Yaw and pitch of the tangent, so that the handle's forward axis
        // points along it.
        const float yaw = std::atan2(v.y, v.x);
        // For a tangent of (30, 0, 40) the yaw is 0 and the pitch is about 53 degrees, and the
        // handle lands at the key plus (3, 0, 4).
        const float pitch = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y));
        placed = zdMatrix44::fromAngles(0.0f, -pitch, yaw);
        placed.setTranslation(at + v * (1.0f / kGacCutCurvePosTangentScale));
    }
    else
        placed.setTranslation(at);
    // The transform has to be set first, because the relative matrix below is computed from the
    // handle's new world matrix.
    tangent->setTransform(placed);
    // Kept so that dragging the key handle carries the tangent handle along
    // instead of pulling it onto the key (which would zero the tangent).
    local = tangent->getWorldMatrix() * getWorldMatrix().inverse();
}

void pciGacCutCurvePos::placeTangentHandles()
{
    placeTangentHandle(m_outTangent, m_outTangentLocal);
    placeTangentHandle(m_inTangent, m_inTangentLocal);
}

void pciGacCutCurvePos::readTangent(pciGacCutCurveTang* tangent, zdMatrix44& local)
{
    if (!tangent)
        return;
    // Inverse of the placement: an offset of (3, 0, 4) from the key reads back as the tangent (30,
    // 0, 40).
    const zdVec3 v = (tangent->getPosition() - getPosition()) * kGacCutCurvePosTangentScale;
    tangent->setTangent(v);
    // A handle lying exactly on its key gives a zero tangent, and the last recorded relative
    // transform is then kept.
    if (v.length() != 0.0f)
        local = tangent->getWorldMatrix() * getWorldMatrix().inverse();
}

void pciGacCutCurvePos::followDrag()
{
    // The record is handle * inverse(key), so multiplying it by the key's current matrix on the
    // right gives the handle's new world matrix. The key's move comes first, so that tangents read
    // below are measured from handles already carried along.
    if (m_dragged)
    {
        const zdMatrix44 world = getWorldMatrix();
        if (m_outTangent)
            m_outTangent->setTransform(m_outTangentLocal * world);
        if (m_inTangent)
            m_inTangent->setTransform(m_inTangentLocal * world);
    }
    if (m_tangentDragged)
    {
        readTangent(m_outTangent, m_outTangentLocal);
        readTangent(m_inTangent, m_inTangentLocal);
    }
}
} // namespace ZendelGame
