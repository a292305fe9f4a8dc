#pragma once
// pliOnFightEvent: a game event (its code name and parameter) posted when the
// character enters a fight.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Game/GameCore/gcoGameEvent.h"

namespace ZendelGame
{
#define pliOnFightEvent_FIELDS(F)                                                                                      \
    F(0, event, zdLibString, Required)                                                                                 \
    F(4, event_param, zdLibString, Optional, "")
ZD_LIB_PLAIN_TYPE(pliOnFightEvent, 8);
struct pliOnFightEvent : pliOnFightEvent_Base
{
    // The gameplay code that "event" names (gcoGameplayEventCodeDict): a null
    // name gives NONE, a name that matches no code GENERIC, so a misspelt
    // entry is still posted.
    int32_t getEventCode() const;
    // The event posted for this entry: a gameplay event with that code,
    // parameter 0 the event_param text (which stays in the library), the
    // other parameters 0.
    gcoGameEvent makeGameEvent() const;
    // Posts one event per entry, in array order, through the host; nothing
    // when the host is not valid. The number of events posted.
    static uint32_t postAll(const CommonCore::zdLibArray<pliOnFightEvent>& events);
};
} // namespace ZendelGame
