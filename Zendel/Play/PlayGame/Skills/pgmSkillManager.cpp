#include "Play/PlayGame/Skills/pgmSkillManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/AI/pgmSkillBehaviour.h"
#include "Play/PlayGame/Skills/pgmSkillCharge.h"
#include "Play/PlayGame/Skills/pgmSkillCross.h"
#include "Play/PlayGame/Skills/pgmSkillGoTo.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
constexpr const char* kSource = "PlayGame\\pgmSkillManager";
constexpr uint32_t kChargeLine = 61;
constexpr uint32_t kGoToLine = 65;
constexpr uint32_t kCrossLine = 69;
constexpr uint32_t kSkillLine = 73;
constexpr uint32_t kReleaseLine = 94;
constexpr uint32_t kSkillBehaviourLine = 106;
constexpr uint32_t kReleaseSkillBehaviourLine = 117;
} // namespace

GCO_DEFINE_SINGLETON(pgmSkillManager, gcoManager, "SkillManager", "PlayGame\\pgmSkillManager", kFactoryLine,
                     "PlayGame\\pgmSkillManager", kDestroyInstanceLine)

pgmSkill* pgmSkillManager::createSkill(const pliSkill* definition, const pliConditionContext& context)
{
    if (!definition)
        return nullptr;
    pgmSkill* skill = nullptr;
    switch (definition->type.get())
    {
    case pliLibESkillType_CHARGE:
        skill = CommonCore::create<pgmSkillCharge>(kSource, kChargeLine, definition, context);
        break;
    case pliLibESkillType_GOTO:
        skill = CommonCore::create<pgmSkillGoTo>(kSource, kGoToLine, definition, context);
        break;
    case pliLibESkillType_CROSS:
        skill = CommonCore::create<pgmSkillCross>(kSource, kCrossLine, definition, context);
        break;
    default:
        skill = CommonCore::create<pgmSkill>(kSource, kSkillLine, definition, context);
        break;
    }
    if (!skill)
        return nullptr;
    if (!m_skills.pushBack(skill))
    {
        CommonCore::destroy(skill, kSource, kReleaseLine);
        return nullptr;
    }
    return skill;
}

bool pgmSkillManager::isListed(const pgmSkill* skill) const
{
    for (auto* node = m_skills.getHead(); node; node = node->getNext())
        if (node->getValue() == skill)
            return true;
    return false;
}

void pgmSkillManager::releaseSkill(pgmSkill* skill)
{
    if (!skill)
        return;
    m_skills.removeValue(skill);
    CommonCore::destroy(skill, kSource, kReleaseLine);
}

pgmSkillBehaviour* pgmSkillManager::createSkillBehaviour(int32_t kind)
{
    switch (kind)
    {
    case 1:
    case 2:
    case 4:
    case 5:
        return CommonCore::create<pgmSkillBehaviour>(kSource, kSkillBehaviourLine);
    default:
        return nullptr;
    }
}

void pgmSkillManager::releaseSkillBehaviour(pgmSkillBehaviour* behaviour)
{
    if (!behaviour)
        return;
    behaviour->destroy(0);
    CommonCore::memoryFree(behaviour, kSource, kReleaseSkillBehaviourLine);
}

void pgmSkillManager::updateSkillControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    if (!world || (frameData && frameData->skipWork))
        return;
    for (gcoGameActorClassIterator it(world, &pgmGCoSkillController::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        if (object->isApplied() && object->isKindOf(&pgmGCoSkillController::s_classDefinition))
            static_cast<pgmGCoSkillController*>(object)->update(frameData);
    }
}
} // namespace ZendelGame

// --- the property table "SkillManager": the debug switch.
namespace ZendelGame
{
namespace
{
pgmSkillManager* skillManagerOf(gcoGameObject** object) { return gcoInstanceAs<pgmSkillManager>(object); }

bool getReplaySkillIfInterrupt(bool* out, gcoGameObject** object, int32_t)
{
    const pgmSkillManager* manager = skillManagerOf(object);
    if (!manager || !out)
        return false;
    *out = manager->getReplaySkillIfInterrupt();
    return true;
}
bool setReplaySkillIfInterrupt(gcoGameObject** object, const bool* value, int32_t)
{
    pgmSkillManager* manager = skillManagerOf(object);
    if (!manager || !value)
        return false;
    manager->setReplaySkillIfInterrupt(*value);
    return true;
}

gcoPropertyDescriptor s_replaySkillIfInterrupt = gcoDescribeProperty(
    "SKILL\\ReplaySkillIfInterrupt", gcoPropertyType::BOOL, &getReplaySkillIfInterrupt, &setReplaySkillIfInterrupt);
gcoPropertyDescriptor* s_skillManagerProperties[] = {&s_replaySkillIfInterrupt};
gcoPropertyTable s_skillManagerPropertyTable("SkillManager", &pgmSkillManager::s_classDefinition,
                                             s_skillManagerProperties, 1);
} // namespace
} // namespace ZendelGame
