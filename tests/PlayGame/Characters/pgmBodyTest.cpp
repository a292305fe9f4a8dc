// The body and its bone sites on a real character: default limits, a child
// clamped to its parent, look-at modes, forced restrictions and debug
// overrides, smoothing; and the graphic controller that hands the sites to
// the engine: models, look-at bones, eyes and head, states and shader values.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Characters/pgmBody.h"
#include "Play/PlayGame/Characters/pgmBodyBoneSite.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmMovementLookAtComputer.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinition.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinitionConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestriction.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestrictionConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionDesc.h"
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionByMode.h"
#include "Play/PlayLibrary/Bodies/pliBoneSiteAxisConstraints.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Bodies/pliLookAtLibrary.h"
#include "Play/PlayLibrary/Bodies/pliModel.h"
#include "Play/PlayLibrary/Bodies/pliModelPart.h"
#include "Play/PlayLibrary/Bodies/pliGCoGraphicController.h"
#include "Play/PlayLibrary/Effects/pliGCoEffectController.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

using namespace ZendelGame;

namespace
{
// Radians per degree. Limits read with getParameter(..., true) come out in degrees, while site
// angles and override values are in radians, so expectations on the latter are multiplied by this.
constexpr float kBodyDegree = std::numbers::pi_v<float> / 180.0f;
// The yaw of a site that looks straight ahead is a quarter turn, not zero, and it grows to the
// left: a look 90 degrees to the left is a yaw of 180 degrees.
constexpr float kBodyAhead = std::numbers::pi_v<float> / 2.0f;
using Site = pgmBodyBoneSite;

// A hero in a level with its character state and graphic controller, and a
// look-at library holding the restriction "calm".
class BodyTest : public ZendelTest::GameStateTest
{
protected:
    // Loads the look-at library first, then spawns the hero and takes the pointers the tests
    // share. A fatal assertion here keeps the test body from running, so the tests use hero,
    // graphic and body without checking them again.
    void SetUp() override
    {
        GameStateTest::SetUp();
        auto* calm = m_builder.create<pliBodyRestrictionEntry>();
        calm->id_restriction.setName(m_builder.text("calm"));
        auto* entries = m_builder.createArray<pliBodyBoneSiteRestriction>(1);
        entries[0].name.assign("head");
        // Within 5 degrees to either side, smoothing over 2. The flags 0xB (binary 1011) have bits
        // 0, 1 and 3 set, so both limits and the smoothing time are taken and the site's speed
        // stays as it was.
        entries[0].constraints->yaw = axis(-5.0f, 5.0f, 2.0f, 0xBu);
        calm->boneSites.set(entries, 1);
        auto* library = m_builder.create<pliLookAtLibrary>();
        // The library holds pointers to its entries, so the entry goes into a slot that points to
        // it instead of being stored in the array by value.
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliBodyRestrictionEntry>>(1);
        slots[0].set(calm);
        library->bodyRestrictions.getArray().set(slots, 1);
        // The slots must be set before this call, and the table must be rebuilt before the library
        // is loaded; the tests later find the entry by its id.
        ASSERT_TRUE(library->bodyRestrictions.rebuild());
        ASSERT_TRUE(load(library, "library_lookat.zli"));

        hero = pgmGAcCharacter::fromActor(spawn(*level, "hero", "PlayCharacter"));
        ASSERT_NE(hero, nullptr);
        // The components have to be initialised before the controller, the character state and the
        // body are fetched below.
        hero->initComponents();
        hero->setEnabled(true);
        graphic = hero->getGraphicController();
        ASSERT_NE(graphic, nullptr);
        ASSERT_NE(hero->getCharacterState(), nullptr);
        body = hero->getBody();
        ASSERT_NE(body, nullptr);
    }

    // Limits are in degrees. The flags tell which of the values a restriction takes over: 3 gives
    // the two limits, and 8 on top gives the smoothing time. The speed is not set here, so no
    // caller passes the bit for it (4).
    pliBoneSiteAxisConstraints* axis(float lower, float upper, float smoothTime, uint32_t flags)
    {
        auto* values = m_builder.create<pliBoneSiteAxisConstraints>();
        values->lower = lower;
        values->upper = upper;
        values->smoothTime = smoothTime;
        values->flags = flags;
        return values;
    }
    // A character whose body is a neck and a head on it (yaw within +-20 and
    // +-30 degrees), with the mode EYES narrowing the head to +-10.
    pliCharacter* neckAndHead()
    {
        // Every call builds a new definition, so a test can set "the same" body again and still
        // have its sites set up anew.
        auto* definition = m_builder.create<pliCharacter>();
        auto* constraints = m_builder.create<pliBodyConstraints>();
        auto* bodyDefinition = m_builder.create<pliBodyDefinitionDesc>();
        auto* sites = m_builder.createArray<pliBodyBoneSiteDefinition>(2);
        const char* names[] = {"neck", "head"};
        const float limits[] = {20.0f, 30.0f};
        for (uint32_t i = 0; i < 2; ++i)
        {
            sites[i].name.assign(names[i]);
            sites[i].node.assign(i == 0 ? "Bip01_Neck-node" : "Bip01_Head-node");
            auto* values = m_builder.create<pliBodyBoneSiteDefinitionConstraints>();
            // The limits are symmetric: the neck gets -20 to 20 and the head -30 to 30. Being
            // different, they show which site's limits were applied.
            values->yaw->lower = -limits[i];
            values->yaw->upper = limits[i];
            values->yaw->smoothTime = 0.2f;
            values->yaw->speed = 0.5f;
            values->pitch->lower = -10.0f;
            values->pitch->upper = 10.0f;
            sites[i].constraints = values;
        }
        // The parent is given by name and resolved to an index: the neck is entry 0, so the head's
        // parent index becomes 0. The neck names no parent and stays a root.
        sites[1].parent.assign("neck");
        bodyDefinition->boneSites.set(sites, 2);
        constraints->bodyDefinition = bodyDefinition;
        auto* modes = m_builder.createArray<pliBodyRestrictionByMode>(1);
        modes[0].mode = pliLibEBodyConstraintsMode_EYES;
        auto* eyes = m_builder.create<pliBodyRestrictionDesc>();
        auto* entries = m_builder.createArray<pliBodyBoneSiteRestriction>(2);
        entries[0].name.assign("head");
        // The smoothing time 0.5 differs from the site's own 0.2 on purpose. The flags 3 leave it
        // out, so a head that reports 0.5 would mean the flags were not respected.
        entries[0].constraints->yaw = axis(-10.0f, 10.0f, 0.5f, 3u);
        // A restriction may name a site the body does not have. This entry must be passed over
        // without disturbing the one for the head.
        entries[1].name.assign("no such site");
        entries[1].constraints->yaw = axis(-1.0f, 1.0f, 0.5f, 3u);
        eyes->boneSites.set(entries, 2);
        modes[0].restriction = eyes;
        constraints->restrictionSet.set(modes, 1);
        definition->bodyConstraints = constraints;
        definition->model->file.assign("chars/hero.mdl");
        auto* parts = m_builder.createArray<pliModelPart>(2);
        parts[0].file.assign("chars/hero_body.prt");
        // A part without a file name must not reach the scene model, so the built model is
        // expected to have one part.
        parts[1].file.assign("");
        definition->model->merge.set(parts, 2);
        return definition;
    }
    // An update that looks at a point to the hero's left (+y) while it faces +x.
    void lookLeft(float dt, bool smooth)
    {
        // The reference is the facing direction and the look direction is at a right angle to it,
        // beyond the limits of the sites used here, so the result shows the clamping. With smooth
        // false the angles jump to their targets even if dt is 0; with smooth true and dt 0 they
        // hold.
        pgmBodyUpdateContext context;
        context.elapsed = dt;
        context.reference = {1.0f, 0.0f, 0.0f};
        context.look = {0.0f, 1.0f, 0.0f};
        context.graphic = graphic;
        context.smooth = smooth;
        body->update(context);
    }
    // Looks the instance up by the controller's present handle at each call, so it follows a
    // change of handle. The result can be null when there is no model, which is why some tests
    // assert on it first.
    const ZendelHost::ModelInstance* instance() { return scene().modelInstance(graphic->getSceneModel()); }

    // These three are filled by SetUp and only borrowed: the fixture never deletes them.
    pgmGAcCharacter* hero = nullptr;
    pgmGCoGraphicController* graphic = nullptr;
    pgmBody* body = nullptr;
};

TEST_F(BodyTest, WithoutDefinitionsFourSitesTurnLessDownTheChain)
{
    hero->setCharacterElement(m_builder.create<pliCharacter>());
    ASSERT_EQ(body->getSiteCount(), 4);
    // In degrees. After the first site the limit is 20 divided by the site's index: 20/1, 20/2 and
    // 20/3, about 6.67. The lower limits are the same with the sign turned.
    const float upper[] = {20.0f, 20.0f, 10.0f, 20.0f / 3.0f};
    for (int32_t i = 0; i < 4; ++i)
    {
        const Site* site = body->getSite(i);
        EXPECT_NEAR(site->getParameter(Site::YAW, Site::UPPER, true), upper[i], 1e-4f) << i;
        EXPECT_NEAR(site->getParameter(Site::PITCH, Site::LOWER, true), -upper[i], 1e-4f) << i;
        EXPECT_NEAR(site->getParameter(Site::YAW, Site::SPEED, true), 0.5f, 1e-6f) << i;
        EXPECT_NEAR(site->getParameter(Site::PITCH, Site::SMOOTH_TIME, true), 0.5f, 1e-6f) << i;
        // -1 means no parent: the default sites are not chained to one another through parent
        // indices.
        EXPECT_EQ(site->getParentIndex(), -1);
    }
    EXPECT_EQ(body->findSite("neck"), -1) << "default sites have no names";
    // No update has run since the definition was set, so nothing has turned the sites yet.
    EXPECT_TRUE(body->isAtRest());
}

TEST_F(BodyTest, AChildTurnsNoFurtherThanItsLimitsAroundItsParent)
{
    hero->setCharacterElement(neckAndHead());
    // The model comes before the look-at setup, because the sites are registered on the model's
    // instance.
    graphic->refreshModel();
    graphic->refreshLookAt();
    ASSERT_EQ(body->getSiteCount(), 2);
    EXPECT_EQ(body->getSite(1)->getParentIndex(), 0);
    EXPECT_EQ(body->findSite("head"), 1);

    // The neck has turned 20 degrees and holds (no time passes); the head
    // would turn 90 degrees to the left but stops 30 beyond the neck.
    body->getSite(0)->getAngles().yaw.value = kBodyAhead + 20.0f * kBodyDegree;
    lookLeft(0.0f, true);
    EXPECT_NEAR(body->getSite(0)->getAngles().yaw.target, kBodyAhead, 1e-5f) << "a root looks ahead";
    // The look asks for 180 degrees. The neck's current value is 110, so the head may reach 110 +
    // 30 = 140, which is 50 beyond straight ahead. Clamping around the neck's target would give
    // 120 instead.
    EXPECT_NEAR(body->getSite(1)->getAngles().yaw.target, kBodyAhead + 50.0f * kBodyDegree, 1e-5f);

    // The engine's skeleton received each site with its parent's angles.
    const ZendelHost::ModelInstance* model = instance();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->site(1), nullptr);
    EXPECT_EQ(model->site(1)->bone, "Bip01_Head-node");
    EXPECT_NEAR(model->site(1)->parentYaw, kBodyAhead + 20.0f * kBodyDegree, 1e-5f);
    EXPECT_NEAR(model->site(0)->parentYaw, kBodyAhead, 1e-6f) << "a root's parent is straight ahead";
    // One update of the body hands a site to the engine once.
    EXPECT_EQ(model->site(0)->updates, 1);

    // Snapping: both reach their (clamped) targets in one update.
    body->requestSnap();
    lookLeft(0.1f, true);
    EXPECT_NEAR(body->getSite(0)->getAngles().yaw.value, kBodyAhead, 1e-5f);
    // The neck is back at 90 degrees, so the head stops at 90 + 30 = 120. It gets there in the
    // same update, which needs the parent to be brought up to date before its child; with the
    // neck's old value the head would stand at 140.
    EXPECT_NEAR(body->getSite(1)->getAngles().yaw.value, kBodyAhead + 30.0f * kBodyDegree, 1e-5f);
    EXPECT_NEAR(model->site(1)->yaw, kBodyAhead + 30.0f * kBodyDegree, 1e-5f);
}

TEST_F(BodyTest, SmoothingFollowsOverTimeUnlessSwitchedOffOrTheClockStands)
{
    hero->setCharacterElement(neckAndHead());
    lookLeft(0.05f, true);
    // The neck stays straight ahead here, so the head's target is 30 degrees to the left. After
    // one short step the angle must lie strictly between start and target.
    const float partway = body->getSite(1)->getAngles().yaw.value;
    EXPECT_GT(partway, kBodyAhead);
    EXPECT_LT(partway, kBodyAhead + 30.0f * kBodyDegree) << "smoothing takes more than one frame";
    // 60 steps of 0.05 make 3 seconds, fifteen times the smoothing time of 0.2, so what is left of
    // the way is below the tolerance.
    for (int i = 0; i < 60; ++i)
        lookLeft(0.05f, true);
    EXPECT_NEAR(body->getSite(1)->getAngles().yaw.value, kBodyAhead + 30.0f * kBodyDegree, 1e-3f);

    // A stopped clock holds the angles (no division by a zero time scale).
    hero->setCharacterElement(neckAndHead());
    body->setTimeScale(0.0f);
    lookLeft(0.05f, true);
    EXPECT_EQ(body->getSite(1)->getAngles().yaw.value, kBodyAhead);
    // The velocity is checked as well as the angle: a division by the zero time scale could leave
    // it infinite or not a number and spoil later updates while the angle still looks right.
    EXPECT_TRUE(std::isfinite(body->getSite(1)->getAngles().yaw.velocity));

    // The time scale is still 0 here. Switching smoothing off takes the angles straight to their
    // targets, whatever the clock and the smooth argument say.
    body->setNoSmooth(true);
    lookLeft(0.05f, true);
    EXPECT_NEAR(body->getSite(1)->getAngles().yaw.value, kBodyAhead + 30.0f * kBodyDegree, 1e-5f);
}

// Each of the eight parameters keeps its own value, in the site's own state,
// in a state kept elsewhere and back; changes made while the state is
// elsewhere reach it and come back with it.
TEST_F(BodyTest, EachParameterKeepsItsValueWhereverTheStateIs)
{
    Site site;
    float expected[Site::kParameterCount];
    // The index splits into axis and kind: i / 4 is the axis and i % 4 the kind, so 6 is axis 1,
    // kind 2. The values 1 to 8 all differ, so two parameters sharing or swapping a place would
    // show.
    for (int32_t i = 0; i < Site::kParameterCount; ++i)
        site.getParameterList(i / 4, i % 4)->setBase(expected[i] = float(i + 1));
    // Captures by reference, so a later change to the expected array counts in the next call. The
    // name given goes into the failure message, as the same checks run four times.
    auto expectValues = [&](const char* where)
    {
        SCOPED_TRACE(where);
        for (int32_t i = 0; i < Site::kParameterCount; ++i)
            EXPECT_EQ(site.getParameter(i / 4, i % 4, false), expected[i]) << i;
    };
    expectValues("own state");
    pgmBodySiteState elsewhere;
    // The site now refers to the other object instead of holding a copy, as the address check
    // shows. That object is declared after the site and so is destroyed before it, which is one
    // reason to take the state back before the test ends.
    site.keepStateIn(&elsewhere);
    EXPECT_EQ(&site.getState(), &elsewhere);
    expectValues("kept elsewhere");
    // The new values 20, 30 and 40 lie outside 1 to 8, so an old value cannot pass for a new one.
    // The inner assignment updates the expected array and the list together, and parameterIndex
    // has to agree with the i / 4, i % 4 split used above.
    for (const auto& [axis, kind, value] :
         {std::tuple{Site::PITCH, Site::SPEED, 20.0f}, std::tuple{Site::YAW, Site::LOWER, 30.0f},
          std::tuple{Site::PITCH, Site::SMOOTH_TIME, 40.0f}})
        site.getParameterList(axis, kind)->setBase(expected[Site::parameterIndex(axis, kind)] = value);
    expectValues("changed elsewhere");
    // Reads the other object directly, not through the site, to prove that the value was really
    // written there.
    EXPECT_EQ(elsewhere.values[pgmBodySiteState::slotOf(Site::PITCH, Site::SMOOTH_TIME)], 40.0f);
    // Null brings the state back into the site itself, along with the changes made while it was
    // elsewhere.
    site.keepStateIn(nullptr);
    EXPECT_NE(&site.getState(), &elsewhere);
    expectValues("own state again");
}

TEST_F(BodyTest, ModesForcedRestrictionsAndOverridesStackOnTheDefaults)
{
    hero->setCharacterElement(neckAndHead());
    Site* head = body->getSite(1);
    // The head's upper yaw limit in degrees, evaluated at each call, so it shows whatever is
    // linked at that moment.
    auto headUpper = [&] { return head->getParameter(Site::YAW, Site::UPPER, true); };
    EXPECT_NEAR(headUpper(), 30.0f, 1e-4f);

    // The typed state switches the mode; the same mode again changes nothing.
    pgmCharacterState* state = hero->getCharacterState();
    // The mode is set through the character state, not on the body, so this also covers the way
    // from a state change to the body.
    state->setStateValue(pliECharacterStateType_LOOKAT_CONSTRAINTS, pliLibEBodyConstraintsMode_EYES);
    EXPECT_EQ(body->getMode(), pliLibEBodyConstraintsMode_EYES);
    EXPECT_NEAR(headUpper(), 10.0f, 1e-4f);
    const pgmBodyModifier* first = head->getParameterList(Site::YAW, Site::UPPER)->getFirst();
    state->setStateValue(pliECharacterStateType_LOOKAT_CONSTRAINTS, pliLibEBodyConstraintsMode_EYES);
    EXPECT_EQ(head->getParameterList(Site::YAW, Site::UPPER)->getFirst(), first) << "not rebuilt";
    EXPECT_NEAR(head->getParameter(Site::YAW, Site::SMOOTH_TIME, true), 0.2f, 1e-6f) << "flags 3: limits only";

    // A forced restriction by id (its flags 0xB: limits and smoothing time).
    body->setForcedRestriction("calm");
    EXPECT_STREQ(body->getForcedRestrictionId().c_str(), "calm");
    // The forced restriction lies over the mode: 5 from "calm", not 10 from EYES, while the mode
    // itself stays set.
    EXPECT_NEAR(headUpper(), 5.0f, 1e-4f);
    EXPECT_NEAR(head->getParameter(Site::YAW, Site::SMOOTH_TIME, true), 2.0f, 1e-6f);
    EXPECT_NEAR(head->getParameter(Site::YAW, Site::SPEED, true), 0.5f, 1e-6f) << "bit 2 not set";
    // An id the library does not know clears the forced restriction instead of keeping the last
    // one, so the mode's limit of 10 shows again.
    body->setForcedRestriction("unknown");
    EXPECT_TRUE(body->getForcedRestrictionId().isEmpty());
    EXPECT_NEAR(headUpper(), 10.0f, 1e-4f);

    // A debug override wins over everything while it is used, during updates.
    head->getForceValue(Site::YAW, Site::UPPER).value = 5.0f * kBodyDegree;
    head->getForceValue(Site::YAW, Site::LOWER).value = -5.0f * kBodyDegree;
    head->setForceUsed(true);
    lookLeft(0.0f, false);
    // The neck stands straight ahead, so the head ends at 90 + 5 = 95 degrees, narrower than the
    // 10 of the mode.
    EXPECT_NEAR(head->getAngles().yaw.value, kBodyAhead + 5.0f * kBodyDegree, 1e-5f);
    EXPECT_NEAR(headUpper(), 10.0f, 1e-4f) << "unlinked again after the update";
    // Switching the override off leaves its values in place but out of use, and the next update is
    // back at the mode's 10 degrees.
    head->setForceUsed(false);
    lookLeft(0.0f, false);
    EXPECT_NEAR(head->getAngles().yaw.value, kBodyAhead + 10.0f * kBodyDegree, 1e-5f);

    // No restriction is given for NORMAL, so the one of EYES is taken out and the definition's own
    // 30 degrees apply.
    state->setStateValue(pliECharacterStateType_LOOKAT_CONSTRAINTS, pliLibEBodyConstraintsMode_NORMAL);
    EXPECT_NEAR(headUpper(), 30.0f, 1e-4f);
    head->copyCurrentToForce(true);
    // The copy converts to the override's unit: a limit of 30 degrees arrives as about 0.524
    // radians.
    EXPECT_NEAR(head->getForceValue(Site::YAW, Site::UPPER).value, 30.0f * kBodyDegree, 1e-6f);
}

TEST_F(BodyTest, SitesThatStayThroughANewDefinitionKeepTheirOverridesAndFollowTheirLists)
{
    hero->setCharacterElement(neckAndHead());
    Site* neck = body->getSite(0);
    Site* head = body->getSite(1);
    // The override is set before the definition changes, to see that it survives the change in
    // sites that are kept.
    head->getForceValue(Site::YAW, Site::UPPER).value = 5.0f * kBodyDegree;
    head->getForceValue(Site::YAW, Site::LOWER).value = -5.0f * kBodyDegree;
    head->setForceUsed(true);

    // Four default sites: the first two are the same objects, the override
    // still in use, the parameters the new defaults.
    hero->setCharacterElement(m_builder.create<pliCharacter>());
    ASSERT_EQ(body->getSiteCount(), 4);
    EXPECT_EQ(body->getSite(0), neck);
    EXPECT_EQ(body->getSite(1), head);
    EXPECT_TRUE(head->isForceUsed());
    // The new definition decides about parents: the head's old link to the neck must not remain,
    // since the default sites have none.
    EXPECT_EQ(head->getParentIndex(), -1);
    EXPECT_NEAR(head->getParameter(Site::YAW, Site::UPPER, true), 20.0f, 1e-4f);
    EXPECT_NEAR(body->getSite(3)->getParameter(Site::YAW, Site::UPPER, true), 20.0f / 3.0f, 1e-4f);

    // Back to the neck and head: a mode's limits and the override both
    // reach the updates.
    head->setForceUsed(false);
    hero->setCharacterElement(neckAndHead());
    ASSERT_EQ(body->getSiteCount(), 2);
    // Going from four sites to two keeps the object as well, so the pointer taken at the start is
    // still valid.
    EXPECT_EQ(body->getSite(1), head);
    EXPECT_EQ(head->getParentIndex(), 0);
    hero->getCharacterState()->setStateValue(pliECharacterStateType_LOOKAT_CONSTRAINTS,
                                             pliLibEBodyConstraintsMode_EYES);
    lookLeft(0.0f, false);
    // This checks the update itself and not just the parameter: a kept site must read from its
    // current lists, or the mode's limit would not reach the angle. The result is 90 + 10 = 100
    // degrees.
    EXPECT_NEAR(head->getAngles().yaw.value, kBodyAhead + 10.0f * kBodyDegree, 1e-5f);
    head->setForceUsed(true);
    lookLeft(0.0f, false);
    EXPECT_NEAR(head->getAngles().yaw.value, kBodyAhead + 5.0f * kBodyDegree, 1e-5f);
    // Between updates the parameter shows the mode's 10 degrees, although the override is in use.
    EXPECT_NEAR(head->getParameter(Site::YAW, Site::UPPER, true), 10.0f, 1e-4f);
}

TEST_F(BodyTest, AModeChangeInPlayBuildsItsRestrictionsInTheRoomMadeWithTheConstraints)
{
    hero->setCharacterElement(neckAndHead());
    pgmCharacterState* state = hero->getCharacterState();
    // Counted after the definition is set, because the memory for the restrictions may be asked
    // for there. From here on the mode change must do without a new block.
    const uint64_t allocations = memory().allocationCount();
    state->setStateValue(pliECharacterStateType_LOOKAT_CONSTRAINTS, pliLibEBodyConstraintsMode_EYES);
    EXPECT_EQ(memory().allocationCount(), allocations);
    EXPECT_EQ(body->getMode(), pliLibEBodyConstraintsMode_EYES);
    // Guards against passing for the wrong reason: the count would also stay the same if the
    // restriction had not been built at all.
    EXPECT_NEAR(body->getSite(1)->getParameter(Site::YAW, Site::UPPER, true), 10.0f, 1e-4f);
}

TEST_F(BodyTest, TheGraphicControllerKeepsOneInstanceAndRegistersTheLookAtBones)
{
    hero->setCharacterElement(neckAndHead());
    graphic->refreshModel();
    const Zendel::zdiHandle first = graphic->getSceneModel();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(instance()->file, "chars/hero.mdl");
    EXPECT_EQ(instance()->name, "hero");
    EXPECT_EQ(instance()->freshInits, 1);
    // Refreshing with the same file keeps the handle and is counted as a refresh, not as a second
    // initialisation.
    graphic->refreshModel();
    EXPECT_EQ(graphic->getSceneModel(), first) << "the same model stays";
    EXPECT_EQ(instance()->inits, 1);
    EXPECT_EQ(instance()->refreshes, 1);

    // Without body definition the three defaults, from index 1.
    graphic->setupLookAtBones(nullptr);
    ASSERT_EQ(instance()->sites.size(), 3u);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(instance()->sites[size_t(i)].index, i + 1);
    EXPECT_EQ(instance()->sites[2].bone, "Bip01_Head-node");
    // The switch alone is not enough: refreshLookAt takes the sites off the instance, and
    // updateLookAt passes the off state on to the engine.
    graphic->setLookAtEnabled(false);
    graphic->refreshLookAt();
    EXPECT_TRUE(instance()->sites.empty());
    graphic->updateLookAt();
    EXPECT_FALSE(instance()->lookAtEnabled);

    // The scene model from the part files (empty names left out).
    graphic->setModelFlag(true);
    graphic->rebuildModel(true);
    const ZendelHost::SceneModel* built = scene().sceneModel(graphic->getBuiltModel());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->parts, std::vector<std::string>{"chars/hero_body.prt"});
    EXPECT_TRUE(built->persistent);
    // The node is noted before the rebuild so that it can be looked up afterwards; finding nothing
    // proves that the old scene model was destroyed.
    const Zendel::zdiSceneNode previous = graphic->getBuiltModel();
    graphic->rebuildModel(false);
    EXPECT_EQ(scene().sceneModel(previous), nullptr) << "the previous model goes";
    // The preview rebuilds and sets its model again at every change of what
    // is worn: with the parts' list grown once, that asks the host for no block.
    const uint64_t allocations = memory().allocationCount();
    graphic->rebuildModel(false);
    graphic->refreshModel();
    EXPECT_EQ(memory().allocationCount(), allocations);
    // Once the scene model has been rebuilt, a refresh initialises the instance again even though
    // the file is the same, so the count goes from 1 to 2 while the handle stays.
    EXPECT_EQ(instance()->inits, 2) << "the same model is set again";

    // This does more than stop the looking: the model instance is destroyed and the handle goes to
    // 0. The list of destroyed instances holds just the first handle, so one instance served the
    // whole test.
    graphic->disableLookAt();
    EXPECT_EQ(graphic->getSceneModel(), 0u);
    EXPECT_EQ(scene().destroyedInstances(), std::vector<Zendel::zdiHandle>{first});
}

// An actor's graphic component definition gives it its look: the scene
// model of its model's parts, persistent (the temporary character part
// refused while the host's debug events are on), then the animated
// instance of its model file. Another definition changes nothing.
TEST_F(BodyTest, TheGraphicDefinitionOfTheComponentBuildsTheActorsModel)
{
    auto* definition = m_builder.create<pliGCoGraphicController>();
    ASSERT_TRUE(definition->model->file.assign("props/statue.mdl"));
    auto* parts = m_builder.createArray<pliModelPart>(3);
    ASSERT_TRUE(parts[0].file.assign("props/statue_base.prt"));
    // Placed between two ordinary parts, so that the check also shows that the part after it is
    // still taken and the order is kept.
    ASSERT_TRUE(parts[1].file.assign("hel_hum_tempchar.pgz"));
    ASSERT_TRUE(parts[2].file.assign("props/statue_head.prt"));
    definition->model->merge.set(parts, 3);
    host.setDebugEventsEnabled(true);

    // An element of another controller type is accepted by the call but does not count as a
    // graphic definition, so applying it must build nothing.
    graphic->setLibraryElement(m_builder.create<pliGCoEffectController>());
    EXPECT_EQ(graphic->getGraphicElement(), nullptr);
    graphic->applyLibraryElement();
    EXPECT_EQ(graphic->getBuiltModel(), 0u) << "no graphic definition, no model";

    graphic->setLibraryElement(definition);
    EXPECT_EQ(graphic->getGraphicElement(), definition);
    graphic->applyLibraryElement();
    const ZendelHost::SceneModel* built = scene().sceneModel(graphic->getBuiltModel());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->parts, (std::vector<std::string>{"props/statue_base.prt", "props/statue_head.prt"}));
    EXPECT_TRUE(built->persistent);
    ASSERT_NE(instance(), nullptr);
    EXPECT_EQ(instance()->file, "props/statue.mdl");

    // Without the debug events the temporary part is a part like any other.
    host.setDebugEventsEnabled(false);
    graphic->applyLibraryElement();
    // Applying the element again rebuilds the scene model, and the previous one goes with it. The
    // pointer from before must not be used any more, so the model is looked up afresh.
    built = scene().sceneModel(graphic->getBuiltModel());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->parts.size(), 3u);
}

TEST_F(BodyTest, TheCharacterLooksFromItsEyesElseAboveItsHead)
{
    // The engine's side of the hero: bones are added to it directly, and the controller learns of
    // them only when it searches again.
    ZendelHost::EngineObject& object = *scene().find(*level, "hero");
    hero->setPosition({100.0f, 0.0f, 0.0f});
    CommonCore::zdVec3 at;
    EXPECT_TRUE(pgmGetLookPosition(hero, at));
    EXPECT_EQ(at, (CommonCore::zdVec3{100.0f, 0.0f, 0.0f})) << "no bones: the position";
    EXPECT_FALSE(pgmGetLookPosition(nullptr, at));

    scene().addBone(object, "Bip01_Head-node", {0.0f, 0.0f, 160.0f});
    // The controller works with the nodes it found at its last search, so the search is repeated
    // after every change to the bones.
    graphic->findEyeAndHeadNodes();
    EXPECT_TRUE(pgmGetLookPosition(hero, at));
    // Bones are placed relative to the hero, which gives x = 100. With a head but no eyes, the
    // look starts 15 above the head: 160 + 15 = 175.
    EXPECT_EQ(at, (CommonCore::zdVec3{100.0f, 0.0f, 175.0f}));

    scene().addBone(object, "Bip01_LEye-node", {-2.0f, 10.0f, 170.0f});
    scene().addBone(object, "Bip01_REye-node", {2.0f, 10.0f, 170.0f});
    graphic->findEyeAndHeadNodes();
    EXPECT_TRUE(pgmGetLookPosition(hero, at));
    // With both eyes found, the point is midway between them: x is 100 + (-2 + 2) / 2 = 100, with
    // y 10 and z 170. The head no longer matters here.
    EXPECT_EQ(at, (CommonCore::zdVec3{100.0f, 10.0f, 170.0f}));
    EXPECT_TRUE(pgmGetHeadPosition(hero, at));
    // The head position is the bone itself, without the 15 added when the look has to start from
    // the head.
    EXPECT_EQ(at, (CommonCore::zdVec3{100.0f, 0.0f, 160.0f}));
    // An interaction prompt stands 30 above the head.
    EXPECT_EQ(hero->getPromptAnchor(), (CommonCore::zdVec3{100.0f, 0.0f, 190.0f}));

    // The body looks towards its target's eyes; a target at its own eyes
    // gives no direction, so it looks ahead.
    auto* other = pgmGAcCharacter::fromActor(spawn(*level, "other", "PlayCharacter"));
    ASSERT_NE(other, nullptr);
    // The other character has been given no bones, so its look position is its plain position. At
    // the height of the hero's eyes the difference is (0, 90, 0), which as a unit vector is
    // exactly +y.
    other->setPosition({100.0f, 100.0f, 170.0f});
    hero->setLookAtTarget(other);
    EXPECT_EQ(hero->getLookDirection(), (CommonCore::zdVec3{0.0f, 1.0f, 0.0f}));
    // Looking at itself gives a difference of zero length, which cannot be made into a unit
    // vector, so the facing direction +x is used.
    hero->setLookAtTarget(hero);
    EXPECT_EQ(hero->getLookDirection(), (CommonCore::zdVec3{1.0f, 0.0f, 0.0f}));
    hero->setLookAtTarget(nullptr);

    hero->setCharacterElement(nullptr);
    EXPECT_EQ(graphic->getHeadNode(), 0u) << "no definition, no bones";
}

TEST_F(BodyTest, StatesHideTheCorpseAndSwitchInverseKinematics)
{
    ZendelHost::EngineObject& object = *scene().find(*level, "hero");
    hero->setCharacterElement(neckAndHead());
    // Inverse kinematics is switched on the model instance, which must therefore exist; visibility
    // is switched on the actor's scene node.
    graphic->refreshModel();
    pgmCharacterState* state = hero->getCharacterState();
    state->setStateValue(pliECharacterStateType_VISIBILITY, 3); // CORPSE_HIDDEN
    EXPECT_FALSE(scene().node(object.getSceneNode())->visible);
    // Leaving the hidden state must show the node again, so hiding is not a one-way step.
    state->setStateValue(pliECharacterStateType_VISIBILITY, 2);
    EXPECT_TRUE(scene().node(object.getSceneNode())->visible);
    state->setStateValue(pliECharacterStateType_ALLOW_IK, 1); // FORBID
    EXPECT_FALSE(instance()->inverseKinematics);
    state->setStateValue(pliECharacterStateType_ALLOW_IK, 0);
    EXPECT_TRUE(instance()->inverseKinematics);
}

TEST_F(BodyTest, EverySetSendsTheWholeShaderCache)
{
    // Shader values are sent under the handle of the hero's actor, not that of the model instance.
    const Zendel::zdiHandle handle = hero->getHandle();
    graphic->setShaderBool("opaque", true);
    graphic->setShaderFloat("BerserkBlend", 0.5f);
    // A null name is ignored: it stores nothing and does not even send the cache again, or there
    // would be more than three calls below.
    graphic->setShaderFloat(nullptr, 1.0f);
    std::vector<std::string> names;
    for (const ZendelHost::ShaderCall& call : scene().shaderCalls())
    {
        EXPECT_EQ(call.object, handle);
        names.push_back(call.name);
    }
    // The first set sends one value. The second sends both, with BerserkBlend ahead of opaque, so
    // 1 + 2 = 3 calls in this exact order.
    EXPECT_EQ(names, (std::vector<std::string>{"opaque", "BerserkBlend", "opaque"}));
    EXPECT_EQ(scene().shaderValue(handle, "BerserkBlend"), 0.5f);

    gcoPropertyInterface properties;
    gcoGameObject* cache = &graphic->getShaderParams();
    EXPECT_TRUE(properties.getBool(cache, "opaque"));
    EXPECT_FALSE(properties.getBool(cache, "refraction")) << "never set";
    // A change through the property interface takes effect like one through the setter: the engine
    // has the new value at once.
    EXPECT_TRUE(properties.setFloat(cache, "BerserkBlend", 0.75f));
    EXPECT_EQ(scene().shaderValue(handle, "BerserkBlend"), 0.75f);
    // Clears the calls recorded so far, so that the count below is that of the refresh alone: two
    // values were set, and those never set are not sent.
    scene().clearShaderCalls();
    graphic->refreshModel();
    EXPECT_EQ(scene().shaderCalls().size(), 2u) << "a model refresh sends the cache again";
}
} // namespace

namespace
{
TEST_F(BodyTest, TheEditorReachesTheBodyAndItsSites)
{
    hero->setCharacterElement(neckAndHead());
    gcoPropertyInterface properties;
    gcoGameObject* character = hero;
    EXPECT_TRUE(properties.setFloat(character, "DEBUG\\LookAtSpeedFactor", 2.0f));
    // The call reports success although the value is dropped, so its result does not tell whether
    // the factor was kept; the next check reads it back.
    EXPECT_TRUE(properties.setFloat(character, "DEBUG\\LookAtSpeedFactor", -1.0f));
    EXPECT_EQ(body->getLookAtSpeedFactor(), 2.0f) << "only a positive factor is kept";
    // A cutscene key gives the factor and the actor to look at.
    hero->setLookAtSpeedFactorAndActor(3.0f, hero);
    EXPECT_EQ(body->getLookAtSpeedFactor(), 3.0f);
    ASSERT_NE(hero->getMovementController(), nullptr);
    ASSERT_NE(hero->getMovementController()->getLookAt(), nullptr);
    EXPECT_EQ(hero->getMovementController()->getLookAt()->getSlot(1).actor, hero);
    gcoGameObject* reached = nullptr;
    ASSERT_TRUE(properties.getObjectReference(
        &reached, character, gcoGameObjectDefinition::findProperty(&pgmGAcCharacter::s_classDefinition, "PLAYER\\Body"),
        0));
    EXPECT_EQ(reached, body);

    gcoGameObject* bodyObject = body;
    EXPECT_TRUE(properties.setEnum(bodyObject, "BODY\\Mode", pliLibEBodyConstraintsMode_EYES));
    EXPECT_EQ(body->getMode(), pliLibEBodyConstraintsMode_EYES);
    EXPECT_TRUE(properties.setFromText(bodyObject, "BODY\\ForceRestrictionId", "calm", 0));
    EXPECT_STREQ(body->getForcedRestrictionId().c_str(), "calm");
    ASSERT_TRUE(properties.getObjectReference(
        &reached, bodyObject, gcoGameObjectDefinition::findProperty(&pgmBody::s_classDefinition, "BODY\\Site1"), 0));
    ASSERT_EQ(reached, body->getSite(1));
    // The property for an eighth site exists although this body has two. Reading it succeeds and
    // gives null, so a caller has to test the reference and not just the result.
    ASSERT_TRUE(properties.getObjectReference(
        &reached, bodyObject, gcoGameObjectDefinition::findProperty(&pgmBody::s_classDefinition, "BODY\\Site7"), 0));
    EXPECT_EQ(reached, nullptr) << "a body of two sites";

    // Taken from the body again, since the last look-up left the reference null.
    gcoGameObject* site = body->getSite(1);
    char text[16];
    ASSERT_TRUE(properties.getText(text, sizeof(text), site, "SITE\\Name"));
    EXPECT_STREQ(text, "head");
    // The property gives degrees and the limit in force: "calm" with its 5 lies over the 10 of the
    // EYES mode set above.
    EXPECT_NEAR(properties.getFloat(site, "SITE\\YawUpper"), 5.0f, 1e-4f);
    EXPECT_FALSE(properties.setFloat(site, "SITE\\YawUpper", 9.0f)) << "read only";
    EXPECT_TRUE(properties.setFloat(site, "DEBUG\\ForceYawUpper", 7.0f));
    // The editor works in degrees while the override is kept in radians, so 7 arrives as about
    // 0.122.
    EXPECT_NEAR(body->getSite(1)->getForceValue(Site::YAW, Site::UPPER).value, 7.0f * kBodyDegree, 1e-6f);
    // This property acts like a button: setting it does the copy and it reads false afterwards.
    // The copy replaces the 7 entered above with the current limit of 5.
    EXPECT_TRUE(properties.setBool(site, "DEBUG\\CopyCurrentConstraints", true));
    EXPECT_FALSE(properties.getBool(site, "DEBUG\\CopyCurrentConstraints"));
    EXPECT_NEAR(properties.getFloat(site, "DEBUG\\ForceYawUpper"), 5.0f, 1e-4f);
}

// A list that keeps its value where its owner reads it writes it again at
// every change: after each step the kept value is what the list evaluates.
TEST(BodyParameterTest, TheKeptValueFollowsEveryChangeOfTheList)
{
    pgmBodyParameter list;
    // Starts at a value the empty list does not give, so the 0 seen next must have been written by
    // the list.
    float kept = -1.0f;
    list.keepValueIn(&kept);
    EXPECT_EQ(kept, 0.0f) << "written at once: no base yet";
    // The list links these objects themselves and does not copy them, so they must outlive their
    // time in it. A newly linked one goes to the front and works on the result of those behind it.
    pgmBodyModifier offset(2.0f, pgmBodyModifier::ADD_OFFSET, 0, 0, 0);
    pgmBodyModifier factor(3.0f, pgmBodyModifier::COMBINE_FACTOR, 0, 0, 0);
    pgmBodyModifier base(7.0f, pgmBodyModifier::SET_BASE, 0, 0, 0);
    pgmBodyModifier replace(11.0f, pgmBodyModifier::REPLACE, 0, 0, 0);
    // One change to the list with the value it must then have. The function returns whether the
    // change went as expected.
    struct Step
    {
        const char* what;
        std::function<bool()> run;
        float expected;
    };
    // The steps build on one another and cannot be reordered. Base 5, plus 2 is 7, times 3 is 21.
    // A base of 7 in front hides all behind it, and a replacement of 11 hides that. Taking both
    // out brings back 21, and without the offset it is 5 * 3 = 15.
    const Step steps[] = {
        {"base",
         [&]
         {
             list.setBase(5.0f);
             return true;
         },
         5.0f},
        {"offset linked", [&] { return list.link(&offset); }, 7.0f},
        {"factor linked", [&] { return list.link(&factor); }, 21.0f},
        {"a base in front decides", [&] { return list.link(&base); }, 7.0f},
        {"replace in front", [&] { return list.link(&replace); }, 11.0f},
        {"replace out", [&] { return list.unlink(&replace); }, 7.0f},
        {"base out", [&] { return list.unlink(&base); }, 21.0f},
        {"offset out from the middle", [&] { return list.unlink(&offset); }, 15.0f},
        {"a new base detaches the rest",
         [&]
         {
             // The new base drops the factor still linked: the result is 4, not 4 * 3 = 12. The
             // factor is then free, so unlinking it fails, and linking it again gives the 12.
             list.setBase(4.0f);
             return true;
         },
         4.0f},
        {"a detached node is not taken out", [&] { return !list.unlink(&factor) && !factor.isLinked(); }, 4.0f},
        {"linked again", [&] { return list.link(&factor); }, 12.0f},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(step.run());
        // Compared exactly, as the kept value must be the list's own result; the tolerance below
        // is for the arithmetic alone.
        EXPECT_EQ(kept, list.evaluate());
        EXPECT_NEAR(kept, step.expected, 1e-5f);
    }
    // Null ends the writing but leaves the last value where it was, so the 12 stays while the list
    // moves on.
    list.keepValueIn(nullptr);
    list.setBase(9.0f);
    EXPECT_NEAR(kept, 12.0f, 1e-5f) << "no longer written";
    // This is 9 and not 27, because the new base detached the factor once more; no modifier is
    // left in the list when the objects go out of scope.
    EXPECT_NEAR(list.evaluate(), 9.0f, 1e-5f);
}
} // namespace
