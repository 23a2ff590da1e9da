#include "screens/camos/TrackerSlider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/camos/TrackerSliderLabel.h"

#include <algorithm>
#include <cstdint>

namespace zorvik {

float TrackerSlider::LabelPosition(int i, int n) {
    // Also keeps n - 1 from being zero in the division below.
    if (n <= 1) {
        return 0.5f;
    }
    // Returned directly so that the last label sits at exactly 1, free of rounding.
    if (i >= n - 1) {
        return 1.0f;
    }
    return (1.0f / static_cast<float>(n - 1)) * static_cast<float>(i);
}

void TrackerSlider::Initialize(const std::vector<std::string>& labels) {
    const int n = static_cast<int>(labels.size());
    if (zv::Slider* s = slider.get()) {
        s->onValueChanged.removeAllListeners();
        s->onPointerUpActions.removeAllListeners();
        s->setWholeNumbers(true);
        s->setMinValue(0.0f);
        s->setMaxValue(static_cast<float>(std::max(0, n - 1)));
    }
    destroyAll();
    zv::GameObject* container = labelsContainer.get();
    if (container == nullptr || !labelTemplate || n == 0) {
        return;
    }
    // Each label spans 1 / m of the container around its position (m labels), so it is W / m
    // wide at any width W the container is laid out to (it may be hidden and not laid out yet).
    const std::vector<int> steps = LabelledSteps(n);
    const float half = 0.5f / static_cast<float>(steps.size());
    float size = 100.0f;
    std::vector<zv::Label*> made;
    for (const int i : steps) {
        const float x = LabelPosition(i, n);
        TrackerSliderLabel* label = AddLabel(x - half, x + half, 0.0f, 0.0f);
        if (label == nullptr || !label->label) {
            continue;
        }
        label->label->setText(labels[static_cast<std::size_t>(i)]);
        label->label->autoSizing = true;
        size = std::min(size, label->label->fontSize());
        made.push_back(label->label.get());
    }
    // One size for every label: the smallest any of them needs.
    for (zv::Label* label : made) {
        label->fontSizeMin = size;
        label->fontSizeMax = size;
    }
}

std::vector<int> TrackerSlider::LabelledSteps(int n) {
    std::vector<int> steps;
    const int shown = std::min(n, kMaxLabels);
    steps.reserve(static_cast<std::size_t>(std::max(shown, 0)));
    for (int k = 0; k < shown; ++k) {
        // Step k of `shown` evenly spread over 0 .. n - 1, rounded to the nearest.
        const std::int64_t spread =
            shown <= 1
                ? 0
                : (static_cast<std::int64_t>(k) * (n - 1) * 2 + (shown - 1)) / (2 * (shown - 1));
        steps.push_back(static_cast<int>(spread));
    }
    return steps;
}

TrackerSliderLabel* TrackerSlider::AddLabel(float minX, float maxX, float width, float) {
    zv::GameObject* container = labelsContainer.get();
    if (container == nullptr || !labelTemplate) {
        return nullptr;
    }
    zv::GameObject& object = labelTemplate.instantiate(*container);
    object.rect.anchorMin.x = minX;
    object.rect.anchorMax.x = maxX;
    object.rect.sizeDelta.x = width;
    object.rect.anchoredPosition.x = 0.0f;
    object.rect.sizeDelta.y = 0.0f;
    return object.getComponent<TrackerSliderLabel>();
}

void TrackerSlider::destroyAll() {
    if (zv::GameObject* container = labelsContainer.get()) {
        for (zv::GameObject* child : container->children()) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
