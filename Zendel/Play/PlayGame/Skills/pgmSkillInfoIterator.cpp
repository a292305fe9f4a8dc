/*
 * Steps an index through a skill info list; next goes through the virtual advance, so a derived
 * walk's skipping applies to it too.
 */
#include "Play/PlayGame/Skills/pgmSkillInfoIterator.h"

#include "Play/PlayGame/Skills/pgmSkillInfoList.h"

namespace ZendelGame
{
void pgmSkillInfoIterator::next() { advance(); }

bool pgmSkillInfoIterator::isValid() const { return m_position >= 0 && m_position < m_list.getCount(); }

const pgmSkillInfo& pgmSkillInfoIterator::current() const { return *m_list.at(m_position); }

void pgmSkillInfoIterator::advance() { ++m_position; }
} // namespace ZendelGame
