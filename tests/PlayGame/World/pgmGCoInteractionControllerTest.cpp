// The interaction controller: interactions taken from a character's
// definition, copied from another actor, removed; the fight offer that the
// character refreshes; availability kept by the condition lists (and read by
// the hasAvailableInteraction condition); running an interaction.
#include "PlayGame/GameStateFixture.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_hasAvailableInteraction.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Alive.h"
#include "Interfaces/zdiSceneService.h"
#include "hostArchive.h"
#include "hostLibrarySource.h"
#include "hostScene.h"

#include <functional>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// "guard" offers a talk while it is furtive (running the event TALKED) and
// a fight; "villager" offers only the talk; "nobody" offers nothing;
// "duelist" offers a fight as an enemy while it is furtive, else as an ally;
// "herald" offers a confirmed talk at a marker before its face, and a fight.
constexpr const char* kInteractionActorsSource = R"({
  "library": "library_gameactor.zli",
  "gliGameActorLibrary": {
    "gameActors": {
      "guard": {
        "$type": "pliCharacter",
        "interactions": [
          {
            "publicName": "#GUI_INT_SPEAK_TO", "interactionType": "GENERAL_NEAR", "interactionSlot": "INTERACTION_UP",
            "conditionSet": { "conditions": [{ "$type": "pliCommandCondition_Targeted_Furtive", "onSelf": true }] },
            "actionSet": { "actions": [{ "$type": "LaunchEvent", "eventTag": "TALKED" }] },
            "markers": [{ "type": 0, "node": "ROOT" }, { "type": 0, "node": "head" }, { "type": 1, "node": "hand" }]
          },
          { "publicName": "#GUI_INT_MURDER", "interactionType": "FIGHT", "validationType": "AUTO", "fightTeam": "NEUTRAL" }
        ]
      },
      "villager": {
        "$type": "pliCharacter",
        "interactions": [
          {
            "publicName": "#GUI_INT_SPEAK_TO",
            "conditionSet": { "conditions": [{ "$type": "pliCommandCondition_Targeted_Furtive", "onSelf": true }] }
          }
        ]
      },
      "nobody": { "$type": "pliCharacter" },
      "casket": {
        "$type": "pliCharacter",
        "interactions": [
          { "publicName": "#INTERACT_LOOT", "markers": [{ "type": 0, "node": "lid", "translation": [0.0, 0.0, 30.0] }] }
        ]
      },
      "herald": {
        "$type": "pliCharacter",
        "interactions": [
          {
            "publicName": "#GUI_INT_SPEAK_TO", "interactionType": "GENERAL_NEAR", "validationType": "NEED_CONFIRMATION",
            "markers": [{ "type": 0, "node": "ROOT", "translation": [0.0, 80.0, 120.0] }]
          },
          { "publicName": "#GUI_INT_MURDER", "interactionType": "FIGHT", "validationType": "AUTO" }
        ]
      },
      "duelist": {
        "$type": "pliCharacter",
        "interactions": [
          {
            "publicName": "#GUI_INT_DUEL", "interactionType": "FIGHT", "fightTeam": "ENEMY",
            "conditionSet": { "conditions": [{ "$type": "pliCommandCondition_Targeted_Furtive", "onSelf": true }] }
          },
          { "publicName": "#GUI_INT_SPAR", "interactionType": "FIGHT", "fightTeam": "ALLY" }
        ]
      }
    }
  }
})";

// Test bed for the interaction controller. SetUp loads the character definitions above into the
// library, so a test can ask for a character by its tag and get one whose interactions are already
// built. The helpers turn a controller's state into plain strings, so that one comparison checks
// count, order and content together.
class InteractionControllerTest : public ZendelTest::GameStateTest
{
protected:
    // The base fixture must run first, because m_manager is used here to take the library. The
    // JSON text is compiled to a library image and the image is loaded. A failing ASSERT ends
    // SetUp, and GoogleTest then skips the test body instead of running it without definitions.
    void SetUp() override
    {
        GameStateTest::SetUp();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(kInteractionActorsSource, "library_gameactor.json", file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    }

    // Makes a character ready for play in the order the game code needs: the tag is set before
    // initComponents, which builds the interactions from the definition with that tag, and the
    // actor is switched on last. Checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value; a spawn that yields no character gives null.
    pgmGAcCharacter* character(const std::string& name, const char* tag)
    {
        auto* actor = pgmGAcCharacter::fromActor(spawn(*level, name, "PlayCharacter"));
        EXPECT_NE(actor, nullptr);
        if (!actor)
            return nullptr;
        EXPECT_TRUE(actor->setCharacterTag(tag));
        actor->initComponents();
        actor->setEnabled(true);
        EXPECT_NE(actor->getInteractionController(), nullptr);
        return actor;
    }

    // Hands the level event straight to the actor rather than through the host, so its effect is
    // visible as soon as the call returns. Tests use it to bring the active flag up to date with
    // the interactions the actor holds at that moment.
    static void refresh(pgmGAcCharacter* actor)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::LEVEL;
        event.code = 6;
        actor->onGameEvent(&event);
    }

    // The kinds of the own conditions, by class name, empty slots as "".
    static std::vector<std::string> conditionKinds(const pgmInteraction* interaction)
    {
        std::vector<std::string> kinds;
        for (int32_t i = 0; i < interaction->getConditions().getOwnCount(); ++i)
        {
            const pliCommandCondition* condition = interaction->getConditions().getOwnCondition(i);
            kinds.emplace_back(condition ? condition->getMetadata()->getName() : "");
        }
        // Trailing empty slots are cut so that the result does not depend on how many slots a list
        // has, while a gap in the middle stays visible. Slots of Alive, empty, OnFight, empty
        // would give three entries with "" as the second; a list with nothing set gives an empty
        // vector.
        while (!kinds.empty() && kinds.back().empty())
            kinds.pop_back();
        return kinds;
    }

    // Returns the localisation keys in list order. They are copied into strings, so a result stays
    // usable after the interactions it came from are removed.
    static std::vector<std::string> keysOf(const pgmGCoInteractionController* controller)
    {
        std::vector<std::string> keys;
        for (int32_t i = 0; i < controller->getInteractionCount(); ++i)
            keys.emplace_back(controller->getInteraction(i)->getLocKey());
        return keys;
    }
};

// Follows the guard's definition field by field into the built interactions, then checks the
// active flag for three kinds of character, and last swaps the definition on a living controller.
TEST_F(InteractionControllerTest, TheDefinitionsInteractionsAreBuiltAndTheFightOfferRefreshed)
{
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(guard);
    ASSERT_EQ(controller, guard->getInteractionController());
    ASSERT_EQ(keysOf(controller), (std::vector<std::string>{"#GUI_INT_SPEAK_TO", "#GUI_INT_MURDER"}));
    const pgmInteraction* talk = controller->getInteraction(0);
    const pgmInteraction* fight = controller->getInteraction(1);
    EXPECT_EQ(talk->getOwner(), guard);
    EXPECT_EQ(talk->getInteractionType(), pliLibEInteractionType_GENERAL_NEAR);
    // The guard's talk names no validation type in the JSON, so this is the default. The fight
    // below names AUTO and shows that a given value wins over it.
    EXPECT_EQ(talk->getValidationType(), pliLibEInteractValidationType_NEED_CONFIRMATION);
    EXPECT_EQ(talk->getInteractionSlot(), pliLibEInteractionSlot_INTERACTION_UP);
    // Conditions and commands that come from the definition are counted as external. The own
    // slots, which the presets fill, are a separate set read through getOwnCondition and
    // getOwnAction.
    EXPECT_EQ(talk->getConditions().getExternalCount(), 1);
    EXPECT_EQ(talk->getActions().getExternalCount(), 1);
    // One marker per type: the second INTERACTION marker is not taken.
    EXPECT_EQ(talk->getMarkerCount(), 2);
    // The definition lists markers of type 0, 0 and 1. The first of type 0 is kept, so ROOT stays
    // and head is dropped; with the hand marker that makes the two counted above.
    EXPECT_STREQ(talk->findMarker(pliLibEInteractionMarkerType_INTERACTION)->node.c_str(), "ROOT");
    EXPECT_EQ(talk->findMarker(pliLibEInteractionMarkerType_CROSS_END), nullptr);
    EXPECT_EQ(fight->getValidationType(), pliLibEInteractValidationType_AUTO);
    EXPECT_EQ(fight->getFightTeam(), pliLibEFightingTeam_NEUTRAL);
    // The argument says whether conditions are tested. The talk at index 0 is passed over because
    // of its type, so the answer is index 1 both ways.
    EXPECT_EQ(controller->findFightInteraction(false), fight);
    EXPECT_EQ(controller->findFightInteraction(true), fight) << "no conditions hold";
    // The list holds two interactions, so index 2 is one past the end. An index outside the list,
    // on either side, gives null and is no error, which callers may rely on.
    EXPECT_EQ(controller->getInteraction(2), nullptr);
    EXPECT_EQ(controller->getInteraction(-1), nullptr);

    // The flag starts set; a refresh sets it to whether a FIGHT is offered.
    const struct
    {
        const char* tag;
        bool offersFight;
    } rows[] = {{"guard", true}, {"villager", false}, {"nobody", false}};
    for (const auto& row : rows)
    {
        // Each row spawns a new character, because the starting state of the flag can be seen only
        // on one that has not been refreshed yet.
        pgmGAcCharacter* actor = character(std::string("Other_") + row.tag, row.tag);
        EXPECT_TRUE(pgmGCoInteractionController::getActiveFlag(actor)) << row.tag;
        refresh(actor);
        EXPECT_EQ(pgmGCoInteractionController::getActiveFlag(actor), row.offersFight) << row.tag;
    }
    // Both static lookups accept a null actor: the flag reads false and there is no controller.
    EXPECT_FALSE(pgmGCoInteractionController::getActiveFlag(nullptr));
    EXPECT_EQ(pgmGCoInteractionController::fromActor(nullptr), nullptr);

    // A new definition replaces the interactions.
    guard->setCharacterTag("villager");
    // Setting the tag is followed by reapplying the element, which rebuilds the list inside the
    // same controller object. The controller pointer therefore stays in use, while talk and fight,
    // taken from the old list, are not touched after this.
    guard->reapplyCharacterElement();
    EXPECT_EQ(keysOf(controller), (std::vector<std::string>{"#GUI_INT_SPEAK_TO"}));
    EXPECT_EQ(controller->findFightInteraction(false), nullptr);
}

// A spawned character also offers what its spawn point and the spawn point's
// squad offer, after its own interactions.
TEST_F(InteractionControllerTest, ASpawnedCharacterTakesTheInteractionsOfItsSpawnPointAndSquad)
{
    // The three actors are tied together by name: the villager names the spawn point and the spawn
    // point names the squad. Both names must match those given to spawn here.
    auto* spawnPoint = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn(*level, "Spawn01", "SpawnCharacter"));
    gcoGameActor* squad = spawn(*level, "Squad01", "PlaySquad");
    ASSERT_NE(spawnPoint, nullptr);
    ASSERT_NE(squad, nullptr);
    ASSERT_TRUE(spawnPoint->setSquadName("Squad01"));
    const struct
    {
        gcoGameActor* actor;
        int32_t preset;
    } offers[] = {{spawnPoint, pgmInteraction::PRESET_FIGHT}, {squad, pgmInteraction::PRESET_EXIT}};
    for (const auto& offer : offers)
    {
        // Spawn point and squad get their controllers and one preset interaction each before the
        // villager is initialised, since the villager takes over what it finds when its components
        // are set up.
        auto* controller = gcoInstanceAs<pgmGCoInteractionController>(
            offer.actor->getOrCreateComponent("InteractionController", true, false));
        ASSERT_NE(controller, nullptr);
        // addInteraction returns the index of the new entry, which getInteraction turns into a
        // pointer.
        controller->getInteraction(controller->addInteraction())->applyPreset(offer.preset);
        EXPECT_EQ(pgmGCoInteractionController::fromActor(offer.actor), controller);
    }

    auto* villager = pgmGAcCharacter::fromActor(spawn(*level, "Villager", "PlayCharacter"));
    ASSERT_NE(villager, nullptr);
    // Spawn name and tag are both set before initComponents, which gathers the interactions. The
    // villager is not switched on here, so the list does not depend on the actor being enabled.
    ASSERT_TRUE(villager->setSpawnName("Spawn01"));
    ASSERT_TRUE(villager->setCharacterTag("villager"));
    villager->initComponents();
    const pgmGCoInteractionController* controller = villager->getInteractionController();
    ASSERT_NE(controller, nullptr);
    // One from the villager's definition, one from the spawn point and one from the squad make
    // three, in that order.
    ASSERT_EQ(controller->getInteractionCount(), 3);
    EXPECT_STREQ(controller->getInteraction(0)->getLocKey(), "#GUI_INT_SPEAK_TO");
    EXPECT_EQ(controller->getInteraction(1)->getInteractionType(), pliLibEInteractionType_FIGHT);
    EXPECT_EQ(controller->getInteraction(2)->getInteractionType(), pliLibEInteractionType_EXIT);
    // The offer was copied and belongs to the villager, not to the spawn point it came from.
    EXPECT_EQ(controller->getInteraction(1)->getOwner(), villager);
    refresh(villager);
    // The villager's definition alone leaves the flag false after a refresh, as the first test
    // shows, so the flag can be true here only because of the fight taken over.
    EXPECT_TRUE(pgmGCoInteractionController::getActiveFlag(villager)) << "the spawn point's fight";
}

// Copying and removing are checked on one list, whose positions shift as it goes: three entries
// after copying, two after a removal, none after clearing.
TEST_F(InteractionControllerTest, CopiesComeFromAnotherActorAndRemovalsCloseTheGap)
{
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmGAcCharacter* villager = character("Villager", "villager");
    pgmGCoInteractionController* controller = villager->getInteractionController();
    controller->addInteractionsOfActor(guard);
    controller->addInteractionsOfActor(villager); // itself: nothing
    controller->addInteractionsOfActor(nullptr);
    // The villager's own talk stays first and the guard's two follow in their order, 1 + 2 = 3.
    // Naming itself or a null actor as the source adds nothing, otherwise the count would be
    // higher.
    ASSERT_EQ(keysOf(controller),
              (std::vector<std::string>{"#GUI_INT_SPEAK_TO", "#GUI_INT_SPEAK_TO", "#GUI_INT_MURDER"}));
    const pgmInteraction* copy = controller->getInteraction(1);
    // A copy gets the receiving actor as owner but keeps the slot, commands and conditions of its
    // source. The guard's talk has two markers, and the copy has none.
    EXPECT_EQ(copy->getOwner(), villager);
    EXPECT_EQ(copy->getInteractionSlot(), pliLibEInteractionSlot_INTERACTION_UP);
    EXPECT_EQ(copy->getActions().getExternalCount(), 1);
    EXPECT_EQ(copy->getConditions().getExternalCount(), 1);
    EXPECT_EQ(copy->getMarkerCount(), 0) << "markers stay with the source";

    const pgmInteraction* fight = controller->getInteraction(2);
    // Removing index 0 leaves two entries, so the next index, 2, is already outside the list and
    // is ignored like -1. Had the first removal left a hole, the second would have taken the
    // fight.
    controller->removeInteraction(0);
    controller->removeInteraction(2);
    controller->removeInteraction(-1);
    ASSERT_EQ(controller->getInteractionCount(), 2);
    // Comparing pointers shows that removal shifts the places and leaves the interaction objects
    // where they are, so a pointer to a remaining interaction stays valid.
    EXPECT_EQ(controller->getInteraction(0), copy);
    EXPECT_EQ(controller->getInteraction(1), fight);
    controller->clearInteractions();
    EXPECT_EQ(controller->getInteractionCount(), 0);
    // Clearing must also drop the answer to the fight lookup, or it would still point to an
    // interaction that is no longer in the list.
    EXPECT_EQ(controller->findFightInteraction(false), nullptr);
}

// Availability follows the conditions and is kept: a gameplay event re-
// evaluates every list, and the condition reads what the lists kept.
TEST_F(InteractionControllerTest, AvailabilityIsKeptByTheConditionsAndRunningTellsTheOwner)
{
    pgmGAcCharacter* villager = character("Villager", "villager");
    pgmGAcCharacter* nobody = character("Nobody", "nobody");
    pgmInteraction* talk = villager->getInteractionController()->getInteraction(0);
    ASSERT_NE(talk, nullptr);

    // One condition object serves all the checks below. With onSelf set it looks at the actor in
    // the context, so the lambda changes only the context.
    auto* condition = m_builder.create<pliCommandCondition_Targeted_hasAvailableInteraction>();
    condition->onSelf = true;
    auto offered = [&](gcoGameActor* actor)
    { return pliCommandCondition::check(condition, pliConditionContext(nullptr, actor, nullptr), nullptr); };
    // A gameplay event is used here, unlike the level event in refresh. The lists react to it by
    // evaluating their conditions again.
    gcoGameEvent gameplay;
    gameplay.kind = gcoGameEventKind::GAMEPLAY;
    gameplay.code = gcoGameplayEventCode::QUEST_STATE;

    EXPECT_FALSE(offered(villager)) << "never evaluated";
    // Being furtive is what the talk's condition asks for, but changing it evaluates nothing. The
    // kept result stays false until the event arrives.
    villager->setFurtive(true);
    EXPECT_FALSE(offered(villager)) << "nothing evaluated since";
    villager->onGameEvent(&gameplay);
    EXPECT_TRUE(offered(villager));
    villager->setFurtive(false);
    EXPECT_TRUE(offered(villager)) << "the kept result until the next evaluation";
    // isAvailable evaluates at once and stores what it finds. It has to come after the check
    // above, since it overwrites the kept true that the check reads; from here on the condition
    // reads false.
    EXPECT_FALSE(talk->isAvailable(nullptr));
    EXPECT_FALSE(offered(villager));
    // An actor without interactions, and no actor at all, count as offering nothing.
    EXPECT_FALSE(offered(nobody));
    EXPECT_FALSE(offered(nullptr));

    // Running posts the command's event and tells the owner, whose lists
    // re-evaluate.
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmInteraction* guardTalk = guard->getInteractionController()->getInteraction(0);
    guard->setFurtive(true);
    // The events already posted are counted first, so the checks concern only what running the
    // interaction adds.
    const size_t before = host.postedEvents().size();
    EXPECT_TRUE(guardTalk->execute(nullptr));
    ASSERT_EQ(host.postedEvents().size(), before + 1);
    EXPECT_EQ(host.postedEvents().back().code, gcoGameplayEventCode::GENERIC);
    // The event carries its tag as a pointer stored in a number, so it is cast back before the
    // text is compared.
    EXPECT_STREQ(reinterpret_cast<const char*>(host.postedEvents().back().param0), "TALKED");
    // Nothing had evaluated the guard's talk since it became furtive, so the true result comes
    // from the run itself.
    EXPECT_TRUE(guardTalk->getLastAvailability());

    // An interaction without owner runs nothing.
    pgmGCoInteractionController* other = nobody->getInteractionController();
    // The copy brings the guard's command along, so the interaction has something to run. The
    // missing owner is then what stops it: execute returns false and the event count does not
    // move.
    pgmInteraction* loose = other->getInteraction(other->addInteractionCopy(*guardTalk));
    ASSERT_NE(loose, nullptr);
    loose->setOwner(nullptr);
    EXPECT_FALSE(loose->execute(nullptr));
    EXPECT_EQ(host.postedEvents().size(), before + 1);
}

// Applies the presets one after another to the same interaction, so that what a preset leaves
// untouched from the one before shows as well as what it sets.
TEST_F(InteractionControllerTest, PresetsSetTheCommonInteractions)
{
    pgmGCoInteractionController* controller = character("Nobody", "nobody")->getInteractionController();
    pgmInteraction* interaction = controller->getInteraction(controller->addInteraction());
    ASSERT_NE(interaction, nullptr);
    // The state of an interaction added without a preset: no type, and ENEMY as its team. Later
    // tests choose other teams so that a stored value can be told from this default.
    EXPECT_EQ(interaction->getInteractionType(), pliLibEInteractionType_NONE);
    EXPECT_EQ(interaction->getFightTeam(), pliLibEFightingTeam_ENEMY);

    interaction->applyPreset(pgmInteraction::PRESET_TALK);
    EXPECT_EQ(interaction->getInteractionType(), pliLibEInteractionType_GENERAL_NEAR);
    EXPECT_EQ(interaction->getValidationType(), pliLibEInteractValidationType_NEED_CONFIRMATION);
    EXPECT_STREQ(interaction->getLocKey(), "#GUI_INT_SPEAK_TO");
    const auto* dialogue = interaction->getActions().getOwnAction(0);
    ASSERT_NE(dialogue, nullptr);
    // The kind is asserted before the static_cast below, which checks nothing at run time.
    ASSERT_TRUE(dialogue->isKindOf(pliComAction_LaunchDialog::getStaticMetadata()));
    EXPECT_STREQ(static_cast<const pliComAction_LaunchDialog*>(dialogue)->dialogName.get(), "Talk");
    EXPECT_EQ(conditionKinds(interaction),
              (std::vector<std::string>{"pliCommandCondition_OnFight", "pliCommandCondition_Targeted_Alive"}));
    // The first condition is negated and the second is not: the talk asks that there be no fight
    // and that the owner itself be alive.
    EXPECT_TRUE(bool(interaction->getConditions().getOwnCondition(0)->isFalse));
    const auto* alive =
        static_cast<const pliCommandCondition_Targeted_Alive*>(interaction->getConditions().getOwnCondition(1));
    EXPECT_TRUE(bool(alive->onSelf) && bool(alive->value) && !bool(alive->isFalse));

    interaction->applyPreset(pgmInteraction::PRESET_FIGHT);
    EXPECT_EQ(interaction->getInteractionType(), pliLibEInteractionType_FIGHT);
    EXPECT_EQ(interaction->getValidationType(), pliLibEInteractValidationType_AUTO);
    EXPECT_STREQ(interaction->getLocKey(), "#GUI_INT_MURDER");
    // The talk's dialogue sat in slot 0, so the fight preset has to empty the commands and not
    // merely leave them alone.
    EXPECT_EQ(interaction->getActions().getOwnAction(0), nullptr) << "no commands";
    interaction->applyPreset(pgmInteraction::PRESET_EXIT);
    EXPECT_EQ(interaction->getInteractionType(), pliLibEInteractionType_EXIT);
    // The exit preset changes the type and nothing else seen here, so the key of the fight preset
    // applied before it is still there.
    EXPECT_STREQ(interaction->getLocKey(), "#GUI_INT_MURDER") << "only the type";
    // This value must change nothing, so the type set by the exit preset has to remain.
    interaction->applyPreset(7);
    EXPECT_EQ(interaction->getInteractionType(), pliLibEInteractionType_EXIT);
}

// Design data round-trips, and older data is brought up to date as it is read.
TEST_F(InteractionControllerTest, DesignDataRoundTripsAndOlderDataIsMigrated)
{
    // Slot, raycast mode and team are set after the preset, because they are values of their own
    // that the round trip must carry. ALLY differs from the ENEMY a new interaction starts with,
    // so a team that was not stored would show.
    pgmGCoInteractionController* source = character("Source", "nobody")->getInteractionController();
    pgmInteraction* talk = source->getInteraction(source->addInteraction());
    talk->applyPreset(pgmInteraction::PRESET_TALK);
    talk->setInteractionSlot(pliLibEInteractionSlot_INTERACTION_INFO);
    talk->setRaycastMode(pliLibEInteractionRaycastMode_IF_MARKER);
    talk->setFightTeam(pliLibEFightingTeam_ALLY);
    source->getInteraction(source->addInteraction())->applyPreset(pgmInteraction::PRESET_FIGHT);

    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(source->serialize(archive));
    // The same archive is turned from writing to reading, so the copy reads exactly what the
    // source wrote.
    archive.startReading();
    pgmGCoInteractionController* copy = character("Copy", "nobody")->getInteractionController();
    ASSERT_TRUE(copy->serialize(archive));
    ASSERT_EQ(keysOf(copy), (std::vector<std::string>{"#GUI_INT_SPEAK_TO", "#GUI_INT_MURDER"}));
    const pgmInteraction* read = copy->getInteraction(0);
    EXPECT_EQ(read->getInteractionType(), pliLibEInteractionType_GENERAL_NEAR);
    EXPECT_EQ(read->getValidationType(), pliLibEInteractValidationType_NEED_CONFIRMATION);
    EXPECT_EQ(read->getInteractionSlot(), pliLibEInteractionSlot_INTERACTION_INFO);
    EXPECT_EQ(read->getRaycastMode(), pliLibEInteractionRaycastMode_IF_MARKER);
    EXPECT_EQ(read->getFightTeam(), pliLibEFightingTeam_ALLY);
    // The owner is not taken from the data: the interaction read belongs to the actor of the
    // controller that reads it, not to the one that wrote it.
    EXPECT_EQ(read->getOwner(), copy->getOwner());
    EXPECT_EQ(conditionKinds(read), conditionKinds(talk));
    EXPECT_EQ(copy->getInteraction(1)->getInteractionType(), pliLibEInteractionType_FIGHT);

    // Reading into a list that holds interactions appends to it; a count
    // that no list can hold is refused and adds nothing.
    archive.startReading();
    ASSERT_TRUE(copy->serialize(archive));
    // The same two interactions are read a second time into the list that already holds two, 2 + 2
    // = 4.
    EXPECT_EQ(copy->getInteractionCount(), 4);
    // One count is negative and the other is 2 to the power of 30. A new archive is written for
    // each, since the damage changes the stored data.
    for (int32_t damaged : {-1, 1 << 30})
    {
        ZendelHost::Archive bad;
        bad.startWriting();
        ASSERT_TRUE(source->serialize(bad));
        bad.setIntegers("interactionCount", damaged);
        bad.startReading();
        EXPECT_FALSE(copy->serialize(bad)) << damaged;
        // The count must be refused before anything is added, so a failed read leaves the four
        // interactions as they were.
        EXPECT_EQ(copy->getInteractionCount(), 4) << damaged;
    }

    // One interaction written as talk (dialogue, no conditions) or fight,
    // then read as an older version.
    const std::string onFight = "pliCommandCondition_OnFight", alive = "pliCommandCondition_Targeted_Alive";
    // Each row gives the version to pretend, what is stored, and what must be found after reading.
    // Rows 2 to 11 step through the versions at which the result changes, so a new migration step
    // needs a row on both sides of its limit.
    const struct
    {
        int32_t version;
        bool fight;
        // The same stored number can mean different modes: 3 reads as EXCEPT_SELF in the version 9
        // row and as IF_MARKER in the version 10 row. Version 8 with a stored 1 gives EXCEPT_SELF
        // too.
        int32_t storedRaycast;
        int32_t validation;
        // NEUTRAL is stored for every row. The talks keep it, while the version 2 fight comes back
        // as ENEMY.
        int32_t team;
        int32_t raycast;
        // The conditions found after reading, although none are stored. The version 4 talk gains
        // both, those of versions 8 to 10 gain only the alive test, and the version 11 talk is
        // left without.
        std::vector<std::string> conditions;
    } rows[] = {
        {2,
         true,
         3,
         pliLibEInteractValidationType_AUTO,
         pliLibEFightingTeam_ENEMY,
         pliLibEInteractionRaycastMode_EXCEPT_SELF,
         {}},
        {4,
         false,
         3,
         pliLibEInteractValidationType_NEED_CONFIRMATION,
         pliLibEFightingTeam_NEUTRAL,
         pliLibEInteractionRaycastMode_EXCEPT_SELF,
         {onFight, alive}},
        {8,
         false,
         1,
         pliLibEInteractValidationType_NEED_CONFIRMATION,
         pliLibEFightingTeam_NEUTRAL,
         pliLibEInteractionRaycastMode_EXCEPT_SELF,
         {alive}},
        {9,
         false,
         3,
         pliLibEInteractValidationType_NEED_CONFIRMATION,
         pliLibEFightingTeam_NEUTRAL,
         pliLibEInteractionRaycastMode_EXCEPT_SELF,
         {alive}},
        {10,
         false,
         3,
         pliLibEInteractValidationType_NEED_CONFIRMATION,
         pliLibEFightingTeam_NEUTRAL,
         pliLibEInteractionRaycastMode_IF_MARKER,
         {alive}},
        {11,
         false,
         3,
         pliLibEInteractValidationType_NEED_CONFIRMATION,
         pliLibEFightingTeam_NEUTRAL,
         pliLibEInteractionRaycastMode_IF_MARKER,
         {}},
    };
    // Gives each row's actor a name of its own, Old_0 to Old_5, independent of the version.
    int32_t made = 0;
    for (const auto& row : rows)
    {
        pgmGCoInteractionController* writer =
            character("Old_" + std::to_string(made++), "nobody")->getInteractionController();
        pgmInteraction* old = writer->getInteraction(writer->addInteraction());
        old->setInteractionType(row.fight ? pliLibEInteractionType_FIGHT : pliLibEInteractionType_GENERAL_NEAR);
        // Confirmation and NEUTRAL are stored on purpose where the fight row expects AUTO and
        // ENEMY, so that row passes only if reading changes them.
        old->setValidationType(pliLibEInteractValidationType_NEED_CONFIRMATION);
        old->setFightTeam(pliLibEFightingTeam_NEUTRAL);
        old->setRaycastMode(row.storedRaycast);
        old->setLocKey("#OLD");
        // The dialogue is there to be kept or lost: a talk must still have it after reading, the
        // old fight must not.
        old->getActions().setAction(0, pliComAction_LaunchDialog::getStaticMetadata());
        ZendelHost::Archive stored;
        stored.startWriting();
        ASSERT_TRUE(old->serialize(stored));
        // Made older: the section's version, the type and validation as numbers.
        stored.setIntegers("InteractionClassVersion", row.version);
        stored.setIntegers("interactionType", old->getInteractionType());
        stored.setIntegers("interactValidationType", pliLibEInteractValidationType_NEED_CONFIRMATION);
        stored.startReading();
        // Reads into a second interaction of the same controller, so the stored one stays
        // unchanged and no value can come from it by accident.
        pgmInteraction* loaded = writer->getInteraction(writer->addInteraction());
        ASSERT_TRUE(loaded->serialize(stored));
        EXPECT_EQ(loaded->getValidationType(), row.validation) << row.version;
        EXPECT_EQ(loaded->getFightTeam(), row.team) << row.version;
        EXPECT_EQ(loaded->getRaycastMode(), row.raycast) << row.version;
        EXPECT_EQ(conditionKinds(loaded), row.conditions) << row.version;
        // The old fight ends up as the fight preset would make it, with that preset's key, AUTO
        // validation and no command. The talks keep the key they were stored with.
        EXPECT_STREQ(loaded->getLocKey(), row.fight ? "#GUI_INT_MURDER" : "#OLD") << row.version;
        EXPECT_EQ(loaded->getActions().getOwnAction(0) != nullptr, !row.fight) << row.version;
    }
}

// Markers place the prompt; without one it stands above the owner.
TEST_F(InteractionControllerTest, MarkersPlaceThePromptAndDecideTheLineOfSight)
{
    // Uses two interactions of one actor to set the cases side by side: the talk has markers and
    // the fight has none.
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmGCoInteractionController* controller = guard->getInteractionController();
    pgmInteraction* talk = controller->getInteraction(0);
    pgmInteraction* fight = controller->getInteraction(1);

    guard->setPosition({100.0f, 200.0f, 10.0f});
    // The ROOT marker has no translation, so the prompt stands exactly at the actor's position. A
    // prompt worked out before the move would still be at the old place.
    const CommonCore::zdVec3 prompt = talk->getPromptPosition();
    EXPECT_FLOAT_EQ(prompt.x, 100.0f);
    EXPECT_FLOAT_EQ(prompt.y, 200.0f);
    EXPECT_FLOAT_EQ(prompt.z, 10.0f) << "the ROOT marker follows the actor";
    const CommonCore::zdVec3 anchor = guard->getPromptAnchor();
    const CommonCore::zdVec3 above = fight->getPromptPosition();
    EXPECT_FLOAT_EQ(above.x, anchor.x);
    EXPECT_FLOAT_EQ(above.z, anchor.z);
    // One marker that cannot be placed is enough for false, even though the talk's prompt works
    // through ROOT. The fight has no markers, so nothing can fail and it reads true.
    EXPECT_FALSE(talk->areMarkersResolvable()) << "the hand bone does not exist";
    EXPECT_TRUE(fight->areMarkersResolvable());

    const struct
    {
        pgmInteraction* interaction;
        int32_t mode;
        // NONE and the two general modes do not look at markers. IF_MARKER does, so the same mode
        // gives true for the talk and false for the fight.
        bool expected;
    } rows[] = {
        {talk, pliLibEInteractionRaycastMode_NONE, false},       {talk, pliLibEInteractionRaycastMode_ALL, true},
        {talk, pliLibEInteractionRaycastMode_EXCEPT_SELF, true}, {talk, pliLibEInteractionRaycastMode_IF_MARKER, true},
        {fight, pliLibEInteractionRaycastMode_IF_MARKER, false},
    };
    for (const auto& row : rows)
    {
        row.interaction->setRaycastMode(row.mode);
        EXPECT_EQ(row.interaction->needsRaycast(), row.expected) << row.mode;
    }

    // The debug marks stand at the prompt of every interaction but the fight.
    host.debugDraw().clear();
    // The marks are drawn although the call returns false, so the return value says nothing about
    // whether something was drawn.
    EXPECT_FALSE(controller->drawDebugDetails(nullptr, nullptr));
    const auto& shapes = host.debugDraw().shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(shapes[0].sphere);
    // The prompt is at z 10 and the sphere's centre at 50, which is 40 above it. The second shape
    // shares the prompt's x of 100. Both belong to the talk, as the fight draws none.
    EXPECT_FLOAT_EQ(shapes[0].center[2], 50.0f);
    EXPECT_FLOAT_EQ(shapes[1].center[0], 100.0f);
    EXPECT_FLOAT_EQ(shapes[1].size[2], 27.5f);
    EXPECT_EQ(shapes[1].layer, 5);

    // The reference holds a controller and an index, not a pointer to the interaction, so it is
    // looked up anew on each call. An index one past the end gives null, and a reference without a
    // controller has no owner.
    pgmInteractionRef ref{controller, 1};
    EXPECT_EQ(ref.getInteraction(), fight);
    EXPECT_EQ(ref.getOwner(), guard);
    ref.index = controller->getInteractionCount();
    EXPECT_EQ(ref.getInteraction(), nullptr);
    EXPECT_EQ((pgmInteractionRef{nullptr, 0}).getOwner(), nullptr);
}

// A marker on a node the owner's model lacks places nothing: the prompt
// stands where it would without a marker, and needs no line of sight for a
// marker.
TEST_F(InteractionControllerTest, AMarkerOnAMissingNodeLeavesThePromptAboveTheOwner)
{
    pgmGAcCharacter* casket = character("Casket", "casket");
    pgmInteraction* loot = casket->getInteractionController()->getInteraction(0);
    ASSERT_NE(loot, nullptr);
    // Two lookups are told apart here: findMarker gives what the definition says, findUsableMarker
    // only a marker whose node the model has. The lid exists in the first sense and not in the
    // second.
    ASSERT_NE(loot->findMarker(pliLibEInteractionMarkerType_INTERACTION), nullptr);
    EXPECT_EQ(loot->findUsableMarker(pliLibEInteractionMarkerType_INTERACTION), nullptr);

    // The casket is moved far from the origin so that a prompt left at zero would fail. The
    // marker's 30 upwards must not be added either, which is why z has to equal the anchor's
    // exactly.
    casket->setPosition({4300.0f, 1400.0f, 0.0f});
    const CommonCore::zdVec3 prompt = loot->getPromptPosition();
    const CommonCore::zdVec3 anchor = casket->getPromptAnchor();
    EXPECT_FLOAT_EQ(prompt.x, anchor.x);
    EXPECT_FLOAT_EQ(prompt.y, anchor.y);
    EXPECT_FLOAT_EQ(prompt.z, anchor.z);
    loot->setRaycastMode(pliLibEInteractionRaycastMode_IF_MARKER);
    // With a usable marker the same mode asks for a raycast, as the talk in the test before shows.
    // A marker without its node counts as none.
    EXPECT_FALSE(loot->needsRaycast());
}

// The editor adds and removes interactions through buttons that read false,
// reaches the first six, and edits one through its own table.
TEST_F(InteractionControllerTest, TheEditorAddsReachesAndRemovesInteractions)
{
    // The property functions take the base class, so the controller is kept under both types; the
    // two pointers name the same object.
    gcoGameObject* controller = character("Nobody", "nobody")->getInteractionController();
    auto* interactions = static_cast<pgmGCoInteractionController*>(controller);
    gcoPropertyInterface properties;
    // Finds the property by name in the class definition and reads the object it refers to.
    // Reading an unfilled place succeeds and gives null, so the call is expected to return true
    // even where the caller then expects nothing.
    auto reach = [&](const char* name)
    {
        gcoGameObject* reached = nullptr;
        EXPECT_TRUE(properties.getObjectReference(
            &reached, controller,
            gcoGameObjectDefinition::findProperty(&pgmGCoInteractionController::s_classDefinition, name), 0));
        return reached;
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(properties.setBool(controller, "INTERACTIONS\\AddInteraction", true));
    // Writing true performs the action, and nothing is stored that could be read back. That lets
    // the same button work three times in a row without being reset.
    EXPECT_FALSE(properties.getBool(controller, "INTERACTIONS\\AddInteraction"));
    ASSERT_EQ(interactions->getInteractionCount(), 3);
    const pgmInteraction* second = interactions->getInteraction(1);
    // Property names count from 1 and the list from 0, so Interaction2 is index 1.
    EXPECT_EQ(reach("INTERACTIONS\\Interaction2"), second);
    EXPECT_NE(reach("INTERACTIONS\\Interaction3"), nullptr);

    ASSERT_TRUE(properties.setBool(controller, "INTERACTIONS\\RemoveInteraction1", true));
    EXPECT_FALSE(properties.getBool(controller, "INTERACTIONS\\RemoveInteraction1"));
    // Removing the first moves the second into its place and leaves the third name empty. A
    // pointer remembered by the number in the name would now mean another interaction.
    EXPECT_EQ(reach("INTERACTIONS\\Interaction1"), second);
    EXPECT_EQ(reach("INTERACTIONS\\Interaction3"), nullptr);
    // With two interactions left there is no sixth. The write is still accepted, and the count
    // stays at 2.
    EXPECT_TRUE(properties.setBool(controller, "INTERACTIONS\\RemoveInteraction6", true));
    EXPECT_EQ(interactions->getInteractionCount(), 2);

    // After the removal, index 0 is the interaction that was second before.
    gcoGameObject* interaction = interactions->getInteraction(0);
    ASSERT_TRUE(properties.setEnum(interaction, "INTERAC\\InteractionPreset", pgmInteraction::PRESET_FIGHT));
    EXPECT_EQ(interactions->getInteraction(0)->getInteractionType(), pliLibEInteractionType_FIGHT);
    int32_t preset = -1;
    ASSERT_TRUE(properties.getEnum(interaction, "INTERAC\\InteractionPreset", &preset));
    EXPECT_EQ(preset, pgmInteraction::PRESET_NONE) << "a preset is applied, not kept";
    ASSERT_TRUE(properties.setEnum(interaction, "INTERAC\\RaycastMode", pliLibEInteractionRaycastMode_IF_MARKER));
    EXPECT_EQ(interactions->getInteraction(0)->getRaycastMode(), pliLibEInteractionRaycastMode_IF_MARKER);
    char text[32];
    ASSERT_TRUE(properties.getText(text, sizeof(text), interaction, "INTERAC\\InteractionLocKey"));
    EXPECT_STREQ(text, "#GUI_INT_MURDER");

    // The effect files set here are the resources the controller needs.
    ASSERT_TRUE(properties.setFromText(interaction, "INTERAC\\FxName2", "fx/glow.pfx", 12));
    // The length 12 is the 11 characters of the path and its closing zero.
    ASSERT_TRUE(properties.setFromText(interactions->getInteraction(1), "INTERAC\\FxName1", "fx/ring.pfx", 12));
    // Collects the names in the order they are announced, in place of a real resource handler.
    struct NameList : CommonCore::zdResourceHandler
    {
        std::vector<std::string> names;
        void addResource(const char* name) override { names.emplace_back(name); }
    } collected;
    interactions->collectResources(collected);
    // The order follows the list of interactions before the number of the effect: the second
    // effect of the first interaction comes before the first effect of the second. Effects without
    // a name are not announced.
    EXPECT_EQ(collected.names, (std::vector<std::string>{"fx/glow.pfx", "fx/ring.pfx"}));
}

// The fight manager takes an actor's fight offer and side from its FIGHT
// interactions: the first one, or with conditions tested the first one
// available now; a fight that is cleared keeps a living character that
// offers one, on the side of its first offer.
TEST_F(InteractionControllerTest, TheFightManagerTakesTheSideOfTheFightOffered)
{
    // The manager is reached through a single shared instance, so the test creates it before any
    // lookup and destroys it at the end.
    pgmFightManager::setInstance(pgmFightManager::create());
    pgmFightManager* fights = pgmFightManager::getInstance();
    ASSERT_NE(fights, nullptr);
    pgmGAcCharacter* duelist = character("Duelist", "duelist");
    pgmGAcCharacter* villager = character("Villager", "villager");
    for (pgmGAcCharacter* each : {duelist, villager})
    {
        // Only the living take part.
        ASSERT_NE(each->getCharacterState(), nullptr);
        each->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        each->getCharacterState()->setLife(100.0f);
    }
    // The duel at index 0 makes the duelist an enemy but needs it to be furtive. The spar at index
    // 1 makes it an ally and has no conditions.
    const pgmGCoInteractionController* offers = duelist->getInteractionController();
    pgmInteraction* duel = offers->getInteraction(0);
    pgmInteraction* spar = offers->getInteraction(1);

    struct Row
    {
        bool furtive;
        pgmInteraction* available;
        int32_t side;
    };
    // Seen, the duel's condition fails and the spar is the first one available, so the side is
    // ALLY. Furtive, both are available and the earlier duel wins, so the side is ENEMY.
    for (const Row& row : {Row{false, spar, pliLibEFightingTeam_ALLY}, Row{true, duel, pliLibEFightingTeam_ENEMY}})
    {
        SCOPED_TRACE(row.furtive ? "furtive" : "seen");
        duelist->setFurtive(row.furtive);
        // Without the conditions tested the answer is the duel in both rows, since only its place
        // in the list counts.
        EXPECT_EQ(pgmFightManager::findFightInteraction(duelist, false), duel);
        EXPECT_EQ(pgmFightManager::findFightInteraction(duelist, true), row.available);
        EXPECT_EQ(fights->getSideOf(duelist), row.side);
        EXPECT_TRUE(pgmFightManager::isFightTeamMember(duelist, row.side));
        EXPECT_FALSE(pgmFightManager::isFightTeamMember(duelist, pliLibEFightingTeam_NEUTRAL));
        pgmInteraction* offered = nullptr;
        EXPECT_TRUE(fights->canJoinFight(duelist, true, &offered));
        EXPECT_EQ(offered, row.available);
    }
    // Starts out as a real interaction so that the null found after the refusal proves
    // canJoinFight clears its output.
    pgmInteraction* offered = duel;
    EXPECT_FALSE(fights->canJoinFight(villager, false, &offered)) << "a talk is no fight";
    EXPECT_EQ(offered, nullptr);
    EXPECT_EQ(fights->getSideOf(villager), pgmFightSide_NONE);
    EXPECT_EQ(pgmFightManager::findFightInteraction(nullptr, false), nullptr);

    // The last row left the duelist furtive. It is set back so that its available offer is the
    // ally one, matching the side it is added with below.
    duelist->setFurtive(false);
    ASSERT_NE(fights->addActorWithSources(duelist, pliLibEFightingTeam_ALLY, 0), nullptr);
    // Adding does not ask for a fight offer: the villager, refused by canJoinFight above, is taken
    // when added directly.
    ASSERT_NE(fights->addActorWithSources(villager, pliLibEFightingTeam_NEUTRAL, 0), nullptr);
    EXPECT_EQ(fights->getFightingCharacter(duelist)->getSide(), pliLibEFightingTeam_ALLY);
    // Cleared, the fight lets every fighter go.
    fights->clearFight();
    // Both are gone, the duelist with a fight to offer as much as the villager without one.
    EXPECT_EQ(fights->getFightingCharacter(duelist), nullptr);
    EXPECT_EQ(fights->getFightingCharacter(villager), nullptr);
    pgmFightManager::destroyInstance();
}

// The first FIGHT interaction the fight asks for follows every change of the
// list and of an interaction's kind: after each step below it is the one a
// walk of the list finds, with and without its conditions tested.
TEST_F(InteractionControllerTest, TheFirstFightFollowsTheListAndTheKinds)
{
    pgmGAcCharacter* owner = character("Owner", "nobody");
    pgmGAcCharacter* duelist = character("Duelist", "duelist");
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmGCoInteractionController* controller = owner->getInteractionController();
    gcoPropertyInterface properties;
    // Changes the kind through the editor's property, while other steps use the preset, the setter
    // or a copy. The lookup must notice a change made by any of these ways.
    auto setKind = [&](int32_t index, int32_t kind)
    {
        ASSERT_NE(controller->getInteraction(index), nullptr);
        ASSERT_TRUE(properties.setEnum(controller->getInteraction(index), "INTERAC\\InteractionType", kind));
    };
    // The plain answer to compare with: goes through the list from the start and evaluates the
    // conditions afresh. The controller's lookup must agree with it however it gets its own
    // result.
    auto walked = [&](bool requireAvailable) -> pgmInteraction*
    {
        for (int32_t i = 0; i < controller->getInteractionCount(); ++i)
        {
            pgmInteraction* interaction = controller->getInteraction(i);
            if (interaction && interaction->getInteractionType() == pliLibEInteractionType_FIGHT &&
                (!requireAvailable || interaction->isAvailable(nullptr)))
                return interaction;
        }
        return nullptr;
    };
    // One change to the list together with the answers expected after it. The changes are stored
    // as functions and run later, in table order.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        // The index of the answer without and with conditions (-1: none).
        int32_t first;
        int32_t available;
    };
    // Each step builds on the list the one before left, so steps cannot be moved or dropped alone.
    // After the duelist's are copied the list is exit, talk, fight, duel, spar. With indexes 2 and
    // 1 gone it is exit, duel, spar: the duel at 1 is the first fight, but the owner is not
    // furtive, so with conditions the spar at 2 answers. Copying the exit over the duel then
    // leaves the spar for both.
    const Step steps[] = {
        {"empty", [] {}, -1, -1},
        {"three added",
         [&]
         {
             for (int i = 0; i < 3; ++i)
                 controller->addInteraction();
         },
         -1, -1},
        {"the last made a fight", [&] { setKind(2, pliLibEInteractionType_FIGHT); }, 2, 2},
        {"an earlier one too", [&] { setKind(1, pliLibEInteractionType_FIGHT); }, 1, 1},
        {"the earlier one no longer", [&] { setKind(1, pliLibEInteractionType_EXIT); }, 2, 2},
        {"the first by its preset", [&] { controller->getInteraction(0)->applyPreset(pgmInteraction::PRESET_FIGHT); },
         0, 0},
        {"the first removed", [&] { controller->removeInteraction(0); }, 1, 1},
        {"a fight added by its preset", [&] { controller->addInteraction(pgmInteraction::PRESET_FIGHT); }, 1, 1},
        {"the first fight a talk", [&] { controller->getInteraction(1)->applyPreset(pgmInteraction::PRESET_TALK); }, 2,
         2},
        {"the duelist's copied", [&] { controller->addInteractionsOfActor(duelist); }, 2, 2},
        {"the earlier fights gone",
         [&]
         {
             // The higher index goes first. The other way round, index 2 would by then mean the
             // duel and the wrong fight would be removed.
             controller->removeInteraction(2);
             controller->removeInteraction(1);
         },
         1, 2},
        {"copied over the duel", [&] { controller->getInteraction(0)->copyInto(controller->getInteraction(1)); }, 2, 2},
        {"cleared", [&] { controller->clearInteractions(); }, -1, -1},
        {"the duelist's again", [&] { controller->addInteractionsOfActor(duelist); }, 0, 1},
        {"the guard's instead", [&] { controller->setInteractionsFromCharacter(guard->getCharacterElement()); }, 1, 1},
        {"another actor's kinds changed",
         [&]
         { duelist->getInteractionController()->getInteraction(1)->setInteractionType(pliLibEInteractionType_EXIT); },
         1, 1},
        {"the guard's fight set to what it is", [&] { setKind(1, pliLibEInteractionType_FIGHT); }, 1, 1},
        {"the guard's fight an exit", [&] { setKind(1, pliLibEInteractionType_EXIT); }, -1, -1},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        // Checked twice: against the walk, and against the index written in the table, which would
        // catch an error shared by lookup and walk. For an expected -1, getInteraction gives null.
        EXPECT_EQ(controller->findFightInteraction(false), walked(false));
        EXPECT_EQ(controller->findFightInteraction(true), walked(true));
        EXPECT_EQ(controller->findFightInteraction(false), controller->getInteraction(step.first));
        EXPECT_EQ(controller->findFightInteraction(true), controller->getInteraction(step.available));
    }

    // Design data read into the list and a copy of the whole controller.
    ZendelHost::Archive archive;
    archive.startWriting();
    // An earlier step turned the duelist's spar into an exit, so the data holds one fight, the
    // duel. It is appended after the guard's talk and the former fight, now an exit, which puts it
    // at index 2.
    ASSERT_TRUE(duelist->getInteractionController()->serialize(archive));
    archive.startReading();
    ASSERT_TRUE(controller->serialize(archive));
    EXPECT_EQ(controller->findFightInteraction(false), walked(false));
    EXPECT_EQ(controller->findFightInteraction(false), controller->getInteraction(2));
    pgmGCoInteractionController* other = character("Other", "nobody")->getInteractionController();
    // Copying a controller must give the target a lookup of its own: the answer has to be the
    // target's interaction at index 2, not the source's.
    ASSERT_TRUE(controller->copyInto(other));
    EXPECT_EQ(other->findFightInteraction(false), other->getInteraction(2));
}
} // namespace

namespace
{
// Turns the controller's handle for a volume into the host's object so that tests can read its
// flags. The cast is unchecked, and a handle the scene does not know gives null.
ZendelHost::TriggerVolume* interactionVolume(ZendelHost::Scene& scene, const pgmGCoInteractionController* controller,
                                             int32_t index)
{
    return static_cast<ZendelHost::TriggerVolume*>(scene.getTriggerShape(controller->getVolume(index)));
}
} // namespace

// Volume 0 stands for the actor with everything it offers, volume i+1 for
// interaction i at its marker; the host reports them where they stand, to
// the triggers that look for those flags, and not while the actor is off.
TEST_F(InteractionControllerTest, TheVolumesTellTheEngineWhatIsOfferedWhere)
{
    pgmGAcCharacter* herald = character("Herald", "herald");
    herald->setPosition({1000.0f, 0.0f, 0.0f});
    pgmGCoInteractionController* controller = herald->getInteractionController();
    // The herald's talk and fight need one volume each, and the actor itself one more, 2 + 1 = 3.
    ASSERT_EQ(controller->getVolumeCount(), 3);

    struct Expected
    {
        int32_t volume;
        uint32_t flags;
        ZendelHost::Vec3 local;
    };
    // The talk is flagged 8 and the fight 1; volume 0 joins them, 8 + 1 = 9. The talk's volume
    // stands at its marker's translation, and the fight, having no marker, at the actor's origin.
    const Expected expected[] = {{0, 9, {0, 0, 0}}, {1, 8, {0, 80, 120}}, {2, 1, {0, 0, 0}}};
    for (const Expected& want : expected)
    {
        ZendelHost::TriggerVolume* volume = interactionVolume(scene(), controller, want.volume);
        ASSERT_NE(volume, nullptr) << want.volume;
        EXPECT_EQ(volume->flags(), want.flags) << want.volume;
        EXPECT_TRUE(volume->isEnabled()) << want.volume;
        EXPECT_TRUE(volume->isTargetable()) << want.volume;
        EXPECT_EQ(volume->localPosition(), want.local) << want.volume;
    }

    // A trigger looking for confirmed interactions meets the talk's volume
    // before the herald's face, not 200 to its side.
    ZendelHost::EngineObject& probe = scene().createObject(*level, "probe");
    Zendel::zdiEngineId probeVolumeId = 0;
    Zendel::zdiTriggerVolume* probeVolume = nullptr;
    ASSERT_TRUE(scene().createTriggerShape(&probeVolumeId, probe.getHandle(), &probeVolume));
    probeVolume->setSphere(50.0f);
    // The mask lets the probe see volumes flagged 8, so the fight alone can never be reported to
    // it.
    probeVolume->setFilterMask(8);
    // Moves the probe and asks for overlaps at that moment. True needs exactly one object found,
    // and that object must be the herald.
    auto reported = [&](float x, float y, float z)
    {
        const float at[3] = {x, y, z};
        probe.setPosition(at);
        const Zendel::zdiEngineObjectArray* found = probeVolume->getOverlaps();
        return found->count == 1 && found->items[0]->getGameObject() == herald;
    };
    // The talk's volume is at (1000, 80, 120). The probe at (1000, 90, 110) is about 14 away, well
    // within its radius of 50.
    EXPECT_TRUE(reported(1000.0f, 90.0f, 110.0f));
    EXPECT_FALSE(reported(1200.0f, 0.0f, 120.0f));
    // With the actor at (1200, -80, 0) the marker's (0, 80, 120) puts the volume at (1200, 0,
    // 120), exactly the place that reported nothing before.
    herald->setPosition({1200.0f, -80.0f, 0.0f});
    EXPECT_TRUE(reported(1200.0f, 0.0f, 120.0f)) << "the volume follows its actor";

    herald->setEnabled(false);
    EXPECT_FALSE(reported(1200.0f, 0.0f, 120.0f));
    herald->setEnabled(true);
    EXPECT_TRUE(reported(1200.0f, 0.0f, 120.0f));

    // Without the talk the volumes are flagged again: the left-over one is
    // off and the actor offers only the fight.
    controller->removeInteraction(0);
    // The removal moves the fight to index 0, so volume 1 now stands for it and changes from flag
    // 8 to 1, and volume 0 drops from 9 to 1. The third volume is kept but switched off.
    controller->refreshVolumes();
    EXPECT_EQ(interactionVolume(scene(), controller, 0)->flags(), 1u);
    EXPECT_EQ(interactionVolume(scene(), controller, 1)->flags(), 1u);
    EXPECT_FALSE(interactionVolume(scene(), controller, 2)->isEnabled());
    // The probe is at the herald's own position and still finds nothing, because the remaining
    // volumes carry only flag 1.
    EXPECT_FALSE(reported(1200.0f, -80.0f, 0.0f));

    // A volume the engine dropped is destroyed and made again.
    const Zendel::zdiHandle dropped = controller->getVolume(1);
    interactionVolume(scene(), controller, 1)->invalidate();
    controller->rebuild();
    EXPECT_EQ(scene().getTriggerShape(dropped), nullptr);
    ASSERT_NE(controller->getVolume(1), 0u);
    EXPECT_NE(controller->getVolume(1), dropped);
    EXPECT_EQ(interactionVolume(scene(), controller, 1)->flags(), 1u);
    EXPECT_TRUE(interactionVolume(scene(), controller, 1)->isEnabled());
}

// The volumes get their room with the interactions: an actor that is
// switched on in play (a spawned character, say) makes its volumes without
// taking a block, and so does taking the interactions of another actor.
TEST_F(InteractionControllerTest, SwitchingOnInPlayFindsTheVolumesRoomKept)
{
    // Built by hand and not with character(), which would switch the actor on before the
    // allocations can be counted.
    auto* herald = pgmGAcCharacter::fromActor(spawn(*level, "Herald", "PlayCharacter"));
    ASSERT_NE(herald, nullptr);
    ASSERT_TRUE(herald->setCharacterTag("herald"));
    herald->initComponents();
    pgmGCoInteractionController* controller = herald->getInteractionController();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->getInteractionCount(), 2);

    // Counted directly before switching on. An equal count afterwards means the three volumes were
    // made without a single allocation.
    uint64_t before = memory().allocationCount();
    herald->setEnabled(true);
    EXPECT_EQ(controller->getVolumeCount(), 3);
    EXPECT_EQ(memory().allocationCount(), before);

    herald->setEnabled(false);
    controller->addInteractionsOfActor(character("Guard", "guard"));
    ASSERT_EQ(controller->getInteractionCount(), 4);
    // Counted anew, because creating the guard and copying its interactions may allocate. Four
    // interactions need five volumes, and their room must already exist when the herald is
    // switched on again.
    before = memory().allocationCount();
    herald->setEnabled(true);
    EXPECT_EQ(controller->getVolumeCount(), 5);
    EXPECT_EQ(memory().allocationCount(), before);
    for (int32_t i = 0; i < controller->getVolumeCount(); ++i)
        EXPECT_TRUE(interactionVolume(scene(), controller, i)->isEnabled()) << i;
}

// The effects that mark an interaction: shown on the owner, faded for
// their fade time after a stop, removed at once when the owner is switched
// off; a new file restarts them; the editor's switch starts and stops them.
TEST_F(InteractionControllerTest, TheMarkingEffectsStartFadeAndGo)
{
    pgmGAcCharacter* herald = character("Herald", "herald");
    pgmInteraction* talk = herald->getInteractionController()->getInteraction(0);
    ASSERT_NE(talk, nullptr);
    // Gives the glow a length of two seconds. The other files get none, so they fade for the
    // default time and the two can be told apart later.
    scene().setParticleLength("fx/glow.pfx", 2.0f);
    // Lists the particle effects alive in the scene by file and marks those that no longer emit,
    // so one comparison shows what runs, what fades and what is gone.
    auto live = [&]()
    {
        std::vector<std::string> files;
        for (const ZendelHost::EffectObject* effect :
             scene().liveEffectObjects(ZendelHost::EffectObject::Kind::Particles))
            files.push_back(effect->file + (effect->emitting ? "" : " (fading)"));
        return files;
    };

    talk->setFxName(0, "fx/glow.pfx");
    talk->setFxName(1, "fx/ring.pfx");
    EXPECT_TRUE(live().empty()) << "named, not shown";
    gcoPropertyInterface properties;
    gcoGameObject* marked = talk;
    ASSERT_TRUE(properties.setBool(marked, "INTERAC\\Started", true));
    EXPECT_EQ(live(), (std::vector<std::string>{"fx/glow.pfx", "fx/ring.pfx"}));
    const ZendelHost::EffectObject* glow = scene().effectObject(talk->getFxHandle(0));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->name, "[Interact]_fx0_");
    EXPECT_EQ(glow->owner, herald->getHandle());

    // A new file while shown: the old effect goes, the new one shows.
    talk->setFxName(1, "fx/spark.pfx");
    // Only the changed effect is replaced; the glow goes on emitting. The old ring disappears at
    // once and is not listed as fading.
    EXPECT_EQ(live(), (std::vector<std::string>{"fx/glow.pfx", "fx/spark.pfx"}));
    EXPECT_EQ(host.resources().loadedQueries().back(), "fx/spark.pfx") << "announced to the resource service";

    // Stopped: both fade (the spark for the default second, the glow for
    // two) and each goes once its time has passed.
    ASSERT_TRUE(properties.setBool(marked, "INTERAC\\Started", false));
    EXPECT_EQ(live(), (std::vector<std::string>{"fx/glow.pfx (fading)", "fx/spark.pfx (fading)"}));
    host.advanceTime(1.5);
    // 1.5 seconds have passed: more than the spark's one, less than the glow's two. The argument
    // is zero, so the fade is measured by the host's clock and not by the time passed in.
    talk->updateFx(0.0f);
    EXPECT_EQ(live(), (std::vector<std::string>{"fx/glow.pfx (fading)"}));
    host.advanceTime(1.0);
    // Now 2.5 seconds have passed since the stop, beyond the glow's two. This call goes through
    // the world instead of one interaction and must reach the herald's effects too.
    pgmGCoInteractionController::updateAllFx(herald->getWorld(), 0.0f);
    EXPECT_TRUE(live().empty());
    // The handle is reset once the effect has gone, so a stale one cannot be mistaken for a
    // running effect.
    EXPECT_EQ(talk->getFxHandle(0), 0u);

    // Shown, then the owner is switched off: removed at once, not shown again.
    talk->startFx();
    EXPECT_EQ(live().size(), 2u);
    herald->setEnabled(false);
    EXPECT_TRUE(live().empty());
    // Switching off also clears the started state. That is why switching on again shows nothing
    // until the effects are started anew.
    EXPECT_FALSE(talk->isFxStarted());
    herald->setEnabled(true);
    EXPECT_TRUE(live().empty());
    // Checked last so that it covers the whole sequence of starting, replacing, fading and
    // removing.
    EXPECT_TRUE(scene().effectFaults().empty());
}
