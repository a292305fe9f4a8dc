/*
 * Defines the library's root type and finds its loaded instance through the type's metadata.
 */
#include "Play/PlayGUI/puiLevelChoiceLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(puiLevelChoiceLibrary, "pliLevelChoiceLibrary")

puiLevelChoiceLibrary* puiLevelChoiceLibrary::getCurrent()
{
    return static_cast<puiLevelChoiceLibrary*>(getStaticMetadata()->getCurrentInstance());
}
} // namespace ZendelGame
