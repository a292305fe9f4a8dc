/*
 * Hands a fixed localisation key to the result. compute() copies the key and switches the unit to
 * TEXT, which makes pliDescriptionValueResult::format() look the key up; the context plays no
 * part.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueStatic.h"

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueStatic, "static")

void pliDescriptionValueStatic::compute(const pliDescriptionValueBase* definition, const pliConditionContext&,
                                        pliDescriptionValueResult* result)
{
    if (!definition || !result || !definition->isKindOf(getStaticMetadata()))
        return;
    const char* text = static_cast<const pliDescriptionValueStatic*>(definition)->text.get();
    // A null or empty key clears the text, so no key from an earlier computation remains.
    if (text && text[0])
        result->m_text = text;
    else
        result->m_text.destroy();
    // Replaces whatever unit the result had; the number is left alone because TEXT ignores it.
    result->m_unit = pliLibEDecriptionValueUnit_TEXT;
}

namespace
{
pliDescriptionValueKind s_descriptionValueStaticKind(pliDescriptionValueStatic::getStaticMetadata(),
                                                     &pliDescriptionValueStatic::compute);
}
} // namespace ZendelGame
