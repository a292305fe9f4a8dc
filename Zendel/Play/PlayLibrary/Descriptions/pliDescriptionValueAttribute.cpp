/*
 * Computes an attribute for a description line from the first source that exists: the context's
 * character state, then the state of the context's player, then the bonuses collected by
 * pliDescriptionValueEffect::gather. A static kind object registers compute with the type's
 * metadata, where pliDescriptionValueBase::compute finds it. getBonus is the callback handed to
 * gather to pick the matching effects.
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueAttribute.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionAccumulator.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueEffect.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueAttribute, "attribute")

namespace
{
// Keep this below the type definition: statics of one source are built from top to bottom, and the
// kind must follow its metadata.
pliDescriptionValueKind s_descriptionValueAttributeKind(pliDescriptionValueAttribute::getStaticMetadata(),
                                                        &pliDescriptionValueAttribute::compute);

// A bonus to the attribute `attribute`: its amount.
int32_t getBonus(const pliEffect* effect, int32_t attribute, float& value)
{
    // This test must precede the cast, as static_cast checks nothing at run time.
    if (!effect->isKindOf(pliSkillEffectAddBonus::getStaticMetadata()))
        return pliDescriptionValueEffect::kNoMatch;
    const auto* bonus = static_cast<const pliSkillEffectAddBonus*>(effect);
    if (bonus->type.m_value != attribute)
        return pliDescriptionValueEffect::kNoMatch;
    value = bonus->value;
    return pliDescriptionValueEffect::kMatched;
}
} // namespace

void pliDescriptionValueAttribute::compute(const pliDescriptionValueBase* definition,
                                           const pliConditionContext& context, pliDescriptionValueResult* result)
{
    if (!definition || !result || !definition->isKindOf(getStaticMetadata()))
        return;
    int32_t attribute = static_cast<const pliDescriptionValueAttribute*>(definition)->type.m_value;

    const pgmCharacterState* state = pgmCharacterState::fromObject(context.findCharacterState());
    if (!state)
    {
        // The player is asked only when the context has no state of its own; a player of another
        // class leaves state null.
        gcoGameObject* player = context.findPlayer();
        if (player && player->isKindOf(&pgmGAcCharacter::s_classDefinition))
            state = static_cast<pgmGAcCharacter*>(player)->getCharacterState();
    }
    if (state)
    {
        // A state ends the search even when its attribute is 0, so item bonuses are not added on
        // top.
        result->m_value = state->getAttribute(attribute);
        return;
    }

    // Bonuses of 5 and 3 to the attribute give 8; without a match the result is marked as having
    // no value.
    if (!pliDescriptionValueEffect::gather(result, nullptr, &getBonus, attribute, context,
                                           pliDescriptionAccumulator::SUM))
        result->setNoValue();
}
} // namespace ZendelGame
