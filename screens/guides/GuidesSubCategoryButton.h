#pragma once

#include "content/Menus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace zv {
class Button;
class Image;
class Label;
struct AssetLoad;
} // namespace zv

namespace zorvik {

// One entry of a guide category: its sticker, title and flavour text, and the tap target.
class GuidesSubCategoryButton : public zv::Component {
public:
    zv::Ref<zv::Image> SubCategoryImage;
    zv::Ref<zv::Label> SubCategoryText;
    zv::Ref<zv::Label> FlavorText;
    zv::Ref<zv::Button> button;

    // Starts loading the entry's sticker; the picture stays as built when the load fails.
    void Initialize(const Menus& menu);
    void OnLoadDone(const zv::AssetLoad& load);
    // "Stickers/{imageName}.png".
    static std::string GetStickerAddress(std::string_view imageName);
};

} // namespace zorvik
