// The base, composite and reference effect types and the effect library's
// root and entries: registration, the defaults of a record made by type name
// and the names of their enumerations.
#include "PlayLibrary/pliEffectTypeTest.h"

#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"
#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Effects/pliEffectLink.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{

// Rows for both table-driven tests below, again listing only what a level sets itself: the library
// entry is an effect set, but the set's default of 1 at offset 44 appears only in the row of
// pliEffectSet.
const std::vector<EffectTypeRow>& effectTypes()
{
    // The link has the same size, 48, as the indirection it derives from, so it adds no storage of
    // its own and differs by type and tag only.
    static const std::vector<EffectTypeRow> rows = {
        {pliEffect::getStaticMetadata(), "pliEffect", "pliEffect", 44, nullptr, true, {F(28, -1.0f)}},
        {pliEffectSet::getStaticMetadata(),
         "pliEffectSet",
         "effectSet",
         56,
         pliEffect::getStaticMetadata(),
         true,
         {I(44, 1)}},
        {pliEffectIndirection::getStaticMetadata(),
         "pliEffectIndirection",
         "effectId",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectLink::getStaticMetadata(),
         "pliEffectLink",
         "effect",
         48,
         pliEffectIndirection::getStaticMetadata(),
         true,
         {}},
        {pliEffectAttachNode::getStaticMetadata(), "pliEffectAttachNode", "attachNode", 64, nullptr, false, {}},
        {pliEffectLibraryEntry::getStaticMetadata(),
         "pliEffectLibraryEntry",
         "effectEntry",
         76,
         pliEffectSet::getStaticMetadata(),
         true,
         {}},
        {pliEffectLibrary::getStaticMetadata(), "pliEffectLibrary", "pliEffectLibrary", 32, nullptr, false, {}},
    };
    return rows;
}

TEST(EffectTypes, AreRegisteredWithTheirNamesTagsSizesAndParents) { checkRegistration(effectTypes()); }

using EffectTypeDefaults = HostTest;

// Creates and checks a record for each row, so the fixture's host must be up; the registration
// test above needs no fixture.
TEST_F(EffectTypeDefaults, ARecordMadeByTypeNameHoldsTheDefaultsOfItsOwnLevel) { checkDefaults(effectTypes()); }

TEST(EffectEnums, NamesReadAsTheirValues)
{
    // Some of these are bit masks, so the value need not be the entry count less one:
    // SURVIVE_TO_CONTEXT is 60, that is 32 + 16 + 8 + 4, and ALL is -1, with every bit set. The
    // attribute dictionary is checked twice, at its last name and at one in the middle, so two
    // errors that cancel out by the end can still be seen.
    checkEnums({
        {pliLibEEffectFrameRelativeToNames, 2, "END", 1},
        {pliLibEEffectFlagEnumDict, 3, "SURVIVE_TO_CONTEXT", 60},
        {pliLibEEffectDebugEnumDict, 5, "ALL", -1},
        {pliLibEEffectFilterFlagEnumDict, 5, "IMPACT", 8},
        {pliLibENodeOwnerEnumDict, 3, "OWNER", 2},
        {pliLibEActionTypeEnumDict, 102, "OPEN_CHEST_2", 101},
        {pliLibECharacterAttributeEnumDict, 118, "FEATS_SELL_BONUS", 117},
        {pliLibECharacterAttributeEnumDict, 118, "RAGE_PERCENT", 93},
    });
    // The flag that outlives its context holds the one that stops the effect.
    EXPECT_EQ(pliLibEEffectFlag_SURVIVE_TO_CONTEXT & pliLibEEffectFlag_STOP_SELF, pliLibEEffectFlag_STOP_SELF);
}

TEST(EffectTypes, SetsAndIndirectionsAreToldApartByKind)
{
    EXPECT_TRUE(pliEffectLibraryEntry::getStaticMetadata()->isKindOf(pliEffectSet::getStaticMetadata()));
    EXPECT_TRUE(pliEffectLink::getStaticMetadata()->isKindOf(pliEffectIndirection::getStaticMetadata()));
    // Neither type is a base of the other, so a test for one kind cannot take in the other. Both
    // directions are checked because isKindOf() is not symmetric.
    EXPECT_FALSE(pliEffectIndirection::getStaticMetadata()->isKindOf(pliEffectSet::getStaticMetadata()));
    EXPECT_FALSE(pliEffectSet::getStaticMetadata()->isKindOf(pliEffectIndirection::getStaticMetadata()));
    // EXPECT_STREQ compares the characters, so a change of even one letter in this name fails.
    EXPECT_STREQ(pliEffect::getImpactSecondaryEffectsName(), "impact_secondary_effects");
}
} // namespace
