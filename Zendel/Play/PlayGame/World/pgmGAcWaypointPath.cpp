/*
 * Links waypoints into numbered paths and moves a point along them. Neighbours are found by object
 * name, made of the path name and the index, through the scene service at each call, so every step
 * along a path costs a lookup. A waypoint stands for the segment to its next one, either a
 * straight line or a cubic curve. The walks (getFirst, getLast, findNearest, setCurveOnWholePath)
 * go from neighbour to neighbour and stop at a gap in the numbering, while advance spends a travel
 * distance segment by segment. In the editor, changes of membership ask the path manager for a
 * renumbering.
 */
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Play/PlayGame/World/pgmWaypointPathManager.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ZendelGame
{
using CommonCore::zdVec3;

namespace
{
// The curve tangent's length per unit of X scale.
constexpr float kTangentLength = 1000.0f;
// A ratio step finer than this would sample a curve without end.
constexpr float kSmallestStep = 1.0e-4f;
// The debug arrow keeps this far from both waypoints; its head size.
constexpr float kArrowMargin = 25.0f;
constexpr float kArrowHead = 50.0f;
// Layer of the segment's debug lines; ratio step of their samples.
constexpr int32_t kSegmentLayer = 4;
constexpr float kSegmentStep = 0.1f;
// An action waypoint's sphere stands this high above it.
constexpr float kActionSphereHeight = 50.0f;
} // namespace

gcoGameObjectDefinition pgmGAcWaypointPath::s_classDefinition;

const char* pgmGAcWaypointPath::getRegisteredName() { return "WaypointPath"; }

// The colour components run from 0 to 255 and are used by the debug drawing as red, green and
// blue.
pgmGAcWaypointPath::pgmGAcWaypointPath(const char* label) : pgmWaypoint(label) { m_color = {83.0f, 19.0f, 130.0f}; }

gcoGameObject* pgmGAcWaypointPath::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcWaypointPath>(handle, "PlayGame\\pgmGAcWaypointPath.h", __LINE__);
}

// Path "guard" with index 3 gives "guard_waypoint_3", or "guard_solving_waypoint_3" when solving.
// Sixteen characters are enough for every 32-bit number with its sign and terminator.
void pgmGAcWaypointPath::formatWaypointName(CommonCore::zdString& out, const char* pathName, int32_t index,
                                            bool solving)
{
    char number[16];
    std::snprintf(number, sizeof(number), "%d", index);
    out = pathName ? pathName : "";
    out += solving ? "_solving_waypoint_" : "_waypoint_";
    out += number;
}

// Usually builds the name in a local buffer, so that the frequent neighbour lookups need no string
// object. The format here must stay the same as the non-solving one of formatWaypointName, or
// short and long path names would follow different rules.
pgmGAcWaypointPath* pgmGAcWaypointPath::findInWorld(Zendel::zdiWorld* world, const char* pathName, int32_t index)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world)
        return nullptr;
    char buffer[128];
    const int written = std::snprintf(buffer, sizeof(buffer), "%s_waypoint_%d", pathName ? pathName : "", index);
    // snprintf returns the length the full text needs, so a value of 128 or more means the text
    // was cut. A path name of 120 characters with "_waypoint_3" needs 131 and takes the string
    // route below.
    if (written >= 0 && size_t(written) < sizeof(buffer))
        return gcoInstanceAs<pgmGAcWaypointPath>(scene->getGameObject(world->getHandle(), buffer));
    CommonCore::zdString name;
    formatWaypointName(name, pathName, index, false);
    return gcoInstanceAs<pgmGAcWaypointPath>(scene->getGameObject(world->getHandle(), name.c_str()));
}

pgmGAcWaypointPath* pgmGAcWaypointPath::lookup(int32_t index) const
{
    // A waypoint answers for the index its name gives only when its own
    // index agrees: one whose level data says otherwise (a damaged or
    // reordered design block) would be its own neighbour, and the walks
    // along the path would never end.
    pgmGAcWaypointPath* found = findInWorld(getWorld(), m_pathName.c_str(), index);
    return found && found->m_index == index ? found : nullptr;
}

pgmGAcWaypointPath* pgmGAcWaypointPath::getNext() const
{
    // The level data's last index has no next.
    return m_index == std::numeric_limits<int32_t>::max() ? nullptr : lookup(m_index + 1);
}

// Index 0 is the start of a path, so nothing is looked up before it.
pgmGAcWaypointPath* pgmGAcWaypointPath::getPrevious() const { return m_index <= 0 ? nullptr : lookup(m_index - 1); }

pgmGAcWaypointPath* pgmGAcWaypointPath::getWaypoint(int32_t index) const { return lookup(index); }

// Returns the lowest waypoint that can be reached without a gap, and at least this one. If index 2
// is missing, a walk from 5 ends at 3.
pgmGAcWaypointPath* pgmGAcWaypointPath::getFirst()
{
    // Each step goes to a lower index: the walk ends.
    pgmGAcWaypointPath* first = this;
    while (first->m_index > 0)
    {
        pgmGAcWaypointPath* previous = first->getPrevious();
        if (!previous || previous->m_index >= first->m_index)
            break;
        first = previous;
    }
    return first;
}

// The counterpart of getFirst: climbs until an index has no waypoint, and never returns null.
pgmGAcWaypointPath* pgmGAcWaypointPath::getLast()
{
    // Each step goes to a higher index: the walk ends.
    pgmGAcWaypointPath* last = this;
    while (pgmGAcWaypointPath* next = last->getNext())
    {
        if (next->m_index <= last->m_index)
            break;
        last = next;
    }
    return last;
}

// Measures to the waypoints themselves and not to the segments between them. On equal distances
// the lower index wins, because only a smaller distance replaces the best one.
pgmGAcWaypointPath* pgmGAcWaypointPath::findNearest(const zdVec3& position)
{
    pgmGAcWaypointPath* nearest = nullptr;
    float best = 0.0f;
    for (pgmGAcWaypointPath* w = getFirst(); w;)
    {
        const float distance = (w->getPosition() - position).length();
        if (!nearest || distance < best)
        {
            nearest = w;
            best = distance;
        }
        pgmGAcWaypointPath* next = w->getNext();
        // Goes on only to a higher index, so the loop is bound to end.
        w = next && next->m_index > w->m_index ? next : nullptr;
    }
    return nearest;
}

// Moves one waypoint along the path and reports in ended whether it ran into an end, even when the
// mode then carries on. On a path 0 to 4, a forward step from 4 gives 0 in LOOP mode. In the
// return mode it gives 4 again with forward turned over, so that the following step goes to 3.
// Other modes give null.
pgmGAcWaypointPath* pgmGAcWaypointPath::step(int32_t mode, bool& forward, bool& ended)
{
    ended = false;
    if (pgmGAcWaypointPath* next = forward ? getNext() : getPrevious())
        return next;
    ended = true;
    if (mode == pgmPathDisplacementMode_LOOP)
        return forward ? getFirst() : getLast();
    if (mode == pgmPathDisplacementMode_ONEWAY_AND_RETURN)
    {
        forward = !forward;
        return this;
    }
    return nullptr;
}

// Picks the waypoint to head for when joining a path from a free position: the nearest one, or the
// one after it if the position already lies on that side.
pgmGAcWaypointPath* pgmGAcWaypointPath::findNearestAndNext(const zdVec3& position, int32_t mode, bool& forward,
                                                           bool& ended)
{
    pgmGAcWaypointPath* nearest = findNearest(position);
    ended = false;
    if (!nearest)
        return nullptr;
    pgmGAcWaypointPath* next = forward ? nearest->getNext() : nearest->getPrevious();
    if (!next)
    {
        ended = true;
        if (mode == pgmPathDisplacementMode_LOOP)
            next = forward ? nearest->getFirst() : nearest->getLast();
        else if (mode == pgmPathDisplacementMode_ONEWAY_AND_RETURN)
        {
            // Next becomes the nearest itself, so the difference below is zero and the nearest is
            // returned, with the direction already reversed.
            forward = !forward;
            next = nearest;
        }
        else
            return nearest;
        if (!next)
            return nearest;
    }
    const zdVec3 from = nearest->getPosition();
    // The sign of the dot product tells on which side of the nearest waypoint the position lies.
    // With the nearest at x = 0 and the next at x = 100, x = 30 gives 3000 and heads for the next,
    // while x = -20 gives -2000 and goes to the nearest first.
    return (next->getPosition() - from).dot(position - from) >= 0.0f ? next : nearest;
}

// The X scale of a waypoint sets how strongly the curve follows its X axis. Both segments that
// meet at a waypoint use this same tangent, so curves join there without a kink.
zdVec3 pgmGAcWaypointPath::curveTangent() const { return getAxisX() * (kTangentLength * getScale().x); }

// Evaluates a cubic Hermite curve from this waypoint to the next, and its derivative as the
// tangent, which is not normalised. Without a next waypoint the result is the own position and the
// plain X axis.
void pgmGAcWaypointPath::curvePointAndTangent(float t, zdVec3& point, zdVec3& tangent) const
{
    const pgmGAcWaypointPath* next = getNext();
    if (!next)
    {
        point = getPosition();
        tangent = getAxisX();
        return;
    }
    const zdVec3 p0 = getPosition();
    const zdVec3 p1 = next->getPosition();
    const zdVec3 t0 = curveTangent();
    const zdVec3 t1 = next->curveTangent();
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The weights at t = 0 leave only p0 and at t = 1 only p1, so the curve passes through both
    // waypoints. At t = 0.5 they are 0.5, 0.125, 0.5 and -0.125.
    point = p0 * (2.0f * t3 - 3.0f * t2 + 1.0f) + t0 * (t3 - 2.0f * t2 + t) + p1 * (-2.0f * t3 + 3.0f * t2) +
            t1 * (t3 - t2);
    tangent = p0 * (6.0f * t2 - 6.0f * t) + t0 * (3.0f * t2 - 4.0f * t + 1.0f) + p1 * (6.0f * t - 6.0f * t2) +
              t1 * (3.0f * t2 - 2.0f * t);
}

// The ratio is not limited here: a value above 1 lies beyond the next waypoint. On a straight
// segment of 200 units, 0.25 gives the point 50 units along.
zdVec3 pgmGAcWaypointPath::positionAt(float ratio) const
{
    const pgmGAcWaypointPath* next = getNext();
    if (!next)
        return getPosition();
    if (m_curve)
    {
        zdVec3 point, tangent;
        curvePointAndTangent(ratio, point, tangent);
        return point;
    }
    const zdVec3 from = getPosition();
    return from + (next->getPosition() - from) * ratio;
}

// Spends budget, a distance, on this one segment, starting at ratio t. The sign of s gives the
// way. Its size matters on curves only, where it is the sampling step. What is left in budget
// afterwards belongs to the neighbouring segment.
void pgmGAcWaypointPath::advanceOnSegment(float t, float s, float& ratioOut, float& budget, zdVec3& position,
                                          zdVec3& direction) const
{
    if (m_curve)
    {
        // The negated comparison also catches a NaN step, which then becomes the smallest positive
        // one.
        if (!(std::fabs(s) >= kSmallestStep))
            s = s < 0.0f ? -kSmallestStep : kSmallestStep;
        curvePointAndTangent(t, position, direction);
        float at = t + s;
        ratioOut = at;
        // Curve length is measured as the sum of straight pieces between samples, so a finer step
        // follows the curve more closely but costs more evaluations, each with a lookup of the
        // next waypoint.
        while (at >= 0.0f && at <= 1.0f && budget > 0.0f)
        {
            zdVec3 point;
            curvePointAndTangent(at, point, direction);
            budget -= (point - position).length();
            position = point;
            at += s;
            ratioOut = at;
        }
        // Beyond an end of the curve the position is set exactly on the waypoint, so the
        // neighbouring segment can start from there without a gap.
        if (at > 1.0f)
        {
            curvePointAndTangent(1.0f, position, direction);
            ratioOut = 1.0f;
        }
        else if (at < 0.0f)
        {
            curvePointAndTangent(0.0f, position, direction);
            ratioOut = 0.0f;
        }
        else
            budget = 0.0f;
        return;
    }
    const pgmGAcWaypointPath* next = getNext();
    const zdVec3 from = getPosition();
    const zdVec3 segment = (next ? next->getPosition() : from) - from;
    const float length = segment.length();
    // Works in distance instead of ratio. With a length of 200, t = 0.5 and a budget of 150,
    // forward gives 250: the point stops at 200 and 50 are left over. Backward gives -50: it stops
    // at 0, again with 50 left.
    float along = s > 0.0f ? t * length + budget : t * length - budget;
    if (along > length)
    {
        budget = along - length;
        along = length;
    }
    else if (along < 0.0f)
    {
        budget = -along;
        along = 0.0f;
    }
    else
        budget = 0.0f;
    // Avoids a division by zero when two waypoints coincide or there is no next one. Such a
    // segment uses up no budget, so the move passes straight on.
    ratioOut = length < 0.001f ? 1.0f : along / length;
    position = from + segment * ratioOut;
    direction = segment;
}

// Moves a point by budget along the path, beginning on this waypoint's segment. The result is the
// waypoint whose segment it ends on, the ratio there, the position and the direction. Current
// becomes null when the path ends in a mode that neither loops nor returns. With no budget at the
// start the loop does not run, and ratioOut and position keep the caller's values. The step has to
// be positive, as forward supplies the sign.
void pgmGAcWaypointPath::advance(float startRatio, float step, int32_t mode, float& budget, bool& forward,
                                 pgmGAcWaypointPath*& current, float& ratioOut, zdVec3& position, zdVec3& direction)
{
    current = this;
    // One path end may be passed in a call; the second one makes this negative and stops the loop.
    // Without that limit, a looping path whose waypoints all coincide would use up no budget and
    // never finish.
    int32_t wraps = 1;
    float ratio = startRatio;
    while (budget > 0.0f && current && wraps >= 0)
    {
        current->advanceOnSegment(ratio, forward ? step : -step, ratioOut, budget, position, direction);
        if (!(budget > 0.0f))
            break;
        pgmGAcWaypointPath* next = forward ? current->getNext() : current->getPrevious();
        if (!next)
        {
            if (mode == pgmPathDisplacementMode_LOOP)
                next = forward ? current->getFirst() : current->getLast();
            else if (mode == pgmPathDisplacementMode_ONEWAY_AND_RETURN)
            {
                // The turn stays on the same waypoint. At the last one the ratio becomes 1 on a
                // segment without length, so the next round goes on to the previous waypoint.
                forward = !forward;
                next = current;
            }
            --wraps;
        }
        current = next;
        // A segment is entered at the end where the last one was left: at its start when going
        // forward, at its far end when going backward.
        ratio = forward ? 0.0f : 1.0f;
        ratioOut = ratio;
    }
    // The segments report their direction towards rising indexes, so it is reversed for a backward
    // move.
    if (!forward)
        direction = -direction;
}

void pgmGAcWaypointPath::setCurveOnWholePath(bool on)
{
    for (pgmGAcWaypointPath* w = getFirst(); w;)
    {
        w->m_curve = on;
        pgmGAcWaypointPath* next = w->getNext();
        w = next && next->m_index > w->m_index ? next : nullptr;
    }
}

// A chance outside 0 to 1 is pulled to the nearer limit, so 1.7 becomes 1.
void pgmGAcWaypointPath::setActionChance(float chance) { m_actionChance = std::clamp(chance, 0.0f, 1.0f); }

// Hands back the old value, so the caller can tell whether anything changed or restore it later.
bool pgmGAcWaypointPath::setAvailable(bool on)
{
    const bool previous = m_available;
    m_available = on;
    return previous;
}

// Registers the class under its name during static initialisation; the bool exists only to run
// this call.
[[maybe_unused]] static const bool s_gAcWaypointPathRegistered =
    pgmGAcWaypointPath::s_classDefinition.initWithArgFactory(
        &pgmWaypoint::s_classDefinition, sizeof(pgmGAcWaypointPath), &pgmGAcWaypointPath::getRegisteredName,
        &pgmGAcWaypointPath::createWithArg);

namespace
{
constexpr CommonCore::zdEnumDictionaryEntry kWaypointTypeNames[] = {
    {"PASSING", pgmGAcWaypointPath::kTypePassing},
    {"ACTION", pgmGAcWaypointPath::kTypeAction},
    {nullptr, 0},
};
} // namespace

// Writes and reads this class's section before the waypoint part, and both directions must keep
// that order. Version 1 has the path name and index, version 2 adds the curve flag, version 3 the
// patrol values. Fields an older section lacks keep their present values.
bool pgmGAcWaypointPath::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 3, "WaypointPath");
    archive.serializeString("pathName", m_pathName);
    uint32_t index = static_cast<uint32_t>(m_index);
    // The index travels as an unsigned number and is taken over only after a successful read, so a
    // failed one leaves the member alone.
    if (archive.serializeUInt("index", index) && archive.isReading())
        m_index = static_cast<int32_t>(index);
    if (version.getStoredVersion() > 1)
        archive.serializeBool("curve", m_curve);
    if (version.getStoredVersion() > 2)
    {
        archive.serializeFloat("stopRadius", m_stopRadius);
        archive.serializeEnum("waypointType", m_waypointType, kWaypointTypeNames);
        archive.serializeEnum("actionType", m_actionType, pliLibEActionTypeEnumDict);
        archive.serializeFloat("actionChance", m_actionChance);
    }
    return pgmWaypoint::serialize(archive);
}

// The available flag belongs to the saved state only; serialize does not store it with the level
// data.
bool pgmGAcWaypointPath::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "WaypointPath");
    archive.serializeBool("available", m_available);
    return pgmWaypoint::serializeState(archive);
}

// Changing the name moves the waypoint from one path to another, so in the editor both are
// renumbered: the old path loses a member and the new one gains one. In game mode the numbers stay
// as loaded.
void pgmGAcWaypointPath::setPathName(const char* name)
{
    const bool editor = !CommonCore::isGameMode();
    if (editor && !m_pathName.isEmpty())
        pgmWaypointPathManager::postRenumber(m_pathName.c_str());
    m_pathName = name ? name : "";
    if (editor && !m_pathName.isEmpty())
        pgmWaypointPathManager::postRenumber(m_pathName.c_str());
}

// The pending flag is cleared only when the manager accepts the waypoint, so a refused
// registration is tried again on the next call.
void pgmGAcWaypointPath::registerWithManager(pgmWaypointPathManager* manager)
{
    if (CommonCore::isGameMode() || !manager || !m_registrationPending)
        return;
    if (manager->observe(this))
        m_registrationPending = false;
}

bool pgmGAcWaypointPath::copyInto(gcoGameObject* target) const
{
    // Starts at the actor level and leaves out the waypoint's own copyInto; that share follows at
    // the end through copyWaypointPart.
    if (!gcoGameActor::copyInto(target))
        return false;
    pgmGAcWaypointPath* other = gcoInstanceAs<pgmGAcWaypointPath>(target);
    if (!other)
        return false;
    // Copying onto itself would otherwise raise the sub index and ask for a needless renumbering.
    if (other != this)
    {
        if (!other->m_pathName.copy(m_pathName.c_str(), m_pathName.len()))
            return false;
        other->m_index = m_index;
        // The copy keeps the index of its source, and the higher sub index tells the two apart.
        // Both belong to one path, so a single renumbering request below covers them.
        other->m_subIndex = m_subIndex + 1;
        other->m_registrationPending = true;
        other->m_curve = m_curve;
        other->m_stopRadius = m_stopRadius;
        other->m_waypointType = m_waypointType;
        other->m_actionType = m_actionType;
        other->m_actionChance = m_actionChance;
        if (!CommonCore::isGameMode())
            pgmWaypointPathManager::postRenumber(m_pathName.c_str());
    }
    return copyWaypointPart(target);
}

// Mode 0 is a box around the local origin: a size of 50 gives -25 to 25 on that axis. The other
// modes are left to the base class.
bool pgmGAcWaypointPath::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    if (mode != 0)
        return pgmWaypoint::getBounds(mode, minimum, maximum);
    const float half[3] = {m_size.x * 0.5f, m_size.y * 0.5f, m_size.z * 0.5f};
    for (int i = 0; i < 3; ++i)
    {
        minimum[i] = -half[i];
        maximum[i] = half[i];
    }
    return true;
}

bool pgmGAcWaypointPath::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    if (!transform)
        return pgmWaypoint::drawDebugDetails(transform, debugFlags);
    // The size shape on the frame without its scale.
    CommonCore::zdMatrix44 frame;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            frame(r, c) = transform[r * 4 + c];
    // The X scale also sets the curve tangent, so it may be large. Dividing each axis row by its
    // length keeps the drawn shape at its real size, and the position row stays as it is. An axis
    // of length zero is kept, as it cannot be normalised.
    CommonCore::zdMatrix44 unscaled = frame;
    for (int r = 0; r < 3; ++r)
    {
        const zdVec3 axis = frame.getRowVec3(r);
        const float length = axis.length();
        unscaled.setRow(r, length > 0.0f ? axis * (1.0f / length) : axis, 0.0f);
    }
    const bool result = pgmWaypoint::drawDebugDetails(&unscaled(0, 0), debugFlags);

    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return result;
    const uint8_t red = CommonCore::clampToByte(m_color.x);
    const uint8_t green = CommonCore::clampToByte(m_color.y);
    const uint8_t blue = CommonCore::clampToByte(m_color.z);
    const zdVec3 here = getPosition();
    if (const pgmGAcWaypointPath* next = getNext())
    {
        const zdVec3 toNext = next->getPosition() - here;
        const float length = toNext.length();
        if (length > 0.0f)
        {
            const zdVec3 unit = toNext * (1.0f / length);
            const zdVec3 start = here + unit * kArrowMargin;
            // Waypoints 200 units apart get an arrow that starts 25 units out and is 150 long, so
            // it ends 25 short of the next one. At 50 units or less there is no room for both
            // margins, and the full length is used.
            const zdVec3 vector = unit * (length > 2.0f * kArrowMargin ? length - 2.0f * kArrowMargin : length);
            const float from[3] = {start.x, start.y, start.z};
            const float along[3] = {vector.x, vector.y, vector.z};
            draw->drawArrow(from, along, kArrowHead, red, green, blue, 255, 0);
        }
        zdVec3 previous = here;
        // The exit test stands after the drawing, so the sample that reaches ratio 1 is still
        // drawn and the line arrives at the next waypoint.
        for (float ratio = kSegmentStep;; ratio += kSegmentStep)
        {
            const zdVec3 point = positionAt(ratio);
            const float a[3] = {previous.x, previous.y, previous.z};
            const float b[3] = {point.x, point.y, point.z};
            draw->drawLine(a, b, 183, 50, 100, 255, kSegmentLayer);
            previous = point;
            if (!(ratio < 1.0f))
                break;
        }
    }
    draw->drawCircle(transform, m_stopRadius, red, green, blue, 255, 0);
    if (m_waypointType == kTypeAction)
    {
        const zdVec3 center = here + zdVec3(0.0f, 0.0f, kActionSphereHeight);
        const float at[3] = {center.x, center.y, center.z};
        // Green marks an action waypoint that is available, red one that is not. The radius is a
        // quarter of the X size.
        draw->drawSphere(at, m_size.x * 0.25f, m_available ? 0 : 255, m_available ? 255 : 0, 0, 255, 0);
    }
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const float world[3] = {here.x, here.y, here.z};
    float screen[2] = {};
    // The index is written in the complement of the waypoint's colour, to stand out from it. This
    // call takes components from 0 to 1, hence the division: a red of 83 becomes 172 / 255, about
    // 0.67.
    if (host && host->projectToScreen(world, screen))
        draw->drawScreenText(screen[0], screen[1], (255.0f - m_color.x) / 255.0f, (255.0f - m_color.y) / 255.0f,
                             (255.0f - m_color.z) / 255.0f, 1.0f, "%d", m_index);
    return result;
}

// --- the property table "WaypointPath"
namespace
{
// Every property function below goes through this and reports failure when it yields null.
pgmGAcWaypointPath* pathOf(gcoGameObject** object) { return gcoInstanceAs<pgmGAcWaypointPath>(object); }

bool getPathNameProperty(const char** out, gcoGameObject** object, int32_t)
{
    const pgmGAcWaypointPath* waypoint = pathOf(object);
    if (!waypoint || !out)
        return false;
    *out = waypoint->getPathName().c_str();
    return true;
}

bool setPathNameProperty(gcoGameObject** object, const char* value, int32_t)
{
    pgmGAcWaypointPath* waypoint = pathOf(object);
    if (!waypoint || !value)
        return false;
    waypoint->setPathName(value);
    return true;
}

// The member function is a template argument, so each property gets a plain function with the
// signature the descriptor expects and no accessor has to be written by hand.
template <bool (pgmGAcWaypointPath::*Read)() const>
bool gAcWaypointPathGetFlag(bool* out, gcoGameObject** object, int32_t)
{
    const pgmGAcWaypointPath* waypoint = pathOf(object);
    if (!waypoint || !out)
        return false;
    *out = (waypoint->*Read)();
    return true;
}

// The result type is a parameter because setCurve returns nothing while setAvailable returns the
// old value, which is ignored here.
template <typename Result, Result (pgmGAcWaypointPath::*Write)(bool)>
bool gAcWaypointPathSetFlag(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcWaypointPath* waypoint = pathOf(object);
    if (!waypoint || !value)
        return false;
    (waypoint->*Write)(*value);
    return true;
}

template <typename Value, Value (pgmGAcWaypointPath::*Read)() const>
bool gAcWaypointPathGetValue(Value* out, gcoGameObject** object, int32_t)
{
    const pgmGAcWaypointPath* waypoint = pathOf(object);
    if (!waypoint || !out)
        return false;
    *out = (waypoint->*Read)();
    return true;
}

// Writing through the setter and not the member keeps its rules in force, such as the limits of
// setActionChance.
template <typename Value, void (pgmGAcWaypointPath::*Write)(Value)>
bool gAcWaypointPathSetValue(gcoGameObject** object, const Value* value, int32_t)
{
    pgmGAcWaypointPath* waypoint = pathOf(object);
    if (!waypoint || !value)
        return false;
    (waypoint->*Write)(*value);
    return true;
}

const CommonCore::zdEnumDictionaryEntry kEditorWaypointTypes[] = {
    {"PASSING", pgmGAcWaypointPath::kTypePassing},
    {"ACTION", pgmGAcWaypointPath::kTypeAction},
    {nullptr, 0},
};
// The action types the editor offers; the level data takes every one.
const CommonCore::zdEnumDictionaryEntry kEditorActionTypes[] = {
    {"NONE", 0}, {"SEARCH", 93}, {"TALK", 94}, {nullptr, 0}};

// The name dictionary is needed for ENUM properties only and stays null for the others.
template <typename Getter, typename Setter>
gcoPropertyDescriptor gAcWaypointPathProperty(const char* name, int32_t type, Getter getter, Setter setter,
                                              const CommonCore::zdEnumDictionaryEntry* names = nullptr)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(getter, setter, 0, 0, 0, names);
    return descriptor;
}

// "AllCurve" and "Curve" both show the flag of this one waypoint. They differ in writing: the
// first sets it on the whole path, the second here only.
gcoPropertyDescriptor s_gAcWaypointPathDescriptors[] = {
    gAcWaypointPathProperty("WAYPOINTPATH\\PathName", gcoPropertyType::TEXT, &getPathNameProperty,
                            &setPathNameProperty),
    gAcWaypointPathProperty("WAYPOINTPATH\\AllCurve", gcoPropertyType::BOOL,
                            &gAcWaypointPathGetFlag<&pgmGAcWaypointPath::isCurve>,
                            &gAcWaypointPathSetFlag<void, &pgmGAcWaypointPath::setCurveOnWholePath>),
    gAcWaypointPathProperty("WAYPOINTPATH\\Curve", gcoPropertyType::BOOL,
                            &gAcWaypointPathGetFlag<&pgmGAcWaypointPath::isCurve>,
                            &gAcWaypointPathSetFlag<void, &pgmGAcWaypointPath::setCurve>),
    gAcWaypointPathProperty("PATROL\\StopRadius", gcoPropertyType::FLOAT,
                            &gAcWaypointPathGetValue<float, &pgmGAcWaypointPath::getStopRadius>,
                            &gAcWaypointPathSetValue<float, &pgmGAcWaypointPath::setStopRadius>),
    gAcWaypointPathProperty("PATROL\\WaypointType", gcoPropertyType::ENUM,
                            &gAcWaypointPathGetValue<int32_t, &pgmGAcWaypointPath::getWaypointType>,
                            &gAcWaypointPathSetValue<int32_t, &pgmGAcWaypointPath::setWaypointType>,
                            kEditorWaypointTypes),
    gAcWaypointPathProperty("PATROL\\Available", gcoPropertyType::BOOL,
                            &gAcWaypointPathGetFlag<&pgmGAcWaypointPath::isAvailable>,
                            &gAcWaypointPathSetFlag<bool, &pgmGAcWaypointPath::setAvailable>),
    gAcWaypointPathProperty("PATROL\\ActionType", gcoPropertyType::ENUM,
                            &gAcWaypointPathGetValue<int32_t, &pgmGAcWaypointPath::getActionType>,
                            &gAcWaypointPathSetValue<int32_t, &pgmGAcWaypointPath::setActionType>, kEditorActionTypes),
    gAcWaypointPathProperty("PATROL\\ActionChance", gcoPropertyType::FLOAT,
                            &gAcWaypointPathGetValue<float, &pgmGAcWaypointPath::getActionChance>,
                            &gAcWaypointPathSetValue<float, &pgmGAcWaypointPath::setActionChance>),
};
// The pointers and the count of 8 in the table below must be kept in step with the descriptors
// above.
gcoPropertyDescriptor* const s_gAcWaypointPathProperties[] = {
    &s_gAcWaypointPathDescriptors[0], &s_gAcWaypointPathDescriptors[1], &s_gAcWaypointPathDescriptors[2],
    &s_gAcWaypointPathDescriptors[3], &s_gAcWaypointPathDescriptors[4], &s_gAcWaypointPathDescriptors[5],
    &s_gAcWaypointPathDescriptors[6], &s_gAcWaypointPathDescriptors[7]};
gcoPropertyTable s_gAcWaypointPathPropertyTable("WaypointPath", &pgmGAcWaypointPath::s_classDefinition,
                                                s_gAcWaypointPathProperties, 8);
} // namespace
} // namespace ZendelGame
