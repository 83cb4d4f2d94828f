// What the window draws for a video: its picture in place of the carrying image's still picture, a new
// picture making the draw list differ, and the still picture back once the video stops.

#include <gtest/gtest.h>

#include "platform/frontend/scene_draw.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"
#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

class VideoDraw : public AudioFixture {
protected:
    window::DrawList draw() {
        window::DrawList list;
        window::buildDrawList(engine, list, [](const std::string&) { return std::optional<float>(1.0f); });
        return list;
    }
    const window::DrawItem* screen(const window::DrawList& list) {
        for (const auto& it : list.items)
            if (it.video || it.source == "still.svg") return &it;
        return nullptr;
    }
};

TEST_F(VideoDraw, ThePictureTakesTheStillPicturesPlace) {
    engine.system<Videos>().setWaitForPictures(true);
    VideoPlayer* vid = nullptr;
    load([&](Engine& e) {
        Node* canvas = ui::makeCanvas(e, "Canvas");
        ui::Image* img = ui::makeImage(e, canvas, "Screen", ui::at(0, 0, 800, 400), "still.svg");
        img->preserveAspect = true;  // the still picture is square, the video 4:3
        vid = img->node().add<VideoPlayer>();
        vid->clip = "tests/video/quadrants.webm";
    });
    frames(1);
    window::DrawList still = draw();
    ASSERT_TRUE(screen(still));
    EXPECT_FALSE(screen(still)->video) << "not decoding: the still picture";
    EXPECT_FLOAT_EQ(screen(still)->size.x, 400);

    engine.system<Videos>().setDecoding(true);  // as the window does; a playing video starts decoding
    frames(1);
    window::DrawList first = draw();
    const window::DrawItem* it = screen(first);
    ASSERT_TRUE(it && it->video);
    EXPECT_EQ(it->kind, window::DrawKind::Picture);
    EXPECT_TRUE(it->source.empty()) << "the still picture is not rasterised meanwhile";
    EXPECT_FLOAT_EQ(it->size.x, 400 * 4.0f / 3);
    EXPECT_FLOAT_EQ(it->size.y, 400);
    EXPECT_TRUE(first == draw()) << "the same picture, the same list";
    frames(6);  // the picture due is a later one
    EXPECT_FALSE(first == draw());

    vid->stop();
    frames(1);
    ASSERT_TRUE(screen(draw()));
    EXPECT_FALSE(screen(draw())->video);
    EXPECT_FALSE(engine.system<Videos>().showing());
}

}  // namespace
}  // namespace eng::test
