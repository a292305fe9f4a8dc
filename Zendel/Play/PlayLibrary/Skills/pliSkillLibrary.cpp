/*
 * Looks skills up by id in the loaded skill library and gathers the resources a skill and its
 * fallbacks need. The static lookups fetch the current library and end in one hashed search of its
 * records. The resource walk uses the same lookup to go from each skill to its fallback, so it
 * depends on the index that clearSkillIndex empties.
 */
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include "Play/PlayLibrary/Actions/pliActionLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillLibrary, "pliSkillLibrary")

pliSkillLibrary* pliSkillLibrary::getCurrent()
{
    return static_cast<pliSkillLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliSkill* pliSkillLibrary::findSkill(const char* id)
{
    pliSkillLibrary* library = getCurrent();
    return library ? library->findSkillWithLength(id, 0) : nullptr;
}

pliSkill* pliSkillLibrary::findSkillOf(const void* /*context*/, const char* id, int32_t /*flag*/)
{
    return findSkill(id);
}

pliSkill* pliSkillLibrary::findSkillFor(const void* /*actor*/, const char* id, int32_t /*flag*/)
{
    return findSkill(id);
}

pliSkill* pliSkillLibrary::findSkillWithLength(const char* id, uint32_t length) const
{
    if (!id)
        return nullptr;
    return skills.findRecord(CommonCore::zdHashLookupKey(id, length));
}

void pliSkillLibrary::clearSkillIndex()
{
    if (pliSkillLibrary* library = getCurrent())
        library->skills.getTree().clear();
}

void pliSkillLibrary::collectSkillResources(CommonCore::zdResourceHandler& handler, const pliGameActor* actor,
                                            const pliSkill* skill)
{
    // The skills collected so far: a fallback that names one of them again
    // closes a loop, which would otherwise never end.
    const pliSkill* collected[kMaxFallbackChain];
    uint32_t count = 0;
    // The bound also keeps writes inside the array, whose size is the same constant.
    while (skill && count < kMaxFallbackChain)
    {
        // With A falling back to B and B to A, the third pass finds A in slot 0 and returns, so
        // each skill's launchers are handed over once.
        for (uint32_t i = 0; i < count; ++i)
        {
            if (collected[i] == skill)
                return;
        }
        collected[count++] = skill;

        for (const pliActionSkillSet& launcher : skill->actionLaunchers)
        {
            if (const pliActionInfo* action = pliSkill::findLauncherAction(launcher))
                pliActionLibrary::collectActionAnimations(handler, actor, action);
        }
        // Fallbacks are stored as ids, not pointers; an unknown id gives null, which ends the
        // loop.
        skill = skill->fallbackSkill.isEmpty() ? nullptr : findSkill(skill->fallbackSkill);
    }
}
} // namespace ZendelGame
