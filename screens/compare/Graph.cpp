/*
 * Plots the weapons' damage stat over range, with one vertical scale shared by all lines. Both
 * entry points go through draw, which gathers the points, derives maxY from them, fills the
 * legend, sets up the axes and only then adds the weapon lines. Guide lines and weapon lines share
 * graphContainer, while tick labels live under the two axis objects and can outlast a redraw. The
 * last weapons drawn are kept so that a size change can repeat the drawing.
 */
#include "screens/compare/Graph.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "screens/compare/GraphLine.h"
#include "screens/compare/Legend.h"
#include "stats/GraphPoints.h"
#include "stats/ZVFormat.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

zv::Rect Graph::containerRect() const {
    const zv::GameObject* container = graphContainer.get();
    return container != nullptr ? zv::localRect(*container) : zv::Rect{};
}

// Scales each axis on its own: with maxX 100 and a container 400 wide, x 25 lands at 100. Both
// maxima must be nonzero.
zv::Vec2 Graph::graphPointToPixelPoint(zv::Vec2 point) const {
    const zv::Rect r = containerRect();
    return {point.x / maxX * r.width, point.y / maxY * r.height};
}

void Graph::start() {
    SetupAxis();
}

void Graph::onRectSizeChanged() {
    if (m_hasDrawn) {
        // A copy, because draw assigns m_drawn from the span it is given; a span over m_drawn
        // itself would be read while it is overwritten.
        const std::vector<LoadedWeapon> weapons = m_drawn;
        draw(weapons, m_drawnFor, m_velocityDrawn);
    } else {
        // SetupAxis adds guide lines without removing old ones, so the container is emptied first.
        if (zv::GameObject* container = graphContainer.get()) {
            destroyAll(*container);
        }
        SetupAxis();
    }
}

void Graph::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        zv::destroy(child);
    }
}

GraphLine* Graph::AddGraphLine() {
    zv::GameObject* container = graphContainer.get();
    if (container == nullptr || !graphLineTemplate) {
        return nullptr;
    }
    auto* line = graphLineTemplate.instantiate<GraphLine>(*container);
    if (line != nullptr) {
        // The line takes the scale and rectangle as they are now, so maxY and the layout must be
        // settled before it is added.
        line->Initialize(maxX, maxY, containerRect());
    }
    return line;
}

zv::Label* Graph::AddAxisLabel(const std::string& labelText, zv::GameObject& axis,
                               const zv::Template& labelTemplate, zv::Vec2 point) {
    zv::GameObject& made = labelTemplate.instantiate(axis);
    made.rect.anchoredPosition = point;
    auto* label = made.getComponentInChildren<zv::Label>(true);
    if (label != nullptr) {
        label->setText(labelText);
        label->forceMeshUpdate();
    }
    return label;
}

void Graph::SetupAxis() {
    zv::GameObject* x = xAxis.get();
    zv::GameObject* y = yAxis.get();
    if (x == nullptr || y == nullptr) {
        return;
    }
    // The ticks below are measured in the container's rectangle, so the layout has to be up to
    // date first.
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(gameObject());
    std::vector<AxisTick> xTicks;
    std::vector<float> xValues;
    // Counting from 1 leaves the origin without a tick: maxX 100 in 10 steps gives 10, 20 and so
    // on to 100.
    for (int i = 1; i <= xSteps; ++i) {
        const float value = (maxX / static_cast<float>(xSteps)) * static_cast<float>(i);
        xTicks.push_back(
            {ZVFormat::FormatFloat("{0}", value), {graphPointToPixelPoint({value, 0}).x, 0}});
        xValues.push_back(value);
    }
    std::vector<AxisTick> yTicks;
    std::vector<float> yValues;
    for (int i = 1; i <= ySteps; ++i) {
        const float value = (maxY / static_cast<float>(ySteps)) * static_cast<float>(i);
        yTicks.push_back(
            {ZVFormat::FormatFloat(3, value, ""), {0, graphPointToPixelPoint({0, value}).y}});
        yValues.push_back(value);
    }
    // The labels of the last setup, unless a tick moved or reads otherwise (their text, place and
    // common size would come out the same: measuring and drawing them again is for nothing).
    const bool same = xTicks == m_xTicks && yTicks == m_yTicks &&
                      x->childCount() == xTicks.size() && y->childCount() == yTicks.size();
    if (!same) {
        destroyAll(*x);
        destroyAll(*y);
        m_xTicks.clear();
        m_yTicks.clear();
        std::vector<zv::Label*> labels;
        // An upper bound for the common size: labels at 18, 14 and 16 all end at 14, and none ends
        // above 50.
        float smallest = 50.0f;
        auto add = [&](const AxisTick& tick, zv::GameObject& axis,
                       const zv::Template& labelTemplate) {
            if (zv::Label* l = AddAxisLabel(tick.text, axis, labelTemplate, tick.at)) {
                labels.push_back(l);
                smallest = std::min(smallest, l->fontSize());
            }
        };
        for (const AxisTick& tick : xTicks) {
            add(tick, *x, xLabelTemplate);
        }
        for (const AxisTick& tick : yTicks) {
            add(tick, *y, yLabelTemplate);
        }
        // Every tick label at one size.
        for (zv::Label* l : labels) {
            l->fontSizeMin = smallest;
            l->fontSizeMax = smallest;
        }
        // Remembered only once the labels exist, for the next call to compare with. The moved
        // lists are not read again; the guide lines use the value lists.
        m_xTicks = std::move(xTicks);
        m_yTicks = std::move(yTicks);
    }
    // Guide lines are added on every call, even when the labels were kept, because callers empty
    // the container beforehand.
    for (float value : xValues) {
        if (GraphLine* line = AddGraphLine()) {
            line->DrawLine({{value, 0}, {value, maxY}}, guideColor, 1);
        }
    }
    for (float value : yValues) {
        if (GraphLine* line = AddGraphLine()) {
            line->DrawLine({{0, value}, {maxX, value}}, guideColor, 1);
        }
    }
}

// The caller passes the same largest for every weapon of a drawing, so the axis can be scaled to
// all of them together.
std::vector<zv::Vec2> Graph::PointsOf(LoadedWeapon& weapon, bool velocity, float& largest) const {
    (void)weapon.GetCalculatedDamageStats();
    std::vector<zv::Vec2> points;
    for (const GraphPoint& point :
         GraphPoints::Of(weapon, TTKType, BodyOption, maxX, velocity, largest)) {
        points.push_back({point.range, point.value});
    }
    return points;
}

void Graph::draw(std::span<const LoadedWeapon> loadedWeapons, IWeaponSelect* weaponSelect,
                 bool velocity) {
    if (zv::GameObject* container = graphContainer.get()) {
        destroyAll(*container);
    }
    m_drawn.assign(loadedWeapons.begin(), loadedWeapons.end());
    // Kept as a plain pointer and handed to the legend again on a size change, so it must still be
    // valid then.
    m_drawnFor = weaponSelect;
    m_velocityDrawn = velocity;
    m_hasDrawn = true;
    std::vector<std::vector<zv::Vec2>> lines;
    float largest = 0.0f;
    for (const LoadedWeapon& entry : loadedWeapons) {
        // PointsOf evaluates the stats on the weapon it is given, so it works on a copy and the
        // caller's entry stays untouched.
        LoadedWeapon weapon = entry;
        lines.push_back(PointsOf(weapon, velocity, largest));
    }
    // Leaves headroom above the highest point: 0.9 gives an axis to 1.0, with ticks 0.2 apart at 5
    // steps. With no weapons maxY is 0.1, so the scaling never divides by zero.
    maxY = largest + 0.1f;
    // The legend first: its rows take room from the plot, which the points are measured in.
    if (legend) {
        legend->Initialize(loadedWeapons, lineColors, weaponSelect);
    }
    SetupAxis();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (GraphLine* line = AddGraphLine()) {
            line->DrawLine(lines[n], n < lineColors.size() ? lineColors[n] : zv::Color::white(), 4);
        }
    }
}

void Graph::Initialize(std::span<const LoadedWeapon> loadedWeapons, IWeaponSelect* weaponSelect) {
    draw(loadedWeapons, weaponSelect, TTKType == "VelocityTTK");
}

// Asks for velocity points whatever TTKType says, whereas Initialize does so only for
// "VelocityTTK".
void Graph::InitializeVelocity(std::span<const LoadedWeapon> loadedWeapons,
                               IWeaponSelect* weaponSelect) {
    draw(loadedWeapons, weaponSelect, true);
}

} // namespace zorvik
