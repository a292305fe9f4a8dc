#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kGameComponentClassNameHelperFactoryLine = 13;
constexpr uint32_t kGameComponentClassNameHelperDestroyInstanceLine = 100;
} // namespace

GCO_DEFINE_SINGLETON_HOOKS_(gliGameComponentClassNameHelper, gcoGameObject, "GameComponentClassNameHelper",
                            "GameLibrary\\gliGameComponentLibrary", kGameComponentClassNameHelperDestroyInstanceLine)
gcoFactory gliGameComponentClassNameHelper::s_factory = nullptr;

// The play layer hands over its own class's factory at load; a build of the
// game layer alone makes the base.
gcoGameObject* gliGameComponentClassNameHelper::create()
{
    if (s_factory)
        return s_factory();
    return CommonCore::create<gliGameComponentClassNameHelper>("GameLibrary\\gliGameComponentClassNameHelper",
                                                               kGameComponentClassNameHelperFactoryLine);
}

const char* gliGameComponentClassNameHelper::getComponentClassName(const gliGameComponent*) const { return nullptr; }
} // namespace ZendelGame
