/*
 * Decodes media files through the FFmpeg libraries, either picture by picture with the sound that
 * lies between, or as one whole sound track. For video, open sets up the demuxer and decoders, and
 * next then alternates between asking the video decoder for a picture and feeding it packets.
 * Sound comes out as interleaved 16-bit stereo at SampleStream::kRate in both cases. One packet
 * and one frame are reused throughout a file, so each must be unreferenced before it is filled
 * again. At the end of the file the decoders get a null packet, which makes them release what they
 * still hold.
 */
#include "platform/video/video_decoder.h"

#include <algorithm>
#include <cmath>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/parseutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/audio/sample_stream.h"

namespace eng {

namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The libraries' own messages about damaged input would go to standard error, many lines for what our log
// says in one.
void quietLibraries() {
    // The log level is global to the process, so it is set once, even when several threads open
    // files together.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// A decoder, the stream it reads, and what turns that stream's timestamps into seconds. It owns
// ctx, so it is filled in place through a reference and not copied.
struct Codec {
    AVCodecContext* ctx = nullptr;
    int stream = -1;
    double timeBase = 0;
    int64_t start = 0;
    bool flushed = false;  // the end of the file was sent
    ~Codec() { avcodec_free_context(&ctx); }
};

// On failure out.ctx may already be allocated while out.stream is still unset; the caller drops
// the Codec or frees the context itself.
bool openCodec(AVFormatContext* fmt, int index, int threads, Codec& out, std::string& error) {
    AVStream* s = fmt->streams[index];
    const AVCodec* codec = avcodec_find_decoder(s->codecpar->codec_id);
    if (!codec) {
        error = std::string("no decoder for ") + avcodec_get_name(s->codecpar->codec_id);
        return false;
    }
    out.ctx = avcodec_alloc_context3(codec);
    if (!out.ctx || avcodec_parameters_to_context(out.ctx, s->codecpar) < 0) {
        error = "cannot set up the decoder";
        return false;
    }
    out.ctx->thread_count = std::max(1, threads);
    out.ctx->pkt_timebase = s->time_base;
    if (int rc = avcodec_open2(out.ctx, codec, nullptr); rc < 0) {
        error = "cannot open the decoder: " + avError(rc);
        return false;
    }
    // Set only after the decoder has opened, so a stream of 0 or more means a usable decoder;
    // hasAudio relies on this.
    out.stream = index;
    out.timeBase = av_q2d(s->time_base);
    out.start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    return true;
}

}  // namespace

struct VideoDecoder::Impl {
    AVFormatContext* fmt = nullptr;
    Codec video, audio;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    VideoInfo info;
    bool ended = false;  // no more packets
    std::vector<int16_t> scratch;

    // This body runs before the members' destructors, so the codecs are freed after the file is
    // closed. That works because avcodec_parameters_to_context copied what they need from the
    // stream.
    ~Impl() {
        sws_freeContext(sws);
        swr_free(&swr);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avformat_close_input(&fmt);
    }

    // Time since the stream's first timestamp: with a time base of 1/1000 and a start of 500, a
    // timestamp of 1500 gives 1.0. A missing timestamp gives 0.
    double seconds(const Codec& c, int64_t ts) const {
        return ts == AV_NOPTS_VALUE ? 0 : (ts - c.start) * c.timeBase;
    }

    bool picture(VideoFrame& out) {
        const int w = frame->width, h = frame->height;
        if (w <= 0 || h <= 0) return false;
        // The scaler is kept while size and format stay the same and replaced when either changes
        // in mid-stream. Source and target sizes are equal, so only the pixel format is converted,
        // to packed 32-bit words; hence the stride of four bytes a pixel.
        sws = sws_getCachedContext(sws, w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_RGB32,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws) return false;
        out.width = w;
        out.height = h;
        out.pixels.resize(size_t(w) * size_t(h));
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out.pixels.data()), nullptr, nullptr, nullptr};
        int stride[4] = {w * 4, 0, 0, 0};
        sws_scale(sws, frame->data, frame->linesize, 0, h, dst, stride);
        out.time = seconds(video, frame->best_effort_timestamp);
        return true;
    }

    void sound(std::vector<int16_t>& out) {
        // Made at the first decoded frame. If the setup fails, swr is null again, so this frame's
        // sound is dropped and the next frame tries anew.
        if (!swr) {
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, SampleStream::kRate,
                                    &audio.ctx->ch_layout, audio.ctx->sample_fmt, audio.ctx->sample_rate, 0,
                                    nullptr) < 0 ||
                swr_init(swr) < 0) {
                swr_free(&swr);
                return;
            }
        }
        // An upper bound per channel that counts samples held back in the resampler. With room for
        // 1000, scratch holds 2000 values; if 980 come out, only the first 1960 are appended.
        const int room = swr_get_out_samples(swr, frame->nb_samples);
        if (room <= 0) return;
        scratch.resize(size_t(room) * 2);
        uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(scratch.data())};
        const int got =
            swr_convert(swr, dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        if (got > 0) out.insert(out.end(), scratch.begin(), scratch.begin() + size_t(got) * 2);
    }

    // Takes frames until the decoder has none ready, so that it can accept the next packet. With a
    // null out the frames are still taken, but dropped. It uses the same frame as the video path,
    // which must be done with its picture by then.
    void drainAudio(std::vector<int16_t>* out) {
        while (avcodec_receive_frame(audio.ctx, frame) == 0) {
            if (out) sound(*out);
            av_frame_unref(frame);
        }
    }
};

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

const VideoInfo& VideoDecoder::info() const { return impl_->info; }

bool VideoDecoder::open(const std::string& path, std::string& error, int threads) {
    quietLibraries();
    // A fresh Impl closes any earlier file and resets the end and flush flags, so one decoder can
    // open several files in turn.
    impl_ = std::make_unique<Impl>();
    Impl& d = *impl_;
    if (int rc = avformat_open_input(&d.fmt, path.c_str(), nullptr, nullptr); rc < 0) {
        error = avError(rc);
        return false;
    }
    if (int rc = avformat_find_stream_info(d.fmt, nullptr); rc < 0) {
        error = "cannot read the streams: " + avError(rc);
        return false;
    }
    const int v = av_find_best_stream(d.fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (v < 0) {
        error = "no video in the file";
        return false;
    }
    if (!openCodec(d.fmt, v, threads, d.video, error)) return false;
    // The first audio track, as the file lists them.
    for (unsigned i = 0; i < d.fmt->nb_streams; ++i) {
        if (d.fmt->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
        std::string ignored;  // a track we cannot decode is one we do not play; the pictures still do
        if (!openCodec(d.fmt, int(i), 1, d.audio, ignored)) {
            // openCodec may leave a half-made context behind. Later code takes a non-null
            // audio.ctx to mean sound can be decoded, so it must be cleared here.
            avcodec_free_context(&d.audio.ctx);
            d.audio.stream = -1;
        }
        // Leaves the loop even when the track could not be opened: later audio tracks are not
        // tried.
        break;
    }
    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    if (!d.packet || !d.frame) {
        error = "out of memory";
        return false;
    }
    AVStream* vs = d.fmt->streams[v];
    d.info.width = d.video.ctx->width;
    d.info.height = d.video.ctx->height;
    d.info.hasAudio = d.audio.stream >= 0;
    // The average rate is preferred, with r_frame_rate as the fallback; when neither is usable,
    // the reported rate is 0.
    AVRational rate = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
    d.info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    int64_t tagged = 0;  // some containers give each track's length as a tag
    const AVDictionaryEntry* tag = av_dict_get(vs->metadata, "DURATION", nullptr, 0);
    // Sources from most to least specific: the stream's own length, its tag, then the length of
    // the whole file. A tag of 10 seconds on a track that starts at 0.5 gives 9.5.
    if (vs->duration != AV_NOPTS_VALUE && vs->duration > 0)
        d.info.duration = vs->duration * av_q2d(vs->time_base);
    else if (tag && av_parse_time(&tagged, tag->value, 1) == 0 && tagged > 0)
        d.info.duration = double(tagged) / AV_TIME_BASE -
                          double(d.video.start) * d.video.timeBase;  // the tag is the track's end
    else if (d.fmt->duration != AV_NOPTS_VALUE && d.fmt->duration > 0)
        d.info.duration = double(d.fmt->duration) / AV_TIME_BASE;
    if (d.info.width <= 0 || d.info.height <= 0) {
        error = "the video has no picture size";
        return false;
    }
    return true;
}

// Returns one picture per call and appends to audio the sound decoded from packets met on the way,
// without clearing it. That sound need not match the picture's time exactly, since it follows the
// order of packets in the file. False means no more pictures.
bool VideoDecoder::next(VideoFrame& out, std::vector<int16_t>* audio) {
    Impl& d = *impl_;
    if (!d.fmt || !d.video.ctx) return false;
    while (true) {
        int rc = avcodec_receive_frame(d.video.ctx, d.frame);
        if (rc == 0) {
            const bool ok = d.picture(out);
            av_frame_unref(d.frame);
            if (ok) return true;
            continue;
        }
        // Before the flush, an error is treated like a request for more input, so decoding goes on
        // past damaged data. After it no input is left, so any error ends the loop, which could
        // otherwise spin forever.
        if (rc == AVERROR_EOF || (rc != AVERROR(EAGAIN) && d.video.flushed)) return false;
        if (d.ended) {
            // Everything is read: the decoder gives up the pictures it still holds.
            avcodec_send_packet(d.video.ctx, nullptr);
            d.video.flushed = true;
            if (d.audio.ctx && !d.audio.flushed) {
                avcodec_send_packet(d.audio.ctx, nullptr);
                d.audio.flushed = true;
                d.drainAudio(audio);
            }
            continue;
        }
        rc = av_read_frame(d.fmt, d.packet);
        // A read error counts as the end of the file too; pictures already inside the decoder
        // still come out.
        if (rc < 0) {
            d.ended = true;
            continue;
        }
        // When the decoder has just answered EAGAIN it has no picture waiting, so it can accept
        // this packet. Sound packets are skipped undecoded when the caller passed no audio vector.
        if (d.packet->stream_index == d.video.stream) {
            avcodec_send_packet(d.video.ctx, d.packet);  // a damaged packet is skipped
        } else if (d.packet->stream_index == d.audio.stream && audio) {
            if (avcodec_send_packet(d.audio.ctx, d.packet) == 0) d.drainAudio(audio);
        }
        av_packet_unref(d.packet);
    }
}

bool VideoDecoder::rewind() {
    Impl& d = *impl_;
    if (!d.fmt) return false;
    // Seeks to the key frame at or before the video's start; if that fails, asks for time 0 of the
    // file as a whole.
    if (av_seek_frame(d.fmt, d.video.stream, d.video.start, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(d.fmt, -1, INT64_MIN, 0, 0, 0) < 0)
        return false;
    // Drops pictures from the old position and ends the drained state; without this a decoder that
    // had reached its end would keep reporting AVERROR_EOF.
    avcodec_flush_buffers(d.video.ctx);
    d.video.flushed = false;
    if (d.audio.ctx) {
        avcodec_flush_buffers(d.audio.ctx);
        d.audio.flushed = false;
    }
    d.ended = false;
    return true;
}

}  // namespace eng

namespace eng {

// Decodes the first audio track of a file in one go, replacing what samples held. Every failure
// return comes before the first append, so samples is then empty.
bool decodeSoundFile(const std::string& path, std::vector<int16_t>& samples, std::string& error) {
    quietLibraries();
    samples.clear();
    AVFormatContext* fmt = nullptr;
    if (int rc = avformat_open_input(&fmt, path.c_str(), nullptr, nullptr); rc < 0) {
        error = avError(rc);
        return false;
    }
    // Closes the file on every return. It refers to fmt itself, so the variable is also nulled;
    // codec is declared later and is therefore destroyed first.
    struct Close {
        AVFormatContext*& f;
        ~Close() { avformat_close_input(&f); }
    } closeFmt{fmt};
    if (int rc = avformat_find_stream_info(fmt, nullptr); rc < 0) {
        error = "cannot read the streams: " + avError(rc);
        return false;
    }
    int index = -1;
    for (unsigned i = 0; i < fmt->nb_streams && index < 0; ++i)
        if (fmt->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) index = int(i);
    if (index < 0) {
        error = "no sound in the file";
        return false;
    }
    Codec codec;
    if (!openCodec(fmt, index, 1, codec, error)) return false;
    SwrContext* swr = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, SampleStream::kRate, &codec.ctx->ch_layout,
                            codec.ctx->sample_fmt, codec.ctx->sample_rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        error = "cannot convert the sound";
        return false;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<int16_t> scratch;
    // Run after each accepted packet until no frame is left; a decoder with frames still waiting
    // may refuse the next packet.
    auto drain = [&] {
        while (avcodec_receive_frame(codec.ctx, frame) == 0) {
            const int room = swr_get_out_samples(swr, frame->nb_samples);
            if (room > 0) {
                scratch.resize(size_t(room) * 2);
                uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(scratch.data())};
                const int got = swr_convert(swr, dst, room, const_cast<const uint8_t**>(frame->extended_data),
                                            frame->nb_samples);
                if (got > 0)
                    samples.insert(samples.end(), scratch.begin(), scratch.begin() + size_t(got) * 2);
            }
            av_frame_unref(frame);
        }
    };
    while (packet && frame && av_read_frame(fmt, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.ctx, packet) == 0) drain();
        av_packet_unref(packet);
    }
    if (packet && frame) {
        // The null packet brings out frames the decoder was holding back, which would otherwise be
        // lost from the end of the sound.
        avcodec_send_packet(codec.ctx, nullptr);
        drain();
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    swr_free(&swr);
    return true;
}

}  // namespace eng
