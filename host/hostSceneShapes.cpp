// The stand-in host's query shapes, placed component objects and sounds.
#include "hostScene.h"

#include <algorithm>
#include <cmath>

namespace ZendelHost
{
namespace
{
// Half the edge of a query shape before its matrix is applied: the shape spans -100 to 100 on each
// local axis.
constexpr float kQueryHalfSize = 100.0f;

// A box in the world: its centre, unit axes and half sizes along them.
struct WorldBox
{
    Vec3 centre{};
    Vec3 axes[3]{};
    float half[3]{};
};

float dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// Parallel edges give a zero vector here, which boxesMeet has to leave out as an axis.
Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The box from minimum to maximum carried by a row-major matrix (rows 0-2
// the scaled axes, row 3 the translation).
WorldBox boxOf(const Matrix& m, const Vec3& minimum, const Vec3& maximum)
{
    // Scale moves out of the matrix into the half sizes, so the axes can stay unit length for the
    // tests below.
    WorldBox box;
    Vec3 local{};
    for (int i = 0; i < 3; ++i)
        local[i] = 0.5f * (minimum[i] + maximum[i]);
    for (int col = 0; col < 3; ++col)
        box.centre[col] = m[12 + col] + local[0] * m[col] + local[1] * m[4 + col] + local[2] * m[8 + col];
    for (int i = 0; i < 3; ++i)
    {
        const Vec3 row{m[i * 4], m[i * 4 + 1], m[i * 4 + 2]};
        const float scale = std::sqrt(dot(row, row));
        // A row of length zero cannot be normalised. A plain unit axis takes its place, and the
        // half size becomes 0 through the same scale, so the box is flat in that direction.
        box.axes[i] = scale > 0.0f ? Vec3{row[0] / scale, row[1] / scale, row[2] / scale}
                                   : Vec3{i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f};
        // For x from 0 to 2, a first row of (3, 0, 0) and a translation of 10, the centre is 10 +
        // 1 * 3 = 13 and the half size 0.5 * 2 * 3 = 3, so the box covers 10 to 16.
        box.half[i] = 0.5f * (maximum[i] - minimum[i]) * scale;
    }
    return box;
}

// Half the length of the box's shadow on the axis. It grows with the axis's length just as the
// centre distance does, so boxesMeet can compare the two without normalising cross products.
float radiusAlong(const WorldBox& box, const Vec3& axis)
{
    return std::fabs(dot(box.axes[0], axis)) * box.half[0] + std::fabs(dot(box.axes[1], axis)) * box.half[1] +
           std::fabs(dot(box.axes[2], axis)) * box.half[2];
}

// Separating-axis test: the faces of both boxes and the cross products of
// their edges.
bool boxesMeet(const WorldBox& a, const WorldBox& b)
{
    const Vec3 between{b.centre[0] - a.centre[0], b.centre[1] - a.centre[1], b.centre[2] - a.centre[2]};
    // Near-zero axes come from parallel edges and would let rounding decide, so they are skipped.
    // The comparison is strict, so touching boxes meet: centres 5 apart with half sizes 2 and 3
    // give 5 > 5, which is false.
    auto separates = [&](const Vec3& axis)
    { return dot(axis, axis) > 1e-8f && std::fabs(dot(between, axis)) > radiusAlong(a, axis) + radiusAlong(b, axis); };
    for (int i = 0; i < 3; ++i)
        if (separates(a.axes[i]) || separates(b.axes[i]))
            return false;
    // Two tilted boxes can pass each other edge to edge while their shadows overlap on all six
    // face axes; only these nine products find that gap.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(cross(a.axes[i], b.axes[j])))
                return false;
    return true;
}
} // namespace

// Returns 0 for a null world or one whose object the scene does not know. A new shape starts with
// identity matrices, a cube around the origin, until it is moved and updated.
Zendel::zdiSceneNode Scene::createQueryShape(Zendel::zdiWorld* world)
{
    if (!world || !getWorldObject(world->getHandle()))
        return 0;
    const Zendel::zdiSceneNode node = m_nextNode++;
    QueryShape shape;
    shape.world = world;
    shape.pending = identityMatrix();
    shape.placed = identityMatrix();
    m_queryShapes[node] = shape;
    return node;
}

// Overlap tests read placed, so a new pending matrix has no effect until this call copies it over.
void Scene::updateQueryShape(Zendel::zdiSceneNode shape)
{
    auto it = m_queryShapes.find(shape);
    if (it != m_queryShapes.end())
        it->second.placed = it->second.pending;
}

bool Scene::shapesOverlap(Zendel::zdiSceneNode shape, Zendel::zdiSceneNode node)
{
    auto query = m_queryShapes.find(shape);
    float minimum[3];
    float maximum[3];
    Matrix matrix{};
    // The bounds arrays start uninitialised and are filled by getObjectBounds, so they may be read
    // only once it has succeeded. An unknown shape or a node without bounds counts as no overlap.
    if (query == m_queryShapes.end() || !getObjectBounds(node, minimum, maximum, matrix.data()))
        return false;
    const Vec3 half{kQueryHalfSize, kQueryHalfSize, kQueryHalfSize};
    const WorldBox probe = boxOf(query->second.placed, {-half[0], -half[1], -half[2]}, half);
    return boxesMeet(probe, boxOf(matrix, {minimum[0], minimum[1], minimum[2]}, {maximum[0], maximum[1], maximum[2]}));
}

bool Scene::shapeContainsPoint(Zendel::zdiSceneNode node, const float point[3])
{
    float minimum[3];
    float maximum[3];
    Matrix matrix{};
    if (!point || !getObjectBounds(node, minimum, maximum, matrix.data()))
        return false;
    const WorldBox box = boxOf(matrix, {minimum[0], minimum[1], minimum[2]}, {maximum[0], maximum[1], maximum[2]});
    // The offset from the centre is measured along the box's own axes, so a rotated box needs no
    // inverse matrix. The small margin keeps points on a face inside despite rounding.
    const Vec3 d{point[0] - box.centre[0], point[1] - box.centre[1], point[2] - box.centre[2]};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(dot(d, box.axes[i])) > box.half[i] + 1e-3f)
            return false;
    return true;
}

// Index 0 is the sub-object and index 1 the node. If either has no bounds the answer is false, the
// same as for two boxes that are apart.
bool Scene::subObjectMeetsNode(Zendel::zdiHandle subObject, Zendel::zdiSceneNode node)
{
    EngineObject* sub = objectByHandle(subObject);
    float minimum[2][3];
    float maximum[2][3];
    Matrix matrix[2]{};
    if (!sub || !sub->getSceneNode() ||
        !getObjectBounds(sub->getSceneNode(), minimum[0], maximum[0], matrix[0].data()) ||
        !getObjectBounds(node, minimum[1], maximum[1], matrix[1].data()))
        return false;
    return boxesMeet(
        boxOf(matrix[0], {minimum[0][0], minimum[0][1], minimum[0][2]}, {maximum[0][0], maximum[0][1], maximum[0][2]}),
        boxOf(matrix[1], {minimum[1][0], minimum[1][1], minimum[1][2]}, {maximum[1][0], maximum[1][1], maximum[1][2]}));
}

void Scene::destroyQueryShape(Zendel::zdiSceneNode shape) { m_queryShapes.erase(shape); }

// --- placed component objects

Zendel::zdiEngineObject* ComponentObject::getNode() { return m_scene.object(m_node ? m_node : m_self); }

// An id of 0 means no separate part was set, and the component then stands for its own content, as
// getNode does for its node.
Zendel::zdiEngineObject* ComponentObject::getContent() { return m_scene.object(m_content ? m_content : m_self); }

Zendel::zdiEngineObject* ComponentObject::findSubObject(int32_t kind)
{
    EngineObject* self = m_scene.object(m_self);
    return self ? m_scene.getObjectLink(self->getSubObject(kind)) : nullptr;
}

// The component is checked on each call, so one that has gone gives null even while its record is
// still in the map. The record is made on the first request and reused, so repeated calls return
// the same pointer.
Zendel::zdiComponentObject* Scene::getComponentObject(Zendel::zdiEngineId component)
{
    EngineObject* object = this->object(component);
    if (!object || !object->componentRecord())
        return nullptr;
    std::unique_ptr<ComponentObject>& record = m_componentObjects[component];
    if (!record)
        record = std::make_unique<ComponentObject>(*this, component);
    return record.get();
}

void Scene::setComponentParts(Zendel::zdiEngineId component, Zendel::zdiEngineId node, Zendel::zdiEngineId content)
{
    // The downcast holds because getComponentObject hands out nothing but ComponentObject records.
    if (auto* record = static_cast<ComponentObject*>(getComponentObject(component)))
        record->setParts(node, content);
}

void Scene::setSoundStarted(Zendel::zdiEngineId sound, bool started)
{
    if (!object(sound))
        return;
    SoundObject& record = m_sounds[sound];
    record.started = started;
    // Each call is logged, even one that repeats the current state, so repeated starts can be
    // counted.
    record.startLog.push_back(started);
}

bool Scene::isSoundStarted(Zendel::zdiEngineId sound)
{
    auto it = m_sounds.find(sound);
    // The object must still exist: a started sound whose object has gone is reported as not
    // started, although soundObject still returns its record.
    return it != m_sounds.end() && object(sound) && it->second.started;
}

void Scene::setSoundEmitterValue(Zendel::zdiEngineId sound, bool value)
{
    if (object(sound))
        m_sounds[sound].emitterValue = value;
}

const SoundObject* Scene::soundObject(Zendel::zdiEngineId sound) const
{
    auto it = m_sounds.find(sound);
    return it == m_sounds.end() ? nullptr : &it->second;
}
} // namespace ZendelHost
