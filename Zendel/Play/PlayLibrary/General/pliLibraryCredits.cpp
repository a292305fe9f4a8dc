/*
 * Defines the credits root record and finds the loaded instance through the type's metadata.
 */
#include "Play/PlayLibrary/General/pliLibraryCredits.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCredits, "pliEffectLibrary")

pliLibraryCredits* pliLibraryCredits::getCurrent()
{
    return static_cast<pliLibraryCredits*>(getStaticMetadata()->getCurrentInstance());
}
} // namespace ZendelGame
