/*
 * Fetches localised text from the host, either as a pointer to the host's own text or assigned to
 * a string.
 */
#include "Game/GameCore/gcoLocalizedText.h"

#include "Interfaces/zdiLocalizationService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
const char16_t* gcoHostLocalizedText(const char* key, bool& found)
{
    found = false;
    Zendel::zdiLocalizationService* texts = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLocalizationService);
    return texts ? texts->getLocalizedText(key, found) : nullptr;
}

bool gcoGetLocalizedText(const char* key, CommonCore::zdUniString& out)
{
    Zendel::zdiLocalizationService* texts = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLocalizationService);
    if (!texts)
    {
        out.set(nullptr);
        return false;
    }
    bool found = false;
    const char16_t* text = texts->getLocalizedText(key, found);
    const uint32_t length = CommonCore::zdUniString::textLength(text);
    // The comparison is strict: with a capacity of 16, a text of length 15 is written in place and
    // one of length 16 goes through set.
    if (text && length < out.getCapacity() && !out.isExternal())
    {
        out.clear();
        out.append(text, int(length));
    }
    else
        out.set(text);
    // This is the host's flag, not whether out holds text: a missing key can leave a placeholder
    // in out and still answer false.
    return found;
}
} // namespace ZendelGame
