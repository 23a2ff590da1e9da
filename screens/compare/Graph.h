#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectSizeListener.h"
#include "stats/LoadedWeapon.h"

#include <span>
#include <string>
#include <vector>

namespace zv {
class Label;
}

namespace zorvik {

class GraphLine;
class IWeaponSelect;
class Legend;

// The line graph: one step line per weapon of a damage stat over range for one body option,
// with tick labels, guide lines and a legend. Points are in the plotting area's units.
class Graph : public zv::Component, public zv::RectSizeListener {
public:
    zv::Template graphLineTemplate;
    zv::Template xLabelTemplate;
    zv::Template yLabelTemplate;
    zv::ObjectRef graphContainer;
    zv::ObjectRef xAxis;
    zv::ObjectRef yAxis;
    zv::Ref<Legend> legend;
    std::vector<zv::Color> lineColors;
    zv::Color guideColor;
    float maxX = 100.0f;
    float maxY = 1.0f;
    int xSteps = 10;
    int ySteps = 5;
    std::string TTKType = "TTK";
    std::string BodyOption = "CHEST";
    zv::Ref<zv::Label> statAndBodyLabel;

    void start() override;
    // A new size (the app turned) draws the same weapons again in the new room.
    void onRectSizeChanged() override;
    void Initialize(std::span<const LoadedWeapon> loadedWeapons, IWeaponSelect* weaponSelect);
    void InitializeVelocity(std::span<const LoadedWeapon> loadedWeapons,
                            IWeaponSelect* weaponSelect);
    // Lays the graph out, then sets the tick labels and adds the guide lines. The labels stay
    // as they are while every tick keeps its text and place (a redraw whose axes do not change);
    // otherwise they are made again.
    void SetupAxis();
    GraphLine* AddGraphLine();
    zv::Label* AddAxisLabel(const std::string& labelText, zv::GameObject& axis,
                            const zv::Template& labelTemplate, zv::Vec2 point);
    zv::Vec2 graphPointToPixelPoint(zv::Vec2 point) const;
    void destroyAll(zv::GameObject& parent);

    // The points of one weapon's line: a step per band (the velocity stat: points every 5 m).
    std::vector<zv::Vec2> PointsOf(LoadedWeapon& weapon, bool velocity, float& largest) const;

private:
    void draw(std::span<const LoadedWeapon> loadedWeapons, IWeaponSelect* weaponSelect,
              bool velocity);
    zv::Rect containerRect() const;

    // A tick label: its text and where it sits in its axis.
    struct AxisTick {
        std::string text;
        zv::Vec2 at;
        bool operator==(const AxisTick&) const = default;
    };
    // The ticks of the labels on each axis now.
    std::vector<AxisTick> m_xTicks;
    std::vector<AxisTick> m_yTicks;

    std::vector<LoadedWeapon> m_drawn;
    IWeaponSelect* m_drawnFor = nullptr;
    bool m_velocityDrawn = false;
    bool m_hasDrawn = false;
};

} // namespace zorvik
