/*
 * Turns the bytes of a PNG or JPEG file into RGBA pixels, picking the decoder by the leading
 * bytes. The PNG path lets libpng write RGBA directly, while the JPEG path decodes to RGB first
 * and then widens each pixel. Either path yields an empty optional when its library reports a
 * fatal error or the size is zero or above the pixel limit.
 */
#include "platform/engine/internal/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>

#include <jpeglib.h>
#include <png.h>

namespace Engine::Internal {

namespace {

// Larger images are refused rather than allocated (a damaged header could ask for anything).
constexpr std::size_t maxPixels = std::size_t{1} << 28;

std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    if (image.width == 0 || image.height == 0 || pixels > maxPixels) {
        png_image_free(&image);
        return std::nullopt;
    }
    DecodedImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // The size macro reads image.format, so the format is set first; a 2 by 3 image takes 24
    // bytes.
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // A finished read has already released libpng's own state, so only the exits after a
    // successful begin free it.
    return out;
}

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back.
struct JpegError {
    // Must stay the first member: JpegErrorExit casts the manager's address back to the whole
    // JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Drops warnings and trace messages, which do not end the decoding.
void JpegSilence(j_common_ptr, int) {}

// Only plain data lives across the setjmp: the pixels go into a buffer the caller owns.
bool DecodeJpegInto(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& rgb, int& width, int& height) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegErrorExit;
    error.manager.emit_message = JpegSilence;
    // Returns 0 when first called and 1 after JpegErrorExit jumps, so a fatal error in the calls
    // below ends up here.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after the header read, which picks a default, and before the start, which fixes the
    // output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t pixels = static_cast<std::size_t>(info.output_width) * info.output_height;
    if (info.output_width == 0 || info.output_height == 0 || pixels > maxPixels || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    rgb.resize(pixels * 3);
    while (info.output_scanline < info.output_height) {
        // output_scanline advances with each read; at width 4, row 2 starts at byte 24.
        JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> rgb;
    DecodedImage out;
    if (!DecodeJpegInto(bytes, rgb, out.width, out.height)) return std::nullopt;
    // Three bytes become four, so 6 bytes of RGB give 8 of RGBA, with opaque alpha.
    out.rgba.resize(rgb.size() / 3 * 4);
    for (std::size_t i = 0, o = 0; i < rgb.size(); i += 3, o += 4) {
        out.rgba[o] = rgb[i];
        out.rgba[o + 1] = rgb[i + 1];
        out.rgba[o + 2] = rgb[i + 2];
        out.rgba[o + 3] = 255;
    }
    return out;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested first so that short input is not read past its end.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0) return DecodePng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return DecodeJpeg(bytes);
    return std::nullopt;
}

}  // namespace Engine::Internal
