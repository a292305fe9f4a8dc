/*
 * Carries out the streaming operations by passing them to the host's resource service, which is
 * looked up anew for each call. The item itself and the streaming handle of its owner's engine
 * object identify it there. Resource handles are returned on destruction, and collectActorItems
 * takes in an actor's items as sub-items.
 */
#include "Game/GameCore/gcoStreamingItem.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
Zendel::zdiResourceService* gcoStreamingItem::service()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}

gcoStreamingItem::~gcoStreamingItem()
{
    // Virtual calls in a destructor do not reach subclasses, and the qualified name makes that
    // plain.
    for (uint32_t handle : m_handles)
        gcoStreamingItem::releaseResource(handle);
    m_handles.clear();
}

void gcoStreamingItem::setActive(bool active)
{
    if (active == m_active)
        return;
    // The value is stored even when no host is there to be told.
    m_active = active;
    if (Zendel::zdiResourceService* resources = service())
        resources->setItemActive(this, getOwnerHandle());
}

int32_t gcoStreamingItem::getLoadState()
{
    Zendel::zdiResourceService* resources = service();
    return resources ? resources->getItemState(this, getOwnerHandle()) : Zendel::zdiItemUnloaded;
}

uint32_t gcoStreamingItem::requestResource(const char* name)
{
    Zendel::zdiResourceService* resources = service();
    return resources ? resources->requestResource(name) : 0;
}

void gcoStreamingItem::releaseResource(uint32_t handle)
{
    if (handle == 0)
        return;
    if (Zendel::zdiResourceService* resources = service())
        resources->releaseHandle(handle);
}

void gcoStreamingItem::requestLoad()
{
    Zendel::zdiHandle handle = getOwnerHandle();
    if (handle == 0)
        return;
    if (Zendel::zdiResourceService* resources = service())
        resources->loadItem(this, handle);
}

Zendel::zdiHandle* gcoStreamingItem::getOwnerHandle(Zendel::zdiHandle* out)
{
    if (out)
        *out = getOwnerHandle();
    return out;
}

// Relies on a pure virtual method, so it must not be called from this class's constructor or
// destructor.
Zendel::zdiHandle gcoStreamingItem::getOwnerHandle()
{
    Zendel::zdiEngineObject* owner = getOwnerEngineObject();
    return owner ? owner->getStreamingHandle() : 0;
}

bool gcoStreamingItem::collectActorItems(gcoGameActor* actor)
{
    if (!actor)
        return true;
    gcoGameActor::StreamingItemArray list;
    gcoGameActor::StreamingItemArray items;
    actor->collectStreamingItems(list, items);
    // Both arrays in one step, so that a refusal leaves the sub-items as they were.
    ItemArray both;
    // With 3 and 2 items, room for 5 is made at once and the pushes below stay within it. If the
    // call answers false for a total of 0, there was nothing to add and the result is still
    // success.
    if (!both.setCapacity(list.getCount() + items.getCount()))
        return list.getCount() + items.getCount() == 0;
    for (CommonCore::zdStreamingItem* item : list)
        both.pushBack(item);
    for (CommonCore::zdStreamingItem* item : items)
        both.pushBack(item);
    return addSubItems(both);
}
} // namespace ZendelGame
