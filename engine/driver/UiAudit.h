#pragma once

#include "engine/graphics/Color.h"

#include <string>
#include <vector>

namespace zv {

class Host;

// Checks what is on screen now for what gets in a player's way, one line per problem, in the
// interface's tree order:
//
//   small-target PATH W×H    a visible, enabled control smaller than kMinTarget canvas units
//                            across or down (W×H: its size)
//   offscreen PATH           an enabled control not wholly on the canvas, unless it is in a
//                            scroll view's content
//   clipped PATH             a visible label whose text does not fit its rectangle or is cut by
//                            a mask or the canvas edge, unless it is in a scroll view's content
//   outside PATH             a visible label that drew text outside its rectangle (over
//                            its neighbours)
//   small-text PATH SIZE     visible text smaller than kMinTextSp (SIZE in sp; one sp is the
//                            canvas's reference width / kSpAcrossReference canvas units), the
//                            text's size tags applied: the smallest text of a label counts
//   low-contrast PATH RATIO  visible text whose colour against what is drawn behind it is below
//                            kMinContrast:1 (WCAG 2.1 contrast ratio)
//
// The contrast is read from a rendered frame: the frame is drawn once and, around each label,
// the pixels of its text are read before and after the label draws, so the background is
// exactly what lies behind the text (pictures and gradients included) and the text colour is
// what was drawn (rich-text colours and transparency included). The ratio is the median over
// the pixels that the text covers most; a text of several colours is judged colour by colour,
// each on the pixels of its own stretches, and reports its lowest; text of which less than half
// lies inside its masks (a row scrolled half out of its view) is not judged. A label or control
// that is drawn over by something later (a dialog, an overlay) is not visible and is not checked.
class UiAudit {
public:
    static constexpr float kMinTarget = 126.0f; // 48 dp at the 1080-wide reference
    static constexpr float kMinTextSp = 12.0f;
    static constexpr float kSpAcrossReference = 411.0f;
    static constexpr double kMinContrast = 4.5;

    // The problems of the current screen (laid out first); empty when there are none.
    static std::vector<std::string> run(Host& host);

    // WCAG 2.1 relative luminance of an sRGB colour, and the contrast ratio of two colours
    // (1 to 21, the lighter one's luminance over the darker one's, each plus 0.05). Alpha is
    // ignored.
    static double relativeLuminance(const Color& color);
    static double contrastRatio(const Color& a, const Color& b);
};

} // namespace zv
