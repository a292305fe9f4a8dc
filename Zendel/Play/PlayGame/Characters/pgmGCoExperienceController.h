#pragma once
// pgmGCoExperienceController: the level table of a character, a second
// component beside its state ("ExperienceController"). The state keeps the
// experience and the point counters; this component says which level an
// experience reaches and which points the levels grant. The table is the
// game's curve (see pgmLevelTable), built when the component is made and
// never changed by the game; nothing of it is saved.
//
// Debug properties: "EXPERIENCE\DebugXp" (an experience to look at),
// "EXPERIENCE\DebugLevelPercent", "EXPERIENCE\DebugLevel",
// "EXPERIENCE\DebugSkillPoints" and "EXPERIENCE\DebugAttributePoints" (what
// the table says of it; read only).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Characters/pgmLevelTable.h"

namespace ZendelGame
{
class pgmGCoExperienceController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoExperienceController(Zendel::zdiEngineId engineComponent = 0);
    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    // The object when it is an experience controller, else null; null for null.
    static pgmGCoExperienceController* fromObject(gcoGameObject* object);

    // The table as it stands (valid until a record is added).
    pgmLevelTable getTable() const { return pgmLevelTable(m_levels.getItems(), m_levels.getCount()); }

    int32_t getLevelForExperience(float experience, float* levelStart = nullptr) const
    {
        return getTable().getLevelForExperience(experience, levelStart);
    }
    float getExperienceForLevel(int32_t level) const { return getTable().getExperienceForLevel(level); }
    float getLevelProgress(float experience) const { return getTable().getLevelProgress(experience); }
    int32_t getSkillPointsAtLevel(int32_t level) const { return getTable().getSkillPointsAtLevel(level); }
    int32_t getAttributePointsAtLevel(int32_t level) const { return getTable().getAttributePointsAtLevel(level); }
    int32_t getPerkPointsAtLevel(int32_t level) const { return getTable().getPerkPointsAtLevel(level); }
    pgmLevelRecord getLevelRecord(int32_t index) const { return getTable().getRecord(index); }
    // Appends a record; false when the host refuses the memory.
    bool addLevelRecord(const pgmLevelRecord& record) { return m_levels.pushBack(record); }
    // Empties the table (a table of zeros: see pgmLevelTable).
    void clearLevelRecords() { m_levels.clear(); }

    float getDebugExperience() const { return m_debugExperience; }
    void setDebugExperience(float experience) { m_debugExperience = experience; }

private:
    CommonCore::zdVector<pgmLevelRecord> m_levels;
    float m_debugExperience = 0.0f;
};
} // namespace ZendelGame
