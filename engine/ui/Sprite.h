#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Picture.h"

#include <memory>
#include <string>

namespace zv {

// A picture used by images, with the name it was loaded by (its asset address) and, for sliced
// frames, the border widths in picture pixels that stay unscaled.
struct Sprite {
    std::string name;
    std::shared_ptr<const Picture> picture;
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;

    int width() const { return picture ? picture->width() : 0; }
    int height() const { return picture ? picture->height() : 0; }
    // The sprite of a finished load (no picture when the load failed).
    static Sprite fromLoad(const AssetLoad& load) {
        Sprite s;
        s.name = load.address;
        if (load.succeeded) {
            s.picture = load.picture;
        }
        return s;
    }
    bool hasBorder() const {
        return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0;
    }
};

} // namespace zv
