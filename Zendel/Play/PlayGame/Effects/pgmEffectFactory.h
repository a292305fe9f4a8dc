#pragma once
// pgmEffectFactory: makes the running effect for an effect definition and
// the start condition for a condition definition, and takes them back; the
// only way effects and conditions are made and freed. One lives in the
// effect manager. It counts what it makes and releases, for the debug
// display of live effects.
//
// Which class a definition makes is one table, tested in order (the first
// type the definition is a kind of decides): pliEffectX makes pgmEffectX and
// pliSkillEffectX makes pgmEffectSkillX (the generic typed state a
// pgmEffectSkillSetState); a named entry of the effects library is a set and
// makes a pgmEffectSet. Any other type (a bare pliEffect, environment or
// indirection) makes nothing, which is reported once per type.
//
// Effects and conditions come and go at every hit and tick, so they take
// fixed blocks from two host pools; a class larger than its pool's block
// (or every class, when the host gives no pool) takes a general block. The
// block is chosen by the class's instance size, at creation and at release.
// General blocks of effects are kept when their effect goes and serve the
// next large effect: they are all of the largest effect class's size, so
// any large kind fits any kept block (see gcoSpareBlocks for why these are
// not a third host pool).

#include "Common/CommonCore/zdTypes.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoMemoryPool.h"
#include "Game/GameCore/gcoSpareBlocks.h"

#include <new>

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
class gcoGameObject;
class pgmCondition;
class pgmEffect;
struct pliCommandCondition;
struct pliEffect;

class pgmEffectFactory
{
public:
    // The block sizes of the effect and condition pools.
    static const uint32_t kEffectBlockSize;
    static const uint32_t kConditionBlockSize;
    // How deep effects may nest inside one another while they are made.
    static constexpr uint32_t kMaxDepth = 64;

    pgmEffectFactory();
    // Destroys both pools: every effect and condition made must be back.
    ~pgmEffectFactory();
    pgmEffectFactory(const pgmEffectFactory&) = delete;
    pgmEffectFactory& operator=(const pgmEffectFactory&) = delete;

    // The effect manager's factory; null without manager.
    static pgmEffectFactory* get();

    // Null for a null definition, a type without running class, no memory,
    // a definition that reaches itself again while its children are made,
    // or a refused binding (kept when the effect manager's debug draw is on).
    pgmEffect* createEffect(const pliEffect* definition);
    // Destroys and frees an effect this factory made; null is ignored.
    void releaseEffect(pgmEffect* effect);

    // The start condition for a condition definition; null for none, when
    // the host refuses the memory or the condition refuses the definition.
    pgmCondition* createCondition(const pliCommandCondition* definition);
    // Destroys and frees a condition this factory made; null is ignored.
    void releaseCondition(pgmCondition* condition);

    int32_t getEffectsMade() const { return m_effectsMade; }
    int32_t getEffectsReleased() const { return m_effectsReleased; }
    // Made minus released.
    int32_t getLiveEffectCount() const { return m_effectsMade - m_effectsReleased; }
    // Conditions made minus released.
    int32_t getLiveConditionCount() const { return m_conditionsMade - m_conditionsReleased; }

    // The distinct instance sizes of the effect classes, then (replacing
    // them) of the condition classes: what the pools' block sizes are
    // weighed against.
    void surveySizes();
    const CommonCore::zdVector<uint32_t>& getSurveyedSizes() const { return m_surveyedSizes; }
    // The types and entries already reported are forgotten (a reloaded
    // library reports its faults again).
    void forgetReports();

    const gcoMemoryPool& getEffectPool() const { return m_effectPool; }
    const gcoMemoryPool& getConditionPool() const { return m_conditionPool; }
    // The general blocks kept for effects larger than a pool block.
    const gcoSpareBlocks& getLargeEffectBlocks() const { return m_largeEffectBlocks; }

    // The storage of the child lists of sets that went, for the next sets:
    // take moves a kept (empty) list into an empty one that has no storage
    // (nothing when none is kept); give keeps the list's storage and leaves
    // it empty without storage (or keeps it as it was, emptied, when the
    // keeping is refused its memory).
    void takeChildList(CommonCore::zdVector<pgmEffect*>& list);
    void giveChildList(CommonCore::zdVector<pgmEffect*>& list);
    int32_t getSpareChildListCount() const { return m_spareChildLists.getCount(); }
    // Keeps count more child lists with room made, and room to keep every
    // list made so far. False when the host refused a block.
    bool reserveChildLists(int32_t count);
    // Room for the effects of launches to come (a fighter's, set aside when
    // it is set up), so that the effect pool grows then rather than by a
    // step in the middle of a fight: the pool is made to hold the effects
    // alive now and every count asked for since the level came. Room is
    // made half as large again as asked, so that fighters set up one by one
    // make it a few times, not once each. Kept blocks for the larger kinds
    // come with it. False when the host refused a block.
    bool reserveEffects(int32_t count);
    // The number of effects the pool is known to hold (in use or free).
    int32_t getEffectRoom() const { return m_effectRoomMade; }
    // The child list room a set takes at least when its list must grow, so
    // that kept lists grow once to hold the usual sets, not step by step.
    static constexpr int32_t kChildListRoom = 8;
    // Of the room reserved for effects since the level came, one in this
    // many (rounded up) is a kept general block for a larger kind.
    static constexpr int32_t kEffectsPerLargeBlock = 8;
    // Of the room reserved for effects, one in this many is a kept child
    // list for a set (made with kChildListRoom).
    static constexpr int32_t kEffectsPerChildList = 2;
    // Frees what the factory keeps for the next effects (large effects'
    // blocks, child lists).
    void freeSpares();

    struct KindRow
    {
        CommonCore::zdLibElementMetadata* (*metadata)();
        gcoGameObject* (*make)(pgmEffectFactory& factory);
    };
    template <typename T> static gcoGameObject* makeEffect(pgmEffectFactory& factory)
    {
        void* block = factory.takeBlock(factory.m_effectPool, uint32_t(sizeof(T)));
        return block ? ::new (block) T() : nullptr;
    }

private:
    static bool usesPool(const gcoMemoryPool& pool, uint32_t size);
    // The instance size of the largest registered effect class.
    static uint32_t largestEffectSize();
    void* takeBlock(gcoMemoryPool& pool, uint32_t size);
    void giveBlock(gcoMemoryPool& pool, void* block, uint32_t size);
    bool isOnPath(const pliEffect* definition) const;
    const KindRow* findKindRow(const pliEffect* definition);
    // Gives the kind rows' memo a place (not yet looked up) for every type id
    // below `count`.
    void growKindRows(int32_t count);
    void reportOnce(const void* key, const char* what, const char* name);

    static const KindRow s_kinds[];

    int32_t m_effectsMade = 0;
    int32_t m_effectsReleased = 0;
    int32_t m_conditionsMade = 0;
    int32_t m_conditionsReleased = 0;
    // Effects asked room for since the level came, and the pool's known size.
    int32_t m_effectRoomWanted = 0;
    int32_t m_effectRoomMade = 0;
    // The kept blocks for larger kinds made for those asks.
    int32_t m_largeBlocksMade = 0;
    gcoMemoryPool m_effectPool;
    gcoMemoryPool m_conditionPool;
    gcoSpareBlocks m_largeEffectBlocks;
    CommonCore::zdVector<CommonCore::zdVector<pgmEffect*>> m_spareChildLists;
    // The child lists made by reserveChildLists since the spares were freed.
    int32_t m_childListsMade = 0;
    CommonCore::zdVector<uint32_t> m_surveyedSizes;
    // Per definition type id, the kind row its effects are made by (see
    // findKindRow).
    CommonCore::zdVector<int16_t> m_kindRowOfType;
    CommonCore::zdVector<const void*> m_reported;
    // The definitions whose effects are being made, outermost first.
    const pliEffect* m_path[kMaxDepth] = {};
    uint32_t m_depth = 0;
};
} // namespace ZendelGame
