#include <gtest/gtest.h>

#include "core/util/internal/Evp.h"
#include "tests/core/util/TestBytes.h"

using namespace Varnok::Crypto;
using CellblockTest::FromHex;

namespace {

struct Pbkdf2Vector {
    std::string password;
    std::string salt;
    int iterations;
    const char* derivedHex;
};

}  // namespace

// RFC 6070 test vectors for PBKDF2-HMAC-SHA1 (all but the 16777216-iteration one).
TEST(DeterminismEvp, Pbkdf2HmacSha1MatchesRfc6070) {
    const Pbkdf2Vector vectors[] = {
        {"password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& v : vectors) {
        const auto expected = FromHex(v.derivedHex);
        EXPECT_EQ(Evp::Pbkdf2HmacSha1(Evp::AsBytes(v.password), Evp::AsBytes(v.salt), v.iterations, expected.size()),
                  expected)
            << v.password << " / " << v.iterations;
    }
}
