#pragma once
// A video's picture in the draw list: it takes the place of the still picture of the image that carries the
// player. Free of SDL, like the rest of the scene walk.

#include "platform/core/engine.h"
#include "platform/frontend/draw_list.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"

namespace eng::window {

// The video system when some player shows a picture, else null: a frame without video looks no further.
inline const Videos* showingVideos(const Engine& engine) {
    const Videos* videos = engine.findSystem<Videos>();
    return videos && videos->showing() ? videos : nullptr;
}

// `base` is the element's box before the still picture's aspect was applied to `it`.
inline void showVideo(const Videos& videos, const Node& node, const ui::Image& image, const DrawItem& base,
                      DrawItem& it) {
    std::shared_ptr<const VideoFrame> frame = videos.pictureOn(node);
    if (!frame || frame->width <= 0 || frame->height <= 0) return;
    it.kind = DrawKind::Picture;
    it.source.clear();
    it.fill = FillKind::None;
    it.fillAmount = 1;
    it.size = base.size;
    if (image.preserveAspect) {
        const float aspect = float(frame->width) / float(frame->height);
        if (it.size.x / it.size.y > aspect)
            it.size.x = it.size.y * aspect;
        else
            it.size.y = it.size.x / aspect;
    }
    it.video = std::move(frame);
}

}  // namespace eng::window
