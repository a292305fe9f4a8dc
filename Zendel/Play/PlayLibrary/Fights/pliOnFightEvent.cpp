/*
 * Turns the fight event entries of a definition into gameplay events and posts them through the
 * host interface.
 */
#include "Play/PlayLibrary/Fights/pliOnFightEvent.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliOnFightEvent, "onFightEvent")

int32_t pliOnFightEvent::getEventCode() const { return gcoGameEvent::findGameplayCode(event.get()); }

gcoGameEvent pliOnFightEvent::makeGameEvent() const
{
    gcoGameEvent result;
    result.kind = gcoGameEventKind::GAMEPLAY;
    result.code = getEventCode();
    // Only the address of the text travels in the integer parameter, so the library must outlive
    // any use of the event.
    result.param0 = reinterpret_cast<intptr_t>(event_param.get());
    return result;
}

uint32_t pliOnFightEvent::postAll(const CommonCore::zdLibArray<pliOnFightEvent>& events)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // An array without storage counts as empty and posts nothing.
    if (!host || !events.get())
        return 0;
    uint32_t posted = 0;
    for (const pliOnFightEvent& entry : events)
    {
        const gcoGameEvent gameEvent = entry.makeGameEvent();
        host->postEvent(&gameEvent);
        ++posted;
    }
    return posted;
}
} // namespace ZendelGame
