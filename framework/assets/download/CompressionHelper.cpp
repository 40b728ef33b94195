/*
 * Packs bytes into a gzip stream and unpacks gzip data of one or more members, using zlib.
 * Compression is a single call into a buffer sized in advance, while decompression goes block by
 * block so that the total can be held to MaxDecompressedBytes.
 */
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
    // Input that ends too early leaves no message in the stream, so it gets its own text here.
    if (code == Z_BUF_ERROR) return "unexpected end of file";
    return zError(code);
}
}  // namespace

std::vector<std::uint8_t> CompressionHelper::GZipCompress(std::span<const std::uint8_t> raw) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Base::InvalidOperationException("zlib could not start a gzip stream.");
    // deflateBound gives the worst-case size, which lets one deflate call with Z_FINISH complete
    // the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(raw.size())));
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int code = deflate(&stream, Z_FINISH);
    // The buffer is trimmed and the stream released before the code is tested, so a failure leaks
    // nothing.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (code != Z_STREAM_END) throw Base::InvalidOperationException("zlib could not finish a gzip stream.");
    return out;
}

std::vector<std::uint8_t> CompressionHelper::GZipDecompress(std::span<const std::uint8_t> gzip) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw Base::InvalidOperationException("zlib could not start a gzip stream.");
    // z_stream has no destructor, so failures in the loop go through here to release it before
    // throwing.
    const auto fail = [&stream](auto failure) {
        inflateEnd(&stream);
        throw failure;
    };
    stream.next_in = const_cast<Bytef*>(gzip.data());
    stream.avail_in = static_cast<uInt>(gzip.size());
    const std::size_t cap = MaxDecompressedBytes;
    std::vector<std::uint8_t> out;
    std::uint8_t block[kBlockSize];
    for (;;) {
        stream.next_out = block;
        stream.avail_out = kBlockSize;
        const int code = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = kBlockSize - stream.avail_out;
        // The subtraction cannot wrap because out never grows past cap. With a cap of 10000 and
        // 8192 bytes held, a block of 1808 passes and one of 1809 fails.
        if (produced > cap - out.size())
            fail(DataTooLargeException("The gzip data holds more than " + std::to_string(cap) +
                                       " bytes, the most that is decompressed"));
        out.insert(out.end(), block, block + produced);
        if (code == Z_STREAM_END) {
            if (stream.avail_in == 0) break;
            // Another member, or bytes that are none.
            if (stream.avail_in < 2 || stream.next_in[0] != 0x1F || stream.next_in[1] != 0x8B)
                fail(InvalidDataException("The " + std::to_string(stream.avail_in) +
                                          " bytes after the gzip data are not a gzip member"));
            // The reset keeps the input position, so the next member is read from there and its
            // output appended under the same cap.
            inflateReset(&stream);
            continue;
        }
        // Z_BUF_ERROR with input left over cannot happen (a full block was offered); without
        // input it means the stream was cut short.
        if (code != Z_OK) fail(InvalidDataException(ZlibMessage(stream, code)));
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace Framework::Download
