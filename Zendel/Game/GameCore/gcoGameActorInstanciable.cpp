#include "Game/GameCore/gcoGameActorInstanciable.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameLibrary/gliGameActor.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameActorInstanciable::s_classDefinition;

const char* gcoGameActorInstanciable::getRegisteredName() { return "GameActorInstanciable"; }

[[maybe_unused]] static const bool s_gameActorInstanciableRegistered =
    gcoGameActorInstanciable::s_classDefinition.initWithArgFactory(
        &gcoGameActor::s_classDefinition, sizeof(gcoGameActorInstanciable),
        &gcoGameActorInstanciable::getRegisteredName, &gcoGameActorInstanciable::createWithArg);

gcoGameObject* gcoGameActorInstanciable::createWithArg(uintptr_t handle)
{
    constexpr uint32_t kFactoryLine = 16;
    return createAroundHandle<gcoGameActorInstanciable>(handle, "GameCore\\gcoGameActorInstanciable.h", kFactoryLine);
}

gcoGameActorInstanciable::~gcoGameActorInstanciable() { m_definition.release(); }

bool gcoGameActorInstanciable::copyInto(gcoGameObject* target) const
{
    if (!gcoGameActor::copyInto(target))
        return false;
    if (gcoGameActorInstanciable* other = gcoInstanceAs<gcoGameActorInstanciable>(target))
        other->m_definition.assign(m_definition);
    return true;
}

bool gcoGameActorInstanciable::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "GameActorInstanciable");
    return gcoGameActor::serialize(archive);
}

void gcoGameActorInstanciable::onGameEvent(const gcoGameEvent* event)
{
    gcoGameActor::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::LIBRARY)
        return;
    if (event->code == 0)
    {
        m_definition.toName();
        setEnabled(false);
        destroyComponents();
    }
    else if (event->code == 1)
    {
        m_definition.resolve();
        initComponents();
        applyLibraryToComponents();
        setEnabled(true);
    }
}

void gcoGameActorInstanciable::initComponents()
{
    gcoGameActor::initComponents();
    bool placed = false;
    if (m_definition.getState() == gliLibraryItem::EMPTY)
    {
        // A placed actor: its engine object names the definition.
        Zendel::zdiParameterService* parameters =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
        char name[256];
        if (parameters && getEngineObject() &&
            parameters->getString(getEngineId(), kDefinitionParameter, name, sizeof(name)) && name[0] &&
            m_definition.setName(name))
        {
            m_definition.resolve();
            placed = m_definition.isElement();
        }
    }
    const gliGameActor* definition = m_definition.getElement();
    if (!definition)
        return;
    gliGameComponentClassNameHelper* names = gliGameComponentClassNameHelper::getInstance();
    if (!names)
        return;
    const int32_t first = m_components.getCount();
    const uint32_t count = definition->gameComponents.getCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        const gliGameComponent* componentDefinition = definition->gameComponents.at(i);
        if (!componentDefinition)
            continue;
        const char* className = names->getComponentClassName(componentDefinition);
        if (!className || !className[0])
            continue;
        gcoGameComponent* component = getOrCreateComponent(className, false, true);
        if (!component)
            continue;
        component->setLibraryElement(componentDefinition);
        component->rebuild();
        // setEnabled reaches only the components an actor has at the time:
        // one made for an actor already enabled (a placed actor reads its
        // design, which enables it, before it makes its components; a
        // spawned copy is enabled as its model was) would stay disabled,
        // and a disabled component is never updated.
        if (isEnabled())
            component->setEnabled(true);
        m_components.pushBack(component);
    }
    // A spawned actor is configured by its spawner and a reloaded one by the
    // reload; a placed one has only itself to do it.
    if (placed)
        for (int32_t i = first; i < m_components.getCount(); ++i)
            m_components[i]->applyLibraryElement();
}

void gcoGameActorInstanciable::registerStreamingResources()
{
    gcoGameActor::registerStreamingResources();
    for (int32_t i = 0; i < m_components.getCount(); ++i)
        if (auto* trigger = gcoInstanceAs<gcoDynamicTrigger>(m_components[i]))
            trigger->loadResources();
}

void gcoGameActorInstanciable::collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items)
{
    gcoGameActor::collectStreamingItems(list, items);
    for (int32_t i = 0; i < m_components.getCount(); ++i)
        if (auto* trigger = gcoInstanceAs<gcoDynamicTrigger>(m_components[i]))
            trigger->collectStreamingItems(list, items);
}

void gcoGameActorInstanciable::setLibraryItem(const gliGameActor* definition)
{
    m_definition.release();
    if (definition)
        m_definition.setElement(definition);
}

void gcoGameActorInstanciable::applyLibraryToComponents()
{
    for (int32_t i = 0; i < m_components.getCount(); ++i)
        m_components[i]->applyLibraryElement();
}

void gcoGameActorInstanciable::destroyComponents()
{
    // In array order; the engine releases the game component bound to each
    // object it destroys, so only the pointers are dropped here.
    for (int32_t i = 0; i < m_components.getCount(); ++i)
        destroyComponent(m_components[i]);
    m_components.clear();
}
} // namespace ZendelGame
