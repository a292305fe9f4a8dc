// What characters do with their equipment: a mob wears its definition's
// sets and shows them (weapon models, merged parts in its scene model); a
// player's equipment follows library reloads, switches between its prepared
// sets and builds its models when it reports a change.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayGame/Effects/pgmEquipmentEffectLifeUserData.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentType.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentUpgraded.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentMerge.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Bodies/pliModel.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;

class EquipmentFileList final : public CommonCore::zdResourceHandler
{
public:
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    std::vector<std::string> names;
};

class CharacterEquipmentTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        auto* items = m_builder.create<pliItemLibrary>();
        pliEquipmentWeaponDesc* sword =
            weapon("sword", pliLibEEquipmentSlot_WEA_MAIN, "sword.mdl", pliLibEEquipmentType_SWORD);
        pliEquipmentWeaponDesc* shield =
            weapon("shield", pliLibEEquipmentSlot_WEA_OFF, "shield.mdl", pliLibEEquipmentType_SHIELD);
        // What the worn weapons launch: the sword when it strikes, the
        // shield all along.
        eventSets(sword, pliLibEEffectEventType_IMPACT_DONE);
        eventSets(shield, pliLibEEffectEventType_PASSIVE);
        pliItemDesc* records[] = {sword, shield,
                                  item<pliEquipmentMerge>("armour", pliLibEEquipmentSlot_BOD, "armour.mdl")};
        auto* itemSlots = m_builder.createSlots<zdLibPtr<pliItemDesc>>(3);
        for (uint32_t i = 0; i < 3; ++i)
            itemSlots[i] = records[i];
        items->items.getArray().set(itemSlots, 3);
        ASSERT_TRUE(items->items.rebuild());
        ASSERT_TRUE(load(items, "library_item.zli"));

        auto* orc = character("orc");
        orc->defaultSet = set({"sword", "armour"});
        auto* hero = character("hero");
        auto* cycling = m_builder.createSlots<zdLibPtr<pliEquipmentDefaultSet>>(2);
        cycling[0] = set({"sword"});
        cycling[1] = set({"shield"});
        hero->cyclingSets.set(cycling, 2);
        auto* actors = m_builder.createSlots<zdLibPtr<gliGameActor>>(2);
        actors[0].set(orc);
        actors[1].set(hero);
        auto* library = m_builder.create<gliGameActorLibrary>();
        library->gameActors.getArray().set(actors, 2);
        ASSERT_TRUE(library->gameActors.rebuild());
        ASSERT_TRUE(load(library, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli"));
    }

    template <typename T> T* item(const char* id, pliLibEEquipmentSlot slot, const char* model)
    {
        auto* record = m_builder.create<T>();
        record->id.setName(m_builder.text(id));
        record->slot = slot;
        EXPECT_TRUE(record->model->file.assign(model));
        return record;
    }
    pliEquipmentWeaponDesc* weapon(const char* id, pliLibEEquipmentSlot slot, const char* model,
                                   pliLibEEquipmentType type)
    {
        auto* record = item<pliEquipmentWeaponDesc>(id, slot, model);
        record->type = type;
        EXPECT_TRUE(record->bodyAttachment->bone.assign("back"));
        return record;
    }
    void eventSets(pliEquipmentItemDesc* record, pliLibEEffectEventType type)
    {
        auto* sets = m_builder.createArray<pliEventEffectSet>(1);
        sets[0].eventType = type;
        sets[0].duration = -1.0f;
        record->eventEffectSets.set(sets, 1);
    }
    pliCharacter* character(const char* tag)
    {
        auto* record = m_builder.create<pliCharacter>();
        record->tag.setName(m_builder.text(tag));
        EXPECT_TRUE(record->model->file.assign((std::string("chars/") + tag + ".mdl").c_str()));
        return record;
    }
    pliEquipmentDefaultSet* set(const std::vector<const char*>& ids)
    {
        auto* record = m_builder.create<pliEquipmentDefaultSet>();
        auto* entries = m_builder.createSlots<zdLibPtr<pliEquipmentSetEntry>>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
        {
            entries[i] = m_builder.create<pliEquipmentSetEntry>();
            EXPECT_TRUE(entries[i]->id.assign(ids[i]));
        }
        record->items.set(entries, uint32_t(ids.size()));
        return record;
    }

    static const char* weaponId(const pgmEquipmentWeapon* weapon)
    {
        return weapon && weapon->getDefinition() ? weapon->getDefinition()->getId() : "-";
    }
    void post(gcoGameActor* actor, int32_t kind, int32_t code)
    {
        gcoGameEvent event;
        event.kind = kind;
        event.code = code;
        actor->onGameEvent(&event);
    }
};

TEST_F(CharacterEquipmentTest, AMobWearsItsDefaultSetAndShowsIt)
{
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    ASSERT_NE(orc->getEquipment(), nullptr);
    EXPECT_STREQ(weaponId(orc->getMainHandWeapon()), "sword");
    EXPECT_EQ(orc->getOffHandWeapon(), nullptr);
    // A mob has no prepared sets: nothing changes.
    orc->selectNextEquipmentSet();
    EXPECT_STREQ(weaponId(orc->getMainHandWeapon()), "sword");

    orc->refreshAppearance(true);
    const Zendel::zdiSceneNode sword = orc->getMainHandWeapon()->getModel();
    ASSERT_NE(sword, 0u);
    EXPECT_EQ(scene().attachment(sword).bone, "back");
    const ZendelHost::SceneModel* built = scene().sceneModel(orc->getGraphicController()->getBuiltModel());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->parts, (std::vector<std::string>{"armour.mdl"}));

    // What the definition wears by default, with or without model files.
    for (bool withModels : {true, false})
    {
        EquipmentFileList files;
        pgmGCoEquipment::collectCharacterSetResources(files, orc->getCharacterElement(), withModels);
        EXPECT_EQ(files.names,
                  withModels ? (std::vector<std::string>{"sword.mdl", "armour.mdl"}) : std::vector<std::string>{});
    }
}

TEST_F(CharacterEquipmentTest, APlayerSwitchesItsSetsAndFollowsLibraryReloads)
{
    auto* hero = gcoInstanceAs<pgmGAcPlayer>(spawn(*level, "hero_1", "PlayPlayer"));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->getOrCreateComponent("PlayerEquipment", true, false), nullptr);
    hero->setCharacterTag("hero");
    hero->initComponents();
    auto* equipment = pgmGCoPlayerEquipment::castFrom(hero->getEquipment());
    ASSERT_NE(equipment, nullptr);

    post(hero, gcoGameEventKind::LIBRARY, 1);
    EXPECT_EQ(equipment->getCharacterDefinition(), hero->getCharacterElement());
    struct Step
    {
        bool next;
        const char* mainHand;
        const char* offHand;
    };
    const Step steps[] = {{true, "-", "shield"}, {true, "sword", "-"}, {false, "-", "shield"}, {false, "sword", "-"}};
    for (const Step& step : steps)
    {
        if (step.next)
            hero->selectNextEquipmentSet();
        else
            hero->selectPreviousEquipmentSet();
        EXPECT_STREQ(weaponId(hero->getMainHandWeapon()), step.mainHand);
        EXPECT_STREQ(weaponId(hero->getOffHandWeapon()), step.offHand);
    }

    // A selected set is loaded at once, and the equipment's change report
    // (when its resources are in) has built the worn weapon's model.
    EXPECT_EQ(equipment->getLoadingState(), 0);
    ASSERT_NE(hero->getMainHandWeapon()->getModel(), 0u);
    // The report, posted again, builds it anew.
    post(hero, gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::EQUIPMENT_CHANGED);
    const Zendel::zdiSceneNode model = hero->getMainHandWeapon()->getModel();
    ASSERT_NE(model, 0u);

    // The library going away takes the models, not the items.
    post(hero, gcoGameEventKind::LIBRARY, 0);
    EXPECT_EQ(equipment->getCharacterDefinition(), nullptr);
    EXPECT_EQ(scene().sceneModel(model), nullptr);
    EXPECT_NE(equipment->getItem(pgmGCoEquipment::kSlotMainHand), nullptr);
}

// The player's equipment streams what it wears in a resource context of its
// own: the character changes its look only once the new context is loaded,
// the old one staying loaded until then; an edit made while a context loads
// throws that context away, and an empty equipment reports at once.
TEST_F(CharacterEquipmentTest, APlayersEquipmentLoadsItsResourcesBeforeItsLookChanges)
{
    auto* hero = gcoInstanceAs<pgmGAcPlayer>(spawn(*level, "hero_1", "PlayPlayer"));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->getOrCreateComponent("PlayerEquipment", true, false), nullptr);
    hero->setCharacterTag("hero");
    hero->initComponents();
    auto* equipment = pgmGCoPlayerEquipment::castFrom(hero->getEquipment());
    ASSERT_NE(equipment, nullptr);
    post(hero, gcoGameEventKind::LIBRARY, 1);
    ZendelHost::ResourceContexts& contexts = host.resources().contexts();
    const size_t contextsBefore = contexts.liveCount();

    equipment->equipSavedItem(pgmItemKey("sword"));
    EXPECT_FALSE(equipment->updateLoading());
    EXPECT_EQ(equipment->getLoadingState(), 1);
    const ZendelHost::ResourceContexts::Context* first = contexts.findByName("session equipment hero");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->files, std::vector<std::string>{"sword.mdl"});
    const uint32_t firstHandle = contexts.handleOf("session equipment hero");
    EXPECT_EQ(hero->getMainHandWeapon()->getModel(), 0u) << "the look waits for the resources";

    // A second edit while the first context loads: that context is thrown
    // away once loaded, and one further context is built.
    equipment->equipSavedItem(pgmItemKey("shield"));
    EXPECT_FALSE(equipment->updateLoading());
    for (int i = 0; i < 6 && !equipment->updateLoading(); ++i)
        host.async().runPending();
    ASSERT_TRUE(equipment->updateLoading());
    const uint32_t active = equipment->getActiveContext();
    ASSERT_NE(active, 0u);
    EXPECT_NE(active, firstHandle);
    EXPECT_TRUE(contexts.find(firstHandle)->released);
    EXPECT_EQ(contexts.find(active)->files, (std::vector<std::string>{"sword.mdl", "shield.mdl"}));
    EXPECT_EQ(contexts.find(active)->state, ZendelHost::ResourceContexts::State::Loaded);
    EXPECT_EQ(contexts.liveCount(), contextsBefore + 1);
    // Told, the hero built the worn weapons' models.
    EXPECT_NE(hero->getMainHandWeapon()->getModel(), 0u);
    EXPECT_NE(hero->getOffHandWeapon()->getModel(), 0u);

    // A second player equipment wears the same list and loads it to the end.
    auto* preview = gcoInstanceAs<pgmGCoPlayerEquipment>(
        spawn(*level, "preview_1", "PlayPlayer")->getOrCreateComponent("PlayerEquipment", true, false));
    ASSERT_NE(preview, nullptr);
    preview->setCharacterDefinition(hero->getCharacterElement());
    preview->copySavedItemsFrom(equipment);
    preview->finishLoading();
    EXPECT_EQ(preview->getSavedItemCount(), 2);
    EXPECT_EQ(equipment->getSavedItemCount(), 2) << "the list worn by both stays the hero's";
    EXPECT_EQ(preview->getLoadingState(), 0);
    ASSERT_NE(preview->getActiveContext(), 0u);
    EXPECT_EQ(contexts.find(preview->getActiveContext())->state, ZendelHost::ResourceContexts::State::Loaded);
    preview->releaseActiveContext();

    // Nothing worn: the report comes at once, and the last context goes.
    equipment->removeSavedItem(pgmItemKey("sword"));
    equipment->removeSavedItem(pgmItemKey("shield"));
    EXPECT_TRUE(equipment->hasNoItems());
    EXPECT_FALSE(equipment->updateLoading());
    EXPECT_EQ(equipment->getActiveContext(), 0u);
    host.async().runPending();
    EXPECT_TRUE(equipment->updateLoading());
    EXPECT_EQ(contexts.liveCount(), contextsBefore);
}
// A session's game state moves its players' equipment contexts with the
// session: one made for what each wears (a context held before goes
// first), loaded reusing the context of the other state's player of the
// same name, unloaded keeping it, and released.
TEST_F(CharacterEquipmentTest, TheGameStateMovesItsPlayersEquipmentContextsWithTheSession)
{
    loadPlayers({"hero"});
    pgmGAcGameState* leaving = pgmGAcGameState::createInWorld(level);
    pgmGAcGameState* entering = newSessionState();
    ASSERT_TRUE(leaving && entering);
    auto equipmentIn = [&](ZendelHost::World& world)
    {
        ZendelHost::EngineObject* player = scene().find(world, "hero");
        auto* state = player ? gcoInstanceAs<gcoGameActor>(player->getGameObject()) : nullptr;
        return state ? pgmGCoPlayerEquipment::castFrom(state->findComponentByName("PlayerEquipment")) : nullptr;
    };
    pgmGCoPlayerEquipment* old = equipmentIn(*level);
    pgmGCoPlayerEquipment* fresh = equipmentIn(*session);
    ASSERT_TRUE(old && fresh);
    old->equipSavedItem(pgmItemKey("sword"));
    fresh->equipSavedItem(pgmItemKey("shield"));
    ZendelHost::ResourceContexts& contexts = host.resources().contexts();
    const size_t before = contexts.liveCount();
    using State = ZendelHost::ResourceContexts::State;

    leaving->createSessionResourceContexts();
    leaving->loadSessionResources(nullptr);
    const uint32_t oldContext = old->getActiveContext();
    ASSERT_NE(oldContext, 0u);
    EXPECT_EQ(contexts.find(oldContext)->files, std::vector<std::string>{"sword.mdl"});
    EXPECT_EQ(contexts.find(oldContext)->state, State::Loaded);
    // Made again, the state holds one context still.
    leaving->createSessionResourceContexts();
    leaving->loadSessionResources(nullptr);
    EXPECT_EQ(contexts.liveCount(), before + 1);
    EXPECT_TRUE(contexts.find(oldContext)->released);

    entering->createSessionResourceContexts();
    const uint32_t newContext = fresh->getActiveContext();
    ASSERT_NE(newContext, 0u);
    EXPECT_EQ(contexts.find(newContext)->files, std::vector<std::string>{"shield.mdl"});
    leaving->unloadSessionResources(entering);
    entering->loadSessionResources(leaving);
    ASSERT_GE(contexts.requests().size(), 2u);
    const auto& unload = contexts.requests()[contexts.requests().size() - 2];
    const auto& load = contexts.requests().back();
    EXPECT_EQ(unload.context, old->getActiveContext());
    EXPECT_EQ(unload.other, newContext) << "the entering state's context is kept";
    EXPECT_EQ(load.context, newContext);
    EXPECT_EQ(load.other, old->getActiveContext()) << "what the leaving state held is reused";
    EXPECT_EQ(contexts.find(newContext)->state, State::Loaded);
    EXPECT_EQ(contexts.find(old->getActiveContext())->state, State::Unloaded);

    leaving->releaseSessionResources();
    entering->releaseSessionResources();
    EXPECT_EQ(old->getActiveContext(), 0u);
    EXPECT_EQ(fresh->getActiveContext(), 0u);
    EXPECT_EQ(contexts.liveCount(), before);
}
// The equipment conditions ask of the item worn in their slot; the upgraded
// one without a slot asks of the inventory line it is evaluated for.
TEST_F(CharacterEquipmentTest, EquipmentConditionsAskOfTheWornItems)
{
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    orc->getEquipment()->equipKey(pgmItemKey("shield", true));
    gcoGameActor* crate = spawn(*level, "crate", "PlayCharacter"); // a character without equipment
    auto* type = m_builder.create<pliCommandCondition_Targeted_EquipmentType>();
    auto* upgraded = m_builder.create<pliCommandCondition_Targeted_EquipmentUpgraded>();
    type->onSelf = true;
    upgraded->onSelf = true;
    struct Case
    {
        gcoGameActor* actor;
        pliLibEEquipmentSlot slot;
        pliLibEEquipmentType type;
        bool isType, isUpgraded;
    };
    const Case cases[] = {
        {orc, pliLibEEquipmentSlot_WEA_MAIN, pliLibEEquipmentType_SWORD, true, false},
        {orc, pliLibEEquipmentSlot_WEA_MAIN, pliLibEEquipmentType_SHIELD, false, false},
        {orc, pliLibEEquipmentSlot_WEA_OFF, pliLibEEquipmentType_SHIELD, true, true},
        {orc, pliLibEEquipmentSlot_HEA, pliLibEEquipmentType_NONE, false, false}, // an empty slot
        {orc, pliLibEEquipmentSlot_NONE, pliLibEEquipmentType_SWORD, false, false},
        {crate, pliLibEEquipmentSlot_WEA_MAIN, pliLibEEquipmentType_SWORD, false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.actor->getLabel().c_str() << " slot " << int(each.slot));
        type->slot = each.slot;
        type->value = each.type;
        upgraded->slot = each.slot;
        const pliConditionContext context(level, each.actor, nullptr);
        EXPECT_EQ(pliCommandCondition::check(type, context, nullptr), each.isType);
        EXPECT_EQ(pliCommandCondition::check(upgraded, context, nullptr), each.isUpgraded);
    }

    auto* line = gcoInstanceAs<pgmInventoryItemUserData>(pgmInventoryItemUserData::create());
    ASSERT_NE(line, nullptr);
    upgraded->slot = pliLibEEquipmentSlot_NONE;
    for (bool flag : {false, true})
    {
        line->getEntry().upgraded = flag;
        pliConditionContext context(level, orc, nullptr);
        ASSERT_TRUE(context.addObjectParam(line));
        EXPECT_EQ(pliCommandCondition::check(upgraded, context, nullptr), flag);
    }
    line->destroy(gcoGameObject::kDestroyFree);
}

// An effect launched by worn equipment carries its slot's user data: the
// conditions without a slot ask of the item worn there now, before any
// inventory line, and the user data names that item in debug texts.
TEST_F(CharacterEquipmentTest, EquipmentConditionsWithoutSlotAskOfTheEffectsItem)
{
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    pgmGCoEquipment* equipment = orc->getEquipment();
    equipment->equipKey(pgmItemKey("shield", true));
    for (int32_t slot : {int32_t(pliLibEEquipmentSlot_WEA_MAIN), int32_t(pliLibEEquipmentSlot_WEA_OFF)})
    {
        ASSERT_NE(equipment->getLifeUserData(slot), nullptr);
        EXPECT_EQ(equipment->getItem(slot)->getLifeUserData(), equipment->getLifeUserData(slot));
    }
    EXPECT_EQ(equipment->getLifeUserData(pgmGCoEquipment::kSlotCount), nullptr);

    auto* type = m_builder.create<pliCommandCondition_Targeted_EquipmentType>();
    auto* upgraded = m_builder.create<pliCommandCondition_Targeted_EquipmentUpgraded>();
    type->onSelf = true;
    upgraded->onSelf = true;
    // An inventory line that says "upgraded": the user data goes first.
    auto* line = gcoInstanceAs<pgmInventoryItemUserData>(pgmInventoryItemUserData::create());
    ASSERT_NE(line, nullptr);
    line->getEntry().upgraded = true;
    struct Case
    {
        pliLibEEquipmentSlot effectSlot;
        pliLibEEquipmentType type;
        bool isType, isUpgraded;
    };
    const Case cases[] = {
        {pliLibEEquipmentSlot_WEA_MAIN, pliLibEEquipmentType_SWORD, true, false},
        {pliLibEEquipmentSlot_WEA_MAIN, pliLibEEquipmentType_SHIELD, false, false},
        {pliLibEEquipmentSlot_WEA_OFF, pliLibEEquipmentType_SHIELD, true, true},
        {pliLibEEquipmentSlot_HEA, pliLibEEquipmentType_NONE, false, false}, // nothing worn there
    };
    type->slot = pliLibEEquipmentSlot_NONE;
    upgraded->slot = pliLibEEquipmentSlot_NONE;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << "effect of slot " << int(each.effectSlot));
        type->value = each.type;
        pliConditionContext context(level, orc, nullptr);
        ASSERT_TRUE(context.addObjectParam(line));
        ASSERT_TRUE(context.addObjectParam(equipment->getLifeUserData(each.effectSlot)));
        EXPECT_EQ(pliCommandCondition::check(type, context, nullptr), each.isType);
        EXPECT_EQ(pliCommandCondition::check(upgraded, context, nullptr), each.isUpgraded);
    }
    line->destroy(gcoGameObject::kDestroyFree);

    // The slot's user data follows the item that replaces the worn one.
    pgmEquipmentEffectLifeUserData* offHand = equipment->getLifeUserData(pgmGCoEquipment::kSlotOffHand);
    CommonCore::zdString text("heal");
    offHand->describe(text);
    EXPECT_STREQ(text.c_str(), "heal : shield [SHIELD] @ WEA_OFF ");
    equipment->destroySlot(pgmGCoEquipment::kSlotOffHand);
    EXPECT_EQ(offHand->getItem(), nullptr);
    text = "heal";
    offHand->describe(text);
    EXPECT_STREQ(text.c_str(), "heal");
    equipment->equipKey(pgmItemKey("shield", false));
    EXPECT_EQ(offHand->getItem(), equipment->getItem(pgmGCoEquipment::kSlotOffHand));
}

// The event effects of a worn item are launched with its slot's user data
// among their parameters, for the items whose slot the launch names: all of
// them for an event of the character, the striking weapon's for an impact.
// A condition the effect tests then finds the item through it.
TEST_F(CharacterEquipmentTest, WornItemsLaunchTheirEventEffectsNamingTheirSlot)
{
    pgmEffectManager::setInstance(pgmEffectManager::create());
    gcoFrameData frame;
    frame.durations[0] = frame.durations[1] = 1.0f / 30.0f;
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    pgmGCoEquipment* equipment = orc->getEquipment();
    equipment->equipKey(pgmItemKey("shield", false));
    pgmGCoEffectController* effects = pgmGetEffectController(orc);
    ASSERT_NE(effects, nullptr);
    // The user data of the slot of each effect the orc holds from the set
    // of that item, in order (an empty set ends at once: the next frame
    // releases it).
    auto slotsOf = [&](const char* itemId)
    {
        const pliEquipmentItemDesc* definition = pliEquipmentItemDesc::findByName(itemId);
        std::vector<const pgmEquipmentEffectLifeUserData*> found;
        for (int32_t i = 0; i < effects->getEffectCount(); ++i)
        {
            pgmEffect* effect = effects->getEffect(i);
            if (effect->getDefinition() == &definition->eventEffectSets[0])
                found.push_back(pgmEquipmentEffectLifeUserData::findInContext(effect->getContext()->getHeader()));
        }
        return found;
    };
    const pgmEquipmentEffectLifeUserData* mainHand = equipment->getLifeUserData(pgmGCoEquipment::kSlotMainHand);
    const pgmEquipmentEffectLifeUserData* offHand = equipment->getLifeUserData(pgmGCoEquipment::kSlotOffHand);

    orc->setEnabled(true); // which launches its passive effects
    EXPECT_EQ(slotsOf("shield"), (std::vector<const pgmEquipmentEffectLifeUserData*>{offHand}));
    EXPECT_TRUE(slotsOf("sword").empty()) << "the sword's set is for impacts";

    // The shield's effect tests its conditions with what it was launched
    // with: the item is its own.
    const pgmEffect* passive = nullptr;
    for (int32_t i = 0; i < effects->getEffectCount() && !passive; ++i)
        if (pgmEquipmentEffectLifeUserData::findInContext(effects->getEffect(i)->getContext()->getHeader()))
            passive = effects->getEffect(i);
    ASSERT_NE(passive, nullptr);
    auto* type = m_builder.create<pliCommandCondition_Targeted_EquipmentType>();
    type->onSelf = true;
    type->value = pliLibEEquipmentType_SHIELD;
    pliConditionContext asked(level, orc, nullptr);
    ASSERT_TRUE(asked.copyParams(passive->getContext()->getHeader().getParams()));
    EXPECT_TRUE(pliCommandCondition::check(type, asked, nullptr));

    struct Impact
    {
        uint32_t slots; // the striking equipment
        size_t swordEffects;
    };
    for (const Impact& impact : {Impact{2, 0}, Impact{0, 0}, Impact{1, 1}, Impact{~0u, 1}})
    {
        SCOPED_TRACE(testing::Message() << "impact slots " << impact.slots);
        // A frame lets the effects of the previous launch go.
        pgmEffectManager::getInstanceDirect()->updateEffects(&frame, level);
        pgmEffectContext context(orc);
        context.getTarget().attackResult.impactParameter = impact.slots;
        effects->launchEventEffects(pliLibEEffectEventType_IMPACT_DONE, context, -1);
        const auto sword = slotsOf("sword");
        EXPECT_EQ(sword.size(), impact.swordEffects);
        if (!sword.empty())
        {
            EXPECT_EQ(sword[0], mainHand);
        }
    }

    // The effect log a developer reads in the host's log names the item beside
    // the launch.
    host.clearLogRows();
    effects->setShowLog(true);
    pgmEffectContext struck(orc);
    struck.getTarget().attackResult.impactParameter = 1;
    effects->launchEventEffects(pliLibEEffectEventType_IMPACT_DONE, struck, -1);
    ASSERT_FALSE(host.logRows().empty());
    EXPECT_EQ(host.logRows()[0], " [ Event IMPACT_DONE : sword [SWORD] @ WEA_MAIN  ]  GAINS EffectSet");
    effects->setShowLog(false);
    pgmEffectManager::destroyInstance();
}
} // namespace
