#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(gliGameComponentClassNameHelper, gcoGameObject, "GameComponentClassNameHelper",
                     "GameLibrary\\gliGameComponentClassNameHelper", __LINE__, "GameLibrary/gliGameComponentLibrary",
                     100)

const char* gliGameComponentClassNameHelper::getComponentClassName(const gliGameComponent*) const { return nullptr; }
} // namespace ZendelGame
