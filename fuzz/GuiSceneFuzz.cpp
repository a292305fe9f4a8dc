// Fuzz target of the stand-in host's scene reader: any bytes as a ".gui"
// file. A scene that is read is then loaded, shown, dumped and drawn, and
// its controls looked up and resized, so that the model's walks meet every
// tree the reader lets through. The JSON mutator (JsonMutator.h) keeps most
// inputs readable.
#include "JsonMutator.h"
#include "hostGui.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return ZendelFuzz::mutateJson(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ZendelHost::GuiSceneTemplate root;
    std::string why;
    const bool read = ZendelHost::parseGuiScene(text, root, why);
    ZendelHost::GuiService gui;
    gui.addSceneText("fuzz.gui", text);
    const Zendel::zdiGuiHandle scene = gui.loadScene("fuzz.gui");
    if (read != (scene != 0))
        __builtin_trap();
    if (!scene)
        return 0;
    gui.showScene(scene, true);
    for (Zendel::zdiGuiHandle child = gui.firstChild(scene); child; child = gui.nextChild(child))
    {
        gui.setSize(child, gui.getWidth(child) * 2.0f, gui.getHeight(child));
        gui.getTextLineCount(child);
        gui.click(gui.getControlIdentifier(child));
        // Sub-scenes, visuals and picture sizes the file defines.
        const Zendel::zdiGuiHandle sub = gui.loadSubScene("fuzz.gui", gui.getControlName(child));
        if (sub)
            gui.showScene(sub, true);
        gui.setTextureFromHandle(child, gui.findVisual(gui.getControlName(child)));
        gui.getImagePixelWidth(child);
        gui.setRotation(child, 1.0f);
        float origin[3];
        gui.getControlRect(child, origin);
        char16_t lines[Zendel::zdiGuiService::kMaxTextLines][Zendel::zdiGuiService::kMaxTextLineLength];
        gui.getTextLines(child, lines, Zendel::zdiGuiService::kMaxTextLines);
    }
    (void)gui.dump();
    (void)gui.svg();
    return 0;
}
