/*
 * Finds skills by id in the current skill library. The static lookups all end in
 * findSkillWithLength on the current instance and give null when no library is current or the id
 * is null.
 */
#include "Play/PlayLibrary/pliSkillLibrary.h"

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

// The context and the flag play no part: the result is that of findSkill, as in findSkillFor.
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
} // namespace ZendelGame
