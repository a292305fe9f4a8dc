/*
 * Defines the record's schema type and builds its editor property table during static
 * initialization. Two descriptors are constructed, then bound to accessors of attInt, then handed
 * to the table together with the type's metadata.
 */
#include "Play/PlayLibrary/General/pliSampleSubItemBase.h"

#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSampleSubItemBase, "subItemBase")

// --- editor properties
namespace
{
constexpr uint32_t kProp2Maximum = 8;

gcoPropertyDescriptor s_sampleSubItemProp1("CATEGORY\\Prop1", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor s_sampleSubItemProp2("CATEGORY\\Prop2", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_sampleSubItemProperties[] = {&s_sampleSubItemProp1, &s_sampleSubItemProp2};
// The comma expression exists for its two init calls; the bool itself is just true. Objects of one
// source file initialize in definition order, so this must stay below the descriptors and above
// the table.
[[maybe_unused]] const bool s_sampleSubItemPropertiesReady =
    (s_sampleSubItemProp1.value.init(&pliLibPropertyAccessor::getInt<&pliSampleSubItemBase::attInt>,
                                     &pliLibPropertyAccessor::setInt<&pliSampleSubItemBase::attInt>, 0, 0, 0, nullptr),
     s_sampleSubItemProp2.value.init(&pliLibPropertyAccessor::getInt<&pliSampleSubItemBase::attInt>,
                                     &pliLibPropertyAccessor::setInt<&pliSampleSubItemBase::attInt>, 0, kProp2Maximum,
                                     0, nullptr),
     true);
// The final 2 is the length of s_sampleSubItemProperties and must change with it.
gcoLibPropertyTable s_sampleSubItemPropertyTable("pliSampleSubItemBase", &pliSampleSubItemBase_Metadata::s_instance,
                                                 s_sampleSubItemProperties, 2);
} // namespace
} // namespace ZendelGame
