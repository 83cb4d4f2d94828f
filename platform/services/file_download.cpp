#include "platform/services/file_download.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <system_error>

namespace eng {

// The browser saves a link's data under the link's download name; the link is clicked and let go.
// clang-format off
EM_JS(int, mgDownloadFile, (const char* path, const char* name, const char* type), {
    if (!globalThis.document || !globalThis.Blob || !globalThis.URL) return 0;
    const blob = new Blob([FS.readFile(UTF8ToString(path))], { type: UTF8ToString(type) });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    return 1;
});
// clang-format on

bool offerDownload(const std::filesystem::path& file) {
    const char* type = file.extension() == ".csv" ? "text/csv;charset=utf-8" : "application/octet-stream";
    if (!mgDownloadFile(file.c_str(), file.filename().c_str(), type)) return false;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return true;
}

}  // namespace eng

#else

namespace eng {

bool offerDownload(const std::filesystem::path&) { return false; }

}  // namespace eng

#endif
