/*
 * Holds the parameters of one run of actions and moves their list nodes between two lists: the
 * parameters in use and the spares. Adding takes a node from the spares, then one embedded in a
 * derived context, and only then a host block; removing or resetting returns nodes to the spares.
 * The lists free whatever they still hold, so embedded nodes have to be unlinked before either
 * list is cleared or destroyed. Look-ups walk from the front, where the newest parameter stands.
 */
#include "Game/GameCore/gcoActionContext.h"

#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"

namespace ZendelGame
{
gcoActionContext::gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data)
    : m_world(world), m_subject(subject), m_data(data)
{
    // From here on the own node is in one of the two lists, which gatherHostNodes relies on when
    // it unlinks it.
    m_spare.linkFront(&m_ownNode);
}

gcoActionContext::~gcoActionContext()
{
    // The lists free what is left in them: host nodes only.
    gatherHostNodes();
}

void gcoActionContext::gatherHostNodes()
{
    // The own node may be in use by a parameter. This call first moves all nodes to the spares, so
    // the unlink below finds it there.
    unlinkRoom();
    m_spare.unlink(&m_ownNode);
}

// Empties the parameter list as a side effect, since a room node may be anywhere in it. A derived
// context has to get here through dropRoom while its node array still exists; the base destructor
// would be too late.
void gcoActionContext::unlinkRoom()
{
    // Every node to the spares, where the host nodes stay.
    m_params.spliceInto(m_spare);
    for (int32_t i = 0; i < m_roomLinked; ++i)
        m_spare.unlink(&m_room[i]);
    m_roomLinked = 0;
}

gcoActionContext::gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data, gcoGameObject* object)
    : gcoActionContext(world, subject, data)
{
    // The delegated constructor has already put the own node among the spares, so this first
    // parameter needs no host block.
    addObjectParam(object);
}

gcoActionContext::gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data, const char* text)
    : gcoActionContext(world, subject, data)
{
    addStringParam(text);
}

gcoActionContext::gcoActionContext(Zendel::zdiWorld* world, gcoGameActor* subject, uint32_t data, int32_t value)
    : gcoActionContext(world, subject, data)
{
    addIntParam(value);
}

void gcoActionContext::clear()
{
    // Zeroing the list words alone would lose the nodes: free them.
    gatherHostNodes();
    m_spare.clear();
    // The own node was taken out so that clearing would not free it, and goes back for the next
    // parameter. Room nodes stay registered and are linked again when needed.
    m_spare.linkFront(&m_ownNode);
    m_world = nullptr;
    m_subject = nullptr;
    m_data = 0;
}

void gcoActionContext::reset()
{
    // Room nodes remain linked and m_roomLinked keeps its value, so later calls do not link them a
    // second time.
    m_params.spliceInto(m_spare);
    m_world = nullptr;
    m_subject = nullptr;
    m_data = 0;
}

bool gcoActionContext::addIntParam(int32_t value) { return addParam(gcoActionParam::fromInt(value)); }

bool gcoActionContext::addStringParam(const char* text) { return addParam(gcoActionParam::fromText(text)); }

bool gcoActionContext::addObjectParam(gcoGameObject* object) { return addParam(gcoActionParam::fromObject(object)); }

bool gcoActionContext::addParam(const gcoActionParam& param)
{
    // With gcoActionContextRoom<3>, the first parameter takes the own node, the second and third
    // the two room nodes, and the fourth finds the spares empty and asks the host.
    if (m_spare.isEmpty())
        spareRoom(1);
    return m_params.pushFrontReusing(param, m_spare) != nullptr;
}

bool gcoActionContext::addParam(const void* value, int32_t kind)
{
    return addParam(gcoActionParam(kind, nullptr, reinterpret_cast<uintptr_t>(value)));
}

bool gcoActionContext::addParams(const ParamList& other)
{
    // Every node first, so that a refusal changes nothing. Only nodes
    // present before the call are copied, so adding the context's own list
    // to itself ends.
    const int32_t count = other.getCount();
    spareRoom(count);
    if (!ParamList::reserveSpares(m_spare, count))
        return false;
    int32_t added = 0;
    // All nodes were reserved above, so the pushes need no check. Adding the list A, B to itself
    // gives B, A, A, B: new nodes go in front of the walk, which moves towards the back.
    for (ParamList::Node* node = other.getHead(); node && added < count; node = node->getNext(), ++added)
        m_params.pushFrontReusing(node->getValue(), m_spare);
    return true;
}

bool gcoActionContext::copyParams(const ParamList& other)
{
    // The assignment knows only the spares, so room nodes must be linked first or it would ask the
    // host while they lie idle.
    if (m_roomLinked < m_roomCount)
        spareRoom(other.getCount());
    return m_params.assignReusing(other, m_spare);
}

void gcoActionContext::removeParams(const void* object, int32_t kind)
{
    ParamList::Node* node = m_params.getHead();
    // A removed node changes lists, so its own link can no longer lead the walk; removeInto
    // supplies the node to go on with.
    while (node)
        node = node->getValue().is(kind, object) ? m_params.removeInto(node, m_spare) : node->getNext();
}

const gcoActionParam* gcoActionContext::findFirst(int32_t kind) const
{
    for (ParamList::Node* node = m_params.getHead(); node; node = node->getNext())
        if (node->getValue().isKind(kind))
            return &node->getValue();
    return nullptr;
}

int32_t gcoActionContext::getFirstInt() const
{
    // A stored 0 and a missing parameter look the same to the caller.
    const gcoActionParam* param = findFirst(gcoActionParam::INT);
    return param ? param->getInt() : 0;
}

const char* gcoActionContext::getFirstText() const
{
    const gcoActionParam* param = findFirst(gcoActionParam::TEXT);
    return param ? param->getText() : nullptr;
}

gcoGameObject* gcoActionContext::getFirstObject() const
{
    const gcoActionParam* param = findFirst(gcoActionParam::OBJECT);
    return param ? param->getObject() : nullptr;
}

gcoGameObject* gcoActionContext::findObjectOfClass(const char* registeredName) const
{
    return findObjectOfClass(gcoGameObjectDefinition::findByName(registeredName));
}

gcoGameObject* gcoActionContext::findObjectOfClass(const gcoGameObjectDefinition* wanted) const
{
    if (!wanted)
        return nullptr;
    for (const ParamList::Node* node = m_params.getHead(); node; node = node->getNext())
    {
        // Unlike getFirstObject, which settles on the first OBJECT parameter, this goes on past
        // objects of other classes and parameters that yield none.
        gcoGameObject* object = node->getValue().getObject();
        if (object && object->isKindOf(wanted))
            return object;
    }
    return nullptr;
}
} // namespace ZendelGame
