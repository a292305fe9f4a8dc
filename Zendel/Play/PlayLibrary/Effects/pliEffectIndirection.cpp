/*
 * Leads from an indirection to its library entry by name. No pointer is kept between calls, so
 * getTarget can answer differently once another effect library has become current.
 */
#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"

#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectIndirection, "effectId")

pliEffectIndirection* pliEffectIndirection::cast(const CommonCore::zdLibBaseElement* element)
{
    if (!element || !element->isKindOf(getStaticMetadata()))
        return nullptr;
    return static_cast<pliEffectIndirection*>(const_cast<CommonCore::zdLibBaseElement*>(element));
}

pliEffectLibraryEntry* pliEffectIndirection::getTarget() const { return pliEffectLibrary::findEntry(id_effect); }
} // namespace ZendelGame
