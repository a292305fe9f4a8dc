/*
 * Registers the detection parameters as a library type and supplies their archive and copy
 * callbacks and their editor properties. The six floats are plain values, so there is nothing to
 * release and a copy is a field by field assignment. Each float appears in the serializer, the
 * copy callback and the property list, and a new one has to be added to all three. The descriptors
 * are constructed first, then given their accessors, then listed in the property table.
 */
#include "Play/PlayLibrary/AI/pliDetectionParameters.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviour.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using DetectionParametersRecord = pliDetectionParameters;

// The stored order is not the field order: the hearing height came last.
bool detectionParametersSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<DetectionParametersRecord*>(element);
    gcoArchiveVersion section(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, DetectionParametersRecord::getStaticMetadata(), element));
    // These five values are present in both versions, and their order is the archive layout. The
    // hearing radius comes before the ray height factor here, the reverse of the field order, so
    // sorting these lines would swap the two when existing archives are read.
    pliBehaviour::serializeWord(archive, "visionAngle", record.visionAngle);
    pliBehaviour::serializeWord(archive, "visionDistance", record.visionDistance);
    pliBehaviour::serializeWord(archive, "visionHeightOffset", record.visionHeightOffset);
    pliBehaviour::serializeWord(archive, "auditionRadius", record.auditionRadius);
    pliBehaviour::serializeWord(archive, "visionRayHeightFactor", record.visionRayHeightFactor);
    // A version 1 section ends before this value. Reading one keeps what the record held, which is
    // 600 in a newly initialised record.
    if (section.getStoredVersion() >= 2)
        pliBehaviour::serializeWord(archive, "auditionHeightOffset", record.auditionHeightOffset);
    return true;
}

// Both elements must be detection parameters, since the casts are unchecked. The values do not
// depend on each other, so the order of the assignments is free.
void detectionParametersCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const DetectionParametersRecord*>(sourceElement);
    auto& target = *static_cast<DetectionParametersRecord*>(targetElement);
    target.visionAngle = source.visionAngle;
    target.visionDistance = source.visionDistance;
    target.visionHeightOffset = source.visionHeightOffset;
    target.visionRayHeightFactor = source.visionRayHeightFactor;
    target.auditionRadius = source.auditionRadius;
    target.auditionHeightOffset = source.auditionHeightOffset;
}

gliLibInstanciableEltDef s_detectionParametersCallbacks(&detectionParametersCopyKind, &detectionParametersSerializeKind,
                                                        nullptr, nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliDetectionParameters, "detectionParams", &s_detectionParametersCallbacks)

namespace
{
// Adjacent string literals are joined, so the name "VisionAngle" gives the property path
// DETECTIONPARAMS\VisionAngle.
#define ZD_DETECTION_FLOAT(Variable, Name, Field)                                                                      \
    gcoPropertyDescriptor Variable("DETECTIONPARAMS\\" Name, nullptr, gcoPropertyType::FLOAT, false);
ZD_DETECTION_FLOAT(s_visionAngle, "VisionAngle", visionAngle)
ZD_DETECTION_FLOAT(s_visionDistance, "VisionDistance", visionDistance)
ZD_DETECTION_FLOAT(s_visionHeightOffset, "VisionHeightOffset", visionHeightOffset)
ZD_DETECTION_FLOAT(s_visionRayHeightFactor, "VisionRayHeightFactor", visionRayHeightFactor)
ZD_DETECTION_FLOAT(s_auditionRadius, "AuditionRadius", auditionRadius)
ZD_DETECTION_FLOAT(s_auditionHeightOffset, "AuditionHeightOffset", auditionHeightOffset)
#undef ZD_DETECTION_FLOAT
gcoPropertyDescriptor* const s_properties[] = {&s_visionAngle,           &s_visionDistance, &s_visionHeightOffset,
                                               &s_visionRayHeightFactor, &s_auditionRadius, &s_auditionHeightOffset};

// The field is a template argument, so each one gets its own getter and setter functions and the
// descriptor needs no field offset.
template <auto Member> void initFloat(gcoPropertyDescriptor& descriptor)
{
    descriptor.value.init(&pliLibPropertyAccessor::getFloat<Member>, &pliLibPropertyAccessor::setFloat<Member>, 0, 0, 0,
                          nullptr);
}

// Runs the six initialisations while statics are initialised; the value itself is not read. It has
// to come after the descriptors it fills.
[[maybe_unused]] const bool s_detectionParametersPropertiesReady =
    (initFloat<&DetectionParametersRecord::visionAngle>(s_visionAngle),
     initFloat<&DetectionParametersRecord::visionDistance>(s_visionDistance),
     initFloat<&DetectionParametersRecord::visionHeightOffset>(s_visionHeightOffset),
     initFloat<&DetectionParametersRecord::visionRayHeightFactor>(s_visionRayHeightFactor),
     initFloat<&DetectionParametersRecord::auditionRadius>(s_auditionRadius),
     initFloat<&DetectionParametersRecord::auditionHeightOffset>(s_auditionHeightOffset), true);
// The count must match the number of entries in s_properties.
gcoLibPropertyTable s_detectionParametersPropertyTable("detectionParams", &pliDetectionParameters_Metadata::s_instance,
                                                       s_properties, 6);
} // namespace
} // namespace ZendelGame
