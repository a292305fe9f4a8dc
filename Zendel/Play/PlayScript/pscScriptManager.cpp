#include "Play/PlayScript/pscScriptManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pscScriptManager, gcoManager, "ScriptManager", "PlayScript\\pscScriptManager", __LINE__,
                     "PlayScript/pscScriptManager", __LINE__)

void pscScriptManager::startUp() {}

void pscScriptManager::shutDown() {}

void pscScriptManager::update(Zendel::zdiWorld*, const gcoFrameData*) {}

void pscScriptManager::registerClasses() {}
} // namespace ZendelGame
