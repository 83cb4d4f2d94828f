// The decoders' module: a WebM file read with libwebm, its pictures decoded with libvpx and its sound with
// libopus, behind the table the video module loads (video_codecs.h).

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/video/decoders/opus_sound.h"
#include "platform/video/decoders/webm_file.h"
#include "platform/video/video_codecs.h"

namespace eng {

namespace {

class WebmVideo final : public DecodedVideo {
public:
    bool open(const std::string& path, std::string& error, int threads);
    const VideoInfo& info() const override { return info_; }
    bool next(VideoFrame& frame, std::vector<int16_t>* audio) override;
    bool rewind() override;
    ~WebmVideo() override { close(); }

private:
    WebmFile file;
    std::optional<vpx_codec_ctx_t> codec;
    std::unique_ptr<OpusSound> sound;  // null when the file has no sound we can play
    VideoInfo info_;
    int threads_ = 1;
    double start = 0;       // the first picture's stamp, which plays at 0
    size_t nextPacket = 0;  // the packet to decode next
    bool flushed = false;
    vpx_codec_iter_t iter = nullptr;
    double pictureTime = 0;  // the stamp of the packet the decoder's pictures came from

    void close() {
        if (codec) vpx_codec_destroy(&*codec);
        codec.reset();
    }

    bool openCodec(std::string& error) {
        close();
        vpx_codec_iface_t* iface = file.video.codec == "V_VP9"   ? vpx_codec_vp9_dx()
                                   : file.video.codec == "V_VP8" ? vpx_codec_vp8_dx()
                                                                 : nullptr;
        if (!iface) {
            error = "no decoder for " +
                    (file.video.codec.empty() ? std::string("its pictures") : file.video.codec);
            return false;
        }
        vpx_codec_dec_cfg_t cfg{};
        cfg.threads = unsigned(std::max(1, threads_));
        cfg.w = unsigned(file.video.width);
        cfg.h = unsigned(file.video.height);
        codec.emplace();
        if (vpx_codec_dec_init(&*codec, iface, &cfg, 0) != VPX_CODEC_OK) {
            error = std::string("cannot open the decoder: ") + vpx_codec_error(&*codec);
            codec.reset();
            return false;
        }
        iter = nullptr;
        flushed = false;
        return true;
    }

    bool picture(const vpx_image_t& img, VideoFrame& out) {
        if ((img.fmt & VPX_IMG_FMT_HIGHBITDEPTH) || img.d_w == 0 || img.d_h == 0 || !img.planes[0])
            return false;
        out.width = int(img.d_w);
        out.height = int(img.d_h);
        out.chromaShiftX = int(img.x_chroma_shift);
        out.chromaShiftY = int(img.y_chroma_shift);
        out.fullRange = img.range == VPX_CR_FULL_RANGE;
        out.bt709 = img.cs == VPX_CS_BT_709;
        // The planes as they are, each packed to its width: the decoder's own rows are wider, and its
        // buffers are its own again at the next packet.
        out.planes.resize(out.planeBytes());
        uint8_t* to = out.planes.data();
        const auto copy = [&](int plane, int width, int height) {
            for (int row = 0; row < height; ++row, to += width)
                std::memcpy(to, img.planes[plane] + ptrdiff_t(row) * img.stride[plane], size_t(width));
        };
        copy(VPX_PLANE_Y, out.width, out.height);
        copy(VPX_PLANE_U, out.chromaWidth(), out.chromaHeight());
        copy(VPX_PLANE_V, out.chromaWidth(), out.chromaHeight());
        out.time = pictureTime - start;
        return true;
    }
};

bool WebmVideo::open(const std::string& path, std::string& error, int threads) {
    threads_ = threads;
    if (!readWebm(path, file, error)) return false;
    if (file.video.width <= 0 || file.video.height <= 0) {
        error = "the video has no picture size";
        return false;
    }
    if (!openCodec(error)) return false;
    if (file.audio.number != 0) {
        sound = std::make_unique<OpusSound>();
        std::string ignored;  // a track we cannot decode is one we do not play; the pictures still do
        if (!sound->open(file.audio, ignored)) sound.reset();
    }
    // The pictures' stamps give the rate and the length when the track does not.
    double first = 0, last = 0;
    size_t pictures = 0;
    for (const WebmPacket& p : file.packets) {
        if (!p.video) continue;
        if (pictures++ == 0) first = last = p.time;
        first = std::min(first, p.time);
        last = std::max(last, p.time);
    }
    start = first;
    VideoInfo& info = info_;
    info.width = file.video.width;
    info.height = file.video.height;
    info.hasAudio = sound != nullptr;
    if (file.video.frameSeconds > 0)
        info.frameRate = 1 / file.video.frameSeconds;
    else if (pictures > 1 && last > first)
        info.frameRate = double(pictures - 1) / (last - first);
    if (pictures > 0 && info.frameRate > 0) info.duration = last - first + 1 / info.frameRate;
    return true;
}

bool WebmVideo::next(VideoFrame& out, std::vector<int16_t>* audio) {
    if (!codec) return false;
    while (true) {
        if (const vpx_image_t* img = vpx_codec_get_frame(&*codec, &iter)) {
            if (picture(*img, out)) return true;
            continue;
        }
        if (nextPacket >= file.packets.size()) {
            if (flushed) return false;
            // Everything is read: the decoder gives up the pictures it still holds, the sound its tail.
            vpx_codec_decode(&*codec, nullptr, 0, nullptr, 0);
            iter = nullptr;
            flushed = true;
            if (sound && audio) sound->finish(*audio);
            continue;
        }
        const WebmPacket& p = file.packets[nextPacket++];
        if (p.video) {
            iter = nullptr;
            pictureTime = p.time;
            // A damaged packet is skipped; the decoder picks up again at the next picture it can make.
            vpx_codec_decode(&*codec, file.data(p), unsigned(p.size), nullptr, 0);
        } else if (sound && audio) {
            sound->decode(file.data(p), p.size, *audio);
        }
    }
}

bool WebmVideo::rewind() {
    if (!codec) return false;
    std::string error;
    if (!openCodec(error)) return false;
    nextPacket = 0;
    if (sound) sound->restart();
    return true;
}

std::unique_ptr<DecodedVideo> openVideo(const std::string& path, std::string& error, int threads) {
    auto video = std::make_unique<WebmVideo>();
    if (!video->open(path, error, threads)) return nullptr;
    return video;
}

bool decodeSound(const std::string& path, std::vector<int16_t>& samples, std::string& error) {
    WebmFile file;
    if (!readWebm(path, file, error)) return false;
    if (file.audio.number == 0) {
        error = "no sound in the file";
        return false;
    }
    OpusSound sound;
    if (!sound.open(file.audio, error)) return false;
    for (const WebmPacket& p : file.packets)
        if (!p.video) sound.decode(file.data(p), p.size, samples);
    sound.finish(samples);
    return true;
}

const VideoCodecs kCodecs{&openVideo, &decodeSound};

}  // namespace

}  // namespace eng

extern "C" __attribute__((visibility("default"))) const eng::VideoCodecs* mg_video_codecs() {
    return &eng::kCodecs;
}
