/*
 * Fills, copies and posts a record made of texts and integer parameters, with care for memory the
 * host may refuse. copyFrom builds temporaries first and moves them in last, so failure leaves the
 * record untouched. assignKeepingRoom and reset write straight into the buffers already held,
 * giving up that guarantee for fewer requests. reserveRoom prepares those buffers beforehand, and
 * isLostCopyOf tells afterwards whether a copy is complete.
 */
#include "Play/PlayGame/GameState/pgmQuickInfo.h"

#include <cstring>

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
pgmQuickInfo::pgmQuickInfo(const char* id, int32_t intParam, const char* loc, const char16_t* text)
    : infoMessageId(id), locParam(loc), textParam(text)
{
    // The value -1 marks "no parameter", so a real parameter of -1 has to be added to intParams
    // directly.
    if (intParam != -1)
        intParams.pushBack(intParam);
}

bool pgmQuickInfo::copyFrom(const pgmQuickInfo& other)
{
    if (this == &other)
        return true;
    CommonCore::zdString id(other.infoMessageId);
    CommonCore::zdVector<int32_t> params;
    CommonCore::zdString loc(other.locParam);
    CommonCore::zdUniString text(other.textParam);
    CommonCore::zdString sub(other.subTitle);
    CommonCore::zdUniString subText(other.subTitleText);
    // The string constructors return no result, so each copy is compared with its source to find a
    // refused block; the list's assign reports its own failure.
    if (!params.assign(other.intParams) || CommonCore::isLostCopy(id, other.infoMessageId) ||
        CommonCore::isLostCopy(loc, other.locParam) || CommonCore::isLostCopy(text, other.textParam) ||
        CommonCore::isLostCopy(sub, other.subTitle) || CommonCore::isLostCopy(subText, other.subTitleText))
        return false;
    // The casts select move assignment, as std::move would, and come after every check has passed.
    infoMessageId = static_cast<CommonCore::zdString&&>(id);
    intParams = static_cast<CommonCore::zdVector<int32_t>&&>(params);
    locParam = static_cast<CommonCore::zdString&&>(loc);
    textParam = static_cast<CommonCore::zdUniString&&>(text);
    subTitle = static_cast<CommonCore::zdString&&>(sub);
    subTitleText = static_cast<CommonCore::zdUniString&&>(subText);
    return true;
}

namespace
{
bool assignWideKeepingRoom(CommonCore::zdUniString& to, const CommonCore::zdUniString& from)
{
    // An append that answers 0 counts as failure, so an empty source is settled before append is
    // called.
    to.clear();
    return from.isEmpty() || to.append(from.c_str(), static_cast<int>(from.len())) != 0;
}
} // namespace

bool pgmQuickInfo::assignKeepingRoom(const pgmQuickInfo& other)
{
    // Without this test a self-assignment would clear its own source in the next step.
    if (this == &other)
        return true;
    intParams.clear();
    // Room for the whole list is taken once, which is why the pushes below are not checked.
    if (!intParams.reserve(other.intParams.getCount()))
        return false;
    for (int32_t i = 0; i < other.intParams.getCount(); ++i)
        intParams.pushBack(other.intParams[i]);
    // The chain stops at the first refusal, so the fields after it still hold their previous
    // content.
    return infoMessageId.assignKeepingRoom(other.infoMessageId.c_str()) &&
           locParam.assignKeepingRoom(other.locParam.c_str()) && assignWideKeepingRoom(textParam, other.textParam) &&
           subTitle.assignKeepingRoom(other.subTitle.c_str()) &&
           assignWideKeepingRoom(subTitleText, other.subTitleText);
}

bool pgmQuickInfo::reset(const char* id, int32_t intParam)
{
    intParams.clear();
    locParam.clear();
    textParam.clear();
    subTitle.clear();
    subTitleText.clear();
    if (!infoMessageId.assignKeepingRoom(id))
    {
        infoMessageId.clear();
        return false;
    }
    return intParam == -1 || intParams.pushBack(intParam);
}

bool pgmQuickInfo::writeTextKey(CommonCore::zdString& to, const char* name)
{
    if (!to.assignKeepingRoom("#"))
        return false;
    const uint32_t length = name ? uint32_t(strlen(name)) : 0;
    // The full length expected back is the name plus 2: for "abc" it must be 5, and another answer
    // counts as refused. An empty name leaves just "#".
    return length == 0 || to.peq(name, int(length)) == int(length + 2);
}

bool pgmQuickInfo::reserveRoom()
{
    return intParams.reserve(kParamRoom) && infoMessageId.reserve(kNameRoom) && locParam.reserve(kNameRoom) &&
           subTitle.reserve(kNameRoom) && textParam.reserve(kTextRoom) && subTitleText.reserve(kTextRoom);
}

bool pgmQuickInfo::isLostCopyOf(const pgmQuickInfo& source) const
{
    return intParams.getCount() != source.intParams.getCount() ||
           CommonCore::isLostCopy(infoMessageId, source.infoMessageId) ||
           CommonCore::isLostCopy(locParam, source.locParam) || CommonCore::isLostCopy(textParam, source.textParam) ||
           CommonCore::isLostCopy(subTitle, source.subTitle) ||
           CommonCore::isLostCopy(subTitleText, source.subTitleText);
}

bool pgmQuickInfo::post() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return false;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::INFOMESSAGE_LAUNCHED;
    // The event carries the record's address, not a copy.
    event.param0 = reinterpret_cast<intptr_t>(this);
    host->postEvent(&event);
    return true;
}
} // namespace ZendelGame
