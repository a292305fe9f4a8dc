#pragma once
// gcoGarbageManager: releases objects that are not level objects (cutscene
// tracks, keys and similar editor-made objects). In the game the release is
// immediate; in the editor it waits until the host signals, with game event
// {2, 8}, that the objects may go, so that the editor can still refer to an
// object during the operation that released it.
//
// A singleton (registered name "gcoGarbageManager"; its class record names
// "GameObject" as base).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class gcoGarbageManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(gcoGarbageManager)

public:
    gcoGarbageManager() = default;
    // Flushes the queue and frees its storage.
    ~gcoGarbageManager() override;

    bool copyInto(gcoGameObject* target) const override;
    // Flushes on event {2, 8}; ignores every other event.
    void onGameEvent(const gcoGameEvent* event) override;

    // Releases an object: null and level objects are ignored (level objects
    // belong to the engine world); in the game the object is destroyed at
    // once, in the editor it is queued until the next flush.
    void release(gcoGameObject* object);
    // The manager's own release (as an object) stays reachable beside it.
    using gcoGameObject::release;
    // Takes a queued object back (an editor's undo re-inserts it); false
    // when it is not queued.
    bool reclaim(gcoGameObject* object);
    // Destroys every queued object in release order and empties the queue
    // (its storage is kept).
    void flush();

    int32_t getQueuedCount() const { return m_queue.getCount(); }

private:
    CommonCore::zdVector<gcoGameObject*> m_queue;
};
} // namespace ZendelGame
