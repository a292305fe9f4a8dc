// The blow of a skill: a hero launches a sword skill whose action carries an
// impactor at an enemy, and the enemy loses life through the impact; the
// blow's outcomes launched straight into a container (deaths marked by how
// the target fell, the impact events and their parameters, the children
// seeing the result); the reaction a lead time before the blow; the wave's
// delay; the slide's reach; the older impact kind.
#include "PlayGame/GameStateFixture.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/EffectKinds/pgmEffectImpact.h"
#include "Play/PlayGame/EffectKinds/pgmEffectImpactor.h"
#include "Play/PlayGame/EffectKinds/pgmEffectImpactorDisplacementController.h"
#include "Play/PlayGame/EffectKinds/pgmEffectLink.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmEventEffectLifeController.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectImpact.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectImpactor.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Effects/pliEffectLink.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

using namespace ZendelGame;

namespace
{
// The names here are shared with the fixture: loadLibraries names its animation sequences after
// these clips, and duellist binds each actor to "duel.anims". Renaming a clip or the file here
// means changing those places too.
constexpr const char* kImpactCatalogue = R"({"file": "duel.anims", "clips": {
    "idle": {"length": 2.0}, "swing": {"length": 1.0}, "flinch": {"length": 0.5}}})";
// The tests derive their numbers from this value: duellist gives it to every character as weapon
// damage, the death cases need it to exceed their 10 life, and the drain test's 15 and 60 are half
// and double of it.
constexpr float kSwordDamage = 30.0f;

// Holds the managers, a small set of libraries and two records that tests may edit. The usual path
// is duellist to create fighters, strike to launch a blow, frame to move time on, then events and
// the character state to read the outcome. The expected numbers rest on the defaults set in the
// helpers, so a changed default can shift several tests.
class ImpactorFixture : public ZendelTest::GameStateTest
{
protected:
    // The managers are put in place before the libraries load and before a test creates
    // characters, since the helpers reach them through their instances.
    void SetUp() override
    {
        GameStateTest::SetUp();
        ASSERT_TRUE(host.animation().catalogue().loadText(kImpactCatalogue, "duel.json"));
        pgmSkillManager::setInstance(pgmSkillManager::create());
        pgmEffectManager::setInstance(pgmEffectManager::create());
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        pgmFightManager::setInstance(fights);
        loadLibraries();
        // A load empties the builder: the records the tests launch and
        // change themselves are made after the loads.
        impactor = makeImpactor();
        // This is a separate record from the sword put into the skill library. Tests that call
        // strike or build their own context use this one, so changing its parameters leaves the
        // library's sword as it was; the test that launches by name gets the library's.
        sword = makeSword();
    }
    // Takes things down in dependency order: the skill controllers are released and destroyed
    // while the skill and effect managers still exist, and the base fixture goes last because the
    // characters in m_duellists must still be there for the loop. The fights pointer must not be
    // used once its manager's instance is destroyed.
    void TearDown() override
    {
        pgmFightManager::destroyInstance();
        for (pgmGAcCharacter* character : m_duellists)
            if (pgmGCoSkillController* skills = character->getSkillController())
            {
                skills->release(true);
                skills->destroy(gcoGameObject::kDestroyFree);
            }
        pgmSkillManager::destroyInstance();
        pgmEffectManager::destroyInstance();
        GameStateTest::TearDown();
    }

    // A right-hand blow on the target 9 frames after its start.
    pliEffectImpactor* makeImpactor()
    {
        // Called twice: once for the library's "hit_sword" entry and once for the record that
        // tests edit. Fields not set here keep their defaults, among them the impact distance and
        // orientToTarget, which several tests override on their own record.
        auto* made = m_builder.create<pliEffectImpactor>();
        made->onTarget = true;
        made->impactorType = pliLibEAttackImpactorType_RIGHT;
        made->startFrame = 9.0f;
        return made;
    }
    // An attack with the melee weapon's damage, played by the swing.
    pliSkill* makeSword()
    {
        auto* made = m_builder.createArray<pliSkill>(1);
        made->id_skill.setName(m_builder.text("sword"));
        // EXPECT is used here because the function returns a value: a gtest ASSERT expands to a
        // plain return and compiles only in a void function. The same holds for duellist, while
        // loadLibraries is void and can use ASSERT.
        EXPECT_TRUE(made->name.assign("sword"));
        made->type = pliLibESkillType_ACTIVE;
        made->target = pliLibESkillTarget_UNIQUE;
        made->purpose = pliLibESkillPurpose_ATTACK_DAMAGE;
        made->skillParameters->damageAttribute = pliLibECharacterAttribute_DAMAGE_MELEE_WEAPON;
        // A multiplier of 1 on the melee weapon attribute makes an unblocked blow cost exactly the
        // attacker's weapon damage, which is why the tests can expect 100 - 30 = 70 life.
        made->skillParameters->damagePhyMult = 1.0f;
        made->skillParameters->parryAllowed = true;
        made->skillParameters->fromBehindAllowed = true;
        auto* launcher = m_builder.createArray<pliActionSkillSet>(1);
        // Must equal the id of the action created in loadLibraries, as the skill reaches its
        // animation, and through it the impactor, by this name.
        EXPECT_TRUE(launcher->id_action.assign("swing"));
        made->actionLaunchers.set(launcher, 1);
        return made;
    }

    // idle, the sword swing whose animation links the library's impactor,
    // and the hurt reaction "flinch"; the sword skill.
    void loadLibraries()
    {
        // Builds three libraries that refer to each other by name: the skill names the action
        // "swing", the swing's animation links the effect "hit_sword", and that entry holds the
        // impactor. In each one the array is set first, then rebuilt, then loaded.
        auto* actions = m_builder.createArray<pliActionInfo>(3);
        const char* ids[] = {"idle", "swing", "flinch"};
        for (uint32_t i = 0; i < 3; ++i)
        {
            actions[i].id_action.setName(m_builder.text(ids[i]));
            // Only the first action, idle, is a looping displacement. The swing and the flinch go
            // in the action slot and play once, so the hurt reaction can be found as the
            // character's secondary action.
            actions[i].slotType = i == 0 ? pliEAnimationSlotType_DISPLACEMENT : pliEAnimationSlotType_ACTION;
            actions[i].mode = i == 0 ? pliEAnimationMode_LOOP : pliEAnimationMode_NORMAL;
            auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
            EXPECT_TRUE(sequence[0].name.assign(ids[i]));
            sequence[0].randomWeight = -1.0f;
            if (i == 1)
            {
                // The swing links the library's "hit_sword", as the sample
                // actions do.
                auto* link = m_builder.create<pliEffectLink>();
                EXPECT_TRUE(link->id_effect.assign("hit_sword"));
                auto* set = m_builder.create<pliEffectSet>();
                auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
                slots[0] = link;
                set->effects.set(slots, 1);
                sequence[0].effectSet = set;
            }
            actions[i].sequence.set(sequence, 1);
        }

        auto* actionLibrary = m_builder.create<pliActionLibrary>();
        actionLibrary->actions.getArray().set(actions, 3);
        ASSERT_TRUE(actionLibrary->actions.rebuild());
        ASSERT_TRUE(load(actionLibrary, "library_play_action.zli"));
        // After the actions: the library writer follows a link into the
        // effects library loaded at the time.
        auto* effects = m_builder.create<pliEffectLibrary>();
        auto* entry = m_builder.createArray<pliEffectLibraryEntry>(1);
        // This id has to match the one given to the swing's link above. The link test also looks
        // it up, and the first test counts running effects by this name.
        entry->id_effect.setName(m_builder.text("hit_sword"));
        auto* hit = m_builder.createSlots<CommonCore::zdLibPtr<pliEffect>>(1);
        hit[0] = makeImpactor();
        entry->effects.set(hit, 1);
        effects->effects.getArray().set(entry, 1);
        ASSERT_TRUE(effects->effects.rebuild());
        ASSERT_TRUE(load(effects, pliEffectLibrary::kFileName));

        auto* skillLibrary = m_builder.create<pliSkillLibrary>();
        skillLibrary->skills.getArray().set(makeSword(), 1);
        ASSERT_TRUE(skillLibrary->skills.rebuild());
        ASSERT_TRUE(load(skillLibrary, "library_skills.zli"));
    }

    // A living character of the faction at x facing along +X, with 100
    // life, a sword dealing kSwordDamage and a hurt reaction.
    pgmGAcCharacter* duellist(const char* name, float x, int32_t faction)
    {
        // Each call makes a fresh definition, so a test can change one character's type or fight
        // settings without touching the others. The defaults make a blow certain to hurt: god mode
        // is off and no parry chance is set, and tests override life, parry or rotation
        // afterwards.
        auto* definition = m_builder.create<pliCharacter>();
        auto* stances = m_builder.createArray<pliStanceCharacter>(1);
        stances[0].type = pliLibEActionStance_NORMAL;
        auto* list = m_builder.createArray<pliActionCharacter>(4);
        // Three reaction types share the "flinch" clip: hurt from the right, hurt from behind and
        // parry on the right. A test that must tell them apart therefore checks the action type,
        // not the clip. There is no entry for a dodge counter, so the counter test reads only the
        // type chosen by the effect.
        const std::pair<const char*, int32_t> entries[] = {{"idle", pliLibEActionType_IDLE},
                                                           {"flinch", pliLibEActionType_HURT_RIGHT},
                                                           {"flinch", pliLibEActionType_HURT_BEHIND},
                                                           {"flinch", pliLibEActionType_PARRY_RIGHT}};
        for (uint32_t i = 0; i < 4; ++i)
        {
            EXPECT_TRUE(list[i].name.assign(entries[i].first));
            list[i].type = pliLibEActionType(entries[i].second);
        }
        stances[0].actions.set(list, 4);
        definition->stances.set(stances, 1);
        // Sets the lead time: the target reacts when 5 frames or fewer are left before the blow.
        // With the impactor's start at frame 9, the reaction falls due 4 frames after the launch.
        definition->fight->parryAnticipatedFrame = 5.0f;
        auto* character = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(character, nullptr);
        character->initComponents();
        character->setEnabled(true);
        EXPECT_TRUE(host.animation().bindObject(scene().find(*level, name)->getId(), "duel.anims"));
        character->setCharacterElement(definition);
        character->setPosition({x, 0.0f, 0.0f});
        pgmCharacterState* state = character->getCharacterState();
        state->setGodModeAllowed(false);
        state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        state->setAttributeBase(pliLibECharacterAttribute_DAMAGE_MELEE_WEAPON, kSwordDamage);
        // Reacts to hits (RESTART).
        pgmSetCharacterStateValue(character, pliECharacterStateType_IMPACT_REACTION, 1);
        ZendelTest::offerFight(character, faction);
        // Registration is what makes frame update this character and TearDown release its skill
        // controller. A fighter created some other way would stand still in the tests.
        m_duellists.push_back(character);
        return character;
    }

    // One frame as the game manager runs it.
    void frame(float dt = 0.1f)
    {
        // The order matters: time and animation advance first, then all displacements, then the
        // skills, then all action controllers, and the effects last. The two separate loops over
        // the characters mean that everyone's displacement is updated before any skill runs, and
        // every action before any effect.
        host.advanceTime(dt);
        host.animation().update();
        m_frame.time = *host.getTime();
        m_frame.durations[0] = dt;
        for (pgmGAcCharacter* character : m_duellists)
            character->getSkillController()->updateDisplacement(&m_frame);
        pgmSkillManager::getInstanceDirect()->updateSkillControllers(&m_frame, level);
        for (pgmGAcCharacter* character : m_duellists)
            character->getActionController()->update(&m_frame);
        pgmEffectManager::getInstanceDirect()->updateEffects(&m_frame, level);
    }

    // The impactor launched by the attacker at the target, linked to the
    // sword, started at once.
    pgmEffectImpactor* strike(pgmGAcCharacter* attacker, pgmGAcCharacter* target, const pliEffect* definition)
    {
        // Skips the skill and action and launches the effect directly, so a test controls the
        // exact moment of the blow. The context names the attacker as owner, the enemy as target,
        // and carries the sword as the element, which is where the damage and the parry and
        // counter permissions come from.
        pgmEffectContext context(attacker);
        context.getTarget() = pgmEffectSource(target);
        // The sword travels as a raw address beside its metadata, so the record has to outlive the
        // effects launched with it. The fixture keeps it for the whole test.
        context.getHeader().addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                    reinterpret_cast<uintptr_t>(sword)));
        pgmEffectContainer* container = pgmEffectManager::getInstanceDirect()->launchEffect(
            definition, context, pgmEffectContainer::kTargetTarget, true);
        pgmGCoEffectController* effects = pgmGetEffectController(target);
        if (!container || !effects || effects->getEffectCount() == 0)
            return nullptr;
        // Takes the last effect on the target's controller as the one just launched, so this must
        // be read before anything else is launched at that target. The result is null if the
        // launch failed or the last effect is of another kind; callers assert on it.
        return gcoInstanceAs<pgmEffectImpactor>(effects->getEffect(effects->getEffectCount() - 1));
    }

    // The effect-controller events of blows at the target still running:
    // {kind, parameter}.
    std::vector<std::pair<int32_t, uint32_t>> events(const gcoGameActor* target) const
    {
        // Walks every container of the manager and keeps the life controllers that belong to an
        // event effect and whose context targets this actor. That filter keeps blows from earlier
        // cases of the same test out of the list. The list follows container order, so expected
        // lists must name the events in the order they were raised.
        std::vector<std::pair<int32_t, uint32_t>> raised;
        pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
        for (int32_t i = 0; i < manager->getContainerCount(); ++i)
        {
            pgmEffectContainer* container = manager->getContainer(i);
            for (int32_t j = 0; j < container->getLifeControllerCount(); ++j)
                if (auto* life = gcoInstanceAs<pgmEventEffectLifeController>(container->getLifeController(j));
                    life && container->getContext().getTarget().actor == target)
                    raised.emplace_back(life->eventKind, container->getContext().getAttackResult().impactParameter);
        }
        return raised;
    }

    // The same object as the fight manager's instance, kept under its own type so that tests can
    // ask who is fighting or take someone out of the fight.
    pgmFightManager* fights = nullptr;
    pliEffectImpactor* impactor = nullptr;
    pliSkill* sword = nullptr;
    std::vector<pgmGAcCharacter*> m_duellists;
    gcoFrameData m_frame;
};

// The one test that goes the whole way: skill by name, action, animation, linked effect, impactor,
// damage and reaction. It uses the library's records, not the impactor and sword fields of the
// fixture.
TEST_F(ImpactorFixture, ALaunchedSwordSkillHitsTheEnemyThroughItsImpact)
{
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    // Within the impactor's distance (100): no slide is needed.
    pgmGAcCharacter* enemy = duellist("enemy", 100.0f, 1);
    // The enemy faces the hero.
    enemy->setRotation({0.0f, 0.0f, 3.1415927f});
    const pliConditionContext context(level, hero, enemy);
    ASSERT_TRUE(hero->getSkillController()->launchSkillByName("sword", context, pgmSkillLaunchFlag_IN_PLACE));

    pgmCharacterState* life = enemy->getCharacterState();
    pgmSkill* skill = nullptr;
    // Stops at the first frame in which life drops, so that the checks below see the state right
    // after the blow. The limit of 30 frames turns a blow that never lands into a failed
    // expectation instead of an endless loop.
    for (int32_t i = 0; i < 30 && life->getLife() == 100.0f; ++i)
    {
        frame();
        // Remembers the last skill seen, because the current one may already be null in the frame
        // where the loop ends.
        if (pgmSkill* current = hero->getSkillController()->getCurrentSkill())
            skill = current;
    }
    EXPECT_FLOAT_EQ(life->getLife(), 100.0f - kSwordDamage);
    // Both are in the fight, the skill knows it struck, the enemy flinches.
    EXPECT_NE(fights->getFightingCharacter(hero), nullptr);
    EXPECT_NE(fights->getFightingCharacter(enemy), nullptr);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->getFightFlag());
    const pgmActionSimple* reaction = enemy->getActionController()->getSecondaryAction();
    ASSERT_NE(reaction, nullptr);
    EXPECT_STREQ(reaction->getActionData()->getId(), "flinch");
    // Its effects see the blow from the enemy's side.
    ASSERT_NE(reaction->getEffectContainer(), nullptr);
    const pgmEffectContext& seen = reaction->getEffectContainer()->getContext();
    EXPECT_EQ(seen.getOwner(), enemy);
    EXPECT_EQ(seen.getTarget().actor, hero);
    EXPECT_EQ(seen.getAttackResult().resultCode, pgmAttackResult::kHit);
    EXPECT_EQ(seen.getAttackResult().reactionActionType, pliLibEActionType_HURT_RIGHT);
    // The linked entry is found among the struck one's effects while it runs.
    EXPECT_EQ(pgmGetEffectController(enemy)->countEffectsNamed("hit_sword"), 1);
    // The impactor stopped itself after the blow; the look-at constraint left.
    frame();
    EXPECT_EQ(pgmGetEffectController(enemy)->getEffectCount(), 0);
    EXPECT_EQ(pgmGetCharacterStateValue(hero, pliECharacterStateType_LOOKAT_CONSTRAINTS), 0);
}

// Counts live effects before and after to show that nothing leaks: a link to an unknown entry
// gives null and leaves the count as it was, and releasing a found link also releases what it
// created.
TEST_F(ImpactorFixture, ALinkStandsForItsLibraryEntryOrMakesNothing)
{
    pgmEffectFactory& factory = pgmEffectManager::getInstanceDirect()->getFactory();
    const int32_t live = factory.getLiveEffectCount();
    auto* missing = m_builder.create<pliEffectLink>();
    EXPECT_TRUE(missing->id_effect.assign("no_such_entry"));
    EXPECT_EQ(factory.createEffect(missing), nullptr);
    EXPECT_EQ(factory.getLiveEffectCount(), live);

    auto* found = m_builder.create<pliEffectLink>();
    EXPECT_TRUE(found->id_effect.assign("hit_sword"));
    auto* link = gcoInstanceAs<pgmEffectLink>(factory.createEffect(found));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->getLinked(), nullptr);
    EXPECT_EQ(link->getLinked()->getDefinition()->getMetadata(), pliEffectLibraryEntry::getStaticMetadata());
    CommonCore::zdString text;
    link->getDebugText(text);
    // Three are added: the link itself, the effect made from the library entry, and the impactor
    // inside that entry. Releasing the link alone brings the count back by three.
    EXPECT_STREQ(text.c_str(), "LINK : hit_sword");
    // The link and its linked set with the impactor in it.
    EXPECT_EQ(factory.getLiveEffectCount(), live + 3);
    factory.releaseEffect(link);
    EXPECT_EQ(factory.getLiveEffectCount(), live);
}

// Strikes a fresh enemy for each row and compares the events, the remaining life and the two death
// marks. The rows vary one thing at a time, such as equipment, impactor type, parry chance, or
// facing, so that a failing row points at its cause.
TEST_F(ImpactorFixture, TheBlowMarksDeathsAndRaisesTheImpactEvents)
{
    struct Case
    {
        const char* name;
        int32_t impactorType;
        int32_t equipment;
        // With a sword of 30, a life of 100 survives at 70 and a life of 10 dies at 0, which is
        // how a row chooses between a wound and a death.
        float enemyLife;
        bool fromBehind;
        float parry; // the enemy's parry chance
        // Expected state values after the blow. The first is 1 when a dying target faced the
        // attacker and 0 when it was struck from behind; the second is 1 for the right-hand blow
        // and 0 for a push or a ranged one. Survivors keep both at 0.
        int32_t deathBehind, deathViolent;
        // Expected pairs of event and parameter. A hurt gives IMPACT_RECEIVED the value 4 and a
        // parry gives it 1, while IMPACT_DONE carries the equipment slot, 1 for the main hand.
        std::vector<std::pair<int32_t, uint32_t>> events;
    };
    const Case cases[] = {
        {"hit",
         pliLibEAttackImpactorType_RIGHT,
         pliLibEImpactEquipmentSlot_MAINHAND,
         100.0f,
         false,
         0.0f,
         0,
         0,
         {{pliLibEEffectEventType_IMPACT_RECEIVED, 4u}, {pliLibEEffectEventType_IMPACT_DONE, 1u}}},
        {"no equipment, no IMPACT_DONE",
         pliLibEAttackImpactorType_RIGHT,
         0,
         100.0f,
         false,
         0.0f,
         0,
         0,
         {{pliLibEEffectEventType_IMPACT_RECEIVED, 4u}}},
        {"no impactor type, no event",
         pliLibEAttackImpactorType_NONE,
         pliLibEImpactEquipmentSlot_MAINHAND,
         100.0f,
         false,
         0.0f,
         0,
         0,
         {}},
        {"parried",
         pliLibEAttackImpactorType_RIGHT,
         0,
         100.0f,
         false,
         1.0f,
         0,
         0,
         {{pliLibEEffectEventType_IMPACT_RECEIVED, 1u}}},
        {"killed facing",
         pliLibEAttackImpactorType_RIGHT,
         0,
         10.0f,
         false,
         0.0f,
         1,
         1,
         {{pliLibEEffectEventType_IMPACT_RECEIVED, 4u}}},
        {"killed from behind",
         pliLibEAttackImpactorType_RIGHT,
         0,
         10.0f,
         true,
         0.0f,
         0,
         1,
         {{pliLibEEffectEventType_IMPACT_RECEIVED, 4u}}},
        {"pushed to death",
         pliLibEAttackImpactorType_PUSH,
         0,
         10.0f,
         false,
         0.0f,
         1,
         0,
         {{pliLibEEffectEventType_IMPACT_RECEIVED, 4u}}},
        {"ranged death",
         pliLibEAttackImpactorType_RANGED,
         0,
         10.0f,
         false,
         0.0f,
         1,
         0,
         {{pliLibEEffectEventType_IMPACT_RECEIVED, 4u}}},
    };
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    impactor->orientToTarget = false;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pgmGAcCharacter* enemy = duellist(c.name, 150.0f, 1);
        // The hero stands at 0 and the enemy at 150, and an unrotated character faces along +X. A
        // rotation of 0 thus turns its back to the hero, and half a turn makes it face him.
        enemy->setRotation({0.0f, 0.0f, c.fromBehind ? 0.0f : 3.1415927f});
        enemy->getCharacterState()->setLife(c.enemyLife);
        enemy->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_PARRY, c.parry);
        impactor->impactorType = pliLibEAttackImpactorType(c.impactorType);
        impactor->equipment = pliLibEImpactEquipmentSlot(c.equipment);
        pgmEffectImpactor* effect = strike(hero, enemy, impactor);
        ASSERT_NE(effect, nullptr);
        // Runs until the blow starts, at most one second of game time. The events are read
        // straight afterwards, while their effects are still running.
        for (int32_t i = 0; i < 10 && effect->getState() != pgmEffect::kStarted; ++i)
            frame();
        ASSERT_EQ(effect->getState(), pgmEffect::kStarted);
        EXPECT_EQ(events(enemy), c.events);
        const bool parried = c.parry > 0.0f;
        EXPECT_FLOAT_EQ(enemy->getCharacterState()->getLife(),
                        parried ? c.enemyLife : std::fmax(0.0f, c.enemyLife - kSwordDamage));
        EXPECT_EQ(pgmGetCharacterStateValue(enemy, pliECharacterStateType_IS_DEATH_BEHIND), c.deathBehind);
        EXPECT_EQ(pgmGetCharacterStateValue(enemy, pliECharacterStateType_IS_DEATH_VIOLENT), c.deathViolent);
        // One more frame lets the impactor stop itself before the next row rewrites the shared
        // record.
        frame();
    }
}

// Checks that the reaction is decided and played before the damage. Two steps of 0.1 s bracket the
// due moment, 4 frames after the launch, so the first step must show nothing and the second the
// parry.
TEST_F(ImpactorFixture, TheTargetReactsALeadTimeBeforeTheBlow)
{
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    pgmGAcCharacter* enemy = duellist("enemy", 150.0f, 1);
    enemy->setRotation({0.0f, 0.0f, 3.1415927f});
    enemy->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_PARRY, 1.0f);
    impactor->orientToTarget = false;
    // The blow lands 9 frames after the launch; the enemy anticipates 5.
    pgmEffectImpactor* effect = strike(hero, enemy, impactor);
    ASSERT_NE(effect, nullptr);
    frame(0.1f);
    EXPECT_FALSE(effect->isReactionDue());
    EXPECT_EQ(enemy->getActionController()->getSecondaryAction(), nullptr);
    frame(0.1f);
    EXPECT_TRUE(effect->isReactionDue());
    EXPECT_TRUE(effect->hasReacted());
    EXPECT_EQ(effect->getAttackResult().resultCode, pgmAttackResult::kParry);
    EXPECT_EQ(effect->getReactionAction(), pliLibEActionType_PARRY_RIGHT);
    ASSERT_NE(enemy->getActionController()->getSecondaryAction(), nullptr);
    // The parry is already playing although the blow has not landed, which is the point of the
    // lead time.
    EXPECT_NE(effect->getState(), pgmEffect::kStarted);

    // Already within the lead when bound: it reacts in its first frame.
    impactor->startFrame = 2.0f;
    pgmGAcCharacter* other = duellist("other", 150.0f, 1);
    other->setRotation({0.0f, 0.0f, 3.1415927f});
    other->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_PARRY, 1.0f);
    pgmEffectImpactor* quick = strike(hero, other, impactor);
    ASSERT_NE(quick, nullptr);
    // The step is kept tiny so that the blow, 2 frames away, cannot land in it. The reaction seen
    // here then comes from the lead time of 5 frames alone.
    frame(0.01f);
    EXPECT_TRUE(quick->isReactionDue());
    EXPECT_TRUE(quick->hasReacted());
}

// Both rows have a certain parry; what differs is the player's counter timing. The counter also
// depends on the sword allowing it and on the target being of the player type, and both are set
// here.
TEST_F(ImpactorFixture, AQuickPlayerTurnsItsParryIntoACounter)
{
    // The player's counter timing against the seconds spent parrying: at
    // the lead time (0.2 s of parry) a timing of 10 counters, one of 0 only
    // parries.
    const struct
    {
        float timing;
        int32_t result;
        bool countered;
    } cases[] = {{10.0f, pgmAttackResult::kDodgeCounter, true}, {0.0f, pgmAttackResult::kParry, false}};
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    impactor->orientToTarget = false;
    sword->skillParameters->counterAllowed = true;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.timing);
        pgmGAcCharacter* player = duellist("player", 150.0f, 1);
        // Changes this character's own definition, which duellist made for it, so the hero keeps
        // his type.
        player->getCharacterElement()->type = pliLibECharacterType_PLAYER;
        player->setRotation({0.0f, 0.0f, 3.1415927f});
        player->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_PARRY, 1.0f);
        player->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_PARRY_COUNTER_TIMING, c.timing);
        pgmEffectImpactor* effect = strike(hero, player, impactor);
        ASSERT_NE(effect, nullptr);
        frame();
        frame();
        ASSERT_TRUE(effect->isReactionDue());
        EXPECT_EQ(effect->getAttackResult().resultCode, c.result);
        EXPECT_TRUE(effect->hasReacted());
        EXPECT_EQ(effect->getReactionAction(),
                  c.countered ? int32_t(pliLibEActionType_DODGE_COUNTER) : int32_t(pliLibEActionType_PARRY_RIGHT));
        // A counter makes the blow land one frame later.
        if (c.countered)
        {
            // The start timer is set anew, to one frame from the moment of the reaction, in place
            // of the time that was left.
            EXPECT_NEAR(effect->getStartTimer(), pgmEffect::kFrameTime, 1e-6f);
        }
        // Half a second is enough for the pending blow to land and its effect to end before the
        // next player is struck.
        for (int32_t i = 0; i < 5; ++i)
            frame();
    }
}

// An impactor without a target must choose one itself. The enemy behind is favoured in every other
// respect, being locked and nearer (15 against about 41), so picking the other shows that being
// behind rules it out.
TEST_F(ImpactorFixture, ABlowWithoutTargetPicksAReachableEnemyAheadNeverOneBehind)
{
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    // Quick enough to turn round before the blow.
    hero->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_ROTATION_SPEED, 3.0f);
    // Locked (tried first) and within reach, but behind the hero.
    pgmGAcCharacter* behind = duellist("behind", -15.0f, 1);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, behind);
    pgmGAcCharacter* ahead = duellist("ahead", 0.0f, 1);
    ahead->setPosition({40.0f, 10.0f, 0.0f});
    impactor->orientToTarget = false;
    impactor->impactDistance = 0.0f;
    // Launched on the attacker itself at no one: it still binds.
    pgmEffectContext context(hero);
    context.getHeader().addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(sword)));
    ASSERT_NE(
        pgmEffectManager::getInstanceDirect()->launchEffect(impactor, context, pgmEffectContainer::kTargetOwner, true),
        nullptr);
    // Launched with the owner as target, the effect sits on the hero's controller and not on an
    // enemy's, so strike cannot be used to fetch it.
    pgmGCoEffectController* effects = pgmGetEffectController(hero);
    ASSERT_EQ(effects->getEffectCount(), 1);
    auto* effect = gcoInstanceAs<pgmEffectImpactor>(effects->getEffect(0));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getTarget(), nullptr);
    // The target is chosen during the first update, not at launch: it is still null on the line
    // above.
    frame();
    EXPECT_EQ(effect->getTarget(), ahead);
    for (int32_t i = 0; i < 5 && effect->getState() != pgmEffect::kStarted; ++i)
        frame();
    EXPECT_FLOAT_EQ(ahead->getCharacterState()->getLife(), 100.0f - kSwordDamage);
    EXPECT_FLOAT_EQ(behind->getCharacterState()->getLife(), 100.0f);
}

// The picked target is checked again when the blow lands. The character still exists and has not
// moved; it has only been taken out of the fight manager, and that is enough to clear the target
// and spare its life.
TEST_F(ImpactorFixture, APickedTargetThatLeavesTheFightIsNotStruck)
{
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    pgmGAcCharacter* ahead = duellist("ahead", 40.0f, 1);
    impactor->orientToTarget = false;
    impactor->impactDistance = 0.0f;
    pgmEffectContext context(hero);
    context.getHeader().addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(sword)));
    ASSERT_NE(
        pgmEffectManager::getInstanceDirect()->launchEffect(impactor, context, pgmEffectContainer::kTargetOwner, true),
        nullptr);
    auto* effect = gcoInstanceAs<pgmEffectImpactor>(pgmGetEffectController(hero)->getEffect(0));
    ASSERT_NE(effect, nullptr);
    frame();
    ASSERT_EQ(effect->getTarget(), ahead);
    // Gone from the fight (as an actor that goes is): the blow finds no one.
    fights->removeFightingCharacter(ahead);
    for (int32_t i = 0; i < 5 && effect->getState() != pgmEffect::kStarted; ++i)
        frame();
    EXPECT_EQ(effect->getTarget(), nullptr);
    EXPECT_FLOAT_EQ(ahead->getCharacterState()->getLife(), 100.0f);
}

// With a start frame of 0, the start timer holds nothing but the wave's delay. It is distance over
// speed, 250 / 500 = 0.5 s, and a speed of zero or below means no delay. The timer is read before
// any frame runs it down.
TEST_F(ImpactorFixture, AWaveDelaysTheBlowByTheDistanceItTravels)
{
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    impactor->orientToTarget = false;
    impactor->startFrame = 0.0f;
    const struct
    {
        float waveSpeed;
        float delay;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {500.0f, 0.5f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.waveSpeed);
        impactor->waveSpeed = c.waveSpeed;
        // Melee ranges of 0: the edge distance is the distance, 250.
        pgmGAcCharacter* enemy = duellist("far", 250.0f, 1);
        pgmEffectImpactor* effect = strike(hero, enemy, impactor);
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->getStartTimer(), c.delay, 1e-5f);
        frame();
        frame();
    }
}

// Calls evaluateReach directly, without running frames, so each row is pure arithmetic on the
// enemy's position, the time left and the speed limit. In this table verdict 1 goes with a reach
// that can be made and 2 with one that is too far or needs too wide a turn.
TEST_F(ImpactorFixture, TheSlideReachesWithinTheLimitsOfTheTimeLeft)
{
    struct Case
    {
        const char* name;
        float timeLeft, t, x, maxSlideSpeed;
        int32_t verdict;
        float slideNow;
    };
    // impactDistance 100 with a band of 10, margin 5; melee ranges of 0.
    const Case cases[] = {
        {"in the band", 0.5f, 0.1f, 105.0f, 250.0f, 1, 0.0f},
        {"a share of the slide", 0.5f, 0.1f, 200.0f, 250.0f, 1, 18.0f},
        {"too far for the frame", 0.5f, 0.1f, 400.0f, 250.0f, 2, 58.0f},
        {"a small rest is clamped", 0.5f, 0.5f, 118.0f, 0.0f, 1, 5.0f},
        {"a turn too wide", 0.2f, 0.1f, -105.0f, 250.0f, 2, 0.0f},
        {"the last stretch widens", 0.05f, 0.05f, 150.0f, 250.0f, 1, 40.0f},
    };
    // The limits loosen as the blow comes near: a factor of 1 with half a second left, 3 at 0.05
    // s, and 5 once the time has run out. In the last row, 250 a second would cover only 12.5 in
    // 0.05 s, so the 40 needed is accepted thanks to this factor.
    EXPECT_FLOAT_EQ(pgmEffectImpactorDisplacementController::widening(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(pgmEffectImpactorDisplacementController::widening(0.05f), 3.0f);
    EXPECT_FLOAT_EQ(pgmEffectImpactorDisplacementController::widening(-1.0f), 5.0f);
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    pgmGAcCharacter* enemy = duellist("enemy", 0.0f, 1);
    pgmEffectImpactorDisplacementController slide;
    slide.impactDistance = 100.0f;
    slide.impactRadius = 10.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        enemy->setPosition({c.x, 0.0f, 0.0f});
        slide.timeLeft = c.timeLeft;
        slide.maxSlideSpeed = c.maxSlideSpeed;
        // Built after the position and the slide's fields are set for the row. The order is given
        // the address of the slide, which therefore has to outlive it.
        const pgmDisplacementOrder order = pgmMakeDisplacementOrder(enemy, 0, 0.0f, -1.0f, -1.0f, &slide);
        const pgmEffectImpactorDisplacementController::Reach reach = slide.evaluateReach(order, *hero, c.t);
        EXPECT_EQ(reach.verdict, c.verdict);
        EXPECT_NEAR(reach.slideNow, c.slideNow, 1e-4f);
    }

    // Walking toward the enemy at 100 a second covers 50 of the 200 to close
    // in the half second left: past the band of 10 the slide needs 140.
    enemy->setPosition({300.0f, 0.0f, 0.0f});
    slide.timeLeft = 0.5f;
    slide.maxSlideSpeed = 250.0f;
    hero->getActionController()->getDisplacementAction().getStep().set({300.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                                                                       pgmSpeedRange{0.0f, 100.0f, 400.0f}, -1.0f,
                                                                       pgmDisplacementMode_TRAVEL, -1.0f);
    const pgmDisplacementOrder order = pgmMakeDisplacementOrder(enemy, 0, 0.0f, -1.0f, -1.0f, &slide);
    // This is the whole slide over the time left, not the part belonging to this 0.1 s frame.
    EXPECT_NEAR(slide.evaluateReach(order, *hero, 0.1f).slideNeeded, 140.0f, 1e-3f);
}

// Follows one blow of the older kind through its life effects on both sides. The attack is
// resolved at launch, so the result can be read before any frame, but life changes only when the
// effect starts at frame 3.
TEST_F(ImpactorFixture, TheOlderImpactDrainsReturnsAndNeverSlidesWithoutDistance)
{
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    pgmGAcCharacter* enemy = duellist("enemy", 150.0f, 1);
    hero->getCharacterState()->setLife(20.0f);
    hero->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_LIFEDRAIN_PERCENT, 0.5f);
    enemy->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_DAMAGERETURN_PERCENT, 2.0f);
    auto* impact = m_builder.create<pliEffectImpact>();
    impact->onTarget = true;
    impact->startFrame = 3.0f;
    // A blow resolved here, not taken from the launch.
    impact->firstImpact = false;
    pgmEffectContext context(hero);
    context.getTarget() = pgmEffectSource(enemy);
    context.getHeader().addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                reinterpret_cast<uintptr_t>(sword)));
    ASSERT_NE(
        pgmEffectManager::getInstanceDirect()->launchEffect(impact, context, pgmEffectContainer::kTargetTarget, true),
        nullptr);
    pgmGCoEffectController* effects = pgmGetEffectController(enemy);
    ASSERT_EQ(effects->getEffectCount(), 1);
    auto* effect = gcoInstanceAs<pgmEffectImpact>(effects->getEffect(0));
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->isSliding());
    // Resolved with the enemy as its own attacker: its own sword.
    EXPECT_EQ(effect->getAttackResult().resultCode, pgmAttackResult::kHit);
    CommonCore::zdString text;
    effect->getDebugText(text);
    EXPECT_STREQ(text.c_str(), "HURT : attackResult = QRT_HURT");
    for (int32_t i = 0; i < 5 && effect->getState() != pgmEffect::kStarted; ++i)
        frame();
    ASSERT_EQ(effect->getState(), pgmEffect::kStarted);
    EXPECT_FLOAT_EQ(enemy->getCharacterState()->getLife(), 100.0f - kSwordDamage);
    // 20 + 15 drained = 35; 60 returned is held to 34: the hero keeps 1.
    EXPECT_FLOAT_EQ(hero->getCharacterState()->getLife(), 1.0f);
    EXPECT_STREQ(pgmEffectImpact::getResultName(0), "NONE");
    // A number outside the known results gives a fixed name, so the debug text can be built from
    // any value.
    EXPECT_STREQ(pgmEffectImpact::getResultName(99), "UNKNOWN");
}
// Here the outcome is handed in with the target's source and the impact applies it without
// resolving the attack again. The row with 12 damage shows this: the enemy ends at 88, not at the
// 70 the sword would leave.
TEST_F(ImpactorFixture, TheOlderImpactShowsItsResultAndRaisesItsEvents)
{
    // The result comes with the launch; IMPACT_RECEIVED carries 2 for a
    // blocked blow on a character without equipment component, 4 for a
    // hurt, 0 otherwise; IMPACT_DONE always comes, with the equipment.
    struct Case
    {
        int32_t result;
        float damage;
        // The kind expected for the newest quick info on the enemy. The list may hold older ones,
        // so the test looks at its last element.
        int32_t infoKind;
        uint32_t received;
    };
    const Case cases[] = {
        {pliLibEAttackResultType_PARRY, 0.0f, 3, 2u},
        {pliLibEAttackResultType_DODGE, 0.0f, 4, 0u},
        {pliLibEAttackResultType_HURT_FAST, 12.0f, 1, 4u},
        {pliLibEAttackResultType_DEFLECT, 0.0f, 5, 2u},
    };
    pgmGAcCharacter* hero = duellist("hero", 0.0f, 0);
    auto* impact = m_builder.create<pliEffectImpact>();
    impact->onTarget = true;
    impact->startFrame = 3.0f;
    impact->equipment = pliLibEImpactEquipmentSlot_OFFHAND;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        pgmGAcCharacter* enemy = duellist("enemy", 150.0f, 1);
        pgmEffectContext context(hero);
        pgmAttackResult result;
        result.resultCode = c.result;
        result.damage = c.damage;
        context.getTarget() = pgmEffectSource(enemy, result);
        context.getHeader().addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                                    reinterpret_cast<uintptr_t>(sword)));
        ASSERT_NE(pgmEffectManager::getInstanceDirect()->launchEffect(impact, context,
                                                                      pgmEffectContainer::kTargetTarget, true),
                  nullptr);
        // Half a second is past the start at frame 3, and the event effects are still running
        // then, so the list can be read after the loop.
        for (int32_t i = 0; i < 5; ++i)
            frame();
        const std::vector<std::pair<int32_t, uint32_t>> expected = {
            {pliLibEEffectEventType_IMPACT_RECEIVED, c.received},
            {pliLibEEffectEventType_IMPACT_DONE, uint32_t(pliLibEImpactEquipmentSlot_OFFHAND)}};
        EXPECT_EQ(events(enemy), expected);
        EXPECT_FLOAT_EQ(enemy->getCharacterState()->getLife(), 100.0f - c.damage);
        const auto& infos = enemy->getCharacterState()->getQuickInfos();
        ASSERT_FALSE(infos.isEmpty());
        EXPECT_EQ(infos[infos.getCount() - 1].kind, c.infoKind);
    }
}
} // namespace
