#pragma once
// pgmSkillInfoList: the skills a character knows, per stance, taken from the
// skill sets of its definition and kept sorted: the records of stance ALL
// first, then by ascending stance. The skill controller owns it and asks it
// which skill of a stance (or of a stance and a purpose, or of a name) may
// be used now; the records point into the loaded character and skill
// libraries, so the list is rebuilt when they change.
//
// A record passes a condition context when no context is given, when its
// entry has no condition set, or when that set holds for the context. The
// finds answer through `status` (set to 0 first) how far they got:
// 1 a record of the stance with another name was seen (findByName only),
// 2 a record that fits failed its conditions, 3 found; the highest that
// applies.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Skills/pgmSkillInfo.h"

namespace ZendelGame
{
class pliConditionContext;
struct pliCharacter;
struct pliSkillSetCharacter;

class pgmSkillInfoList
{
public:
    enum Status : int32_t
    {
        kStatusNone = 0,
        kStatusOtherName = 1,
        kStatusFailed = 2,
        kStatusFound = 3,
    };

    // The definition's skill sets, one record per entry whose skill the
    // loaded skill library holds (the others are left out), then sorted.
    // A null definition empties the list. False, with the list empty, when
    // the host refuses the block.
    bool build(const pliCharacter* definition);
    // The same from a bare array of skill sets.
    bool buildFromGroups(const pliSkillSetCharacter* sets, uint32_t count);
    void clear() { m_infos.clear(); }

    int32_t getCount() const { return m_infos.getCount(); }
    bool isEmpty() const { return m_infos.isEmpty(); }
    // Null for an index outside the list.
    const pgmSkillInfo* at(int32_t index) const { return m_infos.at(index); }

    // The first record of the stance (or ALL) whose skill's id is `name` and
    // that passes.
    const pgmSkillInfo* findByName(int32_t stance, const char* name, const pliConditionContext* context = nullptr,
                                   int32_t* status = nullptr) const;
    // The same over every record, whatever its stance.
    const pgmSkillInfo* findByNameAnyStance(const char* name, const pliConditionContext* context = nullptr,
                                            int32_t* status = nullptr) const;
    // The skill of the first passing record of the stance (or ALL).
    pliSkill* findFirst(int32_t stance, const pliConditionContext* context = nullptr, int32_t* status = nullptr) const;
    // The skill of the first passing record of the stance (or ALL) whose
    // skill has the purpose (pliLibESkillPurpose).
    pliSkill* findFirstByPurpose(int32_t stance, int32_t purpose, const pliConditionContext* context = nullptr,
                                 int32_t* status = nullptr) const;
    // The skill of the record n places after the first of the stance (or
    // ALL; n = 0 is the first), when that record passes.
    pliSkill* findNth(int32_t stance, int32_t n, const pliConditionContext* context = nullptr,
                      int32_t* status = nullptr) const;

    static bool passes(const pgmSkillInfo& info, const pliConditionContext* context);

private:
    using FindSkill = pliSkill* (*)(const void* owner, const char* id);
    bool fill(const pliSkillSetCharacter* sets, uint32_t count, const void* owner, FindSkill findSkill);
    // Whether the record at p goes before the record at q.
    bool goesBefore(int32_t p, int32_t q) const;
    void sort();

    CommonCore::zdVector<pgmSkillInfo> m_infos;
};
} // namespace ZendelGame
