// Characteristics description values: what the characteristics screens show
// of the player (life, concentration, feats unlocked by quests, factions).
// A character stands in for the player, whose computation is the same.
#include "PlayScript/QuestLibrarySample.h"
#include "PlayScript/ScriptWorldFixture.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueCharacteristics.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

using namespace ZendelGame;
using namespace ZendelTest;

namespace
{
using CharacteristicsTest = ScriptWorldTest;

// Computes one description value per table row for a character with known figures and compares
// number, text and unit. Life and concentration come from the character's state, while feats
// depend on the state of the linked quest in the game state's quest controller. The quests and
// figures are therefore set up before the loop, and no row changes them. Each row is then computed
// a second time through a context without a target, where no value may appear.
TEST_F(CharacteristicsTest, ThePlayersFiguresFeatsAndFactions)
{
    ASSERT_TRUE(loadLibrary(buildQuestLibrary(m_builder, {{"Q_Feat"}, {"Q_Other"}}), pliQuestLibrary::kFileName));
    ASSERT_TRUE(gameState->getQuestController()->setQuestState("Q_Feat", pliLibEQuestState_SUCCESS));
    ASSERT_TRUE(gameState->getQuestController()->setQuestState("Q_Other", pliLibEQuestState_ACTIVE));
    pgmGAcCharacter* hero = spawnCharacter("hero");
    addComponents(hero, {"CharacterState"});
    ASSERT_NE(hero->getCharacterState(), nullptr);
    // The four figures 120, 90, 40 and 25 all differ, so a row that read the wrong attribute would
    // fail.
    hero->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 120.0f);
    hero->getCharacterState()->setLife(90.0f);
    hero->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_CONCENTRATION_MAX, 40.0f);
    hero->getCharacterState()->setConcentration(25.0f);

    struct Case
    {
        int32_t type;
        const char* quest;
        float value;
        const char* text;
        int32_t unit;
    };
    const int32_t add = pliLibEDecriptionValueUnit_ADD;
    const int32_t text = pliLibEDecriptionValueUnit_TEXT;
    // The FLUID types read the concentration. A feat is unlocked only by a quest in SUCCESS:
    // Q_Other is merely ACTIVE and the craft row links no quest, so both stay unlockable.
    // RESISTANCE and MAX_LIFE give a plain 0 in the ADD unit.
    const Case cases[] = {
        {pliLibEDecriptionCharacteristicsType_LIFE_CURRENT, "", 90.0f, "", add},
        {pliLibEDecriptionCharacteristicsType_LIFE_MAX, "", 120.0f, "", add},
        {pliLibEDecriptionCharacteristicsType_FLUID_CURRENT, "", 25.0f, "", add},
        {pliLibEDecriptionCharacteristicsType_FLUID_MAX, "", 40.0f, "", add},
        {pliLibEDecriptionCharacteristicsType_RESISTANCE, "", 0.0f, "", add},
        {pliLibEDecriptionCharacteristicsType_MAX_LIFE, "", 0.0f, "", add},
        {pliLibEDecriptionCharacteristicsType_LOOT_1, "Q_Feat", 0.0f, "#GUI_CHARACS_FEATS_UNLOCKED", text},
        {pliLibEDecriptionCharacteristicsType_KARMA_VBAD, "Q_Feat", 0.0f, "#GUI_CHARACS_FEATS_UNLOCKED", text},
        {pliLibEDecriptionCharacteristicsType_VETERAN_2, "Q_Other", 0.0f, "#GUI_CHARACS_FEATS_UNLOCKABLE", text},
        {pliLibEDecriptionCharacteristicsType_CRAFT_1, "", 0.0f, "#GUI_CHARACS_FEATS_UNLOCKABLE", text},
        {pliLibEDecriptionCharacteristicsType_TECHNOMANS, "", 0.0f, "TEMP: #GUI_CHARAC_REPUT_HATRED", text},
        {pliLibEDecriptionCharacteristicsType_MARY, "", 0.0f, "TEMP: #GUI_CHARAC_REPUT_LOVE", text},
        {pliLibEDecriptionCharacteristicsType_WHATEVER, "", 0.0f, "TEMP: #GUI_CHARAC_REPUT_RESPECT", text},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        auto* value = m_builder.create<pliDescriptionValueCharacteristics>();
        value->type.m_value = c.type;
        value->unit = pliLibEDecriptionValueUnit_ADD;
        value->linkedQuest.assign(c.quest);
        pliDescriptionValueResult result;
        // The result starts from the value's own unit, ADD, so a TEXT unit afterwards proves that
        // the computation switched it.
        result.reset(value->unit.m_value);
        pliDescriptionValueCharacteristics::computeForPlayer(*value, hero, &result);
        EXPECT_EQ(result.m_value, c.value);
        // A text that was not set may be a null pointer, which EXPECT_STREQ tells apart from an
        // empty string, so it is mapped to one first.
        EXPECT_STREQ(result.m_text.c_str() ? result.m_text.c_str() : "", c.text);
        EXPECT_EQ(result.m_unit, c.unit);

        // Without a player in the context there is no value.
        pliDescriptionValueResult none;
        // The hero is passed as subject only and does not stand in for the missing player: compute
        // still returns true, but the result holds no value.
        EXPECT_TRUE(pliDescriptionValueBase::compute(value, pliConditionContext(world, hero, nullptr), none));
        EXPECT_FALSE(none.hasValue());
    }
}
} // namespace
