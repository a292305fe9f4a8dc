#pragma once
// puiControlInfoItem: one line of the controls menu's key lists: the
// action's name (a localisation key) and the names of the keys bound to it.

#include "Common/CommonCore/zdUniString.h"

namespace ZendelGame
{
class puiControlInfoItem
{
public:
    puiControlInfoItem() = default;
    puiControlInfoItem(const char* nameKey, const CommonCore::zdUniString& bindingText)
        : nameKey(nameKey), bindingText(bindingText)
    {
    }
    puiControlInfoItem(const puiControlInfoItem&) = default;
    puiControlInfoItem& operator=(const puiControlInfoItem&) = default;
    virtual ~puiControlInfoItem() = default;

    const char* nameKey = nullptr;
    CommonCore::zdUniString bindingText;
    CommonCore::zdUniString secondText;
};
} // namespace ZendelGame
