// The stand-in host's music on its clock (cross-fades, lengths, stops) and
// its input scripts and configurations (what they accept and refuse).
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace
{
using ZendelTest::HostTest;

// Adds a compact view of the music now sounding, so that one comparison covers which pieces play,
// in which order and how loud.
class HostSoundTest : public HostTest
{
protected:
    // Keeps the order musicNow gives, so the piece fading out is expected ahead of the one fading
    // in. A piece that has ended must be absent from the list; a leftover entry with gain 0 would
    // fail the comparisons.
    std::vector<std::pair<std::string, float>> heard()
    {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& music : host.sound().musicNow())
            out.emplace_back(music.id, music.gain);
        return out;
    }
};

TEST_F(HostSoundTest, MusicCrossFadesEndsAndStopsOnTheClock)
{
    ZendelHost::SoundService& sound = host.sound();
    // Only "victory" and, further down, "click" are given a length. "explore" has none, and it is
    // still sounding after the ten seconds that pass before the cross-fade.
    sound.setLength("fight.pgz", "victory", 2.0);
    host.playMusic("castle.pgz", "explore", 0);
    EXPECT_EQ(heard(), (std::vector<std::pair<std::string, float>>{{"explore", 1.0f}}));

    // A transition of 4 cross-fades over four seconds.
    host.advanceTime(10.0);
    host.playMusic("castle.pgz", "calm", 4);
    // One second of the four is a quarter of the fade: "calm" stands at 1/4 = 0.25 and "explore"
    // at 1 - 0.25 = 0.75. Both values are exact in binary, which is why the gains can be compared
    // without a tolerance.
    host.advanceTime(1.0);
    EXPECT_EQ(heard(), (std::vector<std::pair<std::string, float>>{{"explore", 0.75f}, {"calm", 0.25f}}));
    // 1 + 3 seconds reach the end of the fade exactly, and by then the old music must already be
    // gone.
    host.advanceTime(3.0);
    EXPECT_EQ(heard(), (std::vector<std::pair<std::string, float>>{{"calm", 1.0f}}));

    // A music with a length ends by itself; a cut replaces at once.
    host.playMusic("fight.pgz", "victory", 0);
    // A transition of 0 takes effect in the call itself, before the clock moves again.
    EXPECT_EQ(sound.currentMusic(), "victory");
    // Advancing by exactly the length is enough: a music is over at its end time, not just after
    // it.
    host.advanceTime(2.0);
    EXPECT_EQ(sound.currentMusic(), "");
    host.playMusic("castle.pgz", "explore", 0);
    host.stopMusic();
    EXPECT_TRUE(heard().empty());
    // The five calls are explore, calm, victory, explore and the stop. Setting a length or a music
    // running out by itself adds no entry. Entry 1 is "calm", asked for when the clock stood at
    // 10.0, and entry 4 is the stop.
    EXPECT_EQ(sound.musicCalls().size(), 5u);
    EXPECT_EQ(sound.musicCalls()[1].time, 10.0);
    EXPECT_EQ(sound.musicCalls()[4].kind, ZendelHost::SoundService::MusicCall::Stop);

    // Starts at 0 so that a nonzero value afterwards must have been written by playSound.
    uint32_t handle = 0;
    sound.setLength("ui.pgz", "click", 0.5);
    host.playSound(&handle, 7, "ui.pgz", "click", 0);
    EXPECT_NE(handle, 0u);
    EXPECT_TRUE(sound.isSoundPlaying(handle));
    host.advanceTime(0.5);
    EXPECT_FALSE(sound.isSoundPlaying(handle));
}

TEST_F(HostTest, InputScriptsAndConfigurationsRefuseWhatTheyCannotRead)
{
    ZendelHost::InputScript script;
    std::string why;
    // Apart from the last, these are all well-formed JSON and fail on their meaning: an object
    // where a list of steps belongs, a missing or negative frame, an axis without a value, a text
    // for "pick", an unknown key, an empty section name. Frame 0 is refused after a section
    // although the same connect step is accepted ahead of any.
    const char* const bad[] = {
        "{}",
        R"([{"connect": "pad"}])",
        R"([{"frame": -1, "connect": "pad"}])",
        R"([{"frame": 0, "device": "pad", "axis": "left_x"}])",
        R"([{"frame": 0, "pick": "yes"}])",
        R"([{"frame": 0, "jump": true}])",
        R"([{"section": "load slot 0"}, {"frame": 0, "connect": "pad"}])",
        R"([{"section": "load slot 0", "frame": 3}])",
        R"([{"section": ""}])",
        "[",
    };
    for (const char* text : bad)
    {
        // Cleared for each text, or the reason left by the one before would satisfy the check that
        // a reason was given.
        why.clear();
        EXPECT_FALSE(script.parse(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }

    // A field of the wrong type is refused with its step and reason, never
    // thrown out of the parser.
    const struct
    {
        const char* text;
        // The complete message, compared word for word, so rewording one in the parser means
        // changing it here too. Steps are counted from 0: the second entry's fault lies in its
        // second step and is reported as step 1.
        const char* why;
    } wrongTypes[] = {
        {R"([{"frame": 0, "connect": "pad", "kind": 3}])", "step 0: \"kind\" must be a non-empty text"},
        {R"([{"frame": 0, "connect": "pad"}, {"frame": 1, "connect": "pad", "player": "one"}])",
         "step 1: \"player\" must be an integer"},
        {R"([{"frame": "0", "connect": "pad"}])", "step 0: \"frame\" must be an integer"},
        {R"([{"frame": 0, "connect": ["pad"]}])", "step 0: \"connect\" must be a non-empty text"},
        {R"([{"frame": 0, "device": "pad", "axis": "left_x", "value": "1"}])", "step 0: \"value\" must be a number"},
        {R"([{"frame": 0, "overlay": 1}])", "step 0: \"overlay\" must be true or false"},
        {R"([{"frame": 0, "pick": [1, "2"]}])", "step 0: \"pick\" must be true or [a, b]"},
        {R"([{"frame": 0, "pointer": [1]}])", "step 0: \"pointer\" must be [x, y] (pixels from 0 to 16384) or false"},
        {R"([{"frame": 0, "pointer": [-1, 4]}])",
         "step 0: \"pointer\" must be [x, y] (pixels from 0 to 16384) or false"},
        {R"([{"frame": 0, "pointer": true}])", "step 0: \"pointer\" must be [x, y] (pixels from 0 to 16384) or false"},
    };
    for (const auto& each : wrongTypes)
    {
        why.clear();
        EXPECT_FALSE(script.parse(each.text, why)) << each.text;
        EXPECT_EQ(why, each.why) << each.text;
    }

    // Steps run by frame, in file order within one frame.
    ASSERT_TRUE(script.parse(R"([{"frame": 2, "device": "pad", "axis": "left_x", "value": -0.5},
                                 {"frame": 0, "connect": "pad", "player": 1},
                                 {"frame": 2, "device": "ghost", "press": "a"}])",
                             why))
        << why;
    // The frames are listed as 2, 0, 2, so the last frame is the highest one and not simply that
    // of the final step written.
    EXPECT_EQ(script.lastFrame(), 2);
    EXPECT_TRUE(script.apply(0, host.devices()));
    ASSERT_NE(host.devices().find("pad"), nullptr);
    EXPECT_EQ(host.devices().find("pad")->getPlayerIndex(), 1);
    // Both steps of frame 2 are tried in file order. The axis of "pad" is set first and keeps its
    // -0.5 even though the step for "ghost" then makes the whole call answer false.
    EXPECT_FALSE(script.apply(2, host.devices())) << "a device never connected";
    EXPECT_EQ(host.devices().find("pad")->control("left_x"), -0.5f);

    const char* const badConfigs[] = {
        "[]",
        R"({"configs": {"player_config0": {}}})",
        R"({"configs": {"player_config0": [{"context": 1, "command": 2}]}})",
        R"({"configs": {"player_config0": [{"context": "FIGHT", "command": 2, "controls": ["a"]}]}})",
        R"({"configs": {"player_config0": [{"context": 1, "command": 2, "controls": ["a"], "scale": "x"}]}})",
    };
    // A good text is loaded first so that there is a configuration to lose: the check after the
    // loop finds it only if no refused text cleared what was there.
    ASSERT_TRUE(host.input().loadConfigText(R"({"configs": {"player_config0": []}})", why));
    for (const char* text : badConfigs)
    {
        why.clear();
        EXPECT_FALSE(host.input().loadConfigText(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    EXPECT_NE(host.input().findConfig("player_config0"), nullptr) << "a refused text changes nothing";
}
} // namespace

// A section's steps wait for its milestone and count their frames from it;
// sections start in file order, each at or after the one before.
TEST_F(HostTest, TheScriptsSectionsWaitForTheirMilestonesInOrder)
{
    ZendelHost::InputScript script;
    std::string why;
    ASSERT_TRUE(script.parse(R"([{"frame": 0, "connect": "pad"},
                                 {"section": "screen menu"},
                                 {"frame": 2, "device": "pad", "press": "a"},
                                 {"section": "screen menu"},
                                 {"frame": 1, "device": "pad", "release": "a"}])",
                             why))
        << why;
    EXPECT_EQ(script.sectionCount(), 2u);
    // Steps inside a section have no absolute frame until it starts, so only the connect step at
    // frame 0 counts here.
    EXPECT_EQ(script.lastFrame(), 0) << "no section has started";
    ZendelHost::DeviceService& devices = host.devices();
    // Looks the device up without a null check, so it may be called only after the connect step of
    // frame 0 has run.
    const auto pressed = [&] { return devices.find("pad")->control("a"); };
    ASSERT_TRUE(script.apply(0, devices));
    // These frames include 2, on which the press would run if its frame were counted from the
    // beginning of the script.
    for (int64_t frame = 1; frame < 10; ++frame)
        script.apply(frame, devices);
    EXPECT_EQ(pressed(), 0.0f) << "the section waits";

    // A name other than that of the next waiting section starts nothing and uses nothing up.
    EXPECT_FALSE(script.reached("screen other", 10));
    EXPECT_TRUE(script.reached("screen menu", 10));
    EXPECT_FALSE(script.reached("screen menu", 9)) << "a later section starts no earlier than the one before";
    EXPECT_EQ(script.sectionsStarted(), 1u);
    // The section started at frame 10 and its press is at frame 2, so it is due at 10 + 2 = 12:
    // nothing may happen at 11.
    script.apply(11, devices);
    EXPECT_EQ(pressed(), 0.0f);
    script.apply(12, devices);
    EXPECT_EQ(pressed(), 1.0f);
    EXPECT_EQ(script.lastFrame(), 12);

    EXPECT_TRUE(script.reached("screen menu", 20)) << "the second section waits for the milestone's next sighting";
    EXPECT_FALSE(script.reached("screen menu", 30)) << "every section has started";
    // The second section started at 20 and its release is at frame 1, which makes 21 both the
    // frame it runs on and the new last frame.
    script.apply(21, devices);
    EXPECT_EQ(pressed(), 0.0f);
    EXPECT_EQ(script.lastFrame(), 21);
}

// The input script places the pointer; its main button is the keyboard's
// "mouse_left", pressed only on the frame it goes down.
TEST_F(HostTest, TheScriptPlacesThePointerAndItsButtonPressesOnce)
{
    ZendelHost::InputScript script;
    std::string why;
    ASSERT_TRUE(script.parse(R"([{"frame": 0, "connect": "kb0", "kind": "keyboard"},
                                 {"frame": 1, "pointer": [640, 360]},
                                 {"frame": 2, "device": "kb0", "press": "mouse_left"},
                                 {"frame": 4, "device": "kb0", "release": "mouse_left"},
                                 {"frame": 5, "pointer": false}])",
                             why))
        << why;
    ZendelHost::DeviceService& devices = host.devices();
    // Indexed by frame. The button goes down at 2 and is released at 4, so on frame 3 it is still
    // held but must no longer count as pressed.
    const bool expectPressed[] = {false, false, true, false, false, false};
    for (int frame = 0; frame <= 5; ++frame)
    {
        ASSERT_TRUE(script.apply(frame, devices)) << frame;
        // There is a pointer device only while the script has placed a pointer: from frame 1 up to
        // the step with false at frame 5.
        Zendel::zdiPointerDevice* device = devices.getDevice(Zendel::zdiDevicePointer, 0);
        EXPECT_EQ(device != nullptr, frame >= 1 && frame < 5) << frame;
        if (device)
        {
            int32_t x = 0, y = 0;
            device->getPointer()->getPosition(x, y);
            EXPECT_EQ(x, 640);
            EXPECT_EQ(y, 360);
            EXPECT_EQ(device->getPointer()->isButtonPressed(Zendel::zdiPointer::kMainButton), expectPressed[frame])
                << frame;
            EXPECT_FALSE(device->getPointer()->isButtonPressed(35)) << "only the main button";
        }
        // These close the frame and so come after its checks. The press seen on frame 2 has to be
        // over by frame 3, with no release step in between.
        devices.latchPointerButton();
        devices.endFrame();
    }
}
