/*
 * Narrows the plain walk to one stance plus ALL. restart sets the position to -1 and advance steps
 * at least once, then on past refused records; isValid is tested before current, so the end is
 * never read.
 */
#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStance.h"

#include "Play/PlayGame/Skills/pgmSkillInfo.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
pgmSkillInfoIteratorByStance::pgmSkillInfoIteratorByStance(const pgmSkillInfoList& list, int32_t stance)
    : pgmSkillInfoIterator(list), m_stance(stance)
{
    restart();
}

void pgmSkillInfoIteratorByStance::restart()
{
    m_position = -1;
    advance();
}

void pgmSkillInfoIteratorByStance::advance()
{
    do
    {
        pgmSkillInfoIterator::advance();
    } while (isValid() && !accept(current()));
}

bool pgmSkillInfoIteratorByStance::accept(const pgmSkillInfo& info) const
{
    return info.stance == m_stance || info.stance == pliLibEActionStance_ALL;
}
} // namespace ZendelGame
