#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStanceAndPurpose.h"

#include "Play/PlayGame/Skills/pgmSkillInfo.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace ZendelGame
{
pgmSkillInfoIteratorByStanceAndPurpose::pgmSkillInfoIteratorByStanceAndPurpose(const pgmSkillInfoList& list,
                                                                               int32_t stance, int32_t purpose)
    : pgmSkillInfoIteratorByStance(list, stance), m_purpose(purpose)
{
    // The stance walk stopped on its own first record; start again with the
    // purpose known.
    restart();
}

bool pgmSkillInfoIteratorByStanceAndPurpose::accept(const pgmSkillInfo& info) const
{
    return pgmSkillInfoIteratorByStance::accept(info) && info.skill && info.skill->purpose.get() == m_purpose;
}
} // namespace ZendelGame
