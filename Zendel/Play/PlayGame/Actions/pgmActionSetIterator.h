#pragma once
// pgmActionSetIterator: walks the entries of an action set that have a
// stance (or ALL, unless the stance must be exact) and an action type, in
// the set's order. Creating it moves to the first such entry; it is valid
// while it stands on one.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmActionSet;
struct pliActionInfo;

class pgmActionSetIterator
{
public:
    pgmActionSetIterator(const pgmActionSet* set, int32_t stance, int32_t actionType, bool exactStance = false);

    bool isValid() const;
    void next();
    int32_t getIndex() const { return m_index; }
    // The entry's definition; null when not valid.
    pliActionInfo* getActionData() const;

protected:
    // The stance walk (pgmActionSetStanceIterator) leaves the type untested.
    pgmActionSetIterator(const pgmActionSet* set, int32_t stance, int32_t actionType, bool exactStance, bool testType);

private:
    bool matches(int32_t index) const;

    int32_t m_wantedStance;
    int32_t m_wantedType;
    bool m_exactStance;
    bool m_testType;
    int32_t m_index = -1;
    const pgmActionSet* m_set;
};
} // namespace ZendelGame
