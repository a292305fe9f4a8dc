#include "Play/PlayCore/pcoInputManager.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kFactoryLine = 12;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pcoInputManager, gcoInputManager, "InputManager", "PlayCore\\pcoInputManager",
                             kFactoryLine)

pcoInputManager* pcoInputManager::getInstanceGuarded()
{
    return gcoInstanceAs<pcoInputManager>(gcoInputManager::getInstance());
}

void pcoInputManager::update() {}
} // namespace ZendelGame
