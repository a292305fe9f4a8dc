#pragma once
// gcoStreamingItem: a streaming item that talks to the host's resource
// service. The item is known to the host by itself and its owner engine
// object's streaming handle (0 without owner); subclasses say who the owner
// is. Every handle still held is given back when the item is destroyed.

#include "Common/CommonCore/zdStreamingItem.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiEngineObject;
class zdiResourceService;
} // namespace Zendel

namespace ZendelGame
{
class gcoGameActor;

class gcoStreamingItem : public CommonCore::zdStreamingItem
{
public:
    // --- streaming-item operations, through the host's resource service.
    // Without a valid host: requests answer 0, releases and reports do nothing,
    // the load state is zdiItemUnloaded.
    // Stores a changed value and reports it with setItemActive; nothing when unchanged.
    void setActive(bool active) override;
    int32_t getLoadState() override;
    uint32_t requestResource(const char* name) override;
    // Handle 0 stands for nothing requested and is not given to the host.
    void releaseResource(uint32_t handle) override;

    // --- added virtual operation
    // The engine object whose streaming handle identifies the item, or null.
    virtual Zendel::zdiEngineObject* getOwnerEngineObject() = 0;

    // Asks the host to load the item; nothing unless the owner engine object
    // has a streaming handle.
    void requestLoad();
    // The owner's streaming handle into out (0 without owner); answers out.
    Zendel::zdiHandle* getOwnerHandle(Zendel::zdiHandle* out);
    Zendel::zdiHandle getOwnerHandle();
    // Appends the actor's streaming items (gcoGameActor::collectStreamingItems,
    // both arrays, in that order) to the sub-items. Nothing for a null actor;
    // false, and the sub-items unchanged, when the host refuses memory.
    bool collectActorItems(gcoGameActor* actor);

protected:
    gcoStreamingItem() = default;
    // Gives every handle back, then the streaming-item part.
    ~gcoStreamingItem() override;

private:
    static Zendel::zdiResourceService* service();
};
} // namespace ZendelGame
