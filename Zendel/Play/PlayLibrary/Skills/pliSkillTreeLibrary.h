#pragma once
// pliSkillTreeLibrary: the root record of the skill-tree library
// ("library_skilltree.zli"): every skill-tree set of the game. The library
// manager makes the loaded root the current instance of this type; every
// lookup reads that instance and answers null (or nothing) while no
// skill-tree library is loaded. Found records point into the library image
// and are valid until it is reloaded.

#include "Play/PlayLibrary/Skills/pliSkillTreeCharacter.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
struct pliCharacter;

#define pliSkillTreeLibrary_FIELDS(F) F(0, skillTreeCharacters, zdLibArray<pliSkillTreeCharacter>)
ZD_LIB_PLAIN_TYPE(pliSkillTreeLibrary, 8);
struct pliSkillTreeLibrary : pliSkillTreeLibrary_Base
{
    // The skill-tree library now loaded, or null.
    static pliSkillTreeLibrary* getCurrent();

    // Across every set and every tree of it, the first link or item (links
    // of a tree before its items) whose id is exactly `id`; null when none.
    static pliSkillTreeItem* findItem(const char* id);

    // The set a character definition uses (its skillTreeId); null for a null
    // definition or when no set has that id.
    static pliSkillTreeCharacter* findCharacter(const pliCharacter* character);

    // For the character's set, every item (not link) of every tree: the
    // resources of the skill it grants (pliSkillLibrary::collectSkillResources,
    // for the character). Unknown skills are skipped.
    static void collectSkillResources(CommonCore::zdResourceHandler& handler, const pliCharacter* character);
};
} // namespace ZendelGame
