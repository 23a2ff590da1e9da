#include "screens/guides/GuidesSubCategoryButton.h"

#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace zorvik {

std::string GuidesSubCategoryButton::GetStickerAddress(std::string_view imageName) {
    return "Stickers/" + std::string(imageName) + ".png";
}

void GuidesSubCategoryButton::Initialize(const Menus& menu) {
    zv::Runtime* runtime = zv::Runtime::currentOrNull();
    if (runtime == nullptr) {
        return;
    }
    // A sticker is named by a plain file name; the asset loader refuses what would leave its
    // folder. Either way the entry shows without its sticker.
    if (menu.Image.view().find('/') != std::string_view::npos) {
        zv::ZVDebug::Log("Sticker name refused: " + menu.Image.str());
        return;
    }
    runtime->assets().loadSprite(GetStickerAddress(menu.Image), *this,
                                 [this](const zv::AssetLoad& load) { OnLoadDone(load); });
}

void GuidesSubCategoryButton::OnLoadDone(const zv::AssetLoad& load) {
    if (!load.succeeded) {
        zv::ZVDebug::Log("Sticker " + load.address + " not loaded: " + load.error);
        return;
    }
    if (zv::Image* image = SubCategoryImage.get()) {
        image->sprite = zv::Sprite::fromLoad(load);
        image->color = zv::Color::white();
    }
}

} // namespace zorvik
