#pragma once
// pgmQuestElement: a node of the player's quest log (pgmGCoQuestController):
// a quest (pgmQuest), one of its ways (pgmQuestWay) or one of a way's steps
// (pgmQuestStep). Every node mirrors a definition of the quest library and
// carries a state (pliLibEQuestState, NONE to FAIL only).
//
// The log keeps every node in a map keyed by the node's definition name (the
// library's text, so the key is valid until the library reloads). Only the
// log changes states: setState does not keep the map or notify anyone.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashMap.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class pgmQuestElement;

// The node's place in the log's map: the key, and the node it stands for.
class pgmQuestMapEntry : public CommonCore::zdHashEntryConst
{
public:
    explicit pgmQuestMapEntry(pgmQuestElement* element) : m_element(element) {}
    pgmQuestMapEntry(const pgmQuestMapEntry&) = delete;
    pgmQuestMapEntry& operator=(const pgmQuestMapEntry&) = delete;
    pgmQuestElement* getElement() const { return m_element; }

private:
    pgmQuestElement* m_element;
};
using pgmQuestElementMap = CommonCore::zdHashMap<pgmQuestMapEntry>;

class pgmQuestElement : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    enum Kind : int32_t
    {
        QUEST = 0,
        WAY = 1,
        STEP = 2,
    };
    // What reading a node from a saved game gave: the node, a node to drop
    // (its definition left the library), nothing (the save holds no more), or
    // a damaged node (a field missing, a state outside NONE to FAIL, fewer
    // nodes below it than its count says). A damaged node damages the save.
    enum ReadResult : int32_t
    {
        READ = 0,
        DROPPED = 1,
        MISSING = 2,
        DAMAGED = 3,
    };
    // Whether a saved state is one a node can hold (NONE to FAIL).
    static bool isStoredState(int32_t state) { return state >= 0 && state <= 4; }
    // The source tag of every allocation of the quest log.
    static constexpr const char* kSource = "PlayGame\\pgmGCoQuestController";

    explicit pgmQuestElement(pgmQuestElement* parent) : m_entry(this), m_parent(parent) {}
    pgmQuestElement(const pgmQuestElement&) = delete;
    pgmQuestElement& operator=(const pgmQuestElement&) = delete;

    virtual int32_t getKind() const = 0;
    virtual int32_t getState() const = 0;
    // The name of the node's definition; null without one.
    virtual const char* getName() const = 0;
    // Applies a state; true when it changed (see each node class).
    virtual bool setState(int32_t state) = 0;
    virtual bool isVisible() const = 0;
    virtual bool hasQuickInfoOnSuccess() const = 0;

    // A way's quest, a step's way; null for a quest.
    pgmQuestElement* getParent() const { return m_parent; }
    // The first ancestor (or the node itself) that is a quest; null when none.
    pgmQuestElement* findQuestNode();

    pgmQuestMapEntry& getMapEntry() { return m_entry; }
    // Keys the node by a name (the definition's); only while it is in no map.
    bool setKey(const char* name) { return m_entry.setName(name); }

    // The loot tag of the reward that goes with this node's success.
    CommonCore::zdString rewardTag;

protected:
    // The log makes and drops its nodes in blocks it keeps (see
    // pgmGCoQuestController::makeQuest).
    friend class pgmGCoQuestController;

    pgmQuestMapEntry m_entry;
    pgmQuestElement* m_parent;
    // Whether the node lives in one of its log's kept blocks.
    bool m_inLogBlock = false;
};

// The states a node can hold, NONE to FAIL, each with its dictionary name;
// the editor's setter list. Closed by a null name.
const CommonCore::zdEnumDictionaryEntry* pgmBuildQuestStateSetterNames();
} // namespace ZendelGame
