/*
 * Parses a WebM file through libwebm callbacks into one byte buffer and a packet list that refers
 * to it by offset. Track entries fill the two slots, each cluster sets a base time, each block
 * picks the slot and the stamp, and OnFrame then copies or skips the payload. The callbacks share
 * this state, so the tracks must come before the blocks that use them. readWebm checks the size
 * first, runs the parser, then judges what was collected.
 */
#include "platform/video/decoders/webm_file.h"

#include <webm/callback.h>
#include <webm/file_reader.h>
#include <webm/status.h>
#include <webm/webm_parser.h>

#include <cstdio>
#include <filesystem>

namespace eng {

namespace {

using webm::Status;

// Collects the tracks and the packets of the two tracks kept as the parser meets them.
class Collector : public webm::Callback {
public:
    explicit Collector(WebmFile& out) : out_(out) {}

    bool sawSegment = false;
    bool cutShort() const { return started_; }

    Status OnSegmentBegin(const webm::ElementMetadata&, webm::Action* action) override {
        sawSegment = true;
        *action = webm::Action::kRead;
        return Status(Status::kOkCompleted);
    }

    Status OnInfo(const webm::ElementMetadata&, const webm::Info& info) override {
        // The scale is in nanoseconds: 1,000,000 becomes 0.001 s per unit. A zero would put every
        // packet at time 0, so the default stays.
        if (info.timecode_scale.value() > 0) scale_ = double(info.timecode_scale.value()) * 1e-9;
        return Status(Status::kOkCompleted);
    }

    Status OnTrackEntry(const webm::ElementMetadata&, const webm::TrackEntry& t) override {
        const bool isVideo = t.track_type.value() == webm::TrackType::kVideo;
        const bool isAudio = t.track_type.value() == webm::TrackType::kAudio;
        // Number 0 marks a free slot, so a second track of the same kind, or one numbered 0
        // itself, is passed over. Other kinds, such as subtitles, have no slot.
        WebmTrack* slot = isVideo ? &out_.video : isAudio ? &out_.audio : nullptr;
        // The first of each kind, as the file lists them.
        if (!slot || slot->number != 0 || t.track_number.value() == 0) return Status(Status::kOkCompleted);
        slot->number = t.track_number.value();
        slot->codec = t.codec_id.value();
        slot->codecPrivate = t.codec_private.value();
        // Also nanoseconds: 40,000,000 gives 0.04 s, or 25 frames a second.
        if (t.default_duration.is_present()) slot->frameSeconds = double(t.default_duration.value()) * 1e-9;
        if (isVideo) {
            slot->width = int(t.video.value().pixel_width.value());
            slot->height = int(t.video.value().pixel_height.value());
        } else {
            slot->channels = int(t.audio.value().channels.value());
        }
        return Status(Status::kOkCompleted);
    }

    Status OnClusterBegin(const webm::ElementMetadata&, const webm::Cluster& c,
                          webm::Action* action) override {
        cluster_ = c.timecode.value();
        *action = webm::Action::kRead;
        return Status(Status::kOkCompleted);
    }

    Status OnSimpleBlockBegin(const webm::ElementMetadata&, const webm::SimpleBlock& b,
                              webm::Action* action) override {
        return block(b, action);
    }
    Status OnBlockBegin(const webm::ElementMetadata&, const webm::Block& b, webm::Action* action) override {
        return block(b, action);
    }

    // The parser calls this again for the same frame when a read came back short, with remaining
    // lowered by what was already taken. started_ makes the later call extend the open packet
    // instead of adding another.
    Status OnFrame(const webm::FrameMetadata&, webm::Reader* reader, uint64_t* remaining) override {
        if (kept_ == Kept::None) return skip(reader, remaining);
        if (!started_) {
            WebmPacket p;
            p.video = kept_ == Kept::Video;
            p.time = time_;
            p.offset = out_.bytes.size();
            out_.packets.push_back(p);
            started_ = true;
        }
        WebmPacket& p = out_.packets.back();
        while (*remaining > 0) {
            // The buffer grows by all that is wanted, then shrinks to what arrived, so the
            // packet's bytes stay contiguous. If 600 of 1000 bytes come, size is 600 and the next
            // call appends the other 400.
            const size_t at = out_.bytes.size();
            out_.bytes.resize(at + size_t(*remaining));
            uint64_t got = 0;
            const Status s = reader->Read(size_t(*remaining), out_.bytes.data() + at, &got);
            out_.bytes.resize(at + size_t(got));
            *remaining -= got;
            p.size += size_t(got);
            if (!s.completed_ok() && *remaining > 0) return s;
        }
        started_ = false;
        return Status(Status::kOkCompleted);
    }

private:
    enum class Kept { None, Video, Audio };

    Status block(const webm::Block& b, webm::Action* action) {
        *action = webm::Action::kRead;
        // Testing the slot's number against 0 keeps a block numbered 0 from matching an empty
        // slot.
        kept_ = b.track_number == out_.video.number && out_.video.number != 0   ? Kept::Video
                : b.track_number == out_.audio.number && out_.audio.number != 0 ? Kept::Audio
                                                                                : Kept::None;
        // Block timecodes are signed and relative to their cluster: 5000 and 40 at the default
        // scale give 5.04 s. Frames that share a block share this stamp.
        time_ = (double(cluster_) + double(b.timecode)) * scale_;
        started_ = false;
        return Status(Status::kOkCompleted);
    }

    static Status skip(webm::Reader* reader, uint64_t* remaining) {
        // An unwanted frame must still be consumed in full, or the parser would not stand at the
        // next element.
        while (*remaining > 0) {
            uint64_t skipped = 0;
            const Status s = reader->Skip(*remaining, &skipped);
            *remaining -= skipped;
            if (!s.completed_ok() && *remaining > 0) return s;
        }
        return Status(Status::kOkCompleted);
    }

    WebmFile& out_;
    double scale_ = 1e-3;  // seconds per timecode unit: the format's default of a millisecond
    uint64_t cluster_ = 0;
    double time_ = 0;
    Kept kept_ = Kept::None;
    bool started_ = false;  // the current frame's packet is open (a read that came back short)
};

}  // namespace

bool readWebm(const std::string& path, WebmFile& out, std::string& error) {
    out = WebmFile{};
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read the file: " + ec.message();
        return false;
    }
    if (size > kMaxWebmBytes) {
        error = "the file is larger than " + std::to_string(kMaxWebmBytes >> 20) + " MiB";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    // Kept payloads are a part of the file, so its size is normally enough to avoid regrowth while
    // packets are appended.
    out.bytes.reserve(size_t(size));
    webm::FileReader reader(file);  // closes the file
    webm::WebmParser parser;
    Collector collector(out);
    // The status alone does not decide the result, since a damaged file may still have usable
    // packets. The checks below ask only whether a segment and a video track were met.
    const Status status = parser.Feed(&collector, &reader);
    // A packet cut short by damage or the file's end is dropped; the ones before it stay.
    if (!status.completed_ok() && collector.cutShort()) out.packets.pop_back();
    if (!collector.sawSegment) {
        error = "not a WebM file";
        return false;
    }
    if (out.video.number == 0) {
        error = "no video in the file";
        return false;
    }
    return true;
}

}  // namespace eng
