// Targeted conditions (the four selectors and how their actors combine),
// the targeted kinds' questions, and the skill-tree conditions: their
// registration, tests and archive forms.
#include "PlayScript/ScriptWorldFixture.h"
#include "support/FightOffer.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_PlayerLevelMin.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_RandomChance.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevel.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreePointsSpent.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Alive.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_CharacterPoint.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_ContainsLoot.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_ExistingEffect.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Furtive.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFightMember.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFighting.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsPlayer.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsSquadMember.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsTeamMember.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Race.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_RandomFromAttribute.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_SkillTree.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Specifier.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Stance.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_StateValue.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Tag.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_VoiceType.h"
#include "Play/PlayLibrary/Conditions/pliConditionCache.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "hostArchive.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Fixture of these tests: it builds condition elements through the library's own factory, so their
// defaults and metadata are the real ones, and puts characters with a state into the script world.
// A test sets the selectors on an element, wraps subject and target in a pliConditionContext and
// asks pliCommandCondition::check, which reaches the kind's own question. Elements from make() are
// owned here until TearDown; those from m_builder are not on that list.
class TargetedTest : public ZendelTest::ScriptWorldTest
{
protected:
    // Destroys in order: the condition elements, then the fight and effect managers, and last
    // whatever the base fixture holds. The base call stays at the end so that the managers go
    // while the fixture's world is still there. Both destroyInstance calls run after each test,
    // also after those that set no manager.
    void TearDown() override
    {
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        pgmFightManager::destroyInstance();
        pgmEffectManager::destroyInstance();
        ScriptWorldTest::TearDown();
    }
    // Creates an element from the metadata of its class, as the library does, and hands it to
    // m_made, so a test must not destroy it itself. The cast down is sound because the metadata
    // asked for is that of T. It uses EXPECT since ASSERT needs a function that returns void.
    template <typename T> T* make()
    {
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        m_made.push_back(element);
        return element;
    }
    // A character with a character state (alive or dead) and an interaction
    // controller.
    pgmGAcCharacter* character(const std::string& name, bool alive)
    {
        pgmGAcCharacter* made = spawnCharacter(name);
        addComponents(made, {"CharacterState", "InteractionController"});
        EXPECT_NE(made->getCharacterState(), nullptr);
        made->getCharacterState()->setGodModeAllowed(false);
        // The maximum is set before the life, so the 10 below is set against a maximum of 40. A
        // living character therefore stands at 10 / 40 = 25 percent of its life, a figure that the
        // percent case of the point kind relies on; a dead one stands at 0.
        made->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 40.0f);
        made->getCharacterState()->setLife(alive ? 10.0f : 0.0f);
        return made;
    }
    // Owning list of the elements to destroy in TearDown. An element that comes from elsewhere,
    // such as a clone, has to be added by hand, and an element that another one owns must stay off
    // it.
    std::vector<gliLibInstanciableElt*> m_made;
};

// Pins the numeric value of each kind from 20 to 51, along with the metadata and defaults of a
// few. The value of a kind is its position in the dictionary, so a kind put in between would shift
// those after it and change what a stored number means.
TEST_F(TargetedTest, KindsTakeTheirDictionaryValuesAfterTheGeneralAndSkillTreeKinds)
{
    pliCommandConditionDefinition::List& list = pliCommandConditionDefinition::getList();
    // Fills the list from the dictionary before its entries are read by index below.
    list.refresh(true);
    // The order of this array is the test: the entry at index i must have the value 20 + i.
    // SkillTreeItemLevel stands here twice on purpose, at 21 and again at 24, so a name alone does
    // not tell one value; Targeted_Stance is 27 and Targeted_hasSkillPlaying, the last, is 51.
    const char* names[] = {"SkillTreePointsSpent",
                           "SkillTreeItemLevel",
                           "PlayerLevelMin",
                           "SkillTreeItemUnlocked",
                           "SkillTreeItemLevel",
                           "SkillTreeItemLevelMin",
                           "SkillTreeItemLevelMax",
                           "Targeted_Stance",
                           "Targeted_LastStanceInStack",
                           "Targeted_Tag",
                           "Targeted_Alive",
                           "Targeted_Furtive",
                           "Targeted_FightingType",
                           "Targeted_IsFighting",
                           "Targeted_CanFight",
                           "Targeted_VoiceType",
                           "Targeted_EquipmentType",
                           "Targeted_EquipmentUpgraded",
                           "Targeted_ExistingEffect",
                           "Targeted_SkillTree",
                           "Targeted_Race",
                           "Targeted_Specifier",
                           "Targeted_CharacterPoint",
                           "Targeted_RandomFromAttribute",
                           "Targeted_StateValue",
                           "Targeted_IsPlayer",
                           "Targeted_IsSquadMember",
                           "Targeted_IsTeamMember",
                           "Targeted_ContainsLoot",
                           "Targeted_isFightMember",
                           "Targeted_hasAvailableInteraction",
                           "Targeted_hasSkillPlaying"};
    for (int32_t i = 0; i < int32_t(std::size(names)); ++i)
    {
        EXPECT_STREQ(list.getEntries()[20 + i].name, names[i]);
        EXPECT_EQ(list.getEntries()[20 + i].value, 20 + i);
    }
    // The factory folds case: the fight-member kind is found under its dictionary name.
    EXPECT_EQ(pliCommandCondition::findDefinition("Targeted_isFightMember"),
              pliCommandCondition_Targeted_IsFightMember::getStaticMetadata());
    // The size is the one recorded in the metadata, so a field added to this kind or to its base
    // shows up here.
    EXPECT_EQ(pliCommandCondition_Targeted_Stance::getStaticMetadata()->getSize(), 32u);
    EXPECT_STREQ(pliCommandCondition_Targeted_Stance::getStaticMetadata()->getTag(), "stance");
    EXPECT_TRUE(pliCommandCondition_Targeted_Race::getStaticMetadata()->isKindOf(
        pliCommandCondition_Targeted::getStaticMetadata()));
    // New elements hold their defaults.
    auto* targeted = make<pliCommandCondition_Targeted_SkillTree>();
    // The name of a new element is an empty string and not a null pointer, and the selector test
    // shows that an empty name selects nobody. The bounds of the skill-tree kind start at -1,
    // while the upper bound of the points kind starts at the largest int32_t, 2147483647.
    ASSERT_NE(targeted->onNamed.get(), nullptr);
    EXPECT_STREQ(targeted->onNamed.get(), "");
    EXPECT_EQ(int32_t(targeted->min), -1);
    EXPECT_EQ(int32_t(targeted->max), -1);
    EXPECT_TRUE(make<pliCommandCondition_Targeted_RandomFromAttribute>()->toResist);
    auto* points = make<pliCommandCondition_SkillTreePointsSpent>();
    EXPECT_EQ(int32_t(points->pointsSpent), -1);
    EXPECT_EQ(int32_t(points->pointsSpentMax), 2147483647);
}

// The selectors with the Alive kind (value 1 asks for a living actor).
TEST_F(TargetedTest, SelectorsFindTheirActorsAndEveryActorFoundMustPass)
{
    pgmGAcCharacter* living = character("living", true);
    pgmGAcCharacter* dead = character("dead", false);
    gcoGameActor* door = spawn("door", "PlayCharacter"); // no character state: passes
    // The dead character is made the controlled player character, so the main selector finds an
    // actor that fails the Alive question. With a living one the row "main is dead" could not tell
    // a failed question from a passed one.
    gameState->addPlayerCharacter(dead);
    gameState->setControlledIndex(0);
    struct Case
    {
        const char* label;
        bool onSelf, onTarget;
        const char* onNamed;
        bool onMain;
        gcoGameActor* subject;
        gcoGameActor* target;
        bool inWorld;
        bool expected;
    };
    // The rows spell out one rule: at least one actor must be found, and each one found must pass.
    // A selector that finds nobody is skipped if another finds somebody, so self with a null
    // target holds, but alone it fails, as in "self null". Named and main actors are looked up
    // through the world of the context; without a world neither is found, even though "living"
    // exists.
    const Case cases[] = {
        {"nothing set", false, false, "", false, living, living, true, false},
        {"self passes, no target", true, true, "", false, living, nullptr, true, true},
        {"self passes, target fails", true, true, "", false, living, dead, true, false},
        {"target alone fails", false, true, "", false, living, dead, true, false},
        {"named living", false, false, "living", false, nullptr, nullptr, true, true},
        {"named without state", false, false, "door", false, nullptr, nullptr, true, true},
        {"named nobody", false, false, "nobody", false, nullptr, nullptr, true, false},
        {"named without world", false, false, "living", false, nullptr, nullptr, false, false},
        {"main is dead", false, false, "", true, nullptr, nullptr, true, false},
        {"main without world", false, false, "", true, nullptr, nullptr, false, false},
        {"self null", true, false, "", false, nullptr, nullptr, true, false},
    };
    (void)door;
    // One element serves for all the rows, so each pass writes all four selectors anew; a selector
    // left over from the row before would add an actor the row does not name.
    auto* alive = make<pliCommandCondition_Targeted_Alive>();
    alive->value = true;
    for (const Case& each : cases)
    {
        alive->onSelf = each.onSelf;
        alive->onTarget = each.onTarget;
        alive->onNamed.assign(each.onNamed);
        alive->onMain = each.onMain;
        pliConditionContext context(each.inWorld ? world : nullptr, each.subject, each.target);
        EXPECT_EQ(pliCommandCondition::check(alive, context, nullptr), each.expected) << each.label;
        // The inversion is applied to the final answer, not to each actor. Finding nobody counts
        // as a plain failure, so the row "nothing set" gives true once it is inverted. The flag is
        // cleared again afterwards for the next row.
        alive->isFalse = true;
        EXPECT_EQ(pliCommandCondition::check(alive, context, nullptr), !each.expected) << each.label;
        alive->isFalse = false;
    }
    // The plain kind never holds; targeted kinds leave the cache cursor alone.
    auto* plain = make<pliCommandCondition_Targeted>();
    plain->onSelf = true;
    pliConditionContext context(world, living, nullptr);
    EXPECT_FALSE(pliCommandCondition::check(plain, context, nullptr));
    plain->isFalse = true;
    EXPECT_TRUE(pliCommandCondition::check(plain, context, nullptr));
    // Checking a targeted kind with a cache leaves the cursor at 0: it takes no slot. A kind that
    // does take one, such as PlayerLevelMin in a later test, moves it to 1, so the two sorts can
    // stand in one list without shifting each other's slots.
    pliConditionCache cache(true);
    alive->onSelf = true;
    EXPECT_TRUE(pliCommandCondition::check(alive, context, &cache));
    EXPECT_EQ(cache.getCursor(), 0);
}

// Gives one orc a race, specifier, voice, level and life, and puts the questions of several kinds
// to it through the self selector. The door has neither a definition nor a character state and
// shows what a kind answers when the thing it reads is absent.
TEST_F(TargetedTest, KindsAskTheirQuestionOfEachActor)
{
    pgmGAcCharacter* orc = character("orc", true);
    auto* element = m_builder.create<pliCharacter>();
    element->race.assign("orc");
    element->specifier.assign("chief");
    element->voice = pliLibEVoiceType_ORC;
    orc->setCharacterElement(element);
    // Maximum and life are set again after the definition is assigned, so that the cases below
    // start from 10 of 40 whatever the assignment did to the state.
    orc->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 40.0f);
    orc->getCharacterState()->setLife(10.0f);
    orc->getCharacterState()->setLevel(3);
    gcoGameActor* door = spawn("door", "PlayCharacter");
    pliConditionContext onOrc(world, orc, nullptr);
    pliConditionContext onDoor(world, door, nullptr);

    auto* race = make<pliCommandCondition_Targeted_Race>();
    race->onSelf = true;
    race->value.assign("orc");
    EXPECT_TRUE(pliCommandCondition::check(race, onOrc, nullptr));
    race->value.assign("men");
    EXPECT_FALSE(pliCommandCondition::check(race, onOrc, nullptr));
    EXPECT_FALSE(pliCommandCondition::check(race, onDoor, nullptr)) << "no definition";
    auto* specifier = make<pliCommandCondition_Targeted_Specifier>();
    specifier->onSelf = true;
    specifier->value.assign("chief");
    EXPECT_TRUE(pliCommandCondition::check(specifier, onOrc, nullptr));
    auto* voice = make<pliCommandCondition_Targeted_VoiceType>();
    voice->onSelf = true;
    voice->value = pliLibEVoiceType_ORC;
    EXPECT_TRUE(pliCommandCondition::check(voice, onOrc, nullptr));
    voice->value = pliLibEVoiceType_GOB;
    EXPECT_FALSE(pliCommandCondition::check(voice, onOrc, nullptr));

    struct PointCase
    {
        int32_t point, comp;
        float value;
        bool percent, expected;
    };
    // With 10 of 40 life the percentage is 25, so LESS than 50 percent holds, while GREATER than
    // 10 fails because the points are exactly 10. A level has no percentage and reads as 0 when
    // one is asked for, which is why EQUAL 0 holds at level 3. The point number 4 fails even
    // against EQUAL 0: a point the kind does not answer for is a failure, not a value of 0.
    const PointCase points[] = {
        {pliLibECharacterPoint_LIFE, pliLibEComparatorType_LESS, 50.0f, true, true},
        {pliLibECharacterPoint_LIFE, pliLibEComparatorType_GREATER, 10.0f, false, false},
        {pliLibECharacterPoint_LIFE, pliLibEComparatorType_EQUAL, 10.0f, false, true},
        {pliLibECharacterPoint_LEVEL, pliLibEComparatorType_GREATER_OR_EQUAL, 3.0f, false, true},
        {pliLibECharacterPoint_LEVEL, pliLibEComparatorType_EQUAL, 0.0f, true, true},
        {4, pliLibEComparatorType_EQUAL, 0.0f, false, false},
    };
    auto* point = make<pliCommandCondition_Targeted_CharacterPoint>();
    point->onSelf = true;
    for (const PointCase& each : points)
    {
        // The number is written straight into the enum field, so that a row can also carry one
        // that the kind does not answer for.
        point->point.m_value = each.point;
        point->comp.m_value = each.comp;
        point->value = each.value;
        point->percent = each.percent;
        EXPECT_EQ(pliCommandCondition::check(point, onOrc, nullptr), each.expected) << each.point << " " << each.comp;
    }
    EXPECT_FALSE(pliCommandCondition::check(point, onDoor, nullptr)) << "no character state";

    // The team is read at the time of the check: the same element and context fail before
    // addCompanion and hold after it. It is found through the world of the context, so the same
    // orc asked about in the empty world is no member.
    auto* team = make<pliCommandCondition_Targeted_IsTeamMember>();
    team->onSelf = true;
    EXPECT_FALSE(pliCommandCondition::check(team, onOrc, nullptr));
    gameState->addCompanion(orc);
    EXPECT_TRUE(pliCommandCondition::check(team, onOrc, nullptr));
    EXPECT_FALSE(pliCommandCondition::check(team, pliConditionContext(emptyWorld, orc, nullptr), nullptr));

    // An attribute of 0 never reaches a draw above 0 but always resists it.
    auto* random = make<pliCommandCondition_Targeted_RandomFromAttribute>();
    random->onSelf = true;
    random->value = pliLibECharacterAttribute_STRENGTH;
    EXPECT_TRUE(pliCommandCondition::check(random, onOrc, nullptr));
    orc->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_STRENGTH, 2.0f);
    random->toResist = false;
    EXPECT_TRUE(pliCommandCondition::check(random, onOrc, nullptr)) << "2 reaches every draw";
    // This definition comes from the builder and is not destroyed through m_made, so the strings
    // assigned to it above are released by hand.
    element->race.release();
    element->specifier.release();
}

// The tag and player kinds ask of the character's tag and definition; the
// party's second player character does not count as the player.
TEST_F(TargetedTest, TagAndPlayerKindsAskOfTheCharacter)
{
    auto* playerType = m_builder.create<pliCharacter>();
    playerType->type = pliLibECharacterType_PLAYER;
    auto* otherType = m_builder.create<pliCharacter>();
    pgmGAcCharacter* hero = character("hero", true);
    pgmGAcCharacter* mira = character("mira", true);
    pgmGAcCharacter* smith = character("smith", true);
    // Hero and mira share one definition of the PLAYER type, so any difference in their answers
    // comes from which of them is the player and not from the definition. The smith has a
    // definition of another type.
    hero->setCharacterElement(playerType);
    mira->setCharacterElement(playerType);
    smith->setCharacterElement(otherType);
    ASSERT_TRUE(hero->setCharacterTag("Hero"));
    gcoGameActor* door = spawn("door", "DialogPlayer");
    ASSERT_TRUE(gameState->addPlayerCharacter(hero));
    ASSERT_TRUE(gameState->addPlayerCharacter(mira));
    // Makes hero the controlled character after both have joined the party. Mira remains a player
    // character of the party, yet the player kind answers false for her.
    gameState->setControlledCharacter(hero);

    auto* tag = make<pliCommandCondition_Targeted_Tag>();
    auto* player = make<pliCommandCondition_Targeted_IsPlayer>();
    tag->onSelf = true;
    player->onSelf = true;
    struct Case
    {
        gcoGameActor* actor;
        const char* tag;
        bool hasTag, isPlayer;
    };
    // The tag comparison heeds case: "Hero" matches and "hero" does not. Mira and the smith were
    // given no tag, and for them an empty and a null value both match. The door is not a
    // character, so it fails even with the null value that the smith passes.
    const Case cases[] = {
        {hero, "Hero", true, true},    {hero, "hero", false, true},   {mira, "", true, false},
        {smith, nullptr, true, false}, {door, nullptr, false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.actor->getLabel().c_str());
        tag->value.assign(each.tag);
        const pliConditionContext context(world, each.actor, nullptr);
        EXPECT_EQ(pliCommandCondition::check(tag, context, nullptr), each.hasTag) << (each.tag ? each.tag : "null");
        EXPECT_EQ(pliCommandCondition::check(player, context, nullptr), each.isPlayer);
    }

    // A typed state's value, named as its table names it.
    hero->getCharacterState()->setStateValue(pliECharacterStateType_VISIBILITY, 1);
    auto* stateValue = make<pliCommandCondition_Targeted_StateValue>();
    stateValue->onSelf = true;
    struct StateCase
    {
        gcoGameActor* actor;
        int32_t type;
        const char* value;
        bool expected;
    };
    // A name that is not in the table, a null name and a type number outside the known ones each
    // give false, so bad data never matches by accident. Hero failing "NORMAL" shows that the
    // value itself is compared, not just whether the name exists.
    const StateCase states[] = {
        {hero, pliECharacterStateType_VISIBILITY, "furtive", true},
        {hero, pliECharacterStateType_VISIBILITY, "NORMAL", false},
        {mira, pliECharacterStateType_VISIBILITY, "NORMAL", true},
        {hero, pliECharacterStateType_VISIBILITY, "HIDDEN", false}, // not a value of the type
        {hero, pliECharacterStateType_VISIBILITY, nullptr, false},
        {hero, 25, "NORMAL", false}, // no such type
        {door, pliECharacterStateType_VISIBILITY, "NORMAL", false},
    };
    for (const StateCase& each : states)
    {
        stateValue->type.m_value = each.type;
        stateValue->value.assign(each.value);
        EXPECT_EQ(pliCommandCondition::check(stateValue, pliConditionContext(world, each.actor, nullptr), nullptr),
                  each.expected)
            << each.actor->getLabel().c_str() << " " << each.type << " " << (each.value ? each.value : "null");
    }
}

// The furtive flag, the loot component's state and the effects running on
// an actor; an actor without the character class or the component fails.
TEST_F(TargetedTest, FurtiveLootAndEffectKindsAskOfTheActorsParts)
{
    // An effects library with one entry, and an effect manager to run it.
    auto* library = m_builder.create<pliEffectLibrary>();
    auto* entries = m_builder.createArray<pliEffectLibraryEntry>(1);
    entries[0].id_effect.setName(m_builder.text("shield"));
    entries[0].duration = -1.0f;
    library->effects.getArray().set(entries, 1);
    ASSERT_TRUE(library->effects.rebuild());
    ASSERT_TRUE(loadLibrary(library, pliEffectLibrary::kFileName));
    pgmEffectManager::setInstance(pgmEffectManager::create());

    pgmGAcCharacter* hero = character("hero", true);
    pgmGAcCharacter* chest = character("chest", true);
    // Each actor lacks something different: hero has effects but no loot, chest has both, and the
    // door has neither and is no character. That lets the rows below tell a missing component from
    // one that is present but empty.
    addComponents(hero, {"PlayEffectController"});
    addComponents(chest, {"Loot", "PlayEffectController"});
    pgmGCoLoot* loot = gcoInstanceAs<pgmGCoLoot>(chest->getOrCreateComponent("Loot", true, false));
    ASSERT_NE(loot, nullptr);
    gcoGameActor* door = spawn("door", "DialogPlayer");
    hero->setFurtive(true);
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    ASSERT_NE(effects, nullptr);
    // Launching the same name twice gives two running effects and not one renewed effect. The
    // count rows below are worked out from this 2, so it is asserted before they run.
    effects->launchNamedEffect("shield");
    effects->launchNamedEffect("shield");
    ASSERT_EQ(effects->getEffectCount(), 2);

    auto* furtive = make<pliCommandCondition_Targeted_Furtive>();
    auto* containsLoot = make<pliCommandCondition_Targeted_ContainsLoot>();
    furtive->onSelf = true;
    containsLoot->onSelf = true;
    const struct
    {
        gcoGameActor* actor;
        int32_t lootState;
        bool isFurtive, hasLoot;
    } cases[] = {
        {hero, 0, true, false},
        {chest, pgmGCoLoot::kNotGiven, false, true},
        {chest, pgmGCoLoot::kGiven, false, false},
        {door, 0, false, false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.actor->getLabel().c_str());
        // The state is written to the chest's loot on each pass, whichever actor the row asks
        // about. For the chest it decides the answer: not yet given counts as containing loot,
        // given does not. For hero and door it changes nothing, as they have no loot component.
        loot->setLootState(each.lootState);
        const pliConditionContext context(world, each.actor, nullptr);
        EXPECT_EQ(pliCommandCondition::check(furtive, context, nullptr), each.isFurtive);
        EXPECT_EQ(pliCommandCondition::check(containsLoot, context, nullptr), each.hasLoot);
    }

    // Two shields run on the hero; an effect that asks does not count itself.
    auto* existing = make<pliCommandCondition_Targeted_ExistingEffect>();
    existing->onSelf = true;
    pliConditionContext asking(world, hero, nullptr);
    // Puts one of the hero's two shields into the context as the effect that asks. The kind leaves
    // that one out, so the count drops from 2 to 1: the range [1, 1] fails with the plain context
    // and holds with this one.
    ASSERT_TRUE(asking.addObjectParam(effects->getEffect(0)));
    // The count must lie within countMin and countMax, both included, and a maximum of -1 sets no
    // upper limit. Two shields thus pass [0, -1] and [2, 2] but fail [1, 1] and [3, -1]. A null or
    // unknown name counts 0, which passes when the minimum is 0. The chest also counts 0 and
    // passes [0, -1], while the door has no effect controller and fails the same range.
    const struct
    {
        gcoGameActor* actor;
        const char* name;
        int32_t countMin, countMax;
        bool asked, expected;
    } effectCases[] = {
        {hero, "shield", 0, -1, false, true},   {hero, "shield", 2, 2, false, true},
        {hero, "shield", 1, 1, false, false},   {hero, "shield", 3, -1, false, false},
        {hero, "shield", 1, 1, true, true},     {hero, "nothing", 0, -1, false, true},
        {hero, "nothing", 1, -1, false, false}, {hero, nullptr, 0, 0, false, true},
        {chest, "shield", 0, -1, false, true},  {chest, "shield", 1, -1, false, false},
        {door, "shield", 0, -1, false, false},
    };
    for (const auto& each : effectCases)
    {
        existing->id_effect.assign(each.name);
        existing->countMin = each.countMin;
        existing->countMax = each.countMax;
        const pliConditionContext plain(world, each.actor, nullptr);
        EXPECT_EQ(pliCommandCondition::check(existing, each.asked ? asking : plain, nullptr), each.expected)
            << each.actor->getLabel().c_str() << " " << (each.name ? each.name : "null") << " [" << each.countMin
            << ", " << each.countMax << "]" << (each.asked ? " asked by one" : "");
    }
    // Ends the launched effects while the manager still exists; TearDown destroys it afterwards.
    effects->releaseAllEffects();
}

// In a fight are the characters the fight manager has engaged; without the
// manager nobody is.
TEST_F(TargetedTest, IsFightingAsksTheFightManager)
{
    pgmGAcCharacter* orc = character("orc", true);
    gcoGameActor* door = spawn("door", "DialogPlayer");
    auto* fighting = make<pliCommandCondition_Targeted_IsFighting>();
    fighting->onSelf = true;
    const pliConditionContext onOrc(world, orc, nullptr);
    EXPECT_FALSE(pliCommandCondition::check(fighting, onOrc, nullptr)) << "no fight manager";
    // The manager is made only now, so that the check above runs without one. The next check then
    // has a manager with nobody engaged, and the last ones have the orc engaged, which makes the
    // engagement the only thing that turns the answer.
    pgmFightManager::setInstance(pgmFightManager::create());
    pgmFightManager* fights = pgmFightManager::getInstance();
    ASSERT_NE(fights, nullptr);
    EXPECT_FALSE(pliCommandCondition::check(fighting, onOrc, nullptr));
    orc->setEnabled(true);
    ZendelTest::offerFight(orc, 1);
    fights->engageFighter(orc);
    // The door is handed to the manager just like the orc, so its failing answer below comes from
    // not being a character and not from having been left out.
    fights->engageFighter(door);
    EXPECT_TRUE(pliCommandCondition::check(fighting, onOrc, nullptr));
    EXPECT_FALSE(pliCommandCondition::check(fighting, pliConditionContext(world, door, nullptr), nullptr))
        << "not a character";
}

// Checks how the conditions read older archive sections and what a round trip keeps. Old sections
// are written by hand, key by key, since the serializers themselves write the current form.
TEST_F(TargetedTest, ArchiveFormsKeepOldDataMeaning)
{
    // The targeted base: a version-1 section leaves onNamed and onMain.
    ZendelHost::Archive archive;
    uint32_t version = 1;
    int32_t on = 1;
    auto* alive = make<pliCommandCondition_Targeted_Alive>();
    // Both fields are given values other than their defaults before the read. If reading a
    // version-1 section reset them, the empty name and the cleared flag would show it.
    alive->onNamed.assign("kept");
    alive->onMain = true;
    archive.startWriting();
    archive.serializeUInt("pliCommandCondition_TargetedClassVersion", version);
    archive.serializeInt("onSelf", on);
    archive.startReading();
    gliLibInstanciableElt::serialize(archive, alive);
    EXPECT_TRUE(alive->onSelf);
    EXPECT_STREQ(alive->onNamed.get(), "kept");
    EXPECT_TRUE(alive->onMain);
    EXPECT_FALSE(alive->value) << "no \"value\": the field stays";

    // Stance numbers of the first sections are translated by name.
    struct StanceCase
    {
        uint32_t dataVersion, number;
        int32_t expected;
    };
    // The same stance had different numbers in different data versions: STEALTH is 15 in data of
    // version 807 and 17 in data of version 836. The number therefore has to be turned into a name
    // by the table of its own data version, and the name into the present value. A name that no
    // longer exists falls back to NORMAL.
    const StanceCase stances[] = {
        {807, 13, pliLibEActionStance_NORMAL},
        {807, 4, pliLibEActionStance_NORMAL}, // MELEE is no stance any more
        {807, 15, pliLibEActionStance_STEALTH},
        {836, 17, pliLibEActionStance_STEALTH},
    };
    for (const StanceCase& each : stances)
    {
        // The archive is given the data version of the row, because the class version written into
        // the section is 1 in all of them and could not tell the numberings apart.
        ZendelHost::Archive old(21, each.dataVersion);
        old.startWriting();
        old.serializeUInt("pliCommandCondition_Targeted_StanceClassVersion", version);
        uint32_t number = each.number;
        old.serializeUInt("value", number);
        old.startReading();
        auto* stance = make<pliCommandCondition_Targeted_Stance>();
        gliLibInstanciableElt::serialize(old, stance);
        EXPECT_EQ(stance->value.m_value, each.expected) << each.dataVersion << " " << each.number;
    }

    // Round trips: the skill-tree bounds under the count keys, a point value as its bits.
    auto* tree = make<pliCommandCondition_Targeted_SkillTree>();
    tree->idSkillTree.assign("fireball");
    // The bounds are different, and one is below the default -1, so a swap of the two keys, a lost
    // sign or an unread field would show.
    tree->min = 2;
    tree->max = -2;
    auto* point = make<pliCommandCondition_Targeted_CharacterPoint>();
    point->value = 0.5f;
    auto* random = make<pliCommandCondition_Targeted_RandomFromAttribute>();
    random->toResist = false;
    random->value = pliLibECharacterAttribute_MIND;
    archive.startWriting();
    for (gliLibInstanciableElt* each : std::vector<gliLibInstanciableElt*>{tree, point, random})
        gliLibInstanciableElt::serialize(archive, each);
    ASSERT_NE(archive.findValue("countMax"), nullptr);
    EXPECT_EQ(archive.findValue("countMax")->integer, -2);
    // The point value is stored as the bit pattern of the float, read as an integer: 0.5f is
    // 0x3F000000, which is 1056964608. Storing it as a plain number would change the meaning of
    // existing archives.
    EXPECT_EQ(archive.findValue("value")->integer, 1056964608);
    archive.startReading();
    // The new elements are read in the order in which the others were written: tree, point,
    // random. The sections follow one another in the archive, and point and random both use the
    // key "value", so the order has to match.
    auto* treeRead = make<pliCommandCondition_Targeted_SkillTree>();
    auto* pointRead = make<pliCommandCondition_Targeted_CharacterPoint>();
    auto* randomRead = make<pliCommandCondition_Targeted_RandomFromAttribute>();
    gliLibInstanciableElt::serialize(archive, treeRead);
    gliLibInstanciableElt::serialize(archive, pointRead);
    gliLibInstanciableElt::serialize(archive, randomRead);
    EXPECT_STREQ(treeRead->idSkillTree.get(), "fireball");
    EXPECT_EQ(int32_t(treeRead->min), 2);
    EXPECT_EQ(int32_t(treeRead->max), -2);
    EXPECT_EQ(float(pointRead->value), 0.5f);
    EXPECT_EQ(randomRead->value.m_value, pliLibECharacterAttribute_MIND);
    // The flag was false when written and comes back as the default true, since the archive has no
    // key for it. The clone below behaves the same way. Code that needs the flag off must set it
    // again after loading or copying.
    EXPECT_TRUE(randomRead->toResist) << "not stored";
    auto* randomCopy =
        static_cast<pliCommandCondition_Targeted_RandomFromAttribute*>(gliLibInstanciableElt::clone(random));
    // The clone was not made through make(), so it is added by hand to be destroyed in TearDown.
    m_made.push_back(randomCopy);
    EXPECT_TRUE(randomCopy->toResist) << "not copied";
    EXPECT_EQ(randomCopy->value.m_value, pliLibECharacterAttribute_MIND);
}

// The kind answers true without reading a level: a required value of 99 holds even with no world,
// subject or target. It does move the cache cursor by one, so replacing it by a kind that takes no
// slot would shift the slots of the conditions after it. Only the inversion makes it false.
TEST_F(TargetedTest, PlayerLevelMinAlwaysHoldsAndTakesOneCacheSlot)
{
    auto* gate = make<pliCommandCondition_PlayerLevelMin>();
    gate->value = 99;
    pliConditionCache cache(true);
    EXPECT_TRUE(pliCommandCondition::check(gate, pliConditionContext(nullptr, nullptr, nullptr), &cache));
    EXPECT_EQ(cache.getCursor(), 1);
    gate->isFalse = true;
    EXPECT_FALSE(pliCommandCondition::check(gate, pliConditionContext(world, nullptr, nullptr), nullptr));
    // Its archive keys, and those of the points kind, which shares the item-level keys.
    auto* points = make<pliCommandCondition_SkillTreePointsSpent>();
    points->pointsSpentMin = 3;
    auto* level = make<pliCommandCondition_SkillTreeItemLevel>();
    ZendelHost::Archive archive;
    archive.startWriting();
    gliLibInstanciableElt::serialize(archive, points);
    gliLibInstanciableElt::serialize(archive, level);
    // The points kind writes its bounds under the item-level names, so two elements of different
    // kinds leave two values under one key. Renaming the key for the points kind would lose the
    // bounds in existing archives.
    EXPECT_EQ(archive.countValues("SkillTreeItemLevelMin"), 2u);
    EXPECT_EQ(archive.findValue("SkillTreeItemLevelMax")->integer, 2147483647);
    archive.startReading();
    // Reading starts at the first section again, which is the one the points element wrote; the 3
    // that comes back is its own minimum and not a value of the item-level element after it.
    auto* pointsRead = make<pliCommandCondition_SkillTreePointsSpent>();
    gliLibInstanciableElt::serialize(archive, pointsRead);
    EXPECT_EQ(int32_t(pointsRead->pointsSpentMin), 3);
}

// Builds a squad of two and checks that both selectors are measured against the squad of the
// subject. Membership runs over names: a character names its spawn, the spawn names its squad, and
// the squad lists the names of its spawns.
TEST_F(TargetedTest, SquadMembershipIsThatOfTheSubjectsSquad)
{
    auto* wolves = static_cast<pgmGAcSquad*>(spawn("Wolves", "PlaySquad"));
    std::vector<pgmGAcCharacter*> members;
    for (const char* name : {"w1", "w2"})
    {
        auto* point = static_cast<pgmGAcSpawnCharacter*>(spawn(std::string("spawn_") + name, "SpawnCharacter"));
        pgmGAcCharacter* member = spawnCharacter(name);
        member->setEnabled(true);
        // Member, spawn and squad are linked from each side: the character gets the spawn's name,
        // the spawn gets the character and the squad's name, and the squad gets the spawn's name.
        // For w1 the chain is w1, spawn_w1, Wolves.
        member->setSpawnName(point->getName());
        point->setSpawnedCharacter(member);
        point->setSquadName("Wolves");
        wolves->addSpawnName(point->getName());
        members.push_back(member);
    }
    pgmGAcCharacter* stranger = spawnCharacter("stranger");
    auto* squad = make<pliCommandCondition_Targeted_IsSquadMember>();
    squad->onSelf = true;
    squad->onTarget = true;
    EXPECT_TRUE(pliCommandCondition::check(squad, pliConditionContext(world, members[0], members[1]), nullptr));
    EXPECT_TRUE(pliCommandCondition::check(squad, pliConditionContext(world, members[0], nullptr), nullptr))
        << "the subject is in its own squad";
    // The subject passes as a member of its own squad, but the target was found and is not in it,
    // so the whole condition fails. In the next check subject and target are the same character,
    // and it still fails: without a spawn there is no squad to belong to.
    EXPECT_FALSE(pliCommandCondition::check(squad, pliConditionContext(world, members[0], stranger), nullptr));
    EXPECT_FALSE(pliCommandCondition::check(squad, pliConditionContext(world, stranger, stranger), nullptr))
        << "a subject without spawn has no squad";
}
// A caller about to check a set against many targets may skip them all when
// an entry about the subject alone fails; never past an entry that draws.
TEST_F(TargetedTest, ASetFailsWhateverTheTargetOnlyWhenASubjectEntryFailsBeforeAnythingThatDraws)
{
    pliCommandConditionDefinition::List& kinds = pliCommandConditionDefinition::getList();
    kinds.refresh(true);
    pgmGAcCharacter* orc = character("orc", true);
    pgmGAcCharacter* other = character("other", true);
    // The building blocks of the sets below. The first two depend on the subject only, the third
    // cannot be decided without a target, and the last uses up a random draw when it is checked.
    enum Entry
    {
        SELF_DEAD,   // the subject is dead: fails on the live orc
        SELF_ALIVE,  // holds
        TARGET_HERO, // asks about the target only
        CHANCE,      // draws (and holds)
    };
    // Entries are walked in order. {TARGET_HERO, SELF_DEAD} may be skipped, since the target entry
    // is passed over and the subject entry fails anyway. {CHANCE, SELF_DEAD} may not, because
    // skipping the set would also skip the draw; in {SELF_ALIVE, SELF_DEAD, CHANCE} the failure
    // comes before the draw, so nothing is lost. A set that needs just one entry, or an inverted
    // one, gets no early answer.
    struct Case
    {
        const char* name;
        std::vector<Entry> entries;
        int32_t mode;
        bool inverted, fails;
    } cases[] = {
        {"failing subject entry", {SELF_DEAD}, pliLibEConditionValidationType_ALL, false, true},
        {"holding subject entry", {SELF_ALIVE}, pliLibEConditionValidationType_ALL, false, false},
        {"after a target entry", {TARGET_HERO, SELF_DEAD}, pliLibEConditionValidationType_ALL, false, true},
        {"after a draw", {CHANCE, SELF_DEAD}, pliLibEConditionValidationType_ALL, false, false},
        {"before a draw", {SELF_ALIVE, SELF_DEAD, CHANCE}, pliLibEConditionValidationType_ALL, false, true},
        {"any of", {SELF_DEAD}, pliLibEConditionValidationType_AT_LEAST_ONE, false, false},
        {"inverted set", {SELF_DEAD}, pliLibEConditionValidationType_ALL, true, false},
    };
    for (const Case& c : cases)
    {
        auto* set = make<pliCommandCondition_Set>();
        for (uint32_t i = 0; i < c.entries.size(); ++i)
        {
            const Entry entry = c.entries[i];
            const char* kind = entry == CHANCE        ? "RandomChance"
                               : entry == TARGET_HERO ? "Targeted_IsPlayer"
                                                      : "Targeted_Alive";
            // Creates the entry of that kind inside the set, at index i. The casts below rely on
            // the kind chosen here, so both selections have to change together. The entries belong
            // to the set and are not put into m_made.
            ASSERT_TRUE(pliCommandCondition_Set::setConditionKind(set, i, kinds.getTypeValue(kind))) << c.name;
            pliCommandCondition* made = set->conditions.at(i);
            // A chance of 1 holds on each draw, so the outcome of the row does not depend on luck;
            // only the presence of the draw matters.
            if (entry == CHANCE)
                static_cast<pliCommandCondition_RandomChance*>(made)->value = 1.0f;
            else if (entry == TARGET_HERO)
                static_cast<pliCommandCondition_Targeted*>(made)->onTarget = true;
            else
            {
                auto* alive = static_cast<pliCommandCondition_Targeted_Alive*>(made);
                alive->onSelf = true;
                alive->value = entry == SELF_ALIVE;
            }
        }
        set->mode.m_value = c.mode;
        set->isFalse = c.inverted;
        // No target is passed, as a caller would ask this before going through its targets.
        EXPECT_EQ(pliCommandCondition_Set::failsWhateverTarget(*set, pliConditionContext(world, orc, nullptr)), c.fails)
            << c.name;
        if (c.fails)
        {
            // An early failure is a promise about the full check, so it is tried with a real
            // target. The reverse is not tested, because a false answer only means that nothing
            // can be said in advance: the row "after a draw" would fail the full check too.
            EXPECT_FALSE(pliCommandCondition::check(set, pliConditionContext(world, orc, other), nullptr)) << c.name;
        }
    }
}
} // namespace
