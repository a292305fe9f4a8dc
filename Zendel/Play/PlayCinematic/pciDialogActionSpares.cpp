/*
 * Keeps a stack of ready dialogue actions and a few list buffers for reuse. makeReady fills both
 * ahead of time, make pops an action, and keep renews one and pushes it back. The capacity
 * reserved in makeReady is the limit keep works within.
 */
#include "Play/PlayCinematic/pciDialogActionSpares.h"

#include "Common/CommonCore/zdVectorRoom.h"
#include "Play/PlayCinematic/pciDialogAction.h"

#include <new>
#include <utility>

namespace ZendelGame
{
namespace
{
constexpr const char* kDialogActionSparesSource = "PlayCinematic\\pciDialogActionSpares";
} // namespace

pciDialogActionSpares::~pciDialogActionSpares()
{
    for (pciDialogAction* action : m_actions)
        CommonCore::destroy(action, kDialogActionSparesSource, __LINE__);
}

bool pciDialogActionSpares::makeReady(int32_t count, uint32_t tagRoom)
{
    // A list that already has room is left as it is, so a repeated call only fills what is
    // missing.
    for (ActionList& room : m_listRooms)
        if (room.getCapacity() == 0 && !room.reserve(count))
            return false;
    if (m_actions.getCapacity() < count && !m_actions.reserve(count))
        return false;
    while (m_actions.getCount() < count)
    {
        auto* action = CommonCore::create<pciDialogAction>(kDialogActionSparesSource, __LINE__);
        if (!action)
            return false;
        // An action without tag room is not kept, but those pushed before it stay and are freed
        // with the spares.
        if (!action->reserveSpeakerTag(tagRoom))
        {
            CommonCore::destroy(action, kDialogActionSparesSource, __LINE__);
            return false;
        }
        m_actions.pushBack(action);
    }
    return true;
}

pciDialogAction* pciDialogActionSpares::make()
{
    if (m_actions.isEmpty())
        return CommonCore::create<pciDialogAction>(kDialogActionSparesSource, __LINE__);
    pciDialogAction* action = m_actions[m_actions.getCount() - 1];
    m_actions.removeAt(m_actions.getCount() - 1);
    return action;
}

void pciDialogActionSpares::keep(pciDialogAction* action)
{
    if (!action)
        return;
    // Pushing only below the capacity means the vector never grows here: with room for 4 and 4
    // kept, a fifth action is destroyed.
    if (m_actions.getCount() >= m_actions.getCapacity())
    {
        CommonCore::destroy(action, kDialogActionSparesSource, __LINE__);
        return;
    }
    // Made again in place: a kept action starts as a new one, but for the
    // room of its tag.
    CommonCore::zdString tagRoom = action->takeSpeakerTagRoom();
    // The tag's buffer has to be taken out before this, or the destructor would release it with
    // the action.
    action->~pciDialogAction();
    auto* fresh = ::new (action) pciDialogAction();
    fresh->giveSpeakerTagRoom(std::move(tagRoom));
    m_actions.pushBack(fresh);
}

void pciDialogActionSpares::lendListRoom(ActionList& list) { CommonCore::lendVectorRoom(m_listRooms, list); }

void pciDialogActionSpares::keepListRoom(ActionList& list) { CommonCore::keepVectorRoom(m_listRooms, list); }
} // namespace ZendelGame
