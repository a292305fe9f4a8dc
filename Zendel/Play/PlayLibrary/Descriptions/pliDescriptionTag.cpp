/*
 * Gives the three localisation keys of a tag, each from its own text when that is set and from the
 * id otherwise.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionTag.h"

#include "Common/CommonCore/zdStringUtil.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionTag, "descriptionTag")

void pliDescriptionTag::getPublicName(CommonCore::zdString& out) const
{
    if (!publicName.isEmpty())
    {
        out = publicName.get();
        return;
    }
    out = "#";
    if (const char* id = getId())
        out += id;
    CommonCore::zdStringUtil::toUpper(out);
}

void pliDescriptionTag::getPublicDesc(CommonCore::zdString& out) const
{
    if (!publicDesc.isEmpty())
    {
        out = publicDesc.get();
        return;
    }
    // Builds on the finished name key, so publicName counts here too: "#Sword" gives
    // "#Sword_DESC", while the bare id "sword" gives "#SWORD_DESC".
    getPublicName(out);
    out += "_DESC";
}

void pliDescriptionTag::getPublicIcon(CommonCore::zdString& out) const
{
    if (!publicIcon.isEmpty())
    {
        out = publicIcon.get();
        return;
    }
    out = getId();
    out += ".png";
}
} // namespace ZendelGame
