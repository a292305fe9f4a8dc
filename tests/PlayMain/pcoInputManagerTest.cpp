// The input manager over the stand-in host's devices and player inputs:
// device events reaching the player slots, selection, configurations,
// commands with their values in each input context, the names of contexts
// and commands, the command emulation and the verbose switch.
#include "PlayMain/GameDataFixture.h"

#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayMain/pmaGameInterface.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
using namespace ZendelGame;
using ZendelTest::GameDataTest;

// EXPLORE: "a" is ACTION1, the left stick moves; FIGHT: "a" strikes
// (QTV_ATT_DAMAGE) and the right stick aims the camera (two values).
const char* const kConfig = R"({"configs": {
  "player_config0": [
    {"context": 1, "command": 13, "controls": ["a"]},
    {"context": 1, "command": 1, "controls": ["left_x"], "device": "pad"},
    {"context": 1, "command": 1, "controls": ["key_d"], "device": "keyboard"},
    {"context": 2, "command": 21, "controls": ["a"]},
    {"context": 2, "command": 10, "controls": ["right_x", "right_y"], "scale": -1}
  ],
  "player_config2": [
    {"context": 0, "command": 52, "controls": ["start"]}
  ]}})";

// Adds nothing to pmaGameInterface; it gives the test a type of its own to build on the stack and
// hand a host to.
class GameInterface : public pmaGameInterface
{
};

// The tests drive the manager from both ends: scripts or properties put something in on one side,
// input->update() carries it through, and the host's slots, devices and logs are read back on the
// other. Since kConfig is loaded as text in SetUp, no configuration file is needed unless a test
// writes one itself.
class InputManagerTest : public GameDataTest
{
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        // The pointer may be null, so it is asserted here once; the helpers and tests dereference
        // it without looking again.
        input = pcoInputManager::getInstanceGuarded();
        ASSERT_NE(input, nullptr);
        std::string why;
        ASSERT_TRUE(host.input().loadConfigText(kConfig, why)) << why;
    }

    // Answers a reference into the host, so &slot(2) is the very address that the manager's
    // selection is compared with.
    ZendelHost::PlayerInput& slot(int32_t index) { return host.input().player(index); }
    // The slot holding the named device; -1 for none.
    int32_t holderOf(const std::string& device)
    {
        // Walks the host's whole slot range rather than the game slots alone, so a device that
        // landed outside the game slots is still found. Should two slots hold it, the lower index
        // is answered.
        for (int32_t i = 0; i < ZendelHost::InputService::kSlotCount; ++i)
            if (slot(i).holds(host.devices().find(device)))
                return i;
        return -1;
    }
    // Frame numbers start at 0 again with each call, so a script with events in frame 1 needs
    // frames to be 2 or more; with 1 they would never be applied. The script is applied before
    // update(), which lets the manager see the events in the frame they belong to.
    void runScript(const std::string& text, int64_t frames)
    {
        ZendelHost::InputScript script;
        std::string why;
        // A failed ASSERT returns from this helper alone: the calling test goes on, with no frame
        // run.
        ASSERT_TRUE(script.parse(text, why)) << why;
        for (int64_t f = 0; f < frames; ++f)
        {
            EXPECT_TRUE(script.apply(f, host.devices()));
            input->update();
        }
    }
    // The enabled game slots as a string of 0 and 1.
    std::string enabledSlots()
    {
        // Slot 0 is the leftmost character, so "0010000" means that slot 2 alone of the seven is
        // enabled.
        std::string out;
        for (int32_t i = 0; i < gcoInputManager::kGameSlotCount; ++i)
            out += slot(i).enabled() ? '1' : '0';
        return out;
    }
    // Reads slot 0, the slot the command test connects its devices to. The index chooses among the
    // values of one command: for the camera in kConfig, 0 is right_x and 1 is right_y.
    float value(int32_t command, int32_t index = 0)
    {
        return pcoInputManager::getCommandValue(&slot(0), command, index);
    }

    // Fetched anew in each SetUp, as gtest builds a fresh fixture for each test. The tests borrow
    // it and do not destroy it.
    pcoInputManager* input = nullptr;
};

// Each script lasts one frame, so one update() has to carry out the events of its script. Later
// steps build on the slots the earlier ones left: pad5 must sit in slot 0 before its reassignment
// can show a move.
TEST_F(InputManagerTest, DeviceEventsRouteDevicesToPlayerSlots)
{
    // A handle of -1 means no listener, and then there would be no queue for the events below to
    // arrive in.
    ASSERT_NE(input->getListenerHandle(), -1);
    // A connected device goes to its player's slot below the player count,
    // else to slot 0; a reassigned one to any game slot; above 6 it stays.
    runScript(R"([
        {"frame": 0, "connect": "pad1", "player": 1},
        {"frame": 0, "connect": "pad5", "player": 5},
        {"frame": 0, "connect": "keys", "kind": "keyboard", "player": 3}])",
              1);
    // Player 3 is accepted as asked while player 5 falls back to slot 0, so the player count here
    // lies above 3 and not above 5.
    EXPECT_EQ(holderOf("pad1"), 1);
    EXPECT_EQ(holderOf("pad5"), 0);
    EXPECT_EQ(holderOf("keys"), 3);
    // One update() drains the queue completely: three connections went in and none is left
    // pending.
    EXPECT_EQ(host.devices().pendingCount(input->getListenerHandle()), 0u);

    // The number 5 that was turned down on connecting is accepted on reassignment, because the
    // limit here is the game slots, 0 to 6. Number 7 lies beyond them, so pad1 keeps slot 1.
    runScript(R"([{"frame": 0, "reassign": "pad5", "player": 5},
                  {"frame": 0, "reassign": "pad1", "player": 7}])",
              1);
    EXPECT_EQ(holderOf("pad5"), 5);
    // A reassignment is a move: the old slot has to let go, or one device would feed two players.
    EXPECT_FALSE(slot(0).holds(host.devices().find("pad5")));
    EXPECT_EQ(holderOf("pad1"), 1);

    runScript(R"([{"frame": 0, "remove": "keys"}])", 1);
    EXPECT_EQ(holderOf("keys"), -1);

    // Types the manager does not handle are released unread.
    host.devices().post(3, host.devices().find("pad1"));
    // The event of type 3 must leave the queue although it changes nothing, or unhandled events
    // would pile up there from frame to frame.
    input->update();
    EXPECT_EQ(holderOf("pad1"), 1);
    EXPECT_EQ(host.devices().pendingCount(input->getListenerHandle()), 0u);
}

// The selection shows in three places that must agree: the manager's own pointer, the enabled
// flags of the game slots and the active input of the platform. The steps depend on their order,
// since each selection changes which slots are enabled for the next.
TEST_F(InputManagerTest, SelectionEnablesTheSelectedSlotAlone)
{
    EXPECT_EQ(enabledSlots(), "1111111");
    EXPECT_EQ(input->getPlayerInput(), nullptr);
    // Having no selection counts as active; the answer turns false for a selected slot that holds
    // no device, as slot 2 shows below.
    EXPECT_TRUE(input->isSelectedPlayerInputActive());

    input->selectPlayerInput(&slot(2));
    EXPECT_EQ(enabledSlots(), "0010000");
    EXPECT_EQ(host.platform().activePlayerInput(), &slot(2));
    EXPECT_FALSE(input->isSelectedPlayerInputActive()); // no device yet

    // Null is a valid argument that undoes the selection. It also matters for the next step: with
    // slot 2 still selected, slot 3 would be disabled and could not count as the first active one.
    input->selectPlayerInput(nullptr);
    EXPECT_EQ(enabledSlots(), "1111111");
    EXPECT_EQ(host.platform().activePlayerInput(), nullptr);

    // The first active slot: enabled and holding a connected device.
    runScript(R"([{"frame": 0, "connect": "pad", "player": 3}])", 1);
    input->selectFirstActivePlayerInput();
    EXPECT_EQ(input->getPlayerInput(), &slot(3));
    EXPECT_TRUE(input->isSelectedPlayerInputActive());

    // Events 8 and 7: the host picks; here slot a, then the slot whose device has input.
    runScript(R"([{"frame": 0, "pick": [1, 0]}])", 1);
    // The first number of the pick names the slot. Slot 1 is taken though it holds no device, so a
    // pick by number does not look for one.
    EXPECT_EQ(input->getPlayerInput(), &slot(1));
    // Dropping slot 1 makes the next pick start from no selection, so its result cannot be a
    // leftover.
    input->selectPlayerInput(nullptr);
    runScript(R"([{"frame": 0, "device": "pad", "press": "start"}, {"frame": 0, "pick": true}])", 1);
    EXPECT_EQ(input->getPlayerInput(), &slot(3));
}

// The controls are set once and then held, while the test switches contexts around them. Changes
// in the values therefore come from the bindings of the context that is on, not from new input.
TEST_F(InputManagerTest, CommandsFollowTheContextsSwitchedOn)
{
    // Number 0 stands for "player_config0", whose text SetUp has already given to the host.
    // Without it slot 0 would have no bindings to switch on.
    ASSERT_TRUE(input->setPlayerConfig(0, 0));
    runScript(R"([
        {"frame": 0, "connect": "pad", "player": 0},
        {"frame": 0, "connect": "keys", "kind": "keyboard", "player": 0},
        {"frame": 1, "device": "pad", "press": "a"},
        {"frame": 1, "device": "pad", "axis": "left_x", "value": 0.25},
        {"frame": 1, "device": "keys", "press": "key_d"},
        {"frame": 1, "device": "pad", "axis": "right_x", "value": 0.5},
        {"frame": 1, "device": "pad", "axis": "right_y", "value": -0.75}])",
              2);

    // The ids found here have to match the numbers written in kConfig: contexts 1 and 2, commands
    // 13, 21, 1 and 10. The mixed spelling is deliberate, as the lookup ignores case.
    const int32_t explore = input->findContextId("explore");
    const int32_t fight = input->findContextId("FIGHT");
    const int32_t action1 = input->findCommandId("ACTION1");
    const int32_t strike = input->findCommandId("QTV_ATT_DAMAGE");
    const int32_t move = input->findCommandId("move_right");
    const int32_t camera = input->findCommandId("CAMERA_CONTROL");
    Zendel::zdiInputService& service = host.input();

    // No context on but the default: nothing is bound.
    EXPECT_FALSE(slot(0).isCommandKnown(action1));
    EXPECT_EQ(value(action1), 0.0f);

    service.setInputMode(explore, true, 0);
    // A held button reads as 1; the strike stays at 0 because its binding to the same button
    // belongs to the other context.
    EXPECT_EQ(value(action1), 1.0f);
    EXPECT_EQ(value(strike), 0.0f);
    EXPECT_EQ(value(move), 1.0f); // the key outweighs the stick's 0.25
    EXPECT_EQ(value(move, 1), 0.0f) << "past the values, 0";

    // The same press means a strike in a fight.
    service.setInputMode(explore, false, 0);
    service.setInputMode(fight, true, 0);
    EXPECT_EQ(value(action1), 0.0f);
    EXPECT_EQ(value(strike), 1.0f);
    // The scale of -1 applies to both controls of the binding: right_x 0.5 becomes -0.5 and
    // right_y -0.75 becomes 0.75.
    EXPECT_EQ(value(camera, 0), -0.5f);
    EXPECT_EQ(value(camera, 1), 0.75f);

    // The button is still held, yet the strike drops to 0, because the reset switches the fight
    // context off.
    service.resetContext(0);
    EXPECT_EQ(value(strike), 0.0f);
    // A null slot is a valid argument and reads as 0, like a command that is not bound.
    EXPECT_EQ(pcoInputManager::getCommandValue(nullptr, strike, 0), 0.0f);
}

// Two things are kept apart here: loading the file into the host, and asking each player's slot
// for a configuration by name. The slots' request logs show the second even where the resulting
// configuration would look the same.
TEST_F(InputManagerTest, ConfigurationsLoadFromTheHost)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "input_configs";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the manager asks for it.
    std::ofstream(folder / "library_playinput_game.json") << kConfig;
    host.input().setConfigFolder(folder.string());
    std::string why;
    ASSERT_TRUE(host.input().loadConfigText(R"({"configs": {}})", why)); // forget the fixture's
    EXPECT_EQ(host.input().findConfig("player_config0"), nullptr);

    // The manager asks for the .zli name and the host reads the .json file with the same stem from
    // the folder, while its log keeps the name as it was asked for.
    EXPECT_TRUE(input->loadPlayerConfigs("library_playinput_game.zli"));
    EXPECT_EQ(host.input().configLoads(), std::vector<std::string>{"library_playinput_game.zli"});
    EXPECT_EQ(host.input().configError(), "");
    // Slots 0 to 3 are each asked for number 0 exactly once; slot 4 is a game slot but gets no
    // configuration.
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(slot(i).configRequests(), std::vector<std::string>{"player_config0"}) << i;
    EXPECT_TRUE(slot(4).configRequests().empty());
    EXPECT_EQ(slot(0).configName(), "player_config0");

    // A number is kept only when its configuration loads.
    EXPECT_TRUE(input->setPlayerConfig(1, 2));
    EXPECT_EQ(input->getPlayerConfig(1), 2);
    // There is no "player_config9", so the call fails and player 1 stays on 2 instead of pointing
    // at a missing configuration.
    EXPECT_FALSE(input->setPlayerConfig(1, 9));
    EXPECT_EQ(input->getPlayerConfig(1), 2);
    EXPECT_FALSE(input->setPlayerConfig(7, 0));
    // Loading again asks for each player's kept number, so the latest request of slot 1 is for
    // number 2 and not for the initial 0.
    input->loadPlayerConfigs("library_playinput_game.zli");
    EXPECT_EQ(slot(1).configRequests().back(), "player_config2");

    // A damaged file is refused by the host; the module still answers true.
    std::ofstream(folder / "broken.json") << "{\"configs\": [";
    // A true answer is therefore no proof that the file was good; the host's configError() tells
    // that. The configurations loaded before remain usable after the refusal.
    EXPECT_TRUE(input->loadPlayerConfigs("broken.zli"));
    EXPECT_NE(host.input().configError(), "");
    EXPECT_NE(host.input().findConfig("player_config0"), nullptr);
}

// Failed lookups answer differently by direction: an unknown name gives the id -1, while an
// unknown number gives the text "UNKNOWN", so these results can be printed without a null check.
TEST_F(InputManagerTest, ContextAndCommandNames)
{
    struct Row
    {
        const char* name;
        int32_t id;
    };
    // "FIGHT2" has to fail although "FIGHT" exists, which shows that whole names are compared. A
    // null name is accepted and gives -1.
    for (const Row& row :
         {Row{"fight", 2}, Row{"FIGHT_ACTIVE_PAUSE", 7}, Row{"Default", 0}, Row{"FIGHT2", -1}, Row{nullptr, -1}})
        EXPECT_EQ(input->findContextId(row.name), row.id) << (row.name ? row.name : "null");
    for (const Row& row : {Row{"move_right", 1}, Row{"MESSAGE_BOX_Y_BUTTON", 136}, Row{"CHEAT_MODE", 141},
                           Row{"START_BERSERK", 147}, Row{"JUMP", -1}})
        EXPECT_EQ(input->findCommandId(row.name), row.id) << row.name;
    EXPECT_STREQ(input->getContextName(5), "CUTSCENE");
    EXPECT_STREQ(input->getContextName(8), "UNKNOWN");
    EXPECT_STREQ(input->getCommandName(127), "CUTSCENE_SKIP");
    // The numbering has gaps: 136 and 141 have names but 137 has none, so being within the range
    // does not mean that a command exists.
    EXPECT_STREQ(input->getCommandName(137), "UNKNOWN");
    EXPECT_STREQ(input->getCommandName(500), "UNKNOWN");
    EXPECT_STREQ(input->getCommandName(-1), "UNKNOWN");

    // The GameCore base alone has no tables.
    gcoInputManager bare;
    // The base class answers null for a name, not "UNKNOWN", so code that holds a plain
    // gcoInputManager has to expect null.
    EXPECT_EQ(bare.findContextId("FIGHT"), -1);
    EXPECT_EQ(bare.getCommandName(1), nullptr);

    EXPECT_STREQ(pcoInputManager::getSlotName(3), "PLAYER3");
    // Slot 5 is within the table but has an empty name, which differs from the "<unknown>"
    // answered for 10, beyond its end.
    EXPECT_STREQ(pcoInputManager::getSlotName(5), "");
    EXPECT_STREQ(pcoInputManager::getSlotName(9), "DEBUG");
    EXPECT_STREQ(pcoInputManager::getSlotName(10), "<unknown>");
    EXPECT_STREQ(pcoInputManager::getOwnerName(3), "EDITOR");
    EXPECT_STREQ(pcoInputManager::getOwnerName(-1), "<unknown>");
}

// The interface keeps no names of its own. Its answers appear with a valid host and vanish again
// without one, and an id that cannot be found is -1 in either case.
TEST_F(InputManagerTest, GameInterfaceAnswersThroughTheInputManager)
{
    GameInterface face;
    EXPECT_EQ(face.findInputContextId("MENU"), -1) << "no host held";
    EXPECT_EQ(face.getInputCommandName(3), nullptr);
    face.setHost(&host);
    EXPECT_EQ(face.findInputContextId("MENU"), 3);
    EXPECT_EQ(face.findInputContextId("NOPE"), -1);
    EXPECT_STREQ(face.getInputContextName(4), "EDITBOX");
    EXPECT_EQ(face.findInputCommandId("quick_save"), 50);
    EXPECT_STREQ(face.getInputCommandName(3), "MOVE_FORWARD");
    // A host that is still held but no longer valid counts as none: quick_save gave 50 a moment
    // ago and now gives -1, and the context name is null rather than "UNKNOWN".
    host.setValid(false);
    EXPECT_EQ(face.findInputCommandId("QUICK_SAVE"), -1);
    EXPECT_EQ(face.getInputContextName(4), nullptr);
}

// The host's log of fed commands grows over the whole test, so the counts below include the feeds
// of the earlier steps.
TEST_F(InputManagerTest, EmulatedCommandIsFedForItsCountDown)
{
    // By default NONE is fed once, on the first frame.
    input->update();
    input->update();
    EXPECT_EQ(host.input().fedLog(), std::vector<int32_t>{0});

    gcoPropertyInterface properties;
    // The count-down is set while NONE is still the command. No update() runs between the two
    // settings, so all three feeds carry 127.
    ASSERT_TRUE(properties.setInt(input, "Emulate\\CountDown", 3));
    ASSERT_TRUE(properties.setEnum(input, "Emulate\\Command", 127));
    EXPECT_EQ(input->getEmulatedCommand(), 127);
    std::vector<bool> pressed;
    // The press is read after update() and before endFrame(), which closes the host's frame. Each
    // true in the list thus stands for a new feed in that frame, not for a press left over from
    // the one before.
    for (int frame = 0; frame < 5; ++frame)
    {
        input->update();
        pressed.push_back(host.input().isKeyPressed(127));
        host.input().endFrame();
    }
    EXPECT_EQ(pressed, (std::vector<bool>{true, true, true, false, false}));

    // A negative count-down does not run out: the command is fed in each of the four frames and
    // the value is still -1 afterwards.
    ASSERT_TRUE(properties.setInt(input, "Emulate\\CountDown", -1));
    for (int frame = 0; frame < 4; ++frame)
        input->update();
    EXPECT_EQ(input->getEmulationCountDown(), -1);
    // One feed of NONE, three from the count-down and four from the endless run make eight.
    EXPECT_EQ(host.input().fedLog().size(), 1u + 3u + 4u);

    EXPECT_TRUE(properties.setBool(input, "Contexts\\ShowActiveCommands", true));
    EXPECT_TRUE(properties.getBool(input, "Contexts\\ShowActiveCommands"));
    EXPECT_FALSE(properties.getBool(input, "Contexts\\ShowContextMasks"));
}

// The property has no copy of its own in the manager: setting it changes the device service, and
// reading it asks that service.
TEST_F(InputManagerTest, VerboseSwitchReachesTheDeviceService)
{
    gcoPropertyInterface properties;
    EXPECT_TRUE(properties.setBool(input, "Inputs\\Verbose", true));
    EXPECT_TRUE(host.devices().isVerbose());
    EXPECT_TRUE(properties.getBool(input, "Inputs\\Verbose"));

    host.setDeviceServicePresent(false);
    // It was set to true just before, yet reads false while the service is absent, since there is
    // nothing to ask.
    EXPECT_FALSE(properties.getBool(input, "Inputs\\Verbose"));
    input->update(); // no device service: nothing to read
    // Put back before the fixture is torn down, as the manager still has its listener registered
    // there.
    host.setDeviceServicePresent(true);
}

// The listener count is the measure throughout: each manager adds one when it is created and must
// take it away when destroyed, or the device service would go on queueing events for a manager
// that is gone.
TEST_F(InputManagerTest, ListenerFollowsTheManagersLife)
{
    EXPECT_EQ(host.devices().listenerCount(), 1u);

    // In the editor a second manager selects slot 0 alone.
    host.setRunningAsGame(false);
    // A second manager is built beside the fixture's own, so the count rises from 1 to 2 and must
    // fall back to 1 after destroy().
    gcoGameObject* editor = pcoInputManager::create();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(host.devices().listenerCount(), 2u);
    EXPECT_EQ(static_cast<pcoInputManager*>(editor)->getPlayerInput(), &slot(0));
    EXPECT_EQ(enabledSlots(), "1000000");
    editor->destroy(1);
    EXPECT_EQ(host.devices().listenerCount(), 1u);

    // Without an input service no listener is registered and no event is read.
    host.setInputServicePresent(false);
    gcoGameObject* deaf = pcoInputManager::create();
    ASSERT_NE(deaf, nullptr);
    // The handle of -1 marks a manager without a listener. Destroying it must leave the fixture's
    // listener alone, and creation itself still succeeds.
    EXPECT_EQ(static_cast<pcoInputManager*>(deaf)->getListenerHandle(), -1);
    EXPECT_EQ(host.devices().listenerCount(), 1u);
    deaf->destroy(1);
    host.setInputServicePresent(true);
}

// Each round refuses a different allocation, the first, second or third, to reach different points
// of the loading and of the creation of a manager.
TEST_F(InputManagerTest, RefusedMemoryLeavesNothingBehind)
{
    for (uint64_t n = 1; n <= 3; ++n)
    {
        memory().refuseNth(n);
        EXPECT_TRUE(input->loadPlayerConfigs("library_playinput_game.zli"));
        gcoGameObject* other = pcoInputManager::create();
        // Both outcomes are accepted: creation may answer null when its memory is refused, and a
        // manager that was built in spite of it must be destroyed here.
        if (other)
            other->destroy(1);
        // Lifts the refusal, so that each round begins with normal memory and one that was not
        // used up cannot hit later code.
        memory().clearRefusals();
    }
}
} // namespace
