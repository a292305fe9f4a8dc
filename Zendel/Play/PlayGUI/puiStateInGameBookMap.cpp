/*
 * Registers the map tab's class under its base puiStateInGameMapPage, which supplies the page's
 * behaviour; this class adds only a name, an id and the arguments of its constructor.
 */
#include "Play/PlayGUI/puiStateInGameBookMap.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookMap::s_classDefinition;
const char* puiStateInGameBookMap::getRegisteredName() { return "puiStateInGameBookMap"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookMap =
    puiStateInGameBookMap::s_classDefinition.initAbstract(&puiStateInGameMapPage::s_classDefinition,
                                                          sizeof(puiStateInGameBookMap),
                                                          &puiStateInGameBookMap::getRegisteredName);
} // namespace ZendelGame
