/*
 * Binds an effect life controller to a skill, storing the target, definition and name read at that
 * moment. The name sits either in the inline buffer or in the long string; getName prefers a
 * non-empty string, so setName empties the one it does not use.
 */
#include "Play/PlayGame/Effects/pgmSkillEffectLifeController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Skills/pgmSkill.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmSkillEffectLifeController::s_classDefinition;

const char* pgmSkillEffectLifeController::getRegisteredName() { return "SkillLifeControllerEffect"; }

gcoGameObject* pgmSkillEffectLifeController::create() { return createInBlock<pgmSkillEffectLifeController>(); }

[[maybe_unused]] static const bool s_skillEffectLifeControllerRegistered =
    pgmSkillEffectLifeController::s_classDefinition.initWithFactory(
        &pgmEffectLifeController::s_classDefinition, sizeof(pgmSkillEffectLifeController),
        &pgmSkillEffectLifeController::getRegisteredName, &pgmSkillEffectLifeController::create);

bool pgmSkillEffectLifeController::copyInto(gcoGameObject* target) const
{
    if (!pgmEffectLifeController::copyInto(target))
        return false;
    if (auto* other = gcoInstanceAs<pgmSkillEffectLifeController>(target))
    {
        other->m_skill = m_skill;
        other->m_definition = m_definition;
        other->m_target = m_target;
        other->setName(getName());
    }
    return true;
}

void pgmSkillEffectLifeController::clearRequest()
{
    pgmEffectLifeController::clearRequest();
    // Target, definition and name stay, so getDebugText still shows the last skill's name.
    m_skill = nullptr;
}

void pgmSkillEffectLifeController::setSkill(pgmSkill* skill)
{
    m_skill = skill;
    // Without a skill, target and definition keep their earlier values.
    if (!skill)
    {
        setName("---");
        return;
    }
    m_target = skill->getTarget();
    m_definition = skill->getDefinition();
    setName(skill->getName());
}

void pgmSkillEffectLifeController::setName(const char* name)
{
    const size_t length = name ? std::strlen(name) : 0;
    // Strictly less leaves room for the terminator: 63 characters fit, 64 go to the string.
    if (length < kNameRoom)
    {
        // Copying a controller onto itself would pass this buffer as the source, so the move must
        // allow overlap.
        if (length)
            std::memmove(m_name, name, length);
        m_name[length] = '\0';
        m_longName = "";
        return;
    }
    m_name[0] = '\0';
    m_longName = name;
}

void pgmSkillEffectLifeController::getDebugText(CommonCore::zdString& out) const
{
    out.format("SKILL : %s", getName());
}
} // namespace ZendelGame
