#pragma once
// pgmLevelState: the recorded object states of one level (by the level's file
// name), kept by the objects-state controller. Object states stay in the
// order they were recorded; a map by name serves the lookups. A save may hold
// one name twice: both records stay in the order, the map sees the first.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashMap.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class pgmLevelState
{
public:
    // One named object's state. The map key points into `name`, which is
    // never assigned again once the record is keyed.
    class ObjectState : public CommonCore::zdHashEntryConst
    {
    public:
        ObjectState() = default;
        ObjectState(const ObjectState&) = delete;
        ObjectState& operator=(const ObjectState&) = delete;

        const CommonCore::zdString& getName() const { return name; }

        CommonCore::zdString name;
        int32_t state = 0;
        bool isGameActor = false;
    };

    // Allocation source and lines of the records; the loaded ones are told
    // apart from those recorded during play in the host's bookkeeping.
    static constexpr const char* kSource = "PlayGame\\pgmGCoObjectsStateController";
    static constexpr uint32_t kRecordedLevelLine = 81;
    static constexpr uint32_t kLoadedLevelLine = 49;
    static constexpr uint32_t kRecordedObjectLine = 155;
    static constexpr uint32_t kLoadedObjectLine = 191;

    pgmLevelState() = default;
    pgmLevelState(const pgmLevelState&) = delete;
    pgmLevelState& operator=(const pgmLevelState&) = delete;
    // Frees every object state.
    ~pgmLevelState();

    // The stored state of the object of that name; 0 for a null name or one
    // not recorded.
    int32_t getObjectState(const char* objectName) const;
    ObjectState* findObject(const char* objectName) const;
    // Records made ahead (with room for their names) that addObject takes
    // before asking the host; the last one goes first.
    using SpareObjects = CommonCore::zdVector<ObjectState*>;

    // Appends a new object state {name, state, flag}, entered in the map when
    // no entry of that name is there yet: a spare record when there is one,
    // else a new one. Null when the host refuses the memory.
    ObjectState* addObject(const char* objectName, int32_t state, bool isGameActor, uint32_t line,
                           SpareObjects* spares = nullptr);
    // Room in the order for count more object states; false when refused.
    bool reserveObjects(int32_t count) { return m_objects.reserve(m_objects.getCount() + count); }
    const CommonCore::zdVector<ObjectState*>& getObjects() const { return m_objects; }

    // Copies the level name and every object state of another record into
    // this empty one; false (and this record left empty) when memory runs out.
    bool copyFrom(const pgmLevelState& other);

    CommonCore::zdFileName levelName;

private:
    void freeObjects();

    CommonCore::zdVector<ObjectState*> m_objects;
    CommonCore::zdHashMap<ObjectState> m_objectsByName;
};
} // namespace ZendelGame
