#pragma once

#include "engine/driver/DriverCommand.h"
#include "engine/scene/Vec2.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class GameObject;
class Host;

// The outcome of one automation command: whether it passed, and what it prints (one or more
// lines, no trailing line break).
struct DriverResult {
    bool ok = true;
    std::string message;

    static DriverResult success(std::string message) { return {true, std::move(message)}; }
    static DriverResult failure(std::string message) { return {false, std::move(message)}; }
};

// Drives a running interface the way a player would, for scripts and tests:
//
//   zv::Driver driver(host);
//   auto r = driver.run("tap \"OK\"");          // r.ok, r.message
//   driver.run("expect-text \"Saved\"");
//
// Taps, slides, typing, choices, drags and the wheel go through the input and hit-testing
// (press and release of a finger at the target's visible centre, moves in between), so a
// covered, hidden or disabled control cannot be used. Texts are compared with rich-text tags
// removed and line breaks written as the two characters \n. Output is deterministic: frames are
// fixed-step, and dumps list objects in tree order with rounded numbers.
class Driver {
public:
    explicit Driver(Host& host);

    DriverResult run(std::string_view line);
    DriverResult execute(const DriverCommand& command);
    // Runs every line; prints each result to `out`, stops at the first failure. Returns the exit
    // status (0: every command passed).
    int runScript(std::istream& in, std::ostream& out);

    // Every visible label's raw text in tree order (line breaks as \n); with `withHidden` also
    // the labels in a scroll view's content that its mask hides, each after "[hidden] ".
    std::vector<std::string> texts(bool withHidden = false);
    // The visible tree as JSON (see the dump command).
    std::string dumpJson();
    // The object at a path of names from below the scene root joined by '/', or nullptr. A
    // step "Name[N]" picks the N-th child (1-based) named "Name" or, as rows built from one
    // template are, "Name (k)": "List/Row[3]/Delete".
    GameObject* find(std::string_view path);

    // Frames a settle may take at most per second of its bound.
    static constexpr int kFramesPerSecond = 60;

private:
    // One command each; execute() looks the handler up by the command's kind.
    using Handler = DriverResult (Driver::*)(const DriverCommand&);
    static const Handler* handlerOf(DriverCommand::Kind kind);
    DriverResult doNothing(const DriverCommand& c);
    DriverResult doFrames(const DriverCommand& c);
    DriverResult doSettle(const DriverCommand& c);
    DriverResult doTap(const DriverCommand& c);
    // The commands on the object at the command's PATH: each gets the object and the command as
    // its messages name it ("slide \"PATH\""), from `onTarget`, which answers "no object at"
    // when there is none.
    using TargetHandler = DriverResult (Driver::*)(const DriverCommand&, GameObject&,
                                                   const std::string& what);
    template <TargetHandler handler>
    DriverResult onTarget(const DriverCommand& c);
    DriverResult doTapPath(const DriverCommand& c, GameObject& o, const std::string& what);
    DriverResult doSlide(const DriverCommand& c, GameObject& o, const std::string& what);
    DriverResult doType(const DriverCommand& c, GameObject& o, const std::string& what);
    DriverResult doChoose(const DriverCommand& c, GameObject& o, const std::string& what);
    DriverResult doDrag(const DriverCommand& c, GameObject& o, const std::string& what);
    DriverResult doWheel(const DriverCommand& c, GameObject& o, const std::string& what);
    DriverResult doPinch(const DriverCommand& c, GameObject& o, const std::string& what);
    DriverResult doTexts(const DriverCommand& c);
    DriverResult doExpectText(const DriverCommand& c); // expect-text and expect-no-text
    DriverResult doDump(const DriverCommand& c);
    DriverResult doScreenshot(const DriverCommand& c);
    DriverResult doAudit(const DriverCommand& c);

    DriverResult tapObject(GameObject& target, const std::string& what);
    DriverResult pressAndRelease(Vec2 screenPoint);
    // The visible centre of an object on screen; false when nothing of it is visible.
    bool visibleCenter(GameObject& object, Vec2& screenPoint);
    DriverResult checkHit(GameObject& target, Vec2 screenPoint, const std::string& what);
    void frames(int count);

    Host& m_host;
    // Faults of the scene (Scene::faults) already reported by a command.
    std::size_t m_faultsSeen = 0;
};

} // namespace zv
