// Presentation effects on a real character: which of its weapons a weapon
// attachment changes, and whether the change holds while the effect runs.
#include "PlayGame/EffectKindFixture.h"

#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectWeaponAttachment.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"

using namespace ZendelGame;

namespace
{
// The orc carries the weapons and is the subject of each attachment effect; Hero only owns the
// effects. A test arms slots, gives the weapons a known display mode, launches, and compares the
// modes after each step.
class EffectVisualTest : public ZendelTest::EffectKindTest
{
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        hero = character("Hero");
        // A character that wears equipment.
        orc = pgmGAcCharacter::fromActor(spawn(*level, "Orc", "PlayCharacter"));
        ASSERT_NE(orc, nullptr);
        // The order matters: the Equipment component has to exist before the components are
        // initialised, and the orc is enabled last.
        ASSERT_NE(orc->getOrCreateComponent("Equipment", true, false), nullptr);
        orc->initComponents();
        orc->setEnabled(true);
    }
    // Puts a weapon into the orc's slot and answers it.
    pgmEquipmentWeapon* arm(int32_t slot, const char* id)
    {
        pgmGCoEquipment* equipment = orc->getEquipment();
        EXPECT_NE(equipment, nullptr);
        // The EXPECT above records the failure but does not stop, and an ASSERT cannot be used in
        // a function that returns a value, so null is returned by hand. Callers assert on it.
        if (!equipment)
            return nullptr;
        auto* record = m_builder.create<pliEquipmentWeaponDesc>();
        // The record and the equip call below are given the same id and the same slot, so the
        // weapon is registered consistently under both.
        record->id.setName(m_builder.text(id));
        record->slot = pliLibEEquipmentSlot(slot);
        equipment->equipDefinition(slot, pgmItemKey(id), record);
        return equipment->getWeapon(slot);
    }
    // Launches one attachment effect with Hero as owner and answers it, or null when there is no
    // container or it does not hold exactly one entry.
    pgmEffect* launchWeaponAttachment(pliLibEWeaponHand hand, pliLibEEquipmentMode mode, float duration,
                                      gcoGameActor* subject)
    {
        auto* definition = make<pliEffectWeaponAttachment>(duration);
        definition->hand = hand;
        definition->mode = mode;
        pgmEffectContainer* container = launch(definition, hero, subject);
        EXPECT_NE(container, nullptr);
        if (!container)
            return nullptr;
        EXPECT_EQ(container->getEntryCount(), 1);
        // Guards getEntry(0), which must not be reached with an empty container.
        if (container->getEntryCount() != 1)
            return nullptr;
        pgmEffect* effect = container->getEntry(0).effect;
        EXPECT_STREQ(effect->getClassName(), "EffectWeaponAttachment");
        return effect;
    }
    pgmGAcCharacter* hero = nullptr;
    pgmGAcCharacter* orc = nullptr;
};

TEST_F(EffectVisualTest, WeaponAttachmentShowsTheWeaponOfItsHandAndHoldsItWhileItLasts)
{
    struct Case
    {
        pliLibEWeaponHand hand;
        int32_t slot;
        pliLibEEquipmentMode mode;
        float duration; // frames; below 0 applies once and ends
    };
    // The table covers five hands, and mixes both target modes with effects that apply once and
    // effects that last 30 frames.
    const Case cases[] = {
        {pliLibEWeaponHand_MAIN, pgmGCoEquipment::kSlotMainHand, pliLibEEquipmentMode_HIDDEN, -1.0f},
        {pliLibEWeaponHand_OFF, pgmGCoEquipment::kSlotOffHand, pliLibEEquipmentMode_IN_HAND, 30.0f},
        {pliLibEWeaponHand_GLOVE, 15, pliLibEEquipmentMode_HIDDEN, 30.0f},
        {pliLibEWeaponHand_SYRINGE, 10, pliLibEEquipmentMode_IN_HAND, -1.0f},
        {pliLibEWeaponHand_BOOK, 12, pliLibEEquipmentMode_HIDDEN, 30.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "hand " << c.hand << " duration " << c.duration);
        pgmEquipmentWeapon* weapon = arm(c.slot, "weapon");
        // Another slot's weapon, which the effect must leave alone.
        const int32_t otherSlot = c.slot == pgmGCoEquipment::kSlotMainHand ? 11 : pgmGCoEquipment::kSlotMainHand;
        // The main hand is paired with slot 11 and every other slot with the main hand, so the two
        // weapons never share a slot.
        pgmEquipmentWeapon* other = arm(otherSlot, "other");
        ASSERT_TRUE(weapon && other);
        // Both start in a mode that no case asks for, so a change of the first weapon shows and an
        // unwanted change of the second would too.
        weapon->setMode(pliLibEEquipmentMode_IN_BODY, true);
        other->setMode(pliLibEEquipmentMode_IN_BODY, true);

        pgmEffect* effect = launchWeaponAttachment(c.hand, c.mode, c.duration, orc);
        ASSERT_NE(effect, nullptr);
        step();
        EXPECT_EQ(weapon->getMode(), c.mode);
        EXPECT_EQ(other->getMode(), pliLibEEquipmentMode_IN_BODY);

        // Someone else changes the display while the effect would still run.
        weapon->setMode(pliLibEEquipmentMode_IN_WORLD, true);
        // IN_WORLD is no case's target mode either. After this step it survives only if the effect
        // has stopped writing, while a running effect has put its own mode back.
        step();
        if (c.duration < 0.0f)
        {
            EXPECT_FALSE(runsOn(orc, effect));
            EXPECT_EQ(weapon->getMode(), pliLibEEquipmentMode_IN_WORLD) << "an endless one applies once";
        }
        else
        {
            EXPECT_EQ(effect->getState(), pgmEffect::kStarted);
            EXPECT_EQ(weapon->getMode(), c.mode) << "re-applied every update while it runs";
        }
        // The 30-frame effects have had two steps, so 40 more are enough to end them. The bound
        // keeps a never-ending effect from hanging the test, and effects that applied once leave
        // the loop at once.
        for (int i = 0; i < 40 && runsOn(orc, effect); ++i)
            step();
        EXPECT_FALSE(runsOn(orc, effect)) << "a duration still ends it";
    }
}

TEST_F(EffectVisualTest, WeaponAttachmentOnAnEmptyHandChangesNothing)
{
    pgmEquipmentWeapon* weapon = arm(pgmGCoEquipment::kSlotMainHand, "sword");
    ASSERT_NE(weapon, nullptr);
    // A mode other than the HIDDEN asked for below, so falling back to the main weapon would be
    // noticed.
    weapon->setMode(pliLibEEquipmentMode_IN_BODY, true);

    // The off hand is empty: the main weapon keeps its display.
    pgmEffect* empty = launchWeaponAttachment(pliLibEWeaponHand_OFF, pliLibEEquipmentMode_HIDDEN, -1.0f, orc);
    ASSERT_NE(empty, nullptr);
    // The first step runs the effect and the second lets its own stop take effect, so even an
    // effect that found no weapon has to be gone.
    step();
    step();
    EXPECT_FALSE(runsOn(orc, empty));
    EXPECT_EQ(weapon->getMode(), pliLibEEquipmentMode_IN_BODY);
}
} // namespace
