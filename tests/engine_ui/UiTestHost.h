/*
 * Builds a windowless engine for one UI test and offers short ways to fill its canvas. The
 * constructor opens a Host on temporary folders, attaches a Driver and creates the root object
 * "Canvas"; a test then adds objects with place() and makeButton() and sends command lines through
 * run(). The screen orientation is set by a static call, outside the host, so it is put to
 * portrait before the host opens and again on destruction.
 */
#pragma once

#include "engine/driver/Driver.h"
#include "engine/driver/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace zv::test {

// A headless host of 540 x 960 pixels (half the canvas's 1080 x 1920 units) with one canvas,
// and a driver for it.
struct UiTestHost {
    // Members are destroyed in reverse order, so the driver goes before the host it was built on,
    // and the folders go last.
    TempDir data;
    TempDir assets;
    std::unique_ptr<Host> host;
    std::unique_ptr<Driver> driver;
    GameObject* canvas = nullptr;

    explicit UiTestHost(int width = 540, int height = 960) {
        Screen::setOrientation(ScreenOrientation::Portrait);
        HostOptions o;
        o.headless = true;
        o.width = width;
        o.height = height;
        o.runtime = RuntimeOptions::fixed(data.str(), assets.str());
        host = std::make_unique<Host>(o);
        Status st = host->open();
        if (!st) {
            throw std::runtime_error(st.error());
        }
        driver = std::make_unique<Driver>(*host);
        canvas = &host->scene().create("Canvas");
        canvas->addComponent<Canvas>();
    }
    ~UiTestHost() { Screen::setOrientation(ScreenOrientation::Portrait); }

    Scene& scene() { return host->scene(); }
    DriverResult run(const std::string& line) { return driver->run(line); }
};

// Sets an object's rectangle: anchors, pivot, position and size (canvas units).
inline GameObject& place(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size,
                         Vec2 pivot = {0.5f, 0.5f}) {
    o.rect.anchorMin = anchorMin;
    o.rect.anchorMax = anchorMax;
    o.rect.anchoredPosition = position;
    // Added to the span between the anchors: with equal anchors it is the full size, while zero on
    // stretched anchors fills the parent.
    o.rect.sizeDelta = size;
    o.rect.pivot = pivot;
    return o;
}

// A button with a coloured image and a caption label filling it.
inline Button& makeButton(GameObject& parent, const std::string& name, const std::string& text,
                          Vec2 position, Vec2 size, Color color = Color::rgba8(40, 90, 200)) {
    GameObject& o = parent.createChild(name);
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    o.addComponent<Image>().color = color;
    auto& b = o.addComponent<Button>();
    // Without a fade, a colour change needs no further frames to finish.
    b.colors.fadeDuration = 0.0f;
    GameObject& caption = o.createChild("Text");
    place(caption, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& l = caption.addComponent<Label>();
    l.setText(text);
    l.alignment = TextAnchor::MiddleCenter;
    return b;
}

} // namespace zv::test
