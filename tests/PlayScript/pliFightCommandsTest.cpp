// Scripts and the fight: the command that brings actors into the running
// fight, and the targeted conditions asking whether a character can fight,
// how far it is engaged and on which team it offers a fight.
#include "PlayScript/ScriptWorldFixture.h"
#include "support/FightOffer.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddToFight.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_CanFight.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_FightingType.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFightMember.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// The cast covers the roles the fight code tells apart: hero and mira form the player's party, orc
// and goblin offer a fight on faction 1, and the villager offers none. The goblin can also be
// reached indirectly, through the spawn point "camp" and the squad "band".
class FightCommandsTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        // The manager is created and installed before the characters, so it is in place when they
        // make their offers.
        fights = static_cast<pgmFightManager*>(pgmFightManager::create());
        ASSERT_NE(fights, nullptr);
        pgmFightManager::setInstance(fights);
        hero = fighter("hero", "PlayPlayer", -1);
        // The second player character is no player-type character: it
        // fights through the fight it offers.
        mira = fighter("mira", "PlayPlayer", 0);
        orc = fighter("orc", "PlayCharacter", 1);
        goblin = fighter("goblin", "PlayCharacter", 1);
        villager = fighter("villager", "PlayCharacter", -1);
        // The order of adding gives the party its indices: hero is 0 and mira 1, so index 0 below
        // makes hero the controlled character.
        ASSERT_TRUE(gameState->addPlayerCharacter(hero));
        ASSERT_TRUE(gameState->addPlayerCharacter(mira));
        gameState->setControlledIndex(0);
        // The goblin stands for its spawn point, the spawn for its squad.
        camp = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn("camp", "SpawnCharacter"));
        squad = gcoInstanceAs<pgmGAcSquad>(spawn("band", "PlaySquad"));
        ASSERT_TRUE(camp && squad);
        // This link and the next form the chain the squad case follows: "band" lists the spawn
        // name "camp", and camp holds the goblin.
        camp->setSpawnedCharacter(goblin);
        ASSERT_TRUE(squad->addSpawnName("camp"));
    }
    // The commands and conditions go first, then the fight manager, and the base fixture last,
    // since its world holds the characters the manager was dealing with.
    void TearDown() override
    {
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        pgmFightManager::destroyInstance();
        ScriptWorldTest::TearDown();
    }
    // Creates a library element from T's own metadata, which is what makes the static_cast to T
    // valid. TearDown destroys the element through m_made, so a test must not destroy it itself.
    template <typename T> T* make()
    {
        auto* element = static_cast<T*>(gliLibInstanciableElt::create(T::getStaticMetadata()));
        EXPECT_NE(element, nullptr);
        m_made.push_back(element);
        return element;
    }
    // A living, switched-on character; a faction of 0 or more offers a fight.
    pgmGAcCharacter* fighter(const char* name, const char* className, int32_t faction)
    {
        // The steps build on each other: the components are added before getCharacterState is
        // used, and the definition is set before the character is enabled and makes its offer.
        pgmGAcCharacter* made = pgmGAcCharacter::fromActor(spawn(name, className));
        EXPECT_NE(made, nullptr);
        addComponents(made, {"CharacterState", "InteractionController"});
        auto* element = m_builder.create<pliCharacter>();
        // The definition type follows the class name: PlayPlayer gives PLAYER, any other class
        // NONE.
        element->type =
            std::string(className) == "PlayPlayer" ? pliLibECharacterType_PLAYER : pliLibECharacterType_NONE;
        made->setCharacterElement(element);
        pgmCharacterState* state = made->getCharacterState();
        // God mode is switched off, so life counts as for a character that may die. The maximum is
        // set before the life, which leaves 40 of 40.
        state->setGodModeAllowed(false);
        state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 40.0f);
        state->setLife(40.0f);
        made->setEnabled(true);
        // A faction of -1, as for hero and villager, stands for no offer.
        ZendelTest::offerFight(made, faction);
        return made;
    }

    pgmFightManager* fights = nullptr;
    pgmGAcCharacter* hero = nullptr;
    pgmGAcCharacter* mira = nullptr;
    pgmGAcCharacter* orc = nullptr;
    pgmGAcCharacter* goblin = nullptr;
    pgmGAcCharacter* villager = nullptr;
    pgmGAcSpawnCharacter* camp = nullptr;
    pgmGAcSquad* squad = nullptr;
    // Elements handed out by make, owned here until TearDown.
    std::vector<gliLibInstanciableElt*> m_made;
};

// Runs one command over every way to choose an actor and checks all five characters after each
// run, so a wrongly engaged bystander fails the test just as a missing engagement does.
TEST_F(FightCommandsTest, AddToFightEngagesWhomTheChosenActorStandsFor)
{
    auto* command = make<pliComAction_AddToFight>();
    struct Case
    {
        const char* label;
        bool onSelf, onTarget;
        const char* name;
        gcoGameLevelObject* subject;
        gcoGameActor* target;
        // Tells whether the command found somebody to act on, not whether anyone joined: the
        // villager is found and gives true, yet the fight manager refuses him and nobody is
        // engaged.
        bool result;
        std::vector<gcoGameActor*> engaged;
    };
    // The choice goes from onSelf to onTarget to the name. With both flags set, subject orc and
    // target hero, only orc is engaged. A flag whose actor is null gives false. In the last row
    // hero alone is chosen, but mira joins as a member of the party.
    const Case cases[] = {
        {"self", true, false, "", orc, hero, true, {orc}},
        {"self wins over target", true, true, "", orc, hero, true, {orc}},
        {"self without subject", true, false, "", nullptr, hero, false, {}},
        {"target", false, true, "", hero, orc, true, {orc}},
        {"target without target", false, true, "", hero, nullptr, false, {}},
        {"named", false, false, "orc", nullptr, hero, true, {orc}},
        {"no name", false, false, "", orc, hero, false, {}},
        {"unknown name", false, false, "troll", orc, hero, false, {}},
        {"refused by the fight manager", true, false, "", villager, hero, true, {}},
        {"a spawn point's character", false, false, "camp", nullptr, hero, true, {goblin}},
        {"a squad's members", false, false, "band", nullptr, hero, true, {goblin}},
        {"a player and the party", true, false, "", hero, orc, true, {hero, mira}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // One manager serves all cases, so the engagements of the previous row are cleared first;
        // otherwise an orc engaged in one row would show up in the next.
        fights->clearFight();
        command->onSelf = c.onSelf;
        command->onTarget = c.onTarget;
        command->actorName.assign(c.name);
        EXPECT_EQ(pliComAction_AddToFight::execute(command, pliCommandContext(world, c.subject, c.target)), c.result);
        // The casts give the braced list one element type, which it needs to be deduced.
        for (gcoGameActor* actor :
             {static_cast<gcoGameActor*>(hero), static_cast<gcoGameActor*>(mira), static_cast<gcoGameActor*>(orc),
              static_cast<gcoGameActor*>(goblin), static_cast<gcoGameActor*>(villager)})
        {
            // True when the actor is among the row's engaged ones. For the squad row that is the
            // goblin alone, and the other four must not read ENGAGING.
            bool expected = false;
            for (gcoGameActor* engaged : c.engaged)
                expected = expected || engaged == actor;
            EXPECT_EQ(fights->getEngagement(actor) == pgmFightEngagement_ENGAGING, expected)
                << actor->getLabel().c_str();
        }
    }
    // The name text is released while the command still exists; TearDown destroys the command
    // afterwards.
    command->actorName.release();
}

TEST_F(FightCommandsTest, FightConditionsReadTheFightRecordAndTheOffer)
{
    auto* type = make<pliCommandCondition_Targeted_FightingType>();
    auto* can = make<pliCommandCondition_Targeted_CanFight>();
    auto* member = make<pliCommandCondition_Targeted_IsFightMember>();
    // All three conditions are pointed at the context's subject, because the contexts below pass
    // no target.
    for (pliCommandCondition_Targeted* condition :
         {static_cast<pliCommandCondition_Targeted*>(type), static_cast<pliCommandCondition_Targeted*>(can),
          static_cast<pliCommandCondition_Targeted*>(member)})
        condition->onSelf = true;
    // After these two calls the records differ: orc reads ENGAGING and goblin FIGHTING. The
    // villager takes no part and has no record.
    fights->areOpponents(orc, hero);
    fights->engage(goblin, hero);
    struct Case
    {
        pliCommandCondition* condition;
        // Its meaning depends on the row's condition: a fighting type for type, a flag for
        // checkConditions for can, and a team for member.
        int32_t value;
        gcoGameActor* subject;
        bool expected;
    };
    // A subject that is no character fails whatever is asked: camp does not even match NONE, while
    // the villager, a character without record, does. For can, hero shows that being accepted by
    // the manager is not enough without an offer of his own.
    const Case cases[] = {
        {type, pliLibEFightingType_ENGAGING, orc, true},
        {type, pliLibEFightingType_FIGHTING, goblin, true},
        {type, pliLibEFightingType_NONE, villager, true}, // no fight record
        {type, pliLibEFightingType_FIGHTING, orc, false}, //
        {type, pliLibEFightingType_NONE, camp, false},    // not a character
        {can, 1, orc, true},
        {can, 0, orc, true},
        {can, 1, hero, false},     // accepted, but offers no fight
        {can, 1, villager, false}, // neither
        {can, 1, camp, false},     // not a character
        {member, pliELibFightingTeam_ENEMY, orc, true},
        {member, pliELibFightingTeam_ALLY, orc, false},
        {member, pliELibFightingTeam_ALLY, hero, false}, // a party member offers no fight
        {member, pliELibFightingTeam_ENEMY, camp, false},
    };
    for (const Case& c : cases)
    {
        // All three conditions take the value, but only the row's own one is checked, so the
        // settings of the other two do not matter.
        type->value.m_value = c.value;
        can->checkConditions = c.value != 0;
        member->team.m_value = c.value;
        EXPECT_EQ(pliCommandCondition::check(c.condition, pliConditionContext(world, c.subject, nullptr), nullptr),
                  c.expected)
            << c.subject->getClassName() << " " << c.value;
    }
    // Without the fight manager nobody can fight, records read NONE and the
    // offer still tells the team.
    host.setValid(false);
    const pliConditionContext onOrc(world, orc, nullptr);
    EXPECT_FALSE(pliCommandCondition::check(can, onOrc, nullptr));
    // Orc read ENGAGING in the table. That NONE matches now shows the record is reached through
    // the manager, whereas the team below is still read from the orc's offer.
    type->value.m_value = pliLibEFightingType_NONE;
    EXPECT_TRUE(pliCommandCondition::check(type, onOrc, nullptr));
    member->team.m_value = pliELibFightingTeam_ENEMY;
    EXPECT_TRUE(pliCommandCondition::check(member, onOrc, nullptr));
    // The host is made valid again before TearDown, which still has the fight manager to destroy.
    host.setValid(true);
}
} // namespace
