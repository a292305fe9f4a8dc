#pragma once
// gcoGameActor: the game side of an object that the host engine places in a
// world (characters, doors, waypoints, triggers, cameras, the saved game
// state). The engine owns the object itself (transform, scene node, component
// objects); the actor is bound to it, forwards transform queries to it,
// carries a label and the name of an associated object, drives its
// components and tells its observers when it is released.
//
// Every actor class is created by its class record's createWithArg around an
// engine handle; the class passes createAroundHandle<T> with its header path:
//
//     gcoGameObject* pgmFoo::createWithArg(uintptr_t handle)
//     {
//         return createAroundHandle<pgmFoo>(handle, "PlayGame\\pgmFoo.h", __LINE__);
//     }
//
// Angles are radians on the game side and degrees on the engine side.

#include "Common/CommonCore/zdList.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameLevelObject.h"

#include <new>

namespace Zendel
{
class zdiEngineObject;
class zdiTriggerVolume;
} // namespace Zendel

namespace CommonCore
{
class zdResourceHandler;
class zdStreamingItem;
} // namespace CommonCore

namespace ZendelGame
{
class gcoGameActorObserver;
class gcoGameComponent;

class gcoGameActor : public gcoGameLevelObject
{
    GCO_DECLARE_CLASS()

public:
    using StreamingItemArray = CommonCore::zdVector<CommonCore::zdStreamingItem*>;

    // No engine object yet; the label is copied.
    explicit gcoGameActor(const char* label = nullptr);
    gcoGameActor(const gcoGameActor&) = delete;
    gcoGameActor& operator=(const gcoGameActor&) = delete;
    // Unbinds from the engine object (leaving the instance list), forgets the observers.
    ~gcoGameActor() override;

    // --- overrides of the game object
    // The level-object part, then the associated object's name; false when the
    // target is not an actor or the name cannot be copied.
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    // Tells every registered observer, exactly once, and leaves the world's
    // instance list; then the root part.
    void release(bool destroying) override;
    // Section "GameActor" version 2: "associatedObject" (from version 2 on),
    // then the level-object part.
    bool serialize(Zendel::zdiArchive& archive) override;
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // Mode 0: a 60-unit cube around the origin; mode 1: zero corners; other
    // modes: zero corners and false.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;

    // --- overrides of the level object
    Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const override;
    Zendel::zdiWorld* getWorld() const override;
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The level-object part, then the same value for every component.
    void setEnabled(bool enabled) override;
    // Records the value and shows or hides the engine object's scene node.
    void applyEnabled(bool enabled) override;
    // Animation events (kind 1) go to onAnimationEvent first; then every
    // enabled component receives the event.
    void onGameEvent(const gcoGameEvent* event) override;

    // --- virtual operations added by actors
    // Shows or hides the scene node as the enabled state says.
    virtual void activate();
    virtual void reactivate(int32_t argument);
    virtual void deactivate();
    // Subclasses create or find their components here (getOrCreateComponent).
    virtual void initComponents();
    // Subclasses hand the names of what they need to the handler.
    virtual void collectResources(CommonCore::zdResourceHandler& handler);
    virtual bool applyResources();
    virtual void registerStreamingResources();
    // Subclasses append their streaming items.
    virtual void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items);
    // Local bounds and world transform of the scene node; zero corners and the
    // identity without one. False when the engine had no bounds to give.
    virtual bool getBoundsAndTransform(CommonCore::zdVec3& minimum, CommonCore::zdVec3& maximum,
                                       CommonCore::zdMatrix44& transform);
    virtual void onAnimationEvent(const gcoGameEvent* event);
    virtual void reservedHook1(uintptr_t argument);
    virtual void reservedHook2();
    // Angles in radians about x, y and z; the engine gets them in degrees,
    // each wrapped into (-180, 180].
    virtual void setRotation(const CommonCore::zdVec3& radians);
    virtual void getForwardAxis(CommonCore::zdVec3& out) const;
    virtual void getTransformCopy(CommonCore::zdMatrix44& out) const;

    // --- the engine object
    // Binds to the engine object of the handle (0 unbinds): leaves the old
    // world's instance list, joins the new one's.
    void bindEngineObject(Zendel::zdiHandle handle);
    Zendel::zdiEngineObject* getEngineObject() const { return m_engineObject; }
    // The engine name; null without engine object.
    const char* getName() const;
    Zendel::zdiEngineId getEngineId() const;
    // The engine object's handle, 0 without engine object (getEngineHandle as a value).
    Zendel::zdiHandle getHandle() const;
    Zendel::zdiSceneNode getSceneNode() const;
    // An engine sub-object by kind; 0 without engine object or sub-object.
    Zendel::zdiHandle getEngineComponent(int32_t kind) const;
    void setEngineState(int32_t state);
    // The trigger volume the engine object carries as its sub-object of that
    // kind, else a new one made below it and attached (created then tells
    // so); null without engine object, scene service or volume.
    Zendel::zdiTriggerVolume* findOrMakeTriggerVolume(int32_t kind, bool* created);

    // --- transform (world space). Without engine object setters do nothing,
    // getters answer zero vectors and the identity.
    void setPosition(const CommonCore::zdVec3& position);
    CommonCore::zdVec3 getPosition() const;
    void setScale(const CommonCore::zdVec3& scale);
    CommonCore::zdVec3 getScale() const;
    CommonCore::zdMatrix44 getTransform() const;
    void setTransform(const CommonCore::zdMatrix44& transform);
    CommonCore::zdMatrix44 getWorldMatrix() const;
    // The engine rotation in radians, each angle in [0, 2π).
    CommonCore::zdVec3 getRotation() const;
    // getRotation in degrees: each angle in [0, 360).
    CommonCore::zdVec3 getRotationDegrees() const;
    void setRotationDegrees(const CommonCore::zdVec3& degrees);
    // Rows 0, 1 and 2 of the world matrix with unit length (a zero row gives
    // the zero vector).
    CommonCore::zdVec3 getAxisX() const;
    CommonCore::zdVec3 getAxisY() const;
    CommonCore::zdVec3 getAxisZ() const;
    // Whether the point lies within the scene node's bounds, limits included.
    bool containsPoint(const CommonCore::zdVec3& point) const;

    // Disables the actor and has the engine destroy its object.
    void despawn();
    // Renames the engine object; the label follows. False, label unchanged,
    // when the engine refuses the name.
    bool setEngineName(const char* name);
    const CommonCore::zdString& getLabel() const { return m_label; }
    const CommonCore::zdString& getAssociatedObject() const { return m_associatedObject; }
    bool setAssociatedObject(const char* name);

    // --- components (the game components bound to the engine object's
    // component objects, in the engine's order)
    // The first whose class short name equals the name (case-sensitive).
    gcoGameComponent* findComponentByName(const char* name) const;
    // The first of that class or a subclass.
    gcoGameComponent* findComponent(const gcoGameObjectDefinition* definition) const;
    // Append every match; false when the host refused memory on the way.
    bool collectComponentsByName(const char* name, CommonCore::zdVector<gcoGameComponent*>& out) const;
    bool collectComponentsOfClass(const gcoGameObjectDefinition* definition,
                                  CommonCore::zdVector<gcoGameComponent*>& out) const;
    // Unless forceNew, the component of that short name when there is one
    // (re-owned by this actor). Otherwise one is created around the engine
    // object named "<name>_(<label>)" below this actor's and attached to it.
    // Null when there is no such engine object, the class cannot be created
    // or the engine refuses the attachment (nothing is left behind then).
    gcoGameComponent* getOrCreateComponent(const char* name, bool savable, bool forceNew);
    // Detaches the component's engine object and has the engine destroy it.
    void destroyComponent(gcoGameComponent* component);

    // --- observers, told in registration order when the actor is released
    // False when the host refuses the memory.
    bool addObserver(gcoGameActorObserver* observer);
    // Removes the first registration of the observer; nothing when absent.
    void removeObserver(gcoGameActorObserver* observer);
    bool hasObserver(gcoGameActorObserver* observer) const { return m_observers.contains(observer); }
    // Makes room for count observers in all, those registered included (a
    // fighter's attackers look at it, walk to it and target it), so that
    // they register without asking the host. False when the host refused
    // a node.
    bool reserveObservers(int32_t count);

    // --- angle conversions
    // Degrees to radians in [0, 2π).
    static float toWrappedRadians(float degrees);
    static CommonCore::zdVec3 toWrappedRadians(const CommonCore::zdVec3& degrees);
    // Radians to degrees in (-180, 180].
    static float toWrappedDegrees(float radians);
    static CommonCore::zdVec3 toWrappedDegrees(const CommonCore::zdVec3& radians);

    // The creation of every actor class around an engine handle: null when
    // the handle gives no engine object or the host refuses the memory.
    // A class whose actors come and go at play time passes takeBlock: a kept
    // block of the class it answers (null when none) is used before the host
    // is asked. It may pass lendLabelRoom too: the label is then written into
    // the room that gives the empty label (a longer label takes a block of
    // its own); the class hands the room back when its actor goes.
    using BlockTaker = void* (*)(const gcoGameObjectDefinition* objectClass);
    using LabelRoomLender = void (*)(CommonCore::zdString& label);
    template <typename T>
    static gcoGameObject* createAroundHandle(uintptr_t handle, const char* sourcePath, uint32_t line,
                                             BlockTaker takeBlock = nullptr, LabelRoomLender lendLabelRoom = nullptr)
    {
        // The label is formed on the stack: the actor's own copy is the one
        // block it costs (actors are made at play time, for cutscenes).
        char label[kLabelRoom];
        if (!formatLabel(label, sizeof label, static_cast<Zendel::zdiHandle>(handle), T::getRegisteredName()))
            return nullptr;
        void* block = takeBlock ? takeBlock(&T::s_classDefinition) : nullptr;
        if (!block)
            block = CommonCore::memoryAlloc(static_cast<uint32_t>(sizeof(T)), sourcePath, line, nullptr);
        if (!block)
            return nullptr;
        T* actor = ::new (block) T(lendLabelRoom ? nullptr : label);
        if (lendLabelRoom)
        {
            CommonCore::zdString& kept = static_cast<gcoGameActor*>(actor)->m_label;
            lendLabelRoom(kept);
            kept.assignKeepingRoom(label);
        }
        if (!keepsLabel(*actor, label, T::getRegisteredName()))
        {
            actor->destroy(kDestroyFree);
            return nullptr;
        }
        actor->bindEngineObject(static_cast<Zendel::zdiHandle>(handle));
        return actor;
    }

    static bool s_debugDisplay;

protected:
    // A label's room: a longer one is cut to kLabelRoom - 1 characters.
    static constexpr uint32_t kLabelRoom = 1024;
    // Writes "<engine name>(<class short name>)" for the engine object of the
    // handle into out (room bytes, cut to fit); false when there is none.
    static bool formatLabel(char* out, uint32_t room, Zendel::zdiHandle handle, const char* className);
    // Whether the actor holds the label it was made with; false (the host
    // refused the copy's block, which is reported) when it lost it.
    static bool keepsLabel(const gcoGameActor& actor, const char* label, const char* className);
    // The game component bound to an engine component id, or null.
    static gcoGameComponent* componentOf(Zendel::zdiEngineId id);

    // Calls step on the game component of each component object in the
    // engine's order. The following id is read before the step, so a
    // component may detach or destroy itself.
    template <typename Step> void forEachComponent(Step step) const;
    // The first game component, in the engine's order, that match accepts;
    // the walk ends there (asking the host for the rest could not change
    // the answer). Null when none does.
    template <typename Match> gcoGameComponent* firstComponent(Match match) const;

    Zendel::zdiEngineObject* m_engineObject = nullptr;
    CommonCore::zdString m_label;
    CommonCore::zdString m_associatedObject;
    CommonCore::zdList<gcoGameActorObserver*> m_observers;
    // The nodes of observers that left, for the next ones: movers and
    // fighters observe their targets and let go of them many times a second.
    CommonCore::zdList<gcoGameActorObserver*> m_spareObservers;
};
} // namespace ZendelGame
