/*
 * Answers lookups over the loaded skill-tree library by walking its sets, their trees and the
 * items in them. Each lookup fetches the current instance again instead of keeping a pointer, so
 * it follows a reload. Resource collection builds on the character lookup and hands each skill it
 * finds to pliSkillLibrary.
 */
#include "Play/PlayLibrary/Skills/pliSkillTreeLibrary.h"

#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillTreeLibrary, "pliSkillTreeLibrary")

pliSkillTreeLibrary* pliSkillTreeLibrary::getCurrent()
{
    return static_cast<pliSkillTreeLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliSkillTreeItem* pliSkillTreeLibrary::findItem(const char* id)
{
    const pliSkillTreeLibrary* library = getCurrent();
    if (!library || !id)
        return nullptr;
    // Sets are searched in stored order, so an id used in two sets gives the item of the earlier
    // one.
    for (const pliSkillTreeCharacter& set : library->skillTreeCharacters)
    {
        for (const pliSkillTree& tree : set.skillTrees)
        {
            if (pliSkillTreeItem* item = pliSkillTree::findItem(&tree, id))
                return item;
        }
    }
    return nullptr;
}

pliSkillTreeCharacter* pliSkillTreeLibrary::findCharacter(const pliCharacter* character)
{
    const pliSkillTreeLibrary* library = getCurrent();
    if (!library || !character)
        return nullptr;
    const char* id = character->skillTreeId.c_str();
    for (pliSkillTreeCharacter& set : library->skillTreeCharacters)
    {
        if (set.idCharacterTree.get() && std::strcmp(set.idCharacterTree.get(), id) == 0)
            return &set;
    }
    return nullptr;
}

void pliSkillTreeLibrary::collectSkillResources(CommonCore::zdResourceHandler& handler, const pliCharacter* character)
{
    // Also covers a null character, for which findCharacter returns null.
    const pliSkillTreeCharacter* set = findCharacter(character);
    if (!set)
        return;
    for (const pliSkillTree& tree : set->skillTrees)
    {
        for (const pliSkillTreeItem& item : tree.skillTreeItems)
        {
            // Nothing is filtered here: a skill granted by two items is passed on twice.
            if (const pliSkill* skill = pliSkillLibrary::findSkill(item.associatedSkillId))
                pliSkillLibrary::collectSkillResources(handler, character, skill);
        }
    }
}
} // namespace ZendelGame
