#pragma once
// puiResolutionOption: the display resolution (a width and a height field)
// as the index of a mode in the graphic menu's list of resolutions.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiResolution.h"
#include "Play/PlayGUI/puiSettingOption.h"

namespace ZendelGame
{
class puiResolutionOption : public puiSettingOption
{
public:
    puiResolutionOption(int32_t* widthTarget, int32_t* heightTarget,
                        const CommonCore::zdVector<puiResolution>* resolutionList)
        : m_widthTarget(widthTarget), m_heightTarget(heightTarget), m_resolutionList(resolutionList)
    {
    }

    // The last mode equal to the fields; 0 when none is (or the list is empty).
    int32_t getValue() override;
    // Mode v's width and height into the fields; an index outside the list
    // changes nothing.
    void setValue(int32_t value) override;
    int32_t getCurrentIndex() const { return m_currentIndex; }

private:
    int32_t m_currentIndex = 0;
    int32_t* m_widthTarget = nullptr;
    int32_t* m_heightTarget = nullptr;
    const CommonCore::zdVector<puiResolution>* m_resolutionList = nullptr;
};
} // namespace ZendelGame
