#include "Game/GameCore/gcoInputManager.h"

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host
// allocator.
constexpr uint32_t kDestroyInstanceLine = 29;
} // namespace

GCO_DEFINE_SINGLETON_BASE(gcoInputManager, gcoManager, "InputManager", "GameCore/gcoInputManager", kDestroyInstanceLine)

bool gcoInputManager::copyInto(gcoGameObject*) const { return false; }

bool gcoInputManager::loadPlayerConfigs(const char*) { return true; }

void gcoInputManager::update() {}
} // namespace ZendelGame
