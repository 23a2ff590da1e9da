#pragma once

#include "content/LocalData.h"

#include <set>
#include <string>
#include <string_view>

namespace zorvik {

// The pictures a content set can ask for: asset addresses (relative to the app's asset folder)
// of weapons, stickers and maps, and the news picture links (relative to the content's base
// URL). Each address comes with a caption for a generated placeholder.
class PictureAddresses {
public:
    struct Picture {
        std::string address;
        std::string caption;
        std::string kind; // weapon class for weapons, "sticker", "map" or "news"
        bool operator<(const Picture& other) const { return address < other.address; }
    };

    // "Weapons/" + tag + ".png", the tag cut before a "-" that is not its first character and
    // stripped of a leading "WZ", so that variants and Warzone copies share their base weapon's
    // picture.
    static std::string weaponAddress(std::string_view tag) {
        std::size_t dash = tag.find('-');
        if (dash != std::string_view::npos && dash > 0) {
            tag = tag.substr(0, dash);
        }
        if (tag.starts_with("WZ")) {
            tag.remove_prefix(2);
        }
        return "Weapons/" + std::string(tag) + ".png";
    }

    static std::set<Picture> assets(const LocalData& data) {
        std::set<Picture> out;
        for (const auto* list : {&data.MW_Weapons, &data.CW_Weapons, &data.WZ_Weapons}) {
            for (const Weapon& w : *list) {
                // A variant or copy names its picture after the first weapon with that address.
                out.insert({weaponAddress(w.WeaponTag),
                            w.AttachmentName.empty() ? w.WeaponName.str() : baseName(data, w),
                            w.WeaponClass.str()});
            }
        }
        for (const Menus& m : data.Menu) {
            if (!m.Image.empty()) {
                out.insert({"Stickers/" + m.Image.str() + ".png", m.Image.str(), "sticker"});
            }
            if (!m.MapImage.empty()) {
                out.insert({"Maps/" + m.MapImage.str() + ".png", m.MapImage.str(), "map"});
            }
        }
        return out;
    }

    // News pictures given as links relative to the content's base URL.
    static std::set<Picture> relativeNewsLinks(const LocalData& data) {
        std::set<Picture> out;
        for (const Guide& g : data.Guides) {
            std::string_view link = g.ImageLink;
            if (!link.empty() && link.find("://") == std::string_view::npos &&
                !link.starts_with("/")) {
                out.insert({std::string(link), g.Title.str(), "news"});
            }
        }
        return out;
    }

private:
    static std::string baseName(const LocalData& data, const Weapon& variant) {
        std::string address = weaponAddress(variant.WeaponTag);
        for (const auto* list : {&data.MW_Weapons, &data.CW_Weapons, &data.WZ_Weapons}) {
            for (const Weapon& w : *list) {
                if (w.AttachmentName.empty() && weaponAddress(w.WeaponTag) == address) {
                    return w.WeaponName.str();
                }
            }
        }
        return variant.WeaponName.str();
    }
};

} // namespace zorvik
