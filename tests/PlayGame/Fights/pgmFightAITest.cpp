// The artificial fighter on real characters in a running fight: who stands
// near whom, the weighted choice among the skills it may use against its
// target, its strike delays, and the fight behaviours that keep a target and
// launch their skills.
#include "PlayGame/EffectKindFixture.h"
#include "support/FightOffer.h"

#include "Play/PlayGame/AI/pgmBehaviourFight.h"
#include "Play/PlayGame/AI/pgmBehaviourFightMob.h"
#include "Play/PlayGame/AI/pgmBehaviourFightPlayer.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/AI/pgmSkillBehaviour.h"
#include "Play/PlayGame/Skills/pgmSkillGoTo.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMob.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightPlayer.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// One row of the skill table that loadSkills turns into library data. A row that gives just an id
// and a purpose, as slash does, keeps both ranges at -1 and so gets no range condition.
struct FightAISkill
{
    const char* id;
    // Held as a plain number and cast to pliLibESkillPurpose when loadSkills fills the skill.
    int32_t purpose;
    // A range condition [min, max] when max is not negative.
    float minRange = -1.0f;
    // This field alone decides whether a condition is made: a maximum of 0 still makes one, while
    // a minimum given with a negative maximum is ignored.
    float maxRange = -1.0f;
};

// One skill a fighter offers in its skill set. The id has to match a skill from loadSkills for the
// lookups in the tests to find its definition.
struct FightAIEntry
{
    const char* id;
    bool usedByAI;
    // The weight in the draw while the target is within the skill's range, such as slash's 3 in
    // the candidates test.
    float rangeOk;
    // The weight while the target is out of range. With 0 the skill drops out of the candidates
    // there, as lunge does; otherwise the weight grows as the gap gets small against the largest
    // gap.
    float rangeNotOk;
};

// Gives the tests a skill manager, a library of five skills and a running fight on top of the base
// fixture, which supplies the builder, the level and the fights. Tests place their own characters
// with fighter().
class FightAITest : public ZendelTest::EffectKindTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the builder and the fight manager used below are inherited
        // from it.
        EffectKindTest::SetUp();
        pgmSkillManager::setInstance(pgmSkillManager::create());
        // slash and kick strike at hand, throw from 300 to 400, lunge from
        // 500 to 600, guard parries.
        loadSkills({{"slash", pliLibESkillPurpose_ATTACK_DAMAGE},
                    {"kick", pliLibESkillPurpose_ATTACK_DAMAGE},
                    {"throw", pliLibESkillPurpose_ATTACK_DAMAGE, 300.0f, 400.0f},
                    {"lunge", pliLibESkillPurpose_ATTACK_DAMAGE, 500.0f, 600.0f},
                    {"guard", pliLibESkillPurpose_PARRY}});
        // The fight state is set before a test makes its characters, so fighters are offered to a
        // fight that is already running.
        fights->setFightState(pgmFightManagerState_FIGHT);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the skill manager instance goes while the base fixture still
        // stands, and the next test starts with a new one.
        pgmSkillManager::destroyInstance();
        EffectKindTest::TearDown();
    }

    // Builds the rows as library data in the builder's memory and loads them under the skill
    // library's file name. Afterwards pliSkillLibrary::findSkill finds them by id.
    void loadSkills(const std::vector<FightAISkill>& rows)
    {
        auto* skills = m_builder.createArray<pliSkill>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            pliSkill& skill = skills[i];
            skill.id_skill.setName(m_builder.text(rows[i].id));
            // The display name starts out equal to the id. The test on recognising the automatic
            // skill relies on this before it makes the two differ.
            EXPECT_TRUE(skill.name.assign(rows[i].id));
            skill.type = pliLibESkillType_ACTIVE;
            skill.target = pliLibESkillTarget_UNIQUE;
            skill.purpose = pliLibESkillPurpose(rows[i].purpose);
            // The test is on the maximum, so slash, kick and guard get no condition and count as
            // in range at any distance, with a gap of 0.
            if (rows[i].maxRange >= 0.0f)
            {
                auto* range = m_builder.create<pliSkillCondition_Range>();
                range->minDist = rows[i].minRange;
                range->maxDist = rows[i].maxRange;
                // Conditions are held as an array of library pointers, so even a single range
                // condition needs a slot array of length 1.
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliSkillCondition>>(1);
                slots[0] = range;
                skill.conditions.set(slots, 1);
            }
        }
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(skills, uint32_t(rows.size()));
        // The array has to be set before rebuild, which works on the entries it finds there, and
        // the library is loaded after that.
        ASSERT_TRUE(library->skills.rebuild());
        ASSERT_TRUE(load(library, "library_skills.zli"));
    }

    // A fighter of the team at x (melee range 0) whose every stance offers
    // the entries.
    pgmGAcCharacter* fighter(const std::string& name, float x, int32_t team,
                             const std::vector<FightAIEntry>& entries = {})
    {
        // Each fighter gets a definition of its own, so a test can change one character, as the
        // weapon test does with its hero, without touching the others.
        auto* definition = m_builder.create<pliCharacter>();
        auto* sets = m_builder.createArray<pliSkillSetCharacter>(1);
        sets[0].stance = pliLibEActionStance_ALL;
        // Without entries this is an array of length 0: the fighter still has a skill set for its
        // stances, but nothing in it for the AI to choose.
        auto* made = m_builder.createArray<pliSkillCharacter>(uint32_t(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            // EXPECT is used here because the function returns a pointer; googletest's ASSERT
            // macros need a function that returns void.
            EXPECT_TRUE(made[i].id_skill.assign(entries[i].id));
            made[i].usedByAI = entries[i].usedByAI;
            made[i].rangeOkWeight = entries[i].rangeOk;
            made[i].rangeNotOkWeight = entries[i].rangeNotOk;
        }
        sets[0].skills.set(made, uint32_t(entries.size()));
        definition->skillSets.set(sets, 1);
        // With no melee range in play, the distance limits in the tests can be read straight from
        // the x positions, for instance 199 against 200.
        definition->fight->meleeRange = 0.0f;
        definition->fight->canBeAttackedByAI = true;
        pgmGAcCharacter* actor = character(name);
        actor->setCharacterElement(definition);
        actor->setPosition({x, 0.0f, 0.0f});
        ZendelTest::offerFight(actor, team);
        return actor;
    }

    // The fight functions take the fighting character and the tests hold actors; this converts
    // between them.
    static pgmFightingCharacter* fighterOf(const gcoGameActor* actor) { return pgmGetFightingCharacter(actor); }
};

// Checks pgmSettleExchangePlace against a plain exchange sort written out in the loop. Both work
// on the same start data, and they are compared after every place, so a difference shows at the
// place where it arises and not just in the final order.
TEST(FightAIOrder, ExchangePlacesSettleAsTheWholeExchangeSortDoes)
{
    // Place by place, the keys and items stand as the plain exchange sort
    // leaves them after as many of its passes: lengths around the blocks of
    // eight, keys distinct, tied, all equal, falling, and with NaNs (which
    // exchange with everything).
    std::mt19937 random(6507);
    // Makes one key of the given kind. Kinds 0 and 1 and the default use the seeded generator, so
    // a failure can be repeated; kinds 2 and 3 do not depend on it.
    const auto draw = [&](int32_t kind, int32_t i, int32_t length) -> float
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        switch (kind)
        {
        case 0:
            return std::uniform_real_distribution<float>(0.0f, 1000.0f)(random);
        case 1:
            // Four possible values, so the longer lengths are bound to hold ties.
            return float(std::uniform_int_distribution<int32_t>(0, 3)(random));
        case 2:
            return 5.0f;
        case 3:
            // Length 7 gives 7, 6, 5 down to 1. Each comparison of the plain sort then exchanges,
            // which is the largest number of moves for that length.
            return float(length - i);
        default:
            // About one key in ten is NaN; the others are whole numbers from 0 to 20, so ties and
            // NaNs meet in the same run.
            return std::uniform_int_distribution<int32_t>(0, 9)(random) == 0
                       ? nan
                       : float(std::uniform_int_distribution<int32_t>(0, 20)(random));
        }
    };
    // NaN is unequal to itself, so a plain comparison would report a difference where both sides
    // hold NaN.
    const auto same = [](float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    // Lengths 0 and 1 have no pair to exchange; 7, 8, 9 and 16, 17 lie just below, on and just
    // above whole blocks of eight; 33 and 130 leave a rest of 1 and 2.
    for (const int32_t length : {0, 1, 2, 7, 8, 9, 16, 17, 33, 130})
        for (int32_t kind = 0; kind < 5; ++kind)
        {
            std::vector<float> keys;
            std::vector<int32_t> items;
            for (int32_t i = 0; i < length; ++i)
            {
                keys.push_back(draw(kind, i, length));
                // An item starts as the index of its key, so the items show where each key came
                // from even when the keys are tied.
                items.push_back(i);
            }
            std::vector<float> plainKeys = keys;
            std::vector<int32_t> plainItems = items;
            // Both sides carry on from their own result of the place before, so the calls have to
            // run from place 0 upwards.
            for (int32_t place = 0; place < length; ++place)
            {
                // The negated "less than" also exchanges equal keys: keys 5, 5 with items 0, 1 end
                // as items 1, 0. A comparison with NaN is false, so it exchanges as well. Writing
                // this as "greater than" would change both cases.
                for (int32_t j = place + 1; j < length; ++j)
                    if (!(plainKeys[size_t(place)] < plainKeys[size_t(j)]))
                    {
                        std::swap(plainKeys[size_t(place)], plainKeys[size_t(j)]);
                        std::swap(plainItems[size_t(place)], plainItems[size_t(j)]);
                    }
                pgmSettleExchangePlace(keys.data(), items.data(), place, length);
                // The whole item list is compared, not just the settled place, because the order
                // left behind it decides how later ties fall.
                ASSERT_EQ(items, plainItems) << "length " << length << " kind " << kind << " place " << place;
                for (int32_t i = 0; i < length; ++i)
                    ASSERT_TRUE(same(keys[size_t(i)], plainKeys[size_t(i)]))
                        << "length " << length << " kind " << kind << " place " << place << " at " << i;
            }
        }
}

// Being near needs the other side and a distance below 200. Being targetable needs the other side
// and a state that allows it, whatever the distance. The four fighters stand at 0, 50, 199 and 200
// to separate these rules.
TEST_F(FightAITest, NearnessAndTargetabilityFollowSidesDistanceStealthAndState)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* friendly = fighter("friend", 50.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* orc = fighter("orc", 199.0f, pgmFightSide_ENEMY);
    pgmGAcCharacter* far = fighter("far", 200.0f, pgmFightSide_ENEMY);

    const struct
    {
        const pgmGAcCharacter* other;
        bool near;
        bool targetable;
    } cases[] = {
        {hero, false, false},     // the fighter itself
        {friendly, false, false}, // same side
        {orc, true, true},        // just inside
        {far, false, true},       // exactly at the distance is not near
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(pgmIsNearHostile(fighterOf(hero), fighterOf(c.other)), c.near) << c.other->getName();
        EXPECT_EQ(pgmIsTargetableEnemy(fighterOf(hero), fighterOf(c.other)), c.targetable) << c.other->getName();
    }
    EXPECT_EQ(pgmFindNearHostile(fighterOf(hero)), fighterOf(orc)) << "the search skips the fighter and its allies";

    CommonCore::zdVector<pgmFightingCharacter*> enemies;
    // The friend at 50 is left out, and the two enemies come in the order in which they were made.
    pgmCollectTargetableEnemies(fighterOf(hero), enemies);
    // Has to be an ASSERT, since the two lines below index the vector.
    ASSERT_EQ(enemies.getCount(), 2);
    EXPECT_EQ(enemies[0], fighterOf(orc));
    EXPECT_EQ(enemies[1], fighterOf(far));

    // A sneaking fighter sees no one near; a forbidden or dead target is not targetable.
    hero->getActionController()->setStance(pliLibEActionStance_STEALTH);
    EXPECT_FALSE(pgmHasNearHostile(fighterOf(hero)));
    // The value 1 is the one that forbids targeting here, even though the constant's name reads
    // like a permission.
    pgmSetCharacterStateValue(orc, pliECharacterStateType_ALLOW_TARGETABLE, 1);
    EXPECT_FALSE(pgmIsTargetableEnemy(fighterOf(hero), fighterOf(orc)));
    // The far enemy was targetable until now, so its life of 0 is what changes the answer.
    far->getCharacterState()->setLife(0.0f);
    EXPECT_FALSE(pgmIsTargetableEnemy(fighterOf(hero), fighterOf(far)));
    // Without a current skill nobody aims at anyone.
    EXPECT_FALSE(pgmIsAttackedByAnyone(fighterOf(hero)));
    EXPECT_FALSE(pgmIsAttacking(hero, nullptr));
}

// Follows the AI's choice step by step: collecting the candidates with their gaps, drawing one by
// weight, and making a skill from it. The orc is the owner and the hero its target, 100 apart.
TEST_F(FightAITest, CandidatesAreTheAISkillsWithTheirGapToTheTarget)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY,
                                   {{"slash", true, 3.0f, 1.0f},
                                    {"kick", true, 1.0f, 1.0f},
                                    {"guard", false, 5.0f, 5.0f},  // not for the AI
                                    {"lunge", true, 1.0f, 0.0f},   // out of range, no weight there
                                    {"throw", true, 1.0f, 2.0f}}); // 200 short of its range
    const pliConditionContext context(level, orc, hero);

    // The two zeros put no limit on purpose, so guard is missing because of its usedByAI flag. The
    // gap is the distance to the nearest end of the range: throw needs at least 300 and stands at
    // 100, so 200.
    pgmAISkillCandidates candidates;
    pgmCollectAISkillCandidates(candidates, context, 0, 0);
    std::vector<std::pair<std::string, float>> seen;
    for (const pgmAISkillCandidate& c : candidates)
        seen.emplace_back(c.definition->getId(), c.gap);
    // The candidates keep the order of the fighter's entries: lunge and guard drop out and throw
    // moves up to third.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, float>>{{"slash", 0.0f}, {"kick", 0.0f}, {"throw", 200.0f}}));

    candidates.clear();
    // Guard matches the purpose and has weights of 5 both in and out of range, so nothing but the
    // flag can keep it out.
    pgmCollectAISkillCandidates(candidates, context, pliLibESkillPurpose_PARRY, 0);
    EXPECT_TRUE(candidates.isEmpty()) << "the parry is not for the AI";

    // Weights 3 and 1 in range; throw at the largest gap weighs exactly its 2.
    std::srand(7);
    std::map<std::string, int> drawn;
    // With 3000 draws the standard deviation of a share near one half is about 0.009, so the
    // tolerance of 0.03 leaves more than three of them.
    constexpr int kDraws = 3000;
    // The weights add up to 3 + 1 + 2 = 6, so about 1500 slashes, 500 kicks and 1000 throws are
    // expected.
    for (int i = 0; i < kDraws; ++i)
        if (const pliSkill* chosen = pgmChooseSkillByPurpose(context, pliLibESkillPurpose_ATTACK_DAMAGE, 0))
            ++drawn[chosen->getId()];
    EXPECT_NEAR(drawn["slash"] / double(kDraws), 3.0 / 6.0, 0.03);
    EXPECT_NEAR(drawn["kick"] / double(kDraws), 1.0 / 6.0, 0.03);
    EXPECT_NEAR(drawn["throw"] / double(kDraws), 2.0 / 6.0, 0.03);

    // A skill barely out of range weighs nearly twice its rangeNotOkWeight;
    // with every gap below 1 the largest gap stays 1.
    EXPECT_EQ(pgmPickWeightedSkill(pgmAISkillCandidates()), nullptr);
    const pliSkill* kick = pliSkillLibrary::findSkill("kick");
    const pliSkill* slash = pliSkillLibrary::findSkill("slash");
    std::srand(11);
    int kicks = 0;
    for (int i = 0; i < kDraws; ++i)
    {
        // Built anew in each round because the draw takes the list by move and may leave it empty.
        pgmAISkillCandidates pair;
        pair.pushBack({slash, 0.0f, 1.0f, 0.0f});
        // The weight is 1 x (2 - 0.01 / 1) = 1.99. If the largest gap were taken as 0.01 itself,
        // the factor would be 1 and the kick would win just half the draws.
        pair.pushBack({kick, 0.01f, 0.0f, 1.0f}); // weighs 1.99
        kicks += pgmPickWeightedSkill(std::move(pair)) == kick;
    }
    EXPECT_NEAR(kicks / double(kDraws), 1.99 / 2.99, 0.03);

    // In a slot the choice becomes a new skill of the owner at the target.
    pgmSkill* skill = pgmChooseSkillInSlot(context, pliLibESkillPurpose_ATTACK_DAMAGE);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getTarget(), hero);
    // No controller took this skill over, so the test hands it back to the manager itself.
    pgmSkillManager::getInstanceDirect()->releaseSkill(skill);
}

// Checks the delays given to a new skill. Aggressivity scales them down from 2 s and 3 s to
// nothing, an attack gets a random spread on top, and a skill that is no attack gets no delay.
TEST_F(FightAITest, StrikeDelaysFollowAggressivityAndPurpose)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY);
    const pliConditionContext context(level, orc, hero);

    // The expected delays are 2 x (1 - aggressivity) to act and 3 x (1 - aggressivity) to be
    // ready: at 0.5 that gives 1.0 and 1.5. The jitter is the largest spread allowed to either
    // side.
    const struct
    {
        const char* skill;
        float aggressivity;
        float act;
        float ready;
        float jitter;
    } cases[] = {
        {"slash", 0.0f, 2.0f, 3.0f, 0.25f},
        {"slash", 1.0f, 0.0f, 0.0f, 0.0f}, // an aggressive fighter strikes at once
        {"slash", 0.5f, 1.0f, 1.5f, 0.25f},
        {"guard", 0.0f, 0.0f, 0.0f, 0.0f}, // not an attack
    };
    std::srand(3);
    for (const auto& c : cases)
    {
        // Aggressivity is read from the owner, the orc, and has to be set before the delays are
        // drawn.
        orc->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_BEHAVIOUR_AGGRESSIVITY, c.aggressivity);
        pgmSkill* skill = pgmCreateSkill(context, pliSkillLibrary::findSkill(c.skill));
        ASSERT_NE(skill, nullptr) << c.skill;
        pgmRandomizeSkillDelays(orc, hero, skill);
        EXPECT_NEAR(skill->getActDelay(), c.act, c.jitter) << c.skill << " " << c.aggressivity;
        EXPECT_NEAR(skill->getReadyDelay(), c.ready, c.jitter) << c.skill << " " << c.aggressivity;
        if (c.jitter == 0.0f)
        {
            EXPECT_EQ(skill->getActDelay(), 0.0f) << "no jitter on a zero delay";
        }
        pgmSkillManager::getInstanceDirect()->releaseSkill(skill);
    }
}

// Covers the choices that depend on where the owner stands and in which stance. Here near means
// less than 300 from the target, a wider limit than the 200 used for a near hostile.
TEST_F(FightAITest, SituationAndStanceChoicesReadDistanceAndStance)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* orc = fighter("orc", 299.0f, pgmFightSide_ENEMY);
    EXPECT_EQ(pgmClassifyFightSituation(orc, hero), pgmFightSituation_NEAR_FREE);
    orc->setPosition({300.0f, 0.0f, 0.0f});
    EXPECT_EQ(pgmClassifyFightSituation(orc, hero), pgmFightSituation_FAR_FREE) << "300 is no longer near";
    // Without an owner there is nothing to classify, and the answer is NONE instead of a failure.
    EXPECT_EQ(pgmClassifyFightSituation(nullptr, hero), pgmFightSituation_NONE);

    // An owner in CS_OFFENSIVE counts as OFFENSIVE: it is moved there and
    // needs no stance-change skill.
    const pliConditionContext context(level, orc, hero);
    orc->getActionController()->setStance(pliLibEActionStance_CS_OFFENSIVE);
    // Starts at 0 so that a reason written by the call would show. A null skill with the reason
    // still 0 means that none was needed.
    int32_t reason = 0;
    EXPECT_EQ(pgmChooseToOffensiveSkill(context, &reason), nullptr);
    EXPECT_EQ(orc->getActionController()->getStance(), pliLibEActionStance_OFFENSIVE);
    EXPECT_EQ(reason, 0);
    EXPECT_FALSE(pgmResumeStanceAfterStealth(orc)) << "not sneaking";

    // Far from its target, a free owner turns to the hostile standing near it.
    pgmGAcCharacter* guard = fighter("guard", 450.0f, pgmFightSide_ALLY);
    // The orc is now 1000 from the hero and 100 from the guard, so its target is far while another
    // hostile is near.
    orc->setPosition({1000.0f, 0.0f, 0.0f});
    guard->setPosition({900.0f, 0.0f, 0.0f});
    reason = 0;
    pgmSkill* goTo = pgmMakeGoToNearHostile(context, &reason);
    ASSERT_NE(goTo, nullptr);
    EXPECT_EQ(goTo->getPurpose(), pliLibESkillPurpose_DISENGAGE);
    // The destination names the actor, not a fixed point. The cast relies on this function making
    // a go-to skill.
    EXPECT_EQ(static_cast<pgmSkillGoTo*>(goTo)->getDestination().actor, guard);
    pgmSkillManager::getInstanceDirect()->releaseSkill(goTo);
    // At 100 from the hero the orc is near its own target again, so the same call makes nothing.
    orc->setPosition({100.0f, 0.0f, 0.0f});
    EXPECT_EQ(pgmMakeGoToNearHostile(context, &reason), nullptr) << "near its target";
    EXPECT_EQ(reason, 0) << "no disengagement to interrupt";
}

// Adds fight behaviours made through the library's own factory. The fixture owns them until
// TearDown unless a test hands one to a behaviour tree.
class FightBehaviourTest : public FightAITest
{
protected:
    // Makes a mob behaviour from a default definition and returns null, after a reported failure,
    // if the factory gives another type. Callers therefore check the result with ASSERT_NE.
    pgmBehaviourFightMob* mobBehaviour(pgmGAcCharacter* owner)
    {
        auto* definition = m_builder.create<pliBehaviourFightMob>();
        pgmBehaviour* made = pgmBehaviour::createForDefinition(definition);
        auto* mob = gcoInstanceAs<pgmBehaviourFightMob>(made);
        EXPECT_NE(mob, nullptr) << "the library's mob fight definition makes a mob fight behaviour";
        if (!mob)
        {
            // The cast failed, so the object is reachable through the base pointer alone and has
            // to be destroyed there, as it is not in the list yet.
            pgmBehaviour::destroyBehaviour(made);
            return nullptr;
        }
        mob->setOwner(owner);
        mob->setDefinition(definition);
        m_behaviours.push_back(mob);
        return mob;
    }
    // The counterpart of mobBehaviour for party members, with the same order of owner, definition
    // and list entry.
    pgmBehaviourFightPlayer* partyBehaviour(pgmGAcCharacter* owner)
    {
        auto* definition = m_builder.create<pliBehaviourFightPlayer>();
        definition->changeStanceAtStop = pliLibEBoolean_TRUE;
        pgmBehaviour* made = pgmBehaviour::createForDefinition(definition);
        auto* party = gcoInstanceAs<pgmBehaviourFightPlayer>(made);
        EXPECT_NE(party, nullptr);
        if (!party)
        {
            pgmBehaviour::destroyBehaviour(made);
            return nullptr;
        }
        party->setOwner(owner);
        party->setDefinition(definition);
        m_behaviours.push_back(party);
        return party;
    }
    // The behaviours go first, while the characters that own them and the skill manager still
    // exist.
    void TearDown() override
    {
        for (pgmBehaviour* behaviour : m_behaviours)
            pgmBehaviour::destroyBehaviour(behaviour);
        FightAITest::TearDown();
    }
    // The behaviours to destroy in TearDown. A test that gives one to a tree has to take it off
    // this list, or it would be destroyed twice.
    std::vector<pgmBehaviour*> m_behaviours;
};

// Runs a mob's whole path: choose a target, launch the named skill at it, log the launch, and then
// leave the running skill alone in later frames.
TEST_F(FightBehaviourTest, TheMobFightBehaviourChoosesItsTargetAndLaunchesItsSkill)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY, {{"slash", true, 1.0f, 1.0f}});
    pgmBehaviourFightMob* mob = mobBehaviour(orc);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->getStates().getStateCount(), 1 + pgmBehaviourFightMob::kStateCount) << "NONE and its four";
    ASSERT_NE(mob->getSkillBehaviour(), nullptr);
    EXPECT_EQ(mob->getSkillBehaviour()->getOwnerActor(), orc) << "the owner goes to the skill behaviour";
    pgmGCoSkillController* skills = orc->getSkillController();

    // Without a skill to launch the frame only keeps its record.
    frame.time = 4.0;
    mob->update(&frame);
    EXPECT_FALSE(pgmIsUsingSkill(orc));
    EXPECT_EQ(mob->chooseTarget(), hero);

    // The orc offered slash to the AI before as well, yet the last update launched nothing. The
    // name given here is what makes the next one launch.
    mob->setAutoSkillName("slash");
    mob->update(&frame);
    ASSERT_TRUE(pgmIsUsingSkill(orc));
    // A launched skill may still wait in the queue or be current already, so both places are
    // looked at.
    const pgmSkill* launched = skills->getCurrentSkill() ? skills->getCurrentSkill() : skills->getQueuedSkill(0);
    ASSERT_NE(launched, nullptr);
    EXPECT_STREQ(launched->getDefinition()->getId(), "slash");
    EXPECT_EQ(launched->getTarget(), hero);
    EXPECT_EQ(mob->getCurrentTarget(), hero);
    // Once the controller took it up, the same skill is not launched again.
    pgmSkillManager::getInstanceDirect()->updateSkillControllers(&frame, level);
    const pgmSkill* running = skills->getCurrentSkill();
    ASSERT_NE(running, nullptr);
    // The launch was logged at 4.0, so this frame makes its age 1.5 s in the text checked below.
    frame.time = 5.5;
    mob->update(&frame);
    // Comparing the pointer shows that the skill went on, where a new slash of the same definition
    // would have a different one.
    EXPECT_EQ(skills->getCurrentSkill(), running);
    EXPECT_EQ(skills->getQueuedCount(), 0);
    EXPECT_EQ(mob->getLoggedCount(), 1);
    EXPECT_STREQ(mob->describeLoggedSkill(0), "'slash' on 'hero(PlayCharacter)' | 1.5 sec ago (at 4.0) ");
    // Index 1 lies past the one entry, which gives an empty text and not a null.
    EXPECT_STREQ(mob->describeLoggedSkill(1), "");
}

// The automatic skill is known by its id: a skill whose display name differs
// runs on instead of being stopped and launched again every frame.
TEST_F(FightBehaviourTest, TheAutomaticSkillRunningIsRecognisedByItsId)
{
    // The result is not kept: the hero just has to stand there for the orc to find as its target.
    fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY, {{"slash", true, 1.0f, 1.0f}});
    pgmBehaviourFightMob* mob = mobBehaviour(orc);
    ASSERT_NE(mob, nullptr);
    // The library hands out const data, and the test needs to change the name in place.
    auto* slash = const_cast<pliSkill*>(pliSkillLibrary::findSkill("slash"));
    ASSERT_NE(slash, nullptr);
    // The display name differs from the id: "Slash", capitalised in place.
    ASSERT_STREQ(slash->name.get(), "slash");
    const_cast<char*>(slash->name.get())[0] = 'S';
    pgmGCoSkillController* skills = orc->getSkillController();
    mob->setAutoSkillName("slash");
    frame.time = 1.0;
    mob->update(&frame);
    pgmSkillManager::getInstanceDirect()->updateSkillControllers(&frame, level);
    const pgmSkill* running = skills->getCurrentSkill();
    ASSERT_NE(running, nullptr);
    // Three more frames, 0.1 s apart. Comparing the automatic name with the display name would
    // stop and relaunch the skill here and raise the log count.
    for (int32_t i = 0; i < 3; ++i)
    {
        frame.time += 0.1;
        mob->update(&frame);
        EXPECT_EQ(skills->getCurrentSkill(), running);
        EXPECT_EQ(skills->getQueuedCount(), 0);
    }
    EXPECT_EQ(mob->getLoggedCount(), 1);
    // Puts the name back as it was loaded, before the fixture takes the library down.
    const_cast<char*>(slash->name.get())[0] = 's';
}

// The log holds ten entries with the newest at index 0. An eleventh pushes out the oldest, and the
// properties read, set and clear the same data.
TEST_F(FightBehaviourTest, TheLogKeepsTheTenNewestLaunches)
{
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY);
    pgmBehaviourFightMob* mob = mobBehaviour(orc);
    ASSERT_NE(mob, nullptr);
    const pliSkill* slash = pliSkillLibrary::findSkill("slash");
    // Eleven launches at 0 to 10 s, one more than fits, so the one at 0 s has to go.
    for (int i = 0; i < 11; ++i)
    {
        frame.time = double(i);
        // Logged directly, without a launch. The null target shows as an empty name in the text
        // below.
        mob->logSkill(slash, nullptr, frame);
    }
    ASSERT_EQ(mob->getLoggedCount(), pgmBehaviourFight::kLogSize);
    EXPECT_EQ(mob->getLoggedSkill(0)->frame.time, 10.0);
    EXPECT_EQ(mob->getLoggedSkill(9)->frame.time, 1.0) << "the oldest went";
    mob->update(&frame); // keeps the frame (at 10 s); no skill to launch
    EXPECT_EQ(mob->getLoggedCount(), pgmBehaviourFight::kLogSize);
    gcoPropertyInterface properties;
    char text[128] = {};
    // The number in the property name counts from 0, so 9 is the last of the ten entries. Its age
    // is 10.0 - 1.0 = 9.0 s.
    ASSERT_TRUE(properties.getText(text, sizeof(text), mob, "BEHAVIOURFIGHT\\LoggedSkill9"));
    EXPECT_STREQ(text, "'slash' on '' | 9.0 sec ago (at 1.0) ") << "the tenth newest";
    // The length of 5 counts the four letters of the name and the closing zero.
    ASSERT_TRUE(properties.setFromText(mob, "BEHAVIOURFIGHT\\AutoSkillName", "kick", 5));
    EXPECT_STREQ(mob->getAutoSkillName(), "kick");
    // Setting this property works as a command: true empties the log.
    EXPECT_TRUE(properties.setBool(mob, "BEHAVIOURFIGHT\\ClearLoggedSkills", true));
    EXPECT_EQ(mob->getLoggedCount(), 0);
}

// Once a fight behaviour hangs in a controller's tree, the free functions find it there and read
// its current target. This is how one character learns whom another is aiming at.
TEST_F(FightBehaviourTest, TheTreesFightBehaviourIsFoundAndTellsWhomItAimsAt)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY);
    pgmGCoBehaviourController* controller = orc->getBehaviourController();
    ASSERT_NE(controller, nullptr);
    pgmBehaviourFightMob* mob = mobBehaviour(orc);
    ASSERT_NE(mob, nullptr);
    // The mob was the last one added, so this removes exactly that entry.
    m_behaviours.pop_back(); // the tree owns it now
    ASSERT_TRUE(controller->getRoot().appendChild(mob));
    EXPECT_EQ(pgmFindFightBehaviour(controller), mob);
    EXPECT_EQ(pgmFindMobFightBehaviour(controller), mob);
    // The hero has a controller but no fight behaviour in its tree, so the search finds nothing.
    EXPECT_EQ(pgmFindMobFightBehaviour(hero->getBehaviourController()), nullptr);

    // Aiming at someone else, then at the hero, who is also counted as held by an ally of the orc.
    EXPECT_EQ(pgmClassifyFightSituation(orc, hero), pgmFightSituation_OTHER_TARGET);
    mob->setCurrentTarget(hero);
    EXPECT_EQ(pgmClassifyFightSituation(orc, hero), pgmFightSituation_NEAR_FREE);
    pgmGAcCharacter* goblin = fighter("goblin", 150.0f, pgmFightSide_ENEMY);
    // The goblin has no fight behaviour itself; the one counted is the orc, an ally whose target
    // is now the hero.
    EXPECT_EQ(pgmCountAlliesTargeting(goblin, hero), 1);
    EXPECT_EQ(pgmCountAlliesTargeting(orc, hero), 0) << "its own target does not count";
}

// Checks two separate rules of the mob behaviour: how many attackers a candidate already has
// enters its cost, and the definition decides whether stopping changes the stance.
TEST_F(FightBehaviourTest, CrowdedCandidatesCostMoreAndTheStanceAtStopFollowsTheDefinition)
{
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY);
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY);
    pgmGAcCharacter* friendly = fighter("friend", 50.0f, pgmFightSide_ALLY);
    pgmBehaviourFightMob* mob = mobBehaviour(orc);
    ASSERT_NE(mob, nullptr);
    // The hero attacked by two others costs 3 x 300 + 1200 = 2100: a free
    // candidate at 2000 goes first, one at 2200 after.
    fighterOf(hero)->setTargetedBy(2);
    const pgmTargetCandidate crowded{hero, 0, 0.0f, 300.0f};
    // A true answer means that the first candidate goes ahead of the second. The friend has no
    // attackers, so its 2000 is not raised, and 2000 and 2200 enclose the hero's 2100.
    EXPECT_TRUE(mob->compareTargets({friendly, 0, 0.0f, 2000.0f}, crowded));
    EXPECT_FALSE(mob->compareTargets({friendly, 0, 0.0f, 2200.0f}, crowded));

    const struct
    {
        pliLibEBoolean change;
        int32_t stanceAfter;
    } cases[] = {{pliLibEBoolean_TRUE, pliLibEActionStance_OFFENSIVE},
                 {pliLibEBoolean_FALSE, pliLibEActionStance_NORMAL}};
    for (const auto& c : cases)
    {
        auto* definition = m_builder.create<pliBehaviourFightMob>();
        definition->changeStanceAtStop = c.change;
        definition->stanceAtStop = pliLibEActionStance_OFFENSIVE;
        // Reset in each round, because the first case leaves the orc in OFFENSIVE and the second
        // expects NORMAL to stay.
        orc->getActionController()->setStance(pliLibEActionStance_NORMAL);
        mob->setDefinition(definition);
        // One full run of the behaviour; the stance for stopping is read from the definition set
        // just before.
        mob->onActivate();
        mob->onDeactivate();
        EXPECT_EQ(orc->getActionController()->getStance(), c.stanceAfter) << int32_t(c.change);
    }
}
// First checks the decision to attack alone, over combinations of setting, attitude, idle time and
// stun, and then the launch that follows from it.
TEST_F(FightBehaviourTest, APartyMemberAttacksByItselfAsItsAttitudeAndAutoAttackSay)
{
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY);
    pgmGAcCharacter* ally = fighter("ally", 0.0f, pgmFightSide_ALLY, {{"slash", true, 1.0f, 1.0f}});
    pgmBehaviourFightPlayer* party = partyBehaviour(ally);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->getKeepStance(), pliLibEBoolean_FALSE) << "the party keeps its stance at stop";
    // Joining the fight comes before the table, since the rows for the assist setting count on an
    // ally that is already engaged.
    fights->engage(ally, orc);
    ASSERT_TRUE(fights->isActorInFight(ally));

    // On attacks whatever the attitude and idle time, and Off does not attack even at attitude 2.
    // Assist needs attitude 2 and more than 1.0 s of idling: 1.5 is enough and exactly 1.0 is not.
    // Being stunned overrides On.
    const struct
    {
        int32_t autoAttack;
        int32_t attitude;
        float idle;
        bool stunned;
        bool attacks;
    } cases[] = {
        {pgmGCoSkillController::kAutoAttackAssist, 0, 5.0f, false, false}, // PASSIVE never by itself
        {pgmGCoSkillController::kAutoAttackOn, 0, 0.0f, false, true},
        {pgmGCoSkillController::kAutoAttackOff, 2, 5.0f, false, false},
        {pgmGCoSkillController::kAutoAttackAssist, 2, 1.5f, false, true}, // AGRESSIVE, engaged and idle
        {pgmGCoSkillController::kAutoAttackAssist, 2, 1.0f, false, false},
        {pgmGCoSkillController::kAutoAttackOn, 2, 5.0f, true, false}, // stunned
    };
    for (const auto& c : cases)
    {
        // All four inputs are set in each round, so no row depends on the one before.
        ally->getSkillController()->setAutoAttack(c.autoAttack);
        pgmSetCharacterStateValue(ally, pliECharacterStateType_FIGHT_ATTITUDE, c.attitude);
        ally->getCharacterState()->setStunned(c.stunned);
        party->setIdleTime(c.idle);
        EXPECT_EQ(party->shouldAutoAttack(&frame), c.attacks) << c.autoAttack << " " << c.attitude << " " << c.idle;
    }
    // The last row left the ally stunned, which would keep the updates below from launching
    // anything.
    ally->getCharacterState()->setStunned(false);

    // Told to attack, an armed companion picks the orc and a skill and
    // launches it; in stance NORMAL, without a skill that takes it into
    // its fighting stance, it launches nothing.
    ally->getSkillController()->setAutoAttack(pgmGCoSkillController::kAutoAttackOn);
    ally->getActionController()->setStance(pliLibEActionStance_NORMAL);
    party->update(&frame);
    EXPECT_FALSE(pgmIsUsingSkill(ally));
    ally->getActionController()->setStance(pliLibEActionStance_OFFENSIVE);
    party->update(&frame);
    ASSERT_TRUE(pgmIsUsingSkill(ally));
    // The skill controllers were not updated after the launch, so the skill is still first in the
    // queue.
    const pgmSkill* launched = ally->getSkillController()->getQueuedSkill(0);
    ASSERT_NE(launched, nullptr);
    EXPECT_EQ(launched->getTarget(), orc);
    EXPECT_TRUE(launched->hasLaunchFlags(pgmSkillLaunchFlag_FROM_AI));
    // One entry for two updates: the one in stance NORMAL launched nothing and logged nothing.
    EXPECT_EQ(party->getLoggedCount(), 1);
}
// The player's character gets no launch here but a change of stance: in a fight, free of skills
// and after a short timer, its party behaviour plays the action that leads to OFFENSIVE.
TEST_F(FightBehaviourTest, TheControlledCharacterDrawsItsWeaponAMomentIntoAFight)
{
    // "draw" is the hero's change towards OFFENSIVE.
    auto* draw = m_builder.createArray<pliActionInfo>(1);
    draw->id_action.setName(m_builder.text("draw"));
    draw->slotType = pliEAnimationSlotType_ACTION;
    auto* library = m_builder.create<pliActionLibrary>();
    library->actions.getArray().set(draw, 1);
    ASSERT_TRUE(library->actions.rebuild());
    // The action library is loaded before the hero's definition refers to "draw" by name.
    ASSERT_TRUE(load(library, "library_play_action.zli"));
    pgmGAcCharacter* orc = fighter("orc", 100.0f, pgmFightSide_ENEMY);
    pgmGAcCharacter* hero = fighter("hero", 0.0f, pgmFightSide_ALLY, {{"slash", true, 1.0f, 1.0f}});
    auto* definition = hero->getCharacterElement();
    definition->type = pliLibECharacterType_PLAYER;
    auto* stances = m_builder.createArray<pliStanceCharacter>(1);
    // The action is listed under NORMAL, the stance the hero starts from, and its type says where
    // it leads.
    stances[0].type = pliLibEActionStance_NORMAL;
    auto* list = m_builder.createArray<pliActionCharacter>(1);
    EXPECT_TRUE(list[0].name.assign("draw"));
    list[0].type = pliLibEActionType_TO_OFFENSIVE;
    stances[0].actions.set(list, 1);
    definition->stances.set(stances, 1);
    // fighter() had already given the hero this definition; it is set again now that the type and
    // stances have been added.
    hero->setCharacterElement(definition);
    pgmBehaviourFightPlayer* party = partyBehaviour(hero);
    ASSERT_NE(party, nullptr);
    pgmGCoCharacterActionController* actions = hero->getActionController();
    actions->setStance(pliLibEActionStance_NORMAL);

    // Out of the fight nothing changes.
    frame.durations[0] = 0.05f;
    party->update(&frame);
    EXPECT_EQ(actions->getSecondaryAction(), nullptr);

    // Busy with a skill in the fight: the timers wait for the skill.
    fights->engage(hero, orc);
    ASSERT_TRUE(fights->isActorInFight(hero));
    ASSERT_TRUE(hero->getSkillController()->launchSkillDefinition(pliSkillLibrary::findSkill("slash"),
                                                                  pliConditionContext(level, hero, orc), 0));
    // While the skill is in use the update sets both timers to their after-skill values instead of
    // running them down.
    party->update(&frame);
    EXPECT_EQ(party->getCalmDownTimer(), pgmBehaviourFightPlayer::kCalmDownAfterSkill);
    EXPECT_EQ(party->getGoOffensiveTimer(), pgmBehaviourFightPlayer::kGoOffensiveAfterSkill);
    // Ends the skill at once, so the following updates find the hero free and the timers begin to
    // run.
    hero->getSkillController()->stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
    ASSERT_FALSE(pgmIsUsingSkill(hero));

    // Free again, the weapon comes out once the 0.1 s have run out.
    party->update(&frame);
    EXPECT_EQ(actions->getSecondaryAction(), nullptr) << "0.05 s left";
    // With 0.05 s a frame the 0.1 s are used up after the second free update, and the action is
    // expected by the third.
    party->update(&frame);
    party->update(&frame);
    // Checked with ASSERT because the next line reads through the pointer.
    ASSERT_NE(actions->getSecondaryAction(), nullptr);
    EXPECT_STREQ(actions->getSecondaryAction()->getActionData()->id_action.getName(), "draw");
}
} // namespace
