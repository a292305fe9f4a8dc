// The interaction prompts on their sample scene, around a hero of the party
// whose interaction trigger holds villagers that offer interactions: which
// actor's prompts show (slot priority, the search sectors, one actor at a
// time), the layout animation for the prompts shown, the texts (talk texts,
// missing texts), the information panel's lines, a
// button running its interaction, and the pauses after a use and after a
// fight.
#include "PlayGUI/InGameFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmGCoTriggerInteraction.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGUI/puiStateInGameExplore.h"
#include "Play/PlayGUI/puiStateInteractionInfo.h"
#include "Play/PlayGUI/puiStateInteractionSlot.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/World/pliInteractionMarker.h"
#include "hostLibraryWriter.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Sets up a small in-game world with one hero, a camera behind him and villagers made per test,
// then checks which interaction prompts reach the screen and what they do. A test makes villagers
// from lists of offers, puts them in the hero's trigger with inReach, lets frames pass with run
// and reads the screen back through shownSlots and promptText. Frames must run between inReach and
// a check, since the prompts follow the trigger in the interface's own update. Pauses are checked
// by frame counts on both sides of their end.
constexpr int32_t kUp = 0;
constexpr int32_t kDown = 1;
constexpr int32_t kLeft = 2;
constexpr int32_t kRight = 3;
constexpr int32_t kInfo = 4;
// Indexed by slot, so the order must match kUp to kInfo: entry 3 is the right prompt because
// kRight is 3. shownSlots reads an entry for each slot below kSlotCount, so a new slot needs its
// name here too.
const char* const kPromptNames[] = {"lab_interaction_up", "lab_interaction_down", "lab_interaction_left",
                                    "lab_interaction_right", "lab_interaction_info"};

// What villager() turns into one interaction. The type has a default, so a test can write just a
// slot and a key.
struct Offer
{
    int32_t slot;
    const char* locKey;
    int32_t type = pliLibEInteractionType_GENERAL_NEAR;
};

// Fixture with the hero, his camera and the prompt state. Villagers made in a test stay until
// TearDown, so a test with several cases disables the last villager before it makes the next.
class InteractionPromptsTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        // Both managers are in place before the hero is made and play starts; TearDown removes
        // them after the interface and the characters' skills.
        pgmSkillManager::setInstance(pgmSkillManager::create());
        pgmFightManager::setInstance(pgmFightManager::create());
        hero = character("hero", {0.0f, 0.0f, 0.0f}, true);
        // A view from behind the hero, looking along +x.
        const Zendel::zdiEngineId view = host.scene().createObject(*world, "View").getId();
        host.setActiveCamera(view);
        // The eye is 400 behind the hero, so the places the tests use around him, from x = -40 to
        // x = 350, lie in front of the camera.
        const float eye[3] = {-400.0f, 0.0f, 200.0f};
        const float target[3] = {0.0f, 0.0f, 150.0f};
        const float direction[3] = {1.0f, 0.0f, 0.0f};
        host.parameters().setVec3(view, "CAMERA\\CamPosition", eye);
        host.parameters().setVec3(view, "CAMERA\\CamLookAt", target);
        host.parameters().setVec3(view, "CAMERA\\CamDirection", direction);
        host.parameters().setFloat(view, "VIEW\\FOV", 90.0f);
        // The screen area in the pixels of the host's resolution.
        host.gui().setScreenArea(0, 0, 1920, 1080);
        // A fatal failure inside a helper ends just that helper; this macro ends SetUp too, before
        // the prompts are looked up in an interface that did not open.
        ASSERT_NO_FATAL_FAILURE(startPlay());
        // Looked up by id with a static cast, so 33 must remain the id of the interaction prompts'
        // state.
        prompts = static_cast<puiStateInteractionInfo*>(puiStateTop::getInstance()->findChildById(33));
        ASSERT_NE(prompts, nullptr);
    }
    void TearDown() override
    {
        // The interface goes first, while the characters it shows are still there.
        destroyInterface();
        // Skill controllers are released while both managers still exist; a character without one
        // is skipped.
        for (pgmGAcCharacter* made : characters)
            if (pgmGCoSkillController* skills = made->getSkillController())
            {
                skills->release(true);
                skills->destroy(gcoGameObject::kDestroyFree);
            }
        pgmFightManager::destroyInstance();
        pgmSkillManager::destroyInstance();
        // The character definitions come from this builder and were handed to the characters by
        // pointer, so they are cleared after the skills are gone.
        builder.clear();
        InGameTest::TearDown();
    }

    // Makes an enabled character with a life of 100 out of 100 and a definition of its own, and
    // records it for TearDown. A player gets another object class and becomes the controlled
    // character; index 0 is the hero because SetUp is the one caller that asks for a player.
    pgmGAcCharacter* character(const char* name, const CommonCore::zdVec3& at, bool player = false,
                               const char* descTag = nullptr)
    {
        auto* definition = builder.create<pliCharacter>();
        definition->type = player ? pliLibECharacterType_PLAYER : pliLibECharacterType_NONE;
        if (descTag)
        {
            EXPECT_TRUE(definition->idDescTag.assign(descTag));
        }
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        host.scene().addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
        auto* made = pgmGAcCharacter::fromActor(gcoInstanceAs<gcoGameActor>(
            gcoGameObjectDefinition::createByNameWithArg(player ? "PlayPlayer" : "PlayCharacter", object.getHandle())));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return a pointer. The same holds in villager().
        EXPECT_NE(made, nullptr);
        made->initComponents();
        made->setCharacterElement(definition);
        made->setEnabled(true);
        made->setPosition(at);
        pgmCharacterState* state = made->getCharacterState();
        state->setAttributeBase(pliLibECharacterAttribute_LIFE_MAX, 100.0f);
        state->setLife(100.0f);
        if (player)
        {
            EXPECT_TRUE(gameState->addPlayerCharacter(made));
            gameState->setControlledIndex(0);
        }
        characters.push_back(made);
        return made;
    }
    // A villager at a place offering interactions (no line of sight needed).
    pgmGAcCharacter* villager(const char* name, const CommonCore::zdVec3& at, const std::vector<Offer>& offers,
                              const char* descTag = nullptr)
    {
        pgmGAcCharacter* made = character(name, at, false, descTag);
        pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(made);
        EXPECT_NE(controller, nullptr);
        // Starts from an empty list, so the offers are indexed in their order and a test can reach
        // the first one as getInteraction(0).
        controller->clearInteractions();
        for (const Offer& offer : offers)
        {
            pgmInteraction* interaction = controller->getInteraction(controller->addInteraction());
            interaction->setInteractionType(offer.type);
            // With confirmation needed, the offer waits for its button and does not run just
            // because the villager is in reach.
            interaction->setValidationType(pliLibEInteractValidationType_NEED_CONFIRMATION);
            interaction->setInteractionSlot(offer.slot);
            interaction->setRaycastMode(pliLibEInteractionRaycastMode_NONE);
            interaction->setLocKey(offer.locKey);
        }
        return made;
    }
    // The hero's interaction trigger holds those actors.
    void inReach(const std::vector<gcoGameActor*>& actors)
    {
        auto* trigger = gcoInstanceAs<pgmGCoTriggerInteraction>(hero->findComponentByName("TriggerInteraction"));
        ASSERT_NE(trigger, nullptr);
        ZendelHost::EngineObject* object = host.scene().object(trigger->getTriggerId());
        ASSERT_TRUE(object && object->triggerVolume());
        std::vector<Zendel::zdiEngineId> ids;
        for (gcoGameActor* actor : actors)
            ids.push_back(actor->getEngineId());
        // Replaces the whole overlap list: inReach({smith}) after inReach({smith, guard}) drops
        // the guard, and an empty list empties the trigger.
        object->triggerVolume()->setOverlaps(ids);
        // Makes the trigger take the new overlaps at once, which matters to the tests that run a
        // single frame before they check.
        trigger->update(nullptr);
    }
    // Lets frames pass with no command held. The pauses tested fit a frame of about a tenth of a
    // second: 8 frames fall short of one second and 11 go past it.
    void run(int count) { framesHolding(count, {}); }
    // Which prompts are on screen, by slot.
    std::vector<int32_t> shownSlots()
    {
        // A prompt counts when its control is shown and the scene is visible too, so hiding the
        // scene gives an empty list whatever its controls say. Slots come out in rising order,
        // which the expected vectors rely on.
        std::vector<int32_t> slots;
        for (int32_t i = 0; i < puiStateInteractionInfo::kSlotCount; ++i)
            if (host.gui().findShown(kPromptNames[i]) && host.gui().isVisible(prompts->getScene()))
                slots.push_back(i);
        return slots;
    }
    std::string promptText(int32_t slot)
    {
        // The label has the same name in the different prompts, so it is searched for under this
        // slot's prompt. A prompt that is not shown gives an empty text, which matches none of the
        // expected ones.
        const Zendel::zdiGuiHandle prompt = host.gui().findShown(kPromptNames[slot]);
        return prompt ? ZendelTest::narrowText(host.gui().getText(host.gui().findControl("lab_interaction", prompt)))
                      : "";
    }

    ZendelHost::LibraryBuilder builder;
    pgmGAcCharacter* hero = nullptr;
    puiStateInteractionInfo* prompts = nullptr;
    // Kept so that TearDown can release the skills of the hero and the villagers, including those
    // disabled during a test.
    std::vector<pgmGAcCharacter*> characters;
};

TEST_F(InteractionPromptsTest, TheActorWinningTheSlotPriorityShowsAllItsPrompts)
{
    // The smith offers up and right, the guard down: down comes first.
    pgmGAcCharacter* smith =
        villager("smith", {40.0f, 0.0f, 0.0f}, {{kUp, "#INTERACT_OPEN"}, {kRight, "#INTERACT_LOOT"}});
    // Down is slot 1 and the smith's up is slot 0, so the lower number does not decide which actor
    // wins.
    pgmGAcCharacter* guard = villager("guard", {30.0f, 20.0f, 0.0f}, {{kDown, "#INTERACT_OPEN"}});
    inReach({smith, guard});
    run(2);
    EXPECT_EQ(shownSlots(), std::vector<int32_t>{kDown});
    // The chosen actor is also the hero's selection target, and it must change together with the
    // prompts: the guard here, then the smith, then nobody.
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), guard);
    EXPECT_EQ(promptText(kDown), "Open");
    EXPECT_TRUE(hero->getSkillController()->isInteractionPromptShown());

    // Without the guard the smith's two prompts show.
    inReach({smith});
    run(2);
    EXPECT_EQ(shownSlots(), (std::vector<int32_t>{kUp, kRight}));
    EXPECT_EQ(promptText(kRight), "Search the chest");
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), smith);

    // Nobody in reach: nothing shows, the target and the flag are let go.
    inReach({});
    run(2);
    EXPECT_TRUE(shownSlots().empty());
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_GUI_SELECTION), nullptr);
    EXPECT_FALSE(hero->getSkillController()->isInteractionPromptShown());
}

TEST_F(InteractionPromptsTest, TheSearchSectorsDecideWhatIsInReach)
{
    // The hero faces +x and so does the camera.
    struct Case
    {
        CommonCore::zdVec3 at;
        bool shown;
    };
    // Distances from the hero and angles off +x: (-30, 20) is 36 away and shows although it lies
    // behind. (150, 20) is 151 away at about 8 degrees. (60, 100) is 117 away at 59 degrees, too
    // far for the near circle and too wide for the sectors ahead. (250, 60) is 257 away at about
    // 13 degrees and still shows.
    const Case cases[] = {
        {{-40.0f, 0.0f, 0.0f}, false},                                 // exactly behind: outside even the full turn
        {{-30.0f, 20.0f, 0.0f}, true},                                 // behind, within 50
        {{0.0f, 45.0f, 0.0f}, true},                                   // at the side, within 50
        {{150.0f, 20.0f, 0.0f}, true},                                 // ahead within the camera's quarter turn
        {{60.0f, 100.0f, 0.0f}, false}, {{250.0f, 60.0f, 0.0f}, true}, // far ahead within the camera's sixth
        {{350.0f, 0.0f, 0.0f}, false},                                 // beyond every radius
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // A fresh name per case, as the disabled villagers of earlier cases stay in the scene
        // until TearDown.
        const std::string name = "villager" + std::to_string(index++);
        pgmGAcCharacter* target = villager(name.c_str(), c.at, {{kDown, "#INTERACT_OPEN"}});
        inReach({target});
        run(2);
        EXPECT_EQ(!shownSlots().empty(), c.shown) << c.at.x << ", " << c.at.y;
        // The villager is disabled and leaves the trigger, and one frame lets his prompt go.
        // Otherwise a case that expects nothing could still see the prompt of the case before.
        target->setEnabled(false);
        inReach({});
        run(1);
    }
}

// A chest whose prompt marker names a node its model lacks (a lid the
// stand-in model has not) still shows its prompt, above it, away from the
// world's origin.
TEST_F(InteractionPromptsTest, APromptMarkerOnAMissingNodeStillShowsThePrompt)
{
    // With the hero at 2000 and the eye at 1600, the world's origin lies behind the camera. A
    // prompt placed there by mistake, and not at the chest 150 ahead of the hero, would not be on
    // screen.
    hero->setPosition({2000.0f, 0.0f, 0.0f});
    pgmGAcCharacter* chest = villager("chest", {2150.0f, 0.0f, 0.0f}, {{kDown, "#INTERACT_OPEN"}});
    pgmInteraction* open = chest->getInteractionController()->getInteraction(0);
    auto* lid = builder.create<pliInteractionMarker>();
    lid->type = pliLibEInteractionMarkerType_INTERACTION;
    ASSERT_TRUE(lid->node.assign("lid"));
    ASSERT_NE(open->addMarker(*lid), nullptr);
    // villager() set the mode to NONE; IF_MARKER brings the marker just added into play, and with
    // it the node that the model lacks.
    open->setRaycastMode(pliLibEInteractionRaycastMode_IF_MARKER);
    // Seen from behind the hero.
    const float eye[3] = {1600.0f, 0.0f, 200.0f};
    // The view keeps its place relative to the hero, 400 behind him at the same heights, so the
    // CamDirection from SetUp still holds.
    const float target[3] = {2000.0f, 0.0f, 150.0f};
    host.parameters().setVec3(host.getActiveCamera(), "CAMERA\\CamPosition", eye);
    host.parameters().setVec3(host.getActiveCamera(), "CAMERA\\CamLookAt", target);
    inReach({chest});
    run(2);
    EXPECT_EQ(shownSlots(), std::vector<int32_t>{kDown});
    EXPECT_EQ(promptText(kDown), "Open");
}

TEST_F(InteractionPromptsTest, TheLayoutFollowsThePromptsShown)
{
    struct Case
    {
        std::vector<Offer> offers;
        const char* animation;
    };
    // The animation does not follow from the number of prompts: up with left gives CloseUp like a
    // single down, while left with right gives Normal like all four. What counts is which slots
    // are filled.
    const Case cases[] = {
        {{{kDown, "#INTERACT_OPEN"}}, "CloseUp"},
        {{{kUp, "#INTERACT_OPEN"}, {kDown, "#INTERACT_OPEN"}}, "CloseUpVertical"},
        {{{kLeft, "#INTERACT_OPEN"}, {kRight, "#INTERACT_OPEN"}}, "Normal"},
        {{{kUp, "#INTERACT_OPEN"}, {kLeft, "#INTERACT_OPEN"}}, "CloseUp"},
        {{{kUp, "#INTERACT_OPEN"}, {kLeft, "#INTERACT_OPEN"}, {kRight, "#INTERACT_OPEN"}}, "CloseUpHorizontal"},
        {{{kUp, "#INTERACT_OPEN"}, {kDown, "#INTERACT_OPEN"}, {kLeft, "#INTERACT_OPEN"}, {kRight, "#INTERACT_OPEN"}},
         "Normal"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const std::string name = "villager" + std::to_string(index++);
        pgmGAcCharacter* target = villager(name.c_str(), {40.0f, 0.0f, 0.0f}, c.offers);
        inReach({target});
        run(1);
        // No case repeats a slot, so there must be as many prompts on screen as offers.
        EXPECT_EQ(shownSlots().size(), c.offers.size()) << c.animation;
        EXPECT_EQ(host.gui().animation(prompts->getContainer().getHandle()), c.animation) << c.offers.size();
        target->setEnabled(false);
        inReach({});
        run(1);
    }
}

TEST_F(InteractionPromptsTest, PromptTextsNameTheActorAndShowMissingKeys)
{
    struct Case
    {
        Offer offer;
        bool talks;
        const char* text;
    };
    const Case cases[] = {
        {{kDown, "#INTERACT_OPEN"}, false, "Open"},
        {{kDown, "#NO_SUCH_PROMPT"}, false, "< Error Loc : #NO_SUCH_PROMPT >"},
        // No key but a dialogue to launch: the character's name, its "_TALK"
        // text being missing.
        {{kDown, ""}, true, "Speak to Mira"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const std::string name = "villager" + std::to_string(index++);
        // The description tag gives the character his name, which just the dialogue case shows;
        // the other two take their text from the offer's key.
        pgmGAcCharacter* target = villager(name.c_str(), {40.0f, 0.0f, 0.0f}, {c.offer}, "#NPC_MIRA");
        pgmInteraction* interaction = pgmGCoInteractionController::fromActor(target)->getInteraction(0);
        if (c.talks)
        {
            // Set before the villager comes in reach, so the text is built with the dialogue
            // launch already in place.
            ASSERT_NE(interaction->getActions().setAction(0, pliComAction_LaunchDialog::getStaticMetadata()), nullptr);
        }
        inReach({target});
        run(1);
        EXPECT_EQ(promptText(kDown), c.text);
        target->setEnabled(false);
        inReach({});
        run(1);
    }
}

TEST_F(InteractionPromptsTest, TheInformationPanelSplitsItsTextAtLineBreaks)
{
    host.localization().setText("#TEST_INFO_TWO", u"Old\r\nwell");
    host.localization().setText("#TEST_INFO_TRAILING", u"Locked\r\n");
    host.localization().setText("#TEST_INFO_LONE", u"a\nb\rc");
    struct Case
    {
        const char* key;
        std::vector<std::string> lines;
    };
    // A carriage return followed by a line feed splits the text, while either one alone stays in
    // it, so the third case is one line. What follows the last break counts even when it is empty:
    // the second case gives two lines.
    const Case cases[] = {
        {"#TEST_INFO_TWO", {"Old", "well"}},
        {"#TEST_INFO_TRAILING", {"Locked", ""}},
        {"#TEST_INFO_LONE", {"a\nb\rc"}},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const std::string name = "villager" + std::to_string(index++);
        pgmGAcCharacter* target = villager(name.c_str(), {40.0f, 0.0f, 0.0f}, {{kInfo, c.key}});
        inReach({target});
        run(1);
        ASSERT_EQ(shownSlots(), std::vector<int32_t>{kInfo}) << c.key;
        std::vector<std::string> lines;
        // Labels that are not shown are left out, while an empty one that is shown counts. That is
        // how the empty second line of the trailing break is told from no line at all.
        for (int i = 0; i < 5; ++i)
            if (const Zendel::zdiGuiHandle line = host.gui().findShown("lab_info" + std::to_string(i)))
                lines.push_back(ZendelTest::narrowText(host.gui().getText(line)));
        EXPECT_EQ(lines, c.lines) << c.key;
        // The information panel has no button.
        framesHolding(1, {6, 7, 8, 9});
        // A used prompt starts the hide timer, so a timer still at zero or below means that none
        // of the four commands ran the panel's interaction.
        EXPECT_EQ(prompts->getHideTimer() > 0.0f, false);
        target->setEnabled(false);
        inReach({});
        run(1);
    }
}

TEST_F(InteractionPromptsTest, AButtonRunsItsPromptAndThePromptsPauseAfterUseAndAfterAFight)
{
    pgmGAcCharacter* smith =
        villager("smith", {40.0f, 0.0f, 0.0f}, {{kUp, "#INTERACT_OPEN"}, {kDown, "#INTERACT_LOOT"}});
    inReach({smith});
    run(2);
    ASSERT_EQ(shownSlots(), (std::vector<int32_t>{kUp, kDown}));
    // Sounds recorded so far are counted first, so the check after the press sees just what the
    // button added.
    const size_t before = host.sound().sounds().size();
    host.clearPostedEvents();
    // The down button (command 7) runs the smith's down interaction.
    framesHolding(1, {7});
    ASSERT_EQ(host.sound().sounds().size(), before + 1);
    EXPECT_EQ(host.sound().sounds().back().event, "ui_ingame_valid");
    EXPECT_TRUE(shownSlots().empty());
    // Hidden for a second.
    run(8);
    EXPECT_TRUE(shownSlots().empty());
    run(3);
    EXPECT_EQ(shownSlots(), (std::vector<int32_t>{kUp, kDown}));

    // Leaving a fight keeps them away for three seconds.
    relay(gcoGameEventKind::GAMEPLAY, 30);
    run(25);
    EXPECT_TRUE(shownSlots().empty());
    run(7);
    EXPECT_FALSE(shownSlots().empty());
}
} // namespace

namespace
{
TEST_F(InteractionPromptsTest, APromptIsHiddenAtTheSideEdgesAndLiftedAtTheBottom)
{
    pgmGAcCharacter* smith = villager("smith", {40.0f, 0.0f, 0.0f}, {{kDown, "#INTERACT_OPEN"}});
    inReach({smith});
    run(2);
    ASSERT_EQ(shownSlots(), std::vector<int32_t>{kDown});
    float placed[3];
    // This position is the reference for the lift. The y axis grows downwards, so a lifted group
    // has a smaller value.
    host.gui().getPosition(prompts->getContainer().getHandle(), placed);

    // The screen area's left edge moves past the group: it is not pushed
    // back in, it goes.
    host.gui().setScreenArea(1500, 0, 420, 1080);
    run(1);
    EXPECT_TRUE(shownSlots().empty());

    // The bottom edge rises 100 above the group's: the group is lifted by
    // 100; 400 would take more than the 300 allowed.
    const float bottom = placed[1] + 80.0f + 30.0f;
    // Converts interface units to pixels, 720 units being 1080 pixels: a bottom of 510 less 100 is
    // 410, times 1.5 is 615. The cast drops less than one pixel, or 0.67 unit, which the tolerance
    // of 1.0 below takes in.
    const int32_t pixels = static_cast<int32_t>((bottom - 100.0f) * 1080.0f / 720.0f);
    host.gui().setScreenArea(0, 0, 1920, pixels);
    run(1);
    // The group is back after a single frame, so being hidden at an edge does not start the
    // one-second pause that follows a button press.
    ASSERT_EQ(shownSlots(), std::vector<int32_t>{kDown});
    float lifted[3];
    host.gui().getPosition(prompts->getContainer().getHandle(), lifted);
    EXPECT_NEAR(lifted[1], placed[1] - 100.0f, 1.0f);
    host.gui().setScreenArea(0, 0, 1920, static_cast<int32_t>((bottom - 400.0f) * 1080.0f / 720.0f));
    run(1);
    EXPECT_TRUE(shownSlots().empty());
}

TEST_F(InteractionPromptsTest, NoPromptDuringAFightNorForThreeSecondsAfterIt)
{
    pgmGAcCharacter* smith = villager("smith", {40.0f, 0.0f, 0.0f}, {{kDown, "#INTERACT_OPEN"}});
    inReach({smith});
    run(2);
    ASSERT_FALSE(shownSlots().empty());
    pgmFightManager::getInstance()->setFightState(pgmFightManagerState_FIGHT);
    run(5);
    // A fight closes the whole state, whereas the wait after it leaves the state open and just
    // keeps the prompts away.
    EXPECT_FALSE(prompts->isOpen());
    EXPECT_TRUE(shownSlots().empty());
    EXPECT_FALSE(hero->getSkillController()->isInteractionPromptShown());

    // The fight ends: the screen comes back but the prompts wait.
    relay(gcoGameEventKind::GAMEPLAY, 30);
    pgmFightManager::getInstance()->setFightState(pgmFightManagerState_IDLE);
    run(2);
    EXPECT_TRUE(prompts->isOpen());
    EXPECT_TRUE(shownSlots().empty());
    // With the 2 frames above this makes 32, the count that also ends the wait in the button test.
    run(30);
    EXPECT_EQ(shownSlots(), std::vector<int32_t>{kDown});
}
} // namespace
