// Scripts making characters use skills: the command that has the subject or
// the target launch a skill by name or purpose at the other party, the
// crossing of a cross object by one of its ways, and the assassination, all
// queued on the launcher's own skill controller.
#include "PlayScript/ScriptWorldFixture.h"

#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/World/pgmGAcCrossObject.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillCross.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_Assassinate.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCrossSkill.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSkill.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Fixture that drives commands from library data to a skill queue. A test calls loadSkills()
// first, because fighter() hands out the element built there, then sets a command from make(),
// passes it to run() and reads the outcome with queued(). m_roles has to be filled before queued()
// so that targets can be named.
class SkillCommandsTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        // The manager is created after the base set-up and destroyed before the base tear-down, so
        // it exists only while the script world does.
        pgmSkillManager::setInstance(pgmSkillManager::create());
    }
    void TearDown() override
    {
        // googletest runs TearDown even after a failed ASSERT, so commands made before the failure
        // are destroyed too. They go before the skill manager.
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        pgmSkillManager::destroyInstance();
        ScriptWorldTest::TearDown();
    }

    // {id, purpose} of each skill of the library; the skill `crossing`, when
    // named, is of the crossing kind.
    void loadSkills(const std::vector<std::pair<const char*, int32_t>>& rows, const std::string& crossing = "")
    {
        auto* skills = m_builder.createArray<pliSkill>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            // Id and name get the same text, so the rows are found under one string whichever of
            // the two a lookup uses.
            skills[i].id_skill.setName(m_builder.text(rows[i].first));
            EXPECT_TRUE(skills[i].name.assign(rows[i].first));
            // With crossing "cross_window" that row becomes CROSS and "strike" stays ACTIVE. The
            // default empty string matches none of the rows used here, so all of them are ACTIVE.
            skills[i].type = crossing == rows[i].first ? pliLibESkillType_CROSS : pliLibESkillType_ACTIVE;
            skills[i].target = pliLibESkillTarget_UNIQUE;
            skills[i].purpose = pliLibESkillPurpose(rows[i].second);
        }
        auto* library = m_builder.create<pliSkillLibrary>();
        library->skills.getArray().set(skills, uint32_t(rows.size()));
        // Runs once the rows are filled in and attached. A failed ASSERT leaves only loadSkills(),
        // not the calling test, and m_element would then still be null.
        ASSERT_TRUE(library->skills.rebuild());
        ASSERT_TRUE(loadLibrary(library, "library_skills.zli"));

        // The characters' NORMAL stance offers "strike" for damage and
        // "shove" for pushing (built after the load, which empties the builder).
        m_element = m_builder.create<pliCharacter>();
        auto* sets = m_builder.createArray<pliSkillSetCharacter>(1);
        sets[0].stance = pliLibEActionStance_NORMAL;
        // Only these two skills belong to the stance. A launch by purpose has just them to choose
        // from, while other skills of the library can still be launched by name.
        auto* entries = m_builder.createArray<pliSkillCharacter>(2);
        entries[0].id_skill.assign("strike");
        entries[1].id_skill.assign("shove");
        sets[0].skills.set(entries, 2);
        m_element->skillSets.set(sets, 1);
    }

    // A character of the level with its own components and skill sets.
    pgmGAcCharacter* fighter(const std::string& name)
    {
        // Requires loadSkills() to have run, since m_element is null before that. All fighters
        // share the one element, so changing it for one would change it for the others.
        pgmGAcCharacter* made = spawnCharacter(name);
        addComponents(made, {"CharacterState", "PlaySkillController"});
        made->setEnabled(true);
        made->setCharacterElement(m_element);
        EXPECT_NE(made->getSkillController(), nullptr);
        return made;
    }

    // Creates the command through its class metadata, as the library would, and casts it down to
    // Kind. The fixture keeps ownership through m_made, so callers must not destroy the result.
    template <typename Kind> Kind* make()
    {
        auto* command = static_cast<Kind*>(gliLibInstanciableElt::create(Kind::getStaticMetadata()));
        EXPECT_NE(command, nullptr);
        m_made.push_back(command);
        return command;
    }
    // Executes by way of the function in the command's definition record instead of calling the
    // class directly. A missing record or a missing function gives false, the same as a command
    // that fails.
    static bool run(const pliCommandActionLibItem* command, const pliCommandContext& context)
    {
        const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(command);
        return record && record->execute && record->execute(command, context);
    }

    // "skill>target/flags" of each skill the actor's controller queued; the
    // target by its role in m_roles, "-" for none.
    std::vector<std::string> queued(gcoGameActor* actor)
    {
        // An actor without a controller yields an empty list, the same as a controller with
        // nothing queued. A strike aimed at the foe with launch flags 64 reads "strike>foe/64". A
        // target missing from m_roles would be added with an empty name and read "strike>/64".
        std::vector<std::string> seen;
        const pgmGCoSkillController* controller = pgmGCoSkillController::getFromActor(actor);
        for (int32_t i = 0; controller && i < controller->getQueuedCount(); ++i)
        {
            const pgmSkill* skill = controller->getQueuedSkill(i);
            const gcoGameActor* target = skill->getTarget();
            seen.push_back(std::string(skill->getDefinition()->getId()) + ">" + (target ? m_roles[target] : "-") + "/" +
                           std::to_string(skill->getLaunchFlags()));
        }
        return seen;
    }

    // Null until loadSkills() builds it; its memory belongs to the builder.
    pliCharacter* m_element = nullptr;
    // The commands handed out by make(), owned here until TearDown.
    std::vector<gliLibInstanciableElt*> m_made;
    // Replaced for each case, since every case spawns new actors.
    std::map<const gcoGameActor*, std::string> m_roles;
};

using SkillCommandsList = std::vector<std::string>;

// The launcher is the subject or the target (exactly one), the skill named or
// given by purpose (exactly one); it aims at the other party. A skill the
// launcher cannot find is no failure of the command.
TEST_F(SkillCommandsTest, LaunchSkillQueuesOnTheChosenLaunchersController)
{
    // "gop_assassinat" is in the library but in no stance set, which lets one case show that a
    // named skill need not belong to the character's sets.
    loadSkills({{"strike", pliLibESkillPurpose_ATTACK_DAMAGE},
                {"shove", pliLibESkillPurpose_ATTACK_PUSH},
                {"gop_assassinat", pliLibESkillPurpose_NONE}});
    enum Who
    {
        NOBODY,
        HERO,
        FOE,
        STATUE
    };
    const int32_t NONE = pliLibESkillPurpose_NONE;
    // Success and queueing are checked apart. "dance" and the purpose the stance lacks expect true
    // with empty queues, because the command was well formed; wrong flags, a wrong name and
    // purpose pair, a missing launcher or a launcher without controller expect false.
    const struct
    {
        const char* label;
        // Null and "" both stand for no name, and purpose NONE for no purpose. The cases use both
        // spellings of an absent name.
        const char* name;
        int32_t purpose;
        bool onSelf, onTarget;
        Who subject, target;
        bool result;
        SkillCommandsList heroQueues, foeQueues;
    } cases[] = {
        {"named, by the subject", "strike", NONE, true, false, HERO, FOE, true, {"strike>foe/64"}, {}},
        {"named, by the target", "strike", NONE, false, true, HERO, FOE, true, {}, {"strike>hero/64"}},
        {"by purpose", nullptr, pliLibESkillPurpose_ATTACK_PUSH, true, false, HERO, FOE, true, {"shove>foe/64"}, {}},
        {"alone, by purpose",
         "",
         pliLibESkillPurpose_ATTACK_DAMAGE,
         false,
         true,
         NOBODY,
         FOE,
         true,
         {},
         {"strike>-/64"}},
        {"a library skill off its sets",
         "gop_assassinat",
         NONE,
         true,
         false,
         HERO,
         FOE,
         true,
         {"gop_assassinat>foe/64"},
         {}},
        {"a name no library holds", "dance", NONE, true, false, HERO, FOE, true, {}, {}},
        {"a purpose the stance lacks", "", pliLibESkillPurpose_ATTACK_BLIND, true, false, HERO, FOE, true, {}, {}},
        {"both flags", "strike", NONE, true, true, HERO, FOE, false, {}, {}},
        {"neither flag", "strike", NONE, false, false, HERO, FOE, false, {}, {}},
        {"both a name and a purpose",
         "strike",
         pliLibESkillPurpose_ATTACK_DAMAGE,
         true,
         false,
         HERO,
         FOE,
         false,
         {},
         {}},
        {"neither a name nor a purpose", "", NONE, true, false, HERO, FOE, false, {}, {}},
        {"the subject is gone", "strike", NONE, true, false, NOBODY, FOE, false, {}, {}},
        {"the target is gone", "strike", NONE, false, true, HERO, NOBODY, false, {}, {}},
        {"a launcher without controller", "strike", NONE, false, true, HERO, STATUE, false, {}, {}},
    };
    // Number appended to the actor names, which keeps them distinct in the level: hero0 and foe0,
    // then hero1 and foe1.
    int32_t index = 0;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.label);
        // A fresh pair each time: nobody has queued anything yet.
        const std::string suffix = std::to_string(index++);
        pgmGAcCharacter* hero = fighter("hero" + suffix);
        pgmGAcCharacter* foe = fighter("foe" + suffix);
        m_roles = {{hero, "hero"}, {foe, "foe"}};
        gcoGameActor* statue = spawnCharacter("statue" + suffix); // no components
        // NOBODY falls through to null, which is how a missing subject or target reaches the
        // command.
        auto pick = [&](Who who) -> gcoGameActor* {
            return who == HERO ? hero : who == FOE ? foe : who == STATUE ? statue : nullptr;
        };
        auto* command = make<pliComAction_LaunchSkill>();
        command->skillName.assign(each.name);
        command->purpose.m_value = each.purpose;
        command->onSelf.m_value = each.onSelf;
        command->onTarget.m_value = each.onTarget;
        // The flags choose the launcher, and the other party becomes its target. With onTarget
        // set, subject hero and target foe, the foe launches and its queue reads "strike>hero/64".
        // With ATTACK_PUSH and onSelf, the hero's stance resolves the purpose to "shove".
        EXPECT_EQ(run(command, pliCommandContext(world, pick(each.subject), pick(each.target))), each.result);
        // Both queues are compared in every case, so a skill queued on the wrong party is caught
        // even when the result is right.
        EXPECT_EQ(queued(hero), each.heroQueues);
        EXPECT_EQ(queued(foe), each.foeQueues);
    }
}

// The subject is the cross object; the launcher is the object (onSelf) or the
// target (onTarget), exactly one, and the crossing skill carries the object's
// way of the command. Unlike LaunchSkill, a skill that is not launched fails
// the command.
TEST_F(SkillCommandsTest, LaunchCrossSkillHandsTheObjectsWayToTheCrossingSkill)
{
    // The second argument makes "cross_window" a skill of the crossing kind, which the cast to
    // pgmSkillCross further down depends on.
    loadSkills({{"strike", pliLibESkillPurpose_ATTACK_DAMAGE}, {"cross_window", pliLibESkillPurpose_NONE}},
               "cross_window");
    enum Who
    {
        NOBODY,
        HERO,
        WINDOW
    };
    // Only the hero's queue is listed, since the window has no skill controller to queue on. The
    // texts for IN and OUT are identical because queued() does not show the way; that is checked
    // separately on the skill itself.
    const struct
    {
        const char* label;
        const char* name;
        int32_t way;
        bool onSelf, onTarget;
        Who subject, target;
        bool result;
        SkillCommandsList heroQueues;
    } cases[] = {
        {"the target crosses in",
         "cross_window",
         pliLibECrossObjectWay_IN,
         false,
         true,
         WINDOW,
         HERO,
         true,
         {"cross_window>window/64"}},
        {"the target crosses out",
         "cross_window",
         pliLibECrossObjectWay_OUT,
         false,
         true,
         WINDOW,
         HERO,
         true,
         {"cross_window>window/64"}},
        {"the object has no skill controller",
         "cross_window",
         pliLibECrossObjectWay_IN,
         true,
         false,
         WINDOW,
         HERO,
         false,
         {}},
        {"a skill the library lacks", "jump", pliLibECrossObjectWay_IN, false, true, WINDOW, HERO, false, {}},
        {"no name", "", pliLibECrossObjectWay_IN, false, true, WINDOW, HERO, false, {}},
        {"the subject is no cross object",
         "cross_window",
         pliLibECrossObjectWay_IN,
         false,
         true,
         HERO,
         HERO,
         false,
         {}},
        {"both flags", "cross_window", pliLibECrossObjectWay_IN, true, true, WINDOW, HERO, false, {}},
        {"neither flag", "cross_window", pliLibECrossObjectWay_IN, false, false, WINDOW, HERO, false, {}},
        {"the target is gone", "cross_window", pliLibECrossObjectWay_IN, false, true, WINDOW, NOBODY, false, {}},
        {"the subject is gone", "cross_window", pliLibECrossObjectWay_IN, false, true, NOBODY, HERO, false, {}},
    };
    int32_t index = 0;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.label);
        const std::string suffix = std::to_string(index++);
        pgmGAcCharacter* hero = fighter("hero" + suffix);
        // The cast gives null if the spawned object is not a cross object, and the ASSERT then
        // ends the test before the window's ways are read.
        auto* window = gcoInstanceAs<pgmGAcCrossObject>(spawn("window" + suffix, "CrossObject"));
        ASSERT_NE(window, nullptr);
        m_roles = {{hero, "hero"}, {window, "window"}};
        // The return type is spelled out because the returns have different pointer types, from
        // which a lambda could not deduce one.
        auto pick = [&](Who who) -> gcoGameActor*
        {
            if (who == HERO)
                return hero;
            return who == WINDOW ? static_cast<gcoGameActor*>(window) : nullptr;
        };
        auto* command = make<pliComAction_LaunchCrossSkill>();
        command->skillName.assign(each.name);
        command->way.m_value = each.way;
        command->onSelf.m_value = each.onSelf;
        command->onTarget.m_value = each.onTarget;
        // In the cases that succeed, the window is the subject and the hero the target with
        // onTarget set. The hero launches and aims back at the window, giving
        // "cross_window>window/64".
        EXPECT_EQ(run(command, pliCommandContext(world, pick(each.subject), pick(each.target))), each.result);
        EXPECT_EQ(queued(hero), each.heroQueues);
        // The controller can be used without a check because fighter() adds one to every hero.
        // Cases that queue nothing get null here and skip the checks on the way.
        const pgmSkill* skill = pgmGCoSkillController::getFromActor(hero)->getQueuedSkill(0);
        if (!skill)
            continue;
        // The const_cast only serves the class cast; the skill is read and not changed.
        const pgmSkillCross* cross = gcoInstanceAs<pgmSkillCross>(const_cast<pgmSkill*>(skill));
        ASSERT_NE(cross, nullptr);
        // Addresses are compared, so the skill must refer to this window's own way for the given
        // direction; an equal copy would not pass.
        EXPECT_EQ(cross->getWay(), &window->getWay(each.way));
        // The same way must also be reachable from the launch context, which is where effects look
        // it up.
        EXPECT_EQ(pgmEffectContext::findCrossObjectWay(skill->getLaunchContext()), &window->getWay(each.way));
    }
}

// The assassin is the subject character, the victim the target character;
// the skill is the library's assassination skill, launched in the background.
TEST_F(SkillCommandsTest, AssassinateQueuesTheAssassinationSkillAtTheVictim)
{
    // The assassination skill has no purpose and is in no stance set, so the command has to find
    // it in the library. It is queued with flags 4, where the other launch commands queue with 64.
    loadSkills({{"strike", pliLibESkillPurpose_ATTACK_DAMAGE}, {"gop_assassinat", pliLibESkillPurpose_NONE}});
    enum Who
    {
        NOBODY,
        HERO,
        FOE,
        STATUE,
        NAMELESS,
        PROP
    };
    // Each failing case takes away one condition from the first row: one of the parties, its being
    // a character, the assassin's definition or its controller.
    const struct
    {
        const char* label;
        Who subject, target;
        bool result;
        SkillCommandsList heroQueues;
    } cases[] = {
        {"a character at a character", HERO, FOE, true, {"gop_assassinat>foe/4"}},
        {"the assassin is gone", NOBODY, FOE, false, {}},
        {"the victim is gone", HERO, NOBODY, false, {}},
        {"a victim that is no character", HERO, PROP, false, {}},
        {"an assassin that is no character", PROP, HERO, false, {}},
        {"an assassin without definition", NAMELESS, FOE, false, {}},
        {"an assassin without controller", STATUE, FOE, false, {}},
    };
    int32_t index = 0;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.label);
        const std::string suffix = std::to_string(index++);
        pgmGAcCharacter* hero = fighter("hero" + suffix);
        pgmGAcCharacter* foe = fighter("foe" + suffix);
        m_roles = {{hero, "hero"}, {foe, "foe"}};
        // The statue has a definition but no controller, and the nameless character below has a
        // controller but no definition, so each of them lacks just one thing the assassin needs.
        pgmGAcCharacter* statue = spawnCharacter("statue" + suffix); // no components
        statue->setCharacterElement(m_element);
        pgmGAcCharacter* nameless = spawnCharacter("nameless" + suffix);
        addComponents(nameless, {"PlaySkillController"});
        gcoGameActor* prop = spawn("prop" + suffix, "DialogPlayer"); // an actor, no character
        // The explicit return type lets the characters, the plain actor and null all leave as
        // gcoGameActor*.
        auto pick = [&](Who who) -> gcoGameActor*
        {
            switch (who)
            {
            case HERO:
                return hero;
            case FOE:
                return foe;
            case STATUE:
                return statue;
            case NAMELESS:
                return nameless;
            case PROP:
                return prop;
            default:
                return nullptr;
            }
        };
        // No field is set here; both parties come from the context alone.
        auto* command = make<pliComAction_Assassinate>();
        EXPECT_EQ(run(command, pliCommandContext(world, pick(each.subject), pick(each.target))), each.result);
        EXPECT_EQ(queued(hero), each.heroQueues);
        // The nameless assassin does have a controller, so this shows that nothing was queued
        // there before the command failed. The statue has none to look at.
        EXPECT_EQ(queued(nameless), SkillCommandsList{});
    }
}

// Without the assassination skill in the library nothing is launched.
TEST_F(SkillCommandsTest, AssassinateNeedsTheLibrarysAssassinationSkill)
{
    // Both fighters are complete and would succeed as in the first case above, so the failure can
    // only come from the missing library row.
    loadSkills({{"strike", pliLibESkillPurpose_ATTACK_DAMAGE}});
    pgmGAcCharacter* hero = fighter("hero");
    pgmGAcCharacter* foe = fighter("foe");
    EXPECT_FALSE(run(make<pliComAction_Assassinate>(), pliCommandContext(world, hero, foe)));
    // The command has to fail without leaving anything in the assassin's queue.
    EXPECT_EQ(queued(hero), SkillCommandsList{});
}
} // namespace
