#pragma once

#include <cstdint>

namespace zv {

class GameObject;
class Scene;

// The layout pass. For a subtree: layout inputs bottom-up and widths top-down, then inputs
// bottom-up and heights top-down (see LayoutInput and LayoutController). The UI system runs it
// for each canvas once per frame, only when something it depends on changed (rectangles,
// activity, children, layout settings, label texts). Code that reads a rectangle right after
// changing the layout forces it:
//
//   grid.addCell(...);
//   zv::LayoutRebuilder::forceRebuildLayoutImmediate(container);
//   float h = zv::rectSize(container).y;
class LayoutRebuilder {
public:
    static void forceRebuildLayoutImmediate(GameObject& root);
    // Sizes every canvas to the screen and lays out those whose inputs changed. Returns the
    // number of canvases laid out.
    static int layoutScene(Scene& scene);
    // Lays out every canvas now, changed or not.
    static void forceLayoutScene(Scene& scene);
    // Tells the RectSizeListener components below `root` whose rectangle changed size since
    // they last looked, and then every one of them that a pass is over (the layout pass of each
    // canvas does it).
    static void notifySizeListeners(GameObject& root);
    // The fingerprint of everything the layout of `root`'s subtree depends on.
    static std::uint64_t layoutSignature(const GameObject& root);
};

} // namespace zv
