#pragma once
// gcoActionContext: what a list of scripted actions or conditions runs with:
// the world, the actor the actions are about, one caller-defined word and a
// list of tagged parameters (gcoActionParam) that the caller or earlier steps
// supply. Parameters are added at the front, so lookups (first match from
// the front) find the most recently added one.
//
// The context owns the nodes of its list. Contexts are made and filled at a
// high rate (one per condition test, effect and launch), so a context keeps
// the nodes it drops for its next parameters: one node lives inside the
// context itself (a context of one parameter, the most common, asks the host
// for nothing), the others are host blocks kept in a spare list until the
// context is cleared or destroyed. A context reused for launch after launch
// (reset, then filled again) thus asks the host only for more parameters
// than it ever held.

#include "Common/CommonCore/zdList.h"
#include "Game/GameCore/gcoActionParam.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameActor;
class gcoGameObjectDefinition;

class gcoActionContext
{
public:
    using ParamList = CommonCore::zdList<gcoActionParam>;

    gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data);
    // The same, with the list started by one parameter (nothing is added when
    // the host refuses the node).
    gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data, gcoGameObject* object);
    gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data, const char* text);
    gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data, int32_t value);
    ~gcoActionContext();
    gcoActionContext(const gcoActionContext&) = delete;
    gcoActionContext& operator=(const gcoActionContext&) = delete;

    // Zeroes world, subject and data and frees the parameters' host blocks,
    // the kept ones included.
    void clear();
    // Zeroes world, subject and data and empties the list, keeping its
    // nodes for the next parameters (a context that is filled again).
    void reset();

    // Each puts one parameter at the front; false (and nothing added) when
    // the host refuses the node.
    bool addIntParam(int32_t value);
    bool addStringParam(const char* text);
    // A null object (or one without class record) adds a NONE parameter.
    bool addObjectParam(gcoGameObject* object);
    bool addParam(const gcoActionParam& param);
    // A parameter of that kind with a null id.
    bool addParam(const void* value, int32_t kind);

    // Puts a copy of each of the other list's parameters at the front in
    // turn: they end up in reverse order before the existing ones. False, and
    // the list unchanged, when the host refuses a node.
    bool addParams(const ParamList& other);
    // Replaces the parameters with copies of the other list's, in the same
    // order. False, and the list unchanged, when the host refuses a node.
    bool copyParams(const ParamList& other);
    // Removes every parameter of that kind holding that value.
    void removeParams(const void* object, int32_t kind);

    // First match from the front.
    int32_t getFirstInt() const;           // 0 when none
    const char* getFirstText() const;      // null when none
    gcoGameObject* getFirstObject() const; // OBJECT parameters; null when none

    // The first OBJECT parameter whose object is of the class registered
    // under that name or of a class derived from it; null when none, or when
    // no class has that name.
    gcoGameObject* findObjectOfClass(const char* registeredName) const;
    // The same for a class record (no look-up by name: for the callers of
    // every frame that know the class); null for a null record.
    gcoGameObject* findObjectOfClass(const gcoGameObjectDefinition* wanted) const;
    // The player ("PlayPlayer"), the character state ("CharacterState") and
    // the running skill ("Skill") among the parameters.
    gcoGameObject* findPlayer() const { return findObjectOfClass("PlayPlayer"); }
    gcoGameObject* findCharacterState() const { return findObjectOfClass("CharacterState"); }
    gcoGameObject* findRunningSkill() const { return findObjectOfClass("Skill"); }

    Zendel::zdiWorld* getWorld() const { return m_world; }
    gcoGameActor* getSubject() const { return m_subject; }
    uint32_t getData() const { return m_data; }
    void setWorld(Zendel::zdiWorld* world) { m_world = world; }
    void setSubject(gcoGameActor* subject) { m_subject = subject; }
    void setData(uint32_t data) { m_data = data; }
    const ParamList& getParams() const { return m_params; }

protected:
    // Nodes the derived object holds, served as spares when the context
    // needs them (most contexts never do: linking them waits till then),
    // never freed, taken back by dropRoom before they go (the derived
    // destructor). One set of room at a time.
    void addRoom(ParamList::Node* nodes, int32_t count)
    {
        m_room = nodes;
        m_roomCount = count;
        m_roomLinked = 0;
    }
    void dropRoom()
    {
        if (m_roomLinked > 0)
            unlinkRoom();
        m_room = nullptr;
        m_roomCount = 0;
    }

private:
    const gcoActionParam* findFirst(int32_t kind) const;
    // Every node to the spares, the context's own nodes taken out of them.
    void gatherHostNodes();
    void unlinkRoom();
    // Up to that many room nodes not yet in use go to the spares.
    void spareRoom(int32_t count)
    {
        for (; count > 0 && m_roomLinked < m_roomCount; --count)
            m_spare.linkFront(&m_room[m_roomLinked++]);
    }

    Zendel::zdiWorld* m_world;
    gcoGameActor* m_subject;
    uint32_t m_data;
    ParamList m_params;
    // Nodes for the next parameters: the own node (and room nodes in use)
    // while the list does not hold them, and the host nodes the list
    // dropped.
    ParamList m_spare;
    ParamList::Node m_ownNode{};
    ParamList::Node* m_room = nullptr;
    int32_t m_roomCount = 0;
    // The first room nodes, in the list or the spares.
    int32_t m_roomLinked = 0;
};

// An action context with room for Room parameters inside itself (its own
// node and Room - 1 more): filled up to that, it asks the host for nothing.
template <int32_t Room> class gcoActionContextRoom : public gcoActionContext
{
    static_assert(Room > 1, "a context holds one node already");

public:
    gcoActionContextRoom(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data)
        : gcoActionContext(world, subject, data)
    {
        addRoom(m_nodes, Room - 1);
    }
    ~gcoActionContextRoom() { dropRoom(); }
    gcoActionContextRoom(const gcoActionContextRoom&) = delete;
    gcoActionContextRoom& operator=(const gcoActionContextRoom&) = delete;

private:
    ParamList::Node m_nodes[Room - 1]{};
};
} // namespace ZendelGame
