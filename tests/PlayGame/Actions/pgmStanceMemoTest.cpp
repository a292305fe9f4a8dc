// The stances that animation entries and action definitions declare through
// their effect trees, remembered per record until the libraries change.
#include "support/LibraryTest.h"

#include "Play/PlayGame/Actions/pgmStanceMemo.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliAnimationInfo.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

using namespace ZendelGame;

namespace
{
class StanceMemoTest : public ZendelTest::LibraryTest
{
};
} // namespace

TEST_F(StanceMemoTest, TheLastStanceEffectCountsAndAChangedRecordIsWalkedAgainOnceTheLibrariesChanged)
{
    // Entry 0 holds two stance effects (the later one counts) beside a plain
    // set; entry 1 has no effects.
    auto* first = m_builder.create<pliSkillEffectStance>();
    first->value = pliLibEActionStance_ALERTED;
    auto* last = m_builder.create<pliSkillEffectStance>();
    last->value = pliLibEActionStance_OFFENSIVE;
    auto* inner = m_builder.create<pliEffectSet>();
    auto* innerSlots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
    innerSlots[0] = last;
    inner->effects.set(innerSlots, 1);
    auto* set = m_builder.create<pliEffectSet>();
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(2);
    slots[0] = first;
    slots[1] = inner;
    set->effects.set(slots, 2);
    auto* sequence = m_builder.createArray<pliAnimationInfo>(2);
    sequence[0].effectSet = set;
    auto* action = m_builder.create<pliActionInfo>();
    action->sequence.set(sequence, 2);

    pgmStanceMemo memo;
    EXPECT_EQ(memo.entryStance(sequence[0]), pliLibEActionStance_OFFENSIVE);
    EXPECT_EQ(memo.entryStance(sequence[1]), pgmStanceMemo::kNoStance);
    EXPECT_EQ(memo.definitionStance(action), pliLibEActionStance_OFFENSIVE);
    EXPECT_EQ(memo.definitionStance(nullptr), pgmStanceMemo::kNoStance);

    // A record changed where it lies, as a library reloaded at the same
    // address would leave it: the memo answers afresh once told the
    // libraries changed, and not before. The entry is asked once more first:
    // the records asked since may have taken its slot (slots follow addresses).
    EXPECT_EQ(memo.entryStance(sequence[0]), pliLibEActionStance_OFFENSIVE);
    last->value = pliLibEActionStance_STEALTH;
    EXPECT_EQ(memo.entryStance(sequence[0]), pliLibEActionStance_OFFENSIVE);
    pgmStanceMemo::forgetAll();
    EXPECT_EQ(memo.entryStance(sequence[0]), pliLibEActionStance_STEALTH);
    EXPECT_EQ(memo.definitionStance(action), pliLibEActionStance_STEALTH);
}
