#include "Play/PlayLibrary/pliGameComponentClassNameHelper.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pliGameComponentClassNameHelper, gcoGameObject, "PlayGameComponentClassNameHelper",
                     "PlayLibrary\\pliGameComponentLibrary", 49, "PlayLibrary/pliGameComponentLibrary", __LINE__)

const char* pliGameComponentClassNameHelper::getComponentClassName(const CommonCore::zdLibBaseElement*) const
{
    return nullptr;
}
} // namespace ZendelGame
