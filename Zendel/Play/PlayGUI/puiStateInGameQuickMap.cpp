/*
 * Registers the quick map's class with the object system during static initialisation, as an
 * abstract definition beneath the map page's. Its behaviour comes from that base, set up by the
 * header's inline constructor.
 */
#include "Play/PlayGUI/puiStateInGameQuickMap.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameQuickMap::s_classDefinition;
const char* puiStateInGameQuickMap::getRegisteredName() { return "puiStateInGameQuickMap"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameQuickMap =
    puiStateInGameQuickMap::s_classDefinition.initAbstract(&puiStateInGameMapPage::s_classDefinition,
                                                           sizeof(puiStateInGameQuickMap),
                                                           &puiStateInGameQuickMap::getRegisteredName);
} // namespace ZendelGame
