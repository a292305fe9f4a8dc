#include "Play/PlayGUI/puiStateTop.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(puiStateTop, gcoGameObject, "StateTop", "PlayGUI\\puiStateTop", __LINE__, "PlayGUI/puiStateTop",
                     __LINE__)

void puiStateTop::showLoadingScreen(bool, const char*) {}

bool puiStateTop::isMessageBoxOpen() const { return false; }

void puiStateTop::applyHostStatus(const void*) {}
} // namespace ZendelGame
