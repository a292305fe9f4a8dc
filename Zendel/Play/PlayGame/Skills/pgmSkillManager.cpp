/*
 * Creates skills in reusable memory blocks, lists them until they are released, and steps the
 * world's skill controllers. A block goes from m_spareBlocks through createSkill into m_skills,
 * and releaseSkill sends it back, so being listed is what marks a skill as living in such a block.
 * addSkillRoom prepares blocks and list entries ahead of launches. Skill behaviours bypass the
 * blocks and are allocated and freed singly. The closing part exposes the debug switch as a
 * property.
 */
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
constexpr uint32_t kSkillManagerFactoryLine = 13;
constexpr uint32_t kSkillManagerDestroyInstanceLine = 13;
constexpr const char* kSkillManagerSource = "PlayGame\\pgmSkillManager";
constexpr uint32_t kSkillLine = 73;
constexpr uint32_t kReleaseLine = 94;
constexpr uint32_t kSkillBehaviourLine = 106;
constexpr uint32_t kReleaseSkillBehaviourLine = 117;

// Nested below to pick the biggest of the four skill classes. The rounding then adds 15 and drops
// the low four bits: a size of 100 becomes 115 and then 112, while 112 stays 112.
constexpr size_t largest(size_t a, size_t b) { return a > b ? a : b; }
// One block size serves every skill class, so any released block serves
// the next launch; rounded up to 16 bytes to keep each class's alignment.
constexpr uint32_t kSkillBlockSize = uint32_t(
    (largest(largest(sizeof(pgmSkill), sizeof(pgmSkillCharge)), largest(sizeof(pgmSkillGoTo), sizeof(pgmSkillCross))) +
     15u) &
    ~size_t(15u));

// Constructs the skill in place inside a spare block. A new skill class must also be added to the
// size calculation above if it is bigger than the others, or the assertion stops the build.
template <typename T>
pgmSkill* makeSkill(gcoSpareBlocks& blocks, const pliSkill* definition, const pliConditionContext& context)
{
    static_assert(sizeof(T) <= kSkillBlockSize && alignof(T) <= 16, "every skill class fits a skill block");
    void* block = blocks.take();
    return block ? ::new (block) T(definition, context) : nullptr;
}
} // namespace

GCO_DEFINE_SINGLETON(pgmSkillManager, gcoManager, "SkillManager", "PlayGame\\pgmSkillManager", kSkillManagerFactoryLine,
                     "PlayGame\\pgmSkillManager", kSkillManagerDestroyInstanceLine)

pgmSkillManager::pgmSkillManager() : m_spareBlocks(kSkillBlockSize, kSkillManagerSource, kSkillLine) {}

pgmSkill* pgmSkillManager::createSkill(const pliSkill* definition, const pliConditionContext& context)
{
    if (!definition)
        return nullptr;
    pgmSkill* skill = nullptr;
    switch (definition->type.get())
    {
    case pliLibESkillType_CHARGE:
        skill = makeSkill<pgmSkillCharge>(m_spareBlocks, definition, context);
        break;
    case pliLibESkillType_GOTO:
        skill = makeSkill<pgmSkillGoTo>(m_spareBlocks, definition, context);
        break;
    case pliLibESkillType_CROSS:
        skill = makeSkill<pgmSkillCross>(m_spareBlocks, definition, context);
        break;
    default:
        skill = makeSkill<pgmSkill>(m_spareBlocks, definition, context);
        break;
    }
    if (!skill)
        return nullptr;
    // A skill that cannot be listed must not get out, because releaseSkill would take it for a
    // foreign object and free it the wrong way. It is ended here and its block kept for the next
    // launch.
    if (!m_skills.pushBack(skill))
    {
        skill->~pgmSkill();
        m_spareBlocks.give(skill);
        return nullptr;
    }
    return skill;
}

void pgmSkillManager::addSkillRoom(int32_t skills)
{
    // The total never drops below zero: a room of 4 with -6 added becomes 0.
    m_skillRoom = m_skillRoom + skills > 0 ? m_skillRoom + skills : 0;
    if (skills <= 0)
        return;
    // Running skills count as well as kept blocks, since their blocks come back on release. With a
    // room of 6, 2 skills listed and 1 block kept, held is 3 and 3 more are asked for.
    const int32_t held = m_skills.getCount() + int32_t(m_spareBlocks.getKeptCount());
    if (held < m_skillRoom)
        m_spareBlocks.reserve(uint32_t(m_skillRoom - held));
    m_skills.reserve(m_skillRoom);
}

bool pgmSkillManager::isListed(const pgmSkill* skill) const { return m_skills.contains(const_cast<pgmSkill*>(skill)); }

void pgmSkillManager::releaseSkill(pgmSkill* skill)
{
    if (!skill)
        return;
    const int32_t index = m_skills.findIndex(skill);
    // The list decides how the memory is returned: only listed skills sit in a block from
    // m_spareBlocks, so anything else goes back through the general destroy.
    if (index < 0)
    {
        // Not one of this manager's blocks.
        CommonCore::destroy(skill, kSkillManagerSource, kReleaseLine);
        return;
    }
    // Unlisted before its destructor runs, so isListed already answers false for it by then.
    m_skills.removeAt(index);
    // A skill block: it serves the next skill.
    skill->~pgmSkill();
    // Given back only after the destructor has run, since the next createSkill may build another
    // skill in this memory.
    m_spareBlocks.give(skill);
}

pgmSkillBehaviour* pgmSkillManager::createSkillBehaviour(int32_t kind)
{
    switch (kind)
    {
    case 1:
    case 2:
    case 4:
    case 5:
        return CommonCore::create<pgmSkillBehaviour>(kSkillManagerSource, kSkillBehaviourLine);
    default:
        return nullptr;
    }
}

void pgmSkillManager::releaseSkillBehaviour(pgmSkillBehaviour* behaviour)
{
    if (!behaviour)
        return;
    // Ending the object and freeing its memory are two separate steps, and the order matters
    // because the first still needs the object.
    behaviour->destroy(0);
    CommonCore::memoryFree(behaviour, kSkillManagerSource, kReleaseSkillBehaviourLine);
}

void pgmSkillManager::updateSkillControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    // Missing frame data does not stop the update; the controllers are then called with null.
    if (!world || (frameData && frameData->skipWork))
        return;
    for (gcoGameActorClassIterator it(world, &pgmGCoSkillController::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        // The kind is checked before the cast, which does no check of its own; controllers that
        // are not applied are passed over for this frame.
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

// On failure the output is left untouched, so a caller has to look at the result before using the
// value.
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
// The final argument matches the number of entries in the array above and has to change along with
// it.
gcoPropertyTable s_skillManagerPropertyTable("SkillManager", &pgmSkillManager::s_classDefinition,
                                             s_skillManagerProperties, 1);
} // namespace
} // namespace ZendelGame
