/*
 * Tests how picture bytes become surfaces and how the runtime hands them out. The first tests
 * decode bytes directly, the next ones use worker threads and check who frees a picture and what
 * happens to tasks when their decoder goes. The fixture tests load by address through a runtime,
 * where a result reaches its callback in a later tick. They also cover dead owners, throwing
 * callbacks and addresses that lead out of the asset folder.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Picture.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writes a w x h picture whose top-left pixel is (10, 20, 30) as PNG or JPEG.
void writePicture(const fs::path& path, int w, int h, bool jpeg = false) {
    // Creates missing parent folders, so callers can name a nested path straight away.
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // Fills the whole surface with one colour, so every pixel of the picture, not just the first,
    // has this value before it is saved.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    const int rc = jpeg ? IMG_SaveJPG(s, path.c_str(), 95) : IMG_SavePNG(s, path.c_str());
    // Freed before the result is checked, because a failed assertion returns from the function at
    // once.
    SDL_FreeSurface(s);
    ASSERT_EQ(rc, 0) << IMG_GetError();
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Picture, DecodesPngAndJpegIntoRgba) {
    zv::test::TempDir dir;
    writePicture(dir.path() / "a.png", 64, 32);
    writePicture(dir.path() / "a.jpg", 16, 8, true);
    auto png = zv::Picture::decode(readAll(dir.path() / "a.png"));
    ASSERT_TRUE(png) << png.error();
    EXPECT_EQ(png.value().width(), 64);
    EXPECT_EQ(png.value().height(), 32);
    EXPECT_EQ(png.value().surface()->format->format, SDL_PIXELFORMAT_RGBA32);
    // SDL_PIXELFORMAT_RGBA32 fixes the order of the bytes in memory, so reading byte by byte gives
    // red, green, blue and alpha on any machine. PNG is lossless, which allows exact values here.
    const auto* px = static_cast<const std::uint8_t*>(png.value().surface()->pixels);
    EXPECT_EQ(px[0], 10);
    EXPECT_EQ(px[1], 20);
    EXPECT_EQ(px[2], 30);
    EXPECT_EQ(px[3], 255);
    auto jpg = zv::Picture::decode(readAll(dir.path() / "a.jpg"));
    ASSERT_TRUE(jpg) << jpg.error();
    // Only the size is compared for the JPEG, since lossy compression may shift the colours a
    // little.
    EXPECT_EQ(jpg.value().width(), 16);
    EXPECT_EQ(jpg.value().height(), 8);
}

TEST(Picture, RefusesOtherFormatsDamageAndOversizePictures) {
    zv::test::TempDir dir;
    // One pixel over the 8192 limit in width alone, so a single side is enough to be refused.
    writePicture(dir.path() / "wide.png", 8193, 1);
    writePicture(dir.path() / "ok.png", 4, 4);
    std::string png = readAll(dir.path() / "ok.png");
    // A header claiming 100000 x 100000 pixels is refused before anything is decoded.
    std::string huge = png;
    // A PNG stores its width at byte 16 and its height at byte 20, each as four bytes with the
    // highest first. 00 01 86 A0 is 65536 + 34464 = 100000.
    for (int i : {16, 20}) {
        huge[i] = 0;
        huge[i + 1] = 0x01;
        huge[i + 2] = static_cast<char>(0x86);
        huge[i + 3] = static_cast<char>(0xA0);
    }
    struct Case {
        std::string bytes;
        const char* why;
    };
    // The two cut PNGs stop at different stages. 30 bytes hold the signature and the complete
    // width and height, so the size check passes and decoding fails; 12 bytes end before the
    // width, so the header itself is refused. The last case has a JPEG signature but no size after
    // it.
    for (const Case& c :
         {Case{readAll(dir.path() / "wide.png"), "larger than 8192 x 8192"},
          Case{huge, "larger than 8192 x 8192"}, Case{"GIF89a....", "Not a PNG or JPEG"},
          Case{"", "Not a PNG or JPEG"}, Case{png.substr(0, 30), "Cannot decode"},
          Case{png.substr(0, 12), "Damaged picture header"},
          Case{"\xFF\xD8\xFF\xE0\x00", "Damaged picture header"}}) {
        auto r = zv::Picture::decode(c.bytes);
        EXPECT_FALSE(r) << c.why;
        EXPECT_NE(r.error().find(c.why), std::string::npos) << r.error();
    }
}

// A shared picture let go is freed on a worker (before the worker's next decode); a decoder that
// no shared_ptr owns frees it in place.
TEST(PictureDecoder, ASharedPictureIsFreedOnceItsLastHolderLetsGo) {
    // SDL_FreeSurface lowers the reference count and releases the memory only at zero. Starting
    // from 2, the count drops to 1 when the picture is freed, and the test can still read it.
    auto surfaceHeldByTheTest = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        ++s->refcount; // freeing the picture only lowers it
        return s;
    };
    // One worker thread is enough and makes the order certain: once a later decode has finished,
    // that worker has passed the point where it frees pictures.
    auto owned = std::make_shared<zv::PictureDecoder>(1);
    SDL_Surface* onWorker = surfaceHeldByTheTest();
    std::shared_ptr<const zv::Picture> shared = owned->share(zv::Picture(onWorker));
    std::shared_ptr<const zv::Picture> copy = shared;
    shared.reset();
    // The bytes need not be a picture; the wait serves only to let the worker get through its
    // pending work before the count is read.
    owned->decode("no picture")->wait();
    EXPECT_EQ(onWorker->refcount, 2); // a holder is left
    copy.reset();
    owned->decode("no picture")->wait();
    EXPECT_EQ(onWorker->refcount, 1);
    // Gives back the extra reference taken by the test, which releases the surface.
    SDL_FreeSurface(onWorker);

    zv::PictureDecoder unowned(1);
    SDL_Surface* inPlace = surfaceHeldByTheTest();
    // The only holder is dropped at once, and because the surface is freed in place the count can
    // be read without waiting for a worker.
    unowned.share(zv::Picture(inPlace)).reset();
    EXPECT_EQ(inPlace->refcount, 1);
    SDL_FreeSurface(inPlace);
}

// Pictures decoded on the workers come back whole, side by side with failures; a task given up
// before it is done, and tasks still queued when the decoder goes, end without harm.
TEST(PictureDecoder, DecodesOnWorkersAndOutlivesWhoeverGivesUp) {
    zv::test::TempDir dir;
    writePicture(dir.path() / "a.png", 64, 32);
    writePicture(dir.path() / "b.jpg", 16, 8, true);
    const std::string png = readAll(dir.path() / "a.png");
    // Declared outside the block so that these tasks outlive the decoder that made them.
    std::vector<std::shared_ptr<zv::PictureDecoder::Task>> kept;
    {
        zv::PictureDecoder decoder(2);
        EXPECT_EQ(decoder.threads(), 2u);
        auto good = decoder.decode(png);
        auto file = decoder.decodeFile(dir.path() / "b.jpg", "b.jpg");
        auto missing = decoder.decodeFile(dir.path() / "none.png", "none.png");
        // Uses the same 30-byte cut as the refusal test: the header is readable, the image data is
        // not.
        auto damaged = decoder.decode(png.substr(0, 30));
        for (int i = 0; i < 20; ++i) {
            decoder.decode(png); // dropped at once: the worker alone holds it
        }
        for (const auto& task : {good, file, missing, damaged}) {
            task->wait();
            EXPECT_TRUE(task->done());
        }
        auto a = good->take();
        ASSERT_TRUE(a) << a.error();
        EXPECT_EQ(a.value().width(), 64);
        EXPECT_EQ(a.value().surface()->format->format, SDL_PIXELFORMAT_RGBA32);
        // Index 1 is the green byte of the first pixel, written as 20.
        EXPECT_EQ(static_cast<const std::uint8_t*>(a.value().surface()->pixels)[1], 20);
        EXPECT_FALSE(good->take()); // once only
        auto b = file->take();
        ASSERT_TRUE(b) << b.error();
        EXPECT_EQ(b.value().height(), 8);
        // The message carries the name passed as the second argument, not the full path on disk.
        EXPECT_NE(missing->take().error().find("Asset not found: \"none.png\""), std::string::npos);
        EXPECT_NE(damaged->take().error().find("Cannot decode"), std::string::npos);
        // Queues far more work than two threads are likely to finish before the block ends, so the
        // decoder is destroyed while tasks are still waiting.
        for (int i = 0; i < 50; ++i) {
            kept.push_back(decoder.decode(png));
        }
    }
    // The decoder is gone: each kept task is done, decoded or stopped, never left waiting.
    for (const auto& task : kept) {
        ASSERT_TRUE(task->done());
        auto r = task->take();
        // How many tasks finish first depends on timing, so a picture and a "stopped" error are
        // both accepted, but nothing else.
        EXPECT_TRUE(r || r.error().find("stopped") != std::string::npos) << r.error();
    }
}

// Has no behaviour of its own; it serves as the owner of a load, to be destroyed while the load is
// pending.
struct Owner : zv::Component {};

// Gives each test a runtime over a small asset folder. The member order matters: the asset path is
// built from the temporary folder, and since members are destroyed in reverse, the runtime goes
// before the folder object does.
class AssetTest : public ::testing::Test {
protected:
    zv::test::TempDir dir;
    fs::path assets = dir.path() / "assets";
    std::unique_ptr<zv::Runtime> rt;
    void SetUp() override {
        writePicture(assets / "Weapons" / "AK.png", 8, 4);
        // Lies beside the asset folder, not in it. It is a valid picture, so a refused address
        // cannot be explained by a missing or damaged file.
        writePicture(dir.path() / "outside.png", 2, 2);
        rt = std::make_unique<zv::Runtime>(
            zv::RuntimeOptions::fixed((dir.path() / "data").string(), assets.string()));
    }
};

TEST_F(AssetTest, SpriteArrivesOnALaterFrame) {
    std::vector<zv::AssetLoad> got;
    rt->assets().loadSprite("Weapons/AK.png", [&](const zv::AssetLoad& r) { got.push_back(r); });
    rt->assets().loadSprite("Weapons/None.png", [&](const zv::AssetLoad& r) { got.push_back(r); });
    // Asking never calls back on the spot, not even for a file that does not exist; both answers
    // come in the tick, in the order asked.
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(rt->anyAssetLoadPending());
    rt->tick();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].succeeded);
    EXPECT_EQ(got[0].address, "Weapons/AK.png");
    EXPECT_EQ(got[0].picture->width(), 8);
    EXPECT_FALSE(got[1].succeeded);
    EXPECT_NE(got[1].error.find("not found"), std::string::npos);
    EXPECT_FALSE(rt->anyAssetLoadPending());
}

// A load asked for during a frame's updates is not delivered within that frame.
struct Asker : zv::Component {
    // Stays -1 until the callback stores the number of the frame in which it ran.
    int delivered = -1;
    void start() override {
        // Passing the component as owner ties the load to its life, which matters because the
        // callback captures this.
        zv::Runtime::current().assets().loadSprite(
            "Weapons/AK.png", *this, [this](const zv::AssetLoad&) {
                delivered = static_cast<int>(zv::Runtime::current().time().frameCount());
            });
    }
};

TEST_F(AssetTest, LoadAskedDuringAFrameIsDeliveredInTheNextAndDroppedForDeadOwners) {
    auto& asker = rt->scene().create("A").addComponent<Asker>();
    rt->tick();
    // The first tick runs start(), which asks for the picture, and must end without delivering it.
    // The second tick delivers, so the stored frame number is 2.
    EXPECT_EQ(asker.delivered, -1);
    rt->tick();
    EXPECT_EQ(asker.delivered, 2);

    auto& owner = rt->scene().create("O").addComponent<Owner>();
    bool called = false;
    rt->assets().loadSprite("Weapons/AK.png", owner, [&](const zv::AssetLoad&) { called = true; });
    // The load is still pending when its owner is destroyed, so the next tick has to drop it
    // without running the callback.
    zv::destroy(owner.gameObject());
    rt->tick();
    EXPECT_FALSE(called);
}

// A callback that throws is logged like a throwing hook; the frame and the other loads go on.
TEST_F(AssetTest, ACallbackThatThrowsIsLoggedAndTheOtherLoadsArrive) {
    zv::test::LogCapture log;
    rt->assets().loadSprite("Weapons/AK.png",
                            [](const zv::AssetLoad&) { throw std::runtime_error("bad sprite"); });
    bool second = false;
    rt->assets().loadSprite("Weapons/AK.png", [&](const zv::AssetLoad&) { second = true; });
    // The first callback throws inside this tick. The exception must not leave it, and the load
    // asked for afterwards must still arrive in the same tick.
    EXPECT_NO_THROW(rt->tick());
    const std::vector<std::string> lines = log.messages();
    EXPECT_TRUE(second);
    // Exactly one line is expected, naming both the address and the exception's text.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Weapons/AK.png"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("bad sprite"), std::string::npos) << lines[0];
}

TEST_F(AssetTest, AddressesLeavingTheAssetFolderAreRefused) {
    // Both links lie inside the asset folder and contain no "..", so only following them shows
    // that they lead outside.
    fs::create_symlink(dir.path() / "outside.png", assets / "link.png");
    fs::create_directory_symlink(dir.path(), assets / "up");
    // The entry with an explicit length of 16 keeps its embedded zero byte: 14 characters of a
    // valid address, the zero and an "x". Cut at the zero, it would name a picture that exists.
    const std::vector<std::string> bad = {"",
                                          "/etc/hostname",
                                          (dir.path() / "outside.png").string(),
                                          "../outside.png",
                                          "Weapons/../../outside.png",
                                          "Weapons/..",
                                          "Weapons\\AK.png",
                                          std::string("Weapons/AK.png\0x", 16),
                                          "link.png",
                                          "up/outside.png"};
    std::vector<zv::AssetLoad> got;
    for (const auto& a : bad) {
        rt->assets().loadSprite(a, [&](const zv::AssetLoad& r) { got.push_back(r); });
    }
    rt->tick();
    // A refused address is still answered, once per request and in the order asked, so the index
    // pairs each result with its address.
    ASSERT_EQ(got.size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(got[i].succeeded) << bad[i];
        EXPECT_EQ(got[i].picture, nullptr);
        EXPECT_FALSE(got[i].error.empty());
    }
}

} // namespace
