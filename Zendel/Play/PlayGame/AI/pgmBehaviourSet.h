#pragma once
// pgmBehaviourSet: the behaviour that holds an ordered list of child
// behaviours and decides, frame by frame, which of them run. It is the root
// of every character's tree and may be nested. Its definition
// (pliBehaviourSet) gives the children and the update mode: UPDATE_FIRST_OK
// lets only the first child that may run take the frame (the list order is
// the priority order); every other mode lets each child run.
//
// The set owns its children. It also carries the tree's flags (the owner's
// behaviour controller raises kFlagOwnerDead while the owner is dead).

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"

namespace ZendelGame
{
struct pliBehaviourSet;

class pgmBehaviourSet : public pgmBehaviour
{
    GCO_DECLARE_CLASS()

public:
    // The tree's flag while its owner is dead.
    static constexpr uint32_t kFlagOwnerDead = 0x400;
    // Saved sets nest no deeper than this when read back: a damaged save
    // cannot run the reading out of stack.
    static constexpr int32_t kMaxSavedDepth = 32;

    pgmBehaviourSet() = default;
    ~pgmBehaviourSet() override;
    static gcoGameObject* create();

    // --- overrides
    // Its own part, then every child's.
    void release(bool destroying) override;
    // Forwarded to each child that draws, held its conditions and is
    // enabled; answer false.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // Section "pgmBehaviourSet" version 1: "BehaviourCount", then for each
    // child that saves its state, in order, "BehaviourTypeName" and the
    // child's state; then the base section. Read back, each entry goes to
    // the first child of exactly that class name not yet served; an entry
    // that no child takes is read into a throw-away behaviour of its class
    // (so that the entries after it stay in step) or skipped when it names
    // no behaviour class.
    bool serializeState(Zendel::zdiArchive& archive) override;
    bool hasSavedState() const override;
    // The children of a set definition, each made by its definition's
    // run-time class (those without are skipped), given the owner and its
    // definition; the old children are destroyed first.
    void setDefinition(const pliBehaviour* definition) override;
    // One frame of the children in order (see the class comment).
    void update(const gcoFrameData* frame) override;
    // Every child's inactive step, without checking conditions.
    void updateInactive(const gcoFrameData* frame) override;
    // The guard as a behaviour keeps it, and the update mode beside it under
    // the same promise: the mode is read from the definition again once the
    // guard is dropped or a new definition is given.
    bool keepGuardIn(pliCompactConditionSet* room) override;
    void dropKeptGuard() override;
    // Drops the children that have nothing to do (last to first); true
    // when one is left.
    bool isUsable() override;
    void pause() override;
    void resume() override;
    // A nested set's children hear nothing when the set starts or stops.
    void onActivate() override {}
    void onDeactivate() override {}

    // --- children
    int32_t getChildCount() const { return m_children.getCount(); }
    // Null out of range.
    pgmBehaviour* getChild(int32_t index) const;
    // The first child of the class in list order; a child of exactly this
    // class is searched (depth first) before its next sibling. Null when none.
    pgmBehaviour* findChildOfClass(const gcoGameObjectDefinition* record) const;
    // Takes the behaviour as the last child; false (the behaviour left to
    // the caller) when the host refuses the memory.
    bool appendChild(pgmBehaviour* child);
    // Destroys every child and empties the list; with release (the owner
    // stays) each child is first released without destroying (it lets go
    // of what it holds on the owner, such as the actions it plays).
    void deleteChildren(bool release = true);

    // --- flags
    uint32_t getFlags() const { return m_flags; }
    void addFlags(uint32_t flags) { m_flags |= flags; }
    void removeFlags(uint32_t flags) { m_flags &= ~flags; }

private:
    // Whether the definition lets only the first child that may run take
    // the frame.
    bool readFirstOnly() const;

    // The children in order: in the set itself while a few, in a block of
    // their own once more come. The set reads its list every frame; a short
    // list held inline is read with the set's own fields rather than from a
    // block elsewhere.
    class Children
    {
    public:
        static constexpr int32_t kInline = 4;

        Children() = default;
        Children(const Children&) = delete;
        Children& operator=(const Children&) = delete;

        int32_t getCount() const { return m_count; }
        pgmBehaviour* const* begin() const { return items(); }
        pgmBehaviour* const* end() const { return items() + m_count; }
        pgmBehaviour* operator[](int32_t index) const { return items()[index]; }
        // Null outside [0, count).
        pgmBehaviour* const* at(int32_t index) const
        {
            return index >= 0 && index < m_count ? items() + index : nullptr;
        }
        // False, and nothing changed, when the host refuses the block.
        bool pushBack(pgmBehaviour* child);
        // Shifts the later children down; nothing outside [0, count).
        void removeAt(int32_t index);
        // Empties the list; the next children are held inline again (a
        // block once taken is kept for a later move).
        void clear();

    private:
        pgmBehaviour* const* items() const { return m_spilled ? m_more.begin() : m_inline; }

        int32_t m_count = 0;
        // The children are in m_more (read only then).
        bool m_spilled = false;
        pgmBehaviour* m_inline[kInline] = {};
        CommonCore::zdVector<pgmBehaviour*> m_more;
    };

    // Read every frame, first after the behaviour's own fields.
    Children m_children;
    // The definition as a set's (null when it is not one), found when given.
    const pliBehaviourSet* m_setDefinition = nullptr;
    uint32_t m_flags = 0;
    // Whether only the first child that may run takes the frame, kept with
    // the guard (kModeFromDefinition: read from the definition).
    static constexpr int8_t kModeFromDefinition = -1;
    int8_t m_keptFirstOnly = kModeFromDefinition;
};
} // namespace ZendelGame
