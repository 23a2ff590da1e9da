/*
 * Works out which weapon leads on each stretch of the range axis and shows every stretch as a text
 * line and a coloured segment. Initialize clears the last result, evaluates copies of the weapons
 * and hands them to Crossover::Compute. Each interval it returns names its weapon by index, and
 * that index picks both the name and the line colour.
 */
#include "screens/compare/CrossoverStrip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cstdio>

namespace zorvik {

namespace {

zv::Color colorAt(const std::vector<zv::Color>& colors, std::size_t i) {
    return i < colors.size() ? colors[i] : zv::Color::white();
}

// Six digits and the terminator take 7 of the 8 bytes; channels 255, 128, 0 give "FF8000".
std::string hex(zv::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r8(), c.g8(), c.b8());
    return text;
}

void destroyChildren(zv::GameObject* parent) {
    if (parent == nullptr) {
        return;
    }
    for (zv::GameObject* child : parent->children()) {
        zv::destroy(child);
    }
}

} // namespace

// A count of 0 or 1 leaves the plain caption.
std::string CrossoverStrip::CaptionFor(std::size_t count) {
    std::string text = kCaption;
    if (count > 1) {
        text += " \u00b7 " + std::to_string(count) + " RANGES";
    }
    return text;
}

void CrossoverStrip::clear() {
    destroyChildren(stripContainer.get());
    destroyChildren(listContainer.get());
    m_intervals.clear();
    m_lines.clear();
}

void CrossoverStrip::Initialize(std::span<const LoadedWeapon> weapons,
                                const std::string& bodyOption) {
    clear();
    zv::GameObject* list = listContainer.get();
    auto addLine = [this, list](const std::string& text) {
        // Without a list or template nothing is shown, but m_lines is still filled by the loop
        // below.
        if (list == nullptr || !lineTemplate) {
            return;
        }
        zv::GameObject& made = lineTemplate.instantiate(*list);
        if (auto* label = made.getComponentInChildren<zv::Label>(true)) {
            label->setText(text);
        }
    };
    if (zv::Label* title = caption.get()) {
        title->setText(kCaption);
    }
    if (weapons.size() < 2) {
        addLine(kHint);
        return;
    }
    // The copies keep the caller's order, so an interval's index fits both this vector and
    // lineColors.
    std::vector<LoadedWeapon> evaluated(weapons.begin(), weapons.end());
    for (LoadedWeapon& weapon : evaluated) {
        // A band that cannot be read ends the weapon's bands there, as on the graph.
        (void)weapon.GetCalculatedDamageStats();
    }
    m_intervals = Crossover::Compute(evaluated, bodyOption, axisEnd);
    if (zv::Label* title = caption.get()) {
        title->setText(CaptionFor(m_intervals.size()));
    }
    zv::GameObject* strip = stripContainer.get();
    for (const CrossoverInterval& interval : m_intervals) {
        const LoadedWeapon& winner = evaluated[interval.weapon];
        const std::string name = winner.weapon ? winner.weapon->WeaponName.str() : std::string();
        const std::string line = Crossover::Line(interval, name);
        m_lines.push_back(line);
        const zv::Color color = colorAt(lineColors, interval.weapon);
        addLine("<#" + hex(color) + ">" + line);
        // The text is already stored and listed here; the check also keeps the divisions below
        // away from a zero axis.
        if (strip == nullptr || !segmentTemplate || axisEnd <= 0.0f) {
            continue;
        }
        zv::GameObject& segment = segmentTemplate.instantiate(*strip);
        // Anchors are fractions of the strip: with axisEnd 100, an interval from 20 to 50 spans
        // 0.2 to 0.5. The zero offset and size below make the segment fill exactly that span.
        segment.rect.anchorMin = {std::clamp(interval.from / axisEnd, 0.0f, 1.0f), 0.0f};
        segment.rect.anchorMax = {std::clamp(interval.to / axisEnd, 0.0f, 1.0f), 1.0f};
        segment.rect.anchoredPosition = {0.0f, 0.0f};
        segment.rect.sizeDelta = {0.0f, 0.0f};
        if (auto* image = segment.getComponent<zv::Image>()) {
            image->color = color;
        }
    }
}

} // namespace zorvik
