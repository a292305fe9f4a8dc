#include "Play/PlayGame/AI/pgmBehaviourRandomSkill.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomSkill.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <limits>
#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourRandomSkill::s_classDefinition;

const char* pgmBehaviourRandomSkill::getRegisteredName() { return "pgmBehaviourRandomSkill"; }

gcoGameObject* pgmBehaviourRandomSkill::create()
{
    return CommonCore::create<pgmBehaviourRandomSkill>("PlayGame\\pgmBehaviourRandomSkill", __LINE__);
}

[[maybe_unused]] static const bool s_pgmBehaviourRandomSkillRegistered =
    pgmBehaviourRandomSkill::s_classDefinition.initWithFactory(
        &pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourRandomSkill), &pgmBehaviourRandomSkill::getRegisteredName,
        &pgmBehaviourRandomSkill::create);

namespace
{
using PgmBehaviourRandomSkillBehaviour = pgmBehaviourRandomSkill;

const pliBehaviourRandomSkill* pgmBehaviourRandomSkillDefinitionOf(const pliBehaviour* definition)
{
    return definition && definition->isKindOf(pliBehaviourRandomSkill::getStaticMetadata())
               ? static_cast<const pliBehaviourRandomSkill*>(definition)
               : nullptr;
}

bool getSkillToEnqueue(const char** out, gcoGameObject** object, int32_t)
{
    const PgmBehaviourRandomSkillBehaviour* behaviour = gcoInstanceAs<PgmBehaviourRandomSkillBehaviour>(object);
    if (!behaviour || !out)
        return false;
    const pliSkill* skill = behaviour->getSkillToEnqueue();
    *out = skill && skill->getId() ? skill->getId() : "";
    return true;
}

gcoPropertyDescriptor s_pgmBehaviourRandomSkillDescriptors[] = {
    pgmBehaviourRandom::describeStage<PgmBehaviourRandomSkillBehaviour>("RANDOMSKILL\\Stage",
                                                                        pgmRandomSkillStageEnumDict),
    pgmBehaviourRandom::describeWaitingTime<PgmBehaviourRandomSkillBehaviour>("RANDOMSKILL\\WaitingTime"),
    gcoDescribeProperty("RANDOMSKILL\\SkillToEnqueue", gcoPropertyType::TEXT, &getSkillToEnqueue,
                        gcoPropertySetter<const char*>(nullptr)),
};
constexpr uint32_t kPgmBehaviourRandomSkillPropertyCount =
    sizeof(s_pgmBehaviourRandomSkillDescriptors) / sizeof(s_pgmBehaviourRandomSkillDescriptors[0]);
gcoDescriptorPointers<kPgmBehaviourRandomSkillPropertyCount>
    s_pgmBehaviourRandomSkillDescriptorList(s_pgmBehaviourRandomSkillDescriptors);
gcoPropertyTable s_pgmBehaviourRandomSkillPropertyTable("pgmBehaviourRandomSkill",
                                                        &pgmBehaviourRandomSkill::s_classDefinition,
                                                        s_pgmBehaviourRandomSkillDescriptorList.items,
                                                        kPgmBehaviourRandomSkillPropertyCount);
} // namespace

pgmGCoSkillController* pgmBehaviourRandomSkill::ownerSkills() const
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(getOwnerActor());
    return character ? character->getSkillController() : nullptr;
}

const pliSkill* pgmBehaviourRandomSkill::resolve(const pliRandomSkill& entry) const
{
    const pgmGCoSkillController* skills = ownerSkills();
    if (!skills)
        return nullptr;
    if (!entry.id_skill.isEmpty())
        return pgmGCoSkillController::findSkillDefinition(entry.id_skill.get());
    if (entry.purpose.get() != 0)
        return skills->findFirstUsableSkill(entry.purpose.get());
    return nullptr;
}

bool pgmBehaviourRandomSkill::hasUsableSkill() const
{
    const pliBehaviourRandomSkill* definition = pgmBehaviourRandomSkillDefinitionOf(m_definition);
    if (!definition)
        return false;
    for (const pliRandomSkill* entry : definition->randomSkills)
        if (entry && resolve(*entry))
            return true;
    return false;
}

float pgmBehaviourRandomSkill::distanceKey(const gcoGameActor* actor, const gcoGameActor* owner,
                                           const CommonCore::zdVec3& from)
{
    if (!owner || !actor)
        return std::numeric_limits<float>::quiet_NaN();
    const CommonCore::zdVec3 to = actor->getPosition() - from;
    return to.dot(to);
}

// --- overrides

bool pgmBehaviourRandomSkill::hasSavedState() const { return true; }

bool pgmBehaviourRandomSkill::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "pgmBehaviourRandomSkill");
    serializeStage(archive, pgmRandomSkillStageEnumDict);
    archive.serializeFloat("WaitingTime", m_waitingTime);
    return pgmBehaviour::serializeState(archive);
}

void pgmBehaviourRandomSkill::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviour::setDefinition(definition);
    m_totalWeight = 0;
    const pliBehaviourRandomSkill* own = pgmBehaviourRandomSkillDefinitionOf(definition);
    if (!own)
        return;
    sumWeights<pliRandomSkill>(own->randomSkills);
    m_useCurrentTarget = own->useCurrentTarget;
}

void pgmBehaviourRandomSkill::onActivate()
{
    const pliBehaviourRandomSkill* definition = pgmBehaviourRandomSkillDefinitionOf(m_definition);
    if (!definition)
    {
        m_stage = kStageOff;
        return;
    }
    if (switchOffWhenIdle(hasUsableSkill(), definition->minTime, definition->maxTime))
        return;
    if (m_waitingTime > 0.0f)
        m_stage = pgmRandomSkillStage_PICKING_SKILL;
    else if (float(definition->firstTime) >= 0.0f)
    {
        m_stage = pgmRandomSkillStage_PICKING_SKILL;
        m_waitingTime = definition->firstTime;
    }
    else
        m_stage = pgmRandomSkillStage_RANDOMIZE_WAITING_TIME;
}

void pgmBehaviourRandomSkill::updateInactive(const gcoFrameData* frame)
{
    if (m_waitingTime >= 0.0f)
        m_waitingTime -= frame ? frame->durations[0] : 0.0f;
}

void pgmBehaviourRandomSkill::update(const gcoFrameData* frame)
{
    const pliBehaviourRandomSkill* definition = pgmBehaviourRandomSkillDefinitionOf(m_definition);
    if (!definition || m_stage == kStageOff)
        return;
    // Every stage leads into the next within one step.
    if (m_stage == pgmRandomSkillStage_NONE)
        m_stage = pgmRandomSkillStage_RANDOMIZE_WAITING_TIME;
    if (m_stage == pgmRandomSkillStage_RANDOMIZE_WAITING_TIME)
    {
        m_waitingTime = pgmRandomFloat(definition->minTime, definition->maxTime);
        m_stage = pgmRandomSkillStage_PICKING_SKILL;
    }
    if (m_stage == pgmRandomSkillStage_PICKING_SKILL)
    {
        const int32_t index = drawWeightedEntry(definition->randomSkills, m_totalWeight);
        const pliRandomSkill* entry = index >= 0 ? definition->randomSkills[index] : nullptr;
        if (const pliSkill* skill = entry && ownerSkills() ? resolve(*entry) : nullptr)
        {
            m_skillToEnqueue = skill;
            m_stage = pgmRandomSkillStage_WAITING_TIME_TO_NEXT;
        }
    }
    if (m_stage == pgmRandomSkillStage_WAITING_TIME_TO_NEXT)
    {
        m_waitingTime -= frame ? frame->durations[0] : 0.0f;
        if (m_waitingTime <= 0.0f)
        {
            m_waitingTime = 0.0f;
            m_stage = pgmRandomSkillStage_ENQUEUE_SKILL;
        }
    }
    if (m_stage == pgmRandomSkillStage_ENQUEUE_SKILL)
    {
        const pgmGCoSkillController* skills = ownerSkills();
        if (skills && !skills->getCurrentSkill())
        {
            m_stage = pgmRandomSkillStage_NONE;
            enqueueSkill();
        }
    }
}

bool pgmBehaviourRandomSkill::enqueueSkill()
{
    pgmGCoSkillController* skills = ownerSkills();
    gcoGameActor* owner = getOwnerActor();
    if (!skills || !owner)
        return false;
    if (m_useCurrentTarget)
    {
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);
        gcoGameActor* target = character ? character->getTargetByType(pgmTargetKind_LAST_ORDERED) : nullptr;
        const pliConditionContext context(owner->getWorld(), owner, target);
        skills->launchSkillDefinition(m_skillToEnqueue, context, kLaunchFlagsAI);
        return true;
    }
    // The lists the search orders the fighters in are the fight's, shared
    // by every behaviour; the behaviour's own serve while another search
    // holds them.
    pgmFightManager* fights = pgmFightManager::getInstance();
    CommonCore::zdVector<pgmFightingCharacter*>* order = &m_fighters;
    CommonCore::zdVector<float>* keys = &m_distances;
    const bool shared = fights && fights->takeNearestScratch(order, keys);
    const bool launched = launchAtNearest(*skills, *owner, fights, *order, *keys);
    if (shared)
        fights->giveNearestScratch();
    return launched;
}

bool pgmBehaviourRandomSkill::launchAtNearest(pgmGCoSkillController& skills, gcoGameActor& owner,
                                              const pgmFightManager* fights,
                                              CommonCore::zdVector<pgmFightingCharacter*>& order,
                                              CommonCore::zdVector<float>& keys)
{
    // The fighters nearest first (a selection sort: an earlier fighter that
    // is not strictly nearer gives way).
    order.clear();
    // Room for the whole fight at once (the pushes would grow the list step
    // by step), and half as much again for fighters joining later; a refusal
    // only leaves each push to ask on its own.
    const int32_t count = fights ? fights->getFightingCharacterCount() : 0;
    if (order.getCapacity() < count)
        order.reserve(count + count / 2);
    for (int32_t i = 0; fights && i < fights->getFightingCharacterCount(); ++i)
        if (!order.pushBack(fights->getFightingCharacterAt(i)))
            break;
    // Each fighter's squared distance is read once; a fighter without actor
    // has none (NaN), and nothing is nearer than it nor it than anything.
    keys.clear();
    if (keys.getCapacity() < order.getCount() && !keys.reserve(order.getCapacity()))
    {
        order.clear();
        return false;
    }
    // The owner's place is read once for them all.
    const gcoGameActor* self = getOwnerActor();
    const CommonCore::zdVec3 from = self ? self->getPosition() : CommonCore::zdVec3();
    // The fight keeps its fighters' actors in a list of their own, in the
    // same order: the keys are read from it without a look at each fighter
    // (at the size of a crowd, the fighters' lines are most of the search).
    const CommonCore::zdVector<gcoGameActor*>* actors = fights ? &fights->getInstanceData().getActors() : nullptr;
    const gcoGameActor* const* kept = actors && actors->getCount() == order.getCount() ? actors->begin() : nullptr;
    for (int32_t i = 0; i < order.getCount(); ++i)
    {
        const pgmFightingCharacter* fighter = order[i];
        ZD_ASSERT(!kept || (fighter && kept[i] == fighter->getActor()));
        keys.pushBack(distanceKey(kept ? kept[i] : fighter ? fighter->getActor() : nullptr, self, from));
    }
    // The sort settles one place at a time (no later step moves an earlier
    // place), so each place is tried as soon as it is settled and the first
    // fighter that may be hit ends the sort: in a crowd the nearest enemy is
    // a few places in, and the rest of the sort would be N² for nothing.
    for (int32_t i = 0; i < order.getCount(); ++i)
    {
        pgmSettleExchangePlace(keys.begin(), order.begin(), i, order.getCount());
        pgmFightingCharacter* fighter = order[i];
        gcoGameActor* target = fighter ? fighter->getActor() : nullptr;
        // A valid target of the skill in the fight's sense: of the kind the
        // skill aims at (an attack aims at an enemy, never at the owner or
        // its side), with the skill's launch conditions but the range.
        if (!target || !skills.canLaunch(m_skillToEnqueue, target, false) ||
            !pgmFightInstance::isValidSkillTarget(m_skillToEnqueue, &owner, target, 0, nullptr))
            continue;
        const pliConditionContext context(owner.getWorld(), &owner, target);
        skills.launchSkillDefinition(m_skillToEnqueue, context, kLaunchFlagsAI);
        order.clear();
        return true;
    }
    order.clear();
    return false;
}
} // namespace ZendelGame
