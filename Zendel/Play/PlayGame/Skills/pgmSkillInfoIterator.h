#pragma once
// pgmSkillInfoIterator: walks every record of a skill info list in its
// order, from the first. It is valid while it stands on a record; the
// stance and purpose walks derive from it and skip what they do not accept.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmSkillInfoList;
struct pgmSkillInfo;

class pgmSkillInfoIterator
{
public:
    explicit pgmSkillInfoIterator(const pgmSkillInfoList& list) : m_list(list) {}
    virtual ~pgmSkillInfoIterator() = default;

    // Moves to the next record (advance).
    virtual void next();
    // True while the position lies within the list.
    virtual bool isValid() const;
    // The record at the position; only while valid.
    virtual const pgmSkillInfo& current() const;
    // Moves one record on.
    virtual void advance();

    int32_t getPosition() const { return m_position; }

protected:
    const pgmSkillInfoList& m_list;
    int32_t m_position = 0;
};
} // namespace ZendelGame
