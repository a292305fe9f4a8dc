/*
 * Builds one item's texts for the panels. The name goes through a composed text into the caller's
 * string; the description lines are evaluated into a list that is kept between builds, and the
 * shown ones are copied out of it.
 */
#include "Play/PlayGUI/puiItemDescription.h"

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"

#include <cstring>

namespace ZendelGame
{
void puiComposeItemDisplayName(puiComposedText& out, const char* nameKey, const pliItemId& id)
{
    if (nameKey && std::strlen(nameKey) >= 2)
    {
        out.addHostText(nameKey);
        return;
    }
    // Only an item without a name key (a data fault) copies its identifier.
    CommonCore::zdUniString text;
    id.toUniString(text);
    out.add(u"ERR:");
    out.add(text);
}

void puiItemDisplayName(const char* nameKey, const pliItemId& id, CommonCore::zdUniString& out)
{
    puiComposedText name;
    puiComposeItemDisplayName(name, nameKey, id);
    name.storeIn(out);
}

// The evaluated results stay as they are here, since build clears them before it collects new
// ones.
void puiItemDescription::reset()
{
    name.clear();
    for (pliDescriptionLineResult& line : lines)
        line.reset();
    itemId.clear();
    upgraded = false;
}

void puiItemDescription::reserve()
{
    name.reserve(kNameRoom);
    for (pliDescriptionLineResult& line : lines)
        line.reserveValues(kValueRoom);
    evaluated.reserve(kEvaluatedRoom, kValueRoom);
}

void puiItemDescription::build(const pgmInventoryEntry& entry, const char* nameKey, const pliConditionContext& context)
{
    puiItemDisplayName(nameKey, entry.id, name);
    evaluated.clear();
    entry.id.collectDescriptions(context, evaluated);
    int32_t filled = 0;
    for (int32_t i = 0; i < evaluated.getCount() && filled < kLineCount; ++i)
        if (evaluated[i].getFlags() == 0)
            lines[filled++].assignFrom(evaluated[i]);
    for (; filled < kLineCount; ++filled)
        lines[filled].reset();
    itemId = entry.id;
    upgraded = entry.upgraded;
}
} // namespace ZendelGame
