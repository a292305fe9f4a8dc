/*
 * Copies a constant from the definition into the result, with no use of the context. Only the
 * number is written.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueStaticUnit.h"

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueStaticUnit, "staticUnit")

void pliDescriptionValueStaticUnit::compute(const pliDescriptionValueBase* definition, const pliConditionContext&,
                                            pliDescriptionValueResult* result)
{
    if (!definition || !result || !definition->isKindOf(getStaticMetadata()))
        return;
    // The unit has to be in the result already, since format() picks its unit record by it: the
    // same 5 can print as a distance or an angle.
    result->m_value = static_cast<const pliDescriptionValueStaticUnit*>(definition)->value;
}

namespace
{
pliDescriptionValueKind s_descriptionValueStaticUnitKind(pliDescriptionValueStaticUnit::getStaticMetadata(),
                                                         &pliDescriptionValueStaticUnit::compute);
}
} // namespace ZendelGame
