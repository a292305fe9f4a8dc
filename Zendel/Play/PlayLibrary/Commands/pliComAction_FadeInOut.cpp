/*
 * Passes three authored durations to the host interface, which fades the screen. The serialize and
 * copy callbacks and the editor property table each handle the same three fields, so a new field
 * has to be added to all of them. The definition record links the type's metadata to execute, and
 * the callbacks record links the type to that definition.
 */
#include "Play/PlayLibrary/Commands/pliComAction_FadeInOut.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_FadeInOutSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_FadeInOut*>(element);
    // All three lengths belong to version 1, so they are read without checking the stored version.
    // A field added later needs a higher number here and a check on reading.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_FadeInOut::getStaticMetadata(), element));
    // The key spelling is part of the stored form. A corrected spelling would need a version step
    // that still reads the old key.
    pliCommandActionLibItem::serializeFloatBits(archive, "inLenght", record.inLenght.m_value);
    pliCommandActionLibItem::serializeFloatBits(archive, "stayLenght", record.stayLenght.m_value);
    pliCommandActionLibItem::serializeFloatBits(archive, "outLenght", record.outLenght.m_value);
    return true;
}

void comAction_FadeInOutCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_FadeInOut*>(sourceElement);
    auto& target = *static_cast<pliComAction_FadeInOut*>(targetElement);
    target.inLenght = source.inLenght;
    target.stayLenght = source.stayLenght;
    target.outLenght = source.outLenght;
}

gliLibInstanciableEltDef s_comAction_FadeInOutCallbacks(&comAction_FadeInOutCopyKind, &comAction_FadeInOutSerializeKind,
                                                        nullptr, nullptr, &pliComAction_FadeInOut::s_definition);
} // namespace

// constinit makes the compiler reject anything but constant initialization, so the record is
// complete before dynamic initializers run, whatever the order of the source files.
constinit pliCommandActionLibItemDefinition
    pliComAction_FadeInOut::s_definition(&pliComAction_FadeInOut_Metadata::s_instance, &pliComAction_FadeInOut::execute,
                                         0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_FadeInOut, "FadeInOut", &s_comAction_FadeInOutCallbacks)

bool pliComAction_FadeInOut::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_FadeInOut*>(command);
    (void)context;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return false;
    uint32_t out[3] = {0, 0, 0};
    // With the header's defaults the host receives 0.25, 0.01 and 0.25, about half a second in
    // total. The out array satisfies the call's last parameter; its contents are ignored
    // afterwards.
    host->fadeScreen(action.inLenght, action.stayLenght, action.outLenght, true, true, out);
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_FadeInOutProperty0("FADE\\InLenght", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor s_comAction_FadeInOutProperty1("FADE\\StayLenght", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor s_comAction_FadeInOutProperty2("FADE\\OutLenght", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor* const s_comAction_FadeInOutProperties[] = {
    &s_comAction_FadeInOutProperty0, &s_comAction_FadeInOutProperty1, &s_comAction_FadeInOutProperty2};
// The flag exists for its initializer: the comma expression binds each descriptor to its getter
// and setter, then yields true. Statics of one source file initialize in declaration order, so
// this has to stay below the descriptors and above the table.
[[maybe_unused]] const bool s_comAction_FadeInOutPropertiesReady =
    (s_comAction_FadeInOutProperty0.value.init(&pliLibPropertyAccessor::getFloat<&pliComAction_FadeInOut::inLenght>,
                                               &pliLibPropertyAccessor::setFloat<&pliComAction_FadeInOut::inLenght>, 0,
                                               0, 0, nullptr),
     s_comAction_FadeInOutProperty1.value.init(&pliLibPropertyAccessor::getFloat<&pliComAction_FadeInOut::stayLenght>,
                                               &pliLibPropertyAccessor::setFloat<&pliComAction_FadeInOut::stayLenght>,
                                               0, 0, 0, nullptr),
     s_comAction_FadeInOutProperty2.value.init(&pliLibPropertyAccessor::getFloat<&pliComAction_FadeInOut::outLenght>,
                                               &pliLibPropertyAccessor::setFloat<&pliComAction_FadeInOut::outLenght>, 0,
                                               0, 0, nullptr),
     true);
// The count is passed by hand and must match the array above.
gcoLibPropertyTable s_comAction_FadeInOutPropertyTable("FadeInOut", &pliComAction_FadeInOut_Metadata::s_instance,
                                                       s_comAction_FadeInOutProperties, 3);
} // namespace
} // namespace ZendelGame
