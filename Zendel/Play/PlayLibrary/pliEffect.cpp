#include "Play/PlayLibrary/pliEffect.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffect, "pliEffect")

pliEffect* pliEffect::cast(const CommonCore::zdLibBaseElement* element)
{
    if (!element || !element->isKindOf(getStaticMetadata()))
        return nullptr;
    return static_cast<pliEffect*>(const_cast<CommonCore::zdLibBaseElement*>(element));
}
} // namespace ZendelGame
