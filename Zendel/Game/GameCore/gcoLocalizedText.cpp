#include "Game/GameCore/gcoLocalizedText.h"

#include "Interfaces/zdiLocalizationService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
bool gcoGetLocalizedText(const char* key, CommonCore::zdUniString& out)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiLocalizationService* texts = host ? host->getLocalizationService() : nullptr;
    if (!texts)
    {
        out.set(nullptr);
        return false;
    }
    bool found = false;
    const char16_t* text = texts->getLocalizedText(key, found);
    out.set(text);
    return found;
}
} // namespace ZendelGame
