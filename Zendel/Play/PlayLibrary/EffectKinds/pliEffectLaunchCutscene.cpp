/*
 * Defines the cutscene-launching effect's record type under the tag "launchCutscene".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectLaunchCutscene.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLaunchCutscene, "launchCutscene")
} // namespace ZendelGame
