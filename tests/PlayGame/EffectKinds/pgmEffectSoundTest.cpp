// Sound and voice effects on a real character: what the host is asked to
// play (emitter, bank, event, node), when the sound starts and whether the
// effect's end cuts it.
#include "PlayGame/EffectKindFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "hostLibrarySource.h"
#include "Play/PlayGame/EffectKinds/pgmEffectSound.h"
#include "Play/PlayGame/EffectKinds/pgmEffectVoice.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVoice.h"
#include "Play/PlayLibrary/Sound/pliSoundSettings.h"
#include "Play/PlayLibrary/Sound/pliVoiceBank.h"

using namespace ZendelGame;

namespace
{
// Bob's "Intro" opens with a text line; "Linked" opens with a link.
const char* const kEffectSoundDialogs = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": {
    "Bob": { "dialogs": {
      "Intro": { "childNodes": [
        { "$type": "pliDialogNodeText", "text": "#BOB_HELLO", "text_sample": "hi", "speaker": "Bob" } ] },
      "Linked": { "childNodes": [ { "$type": "pliDialogNodeLink", "link": "1" } ] }
    } }
  } }
})";

// Every test here launches its effect with Hero as owner and Orc as subject, steps the update, and
// then reads the host's sound service rather than the effect, so what counts is the request that
// reached the host. giveVoice() and loadDialogs() supply the data that only voice effects need.
class EffectSoundTest : public ZendelTest::EffectKindTest
{
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        hero = character("Hero");
        orc = character("Orc");
    }
    // Gives the character a definition with a voice bank and a special
    // dialog character (none when empty).
    void giveVoice(pgmGAcCharacter* actor, const char* specialDialog)
    {
        // A new definition is built on each call and replaces the one the actor had, so a loop
        // over cases does not carry the special dialog of one case into the next.
        auto* definition = m_builder.create<pliCharacter>();
        auto* settings = m_builder.create<pliSoundSettings>();
        auto* bank = m_builder.create<pliVoiceBank>();
        // A voice effect names no bank of its own. It reaches this file through the actor's
        // definition, its sound settings and their voice bank, so each link of that chain has to
        // be set.
        bank->file.assign("voices/hero.bnk");
        settings->voiceBank = bank;
        definition->soundSettings = settings;
        definition->specialDialog.assign(specialDialog);
        actor->setCharacterElement(definition);
    }
    // Compiles the JSON above into a library image in memory and hands it to the manager. The &&
    // keeps a failed compile from being loaded, and the result is false when either step fails, so
    // callers assert on it.
    bool loadDialogs()
    {
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        const bool compiled = source.compile(kEffectSoundDialogs, "dialog.json", file);
        EXPECT_TRUE(compiled) << source.error();
        return compiled && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }
    // Points at the service's own newest entry, or is null while nothing has been played.
    const ZendelHost::SoundService::Sound* lastSound()
    {
        const auto& sounds = host.sound().sounds();
        return sounds.empty() ? nullptr : &sounds.back();
    }
    pgmGAcCharacter* hero = nullptr;
    pgmGAcCharacter* orc = nullptr;
};

TEST_F(EffectSoundTest, SoundPlaysOnTheSubjectAndIsCutOnlyWhenNotOneShot)
{
    struct Case
    {
        bool interruption;
        float duration; // frames
        bool oneShot;   // stops at once and leaves the sound playing
    };
    // An effect is one-shot only when it has neither the interruption flag nor a duration. The
    // second and third case each set one of the two, and either is enough to tie the sound to the
    // effect.
    for (const Case& c : {Case{false, -1.0f, true}, Case{true, -1.0f, false}, Case{false, 3.0f, false}})
    {
        SCOPED_TRACE(testing::Message() << "interruption " << c.interruption << " duration " << c.duration);
        auto* definition = make<pliEffectSound>(c.duration);
        definition->filename.assign("sfx/fight.bnk");
        definition->soundname.assign("sfx_hit");
        definition->interruption = c.interruption;
        definition->attachNode.assign("Bip01_Head");
        // A looping sound does not run out by itself, so whether it still plays at the end depends
        // on the effect alone.
        host.sound().setLooping("sfx/fight.bnk", "sfx_hit", true);

        // Taken before the launch, so that a return to this count means the new container is gone.
        // ended() compares it first, and the short-circuit then keeps the effect from being read.
        const int32_t containers = effects->getContainerCount();
        pgmEffectContainer* container = launch(definition, hero, orc);
        ASSERT_NE(container, nullptr);
        pgmEffect* effect = container->getEntry(0).effect;
        ASSERT_NE(effect->getClassDefinition(), nullptr);
        EXPECT_STREQ(effect->getClassName(), "EffectSound");
        // An ended effect goes with its container: it is read only while its
        // container is still there.
        const auto ended = [&]
        { return effects->getContainerCount() == containers || effect->getState() == pgmEffect::kEnded; };
        step();

        const ZendelHost::SoundService::Sound* sound = lastSound();
        ASSERT_NE(sound, nullptr);
        // The emitter and the node are those of the subject, not of Hero, who owns the effect.
        EXPECT_EQ(sound->emitter, orc->getHandle());
        EXPECT_EQ(sound->node, orc->getSceneNode());
        EXPECT_EQ(sound->bank, "sfx/fight.bnk");
        EXPECT_EQ(sound->event, "sfx_hit");
        EXPECT_TRUE(sound->released) << "the host owns the handle once made";
        EXPECT_TRUE(host.sound().isSoundPlaying(sound->handle)) << "started at the effect's start";
        step(); // a stop the effect asks for itself takes effect on the next update
        // Two steps have run by now. The one-shot effect has ended, while the 3-frame one still
        // has a frame to go and the interruptible one has no end of its own.
        EXPECT_EQ(ended(), c.oneShot);
        // Kept as a plain number, so the last check needs neither the effect nor its container.
        const uint32_t handle = sound->handle;

        // Ten more steps are ample for the 3-frame case to end by itself. The interruptible case
        // is still running afterwards and is ended by hand below; the one-shot case skips both.
        for (int i = 0; i < 10 && !ended(); ++i)
            step();
        if (!ended())
            end(container);
        // One flag serves both checks: the effect that ended at once is the one whose sound must
        // go on.
        EXPECT_EQ(host.sound().isSoundPlaying(handle), c.oneShot) << "cut at the stop unless one-shot";
    }
}

TEST_F(EffectSoundTest, EquipmentReloadEndsARunningSoundAndOtherEventsDoNot)
{
    auto* definition = make<pliEffectSound>();
    definition->filename.assign("sfx/fight.bnk");
    definition->soundname.assign("sfx_loop");
    definition->interruption = true;
    host.sound().setLooping("sfx/fight.bnk", "sfx_loop", true);
    pgmEffectContainer* container = launch(definition, hero, orc);
    ASSERT_NE(container, nullptr);
    pgmEffect* effect = container->getEntry(0).effect;
    step();
    // The effect has to be running here, or the event checks below would pass without proving
    // anything.
    ASSERT_EQ(effect->getState(), pgmEffect::kStarted);
    const uint32_t handle = lastSound()->handle;

    gcoGameEvent other;
    other.kind = gcoGameEventKind::GAMEPLAY;
    other.code = gcoGameplayEventCode::STANCE_CHANGED;
    // This event has the same kind as the reload and differs only in its code, so an effect that
    // looked at the kind alone would fail here.
    effect->onActorEvent(&other);
    EXPECT_EQ(effect->getState(), pgmEffect::kStarted);

    gcoGameEvent reload;
    reload.kind = gcoGameEventKind::GAMEPLAY;
    reload.code = gcoGameplayEventCode::EQUIPMENT_CHANGED;
    // No step lies between the event and the checks, so the effect has to end and cut its sound
    // within this call.
    effect->onActorEvent(&reload);
    EXPECT_EQ(effect->getState(), pgmEffect::kEnded);
    EXPECT_FALSE(host.sound().isSoundPlaying(handle));
}

TEST_F(EffectSoundTest, VoiceLineNamesResolveThroughTheDialogLibrary)
{
    ASSERT_TRUE(loadDialogs());
    struct Case
    {
        const char* specialDialog;
        const char* soundname;
        const char* event;
    };
    // A name without a backslash is already an event. One with a backslash is read as character
    // and dialog, and when any part of that lookup fails the name goes to the host unchanged, so a
    // sound is still requested.
    for (const Case& c : {
             // Worked through for the second case: @DLG_SPECIAL stands for the orc's special
             // dialog character Bob, his dialog Intro opens with the text #BOB_HELLO, and the
             // event is that text without its leading #.
             Case{"", "vo_hero_taunt", "vo_hero_taunt"},
             Case{"Bob", "@DLG_SPECIAL\\Intro", "BOB_HELLO"},
             Case{"", "Bob\\Intro", "BOB_HELLO"},
             Case{"", "@DLG_SPECIAL\\Intro", "@DLG_SPECIAL\\Intro"}, // no special dialog character
             Case{"", "Bob\\Missing", "Bob\\Missing"},
             Case{"", "Bob\\Linked", "Bob\\Linked"}, // first node is no text line
             Case{"", "\\Intro", "\\Intro"},
             Case{"", "Bob\\", "Bob\\"},
         })
    {
        SCOPED_TRACE(c.soundname);
        giveVoice(orc, c.specialDialog);
        auto* definition = make<pliEffectVoice>();
        definition->soundname.assign(c.soundname);
        // Sounds of earlier cases stay in the service's list, so each case checks that it adds
        // exactly one.
        const size_t before = host.sound().sounds().size();
        ASSERT_NE(launch(definition, hero, orc), nullptr);
        step();
        ASSERT_EQ(host.sound().sounds().size(), before + 1);
        const ZendelHost::SoundService::Sound* sound = lastSound();
        EXPECT_EQ(sound->bank, "voices/hero.bnk");
        EXPECT_EQ(sound->event, c.event);
        EXPECT_EQ(sound->emitter, orc->getHandle());
        EXPECT_EQ(sound->node, orc->getSceneNode());
    }
}

TEST_F(EffectSoundTest, VoiceWithoutVoiceBankIsNotBoundAndPlaysNothing)
{
    auto* definition = make<pliEffectVoice>();
    definition->soundname.assign("vo_hero_taunt");
    // This definition has not been through giveVoice(), so no voice bank has been set on it.
    orc->setCharacterElement(m_builder.create<pliCharacter>());
    // The launch result is left unchecked on purpose; the test only requires that no sound reaches
    // the host.
    launch(definition, hero, orc);
    step();
    EXPECT_TRUE(host.sound().sounds().empty());
}

TEST_F(EffectSoundTest, DebugTextsNameEventAndBank)
{
    // Needed for the voice text only, since the sound effect carries its bank in its own
    // definition.
    giveVoice(orc, "");
    auto* sound = make<pliEffectSound>();
    sound->filename.assign("sfx/fight.bnk");
    sound->soundname.assign("sfx_hit");
    auto* voice = make<pliEffectVoice>();
    voice->soundname.assign("vo_hero_taunt");
    voice->interruption = true;
    // Shared by both rounds. The second text must match exactly, so getDebugText() has to replace
    // the content and not append to it.
    CommonCore::zdString text;
    // The first entry spells out the pair type, which turns both definitions into pliEffect
    // pointers and lets one loop launch them.
    for (auto [definition, expected] : {std::pair<pliEffect*, const char*>{sound, "SOUND : sfx_hit  IN  sfx/fight.bnk"},
                                        {voice, "VOICE : vo_hero_taunt  IN  voices/hero.bnk"}})
    {
        pgmEffectContainer* container = launch(definition, hero, orc);
        ASSERT_NE(container, nullptr);
        // Read without a step after the launch, so the bank has to be known before the first
        // update.
        container->getEntry(0).effect->getDebugText(text);
        EXPECT_STREQ(text.c_str(), expected);
    }
}
} // namespace
