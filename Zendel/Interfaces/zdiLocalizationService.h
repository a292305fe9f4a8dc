#pragma once
// The host's localised texts: the module names a text by its key ("#GUI_...")
// and the host answers the text in the player's language.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiLocalizationService
{
public:
    // The text of key as a zero-terminated UTF-16 text, never null. found
    // tells whether the key has a text; a missing (or null) key gives the
    // host's placeholder "@NULL". The text stays valid until the host's
    // table changes; callers copy it.
    virtual const char16_t* getLocalizedText(const char* key, bool& found) = 0;
    // Whether key has a text.
    virtual bool hasLocalizedText(const char* key) = 0;

protected:
    ~zdiLocalizationService() = default;
};
} // namespace Zendel
