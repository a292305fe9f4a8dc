/*
 * Changes a fighter's aggression towards another in the running fight, once, at the start. The
 * fight turns both actors into fighters, a character tag in the definition can replace the
 * launcher as the target, and the amount goes to the subject's table. The effect then asks for its
 * own stop, which the flag set at binding goes with.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddAggro.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddAggro.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillAddAggro::s_classDefinition;

const char* pgmEffectSkillAddAggro::getRegisteredName() { return "EffectSkillAddAggro"; }

gcoGameObject* pgmEffectSkillAddAggro::create()
{
    return CommonCore::create<pgmEffectSkillAddAggro>("PlayGame\\pgmEffectSkillAddAggro.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillAddAggroRegistered =
    pgmEffectSkillAddAggro::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillAddAggro), &pgmEffectSkillAddAggro::getRegisteredName,
        &pgmEffectSkillAddAggro::create);

bool pgmEffectSkillAddAggro::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillAddAggro::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectAddAggro*>(m_definition);
    // The manager is asked for only with a definition, so the block can read the definition
    // untested.
    if (pgmFightManager* fights = definition ? pgmFightManager::getInstance() : nullptr)
    {
        const pgmFightInstance& fight = fights->getInstanceData();
        pgmFightingCharacter* subject = fight.find(getSubject());
        pgmFightingCharacter* holder = fight.find(getLauncher());
        const char* tag = definition->tag.get();
        // The launcher found above stays the holder unless a fighter carries the tag; a match also
        // serves when the launcher is not in the fight and holder is null. A null or empty tag
        // skips the search.
        if (tag && tag[0])
            for (int32_t i = 0; i < fight.getCount(); ++i)
            {
                const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fight.getAt(i)->getActor());
                if (character && character->getCharacterTag() == tag)
                {
                    holder = fight.getAt(i);
                    break;
                }
            }
        if (subject && holder)
            subject->addAggro(holder, definition->value);
    }
    // Kept outside the tests, so that the effect ends even with no definition, fight manager or
    // fighter.
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillAddAggro::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectAddAggro*>(m_definition);
    out.format("AGGRO : %0.2f", definition ? double(definition->value) : 0.0);
}
} // namespace ZendelGame
