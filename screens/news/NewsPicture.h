#pragma once

#include "content/ContentLinks.h"
#include "engine/assets/Picture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zv {
class RawImage;
}

namespace zorvik {

// Where the news pictures come from: the content server whose base URL picture links are
// resolved against, and the component that hosts their downloads (they outlive the page). A
// news screen reads it from the app at its entry and hands it to its pictures.
struct PictureSource {
    std::string baseUrl;
    zv::Ref<zv::Component> downloads;
};

// A picture display of the news pages. It shows its placeholder (the display's own colour)
// until the picture asked for last has downloaded; a download asked for earlier that arrives
// later is dropped, so the display always ends on the picture of what it shows. Downloads run
// on the source's host (ZorvikController in the app) and are not cancelled: they finish even when
// the page closes. Pictures are decoded on the runtime's picture decoder, off the main thread, and
// set on the main thread.
class NewsPicture : public zv::Component {
public:
    // A picture larger than this, or one that takes longer than the time-out, is not shown.
    // The body is refused as it arrives, once it is larger.
    static constexpr std::size_t kMaxPictureBytes = std::size_t{8} * 1024 * 1024;
    static double timeoutSeconds;
    // Pictures downloaded at once, over all displays; the others wait their turn.
    static constexpr std::size_t kMaxDownloadsInFlight = 4;
    static std::size_t downloadsInFlight();

    zv::Ref<zv::RawImage> videoImage;

    // Shows the placeholder and downloads the picture of `imageLink` (a content link); an
    // empty link only shows the placeholder. A link that ContentLinks refuses is logged.
    void Show(std::string_view imageLink, const PictureSource& source);
    // Whether a downloaded picture is on display.
    bool showsPicture() const;

    // The download routine: GET `url` (or read the content folder's file `local`) and, when it
    // is a PNG or JPEG within the limits and still the picture asked for (`request`), set it on
    // `target`.
    static zv::Routine loadSpriteImageFromUrl(std::string url,
                                              std::optional<ContentLinks::LocalPicture> local,
                                              zv::Ref<NewsPicture> target, std::uint64_t request);

private:
    void apply(std::uint64_t request, std::shared_ptr<const zv::Picture> picture);

    std::uint64_t m_request = 0;
};

} // namespace zorvik
