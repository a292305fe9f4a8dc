/*
 * Builds and copies quick messages so that refused memory is noticed. copyFrom gathers the parts
 * in locals, checks them and only then moves them in. The copy constructor and assignment cannot
 * return its answer, so isLostCopyOf lets the result be compared with its source afterwards.
 */
#include "Play/PlayGame/pgmQuickInfo.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
pgmQuickInfo::pgmQuickInfo(const char* id, int32_t intParam) : infoMessageId(id)
{
    // A real parameter of -1 cannot be given this way; 0 is stored like any other value.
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
    if (!params.assign(other.intParams) || CommonCore::isLostCopy(id, other.infoMessageId) ||
        CommonCore::isLostCopy(loc, other.locParam) || CommonCore::isLostCopy(text, other.textParam) ||
        CommonCore::isLostCopy(sub, other.subTitle))
        return false;
    // All checks come before the first move, so a false answer never leaves a mix of old and new
    // parts.
    infoMessageId = static_cast<CommonCore::zdString&&>(id);
    intParams = static_cast<CommonCore::zdVector<int32_t>&&>(params);
    locParam = static_cast<CommonCore::zdString&&>(loc);
    textParam = static_cast<CommonCore::zdUniString&&>(text);
    subTitle = static_cast<CommonCore::zdString&&>(sub);
    return true;
}

bool pgmQuickInfo::isLostCopyOf(const pgmQuickInfo& source) const
{
    // For the integers only the counts are compared, so differing values do not count as a loss.
    return intParams.getCount() != source.intParams.getCount() ||
           CommonCore::isLostCopy(infoMessageId, source.infoMessageId) ||
           CommonCore::isLostCopy(locParam, source.locParam) || CommonCore::isLostCopy(textParam, source.textParam) ||
           CommonCore::isLostCopy(subTitle, source.subTitle);
}
} // namespace ZendelGame
