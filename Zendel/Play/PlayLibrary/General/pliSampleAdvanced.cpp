/*
 * Defines the sample record's type and describes two of its fields, attEnum and attString, to the
 * editor. Descriptors, their accessors and the property table are set up in that order during
 * static initialisation.
 */
#include "Play/PlayLibrary/General/pliSampleAdvanced.h"

#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSampleAdvanced, "pliSampleAdvanced")

// --- editor properties
namespace
{
gcoPropertyDescriptor s_sampleAdvancedProp3("CATEGORY\\Prop3", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_sampleAdvancedProp4("CATEGORY\\Prop4", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_sampleAdvancedProperties[] = {&s_sampleAdvancedProp3, &s_sampleAdvancedProp4};
// The comma expression runs both init calls and yields true. Standing before the table, it runs
// first, as dynamic initialisation follows definition order within a source file.
[[maybe_unused]] const bool s_sampleAdvancedPropertiesReady =
    (s_sampleAdvancedProp3.value.init(&pliLibPropertyAccessor::getInt<&pliSampleAdvanced::attEnum>,
                                      &pliLibPropertyAccessor::setInt<&pliSampleAdvanced::attEnum>, 0, 0, 0,
                                      pliESampleEnumEnumDict),
     s_sampleAdvancedProp4.value.init(&pliLibPropertyAccessor::getText<&pliSampleAdvanced::attString>,
                                      &pliLibPropertyAccessor::setText<&pliSampleAdvanced::attString>, 0, 0, 0,
                                      nullptr),
     true);
// The 2 is the length of the pointer array and must change with it.
gcoLibPropertyTable s_sampleAdvancedPropertyTable("pliSampleAdvanced", &pliSampleAdvanced_Metadata::s_instance,
                                                  s_sampleAdvancedProperties, 2);
} // namespace
} // namespace ZendelGame
