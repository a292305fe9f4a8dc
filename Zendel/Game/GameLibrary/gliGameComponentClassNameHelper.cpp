#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 100;
} // namespace

GCO_DEFINE_SINGLETON(gliGameComponentClassNameHelper, gcoGameObject, "GameComponentClassNameHelper",
                     "GameLibrary\\gliGameComponentClassNameHelper", kFactoryLine,
                     "GameLibrary\\gliGameComponentLibrary", kDestroyInstanceLine)

const char* gliGameComponentClassNameHelper::getComponentClassName(const gliGameComponent*) const { return nullptr; }
} // namespace ZendelGame
