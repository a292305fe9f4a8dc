#include "Play/PlayGame/pgmQuickInfo.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
pgmQuickInfo::pgmQuickInfo(const char* messageId, int32_t intParam, const char* locParamText, const char16_t* text)
    : infoMessageId(messageId), locParam(locParamText), textParam(text)
{
    if (intParam != -1)
        intParams.pushBack(intParam);
}

bool pgmQuickInfo::post() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return false;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::INFOMESSAGE_LAUNCHED;
    event.param0 = reinterpret_cast<intptr_t>(this);
    host->postEvent(&event);
    return true;
}
} // namespace ZendelGame
