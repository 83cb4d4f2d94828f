#pragma once
// A sound clip handle. The sound layer loads the data; the core only needs a name and a length so that
// fields can hold clips and the headless mixer can follow them.

#include <memory>
#include <string>

namespace eng {

struct ClipData {
    std::string name;
    std::string path;   // empty when the clip's file is missing
    double length = 0;  // seconds
};

class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<const ClipData> d) : data_(std::move(d)) {}
    bool valid() const { return data_ && !data_->path.empty(); }
    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const {
        static const std::string none;
        return data_ ? data_->name : none;
    }
    double length() const { return data_ ? data_->length : 0; }
    const ClipData* data() const { return data_.get(); }
    bool operator==(const Clip& o) const { return data_ == o.data_; }

private:
    std::shared_ptr<const ClipData> data_;
};

}  // namespace eng
