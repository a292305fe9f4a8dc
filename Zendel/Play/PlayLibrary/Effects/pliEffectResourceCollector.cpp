/*
 * Gives the handler the files that each visited effect names, and follows actor creations into the
 * actor's own definition. That definition may hold further effects and so lead back here, which is
 * why the names in progress sit in file-level state that nested collections share.
 */
#include "Play/PlayLibrary/Effects/pliEffectResourceCollector.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCreateGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLaunchCutscene.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningSystem.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

namespace ZendelGame
{
namespace
{
// The names of the game actors whose files are being collected because an
// effect creates them, outermost first. Calls arrive on the host's thread
// only; every entry is removed again before its collection returns.
const char* s_actorStack[pliEffectResourceCollector::kMaxActorNesting];
// Number of names in use and also the next free slot; zero while no creation is being followed.
uint32_t s_actorDepth = 0;

const pliEffect* asKind(const pliEffect* effect, CommonCore::zdLibElementMetadata* kind)
{
    return effect->isKindOf(kind) ? effect : nullptr;
}

const char* effectResourceCollectorOrEmpty(const char* text) { return text ? text : ""; }
} // namespace

uint32_t pliEffectResourceCollector::visit(const pliEffect* effect)
{
    // Derived kinds match too, so the order of the tests matters: the first match wins, and a node
    // adds at most one file name or one actor.
    if (auto* attached = asKind(effect, pliEffectAttached::getStaticMetadata()))
        m_handler.addResource(
            effectResourceCollectorOrEmpty(static_cast<const pliEffectAttached*>(attached)->filename));
    else if (auto* lightning = asKind(effect, pliEffectLightningSystem::getStaticMetadata()))
        m_handler.addResource(
            effectResourceCollectorOrEmpty(static_cast<const pliEffectLightningSystem*>(lightning)->filename));
    else if (auto* cutscene = asKind(effect, pliEffectLaunchCutscene::getStaticMetadata()))
        m_handler.addResource(
            effectResourceCollectorOrEmpty(static_cast<const pliEffectLaunchCutscene*>(cutscene)->fileName));
    else if (auto* projectile = asKind(effect, pliEffectProjectile::getStaticMetadata()))
        m_handler.addResource(
            effectResourceCollectorOrEmpty(static_cast<const pliEffectProjectile*>(projectile)->filename));
    else if (auto* creation = asKind(effect, pliEffectCreateGameActor::getStaticMetadata()))
        addGameActor(static_cast<const pliEffectCreateGameActor*>(creation)->actorTag);
    return kDescend | kNext;
}

void pliEffectResourceCollector::addGameActor(const char* actorTag)
{
    // The depth test also protects the write below: eight names fill slots 0 to 7, and a ninth
    // nested creation adds nothing.
    if (!actorTag || !*actorTag || s_actorDepth >= kMaxActorNesting)
        return;
    for (uint32_t i = 0; i < s_actorDepth; ++i)
    {
        // Text is compared rather than pointers, since two effects can hold the same name at
        // different addresses.
        if (CommonCore::zdStringUtil::compare(s_actorStack[i], actorTag) == 0)
            return; // this actor's files are being collected further up
    }
    // Pushed before the call because nested creations search the stack during it. If actor A
    // creates B and B creates A, the stack holds A, B when the second A is found at index 0 and
    // skipped.
    s_actorStack[s_actorDepth++] = actorTag;
    pliGameActor::collectResourcesByName(m_handler, actorTag, true);
    // Popping lets a later sibling that creates the same actor collect its files again.
    --s_actorDepth;
}
} // namespace ZendelGame
