#pragma once
// gciPlayerSpares: what cutscene players give back at the end of a playback
// or of a key's work and take at the next start, so that a cutscene started
// during play asks the host for nothing: blocks of the post-processors and
// key contexts they make, and the room of their post-processor sets and key
// context lists.
//
// A block is kept by the exact class of the object it held; keeping destroys
// the object, and the taker constructs a new one in the block (a kept object
// starts exactly as a new one). Only the classes made ready (makeReady) are
// kept, at most as many of each as were made ready, within the room
// reserved: anything else goes back to the host, so keeping never asks for
// memory. Whatever is kept is freed with the spares.

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdList.h"
#include "Common/CommonCore/zdVector.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciTrackPostProcessorSet.h"
#include "Interfaces/zdiSceneTypes.h"

#include <new>
#include <utility>

namespace ZendelGame
{
class gciAnimatedObj;
class gciHandleInfo;
class gciKey;
class gciKeyDynamicContext;
class gciTrack;
class gcoGameActorObserver;
class gcoGameObject;
class gcoGameObjectDefinition;

// A design name of an instance a player made and the unique name the scene
// gave it.
struct gciInstanceName
{
    CommonCore::zdString name;
    CommonCore::zdString uniqueName;
};

class gciPlayerSpares
{
public:
    using ContextList = CommonCore::zdVector<gciKeyDynamicContext*>;
    using BoundList = CommonCore::zdVector<gciBoundObject>;
    using NameList = CommonCore::zdVector<gciInstanceName>;
    using HandleList = CommonCore::zdVector<Zendel::zdiHandle>;

    gciPlayerSpares() = default;
    ~gciPlayerSpares();
    gciPlayerSpares(const gciPlayerSpares&) = delete;
    gciPlayerSpares& operator=(const gciPlayerSpares&) = delete;

    // Room for that many kept blocks; false when the host refuses it.
    bool reserve(int32_t blocks);
    // Makes objects of the class (from args) until `count` are kept, the
    // most of it kept from then on; false when the room or the host refuses.
    template <typename T, typename... Args>
    bool makeReady(int32_t count, const char* sourcePath, uint32_t line, const Args&... args)
    {
        if (!allowClass(&T::s_classDefinition, count))
            return false;
        while (countOf(&T::s_classDefinition) < count)
        {
            T* made = CommonCore::create<T>(sourcePath, line, args...);
            if (!made)
                return false;
            const int32_t before = getCount();
            keep(made);
            if (getCount() == before)
                return false;
        }
        return true;
    }
    // A new T in a kept block of its class, else in a new block.
    template <typename T, typename... Args> T* make(const char* sourcePath, uint32_t line, Args&&... args)
    {
        if (void* block = take(&T::s_classDefinition))
            return ::new (block) T(std::forward<Args>(args)...);
        return CommonCore::create<T>(sourcePath, line, std::forward<Args>(args)...);
    }
    // A kept block of exactly that class (the caller constructs in it), null
    // when none is kept.
    void* take(const gcoGameObjectDefinition* objectClass);
    // Destroys the object and keeps its block, or frees it.
    void keep(gcoGameObject* object);
    // Destroys the object of a kept class while a block of it may be kept,
    // keeping the block (freeing it when the destruction filled the room);
    // false, the object untouched, for any other object.
    bool destroyKeeping(gcoGameObject* object);

    // --- the actors made for each cutscene or dialogue (players, masters)
    // These spares lend their blocks to the actor factories and keep the
    // blocks of the actors the game destroys, until they go.
    void serveActors();
    // A kept block of the class from the spares serving actors, else null.
    static void* takeActorBlock(const gcoGameObjectDefinition* objectClass);
    // destroyKeeping by the spares serving actors; false without them.
    static bool destroyKeepingActor(gcoGameObject* object);
    // lendNameRoom and keepNameRoom by the spares serving actors (the labels
    // of the actors they serve, a master's anchor name); nothing without them.
    static void lendActorNameRoom(CommonCore::zdString& name);
    static void keepActorNameRoom(CommonCore::zdString& name);
    int32_t getCount() const { return m_blocks.getCount(); }
    int32_t countOf(const gcoGameObjectDefinition* objectClass) const;
    // Nodes of the observers of the players they serve (a dialogue player
    // observes its line's cutscene player): at least `count` kept.
    using ObserverList = CommonCore::zdList<gcoGameActorObserver*>;
    bool reserveObserverNodes(int32_t count);
    // A kept node moves to the actor's spare nodes; the actor's spare nodes
    // come back while fewer than the count reserved are kept (the rest stay
    // with the actor). Nothing without spares serving actors.
    static void lendActorObserverNode(ObserverList& spareNodes);
    static void keepActorObserverNodes(ObserverList& spareNodes);
    int32_t countObserverNodes() const { return m_observerNodes.getCount(); }

    // --- what a dialogue line's cutscene is built of, the first time the
    // line plays: its handles, animated object, tracks and keys are made in
    // kept blocks, its lists and the handles' names take kept room. They stay
    // with the cutscene (a line played again keeps them).
    // A T in a kept block of its class from the spares serving actors, else
    // in a new block.
    template <typename T, typename... Args> static T* makeServed(const char* sourcePath, uint32_t line, Args&&... args)
    {
        if (void* block = takeActorBlock(&T::s_classDefinition))
            return ::new (block) T(std::forward<Args>(args)...);
        return CommonCore::create<T>(sourcePath, line, std::forward<Args>(args)...);
    }
    // Room for `rooms` lists of each kind, of `capacity` elements each.
    bool reserveListRooms(int32_t rooms, int32_t capacity);
    // A list (of handles, animated objects, tracks or keys) without room
    // takes a kept room of its kind from the spares serving actors; nothing
    // without them or when none is left.
    template <typename T> static void lendServedRoom(CommonCore::zdVector<T*>& list);
    // The room of an emptied list goes back to the spares serving actors
    // when it is as large as the kept ones and they have room to keep it.
    template <typename T> static void keepServedRoom(CommonCore::zdVector<T*>& list);
    // The count of kept rooms of each kind (equal for all kinds while none is lent).
    int32_t countListRooms() const { return m_keyRooms.getCount(); }

    // --- the room of the players' lists (two players' at once)
    // Room for a post-processor set and a key context list of each player.
    bool reserveRooms(int32_t processors, int32_t bindings, int32_t contexts);
    // Keeps the set's post-processors and, when no kept room is free, the
    // set's room; the set is left empty.
    void keepPostProcessors(gciTrackPostProcessorSet& set);
    // An empty set without room takes a kept room.
    void lendPostProcessorRoom(gciTrackPostProcessorSet& set);
    // The room of an empty key context list is kept; a list without room
    // takes a kept one.
    void keepContextRoom(ContextList& list);
    void lendContextRoom(ContextList& list);
    // The room of a player's bindings: what its handles are bound to, the
    // names of the instances it made and their engine objects. Lent to a
    // player whose lists have none, kept again when they are empty.
    // Each kept room with room for `created` instances and their names, the
    // names with room for `nameRoom` characters.
    bool reserveBindingRooms(int32_t bound, int32_t created, uint32_t nameRoom);
    void lendBindingRoom(BoundList& bound, NameList& names, HandleList& created);
    void keepBindingRoom(BoundList& bound, NameList& names, HandleList& created);
    // At least `names` kept names' room in all (those lent out not counted),
    // each of `nameRoom` characters; false when the host refuses.
    bool reserveNameRooms(int32_t names, uint32_t nameRoom);
    // A name without room takes a kept one; a name's room, as large as the
    // kept ones, is kept, emptied, while there is room to keep it (a smaller
    // one stays with its name).
    void lendNameRoom(CommonCore::zdString& name);
    void keepNameRoom(CommonCore::zdString& name);

private:
    struct Block
    {
        const gcoGameObjectDefinition* objectClass = nullptr;
        void* block = nullptr;
    };
    struct Allowed
    {
        const gcoGameObjectDefinition* objectClass = nullptr;
        int32_t most = 0;
    };
    static constexpr int32_t kClassRoom = 16;
    static constexpr int32_t kRoomCount = 2;

    bool allowClass(const gcoGameObjectDefinition* objectClass, int32_t most);
    bool hasRoomFor(const gcoGameObjectDefinition* objectClass) const;
    int32_t mostOf(const gcoGameObjectDefinition* objectClass) const;

    CommonCore::zdVector<Block> m_blocks;
    Allowed m_allowed[kClassRoom];
    gciTrackPostProcessorSet m_setRooms[kRoomCount];
    ContextList m_contextRooms[kRoomCount];
    struct BindingRoom
    {
        BoundList bound;
        NameList names;
        HandleList created;
    };
    BindingRoom m_bindingRooms[kRoomCount];
    CommonCore::zdVector<CommonCore::zdString> m_nameRooms;
    ObserverList m_observerNodes;
    int32_t m_observerNodeRoom = 0;
    template <typename T> using RoomPool = CommonCore::zdVector<CommonCore::zdVector<T>>;
    RoomPool<gciHandleInfo*> m_handleRooms;
    RoomPool<gciAnimatedObj*> m_objectRooms;
    RoomPool<gciTrack*> m_trackRooms;
    RoomPool<gciKey*> m_keyRooms;
    RoomPool<gciHandleInfo*>& roomsFor(const CommonCore::zdVector<gciHandleInfo*>&) { return m_handleRooms; }
    RoomPool<gciAnimatedObj*>& roomsFor(const CommonCore::zdVector<gciAnimatedObj*>&) { return m_objectRooms; }
    RoomPool<gciTrack*>& roomsFor(const CommonCore::zdVector<gciTrack*>&) { return m_trackRooms; }
    RoomPool<gciKey*>& roomsFor(const CommonCore::zdVector<gciKey*>&) { return m_keyRooms; }
    int32_t m_listRoomCapacity = 0;
    uint32_t m_nameRoomSize = 0;
    static gciPlayerSpares* s_actorSpares;
};
} // namespace ZendelGame
