/*
 * Records the calls that tracks and the player make on keys and contexts, so that tests can
 * compare their order with an expected list. Every recording method appends one line to the same
 * log, made of a word and the time of the key concerned. An action key can also hand the player a
 * context when triggered, whose calls then appear among those of the keys. The classes enter the
 * game's class system through static initialisers, before any test runs.
 */
#include "GameCinematic/CutsceneTestKeys.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"

#include <sstream>

namespace ZendelTest
{
using namespace ZendelGame;

std::vector<std::string>& cutsceneTestLog()
{
    // One list lives for the whole run and nothing here empties it, so entries of an earlier test
    // remain until a test clears them.
    static std::vector<std::string> log;
    return log;
}

namespace
{
// Default stream formatting drops trailing zeros: 1.5 gives "trigger 1.5" and 2.0 gives "end 2".
// Expected strings have to be written that way.
std::string describe(const char* what, float time)
{
    std::ostringstream text;
    text << what << " " << time;
    return text.str();
}
} // namespace

gcoGameObjectDefinition CutsceneTestKey::s_classDefinition;
const char* CutsceneTestKey::getRegisteredName() { return "CutsceneTestKey"; }
gcoGameObject* CutsceneTestKey::create() { return CommonCore::create<CutsceneTestKey>("tests\\CutsceneTestKey", 1); }
// The flag exists only so that its initialiser makes the call. Initialisers within one file run
// from top to bottom, so the definition must stay above the call that fills it.
[[maybe_unused]] static const bool s_keyRegistered =
    CutsceneTestKey::s_classDefinition.initWithFactory(&gciKeyAction::s_classDefinition, sizeof(CutsceneTestKey),
                                                       &CutsceneTestKey::getRegisteredName, &CutsceneTestKey::create);

bool CutsceneTestKey::canTrigger(gciGAcCutscenePlayer*, gciBoundObject, const float&, const float&)
{
    cutsceneTestLog().push_back(describe("can", Time));
    return true;
}

bool CutsceneTestKey::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    cutsceneTestLog().push_back(describe("trigger", Time));
    // The context is built around this key and reads its time later, so the key has to outlive it.
    // Without a player there is nobody to take the context, and none is made.
    if (makesContext && player)
        player->addKeyContext(CommonCore::create<CutsceneTestContext>("tests\\CutsceneTestContext", 1, this));
    return true;
}

bool CutsceneTestKey::onStop(gciGAcCutscenePlayer*, gciBoundObject)
{
    cutsceneTestLog().push_back(describe("stop", Time));
    return true;
}

bool CutsceneTestKey::onSkip(gciGAcCutscenePlayer*, gciBoundObject, bool alreadyReached)
{
    // The suffix tells the two kinds of skip apart: a key at 5 logs "skip 5 reached" or "skip 5
    // ahead".
    cutsceneTestLog().push_back(describe("skip", Time) + (alreadyReached ? " reached" : " ahead"));
    return true;
}

void CutsceneTestKey::onPlayerEvent(gciGAcCutscenePlayer*, gciBoundObject, const float&, const float&)
{
    cutsceneTestLog().push_back(describe("end", Time));
}

gcoGameObjectDefinition CutsceneTestContext::s_classDefinition;
const char* CutsceneTestContext::getRegisteredName() { return "CutsceneTestContext"; }
// Registered without a factory, because a context cannot be made without its key.
[[maybe_unused]] static const bool s_contextRegistered = CutsceneTestContext::s_classDefinition.initAbstract(
    &gciKeyDynamicContext::s_classDefinition, sizeof(CutsceneTestContext), &CutsceneTestContext::getRegisteredName);

bool CutsceneTestContext::start(gciGAcCutscenePlayer*)
{
    cutsceneTestLog().push_back(describe("context start", getKey()->Time));
    return true;
}

bool CutsceneTestContext::update(gciGAcCutscenePlayer*, const float&, const float&)
{
    cutsceneTestLog().push_back(describe("context update", getKey()->Time));
    return true;
}

bool CutsceneTestContext::stop(gciGAcCutscenePlayer*)
{
    cutsceneTestLog().push_back(describe("context stop", getKey()->Time));
    return true;
}

bool CutsceneTestContext::isFinished(gciGAcCutscenePlayer* player, const float& from)
{
    // The comparison is strict. For a key at 1 with length 0.5, a frame starting at 1.5 still
    // finds the context running, and one starting at 1.6 finds it finished.
    return getKey()->Time + getKey()->getLength(player) < from;
}

gcoGameObjectDefinition CutsceneTestValueKey::s_classDefinition;
const char* CutsceneTestValueKey::getRegisteredName() { return "CutsceneTestValueKey"; }
gcoGameObject* CutsceneTestValueKey::create()
{
    return CommonCore::create<CutsceneTestValueKey>("tests\\CutsceneTestValueKey", 1);
}
[[maybe_unused]] static const bool s_valueRegistered = CutsceneTestValueKey::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(CutsceneTestValueKey), &CutsceneTestValueKey::getRegisteredName,
    &CutsceneTestValueKey::create);

// Logs the time of the earlier key of the pair and the end of the frame, such as "apply 0 at 1.5".
// The start of the frame is ignored, while pair.before and to must not be null.
bool CutsceneTestValueKey::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*,
                                 const float* to)
{
    std::ostringstream text;
    text << "apply " << pair.before->Time << " at " << *to;
    cutsceneTestLog().push_back(text.str());
    return true;
}

gcoGameObjectDefinition CutsceneTestOtherValueKey::s_classDefinition;
const char* CutsceneTestOtherValueKey::getRegisteredName() { return "CutsceneTestOtherValueKey"; }
gcoGameObject* CutsceneTestOtherValueKey::create()
{
    return CommonCore::create<CutsceneTestOtherValueKey>("tests\\CutsceneTestOtherValueKey", 1);
}
// The parent is the other value key's definition, so this class counts as a kind of it while
// having a definition of its own.
[[maybe_unused]] static const bool s_otherRegistered = CutsceneTestOtherValueKey::s_classDefinition.initWithFactory(
    &CutsceneTestValueKey::s_classDefinition, sizeof(CutsceneTestOtherValueKey),
    &CutsceneTestOtherValueKey::getRegisteredName, &CutsceneTestOtherValueKey::create);
} // namespace ZendelTest
