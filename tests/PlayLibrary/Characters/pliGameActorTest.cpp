// The game-actor definitions: registration and defaults of their types, the
// lookup by name over game-actor libraries written by the stand-in host's
// writer and loaded by the module's loader, the component search, the
// animation-set file name and the temporary-character test.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Game/GameLibrary/gliGCoDynamicTrigger.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayLibrary/Actions/pliAnimation.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Bodies/pliRagdoll.h"

#include <cstring>
#include <string>
#include <vector>

using namespace ZendelGame;

// Types of this test only: a derived actor definition (as characters and
// interactive objects are) and two component definitions.
namespace TestGameActorTypes
{
// The extra field sits at offset 68, right behind the 68 bytes that pliGameActor is registered
// with, and the 72 given for the whole type is 68 plus the four bytes of level. If the parent
// changes size, the offset and both sizes must move with it.
#define testDerivedActorDef_FIELDS(F) F(68, level, zdLibInt, Optional, 3)
ZD_LIB_DERIVED_TYPE(testDerivedActorDef, pliGameActor, 72);
struct testDerivedActorDef : testDerivedActorDef_Base
{
};
// Same scheme on the component base: pliGameComponent takes 24 bytes, so quality starts at 24 and
// the type ends at 28.
#define testGraphicComponentDef_FIELDS(F) F(24, quality, zdLibInt, Optional, 0)
ZD_LIB_DERIVED_TYPE(testGraphicComponentDef, pliGameComponent, 28);
struct testGraphicComponentDef : testGraphicComponentDef_Base
{
};
// It has the same size and parent as testGraphicComponentDef but is a sibling of it. A search for
// one of the two kinds must therefore pass over the other, which the component search test relies
// on.
#define testActionComponentDef_FIELDS(F) F(24, speed, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(testActionComponentDef, pliGameComponent, 28);
struct testActionComponentDef : testActionComponentDef_Base
{
};
// These types enter the same registry as the module's own types, so their names must not collide
// with the hash of a real one. The registration test checks this for all three.
ZD_LIB_DEFINE_TYPE(testDerivedActorDef, "testDerivedActor")
ZD_LIB_DEFINE_TYPE(testGraphicComponentDef, "testGraphic")
ZD_LIB_DEFINE_TYPE(testActionComponentDef, "testAction")
} // namespace TestGameActorTypes

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;
using namespace TestGameActorTypes;

// Each row is checked in both directions: the metadata object must report the expected values, and
// a registry lookup by the type name must lead back to that same object.
TEST(GameActorTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        // Size in bytes of one record. For derived types it includes the parent's part: pliEffect
        // takes 44, pliEffectSet 56 and pliEventEffectSet 60.
        uint32_t size;
        // Null for a type at the root of its chain.
        zdLibElementMetadata* parent;
        // Independent of the parent: pliInteraction and pliEffect have no parent and are virtual
        // all the same.
        bool isVirtual;
    };
    const Row rows[] = {
        {pliGameActor::getStaticMetadata(), "pliGameActor", "gameActor", 68, gliGameActor::getStaticMetadata(), true},
        {pliAnimation::getStaticMetadata(), "pliAnimation", "pliAnimation", 20, nullptr, false},
        {pliRagdoll::getStaticMetadata(), "pliRagdoll", "pliRagdoll", 4, nullptr, false},
        {pliCollision::getStaticMetadata(), "pliCollision", "collision", 28, nullptr, false},
        {pliVoiceBank::getStaticMetadata(), "pliVoiceBank", "pliVoicebank", 4, nullptr, false},
        {pliSoundSettings::getStaticMetadata(), "pliSoundSettings", "pliSoundSettings", 4, nullptr, false},
        // The element types the game-actor definitions hold.
        {pliStanceCharacter::getStaticMetadata(), "pliStanceCharacter", "stance", 24, nullptr, false},
        {pliActionCharacter::getStaticMetadata(), "pliActionCharacter", "action", 20, nullptr, false},
        {pliSkillCharacter::getStaticMetadata(), "pliSkillCharacter", "skill", 20, nullptr, false},
        {pliInteraction::getStaticMetadata(), "pliInteraction", "interaction", 44, nullptr, true},
        {pliGameComponent::getStaticMetadata(), "pliGameComponent", "pliGameComponent", 24,
         gliGameComponent::getStaticMetadata(), true},
        {pliEffect::getStaticMetadata(), "pliEffect", "pliEffect", 44, nullptr, true},
        {pliEffectSet::getStaticMetadata(), "pliEffectSet", "effectSet", 56, pliEffect::getStaticMetadata(), true},
        {pliEventEffectSet::getStaticMetadata(), "pliEventEffectSet", "eventEffectSet", 60,
         pliEffectSet::getStaticMetadata(), true},
    };
    for (const Row& row : rows)
    {
        // The checks below are shared by all rows, so the trace is what tells which type a failure
        // belongs to.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        // A type whose name hash is already in use is left unregistered, and the lookup by name on
        // the next line could not return it.
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    for (zdLibElementMetadata* type :
         {testDerivedActorDef::getStaticMetadata(), testGraphicComponentDef::getStaticMetadata(),
          testActionComponentDef::getStaticMetadata()})
        EXPECT_TRUE(type->isRegistered()) << type->getTypeName();

    // Kind tests along the parent chains.
    EXPECT_TRUE(pliGameActor::getStaticMetadata()->isKindOf(gliGameActor::getStaticMetadata()));
    // The kind test climbs from a type towards its parents, so a parent is no kind of its child.
    EXPECT_FALSE(gliGameActor::getStaticMetadata()->isKindOf(pliGameActor::getStaticMetadata()));
    // This takes two steps up, through pliEffectSet to pliEffect, so a test that looked at the
    // direct parent alone would fail here.
    EXPECT_TRUE(pliEventEffectSet::getStaticMetadata()->isKindOf(pliEffect::getStaticMetadata()));
    // Both can stand in an actor's component list, yet neither descends from the other in this
    // direction. findComponentDefinition depends on that difference to leave triggers out.
    EXPECT_FALSE(pliGameComponent::getStaticMetadata()->isKindOf(gliGCoDynamicTrigger::getStaticMetadata()));
}

class GameActorTest : public ZendelTest::LibraryTest
{
protected:
    // Writes the records reachable from the library and loads them.
    bool load(gliGameActorLibrary* library)
    {
        // The qualification is needed: this one-argument load hides the inherited overloads, so an
        // unqualified call with three arguments would not compile.
        return LibraryTest::load(library, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli");
    }

    // The record becomes part of a library when the caller puts it into a slot; until then load
    // does not reach it. The tag text comes from the builder as well, like the record that refers
    // to it.
    template <typename T> T* makeActor(const char* tag)
    {
        T* actor = m_builder.create<T>();
        actor->tag.setName(m_builder.text(tag));
        return actor;
    }

    // Components are named through id, where actors use tag.
    template <typename T> T* makeComponent(const char* id)
    {
        T* component = m_builder.create<T>();
        component->id.setName(m_builder.text(id));
        return component;
    }
};

// The values are read straight from freshly created records, with no library written or loaded, so
// a failure here points at the declared defaults and not at the loader.
TEST_F(GameActorTest, NewRecordsHoldTheirDefaults)
{
    auto* animation = m_builder.create<pliAnimation>();
    ASSERT_NE(animation, nullptr);
    // The prefix and the lip-sync name default to the text "NONE", while the animation set between
    // them defaults to null. Code that reads these fields has to cope with both forms of "nothing
    // set".
    EXPECT_STREQ(animation->skeletonPrefix, "NONE");
    EXPECT_TRUE(animation->animSetFilename.isNull());
    EXPECT_STREQ(animation->lipSyncAnimName, "NONE");
    ASSERT_FALSE(animation->ikDescId.isNull()); // an empty text, not null
    EXPECT_STREQ(animation->ikDescId, "");
    EXPECT_TRUE(animation->animTreeId.isNull());

    auto* collision = m_builder.create<pliCollision>();
    ASSERT_NE(collision, nullptr);
    EXPECT_EQ(float(collision->capsuleZOffset), 0.0f);
    EXPECT_EQ(float(collision->capsuleHeight), 80.0f);
    EXPECT_EQ(float(collision->capsuleRadius), 40.0f);
    EXPECT_EQ(float(collision->capsuleStepOffset), 45.0f);
    EXPECT_EQ(float(collision->capsuleSlopeLimit), 20.0f);
    EXPECT_EQ(collision->capsuleBlockType.m_value, 0);
    EXPECT_EQ(collision->pushable.m_value, 1u);

    EXPECT_TRUE(m_builder.create<pliRagdoll>()->file.isNull());
    EXPECT_TRUE(m_builder.create<pliVoiceBank>()->file.isNull());
    EXPECT_TRUE(m_builder.create<pliSoundSettings>()->voiceBank.isNull());

    auto* actor = m_builder.create<pliGameActor>();
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->getMetadata(), pliGameActor::getStaticMetadata());
    EXPECT_TRUE(actor->isKindOf(gliGameActor::getStaticMetadata()));
    EXPECT_TRUE(actor->gameComponents.isEmpty());
    // An unset array has no storage behind it, so besides the zero count its pointer is null too.
    EXPECT_TRUE(actor->stances.isEmpty() && actor->stances.get() == nullptr);
    EXPECT_TRUE(actor->eventEffectSets_Default.isEmpty() && actor->eventEffectSets_Variant.isEmpty());
    EXPECT_TRUE(actor->soundSettings.isNull());
    EXPECT_TRUE(actor->interactions.isEmpty());

    // The element types read by the resource collection and the controllers.
    auto* stance = m_builder.create<pliStanceCharacter>();
    EXPECT_EQ(stance->type.m_value, 0);
    EXPECT_STREQ(stance->fromAction, "");
    auto* action = m_builder.create<pliActionCharacter>();
    EXPECT_TRUE(action->name.isNull());
    EXPECT_EQ(action->type.get(), pliLibEActionType_DISPLACEMENT);
    EXPECT_EQ(float(action->randomWeight), -1.0f);
    EXPECT_STREQ(action->publicName, "");
    auto* skill = m_builder.create<pliSkillCharacter>();
    EXPECT_TRUE(skill->id_skill.isNull());
    EXPECT_FALSE(bool(skill->usedByAI));
    EXPECT_EQ(float(skill->rangeOkWeight), 1.0f);
    auto* eventSet = m_builder.create<pliEventEffectSet>();
    EXPECT_EQ(eventSet->eventType.m_value, 0);
    EXPECT_TRUE(bool(eventSet->autoStop));
    EXPECT_EQ(float(eventSet->duration), -1.0f);
    // The record itself answers the kind test, through the metadata it carries, and not just the
    // static type object.
    EXPECT_TRUE(eventSet->isKindOf(pliEffectSet::getStaticMetadata()));
}

// The library mixes four definitions so that each condition of the lookup is met by a record of
// its own: exact spelling, a derived type, and an engine-level type that has to be refused.
TEST_F(GameActorTest, FindByNameGivesOnlyGameActorDefinitionsMatchingExactly)
{
    // Without a library the lookup answers null, so callers may ask before anything is loaded.
    EXPECT_EQ(pliGameActor::findByName("Hero"), nullptr); // no library loaded

    // "Hero" is a derived definition, "hero" a plain pliGameActor (same hash),
    // "Crate" an engine-level gliGameActor, "Chest" a full pliGameActor.
    auto* hero = makeActor<testDerivedActorDef>("Hero");
    // The value differs from the default of 3, so reading 7 after loading proves that the derived
    // type's own field went through the file.
    hero->level = 7;
    // Because the two tags share a hash, a hash match alone cannot tell them apart; the lookup has
    // to compare the text and go on to the next candidate when it differs.
    auto* heroLower = makeActor<pliGameActor>("hero");
    auto* crate = makeActor<gliGameActor>("Crate");
    auto* chest = makeActor<pliGameActor>("Chest");

    // Nested arrays are filled first and then attached with an explicit count. The count has to
    // agree with the number passed to createArray, since set takes it as given.
    auto* stances = m_builder.createArray<pliStanceCharacter>(1);
    stances[0].type = pliLibEActionStance_OBJECT_CLOSED;
    stances[0].fromAction.assign("close");
    auto* actions = m_builder.createArray<pliActionCharacter>(2);
    actions[0].name.assign("open");
    actions[1].name.assign("idle");
    stances[0].actions.set(actions, 2);
    auto* skills = m_builder.createArray<pliSkillCharacter>(1);
    skills[0].id_skill.assign("skill_trap");
    stances[0].skills.set(skills, 1);
    chest->stances.set(stances, 1);
    auto* effectSets = m_builder.createArray<pliEventEffectSet>(2);
    // The two sets get different event types, so reading the second one back shows that both the
    // order and the element spacing survive loading.
    effectSets[0].eventType = pliLibEEffectEventType_IMPACT_RECEIVED;
    effectSets[1].eventType = pliLibEEffectEventType_STANCE;
    chest->eventEffectSets_Default.set(effectSets, 2);
    auto* voiceBank = m_builder.create<pliVoiceBank>();
    voiceBank->file.assign("vo_chest.pgz");
    auto* sound = m_builder.create<pliSoundSettings>();
    sound->voiceBank = voiceBank;
    chest->soundSettings = sound;
    chest->interactions.set(m_builder.createArray<pliInteraction>(2), 2);

    auto* library = m_builder.create<gliGameActorLibrary>();
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameActor>>(4);
    slots[0].set(hero);
    slots[1].set(heroLower);
    slots[2].set(crate);
    slots[3].set(chest);
    library->gameActors.getArray().set(slots, 4);
    // rebuild works on the slots attached just above, so it has to follow them, and it has to
    // precede writing the library. Changing a tag afterwards would leave the lookup out of step
    // with the records.
    ASSERT_TRUE(library->gameActors.rebuild());
    ASSERT_TRUE(load(library));

    const pliGameActor* foundHero = pliGameActor::findByName("Hero");
    ASSERT_NE(foundHero, nullptr);
    EXPECT_STREQ(foundHero->getTag(), "Hero");
    // The static_cast below is valid just for this type, so a mismatch must end the test here and
    // not merely be noted.
    ASSERT_TRUE(foundHero->isKindOf(testDerivedActorDef::getStaticMetadata()));
    EXPECT_EQ(static_cast<const testDerivedActorDef*>(foundHero)->level, 7);
    const pliGameActor* foundLower = pliGameActor::findByName("hero");
    ASSERT_NE(foundLower, nullptr);
    EXPECT_STREQ(foundLower->getTag(), "hero");

    // Present, but not a pliGameActor: the engine-level lookup finds it, this one does not.
    EXPECT_NE(gliGameActorLibrary::findGameActor("Crate"), nullptr);
    EXPECT_EQ(pliGameActor::findByName("Crate"), nullptr);
    // The names cover other letter case, a shortened name ("Her"), a lengthened one ("Chest2") and
    // the empty text. None may fall back to a near match.
    for (const char* name : {"HERO", "CHEST", "Her", "Chest2", ""})
        EXPECT_EQ(pliGameActor::findByName(name), nullptr) << name;
    EXPECT_EQ(pliGameActor::findByName(nullptr), nullptr);

    // The loaded definition carries everything it was written with.
    const pliGameActor* foundChest = pliGameActor::findByName("Chest");
    ASSERT_NE(foundChest, nullptr);
    ASSERT_EQ(foundChest->stances.getCount(), 1u);
    const pliStanceCharacter& stance = foundChest->stances[0];
    EXPECT_EQ(stance.type.get(), pliLibEActionStance_OBJECT_CLOSED);
    EXPECT_STREQ(stance.fromAction, "close");
    ASSERT_EQ(stance.actions.getCount(), 2u);
    EXPECT_STREQ(stance.actions[1].name, "idle");
    // The test never set this weight, so the default of -1 has to arrive through the file together
    // with the assigned values.
    EXPECT_EQ(float(stance.actions[1].randomWeight), -1.0f);
    ASSERT_EQ(stance.skills.getCount(), 1u);
    EXPECT_STREQ(stance.skills[0].id_skill, "skill_trap");
    ASSERT_EQ(foundChest->eventEffectSets_Default.getCount(), 2u);
    // Elements inside an array keep their own type information after loading, so kind tests work
    // on them as they do on single records.
    EXPECT_TRUE(foundChest->eventEffectSets_Default[1].isKindOf(pliEffect::getStaticMetadata()));
    EXPECT_EQ(foundChest->eventEffectSets_Default[1].eventType.get(), pliLibEEffectEventType_STANCE);
    EXPECT_TRUE(foundChest->eventEffectSets_Variant.isEmpty());
    ASSERT_FALSE(foundChest->soundSettings.isNull());
    ASSERT_FALSE(foundChest->soundSettings->voiceBank.isNull());
    EXPECT_STREQ(foundChest->soundSettings->voiceBank->file, "vo_chest.pgz");
    ASSERT_EQ(foundChest->interactions.getCount(), 2u);
    EXPECT_EQ(foundChest->interactions[1].getMetadata(), pliInteraction::getStaticMetadata());

    // The definitions belong to the loaded library. None of the pointers found above is used past
    // this point, and the name must no longer be found.
    m_manager->unloadAll();
    EXPECT_EQ(pliGameActor::findByName("Hero"), nullptr);
}

// The search runs over an actor built in memory. The list holds an engine-level component first, a
// gap second and two components of the same kind, so order, gaps and filtering all show in the
// results.
TEST_F(GameActorTest, FindComponentDefinitionTakesTheFirstPlayComponentOfTheKind)
{
    auto* trigger = makeComponent<gliGCoDynamicTrigger>("trigger");
    auto* graphic = makeComponent<testGraphicComponentDef>("graphic");
    auto* action = makeComponent<testActionComponentDef>("action");
    auto* secondGraphic = makeComponent<testGraphicComponentDef>("graphic2");
    auto* actor = m_builder.create<pliGameActor>();
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameComponent>>(5);
    slots[0].set(trigger);
    // slot 1 stays null
    slots[2].set(graphic);
    slots[3].set(action);
    slots[4].set(secondGraphic);
    actor->gameComponents.set(slots, 5);

    struct Case
    {
        const zdLibElementMetadata* kind;
        // Compared by address, which is what tells graphic from secondGraphic, two records of the
        // same type.
        const gliGameComponent* expected;
    };
    // Being a play component is a condition on top of the requested kind. Asking for
    // gliGameComponent therefore gives graphic from slot 2, although the trigger in slot 0 is of
    // that kind too, and asking for the trigger's own type gives null.
    const Case cases[] = {
        {testGraphicComponentDef::getStaticMetadata(), graphic},
        {testActionComponentDef::getStaticMetadata(), action},
        {pliGameComponent::getStaticMetadata(), graphic},
        {gliGameComponent::getStaticMetadata(), graphic},
        // Present, but not a play component.
        {gliGCoDynamicTrigger::getStaticMetadata(), nullptr},
        {pliGameActor::getStaticMetadata(), nullptr},
        {nullptr, nullptr},
    };
    // The empty slot 1 lies before every component that can be found, so a search that stopped at
    // a null slot would fail all the successful cases.
    for (const Case& c : cases)
        EXPECT_EQ(pliGameActor::findComponentDefinition(actor, c.kind), c.expected)
            << (c.kind ? c.kind->getTypeName() : "null kind");

    // A null actor and an actor with an empty component list both give null.
    EXPECT_EQ(pliGameActor::findComponentDefinition(nullptr, pliGameComponent::getStaticMetadata()), nullptr);
    EXPECT_EQ(
        pliGameActor::findComponentDefinition(m_builder.create<pliGameActor>(), pliGameComponent::getStaticMetadata()),
        nullptr);
}

// For "Chars/Hero/Hero.ANS" the lowering stops at the first slash, giving "chars/Hero/Hero.ANS",
// and the extension is then replaced, giving "chars/Hero/Hero.zas".
TEST_F(GameActorTest, AnimSetFileNameIsLoweredUpToItsFirstSeparatorWithTheSetExtension)
{
    struct Case
    {
        const char* field; // null: unset
        bool result;
        const char* name;
    };
    // The reserved words count when they are the whole field, in any of the spellings listed:
    // "none.xml" and "None/set" are ordinary names. With a false result the output still holds the
    // lowered field without an extension, so callers must look at the result and not at the text.
    // A backslash is a separator too, which is why just the drive letter of "D:\\Anims\\Set.xml"
    // changes.
    const Case cases[] = {
        {"Hero_AnimSet.XML", true, "hero_animset.zas"},
        {"HeroSet", true, "heroset.zas"},
        {"Chars/Hero/Hero.ANS", true, "chars/Hero/Hero.zas"},
        {"D:\\Anims\\Set.xml", true, "d:\\Anims\\Set.zas"},
        {"none.xml", true, "none.zas"},
        {"none", false, "none"},
        {"NONE", false, "none"},
        {"Embedded", false, "embedded"},
        {"None/set", true, "none/set.zas"},
        {"", false, ""},
        {nullptr, false, ""},
    };
    // One record serves all cases; each assign replaces the previous field, and assigning null
    // clears it.
    auto* animation = m_builder.create<pliAnimation>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.field ? c.field : "(null)");
        ASSERT_TRUE(animation->animSetFilename.assign(c.field));
        // The output starts with an old name, so a case that left it untouched would show, also
        // where the result is false.
        CommonCore::zdFileName out("stale/previous.zas");
        EXPECT_EQ(pliAnimation::getAnimSetFileName(animation, out), c.result);
        // The file name may convert to a null pointer when it is empty; both forms count as empty
        // here.
        const char* text = out;
        EXPECT_STREQ(text ? text : "", c.name);
    }

    // A null animation also clears the output, so no earlier name is left behind for the caller.
    CommonCore::zdFileName out("stale.zas");
    EXPECT_FALSE(pliAnimation::getAnimSetFileName(nullptr, out));
    const char* text = out;
    EXPECT_STREQ(text ? text : "", "");
}

// The full name "hel_hum_tempchar.pgz" is exactly twenty characters long, so anything may follow
// it, while one character less, as in "hel_hum_tempchar.pg", fails. The comparison respects case
// and starts at the beginning, so a directory in front prevents a match.
TEST_F(GameActorTest, TempCharacterPartMatchesTheFirstTwentyCharactersWhileDebugEventsAreOn)
{
    struct Case
    {
        const char* file;
        bool matches;
    };
    const Case cases[] = {
        {"hel_hum_tempchar.pgz", true},
        {"hel_hum_tempchar.pgz_parts/arm.pgz", true},
        {"hel_hum_tempchar.pg", false},
        {"HEL_HUM_TEMPCHAR.PGZ", false},
        {"chars/hel_hum_tempchar.pgz", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file ? c.file : "(null)");
        EXPECT_EQ(pliGameActor::isTempCharacterPartName(c.file), c.matches);
        // isTempCharacterPartName looks at the name alone, while isTempCharacterPart also needs
        // debug events on. Each file is tried with the switch off and then on, so the second
        // result can be traced to the switch.
        host.setDebugEventsEnabled(false);
        EXPECT_FALSE(pliGameActor::isTempCharacterPart(c.file));
        host.setDebugEventsEnabled(true);
        EXPECT_EQ(pliGameActor::isTempCharacterPart(c.file), c.matches);
    }
    // The last pass of the loop left the switch on.
    host.setDebugEventsEnabled(false);
}
} // namespace
