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
    zv::Result<std::string> url = ContentLinks::ResolvePictureLink(source.baseUrl, imageLink);
    if (!url) {
        return;
    }
    host->startRoutine(loadSpriteImageFromUrl(url.value(), zv::Ref<NewsPicture>(this), m_request));
}

zv::Routine NewsPicture::loadSpriteImageFromUrl(std::string url, zv::Ref<NewsPicture> target,
                                                std::uint64_t request) {
    zv::HttpRequest req = zv::Runtime::current().http().get(url);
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
    // Nothing to decode for a display gone or showing something else by now.
    if (NewsPicture* display = target.get(); display == nullptr || display->m_request != request) {
        co_return;
    }
    // Decoded on a worker: many pictures arriving in one frame would otherwise hold it up. The
    // task is kept alive by this routine and the worker; the display is looked up again after.
    const std::span<const std::uint8_t> bytes = req.bytes();
    std::shared_ptr<zv::PictureDecoder::Task> task = zv::Runtime::current().pictures().decode(
        std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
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
