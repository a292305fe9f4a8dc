/*
 * Keeps a game component tied to two things: the host's component record and the actor that owns
 * it. The record is looked up by id on each use instead of being cached, and it points back at the
 * component while the two are bound. Attaching to an engine actor resolves the handle to a game
 * actor and goes through setOwner, which moves the component between instance lists and calls
 * onDetach and onAttach around the change. Many of the virtual operations are empty here and exist
 * for subclasses.
 */
#include "Game/GameCore/gcoGameComponent.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameComponent::s_classDefinition;
bool gcoGameComponent::s_debugDisplay = false;

const char* gcoGameComponent::getRegisteredName() { return "GameComponent"; }

[[maybe_unused]] static const bool s_gameComponentRegistered = gcoGameComponent::s_classDefinition.initAbstract(
    &gcoGameLevelObject::s_classDefinition, sizeof(gcoGameComponent), &gcoGameComponent::getRegisteredName);

namespace
{
Zendel::zdiEngineComponent* engineRecord(Zendel::zdiEngineId id)
{
    // Id 0 means unbound and is answered without asking the host.
    if (id == 0)
        return nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    return scene ? scene->getComponentList(id) : nullptr;
}
} // namespace

gcoGameComponent::gcoGameComponent(Zendel::zdiEngineId engineComponent) { setEngineComponent(engineComponent); }

// Binding to 0 performs only the release half of setEngineComponent, as 0 has no record to bind.
gcoGameComponent::~gcoGameComponent() { setEngineComponent(0); }

void gcoGameComponent::setEngineComponent(Zendel::zdiEngineId id)
{
    // The old record is cleared only while it still points here, since another component may have
    // bound itself to it meanwhile. Going from id 7 to 9 clears record 7 if it is ours, stores 9,
    // then makes record 9 point here.
    if (Zendel::zdiEngineComponent* old = engineRecord(m_engineComponent))
        if (old->getGameObject() == this)
            old->setGameObject(nullptr);
    // The id is kept even when the host has no record for it; the lookups then answer null, and no
    // back pointer is set.
    m_engineComponent = id;
    if (Zendel::zdiEngineComponent* record = engineRecord(id))
        record->setGameObject(this);
}

Zendel::zdiEngineComponent* gcoGameComponent::getEngineRecord() const { return engineRecord(m_engineComponent); }

gcoGameComponent* gcoGameComponent::createByName(const char* name, Zendel::zdiEngineId id)
{
    gcoGameObject* created = gcoGameObjectDefinition::createByNameWithArg(name, id);
    // A null result skips this test and passes through the cast below as null.
    if (created && !created->isKindOf(&s_classDefinition))
    {
        // A name of some other kind of class: not ours to keep.
        created->destroy(kDestroyFree);
        return nullptr;
    }
    return static_cast<gcoGameComponent*>(created);
}

bool gcoGameComponent::isDebugDisplayEnabled() const
{
    return s_debugDisplay || gcoGameLevelObject::isDebugDisplayEnabled();
}

void gcoGameComponent::setOwner(gcoGameObject* owner)
{
    // Called while m_owner is still the old owner, so subclasses can undo what they set up with
    // it; onAttach at the end already sees the new one.
    onDetach();
    if (m_owner)
        unlinkInstance();
    m_owner = owner;
    if (owner && owner->isKindOf(&gcoGameLevelObject::s_classDefinition))
    {
        // The list comes from the owner's world, not from getWorld(), which asks the engine
        // record. An owner that is no level object, or has no world, is still stored, but the
        // component joins no list.
        Zendel::zdiWorld* world = static_cast<gcoGameLevelObject*>(owner)->getWorld();
        if (world)
            gcoGameObjectDefinition::linkInstance(getInstanceNode(), getClassDefinition(),
                                                  static_cast<gcoInstanceBucket*>(world->getInstanceListTable()));
    }
    onAttach();
}

Zendel::zdiHandle* gcoGameComponent::getEngineHandle(Zendel::zdiHandle* out) const
{
    Zendel::zdiEngineComponent* record = getEngineRecord();
    *out = record ? record->getHandle() : 0;
    return out;
}

Zendel::zdiWorld* gcoGameComponent::getWorld() const
{
    Zendel::zdiEngineComponent* record = getEngineRecord();
    return record ? record->getWorld() : nullptr;
}

void gcoGameComponent::onGameEvent(const gcoGameEvent*) {}

void gcoGameComponent::setSavable(bool savable)
{
    if (Zendel::zdiEngineComponent* record = getEngineRecord())
        record->setSavable(savable);
}

void gcoGameComponent::onDetach() {}

void gcoGameComponent::onAttach() {}

void gcoGameComponent::attachToEngineActor(Zendel::zdiHandle handle, uintptr_t)
{
    if (handle == 0)
    {
        // Disabled first, while the owner is still set, because setOwner(nullptr) drops it.
        setEnabled(false);
        setOwner(nullptr);
        return;
    }
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = scene ? scene->getObjectLink(handle) : nullptr;
    gcoGameObject* bound = object ? object->getGameObject() : nullptr;
    if (!bound || !bound->isKindOf(&gcoGameActor::s_classDefinition))
    {
        // Unlike handle 0, this case leaves the enabled state as it was.
        setOwner(nullptr);
        return;
    }
    gcoGameActor* actor = static_cast<gcoGameActor*>(bound);
    setOwner(actor);
    // The owner's state is copied in one direction only: a disabled actor does not disable a
    // component that is already enabled.
    if (actor->isEnabled())
        setEnabled(true);
}

bool gcoGameComponent::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "GameComponent");
    return gcoGameLevelObject::serialize(archive);
}

void gcoGameComponent::placeAtNode(Zendel::zdiSceneNode) {}

void gcoGameComponent::collectResources(CommonCore::zdResourceHandler&) {}

bool gcoGameComponent::resetState() { return true; }

void gcoGameComponent::refreshEnabled(bool enabled)
{
    if (isEnabled())
        applyEnabled(enabled);
}

void gcoGameComponent::rebuild() {}

void gcoGameComponent::setLibraryElement(const gliGameComponent* element) { m_libraryElement = element; }

void gcoGameComponent::applyLibraryElement() {}

const char* gcoGameComponent::getEngineName() const
{
    Zendel::zdiEngineComponent* record = getEngineRecord();
    return record ? record->getName() : nullptr;
}

void gcoGameComponent::setEngineName(const char* name)
{
    // The rename goes by id through the parameter service, so the record serves only to confirm
    // that the host knows the component.
    if (!getEngineRecord() || !name)
        return;
    if (Zendel::zdiParameterService* parameters =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService))
        parameters->setString(m_engineComponent, "Name", name, static_cast<uint32_t>(std::strlen(name)));
}
} // namespace ZendelGame
