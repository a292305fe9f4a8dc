// Every definition type of the module (all layers are linked here) must have
// a name hash of its own: a type whose hash is taken already stays out of the
// registry, and loading, kind tests by name and factories by name then find
// the other type instead. The hash folds letter case and makes some digits
// and punctuation hash like letters, so names can collide unexpectedly.
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibElementMetadata.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
TEST(LibRegistry, EveryDefinitionTypeOfTheModuleHasItsOwnNameHash)
{
    using CommonCore::zdLibElementMetadata;
    std::vector<std::string> missing;
    for (uint32_t id = 1; id <= zdLibElementMetadata::getTypeCount(); ++id)
    {
        zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(id);
        ASSERT_NE(type, nullptr);
        if (!type->isRegistered())
            missing.push_back(std::string(type->getTypeName()) + " (hash taken by " +
                              zdLibElementMetadata::findByHash(type->getHash())->getTypeName() + ")");
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_LT(zdLibElementMetadata::getTypeCount(), zdLibElementMetadata::kMaxTypes);
}

// Library sources name enumeration values by their dictionary names; an
// enumeration field without a dictionary could only be written as a number.
// The fields below carry values whose numbering belongs to the authoring
// tools or the host, so the game names none of them.
TEST(LibRegistry, EveryEnumerationFieldHasItsDictionary)
{
    using CommonCore::zdLibElementMetadata;
    const std::set<std::string> numbersOnly = {
        "pliAttributes.armorClass", "pliAttributes.formationRole",   "pliCharacter.passableMask",
        "pliCharacter.control",     "pliCollision.capsuleBlockType", "pliEffectAddCharacterQuickInfo.infoType",
        "pliMusic.transition",
    };
    std::string bare;
    for (uint32_t id = 1; id <= zdLibElementMetadata::getTypeCount(); ++id)
    {
        zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(id);
        ASSERT_NE(type, nullptr);
        for (auto* a = type->getAttributes(); a; a = a->getNext())
            if (a->getKind() == CommonCore::zdLibEAttributeKind::Enum && !a->getDictionary() &&
                !numbersOnly.count(std::string(type->getTypeName()) + "." + a->getName()))
                bare += std::string(" ") + type->getTypeName() + "." + a->getName();
    }
    EXPECT_EQ(bare, "") << "enumeration fields without a dictionary";
}
} // namespace
