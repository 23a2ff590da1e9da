/*
 * Runs the application in an SDL window or offscreen, and picks at start-up between a script, a
 * single settle and the interactive loop. open() must succeed before frame(), which uses the
 * renderer, runtime and event system created there. Each frame carries input through layout, event
 * handling, runtime work, a second layout and drawing, then gives the network its turn. Window
 * size, orientation and pending input sit behind the static Screen and Input functions rather than
 * in the host, so open() sets them afresh. The scripted driver and the loop work on the same Host.
 */
#include "engine/driver/Host.h"

#include "engine/driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zv {

namespace {

// Mouse and finger positions both pass through here, so they reach Input in the same screen
// coordinates the window's turning is accounted for in.
Vec2 windowPoint(float x, float y) {
    return Screen::windowToScreen({x, y});
}

} // namespace

// Starts nothing yet; that is open()'s work. A script forces fixed steps even in a visible window,
// so its frames do not depend on the clock.
Host::Host(HostOptions options) : m_options(std::move(options)) {
    if (m_options.headless || !m_options.script.empty()) {
        m_options.runtime.fixedStep = true;
    }
}

// Takes things down in reverse order of use: events and runtime before the renderer, the renderer
// before the window it draws in, SDL last. Members left null by a failed open() are skipped or
// reset harmlessly. The subsystem flags must equal those given to SDL_InitSubSystem, because SDL
// counts each subsystem separately.
Host::~Host() {
    m_events.reset();
    m_runtime.reset();
    m_renderer.reset();
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    Input::reset();
    if (m_sdlStarted) {
        SDL_QuitSubSystem(m_options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

Status Host::open() {
    // A host starts in portrait; with turnWindow the window turns with the orientation.
    Screen::setOrientation(ScreenOrientation::Portrait);
    Screen::setWindowTurns(m_options.turnWindow);
    Screen::setLandscapeBox(0.0f);
    // turnWindowIfNeeded() compares against this value, so it has to agree with the orientation
    // just set.
    m_windowOrientation = static_cast<int>(ScreenOrientation::Portrait);
    int width = m_options.width > 0 ? m_options.width : 540;
    int height = m_options.height > 0 ? m_options.height : 960;
    Uint32 systems = m_options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(systems) != 0) {
        return Failure{std::string("cannot start SDL: ") + SDL_GetError()};
    }
    // Set right after the start, so that the destructor still shuts SDL down when a later step
    // fails.
    m_sdlStarted = true;
    if (m_options.headless) {
        m_renderer = Renderer::offscreen(width, height);
        if (!m_renderer) {
            return Failure{std::string("cannot render offscreen: ") + SDL_GetError()};
        }
    } else {
        // Keeps SDL from making mouse events out of touches; otherwise one finger would arrive
        // both as a finger and as a mouse. It is set before the window exists.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        m_window = SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_window == nullptr) {
            return Failure{std::string("cannot open a window: ") + SDL_GetError()};
        }
        m_renderer = Renderer::forWindow(m_window);
        if (!m_renderer) {
            return Failure{std::string("cannot draw in the window: ") + SDL_GetError()};
        }
        // The system may grant another size than the one asked for, and Screen must get the real
        // one.
        SDL_GetWindowSize(m_window, &width, &height);
        // Text input stays off until frame() sees a focused input field.
        SDL_StopTextInput();
    }
    Screen::setWindowSize(width, height);
    Input::reset();
    m_runtime = std::make_unique<Runtime>(m_options.runtime);
    m_events = std::make_unique<EventSystem>();
    // Called last, when the screen size is set and the runtime owns a scene to register with.
    if (m_options.registerScenes) {
        m_options.registerScenes(m_runtime->scene());
    }
    return Status::success();
}

// A focused input field takes the press as a cancel, and the navigator is not asked in that case.
// With neither a focused field nor a navigator nothing happens.
void Host::pressBack() {
    if (InputField::focused() != nullptr) {
        Input::key(TextInput::Kind::Cancel);
    } else if (Navigator* nav = Navigator::current()) {
        nav->back();
    }
}

// Empties the SDL queue in one go. Any event, even one no case handles, sets m_eventSeen, which
// keeps run() from taking its long wait after this frame.
void Host::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        m_eventSeen = true;
        switch (e.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            // Exposed, restored, resized...: the window's pixels are drawn afresh.
            m_renderer->invalidate();
            // Sent for changes by the user and by the program alike, so resize() is followed by
            // this event too.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Screen::setWindowSize(e.window.data1, e.window.data2);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                Input::mouseDown(
                    windowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                Input::mouseUp(
                    windowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Input::mouseMove(
                    windowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // The precise values keep the fractions of a smooth wheel or touchpad. A flipped
                // direction is undone, so Input gets one sign convention.
                float dy = e.wheel.preciseY;
                float dx = e.wheel.preciseX;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                    dx = -dx;
                    dy = -dy;
                }
                Input::wheel(Input::mousePosition(), {dx, dy});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window: 0.5 in a window 540 wide is
            // 270.
            Vec2 p = windowPoint(e.tfinger.x * static_cast<float>(Screen::windowWidth()),
                                 e.tfinger.y * static_cast<float>(Screen::windowHeight()));
            // The id has 64 bits; its low 31 make a non-negative int. Down, move and up use the
            // same mask, so the events of one finger keep one id.
            int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
            if (e.type == SDL_FINGERDOWN) {
                Input::fingerDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::fingerMove(id, p);
            } else {
                Input::fingerUp(id, p);
            }
            break;
        }
        case SDL_TEXTINPUT:
            Input::text(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE) {
                Input::key(TextInput::Kind::Backspace);
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                // The main and the keypad Enter both submit. Below, the Android back key is
                // treated like Escape.
                Input::key(TextInput::Kind::Submit);
            } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                pressBack();
            }
            break;
        default:
            break;
        }
    }
}

void Host::layout() {
    LayoutRebuilder::layoutScene(scene());
}

// The result tells whether present() drew anything; frame() keeps it and run() uses it to decide
// how long to wait. Garbage is collected only once the frame is presented.
bool Host::draw() {
    m_renderer->clear(Color::black());
    CanvasRenderer::draw(scene(), *m_renderer);
    const bool drew = m_renderer->present();
    m_renderer->collectGarbage();
    return drew;
}

// Acts only when the orientation differs from the remembered one. A 540 x 960 window going to
// landscape becomes 960 x 540 if the display has room, and the way back swaps the sides again. The
// new orientation is stored before the fit is tested, so a window that does not fit is not tried
// again each frame.
void Host::turnWindowIfNeeded() {
    const int orientation = static_cast<int>(Screen::orientation());
    if (!m_options.turnWindow || orientation == m_windowOrientation) {
        return;
    }
    m_windowOrientation = orientation;
    Screen::setWindowTurns(true);
    const int w = Screen::windowWidth();
    const int h = Screen::windowHeight();
    if (Screen::orientation() == ScreenOrientation::LandscapeLeft) {
        // The arguments are swapped on purpose: the turned size is what has to fit.
        if (!fitsDisplay(h, w)) {
            // Turned it would leave the display: the window stays, and the landscape screen is
            // the portrait screen turned, as large as the window holds.
            const int portraitWidth =
                std::max(1, std::min(w, static_cast<int>(std::lround(static_cast<float>(h) *
                                                                     Screen::kWidestPortrait))));
            // The ratio of the long side to the short one: with a height of 960 and a
            // portraitWidth of 540 it is about 1.78. The max(1, ...) above keeps the divisor from
            // being zero. A value above 0 also marks, for the way back, that the window was never
            // turned.
            Screen::setLandscapeBox(static_cast<float>(h) / static_cast<float>(portraitWidth));
            return;
        }
    } else if (Screen::landscapeBox() > 0.0f) {
        Screen::setLandscapeBox(0.0f); // the window kept its size: nothing to turn back
        return;
    }
    resize(h, w);
}

// Configured sizes win, but only when both are positive; otherwise the usable area of the window's
// display is asked for. If the room remains unknown, as in headless runs without configured sizes,
// the answer is yes.
bool Host::fitsDisplay(int width, int height) const {
    int roomW = m_options.displayWidth;
    int roomH = m_options.displayHeight;
    if ((roomW <= 0 || roomH <= 0) && m_window != nullptr) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_window), &usable) == 0) {
            roomW = usable.w;
            roomH = usable.h;
        }
    }
    return roomW <= 0 || roomH <= 0 || (width <= roomW && height <= roomH);
}

// The order matters. Turning comes first so that input and layout see the new size. The first
// layout gives event handling current positions to hit-test; the second places what events and
// runtime work have changed before it is drawn. Input::beginFrame() follows all users of this
// frame's input.
void Host::frame() {
    const auto started = std::chrono::steady_clock::now();
    turnWindowIfNeeded();
    m_eventSeen = false;
    if (!m_options.headless) {
        pumpEvents();
    }
    // Follows Screen each frame, so a size changed there also reaches the offscreen image.
    if (m_renderer->isOffscreen()) {
        m_renderer->resizeOffscreen(Screen::windowWidth(), Screen::windowHeight());
    }
    layout();
    m_events->process(scene());
    m_runtime->frameWork();
    layout();
    m_frameChanged = draw();
    // The network last, in what the frame leaves of its share: a frame that builds and lays out
    // a new screen does not also wait for a burst of downloads before it shows.
    m_runtime->pumpNetwork(started);
    Input::beginFrame();
    if (!m_options.headless) {
        bool wantText = InputField::focused() != nullptr;
        // SDL is told only when the wish changes, not on every frame a field holds the focus.
        if (wantText != m_textInput) {
            m_textInput = wantText;
            if (wantText) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        }
    }
}

// Returns 0 when the user quits and 1 after a failed start hook. Faults are looked at after each
// frame, and those of other kinds do not end the loop.
int Host::run() {
    // How long a still, settled window sleeps at most without input: components that count
    // time in their updates (a caret's blink) still get a frame now and then.
    constexpr int kStillWaitMilliseconds = 100;
    while (!m_quit) {
        frame();
        // A start hook that threw leaves the app half started: say so and end, rather than run
        // on without content or saved data.
        for (const Scene::Fault& fault : scene().faults()) {
            if (fault.kind == Scene::Fault::Start) {
                std::cerr << "zorvik: the app did not start cleanly: " << fault.message << "\n";
                return 1;
            }
        }
        // All four conditions must hold for the long wait: real time, nothing drawn, no event, an
        // idle runtime. With a null pointer SDL leaves the waking event in the queue, so the next
        // pumpEvents() still handles it.
        if (!m_options.runtime.fixedStep && !m_frameChanged && !m_eventSeen && m_runtime->idle()) {
            SDL_WaitEventTimeout(nullptr, kStillWaitMilliseconds);
        } else {
            m_runtime->waitForNextFrame();
        }
    }
    return 0;
}

// Draws the scene into a renderer of its own, so it works with a window too and leaves the
// window's picture alone. Layout runs first to place changes made since the last frame; no events
// or runtime work run, so the scene does not advance.
Status Host::screenshot(const std::string& path) {
    layout();
    auto shot = Renderer::offscreen(Screen::windowWidth(), Screen::windowHeight());
    if (!shot) {
        return Failure{"cannot render offscreen"};
    }
    shot->clear(Color::black());
    CanvasRenderer::draw(scene(), *shot);
    shot->present();
    return shot->savePng(path);
}

// The size is read back after the request because the window system may grant another; Screen gets
// the granted one. Offscreen the requested size is taken as it is.
void Host::resize(int width, int height) {
    if (m_window != nullptr) {
        SDL_SetWindowSize(m_window, width, height);
        SDL_GetWindowSize(m_window, &width, &height);
    }
    Screen::setWindowSize(width, height);
    if (m_renderer && m_renderer->isOffscreen()) {
        m_renderer->resizeOffscreen(width, height);
    }
}

namespace {

constexpr std::size_t kMaxScriptSize = 16u * 1024 * 1024;

} // namespace

// Exit status 2 means an unusable data folder; 1 covers a failed open, an unknown scene or an
// unreadable script. After that the status comes from the script, the settle or the loop. A script
// takes precedence over the plain headless run.
int runHost(const HostOptions& options, std::string_view sceneName) {
    // A data folder the app cannot keep its files in stops the start, before any window.
    const std::filesystem::path dataFolder = Runtime::dataFolderOf(options.runtime);
    if (Status st = Storage::checkFolder(dataFolder); !st) {
        std::cerr << "zorvik: unusable data folder: " << st.error() << "\n";
        return 2;
    }
    Host host(options);
    if (Status st = host.open(); !st) {
        std::cerr << "zorvik: " << st.error() << "\n";
        return 1;
    }
    // An empty name skips loading and is no error.
    if (!sceneName.empty() && !host.scene().loadScene(sceneName)) {
        std::cerr << "zorvik: unknown scene '" << sceneName << "'\n";
        return 1;
    }
    if (!options.script.empty()) {
        Driver driver(host);
        if (options.script == "-") {
            return driver.runScript(std::cin, std::cout);
        }
        // A folder, a device or a missing file is no script: refused, never run as an empty one.
        Result<std::string> script = Storage::readFile(options.script, kMaxScriptSize);
        if (!script) {
            std::cerr << "zorvik: cannot read script " << options.script << ": " << script.error()
                      << "\n";
            return 1;
        }
        std::istringstream in(script.value());
        return driver.runScript(in, std::cout);
    }
    // Without a script a headless run settles once and ends. The loop in run() would not do here:
    // frame() does not pump events when headless, so no quit event would reach it.
    if (options.headless) {
        Driver driver(host);
        DriverResult r = driver.run("settle");
        std::cout << r.message << "\n";
        return r.ok ? 0 : 1;
    }
    return host.run();
}

} // namespace zv
