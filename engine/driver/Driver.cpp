#include "engine/driver/Driver.h"

#include "engine/driver/Host.h"
#include "engine/graphics/RichText.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <istream>
#include <map>
#include <ostream>
#include <thread>

namespace zv {

namespace {

constexpr int kTapFinger = 0;

std::string escapeBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out.push_back(c);
        }
    }
    return out;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    return out + "\"";
}

double round2(double v) {
    double r = std::round(v * 100.0) / 100.0;
    return r == 0.0 ? 0.0 : r; // no "-0"
}

// A number as commands echo it: at most two decimals, trailing zeros dropped, never an exponent
// (1000000, not 1e+06), independent of the locale.
std::string formatNumber(double v) {
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, round2(v), std::chars_format::fixed, 2);
    if (ec != std::errc()) {
        return "?";
    }
    std::string out(buf, end);
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    return out;
}

std::string hexColor(const Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "#";
    for (unsigned char b : {c.r8(), c.g8(), c.b8(), c.a8()}) {
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    return s;
}

// The first label of a button: on its object or below it.
Label* captionOf(GameObject& object) {
    return object.getComponentInChildren<Label>();
}

bool visibleNode(const UiNode& node) {
    return !node.clippedOut();
}

} // namespace

Driver::Driver(Host& host) : m_host(host) {}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_host.frame();
    }
}

GameObject* Driver::find(std::string_view path) {
    GameObject* o = &m_host.scene().root();
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view name = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        o = o->findChild(name);
        if (o == nullptr) {
            return nullptr;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return o == &m_host.scene().root() ? nullptr : o;
}

bool Driver::visibleCenter(GameObject& object, Vec2& screenPoint) {
    UiNode node;
    if (!UiTree::nodeOf(object, node) || node.clippedOut()) {
        return false;
    }
    Rect shown = intersection(node.bounds, node.clip);
    // The rectangle's own centre when it is visible, else the centre of its visible part.
    Vec2 center = node.toCanvas.apply(node.rect.center());
    if (!shown.contains(center)) {
        center = shown.center();
    }
    screenPoint = center * node.canvas->scaleFactor();
    return true;
}

DriverResult Driver::checkHit(GameObject& target, Vec2 p, const std::string& what) {
    GameObject* hit = Raycaster::raycast(m_host.scene(), p);
    GameObject* handler = EventSystem::handlerObject<PointerClickHandler>(hit);
    GameObject* wanted = EventSystem::handlerObject<PointerClickHandler>(&target);
    if (hit == nullptr) {
        return DriverResult::failure(what + ": nothing is hit at its centre");
    }
    if (wanted == nullptr || handler != wanted) {
        return DriverResult::failure(what + ": covered by " + hit->path());
    }
    return DriverResult::success("");
}

DriverResult Driver::pressAndRelease(Vec2 p) {
    Input::fingerDown(kTapFinger, p);
    m_host.frame();
    Input::fingerUp(kTapFinger, p);
    m_host.frame();
    return DriverResult::success("");
}

DriverResult Driver::tapObject(GameObject& target, const std::string& what) {
    m_host.layout();
    Vec2 p;
    if (!visibleCenter(target, p)) {
        return DriverResult::failure(what + ": not visible");
    }
    if (auto* s = target.getComponent<Selectable>(); s != nullptr && !s->isInteractable()) {
        return DriverResult::failure(what + ": not interactable");
    }
    if (DriverResult r = checkHit(target, p, what); !r.ok) {
        return r;
    }
    return pressAndRelease(p);
}

std::vector<std::string> Driver::texts() {
    m_host.layout();
    std::vector<std::string> out;
    UiTree::walk(m_host.scene(), [&](const UiNode& node) {
        if (!visibleNode(node)) {
            return;
        }
        for (Label* l : node.object->getComponents<Label>()) {
            if (l->visible) {
                out.push_back(escapeBreaks(l->text()));
            }
        }
    });
    return out;
}

std::string Driver::dumpJson() {
    m_host.layout();
    using Json = nlohmann::ordered_json;
    Json roots = Json::array();
    std::vector<GameObject*> order;
    std::map<GameObject*, Json> built;
    UiTree::walk(m_host.scene(), [&](const UiNode& node) {
        if (!visibleNode(node) && node.object->childCount() == 0) {
            return;
        }
        Json j;
        j["name"] = node.object->name();
        j["path"] = node.object->path();
        j["rect"] = {round2(node.bounds.x), round2(node.bounds.y), round2(node.bounds.width),
                     round2(node.bounds.height)};
        j["visible"] = visibleNode(node);
        if (Label* l = node.object->getComponent<Label>()) {
            j["label"] = l->text();
        }
        if (Image* im = node.object->getComponent<Image>()) {
            j["image"] = {{"sprite", im->sprite.name},
                          {"color", hexColor(im->color)},
                          {"fill", round2(im->fillAmount())}};
        }
        if (Selectable* s = node.object->getComponent<Selectable>()) {
            j["interactable"] = s->isInteractable();
        }
        built.emplace(node.object, std::move(j));
        order.push_back(node.object);
    });
    // Attach children to parents, deepest first (reverse walk order keeps child order).
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        GameObject* parent = o->parent();
        auto self = built.find(o);
        auto up = parent != nullptr ? built.find(parent) : built.end();
        if (up != built.end()) {
            Json& children = up->second["children"];
            if (children.is_null()) {
                children = Json::array();
            }
            children.insert(children.begin(), std::move(self->second));
        } else {
            roots.insert(roots.begin(), std::move(self->second));
        }
    }
    return roots.dump(1);
}

DriverResult Driver::run(std::string_view line) {
    auto parsed = parseDriverCommand(line);
    if (!parsed) {
        return DriverResult::failure(parsed.error());
    }
    return execute(parsed.value());
}

DriverResult Driver::execute(const DriverCommand& c) {
    using K = DriverCommand::Kind;
    Scene& scene = m_host.scene();
    auto needObject = [&](GameObject*& out) -> DriverResult {
        out = find(c.text);
        if (out == nullptr) {
            return DriverResult::failure("no object at " + quoted(c.text));
        }
        return DriverResult::success("");
    };
    switch (c.kind) {
    case K::None:
        return DriverResult::success("");
    case K::Frames:
        frames(static_cast<int>(c.number));
        return DriverResult::success("ok frames " + formatNumber(c.number));
    case K::Settle: {
        int limit = std::max(1, static_cast<int>(std::ceil(c.number * kFramesPerSecond)));
        Runtime& rt = m_host.runtime();
        // Fixed-step frames can run far faster than the network answers (a frame that draws
        // nothing new costs next to nothing): requests and sprite loads also get the time in
        // real seconds.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(c.number));
        for (int i = 1;; ++i) {
            m_host.frame();
            if (rt.idle()) {
                // The count depends on how fast the network answered: logged, not printed, so
                // that a script's output is the same from run to run.
                ZV_LOG_DEBUG("settled after " + std::to_string(i) + " frames");
                return DriverResult::success("ok settle");
            }
            if (i >= limit) {
                const bool waitingOnTransfers = rt.anyRequestInFlight() || rt.anyAssetLoadPending();
                if (!waitingOnTransfers || std::chrono::steady_clock::now() >= deadline) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return DriverResult::failure("settle: still busy after " + formatNumber(c.number) + " s (" +
                                     std::to_string(rt.scene().routineCount()) + " routines, " +
                                     std::to_string(rt.http().inFlight()) + " requests, " +
                                     std::to_string(rt.assets().pending()) + " sprite loads)");
    }
    case K::Tap: {
        m_host.layout();
        std::vector<Button*> matches;
        UiTree::walk(scene, [&](const UiNode& node) {
            if (!visibleNode(node)) {
                return;
            }
            Button* b = node.object->getComponent<Button>();
            if (b == nullptr || !b->isInteractable()) {
                return;
            }
            Label* l = captionOf(*node.object);
            if (l != nullptr && escapeBreaks(l->plainText()) == c.text) {
                matches.push_back(b);
            }
        });
        std::string what = "tap " + quoted(c.text);
        if (matches.empty()) {
            return DriverResult::failure(what + ": no visible, enabled button reads that");
        }
        if (c.index == 0 && matches.size() > 1) {
            return DriverResult::failure(what + ": " + std::to_string(matches.size()) +
                                         " buttons read that; add #N");
        }
        if (c.index > static_cast<int>(matches.size())) {
            return DriverResult::failure(what + ": only " + std::to_string(matches.size()) +
                                         " buttons read that");
        }
        Button* b = matches[static_cast<std::size_t>(c.index == 0 ? 0 : c.index - 1)];
        if (c.index > 0) {
            what += " #" + std::to_string(c.index);
        }
        DriverResult r = tapObject(b->gameObject(), what);
        return r.ok ? DriverResult::success("ok " + what) : r;
    }
    case K::TapPath: {
        GameObject* o = nullptr;
        if (DriverResult r = needObject(o); !r.ok) {
            return r;
        }
        std::string what = "tap-path " + quoted(c.text);
        DriverResult r = tapObject(*o, what);
        return r.ok ? DriverResult::success("ok " + what) : r;
    }
    case K::Slide: {
        GameObject* o = nullptr;
        if (DriverResult r = needObject(o); !r.ok) {
            return r;
        }
        std::string what = "slide " + quoted(c.text);
        auto* slider = o->getComponent<Slider>();
        if (slider == nullptr) {
            return DriverResult::failure(what + ": not a slider");
        }
        if (!slider->isInteractable()) {
            return DriverResult::failure(what + ": not interactable");
        }
        m_host.layout();
        Vec2 center;
        if (!visibleCenter(*o, center)) {
            return DriverResult::failure(what + ": not visible");
        }
        auto target = static_cast<float>(c.number);
        Vec2 p = slider->screenPointForValue(target);
        GameObject* hit = Raycaster::raycast(scene, p);
        if (hit == nullptr || (hit != o && !hit->isChildOf(*o))) {
            return DriverResult::failure(what + ": covered by " +
                                         (hit != nullptr ? hit->path() : std::string("nothing")));
        }
        Input::fingerDown(kTapFinger, p);
        m_host.frame();
        // The pointer lands on the value up to the float error of screen positions; a slider
        // of fractions is then put exactly on the asked value before the finger lifts.
        float range = std::fabs(slider->maxValue() - slider->minValue());
        if (!slider->wholeNumbers() && std::fabs(slider->value() - target) <= range * 0.002f) {
            slider->setValue(target);
        }
        Input::fingerUp(kTapFinger, p);
        m_host.frame();
        return DriverResult::success("ok " + what + " " + formatNumber(slider->value()));
    }
    case K::Type: {
        GameObject* o = nullptr;
        if (DriverResult r = needObject(o); !r.ok) {
            return r;
        }
        std::string what = "type " + quoted(c.text);
        auto* field = o->getComponent<InputField>();
        if (field == nullptr) {
            return DriverResult::failure(what + ": not a text input");
        }
        if (DriverResult r = tapObject(*o, what); !r.ok) {
            return r;
        }
        if (!field->isFocused()) {
            return DriverResult::failure(what + ": the input did not take the keyboard");
        }
        // Typing replaces the text, as when the whole text is selected on focus.
        std::size_t chars = 0;
        for (unsigned char ch : field->text()) {
            if ((ch & 0xC0) != 0x80) {
                ++chars;
            }
        }
        for (std::size_t i = 0; i < chars; ++i) {
            Input::key(TextInput::Kind::Backspace);
        }
        Input::text(c.text2);
        m_host.frame();
        Input::key(TextInput::Kind::Submit);
        m_host.frame();
        return DriverResult::success("ok " + what + " " + quoted(field->text()));
    }
    case K::Choose: {
        GameObject* o = nullptr;
        if (DriverResult r = needObject(o); !r.ok) {
            return r;
        }
        std::string what = "choose " + quoted(c.text);
        auto* dropdown = o->getComponent<Dropdown>();
        if (dropdown == nullptr) {
            return DriverResult::failure(what + ": not a drop-down");
        }
        auto it = std::find(dropdown->options.begin(), dropdown->options.end(), c.text2);
        if (it == dropdown->options.end()) {
            return DriverResult::failure(what + ": no option " + quoted(c.text2));
        }
        auto index = static_cast<std::size_t>(it - dropdown->options.begin());
        if (DriverResult r = tapObject(*o, what); !r.ok) {
            return r;
        }
        GameObject* list = dropdown->listObject();
        GameObject* item = list != nullptr
                               ? list->findChild("Item " + std::to_string(index) + ": " + c.text2)
                               : nullptr;
        if (item == nullptr) {
            return DriverResult::failure(what + ": the list did not open");
        }
        if (DriverResult r = tapObject(*item, what); !r.ok) {
            dropdown->hide();
            return r;
        }
        return DriverResult::success("ok " + what + " " + quoted(c.text2));
    }
    case K::Drag: {
        GameObject* o = nullptr;
        if (DriverResult r = needObject(o); !r.ok) {
            return r;
        }
        std::string what = "drag " + quoted(c.text);
        m_host.layout();
        Vec2 start;
        if (!visibleCenter(*o, start)) {
            return DriverResult::failure(what + ": not visible");
        }
        GameObject* hit = Raycaster::raycast(scene, start);
        bool reaches = hit != nullptr && (hit == o || hit->isChildOf(*o) ||
                                          EventSystem::handlerObject<DragHandler>(hit) == o);
        if (!reaches) {
            return DriverResult::failure(what + ": covered by " +
                                         (hit != nullptr ? hit->path() : std::string("nothing")));
        }
        Canvas* canvas = Canvas::rootCanvas(*o);
        float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
        Vec2 delta{static_cast<float>(c.number) * scale, static_cast<float>(c.number2) * scale};
        int steps = std::max(1, static_cast<int>(std::lround(c.number3 * kFramesPerSecond)));
        Input::fingerDown(kTapFinger, start);
        m_host.frame();
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Input::fingerMove(kTapFinger, start + delta * t);
            m_host.frame();
        }
        Input::fingerUp(kTapFinger, start + delta);
        m_host.frame();
        return DriverResult::success("ok " + what);
    }
    case K::Wheel: {
        GameObject* o = nullptr;
        if (DriverResult r = needObject(o); !r.ok) {
            return r;
        }
        std::string what = "wheel " + quoted(c.text);
        m_host.layout();
        Vec2 p;
        if (!visibleCenter(*o, p)) {
            return DriverResult::failure(what + ": not visible");
        }
        Input::mouseMove(p);
        Input::wheel(p, {0.0f, static_cast<float>(c.number)});
        m_host.frame();
        return DriverResult::success("ok " + what + " " + formatNumber(c.number));
    }
    case K::Texts: {
        std::string out;
        for (const std::string& t : texts()) {
            if (!out.empty()) {
                out.push_back('\n');
            }
            out += t;
        }
        return DriverResult::success(out);
    }
    case K::ExpectText:
    case K::ExpectNoText: {
        bool found = false;
        m_host.layout();
        UiTree::walk(scene, [&](const UiNode& node) {
            if (found || !visibleNode(node)) {
                return;
            }
            for (Label* l : node.object->getComponents<Label>()) {
                if (l->visible && escapeBreaks(l->plainText()).find(c.text) != std::string::npos) {
                    found = true;
                }
            }
        });
        bool want = c.kind == K::ExpectText;
        std::string what = std::string(DriverCommand::name(c.kind)) + " " + quoted(c.text);
        if (found != want) {
            return DriverResult::failure(
                what + (want ? ": no visible label shows it" : ": a visible label shows it"));
        }
        return DriverResult::success("ok " + what);
    }
    case K::Dump: {
        std::string json = dumpJson();
        if (c.text.empty()) {
            return DriverResult::success(json);
        }
        std::ofstream out(c.text, std::ios::binary | std::ios::trunc);
        out << json << "\n";
        if (!out) {
            return DriverResult::failure("dump: cannot write " + c.text);
        }
        return DriverResult::success("ok dump " + quoted(c.text));
    }
    case K::Screenshot: {
        Status st = m_host.screenshot(c.text);
        if (!st) {
            return DriverResult::failure("screenshot: " + st.error());
        }
        return DriverResult::success("ok screenshot " + quoted(c.text));
    }
    }
    return DriverResult::failure("unknown command");
}

int Driver::runScript(std::istream& in, std::ostream& out) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        DriverResult r = run(line);
        if (!r.ok) {
            out << "error: line " << number << ": " << r.message << "\n";
            out.flush();
            return 1;
        }
        if (!r.message.empty()) {
            out << r.message << "\n";
        }
    }
    out.flush();
    return 0;
}

} // namespace zv
