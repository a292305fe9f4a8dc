#pragma once
// pgmSkillInfoIteratorByStanceAndPurpose: the stance walk kept to the
// skills of one purpose (pliLibESkillPurpose).

#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStance.h"

namespace ZendelGame
{
class pgmSkillInfoIteratorByStanceAndPurpose : public pgmSkillInfoIteratorByStance
{
public:
    pgmSkillInfoIteratorByStanceAndPurpose(const pgmSkillInfoList& list, int32_t stance, int32_t purpose);

    // A record of the stance (or ALL) whose skill has the purpose.
    bool accept(const pgmSkillInfo& info) const override;

private:
    int32_t m_purpose;
};
} // namespace ZendelGame
