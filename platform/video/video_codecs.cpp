#include "platform/video/video_codecs.h"

#include "platform/core/assets.h"

#if defined(MG_VIDEO_MODULE)
#include <dlfcn.h>

#include <system_error>
#endif

namespace eng {

namespace {

#if defined(MG_VIDEO_MODULE)
// Where the module is: beside the program in the build tree, under the library folder once installed; the
// same choice as the data root's, so a moved install finds it too.
std::filesystem::path ownModule() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return dataRootFor(ec ? std::filesystem::path() : exe, MG_VIDEO_MODULE, MG_VIDEO_MODULE_BUILD_DIR,
                       MG_VIDEO_MODULE_FROM_BIN);
}
#endif

struct Loaded {
    const VideoCodecs* codecs = nullptr;
    std::string error;
};

Loaded load() {
    Loaded l;
#if defined(MG_VIDEO_LINKED)
    l.codecs = mg_video_codecs();
#elif defined(MG_VIDEO_MODULE)
    l.codecs = loadVideoCodecs(ownModule(), l.error);
#else
    l.error = "this build plays no video";
#endif
    return l;
}

}  // namespace

const VideoCodecs* videoCodecs(std::string& error) {
    static const Loaded loaded = load();
    if (!loaded.codecs) error = loaded.error;
    return loaded.codecs;
}

const VideoCodecs* loadVideoCodecs(const std::filesystem::path& module, std::string& error) {
#if defined(MG_VIDEO_MODULE)
    // Never closed: the decoders' code runs until the process ends.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = std::string("no video decoders (") + (why ? why : module.string()) + ")";
        return nullptr;
    }
    using Entry = const VideoCodecs* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "mg_video_codecs"));
    const VideoCodecs* codecs = entry ? entry() : nullptr;
    if (!codecs) {
        error = "no video decoders in " + module.string();
        dlclose(handle);
    }
    return codecs;
#else
    error = "this build loads no video decoders from " + module.string();
    return nullptr;
#endif
}

}  // namespace eng
