#include "MetafileSvg.h"

// No Qt here: libwmf's headers define names (U8, U16) that Qt's headers use. This file is built
// alone for that reason.
#include <emf2svg.h>
extern "C" {
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

#include <chrono>
#include <cstdlib>
#include <regex>
#include <vector>

std::string EnhancedMetafileToSvg(const char* data, std::size_t size)
{
    // The library reads only, but takes a pointer it may not change: hand it a copy of its own.
    std::vector<char> contents(data, data + size);
    generatorOptions options{};
    char nameSpace[] = "";
    options.nameSpace = nameSpace;
    options.svgDelimiter = true;
    options.emfplus = false; // dual files carry a plain drawing too; the plain one is the safer path
    char* out = nullptr;
    std::size_t length = 0;
    const int ok = emf2svg(contents.data(), contents.size(), &out, &length, &options);
    std::string svg;
    if (ok && out)
        svg.assign(out, length);
    std::free(out);
    return svg;
}

namespace {

// libwmf places a bitmap by its position and size and then once more by a transform, which
// throws it out of the picture: the position and size alone are right.
std::string WithoutImageTransforms(const std::string& svg)
{
    static const std::regex transform(R"re((<image[^>]*?)\s*transform="matrix\([^)]*\)")re");
    return std::regex_replace(svg, transform, "$1");
}

// The player reports its progress now and then; past the deadline the play stops.
int StopAfterDeadline(void* context, float)
{
    const auto* deadline = static_cast<const std::chrono::steady_clock::time_point*>(context);
    return std::chrono::steady_clock::now() > *deadline ? 1 : 0;
}

} // namespace

std::string WindowsMetafileToSvg(const char* data, std::size_t size)
{
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    wmf_status_function(api, &deadline, StopAfterDeadline);
    std::vector<unsigned char> contents(data, data + size);
    std::string svg;
    wmfD_Rect bbox{};
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->flags |= WMF_SVG_INLINE_IMAGES;
    if (wmf_mem_open(api, contents.data(), long(contents.size())) == wmf_E_None
        && wmf_scan(api, 0, &bbox) == wmf_E_None) {
        unsigned int width = 0;
        unsigned int height = 0;
        wmf_display_size(api, &width, &height, 96, 96);
        char description[] = "";
        device->Description = description;
        device->bbox = bbox;
        device->width = width;
        device->height = height;
        device->out = wmf_stream_create(api, nullptr);
        const wmf_error_t played = device->out ? wmf_play(api, 0, &bbox) : wmf_E_InsMem;
        char* out = nullptr;
        unsigned long length = 0;
        if (device->out)
            wmf_stream_destroy(api, device->out, &out, &length);
        if (played == wmf_E_None && out)
            svg = WithoutImageTransforms(std::string(out, length));
        // The memory stream's buffer came from the library's allocator, freed with the api.
    }
    wmf_api_destroy(api);
    return svg;
}
