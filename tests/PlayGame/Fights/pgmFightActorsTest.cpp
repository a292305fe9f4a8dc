// Fights of characters that act: attackers whose artificial intelligence
// launched attacks on one target take turns (the others' skills are held
// back), the dead play the dying action of their fall when it kills, a
// file event holds the deaths, and overlapping fighters are pressed apart.
#include "PlayGame/GameStateFixture.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectKill.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"

#include <iterator>
#include <vector>

using namespace ZendelGame;

namespace
{
// Lengths are in seconds. With frame() stepping 0.1 s, the 5 s "swing" outlasts the longest run
// here, 20 frames or 2 s after a launch, so an attack or a death is still playing when a test
// inspects it.
constexpr const char* kFightActorsCatalogue = R"({"file": "fighter.anims", "clips": {
    "idle": {"length": 2.0}, "swing": {"length": 5.0}}})";
// Launched in place (no positioning) by the artificial intelligence.
constexpr int32_t kFightActorsAILaunch = 1 | 4;

// Fixture that runs the real skill, effect and fight managers over a small library built in
// memory. Tests create characters with fighter(), start attacks with attack() or wound with
// applyDamage, then step the world with frame(), or call updateFight directly when the fight alone
// should advance.
class FightActorsTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        // The base must come first: the host, the level and the library builder used below are
        // inherited from it.
        GameStateTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kFightActorsCatalogue, "fighter.json"));
        pgmSkillManager::setInstance(pgmSkillManager::create());
        pgmEffectManager::setInstance(pgmEffectManager::create());
        // Kept under its own type so that tests can reach the fight instance and the fighting
        // characters directly. The same object is installed as the singleton, so there is one
        // manager behind both paths.
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        pgmFightManager::setInstance(fights);
        loadLibraries();
    }
    void TearDown() override
    {
        // The fight manager goes while the characters still exist. The loop below still
        // dereferences the fighters, so it must finish before the base fixture is torn down, and
        // the skill controllers are released before the manager that updates them is destroyed.
        pgmFightManager::destroyInstance();
        for (pgmGAcCharacter* character : m_fighters)
            if (pgmGCoSkillController* skills = character->getSkillController())
            {
                // Before the action controller: its step actions leave it.
                skills->release(true);
                skills->destroy(gcoGameObject::kDestroyFree);
            }
        pgmSkillManager::destroyInstance();
        pgmEffectManager::destroyInstance();
        GameStateTest::TearDown();
    }

    // idle and a long "strike" attack.
    void loadLibraries()
    {
        // One row describes one action, with a single animation in its sequence. Several ids share
        // the "swing" clip, so tests tell actions apart by id and not by clip.
        struct Row
        {
            const char* id;
            const char* clip;
            int32_t slot;
            int32_t mode;
            bool kills; // its animation carries a kill effect
        };
        const Row rows[] = {
            {"idle", "idle", pliEAnimationSlotType_DISPLACEMENT, pliEAnimationMode_LOOP, false},
            {"slash", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, false},
            {"fall_front", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, true},
            {"fall_front_violent", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, true},
            {"fall_back", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, true},
            {"fall_back_violent", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, true},
            {"collapse", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, true},
            {"stagger", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, false},
            {"hurt_explosion", "swing", pliEAnimationSlotType_ACTION, pliEAnimationMode_NORMAL, false}};
        const uint32_t count = uint32_t(std::size(rows));
        // The structures are put together by hand as a library file would hold them, then passed
        // to load(). The builder provides the arrays, strings and slots, so nothing is freed here.
        auto* actions = m_builder.createArray<pliActionInfo>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            actions[i].id_action.setName(m_builder.text(rows[i].id));
            actions[i].slotType = pliEAnimationSlotType(rows[i].slot);
            actions[i].mode = pliEAnimationMode(rows[i].mode);
            auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
            EXPECT_TRUE(sequence[0].name.assign(rows[i].clip));
            sequence[0].randomWeight = -1.0f;
            if (rows[i].kills)
            {
                // The kill effect hangs on the animation, not on the action itself. It is what
                // separates "collapse" from "stagger": both can be listed as a DEATH action, but
                // the fight is expected to pick just the one that kills.
                auto* effects = m_builder.create<pliEffectSet>();
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
                slots[0].set(m_builder.create<pliSkillEffectKill>());
                effects->effects.set(slots, 1);
                sequence[0].effectSet.set(effects);
            }
            actions[i].sequence.set(sequence, 1);
        }
        auto* actionLibrary = m_builder.create<pliActionLibrary>();
        actionLibrary->actions.getArray().set(actions, count);
        // The array is set behind the collection's back through getArray(), so rebuild() has to
        // follow before the library is loaded and searched by name.
        ASSERT_TRUE(actionLibrary->actions.rebuild());
        ASSERT_TRUE(load(actionLibrary, "library_play_action.zli"));

        auto* skill = m_builder.createArray<pliSkill>(1);
        skill->id_skill.setName(m_builder.text("strike"));
        EXPECT_TRUE(skill->name.assign("strike"));
        skill->type = pliLibESkillType_ACTIVE;
        skill->target = pliLibESkillTarget_UNIQUE;
        skill->purpose = pliLibESkillPurpose_ATTACK_DAMAGE;
        // The skill reaches its animation by name: "strike" launches the action "slash", which
        // plays the "swing" clip. Renaming one of them in one table alone would break the launch.
        auto* launcher = m_builder.createArray<pliActionSkillSet>(1);
        EXPECT_TRUE(launcher->id_action.assign("slash"));
        skill->actionLaunchers.set(launcher, 1);
        auto* skillLibrary = m_builder.create<pliSkillLibrary>();
        skillLibrary->skills.getArray().set(skill, 1);
        ASSERT_TRUE(skillLibrary->skills.rebuild());
        ASSERT_TRUE(load(skillLibrary, "library_skills.zli"));
    }

    // Pairs a stance action type with an action id of the library above. The same type can be
    // given different actions, as when DEATH is mapped to "collapse" in one test and to "stagger"
    // in another.
    struct TypedAction
    {
        int32_t type;
        const char* name;
    };
    // A living fighter of the faction at x, with its components; its NORMAL
    // stance has the idle and the given actions.
    pgmGAcCharacter* fighter(const char* name, float x, int32_t faction, float aggressivity,
                             const std::vector<TypedAction>& more = {}, const char* className = "PlayCharacter")
    {
        auto* definition = m_builder.create<pliCharacter>();
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_NORMAL;
        // Entry 0 is reserved for the idle, so the given actions start at index 1. With five of
        // them the array has six entries, and an empty list still gives a valid stance with one.
        auto* list = m_builder.createArray<pliActionCharacter>(uint32_t(more.size() + 1));
        EXPECT_TRUE(list[0].name.assign("idle"));
        list[0].type = pliLibEActionType_IDLE;
        for (size_t i = 0; i < more.size(); ++i)
        {
            EXPECT_TRUE(list[i + 1].name.assign(more[i].name));
            list[i + 1].type = pliLibEActionType(more[i].type);
        }
        stances[0].actions.set(list, uint32_t(more.size() + 1));
        definition->stances.set(stances, 1);
        auto* character = pgmGAcCharacter::fromActor(spawn(*level, name, className));
        EXPECT_NE(character, nullptr);
        character->initComponents();
        character->setEnabled(true);
        // The animated object is found by the character's name, so names must be unique within a
        // test. Without the binding the clips of the catalogue would not be tied to this
        // character.
        EXPECT_TRUE(host.animation().bindObject(scene().find(*level, name)->getId(), "fighter.anims"));
        character->setCharacterElement(definition);
        character->setPosition({x, 0.0f, 0.0f});
        pgmCharacterState* state = character->getCharacterState();
        // God mode is ruled out so that damage counts. With a life of 100, the 1000 points used by
        // the death tests kill in one hit, while the 5 points of the party test only wound.
        state->setGodModeAllowed(false);
        state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        state->setAttributeBase(pliLibECharacterAttribute_BEHAVIOUR_AGGRESSIVITY, aggressivity);
        ZendelTest::offerFight(character, faction);
        // Registering here is what makes frame() update the character's actions and TearDown()
        // destroy its skill controller.
        m_fighters.push_back(character);
        return character;
    }
    // Returns whether the launch was accepted, not whether the attack plays: an accepted skill may
    // still be held back until its turn. The context names the attacker as the source and the
    // other character as the target.
    bool attack(pgmGAcCharacter* attacker, pgmGAcCharacter* target)
    {
        const pliConditionContext context(level, attacker, target);
        return attacker->getSkillController()->launchSkillByName("strike", context, kFightActorsAILaunch);
    }
    // The skill controllers and actions, then the fight instance's frame.
    void frame()
    {
        // The clock moves before its value is copied into the frame, so time and duration agree on
        // the same 0.1 s step. The fight comes last and thus sees the skills and actions as this
        // frame has left them.
        host.advanceTime(0.1);
        host.animation().update();
        m_frame.time = *host.getTime();
        m_frame.durations[0] = 0.1f;
        pgmSkillManager::getInstanceDirect()->updateSkillControllers(&m_frame, level);
        for (pgmGAcCharacter* character : m_fighters)
            character->getActionController()->update(&m_frame);
        fights->getInstanceData().updateFight(&m_frame);
    }
    // May be null when no skill is current, which is why callers assert on it before using the
    // result.
    static pgmSkill* skillOf(pgmGAcCharacter* character) { return character->getSkillController()->getCurrentSkill(); }

    // Borrowed from the singleton, which TearDown() destroys; it must not be used after that.
    pgmFightManager* fights = nullptr;
    std::vector<pgmGAcCharacter*> m_fighters;
    // Kept from one step to the next, so a field changed by a test, such as skipWork, stays in
    // force until it is set back.
    gcoFrameData m_frame;
};

TEST_F(FightActorsTest, OneTargetTakesOneAttackAtATime)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, 0, 0.0f);
    pgmGAcCharacter* eager = fighter("eager", 100.0f, 1, 1.0f);
    pgmGAcCharacter* calm = fighter("calm", -100.0f, 1, 0.0f);
    // The calm one launches first on purpose: if the order of launching decided the turn, it would
    // get rank 0 and the checks below would fail.
    ASSERT_TRUE(attack(calm, hero));
    ASSERT_TRUE(attack(eager, hero));
    frame();
    ASSERT_NE(skillOf(eager), nullptr);
    ASSERT_NE(skillOf(calm), nullptr);
    // The longer wait (grown by aggressivity) goes first and keeps the turn.
    EXPECT_EQ(fights->getFightingCharacter(eager)->getRank(), 0);
    EXPECT_FALSE(skillOf(eager)->isHeldBack());
    EXPECT_TRUE(skillOf(calm)->isHeldBack());

    // Once the eager one plays its attack, it counts before any new turn.
    for (int32_t i = 0; i < 20 && eager->getSkillController()->getState() != pgmSkillControllerState_SKILL_PLAYING; ++i)
        frame();
    // The loop above also ends after 20 frames, or 2 s, without the state being reached, so this
    // check tells the two outcomes apart.
    ASSERT_EQ(eager->getSkillController()->getState(), pgmSkillControllerState_SKILL_PLAYING);
    // Both enemies aim at the hero, hence two for the targeting count, but just the one whose
    // attack plays counts as an attacker. Its aggressivity wait is back to zero, as it has used
    // its turn.
    EXPECT_EQ(fights->getFightingCharacter(hero)->getAttackers(), 1);
    EXPECT_EQ(fights->getFightingCharacter(hero)->getTargetedBy(), 2);
    EXPECT_EQ(fights->getFightingCharacter(eager)->getAggressivityWait(), 0.0f);
    EXPECT_TRUE(skillOf(calm)->isHeldBack());
    EXPECT_NE(calm->getSkillController()->getState(), pgmSkillControllerState_SKILL_PLAYING);
}

TEST_F(FightActorsTest, TheDeadPlayTheDyingActionOfTheirFall)
{
    // Four stance sets, from complete to useless. They show the order of choice: the action that
    // matches the fall, then another fall if that one is absent, then DEATH, and nothing when the
    // DEATH action carries no kill effect.
    const std::vector<TypedAction> all = {{pliLibEActionType_HURT_DYING_FRONT, "fall_front"},
                                          {pliLibEActionType_HURT_DYING_FRONTVIOLENT, "fall_front_violent"},
                                          {pliLibEActionType_HURT_DYING_BACK, "fall_back"},
                                          {pliLibEActionType_HURT_DYING_BACKVIOLENT, "fall_back_violent"},
                                          {pliLibEActionType_DEATH, "collapse"}};
    const std::vector<TypedAction> frontOrDeath = {{pliLibEActionType_HURT_DYING_FRONT, "fall_front"},
                                                   {pliLibEActionType_DEATH, "collapse"}};
    const std::vector<TypedAction> deathOnly = {{pliLibEActionType_DEATH, "collapse"}};
    const std::vector<TypedAction> harmless = {{pliLibEActionType_DEATH, "stagger"}};
    struct Case
    {
        const char* name;
        const std::vector<TypedAction>* actions;
        bool behind, violent;
        const char* expected; // null: nothing played
        bool deadAtOnce;      // no action at all: dead at once
    };
    const Case cases[] = {
        {"behind_violent", &all, true, true, "fall_front", false},
        {"behind", &all, true, false, "fall_front_violent", false},
        {"violent", &all, false, true, "fall_back", false},
        {"plain", &all, false, false, "fall_back_violent", false},
        {"fallback_front", &frontOrDeath, false, false, "fall_front", false},
        {"fallback_death", &deathOnly, true, false, "collapse", false},
        // A death that does not kill is not the fight's to play.
        {"no_kill", &harmless, false, false, nullptr, false},
        {"nothing", nullptr, false, false, nullptr, true},
    };
    pgmGAcCharacter* hero = fighter("hero", 0.0f, 0, 0.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A null list becomes an empty one, leaving the victim with its idle alone. That is the
        // "nothing" case, where no dying action of any kind can be found.
        pgmGAcCharacter* victim = fighter(c.name, 100.0f, 1, 0.0f, c.actions ? *c.actions : std::vector<TypedAction>{});
        // Both values are written before the damage, since they must be in place when the fight
        // update chooses the action.
        pgmSetCharacterStateValue(victim, pliECharacterStateType_IS_DEATH_BEHIND, c.behind ? 1 : 0);
        pgmSetCharacterStateValue(victim, pliECharacterStateType_IS_DEATH_VIOLENT, c.violent ? 1 : 0);
        victim->setTargetByType(pgmTargetKind_GUI_SELECTION, hero);
        fights->applyDamage({1000.0f, hero, victim});
        // Damage by itself only marks the death as pending. The action is chosen and started by
        // the fight update inside frame(), after which the mark is gone in every case of the
        // table, even when nothing is played.
        ASSERT_TRUE(fights->getFightingCharacter(victim)->isDeathPending());
        frame();
        EXPECT_FALSE(fights->getFightingCharacter(victim)->isDeathPending());
        const pgmAction* playing = victim->getActionController()->getCurrentAction();
        const pliActionInfo* data = playing ? playing->getActionData() : nullptr;
        pgmFightingCharacter* fighter = fights->getFightingCharacter(victim);
        if (c.expected)
        {
            ASSERT_NE(data, nullptr);
            EXPECT_STREQ(data->getId(), c.expected);
            // Compares addresses, not just ids: the action being played is the object held by the
            // fighting character. That object must therefore outlive its playing.
            EXPECT_EQ(playing, &fighter->getDeathAction()) << "the fighter's own death action plays";
            EXPECT_FALSE(fights->getInstanceData().areAllSettled()) << "while the death plays";
        }
        else
            EXPECT_EQ(data, nullptr);
        // Starting a dying action does not yet make the character dead; it stays alive with its
        // target kept. The "no_kill" victim also stays alive with nothing played, while "nothing"
        // is dead after this one frame and has lost its selection.
        EXPECT_EQ(victim->getActionController()->isAlive(), !c.deadAtOnce);
        EXPECT_EQ(victim->getTargetByType(pgmTargetKind_GUI_SELECTION) == nullptr, c.deadAtOnce) << "made dead at once";
        // A fighter that has waited out its disengaging time is settled.
        fighter->setDisengageTimer(-1.0f);
        // No frame runs between the two checks, so for a victim whose death plays it is the timer
        // alone that turns the answer from false to true.
        EXPECT_TRUE(fights->getInstanceData().areAllSettled());
        // The victims share the same hero and the same spot. Removing each one keeps it from
        // taking part in the next case and in its areAllSettled().
        fights->removeFightingCharacter(victim);
    }
}

TEST_F(FightActorsTest, TheFallCutsAnExplosionShortAndStopsTheCharacter)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, 0, 0.0f);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, 1, 0.0f, {{pliLibEActionType_DEATH, "collapse"}});
    pgmGCoCharacterActionController* actions = orc->getActionController();
    // The reaction is played as a secondary action and the walk is a displacement order, so
    // neither is the current action. The death has to clear both of them separately from what it
    // replaces.
    actions->playSecondaryActionByName("hurt_explosion", pgmActionPriority_NORMAL, 0.0f, false,
                                       pgmActionBlendMode_FROM_INFO);
    frame();
    frame();
    // Accepts a null action, and counts one that is still waiting to start as playing, so the
    // later check demands that it neither runs nor is about to.
    auto playing = [](const pgmAction* action)
    { return action && (action->phase == pgmActionPhase_WAITING || action->phase == pgmActionPhase_STARTED); };
    ASSERT_TRUE(playing(actions->getSecondaryAction()));
    actions->startDisplacement(pgmMakeDisplacementOrderToPosition({500.0f, 0.0f, 0.0f}, 100.0f, 10.0f, nullptr));
    ASSERT_TRUE(actions->getCurrentOrder().request.target.isValid());
    fights->applyDamage({1000.0f, hero, orc});
    // The fight is updated alone, without frame(). The action controller gets no update of its own
    // here, so the changes checked below come from the fight starting the death.
    fights->getInstanceData().updateFight(&m_frame);
    ASSERT_NE(actions->getCurrentAction(), nullptr);
    EXPECT_STREQ(actions->getCurrentAction()->getActionData()->getId(), "collapse");
    EXPECT_FALSE(playing(actions->getSecondaryAction())) << "the explosion reaction gives way";
    EXPECT_FALSE(actions->getCurrentOrder().request.target.isValid()) << "the walk is cancelled";
}

TEST_F(FightActorsTest, AFileEventHoldsTheDeathsUntilItEnds)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, 0, 0.0f);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, 1, 0.0f, {{pliLibEActionType_DEATH, "collapse"}});
    // The second value tells a pause (1) from a resume (0). The third event matches the pause
    // except for its fourth value, which makes it one the fight ignores.
    gcoGameEvent pause{gcoGameEventKind::LIBRARY, 1, 0, 0, 0};
    gcoGameEvent resume{gcoGameEventKind::LIBRARY, 0, 0, 0, 0};
    gcoGameEvent other{gcoGameEventKind::LIBRARY, 1, 0, 1, 0};
    fights->onGameEvent(&pause);
    fights->onGameEvent(&other); // another parameter changes nothing
    fights->applyDamage({1000.0f, hero, orc});
    frame();
    pgmFightingCharacter* dying = fights->getFightingCharacter(orc);
    // The pause came before the damage, yet it applies to this death as well: the hold is
    // remembered and not just applied to deaths already under way.
    EXPECT_TRUE(dying->isDeathActionPaused());
    EXPECT_TRUE(dying->isDeathPending()) << "the death waits";
    fights->onGameEvent(&resume);
    frame();
    EXPECT_FALSE(dying->isDeathPending());
    ASSERT_NE(orc->getActionController()->getCurrentAction(), nullptr);
    EXPECT_STREQ(orc->getActionController()->getCurrentAction()->getActionData()->getId(), "collapse");
    // Paused while it plays, it keeps its time and does not count as played.
    for (int32_t i = 0; i < 3; ++i)
        frame();
    // By now the death has played for a few frames, so the time stored at the pause is above zero.
    // A negative value means that no pause time is stored, as the last check shows after the
    // resume.
    fights->onGameEvent(&pause);
    EXPECT_GT(dying->getDeathPausedAt(), 0.0f);
    EXPECT_FALSE(fights->getInstanceData().areAllSettled());
    fights->onGameEvent(&resume);
    EXPECT_FALSE(dying->isDeathActionPaused());
    EXPECT_LT(dying->getDeathPausedAt(), 0.0f);
}

TEST_F(FightActorsTest, OverlappingFightersArePressedApart)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, 0, 0.0f);
    pgmGAcCharacter* orc = fighter("orc", 10.0f, 1, 0.0f);
    pgmGAcCharacter* rock = fighter("rock", -10.0f, 1, 0.0f);
    rock->getCharacterElement()->collision->pushable = false;
    // Reaches of 40: ten apart, they overlap by 70.
    for (pgmGAcCharacter* character : {hero, orc, rock})
        character->getCharacterElement()->fight->meleeRange = 40.0f;
    hero->getCharacterElement()->collision->pushable = true;
    orc->getCharacterElement()->collision->pushable = true;
    // Reads the pending displacement and then sets it to zero, so each call reports what has been
    // pushed since the last one. A controller without a displacement counts as a zero push.
    auto pushOf = [](pgmGAcCharacter* character)
    {
        pgmGCoMovementController* movement = character->getMovementController();
        const CommonCore::zdVec3 push =
            movement->hasDisplacement() ? movement->getDisplacement() : CommonCore::zdVec3();
        movement->setDisplacement(CommonCore::zdVec3());
        return push;
    };
    // A paused frame moves no one.
    m_frame.durations[0] = 0.1f;
    // The frame still lasts 0.1 s, so a zero result is due to skipWork and not to an empty
    // duration.
    m_frame.skipWork = 1;
    fights->getInstanceData().updateFight(&m_frame);
    EXPECT_EQ(pushOf(orc).x, 0.0f);
    m_frame.skipWork = 0;
    fights->getInstanceData().updateFight(&m_frame);
    // Overlapping by more than 50 (they stand 10 apart, their reaches
    // overlap): each living fighter pushes the others away at full strength,
    // 100 a second; the rock is not pushable and only pushes.
    const CommonCore::zdVec3 orcPush = pushOf(orc);
    // The hero at 0 and the rock at -10 both stand to the left of the orc at 10, so their pushes
    // add up: 2 * 100 * 0.1 = 20 along x. The rock is 20 away, a gap of 20 - 80 = -60, which is
    // still full strength.
    EXPECT_NEAR(orcPush.x, 2 * 100.0f * 0.1f, 0.01f) << "pushed by the hero and by the rock";
    EXPECT_NEAR(pushOf(hero).x, (-100.0f + 100.0f) * 0.1f, 0.01f) << "the orc and the rock from either side";
    EXPECT_EQ(pushOf(rock).x, 0.0f);
    // The dead neither push nor are pushed.
    fights->applyDamage({1000.0f, hero, orc});
    // The orc has no dying action, so this update makes it dead at once. The hero's push from it
    // is drained and thrown away, and the next update is measured with the orc already dead.
    fights->getInstanceData().updateFight(&m_frame);
    pushOf(hero);
    fights->getInstanceData().updateFight(&m_frame);
    EXPECT_EQ(pushOf(orc).x, 0.0f);
    EXPECT_NEAR(pushOf(hero).x, 100.0f * 0.1f, 0.01f) << "only the rock pushes the hero now";
}

TEST_F(FightActorsTest, ACrowdIsPressedApartOnlyWhereItsFightersOverlap)
{
    // Reaches of 40, spread far and wide; some pairs stand across the places
    // where the fight's grid of pushes divides the ground (by about 102).
    struct Row
    {
        const char* name;
        float x, y;
        float pushX, pushY; // after 0.1 s
    };
    // 55 apart: a gap of -25, a push of 100 * (1 - 25 / 70) a second; 60
    // apart: 100 * (1 - 30 / 70); 100 apart: a gap of 20, no push.
    const float near = 10.0f * (1.0f - 25.0f / 70.0f), farther = 10.0f * (1.0f - 30.0f / 70.0f);
    // Strength falls in a line from 100 at a gap of -50 to 0 at a gap of 20, or 100 * (1 - (gap +
    // 50) / 70). At 55 apart the gap is 55 - 80 = -25, giving 64.3 a second and 6.43 in 0.1 s.
    // Multiples of 102 fall between the partners: 0, 408 and 2040 in x, and 102 in y.
    const Row rows[] = {
        {"west", -30.0f, 0.0f, -near, 0.0f},       {"east", 25.0f, 0.0f, near, 0.0f},
        {"left", 400.0f, 0.0f, -near, 0.0f},       {"right", 455.0f, 0.0f, near, 0.0f},
        {"south", 1000.0f, 80.0f, 0.0f, -farther}, {"north", 1000.0f, 140.0f, 0.0f, farther},
        {"first", 2000.0f, 0.0f, 0.0f, 0.0f},      {"second", 2100.0f, 0.0f, 0.0f, 0.0f},
        {"alone", -1000.0f, -500.0f, 0.0f, 0.0f},
    };
    std::vector<pgmGAcCharacter*> crowd;
    for (const Row& row : rows)
    {
        // Factions alternate with the index, which puts the two partners of a pair on opposite
        // sides. fighter() places characters on the x axis, so the position is set again with y.
        pgmGAcCharacter* character = fighter(row.name, row.x, int32_t(crowd.size() % 2), 0.0f);
        character->setPosition({row.x, row.y, 0.0f});
        character->getCharacterElement()->fight->meleeRange = 40.0f;
        character->getCharacterElement()->collision->pushable = true;
        crowd.push_back(character);
    }
    m_frame.durations[0] = 0.1f;
    // One update is enough, and it must be just one: the expected pushes are those of a single 0.1
    // s step. Reading by index below relies on the crowd having the order of the rows.
    fights->getInstanceData().updateFight(&m_frame);
    for (size_t i = 0; i < crowd.size(); ++i)
    {
        SCOPED_TRACE(rows[i].name);
        pgmGCoMovementController* movement = crowd[i]->getMovementController();
        const CommonCore::zdVec3 push =
            movement->hasDisplacement() ? movement->getDisplacement() : CommonCore::zdVec3();
        EXPECT_NEAR(push.x, rows[i].pushX, 0.001f);
        EXPECT_NEAR(push.y, rows[i].pushY, 0.001f);
    }
}

TEST_F(FightActorsTest, ADeathWaitsForAnActionItMayNotCutShort)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, 0, 0.0f);
    pgmGAcCharacter* orc = fighter("orc", 100.0f, 1, 0.0f, {{pliLibEActionType_DEATH, "collapse"}});
    pgmGCoCharacterActionController* actions = orc->getActionController();
    // The attack lasts 5 s, so it cannot have ended by itself within the single frame that
    // follows. What holds the death back is the UNBREAKABLE priority of the running action.
    actions->playActionByName("slash", true, 0.0f, pgmActionPriority_UNBREAKABLE, pgmActionBlendMode_FROM_INFO);
    fights->applyDamage({1000.0f, hero, orc});
    frame();
    EXPECT_TRUE(fights->getFightingCharacter(orc)->isDeathPending());
    ASSERT_NE(actions->getCurrentAction(), nullptr);
    EXPECT_STREQ(actions->getCurrentAction()->getActionData()->getId(), "slash");
    // Once the action is gone nothing has to be reported again: the death was left pending, and
    // the next frame starts it without new damage.
    actions->stopAllActions();
    frame();
    EXPECT_FALSE(fights->getFightingCharacter(orc)->isDeathPending());
    ASSERT_NE(actions->getCurrentAction(), nullptr);
    EXPECT_STREQ(actions->getCurrentAction()->getActionData()->getId(), "collapse");
}

TEST_F(FightActorsTest, TheFightMovesThePartysAutomaticAttacks)
{
    pgmGAcCharacter* hero = fighter("hero", 0.0f, 0, 0.0f, {}, "PlayPlayer");
    pgmGAcCharacter* mira = fighter("mira", 50.0f, 0, 0.0f, {}, "PlayPlayer");
    pgmGAcCharacter* orc = fighter("orc", 100.0f, 1, 0.0f);
    pgmGAcGameState* party = pgmGAcGameState::createInWorld(level);
    ASSERT_NE(party, nullptr);
    ASSERT_TRUE(party->addPlayerCharacter(hero));
    ASSERT_TRUE(party->addPlayerCharacter(mira));
    // Index 0 is the hero, who was added first. This matters at the end, where the controlled
    // character and the other member are treated differently.
    party->setControlledIndex(0);
    pgmGCoSkillController& heroSkills = *hero->getSkillController();
    pgmGCoSkillController& miraSkills = *mira->getSkillController();

    struct Case
    {
        int32_t before, event, after;
    };
    // {mode before, event, mode after} on the party's second character.
    const Case cases[] = {{0, 1, 1}, {2, 1, 1}, {1, 2, 2}, {0, 2, 2}, {2, 2, 2}, {0, 3, 1}, {1, 3, 1},
                          {1, 4, 2}, {0, 4, 0}, {0, 5, 2}, {1, 5, 1}, {2, 0, 0}, {1, 7, 1}};
    // Events 1 and 2 set the mode of the same number from each start tried. Event 3 gives 1 from 0
    // or 1. Event 4 turns 1 into 2 but leaves 0, event 5 turns 0 into 2 but leaves 1, and 0 and 7
    // change nothing.
    for (const Case& c : cases)
    {
        miraSkills.setAutoAttack(c.before);
        mira->onAutoAttackEvent(c.event);
        EXPECT_EQ(miraSkills.getAutoAttack(), c.after) << c.before << " " << c.event;
    }

    // A hit on a party member turns its automatic attack on and names the
    // aggressor; the fight's engagement turns the others' off.
    heroSkills.setAutoAttack(2);
    // Both start from a mode other than the one expected later, so each check proves a change: the
    // hero goes from 2 to 1 on the hit, and mira from 1 to 0 on the engagement.
    miraSkills.setAutoAttack(1);
    fights->startDetecting();
    fights->applyDamage({5.0f, orc, hero});
    EXPECT_EQ(heroSkills.getAutoAttack(), 1);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LAST_AGGRESSOR), orc);
    // The hit while detecting is what leads this update into the FIGHT state. The engagement also
    // clears the hero's last aggressor, so that target has to be read before this call.
    fights->updateFightState(level, &m_frame);
    ASSERT_EQ(fights->getFightState(), pgmFightManagerState_FIGHT);
    EXPECT_EQ(heroSkills.getAutoAttack(), 1) << "the controlled character keeps it";
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LAST_AGGRESSOR), nullptr);
    EXPECT_EQ(miraSkills.getAutoAttack(), 0);
}
} // namespace
