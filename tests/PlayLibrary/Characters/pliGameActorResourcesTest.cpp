// The resource collection of game-actor definitions: which files of a
// character or of another actor reach the resource handler, in which order,
// and what the model flag, the "NONE" animation set, the debugging character
// part and the optional pieces change. Definitions are loaded through the
// stand-in host's writer where a lookup by name is involved.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameLibrary/gliGCoDynamicTrigger.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;
using Names = std::vector<std::string>;

// Keeps every name handed to it; a null name would show as "(null)".
class RecordingHandler final : public CommonCore::zdResourceHandler
{
public:
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    Names names;
};

class GameActorResourcesTest : public ZendelTest::LibraryTest
{
protected:
    // Loads an action library whose actions each play one animation of the
    // action's own name.
    void loadActions(std::vector<const char*> ids)
    {
        auto* actions = m_builder.createArray<pliActionInfo>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
        {
            actions[i].id_action.setName(m_builder.text(ids[i]));
            auto* sequence = m_builder.createArray<pliAnimationInfo>(1);
            EXPECT_TRUE(sequence[0].name.assign(ids[i]));
            actions[i].sequence.set(sequence, 1);
        }
        auto* library = m_builder.create<pliActionLibrary>();
        library->actions.getArray().set(actions, uint32_t(ids.size()));
        ASSERT_TRUE(library->actions.rebuild());
        ASSERT_TRUE(load(library, "library_play_action.zli"));
    }

    void stances(pliGameActor* actor, std::vector<std::vector<const char*>> actionsPerStance)
    {
        auto* list = m_builder.createArray<pliStanceCharacter>(uint32_t(actionsPerStance.size()));
        for (size_t s = 0; s < actionsPerStance.size(); ++s)
        {
            const auto& names = actionsPerStance[s];
            auto* actions = m_builder.createArray<pliActionCharacter>(uint32_t(names.size()));
            for (size_t a = 0; a < names.size(); ++a)
                EXPECT_TRUE(actions[a].name.assign(names[a]));
            list[s].actions.set(actions, uint32_t(names.size()));
            // A skill entry is carried along; with no skill library loaded it adds nothing.
            auto* skills = m_builder.createArray<pliSkillCharacter>(1);
            EXPECT_TRUE(skills[0].id_skill.assign("skill_kick"));
            list[s].skills.set(skills, 1);
        }
        actor->stances.set(list, uint32_t(actionsPerStance.size()));
    }

    pliModelPart* parts(std::vector<const char*> files)
    {
        auto* list = m_builder.createArray<pliModelPart>(uint32_t(files.size()));
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_TRUE(list[i].file.assign(files[i]));
        return list;
    }

    void model(pliModel* model, const char* file, std::vector<const char*> merge, std::vector<const char*> deformation)
    {
        EXPECT_TRUE(model->file.assign(file));
        model->merge.set(parts(merge), uint32_t(merge.size()));
        model->deformation.set(parts(deformation), uint32_t(deformation.size()));
    }

    void animation(pliAnimation* animation, const char* prefix, const char* set, const char* lipSync)
    {
        EXPECT_TRUE(animation->skeletonPrefix.assign(prefix));
        EXPECT_TRUE(animation->animSetFilename.assign(set));
        EXPECT_TRUE(animation->lipSyncAnimName.assign(lipSync));
    }

    void voice(pliGameActor* actor, const char* file)
    {
        auto* bank = m_builder.create<pliVoiceBank>();
        EXPECT_TRUE(bank->file.assign(file));
        auto* sound = m_builder.create<pliSoundSettings>();
        sound->voiceBank = bank;
        actor->soundSettings = sound;
    }

    // A character with every piece the collection reads.
    pliCharacter* fullCharacter(const char* tag)
    {
        auto* hero = m_builder.create<pliCharacter>();
        hero->tag.setName(m_builder.text(tag));
        model(hero->model.get(), "hero.pgz", {"hero_head.pgz", "hel_hum_tempchar.pgz", "hero_legs.pgz"},
              {"hero_fat.pgz", "hel_hum_tempchar.pgz"});
        animation(hero->animation.get(), "hero", "Hero_Set.xml", "talk");
        auto* ragdoll = m_builder.create<pliRagdoll>();
        EXPECT_TRUE(ragdoll->file.assign("hero.rag"));
        hero->ragdoll = ragdoll;
        auto* linked = m_builder.createArray<pliLinkedObject>(2);
        EXPECT_TRUE(linked[0].file.assign("sword.pgz"));
        EXPECT_TRUE(linked[1].file.assign("shield.pgz"));
        hero->linkedObjects.set(linked, 2);
        auto* camera = m_builder.create<pliCharCamera>();
        EXPECT_TRUE(camera->cutCameraShotsFile.assign("hero_shots.xml"));
        hero->cameraSettings = camera;
        // "jump" is in two stances, "fly" is no action of the library.
        stances(hero, {{"walk", "fly", "jump"}, {"jump"}});
        auto* effects = m_builder.createArray<pliEventEffectSet>(1);
        hero->eventEffectSets_Default.set(effects, 1);
        voice(hero, "vo_hero.bnk");
        // A character's components are not visited.
        auto* graphic = m_builder.create<pliGCoGraphicController>();
        model(graphic->model.get(), "component.pgz", {}, {});
        auto* slots = m_builder.createSlots<zdLibPtr<gliGameComponent>>(1);
        slots[0].set(graphic);
        hero->gameComponents.set(slots, 1);
        return hero;
    }

    void addFiles(std::vector<const char*> files)
    {
        for (const char* file : files)
            host.resources().addFile(file);
    }
};

TEST_F(GameActorResourcesTest, CharacterByNameHandsOnEveryFileInOrder)
{
    RecordingHandler none;
    EXPECT_FALSE(pliGameActor::collectResourcesByName(none, "Hero", true)); // nothing loaded

    addFiles({"hero_talk.zan", "hero_walk.zan", "hero_jump.zan"});
    loadActions({"walk", "jump"});
    auto* library = m_builder.create<gliGameActorLibrary>();
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameActor>>(1);
    slots[0].set(fullCharacter("Hero"));
    library->gameActors.getArray().set(slots, 1);
    ASSERT_TRUE(library->gameActors.rebuild());
    ASSERT_TRUE(load(library, "library_gameactor.zli"));

    for (const char* name : {"hero", "Hero2", "", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(pliGameActor::collectResourcesByName(none, name, true)) << (name ? name : "(null)");
    EXPECT_TRUE(none.names.empty());

    const Names model = {"hero.pgz",      "hero_head.pgz", "hel_hum_tempchar.pgz",
                         "hero_legs.pgz", "hero_fat.pgz",  "hel_hum_tempchar.pgz"};
    const Names rest = {"hero_set.zas",   "hero_talk.zan", "hero.rag",      "sword.pgz",     "shield.pgz",
                        "hero_shots.xml", "hero_walk.zan", "hero_jump.zan", "hero_jump.zan", "vo_hero.bnk"};
    Names all = model;
    all.insert(all.end(), rest.begin(), rest.end());

    RecordingHandler withModel;
    EXPECT_TRUE(pliGameActor::collectResourcesByName(withModel, "Hero", true));
    EXPECT_EQ(withModel.names, all);

    RecordingHandler withoutModel;
    EXPECT_TRUE(pliGameActor::collectResourcesByName(withoutModel, "Hero", false));
    EXPECT_EQ(withoutModel.names, rest);

    // With debug events on, the debugging character is dropped from the
    // merged parts only, never from the deformations.
    host.setDebugEventsEnabled(true);
    RecordingHandler debug;
    EXPECT_TRUE(pliGameActor::collectResourcesByName(debug, "Hero", true));
    Names expected = {"hero.pgz", "hero_head.pgz", "hero_legs.pgz", "hero_fat.pgz", "hel_hum_tempchar.pgz"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(debug.names, expected);
}

TEST_F(GameActorResourcesTest, AnimationSetNoneSuppressesTheLipSyncToo)
{
    addFiles({"hero_talk.zan"});
    struct Case
    {
        const char* set;     // null: unset
        const char* lipSync; // null: unset
        Names expected;
    };
    const Case cases[] = {
        {"Hero_Set.xml", "talk", {"hero_set.zas", "hero_talk.zan"}},
        {"NONE", "talk", {}},
        {"none", "talk", {"hero_talk.zan"}},
        {"Embedded", "talk", {"hero_talk.zan"}},
        {"", "talk", {"hero_talk.zan"}},
        {nullptr, "talk", {"hero_talk.zan"}},
        {"Hero_Set.xml", "NONE", {"hero_set.zas"}},
        {"Hero_Set.xml", "none", {"hero_set.zas"}}, // "hero_none.zan" is missing
        {"Hero_Set.xml", nullptr, {"hero_set.zas"}},
        {"Hero_Set.xml", "", {"hero_set.zas"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.set ? c.set : "(null)") + " / " + (c.lipSync ? c.lipSync : "(null)"));
        auto* hero = m_builder.create<pliCharacter>();
        animation(hero->animation.get(), "hero", c.set, c.lipSync);
        RecordingHandler handler;
        pliGameActor::collectResources(handler, hero, false);
        EXPECT_EQ(handler.names, c.expected);
    }
}

TEST_F(GameActorResourcesTest, OtherActorsCollectTheirGraphicControllerWhateverTheModelFlag)
{
    addFiles({"chest_open.zan", "chest_creak.zan"});
    loadActions({"open"});
    auto* trigger = m_builder.create<gliGCoDynamicTrigger>();
    auto* plain = m_builder.create<pliGameComponent>();
    auto* graphic = m_builder.create<pliGCoGraphicController>();
    model(graphic->model.get(), "chest.pgz", {"chest_lid.pgz"}, {"chest_dent.pgz"});
    animation(graphic->animation.get(), "chest", "chest_set", "creak");
    // An action controller's stances come with the components.
    auto* actionController = m_builder.create<pliGCoActionController>();
    auto* controllerStances = m_builder.createArray<pliStanceCharacter>(1);
    auto* controllerActions = m_builder.createArray<pliActionCharacter>(1);
    EXPECT_TRUE(controllerActions[0].name.assign("open"));
    controllerStances[0].actions.set(controllerActions, 1);
    actionController->stances.set(controllerStances, 1);
    auto* chest = m_builder.create<pliGameActor>();
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameComponent>>(5);
    slots[0].set(trigger);
    // slot 1 stays null
    slots[2].set(plain);
    slots[3].set(graphic);
    slots[4].set(actionController);
    chest->gameComponents.set(slots, 5);
    stances(chest, {{"open"}});
    voice(chest, "vo_chest.bnk");

    const Names expected = {"chest.pgz",       "chest_lid.pgz",  "chest_dent.pgz", "chest_set.zas",
                            "chest_creak.zan", "chest_open.zan", "chest_open.zan", "vo_chest.bnk"};
    for (bool withModel : {false, true})
    {
        RecordingHandler handler;
        pliGameActor::collectResources(handler, chest, withModel);
        EXPECT_EQ(handler.names, expected) << withModel;
    }

    // Without a graphic controller the actor has no animation prefix: its
    // actions give no file, the rest is still collected.
    auto* bare = m_builder.create<pliGameActor>();
    stances(bare, {{"open"}});
    voice(bare, "vo_bare.bnk");
    RecordingHandler handler;
    pliGameActor::collectResources(handler, bare, true);
    EXPECT_EQ(handler.names, (Names{"vo_bare.bnk"}));

    RecordingHandler nothing;
    pliGameActor::collectResources(nothing, nullptr, true);
    EXPECT_TRUE(nothing.names.empty());
}

TEST_F(GameActorResourcesTest, OptionalPiecesAndEmptyFiles)
{
    // Voice bank and ragdoll need a file; the camera shots file, the model
    // files and the linked objects are handed on as they are, a null one as
    // an empty name.
    auto* hero = m_builder.create<pliCharacter>();
    model(hero->model.get(), nullptr, {""}, {});
    auto* linked = m_builder.createArray<pliLinkedObject>(1);
    hero->linkedObjects.set(linked, 1); // its file stays null
    auto* ragdoll = m_builder.create<pliRagdoll>();
    EXPECT_TRUE(ragdoll->file.assign(""));
    hero->ragdoll = ragdoll;
    hero->cameraSettings = m_builder.create<pliCharCamera>(); // no shots file
    RecordingHandler handler;
    pliGameActor::collectResources(handler, hero, true);
    EXPECT_EQ(handler.names, (Names{"", "", "", ""}));

    struct Case
    {
        const char* label;
        int kind; // 0 no sound settings, 1 no voice bank, 2 voice bank with the file below
        const char* file;
    };
    const Case cases[] = {
        {"no sound settings", 0, nullptr},
        {"no voice bank", 1, nullptr},
        {"empty file", 2, ""},
        {"null file", 2, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto* actor = m_builder.create<pliGameActor>();
        if (c.kind == 1)
            actor->soundSettings = m_builder.create<pliSoundSettings>();
        else if (c.kind == 2)
            voice(actor, c.file);
        RecordingHandler quiet;
        pliGameActor::collectResources(quiet, actor, true);
        EXPECT_TRUE(quiet.names.empty());
    }
}
} // namespace
