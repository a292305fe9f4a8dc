/*
 * Defines the base effect type, with a checked downcast from library elements and the gathering of
 * an effect's resources through a collector.
 */
#include "Play/PlayLibrary/pliEffect.h"

#include "Play/PlayLibrary/pliEffectResourceCollector.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffect, "pliEffect")

pliEffect* pliEffect::cast(const CommonCore::zdLibBaseElement* element)
{
    // The kind test is what makes the static_cast below valid; null and foreign elements both give
    // null.
    if (!element || !element->isKindOf(getStaticMetadata()))
        return nullptr;
    return static_cast<pliEffect*>(const_cast<CommonCore::zdLibBaseElement*>(element));
}

uint32_t pliEffect::collectResourcesFrom(const pliEffect* effect, CommonCore::zdResourceHandler& handler)
{
    pliEffectResourceCollector collector(handler);
    return collector.walk(effect);
}

uint32_t pliEffect::collectResources(CommonCore::zdResourceHandler& handler,
                                     const CommonCore::zdLibBaseElement* element)
{
    const pliEffect* effect = cast(element);
    // An element that is no effect yields kAll without a collector being built.
    return effect ? collectResourcesFrom(effect, handler) : pliEffectVisitor::kAll;
}
} // namespace ZendelGame
