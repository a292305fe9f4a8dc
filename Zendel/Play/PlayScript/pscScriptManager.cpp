#include "Play/PlayScript/pscScriptManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 18;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pscScriptManager, gcoManager, "ScriptManager", "PlayScript\\pscScriptManager", kFactoryLine,
                     "PlayScript\\pscScriptManager", kDestroyInstanceLine)

void pscScriptManager::startUp() {}

void pscScriptManager::shutDown() {}

void pscScriptManager::update(Zendel::zdiWorld*, const gcoFrameData*) {}

void pscScriptManager::registerClasses() {}
} // namespace ZendelGame
