#include "framework/assets/download/CompressionHelper.h"

#include <zlib.h>

#include <string>

namespace Framework::Download {

namespace {
// Window bits 15 plus 16: a gzip header and trailer around the deflate stream.
constexpr int kGzipWindowBits = 31;
constexpr std::size_t kBlockSize = 4096;

std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg != nullptr) return stream.msg;
    if (code == Z_BUF_ERROR) return "unexpected end of file";
    return zError(code);
}
}  // namespace

std::vector<std::uint8_t> CompressionHelper::GZipCompress(std::span<const std::uint8_t> raw) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Base::InvalidOperationException("zlib could not start a gzip stream.");
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(raw.size())));
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int code = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (code != Z_STREAM_END) throw Base::InvalidOperationException("zlib could not finish a gzip stream.");
    return out;
}

std::vector<std::uint8_t> CompressionHelper::GZipDecompress(std::span<const std::uint8_t> gzip) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw Base::InvalidOperationException("zlib could not start a gzip stream.");
    stream.next_in = const_cast<Bytef*>(gzip.data());
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::vector<std::uint8_t> out;
    std::uint8_t block[kBlockSize];
    for (;;) {
        stream.next_out = block;
        stream.avail_out = kBlockSize;
        const int code = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), block, block + (kBlockSize - stream.avail_out));
        if (code == Z_STREAM_END) break;
        // Z_BUF_ERROR with input left over cannot happen (a full block was offered); without
        // input it means the stream was cut short.
        if (code != Z_OK) {
            const std::string message = ZlibMessage(stream, code);
            inflateEnd(&stream);
            throw InvalidDataException(message);
        }
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace Framework::Download
