#include "Game/GameCore/gcoLocalizedText.h"

#include "Interfaces/zdiLocalizationService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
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
    out.set(text);
    return found;
}
} // namespace ZendelGame
