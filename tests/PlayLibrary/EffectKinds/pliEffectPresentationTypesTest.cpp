// The presentation effect kinds (attached effects, models, particles,
// lights, lightning, render states, sounds, weapons and throws):
// registration, the defaults of a record made by type name, how they are
// told apart by kind, the names of their enumerations and the local matrix
// of an attached effect.
#include "PlayLibrary/pliEffectTypeTest.h"

#include "Common/CommonCore/zdMatrix44.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectEnvironnement.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectFootstep.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectGraphicModel.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLight.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningAnim.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningSystem.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectParticleSystem.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScreenFilter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetNodeVisible.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderInstanceModifyPassMask.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderParam.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectThrow.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTrail.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVibration.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVoice.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectWeaponAttachment.h"

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{
const std::vector<EffectTypeRow>& presentationTypes()
{
    // Being local to the function, the rows are built on the first call, so the
    // getStaticMetadata() calls run while a test runs and not during static initialisation. Both
    // tests then share the same vector.
    static const std::vector<EffectTypeRow> rows = {
        {pliEffectAttached::getStaticMetadata(),
         "pliEffectAttached",
         "attached",
         96,
         pliEffect::getStaticMetadata(),
         true,
         {T(44, ""), T(48, "")}},
        {pliEffectGraphicModel::getStaticMetadata(),
         "pliEffectGraphicModel",
         "graphicModel",
         112,
         pliEffectAttached::getStaticMetadata(),
         true,
         {T(96, "")}},
        {pliEffectTrail::getStaticMetadata(),
         "pliEffectTrail",
         "trail",
         112,
         pliEffectGraphicModel::getStaticMetadata(),
         true,
         {}},
        {pliEffectParticleSystem::getStaticMetadata(),
         "pliEffectParticleSystem",
         "particleSystem",
         128,
         pliEffectAttached::getStaticMetadata(),
         true,
         {T(108, "")}},
        {pliEffectLight::getStaticMetadata(),
         "pliEffectLight",
         "light",
         224,
         pliEffectAttached::getStaticMetadata(),
         true,
         {V(112, 1.0f, 1.0f, 1.0f), F(128, 1.0f), V(144, 1000.0f, 1600.0f, 0.0f), F(164, 45.0f), F(168, 0.0018f),
          I(172, 1), F(176, 1.0f), I(180, 1), V(192, -20.0f, -20.0f, -20.0f), V(208, 20.0f, 20.0f, 20.0f)}},
        {pliEffectLightningAnim::getStaticMetadata(),
         "pliEffectLightningAnim",
         "lightningAnim",
         12,
         nullptr,
         true,
         {F(8, -1.0f)}},
        {pliEffectLightningSystem::getStaticMetadata(),
         "pliEffectLightningSystem",
         "lightningSystem",
         68,
         pliEffect::getStaticMetadata(),
         true,
         {T(44, ""), I(48, 1)}},
        {pliEffectShaderParam::getStaticMetadata(),
         "pliEffectShaderParam",
         "shaderParam",
         64,
         pliEffect::getStaticMetadata(),
         true,
         {I(60, 1)}},
        {pliEffectShaderInstanceModifyPassMask::getStaticMetadata(),
         "pliEffectShaderInstanceModifyPassMask",
         "shaderInstanceModifyPassMask",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectSetNodeVisible::getStaticMetadata(),
         "pliEffectSetNodeVisible",
         "setNodeVisible",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {T(48, "")}},
        {pliEffectEnvironnement::getStaticMetadata(),
         "pliEffectEnvironnement",
         "pliEffectEnvironnement",
         48,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectScreenFilter::getStaticMetadata(),
         "pliEffectScreenFilter",
         "screenFilter",
         52,
         pliEffectEnvironnement::getStaticMetadata(),
         true,
         {}},
        {pliEffectSound::getStaticMetadata(),
         "pliEffectSound",
         "sound",
         112,
         pliEffectAttached::getStaticMetadata(),
         true,
         {}},
        {pliEffectVoice::getStaticMetadata(),
         "pliEffectVoice",
         "voice",
         112,
         pliEffectAttached::getStaticMetadata(),
         true,
         {}},
        {pliEffectVibration::getStaticMetadata(),
         "pliEffectVibration",
         "vibration",
         128,
         pliEffectAttached::getStaticMetadata(),
         true,
         {}},
        {pliEffectFootstep::getStaticMetadata(),
         "pliEffectFootstep",
         "footstep",
         56,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectWeaponAttachment::getStaticMetadata(),
         "pliEffectWeaponAttachment",
         "weaponAttachment",
         52,
         pliEffect::getStaticMetadata(),
         true,
         {}},
        {pliEffectThrow::getStaticMetadata(),
         "pliEffectThrow",
         "throw",
         80,
         pliEffect::getStaticMetadata(),
         true,
         {F(64, 45.0f)}},
    };
    return rows;
}

TEST(EffectPresentationTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    // The parent column is compared as a metadata pointer, so a kind moved to another base needs
    // its row changed here as well as its expectation in AreToldApartByKind.
    checkRegistration(presentationTypes());
}

using EffectPresentationDefaults = HostTest;

TEST_F(EffectPresentationDefaults, ARecordMadeByTypeNameHoldsTheDefaultsOfItsOwnLevel)
{
    // This needs the host fixture because records are really created; the registration test above
    // gets by without it.
    checkDefaults(presentationTypes());
}

TEST_F(EffectPresentationDefaults, DerivedKindsTakeTheDefaultsOfEveryLevel)
{
    // A screen filter gets its priority from the environment level; a trail
    // its texts from the model and attached levels.
    auto* filter = static_cast<pliEffectScreenFilter*>(pliEffectScreenFilter::getStaticMetadata()->createInstance());
    // A fatal check, so that a failed creation ends the test before the pointer is used.
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->priority, 0);
    EXPECT_EQ(filter->filterType.get(), pliLibEScreenFilterType_NONE);
    // The caller owns what createInstance() returns and gives it back through the metadata of the
    // same type.
    pliEffectScreenFilter::getStaticMetadata()->destroyInstance(filter);

    auto* trail = static_cast<pliEffectTrail*>(pliEffectTrail::getStaticMetadata()->createInstance());
    ASSERT_NE(trail, nullptr);
    // These texts must read as empty strings: EXPECT_STREQ fails when a null pointer is compared
    // with "", so a text left null does not pass.
    EXPECT_STREQ(trail->referenceNode, "");
    EXPECT_STREQ(trail->filename, "");
    EXPECT_STREQ(trail->attachNode, "");
    EXPECT_EQ(trail->slot.get(), pliLibEEquipmentSlot_NONE);
    // This default is not zero, so a record that was merely cleared, without the constructors of
    // its levels having run, would fail here.
    EXPECT_EQ(trail->duration, -1.0f);
    pliEffectTrail::getStaticMetadata()->destroyInstance(trail);
}

TEST(EffectPresentationTypes, AreToldApartByKind)
{
    // Pairs a type with whether it must count as an attached effect.
    struct Row
    {
        CommonCore::zdLibElementMetadata* type;
        bool attached;
    };
    // Every type listed here must also be a kind of pliEffect, because the loop checks that for
    // each row. The lightning animation has no parent and would fail that check, so it is tested
    // on its own after the loop.
    const Row rows[] = {
        {pliEffectGraphicModel::getStaticMetadata(), true},
        {pliEffectTrail::getStaticMetadata(), true},
        {pliEffectParticleSystem::getStaticMetadata(), true},
        {pliEffectLight::getStaticMetadata(), true},
        {pliEffectSound::getStaticMetadata(), true},
        {pliEffectVoice::getStaticMetadata(), true},
        {pliEffectVibration::getStaticMetadata(), true},
        {pliEffectFootstep::getStaticMetadata(), false},
        {pliEffectWeaponAttachment::getStaticMetadata(), false},
        {pliEffectShaderParam::getStaticMetadata(), false},
        {pliEffectShaderInstanceModifyPassMask::getStaticMetadata(), false},
        {pliEffectSetNodeVisible::getStaticMetadata(), false},
        {pliEffectEnvironnement::getStaticMetadata(), false},
        {pliEffectScreenFilter::getStaticMetadata(), false},
        {pliEffectThrow::getStaticMetadata(), false},
        {pliEffectLightningSystem::getStaticMetadata(), false},
    };
    for (const Row& row : rows)
    {
        // The same two checks run for every row, so the type name in the trace is what tells which
        // row failed.
        SCOPED_TRACE(row.type->getTypeName());
        // Comparing with the flag tests both directions: a kind that wrongly gains the attached
        // base fails just like one that loses it.
        EXPECT_EQ(row.type->isKindOf(pliEffectAttached::getStaticMetadata()), row.attached);
        EXPECT_TRUE(row.type->isKindOf(pliEffect::getStaticMetadata()));
    }
    // A trail is a model but no particle system; a voice is no sound; a
    // screen filter is an environment effect; the lightning animation is no
    // effect at all.
    EXPECT_TRUE(pliEffectTrail::getStaticMetadata()->isKindOf(pliEffectGraphicModel::getStaticMetadata()));
    EXPECT_FALSE(pliEffectTrail::getStaticMetadata()->isKindOf(pliEffectParticleSystem::getStaticMetadata()));
    // Sound and voice both derive directly from pliEffectAttached and have the same record size of
    // 112, yet neither is a base of the other. Code that looks for sounds by kind therefore does
    // not find voices.
    EXPECT_FALSE(pliEffectVoice::getStaticMetadata()->isKindOf(pliEffectSound::getStaticMetadata()));
    EXPECT_TRUE(pliEffectScreenFilter::getStaticMetadata()->isKindOf(pliEffectEnvironnement::getStaticMetadata()));
    EXPECT_FALSE(pliEffectLightningAnim::getStaticMetadata()->isKindOf(pliEffect::getStaticMetadata()));
}

TEST(EffectPresentationEnums, NamesReadAsTheirValues)
{
    // Each row holds a dictionary, its number of entries, one name and the value that name must
    // read as. Values count from zero, so the last of 27 equipment slots, KNEE, reads as 26. All
    // rows but TORCHE use the last entry, where a value inserted or removed earlier in the list
    // shows up.
    checkEnums({
        {pliLibEEquipmentSlotEnumDict, 27, "KNEE", 26},
        {pliLibEGameplayAxeEnumDict, 4, "Z", 3},
        {pliLibELightTypeEnumDict, 5, "VOLUME", 4},
        {pliLibELightBehaviorEnumDict, 3, "TORCHE", 1},
        {pliLibELightShadowTypeEnumDict, 3, "ORTHO", 2},
        {pliLibEEffectLightningAnimTypeEnumDict, 3, "PROGRESSIVE", 2},
        {pliLibEScreenFilterTypeEnumDict, 3, "BERSERK", 2},
        {pliLibEFootstepTypeEnumDict, 4, "WALK", 3},
        {pliLibEPhysicalMaterialTypeEnumDict, 15, "CONCRETE", 14},
        {pliLibEWeaponHandEnumDict, 5, "BOOK", 4},
        {pliLibEEquipmentModeEnumDict, 5, "IN_WORLD", 4},
    });
    // An unknown shadow type reads as the light's default, perspective.
    EXPECT_EQ(*CommonCore::findEnumValueByName(pliLibELightShadowTypeEnumDict, "SOFT"),
              pliLibELightShadowType_PERSPECTIVE);
}

// --- local matrix of an attached effect --------------------------------------------------

class AttachedMatrixTest : public HostTest
{
protected:
    void SetUp() override
    {
        // The host is set up before the record is created, and TearDown() destroys the record
        // before it ends the host, so the record lives wholly within the host's lifetime.
        HostTest::SetUp();
        m_attached = static_cast<pliEffectAttached*>(pliEffectAttached::getStaticMetadata()->createInstance());
        // A fatal failure in SetUp() keeps googletest from running the test body, so the tests can
        // use m_attached without checking it.
        ASSERT_NE(m_attached, nullptr);
    }
    void TearDown() override
    {
        pliEffectAttached::getStaticMetadata()->destroyInstance(m_attached);
        HostTest::TearDown();
    }
    // Owned by the fixture. Googletest builds a new fixture for each test, so a rotation set in
    // one test does not reach another.
    pliEffectAttached* m_attached = nullptr;
};

TEST_F(AttachedMatrixTest, NoRotationAndNoOffsetKeepTheIdentity)
{
    CommonCore::zdMatrix44 matrix;
    pliEffectAttached::getLocalMatrix(*m_attached, matrix);
    // getLocalMatrix() leaves the fourth column alone, as the next test shows, so this equality
    // also relies on a new matrix starting with 0, 0, 0, 1 in that column.
    EXPECT_EQ(matrix, CommonCore::zdMatrix44::identity());
}

TEST_F(AttachedMatrixTest, RotationRowsAndTranslationLeaveTheFourthColumn)
{
    struct Case
    {
        // Angles in degrees about the x, y and z axes.
        float rx, ry, rz;
        float row0[3], row1[3], row2[3];
    };
    // Row n is where axis n ends up. With rz = 90 the x axis becomes (0, 1, 0) and the y axis (-1,
    // 0, 0); with rx = 180 both y and z change sign. Each case turns about a single axis, so the
    // table says nothing about the order in which several angles combine.
    const Case cases[] = {
        {0, 90, 0, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {0, 0, 90, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {90, 0, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {180, 0, 0, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rx << ' ' << c.ry << ' ' << c.rz);
        // The one record serves all cases. Both vectors are set in full each time, so nothing is
        // carried over from the case before.
        m_attached->rotation.set(c.rx, c.ry, c.rz);
        m_attached->translation.set(1.5f, -2.0f, 30.0f);
        // Made anew for each case, so the two entries of the fourth column that are not set below
        // still hold their initial 0.
        CommonCore::zdMatrix44 matrix;
        // The fourth column is the caller's and stays as it is.
        matrix(0, 3) = 7.0f;
        // 7 and 9 differ from the 0 and 1 of an identity matrix, so a function that wrote the
        // usual last column would be noticed.
        matrix(3, 3) = 9.0f;
        pliEffectAttached::getLocalMatrix(*m_attached, matrix);
        const float* rows[3] = {c.row0, c.row1, c.row2};
        // The tolerance is needed because the cosine of 90 degrees computed in float is a tiny
        // number, about 4e-8 in size, and not exactly 0.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(matrix(r, k), rows[r][k], 1e-6f) << r << ',' << k;
        // The translation lands in the fourth row unchanged by the rotation, which is why it can
        // be compared exactly in every case.
        EXPECT_EQ(matrix(3, 0), 1.5f);
        EXPECT_EQ(matrix(3, 1), -2.0f);
        EXPECT_EQ(matrix(3, 2), 30.0f);
        EXPECT_EQ(matrix(0, 3), 7.0f);
        // Rows 1 and 2 were not given a marker, so they must keep the 0 of a new matrix.
        EXPECT_EQ(matrix(1, 3), 0.0f);
        EXPECT_EQ(matrix(2, 3), 0.0f);
        EXPECT_EQ(matrix(3, 3), 9.0f);
    }
}
} // namespace
