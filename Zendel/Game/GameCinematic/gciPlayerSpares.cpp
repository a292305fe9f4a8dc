/*
 * Holds memory for reuse: blocks of destroyed objects, and the storage of strings, lists,
 * processor sets and observer nodes. The reserve methods and allowClass set the limits and fill
 * the stock; take and the lend methods hand it out, and the keep methods take it back while there
 * is room. One pool at a time can be named by serveActors, and the static methods then work on
 * that pool, or do nothing without one. What is lent leaves the pool and belongs to the borrower
 * until it is given back.
 */
#include "Game/GameCinematic/gciPlayerSpares.h"

#include "Common/CommonCore/zdVectorRoom.h"
#include "Game/GameCinematic/gciTrackPostProcessor.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
gciPlayerSpares* gciPlayerSpares::s_actorSpares = nullptr;

gciPlayerSpares::~gciPlayerSpares()
{
    // Without this the static methods would go on using a destroyed pool. If another pool has
    // taken over since, it stays in place.
    if (s_actorSpares == this)
        s_actorSpares = nullptr;
    // The objects in these blocks were already destroyed by destroyKeeping, so only the memory is
    // left to free.
    for (const Block& kept : m_blocks)
        CommonCore::classFree(kept.block);
}

bool gciPlayerSpares::reserve(int32_t blocks) { return m_blocks.reserve(blocks); }

bool gciPlayerSpares::allowClass(const gcoGameObjectDefinition* objectClass, int32_t most)
{
    // Entries fill from the front, so a known class is met before the first empty entry. The limit
    // only rises: 2, then 5, then 3 leaves 5. False means that the table is full.
    for (Allowed& allowed : m_allowed)
        if (allowed.objectClass == objectClass || !allowed.objectClass)
        {
            allowed.objectClass = objectClass;
            if (allowed.most < most)
                allowed.most = most;
            return true;
        }
    return false;
}

int32_t gciPlayerSpares::mostOf(const gcoGameObjectDefinition* objectClass) const
{
    for (const Allowed& allowed : m_allowed)
        if (allowed.objectClass == objectClass)
            return allowed.most;
    return 0;
}

int32_t gciPlayerSpares::countOf(const gcoGameObjectDefinition* objectClass) const
{
    int32_t count = 0;
    for (const Block& kept : m_blocks)
        if (kept.objectClass == objectClass)
            ++count;
    return count;
}

void* gciPlayerSpares::take(const gcoGameObjectDefinition* objectClass)
{
    for (int32_t i = m_blocks.getCount() - 1; i >= 0; --i)
    {
        // Only the exact class matches, since a derived class may need a larger block. The caller
        // gets bare memory and has to construct the object in it.
        if (m_blocks[i].objectClass != objectClass)
            continue;
        void* block = m_blocks[i].block;
        m_blocks.removeAt(i);
        return block;
    }
    return nullptr;
}

bool gciPlayerSpares::hasRoomFor(const gcoGameObjectDefinition* objectClass) const
{
    // The first test means that pushBack never has to grow the list; the second holds each class
    // to its own limit, which is 0 for a class never allowed.
    return m_blocks.getCount() < m_blocks.getCapacity() && countOf(objectClass) < mostOf(objectClass);
}

void gciPlayerSpares::keep(gcoGameObject* object)
{
    // The object is gone afterwards either way: its block is kept, or destroy frees it too.
    if (object && !destroyKeeping(object))
        object->destroy(gcoGameObject::kDestroyFree);
}

bool gciPlayerSpares::destroyKeeping(gcoGameObject* object)
{
    if (!object)
        return false;
    Block kept;
    // Read now, because the object cannot be asked for its class once it is destroyed.
    kept.objectClass = object->getClassDefinition();
    kept.block = object;
    // False leaves the object alive and untouched, so the caller still has to destroy it.
    if (!hasRoomFor(kept.objectClass))
        return false;
    // Without kDestroyFree the memory outlives the object; the code below stores or frees it.
    object->destroy(0);
    // A player's destruction destroys the actors it made, which may have
    // taken the last room.
    if (hasRoomFor(kept.objectClass))
        m_blocks.pushBack(kept);
    else
        CommonCore::classFree(object);
    return true;
}

void gciPlayerSpares::serveActors() { s_actorSpares = this; }

void* gciPlayerSpares::takeActorBlock(const gcoGameObjectDefinition* objectClass)
{
    return s_actorSpares ? s_actorSpares->take(objectClass) : nullptr;
}

bool gciPlayerSpares::destroyKeepingActor(gcoGameObject* object)
{
    // As with destroyKeeping, false means that the object still lives, here also when no pool is
    // serving.
    return s_actorSpares && s_actorSpares->destroyKeeping(object);
}

void gciPlayerSpares::lendActorNameRoom(CommonCore::zdString& name)
{
    if (s_actorSpares)
        s_actorSpares->lendNameRoom(name);
}

void gciPlayerSpares::keepActorNameRoom(CommonCore::zdString& name)
{
    if (s_actorSpares)
        s_actorSpares->keepNameRoom(name);
}

bool gciPlayerSpares::reserveObserverNodes(int32_t count)
{
    // The largest count asked for so far is also the limit up to which keepActorObserverNodes
    // takes nodes back.
    if (m_observerNodeRoom < count)
        m_observerNodeRoom = count;
    return ObserverList::reserveSpares(m_observerNodes, count);
}

void gciPlayerSpares::lendActorObserverNode(ObserverList& spareNodes)
{
    if (s_actorSpares && !s_actorSpares->m_observerNodes.isEmpty())
        s_actorSpares->m_observerNodes.removeInto(s_actorSpares->m_observerNodes.getHead(), spareNodes);
}

void gciPlayerSpares::keepActorObserverNodes(ObserverList& spareNodes)
{
    if (!s_actorSpares)
        return;
    ObserverList& kept = s_actorSpares->m_observerNodes;
    // With room for 4, 3 kept and 2 offered, one node moves and the other stays in the caller's
    // list.
    for (int32_t count = kept.getCount(); count < s_actorSpares->m_observerNodeRoom && !spareNodes.isEmpty(); ++count)
        spareNodes.removeInto(spareNodes.getHead(), kept);
}

bool gciPlayerSpares::reserveRooms(int32_t processors, int32_t bindings, int32_t contexts)
{
    bool done = true;
    // The call stands before "&& done" so that one failure does not keep the other rooms from
    // being reserved. Rooms that already have storage are skipped.
    for (gciTrackPostProcessorSet& room : m_setRooms)
        if (!room.hasRoom())
            done = room.reserve(processors, bindings) && done;
    for (ContextList& room : m_contextRooms)
        if (room.getCapacity() == 0)
            done = room.reserve(contexts) && done;
    return done;
}

void gciPlayerSpares::keepPostProcessors(gciTrackPostProcessorSet& set)
{
    // The processors are given up first, each to be kept as a block or freed; only then is the
    // set's own storage offered to the rooms.
    set.releaseEach([this](gciTrackPostProcessor* processor) { keep(processor); });
    CommonCore::keepRoom(m_setRooms, set);
}

void gciPlayerSpares::lendPostProcessorRoom(gciTrackPostProcessorSet& set) { CommonCore::lendRoom(m_setRooms, set); }

void gciPlayerSpares::keepContextRoom(ContextList& list) { CommonCore::keepVectorRoom(m_contextRooms, list); }

void gciPlayerSpares::lendContextRoom(ContextList& list) { CommonCore::lendVectorRoom(m_contextRooms, list); }

bool gciPlayerSpares::reserveBindingRooms(int32_t bound, int32_t created, uint32_t nameRoom)
{
    bool done = true;
    for (BindingRoom& room : m_bindingRooms)
        done = room.bound.reserve(bound) && room.names.reserve(created) && room.created.reserve(created) && done;
    // A design name and a unique name for each instance of both rooms.
    return reserveNameRooms(created * 2 * kRoomCount, nameRoom) && done;
}

bool gciPlayerSpares::reserveNameRooms(int32_t names, uint32_t nameRoom)
{
    if (m_nameRoomSize < nameRoom + 1)
        m_nameRoomSize = nameRoom + 1;
    if (!m_nameRooms.reserve(names))
        return false;
    // Adds only what is missing: 5 names in stock and 12 wanted makes 7 new ones. After a failure
    // the names already added stay.
    while (m_nameRooms.getCount() < names)
    {
        CommonCore::zdString name;
        if (!name.reserve(m_nameRoomSize))
            return false;
        m_nameRooms.pushBack(std::move(name));
    }
    return true;
}

bool gciPlayerSpares::reserveListRooms(int32_t rooms, int32_t capacity)
{
    // Remembered because keepServedRoom passes it on when a list comes back.
    if (m_listRoomCapacity < capacity)
        m_listRoomCapacity = capacity;
    bool done = CommonCore::reserveVectorRooms(m_handleRooms, rooms, m_listRoomCapacity);
    done = CommonCore::reserveVectorRooms(m_objectRooms, rooms, m_listRoomCapacity) && done;
    done = CommonCore::reserveVectorRooms(m_trackRooms, rooms, m_listRoomCapacity) && done;
    return CommonCore::reserveVectorRooms(m_keyRooms, rooms, m_listRoomCapacity) && done;
}

template <typename T> void gciPlayerSpares::lendServedRoom(CommonCore::zdVector<T*>& list)
{
    // The list's element type selects which group of rooms is used.
    if (s_actorSpares)
        CommonCore::lendVectorRoom(s_actorSpares->roomsFor(list), list);
}

template <typename T> void gciPlayerSpares::keepServedRoom(CommonCore::zdVector<T*>& list)
{
    if (s_actorSpares)
        CommonCore::keepVectorRoom(s_actorSpares->roomsFor(list), list, s_actorSpares->m_listRoomCapacity);
}

// The template bodies are visible only in this file, so other files can link to just the types
// listed here. A further element type needs both a lend and a keep line.
template void gciPlayerSpares::lendServedRoom(CommonCore::zdVector<gciHandleInfo*>&);
template void gciPlayerSpares::lendServedRoom(CommonCore::zdVector<gciAnimatedObj*>&);
template void gciPlayerSpares::lendServedRoom(CommonCore::zdVector<gciTrack*>&);
template void gciPlayerSpares::lendServedRoom(CommonCore::zdVector<gciKey*>&);
template void gciPlayerSpares::keepServedRoom(CommonCore::zdVector<gciHandleInfo*>&);
template void gciPlayerSpares::keepServedRoom(CommonCore::zdVector<gciAnimatedObj*>&);
template void gciPlayerSpares::keepServedRoom(CommonCore::zdVector<gciTrack*>&);
template void gciPlayerSpares::keepServedRoom(CommonCore::zdVector<gciKey*>&);

void gciPlayerSpares::lendNameRoom(CommonCore::zdString& name)
{
    // A string that already has a buffer keeps it; only one without a buffer borrows.
    if (name.getBufsize() != 0 || m_nameRooms.isEmpty())
        return;
    name = std::move(m_nameRooms[m_nameRooms.getCount() - 1]);
    m_nameRooms.removeAt(m_nameRooms.getCount() - 1);
}

void gciPlayerSpares::keepNameRoom(CommonCore::zdString& name)
{
    // Refused strings stay with the caller unchanged. Requiring the full size means a borrower
    // never gets a buffer shorter than the reserved size, and the capacity test keeps pushBack
    // from growing the list.
    if (name.getBufsize() == 0 || name.getBufsize() < m_nameRoomSize ||
        m_nameRooms.getCount() >= m_nameRooms.getCapacity())
        return;
    name.clear();
    m_nameRooms.pushBack(std::move(name));
}

namespace
{
// A player's three binding lists, seen as one room.
struct BindingLists
{
    // References, so that a swap reaches the player's own lists and not copies of them.
    gciPlayerSpares::BoundList& bound;
    gciPlayerSpares::NameList& names;
    gciPlayerSpares::HandleList& created;
};

// The three lists go and come together: a room holds room while any has
// capacity.
constexpr auto holdsBindingRoom = [](const auto& lists)
{ return lists.bound.getCapacity() != 0 || lists.names.getCapacity() != 0 || lists.created.getCapacity() != 0; };
// Swapping moves the storage without copying elements, and whatever the other side held comes back
// in exchange.
constexpr auto exchangeBindingRoom = [](auto& room, auto& lists)
{
    std::swap(room.bound, lists.bound);
    std::swap(room.names, lists.names);
    std::swap(room.created, lists.created);
};
} // namespace

void gciPlayerSpares::lendBindingRoom(BoundList& bound, NameList& names, HandleList& created)
{
    BindingLists lists{bound, names, created};
    CommonCore::lendRoomWith(m_bindingRooms, lists, holdsBindingRoom, exchangeBindingRoom);
}

void gciPlayerSpares::keepBindingRoom(BoundList& bound, NameList& names, HandleList& created)
{
    // Only emptied, and only lists that had the bound list's room.
    if (!bound.isEmpty() || !names.isEmpty() || !created.isEmpty() || bound.getCapacity() == 0)
        return;
    BindingLists lists{bound, names, created};
    CommonCore::keepRoomWith(m_bindingRooms, lists, holdsBindingRoom, exchangeBindingRoom);
}
} // namespace ZendelGame
