// A portrait app in a window of another shape: letterboxed when the window is wider than 9:16,
// all the height used when it is taller.

#include "app/AppController.h"
#include "engine/assets/Picture.h"
#include "engine/ui/Canvas.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zorvik::test {
namespace {

// The RGB of one pixel of a decoded picture (RGBA32).
std::uint32_t rgb(const zv::Picture& picture, int x, int y) {
    const SDL_Surface* s = picture.surface();
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint8_t* p = row + x * 4;
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

TEST(WindowShape, AWideWindowLetterboxesThePortraitCanvas) {
    AppHarness app;
    app.setWindowSize(960, 540);
    ASSERT_TRUE(app.start());
    const zv::Canvas* canvas = AppController::Instance()->zorvikCanvas.get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->width(), 1080.0f);
    EXPECT_NEAR(canvas->height(), 1920.0f, 4.0f) << "the portrait layout, not a 1080 x 607 one";

    app.run("screenshot " + app.dir().str() + "/wide.png");
    auto shot = zv::Picture::decode(app.dir().read("wide.png"));
    ASSERT_TRUE(shot.ok()) << shot.error();
    ASSERT_EQ(shot.value().width(), 960);
    // Bars on both sides; the app's background in the middle strip (304 pixels wide).
    const std::uint32_t bar = rgb(shot.value(), 5, 270);
    EXPECT_EQ(rgb(shot.value(), 954, 270), bar);
    EXPECT_NE(rgb(shot.value(), 480, 270), bar);
    // Taps land on the strip's controls.
    app.run("tap \"COLD WAR\"");
    EXPECT_EQ(AppController::Instance()->codGame, "CW");
}

TEST(WindowShape, ATallWindowGivesTheScreensItsHeight) {
    AppHarness app;
    app.setWindowSize(540, 1200);
    app.setBaseUrl("file://" ZV_SOURCE_DIR "/demo/content");
    ASSERT_TRUE(app.start());
    const zv::Canvas* canvas = AppController::Instance()->zorvikCanvas.get();
    EXPECT_FLOAT_EQ(canvas->width(), 1080.0f);
    EXPECT_FLOAT_EQ(canvas->height(), 2400.0f);
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("expect-text \"ASSAULT RIFLES\"");
}

} // namespace
} // namespace zorvik::test
