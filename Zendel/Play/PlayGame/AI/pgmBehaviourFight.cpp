/*
 * Runs what the fight behaviours have in common: choosing a target, logging launches and launching
 * a skill named through a property. Each update stores the frame and, while such a name is set,
 * chooses a target anew, stops a different running skill, then logs and launches the named one.
 * chooseTarget collects the candidates, rescales their distances and sorts them with the virtual
 * compareTargets, so a derived class can change the order. The property functions near the top
 * reach the log and the name through a generic object pointer. When the behaviour stops, its
 * definition decides whether a stance is requested.
 */
#include "Play/PlayGame/AI/pgmBehaviourFight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/AI/pgmSkillBehaviour.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/AI/pliBehaviourFight.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <cstring>
#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourFight::s_classDefinition;

const char* pgmBehaviourFight::getRegisteredName() { return "pgmBehaviourFight"; }

gcoGameObject* pgmBehaviourFight::create()
{
    return CommonCore::create<pgmBehaviourFight>("PlayGame\\pgmBehaviourFight", __LINE__);
}

// Nothing reads this variable: it exists so that its initializer registers the class, with its
// base, size and factory, during static initialization.
[[maybe_unused]] static const bool s_pgmBehaviourFightRegistered = pgmBehaviourFight::s_classDefinition.initWithFactory(
    &pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourFight), &pgmBehaviourFight::getRegisteredName,
    &pgmBehaviourFight::create);

namespace
{
using PgmBehaviourFightBehaviour = pgmBehaviourFight;

const pliBehaviourFight* pgmBehaviourFightDefinitionOf(const pliBehaviour* definition)
{
    // The kind is checked before the static cast, so a null definition or one of another kind
    // gives null and callers need just one test.
    return definition && definition->isKindOf(pliBehaviourFight::getStaticMetadata())
               ? static_cast<const pliBehaviourFight*>(definition)
               : nullptr;
}

// Whether the AI may attack the actor: a character whose definition lets it.
bool canBeAttackedByAI(gcoGameActor* actor)
{
    // An actor that is no character, or a character without a definition, counts as not
    // attackable.
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    return definition && definition->fight->canBeAttackedByAI;
}

// The index is a template argument because the getter signature carries no log index: each logged
// skill property gets a function of its own. The text returned lives in the behaviour's one debug
// buffer, so reading the next property overwrites it.
template <int32_t Index> bool getLoggedSkill(const char** out, gcoGameObject** object, int32_t)
{
    PgmBehaviourFightBehaviour* behaviour = gcoInstanceAs<PgmBehaviourFightBehaviour>(object);
    if (!behaviour || !out)
        return false;
    *out = behaviour->describeLoggedSkill(Index);
    return true;
}
// The property works like a button: it reads as false, and writing true clears the log.
bool getClearLoggedSkills(bool* out, gcoGameObject** object, int32_t)
{
    if (!gcoInstanceAs<PgmBehaviourFightBehaviour>(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setClearLoggedSkills(gcoGameObject** object, const bool* value, int32_t)
{
    PgmBehaviourFightBehaviour* behaviour = gcoInstanceAs<PgmBehaviourFightBehaviour>(object);
    if (!behaviour || !value)
        return false;
    // Writing false is accepted and leaves the log as it is.
    if (*value)
        behaviour->clearLoggedSkills();
    return true;
}
bool getAutoSkillName(const char** out, gcoGameObject** object, int32_t)
{
    const PgmBehaviourFightBehaviour* behaviour = gcoInstanceAs<PgmBehaviourFightBehaviour>(object);
    if (!behaviour || !out)
        return false;
    *out = behaviour->getAutoSkillName();
    return true;
}
bool setAutoSkillName(gcoGameObject** object, const char* value, int32_t)
{
    PgmBehaviourFightBehaviour* behaviour = gcoInstanceAs<PgmBehaviourFightBehaviour>(object);
    if (!behaviour || !value)
        return false;
    // Nothing is launched here. The name takes effect at the next update, and an empty one turns
    // the automatic skill off.
    behaviour->setAutoSkillName(value);
    return true;
}

template <typename Get, typename Set>
gcoPropertyDescriptor pgmBehaviourFightDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using PgmBehaviourFightTextSetter = gcoPropertySetter<const char*>;
template <int32_t Index> gcoPropertyDescriptor loggedSkillProperty(const char* name)
{
    // The null setter makes these entries read-only, unlike the two properties that pass a setter
    // function.
    return pgmBehaviourFightDescribe(name, gcoPropertyType::TEXT, &getLoggedSkill<Index>,
                                     PgmBehaviourFightTextSetter(nullptr));
}

gcoPropertyDescriptor s_pgmBehaviourFightDescriptors[] = {
    loggedSkillProperty<0>("BEHAVIOURFIGHT\\LoggedSkill0"),
    loggedSkillProperty<1>("BEHAVIOURFIGHT\\LoggedSkill1"),
    loggedSkillProperty<2>("BEHAVIOURFIGHT\\LoggedSkill2"),
    loggedSkillProperty<3>("BEHAVIOURFIGHT\\LoggedSkill3"),
    loggedSkillProperty<4>("BEHAVIOURFIGHT\\LoggedSkill4"),
    loggedSkillProperty<5>("BEHAVIOURFIGHT\\LoggedSkill5"),
    loggedSkillProperty<6>("BEHAVIOURFIGHT\\LoggedSkill6"),
    loggedSkillProperty<7>("BEHAVIOURFIGHT\\LoggedSkill7"),
    loggedSkillProperty<8>("BEHAVIOURFIGHT\\LoggedSkill8"),
    loggedSkillProperty<9>("BEHAVIOURFIGHT\\LoggedSkill9"),
    pgmBehaviourFightDescribe("BEHAVIOURFIGHT\\ClearLoggedSkills", gcoPropertyType::BOOL, &getClearLoggedSkills,
                              &setClearLoggedSkills),
    pgmBehaviourFightDescribe("BEHAVIOURFIGHT\\AutoSkillName", gcoPropertyType::TEXT, &getAutoSkillName,
                              &setAutoSkillName),
};
// Taken from the array, so an added descriptor is counted by itself: ten logged skills and two
// more give 12. The descriptors, the pointer list and the table must stay in this order, since
// each is built from the one before it.
constexpr uint32_t kPgmBehaviourFightPropertyCount =
    sizeof(s_pgmBehaviourFightDescriptors) / sizeof(s_pgmBehaviourFightDescriptors[0]);
gcoDescriptorPointers<kPgmBehaviourFightPropertyCount>
    s_pgmBehaviourFightDescriptorList(s_pgmBehaviourFightDescriptors);
gcoPropertyTable s_pgmBehaviourFightPropertyTable("pgmBehaviourFight", &pgmBehaviourFight::s_classDefinition,
                                                  s_pgmBehaviourFightDescriptorList.items,
                                                  kPgmBehaviourFightPropertyCount);
} // namespace

pgmGCoSkillController* pgmBehaviourFight::ownerSkills() const
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(getOwnerActor());
    return character ? character->getSkillController() : nullptr;
}

// The tree may be torn down after the skill manager: the skill behaviour is
// freed all the same.
pgmBehaviourFight::~pgmBehaviourFight() { pgmSkillManager::releaseSkillBehaviour(m_skillBehaviour); }

void pgmBehaviourFight::createSkillBehaviour(int32_t kind)
{
    // Just the first successful call makes a skill behaviour; a later call with another kind
    // changes nothing. Without a manager the pointer stays null, so its users have to test it.
    pgmSkillManager* manager = pgmSkillManager::getInstanceDirect();
    if (!m_skillBehaviour && manager)
        m_skillBehaviour = manager->createSkillBehaviour(kind);
}

// --- overrides

void pgmBehaviourFight::setOwner(gcoGameObject* owner)
{
    pgmBehaviour::setOwner(owner);
    // The derived constructors make the skill behaviour before an owner is known, so it has to be
    // passed on here.
    if (m_skillBehaviour)
        m_skillBehaviour->setOwner(owner);
    // The target candidates are gathered from the fight's first frames:
    // their room is made with the behaviour (a refusal leaves it to them).
    if (owner)
        m_candidates.reserveForPush();
}

void pgmBehaviourFight::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviour::setDefinition(definition);
    // A definition of another kind leaves m_keepStance at its former value.
    if (const pliBehaviourFight* fight = pgmBehaviourFightDefinitionOf(definition))
        m_keepStance = int32_t(fight->changeStanceAtStop.get());
}

void pgmBehaviourFight::update(const gcoFrameData* frame)
{
    // Stored before the launch, which stamps its log entry with m_frame. A null frame keeps the
    // previous one.
    if (frame)
        m_frame = *frame;
    launchAutoSkill();
}

void pgmBehaviourFight::onActivate() { m_currentTarget = nullptr; }

void pgmBehaviourFight::onDeactivate()
{
    const pliBehaviourFight* fight = pgmBehaviourFightDefinitionOf(m_definition);
    pgmGCoActionController* actions = pgmGetActionController(getOwnerActor());
    // Despite its name, m_keepStance holds the definition's changeStanceAtStop: TRUE means that
    // the stance is requested here, and another value leaves the stance alone.
    if (m_keepStance == pliLibEBoolean_TRUE && fight && actions)
        actions->requestStance(int32_t(fight->stanceAtStop.get()), pgmActionPriority_NORMAL,
                               pgmActionBlendMode_FROM_INFO, false);
}

// --- added virtual operations

bool pgmBehaviourFight::canFight()
{
    const pgmFightManager* manager = pgmFightManager::getInstance();
    gcoGameActor* owner = getOwnerActor();
    if (!manager || !manager->isActorInFight(owner))
        return false;
    // The stun update is reached just for an owner in the fight; outside it the method has already
    // returned false.
    return !pgmUpdateStunAction(owner);
}

int32_t pgmBehaviourFight::countOtherAttackers(const gcoGameActor* candidate) const
{
    const pgmFightingCharacter* fighter = pgmGetFightingCharacter(candidate);
    int32_t others = fighter ? fighter->getTargetedBy() : 0;
    // The total includes the owner when it aims at the candidate too. With three fighters aiming,
    // the owner among them, the result is 2, so the owner's own aim does not make its target look
    // crowded.
    if (pgmIsTargetedBy(candidate, getOwnerActor()))
        --others;
    return others;
}

bool pgmBehaviourFight::compareTargets(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    auto cost = [this](const pgmTargetCandidate& c)
    {
        // Crowding both multiplies the distance and adds a fixed amount. A candidate at 300 with
        // two other attackers costs 3 * 300 + 2 * 600 = 2100, so a free one at 2000 goes before
        // it.
        const float others = float(countOtherAttackers(c.character));
        return (others + 1.0f) * c.distance + others * kCrowdCost;
    };
    return cost(b) > cost(a);
}

bool pgmBehaviourFight::isBetterTarget(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    const gcoGameActor* owner = getOwnerActor();
    // The tests are ranked: a later one counts just when the earlier one gives the same answer for
    // both candidates. One that aims at the owner from 900 therefore beats one at 100 that does
    // not. chooseTarget does not use this order; it sorts with compareTargets.
    const bool aAttacks = pgmIsTargetedBy(owner, a.character);
    if (aAttacks != pgmIsTargetedBy(owner, b.character))
        return aAttacks;
    const bool aThreatens = pgmIsThreatenedBy(owner, a.character);
    if (aThreatens != pgmIsThreatenedBy(owner, b.character))
        return aThreatens;
    return b.distance > a.distance;
}

// --- targets

gcoGameActor* pgmBehaviourFight::chooseTarget()
{
    const pgmFightManager* manager = pgmFightManager::getInstance();
    gcoGameActor* owner = getOwnerActor();
    // The enemy count and the emptied list are set before the early return, so after a failed
    // choice getCandidates shows no candidates from an earlier one.
    m_livingEnemies = manager ? manager->countSide(pgmFightSide_ENEMY) : 0;
    m_candidates.clear();
    if (!owner || !pgmGetFightingCharacter(owner))
        return nullptr;
    pgmCollectTargetCandidates(owner, owner->getAxisX(), m_candidateMode, m_candidates);

    // Every candidate counts as at least a little far; the target in hand
    // looks nearer, and with one or two enemies left the player draws more
    // or less of the attention.
    for (int32_t i = m_candidates.getCount() - 1; i >= 0; --i)
    {
        pgmTargetCandidate& candidate = m_candidates[i];
        const bool current = candidate.character == m_currentTarget;
        // The floor comes before the factors below, so the target in hand can still score under
        // it: 150 is raised to 200 and then divided to about 133. Applied afterwards, the floor
        // would cancel the preference among close candidates.
        if (candidate.distance < kMinimumScore)
            candidate.distance = kMinimumScore;
        if (current)
            candidate.distance /= 1.5f;
        if (!pgmIsPlayerTypeCharacter(candidate.character))
            continue;
        // For player type characters this factor comes on top of the 1.5 above. With one enemy
        // left, a distance of 600 ends at 200 whether or not the candidate is the current target.
        // With two left, it ends at about 267 for the current target and 300 for another.
        if (m_livingEnemies == 1)
            candidate.distance = current ? candidate.distance * 0.5f : candidate.distance / 3.0f;
        else if (m_livingEnemies == 2)
            candidate.distance = current ? candidate.distance / 1.5f : candidate.distance * 0.5f;
    }

    const int32_t count = m_candidates.getCount();
    // A plain exchange sort: after each pass of the outer loop, place i holds the cheapest of the
    // remaining candidates. Candidates of equal cost are swapped as well, so their collected order
    // is not kept.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (!compareTargets(m_candidates[i], m_candidates[j]))
                std::swap(m_candidates[i], m_candidates[j]);

    // The filter comes after the sort, so the list keeps the characters the AI may not attack and
    // the cheapest allowed one is returned.
    for (const pgmTargetCandidate& candidate : m_candidates)
        if (canBeAttackedByAI(candidate.character))
            return candidate.character;
    return nullptr;
}

// --- the log

void pgmBehaviourFight::logSkill(const pliSkill* definition, gcoGameActor* target, const gcoFrameData& frame)
{
    // The number of old entries that stay. With 3 logged, all 3 move up and the count becomes 4;
    // with 10 logged, 9 move, the entry at index 9 is overwritten and the count stays 10.
    const int32_t kept = m_loggedCount < kLogSize ? m_loggedCount : kLogSize - 1;
    // Runs from the end down, so that an entry is copied before its place is overwritten.
    for (int32_t i = kept; i > 0; --i)
        m_loggedSkills[i] = m_loggedSkills[i - 1];
    m_loggedSkills[0] = {definition, frame, target};
    m_loggedCount = kept + 1;
}

const pgmBehaviourFightLoggedSkill* pgmBehaviourFight::getLoggedSkill(int32_t index) const
{
    return index >= 0 && index < m_loggedCount ? &m_loggedSkills[index] : nullptr;
}

const char* pgmBehaviourFight::describeLoggedSkill(int32_t index)
{
    const pgmBehaviourFightLoggedSkill* entry = getLoggedSkill(index);
    if (!entry)
        return "";
    const char* skillName = entry->definition && entry->definition->getId() ? entry->definition->getId() : "";
    // A target that is no character is shown with a blank label.
    const gcoGameActor* target = pgmGAcCharacter::fromActor(entry->target) ? entry->target : nullptr;
    const char* label = target && !target->getLabel().isEmpty() ? target->getLabel().c_str() : "";
    // The age is measured against the frame of the last update: a launch at 12.0 described at 14.5
    // reads 2.5 sec ago. The text is valid until the next call, which formats into the same
    // string.
    m_debugText.format("'%s' on '%s' | %.1f sec ago (at %.1f) ", skillName, label, m_frame.time - entry->frame.time,
                       entry->frame.time);
    return m_debugText.c_str();
}

// --- the automatic skill

void pgmBehaviourFight::launchAutoSkill()
{
    if (m_autoSkillName.isEmpty())
        return;
    // Chosen even if the skill is already running, so m_currentTarget follows the fight on each
    // update while a name is set.
    m_currentTarget = chooseTarget();
    gcoGameActor* owner = getOwnerActor();
    pgmGCoSkillController* skills = ownerSkills();
    if (!owner || !skills)
        return;
    if (pgmIsUsingSkill(owner))
    {
        // The automatic skill is named by its id, not by its display name.
        const pgmSkill* running = skills->getCurrentSkill();
        const pliSkill* current = running ? running->getDefinition() : nullptr;
        // The wanted skill is left to finish; without this return it would be stopped and launched
        // again on each update. Another running skill is interrupted below to make room.
        if (current && current->getId() && std::strcmp(current->getId(), m_autoSkillName.c_str()) == 0)
            return;
        skills->stopCurrentSkill(pgmSkillEndReason_SKILL_INTERRUPT, false, pgmGCoSkillController::kStopPriorityLimit);
    }
    const pliSkill* definition = pgmGCoSkillController::findSkillDefinition(m_autoSkillName.c_str());
    if (!definition)
        return;
    // Logged before the launch, whose result is not read here, so the entry records the attempt.
    logSkill(definition, m_currentTarget, m_frame);
    const pliConditionContext context(owner->getWorld(), owner, m_currentTarget);
    skills->launchSkillDefinition(definition, context, kLaunchFlagsAI);
}
} // namespace ZendelGame
