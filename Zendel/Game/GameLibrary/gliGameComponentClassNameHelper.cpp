#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON_HOOKS_(gliGameComponentClassNameHelper, gcoGameObject, "GameComponentClassNameHelper",
                            "GameLibrary/gliGameComponentLibrary", 100)
gcoFactory gliGameComponentClassNameHelper::s_factory = nullptr;

gcoGameObject* gliGameComponentClassNameHelper::create()
{
    if (s_factory)
        return s_factory();
    return CommonCore::create<gliGameComponentClassNameHelper>("GameLibrary\\gliGameComponentClassNameHelper",
                                                               __LINE__);
}

const char* gliGameComponentClassNameHelper::getComponentClassName(const gliGameComponent*) const { return nullptr; }
} // namespace ZendelGame
