// The interaction controller: interactions taken from a character's
// definition, copied from another actor, removed; the fight offer that the
// character refreshes; availability kept by the condition lists (and read by
// the hasAvailableInteraction condition); running an interaction.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayGame/pgmGCoInteractionController.h"
#include "Play/PlayGame/pgmInteraction.h"
#include "Play/PlayLibrary/pliCommandCondition_Targeted_hasAvailableInteraction.h"
#include "Play/PlayLibrary/pliConditionContext.h"
#include "hostLibrarySource.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// "guard" offers a talk while it is furtive (running the event TALKED) and
// a fight; "villager" offers only the talk; "nobody" offers nothing.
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
      "nobody": { "$type": "pliCharacter" }
    }
  }
})";

class InteractionControllerTest : public ZendelTest::GameStateTest
{
protected:
    // Compiles the JSON text above into a library image in memory and loads that. On a compile
    // error the message of the source is printed and the test body does not run.
    void SetUp() override
    {
        GameStateTest::SetUp();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(kInteractionActorsSource, "library_gameactor.json", file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    }

    // The steps are ordered: the tag is set before initComponents, so the controller can take its
    // interactions from that definition without a later reapply. Failures use EXPECT and a null
    // return, since ASSERT does not compile in a function returning a value.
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

    // Hands the event directly to one actor instead of posting it through the host. The event
    // lives on the stack and is valid just for the duration of the call.
    static void refresh(pgmGAcCharacter* actor)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::LEVEL;
        event.code = 6;
        actor->onGameEvent(&event);
    }

    // Lists the keys in index order, so comparing the result checks the order of the interactions
    // as well as their number. The strings are copies and outlast a removal.
    static std::vector<std::string> keysOf(const pgmGCoInteractionController* controller)
    {
        std::vector<std::string> keys;
        for (int32_t i = 0; i < controller->getInteractionCount(); ++i)
            keys.emplace_back(controller->getInteraction(i)->getLocKey());
        return keys;
    }
};

TEST_F(InteractionControllerTest, TheDefinitionsInteractionsAreBuiltAndTheFightOfferRefreshed)
{
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(guard);
    // The static lookup and the character's own getter must lead to the same controller.
    ASSERT_EQ(controller, guard->getInteractionController());
    ASSERT_EQ(keysOf(controller), (std::vector<std::string>{"#GUI_INT_SPEAK_TO", "#GUI_INT_MURDER"}));
    const pgmInteraction* talk = controller->getInteraction(0);
    const pgmInteraction* fight = controller->getInteraction(1);
    EXPECT_EQ(talk->getOwner(), guard);
    EXPECT_EQ(talk->getInteractionType(), pliLibEInteractionType_GENERAL_NEAR);
    // The JSON of the talk gives no validationType, so this is the value an interaction has by
    // default; the fight sets AUTO explicitly.
    EXPECT_EQ(talk->getValidationType(), pliLibEInteractValidationType_NEED_CONFIRMATION);
    EXPECT_EQ(talk->getInteractionSlot(), pliLibEInteractionSlot_INTERACTION_UP);
    EXPECT_EQ(talk->getConditions().getExternalCount(), 1);
    EXPECT_EQ(talk->getActions().getExternalCount(), 1);
    // One marker per type: the second INTERACTION marker is not taken.
    EXPECT_EQ(talk->getMarkerCount(), 2);
    // The definition lists ROOT and head with type 0 and hand with type 1. ROOT comes first and
    // wins, head is dropped, and three markers become two.
    EXPECT_STREQ(talk->findMarker(pliLibEInteractionMarkerType_INTERACTION)->node.c_str(), "ROOT");
    EXPECT_EQ(talk->findMarker(pliLibEInteractionMarkerType_CROSS_END), nullptr);
    EXPECT_EQ(fight->getValidationType(), pliLibEInteractValidationType_AUTO);
    EXPECT_EQ(fight->getFightTeam(), pliLibEFightingTeam_NEUTRAL);
    // Both arguments find the fight, because its definition has no conditionSet that could rule it
    // out.
    EXPECT_EQ(controller->findFightInteraction(false), fight);
    EXPECT_EQ(controller->findFightInteraction(true), fight) << "no conditions hold";
    // With two interactions the valid indices are 0 and 1; the first index past the end and a
    // negative one both give null.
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
        // A fresh actor for each row, since the flag has to be in its starting state before the
        // refresh. For "guard" it stays set, for the other two it drops.
        pgmGAcCharacter* actor = character(std::string("Other_") + row.tag, row.tag);
        EXPECT_TRUE(pgmGCoInteractionController::getActiveFlag(actor)) << row.tag;
        refresh(actor);
        EXPECT_EQ(pgmGCoInteractionController::getActiveFlag(actor), row.offersFight) << row.tag;
    }
    EXPECT_FALSE(pgmGCoInteractionController::getActiveFlag(nullptr));
    EXPECT_EQ(pgmGCoInteractionController::fromActor(nullptr), nullptr);

    // A new definition replaces the interactions.
    guard->setCharacterTag("villager");
    // Setting the tag is followed by this call to rebuild the interactions from the new
    // definition. The controller itself stays the same object, but talk and fight came from the
    // old set and are not read again.
    guard->reapplyCharacterElement();
    EXPECT_EQ(keysOf(controller), (std::vector<std::string>{"#GUI_INT_SPEAK_TO"}));
    EXPECT_EQ(controller->findFightInteraction(false), nullptr);
}

TEST_F(InteractionControllerTest, CopiesComeFromAnotherActorAndRemovalsCloseTheGap)
{
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmGAcCharacter* villager = character("Villager", "villager");
    pgmGCoInteractionController* controller = villager->getInteractionController();
    // Copies are appended behind what is there: the villager's own talk stays at 0, the guard's
    // talk lands at 1 and the fight at 2.
    controller->addInteractionsOfActor(guard);
    controller->addInteractionsOfActor(villager); // itself: nothing
    controller->addInteractionsOfActor(nullptr);
    ASSERT_EQ(keysOf(controller),
              (std::vector<std::string>{"#GUI_INT_SPEAK_TO", "#GUI_INT_SPEAK_TO", "#GUI_INT_MURDER"}));
    const pgmInteraction* copy = controller->getInteraction(1);
    // A copy belongs to the actor that received it, not to its source.
    EXPECT_EQ(copy->getOwner(), villager);
    // The villager's own talk names no slot, so this value shows that the entry really came from
    // the guard.
    EXPECT_EQ(copy->getInteractionSlot(), pliLibEInteractionSlot_INTERACTION_UP);
    EXPECT_EQ(copy->getActions().getExternalCount(), 1);
    EXPECT_EQ(copy->getConditions().getExternalCount(), 1);
    EXPECT_EQ(copy->getMarkerCount(), 0) << "markers stay with the source";

    const pgmInteraction* fight = controller->getInteraction(2);
    // Removing 0 moves the copy to 0 and the fight to 1. Index 2 is then past the end and, like
    // -1, is ignored, so two entries remain.
    controller->removeInteraction(0);
    controller->removeInteraction(2);
    controller->removeInteraction(-1);
    ASSERT_EQ(controller->getInteractionCount(), 2);
    // Compares addresses: closing the gap moves the entries but not the interaction objects, so
    // pointers to the remaining ones stay valid.
    EXPECT_EQ(controller->getInteraction(0), copy);
    EXPECT_EQ(controller->getInteraction(1), fight);
    controller->clearInteractions();
    EXPECT_EQ(controller->getInteractionCount(), 0);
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

    auto* condition = m_builder.create<pliCommandCondition_Targeted_hasAvailableInteraction>();
    condition->onSelf = true;
    // Asks the condition about one actor, passed in the context; null is a legal argument and
    // gives false. Asking does not evaluate the interactions, it reads their stored result.
    auto offered = [&](gcoGameActor* actor)
    { return pliCommandCondition::check(condition, pliConditionContext(nullptr, actor, nullptr), nullptr); };
    gcoGameEvent gameplay;
    gameplay.kind = gcoGameEventKind::GAMEPLAY;
    // The test needs this event just as a trigger for evaluation; no quest is involved.
    gameplay.code = gcoGameplayEventCode::QUEST_STATE;

    EXPECT_FALSE(offered(villager)) << "never evaluated";
    // Makes the talk's condition true without evaluating it, so the stored result is still the old
    // one until the event below.
    villager->setFurtive(true);
    EXPECT_FALSE(offered(villager)) << "nothing evaluated since";
    villager->onGameEvent(&gameplay);
    EXPECT_TRUE(offered(villager));
    villager->setFurtive(false);
    EXPECT_TRUE(offered(villager)) << "the kept result until the next evaluation";
    // isAvailable evaluates at once and stores the outcome. That is why offered turns false on the
    // next line although no event was sent in between.
    EXPECT_FALSE(talk->isAvailable(nullptr));
    EXPECT_FALSE(offered(villager));
    // Without interactions there is nothing to offer.
    EXPECT_FALSE(offered(nobody));
    EXPECT_FALSE(offered(nullptr));

    // Running posts the command's event and tells the owner, whose lists
    // re-evaluate.
    pgmGAcCharacter* guard = character("Guard", "guard");
    pgmInteraction* guardTalk = guard->getInteractionController()->getInteraction(0);
    guard->setFurtive(true);
    // Counted first, because spawning and the steps before may have posted events already.
    const size_t before = host.postedEvents().size();
    EXPECT_TRUE(guardTalk->execute(nullptr));
    ASSERT_EQ(host.postedEvents().size(), before + 1);
    EXPECT_EQ(host.postedEvents().back().code, gcoGameplayEventCode::GENERIC);
    // param0 carries the event tag as the address of a C string, hence the cast.
    EXPECT_STREQ(reinterpret_cast<const char*>(host.postedEvents().back().param0), "TALKED");
    // No event reached the guard after setFurtive(true), so the stored result was brought up to
    // date by execute itself.
    EXPECT_TRUE(guardTalk->getLastAvailability());

    // An interaction without owner runs nothing.
    pgmGCoInteractionController* other = nobody->getInteractionController();
    // addInteractionCopy returns the index of the new entry. The copy still has its command and
    // differs from guardTalk in the owner, which the next step takes away.
    pgmInteraction* loose = other->getInteraction(other->addInteractionCopy(*guardTalk));
    ASSERT_NE(loose, nullptr);
    loose->setOwner(nullptr);
    EXPECT_FALSE(loose->execute(nullptr));
    // The count is unchanged since the guard's run, so the refused execute posted nothing.
    EXPECT_EQ(host.postedEvents().size(), before + 1);
}
} // namespace
