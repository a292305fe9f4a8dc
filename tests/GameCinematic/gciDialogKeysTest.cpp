// The keys of a dialogue line's cutscene: the start-node span and the
// sentence span report to the dialogue player driving the cutscene, as the
// time crosses them or a jump passes over them.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActPlaySentence.h"
#include "Game/GameCinematic/gciKeyActPlaySound.h"
#include "Game/GameCinematic/gciKeyActShakeCamera.h"
#include "Game/GameCinematic/gciKeyActStartNode.h"
#include "Game/GameCinematic/gciPlaySentenceContext.h"
#include "Game/GameCinematic/gciPlaySoundContext.h"
#include "Game/GameCinematic/gciShakeCameraContext.h"
#include "Game/GameCinematic/gciStartNodeContext.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "hostArchive.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using DialogKeysLog = std::vector<std::string>;

// A dialogue player that writes down what the keys tell it.
class DialogKeysRecorder : public gciGacDialogPlayer
{
public:
    // Each override adds one entry, so the log keeps the reports in the order in which the keys
    // made them.
    void startSentence() override { log.push_back("sentence start"); }
    void endSentence() override { log.push_back("sentence end"); }
    // The start node's span reports through the two choice calls, so they are logged as the start
    // and the end of the node.
    void onChoicesShown() override { log.push_back("node start"); }
    void onChoiceMade() override { log.push_back("node end"); }
    gcoGameActor* getSpeakerActor(int32_t) override { return nullptr; }
    int32_t getSpeakerCount() override { return 0; }
    DialogKeysLog take()
    {
        // Emptying the log makes each check see only what was reported since the one before, so a
        // report that comes twice is noticed.
        DialogKeysLog taken = log;
        log.clear();
        return taken;
    }
    DialogKeysLog log;
};

class DialogKeysTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        world = &host.scene().createWorld("castle.zle");
        ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Player");
        player = gcoInstanceAs<gciGAcCutscenePlayer>(gciGAcCutscenePlayer::createWithArg(engine.getHandle()));
        ASSERT_NE(player, nullptr);
        // The cutscene a 2.5 s line gets: 2.8 s, a start node over all of it
        // and the sentence from 0.15 s.
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        cutscene->GlobalEndTime = 2.8f;
        auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        auto* handle = static_cast<gciHandleInfo*>(gciHandleInfo::create());
        // This is the first handle added, so it has index 0, the number given to the object as its
        // ResCutObjID below.
        handle->HandleType = gciHandleInfo::ENGINE_OBJECT;
        handle->EngineResID = -1;
        handle->Str1 = "Player";
        cutscene->addHandleInfo(handle);
        object->ResCutObjID = 0;
        auto* track = CommonCore::create<gciTrackAction>("tests", 1, 0, object, &gciKeyAction::s_classDefinition);
        object->addTrack(track);
        cutscene->addAnimatedObject(object);
        auto* node = CommonCore::create<gciKeyActStartNode>("tests", 1, track, 0.0f);
        node->setDuration(2.8f);
        auto* sentence = CommonCore::create<gciKeyActPlaySentence>("tests", 1, track, 0.15f);
        sentence->setDuration(2.5f);
        ASSERT_TRUE(track->addKey(node));
        ASSERT_TRUE(track->addKey(sentence));
        // The recorder is attached before playback starts, so that the first report, at time 0,
        // has somewhere to go.
        player->setDialogPlayer(&dialog);
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
        ASSERT_TRUE(player->play());
    }
    void TearDown() override
    {
        // The player goes first, while the cutscene it plays and the world it stands in still
        // exist. The base fixture, which owns the host, is torn down last.
        player->release(true);
        player->destroy(gcoGameObject::kDestroyFree);
        cutscene->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }
    void step(float seconds)
    {
        gcoFrameData frame;
        // The step's length goes into the first of the frame's durations, and the update moves the
        // cutscene on by it.
        frame.durations[0] = seconds;
        player->update(&frame, -1);
    }

    ZendelHost::World* world = nullptr;
    gciGAcCutscenePlayer* player = nullptr;
    gciCutscene* cutscene = nullptr;
    // Being a member of the fixture, the recorder outlives the player, which is destroyed in
    // TearDown and may report to it until then.
    DialogKeysRecorder dialog;
};

TEST_F(DialogKeysTest, TheSpansOfALineReportTheirStartAndEnd)
{
    // At 0.1 s the node, which starts at 0, has begun, but the sentence at 0.15 s has not. The
    // next step reaches 0.2 s and crosses it.
    step(0.1f);
    EXPECT_EQ(dialog.take(), DialogKeysLog{"node start"});
    step(0.1f);
    EXPECT_EQ(dialog.take(), DialogKeysLog{"sentence start"});
    for (int i = 0; i < 12; ++i)
        step(0.2f); // 2.6 s
    EXPECT_TRUE(dialog.take().empty()) << "the sentence lasts until 2.65 s";
    // These steps reach 2.7 s and 2.8 s. The sentence ends at 0.15 + 2.5 = 2.65 s, so its end is
    // reported here, while the node's end has not yet been reported.
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(dialog.take(), DialogKeysLog{"sentence end"});
    // More steps than needed carry the time well past 2.8 s, so rounding in the summed steps does
    // not matter, and the end must still be reported just once.
    for (int i = 0; i < 3; ++i)
        step(0.1f);
    EXPECT_EQ(dialog.take(), DialogKeysLog{"node end"});
}

TEST_F(DialogKeysTest, AJumpOverASentenceNotYetReachedReportsItAtOnce)
{
    // 0.05 s lies before the sentence's start at 0.15 s, so both its start and its end are still
    // to come when the stop is requested.
    step(0.05f);
    EXPECT_EQ(dialog.take(), DialogKeysLog{"node start"});
    ASSERT_TRUE(player->requestStop());
    step(0.05f);
    const DialogKeysLog log = dialog.take();
    // The entries are searched for one by one, so the test does not fix their order or rule out
    // other reports.
    EXPECT_NE(std::find(log.begin(), log.end(), "sentence start"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "sentence end"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "node end"), log.end()) << "the player stops its contexts";

    // Without a dialogue player the keys have nobody to tell.
    player->setDialogPlayer(nullptr);
    // This key belongs to no track and is called directly. The two calls differ only in the last
    // argument, and with nobody to tell, the result follows it.
    gciKeyActPlaySentence lonely;
    EXPECT_FALSE(lonely.onSkip(player, 0, false));
    EXPECT_TRUE(lonely.onSkip(player, 0, true));
}

TEST_F(DialogKeysTest, TheEditorSetsTheSpansLengths)
{
    gciKeyActPlaySentence sentence;
    gciKeyActStartNode node;
    EXPECT_EQ(sentence.getDuration(), 1.0f);
    gcoPropertyInterface properties;
    gcoGameObject* object = &sentence;
    EXPECT_TRUE(properties.setFloat(object, "CUTSCENE\\Duration", 2.5f));
    EXPECT_EQ(sentence.getDuration(), 2.5f);
    // The call returns true although the 0 is not taken, so its result does not tell whether the
    // value changed. The duration has to be read back.
    EXPECT_TRUE(properties.setFloat(object, "CUTSCENE\\Duration", 0.0f));
    EXPECT_EQ(sentence.getDuration(), 2.5f) << "no length of nothing";
    object = &node;
    // The start node's length has a property name of its own, SNDuration, while the sentence uses
    // Duration.
    EXPECT_TRUE(properties.setFloat(object, "CUTSCENE\\SNDuration", 3.0f));
    EXPECT_EQ(properties.getFloat(object, "CUTSCENE\\SNDuration"), 3.0f);
}

TEST_F(DialogKeysTest, AnOldSentenceSectionKeepsTheDurationItCarriedFirst)
{
    gciKeyActPlaySentence written;
    // 5.0 differs from the 1.0 a new key starts with, so the copy can only have it from the
    // archive.
    written.setDuration(5.0f);
    written.setTime(1.0f);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(written.serialize(archive));
    gciKeyActPlaySentence copy;
    archive.startReading();
    ASSERT_TRUE(copy.serialize(archive));
    EXPECT_EQ(copy.getDuration(), 5.0f);
    EXPECT_EQ(copy.getTime(), 1.0f);

    // Version 1 wrote its Duration first; it wins over the base sections'.
    std::vector<ZendelHost::Archive::Entry> entries = archive.entries();
    // The edit below depends on the version being the very first entry. If the order of writing
    // changes, this stops the test before the wrong entry is altered.
    ASSERT_FALSE(entries.empty());
    ASSERT_EQ(entries[0].key, "KeyActPlaySentenceClassVersion");
    entries[0].integer = 1;
    // The old value goes in right after the version, ahead of the base sections, which still hold
    // 5.0. Reading 3.0 therefore shows which of the two is kept.
    entries.insert(entries.begin() + 1, ZendelHost::Archive::Entry::realValue("Duration", 3.0f));
    ZendelHost::Archive old;
    old.assign(entries);
    old.startReading();
    gciKeyActPlaySentence oldCopy;
    ASSERT_TRUE(oldCopy.serialize(old));
    EXPECT_EQ(oldCopy.getDuration(), 3.0f);
}

class KeyContextsTest : public ZendelTest::HostTest
{
};

TEST_F(KeyContextsTest, AreNeverCopied)
{
    // A context is the state of one playback: every kind refuses a copy,
    // into a context of its own kind or any other object.
    auto* sound = static_cast<gciKeyActPlaySound*>(gciKeyActPlaySound::create());
    auto* shake = static_cast<gciKeyActShakeCamera*>(gciKeyActShakeCamera::create());
    auto* sentence = static_cast<gciKeyActPlaySentence*>(gciKeyActPlaySentence::create());
    auto* start = static_cast<gciKeyActStartNode*>(gciKeyActStartNode::create());
    // Each context is made for a key of its own kind, and all are held by their common base so
    // that every pair can be tried.
    gciKeyDynamicContext* contexts[] = {
        CommonCore::create<gciPlaySoundContext>("tests", 1, sound),
        CommonCore::create<gciShakeCameraContext>("tests", 1, shake),
        CommonCore::create<gciPlaySentenceContext>("tests", 1, sentence),
        CommonCore::create<gciStartNodeContext>("tests", 1, start),
    };
    for (gciKeyDynamicContext* context : contexts)
    {
        ASSERT_NE(context, nullptr);
        // The targets include the context itself, which makes 16 pairs. With the sound key tried
        // as a target for each, 20 copies are refused.
        for (gciKeyDynamicContext* target : contexts)
            EXPECT_FALSE(context->copyInto(target)) << context->getClassDefinition()->getName();
        EXPECT_FALSE(context->copyInto(sound));
    }
    // The contexts go before the keys they were made for, so none is left holding a destroyed key.
    for (gciKeyDynamicContext* context : contexts)
        context->destroy(gcoGameObject::kDestroyFree);
    // The list names its element type because the four pointers have different types, from which
    // none could be deduced.
    for (gcoGameObject* key : std::initializer_list<gcoGameObject*>{sound, shake, sentence, start})
        key->destroy(gcoGameObject::kDestroyFree);
}
} // namespace
