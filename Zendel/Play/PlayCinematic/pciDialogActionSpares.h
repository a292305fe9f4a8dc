#pragma once
// pciDialogActionSpares: the speaker actions dialogue players give back when
// they end and take at the next start, and the room of their action lists,
// so that a dialogue started during play asks the host for nothing.
//
// A kept action is destroyed and made again in its block, so it starts
// exactly as a new one; only its speaker tag keeps its room, empty. At most
// as many actions are kept as were made ready, within the room reserved:
// anything else goes back to the host, so keeping never asks for memory.
// Whatever is kept is freed with the spares.

#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class pciDialogAction;

class pciDialogActionSpares
{
public:
    using ActionList = CommonCore::zdVector<pciDialogAction*>;

    pciDialogActionSpares() = default;
    ~pciDialogActionSpares();
    pciDialogActionSpares(const pciDialogActionSpares&) = delete;
    pciDialogActionSpares& operator=(const pciDialogActionSpares&) = delete;

    // Makes actions until `count` are kept, each tag with room for that many
    // characters, and room for that many actions in each kept list; false
    // when the host refuses.
    bool makeReady(int32_t count, uint32_t tagRoom);
    // A new action in a kept block, else in a new one (null when the host
    // refuses).
    pciDialogAction* make();
    // Destroys the action and keeps its block, or frees it.
    void keep(pciDialogAction* action);
    int32_t getCount() const { return m_actions.getCount(); }

    // An action list without room takes a kept room; an empty list's room
    // is kept when a kept room is free.
    void lendListRoom(ActionList& list);
    void keepListRoom(ActionList& list);

private:
    static constexpr int32_t kListRoomCount = 2;

    ActionList m_actions;
    ActionList m_listRooms[kListRoomCount];
};
} // namespace ZendelGame
