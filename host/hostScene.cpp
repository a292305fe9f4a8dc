/*
 * Keeps the worlds, engine objects and their parts of a running game in memory and answers the
 * engine's scene calls about them. Scene owns the objects in tables reached by id and by handle,
 * while a world holds ids in creation order and an index by name, so that names, paths and handles
 * lead to the same objects. Parent, attachment and component links join the objects, and a counter
 * of link changes tells trigger volumes when to find their carriers again. A trigger volume
 * publishes its flags and reach to its world's slots, which the overlap query reads before it does
 * any exact geometry. Destruction gathers the whole subtree, calls the hook while the objects
 * still exist, and then unhooks them from the tables that point at them.
 */
#include "hostScene.h"
#include "hostTiming.h"

#include "hostPhysics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace ZendelHost
{
namespace
{
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Brings an angle between -pi and pi by whole turns, leaving both ends as they are: 4.0 becomes
// 4.0 - 6.2831855 = -2.2831855. The caller passes results of asin and atan2, so the loops have at
// most a rounding step to do.
float wrapPi(float a)
{
    while (a > kPi)
        a -= kTwoPi;
    while (a < -kPi)
        a += kTwoPi;
    return a;
}
} // namespace

Matrix identityMatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// The matrix is stored by rows and meant for row vectors: a point is turned about x first, then y,
// then z, and row i is where the object's axis i ends up. With z at a quarter turn row 0 is (0, 1,
// 0), so the x axis points along y. setTransform takes its angles back out of these same elements,
// so the two must change together.
Matrix rotationFromRadians(float x, float y, float z)
{
    float sx = std::sin(x), cx = std::cos(x);
    float sy = std::sin(y), cy = std::cos(y);
    float sz = std::sin(z), cz = std::cos(z);
    return {cy * cz,
            cy * sz,
            -sy,
            0,
            sx * sy * cz - cx * sz,
            sx * sy * sz + cx * cz,
            sx * cy,
            0,
            cx * sy * cz + sx * sz,
            cx * sy * sz - sx * cz,
            cx * cy,
            0,
            0,
            0,
            0,
            1};
}

Matrix composeTransform(const Vec3& position, const Vec3& rotationDegrees, const Vec3& scale)
{
    return composeTransform(position,
                            rotationFromRadians(rotationDegrees[0] * kDegreesToRadians,
                                                rotationDegrees[1] * kDegreesToRadians,
                                                rotationDegrees[2] * kDegreesToRadians),
                            scale);
}

// Elements 0 to 2, 4 to 6 and 8 to 10 hold the turned axes, and 12 to 14 the position.
Matrix composeTransform(const Vec3& position, const Matrix& rotation, const Vec3& scale)
{
    Matrix m = rotation;
    // Scaling whole rows applies the scale along the object's own axes, before the rotation. A
    // scale of (2, 1, 1) doubles elements 0 to 2, which setTransform later reads back as the
    // length of row 0.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m[row * 4 + col] *= scale[row];
    m[12] = position[0];
    m[13] = position[1];
    m[14] = position[2];
    return m;
}

// --- EngineComponent

const char* EngineComponent::getName() { return m_object.getName(); }

// Calls are counted even when the value stays the same, so the counter tells how often the game
// asked and not how often the flag changed.
void EngineComponent::setSavable(bool savable)
{
    m_savable = savable;
    ++m_savableCalls;
}

Zendel::zdiHandle EngineComponent::getHandle() { return m_object.getHandle(); }

Zendel::zdiWorld* EngineComponent::getWorld() { return m_object.getWorld(); }

// --- EngineObject

EngineObject::EngineObject(Scene& scene, World& world, Zendel::zdiEngineId id, Zendel::zdiHandle handle,
                           std::string name)
    : m_id(id), m_handle(handle), m_scene(scene), m_world(world), m_name(std::move(name))
{
}

Zendel::zdiWorld* EngineObject::getWorld() { return &m_world; }

void EngineObject::rename(std::string name)
{
    // The index is keyed by the name, so the object has to leave it under the old name before the
    // name changes. The other order would look under the new name and leave a stale pointer in the
    // old list.
    m_world.unindexName(*this);
    m_name = std::move(name);
    m_world.indexName(*this);
}

// The log takes repeated states too, so it holds the sequence of calls and not just the changes.
void EngineObject::setState(int32_t state)
{
    m_state = state;
    m_stateLog.push_back(state);
}

void EngineObject::setPosition(const float position[3])
{
    const Vec3 from = m_position;
    m_position = {position[0], position[1], position[2]};
    moveAttached(from);
}

// Passes a change of position on to the objects attached here, as a shift without rotation or
// scale. Going from (1, 0, 0) to (4, 0, 0) takes an attached object from (2, 5, 0) to (5, 5, 0).
// Because the shift goes through setPosition, objects attached further down follow as well.
void EngineObject::moveAttached(const Vec3& from)
{
    const Vec3 delta{m_position[0] - from[0], m_position[1] - from[1], m_position[2] - from[2]};
    if (delta == Vec3{0.0f, 0.0f, 0.0f})
        return;
    // The list may still name objects that were destroyed or given another parent since; the
    // lookup and the parent test pass over them, so they need not be removed from the list when
    // that happens.
    for (Zendel::zdiEngineId id : m_attachedObjects)
        if (EngineObject* attached = m_scene.object(id); attached && attached->m_parent == this)
        {
            const float moved[3] = {attached->m_position[0] + delta[0], attached->m_position[1] + delta[1],
                                    attached->m_position[2] + delta[2]};
            attached->setPosition(moved);
        }
}

// Makes the object a child that also follows this one's moves. A child made by createObject has
// the parent link alone and stays where it is when the parent moves, until it is attached here. An
// unknown handle, the object itself and an object of another world are refused.
bool EngineObject::attachObject(Zendel::zdiHandle handle)
{
    EngineObject* child = m_scene.objectByHandle(handle);
    if (!child || child == this || &child->m_world != &m_world)
        return false;
    // An ancestor may not become a child: the loop of parents would make moveAttached call itself
    // without end.
    for (EngineObject* up = m_parent; up; up = up->m_parent)
        if (up == child)
            return false;
    if (child->m_parent != this)
    {
        if (child->m_parent)
        {
            auto& siblings = child->m_parent->m_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), child->m_id), siblings.end());
        }
        child->m_parent = this;
        m_children.push_back(child->m_id);
        // A volume may stand on the moved child or below it, so its carrier has to be found again.
        ++m_scene.m_linkChanges;
    }
    // Tested apart from the parent link, since an object can already be a child without following
    // the moves, and attaching twice must not shift it twice.
    if (std::find(m_attachedObjects.begin(), m_attachedObjects.end(), child->m_id) == m_attachedObjects.end())
        m_attachedObjects.push_back(child->m_id);
    return true;
}

void EngineObject::setRotation(const float degrees[3]) { m_rotation = {degrees[0], degrees[1], degrees[2]}; }

void EngineObject::getRotation(float degrees[3]) { std::copy(m_rotation.begin(), m_rotation.end(), degrees); }

void EngineObject::setScale(const float scale[3]) { m_scale = {scale[0], scale[1], scale[2]}; }

void EngineObject::getScale(float scale[3]) { std::copy(m_scale.begin(), m_scale.end(), scale); }

void EngineObject::getTransform(float matrix[16]) { getWorldMatrix(matrix); }

// Splits the matrix into scale (row lengths), rotation (the angles of the
// normalised rows) and position (row 3).
void EngineObject::setTransform(const float matrix[16])
{
    Vec3 scale;
    float rows[3][3];
    for (int row = 0; row < 3; ++row)
    {
        const float* r = matrix + row * 4;
        scale[row] = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        // A row of length zero gives zeros in place of a division by zero.
        for (int col = 0; col < 3; ++col)
            rows[row][col] = scale[row] > 0.0f ? r[col] / scale[row] : 0.0f;
    }
    float x = 0.0f, y = 0.0f, z = 0.0f;
    // With no usable first row there is no direction to read, and the three angles stay at zero.
    if (scale[0] > 1.1920929e-7f)
    {
        // Rounding can leave the element a little beyond 1, where asin would return NaN.
        float s = std::clamp(-rows[0][2], -1.0f, 1.0f);
        y = std::asin(s);
        if (std::fabs(std::cos(y)) < 1e-6f)
        {
            x = std::atan2(-rows[2][0], rows[1][1]);
            z = 0.0f;
        }
        else
        {
            // Row 1 ends in sin(x)cos(y) and row 2 in cos(x)cos(y). The y from asin lies within a
            // quarter turn of zero, so cos(y) is positive and cancels in atan2; z comes from the
            // first two elements of row 0 in the same way.
            x = std::atan2(rows[1][2], rows[2][2]);
            z = std::atan2(rows[0][1], rows[0][0]);
        }
    }
    m_scale = scale;
    m_rotation = {wrapPi(x) / kDegreesToRadians, wrapPi(y) / kDegreesToRadians, wrapPi(z) / kDegreesToRadians};
    const Vec3 from = m_position;
    m_position = {matrix[12], matrix[13], matrix[14]};
    moveAttached(from);
}

// The matrix is made again when the angles differ bit for bit from those it was made with. The
// setters of the rotation therefore have nothing to invalidate, and a turned object costs the
// sines once however many overlap tests use it.
const Matrix& EngineObject::rotationMatrix() const
{
    if (!m_rotationMatrixMade || std::memcmp(m_rotationMatrixAngles.data(), m_rotation.data(), sizeof(Vec3)) != 0)
    {
        m_rotationMatrix = rotationFromRadians(m_rotation[0] * kDegreesToRadians, m_rotation[1] * kDegreesToRadians,
                                               m_rotation[2] * kDegreesToRadians);
        m_rotationMatrixAngles = m_rotation;
        m_rotationMatrixMade = true;
    }
    return m_rotationMatrix;
}

void EngineObject::getWorldMatrix(float matrix[16])
{
    Matrix m = worldMatrix();
    std::copy(m.begin(), m.end(), matrix);
}

// A component object is attached to at most one object of the same world,
// never to itself, and only when it carries a component record.
bool EngineObject::attachComponent(Zendel::zdiEngineId component)
{
    EngineObject* target = m_scene.object(component);
    if (m_refuseAttach || !target || target == this || !target->m_component || &target->m_world != &m_world)
        return false;
    // Attaching the same component again succeeds without a second entry in the list.
    if (target->m_attachedTo == this)
        return true;
    // A component held by another object has to be detached there first; it is not taken over.
    if (target->m_attachedTo)
        return false;
    target->m_attachedTo = this;
    m_components.push_back(component);
    ++m_scene.m_linkChanges;
    return true;
}

// An id that is not attached here changes nothing, not even the link counter. The target is looked
// up because the list holds ids, not pointers.
void EngineObject::detachComponent(Zendel::zdiEngineId component)
{
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it == m_components.end())
        return;
    m_components.erase(it);
    if (EngineObject* target = m_scene.object(component))
        target->m_attachedTo = nullptr;
    ++m_scene.m_linkChanges;
}

Zendel::zdiEngineId EngineObject::firstComponent() { return m_components.empty() ? 0 : m_components.front(); }

// Finds the current component by search, so no state is kept between calls. Once the current one
// has been detached the answer is 0, as at the end of the list; a walk that detaches as it goes
// must ask for the next one first.
Zendel::zdiEngineId EngineObject::nextComponent(Zendel::zdiEngineId current)
{
    auto it = std::find(m_components.begin(), m_components.end(), current);
    if (it == m_components.end() || ++it == m_components.end())
        return 0;
    return *it;
}

Zendel::zdiHandle EngineObject::getSubObject(int32_t kind)
{
    auto it = m_subObjects.find(kind);
    return it == m_subObjects.end() ? 0 : it->second;
}

// --- Scene

Scene::~Scene() = default;

uint32_t World::getMaterialMask() { return m_physics ? m_physics->materialMask(this) : 0; }

namespace
{
// Keeps a list of objects in creation order (ids grow with creation).
void insertInOrder(std::vector<EngineObject*>& list, EngineObject& object)
{
    // The object goes before the first one with an id not below its own: 8 put into 3, 7, 9 lands
    // before the 9. An older object that is renamed therefore goes ahead of younger ones of that
    // name.
    const auto at = std::lower_bound(list.begin(), list.end(), object.getId(),
                                     [](EngineObject* o, Zendel::zdiEngineId id) { return o->getId() < id; });
    list.insert(at, &object);
}

void eraseFrom(std::vector<EngineObject*>& list, const EngineObject& object)
{
    list.erase(std::remove(list.begin(), list.end(), &object), list.end());
}
} // namespace

// Objects may share a name. The list under it is in creation order, so its front, which
// Scene::find returns, is the oldest.
void World::indexName(EngineObject& object) { insertInOrder(m_byName[object.name()], object); }

void World::unindexName(EngineObject& object)
{
    auto it = m_byName.find(std::string_view(object.name()));
    if (it == m_byName.end())
        return;
    eraseFrom(it->second, object);
    // An emptied list is dropped together with its key, which lets Scene::find take the front of a
    // list without testing it.
    if (it->second.empty())
        m_byName.erase(it);
}

// Replaces the whole list, and each name starts active. Name pointers handed out earlier by
// getNightDayCutsceneName end with the old list.
void World::setNightDayCutscenes(const std::vector<std::string>& names)
{
    m_nightDay.clear();
    for (const std::string& name : names)
        m_nightDay.push_back({name, true});
}

const char* World::getNightDayCutsceneName(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_nightDay.size())
        return nullptr;
    return m_nightDay[static_cast<size_t>(index)].name.c_str();
}

void World::setNightDayCutsceneActive(int32_t index, bool active)
{
    if (index >= 0 && static_cast<size_t>(index) < m_nightDay.size())
        m_nightDay[static_cast<size_t>(index)].active = active;
}

// Worlds take their handles from the same counter as objects, sub-objects and cutscenes, so a
// handle value names just one of them; getHandleObject relies on that to tell a world from an
// object. Worlds are held by pointer, so the returned reference survives the making of further
// worlds.
World& Scene::createWorld(const std::string& name)
{
    m_worlds.push_back(std::make_unique<World>(m_nextHandle++, name));
    m_worlds.back()->m_physics = m_physics;
    return *m_worlds.back();
}

void Scene::destroyWorld(World& world)
{
    // Cutscene objects not taken back by their maker are forgotten with the world.
    takeCutscenes(world);
    // The objects are collected first because destroyObjects takes ids out of the world's list
    // while it works.
    std::vector<EngineObject*> doomed;
    for (Zendel::zdiEngineId id : world.m_objects)
        if (EngineObject* o = object(id))
            doomed.push_back(o);
    destroyObjects(doomed);
    if (m_current == &world)
        m_current = nullptr;
    // The world goes last: while its objects are destroyed they still reach into its name index,
    // object list and trigger slots.
    m_worlds.erase(std::remove_if(m_worlds.begin(), m_worlds.end(),
                                  [&](const std::unique_ptr<World>& w) { return w.get() == &world; }),
                   m_worlds.end());
}

// Enters the new object in the id table, the handle table, the world's list and the name index,
// and below the parent if one is given. Names are not checked here; callers that need a unique one
// look for it first.
EngineObject& Scene::createObject(World& world, const std::string& name, EngineObject* parent)
{
    Zendel::zdiEngineId id = m_nextId++;
    Zendel::zdiHandle handle = m_nextHandle++;
    auto object = std::make_unique<EngineObject>(*this, world, id, handle, name);
    EngineObject& ref = *object;
    m_objects.slot(id) = std::move(object);
    ++m_objectCount;
    m_byHandle.slot(handle) = &ref;
    // Ids grow with each object, so appending keeps the list sorted. The binary searches in
    // destroyObjects and nextWorldObject depend on it.
    world.m_objects.push_back(id);
    world.indexName(ref);
    if (parent)
    {
        // The link counter stays as it is: a new object has nothing below it yet, so no listed
        // volume can change its carrier through this link.
        ref.m_parent = parent;
        parent->m_children.push_back(id);
    }
    return ref;
}

EngineComponent& Scene::makeComponent(EngineObject& object)
{
    if (!object.m_component)
    {
        object.m_component = std::make_unique<EngineComponent>(object);
        // TriggerVolume::carrier climbs past objects that have a component record, so gaining one
        // can change where a volume stands.
        ++m_linkChanges;
    }
    return *object.m_component;
}

// An object has one node of this kind; adding another removes the earlier one, and its number is
// then unknown to the node calls. Bones and attached models have nodes of their own and are not
// touched.
Zendel::zdiSceneNode Scene::addSceneNode(EngineObject& object, const Vec3& min, const Vec3& max)
{
    if (object.m_node)
        m_nodes.erase(object.m_node);
    Zendel::zdiSceneNode node = m_nextNode++;
    m_nodes[node] = SceneNode{object.getId(), true, min, max, {}, {}, {}, {}, {}, {}, false};
    object.m_node = node;
    return node;
}

Zendel::zdiSceneNode EngineObject::createSceneNode()
{
    return m_node ? m_node : m_scene.addSceneNode(*this, {-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f});
}

// The binding is kept in the object and in a table by id. destroyObjects clears the table entry,
// so both places matter when the binding is handled elsewhere.
void EngineObject::setGameObject(ZendelGame::gcoGameObject* object)
{
    m_gameObject = object;
    m_scene.m_boundObjects.slot(m_id) = object;
}

// Null both for an id that was not given out and for a destroyed object, whose slot stays in the
// table but is empty. Ids are not used again, so an old id cannot reach a newer object.
EngineObject* Scene::object(Zendel::zdiEngineId id)
{
    std::unique_ptr<EngineObject>* slot = m_objects.find(id);
    return slot ? slot->get() : nullptr;
}

EngineObject* Scene::objectByHandle(Zendel::zdiHandle handle)
{
    EngineObject** slot = m_byHandle.find(handle);
    return slot ? *slot : nullptr;
}

EngineObject* Scene::find(World& world, std::string_view name)
{
    auto it = world.m_byName.find(name);
    return it == world.m_byName.end() ? nullptr : it->second.front();
}

// Gives the object a volume and a place in three parallel lists of its world: the objects, the
// slots and the flag masks. They share one index, which the volume keeps as m_slot, so whatever
// inserts or erases in one has to do so in all three and number the later volumes again.
TriggerVolume& Scene::addTriggerVolume(EngineObject& object)
{
    object.m_trigger = std::make_unique<TriggerVolume>(*this, object);
    World& world = object.m_world;
    insertInOrder(world.m_triggerObjects, object);
    // The slot goes where the object went; the later volumes move up one.
    const size_t at =
        static_cast<size_t>(std::find(world.m_triggerObjects.begin(), world.m_triggerObjects.end(), &object) -
                            world.m_triggerObjects.begin());
    world.m_triggerSlots.insert(world.m_triggerSlots.begin() + static_cast<std::ptrdiff_t>(at), World::TriggerSlot{});
    world.m_triggerSeen.insert(world.m_triggerSeen.begin() + static_cast<std::ptrdiff_t>(at), 0u);
    for (size_t i = at; i < world.m_triggerSlots.size(); ++i)
        world.m_triggerObjects[i]->m_trigger->m_slot = i;
    World::TriggerSlot& slot = world.m_triggerSlots[at];
    // publish finds the slot by comparing its volume pointer, so the pointer has to be set before
    // publish is called.
    slot.volume = object.m_trigger.get();
    slot.carrier = slot.volume->carrier();
    slot.volume->publish();
    return *object.m_trigger;
}

const SceneNode* Scene::node(Zendel::zdiSceneNode node) const
{
    auto it = m_nodes.find(node);
    return it == m_nodes.end() ? nullptr : &it->second;
}

Zendel::zdiEngineComponent* Scene::getComponentList(Zendel::zdiEngineId id)
{
    EngineObject* o = object(id);
    return o ? o->componentRecord() : nullptr;
}

// The class must match exactly; derived classes are not considered, and an object without a class
// matches no name.
bool Scene::isNodeOfType(Zendel::zdiHandle handle, const char* typeName)
{
    EngineObject* o = objectByHandle(handle);
    return o && typeName && !o->engineClass().empty() && o->engineClass() == typeName;
}

// Goes from a component object's handle to the handle of the object it is attached to, and gives 0
// for an object without a component record or one that is not attached.
Zendel::zdiHandle Scene::getHandleEntry(Zendel::zdiHandle component)
{
    EngineObject* o = objectByHandle(component);
    return o && o->m_component && o->m_attachedTo ? o->m_attachedTo->getHandle() : 0;
}

Zendel::zdiWorld* Scene::getWorldObject(Zendel::zdiHandle handle)
{
    for (auto& world : m_worlds)
        if (world->m_handle == handle)
            return world.get();
    return nullptr;
}

namespace
{
// The game object bound to an engine object: the game component of a
// component object, else the object's own game object.
ZendelGame::gcoGameObject* boundGameObject(EngineObject& object)
{
    EngineComponent* record = object.componentRecord();
    if (record && record->getGameObject())
        return record->getGameObject();
    return object.getGameObject();
}
} // namespace

// The handle is that of a world, and the name is looked up in it with exact case. findNamedObject
// does the same search without regard to case, at the cost of walking the world's objects.
ZendelGame::gcoGameObject* Scene::getObjectById(Zendel::zdiHandle handle, const char* name)
{
    auto* world = static_cast<World*>(getWorldObject(handle));
    EngineObject* found = (world && name) ? find(*world, name) : nullptr;
    return found ? boundGameObject(*found) : nullptr;
}

Zendel::zdiStreamingTarget* Scene::getCharacterNode(Zendel::zdiHandle handle)
{
    auto found = m_streamingTargets.find(handle);
    return found == m_streamingTargets.end() ? nullptr : found->second.get();
}

// At most one target per object: its handle is stored as a sub-object of the object, and a second
// call finds the target through it.
StreamingTarget& Scene::addStreamingTarget(EngineObject& object)
{
    Zendel::zdiHandle handle = object.getSubObject(kStreamingTargetKind);
    if (StreamingTarget* existing = static_cast<StreamingTarget*>(getCharacterNode(handle)))
        return *existing;
    handle = m_nextHandle++;
    object.setSubObject(kStreamingTargetKind, handle);
    return *(m_streamingTargets[handle] = std::make_unique<StreamingTarget>(handle));
}

ZendelGame::gcoGameObject* Scene::findNamedObject(Zendel::zdiHandle handle, const char* name)
{
    auto* world = static_cast<World*>(getWorldObject(handle));
    if (!world || !name)
        return nullptr;
    auto sameText = [](const std::string& a, const char* b)
    {
        // Both ranges are given with their ends, so the lengths must agree too and "Door" does not
        // match "Door2". The casts are needed because tolower is undefined for negative char
        // values.
        return std::equal(
            a.begin(), a.end(), b, b + std::strlen(b),
            [](char x, char y)
            { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
    };
    for (Zendel::zdiEngineId id : world->m_objects)
    {
        EngineObject* candidate = object(id);
        if (candidate && sameText(candidate->name(), name))
            return boundGameObject(*candidate);
    }
    return nullptr;
}

// Goes down one level of children per part of the path, and the first child of that name is taken.
// For "Arm/Hand" the parts are characters 0 to 3 and 4 to 8, and the loop ends with start at 9. A
// part may be empty, as after a closing slash, and then matches a child with an empty name alone.
EngineObject* Scene::findPath(EngineObject& from, const std::string& path)
{
    EngineObject* at = &from;
    size_t start = 0;
    while (at && start <= path.size())
    {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        EngineObject* next = nullptr;
        for (Zendel::zdiEngineId child : at->m_children)
            if (EngineObject* c = object(child); c && c->m_name == part)
            {
                next = c;
                break;
            }
        at = next;
        start = end + 1;
    }
    return at;
}

// The handle may be an object's or a world's. From an object the name is first tried as a path
// below it and then as a name in its whole world; from a world only the name search applies.
Zendel::zdiHandle Scene::getHandleObject(Zendel::zdiHandle handle, const char* name)
{
    if (!name || !*name)
        return 0;
    World* world = nullptr;
    if (EngineObject* from = objectByHandle(handle))
    {
        if (EngineObject* below = findPath(*from, name))
            return below->m_handle;
        world = &from->m_world;
    }
    else
    {
        world = static_cast<World*>(getWorldObject(handle));
    }
    if (!world)
        return 0;
    EngineObject* found = find(*world, name);
    return found ? found->m_handle : 0;
}

Zendel::zdiEngineId Scene::findObjectByPath(Zendel::zdiHandle handle, const char* name)
{
    EngineObject* from = objectByHandle(handle);
    if (!from || !name || !*name)
        return 0;
    EngineObject* found = findPath(*from, name);
    // On demand, an object already carrying a game component is passed over
    // too: an actor may hold several components of one class.
    const bool taken = found && found->m_component && found->m_component->getGameObject();
    // Making a component object needs all three: on-demand making is on, nothing free was found,
    // and the name has the form of a component object. Otherwise a found object is returned even
    // when it already carries a game component.
    if ((!found || taken) && m_componentsOnDemand && isComponentObjectName(name))
    {
        // The engine makes the component object a game component asks for.
        found = &createObject(from->world(), name, from);
        makeComponent(*found);
    }
    return found ? found->m_id : 0;
}

bool Scene::isComponentObjectName(const std::string& name)
{
    // The mark must not stand at the start: "Lock_(Door(0))" has it at 4 and passes, "_(Door)" has
    // it at 0 and does not. A name with a slash is a path and is not accepted. Finding the mark
    // also makes sure that the name is not empty before back() is read.
    const size_t open = name.find("_(");
    return open != std::string::npos && open > 0 && name.back() == ')' &&
           name.find_first_of("/\\") == std::string::npos;
}

// Appends the object, then what hangs on it through components, then through children. An object
// may be both a component and a child of the same owner; the search at the start lists it once and
// also ends the descent on links that lead back.
void Scene::collectSubtree(EngineObject& object, std::vector<EngineObject*>& out)
{
    if (std::find(out.begin(), out.end(), &object) != out.end())
        return;
    out.push_back(&object);
    for (Zendel::zdiEngineId id : object.m_components)
        if (EngineObject* c = this->object(id))
            collectSubtree(*c, out);
    for (Zendel::zdiEngineId id : object.m_children)
        if (EngineObject* c = this->object(id))
            collectSubtree(*c, out);
}

void Scene::destroyObject(Zendel::zdiEngineId id)
{
    HostTiming::Scope timing;
    // The request is recorded before the lookup, so asking to destroy an unknown id shows in the
    // record too.
    keepLatest(m_destroyRequests, kCallRecordLimit, id);
    EngineObject* o = object(id);
    if (!o)
        return;
    std::vector<EngineObject*> doomed;
    collectSubtree(*o, doomed);
    destroyObjects(doomed);
}

// The pointer is compared with the known worlds and not followed, so one that belongs to a
// destroyed world gives 0.
Zendel::zdiHandle Scene::getObjectPhysicsShape(Zendel::zdiWorld* world)
{
    m_physicsShapeRequests.push_back(world);
    for (const std::unique_ptr<World>& known : m_worlds)
        if (known.get() == world)
            return known->getHandle();
    return 0;
}

// Destroys the given objects with everything below them. The order matters: collect, call the
// hook, blank the overlap lists, then unhook and free one object at a time.
void Scene::destroyObjects(std::vector<EngineObject*> doomed)
{
    // Gather the whole set first, then tell the hook while every object still exists.
    std::vector<EngineObject*> all;
    for (EngineObject* o : doomed)
        collectSubtree(*o, all);
    // From here on objects are looked up by id, so one that the hook has destroyed itself is
    // passed over and not reached through an old pointer.
    std::vector<Zendel::zdiEngineId> ids;
    for (EngineObject* o : all)
        ids.push_back(o->m_id);
    if (m_destroyHook)
        for (Zendel::zdiEngineId id : ids)
            if (EngineObject* o = object(id))
                m_destroyHook(*o);
    // An overlap list already handed out keeps its length; the entries of
    // destroyed objects read as null from now on.
    std::vector<const Zendel::zdiEngineObject*> gone(all.begin(), all.end());
    // forgetObjects and the stays test below search this list by halves, which needs it sorted.
    std::sort(gone.begin(), gone.end());
    for (const std::unique_ptr<World>& world : m_worlds)
        for (const World::TriggerSlot& slot : world->m_triggerSlots)
            if (slot.handedOut)
                slot.volume->forgetObjects(gone);
    // A volume's carrier changes only with a link of an object that stays:
    // the doomed objects' own links go with them. (A subtree takes the
    // components and children along, so objects are destroyed without a
    // volume finding its carrier again, as effects are many times a frame.)
    const uint64_t linkChangesBefore = m_linkChanges;
    bool linksChanged = false;
    const auto stays = [&](const EngineObject* o)
    { return !std::binary_search(gone.begin(), gone.end(), static_cast<const Zendel::zdiEngineObject*>(o)); };
    for (Zendel::zdiEngineId id : ids)
    {
        EngineObject* o = object(id);
        if (!o)
            continue;
        // detachComponent also moves the link counter; the end of this method sets it back if no
        // object that stays is concerned.
        if (o->m_attachedTo)
            o->m_attachedTo->detachComponent(id);
        for (Zendel::zdiEngineId c : o->m_components)
            if (EngineObject* co = object(c))
            {
                co->m_attachedTo = nullptr;
                // Components and children were collected with their owner, so one that stays is
                // the exception, such as an object linked while the hook ran.
                linksChanged = linksChanged || stays(co);
            }
        if (o->m_parent)
        {
            auto& siblings = o->m_parent->m_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
        }
        for (Zendel::zdiEngineId c : o->m_children)
            if (EngineObject* co = object(c))
            {
                co->m_parent = nullptr;
                linksChanged = linksChanged || stays(co);
            }
        // Ids are given in increasing order and the list keeps the order
        // objects were made in, so it is sorted: the object is found by
        // halves rather than by a walk of the world's objects.
        auto& list = o->m_world.m_objects;
        if (const auto at = std::lower_bound(list.begin(), list.end(), id); at != list.end() && *at == id)
            list.erase(at);
        o->m_world.unindexName(*o);
        if (o->m_trigger)
        {
            World& world = o->m_world;
            const size_t at = o->m_trigger->m_slot;
            // The index is shared by the three lists, so each loses the same entry, and the
            // volumes behind it move down by one.
            world.m_triggerSlots.erase(world.m_triggerSlots.begin() + static_cast<std::ptrdiff_t>(at));
            world.m_triggerSeen.erase(world.m_triggerSeen.begin() + static_cast<std::ptrdiff_t>(at));
            eraseFrom(world.m_triggerObjects, *o);
            for (size_t i = at; i < world.m_triggerSlots.size(); ++i)
                world.m_triggerObjects[i]->m_trigger->m_slot = i;
        }
        if (o->m_node)
            m_nodes.erase(o->m_node);
        if (auto bones = m_bonesOf.find(id); bones != m_bonesOf.end())
        {
            for (Zendel::zdiSceneNode bone : bones->second)
                m_nodes.erase(bone);
            m_bonesOf.erase(bones);
        }
        if (auto effect = m_effectIndex.find(o->m_handle);
            effect != m_effectIndex.end() && !m_effectObjects[effect->second].destroyed)
        {
            // The effect's record is marked and not erased, since m_effectIndex holds positions in
            // that list, which an erase would shift. The test above keeps the counter from
            // counting one effect twice.
            m_effectObjects[effect->second].destroyed = true;
            ++m_destroyedEffects;
        }
        if (auto cross = m_crossControllers.find(o->getSubObject(kCrossControllerKind));
            cross != m_crossControllers.end())
        {
            // The order list holds plain pointers to controllers that the map owns, so the entry
            // leaves it before the map frees the controller.
            m_crossOrder.erase(std::find(m_crossOrder.begin(), m_crossOrder.end(), cross->second.get()));
            m_crossControllers.erase(cross);
        }
        // The slot stays with a null pointer, so an old handle reads as no object.
        m_byHandle.slot(o->m_handle) = nullptr;
        if (ZendelGame::gcoGameObject** bound = m_boundObjects.find(id))
            *bound = nullptr;
        // This frees the object. What needs its handle, name, parent or world has to come before
        // this line.
        m_objects.slot(id).reset();
        --m_objectCount;
    }
    // Detaching above may have raised the counter several times. With 10 before and 12 now it
    // returns to 10 if the broken links belonged to doomed objects, and becomes 11 if an object
    // that stays lost one, which makes refreshTriggerCarriers work again.
    m_linkChanges = linkChangesBefore + (linksChanged ? 1 : 0);
}

ModelAttachment Scene::attachment(Zendel::zdiSceneNode model) const
{
    auto it = m_attachments.find(model);
    return it == m_attachments.end() ? ModelAttachment{} : it->second;
}

// The record stays with its local transform, so attaching the model again puts it at the same
// offset.
void Scene::detachModel(Zendel::zdiSceneNode model)
{
    auto it = m_attachments.find(model);
    if (it == m_attachments.end())
        return;
    it->second.attachedTo = 0;
    it->second.bone.clear();
}

// The matrix of a query shape is kept as pending; that of another known node becomes the model's
// local transform. The attachment record is made here if needed, so the transform can be set
// before the model is attached. A null matrix or an unknown node changes nothing.
void Scene::setModelTransform(Zendel::zdiSceneNode model, const float matrix[16])
{
    if (auto shape = m_queryShapes.find(model); shape != m_queryShapes.end() && matrix)
        std::copy(matrix, matrix + 16, shape->second.pending.begin());
    else if (m_nodes.count(model) && matrix)
        std::copy(matrix, matrix + 16, m_attachments[model].local.begin());
}

// Both nodes must exist and differ, and the bone must be named, though it is not checked that the
// carrier has such a bone. A model that is already attached moves to the new carrier and keeps its
// local transform.
bool Scene::attachModelToObject(Zendel::zdiSceneNode model, Zendel::zdiSceneNode carrier, const char* bone)
{
    if (!m_nodes.count(model) || model == carrier || !m_nodes.count(carrier) || !bone || !bone[0])
        return false;
    ModelAttachment& record = m_attachments[model];
    record.attachedTo = carrier;
    record.bone = bone;
    return true;
}

void Scene::setNodeVisible(Zendel::zdiSceneNode node, bool visible)
{
    auto it = m_nodes.find(node);
    if (it != m_nodes.end())
        it->second.visible = visible;
}

// An unknown node, or one whose object is gone, still fills the matrix, with the identity, and
// returns false.
bool Scene::getNodeTransform(Zendel::zdiSceneNode node, float matrix[16])
{
    auto it = m_nodes.find(node);
    EngineObject* o = it == m_nodes.end() ? nullptr : object(it->second.object);
    Matrix m = o ? o->worldMatrix() : identityMatrix();
    if (o)
    {
        // A bone sits at its offset in the object's space.
        const Vec3& offset = it->second.boneOffset;
        // The offset is taken through the rows like a point, so the object's scale and rotation
        // apply to it: with no rotation and a scale of 2, the offset (1, 0, 0) moves the bone by 2
        // along x.
        for (int column = 0; column < 3; ++column)
            m[12 + column] += offset[0] * m[column] + offset[1] * m[4 + column] + offset[2] * m[8 + column];
    }
    std::copy(m.begin(), m.end(), matrix);
    return o != nullptr;
}

// The corners are returned as stored with the node and the matrix separately; the caller has to
// apply one to the other. Known means the node was found, which is what allows the iterator to be
// read.
bool Scene::getObjectBounds(Zendel::zdiSceneNode node, float min[3], float max[3], float matrix[16])
{
    auto it = m_nodes.find(node);
    bool known = getNodeTransform(node, matrix);
    for (int i = 0; i < 3; ++i)
    {
        min[i] = known ? it->second.min[i] : 0.0f;
        max[i] = known ? it->second.max[i] : 0.0f;
    }
    return known;
}
} // namespace ZendelHost

namespace ZendelHost
{
void TriggerVolume::setBox(const float minimum[4], const float maximum[4])
{
    m_shape = Shape::Box;
    std::copy(minimum, minimum + 4, m_boxMin.begin());
    std::copy(maximum, maximum + 4, m_boxMax.begin());
    // The slot holds a copy of the volume's reach, so a change of shape must be published or the
    // overlap query would judge distances by the old size.
    publish();
}

void TriggerVolume::setSphere(float radius)
{
    m_shape = Shape::Sphere;
    m_radius = radius;
    publish();
}

void TriggerVolume::setCylinder(float radius, float lowest, float highest)
{
    m_shape = Shape::Cylinder;
    m_radius = radius;
    m_lowest = lowest;
    m_highest = highest;
    publish();
}

void TriggerVolume::setCapsule(float radius, float lowest, float highest)
{
    m_shape = Shape::Capsule;
    m_radius = radius;
    // The ends are put in order because std::clamp in distanceTo requires its lower bound not to
    // exceed the upper.
    m_lowest = std::min(lowest, highest);
    m_highest = std::max(lowest, highest);
    publish();
}

// The doomed pointers must be sorted. Entries are set to null in place, so the array the game
// already holds keeps its address and length. The pointers are compared and not followed.
void TriggerVolume::forgetObjects(const std::vector<const Zendel::zdiEngineObject*>& doomed)
{
    for (Zendel::zdiEngineObject*& entry : m_overlaps)
        if (entry && std::binary_search(doomed.begin(), doomed.end(), entry))
            entry = nullptr;
}

// Gives a new volume the shape the level set for this object. When none was set the volume keeps
// the shape it has.
void EngineObject::applyLevelTriggerShape(TriggerVolume& volume) const
{
    const LevelTriggerShape& given = m_levelTriggerShape;
    switch (given.shape)
    {
    case TriggerVolume::Shape::None:
        break;
    case TriggerVolume::Shape::Sphere:
        volume.setSphere(given.radius);
        break;
    case TriggerVolume::Shape::Cylinder:
        volume.setCylinder(given.radius, given.lowest, given.highest);
        break;
    case TriggerVolume::Shape::Capsule:
        volume.setCapsule(given.radius, given.lowest, given.highest);
        break;
    case TriggerVolume::Shape::Box:
        volume.setBox(given.minimum.data(), given.maximum.data());
        break;
    }
}

void TriggerVolume::setOptions(uint32_t options)
{
    m_options = options;
    // Option 1 marks the volume its carrier stands for as a party member
    // (a companion's): the carrier then carries it as its own trigger.
    if ((options & kOwnTriggerOption) != 0)
        if (EngineObject* on = carrier())
            on->setSubObject(Scene::kOwnTriggerKind, m_self.getHandle());
}

// Finds the object a volume stands on. The volume's own parent comes before the object it is
// attached to, whereas for the component objects above it the attachment comes first. For a volume
// below a component object attached to a door, the first step gives the component object and the
// loop goes on to the door.
EngineObject* TriggerVolume::carrier() const
{
    EngineObject* on = m_self.m_parent ? m_self.m_parent : m_self.m_attachedTo;
    // A volume made below a component object stands on the object that
    // component belongs to (attached to it, else made below it).
    for (int depth = 0; on && on->m_component && depth < 8; ++depth)
    {
        EngineObject* owner = on->m_attachedTo ? on->m_attachedTo : on->m_parent;
        // A component object without an owner is the carrier itself.
        if (!owner)
            break;
        on = owner;
    }
    return on;
}

namespace
{
// The point in the carrier's frame (position and rotation only).
Vec3 toLocal(EngineObject& carrier, const Vec3& point)
{
    const Matrix& m = carrier.rotationMatrix();
    const float* p = carrier.getPosition();
    const Vec3 d{point[0] - p[0], point[1] - p[1], point[2] - p[2]};
    Vec3 local{};
    // Taking the products with the rows undoes the rotation, since the inverse of a rotation is
    // its transpose. With the carrier at (10, 0, 0) and a quarter turn about z, the point (10, 2,
    // 0) differs by (0, 2, 0) and becomes (2, 0, 0). The carrier's scale is left out, so shape
    // sizes are in world units.
    for (int row = 0; row < 3; ++row)
        local[row] = d[0] * m[row * 4] + d[1] * m[row * 4 + 1] + d[2] * m[row * 4 + 2];
    return local;
}

// The way back from toLocal: the local (2, 0, 0) of the same carrier lands on (10, 2, 0) again.
Vec3 toWorld(EngineObject& carrier, const Vec3& local)
{
    const Matrix& m = carrier.rotationMatrix();
    const float* p = carrier.getPosition();
    Vec3 world{p[0], p[1], p[2]};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            world[col] += local[row] * m[row * 4 + col];
    return world;
}

float length3(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }
} // namespace

// How far a world point lies outside the shape, and 0 inside it or on its surface. Without a
// carrier the result is the largest float, so a comparison with a radius fails.
float TriggerVolume::distanceTo(const Vec3& point) const
{
    EngineObject* on = carrier();
    if (!on)
        return std::numeric_limits<float>::max();
    Vec3 q = toLocal(*on, point);
    for (int i = 0; i < 3; ++i)
        q[i] -= m_localPosition[i];
    switch (m_shape)
    {
    case Shape::None:
        return length3(q[0], q[1], q[2]);
    case Shape::Sphere:
        return std::max(0.0f, length3(q[0], q[1], q[2]) - m_radius);
    case Shape::Box:
    {
        float d[3];
        // Per axis at most one of the two differences is positive. For a box from -1 to 1 and a
        // point at 3 they are -4 and 2, so this axis adds 2; a point between the sides adds 0.
        for (int i = 0; i < 3; ++i)
            d[i] = std::max({m_boxMin[i] - q[i], 0.0f, q[i] - m_boxMax[i]});
        return length3(d[0], d[1], d[2]);
    }
    case Shape::Cylinder:
    {
        // The axis runs along the carrier's z. For radius 1 and heights 0 to 2, the point (4, 0,
        // 6) is 3 beyond the side and 4 above the top, which makes 5.
        const float side = std::max(0.0f, std::sqrt(q[0] * q[0] + q[1] * q[1]) - m_radius);
        const float height = std::max({m_lowest - q[2], 0.0f, q[2] - m_highest});
        return std::sqrt(side * side + height * height);
    }
    case Shape::Capsule:
    {
        // The distance is taken to the nearest point of the segment between the two heights. These
        // are the centres of the round ends, so the capsule extends a radius beyond them: with
        // radius 1 and heights 0 to 2, a point at height 5 on the axis is 3 - 1 = 2 away.
        const float z = std::clamp(q[2], m_lowest, m_highest);
        return std::max(0.0f, length3(q[0], q[1], q[2] - z) - m_radius);
    }
    }
    return std::numeric_limits<float>::max();
}

// A sphere that holds the whole shape, for the tests between two shapes that are not round.
// Without a carrier the centre is the world's origin, so the caller has to know that there is one.
void TriggerVolume::boundingSphere(Vec3& centre, float& radius) const
{
    EngineObject* on = carrier();
    Vec3 local{0, 0, 0};
    radius = 0.0f;
    switch (m_shape)
    {
    case Shape::None:
        break;
    case Shape::Sphere:
        radius = m_radius;
        break;
    case Shape::Box:
        for (int i = 0; i < 3; ++i)
            local[i] = 0.5f * (m_boxMin[i] + m_boxMax[i]);
        radius = 0.5f * length3(m_boxMax[0] - m_boxMin[0], m_boxMax[1] - m_boxMin[1], m_boxMax[2] - m_boxMin[2]);
        break;
    case Shape::Cylinder:
    case Shape::Capsule:
    {
        local[2] = 0.5f * (m_lowest + m_highest);
        const float half = 0.5f * std::fabs(m_highest - m_lowest);
        // A cylinder reaches furthest at its rim, a capsule at the tip of an end. With a half
        // height of 3 and a radius of 4 that is 5 for the cylinder and 7 for the capsule.
        radius = m_shape == Shape::Capsule ? half + m_radius : std::sqrt(half * half + m_radius * m_radius);
        break;
    }
    }
    for (int i = 0; i < 3; ++i)
        local[i] += m_localPosition[i];
    centre = on ? toWorld(*on, local) : Vec3{0, 0, 0};
}

// The volume's local position in the world, not the middle of its shape: a box from 0 to 2 has its
// middle 1 further along each axis.
Vec3 TriggerVolume::centre() const
{
    EngineObject* on = carrier();
    return on ? toWorld(*on, m_localPosition) : Vec3{0, 0, 0};
}

float TriggerVolume::reach() const
{
    // Where a shape's point or the bounding sphere's centre stands in the
    // carrier's frame is bounded by the local position and the shape's
    // extents; a shape met within a distance t also reaches at most 2t
    // further (sqrt(3)t along the box's diagonal). The absolute values keep
    // the bound whatever the signs or order the shape was given in.
    float extent = 0.0f;
    switch (m_shape)
    {
    case Shape::None:
        break;
    case Shape::Sphere:
        extent = std::fabs(m_radius);
        break;
    case Shape::Box:
        for (int i = 0; i < 3; ++i)
            extent += std::fabs(m_boxMin[i]) + std::fabs(m_boxMax[i]);
        break;
    case Shape::Cylinder:
    case Shape::Capsule:
        extent = std::fabs(m_radius) + std::fabs(m_lowest) + std::fabs(m_highest);
        break;
    }
    // A sphere of radius 3 at the local position (1, 0, 0) gives 1 + 2 * 3 = 7. Too large a figure
    // costs an exact test more, while too small a one would lose overlaps.
    return std::fabs(m_localPosition[0]) + std::fabs(m_localPosition[1]) + std::fabs(m_localPosition[2]) +
           2.0f * extent;
}

// Copies into the world's slot what the overlap query reads about this volume. Changes of the
// enabled and valid state, flags, shape or local position have to reach the slot through here.
void TriggerVolume::publish()
{
    World::TriggerSlot* listed = m_self.m_world.slotOf(*this);
    // Not listed yet: Scene::addTriggerVolume publishes once it is.
    if (!listed)
        return;
    World::TriggerSlot& slot = *listed;
    slot.counts = m_enabled && m_valid;
    slot.flags = m_flags;
    slot.reach = reach();
    // A volume that does not count gets the mask 0, so the first test of the query passes over it
    // without reading its slot.
    m_self.m_world.m_triggerSeen[m_slot] = slot.counts ? m_flags : 0u;
}

// The index alone is not enough: a volume that is not listed yet may hold the index of another
// volume's slot, so the slot must also name this volume.
World::TriggerSlot* World::slotOf(const TriggerVolume& volume)
{
    return volume.m_slot < m_triggerSlots.size() && m_triggerSlots[volume.m_slot].volume == &volume
               ? &m_triggerSlots[volume.m_slot]
               : nullptr;
}

// Finds the carriers again when the scene's link counter differs from the one they were found at.
// Carriers are kept as pointers and their positions read at the query, so plain movement needs no
// refresh.
void World::refreshTriggerCarriers(uint64_t linkChanges)
{
    if (m_slotCarriersAt == linkChanges)
        return;
    for (TriggerSlot& slot : m_triggerSlots)
        slot.carrier = slot.volume->carrier();
    m_slotCarriersAt = linkChanges;
}

namespace
{
// Whether two carriers stand so far apart that volumes reaching `reach`
// between them cannot meet. Generous against rounding (the exact test works
// in each carrier's rotated frame): only a clear miss is passed over, and
// never when a figure is not finite.
bool clearlyApart(const float* a, const float* b, float reach)
{
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    const float distance2 = dx * dx + dy * dy + dz * dz;
    float scale = 1.0f;
    for (int i = 0; i < 3; ++i)
        scale = std::max({scale, std::fabs(a[i]), std::fabs(b[i])});
    // With carriers 100 apart along x, one of them at the origin, and a reach of 10, the bound is
    // 10.01 + 0.1 = 10.11 and the pair is passed over. The second part grows with the coordinates,
    // as float rounding does.
    const float bound = reach * 1.001f + 1e-3f * scale;
    return distance2 > bound * bound && distance2 <= std::numeric_limits<float>::max();
}
} // namespace

// Whether the two volumes touch. A volume that detects by centre is asked first, this one before
// the other; after that the shapes decide which side can be measured exactly.
bool TriggerVolume::meets(const TriggerVolume& other) const
{
    EngineObject* mine = carrier();
    EngineObject* theirs = other.carrier();
    if (!mine || !theirs)
        return false;
    if (m_detectionMode == kDetectCentre)
        return distanceTo(other.centre()) <= 0.0f;
    if (other.m_detectionMode == kDetectCentre)
        return other.distanceTo(centre()) <= 0.0f;
    const auto rounded = [](Shape shape) { return shape == Shape::None || shape == Shape::Sphere; };
    // A point or sphere meets the other shape exactly when its centre lies within its radius of
    // that shape.
    if (rounded(other.m_shape))
        return distanceTo(other.centre()) <= (other.m_shape == Shape::Sphere ? other.m_radius : 0.0f);
    if (rounded(m_shape))
        return other.distanceTo(centre()) <= (m_shape == Shape::Sphere ? m_radius : 0.0f);
    Vec3 centre{};
    float radius = 0.0f;
    // For two shapes that are not round, the other is taken as its bounding sphere. As the sphere
    // holds the whole shape, no real contact is missed, but volumes close to each other can count
    // as meeting a little early.
    other.boundingSphere(centre, radius);
    return distanceTo(centre) <= radius;
}

// Fills the array with the carriers of the volumes met, not with the volumes. The array points
// into this volume's own list, so it holds until the next query of the same volume.
const Zendel::zdiEngineObjectArray* TriggerVolume::getOverlaps()
{
    HostTiming::Scope timing;
    ++m_overlapQueries;
    m_overlaps.clear();
    // A scripted list replaces the geometry and needs neither the filter nor a valid volume; ids
    // of destroyed objects are left out. A disabled volume reports nothing in either case.
    if (m_enabled && m_scripted)
    {
        for (Zendel::zdiEngineId id : m_overlapIds)
            if (EngineObject* o = m_scene.object(id))
                m_overlaps.push_back(o);
    }
    else if (m_enabled && m_valid && m_filterMask != 0)
    {
        // Without a carrier this volume meets nothing.
        if (EngineObject* own = carrier())
        {
            World& world = m_self.m_world;
            world.refreshTriggerCarriers(m_scene.linkChanges());
            const float ownReach = reach();
            const float* ownAt = own->m_position.data();
            for (size_t i = 0; i < world.m_triggerSeen.size(); ++i)
            {
                if ((world.m_triggerSeen[i] & m_filterMask) == 0)
                    continue;
                const World::TriggerSlot& slot = world.m_triggerSlots[i];
                if (slot.volume == this || !slot.counts || (slot.flags & m_filterMask) == 0)
                    continue;
                EngineObject* found = slot.carrier;
                // The tests run from cheap to dear, with the exact one last. The carrier's own
                // other volumes are not reported, and a carrier with several volumes appears once.
                if (!found || found == own || clearlyApart(ownAt, found->m_position.data(), ownReach + slot.reach) ||
                    std::find(m_overlaps.begin(), m_overlaps.end(), found) != m_overlaps.end() || !meets(*slot.volume))
                    continue;
                m_overlaps.push_back(found);
            }
        }
    }
    m_array.items = m_overlaps.data();
    m_array.capacity = static_cast<uint32_t>(m_overlaps.capacity());
    m_array.count = static_cast<uint32_t>(m_overlaps.size());
    if (World::TriggerSlot* slot = m_self.m_world.slotOf(*this))
        slot->handedOut = !m_overlaps.empty();
    return &m_array;
}

Zendel::zdiTriggerVolume* Scene::getTriggerShape(Zendel::zdiHandle subObject)
{
    EngineObject* object = objectByHandle(subObject);
    return object ? object->triggerVolume() : nullptr;
}

void Scene::setTriggerBox(Zendel::zdiSceneNode node, float a, float b, float c, float d)
{
    auto it = m_nodes.find(node);
    if (it != m_nodes.end())
        it->second.triggerBox = {a, b, c, d};
}

void Scene::setTriggerColor(Zendel::zdiSceneNode node, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    auto it = m_nodes.find(node);
    if (it != m_nodes.end())
        it->second.triggerColor = {red, green, blue, alpha};
}

void Scene::enableTrigger(Zendel::zdiSceneNode node)
{
    auto it = m_nodes.find(node);
    if (it != m_nodes.end())
        it->second.triggerShown = true;
}

// Makes a child object named after its owner, with a component record and a volume that takes the
// owner's level shape. For an unknown carrier both results are cleared and nothing is made.
bool Scene::createTriggerShape(Zendel::zdiEngineId* id, Zendel::zdiHandle carrier, Zendel::zdiTriggerVolume** volume)
{
    *id = 0;
    *volume = nullptr;
    EngineObject* owner = objectByHandle(carrier);
    if (!owner)
        return false;
    EngineObject& trigger = createObject(owner->world(), owner->name() + "_Trigger", owner);
    makeComponent(trigger);
    owner->applyLevelTriggerShape(addTriggerVolume(trigger));
    *id = trigger.getId();
    *volume = trigger.m_trigger.get();
    return true;
}

// Like createTriggerShape, but without the level's shape: the caller gets the handle, reaches the
// volume with getTriggerShape and sets the shape there.
Zendel::zdiHandle Scene::createTriggerVolume(Zendel::zdiHandle carrier)
{
    EngineObject* owner = objectByHandle(carrier);
    if (!owner)
        return 0;
    EngineObject& volume = createObject(owner->world(), owner->name() + "_Volume", owner);
    makeComponent(volume);
    addTriggerVolume(volume);
    return volume.getHandle();
}

// --- creating engine objects and walking a world

namespace
{
// Takes the world by its handle, so a null world or one that is not in this scene gives null.
World* ownWorld(Scene& scene, Zendel::zdiWorld* world)
{
    return world ? static_cast<World*>(scene.getWorldObject(world->getHandle())) : nullptr;
}
} // namespace

Zendel::zdiHandle Scene::createLight(Zendel::zdiHandle worldRoot)
{
    auto* world = static_cast<World*>(getWorldObject(worldRoot));
    if (!world)
        return 0;
    // The number is the id the light is about to get, read before createObject moves the counter
    // on, so lights get different numbers.
    EngineObject& light = createObject(*world, "Light" + std::to_string(m_nextId));
    light.setEngineClass("Light");
    return light.getHandle();
}

// A given name must be free in the world, otherwise nothing is made and the result is 0. Without a
// name one is built from the class and a counter: class "Crate" with the counter at 4 gives
// "Crate_5", or the next number that is free.
Zendel::zdiHandle Scene::createGameObject(Zendel::zdiWorld* world, const char* engineClassName, const char* name)
{
    World* target = ownWorld(*this, world);
    if (!target)
        return 0;
    std::string chosen = name ? name : "";
    if (chosen.empty())
    {
        const std::string base = (engineClassName && *engineClassName) ? engineClassName : "Object";
        do
            chosen = base + "_" + std::to_string(++m_nameCounter);
        while (find(*target, chosen));
    }
    else if (find(*target, chosen))
        return 0;
    EngineObject& made = createObject(*target, chosen);
    made.setEngineClass(engineClassName ? engineClassName : "");
    addSceneNode(made, {-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f});
    keepLatest(m_created, kCallRecordLimit, made.getId());
    return made.getHandle();
}

// The object is named after its file ("fxm_select01.pgz" makes
// "fxm_select01_<n>") and gets a scene node, so that it is drawn.
Zendel::zdiHandle Scene::createObjectFromFile(Zendel::zdiHandle worldRoot, const char* fileName)
{
    auto* target = static_cast<World*>(getWorldObject(worldRoot));
    if (!target || !fileName || !*fileName)
        return 0;
    std::string stem = fileName;
    // The folder goes first, so that a dot in a folder name cannot cut the stem. The name is then
    // cut at its first dot, "a.b.pgz" becoming "a", and a name that begins with a dot is kept
    // whole.
    const size_t slash = stem.find_last_of("/\\");
    if (slash != std::string::npos)
        stem.erase(0, slash + 1);
    const size_t dot = stem.find('.');
    if (dot != std::string::npos && dot > 0)
        stem.erase(dot);
    std::string chosen;
    do
        chosen = stem + "_" + std::to_string(++m_nameCounter);
    while (find(*target, chosen));
    EngineObject& made = createObject(*target, chosen);
    made.m_sourceFile = fileName;
    addSceneNode(made, {-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f});
    keepLatest(m_created, kCallRecordLimit, made.getId());
    return made.getHandle();
}

bool EngineObject::isDrawn()
{
    const SceneNode* n = m_scene.node(m_node);
    return n && n->visible;
}

// Copies the class, placement, node bounds and the component objects directly below the original.
// Game objects, trigger volumes and other children are not copied, and the components get new
// empty records.
Zendel::zdiHandle Scene::duplicateObject(Zendel::zdiWorld* world, Zendel::zdiHandle source)
{
    World* target = ownWorld(*this, world);
    EngineObject* original = objectByHandle(source);
    if (!target || !original)
        return 0;
    // A null name makes createGameObject look for a free one, so the call cannot fail on a taken
    // name and the copy can be used without a test.
    const Zendel::zdiHandle handle = createGameObject(target, original->m_engineClass.c_str(), nullptr);
    EngineObject* copy = objectByHandle(handle);
    copy->m_position = original->m_position;
    copy->m_rotation = original->m_rotation;
    copy->m_scale = original->m_scale;
    if (const SceneNode* n = node(original->m_node))
        addSceneNode(*copy, n->min, n->max);
    // Component objects below the original, named after the copy: the part
    // "_(<original name>(" of a name becomes "_(<copy name>(".
    const std::string from = "_(" + original->m_name + "(";
    const std::string to = "_(" + copy->m_name + "(";
    const std::vector<Zendel::zdiEngineId> children = original->m_children;
    for (Zendel::zdiEngineId id : children)
    {
        EngineObject* child = object(id);
        if (!child || !child->m_component)
            continue;
        std::string name = child->m_name;
        // For an original "Door" and its copy "Prop_7", "Lock_(Door(0))" becomes
        // "Lock_(Prop_7(0))". A name without that part is used as it is.
        if (size_t at = name.find(from); at != std::string::npos)
            name.replace(at, from.size(), to);
        EngineObject& made = createObject(*target, name, copy);
        made.setEngineClass(child->m_engineClass);
        makeComponent(made);
    }
    return handle;
}

Zendel::zdiEngineObject* Scene::findObjectByName(Zendel::zdiWorld* world, const char* name)
{
    HostTiming::Scope timing;
    World* target = ownWorld(*this, world);
    return (target && name) ? find(*target, name) : nullptr;
}

Zendel::zdiEngineObject* Scene::firstWorldObject(Zendel::zdiWorld* world)
{
    HostTiming::Scope timing;
    World* target = ownWorld(*this, world);
    if (!target || target->m_objects.empty())
        return nullptr;
    target->m_walkAt = 0;
    return object(target->m_objects.front());
}

// The world remembers where the last step of a walk stood, which spares a search per step. The
// current object must still exist, as its id is read here; get the next one before destroying it.
Zendel::zdiEngineObject* Scene::nextWorldObject(Zendel::zdiWorld* world, Zendel::zdiEngineObject* current)
{
    HostTiming::Scope timing;
    World* target = ownWorld(*this, world);
    if (!target || !current)
        return nullptr;
    const std::vector<Zendel::zdiEngineId>& objects = target->m_objects;
    size_t at = target->m_walkAt;
    // The remembered place is a hint: when objects were removed or another walk moved it, the
    // current object is found by halves. If it is no longer in this world the walk ends.
    if (at >= objects.size() || objects[at] != current->getId())
    {
        const auto found = std::lower_bound(objects.begin(), objects.end(), current->getId());
        if (found == objects.end() || *found != current->getId())
            return nullptr;
        at = static_cast<size_t>(found - objects.begin());
    }
    if (++at == objects.size())
        return nullptr;
    target->m_walkAt = at;
    return object(objects[at]);
}
} // namespace ZendelHost

// --- the look of characters
namespace ZendelHost
{
const std::string& LookAtBone::str() const
{
    static const std::string kNone;
    return m_name ? *m_name : kNone;
}

std::ostream& operator<<(std::ostream& out, const LookAtBone& bone) { return out << bone.str(); }

const LookAtSite* ModelInstance::site(int32_t index) const
{
    for (const LookAtSite& entry : sites)
        if (entry.index == index)
            return &entry;
    return nullptr;
}

// A bone is a node of its own and leaves the object's scene node as it is. The list by object is
// what findBone searches and what destroyObjects uses to remove the bones.
Zendel::zdiSceneNode Scene::addBone(EngineObject& object, const std::string& name, const Vec3& offset)
{
    Zendel::zdiSceneNode node = m_nextNode++;
    SceneNode record;
    record.object = object.getId();
    record.bone = name;
    record.boneOffset = offset;
    m_nodes[node] = record;
    m_bonesOf[record.object].push_back(node);
    return node;
}

bool Scene::setNodeOffset(Zendel::zdiSceneNode node, const Vec3& offset)
{
    auto it = m_nodes.find(node);
    if (it == m_nodes.end())
        return false;
    it->second.boneOffset = offset;
    return true;
}

const SceneModel* Scene::sceneModel(Zendel::zdiSceneNode model) const
{
    auto it = m_sceneModels.find(model);
    return it == m_sceneModels.end() ? nullptr : &it->second;
}

// Lists the parts of the model each object shows at present as "name: part", in creation order of
// the objects. The world is only compared by address, and an unknown one gives an empty list.
std::vector<std::string> Scene::worldModelParts(const Zendel::zdiWorld* world)
{
    std::vector<std::string> parts;
    const World* shown = nullptr;
    for (const auto& candidate : m_worlds)
        if (candidate.get() == world)
            shown = candidate.get();
    if (!shown)
        return parts;
    for (Zendel::zdiEngineId id : shown->objects())
    {
        const auto current = m_objectModels.find(id);
        const SceneModel* model = current == m_objectModels.end() ? nullptr : sceneModel(current->second);
        EngineObject* owner = model ? object(id) : nullptr;
        if (!owner)
            continue;
        for (const std::string& part : model->parts)
            parts.push_back(owner->name() + ": " + part);
    }
    return parts;
}

const ModelInstance* Scene::modelInstance(Zendel::zdiHandle instance) const
{
    auto it = m_instances.find(instance);
    return it == m_instances.end() ? nullptr : &it->second;
}

const ModelInstance* Scene::modelInstanceOf(Zendel::zdiEngineId object) const
{
    const Zendel::zdiHandle* bound = m_objectInstances.find(object);
    const ModelInstance* instance = bound && *bound ? modelInstance(*bound) : nullptr;
    // The instance must name the object in turn, since an instance replaced by a newer one has its
    // object set to 0.
    return instance && instance->object == object ? instance : nullptr;
}

// The calls are kept as a log, so the search runs from the newest back and finds the value last
// set. NaN stands for a value that was not set; test for it with isnan, as NaN equals nothing.
float Scene::shaderValue(Zendel::zdiHandle object, const std::string& name) const
{
    for (auto it = m_shaderCalls.rbegin(); it != m_shaderCalls.rend(); ++it)
        if (it->object == object && it->name == name)
            return it->value;
    return std::numeric_limits<float>::quiet_NaN();
}

// The new model becomes the one the object shows. An earlier model of the object keeps its node
// and record until destroyModel is called for it.
Zendel::zdiSceneNode Scene::attachModel(Zendel::zdiHandle object, const char* const* parts, uint32_t count,
                                        bool persistent)
{
    EngineObject* o = objectByHandle(object);
    if (!o)
        return 0;
    Zendel::zdiSceneNode node = m_nextNode++;
    m_nodes[node] = SceneNode{o->getId(), true, {}, {}, {}, {}, {}, {}, {}, {}, false};
    SceneModel model;
    model.object = o->getId();
    model.persistent = persistent;
    // A null part is stored as an empty name, which keeps the places of the others; a null array
    // gives a model without parts.
    for (uint32_t i = 0; parts && i < count; ++i)
        model.parts.emplace_back(parts[i] ? parts[i] : "");
    m_sceneModels[node] = std::move(model);
    m_objectModels[o->getId()] = node;
    return node;
}

void Scene::destroyModel(Zendel::zdiSceneNode model)
{
    auto it = m_sceneModels.find(model);
    if (it == m_sceneModels.end())
        return;
    // Destroying an older model must not hide a newer one, so the object's entry goes only when it
    // names this model. Without an entry getObjectModel falls back to the object's own node.
    auto shown = m_objectModels.find(it->second.object);
    if (shown != m_objectModels.end() && shown->second == model)
        m_objectModels.erase(shown);
    m_nodes.erase(model);
    m_attachments.erase(model);
    m_sceneModels.erase(it);
}

Zendel::zdiSceneNode Scene::getObjectModel(Zendel::zdiHandle object)
{
    EngineObject* o = objectByHandle(object);
    if (!o)
        return 0;
    auto it = m_objectModels.find(o->getId());
    return it != m_objectModels.end() ? it->second : o->getSceneNode();
}

Zendel::zdiHandle Scene::createModelInstance(Zendel::zdiHandle object, const char* file, const char* name)
{
    EngineObject* o = objectByHandle(object);
    if (!o)
        return 0;
    // An instance already bound stays under its handle but loses its object, and the new one takes
    // its place.
    const Zendel::zdiHandle bound = m_objectInstances.slot(o->getId());
    if (bound)
        m_instances[bound].object = 0;
    Zendel::zdiHandle handle = m_nextInstance++;
    ModelInstance instance;
    instance.object = o->getId();
    instance.file = file ? file : "";
    instance.name = name ? name : "";
    m_instances[handle] = std::move(instance);
    m_objectInstances.slot(o->getId()) = handle;
    return handle;
}

void Scene::initModelInstance(Zendel::zdiHandle instance, bool fresh)
{
    auto it = m_instances.find(instance);
    if (it != m_instances.end())
        ++(fresh ? it->second.freshInits : it->second.inits);
}

void Scene::refreshModelInstance(Zendel::zdiHandle instance)
{
    auto it = m_instances.find(instance);
    if (it != m_instances.end())
        ++it->second.refreshes;
}

void Scene::destroyModelInstance(Zendel::zdiHandle instance)
{
    auto it = m_instances.find(instance);
    if (it == m_instances.end())
        return;
    // The object may have a newer instance by now, in which case its binding has to stay.
    Zendel::zdiHandle* bound = m_objectInstances.find(it->second.object);
    if (bound && *bound == instance)
        *bound = 0;
    m_instances.erase(it);
    m_destroyedInstances.push_back(instance);
}

Zendel::zdiHandle Scene::getModelInstance(Zendel::zdiHandle object)
{
    EngineObject* o = objectByHandle(object);
    const Zendel::zdiHandle* bound = o ? m_objectInstances.find(o->getId()) : nullptr;
    return bound ? *bound : 0;
}

void Scene::clearLookAtSites(Zendel::zdiHandle instance)
{
    auto it = m_instances.find(instance);
    if (it != m_instances.end())
    {
        it->second.sites.clear();
        it->second.siteWeights.clear();
    }
}

void Scene::addLookAtSite(Zendel::zdiHandle instance, const char* bone, int32_t index, float weight)
{
    auto it = m_instances.find(instance);
    if (it == m_instances.end())
        return;
    LookAtSite site;
    // The bone's text is kept once in a shared set and the site holds a pointer to it, so that
    // text must stay in place for as long as sites refer to it.
    site.bone = LookAtBone(&*m_lookAtBones.insert(bone ? bone : "").first);
    site.index = index;
    it->second.sites.push_back(site);
    // Weights and sites are parallel lists: entry i of one belongs to entry i of the other, and
    // clearLookAtSites empties both.
    it->second.siteWeights.push_back(weight);
}

void Scene::setLookAtSiteAngles(Zendel::zdiHandle instance, int32_t index, float yaw, float pitch, float parentYaw,
                                float parentPitch)
{
    auto it = m_instances.find(instance);
    if (it == m_instances.end())
        return;
    // Each site with this index is updated, while ModelInstance::site returns the first of them.
    for (LookAtSite& site : it->second.sites)
        if (site.index == index)
        {
            site.yaw = yaw;
            site.pitch = pitch;
            site.parentYaw = parentYaw;
            site.parentPitch = parentPitch;
            ++site.updates;
        }
}

void Scene::setLookAtEnabled(Zendel::zdiHandle instance, bool enabled)
{
    auto it = m_instances.find(instance);
    if (it != m_instances.end())
        it->second.lookAtEnabled = enabled;
}

void Scene::setInverseKinematics(Zendel::zdiHandle instance, bool enabled)
{
    auto it = m_instances.find(instance);
    if (it != m_instances.end())
        it->second.inverseKinematics = enabled;
}

// Names are compared with exact case among the object's bones in the order they were added. Bones
// without a name are passed over, so an empty name finds nothing.
Zendel::zdiSceneNode Scene::findBone(Zendel::zdiHandle object, const char* name)
{
    HostTiming::Scope timing;
    EngineObject* o = objectByHandle(object);
    if (!o || !name)
        return 0;
    const auto bones = m_bonesOf.find(o->getId());
    if (bones == m_bonesOf.end())
        return 0;
    for (Zendel::zdiSceneNode node : bones->second)
    {
        const auto record = m_nodes.find(node);
        if (record != m_nodes.end() && !record->second.bone.empty() && record->second.bone == name)
            return node;
    }
    return 0;
}

void Scene::setShaderFloat(Zendel::zdiHandle object, const char* name, float value)
{
    if (name)
        m_shaderCalls.push_back({object, name, false, value});
}

void Scene::setShaderBool(Zendel::zdiHandle object, const char* name, bool value)
{
    if (name)
        m_shaderCalls.push_back({object, name, true, value ? 1.0f : 0.0f});
}

// The handle returned is the new child object's; the streaming target made with it has another,
// kept as the child's sub-object.
Zendel::zdiHandle Scene::createTriggerTarget(Zendel::zdiHandle object, const char* name)
{
    EngineObject* carrier = objectByHandle(object);
    if (!carrier)
        return 0;
    EngineObject& target = createObject(carrier->world(), name ? name : "", carrier);
    addStreamingTarget(target);
    return target.getHandle();
}

// --- cutscene resources

Zendel::zdiHandle Scene::addCutscene(World& world, const std::string& name, ZendelGame::gcoGameObject* cutscene)
{
    const Zendel::zdiHandle handle = m_nextHandle++;
    m_cutscenes.push_back(std::make_unique<CutsceneResource>(handle, world, name, cutscene));
    return handle;
}

// Hands the game objects of the world's cutscenes back to the caller and forgets the records,
// whose handles then find nothing. The objects are read out first, because the erase destroys the
// records that name them.
std::vector<ZendelGame::gcoGameObject*> Scene::takeCutscenes(World& world)
{
    std::vector<ZendelGame::gcoGameObject*> taken;
    for (const std::unique_ptr<CutsceneResource>& resource : m_cutscenes)
        if (resource->world() == &world)
            taken.push_back(resource->object());
    m_cutscenes.erase(std::remove_if(m_cutscenes.begin(), m_cutscenes.end(),
                                     [&](const std::unique_ptr<CutsceneResource>& r) { return r->world() == &world; }),
                      m_cutscenes.end());
    return taken;
}

CutsceneResource* Scene::cutscene(Zendel::zdiHandle handle)
{
    for (const std::unique_ptr<CutsceneResource>& resource : m_cutscenes)
        if (resource->handle() == handle)
            return resource.get();
    return nullptr;
}

Zendel::zdiHandle Scene::findObjectByNameInWorld(Zendel::zdiWorld* world, const char* name)
{
    World* target = ownWorld(*this, world);
    if (!target || !name)
        return 0;
    // Cutscenes come before engine objects, so a cutscene hides an object of the same name in that
    // world.
    for (const std::unique_ptr<CutsceneResource>& resource : m_cutscenes)
        if (resource->world() == target && resource->name() == name)
            return resource->handle();
    EngineObject* object = find(*target, name);
    return object ? object->getHandle() : 0;
}

ZendelGame::gcoGameObject* Scene::getObjectOfHandle(Zendel::zdiHandle handle)
{
    HostTiming::Scope timing;
    if (CutsceneResource* resource = cutscene(handle))
        return resource->object();
    EngineObject* object = objectByHandle(handle);
    // This is the object's own game object; unlike getObjectById, the game component of a
    // component object is not considered.
    return object ? object->getGameObject() : nullptr;
}

Zendel::zdiCutsceneRecord* Scene::registerCutscene(uintptr_t value)
{
    // A value beyond 32 bits gives null; cutting it down could turn it into the handle of some
    // other cutscene.
    return value <= 0xFFFFFFFFu ? cutscene(static_cast<Zendel::zdiHandle>(value)) : nullptr;
}

Zendel::zdiHandle Scene::getShaderInstance(Zendel::zdiHandle object)
{
    EngineObject* found = objectByHandle(object);
    return found && found->getSceneNode() != 0 ? Zendel::zdiHandle(found->getSceneNode()) : 0;
}

// Finds a free name and makes no object. Nothing is reserved, so two calls in a row give the same
// name unless an object is made between them.
bool Scene::createObject(const char* name, char* uniqueName, uint32_t size, Zendel::zdiWorld* world)
{
    World* target = ownWorld(*this, world);
    if (!target || !uniqueName || size == 0)
        return false;
    const std::string base = name ? name : "";
    std::string chosen = base;
    // If "Crate" is taken the next tries are "Crate_1", "Crate_2" and so on; an empty name starts
    // at "_1".
    for (int n = 1; chosen.empty() || find(*target, chosen); ++n)
        chosen = base + "_" + std::to_string(n);
    // The size counts the closing zero, so a name of 5 characters needs 6. If it does not fit, the
    // buffer is left untouched.
    if (chosen.size() + 1 > size)
        return false;
    std::memcpy(uniqueName, chosen.c_str(), chosen.size() + 1);
    return true;
}
} // namespace ZendelHost

namespace ZendelHost
{
// One per object: a second call returns the same handle. Nothing stands behind the handle here but
// the sub-object entry.
Zendel::zdiHandle Scene::createCharacterComponent(Zendel::zdiHandle handle)
{
    constexpr int32_t kCharacterComponentKind = 18;
    EngineObject* object = objectByHandle(handle);
    if (!object)
        return 0;
    if (const Zendel::zdiHandle existing = object->getSubObject(kCharacterComponentKind))
        return existing;
    const Zendel::zdiHandle subObject = m_nextHandle++;
    object->setSubObject(kCharacterComponentKind, subObject);
    return subObject;
}

Zendel::zdiHandle Scene::createCrossController(Zendel::zdiHandle handle)
{
    EngineObject* object = objectByHandle(handle);
    if (!object)
        return 0;
    if (CrossController* existing = crossControllerOf(*object))
        return existing->handle();
    const Zendel::zdiHandle subObject = m_nextHandle++;
    object->setSubObject(kCrossControllerKind, subObject);
    auto& made = m_crossControllers[subObject] = std::make_unique<CrossController>(subObject, handle);
    // The list keeps the controllers in the order they were made, as plain pointers into the map,
    // so destroyObjects has to remove a controller from both.
    m_crossOrder.push_back(made.get());
    return subObject;
}

Zendel::zdiCrossController* Scene::getCrossController(Zendel::zdiHandle subObject)
{
    auto found = m_crossControllers.find(subObject);
    return found == m_crossControllers.end() ? nullptr : found->second.get();
}

CrossController* Scene::crossControllerOf(EngineObject& object)
{
    return static_cast<CrossController*>(getCrossController(object.getSubObject(kCrossControllerKind)));
}

} // namespace ZendelHost

namespace ZendelHost
{
// The array belongs to the node and holds until setNodeResources replaces that list. The output is
// cleared first, so an unknown node or a list other than 0 and 1 leaves it null with a count of 0.
// Passing null for names asks for the count alone.
uint32_t Scene::getNodeResources(Zendel::zdiSceneNode node, int32_t list, const char* const** names)
{
    auto found = m_nodes.find(node);
    if (names)
        *names = nullptr;
    if (found == m_nodes.end() || list < 0 || list > 1)
        return 0;
    const std::vector<const char*>& out = found->second.resourceNames[size_t(list)];
    if (names)
        *names = out.data();
    return uint32_t(out.size());
}

void Scene::setNodeResources(Zendel::zdiSceneNode node, int32_t list, std::vector<std::string> files)
{
    auto found = m_nodes.find(node);
    if (found == m_nodes.end() || list < 0 || list > 1)
        return;
    SceneNode& record = found->second;
    // The files must be in their final place before the names are collected, because the names
    // point into these strings; changing the strings later without collecting again would leave
    // the pointers behind.
    record.resources[size_t(list)] = std::move(files);
    record.resourceNames[size_t(list)].clear();
    for (const std::string& file : record.resources[size_t(list)])
        record.resourceNames[size_t(list)].push_back(file.c_str());
}
} // namespace ZendelHost
