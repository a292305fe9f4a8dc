// Character definitions: the record layout and its registration, the
// defaults of a record made at run time, the kind tests, the lookup by name
// over a written and loaded game-actor library, the definition carried by a
// character actor, and the qualified names built from a character.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

#include <cstddef>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Table-driven: one loop checks each row against the metadata its type hands out, so a new record
// type is covered by adding a row. Changing a field of a listed record means changing its size
// here as well.
TEST(CharacterTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        // Size of the whole record, padding included. A text field takes 4 bytes at most:
        // pliDeathEvent holds a name in 4, and pliOnFightEvent holds event and event_param in 8.
        uint32_t size;
        // Compared by address, so it has to be the parent's own metadata object; nullptr stands
        // for a type without a parent.
        zdLibElementMetadata* parent;
        bool isVirtual;
        // Sizes are whole multiples of this value, as arrays of records need: 368 is 23 times 16,
        // and 48 is 3 times 16.
        uint32_t alignment;
    };
    const Row rows[] = {
        {pliCharacter::getStaticMetadata(), "pliCharacter", "character", 368, pliGameActor::getStaticMetadata(), true,
         16},
        {pliModel::getStaticMetadata(), "pliModel", "pliModel", 48, nullptr, false, 16},
        {pliModelPart::getStaticMetadata(), "pliModelPart", "model", 4, nullptr, false, 4},
        {pliCharCamera::getStaticMetadata(), "pliCharCamera", "pliCharCamera", 88, nullptr, false, 4},
        // The tag ends in "s", the type name does not.
        {pliCharCameraSetting::getStaticMetadata(), "pliCharCameraSetting", "pliCharCameraSettings", 36, nullptr, false,
         4},
        {pliAttributes::getStaticMetadata(), "pliAttributes", "attributes", 28, nullptr, false, 4},
        {pliFight::getStaticMetadata(), "pliFight", "fight", 20, nullptr, false, 4},
        {pliDeathEvent::getStaticMetadata(), "pliDeathEvent", "deathEvent", 4, nullptr, false, 4},
        {pliOnFightEvent::getStaticMetadata(), "pliOnFightEvent", "onFightEvent", 8, nullptr, false, 4},
        {pliAttachedCharacter::getStaticMetadata(), "pliAttachedCharacter", "pliAttachedCharacter", 48, nullptr, false,
         16},
        {pliLinkedObject::getStaticMetadata(), "pliLinkedObject", "linkedObject", 8, nullptr, false, 4},
        {pliShadowBlob::getStaticMetadata(), "pliShadowBlob", "shadowBlob", 12, nullptr, false, 4},
        {pliBodyConstraints::getStaticMetadata(), "pliBodyConstraints", "pliBodyConstraints", 12, nullptr, false, 4},
        {pliBodyRestrictionByMode::getStaticMetadata(), "pliBodyRestrictionByMode", "restrictionByMode", 8, nullptr,
         false, 4},
        {pliBodyDefinitionBase::getStaticMetadata(), "pliBodyDefinitionBase", "pliBodyDefinitionBase", 4, nullptr, true,
         4},
        {pliBodyRestrictionBase::getStaticMetadata(), "pliBodyRestrictionBase", "pliBodyRestrictionBase", 4, nullptr,
         true, 4},
        {pliActionSet::getStaticMetadata(), "pliActionSet", "actionSet", 12, nullptr, false, 4},
        {pliSkillSetCharacter::getStaticMetadata(), "pliSkillSetCharacter", "skillSet", 12, nullptr, false, 4},
        {pliTradeSettings::getStaticMetadata(), "pliTradeSettings", "pliTradeSettings", 20, nullptr, false, 4},
        {pliInventoryItem::getStaticMetadata(), "pliInventoryItem", "item", 8, nullptr, false, 4},
        {pliEquipmentDefaultSet::getStaticMetadata(), "pliEquipmentDefaultSet", "equipmentSet", 16,
         pliEquipmentSetDesc::getStaticMetadata(), true, 4},
        {pliLootSettings::getStaticMetadata(), "pliLootSettings", "lootSettings", 8, nullptr, false, 4},
    };
    for (const Row& row : rows)
    {
        // Puts the type name into each failure message below, since the loop shares the same check
        // lines between rows.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getAlignment(), row.alignment);
        // Having metadata isn't enough: a type whose name hash was already claimed still answers
        // the checks above, so registration is asked for separately.
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The lookup must return the very same metadata object, which ties the name in the row
        // back to the type.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

// The test is reflexive and climbs more than one level: pliCharacter reaches gliGameActor through
// pliGameActor. It doesn't hold for unrelated types or from parent down to child.
TEST(CharacterTypes, KindTestsFollowTheParentChain)
{
    const zdLibElementMetadata* character = pliCharacter::getStaticMetadata();
    EXPECT_TRUE(character->isKindOf(pliCharacter::getStaticMetadata()));
    EXPECT_TRUE(character->isKindOf(pliGameActor::getStaticMetadata()));
    EXPECT_TRUE(character->isKindOf(gliGameActor::getStaticMetadata()));
    // pliEquipmentDefaultSet is the telling entry: like pliCharacter it is virtual and has a
    // parent, so neither trait alone may make the test succeed.
    for (const zdLibElementMetadata* other :
         {pliGameComponent::getStaticMetadata(), pliEffect::getStaticMetadata(),
          pliEquipmentDefaultSet::getStaticMetadata(), pliModel::getStaticMetadata()})
        EXPECT_FALSE(character->isKindOf(other)) << other->getTypeName();
    // The relation runs one way. A plain game actor must not pass as a character, or the downcast
    // made after this test in the lookup case below would be wrong.
    EXPECT_FALSE(pliGameActor::getStaticMetadata()->isKindOf(character));
}

// These numbers are stored in records as plain integers, so reordering an enumeration would change
// what existing data means. PLAYER, for instance, has to stay 1 and DRAGON 0.
TEST(CharacterTypes, EnumerationNamesGiveTheStoredNumbers)
{
    struct Case
    {
        const CommonCore::zdEnumDictionaryEntry* dictionary;
        const char* name;
        int32_t value;
    };
    const Case cases[] = {
        {pliLibECharacterTypeEnumDict, "PLAYER", 1}, {pliLibECharacterTypeEnumDict, "TRADER", 5},
        {pliLibECharacterTypeEnumDict, "OBJECT", 6}, {pliLibECharacterTypeEnumDict, "DRAGON", 0},
        {pliLibECharacterSexEnumDict, "FEMALE", 1},  {pliLibEMobTypeEnumDict, "BOSS", 2},
        {pliLibEMobTypeEnumDict, "ELITE", 1},        {pliLibEVoiceTypeEnumDict, "GOB", 2},
        {pliLibEVoiceTypeEnumDict, "ORC", 1},        {pliLibEVoiceTypeEnumDict, "ELF", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(*CommonCore::findEnumValueByName(c.dictionary, c.name), c.value) << c.name;
    // The rows above look up four of the character types by name; the count also notices an entry
    // that is added or dropped among the others.
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibECharacterTypeEnumDict), 7u);
    // The reverse direction, from number to name, with a value that the table above doesn't use.
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibECharacterTypeEnumDict, 3), "COMPANION");
}

// Adds the game-actor library's root type and file name to the shared library fixture, plus a
// shortcut for making named actors. Records in these tests come from m_builder, which the fixture
// supplies.
class CharacterTest : public ZendelTest::LibraryTest
{
protected:
    // The metadata passed on must describe the type of the root record, here gliGameActorLibrary.
    // The result is returned so that a test can stop at a failed load before it looks anything up.
    bool load(gliGameActorLibrary* library)
    {
        return LibraryTest::load(library, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli");
    }

    // Works for any record type whose tag has setName(), so the same helper makes pliCharacter and
    // plain pliGameActor records. The tag given here is the name that findByName() later matches.
    template <typename T> T* makeActor(const char* tag)
    {
        T* actor = m_builder.create<T>();
        actor->tag.setName(m_builder.text(tag));
        return actor;
    }
};

// Covers the three sources of a fresh character's values: defaults the character sets itself,
// fields left at zero, and the inherited game-actor part.
TEST_F(CharacterTest, ARecordMadeAtRunTimeHoldsTheCharacterDefaults)
{
    auto* character = m_builder.create<pliCharacter>();
    // Fatal on failure, because each line below reads through the pointer.
    ASSERT_NE(character, nullptr);
    // The builder has to honour the 16-byte alignment that the registration table lists for
    // pliCharacter.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(character) % 16, 0u);
    // Asks the record itself rather than the class, which shows that creation left it with the
    // right dynamic type. The kind tests that follow start from this answer.
    EXPECT_EQ(character->getMetadata(), pliCharacter::getStaticMetadata());
    EXPECT_TRUE(character->isKindOf(pliGameActor::getStaticMetadata()));
    EXPECT_TRUE(character->isKindOf(gliGameActor::getStaticMetadata()));
    EXPECT_FALSE(character->isKindOf(pliEffect::getStaticMetadata()));

    EXPECT_STREQ(character->race, "men");
    EXPECT_EQ(character->passableMask.m_value, 1);
    // Empty optional texts are one-byte texts, not null.
    for (const CommonCore::zdLibString* text :
         {&character->specifier, &character->specialDialog, &character->skillTreeId, &character->idDescTag})
    {
        // Null and empty are distinct states of a text, so the null test comes first and ends the
        // test before the content is compared.
        ASSERT_FALSE(text->isNull());
        EXPECT_STREQ(text->get(), "");
    }
    // Zero is a real choice for these enumerations, not "unset": type 0 is DRAGON and voice 0 is
    // ELF.
    for (int32_t value : {character->type.m_value, character->sex.m_value, character->voice.m_value,
                          character->control.m_value, character->mobType.m_value})
        EXPECT_EQ(value, 0);
    // Follows from the zero type: PLAYER is 1, so a new record is no player until its type is set.
    EXPECT_FALSE(character->isPlayer());
    // The pointers lead to different record types and could not share one list, so their 32-bit
    // offsets are compared instead. Offset 0 is the null pointer.
    for (uint32_t pointer : {character->attachedCharacter.getOffset(), character->ragdoll.getOffset(),
                             character->detectionParameters.getOffset(), character->cameraSettings.getOffset(),
                             character->bodyConstraints.getOffset(), character->nakedSet.getOffset(),
                             character->defaultSet.getOffset(), character->tradeSettings.getOffset(),
                             character->lootSettings.getOffset(), character->behaviourSet.getOffset()})
        EXPECT_EQ(pointer, 0u);
    // An empty array must also have no storage behind it, so both the count and the data pointer
    // are looked at.
    EXPECT_TRUE(character->deathEvents.isEmpty() && character->deathEvents.get() == nullptr);
    EXPECT_TRUE(character->cyclingSets.isEmpty() && character->displacement.isEmpty());
    EXPECT_TRUE(character->skillSets.isEmpty() && character->linkedObjects.isEmpty());
    EXPECT_TRUE(character->shadowBlobs.isEmpty() && character->onFightEvents.isEmpty());
    // The inline records get no defaults from the character: they stay zero.
    EXPECT_TRUE(character->model->file.isNull());
    // A pliModel created on its own has a scale of 1 instead, as the next test shows. Code that
    // fills in a character has to set the scale explicitly.
    EXPECT_EQ(character->model->scale.x, 0.0f);
    EXPECT_EQ(float(character->collision->capsuleHeight), 0.0f);
    EXPECT_TRUE(character->animation->skeletonPrefix.isNull());
    // Same contrast as with the scale: strength is 0 here but 1 in a pliAttributes made alone, and
    // canBeAttackedByAI is false here but true in a separate pliFight.
    EXPECT_EQ(float(character->attributes->strength), 0.0f);
    EXPECT_FALSE(bool(character->fight->canBeAttackedByAI));
    // The game-actor part comes with its own defaults.
    EXPECT_TRUE(character->stances.isEmpty() && character->soundSettings.isNull());
}

// Here each record is created as the top-level object, so its own defaults apply. The same types
// placed inline in a character start at zero, which makes these values a poor guide to a new
// character's contents.
TEST_F(CharacterTest, SubRecordsMadeAtRunTimeHoldTheirDefaults)
{
    auto* camera = m_builder.create<pliCharCamera>();
    EXPECT_TRUE(camera->cutCameraShotsFile.isNull());
    EXPECT_EQ(float(camera->defaultZOffset), 160.0f);
    EXPECT_EQ(float(camera->defaultMinDist), 50.0f);
    EXPECT_EQ(float(camera->defaultMaxDist), 450.0f);
    EXPECT_EQ(float(camera->angleSmoothTime), 0.8f);
    EXPECT_EQ(float(camera->charMinCollDist), 50.0f);
    EXPECT_TRUE(camera->cameraExplore.isNull() && camera->cameraFull.isNull());
    auto* setting = m_builder.create<pliCharCameraSetting>();
    EXPECT_EQ(float(setting->camZOffset), 0.0f);
    // The one camera setting checked here that starts below zero, so a zeroed record is not
    // equivalent to a created one.
    EXPECT_EQ(float(setting->camTransitionSmoothTime), -1.0f);

    auto* attributes = m_builder.create<pliAttributes>();
    EXPECT_EQ(float(attributes->strength), 1.0f);
    EXPECT_EQ(float(attributes->mind), 1.0f);
    EXPECT_EQ(attributes->armorClass.m_value, 0);
    EXPECT_EQ(float(attributes->rewardExperience), 0.0f);
    auto* fight = m_builder.create<pliFight>();
    EXPECT_TRUE(bool(fight->canBeAttackedByAI) && bool(fight->canBeLocked));
    EXPECT_EQ(float(fight->parryAnticipatedFrame), 5.0f);
    EXPECT_EQ(float(fight->patience), 0.0f);

    auto* onFight = m_builder.create<pliOnFightEvent>();
    EXPECT_TRUE(onFight->event.isNull());
    // The two texts of this record start differently: event is null, while event_param is an empty
    // text that can be read at once.
    ASSERT_FALSE(onFight->event_param.isNull());
    EXPECT_STREQ(onFight->event_param, "");
    EXPECT_TRUE(m_builder.create<pliDeathEvent>()->name.isNull());

    auto* attached = m_builder.create<pliAttachedCharacter>();
    EXPECT_TRUE(attached->tag.isNull());
    EXPECT_STREQ(attached->attachNode, "Bip01-node");
    // The fields before position end by byte 16, position spans 16 to 32, and orientation starts
    // at 32. With 16 bytes for orientation, this gives the registered size of 48.
    EXPECT_EQ(offsetof(pliAttachedCharacter, position), 16u);
    EXPECT_EQ(offsetof(pliAttachedCharacter, orientation), 32u);
    auto* item = m_builder.create<pliInventoryItem>();
    EXPECT_TRUE(item->id.isNull());
    // A count that was never set reads as -1, not 0; the lookup test checks that this survives
    // writing and loading.
    EXPECT_EQ(int32_t(item->count), -1);
    auto* trade = m_builder.create<pliTradeSettings>();
    EXPECT_FALSE(bool(trade->canBuy) || bool(trade->canSell) || bool(trade->canUpgrade));
    EXPECT_TRUE(trade->inventoryItems.isEmpty());
    auto* blob = m_builder.create<pliShadowBlob>();
    EXPECT_TRUE(blob->bone.isNull());
    EXPECT_EQ(float(blob->radius), 30.0f);
    EXPECT_EQ(float(blob->falloff), 0.8f);
    auto* linked = m_builder.create<pliLinkedObject>();
    EXPECT_TRUE(linked->file.isNull() && linked->bone.isNull());
    auto* model = m_builder.create<pliModel>();
    EXPECT_TRUE(model->file.isNull());
    EXPECT_EQ(model->scale.x, 1.0f);
    EXPECT_TRUE(model->merge.isEmpty() && model->deformation.isEmpty());
}

// Fills a character with each kind of content (values, texts, inline records, pointers, nested
// arrays), sends it through a library file and reads it back. Fields left alone are checked too,
// so a default lost or invented on the way shows up.
TEST_F(CharacterTest, FindByNameWithTheKindTestTellsCharactersFromOtherActors)
{
    auto* hero = makeActor<pliCharacter>("Hero");
    hero->type = pliLibECharacterType_PLAYER;
    hero->sex = pliLibECharacterSex_FEMALE;
    ASSERT_TRUE(hero->race.assign("elf"));
    ASSERT_TRUE(hero->specifier.assign("young"));
    hero->voice = pliLibEVoiceType_ORC;
    hero->mobType = pliLibEMobType_BOSS;
    ASSERT_TRUE(hero->model->file.assign("hero.pgz"));
    // Three different numbers, so that a mix-up of components would be noticed when z is read back
    // as 4.
    hero->model->scale.set(2.0f, 3.0f, 4.0f);
    auto* parts = m_builder.createArray<pliModelPart>(2);
    ASSERT_TRUE(parts[0].file.assign("hero_head.pgz"));
    ASSERT_TRUE(parts[1].file.assign("hero_legs.pgz"));
    // The array and its count are handed over separately; the count must match the one given to
    // createArray().
    hero->model->merge.set(parts, 2);
    // Only the radius is set. The height stays zero and is checked after loading.
    hero->collision->capsuleRadius = 25.0f;
    ASSERT_TRUE(hero->animation->animTreeId.assign("tree_hero"));
    hero->attributes->strength = 7.0f;
    hero->fight->meleeRange = 150.0f;

    auto* camera = m_builder.create<pliCharCamera>();
    ASSERT_TRUE(camera->cutCameraShotsFile.assign("hero_shots.xml"));
    // Only the fight setting is attached, which leaves cameraExplore null and lets the loaded
    // camera show both a set and an unset pointer.
    auto* fightSetting = m_builder.create<pliCharCameraSetting>();
    fightSetting->camMaxDist = 900.0f;
    camera->cameraFight = fightSetting;
    hero->cameraSettings = camera;

    auto* trade = m_builder.create<pliTradeSettings>();
    trade->canSell = true;
    // Count is left untouched on purpose: reading -1 after the load shows that createArray() gives
    // its elements their defaults, as create() does.
    auto* items = m_builder.createArray<pliInventoryItem>(1);
    ASSERT_TRUE(items[0].id.assign("potion"));
    trade->inventoryItems.set(items, 1);
    hero->tradeSettings = trade;

    // An array whose element holds another array, so loading has to resolve references at two
    // levels.
    auto* skillSets = m_builder.createArray<pliSkillSetCharacter>(1);
    skillSets[0].stance = pliLibEActionStance_OFFENSIVE;
    auto* skills = m_builder.createArray<pliSkillCharacter>(1);
    ASSERT_TRUE(skills[0].id_skill.assign("skill_slash"));
    skillSets[0].skills.set(skills, 1);
    hero->skillSets.set(skillSets, 1);

    // The first event keeps its default parameter and the second sets one, so the empty text and
    // the filled one are both carried through the file.
    auto* events = m_builder.createArray<pliOnFightEvent>(2);
    ASSERT_TRUE(events[0].event.assign("FIGHT_START"));
    ASSERT_TRUE(events[1].event.assign("BOSS"));
    ASSERT_TRUE(events[1].event_param.assign("boss_1"));
    hero->onFightEvents.set(events, 2);

    auto* crate = makeActor<pliGameActor>("Crate"); // a game actor, not a character

    auto* library = m_builder.create<gliGameActorLibrary>();
    // Slots hold pointers to the base type gliGameActor, which is why a character and a plain game
    // actor fit into the same library.
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameActor>>(2);
    slots[0].set(hero);
    slots[1].set(crate);
    library->gameActors.getArray().set(slots, 2);
    // Has to come after the slots are filled, since it works on the entries present at that
    // moment, and before the library is handed to load().
    ASSERT_TRUE(library->gameActors.rebuild());
    ASSERT_TRUE(load(library));

    const zdLibElementMetadata* characterType = pliCharacter::getStaticMetadata();
    pliGameActor* crateFound = pliGameActor::findByName("Crate");
    ASSERT_NE(crateFound, nullptr);
    // The lookup returns any game actor by name, whatever its kind. Callers that need a character
    // must apply this test themselves.
    EXPECT_FALSE(crateFound->isKindOf(characterType));

    pliGameActor* found = pliGameActor::findByName("Hero");
    ASSERT_NE(found, nullptr);
    // Guards the static_cast below, which makes no check of its own; a failure here has to end the
    // test.
    ASSERT_TRUE(found->isKindOf(characterType));
    // Names are case-sensitive: "hero" does not find "Hero".
    EXPECT_EQ(pliGameActor::findByName("hero"), nullptr);
    const auto* loaded = static_cast<const pliCharacter*>(found);
    // Alignment has to hold in the loaded data as well, not just in records the builder made.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(loaded) % 16, 0u);
    EXPECT_TRUE(loaded->isPlayer());
    EXPECT_EQ(loaded->sex.get(), pliLibECharacterSex_FEMALE);
    EXPECT_STREQ(loaded->race, "elf");
    EXPECT_STREQ(loaded->specifier, "young");
    EXPECT_STREQ(loaded->specialDialog, "");
    EXPECT_EQ(loaded->voice.get(), pliLibEVoiceType_ORC);
    EXPECT_EQ(loaded->mobType.get(), pliLibEMobType_BOSS);
    EXPECT_EQ(loaded->passableMask.m_value, 1);
    EXPECT_STREQ(loaded->model->file, "hero.pgz");
    EXPECT_EQ(loaded->model->scale.z, 4.0f);
    ASSERT_EQ(loaded->model->merge.getCount(), 2u);
    EXPECT_STREQ(loaded->model->merge[1].file, "hero_legs.pgz");
    EXPECT_EQ(float(loaded->collision->capsuleRadius), 25.0f);
    EXPECT_EQ(float(loaded->collision->capsuleHeight), 0.0f); // inline: no default of its own
    EXPECT_STREQ(loaded->animation->animTreeId, "tree_hero");
    EXPECT_TRUE(loaded->animation->skeletonPrefix.isNull());
    EXPECT_EQ(float(loaded->attributes->strength), 7.0f);
    EXPECT_EQ(float(loaded->fight->meleeRange), 150.0f);
    // Stays false because the inline fight record never got the default of true that a pliFight
    // made alone has.
    EXPECT_FALSE(bool(loaded->fight->canBeLocked));
    ASSERT_FALSE(loaded->cameraSettings.isNull());
    EXPECT_STREQ(loaded->cameraSettings->cutCameraShotsFile, "hero_shots.xml");
    EXPECT_TRUE(loaded->cameraSettings->cameraExplore.isNull());
    ASSERT_FALSE(loaded->cameraSettings->cameraFight.isNull());
    EXPECT_EQ(float(loaded->cameraSettings->cameraFight->camMaxDist), 900.0f);
    ASSERT_FALSE(loaded->tradeSettings.isNull());
    EXPECT_TRUE(bool(loaded->tradeSettings->canSell));
    ASSERT_EQ(loaded->tradeSettings->inventoryItems.getCount(), 1u);
    EXPECT_STREQ(loaded->tradeSettings->inventoryItems[0].id, "potion");
    EXPECT_EQ(int32_t(loaded->tradeSettings->inventoryItems[0].count), -1);
    ASSERT_EQ(loaded->skillSets.getCount(), 1u);
    EXPECT_EQ(loaded->skillSets[0].stance.get(), pliLibEActionStance_OFFENSIVE);
    ASSERT_EQ(loaded->skillSets[0].skills.getCount(), 1u);
    EXPECT_STREQ(loaded->skillSets[0].skills[0].id_skill, "skill_slash");
    ASSERT_EQ(loaded->onFightEvents.getCount(), 2u);
    EXPECT_STREQ(loaded->onFightEvents[0].event_param, "");
    EXPECT_STREQ(loaded->onFightEvents[1].event_param, "boss_1");
    EXPECT_TRUE(loaded->ragdoll.isNull() && loaded->behaviourSet.isNull() && loaded->deathEvents.isEmpty());

    // The name built for an effect of this character.
    CommonCore::zdString name;
    // Flags 7 is 1 + 2 + 4: race in front, specifier behind, female mark last. With race "elf",
    // base "trail", specifier "young" and sex 1, the result is "elf_trail_young_f".
    ASSERT_TRUE(pliCharacter::buildQualifiedName(name, "trail", loaded, 7));
    EXPECT_STREQ(name.c_str(), "elf_trail_young_f");

    // Unloading takes the names out of the lookup. The pointers found and loaded are not used past
    // this point, and name is a string of its own.
    m_manager->unloadAll();
    EXPECT_EQ(pliGameActor::findByName("Hero"), nullptr);
}

// The order is fixed as race, base name, specifier, "f". An underscore goes only between parts
// that are present, so leaving one out never gives a doubled, leading or trailing one.
TEST_F(CharacterTest, QualifiedNamesJoinTheNonEmptyPartsWithUnderscores)
{
    auto* oldWoman = m_builder.create<pliCharacter>();
    ASSERT_TRUE(oldWoman->specifier.assign("old"));
    oldWoman->sex = pliLibECharacterSex_FEMALE; // race stays "men"
    auto* man = m_builder.create<pliCharacter>();
    ASSERT_TRUE(man->specifier.assign("old"));
    auto* noRace = m_builder.create<pliCharacter>();
    // Needed to get an empty race at all, because a new character starts with "men".
    ASSERT_TRUE(noRace->race.assign(""));
    noRace->sex = pliLibECharacterSex_FEMALE;
    auto* nullTexts = m_builder.create<pliCharacter>();
    // Assigning null succeeds and is a different state from the empty text above; the name builder
    // has to treat both as a missing part.
    ASSERT_TRUE(nullTexts->race.assign(nullptr));
    ASSERT_TRUE(nullTexts->specifier.assign(nullptr));

    struct Case
    {
        const pliCharacter* character;
        const char* base;
        // Bit 1 asks for the race, bit 2 for the specifier and bit 4 for the female mark. A bit
        // only permits its part, which must also exist: flags 7 on noRace gives just "torch_f".
        uint32_t flags;
        const char* expected;
    };
    const Case cases[] = {
        {oldWoman, "torch", 7, "men_torch_old_f"},
        {oldWoman, "torch", 0, "torch"},
        {oldWoman, "torch", 1, "men_torch"},
        {oldWoman, "torch", 2, "torch_old"},
        {oldWoman, "torch", 4, "torch_f"},
        {oldWoman, "torch", 5, "men_torch_f"},
        {man, "torch", 4, "torch"}, // the female mark only for sex 1
        {man, "torch", 7, "men_torch_old"},
        {noRace, "torch", 1, "torch"}, // an empty race adds no leading "_"
        {noRace, "torch", 7, "torch_f"},
        {nullTexts, "torch", 7, "torch"},
        {nullptr, "torch", 7, "torch"}, // no character: the base name alone
        {nullptr, nullptr, 7, ""},
        {oldWoman, nullptr, 7, "men_old_f"}, // a null base name counts as empty
        {oldWoman, "", 3, "men_old"},
        {noRace, "", 1, ""},
        {oldWoman, "torch", 0xFFFFFFF8u, "torch"}, // unknown bits add nothing
    };
    // Shared by all the cases and filled beforehand, so each call has to replace the earlier text
    // rather than append to it.
    CommonCore::zdString out("stale");
    for (const Case& c : cases)
    {
        // The null base name is swapped for a printable word, as streaming a null character
        // pointer is not allowed.
        SCOPED_TRACE(testing::Message() << (c.base ? c.base : "(null)") << " flags " << c.flags);
        // An empty result still counts as success, as with no character and no base name; false is
        // kept for a failed build.
        EXPECT_TRUE(pliCharacter::buildQualifiedName(out, c.base, c.character, c.flags));
        EXPECT_STREQ(out.c_str(), c.expected);
        // Checks the stored length apart from the characters, since a length left over from a
        // longer earlier case would not show in the text comparison.
        EXPECT_EQ(out.len(), std::string(c.expected).size());
    }
}

TEST_F(CharacterTest, QualifiedNameRefusedByTheHostLeavesTheOutputEmpty)
{
    auto* character = m_builder.create<pliCharacter>();
    // Starts non-empty, so the empty text at the end proves that the failed call cleared it. It
    // and the character are made before refusals begin, which leaves the build as the call that
    // meets them.
    CommonCore::zdString out("x");
    memory().refuseFrom(1); // every further request is refused
    // The base name alone has 40 characters, and "men_" brings it to 44, far more than the single
    // character held in out, so the build has to ask for memory.
    EXPECT_FALSE(pliCharacter::buildQualifiedName(out, "a_rather_long_effect_name_for_the_buffer", character, 1));
    // Lifted straight after the call, so that the checks and the teardown can get memory again.
    memory().clearRefusals();
    EXPECT_STREQ(out.c_str(), "");
}

// Walks through the null results first (no actor, an actor of another class, a character without a
// definition) and then the one case that yields a definition. Callers therefore can't tell from
// null which of these applied.
TEST_F(CharacterTest, GetFromActorGivesTheDefinitionOfCharacterActorsOnly)
{
    auto* definition = m_builder.create<pliCharacter>();
    auto* character = CommonCore::create<pgmGAcCharacter>("PlayLibraryTest\\pgmGAcCharacter.h", __LINE__, "hero");
    auto* other = CommonCore::create<gcoGameActor>("PlayLibraryTest\\gcoGameActor.h", __LINE__, "crate");
    ASSERT_NE(character, nullptr);
    ASSERT_NE(other, nullptr);

    EXPECT_EQ(pliCharacter::getFromActor(nullptr), nullptr);
    EXPECT_EQ(pliCharacter::getFromActor(other), nullptr);
    EXPECT_EQ(pliCharacter::getFromActor(character), nullptr); // carries none yet
    // The actor keeps the pointer it is given: the next line gets back the same address, not a
    // copy. The definition therefore has to outlive its use through the actor.
    character->setCharacterElement(definition);
    EXPECT_EQ(pliCharacter::getFromActor(character), definition);
    // Unlike getFromActor(), this gives the actor itself, cast to the character class, and null
    // for an actor of another class.
    EXPECT_EQ(pgmGAcCharacter::fromActor(character), character);
    EXPECT_EQ(pgmGAcCharacter::fromActor(other), nullptr);
    // The class name reported at run time is not the C++ name, so code that compares names must
    // use "PlayCharacter".
    EXPECT_STREQ(character->getClassName(), "PlayCharacter");

    // The test made both actors itself and ends them explicitly. The definition came from
    // m_builder and is not destroyed here.
    character->destroy(gcoGameObject::kDestroyFree);
    other->destroy(gcoGameObject::kDestroyFree);
}
} // namespace
