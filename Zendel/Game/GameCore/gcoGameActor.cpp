/*
 * Ties a game actor to the engine object it stands for and gives game code access to that object's
 * transform, scene node, name and components. bindEngineObject sets the link in both directions;
 * the accessors read through m_engineObject and fall back to null, zero or a default value while
 * the actor is unbound. Components are not stored in the actor: the walks ask the engine object
 * for component ids and turn each into a game component, and enabling, events and debug drawing
 * travel down that way. Observers sit in the actor's own list and hear of its end from release,
 * not from the destructor, which merely cuts the engine link.
 */
#include "Game/GameCore/gcoGameActor.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace ZendelGame
{
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;

// Stands ahead of s_gameActorRegistered, whose initialiser calls into it: statics of one source
// file are initialised in the order of their definitions.
gcoGameObjectDefinition gcoGameActor::s_classDefinition;
bool gcoGameActor::s_debugDisplay = false;

const char* gcoGameActor::getRegisteredName() { return "GameActor"; }

// The registration is a side effect of initialising this constant during static initialisation;
// nothing here reads the value, hence the attribute.
[[maybe_unused]] static const bool s_gameActorRegistered = gcoGameActor::s_classDefinition.initAbstract(
    &gcoGameLevelObject::s_classDefinition, sizeof(gcoGameActor), &gcoGameActor::getRegisteredName);

namespace
{
// Asks the host anew at each call instead of keeping the pointer. The result can be null, so
// callers test it before use.
Zendel::zdiSceneService* gameActorSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

Zendel::zdiParameterService* parameterService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
}

Zendel::zdiDebugDrawService* debugDrawService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
}

// Keeps null out of the "%s" arguments and property texts below, since formatting a null string is
// undefined.
const char* gameActorOrEmpty(const char* text) { return text ? text : ""; }

// The line of the host error report of a part lost to refused memory.
constexpr uint32_t kRefusedPartLine = 612;

// The host refused the memory of a part an actor needs (its name, a
// component): the actor goes on without it, which play cannot recover from
// unnoticed, so the host hears of it as an error.
void reportRefusedPart(const char* function, const char* part, const char* name, const char* owner)
{
    // errorMsg wants a variable for its answer; the value is not read here, because the actor goes
    // on without the part whatever the answer is.
    bool answer = false;
    CommonCore::errorMsg(Zendel::zdErrorError, "GameCore\\gcoGameActor", kRefusedPartLine, function, nullptr,
                         CommonCore::formatErrorMessage("the host refused the memory of the %s %s of %s", part,
                                                        gameActorOrEmpty(name), gameActorOrEmpty(owner)),
                         answer);
}

// Unit length, and the zero vector for a zero vector (never NaN).
zdVec3 gameActorUnitOrZero(const zdVec3& v)
{
    float length = v.length();
    return length > 0.0f ? v / length : zdVec3();
}

// --- property table "GameActor"
bool getNameProperty(const char** out, gcoGameObject** object, int32_t)
{
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object);
    if (!actor || !out)
        return false;
    *out = gameActorOrEmpty(actor->getName());
    return true;
}

// Text setters receive the text itself, as the property interface passes it.
bool setNameProperty(gcoGameObject** object, const char* text, int32_t)
{
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object);
    // An empty text passes this test and goes on to the host; null is refused. The result is also
    // false while the actor has no engine object.
    return actor && text && actor->setEngineName(text);
}

bool getAssociatedObjectProperty(const char** out, gcoGameObject** object, int32_t)
{
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object);
    if (!actor || !out)
        return false;
    *out = gameActorOrEmpty(actor->getAssociatedObject().c_str());
    return true;
}

bool setAssociatedObjectProperty(gcoGameObject** object, const char* text, int32_t)
{
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object);
    return actor && text && actor->setAssociatedObject(text);
}

// Builds the descriptor in a function so that the namespace-scope statics below can be complete
// after a single initialisation.
gcoPropertyDescriptor makeTextProperty(const char* name, gcoPropertyGetter<const char*> getter,
                                       gcoPropertySetter<char> setter)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(getter, setter, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_nameProperty = makeTextProperty("GENERAL\\Name", &getNameProperty, &setNameProperty);
gcoPropertyDescriptor s_associatedObjectProperty =
    makeTextProperty("GENERAL\\AssociatedObject", &getAssociatedObjectProperty, &setAssociatedObjectProperty);
// The descriptors are defined above this array and the array above the table, so each is ready
// when the next one takes its address. The 2 passed to the table is the number of entries here and
// has to change along with them.
gcoPropertyDescriptor* const s_gameActorProperties[] = {&s_nameProperty, &s_associatedObjectProperty};
gcoPropertyTable s_gameActorPropertyTable("GameActor", &gcoGameActor::s_classDefinition, s_gameActorProperties, 2);
} // namespace

// --- construction

gcoGameActor::gcoGameActor(const char* label) : m_label(label) {}

// Handle 0 resolves to no object, so the call clears the engine object's link back to this actor,
// if it still has one. For an actor that is already unbound it returns at once.
gcoGameActor::~gcoGameActor() { bindEngineObject(0); }

// Returns false and leaves out untouched when the handle gives no engine object or there is no
// room to write. Otherwise the text is cut to fit and still counts as success: name "Door" and
// class "GameActor" give "Door(GameActor)", but with room 8 just "Door(Ga" and the terminator.
bool gcoGameActor::formatLabel(char* out, uint32_t room, Zendel::zdiHandle handle, const char* className)
{
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiEngineObject* engineObject = (scene && handle) ? scene->getObjectLink(handle) : nullptr;
    if (!engineObject || !out || room == 0)
        return false;
    std::snprintf(out, room, "%s(%s)", gameActorOrEmpty(engineObject->getName()), gameActorOrEmpty(className));
    return true;
}

// Tells whether the constructor managed to copy its label. A null or empty label asks for nothing
// and counts as kept; a real text with an empty m_label means that the copy got no memory, which
// is reported.
bool gcoGameActor::keepsLabel(const gcoGameActor& actor, const char* label, const char* className)
{
    if (!label || !*label || !actor.m_label.isEmpty())
        return true;
    reportRefusedPart("ZendelGame::gcoGameActor::createAroundHandle", "name", className, label);
    return false;
}

// The one place in this code that changes m_engineObject. A handle that resolves to no object, or
// a host without a scene service, has the same effect as handle 0: the actor ends up unbound.
void gcoGameActor::bindEngineObject(Zendel::zdiHandle handle)
{
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiEngineObject* next = (scene && handle) ? scene->getObjectLink(handle) : nullptr;
    // Binding to the object already held changes nothing, so the actor is not taken out of its
    // class list and put back.
    if (next == m_engineObject)
        return;
    // Leaves the class list before the object changes, and returns to it below only when there is
    // a new object: an unbound actor is not found by class walks. For a bound actor that was
    // released this is the second unlinking.
    unlinkInstance();
    // Another actor may have taken the old object over; its link stays.
    if (m_engineObject && m_engineObject->getGameObject() == this)
        m_engineObject->setGameObject(nullptr);
    m_engineObject = next;
    if (next)
    {
        next->setGameObject(this);
        linkInstance();
    }
}

// --- overrides of the game object

bool gcoGameActor::copyInto(gcoGameObject* target) const
{
    // The kind test has to come before the static_cast, as the target may be another sort of level
    // object. This level adds just the associated object's name; the engine link, the label and
    // the observers of the target are not touched here.
    if (!gcoGameLevelObject::copyInto(target) || !target->isKindOf(&s_classDefinition))
        return false;
    auto* actor = static_cast<gcoGameActor*>(target);
    // Copying an actor onto itself stops here, so that the string below is not asked to copy from
    // its own buffer.
    if (actor == this)
        return true;
    return actor->m_associatedObject.copy(m_associatedObject.c_str(), m_associatedObject.len());
}

// The static switch turns the display on for all actors at once; without it the base class decides
// for this one.
bool gcoGameActor::isDebugDisplayEnabled() const
{
    return s_debugDisplay || gcoGameLevelObject::isDebugDisplayEnabled();
}

// The order matters: observers are told first, while the actor is still bound and its components
// still name it as owner; then it leaves the class list, lets go of the components, and the base
// class finishes.
void gcoGameActor::release(bool destroying)
{
    // The list is taken over whole (no copy, so nothing can fail half-way):
    // the actor's own list is empty while the observers are told, so an
    // observer may remove or add itself during the call without disturbing
    // the walk, and each observer registered at the start is told once.
    CommonCore::zdList<gcoGameActorObserver*> told(std::move(m_observers));
    // Stepping to the next node after the call is sound because the nodes belong to the local
    // list, which removeObserver does not reach.
    for (auto* node = told.getHead(); node; node = node->getNext())
        if (node->getValue())
            node->getValue()->onActorDestroyed(this);
    m_spareObservers.clear();
    // A released actor may wait a while for its destruction (the editor
    // destroys after a flush): class walks must no longer find it.
    unlinkInstance();
    // Its components outlive it when the engine destroys the actor first:
    // none may keep pointing at it.
    forEachComponent(
        [this](gcoGameComponent* component)
        {
            // A component that meanwhile belongs to another actor keeps its owner.
            if (component->getOwner() == this)
                component->setOwner(nullptr);
        });
    gcoGameLevelObject::release(destroying);
}

bool gcoGameActor::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "GameActor");
    // A stored version of 1 has no such string, so m_associatedObject keeps the value it had. The
    // string comes before the base class's data, and moving it would break the reading of archives
    // already stored.
    if (version.getStoredVersion() > 1)
        archive.serializeString("associatedObject", m_associatedObject);
    return gcoGameLevelObject::serialize(archive);
}

bool gcoGameActor::serializeState(Zendel::zdiArchive& archive)
{
    // This level has no state of its own, but the version mark is part of the archive's layout and
    // precedes the base state.
    gcoArchiveVersion version(archive, 1, "GameActor");
    return gcoGameLevelObject::serializeState(archive);
}

// Components draw first, so they appear even when there is no associated object. After that comes
// a line from this actor to the object named by m_associatedObject. The result is false on each
// path.
bool gcoGameActor::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    forEachComponent(
        [&](gcoGameComponent* component)
        {
            if (component->isEnabled())
                component->drawDebugDetails(transform, debugFlags);
        });
    if (m_associatedObject.isEmpty() || !transform)
        return false;
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiDebugDrawService* draw = debugDrawService();
    if (!scene || !draw)
        return false;
    // The name is resolved at every draw, starting from this actor's handle, and no pointer to the
    // target is kept between draws. A name that finds nothing just leaves out the line.
    Zendel::zdiHandle handle = scene->getHandleObject(getHandle(), m_associatedObject.c_str());
    Zendel::zdiEngineObject* target = handle ? scene->getObjectLink(handle) : nullptr;
    if (!target)
        return false;
    // Element 12 begins the fourth row of the 4x4 matrix (3 rows of 4 floats come before it),
    // which holds the translation.
    draw->drawLine(transform + 12, target->getPosition(), 110, 80, 0, 255, 0);
    return false;
}

// The gizmo uses the transform read from the actor's own scene node; the transform passed in goes
// to the components alone. An actor without a node still lets its components draw.
bool gcoGameActor::drawDebug(const float* transform, uint32_t* debugFlags)
{
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiDebugDrawService* draw = debugDrawService();
    Zendel::zdiSceneNode node = getSceneNode();
    if (scene && draw && node)
    {
        zdMatrix44 nodeTransform;
        scene->getNodeTransform(node, &nodeTransform(0, 0));
        draw->drawGizmo(&nodeTransform(0, 0), 20.0f, 1);
    }
    forEachComponent(
        [&](gcoGameComponent* component)
        {
            if (component->isEnabled())
                component->drawDebug(transform, debugFlags);
        });
    return false;
}

bool gcoGameActor::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    // Mode 0 gives a cube from -30 to 30 on each axis, mode 1 a box of no size. Other modes also
    // fill in zeros but return false, so the caller has to look at the result. Either output
    // pointer may be null.
    const float extent = mode == 0 ? 30.0f : 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        if (minimum)
            minimum[i] = -extent;
        if (maximum)
            maximum[i] = extent;
    }
    return mode == 0 || mode == 1;
}

// --- overrides of the level object

Zendel::zdiHandle* gcoGameActor::getEngineHandle(Zendel::zdiHandle* out) const
{
    *out = getHandle();
    return out;
}

Zendel::zdiWorld* gcoGameActor::getWorld() const { return m_engineObject ? m_engineObject->getWorld() : nullptr; }

// The actor's own state changes first, then each component receives the same value. Enabling the
// actor therefore also asks a component to switch on that had been disabled by itself.
void gcoGameActor::setEnabled(bool enabled)
{
    gcoGameLevelObject::setEnabled(enabled);
    forEachComponent([&](gcoGameComponent* component) { component->setEnabled(enabled); });
}

void gcoGameActor::applyEnabled(bool enabled)
{
    gcoGameLevelObject::applyEnabled(enabled);
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiSceneNode node = getSceneNode();
    if (scene && node)
        scene->setNodeVisible(node, enabled);
}

void gcoGameActor::onGameEvent(const gcoGameEvent* event)
{
    // The actor's own animation hook runs before the components see the event; the hook does not
    // consume it, so enabled components receive kind 1 as well.
    if (event && event->kind == 1)
        onAnimationEvent(event);
    forEachComponent(
        [&](gcoGameComponent* component)
        {
            if (component->isEnabled())
                component->onGameEvent(event);
        });
}

// --- virtual operations of actors

void gcoGameActor::activate()
{
    // Brings the node's visibility in line with the current enabled state, without changing that
    // state or calling the components.
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiSceneNode node = getSceneNode();
    if (scene && node)
        scene->setNodeVisible(node, isEnabled());
}

void gcoGameActor::reactivate(int32_t) { activate(); }

// Goes through the virtual setEnabled, so the components are switched off too and a derived
// class's override takes part.
void gcoGameActor::deactivate() { setEnabled(false); }

void gcoGameActor::initComponents() {}

void gcoGameActor::collectResources(CommonCore::zdResourceHandler&) {}

// Having nothing to apply counts as success; a derived class returns false to report a failure.
bool gcoGameActor::applyResources() { return true; }

void gcoGameActor::registerStreamingResources() {}

void gcoGameActor::collectStreamingItems(StreamingItemArray&, StreamingItemArray&) {}

bool gcoGameActor::getBoundsAndTransform(zdVec3& minimum, zdVec3& maximum, zdMatrix44& transform)
{
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiSceneNode node = getSceneNode();
    if (scene && node)
    {
        float lo[3], hi[3];
        bool known = scene->getObjectBounds(node, lo, hi, &transform(0, 0));
        minimum = {lo[0], lo[1], lo[2]};
        maximum = {hi[0], hi[1], hi[2]};
        return known;
    }
    // Without a node the caller gets an empty box at the origin, the identity transform and false,
    // so the outputs are defined on this path too.
    minimum = zdVec3();
    maximum = zdVec3();
    transform.setIdentity();
    return false;
}

void gcoGameActor::onAnimationEvent(const gcoGameEvent*) {}

void gcoGameActor::reservedHook1(uintptr_t) {}

void gcoGameActor::reservedHook2() {}

void gcoGameActor::setRotation(const zdVec3& radians)
{
    if (!m_engineObject)
        return;
    // The engine takes degrees, wrapped here to the range above -180 and up to 180: an angle of
    // 3*pi/2 is 270 degrees and is passed on as -90.
    zdVec3 degrees = toWrappedDegrees(radians);
    const float angles[3] = {degrees.x, degrees.y, degrees.z};
    m_engineObject->setRotation(angles);
}

// Forward is the X axis of the world matrix, at unit length.
void gcoGameActor::getForwardAxis(zdVec3& out) const { out = getAxisX(); }

void gcoGameActor::getTransformCopy(zdMatrix44& out) const { out = getTransform(); }

// --- the engine object

const char* gcoGameActor::getName() const { return m_engineObject ? m_engineObject->getName() : nullptr; }

// Zero stands for "no engine object", here and in the three lookups that follow; callers such as
// despawn test for it before they go to the host.
Zendel::zdiEngineId gcoGameActor::getEngineId() const { return m_engineObject ? m_engineObject->getId() : 0; }

Zendel::zdiHandle gcoGameActor::getHandle() const { return m_engineObject ? m_engineObject->getHandle() : 0; }

Zendel::zdiSceneNode gcoGameActor::getSceneNode() const { return m_engineObject ? m_engineObject->getSceneNode() : 0; }

Zendel::zdiHandle gcoGameActor::getEngineComponent(int32_t kind) const
{
    return m_engineObject ? m_engineObject->getSubObject(kind) : 0;
}

void gcoGameActor::setEngineState(int32_t state)
{
    if (m_engineObject)
        m_engineObject->setState(state);
}

// Returns the volume the engine object already has for this kind, or makes one and attaches it.
// created tells the two apart; it is cleared before the first test, so it also reads false after a
// failure.
Zendel::zdiTriggerVolume* gcoGameActor::findOrMakeTriggerVolume(int32_t kind, bool* created)
{
    if (created)
        *created = false;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !m_engineObject)
        return nullptr;
    // An existing sub-object decides the result even when it yields no volume: null is then
    // returned and no second one is made beside it.
    if (const Zendel::zdiHandle existing = m_engineObject->getSubObject(kind))
        return scene->getTriggerShape(existing);
    Zendel::zdiEngineId id = 0;
    Zendel::zdiTriggerVolume* volume = nullptr;
    if (!scene->createTriggerShape(&id, getHandle(), &volume) || !volume)
        return nullptr;
    m_engineObject->attachComponent(id);
    if (created)
        *created = true;
    return volume;
}

// --- transform

void gcoGameActor::setPosition(const zdVec3& position)
{
    if (!m_engineObject)
        return;
    const float value[3] = {position.x, position.y, position.z};
    m_engineObject->setPosition(value);
}

zdVec3 gcoGameActor::getPosition() const
{
    const float* p = m_engineObject ? m_engineObject->getPosition() : nullptr;
    return p ? zdVec3(p[0], p[1], p[2]) : zdVec3();
}

void gcoGameActor::setScale(const zdVec3& scale)
{
    if (!m_engineObject)
        return;
    const float value[3] = {scale.x, scale.y, scale.z};
    m_engineObject->setScale(value);
}

zdVec3 gcoGameActor::getScale() const
{
    // An unbound actor reports a scale of 0 on all axes, not 1.
    float s[3] = {0.0f, 0.0f, 0.0f};
    if (m_engineObject)
        m_engineObject->getScale(s);
    return {s[0], s[1], s[2]};
}

zdMatrix44 gcoGameActor::getTransform() const
{
    zdMatrix44 m;
    if (m_engineObject)
        m_engineObject->getTransform(&m(0, 0));
    return m;
}

void gcoGameActor::setTransform(const zdMatrix44& transform)
{
    // The pointer to the first row is passed on as the start of the whole matrix, which relies on
    // the four rows lying one after the other in memory.
    if (m_engineObject)
        m_engineObject->setTransform(transform.getRow(0));
}

zdMatrix44 gcoGameActor::getWorldMatrix() const
{
    zdMatrix44 m;
    if (m_engineObject)
        m_engineObject->getWorldMatrix(&m(0, 0));
    return m;
}

zdVec3 gcoGameActor::getRotation() const
{
    float degrees[3] = {0.0f, 0.0f, 0.0f};
    if (m_engineObject)
        m_engineObject->getRotation(degrees);
    // Reads back in the range from 0 up to, but not including, 2*pi, while setRotation writes -180
    // to 180. An engine angle of -90 thus returns as 3*pi/2, about 4.712: the same direction, but
    // a different number to compare with.
    return toWrappedRadians(zdVec3(degrees[0], degrees[1], degrees[2]));
}

// Takes its range from getRotation, so an engine angle of -90 comes out as about 270.
zdVec3 gcoGameActor::getRotationDegrees() const { return getRotation() * CommonCore::kRadiansToDegrees; }

void gcoGameActor::setRotationDegrees(const zdVec3& degrees) { setRotation(degrees * CommonCore::kDegreesToRadians); }

// The axes are rows of the world matrix, so parents are taken into account, and dividing by the
// length removes the scale. A row of zeros, as from a zero scale, gives the zero vector instead of
// a direction.
zdVec3 gcoGameActor::getAxisX() const { return gameActorUnitOrZero(getWorldMatrix().getRowVec3(0)); }

zdVec3 gcoGameActor::getAxisY() const { return gameActorUnitOrZero(getWorldMatrix().getRowVec3(1)); }

zdVec3 gcoGameActor::getAxisZ() const { return gameActorUnitOrZero(getWorldMatrix().getRowVec3(2)); }

bool gcoGameActor::containsPoint(const zdVec3& point) const
{
    // The point is carried into the node's local space and compared there, so the box turns and
    // scales with the actor; its faces count as inside. With bounds of -30 to 30 and an unrotated,
    // unscaled node at x = 100, a point at x = 120 becomes 20 and passes, one at x = 140 becomes
    // 40 and fails.
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiSceneNode node = getSceneNode();
    if (!scene || !node)
        return false;
    float lo[3], hi[3];
    zdMatrix44 transform;
    if (!scene->getObjectBounds(node, lo, hi, &transform(0, 0)))
        return false;
    // A flat or degenerate transform gives no finite local point; the
    // comparisons below are then false.
    zdVec3 local = transform.inverse().transformPoint(point);
    const float p[3] = {local.x, local.y, local.z};
    for (int i = 0; i < 3; ++i)
        if (!(p[i] >= lo[i] && p[i] <= hi[i]))
            return false;
    return true;
}

void gcoGameActor::despawn()
{
    setEnabled(false);
    Zendel::zdiSceneService* scene = gameActorSceneService();
    // The id is read into a local before the host call, and setEnabled has already run, because
    // both need the actor alive.
    Zendel::zdiEngineId id = getEngineId();
    // The host may release and destroy this actor along with its object:
    // nothing of it is touched afterwards.
    if (scene && id)
        scene->destroyObject(id);
}

bool gcoGameActor::setEngineName(const char* name)
{
    Zendel::zdiParameterService* parameters = parameterService();
    if (!parameters || !m_engineObject || !name)
        return false;
    // The host has to accept the name before the label follows; on refusal both stay as they were.
    if (!parameters->setString(getEngineId(), "Name", name, static_cast<uint32_t>(std::strlen(name))))
        return false;
    CommonCore::zdString label;
    // Uses the name read back from the engine object, not the argument, so the label shows what
    // the host holds. If formatting fails the old label stays, and the result is still true
    // because the renaming itself succeeded. getOrCreateComponent builds its paths from this
    // label, so a new name changes where it looks.
    if (label.format("%s(%s)", gameActorOrEmpty(getName()), gameActorOrEmpty(getClassName())))
        m_label = std::move(label);
    return true;
}

bool gcoGameActor::setAssociatedObject(const char* name)
{
    // Null is passed on with length 0, as an empty text.
    return m_associatedObject.copy(name, name ? static_cast<uint32_t>(std::strlen(name)) : 0);
}

// --- components

gcoGameComponent* gcoGameActor::componentOf(Zendel::zdiEngineId id)
{
    // Follows engine id to component record to game object, and then checks the class. A step that
    // finds nothing ends in null, which is how the walks below skip engine components that have no
    // game component.
    Zendel::zdiSceneService* scene = gameActorSceneService();
    Zendel::zdiEngineComponent* record = scene ? scene->getComponentList(id) : nullptr;
    gcoGameObject* object = record ? record->getGameObject() : nullptr;
    return gcoInstanceAs<gcoGameComponent>(object);
}

// Calls step for each game component in the engine object's order; an id of 0 ends the walk, and
// an unbound actor has none.
template <typename Step> void gcoGameActor::forEachComponent(Step step) const
{
    if (!m_engineObject)
        return;
    Zendel::zdiEngineObject* engineObject = m_engineObject;
    Zendel::zdiEngineId id = engineObject->firstComponent();
    while (id != 0)
    {
        // The next id is fetched before the step runs, so a step may detach or destroy the
        // component it was given. It must not remove the following one, whose id is already held
        // here.
        Zendel::zdiEngineId following = engineObject->nextComponent(id);
        if (gcoGameComponent* component = componentOf(id))
            step(component);
        id = following;
    }
}

// Stops at the first match. The next id is read after match has run, so match must leave the
// component list as it is.
template <typename Match> gcoGameComponent* gcoGameActor::firstComponent(Match match) const
{
    if (!m_engineObject)
        return nullptr;
    Zendel::zdiEngineObject* engineObject = m_engineObject;
    for (Zendel::zdiEngineId id = engineObject->firstComponent(); id != 0; id = engineObject->nextComponent(id))
        if (gcoGameComponent* component = componentOf(id); component && match(component))
            return component;
    return nullptr;
}

gcoGameComponent* gcoGameActor::findComponentByName(const char* name) const
{
    if (!name)
        return nullptr;
    return firstComponent(
        [name](const gcoGameComponent* component)
        {
            const char* className = component->getClassName();
            // Compares the exact class name, case included, so an instance of a derived class is
            // not found under its base's name. findComponent, which asks isKindOf, does find it.
            return className && std::strcmp(className, name) == 0;
        });
}

gcoGameComponent* gcoGameActor::findComponent(const gcoGameObjectDefinition* definition) const
{
    if (!definition)
        return nullptr;
    return firstComponent([definition](const gcoGameComponent* component) { return component->isKindOf(definition); });
}

bool gcoGameActor::collectComponentsByName(const char* name, CommonCore::zdVector<gcoGameComponent*>& out) const
{
    bool ok = true;
    if (!name)
        return true;
    forEachComponent(
        [&](gcoGameComponent* component)
        {
            const char* className = component->getClassName();
            // pushBack stands before "&& ok" so that it still runs after an earlier failure; the
            // other way round, one refused element would keep the rest out. Matches are appended
            // to what out already holds, and false means that at least one is missing.
            if (className && std::strcmp(className, name) == 0)
                ok = out.pushBack(component) && ok;
        });
    return ok;
}

bool gcoGameActor::collectComponentsOfClass(const gcoGameObjectDefinition* definition,
                                            CommonCore::zdVector<gcoGameComponent*>& out) const
{
    bool ok = true;
    if (!definition)
        return true;
    forEachComponent(
        [&](gcoGameComponent* component)
        {
            if (component->isKindOf(definition))
                ok = out.pushBack(component) && ok;
        });
    return ok;
}

// Returns the component of that class name, making it when there is none or when forceNew is set.
// savable applies to a newly made component; a found one keeps its own setting.
gcoGameComponent* gcoGameActor::getOrCreateComponent(const char* name, bool savable, bool forceNew)
{
    if (!name)
        return nullptr;
    if (!forceNew)
    {
        if (gcoGameComponent* existing = findComponentByName(name))
        {
            // A component found on the engine object may have no owner, since release clears it,
            // so ownership is set again here.
            existing->setOwner(this);
            return existing;
        }
    }
    Zendel::zdiSceneService* scene = gameActorSceneService();
    if (!scene || !m_engineObject)
        return nullptr;
    CommonCore::zdString path;
    // For component "Light" on an actor labelled "Gate(GameActor)" the path is
    // "Light_(Gate(GameActor))". The scene must already know an object at this path: if not, the
    // id is 0 and null is returned without a report.
    if (!path.format("%s_(%s)", name, gameActorOrEmpty(m_label.c_str())))
    {
        reportRefusedPart("ZendelGame::gcoGameActor::getOrCreateComponent", "component", name, m_label.c_str());
        return nullptr;
    }
    Zendel::zdiEngineId id = scene->findObjectByPath(getHandle(), path.c_str());
    if (id == 0)
        return nullptr;
    gcoGameComponent* component = gcoGameComponent::createByName(name, id);
    if (!component)
    {
        // A class the registry can make failed only for want of memory.
        const gcoGameObjectDefinition* definition = gcoGameObjectDefinition::findByName(name);
        // These tests single out a known component class with a factory, where the failure is
        // reported. An unknown name, or a class that is no component, returns null quietly.
        if (definition && definition->hasArgFactory() && definition->isKindOf(&gcoGameComponent::s_classDefinition))
            reportRefusedPart("ZendelGame::gcoGameActor::getOrCreateComponent", "component", name, m_label.c_str());
        return nullptr;
    }
    if (!m_engineObject->attachComponent(component->getEngineComponent()))
    {
        // Refused: the new component would belong to nobody.
        component->destroy(kDestroyFree);
        return nullptr;
    }
    // Set after the engine object has accepted the component, so a refused one never names this
    // actor as its owner.
    component->setOwner(this);
    component->setSavable(savable);
    return component;
}

void gcoGameActor::destroyComponent(gcoGameComponent* component)
{
    Zendel::zdiSceneService* scene = gameActorSceneService();
    if (!component || !scene)
        return;
    // The id is saved first and the component is not touched again. Detaching comes before
    // destruction, so that the engine object does not go on listing an id that is gone.
    Zendel::zdiEngineId id = component->getEngineComponent();
    if (m_engineObject)
        m_engineObject->detachComponent(id);
    if (id)
        scene->destroyObject(id);
}

// --- observers

bool gcoGameActor::addObserver(gcoGameActorObserver* observer)
{
    // Takes a node from the spare list when there is one, so room made by reserveObservers is used
    // here; false means that no node could be had.
    return m_observers.pushBackReusing(observer, m_spareObservers) != nullptr;
}

// count is the total wanted, not an addition: with 3 observers registered, a count of 8 asks for 5
// spare nodes.
bool gcoGameActor::reserveObservers(int32_t count)
{
    // Room made once (a character's at its set-up) serves every later ask
    // of the same size, however many observers hold a node meanwhile.
    return CommonCore::zdList<gcoGameActorObserver*>::reserveSpares(m_spareObservers, count - m_observers.getCount());
}

void gcoGameActor::removeObserver(gcoGameActorObserver* observer)
{
    // The freed node moves to the spare list instead of being released, so a later addObserver can
    // use it again.
    m_observers.removeInto(m_observers.find(observer), m_spareObservers);
}

// --- angle conversions

float gcoGameActor::toWrappedRadians(float degrees)
{
    // fmod keeps the sign of its input, hence the correction below: -90 degrees gives -pi/2 and
    // becomes 3*pi/2, while 450 gives pi/2 directly.
    float radians = std::fmod(degrees * CommonCore::kDegreesToRadians, CommonCore::kTwoPi);
    if (radians < 0.0f)
        radians += CommonCore::kTwoPi;
    // A tiny negative angle rounds up to a whole turn.
    if (radians >= CommonCore::kTwoPi)
        radians = 0.0f;
    return radians;
}

zdVec3 gcoGameActor::toWrappedRadians(const zdVec3& degrees)
{
    return {toWrappedRadians(degrees.x), toWrappedRadians(degrees.y), toWrappedRadians(degrees.z)};
}

float gcoGameActor::toWrappedDegrees(float radians)
{
    // Two steps bring the remainder into range: -270 becomes 90 through the first, 270 becomes -90
    // through the second, and exactly 180 stays. A tiny negative angle that rounds up to 360 in
    // the first step is brought to 0 by the second.
    float degrees = std::fmod(radians * 180.0f / CommonCore::kPi, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    if (degrees > 180.0f)
        degrees -= 360.0f;
    return degrees;
}

zdVec3 gcoGameActor::toWrappedDegrees(const zdVec3& radians)
{
    return {toWrappedDegrees(radians.x), toWrappedDegrees(radians.y), toWrappedDegrees(radians.z)};
}
} // namespace ZendelGame
