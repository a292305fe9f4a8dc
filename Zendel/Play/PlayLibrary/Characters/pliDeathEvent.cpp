/*
 * Turns death event records into generic gameplay events and posts them to the host in array
 * order.
 */
#include "Play/PlayLibrary/Characters/pliDeathEvent.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDeathEvent, "deathEvent")

gcoGameEvent pliDeathEvent::makeGameEvent() const
{
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::GENERIC;
    // The event carries the text's address, not a copy, so the library must stay loaded while the
    // event is in use.
    event.param0 = reinterpret_cast<intptr_t>(name.get());
    return event;
}

uint32_t pliDeathEvent::postAll(const CommonCore::zdLibArray<pliDeathEvent>& events)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !events.get())
        return 0;
    uint32_t posted = 0;
    for (const pliDeathEvent& entry : events)
    {
        const gcoGameEvent event = entry.makeGameEvent();
        host->postEvent(&event);
        // Counts the calls made; the result of postEvent is not consulted.
        ++posted;
    }
    return posted;
}
} // namespace ZendelGame
