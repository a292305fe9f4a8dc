#pragma once
// pliDeathEvent: the name of a generic game event posted when the character dies.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Game/GameCore/gcoGameEvent.h"

namespace ZendelGame
{
#define pliDeathEvent_FIELDS(F) F(0, name, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliDeathEvent, 4);
struct pliDeathEvent : pliDeathEvent_Base
{
    // The event posted for this entry: a gameplay event with code GENERIC,
    // parameter 0 the name text (which stays in the library), the other
    // parameters 0.
    gcoGameEvent makeGameEvent() const;
    // Posts one event per entry, in array order, through the host; nothing
    // when the host is not valid. The number of events posted.
    static uint32_t postAll(const CommonCore::zdLibArray<pliDeathEvent>& events);
};
} // namespace ZendelGame
