/*
 * Ends a page's opening and closing on the first update of each by moving straight to the next
 * transition phase. A derived page that overrides either method has to call nextTransitionPhase
 * itself.
 */
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookPage::s_classDefinition;
const char* puiStateInGameBookPage::getRegisteredName() { return "puiStateInGameBookPage"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookPage =
    puiStateInGameBookPage::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateInGameBookPage),
                                                           &puiStateInGameBookPage::getRegisteredName);

void puiStateInGameBookPage::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameBookPage::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }
} // namespace ZendelGame
