#include "engine/driver/UiAudit.h"

#include "engine/driver/DriverText.h"
#include "engine/driver/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace zv {

namespace {

constexpr float kTolerance = 0.5f; // canvas units of rounding a layout may leave
// The pixels of a label's text that the text covers most: those changed by at least this share
// of the largest change.
constexpr double kCoreShare = 0.75;

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.width <= outer.x + outer.width + kTolerance &&
           inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

bool hasVisibleText(const Label& label) {
    const std::string plain = label.plainText();
    return label.visible && label.color.a > 0.0f &&
           plain.find_first_not_of(" \t\r\n") != std::string::npos;
}

// Whether a tap on the control's visible centre reaches it (nothing drawn later catches it).
bool reachable(Scene& scene, const UiNode& node) {
    // Aims at the control's centre unless clipping hides it, then at the middle of what shows:
    // with 100 units cut to the first 40, the tap goes to 20 and not to 50.
    Rect shown = intersection(node.bounds, node.clip);
    Vec2 center = node.toCanvas.apply(node.rect.center());
    if (!shown.contains(center)) {
        center = shown.center();
    }
    GameObject* hit = Raycaster::raycast(scene, center * node.canvas->scaleFactor());
    // The hit object may be another one, such as a child; what counts is that the press is handled
    // by this control.
    return hit != nullptr && EventSystem::handlerObject<PointerDownHandler>(hit) == node.object;
}

std::string sizeText(const Rect& r) {
    return DriverText::number(std::round(r.width)) + "\xC3\x97" +
           DriverText::number(std::round(r.height));
}

struct Pixel {
    std::uint8_t r, g, b;
    Color color() const { return Color::rgba8(r, g, b); }
};

Pixel pixelAt(const Picture& picture, int x, int y) {
    const SDL_Surface* s = picture.surface();
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

int change(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Where the text of one colour (on one mark's ground) lies in a label's sample.
struct ColorRegion {
    Color color;
    std::optional<Color> mark;
    std::vector<SDL_Rect> rects;
};

// The pixels of one label's text before and after the label drew, and where they are.
struct TextSample {
    SDL_Rect area{};
    Picture before;
    Picture after;
    Color color;
    Rect shown;           // the visible part of the text on the canvas
    SDL_Rect own{};       // the label's draw area in the sample's pixels
    bool drawn = false;   // the label has drawn
    bool covered = false; // a panel drawn later covers most of it
    // Per colour of the text and ground of its mark, where its stretches lie in the sample
    // (none: the text has one colour and no mark).
    std::vector<ColorRegion> colorRegions;
};

// Drawn over half or more of `text` by a graphic that hides what lies below (a panel, a
// dialog's backdrop): the text is not visible.
bool covers(const UiNode& node, const Graphic& graphic, const Rect& text) {
    // Labels and graphics under half opacity hide nothing. Over a text of 100 by 20 units, an
    // overlap of 1000 square units is enough: 1000 * 2 reaches 2000.
    if (dynamic_cast<const Label*>(&graphic) != nullptr || graphic.drawColor().a < 0.5f) {
        return false;
    }
    const Rect over = intersection(intersection(node.bounds, node.clip), text);
    return over.width > 0.0f && over.height > 0.0f &&
           over.width * over.height * 2.0f >= text.width * text.height;
}

struct ContrastReading {
    bool covered = false;
    bool outside = false; // the label drew outside its rectangle
    // The highest ratio there is, white against black, so text that could not be sampled is not
    // reported as low contrast.
    double ratio = 21.0;
};

// Whether the label changed a pixel of its sample outside its draw area (its rectangle and
// the overhang of glyphs; one pixel of rounding allowed on each side).
bool drewOutside(const TextSample& sample) {
    if (!sample.drawn || !sample.before.valid() || !sample.after.valid() ||
        sample.before.width() != sample.after.width() ||
        sample.before.height() != sample.after.height()) {
        return false;
    }
    const SDL_Rect& own = sample.own;
    for (int y = 0; y < sample.after.height(); ++y) {
        for (int x = 0; x < sample.after.width(); ++x) {
            const bool in =
                x >= own.x - 1 && x <= own.x + own.w && y >= own.y - 1 && y <= own.y + own.h;
            if (!in && change(pixelAt(sample.before, x, y), pixelAt(sample.after, x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

// The contrast of the text pixels in `regions` of a sample (the whole sample when there are
// none): the median over the pixels that the text there changed most. Counts into `core` and
// `covered` those pixels and how many of them later drawing changed.
double coreRatio(const TextSample& sample, const Picture& frame, const ColorRegion* region,
                 int& core, int& covered) {
    const int w = sample.after.width();
    const int h = sample.after.height();
    std::vector<SDL_Rect> areas;
    if (region != nullptr) {
        areas = region->rects;
    }
    if (areas.empty()) {
        areas.push_back({0, 0, w, h});
    }
    const SDL_Rect whole{0, 0, w, h};
    for (SDL_Rect& a : areas) {
        SDL_Rect cut{};
        if (SDL_IntersectRect(&a, &whole, &cut) != SDL_TRUE) {
            cut = {0, 0, 0, 0};
        }
        a = cut;
    }
    // What lies behind the text: the frame before the label drew, under the mark's ground
    // when the text has one.
    auto behind = [&](int x, int y) {
        Pixel p = pixelAt(sample.before, x, y);
        if (region != nullptr && region->mark) {
            const Color& m = *region->mark;
            auto over = [&](float ground, std::uint8_t below) {
                return static_cast<std::uint8_t>(std::lround(
                    (ground * m.a + static_cast<float>(below) / 255.0f * (1.0f - m.a)) * 255.0f));
            };
            p = {over(m.r, p.r), over(m.g, p.g), over(m.b, p.b)};
        }
        return p;
    };
    auto each = [&](auto&& visit) {
        for (const SDL_Rect& a : areas) {
            for (int y = a.y; y < a.y + a.h; ++y) {
                for (int x = a.x; x < a.x + a.w; ++x) {
                    visit(x, y, behind(x, y), pixelAt(sample.after, x, y));
                }
            }
        }
    };
    int most = 0;
    each([&](int, int, const Pixel& b, const Pixel& a) { most = std::max(most, change(b, a)); });
    if (most == 0) {
        // Nothing changed: the text is drawn in the colour of what lies behind it.
        const SDL_Rect& a = areas.front();
        const Color ink = region != nullptr ? region->color : sample.color;
        return UiAudit::contrastRatio(ink, behind(a.x + a.w / 2, a.y + a.h / 2).color());
    }
    // A core pixel that later drawing changed by more than half of what the text changed is
    // covered.
    const int coverChange = std::max(1, most / 2);
    std::vector<double> ratios;
    each([&](int x, int y, const Pixel& before, const Pixel& after) {
        if (change(before, after) < kCoreShare * most) {
            return;
        }
        ratios.push_back(UiAudit::contrastRatio(after.color(), before.color()));
        const int fx = sample.area.x + x;
        const int fy = sample.area.y + y;
        if (fx < frame.width() && fy < frame.height() &&
            change(after, pixelAt(frame, fx, fy)) > coverChange) {
            ++covered;
        }
    });
    core += static_cast<int>(ratios.size());
    std::nth_element(ratios.begin(),
                     ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    return ratios[ratios.size() / 2];
}

// The text's contrast: of the whole text when it has one colour, else the lowest of its
// colours, each judged on the pixels of its own stretches (a readable run does not hide an
// unreadable one).
ContrastReading readContrast(const TextSample& sample, const Picture& frame) {
    ContrastReading reading;
    reading.covered = sample.covered;
    if (!sample.before.valid() || !sample.after.valid() ||
        sample.before.width() != sample.after.width() ||
        sample.before.height() != sample.after.height() || sample.after.width() == 0 ||
        sample.after.height() == 0) {
        return reading;
    }
    int core = 0;
    int covered = 0;
    const bool marked = std::any_of(sample.colorRegions.begin(), sample.colorRegions.end(),
                                    [](const ColorRegion& r) { return r.mark.has_value(); });
    if (sample.colorRegions.size() < 2 && !marked) {
        reading.ratio = coreRatio(sample, frame, nullptr, core, covered);
    } else {
        for (const ColorRegion& region : sample.colorRegions) {
            reading.ratio =
                std::min(reading.ratio, coreRatio(sample, frame, &region, core, covered));
        }
    }
    reading.covered = reading.covered || covered * 2 > core;
    return reading;
}

// Rounds outward so that pixels touched in part are kept: 10.2 to 19.5 becomes 10 to 20, a width
// of 10.
SDL_Rect pixelArea(const Affine2& localToPixels, const Rect& r) {
    Rect box = transformedBounds(localToPixels, r);
    int x0 = static_cast<int>(std::floor(box.x));
    int y0 = static_cast<int>(std::floor(box.y));
    int x1 = static_cast<int>(std::ceil(box.x + box.width));
    int y1 = static_cast<int>(std::ceil(box.y + box.height));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Where each colour (on each mark's ground) of a label's text lies in its sample `area`
// (pixels of the sample).
std::vector<ColorRegion> colorRegions(const Label& label, const Affine2& localToPixels,
                                      const SDL_Rect& area) {
    std::vector<ColorRegion> regions;
    for (const Label::ColorPiece& piece : label.colorPieces()) {
        SDL_Rect r = pixelArea(localToPixels, piece.rect);
        r.x -= area.x;
        r.y -= area.y;
        auto it = std::find_if(regions.begin(), regions.end(), [&](const ColorRegion& c) {
            return c.color == piece.color && c.mark == piece.mark;
        });
        if (it == regions.end()) {
            regions.push_back({piece.color, piece.mark, {}});
            it = regions.end() - 1;
        }
        it->rects.push_back(r);
    }
    return regions;
}

// Draws the frame offscreen at one pixel per canvas unit at least (sharp enough that a glyph's
// strokes cover whole pixels) and samples the text of every label in `labels`.
std::map<const Label*, ContrastReading>
renderAndRead(Scene& scene, const std::vector<const Label*>& labels, float smallestScale) {
    std::map<const Label*, ContrastReading> readings;
    if (labels.empty()) {
        return readings;
    }
    const int factor =
        std::clamp(static_cast<int>(std::ceil(1.0f / std::max(smallestScale, 0.01f))), 1, 4);
    auto renderer =
        Renderer::offscreen(Screen::windowWidth() * factor, Screen::windowHeight() * factor);
    if (!renderer) {
        return readings;
    }
    std::map<const Graphic*, TextSample> samples;
    for (const Label* label : labels) {
        samples[label];
    }
    renderer->clear(Color::black());
    CanvasRenderer::draw(
        scene, *renderer,
        [&](const UiNode& node, const Graphic& graphic, const Affine2& canvasToPixels, bool drawn) {
            auto it = samples.find(&graphic);
            if (it == samples.end()) {
                for (auto& [_, earlier] : samples) {
                    if (drawn && earlier.drawn && covers(node, graphic, earlier.shown)) {
                        earlier.covered = true;
                    }
                }
                return;
            }
            TextSample& sample = it->second;
            const Affine2 localToPixels = canvasToPixels * node.toCanvas;
            if (!drawn) {
                const auto& label = static_cast<const Label&>(graphic);
                sample.shown =
                    intersection(transformedBounds(node.toCanvas, label.textRect()), node.clip);
                const SDL_Rect whole{0, 0, renderer->width(), renderer->height()};
                const SDL_Rect area = pixelArea(localToPixels, label.textRect());
                if (SDL_IntersectRect(&area, &whole, &sample.area) != SDL_TRUE) {
                    return;
                }
                sample.color = label.drawColor();
                sample.own = pixelArea(localToPixels, label.drawArea());
                sample.own.x -= sample.area.x;
                sample.own.y -= sample.area.y;
                sample.colorRegions = colorRegions(label, localToPixels, sample.area);
                // The renderer carries out its recorded drawing at present(): draw what came so
                // far before reading it.
                renderer->present();
                sample.before = renderer->capture(sample.area);
            } else {
                renderer->present();
                sample.after = renderer->capture(sample.area);
                sample.drawn = true;
            }
        });
    renderer->present();
    const Picture frame = renderer->capture();
    for (const Label* label : labels) {
        const TextSample& sample = samples[label];
        readings[label] = readContrast(sample, frame);
        readings[label].outside = drewOutside(sample);
    }
    return readings;
}

struct NodeProblems {
    GameObject* object = nullptr;
    std::vector<std::string> lines;
};

} // namespace

// Undoes the sRGB curve of each channel and weights them by how bright the eye sees them; black
// gives 0 and white 1. Alpha is not considered.
double UiAudit::relativeLuminance(const Color& c) {
    auto linear = [](float channel) {
        const double v = std::clamp(static_cast<double>(channel), 0.0, 1.0);
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The order of the colours does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
// 21; the added 0.05 also keeps the divisor above zero.
double UiAudit::contrastRatio(const Color& a, const Color& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> UiAudit::run(Host& host) {
    host.layout();
    Scene& scene = host.scene();

    struct LabelCheck {
        std::size_t node;
        const Label* label;
        bool clipped;
        float sp;
        std::string path;
        bool judgeContrast;
    };
    std::vector<NodeProblems> nodes;
    std::vector<LabelCheck> labelChecks;
    std::vector<const Label*> sampled;
    float smallestScale = 1.0f;

    UiTree::walk(scene, [&](const UiNode& node) {
        smallestScale = std::min(smallestScale, node.canvas->scaleFactor());
        GameObject& object = *node.object;
        NodeProblems problems{&object, {}};
        const std::string path = object.path();
        const bool scrolled = inScrollContent(object);
        const Vec2 canvasSize = node.canvas->size();

        if (auto* control = object.getComponent<Selectable>();
            control != nullptr && control->isInteractable()) {
            if (!scrolled && !inside(node.bounds, Rect{0, 0, canvasSize.x, canvasSize.y})) {
                problems.lines.push_back("offscreen " + path);
            }
            const bool visible = !node.clippedOut() && reachable(scene, node);
            if (visible && (node.bounds.width < kMinTarget - kTolerance ||
                            node.bounds.height < kMinTarget - kTolerance)) {
                problems.lines.push_back("small-target " + path + " " + sizeText(node.bounds));
            }
        }
        nodes.push_back(std::move(problems));

        if (node.clippedOut()) {
            return;
        }
        for (Label* label : object.getComponents<Label>()) {
            if (!hasVisibleText(*label)) {
                continue;
            }
            const Rect local = node.rect;
            const Rect text = label->textRect();
            const bool overflows =
                text.width > local.width + kTolerance || text.height > local.height + kTolerance;
            const Rect onCanvas = transformedBounds(node.toCanvas, text);
            const bool cut = !inside(onCanvas, node.clip);
            const float reference = node.canvas->referenceResolution.x > 0.0f
                                        ? node.canvas->referenceResolution.x
                                        : 1080.0f;
            const float sp = label->smallestTextSize() * kSpAcrossReference / reference;
            // Text mostly cut away (a row scrolled half out of its view) shows too little of
            // itself to judge its contrast; it is still drawn, to see whether it is covered.
            const Rect shown = intersection(onCanvas, node.clip);
            const bool judge =
                shown.width * shown.height * 2.0f >= onCanvas.width * onCanvas.height;
            labelChecks.push_back(
                {nodes.size() - 1, label, !scrolled && (overflows || cut), sp, path, judge});
            sampled.push_back(label);
        }
    });

    const auto readings = renderAndRead(scene, sampled, smallestScale);
    for (const LabelCheck& check : labelChecks) {
        auto it = readings.find(check.label);
        if (it != readings.end() && it->second.covered) {
            continue; // drawn over by something later: not visible
        }
        std::vector<std::string>& lines = nodes[check.node].lines;
        if (check.clipped) {
            lines.push_back("clipped " + check.path);
        }
        if (it != readings.end() && it->second.outside) {
            lines.push_back("outside " + check.path);
        }
        if (check.sp < kMinTextSp - 0.005f) {
            lines.push_back("small-text " + check.path + " " +
                            DriverText::number(std::round(check.sp * 10.0f) / 10.0f));
        }
        if (check.judgeContrast && it != readings.end() && it->second.ratio < kMinContrast) {
            lines.push_back("low-contrast " + check.path + " " +
                            DriverText::number(it->second.ratio));
        }
    }

    std::vector<std::string> out;
    for (NodeProblems& n : nodes) {
        for (std::string& line : n.lines) {
            out.push_back(std::move(line));
        }
    }
    return out;
}

} // namespace zv
