/*
 * Drives the running app from text commands, as a user would with fingers, wheel and keyboard, and
 * reports what is on screen. runScript feeds lines to run, which parses each one, sends it through
 * the handler table, and then fails it if the scene recorded a new fault meanwhile. Commands that
 * act on an object go through onTarget, which looks up the path first. Gestures lay out the
 * interface, find a visible point, feed Input and step the host's frames, so their effects have
 * been processed when the command returns.
 */
#include "engine/driver/Driver.h"

#include "engine/driver/DriverText.h"
#include "engine/driver/Host.h"
#include "engine/driver/UiAudit.h"
#include "engine/graphics/RichText.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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
// Half the distance between the fingers when a pinch starts (canvas units).
constexpr float kPinchHalfSpan = 100.0f;
// Put before the texts that `texts --all` lists although a scroll view's mask hides them.
const std::string kHiddenMarker = "[hidden] ";

std::string escapeBreaks(const std::string& s) {
    return DriverText::escapeBreaks(s);
}

std::string quoted(const std::string& s) {
    return DriverText::quoted(s);
}

// Rounds to two places, so 1.236 gives 1.24. A tiny negative such as -0.001 rounds to negative
// zero, which compares equal to 0.0 and is replaced by the plain zero.
double round2(double v) {
    double r = std::round(v * 100.0) / 100.0;
    return r == 0.0 ? 0.0 : r; // no "-0"
}

std::string formatNumber(double v) {
    return DriverText::number(v);
}

// Writes eight digits in the order red, green, blue, alpha, the high half of each byte first:
// opaque red gives #FF0000FF.
std::string hexColor(const Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "#";
    for (unsigned char b : {c.r8(), c.g8(), c.b8(), c.a8()}) {
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    return s;
}

bool visibleNode(const UiNode& node) {
    return !node.clippedOut();
}

// A control a tap reaches: a selectable that handles taps (button, drop-down, text input).
Selectable* tappableOf(GameObject& object) {
    for (Selectable* s : object.getComponents<Selectable>()) {
        // The selectable itself has to handle clicks; a click handler that is some other component
        // on the object does not make it tappable.
        if (dynamic_cast<PointerClickHandler*>(s) != nullptr) {
            return s;
        }
    }
    return nullptr;
}

// The control that a label on `object` belongs to: the nearest tappable control at or above it.
Selectable* controlOf(GameObject& object) {
    // The loop ends at the object without a parent, so the scene root is never taken for a
    // control.
    for (GameObject* o = &object; o != nullptr && o->parent() != nullptr; o = o->parent()) {
        if (Selectable* s = tappableOf(*o)) {
            return s;
        }
    }
    return nullptr;
}

} // namespace

Driver::Driver(Host& host) : m_host(host) {}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_host.frame();
    }
}

namespace {

// "Name (k)" for a whole number k: a later row of the template that made "Name".
bool isNumberedCopy(std::string_view name, std::string_view base) {
    // The 4 is the least a suffix can add: a space, two brackets and one digit. The size is tested
    // first, so the later substr calls stay in range.
    if (name.size() < base.size() + 4 || !name.starts_with(base) ||
        name.substr(base.size(), 2) != " (" || name.back() != ')') {
        return false;
    }
    // For "Row (12)" and the base "Row" this takes 8 - 3 - 3 = 2 characters from position 5, which
    // is "12".
    std::string_view digits = name.substr(base.size() + 2, name.size() - base.size() - 3);
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One step of a path below `parent`: the first child named `step`, or for "Name[N]" (when no
// child has that exact name) the N-th child, 1-based in child order, named "Name" or
// "Name (k)".
GameObject* childAt(const GameObject& parent, std::string_view step) {
    // An exact name wins, so a child really called "Row[2]" can still be reached by that name.
    if (GameObject* exact = parent.findChild(step)) {
        return exact;
    }
    DriverPathStep parsed = parseDriverPathStep(step);
    if (parsed.index == 0) {
        return nullptr;
    }
    std::size_t wanted = parsed.index;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        GameObject* c = parent.child(i);
        // The countdown runs only for a child whose name matches, as && skips it otherwise. With
        // the children Row, Title, Row (1) and the step "Row[2]", Row lowers wanted to 1, Title
        // leaves it alone and Row (1) brings it to 0. The number in brackets in a child's name
        // plays no part in the count.
        if ((c->name() == parsed.name || isNumberedCopy(c->name(), parsed.name)) && --wanted == 0) {
            return c;
        }
    }
    return nullptr;
}

} // namespace

GameObject* Driver::find(std::string_view path) {
    GameObject* o = &m_host.scene().root();
    std::size_t start = 0;
    // Walks down from the scene root, one name per slash; the root itself is not part of the path.
    // The test is <= rather than < so that the empty step after a trailing slash, as in "Menu/",
    // is still looked up instead of being ignored.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view name = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        o = childAt(*o, name);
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

// Gives the point where a finger should land on the object, in screen units. It relies on current
// layout, so callers run layout() first. When it returns false, screenPoint is left untouched.
bool Driver::visibleCenter(GameObject& object, Vec2& screenPoint) {
    UiNode node;
    if (!UiTree::nodeOf(object, node) || node.clippedOut()) {
        return false;
    }
    Rect shown = intersection(node.bounds, node.clip);
    // The rectangle's own centre when it is visible, else the centre of its visible part.
    Vec2 center = node.toCanvas.apply(node.rect.center());
    // A row half scrolled out of its list may have its own centre under the mask, where a touch
    // would miss it, so the middle of the part still showing is used.
    if (!shown.contains(center)) {
        center = shown.center();
    }
    // Bounds are in canvas units while Input takes screen positions: with a scale factor of 2,
    // (100, 50) becomes (200, 100).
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
    // The click handlers are compared rather than the objects, so a hit on a caption can count as
    // a hit on its button. A target for which no click handler is found fails here as well,
    // whatever was hit.
    if (wanted == nullptr || handler != wanted) {
        return DriverResult::failure(what + ": covered by " + hit->path());
    }
    return DriverResult::success("");
}

DriverResult Driver::pressAndRelease(Vec2 p) {
    Input::fingerDown(kTapFinger, p);
    // Press and release each get a frame, so the app handles the press before the finger lifts.
    m_host.frame();
    Input::fingerUp(kTapFinger, p);
    m_host.frame();
    return DriverResult::success("");
}

// Checks everything that would keep a real tap from arriving before sending one, so a failed check
// leaves the app without any input. The order decides the message: an object out of sight is
// reported as not visible even if it is also disabled.
DriverResult Driver::tapObject(GameObject& target, const std::string& what) {
    m_host.layout();
    Vec2 p;
    if (!visibleCenter(target, p)) {
        return DriverResult::failure(what + ": not visible");
    }
    // An object without a selectable passes this test; checkHit then decides whether it takes
    // clicks.
    if (auto* s = target.getComponent<Selectable>(); s != nullptr && !s->isInteractable()) {
        return DriverResult::failure(what + ": not interactable");
    }
    if (DriverResult r = checkHit(target, p, what); !r.ok) {
        return r;
    }
    return pressAndRelease(p);
}

std::vector<std::string> Driver::texts(bool withHidden) {
    m_host.layout();
    std::vector<std::string> out;
    UiTree::walk(m_host.scene(), [&](const UiNode& node) {
        const bool hidden = !visibleNode(node);
        // Masked text is listed only on request and only when it belongs to scrollable content.
        // Other clipped nodes are left out in both cases.
        if (hidden && !(withHidden && inScrollContent(*node.object))) {
            return;
        }
        for (Label* l : node.object->getComponents<Label>()) {
            if (l->visible) {
                out.push_back((hidden ? kHiddenMarker : "") + escapeBreaks(l->text()));
            }
        }
    });
    return out;
}

// Works in two passes: the walk builds one flat entry for each node, then the entries are nested
// into each other by parent. Nodes that do not carry a label, image or selectable simply lack
// those keys.
std::string Driver::dumpJson() {
    m_host.layout();
    using Json = nlohmann::ordered_json;
    Json roots = Json::array();
    std::vector<GameObject*> order;
    std::map<GameObject*, Json> built;
    UiTree::walk(m_host.scene(), [&](const UiNode& node) {
        // A clipped node that has children is kept and marked as not visible, because its
        // descendants need an entry to hang under. Clipped leaves are dropped.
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
        // A node whose parent has no entry of its own becomes a root of the output.
        auto up = parent != nullptr ? built.find(parent) : built.end();
        if (up != built.end()) {
            Json& children = up->second["children"];
            if (children.is_null()) {
                children = Json::array();
            }
            // Moving the entry is right only because its own children were attached before it.
            // Siblings A and B arrive as B, then A, and inserting at the front restores A, B.
            children.insert(children.begin(), std::move(self->second));
        } else {
            roots.insert(roots.begin(), std::move(self->second));
        }
    }
    return roots.dump(1);
}

// A line that does not parse returns before the fault check, so faults recorded by then are
// reported by the next command that does parse.
DriverResult Driver::run(std::string_view line) {
    auto parsed = parseDriverCommand(line);
    if (!parsed) {
        return DriverResult::failure(parsed.error());
    }
    DriverResult result = execute(parsed.value());
    // A start hook or a routine that an exception ended during the command leaves the app half
    // started or its work undone: the command fails, whatever it saw.
    const auto& faults = m_host.scene().faults();
    if (m_faultsSeen < faults.size()) {
        const Scene::Fault& fault = faults[m_faultsSeen];
        // All new faults are marked as seen though only the first is reported, so later ones are
        // not blamed on the next command. With 2 seen and 4 recorded, faults[2] is reported and
        // the count moves to 4.
        m_faultsSeen = faults.size();
        return DriverResult::failure((fault.kind == Scene::Fault::Start
                                          ? "the app did not start cleanly: "
                                          : "a routine failed: ") +
                                     fault.message);
    }
    return result;
}

// Looks the kind up in a static table, so the returned pointer stays valid after the call. A new
// kind of command needs a row here; without one it gives null, and execute answers "unknown
// command".
const Driver::Handler* Driver::handlerOf(DriverCommand::Kind kind) {
    using K = DriverCommand::Kind;
    static constexpr std::pair<K, Handler> kHandlers[] = {
        {K::None, &Driver::doNothing},
        {K::Frames, &Driver::doFrames},
        {K::Settle, &Driver::doSettle},
        {K::Tap, &Driver::doTap},
        {K::TapPath, &Driver::onTarget<&Driver::doTapPath>},
        {K::Slide, &Driver::onTarget<&Driver::doSlide>},
        {K::Type, &Driver::onTarget<&Driver::doType>},
        {K::Choose, &Driver::onTarget<&Driver::doChoose>},
        {K::Drag, &Driver::onTarget<&Driver::doDrag>},
        {K::Wheel, &Driver::onTarget<&Driver::doWheel>},
        {K::Pinch, &Driver::onTarget<&Driver::doPinch>},
        {K::Texts, &Driver::doTexts},
        {K::ExpectText, &Driver::doExpectText},
        {K::ExpectNoText, &Driver::doExpectText},
        {K::Dump, &Driver::doDump},
        {K::Screenshot, &Driver::doScreenshot},
        {K::Audit, &Driver::doAudit},
    };
    for (const auto& [k, handler] : kHandlers) {
        if (k == kind) {
            return &handler;
        }
    }
    return nullptr;
}

DriverResult Driver::execute(const DriverCommand& c) {
    const Handler* handler = handlerOf(c.kind);
    if (handler == nullptr) {
        return DriverResult::failure("unknown command");
    }
    return (this->**handler)(c);
}

// Adapts a handler that wants a target to the plain signature of the table, one instantiation for
// each such handler. The path is resolved here, so these handlers always get an existing object,
// along with the command's name and path as the start of their messages.
template <Driver::TargetHandler handler>
DriverResult Driver::onTarget(const DriverCommand& c) {
    GameObject* o = find(c.text);
    if (o == nullptr) {
        return DriverResult::failure("no object at " + quoted(c.text));
    }
    return (this->*handler)(c, *o, std::string(DriverCommand::name(c.kind)) + " " + quoted(c.text));
}

DriverResult Driver::doNothing(const DriverCommand&) {
    return DriverResult::success("");
}

DriverResult Driver::doFrames(const DriverCommand& c) {
    frames(static_cast<int>(c.number));
    return DriverResult::success("ok frames " + formatNumber(c.number));
}

DriverResult Driver::doSettle(const DriverCommand& c) {
    // Rounded up and at least 1, so that even "settle" with zero seconds runs a frame before
    // judging.
    int limit = std::max(1, static_cast<int>(std::ceil(c.number * kFramesPerSecond)));
    Runtime& rt = m_host.runtime();
    // Fixed-step frames can run far faster than the network answers (a frame that draws nothing
    // new costs next to nothing): requests and sprite loads also get the time in real seconds.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(c.number));
    for (int i = 1;; ++i) {
        // The frame comes before the test, so that work begun by the previous command gets a
        // chance to show up.
        m_host.frame();
        // At rest: nothing waits on a routine or a transfer, and nothing on screen still moves
        // by itself (a pager gliding to its page, a released list coasting, a zoom easing).
        const bool moving = rt.scene().anyInMotion();
        if (rt.idle() && !moving) {
            // The count depends on how fast the network answered: logged, not printed, so
            // that a script's output is the same from run to run.
            ZV_LOG_DEBUG("settled after " + std::to_string(i) + " frames");
            return DriverResult::success("ok settle");
        }
        // Past the frame limit, only a request or sprite load still under way buys more time, up
        // to the real deadline. If 5 seconds are asked for and their frames run through in 0.2
        // real seconds, an open request may still take the other 4.8, whereas a routine that
        // merely keeps running ends the wait now.
        if (i >= limit) {
            const bool waitingOnTransfers = rt.anyRequestInFlight() || rt.anyAssetLoadPending();
            if (!waitingOnTransfers || std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            // Gives the processor up for a moment, as the extra frames are only there to wait for
            // a transfer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return DriverResult::failure("settle: still busy after " + formatNumber(c.number) + " s (" +
                                 std::to_string(rt.scene().routineCount()) + " routines, " +
                                 std::to_string(rt.http().inFlight()) + " requests, " +
                                 std::to_string(rt.assets().pending()) + " sprite loads" +
                                 (rt.scene().anyInMotion() ? ", something still moving" : "") +
                                 ")");
}

DriverResult Driver::doTap(const DriverCommand& c) {
    m_host.layout();
    // Controls in tree order, each once: by its accessible name, or by a visible label that
    // belongs to it (its caption, or any text inside a tappable box).
    std::vector<Selectable*> matches;
    auto add = [&](Selectable* control) {
        // A button whose accessible name and caption both match would be found twice and make the
        // tap look ambiguous, so repeats are dropped. Disabled controls are not counted either,
        // and so do not shift the numbering.
        if (control != nullptr && control->isInteractable() &&
            std::find(matches.begin(), matches.end(), control) == matches.end()) {
            matches.push_back(control);
        }
    };
    UiTree::walk(m_host.scene(), [&](const UiNode& node) {
        if (!visibleNode(node)) {
            return;
        }
        if (Selectable* own = tappableOf(*node.object);
            own != nullptr && !own->accessibleName.empty() && own->accessibleName == c.text) {
            add(own);
        }
        for (Label* l : node.object->getComponents<Label>()) {
            // The whole text has to match, with its line breaks escaped, since a command is a
            // single line and cannot hold a real break.
            if (l->visible && escapeBreaks(l->plainText()) == c.text) {
                add(controlOf(*node.object));
            }
        }
    });
    std::string what = "tap " + quoted(c.text);
    if (matches.empty()) {
        return DriverResult::failure(what + ": no visible, enabled control reads that");
    }
    // An index of 0 means that none was given. That is enough for a single match, but with several
    // the command fails rather than picking one.
    if (c.index == 0 && matches.size() > 1) {
        return DriverResult::failure(what + ": " + std::to_string(matches.size()) +
                                     " controls read that; add #N");
    }
    if (c.index > static_cast<int>(matches.size())) {
        return DriverResult::failure(what + ": only " + std::to_string(matches.size()) +
                                     " controls read that");
    }
    // The index counts from 1, so #2 takes matches[1]; the checks above keep it within the list.
    Selectable* control = matches[static_cast<std::size_t>(c.index == 0 ? 0 : c.index - 1)];
    if (c.index > 0) {
        what += " #" + std::to_string(c.index);
    }
    DriverResult r = tapObject(control->gameObject(), what);
    return r.ok ? DriverResult::success("ok " + what) : r;
}

DriverResult Driver::doTapPath(const DriverCommand&, GameObject& o, const std::string& what) {
    DriverResult r = tapObject(o, what);
    return r.ok ? DriverResult::success("ok " + what) : r;
}

DriverResult Driver::doSlide(const DriverCommand& c, GameObject& o, const std::string& what) {
    auto* slider = o.getComponent<Slider>();
    if (slider == nullptr) {
        return DriverResult::failure(what + ": not a slider");
    }
    if (!slider->isInteractable()) {
        return DriverResult::failure(what + ": not interactable");
    }
    m_host.layout();
    Vec2 center;
    if (!visibleCenter(o, center)) {
        return DriverResult::failure(what + ": not visible");
    }
    auto value = static_cast<float>(c.number);
    // The finger goes straight to the place that stands for the value, not to the slider's centre.
    // The visible centre found above only proves that the slider is on screen.
    Vec2 p = slider->screenPointForValue(value);
    GameObject* hit = Raycaster::raycast(m_host.scene(), p);
    // A hit on a child, such as a part the slider is made of, counts as the slider.
    if (hit == nullptr || (hit != &o && !hit->isChildOf(o))) {
        return DriverResult::failure(what + ": covered by " +
                                     (hit != nullptr ? hit->path() : std::string("nothing")));
    }
    Input::fingerDown(kTapFinger, p);
    m_host.frame();
    // The pointer lands on the value up to the float error of screen positions; a slider
    // of fractions is then put exactly on the asked value before the finger lifts.
    float range = std::fabs(slider->maxValue() - slider->minValue());
    // The correction covers a miss of at most 0.2% of the range: on a slider from 0 to 1, a
    // landing at 0.499 is set to the asked 0.5, while 0.49 is left as it is. A larger miss shows
    // in the value printed at the end.
    if (!slider->wholeNumbers() && std::fabs(slider->value() - value) <= range * 0.002f) {
        slider->setValue(value);
    }
    Input::fingerUp(kTapFinger, p);
    m_host.frame();
    return DriverResult::success("ok " + what + " " + formatNumber(slider->value()));
}

DriverResult Driver::doType(const DriverCommand& c, GameObject& o, const std::string& what) {
    auto* field = o.getComponent<InputField>();
    if (field == nullptr) {
        return DriverResult::failure(what + ": not a text input");
    }
    // The tap is what gives the field the keyboard, so a covered, hidden or disabled field fails
    // here just as it would for a user.
    if (DriverResult r = tapObject(o, what); !r.ok) {
        return r;
    }
    if (!field->isFocused()) {
        return DriverResult::failure(what + ": the input did not take the keyboard");
    }
    // Typing replaces the text, as when the whole text is selected on focus.
    std::size_t chars = 0;
    for (unsigned char ch : field->text()) {
        // Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx.
        // "né" is the three bytes 6E C3 A9 and counts as 2, so two Backspaces are sent rather than
        // three.
        if ((ch & 0xC0) != 0x80) {
            ++chars;
        }
    }
    for (std::size_t i = 0; i < chars; ++i) {
        Input::key(TextInput::Kind::Backspace);
    }
    Input::text(c.text2);
    m_host.frame();
    // Submit gets a frame of its own, after the one in which the typed text is handled.
    Input::key(TextInput::Kind::Submit);
    m_host.frame();
    // Reports what the field holds after submitting, which need not be the text that was typed.
    return DriverResult::success("ok " + what + " " + quoted(field->text()));
}

DriverResult Driver::doChoose(const DriverCommand& c, GameObject& o, const std::string& what) {
    auto* dropdown = o.getComponent<Dropdown>();
    if (dropdown == nullptr) {
        return DriverResult::failure(what + ": not a drop-down");
    }
    // Looked up before anything is tapped, so an unknown option leaves the list closed. If two
    // options read the same, the first is chosen.
    auto it = std::find(dropdown->options.begin(), dropdown->options.end(), c.text2);
    if (it == dropdown->options.end()) {
        return DriverResult::failure(what + ": no option " + quoted(c.text2));
    }
    auto index = static_cast<std::size_t>(it - dropdown->options.begin());
    if (DriverResult r = tapObject(o, what); !r.ok) {
        return r;
    }
    GameObject* list = dropdown->listObject();
    // The list's entries are found by a name made of the 0-based index and the text, such as "Item
    // 2: Red" for the third option.
    GameObject* item = list != nullptr
                           ? list->findChild("Item " + std::to_string(index) + ": " + c.text2)
                           : nullptr;
    if (item == nullptr) {
        return DriverResult::failure(what + ": the list did not open");
    }
    if (DriverResult r = tapObject(*item, what); !r.ok) {
        // Closes the list again, so that a failed choice does not leave it open for the next
        // command.
        dropdown->hide();
        return r;
    }
    return DriverResult::success("ok " + what + " " + quoted(c.text2));
}

DriverResult Driver::doDrag(const DriverCommand& c, GameObject& o, const std::string& what) {
    m_host.layout();
    Vec2 start;
    if (!visibleCenter(o, start)) {
        return DriverResult::failure(what + ": not visible");
    }
    GameObject* hit = Raycaster::raycast(m_host.scene(), start);
    // The touch may land on the object, on something inside it, or on an object whose drags are
    // handled by it.
    bool reaches = hit != nullptr && (hit == &o || hit->isChildOf(o) ||
                                      EventSystem::handlerObject<DragHandler>(hit) == &o);
    if (!reaches) {
        return DriverResult::failure(what + ": covered by " +
                                     (hit != nullptr ? hit->path() : std::string("nothing")));
    }
    Canvas* canvas = Canvas::rootCanvas(o);
    float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    // The distances are given in canvas units and scaled to the screen, so one script drags
    // equally far in the layout at any resolution. With no canvas found, the scale is 1.
    Vec2 delta{static_cast<float>(c.number) * scale, static_cast<float>(c.number2) * scale};
    // At least one move is made, so a duration of 0 jumps to the end in a single step.
    int steps = std::max(1, static_cast<int>(std::lround(c.number3 * kFramesPerSecond)));
    Input::fingerDown(kTapFinger, start);
    m_host.frame();
    for (int i = 1; i <= steps; ++i) {
        // t ends at exactly 1, so the finger has already arrived when it lifts and the release
        // adds no movement. A drag of 100 in 4 steps moves to 25, 50, 75 and 100.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Input::fingerMove(kTapFinger, start + delta * t);
        m_host.frame();
    }
    Input::fingerUp(kTapFinger, start + delta);
    m_host.frame();
    return DriverResult::success("ok " + what);
}

DriverResult Driver::doPinch(const DriverCommand& c, GameObject& o, const std::string& what) {
    m_host.layout();
    Vec2 centre;
    if (!visibleCenter(o, centre)) {
        return DriverResult::failure(what + ": not visible");
    }
    // Two fingers on either side of the centre, moving apart (or together) by FACTOR.
    Canvas* canvas = Canvas::rootCanvas(o);
    float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    const float start = kPinchHalfSpan * scale;
    // The factor applies to the distance of each finger from the centre, and so to the gap between
    // them. At scale 1 a factor of 2 moves each from 100 to 200, widening the gap from 200 to 400;
    // a factor below 1 brings them together.
    const float end = start * static_cast<float>(c.number);
    int steps = std::max(1, static_cast<int>(std::lround(c.number3 * kFramesPerSecond)));
    Input::fingerDown(kTapFinger, centre - Vec2{start, 0.0f});
    Input::fingerDown(kTapFinger + 1, centre + Vec2{start, 0.0f});
    // Both fingers go down before this frame, so the gesture starts with two touches rather than
    // as a drag by one.
    m_host.frame();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float half = start + (end - start) * t;
        Input::fingerMove(kTapFinger, centre - Vec2{half, 0.0f});
        Input::fingerMove(kTapFinger + 1, centre + Vec2{half, 0.0f});
        m_host.frame();
    }
    Input::fingerUp(kTapFinger, centre - Vec2{end, 0.0f});
    Input::fingerUp(kTapFinger + 1, centre + Vec2{end, 0.0f});
    m_host.frame();
    return DriverResult::success("ok " + what + " " + formatNumber(c.number));
}

DriverResult Driver::doWheel(const DriverCommand& c, GameObject& o, const std::string& what) {
    m_host.layout();
    Vec2 p;
    if (!visibleCenter(o, p)) {
        return DriverResult::failure(what + ": not visible");
    }
    // The pointer is put over the target before the wheel turns, and a single frame handles both.
    // The amount is passed on as it stands, without the canvas scale.
    Input::mouseMove(p);
    Input::wheel(p, {0.0f, static_cast<float>(c.number)});
    m_host.frame();
    return DriverResult::success("ok " + what + " " + formatNumber(c.number));
}

DriverResult Driver::doTexts(const DriverCommand& c) {
    std::string out;
    // Breaks inside a label were escaped by texts(), so a line of the output does not run over
    // into the next label's.
    for (const std::string& t : texts(c.all)) {
        if (!out.empty()) {
            out.push_back('\n');
        }
        out += t;
    }
    return DriverResult::success(out);
}

// Serves both the expecting and the forbidding command, which differ only in whether a match is
// wanted.
DriverResult Driver::doExpectText(const DriverCommand& c) {
    bool found = false;
    m_host.layout();
    UiTree::walk(m_host.scene(), [&](const UiNode& node) {
        if (found || !visibleNode(node)) {
            return;
        }
        for (Label* l : node.object->getComponents<Label>()) {
            // Part of a label is enough here, unlike in doTap: "Score" is found in "Score: 10".
            if (l->visible && escapeBreaks(l->plainText()).find(c.text) != std::string::npos) {
                found = true;
            }
        }
    });
    bool want = c.kind == DriverCommand::Kind::ExpectText;
    std::string what = std::string(DriverCommand::name(c.kind)) + " " + quoted(c.text);
    if (found != want) {
        return DriverResult::failure(
            what + (want ? ": no visible label shows it" : ": a visible label shows it"));
    }
    return DriverResult::success("ok " + what);
}

DriverResult Driver::doDump(const DriverCommand& c) {
    std::string json = dumpJson();
    // Without a file name the JSON itself becomes the command's output; otherwise it goes to the
    // file and only a confirmation is returned.
    if (c.text.empty()) {
        return DriverResult::success(json);
    }
    if (Status written = Storage::replaceFile(c.text, json + "\n"); !written) {
        return DriverResult::failure("dump: " + written.error());
    }
    return DriverResult::success("ok dump " + quoted(c.text));
}

DriverResult Driver::doScreenshot(const DriverCommand& c) {
    Status st = m_host.screenshot(c.text);
    if (!st) {
        return DriverResult::failure("screenshot: " + st.error());
    }
    return DriverResult::success("ok screenshot " + quoted(c.text));
}

DriverResult Driver::doAudit(const DriverCommand& c) {
    const std::vector<std::string> problems = UiAudit::run(m_host);
    if (problems.empty()) {
        return DriverResult::success("ok audit");
    }
    std::string lines;
    for (const std::string& p : problems) {
        // Each problem brings its own leading break, so the failure can append the lines straight
        // to the count. The report puts them first and drops the leading break with substr(1),
        // ending with a line such as "audit: 2 problems".
        lines += "\n" + p;
    }
    const std::string count = "audit: " + std::to_string(problems.size()) +
                              (problems.size() == 1 ? " problem" : " problems");
    // The report lists the problems and passes; the check fails with the same lines.
    return c.report ? DriverResult::success(lines.substr(1) + "\n" + count)
                    : DriverResult::failure(count + lines);
}

// Stops at the first command that fails and returns 1, leaving the rest of the script unread; 0
// means that every line passed.
int Driver::runScript(std::istream& in, std::ostream& out) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Every line read is counted, including those that do nothing, so the number in an error
        // matches the script as seen in an editor.
        ++number;
        DriverResult r = run(line);
        if (!r.ok) {
            out << "error: line " << number << ": " << r.message << "\n";
            out.flush();
            return 1;
        }
        // Commands that succeed with an empty message print nothing, so they leave no blank lines
        // in the output.
        if (!r.message.empty()) {
            out << r.message << "\n";
        }
    }
    out.flush();
    return 0;
}

} // namespace zv
