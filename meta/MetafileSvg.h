#pragma once
// The metafile libraries behind one door: bytes in, an SVG document out (empty when the library
// gives up). They are only ever handed bytes that MetafileCheck has walked and bounded.
#include <cstddef>
#include <string>

std::string EnhancedMetafileToSvg(const char* data, std::size_t size);
// A Windows metafile, its placeable header included.
std::string WindowsMetafileToSvg(const char* data, std::size_t size);
