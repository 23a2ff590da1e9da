#pragma once

#include "engine/platform/Status.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

class EventSystem;
class Renderer;
class Scene;

struct HostOptions {
    // No window: frames are drawn by the offscreen software renderer.
    bool headless = false;
    // Window (or offscreen surface) size in pixels.
    int width = 540;
    int height = 960;
    // An automation script to run ("-": standard input); empty: none.
    std::string script;
    std::string title = "Zorvik";
    // Engine services; a headless host and a scripted one run fixed-step frames.
    RuntimeOptions runtime;
    // Registers the app's scenes before the first one loads.
    std::function<void(Scene&)> registerScenes;
    // A change of the screen's orientation turns the window (its width and height swap), as a
    // desktop window does; off, the window stays and the canvas is drawn turned, as on a phone.
    bool turnWindow = false;
    // The room a turned window must fit in (pixels); 0: the usable area of the window's display
    // (no limit without a window).
    int displayWidth = 0;
    int displayHeight = 0;
};

// The window host: opens a real, resizable SDL window (or renders offscreen when headless),
// feeds SDL's mouse, touch, wheel and keyboard events to the input, runs the engine's frame
// (Runtime::frameWork), lays out and draws the canvases, then gives HTTP the rest of the
// frame's network share (Runtime::pumpNetwork), once per frame.
//
//   zv::Host host(options);
//   if (auto st = host.open(); !st) { ... st.error() ... }
//   host.scene().loadScene("V2Scene New");
//   host.run();                      // until the window closes
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Starts SDL, the window or offscreen surface, the runtime and the event system.
    Status open();

    Runtime& runtime() { return *m_runtime; }
    Scene& scene() { return m_runtime->scene(); }
    Renderer& renderer() { return *m_renderer; }
    EventSystem& events() { return *m_events; }
    const HostOptions& options() const { return m_options; }

    // One frame: window events, queued input, the engine's frame, layout, drawing, network.
    void frame();
    // Frames at the target rate until the window is closed; returns the exit status. While a
    // frame draws nothing new, no input arrives and nothing is pending (routines, requests,
    // sprite loads), the window waits for input instead.
    int run();
    // Whether the last frame drew anything new (it repeated the one before otherwise).
    bool frameChanged() const { return m_frameChanged; }
    bool quitRequested() const { return m_quit; }
    void requestQuit() { m_quit = true; }

    // Lays out the canvases now (what frame() does after the engine's frame).
    void layout();
    // Draws the current frame offscreen at the window's size and saves it as a PNG.
    // Escape and the platform's back key: ends the edit of a focused text input, else goes back
    // to the screen before.
    void pressBack();
    Status screenshot(const std::string& path);
    // Resizes the window (or the offscreen surface).
    void resize(int width, int height);
    // Swaps the window's sides when the orientation changed (turnWindow).
    void turnWindowIfNeeded();
    // Whether a window of this size fits the display (displayWidth/Height, else the window's).
    bool fitsDisplay(int width, int height) const;

private:
    // The orientation the window was last turned to (turnWindow).
    int m_windowOrientation = 0;
    void pumpEvents();
    // Draws the frame; false when it repeated the last one.
    bool draw();

    HostOptions m_options;
    std::unique_ptr<Runtime> m_runtime;
    std::unique_ptr<EventSystem> m_events;
    std::unique_ptr<Renderer> m_renderer;
    SDL_Window* m_window = nullptr;
    bool m_sdlStarted = false;
    bool m_quit = false;
    bool m_textInput = false;
    bool m_eventSeen = false;
    bool m_frameChanged = true;
};

// Runs the app: checks the data folder (exit status 2, before any window, when the app cannot
// write in it), opens the host, registers the scenes, loads `sceneName`, then runs the
// automation script when one is given (exit status 0 when every command passed, 1 at the first
// failure), else runs the window until it closes (headless without a script: until settled).
int runHost(const HostOptions& options, std::string_view sceneName);

} // namespace zv
