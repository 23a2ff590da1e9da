#include "screens/news/NewsPicture.h"

#include "content/ContentLinks.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RawImage.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace zorvik {

double NewsPicture::timeoutSeconds = 20.0;

bool NewsPicture::showsPicture() const {
    const zv::RawImage* image = videoImage.get();
    return image != nullptr && image->texture != nullptr;
}

void NewsPicture::Show(std::string_view imageLink, const PictureSource& source) {
    ++m_request;
    if (zv::RawImage* image = videoImage.get()) {
        image->texture = nullptr;
    }
    if (imageLink.empty()) {
        return;
    }
    zv::Component* host = source.downloads.get();
    if (host == nullptr) {
        return;
    }
    // Refusals are logged by ContentLinks.
    std::optional<ContentLinks::LocalPicture> local;
    zv::Result<std::string> url =
        ContentLinks::ResolvePictureLink(source.baseUrl, imageLink, local);
    if (!url) {
        return;
    }
    host->startRoutine(loadSpriteImageFromUrl(url.value(), std::move(local),
                                              zv::Ref<NewsPicture>(this), m_request));
}

namespace {

// Picture downloads under way now (of every display).
std::size_t g_inFlight = 0;

// Counts one download as under way for as long as it lives.
class InFlight {
public:
    InFlight() { ++g_inFlight; }
    ~InFlight() { --g_inFlight; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};

} // namespace

std::size_t NewsPicture::downloadsInFlight() {
    return g_inFlight;
}

zv::Routine NewsPicture::loadSpriteImageFromUrl(std::string url,
                                                std::optional<ContentLinks::LocalPicture> local,
                                                zv::Ref<NewsPicture> target,
                                                std::uint64_t request) {
    // A few downloads at a time: each may hold up to kMaxPictureBytes until it is decoded. One
    // that waits for its turn is dropped when its display is gone or shows something else.
    auto wanted = [&target, request] {
        const NewsPicture* display = target.get();
        return display != nullptr && display->m_request == request;
    };
    co_await zv::until([&] { return g_inFlight < kMaxDownloadsInFlight || !wanted(); });
    if (!wanted()) {
        co_return;
    }
    const InFlight counted;
    std::string body;
    if (local) {
        // A file of the content's folder: read from the descriptor opened inside it.
        zv::Result<std::string> read = ContentLinks::ReadLocalPicture(*local, kMaxPictureBytes);
        if (!read) {
            zv::ZVDebug::Log("Picture " + url + ": " + read.error());
            co_return;
        }
        body = std::move(read).value();
    } else {
        // The picture's own limit, enforced while the body arrives (not the client's generic
        // one).
        zv::HttpOptions options = zv::Runtime::current().http().options();
        options.maxBodyBytes = kMaxPictureBytes;
        zv::HttpRequest req = zv::Runtime::current().http().get(url, options);
        const auto started = std::chrono::steady_clock::now();
        co_await zv::until([&] {
            return req.isDone() || std::chrono::steady_clock::now() - started >
                                       std::chrono::duration<double>(timeoutSeconds);
        });
        if (!req.isDone()) {
            req.abort();
            zv::ZVDebug::Log("Picture " + url + " timed out");
            co_return;
        }
        if (req.isNetworkError() || req.isHttpError()) {
            zv::ZVDebug::Log("Picture " + url + ": " + req.error());
            co_return;
        }
        if (req.bytes().size() > kMaxPictureBytes) {
            zv::ZVDebug::Log("Picture " + url + " is larger than the picture limit");
            co_return;
        }
        const std::span<const std::uint8_t> bytes = req.bytes();
        body.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // Nothing to decode for a display gone or showing something else by now.
    if (!wanted()) {
        co_return;
    }
    // Decoded on a worker: many pictures arriving in one frame would otherwise hold it up. The
    // task is kept alive by this routine and the worker; the display is looked up again after.
    std::shared_ptr<zv::PictureDecoder::Task> task =
        zv::Runtime::current().pictures().decode(std::move(body));
    // The condition captures a plain pointer: the task lives in this routine's frame, and a
    // lambda holding a shared_ptr inside a co_await expression is released once too often by
    // GCC 12.
    const zv::PictureDecoder::Task* decoding = task.get();
    co_await zv::until([decoding] { return decoding->done(); });
    zv::Result<zv::Picture> picture = task->take();
    if (!picture) {
        zv::ZVDebug::Log("Picture " + url + " not shown: " + picture.error());
        co_return;
    }
    if (NewsPicture* display = target.get()) {
        // Freed on the decoder's workers when the display lets it go (a page closing).
        display->apply(request,
                       zv::Runtime::current().pictures().share(std::move(picture).value()));
    }
}

void NewsPicture::apply(std::uint64_t request, std::shared_ptr<const zv::Picture> picture) {
    if (request != m_request) {
        return;
    }
    if (zv::RawImage* image = videoImage.get()) {
        image->texture = std::move(picture);
        image->color = zv::Color::white();
    }
}

} // namespace zorvik
