/*
 * Binding a plain page just stores its control; the state goes unused.
 */
#include "Play/PlayGUI/puiControlInfoPanel.h"

namespace ZendelGame
{
void puiControlInfoPanel::bind(guiState*, Zendel::zdiGuiHandle control) { setHandle(control); }
} // namespace ZendelGame
