/*
 * Finds loots by id in the loaded library and turns one into the localised reward text. The text
 * is built in a fixed order, experience, items, then gold, because gold is only known once all
 * items have been seen. Nothing is cached, so each call sees the library loaded at that time.
 */
#include "Play/PlayLibrary/Items/pliLootLibrary.h"

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Interfaces/zdiLocalizationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include <cstdio>
#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLootLibrary, "pliLootLibrary")

pliLootLibrary* pliLootLibrary::getCurrentLibrary()
{
    return static_cast<pliLootLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliLoot* pliLootLibrary::findLoot(const char* id)
{
    pliLootLibrary* library = id ? getCurrentLibrary() : nullptr;
    return library ? library->loots.findRecord(CommonCore::zdHashLookupKey(id)) : nullptr;
}

namespace
{
// A number as a decimal wide text ("%d"), at most 15 characters.
void lootLibraryAppendNumber(CommonCore::zdUniString& out, int32_t value)
{
    // The longest value, -2147483648, takes 11 characters, so 16 leave room for the terminator.
    char digits[16];
    int n = snprintf(digits, sizeof(digits), "%d", value);
    char16_t wide[16];
    int count = 0;
    for (; count < n && count < 15; ++count)
        wide[count] = char16_t(uint8_t(digits[count]));
    out.append(wide, count);
}

// The host's text of a key (its placeholder for a missing key); empty
// without a host.
void appendLocalized(CommonCore::zdUniString& out, const char* key)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiLocalizationService* texts = host ? host->getLocalizationService() : nullptr;
    if (!texts)
        return;
    // The flag is not used: a missing key still appends the text the service returns.
    bool found = false;
    out.append(texts->getLocalizedText(key, found));
}
} // namespace

void pliLootLibrary::buildLootText(const char* id, CommonCore::zdUniString& out)
{
    if (out.isExternal())
        return;
    out.clear();
    const pliLoot* loot = findLoot(id);
    if (!loot)
        return;

    if (uint32_t(loot->experience) != 0)
    {
        // The line is built apart from out, so value tags are replaced in this line only and not
        // in text already written.
        CommonCore::zdUniString line;
        gcoGetLocalizedText("#GUI_QUICK_INFO_XP_GAINED", line);
        CommonCore::zdVector<CommonCore::zdUniString> values;
        values.reserve(20);
        CommonCore::zdUniString amount;
        lootLibraryAppendNumber(amount, int32_t(uint32_t(loot->experience)));
        values.pushBack(amount);
        puiReplaceValueTags(line, values);
        out.append(line);
        out.append(u"\n");
    }

    // Starts from the loot's own gold and grows in the loop: gold 50 and an "item_gold" entry of
    // count 25 give a single line of 75.
    uint32_t gold = loot->gold;
    for (const pliLootItem& item : loot->lootItemSet)
    {
        const char* itemId = item.id.get();
        // The null test must come first, since strcmp needs a valid string.
        if (itemId && std::strcmp(itemId, "item_gold") == 0)
        {
            gold += item.count;
            continue;
        }
        appendLocalized(out, pliItemDesc::getPublicNameKey(pliItemLibrary::findItem(itemId)));
        out.append(u" (");
        lootLibraryAppendNumber(out, int32_t(uint32_t(item.count)));
        out.append(u")\n");
    }

    // Tested after the loop, so a loot with gold 0 still gets this line when its items include
    // gold.
    if (gold != 0)
    {
        CommonCore::zdUniString line;
        gcoGetLocalizedText("#GUI_QUICK_INFO_LOOT_GOLD", line);
        line.append(u" : ");
        lootLibraryAppendNumber(line, int32_t(gold));
        out.append(line);
        out.append(u"\n");
    }
}
} // namespace ZendelGame
