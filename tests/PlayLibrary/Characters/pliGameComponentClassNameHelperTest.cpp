// The play layer's component definitions: their types and defaults, the
// component class each asks for through the class-name helper, and the
// lookups of the game-component library.
#include "support/LibraryTest.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameLibrary/gliGCoLibraryLink.h"
#include "Game/GameLibrary/gliGameComponentLibrary.h"
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"
#include "Play/PlayLibrary/Effects/pliGCoEffectController.h"
#include "Play/PlayLibrary/Bodies/pliGCoGraphicController.h"
#include "Play/PlayLibrary/World/pliGCoInteractionController.h"
#include "Play/PlayLibrary/World/pliGCoTriggerDynamic.h"
#include "Play/PlayLibrary/Characters/pliGameComponentClassNameHelper.h"

#include <cmath>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Beyond names and parents, this pins size and alignment together. The types aligned to 16 have
// sizes of 48, 112 and 48, all multiples of 16, so consecutive array elements stay aligned; a new
// field in one of them has to keep to that.
TEST(ComponentDefinitionTypes, AreRegisteredWithTheirNamesTagsParentsSizesAndAlignment)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
        zdLibElementMetadata* parent;
        uint32_t alignment;
    };
    zdLibElementMetadata* component = pliGameComponent::getStaticMetadata();
    // pliGCoTriggerDynamic is the odd one among the controllers: its parent is the engine's
    // dynamic trigger and not pliGameComponent. Lookups that accept play components alone
    // therefore pass over it, as the tests below show.
    const Row rows[] = {
        {component, "pliGameComponent", "pliGameComponent", 24, true, gliGameComponent::getStaticMetadata(), 4},
        {pliModelPart::getStaticMetadata(), "pliModelPart", "model", 4, false, nullptr, 4},
        {pliModel::getStaticMetadata(), "pliModel", "pliModel", 48, false, nullptr, 16},
        {pliGCoGraphicController::getStaticMetadata(), "pliGCoGraphicController", "graphicController", 112, true,
         component, 16},
        {pliGCoTriggerDynamic::getStaticMetadata(), "pliGCoTriggerDynamic", "triggerDynamic", 52, true,
         gliGCoDynamicTrigger::getStaticMetadata(), 4},
        {pliSkillCharacter::getStaticMetadata(), "pliSkillCharacter", "skill", 20, false, nullptr, 4},
        {pliActionCharacter::getStaticMetadata(), "pliActionCharacter", "action", 20, false, nullptr, 4},
        {pliStanceCharacter::getStaticMetadata(), "pliStanceCharacter", "stance", 24, false, nullptr, 4},
        {pliGCoActionController::getStaticMetadata(), "pliGCoActionController", "actionController", 36, true, component,
         4},
        {pliGCoEffectController::getStaticMetadata(), "pliGCoEffectController", "effectController", 40, true, component,
         4},
        {pliGCoInteractionController::getStaticMetadata(), "pliGCoInteractionController", "interactionController", 32,
         true, component, 4},
        {pliInteraction::getStaticMetadata(), "pliInteraction", "interaction", 44, true, nullptr, 4},
        {pliInteractionMarker::getStaticMetadata(), "pliInteractionMarker", "marker", 48, false, nullptr, 16},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_EQ(row.type->getAlignment(), row.alignment);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // Compares addresses, so a second metadata object under the same name would be noticed.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    // Each dictionary is paired with the number of entries it must have, so adding or dropping an
    // enum value requires a change here too.
    const std::pair<const CommonCore::zdEnumDictionaryEntry*, uint32_t> dictionaries[] = {
        {pliLibEInteractionTypeEnumDict, 6},        {pliLibEInteractValidationTypeEnumDict, 3},
        {pliLibEFightingTeamEnumDict, 3},           {pliLibEInteractionSlotEnumDict, 5},
        {pliLibEInteractionRaycastModeEnumDict, 4}, {pliLibEInteractionMarkerTypeEnumDict, 5},
    };
    for (const auto& [dict, count] : dictionaries)
        EXPECT_EQ(CommonCore::getEnumDictionaryCount(dict), count);
    // The count says nothing about which name belongs to which value, so one entry is looked up by
    // its value as well.
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibEInteractionMarkerTypeEnumDict, 4), "CROSS_END_COMPANION1");
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own along with the
// inherited host, builder and loader.
class ComponentDefinitionTest : public ZendelTest::LibraryTest
{
};

// The records come from the builder and are never loaded, so these are the values a definition has
// before a library supplies others.
TEST_F(ComponentDefinitionTest, NewRecordsHoldTheirDefaults)
{
    auto* interaction = m_builder.create<pliInteraction>();
    EXPECT_STREQ(interaction->publicName.get(), "#EMPTY");
    EXPECT_EQ(interaction->interactionType.get(), pliLibEInteractionType_GENERAL_NEAR);
    EXPECT_EQ(interaction->validationType.get(), pliLibEInteractValidationType_NEED_CONFIRMATION);
    EXPECT_EQ(interaction->fightTeam.get(), pliLibEFightingTeam_ENEMY);
    EXPECT_EQ(interaction->interactionSlot.get(), pliLibEInteractionSlot_INTERACTION_DOWN);
    EXPECT_EQ(interaction->raycastMode.get(), pliLibEInteractionRaycastMode_EXCEPT_SELF);
    // Conditions and actions are optional references: an interaction that sets neither holds null
    // for both, and readers have to check before following them.
    EXPECT_TRUE(interaction->conditionSet.isNull() && interaction->actionSet.isNull());
    EXPECT_TRUE(interaction->markers.isEmpty());

    auto* marker = m_builder.create<pliInteractionMarker>();
    EXPECT_EQ(marker->type.get(), pliLibEInteractionMarkerType_INTERACTION);
    EXPECT_TRUE(marker->node.isNull());

    EXPECT_EQ(m_builder.create<pliGCoActionController>()->startStance.get(), pliLibEActionStance_NORMAL);
    EXPECT_TRUE(m_builder.create<pliGCoActionController>()->stances.isEmpty());
    auto* effects = m_builder.create<pliGCoEffectController>();
    EXPECT_TRUE(effects->eventEffectSets_Default.isEmpty() && effects->eventEffectSets_Variant.isEmpty());
    EXPECT_TRUE(m_builder.create<pliGCoInteractionController>()->interactions.isEmpty());
    auto* trigger = m_builder.create<pliGCoTriggerDynamic>();
    // All four references of the trigger start as null, so a trigger may define a reaction for
    // entering, say, and leave the others out.
    EXPECT_TRUE(trigger->conditionSet.isNull() && trigger->actionSetEnter.isNull());
    EXPECT_TRUE(trigger->actionSetIn.isNull() && trigger->actionSetLeave.isNull());
}

// The helper is created by name, asked about one definition of each kind, and finally installed as
// the shared instance. The order matters, because the last step destroys it.
TEST_F(ComponentDefinitionTest, TheHelperNamesTheComponentClassOfEachDefinitionKind)
{
    // Created through the base's short name, the play class answers.
    gcoGameObject* object = gcoGameObjectDefinition::createByName("GameComponentClassNameHelper");
    // Both assertions have to stop the test: the cast to the play class further down is valid just
    // when the object exists and is of that kind.
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->isKindOf(&pliGameComponentClassNameHelper::s_classDefinition));
    // The object was requested under the base's name but reports the play class, which shows that
    // the derived class took over the creation.
    EXPECT_STREQ(object->getClassName(), "PlayGameComponentClassNameHelper");
    // The host's bookkeeping knows it by the source of the library it stands in for.
    const ZendelHost::BlockInfo* block = memory().find(object);
    ASSERT_NE(block, nullptr);
    // The path and the number are fixed expectations about what the allocation reports, so
    // changing the arguments of that allocation makes this fail.
    EXPECT_EQ(block->sourcePath, "PlayLibrary/pliGameComponentLibrary");
    EXPECT_EQ(block->line, 49u);
    auto* helper = static_cast<pliGameComponentClassNameHelper*>(object);

    struct Case
    {
        zdLibElementMetadata* type;
        const char* className; // null: none
    };
    // The answer belongs to the exact definition and not to its parents: pliGCoTriggerDynamic has
    // a class name, while its parent gliGCoDynamicTrigger gives null. The bases pliGameComponent
    // and gliGameComponent have none either.
    const Case cases[] = {
        {pliGCoInteractionController::getStaticMetadata(), "InteractionController"},
        {pliGCoGraphicController::getStaticMetadata(), "PlayGraphicController"},
        {pliGCoTriggerDynamic::getStaticMetadata(), "TriggerDynamic"}, // not a pliGameComponent
        {pliGCoActionController::getStaticMetadata(), "PlayActionController"},
        {pliGCoEffectController::getStaticMetadata(), "PlayEffectController"},
        {pliGameComponent::getStaticMetadata(), nullptr},
        {gliGCoDynamicTrigger::getStaticMetadata(), nullptr},
        {gliGCoLibraryLink::getStaticMetadata(), nullptr},
        {gliGameComponent::getStaticMetadata(), nullptr},
    };
    for (const Case& c : cases)
    {
        // The cast relies on every type in the table descending from gliGameComponent; a row of
        // another kind would break it.
        auto* definition = static_cast<gliGameComponent*>(m_builder.create(c.type));
        EXPECT_STREQ(helper->getComponentClassName(definition), c.className) << c.type->getTypeName();
    }
    EXPECT_EQ(helper->getComponentClassName(nullptr), nullptr);

    // One instance, reached through either class.
    gliGameComponentClassNameHelper::s_classDefinition.callSetInstance(helper);
    // The instance was installed through the base class's definition and is read through both
    // classes, so the two share a single slot and do not keep one each.
    EXPECT_EQ(pliGameComponentClassNameHelper::getInstance(), helper);
    EXPECT_EQ(gliGameComponentClassNameHelper::getInstance(), helper);
    // Destroying through the derived class must empty the base's slot as well. The helper pointer
    // is not used after this.
    pliGameComponentClassNameHelper::s_classDefinition.callDestroyInstance();
    EXPECT_EQ(gliGameComponentClassNameHelper::getInstanceDirect(), nullptr);
}

// Two lookups are compared here: pliGameComponent::findByName, which drops whatever is no play
// component, and the library's own find, which can also be given a length.
TEST_F(ComponentDefinitionTest, FindByNameKeepsOnlyPlayComponentsOfTheCurrentLibrary)
{
    EXPECT_EQ(pliGameComponent::findByName("graphic"), nullptr); // no library
    auto* library = m_builder.create<gliGameComponentLibrary>();
    auto* slots = m_builder.createSlots<zdLibPtr<gliGameComponent>>(4);
    // Two play components and two that are not. The count of four is repeated in createSlots, in
    // the loop and in the call that attaches the slots, so a new entry needs all of them changed.
    const std::pair<const char*, zdLibElementMetadata*> entries[] = {
        {"graphic", pliGCoGraphicController::getStaticMetadata()},
        {"actions", pliGCoActionController::getStaticMetadata()},
        {"trigger", pliGCoTriggerDynamic::getStaticMetadata()},
        {"link", gliGCoLibraryLink::getStaticMetadata()},
    };
    for (uint32_t i = 0; i < 4; ++i)
    {
        auto* definition = static_cast<gliGameComponent*>(m_builder.create(entries[i].second));
        // The id has to be set before rebuild runs, since the lookups below search by it.
        definition->id.setName(m_builder.text(entries[i].first));
        slots[i] = definition;
    }
    library->gameComponents.getArray().set(slots, 4);
    ASSERT_TRUE(library->gameComponents.rebuild());
    ASSERT_TRUE(load(library, "library_gamecomponents.zli"));

    const pliGameComponent* graphic = pliGameComponent::findByName("graphic");
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(graphic->isKindOf(pliGCoGraphicController::getStaticMetadata()));
    EXPECT_NE(pliGameComponent::findByName("actions"), nullptr);
    // "trigger" and "link" are in the library but are no play components, "Graphic" differs in
    // case alone, and the last two names are not there at all.
    for (const char* name : {"trigger", "link", "Graphic", "", "missing"})
        EXPECT_EQ(pliGameComponent::findByName(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(pliGameComponent::findByName(nullptr), nullptr);

    const gliGameComponentLibrary* current = gliGameComponentLibrary::getCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->find("trigger"), gliGameComponentLibrary::findGameComponent("trigger"));
    // With a length, just that many characters count: the first seven of "graphics" spell
    // "graphic" and match. The five of "graph" do not, because the given part must equal the whole
    // id and not merely its start.
    EXPECT_EQ(current->find("graphics", 7), graphic);
    EXPECT_EQ(current->find("graph", 5), nullptr);
    EXPECT_EQ(current->find(nullptr), nullptr);
}

// Rotation is given in degrees, one angle per axis, and translation ends up in the fourth row of
// the matrix. A single angle is set, so the expected values do not depend on the order in which
// the axes are applied.
TEST_F(ComponentDefinitionTest, MarkersTurnTheirRotationIntoATransform)
{
    auto* marker = m_builder.create<pliInteractionMarker>();
    marker->translation.set(0.5f, 0.0f, -2.0f);
    marker->rotation.set(0.0f, 0.0f, 90.0f);
    CommonCore::zdMatrix44 transform = marker->getLocalTransform();
    // A quarter turn about z: x goes to y, y to -x.
    const float expected[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0.5f, 0, -2.0f, 1}};
    // The tolerance is needed because the cosine of a quarter turn in float arithmetic comes out
    // as a tiny value near zero and not exactly zero.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(transform.m[r][c], expected[r][c], 1e-6f) << r << "," << c;
}
} // namespace
