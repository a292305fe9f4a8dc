#include "Play/PlayGame/Effects/pgmSkillEffectLifeController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Skills/pgmSkill.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmSkillEffectLifeController::s_classDefinition;

const char* pgmSkillEffectLifeController::getRegisteredName() { return "SkillLifeControllerEffect"; }

gcoGameObject* pgmSkillEffectLifeController::create() { return createInBlock<pgmSkillEffectLifeController>(); }

[[maybe_unused]] static const bool s_registered = pgmSkillEffectLifeController::s_classDefinition.initWithFactory(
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
        other->m_name = m_name;
    }
    return true;
}

void pgmSkillEffectLifeController::clearRequest()
{
    pgmEffectLifeController::clearRequest();
    m_skill = nullptr;
}

void pgmSkillEffectLifeController::setSkill(pgmSkill* skill)
{
    m_skill = skill;
    if (!skill)
    {
        m_name = "---";
        return;
    }
    m_target = skill->getTarget();
    m_definition = skill->getDefinition();
    m_name = skill->getName();
}

void pgmSkillEffectLifeController::getDebugText(CommonCore::zdString& out) const
{
    out.format("SKILL : %s", m_name.c_str());
}
} // namespace ZendelGame
