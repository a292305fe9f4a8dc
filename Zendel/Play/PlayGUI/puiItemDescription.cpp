#include "Play/PlayGUI/puiItemDescription.h"

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"

#include <cstring>

namespace ZendelGame
{
void puiItemDisplayName(const char* nameKey, const pliItemId& id, CommonCore::zdUniString& out)
{
    if (nameKey && std::strlen(nameKey) >= 2)
    {
        bool found = false;
        out = puiGetLocalizedText(nameKey, found);
        return;
    }
    CommonCore::zdUniString text;
    id.toUniString(text);
    out = CommonCore::zdUniString(u"ERR:");
    out.append(text);
}

void puiItemDescription::reset()
{
    name = CommonCore::zdUniString(u"");
    for (pliDescriptionLineResult& line : lines)
        line = pliDescriptionLineResult();
    itemId.clear();
    upgraded = false;
}

void puiItemDescription::build(const pgmInventoryEntry& entry, const char* nameKey, const pliConditionContext& context)
{
    puiItemDisplayName(nameKey, entry.id, name);
    pliDescriptionResult results;
    entry.id.collectDescriptions(context, results);
    int32_t filled = 0;
    for (int32_t i = 0; i < results.getCount() && filled < kLineCount; ++i)
        if (results[i].getFlags() == 0)
            lines[filled++] = results[i];
    for (; filled < kLineCount; ++filled)
        lines[filled] = pliDescriptionLineResult();
    itemId = entry.id;
    upgraded = entry.upgraded;
}
} // namespace ZendelGame
