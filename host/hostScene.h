#pragma once
// The stand-in host's scene: worlds holding named engine objects, their
// transforms, scene nodes, sub-objects and attached component objects, and
// the link from each engine object (and component record) to the game
// object bound to it.
//
// A plain in-memory model. Ids, handles and scene nodes come from three
// disjoint counters (ids from 1, handles from 0x10000, nodes from
// 0x20000000), so code that passes one where another is expected finds
// nothing instead of the wrong object. A world lists its objects in creation
// order. Transforms are kept per object in world space (no transform
// hierarchy): position, rotation in degrees about x, y and z, and scale; the
// world matrix is built from them with row-vector conventions (rows 0-2 the
// scaled axes, row 3 the translation).

#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiComponentObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiWorld.h"
#include "hostCrossController.h"
#include "hostRecord.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ZendelHost
{
using Vec3 = std::array<float, 3>;
using Matrix = std::array<float, 16>;

Matrix identityMatrix();
// Row-vector rotation from angles in radians about x, y and z (x applied first).
Matrix rotationFromRadians(float x, float y, float z);
// Scale, rotation (degrees) and position composed into one world matrix.
Matrix composeTransform(const Vec3& position, const Vec3& rotationDegrees, const Vec3& scale);
// The same from the rotation already made (rotationFromRadians's matrix).
Matrix composeTransform(const Vec3& position, const Matrix& rotation, const Vec3& scale);

class PhysicsService;
class Scene;
class World;

// Values by a number the scene gives out in increasing order from a first
// one (object ids, handles): a look-up is one index, where a hash map would
// hash and chase a bucket on each of the module's many calls a frame.
template <typename T> class NumberedTable
{
public:
    explicit NumberedTable(uint32_t first) : m_first(first) {}
    // The number's slot; null for a number below the first or not given out yet.
    T* find(uint32_t number)
    {
        const uint32_t index = number - m_first;
        return index < m_slots.size() ? &m_slots[index] : nullptr;
    }
    const T* find(uint32_t number) const { return const_cast<NumberedTable*>(this)->find(number); }
    // The slot of a number given out (made empty when new).
    T& slot(uint32_t number)
    {
        const size_t index = number - m_first;
        if (index >= m_slots.size())
            m_slots.resize(index + 1);
        return m_slots[index];
    }

private:
    uint32_t m_first;
    std::vector<T> m_slots;
};
class EngineObject;

// The streaming target of an engine object (its sub-object of kind 17): the
// module's calls are only recorded.
class StreamingTarget final : public Zendel::zdiStreamingTarget
{
public:
    explicit StreamingTarget(Zendel::zdiHandle handle) : m_handle(handle) {}
    void setDisabled(bool disabled) override { m_disabled = disabled; }
    void follow(Zendel::zdiStreamingTarget* other) override { m_followed = static_cast<StreamingTarget*>(other); }
    void setStartNode(Zendel::zdiHandle node) override { m_startNode = node; }
    uint32_t getTagCount() override { return static_cast<uint32_t>(m_tags.size()); }
    const char* getTag(uint32_t index) override { return index < m_tags.size() ? m_tags[index].c_str() : nullptr; }
    void setTags(const char* const* tags, uint32_t count) override
    {
        m_tags.clear();
        for (uint32_t i = 0; tags && i < count; ++i)
            if (tags[i])
                m_tags.emplace_back(tags[i]);
    }

    Zendel::zdiHandle handle() const { return m_handle; }
    bool isDisabled() const { return m_disabled; }
    StreamingTarget* followed() const { return m_followed; }
    Zendel::zdiHandle startNode() const { return m_startNode; }
    std::vector<std::string>& tags() { return m_tags; }

private:
    Zendel::zdiHandle m_handle;
    bool m_disabled = false;
    StreamingTarget* m_followed = nullptr;
    Zendel::zdiHandle m_startNode = 0;
    std::vector<std::string> m_tags;
};

// The host's record of a component object.
class EngineComponent final : public Zendel::zdiEngineComponent
{
public:
    explicit EngineComponent(EngineObject& object) : m_object(object) {}

    EngineObject& object() { return m_object; }
    bool isSavable() const { return m_savable; }
    // How often setSavable was called (the engine records the flag).
    int savableCalls() const { return m_savableCalls; }

    // --- zdiEngineComponent
    void setGameObject(ZendelGame::gcoGameObject* object) override { m_gameObject = object; }
    ZendelGame::gcoGameObject* getGameObject() override { return m_gameObject; }
    const char* getName() override;
    void setSavable(bool savable) override;
    Zendel::zdiHandle getHandle() override;
    Zendel::zdiWorld* getWorld() override;

private:
    EngineObject& m_object;
    ZendelGame::gcoGameObject* m_gameObject = nullptr;
    bool m_savable = false;
    int m_savableCalls = 0;
};

// The volume of a trigger object, with its shape in the space of the object
// it is attached to (the carrier: the object it was made below, else the one
// it is attached to, and for a component object the object that component is
// attached to; position and rotation, not scale). Each poll reports,
// while the volume is enabled, the carriers of the other enabled volumes of
// the world whose flag word shares a bit with this volume's filter mask and
// whose shapes meet this one, at the positions the objects hold at the poll,
// each carrier once, in the world's order. A volume without a shape is the
// point of its carrier. A sphere or point meets any shape exactly; two
// extended shapes of other kinds (box, cylinder, capsule) meet when one meets
// the bounding sphere of the other. A volume in detection mode 2 meets
// another only when the other's centre lies within its shape.
//
// A test may replace the overlap test by a list (setOverlaps): the volume
// then reports those objects that still exist, in that order and with
// repeats, while it is enabled. The list handed out stays valid until the
// next getOverlaps; when one of its objects is destroyed meanwhile, its
// entries read as null.
class TriggerVolume final : public Zendel::zdiTriggerVolume
{
    friend class EngineObject;
    friend class Scene;
    friend class World;

public:
    enum class Shape
    {
        None,
        Sphere,
        Cylinder,
        Box,
        // A vertical segment from lowest to highest swept by the radius.
        Capsule
    };

    static constexpr uint32_t kOwnTriggerOption = 1;

    TriggerVolume(Scene& scene, EngineObject& self) : m_scene(scene), m_self(self) {}

    void setOverlaps(std::vector<Zendel::zdiEngineId> ids)
    {
        m_scripted = true;
        m_overlapIds = std::move(ids);
    }
    void setCapsule(float radius, float lowest, float highest);
    bool isEnabled() const { return m_enabled; }
    Shape shape() const { return m_shape; }
    float radius() const { return m_radius; }
    float lowest() const { return m_lowest; }
    float highest() const { return m_highest; }
    const std::array<float, 4>& boxMin() const { return m_boxMin; }
    const std::array<float, 4>& boxMax() const { return m_boxMax; }
    uint32_t filterMask() const { return m_filterMask; }
    uint32_t flags() const { return m_flags; }
    uint32_t options() const { return m_options; }
    const Vec3& localPosition() const { return m_localPosition; }
    bool isTargetable() const { return m_targetable; }
    int overlapQueries() const { return m_overlapQueries; }
    // Drops the volume as an engine does when it rebuilds its carrier: it
    // reports nothing and answers not valid from then on.
    void invalidate()
    {
        m_valid = false;
        publish();
    }
    // Nulls the entries of objects being destroyed (a sorted list) in the
    // list handed out.
    void forgetObjects(const std::vector<const Zendel::zdiEngineObject*>& doomed);
    // The object the shape is placed on (see above); null when there is none.
    EngineObject* carrier() const;
    // Whether this volume's shape and the other's meet where their carriers stand.
    bool meets(const TriggerVolume& other) const;

    // --- zdiTriggerVolume
    void setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        publish();
    }
    void setBox(const float minimum[4], const float maximum[4]) override;
    void setSphere(float radius) override;
    void setCylinder(float radius, float lowest, float highest) override;
    void setFilterMask(uint32_t mask) override { m_filterMask = mask; }
    void setFlags(uint32_t flags) override
    {
        m_flags = flags;
        publish();
    }
    uint32_t getFlags() override { return m_flags; }
    // Option 1 (kOwnTriggerOption) makes the volume its carrier's own
    // trigger sub-object (Scene::kOwnTriggerKind).
    void setOptions(uint32_t options) override;
    void setDetectionMode(uint32_t mode) override { m_detectionMode = mode; }
    uint32_t detectionMode() const { return m_detectionMode; }
    const Zendel::zdiEngineObjectArray* getOverlaps() override;
    void setLocalPosition(const float position[3]) override
    {
        m_localPosition = {position[0], position[1], position[2]};
        publish();
    }
    void setTargetable(bool targetable) override { m_targetable = targetable; }
    bool isValid() override { return m_valid && carrier() != nullptr; }

private:
    // The shape's centre in the world.
    Vec3 centre() const;
    // Distance from a world point to the shape (0 inside).
    float distanceTo(const Vec3& point) const;
    // The centre and radius of a sphere holding the shape, in the world.
    void boundingSphere(Vec3& centre, float& radius) const;
    // How far from its carrier's position this volume reaches, such that two
    // volumes meet only when their carriers stand at most the sum of their
    // reaches apart (a generous bound over every case of `meets`).
    float reach() const;
    // Copies what a poll sorts volumes by into the world's slot of this one.
    void publish();

    // What another volume's poll reads of this one comes first: whether it
    // counts (switches, flags), then its shape.
    Scene& m_scene;
    EngineObject& m_self;
    bool m_enabled = true;
    bool m_valid = true;
    bool m_scripted = false;
    bool m_targetable = false;
    uint32_t m_flags = 0;
    uint32_t m_filterMask = 0;
    uint32_t m_detectionMode = kDetectShapes;
    Shape m_shape = Shape::None;
    float m_radius = 0.0f;
    float m_lowest = 0.0f;
    float m_highest = 0.0f;
    Vec3 m_localPosition{0.0f, 0.0f, 0.0f};
    std::array<float, 4> m_boxMin{};
    std::array<float, 4> m_boxMax{};
    uint32_t m_options = 0;
    // The index of this volume's slot in the world's table (World::TriggerSlot).
    size_t m_slot = 0;
    int m_overlapQueries = 0;
    std::vector<Zendel::zdiEngineId> m_overlapIds;
    std::vector<Zendel::zdiEngineObject*> m_overlaps;
    Zendel::zdiEngineObjectArray m_array;
};

class EngineObject final : public Zendel::zdiEngineObject
{
public:
    EngineObject(Scene& scene, World& world, Zendel::zdiEngineId id, Zendel::zdiHandle handle, std::string name);

    World& world() { return m_world; }
    const std::string& name() const { return m_name; }
    // Renames the object; the world's name index follows.
    void rename(std::string name);
    EngineObject* parent() { return m_parent; }
    const std::vector<Zendel::zdiEngineId>& children() const { return m_children; }
    const std::vector<Zendel::zdiEngineId>& components() const { return m_components; }
    // The object this component object is attached to, or null.
    EngineObject* attachedTo() { return m_attachedTo; }
    // The objects hung on this one by attachObject, in attachment order.
    const std::vector<Zendel::zdiEngineId>& attachedObjects() const { return m_attachedObjects; }
    int32_t state() const { return m_state; }
    const std::vector<int32_t>& stateLog() const { return m_stateLog; }
    const Vec3& rotationDegrees() const { return m_rotation; }
    // The engine class the object was created as ("" when none was given).
    const std::string& engineClass() const { return m_engineClass; }
    void setEngineClass(std::string engineClass) { m_engineClass = std::move(engineClass); }
    // The object file it was made from (createObjectFromFile), "" for none.
    const std::string& sourceFile() const { return m_sourceFile; }
    // Whether the scene draws the object: its scene node is shown (the
    // engine's "StopTraversal" parameter is the negation of this).
    bool isDrawn();

    // --- set-up for tests and later host services
    void setStreamingHandle(Zendel::zdiHandle handle) { m_streamingHandle = handle; }
    void setSubObject(int32_t kind, Zendel::zdiHandle handle) { m_subObjects[kind] = handle; }
    // Refuses every later attachComponent on this object.
    void setRefuseAttach(bool refuse) { m_refuseAttach = refuse; }
    // The component record, present once the object was made a component object.
    EngineComponent* componentRecord() { return m_component.get(); }
    // The volume, present when the object is a trigger object.
    TriggerVolume* triggerVolume() { return m_trigger.get(); }
    // The shape the level file gives the volumes made below this object
    // (the module may set another one afterwards).
    struct LevelTriggerShape
    {
        TriggerVolume::Shape shape = TriggerVolume::Shape::None;
        float radius = 0.0f;
        float lowest = 0.0f;
        float highest = 0.0f;
        std::array<float, 4> minimum{};
        std::array<float, 4> maximum{};
    };
    void setLevelTriggerShape(const LevelTriggerShape& shape) { m_levelTriggerShape = shape; }
    void applyLevelTriggerShape(TriggerVolume& volume) const;

    // --- zdiEngineObject
    Zendel::zdiEngineId getId() override { return m_id; }
    Zendel::zdiHandle getHandle() override { return m_handle; }
    Zendel::zdiHandle getStreamingHandle() override { return m_streamingHandle; }
    const char* getName() override { return m_name.c_str(); }
    Zendel::zdiWorld* getWorld() override;
    // The scene keeps a copy by id (Scene::gameObjectOf).
    void setGameObject(ZendelGame::gcoGameObject* object) override;
    ZendelGame::gcoGameObject* getGameObject() override { return m_gameObject; }
    void setState(int32_t state) override;
    Zendel::zdiSceneNode getSceneNode() override { return m_node; }
    void setPosition(const float position[3]) override;
    const float* getPosition() override { return m_position.data(); }
    void setRotation(const float degrees[3]) override;
    void getRotation(float degrees[3]) override;
    void setScale(const float scale[3]) override;
    void getScale(float scale[3]) override;
    void getTransform(float matrix[16]) override;
    void setTransform(const float matrix[16]) override;
    void getWorldMatrix(float matrix[16]) override;
    bool attachComponent(Zendel::zdiEngineId component) override;
    void detachComponent(Zendel::zdiEngineId component) override;
    Zendel::zdiEngineId firstComponent() override;
    Zendel::zdiEngineId nextComponent(Zendel::zdiEngineId current) override;
    // Makes the object a child (taken from its old parent) and records it:
    // every move of this object moves it by as much.
    bool attachObject(Zendel::zdiHandle object) override;
    Zendel::zdiHandle getSubObject(int32_t kind) override;
    // A node of unit bounds around the object, unless it has one.
    Zendel::zdiSceneNode createSceneNode() override;

    Matrix worldMatrix() const { return composeTransform(m_position, rotationMatrix(), m_scale); }
    // rotationFromRadians of the object's angles, made again only once they
    // changed: the module asks for world matrices and axes, and the trigger
    // volumes for their carriers' frames, many times a frame.
    const Matrix& rotationMatrix() const;

private:
    // The objects hung on this one move by the same offset (theirs too).
    void moveAttached(const Vec3& from);
    friend class Scene;
    friend class TriggerVolume;

    // What the module reads of an object many times a frame (its position,
    // angles, game object), first: in the cache line of the object's
    // virtual table, which every call through the interface touches anyway.
    // Its id and handle too: a look-up by handle reads the id next.
    Vec3 m_position{0.0f, 0.0f, 0.0f};
    Vec3 m_rotation{0.0f, 0.0f, 0.0f};
    Vec3 m_scale{1.0f, 1.0f, 1.0f};
    ZendelGame::gcoGameObject* m_gameObject = nullptr;
    Zendel::zdiEngineId m_id;
    Zendel::zdiHandle m_handle;
    // Then what a volume's poll reads of every other volume's object and of
    // its carrier: the links up to the carrier, the records, the node, and
    // the rotation matrix that places a shape.
    EngineObject* m_parent = nullptr;
    EngineObject* m_attachedTo = nullptr;
    std::unique_ptr<EngineComponent> m_component;
    std::unique_ptr<TriggerVolume> m_trigger;
    Zendel::zdiSceneNode m_node = 0;
    // rotationMatrix's matrix and the angles it was made from (compared bit
    // for bit, so that -0 and NaN angles give what rotationFromRadians gives).
    mutable Matrix m_rotationMatrix{};
    mutable Vec3 m_rotationMatrixAngles{};
    mutable bool m_rotationMatrixMade = false;
    Scene& m_scene;
    World& m_world;
    Zendel::zdiHandle m_streamingHandle = 0;
    std::string m_name;
    std::string m_engineClass;
    std::string m_sourceFile;
    std::vector<Zendel::zdiEngineId> m_children;
    std::vector<Zendel::zdiEngineId> m_components;
    std::vector<Zendel::zdiEngineId> m_attachedObjects;
    int32_t m_state = 0;
    std::vector<int32_t> m_stateLog;
    std::map<int32_t, Zendel::zdiHandle> m_subObjects;
    bool m_refuseAttach = false;
    LevelTriggerShape m_levelTriggerShape;
};

class World final : public Zendel::zdiWorld
{
public:
    World(Zendel::zdiHandle handle, std::string name) : m_handle(handle), m_name(std::move(name)) {}

    void setActive(bool active) { m_active = active; }
    // The game interface hands the world's instance-list table to the host.
    void setInstanceListTable(void* table) { m_instanceListTable = table; }
    // Ids of the world's objects in creation order.
    const std::vector<Zendel::zdiEngineId>& objects() const { return m_objects; }
    // The world's objects carrying a trigger volume, in creation order.
    const std::vector<EngineObject*>& triggerObjects() const { return m_triggerObjects; }

    // --- zdiWorld
    bool isActive() override { return m_active; }
    void* getInstanceListTable() override { return m_instanceListTable; }
    Zendel::zdiHandle getHandle() override { return m_handle; }
    const char* getName() override { return m_name.c_str(); }
    // The level file name; the world's name until one is set.
    const char* getFileName() override { return m_fileName.empty() ? m_name.c_str() : m_fileName.c_str(); }
    void setFileName(std::string fileName) { m_fileName = std::move(fileName); }
    // The materials of the static geometry the physics holds for the world.
    uint32_t getMaterialMask() override;
    // A level loaded from its file that the game has not been told of yet:
    // it hears of it (level event code 0) when the world is first entered.
    void setLevelPending(bool pending) { m_levelPending = pending; }
    bool isLevelPending() const { return m_levelPending; }

    // --- the night-and-day cutscenes the level lists (file names, in order),
    // each entry with its flag (set when listed, cleared by the game when it
    // stops the entry's player) and the world's restart request (raised by a
    // tool that changed the day's cutscenes, cleared by the game once it
    // stopped their players).
    struct NightDayEntry
    {
        std::string name;
        bool active = true;
    };
    void setNightDayCutscenes(const std::vector<std::string>& names);
    const std::vector<NightDayEntry>& nightDayCutscenes() const { return m_nightDay; }
    int32_t getNightDayCutsceneCount() override { return static_cast<int32_t>(m_nightDay.size()); }
    const char* getNightDayCutsceneName(int32_t index) override;
    bool isNightDayRestartRequested() override { return m_nightDayRestart; }
    void setNightDayRestartRequested(bool requested) override { m_nightDayRestart = requested; }
    void setNightDayCutsceneActive(int32_t index, bool active) override;

private:
    friend class Scene;
    friend class EngineObject;
    friend class TriggerVolume;

    Zendel::zdiHandle m_handle;
    std::string m_name;
    std::string m_fileName;
    bool m_active = true;
    bool m_levelPending = false;
    bool m_nightDayRestart = false;
    std::vector<NightDayEntry> m_nightDay;
    void* m_instanceListTable = nullptr;
    std::vector<Zendel::zdiEngineId> m_objects; // in the order made, so by increasing id
    // Where the last step of a walk over the world's objects stood, so that
    // each step finds its place without searching the list (a walk is then
    // linear); checked against the list before use, so objects made or
    // destroyed during a walk only cost one search.
    size_t m_walkAt = 0;
    const PhysicsService* m_physics = nullptr;
    // The live objects by name, each list in creation order (the first is
    // the one a look-up by name finds), so that a look-up by name costs no walk.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, std::vector<EngineObject*>, NameHash, std::equal_to<>> m_byName;
    std::vector<EngineObject*> m_triggerObjects;
    // What a volume's poll needs of every other volume to pass it over
    // (whether it counts, its flags, its carrier and where that stands, how
    // far it reaches), one slot a volume in m_triggerObjects' order: a poll
    // walks this small table instead of every volume and its object, and
    // only the few that could meet are tested in full. The volume keeps its
    // slot current on every change of those fields; the carriers are found
    // again once any link between objects changed (Scene::m_linkChanges).
    struct TriggerSlot
    {
        TriggerVolume* volume = nullptr;
        EngineObject* carrier = nullptr;
        uint32_t flags = 0;
        bool counts = false;
        // Whether the list last handed out names any object: only those
        // lists are looked through when objects are destroyed.
        bool handedOut = false;
        float reach = 0.0f;
    };
    // The volume's slot; null before the volume is listed.
    TriggerSlot* slotOf(const TriggerVolume& volume);
    std::vector<TriggerSlot> m_triggerSlots;
    // Each slot's flags while its volume counts, else 0: most volumes are
    // passed over on these four bytes alone.
    std::vector<uint32_t> m_triggerSeen;
    uint64_t m_slotCarriersAt = 0;
    // Finds every slot's carrier again when links changed since the last time.
    void refreshTriggerCarriers(uint64_t linkChanges);
    void indexName(EngineObject& object);
    void unindexName(EngineObject& object);
};

struct SceneNode
{
    Zendel::zdiEngineId object = 0;
    bool visible = true;
    Vec3 min{0.0f, 0.0f, 0.0f};
    Vec3 max{0.0f, 0.0f, 0.0f};
    // A bone's name and its offset in the object's space (empty for a plain node).
    std::string bone;
    Vec3 boneOffset{0.0f, 0.0f, 0.0f};
    // The files the node needs streamed in, in two lists (getNodeResources).
    std::array<std::vector<std::string>, 2> resources;
    std::array<std::vector<const char*>, 2> resourceNames;
    // A trigger's display box (setTriggerBox); empty until given.
    std::vector<float> triggerBox;
    // The colour a trigger's node is shown in (setTriggerColor); empty until given.
    std::vector<int> triggerColor;
    // The engine shows the node as a trigger (enableTrigger).
    bool triggerShown = false;
};

// A scene model built from part files for an object (attachModel).
struct SceneModel
{
    Zendel::zdiEngineId object = 0;
    std::vector<std::string> parts;
    bool persistent = false;
};

// The bone of a look-at site: its name, kept once by the scene for as long as
// the scene lives (a copied site keeps it); empty when unset.
class LookAtBone
{
public:
    LookAtBone() = default;
    explicit LookAtBone(const std::string* name) : m_name(name) {}
    const std::string& str() const;
    const char* c_str() const { return str().c_str(); }
    friend bool operator==(const LookAtBone& bone, std::string_view text) { return bone.str() == text; }
    friend std::ostream& operator<<(std::ostream& out, const LookAtBone& bone);

private:
    const std::string* m_name = nullptr;
};

// One look-at site of an instance's skeleton and the last angles it was given:
// half a cache line, what each frame's angles touch, the bone's name kept
// apart.
struct LookAtSite
{
    int32_t index = 0;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float parentYaw = 0.0f;
    float parentPitch = 0.0f;
    int updates = 0;
    LookAtBone bone;
};
static_assert(sizeof(LookAtSite) == 32, "two look-at sites share a cache line");

// Gives blocks that start on a cache line: an instance's look-at sites, read
// together at every frame's angles, span as few lines as their count allows.
template <typename T> struct LineAlignedAllocator
{
    using value_type = T;
    static constexpr std::align_val_t kLine{64};
    LineAlignedAllocator() = default;
    template <typename U> LineAlignedAllocator(const LineAlignedAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kLine)); }
    void deallocate(T* block, size_t) { ::operator delete(block, kLine); }
    template <typename U> bool operator==(const LineAlignedAllocator<U>&) const { return true; }
};

// An animated model instance bound to an object.
// What each frame's look-at calls touch comes first, the names last.
struct ModelInstance
{
    Zendel::zdiEngineId object = 0;
    bool lookAtEnabled = true;
    bool inverseKinematics = true;
    std::vector<LookAtSite, LineAlignedAllocator<LookAtSite>> sites;
    // The weight each site was added with, in the order of sites.
    std::vector<float> siteWeights;
    int freshInits = 0;
    int inits = 0;
    int refreshes = 0;
    std::string file;
    std::string name;
    // The site of an index, or null.
    const LookAtSite* site(int32_t index) const;
};

// A shader parameter as the module set it.
struct ShaderCall
{
    Zendel::zdiHandle object = 0;
    std::string name;
    bool isBool = false;
    float value = 0.0f;
};

// How a model node hangs on another node: on what (0: nothing), on which
// bone, and its transform relative to that bone (the identity until set).
struct ModelAttachment
{
    Zendel::zdiSceneNode attachedTo = 0;
    std::string bone;
    std::array<float, 16> local{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Where attachToNode hangs it (setAttachBone) and its rotation there in
    // radians (setObjectState).
    Vec3 position{0.0f, 0.0f, 0.0f};
    Vec3 rotation{0.0f, 0.0f, 0.0f};
};

// An engine object that an effect made to show on an actor (see
// hostSceneEffects.cpp): what it is, what it was made from and what was
// done to it. The record outlives the object, marked destroyed.
struct EffectObject
{
    enum class Kind
    {
        Model,
        Node,
        Particles,
        Point,
        Lightning
    };
    Kind kind = Kind::Model;
    Zendel::zdiHandle handle = 0;
    Zendel::zdiEngineId id = 0;
    Zendel::zdiSceneNode node = 0;
    // The object it was made in.
    Zendel::zdiHandle owner = 0;
    std::string file;
    std::string name;
    std::string type;
    bool destroyed = false;
    // A light node: whether it is switched on.
    bool lightEnabled = false;
    // Particles: emitting until stopped; cut when stopped immediately.
    bool emitting = false;
    bool cut = false;
    float length = 0.0f;
    // Lightning: its end points, whether it was released, and every alpha
    // and progress it was given, in order.
    Zendel::zdiHandle start = 0;
    Zendel::zdiHandle end = 0;
    bool released = false;
    std::vector<float> alphas;
    std::vector<float> progresses;
};

// A cutscene resource of a world: the cutscene object the host keeps under a
// name (the host owns the object; whoever made it destroys it), with the
// host's record of it.
class CutsceneResource final : public Zendel::zdiCutsceneRecord
{
public:
    CutsceneResource(Zendel::zdiHandle handle, World& world, std::string name, ZendelGame::gcoGameObject* object)
        : m_handle(handle), m_world(&world), m_name(std::move(name)), m_object(object)
    {
    }
    Zendel::zdiHandle handle() const { return m_handle; }
    World* world() const { return m_world; }
    ZendelGame::gcoGameObject* object() const { return m_object; }
    const std::string& name() const { return m_name; }

    // --- zdiCutsceneRecord
    const char* getName() override { return m_name.c_str(); }
    uint32_t getIdentifier() override { return m_handle; }
    void setName(const char* name) override { m_name = name ? name : ""; }

private:
    Zendel::zdiHandle m_handle;
    World* m_world;
    std::string m_name;
    ZendelGame::gcoGameObject* m_object;
};

// The engine side of a placed component object: by default the component
// object itself carries the placement and shows the content; a test or a
// level may name other objects for either (setComponentParts).
class ComponentObject final : public Zendel::zdiComponentObject
{
public:
    ComponentObject(Scene& scene, Zendel::zdiEngineId self) : m_scene(scene), m_self(self) {}
    void setParts(Zendel::zdiEngineId node, Zendel::zdiEngineId content)
    {
        m_node = node;
        m_content = content;
    }

    Zendel::zdiEngineObject* getNode() override;
    Zendel::zdiEngineObject* getContent() override;
    Zendel::zdiEngineObject* findSubObject(int32_t kind) override;

private:
    Scene& m_scene;
    Zendel::zdiEngineId m_self;
    Zendel::zdiEngineId m_node = 0;
    Zendel::zdiEngineId m_content = 0;
};

// A sound object as the engine keeps it: playing or not, its emitter value,
// and every start and stop asked, in order.
struct SoundObject
{
    bool started = false;
    bool emitterValue = false;
    std::vector<bool> startLog;
};

class Scene final : public Zendel::zdiSceneService
{
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // --- worlds
    World& createWorld(const std::string& name);
    // Destroys every object of the world (telling the destroy hook), then the world.
    void destroyWorld(World& world);
    void setCurrentWorld(World* world) { m_current = world; }
    // The physics whose geometry tells each world its materials.
    void setPhysics(const PhysicsService* physics) { m_physics = physics; }
    World* currentWorld() { return m_current; }

    // --- objects
    // A new object in `world`, optionally below `parent` (a name-path parent;
    // transforms are not inherited).
    EngineObject& createObject(World& world, const std::string& name, EngineObject* parent = nullptr);
    // Makes `object` a component object: it gets a component record.
    EngineComponent& makeComponent(EngineObject& object);
    // Gives the object a scene node with the given local bounds.
    Zendel::zdiSceneNode addSceneNode(EngineObject& object, const Vec3& min, const Vec3& max);
    EngineObject* object(Zendel::zdiEngineId id);
    // The game object bound to a live object of that id (null when none): the
    // same as object(id)->getGameObject(), read from a table of the ids, so
    // that a walk over a world's objects does not read each object.
    ZendelGame::gcoGameObject* gameObjectOf(Zendel::zdiEngineId id) const
    {
        ZendelGame::gcoGameObject* const* slot = m_boundObjects.find(id);
        return slot ? *slot : nullptr;
    }
    EngineObject* objectByHandle(Zendel::zdiHandle handle);
    // First object of the world with that exact name (creation order).
    EngineObject* find(World& world, std::string_view name);
    const SceneNode* node(Zendel::zdiSceneNode node) const;
    // How a model node hangs (a default record for a node never touched).
    ModelAttachment attachment(Zendel::zdiSceneNode model) const;
    size_t objectCount() const { return m_objectCount; }
    // Counts the changes of the links a volume's carrier is found by
    // (parents, attachments, component records, destroyed objects).
    uint64_t linkChanges() const { return m_linkChanges; }

    // Called for each engine object about to be destroyed (by destroyObject or
    // destroyWorld), while every object of the destroyed set still exists: the
    // place where a host releases and destroys the bound game objects.
    void setDestroyHook(std::function<void(EngineObject&)> hook) { m_destroyHook = std::move(hook); }
    bool hasDestroyHook() const { return static_cast<bool>(m_destroyHook); }
    // The records of calls that grow with play (destroy requests, created
    // objects) keep the latest kCallRecordLimit entries at least.
    static constexpr size_t kCallRecordLimit = 1024;
    // Ids passed to destroyObject, in call order (the latest ones).
    const std::vector<Zendel::zdiEngineId>& destroyRequests() const { return m_destroyRequests; }
    // Worlds passed to getObjectPhysicsShape, in call order.
    const std::vector<Zendel::zdiWorld*>& physicsShapeRequests() const { return m_physicsShapeRequests; }

    // With on-demand components, findObjectByPath makes a missing component
    // object of the form "<class>_(<label>)" below the object it starts
    // from, as an engine that builds actors from definitions does; off by
    // default, so that a missing object is found missing. On demand, a
    // component object already bound to a game component counts as missing
    // (an actor may hold several components of one class).
    void setComponentsOnDemand(bool onDemand) { m_componentsOnDemand = onDemand; }
    static bool isComponentObjectName(const std::string& name);

    // --- cutscene resources
    // Keeps the cutscene object under the name in the world; its handle (a
    // handle of the scene's counter).
    Zendel::zdiHandle addCutscene(World& world, const std::string& name, ZendelGame::gcoGameObject* cutscene);
    // Drops the world's cutscene resources and hands their objects back,
    // in the order they were added (the caller destroys them).
    std::vector<ZendelGame::gcoGameObject*> takeCutscenes(World& world);
    CutsceneResource* cutscene(Zendel::zdiHandle handle);

    // --- the look of characters (set-up for tests and what the module asked)
    // Gives the object a bone: a scene node at an offset in the object's space.
    Zendel::zdiSceneNode addBone(EngineObject& object, const std::string& name, const Vec3& offset);
    // Moves a node within its object's space: a body drawn away from where
    // its actor stands (fallen off a ledge, thrown by a ragdoll). False for
    // a node the scene does not know.
    bool setNodeOffset(Zendel::zdiSceneNode node, const Vec3& offset);
    const SceneModel* sceneModel(Zendel::zdiSceneNode model) const;
    // The part files of the model each object of the world shows now, each
    // "object: part", by object in creation order.
    std::vector<std::string> worldModelParts(const Zendel::zdiWorld* world);
    const ModelInstance* modelInstance(Zendel::zdiHandle instance) const;
    // The model instance the object wears now, or null.
    const ModelInstance* modelInstanceOf(Zendel::zdiEngineId object) const;
    // Instances ever destroyed, in order.
    const std::vector<Zendel::zdiHandle>& destroyedInstances() const { return m_destroyedInstances; }
    const std::vector<ShaderCall>& shaderCalls() const { return m_shaderCalls; }
    void clearShaderCalls() { m_shaderCalls.clear(); }
    // The value last set for a shader parameter of the object (NaN when never set).
    float shaderValue(Zendel::zdiHandle object, const std::string& name) const;

    // --- zdiSceneService
    Zendel::zdiEngineObject* getObjectLink(Zendel::zdiHandle handle) override { return objectByHandle(handle); }
    Zendel::zdiEngineObject* findObjectById(Zendel::zdiEngineId id) override { return object(id); }
    Zendel::zdiEngineComponent* getComponentList(Zendel::zdiEngineId id) override;
    Zendel::zdiWorld* getWorldObject(Zendel::zdiHandle world) override;
    // The node type of an object is the engine class it was created as.
    bool isNodeOfType(Zendel::zdiHandle handle, const char* typeName) override;
    Zendel::zdiHandle getHandleEntry(Zendel::zdiHandle component) override;
    Zendel::zdiHandle getHandleObject(Zendel::zdiHandle handle, const char* name) override;
    Zendel::zdiEngineId findObjectByPath(Zendel::zdiHandle handle, const char* name) override;
    void destroyObject(Zendel::zdiEngineId id) override;
    // Recorded; the stand-in's shape of a world is the world's own handle.
    Zendel::zdiHandle getObjectPhysicsShape(Zendel::zdiWorld* world) override;
    void setNodeVisible(Zendel::zdiSceneNode node, bool visible) override;
    bool getNodeTransform(Zendel::zdiSceneNode node, float matrix[16]) override;
    bool getObjectBounds(Zendel::zdiSceneNode node, float min[3], float max[3], float matrix[16]) override;
    // A component object named "<carrier name>_Trigger" below the carrier,
    // carrying a volume (see TriggerVolume).
    bool createTriggerShape(Zendel::zdiEngineId* id, Zendel::zdiHandle carrier,
                            Zendel::zdiTriggerVolume** volume) override;
    // The volume of the trigger object whose handle is given (an object's
    // kind-13 sub-object, set by a test or a level).
    Zendel::zdiTriggerVolume* getTriggerShape(Zendel::zdiHandle subObject) override;
    Zendel::zdiHandle createTriggerVolume(Zendel::zdiHandle carrier) override;
    // Kept on the node (triggerBox); drawings are recorded (triggerNodeDraws).
    void setTriggerBox(Zendel::zdiSceneNode node, float a, float b, float c, float d) override;
    void drawTriggerNode(Zendel::zdiSceneNode node) override { m_triggerNodeDraws.push_back({node, false}); }
    void drawTriggerNodeDetails(Zendel::zdiSceneNode node) override { m_triggerNodeDraws.push_back({node, true}); }
    // Each trigger node drawing: the node and whether with details.
    const std::vector<std::pair<Zendel::zdiSceneNode, bool>>& triggerNodeDraws() const { return m_triggerNodeDraws; }
    // Kept on the node (triggerColor, triggerShown).
    void setTriggerColor(Zendel::zdiSceneNode node, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) override;
    void enableTrigger(Zendel::zdiSceneNode node) override;
    // The sub-object's node is the scene node of the object whose handle it
    // is; the two nodes' bounds meet under their objects' world matrices.
    bool subObjectMeetsNode(Zendel::zdiHandle subObject, Zendel::zdiSceneNode node) override;
    void detachModel(Zendel::zdiSceneNode model) override;
    void setModelTransform(Zendel::zdiSceneNode model, const float matrix[16]) override;
    bool attachModelToObject(Zendel::zdiSceneNode model, Zendel::zdiSceneNode carrier, const char* bone) override;
    void refreshPreview() override { ++m_previewRefreshes; }
    // An engine object "Light<N>" of class "Light" in the world; 0 for an unknown world.
    Zendel::zdiHandle createLight(Zendel::zdiHandle worldRoot) override;
    // --- effect objects (hostSceneEffects.cpp): child objects of the object
    // they are made in, each with a scene node of unit bounds, recorded as
    // EffectObject. A model object also carries a model instance of its file
    // (so that its animations are the catalogue file beside it).
    Zendel::zdiHandle attachEffectModel(Zendel::zdiHandle object, const char* file) override;
    Zendel::zdiHandle createNode(Zendel::zdiHandle object, const char* name, const char* type) override;
    void setLightEnabled(Zendel::zdiHandle light, bool enabled) override;
    // Its length is the one set for its file (setParticleLength), else
    // kDefaultParticleLength; stopping the emission answers that length (the
    // life of the last particles), cutting answers 0.
    Zendel::zdiHandle startParticleEffect(Zendel::zdiHandle object, const char* file, const char* name) override;
    float stopParticleEffect(Zendel::zdiHandle particles, bool immediately) override;
    float getParticleLength(Zendel::zdiHandle particles) override;
    static constexpr float kDefaultParticleLength = 1.0f;
    void setParticleLength(const std::string& file, float seconds) { m_particleLengths[file] = seconds; }
    // A carrier's attach point is the carrier node itself.
    Zendel::zdiSceneNode findAttachPoint(Zendel::zdiSceneNode carrier) override;
    void setAttachBone(Zendel::zdiSceneNode node, const float position[3]) override;
    bool attachToNode(Zendel::zdiSceneNode node, Zendel::zdiSceneNode carrier) override;
    void setObjectState(Zendel::zdiSceneNode node, const float rotation[3]) override;
    Zendel::zdiHandle createPointObject(Zendel::zdiHandle object) override;
    Zendel::zdiHandle createLightning(Zendel::zdiHandle object, const char* file) override;
    void setLightningStart(Zendel::zdiHandle lightning, Zendel::zdiHandle point) override;
    void setLightningEnd(Zendel::zdiHandle lightning, Zendel::zdiHandle point) override;
    void setLightningParam(Zendel::zdiHandle lightning, float alpha) override;
    void setLightningProgress(Zendel::zdiHandle lightning, float progress) override;
    void releaseLightning(Zendel::zdiHandle lightning) override;
    // The record of an effect object (destroyed ones too, the latest
    // kDestroyedEffectsKept of them at least), or null.
    static constexpr size_t kDestroyedEffectsKept = 1024;
    const EffectObject* effectObject(Zendel::zdiHandle handle) const;
    // The effect objects made, in order: every live one and the latest
    // destroyed ones; the live ones of a kind.
    const std::vector<EffectObject>& effectObjects() const { return m_effectObjects; }
    std::vector<const EffectObject*> liveEffectObjects(EffectObject::Kind kind) const;
    // Effect-object calls with a handle that names no live effect object of
    // the expected kind, in order ("<call> <handle>").
    const std::vector<std::string>& effectFaults() const { return m_effectFaults; }
    int previewRefreshes() const { return m_previewRefreshes; }
    ZendelGame::gcoGameObject* getObjectById(Zendel::zdiHandle world, const char* name) override;
    ZendelGame::gcoGameObject* findNamedObject(Zendel::zdiHandle world, const char* name) override;
    ZendelGame::gcoGameObject* getGameObject(Zendel::zdiHandle world, const char* name) override
    {
        return getObjectById(world, name);
    }
    Zendel::zdiStreamingTarget* getCharacterNode(Zendel::zdiHandle handle) override;
    Zendel::zdiHandle createGameObject(Zendel::zdiWorld* world, const char* engineClassName, const char* name) override;
    Zendel::zdiHandle createObjectFromFile(Zendel::zdiHandle worldRoot, const char* fileName) override;
    Zendel::zdiHandle duplicateObject(Zendel::zdiWorld* world, Zendel::zdiHandle source) override;
    Zendel::zdiEngineObject* findObjectByName(Zendel::zdiWorld* world, const char* name) override;
    Zendel::zdiEngineObject* firstWorldObject(Zendel::zdiWorld* world) override;
    Zendel::zdiEngineObject* nextWorldObject(Zendel::zdiWorld* world, Zendel::zdiEngineObject* current) override;
    Zendel::zdiSceneNode attachModel(Zendel::zdiHandle object, const char* const* parts, uint32_t count,
                                     bool persistent) override;
    void destroyModel(Zendel::zdiSceneNode model) override;
    Zendel::zdiSceneNode getObjectModel(Zendel::zdiHandle object) override;
    Zendel::zdiHandle createModelInstance(Zendel::zdiHandle object, const char* file, const char* name) override;
    void initModelInstance(Zendel::zdiHandle instance, bool fresh) override;
    void refreshModelInstance(Zendel::zdiHandle instance) override;
    void destroyModelInstance(Zendel::zdiHandle instance) override;
    Zendel::zdiHandle getModelInstance(Zendel::zdiHandle object) override;
    void clearLookAtSites(Zendel::zdiHandle instance) override;
    void addLookAtSite(Zendel::zdiHandle instance, const char* bone, int32_t index, float weight) override;
    void setLookAtSiteAngles(Zendel::zdiHandle instance, int32_t index, float yaw, float pitch, float parentYaw,
                             float parentPitch) override;
    void setLookAtEnabled(Zendel::zdiHandle instance, bool enabled) override;
    void setInverseKinematics(Zendel::zdiHandle instance, bool enabled) override;
    Zendel::zdiSceneNode findBone(Zendel::zdiHandle object, const char* name) override;
    void setShaderFloat(Zendel::zdiHandle object, const char* name, float value) override;
    void setShaderBool(Zendel::zdiHandle object, const char* name, bool value) override;
    // A child object of that name below the object, with a streaming target
    // as its sub-object.
    Zendel::zdiHandle createTriggerTarget(Zendel::zdiHandle object, const char* name) override;
    uint32_t getNodeResources(Zendel::zdiSceneNode node, int32_t list, const char* const** names) override;
    // Gives a node's list (0 or 1) its resource files.
    void setNodeResources(Zendel::zdiSceneNode node, int32_t list, std::vector<std::string> files);
    Zendel::zdiHandle createCharacterComponent(Zendel::zdiHandle object) override;
    Zendel::zdiHandle createCrossController(Zendel::zdiHandle object) override;
    Zendel::zdiCrossController* getCrossController(Zendel::zdiHandle subObject) override;
    static constexpr int32_t kCrossControllerKind = 19;
    // The cross controller the object carries, or null.
    CrossController* crossControllerOf(EngineObject& object);
    // The cross controllers of live objects, in the order they were made (a
    // controller goes with its object).
    const std::vector<CrossController*>& crossControllers() const { return m_crossOrder; }
    // The engine objects made by createGameObject and duplicateObject, in call
    // order (the latest ones).
    const std::vector<Zendel::zdiEngineId>& createdObjects() const { return m_created; }
    Zendel::zdiHandle findObjectByNameInWorld(Zendel::zdiWorld* world, const char* name) override;
    ZendelGame::gcoGameObject* getObjectOfHandle(Zendel::zdiHandle handle) override;
    Zendel::zdiCutsceneRecord* registerCutscene(uintptr_t value) override;
    // "<name>", else "<name>_<n>" with the first n from 1 that is free.
    bool createObject(const char* name, char* uniqueName, uint32_t size, Zendel::zdiWorld* world) override;
    // Recorded; an object has a shader instance when it has a scene node.
    void prepareShaderNode(Zendel::zdiHandle object) override { m_preparedShaderNodes.push_back(object); }
    Zendel::zdiHandle getShaderInstance(Zendel::zdiHandle object) override;
    const std::vector<Zendel::zdiHandle>& preparedShaderNodes() const { return m_preparedShaderNodes; }
    // Recorded per object and pass name.
    void setShaderPassMask(Zendel::zdiHandle object, const char* mask, bool enable) override
    {
        if (mask)
            m_shaderPasses[{object, mask}] = enable;
    }
    // Whether the pass was last enabled (-1 never set, 0 disabled, 1 enabled).
    int shaderPass(Zendel::zdiHandle object, const std::string& mask) const
    {
        auto it = m_shaderPasses.find({object, mask});
        return it == m_shaderPasses.end() ? -1 : int(it->second);
    }

    // --- query shapes: boxes from -100 to 100 on their axes, placed by
    // setModelTransform and updateQueryShape; they meet a node's bounds
    // under its object's world matrix (separating axes).
    Zendel::zdiSceneNode createQueryShape(Zendel::zdiWorld* world) override;
    void updateQueryShape(Zendel::zdiSceneNode shape) override;
    bool shapesOverlap(Zendel::zdiSceneNode shape, Zendel::zdiSceneNode node) override;
    bool shapeContainsPoint(Zendel::zdiSceneNode node, const float point[3]) override;
    void destroyQueryShape(Zendel::zdiSceneNode shape) override;
    size_t liveQueryShapeCount() const { return m_queryShapes.size(); }

    // --- placed component objects and sounds
    Zendel::zdiComponentObject* getComponentObject(Zendel::zdiEngineId component) override;
    // Names the object carrying the placement and the object shown (0: the
    // component object itself) of a component object.
    void setComponentParts(Zendel::zdiEngineId component, Zendel::zdiEngineId node, Zendel::zdiEngineId content);
    void setSoundStarted(Zendel::zdiEngineId sound, bool started) override;
    bool isSoundStarted(Zendel::zdiEngineId sound) override;
    void setSoundEmitterValue(Zendel::zdiEngineId sound, bool value) override;
    // The sound record of an object; null when nothing was asked of it.
    const SoundObject* soundObject(Zendel::zdiEngineId sound) const;

    // Gives the object a streaming target as its sub-object of kind 17 (a
    // new handle); the same target when it has one.
    static constexpr int32_t kStreamingTargetKind = 17;
    // The sub-object kind under which an object carries its own trigger
    // volume (one given option 1, TriggerVolume::setOptions).
    static constexpr int32_t kOwnTriggerKind = 12;
    StreamingTarget& addStreamingTarget(EngineObject& object);

private:
    std::map<Zendel::zdiHandle, std::unique_ptr<StreamingTarget>> m_streamingTargets;
    std::map<Zendel::zdiHandle, std::unique_ptr<CrossController>> m_crossControllers;
    std::vector<CrossController*> m_crossOrder;
    EngineObject* findPath(EngineObject& from, const std::string& path);
    void collectSubtree(EngineObject& object, std::vector<EngineObject*>& out);
    void destroyObjects(std::vector<EngineObject*> doomed);

    Zendel::zdiEngineId m_nextId = 1;
    Zendel::zdiHandle m_nextHandle = 0x10000;
    Zendel::zdiSceneNode m_nextNode = 0x20000000;
    std::vector<std::unique_ptr<World>> m_worlds;
    World* m_current = nullptr;
    // Ids run from 1, handles from 0x10000 (objects', worlds' and others').
    NumberedTable<std::unique_ptr<EngineObject>> m_objects{1};
    // Each live object's bound game object by id (kept by setGameObject,
    // cleared when the object goes).
    NumberedTable<ZendelGame::gcoGameObject*> m_boundObjects{1};
    friend class EngineObject;
    size_t m_objectCount = 0;
    uint64_t m_linkChanges = 1;
    NumberedTable<EngineObject*> m_byHandle{0x10000};
    // Gives the object a trigger volume and lists it in its world.
    TriggerVolume& addTriggerVolume(EngineObject& object);
    std::map<Zendel::zdiSceneNode, SceneNode> m_nodes;
    // Each object's bones in the order they were made (their nodes rising),
    // so that a bone is found among its object's own and not in a walk over
    // every node of the scene; an object's bones go with it.
    std::unordered_map<Zendel::zdiEngineId, std::vector<Zendel::zdiSceneNode>> m_bonesOf;
    std::vector<std::pair<Zendel::zdiSceneNode, bool>> m_triggerNodeDraws;
    std::map<Zendel::zdiSceneNode, ModelAttachment> m_attachments;
    std::function<void(EngineObject&)> m_destroyHook;
    std::vector<Zendel::zdiEngineId> m_destroyRequests;
    std::vector<Zendel::zdiWorld*> m_physicsShapeRequests;
    const PhysicsService* m_physics = nullptr;
    std::vector<Zendel::zdiEngineId> m_created;
    int m_nameCounter = 0;
    bool m_componentsOnDemand = false;
    int m_previewRefreshes = 0;
    std::map<Zendel::zdiSceneNode, SceneModel> m_sceneModels;
    // The scene model each object shows (attachModel's).
    std::map<Zendel::zdiEngineId, Zendel::zdiSceneNode> m_objectModels;
    std::unordered_map<Zendel::zdiHandle, ModelInstance> m_instances;
    // The look-at sites' bone names, each kept once (a set's elements do not
    // move: the sites point at them).
    std::unordered_set<std::string> m_lookAtBones;
    // The model instance of each object by id (0: none).
    NumberedTable<Zendel::zdiHandle> m_objectInstances{1};
    std::vector<Zendel::zdiHandle> m_destroyedInstances;
    std::vector<ShaderCall> m_shaderCalls;
    std::vector<Zendel::zdiHandle> m_preparedShaderNodes;
    std::map<std::pair<Zendel::zdiHandle, std::string>, bool> m_shaderPasses;
    Zendel::zdiHandle m_nextInstance = 0x60000000;
    std::vector<std::unique_ptr<CutsceneResource>> m_cutscenes;
    Zendel::zdiHandle makeEffectObject(Zendel::zdiHandle owner, EffectObject::Kind kind, const std::string& file,
                                       const std::string& name, const std::string& type);
    EffectObject* liveEffect(Zendel::zdiHandle handle, EffectObject::Kind kind, const char* call);
    void dropOldDestroyedEffects();
    std::vector<EffectObject> m_effectObjects;
    std::map<Zendel::zdiHandle, size_t> m_effectIndex;
    // Destroyed records in m_effectObjects; past twice kDestroyedEffectsKept
    // the oldest go (dropOldDestroyedEffects).
    size_t m_destroyedEffects = 0;
    std::map<std::string, float> m_particleLengths;
    std::vector<std::string> m_effectFaults;
    struct QueryShape
    {
        Zendel::zdiWorld* world = nullptr;
        Matrix pending{};
        Matrix placed{};
    };
    std::map<Zendel::zdiSceneNode, QueryShape> m_queryShapes;
    std::map<Zendel::zdiEngineId, std::unique_ptr<ComponentObject>> m_componentObjects;
    std::map<Zendel::zdiEngineId, SoundObject> m_sounds;
};
} // namespace ZendelHost
