#pragma once
// pliCharacterPreviewLibrary: the root record of the character preview
// library ("character_preview_library.zli"): the preview of each character
// the interface shows, keyed by the tag of its game-actor definition.
//
// The library manager makes the loaded root the current instance of this
// type; the lookup reads that instance, so it answers null while no preview
// library is loaded. A found preview points into the library image and is
// valid until the library is reloaded or unloaded.

#include "Play/PlayLibrary/Bodies/pliCharacterPreview.h"

namespace ZendelGame
{
#define pliCharacterPreviewLibrary_FIELDS(F) F(0, characters, zdLibHashMap<zdLibArray<pliCharacterPreview>>)
ZD_LIB_PLAIN_TYPE(pliCharacterPreviewLibrary, 32);
struct pliCharacterPreviewLibrary : pliCharacterPreviewLibrary_Base
{
    // The preview library now loaded, or null.
    static pliCharacterPreviewLibrary* getLoaded();
    // The preview whose tag is exactly `tag` (case-sensitive once the hash
    // matches), or null for a null tag, no loaded library or no such preview.
    static pliCharacterPreview* findPreview(const char* tag);
};
} // namespace ZendelGame
