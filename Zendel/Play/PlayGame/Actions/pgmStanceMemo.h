#pragma once
// pgmStanceMemo: the stances that animation entries and action definitions
// declare through stance effects, remembered by record so that the effect
// tree behind an entry is walked once rather than on every stance question
// (target searches and behaviours ask an actor's stance many times a frame).
//
// A small table of slots chosen by the record's address, held by value in
// its action controller: nothing is allocated and a slot taken by another
// record is simply walked again. Records live in the loaded libraries,
// which change only on a library load or reload; every memo forgets all it
// holds when forgetAll is called then (the game does so on each library
// load and around each reload), so no answer outlives its record. Other
// answers taken from library records (an action slot's last transition)
// are dated by the same generation.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pliActionInfo;
struct pliAnimationInfo;

class pgmStanceMemo
{
public:
    // What a record without a stance effect declares.
    static constexpr int32_t kNoStance = 33;

    // The stance the last stance effect of the entry's effect tree sets, or
    // kNoStance.
    int32_t entryStance(const pliAnimationInfo& entry);
    // The stance of the last entry of the definition's sequence that
    // declares one, or kNoStance (also without definition).
    int32_t definitionStance(const pliActionInfo* definition);

    // Every memo forgets what it holds (the libraries changed).
    static void forgetAll() { ++s_generation; }
    static uint32_t getGeneration() { return s_generation; }

    // The walks behind the answers, without the memo.
    static int32_t findEntryStance(const pliAnimationInfo& entry);
    static int32_t findDefinitionStance(const pliActionInfo* definition);

private:
    static constexpr uint32_t kSlotBits = 4;
    static constexpr uint32_t kSlotCount = 1u << kSlotBits;
    struct Slot
    {
        const void* record = nullptr;
        uint32_t generation = 0;
        int32_t stance = kNoStance;
    };
    template <typename Find> int32_t remembered(const void* record, Find find);

    Slot m_slots[kSlotCount];
    static uint32_t s_generation;
};
} // namespace ZendelGame
