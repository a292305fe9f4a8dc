#pragma once
// pgmSkillInfoIteratorByStance: walks the records of one stance and those
// of stance ALL, which every stance sees. Creating it moves to the first
// such record.

#include "Play/PlayGame/Skills/pgmSkillInfoIterator.h"

namespace ZendelGame
{
class pgmSkillInfoIteratorByStance : public pgmSkillInfoIterator
{
public:
    pgmSkillInfoIteratorByStance(const pgmSkillInfoList& list, int32_t stance);

    // Moves on to the next accepted record, or to the end.
    void advance() override;
    // A record of the stance or of ALL.
    virtual bool accept(const pgmSkillInfo& info) const;

    int32_t getStance() const { return m_stance; }

protected:
    // Back before the first record and on to the first accepted one; a
    // derived walk calls it once its own fields are set, since the base's
    // constructor cannot reach the derived accept.
    void restart();

private:
    int32_t m_stance;
};
} // namespace ZendelGame
