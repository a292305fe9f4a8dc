// Resource collection over effect trees: which kinds hand which file over,
// in which order, through indirections and game-actor definitions; what the
// library-wide collection gives; and the action and game-actor collections
// that hand their effect sets to it. Libraries are written by the stand-in
// host's writer and loaded by the module's loader.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectCreateGameActor.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectGraphicModel.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLaunchCutscene.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLight.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningSystem.h"
#include "Play/PlayLibrary/Effects/pliEffectLink.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectParticleSystem.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"
#include "Play/PlayLibrary/Effects/pliEffectResourceCollector.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScreenFilter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderParam.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSound.h"
#include "Play/PlayLibrary/Effects/pliEffectStartStop.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectThrow.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTrail.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVibration.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVoice.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;
using Names = std::vector<std::string>;

// Keeps the names in the order they are handed over, repeats included, so a test can compare a
// whole walk as one list. A null name is stored as "(null)", because a std::string cannot be built
// from a null pointer and the case must stay distinct from an empty name.
class RecordingHandler final : public CommonCore::zdResourceHandler
{
public:
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    Names names;
};

class EffectResourcesTest : public ZendelTest::LibraryTest
{
protected:
    // Builds any effect kind that has a `filename` member. Null and "" are separate inputs: null
    // releases the text, "" assigns an empty one. The first test passes both and expects each to
    // reach the handler as an empty name.
    template <typename T> T* withFile(const char* file)
    {
        T* effect = m_builder.create<T>();
        if (file)
        {
            EXPECT_TRUE(effect->filename.assign(file));
        }
        else
        {
            effect->filename.release(); // a text the data left null
        }
        return effect;
    }
    pliEffectSet* set(std::vector<pliEffect*> children) { return fill(m_builder.create<pliEffectSet>(), children); }
    // Takes any type with an `effects` array, so projectiles, library entries and event effect
    // sets are filled here as well as plain sets. The argument is returned to let calls nest. An
    // empty list is accepted: the actor "wolf" with {} gets zero slots.
    template <typename T> T* fill(T* effectSet, const std::vector<pliEffect*>& children)
    {
        auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(children.size()));
        for (size_t i = 0; i < children.size(); ++i)
            slots[i].set(children[i]);
        effectSet->effects.set(slots, uint32_t(children.size()));
        return effectSet;
    }
    // Only the name is stored, so the entry need not exist yet: "fire" can link to "smoke" before
    // the record of "smoke" is built. The name is resolved against the loaded effect library when
    // resources are collected.
    template <typename T = pliEffectLink> T* link(const char* name)
    {
        T* indirection = m_builder.create<T>();
        EXPECT_TRUE(indirection->id_effect.assign(name));
        return indirection;
    }
    pliEffectCreateGameActor* createActor(const char* tag)
    {
        auto* creation = m_builder.create<pliEffectCreateGameActor>();
        EXPECT_TRUE(creation->actorTag.assign(tag));
        return creation;
    }

    struct Entry
    {
        const char* name;
        std::vector<pliEffect*> children;
    };
    // The children were made by m_builder before this call, so root, records and effects come from
    // one builder. Each record is filled in place in the array. Names and array are set before
    // rebuild(), and load() comes last.
    bool loadEffects(const std::vector<Entry>& entries)
    {
        auto* root = m_builder.create<pliEffectLibrary>();
        auto* records = m_builder.createArray<pliEffectLibraryEntry>(uint32_t(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            records[i].id_effect.setName(m_builder.text(entries[i].name));
            fill(&records[i], entries[i].children);
        }
        root->effects.getArray().set(records, uint32_t(entries.size()));
        EXPECT_TRUE(root->effects.rebuild());
        return load(root, pliEffectLibrary::kFileName);
    }

    // A game-actor library of plain game actors, each with a voice bank named
    // "<tag>.bnk" and one default event effect set holding `effects`.
    struct Actor
    {
        const char* tag;
        std::vector<pliEffect*> effects;
    };
    bool loadActors(const std::vector<Actor>& actors)
    {
        auto* library = m_builder.create<gliGameActorLibrary>();
        // The slots point to the base type gliGameActor while the objects behind them are
        // pliGameActor, so the actors are held by pointer, unlike the effect library's records,
        // which lie in the array itself.
        auto* slots = m_builder.createSlots<zdLibPtr<gliGameActor>>(uint32_t(actors.size()));
        for (size_t i = 0; i < actors.size(); ++i)
        {
            auto* actor = m_builder.create<pliGameActor>();
            actor->tag.setName(m_builder.text(actors[i].tag));
            auto* bank = m_builder.create<pliVoiceBank>();
            // Naming the bank after the tag makes the recorded list show which actor was followed,
            // even if its effects hand over no file.
            EXPECT_TRUE(bank->file.assign((std::string(actors[i].tag) + ".bnk").c_str()));
            auto* sound = m_builder.create<pliSoundSettings>();
            sound->voiceBank = bank;
            actor->soundSettings = sound;
            auto* events = m_builder.createArray<pliEventEffectSet>(1);
            fill(&events[0], actors[i].effects);
            actor->eventEffectSets_Default.set(events, 1);
            slots[i].set(actor);
        }
        library->gameActors.getArray().set(slots, uint32_t(actors.size()));
        EXPECT_TRUE(library->gameActors.rebuild());
        return load(library, "library_gameactor.zli");
    }

    // Starts each walk with a new handler, so the returned names belong to this call alone.
    // `answer` is optional and receives the flags the walk returned.
    static Names collect(const pliEffect* effect, uint32_t* answer = nullptr)
    {
        RecordingHandler handler;
        const uint32_t flags = pliEffect::collectResourcesFrom(effect, handler);
        if (answer)
            *answer = flags;
        return handler.names;
    }
};

TEST_F(EffectResourcesTest, EachKindHandsOverItsFileInTreeOrder)
{
    // Both libraries have to be loaded before the walk, since createActor("wolf") and the
    // references to "sparks" hold nothing but names. The tree built below is not loaded itself; it
    // is walked directly in the builder's memory.
    ASSERT_TRUE(loadActors({{"wolf", {}}}));
    ASSERT_TRUE(loadEffects({{"sparks", {withFile<pliEffectParticleSystem>("sparks.pgz")}}}));

    auto* lightning = m_builder.create<pliEffectLightningSystem>();
    ASSERT_TRUE(lightning->filename.assign("bolt.lgt"));
    // The member here is spelled `fileName`, so withFile(), which needs `filename`, cannot build
    // this kind.
    auto* cutscene = m_builder.create<pliEffectLaunchCutscene>();
    ASSERT_TRUE(cutscene->fileName.assign("intro.cut"));
    auto* projectile = withFile<pliEffectProjectile>("arrow.pgz");
    // A projectile has both a file and children. Its own file is expected first, so "arrow.pgz"
    // comes before "hit.bnk".
    fill(projectile, {withFile<pliEffectSound>("hit.bnk")});
    auto* shader = m_builder.create<pliEffectShaderParam>();
    ASSERT_TRUE(shader->paramName.assign("glow"));
    auto* removal = m_builder.create<pliEffectRemove>();
    ASSERT_TRUE(removal->id_effect.assign("sparks"));

    const pliEffectSet* root = set({
        withFile<pliEffectGraphicModel>("helmet.pgz"),
        withFile<pliEffectTrail>("trail.pgz"),
        withFile<pliEffectLight>(""), // an attached effect hands its name over, empty or not
        withFile<pliEffectVoice>(nullptr),
        set({withFile<pliEffectVibration>("rumble.vib"), lightning}),
        cutscene,
        projectile,
        createActor("wolf"),
        createActor(""), // no actor, nothing
        link("sparks"),
        link<pliEffectAdd>("sparks"),
        removal, // names an entry but collects nothing
        shader,
        m_builder.create<pliEffectScreenFilter>(),
        m_builder.create<pliEffectThrow>(),
    });
    uint32_t answer = 0;
    // The nested set is entered where it stands, giving "rumble.vib" and "bolt.lgt" before
    // "intro.cut". "wolf.bnk" is the voice bank of the created actor, and "sparks.pgz" appears
    // twice because the link and the add effect each follow the entry. The shader's "glow" is a
    // parameter name and must not show up.
    EXPECT_EQ(collect(root, &answer), (Names{"helmet.pgz", "trail.pgz", "", "", "rumble.vib", "bolt.lgt", "intro.cut",
                                             "arrow.pgz", "hit.bnk", "wolf.bnk", "sparks.pgz", "sparks.pgz"}));
    EXPECT_EQ(answer, pliEffectVisitor::kDescend | pliEffectVisitor::kNext);

    // A null effect, or an element that is no effect, collects nothing and answers 7.
    EXPECT_TRUE(collect(nullptr, &answer).empty());
    EXPECT_EQ(answer, pliEffectVisitor::kAll);
    // One handler serves the remaining checks, so the empty check has to stay ahead of the call
    // that adds "a.bnk".
    RecordingHandler handler;
    EXPECT_EQ(pliEffect::collectResources(handler, m_builder.create<pliEffectLightningAnim>()), pliEffectVisitor::kAll);
    EXPECT_EQ(pliEffect::collectResources(handler, nullptr), pliEffectVisitor::kAll);
    EXPECT_TRUE(handler.names.empty());
    EXPECT_EQ(pliEffect::collectResources(handler, set({withFile<pliEffectSound>("a.bnk")})), 3u);
    EXPECT_EQ(handler.names, Names{"a.bnk"});
}

TEST_F(EffectResourcesTest, TheSetsOfAStartStopEffectAreNotCollected)
{
    // Both sets hold a sound, so an empty result shows that neither is entered. Code that needs
    // these files cannot rely on this walk to report them.
    auto* startStop = m_builder.create<pliEffectStartStop>();
    startStop->onStart = set({withFile<pliEffectSound>("start.bnk")});
    startStop->onStop = set({withFile<pliEffectSound>("stop.bnk")});
    EXPECT_TRUE(collect(set({startStop})).empty());
}

TEST_F(EffectResourcesTest, LibraryEntriesAreCollectedOncePerReference)
{
    // These calls must stay ahead of loadEffects(): once a library is loaded, the case without one
    // is no longer reached.
    RecordingHandler none;
    pliEffectLibrary::collectAllResources(none); // no library
    pliEffectLibrary::collectEntryResources(none, "fire");
    EXPECT_TRUE(none.names.empty());

    // "loop" refers to itself, so the collection must stop on a repeated entry or it would never
    // end. "twice" shows that the stop concerns nesting only: two links side by side are both
    // followed.
    ASSERT_TRUE(loadEffects({
        {"fire", {withFile<pliEffectParticleSystem>("fire.pgz"), link("smoke")}},
        {"smoke", {withFile<pliEffectParticleSystem>("smoke.pgz")}},
        {"twice", {link("smoke"), link("smoke")}},
        {"loop", {withFile<pliEffectSound>("loop.bnk"), link("loop")}},
    }));
    RecordingHandler all;
    pliEffectLibrary::collectAllResources(all);
    // By entry, in library order: "fire" gives fire.pgz and smoke.pgz, "smoke" gives one
    // smoke.pgz, "twice" gives two, and "loop" gives loop.bnk once. Nothing is merged across
    // entries, so smoke.pgz is recorded four times in all.
    EXPECT_EQ(all.names, (Names{"fire.pgz", "smoke.pgz", "smoke.pgz", "smoke.pgz", "smoke.pgz", "loop.bnk"}));

    // An unknown name and a null name add nothing, so the list holds just what "fire" reaches, its
    // link to "smoke" included.
    RecordingHandler one;
    pliEffectLibrary::collectEntryResources(one, "fire");
    pliEffectLibrary::collectEntryResources(one, "ice");
    pliEffectLibrary::collectEntryResources(one, nullptr);
    EXPECT_EQ(one.names, (Names{"fire.pgz", "smoke.pgz"}));
}

TEST_F(EffectResourcesTest, ActorsCreatedByTheirOwnEffectsEnd)
{
    // wolf's events create a wolf and a bat; bat's create a wolf.
    ASSERT_TRUE(loadActors({{"wolf", {createActor("wolf"), createActor("bat")}}, {"bat", {createActor("wolf")}}}));
    RecordingHandler wolf;
    EXPECT_TRUE(pliGameActor::collectResourcesByName(wolf, "wolf", true));
    // Along one chain of creations each actor is followed once: wolf (the
    // created one) -> bat, then bat -> wolf; each actor's voice bank comes
    // after its event effects.
    EXPECT_EQ(wolf.names, (Names{"bat.bnk", "wolf.bnk", "wolf.bnk", "bat.bnk", "wolf.bnk"}));

    // Starting from a creation puts bat on the chain at once: bat creates wolf, wolf's two
    // creations are both skipped, then wolf.bnk and bat.bnk follow. The next check shows that tags
    // are matched with regard to case.
    EXPECT_EQ(collect(set({createActor("bat")})), (Names{"wolf.bnk", "bat.bnk"}));
    EXPECT_EQ(collect(set({createActor("Wolf")})), Names{}); // no such actor
}

TEST_F(EffectResourcesTest, ActionsHandOverTheEffectsOfEachAnimation)
{
    auto* actions = m_builder.createArray<pliActionInfo>(1);
    actions[0].id_action.setName(m_builder.text("slash"));
    // The middle animation is given no effect set. The collection has to pass over it and still
    // reach the third, whose two sounds keep their order.
    auto* sequence = m_builder.createArray<pliAnimationInfo>(3);
    sequence[0].effectSet = set({withFile<pliEffectTrail>("slash_trail.pgz")});
    sequence[2].effectSet = set({withFile<pliEffectSound>("slash.bnk"), withFile<pliEffectSound>("swing.bnk")});
    actions[0].sequence.set(sequence, 3);
    auto* library = m_builder.create<pliActionLibrary>();
    library->actions.getArray().set(actions, 1);
    ASSERT_TRUE(library->actions.rebuild());
    ASSERT_TRUE(load(library, "library_play_action.zli"));

    RecordingHandler handler;
    EXPECT_TRUE(pliActionLibrary::collectActionResources(handler, nullptr, "slash"));
    EXPECT_EQ(handler.names, (Names{"slash_trail.pgz", "slash.bnk", "swing.bnk"}));
}

TEST_F(EffectResourcesTest, GameActorsHandOverTheirEventEffectsBeforeTheirVoice)
{
    // This actor is passed directly to the collector, and none of its effects refers to anything
    // by name, so no library is loaded.
    auto* actor = m_builder.create<pliGameActor>();
    auto* defaults = m_builder.createArray<pliEventEffectSet>(2);
    fill(&defaults[0], {withFile<pliEffectSound>("growl.bnk")});
    fill(&defaults[1], {withFile<pliEffectParticleSystem>("breath.pgz")});
    actor->eventEffectSets_Default.set(defaults, 2);
    auto* variants = m_builder.createArray<pliEventEffectSet>(1);
    fill(&variants[0], {withFile<pliEffectGraphicModel>("horns.pgz")});
    actor->eventEffectSets_Variant.set(variants, 1);
    auto* bank = m_builder.create<pliVoiceBank>();
    ASSERT_TRUE(bank->file.assign("vo_wolf.bnk"));
    auto* sound = m_builder.create<pliSoundSettings>();
    sound->voiceBank = bank;
    actor->soundSettings = sound;

    RecordingHandler handler;
    pliGameActor::collectResources(handler, actor, false);
    // Default sets come first in array order, then the variant set, then the voice bank. Both
    // groups are collected in one call, with no choice made between them.
    EXPECT_EQ(handler.names, (Names{"growl.bnk", "breath.pgz", "horns.pgz", "vo_wolf.bnk"}));
}
} // namespace
