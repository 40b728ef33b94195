/*
 * Checks how a blob name becomes a URL path: slashes stay as separators, other reserved or
 * non-ASCII bytes are percent-encoded, and an empty, "." or ".." segment makes the whole name give
 * no result.
 */
#include "framework/online/internal/BlobName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Framework::Online::Internal::EncodeBlobName;

TEST(BlobNameTest, SegmentsArePercentEncodedAndDotOrEmptySegmentsAreRefused) {
    struct Case {
        std::string name;
        std::optional<std::string> encoded;
    };
    // Encoding works byte by byte: the two UTF-8 bytes C3 A9 give "%C3%A9". "..x" and ".y" pass,
    // as only whole segments of dots are refused.
    for (const Case& c : {
             Case{"p1/obj/player", "p1/obj/player"},
             Case{"A-z_0.9~", "A-z_0.9~"},
             Case{"p1/a b?c#d", "p1/a%20b%3Fc%23d"},
             Case{"p1/100%", "p1/100%25"},
             Case{"p1/\xC3\xA9", "p1/%C3%A9"},
             Case{"p1/..x/.y", "p1/..x/.y"},
             Case{"", std::nullopt},
             Case{"p1//x", std::nullopt},
             Case{"/p1/x", std::nullopt},
             Case{"p1/x/", std::nullopt},
             Case{"p1/./x", std::nullopt},
             Case{"p1/../p2/x", std::nullopt},
             Case{"..", std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeBlobName(c.name), c.encoded);
    }
}

}  // namespace
