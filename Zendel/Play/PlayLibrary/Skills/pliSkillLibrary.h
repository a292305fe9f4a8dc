#pragma once
// pliSkillLibrary: the root record of the skill library
// ("library_skills.zli"): every skill of the game, keyed by its id. The
// library manager makes the loaded root the current instance of this type;
// every lookup reads that instance at each call, so each answers null while
// no skill library is loaded. A found skill points into the library image
// and is valid until the library is reloaded or unloaded. Ids are
// case-sensitive, although letters that differ only in case hash alike.

#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
struct pliGameActor;

#define pliSkillLibrary_FIELDS(F) F(0, skills, zdLibHashMap<zdLibArray<pliSkill>>)
ZD_LIB_PLAIN_TYPE(pliSkillLibrary, 32);
struct pliSkillLibrary : pliSkillLibrary_Base
{
    // The skill library now loaded, or null.
    static pliSkillLibrary* getCurrent();

    // The skill whose id is exactly `id`, or null for a null id, no loaded
    // library or no such skill.
    static pliSkill* findSkill(const char* id);
    // findSkill for the callers that name a condition context or an actor
    // and a flag; neither changes the answer.
    static pliSkill* findSkillOf(const void* context, const char* id, int32_t flag);
    static pliSkill* findSkillFor(const void* actor, const char* id, int32_t flag);

    // The skill of this library whose id matches `id`: the whole id, or with
    // a non-zero `length` its first `length` characters (hashed over those
    // characters too). Null for a null id.
    pliSkill* findSkillWithLength(const char* id, uint32_t length) const;

    // Unlinks every node of the current library's lookup tree; the skills
    // stay where they are, and lookups find nothing until the library is
    // loaded again.
    static void clearSkillIndex();

    // Hands to `handler` what the skill's actions need (through the action
    // library, for `actor` when given: its animation and transition files),
    // launcher by launcher, then the same for its fallback skill, and so on
    // along the chain of fallbacks. The chain stops at a skill it has
    // already collected (a loop in the data) and after kMaxFallbackChain
    // skills. Launchers whose action is missing and unknown fallbacks are
    // skipped; nothing for a null skill.
    static void collectSkillResources(CommonCore::zdResourceHandler& handler, const pliGameActor* actor,
                                      const pliSkill* skill);
    static constexpr uint32_t kMaxFallbackChain = 32;
};
} // namespace ZendelGame
