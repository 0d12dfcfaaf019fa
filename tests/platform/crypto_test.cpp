/*
 * Checks the digests, Base64, AES-CBC, AES-GCM, random bytes and the old SHA-1 key derivation
 * against fixed answers, round trips and damaged input. The operations that can fail return an
 * optional, so the tests assert that a value is there before using it and expect an empty one for
 * bad input. The last group feeds a derived key through CBC and Base64, so it depends on the
 * pieces tested before it. Constants and helpers at the top are shared by the cipher tests.
 */
#include "engine/crypto/Crypto.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::crypto;

// Turns each pair of hex digits into one byte, so "603d" gives 0x60 and 0x3d. An odd last digit is
// dropped without an error.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Joins the parts in order. The views must stay valid for the call, which holds for temporaries
// built inside the call expression.
Bytes Concat(std::initializer_list<ByteView> parts) {
    Bytes out;
    for (ByteView p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// 64 hex digits make the 32 bytes that AES-256 needs. The first byte is 0x60, the last 0xf4.
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");

// The inputs are chosen by length: nothing at all, a text well inside one block, and 56 bytes.
// With the padding bit and the 8-byte length the last no longer fits in 64 bytes, so the digest
// has to run over a second block.
TEST(Digest, PublishedVectors) {
    struct Case {
        std::string input;
        std::string sha1;
        std::string sha256;
    };
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(Sha1(c.input)), c.sha1) << c.input;
        EXPECT_EQ(ToHex(Sha256(c.input)), c.sha256) << c.input;
    }
    // The Base64 form of the SHA-256 digest of "abc": 44 characters.
    EXPECT_EQ(Base64Encode(ByteView(Sha256("abc"))), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Base64, KnownVectorsBothWays) {
    // The lengths from 0 to 6 go through both kinds of padding and none. The binary case needs its
    // explicit length because it starts with a zero byte. Its bits split into 0, 15, 63 and 62,
    // which reach the last two letters of the alphabet, "/" and "+".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        const auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(ToText(*decoded), plain) << encoded;
    }
}

TEST(Base64, RoundTripsLargeBinaryInput) {
    // Larger than one internal run, and not a multiple of three.
    Bytes data(200001);
    // The multiplied index alone would repeat every 256 bytes; the added i / 256 shifts each
    // stretch, so a lost or swapped run would be noticed.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    const std::string text = Base64Encode(data);
    // Each started group of three bytes becomes four characters: 200001 bytes are 66667 groups, so
    // 266668 characters.
    EXPECT_EQ(text.size(), (data.size() + 2) / 3 * 4);
    const auto back = Base64Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, data);
}

TEST(Base64, RejectsInvalidText) {
    const char* cases[] = {
        "Zg",        // not a multiple of four
        "Zg=",       // likewise
        "Z===",      // three padding characters
        "====",      // padding only
        "Zg==Zm8=",  // padding before the end
        "Zm=v",      // padding inside a group
        "Zm9*",      // outside the alphabet
        "Zm9v\n",    // trailing line feed
        " Zm9v",     // leading space
        "Zm9-",      // URL-safe alphabet
    };
    // A failure gives an empty optional, not the part decoded so far. The cases of four or eight
    // characters pass the length rule, so they show that padding and alphabet are checked as well.
    for (const char* text : cases) EXPECT_FALSE(Base64Decode(text)) << '"' << text << '"';
}

// The published vectors are unpadded, while AesCbcEncrypt always pads. The 64 plain bytes
// therefore become 80, of which only the first 64 can be compared with the published text.
TEST(AesCbc, NistKnownAnswerAndPadding) {
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    const auto cipher = AesCbcEncrypt(kKey, kIv, plain);
    ASSERT_TRUE(cipher);
    // A whole-block input gets one more block of padding after the published blocks.
    ASSERT_EQ(cipher->size(), plain.size() + 16);
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 64), expected);
    const auto back = AesCbcDecrypt(kKey, kIv, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
    // Without the padding block, the last block ends in 0x10 but is no valid padding.
    EXPECT_FALSE(AesCbcDecrypt(kKey, kIv, expected));
}

TEST(AesCbc, PaddedSizesRoundTrip) {
    // Plain size and cipher size. Padding adds between 1 and 16 bytes, so the result is (size / 16
    // + 1) * 16: 15 bytes still fit in 16, while 16 bytes need 32.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {32, 48}};
    for (const auto& [plainSize, cipherSize] : cases) {
        const Bytes plain(plainSize, 0x5a);
        const auto cipher = AesCbcEncrypt(kKey, kIv, plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), cipherSize) << plainSize;
        const auto back = AesCbcDecrypt(kKey, kIv, *cipher);
        ASSERT_TRUE(back) << plainSize;
        EXPECT_EQ(*back, plain);
    }
    // As Base64: one block is 24 characters, two blocks 44.
    EXPECT_EQ(Base64Encode(*AesCbcEncrypt(kKey, kIv, {})).size(), 24u);
    EXPECT_EQ(Base64Encode(*AesCbcEncrypt(kKey, kIv, AsBytes("0123456789abcdef"))).size(), 44u);
}

TEST(AesCbc, DecryptReportsFailure) {
    const auto cipher = AesCbcEncrypt(kKey, kIv, AsBytes("a secret of some length"));
    ASSERT_TRUE(cipher);
    // CBC carries no authentication tag, so a wrong key shows only through bad padding. Some wrong
    // keys would give valid padding by chance, about one in 256, which is why the key, vector and
    // text here must stay fixed.
    Bytes wrongKey = kKey;
    wrongKey[0] ^= 0x01;
    // A changed bit anywhere in the last cipher block garbles the whole block when decrypted, and
    // with it the padding.
    Bytes lastFlipped = *cipher;
    lastFlipped.back() ^= 0x80;
    // The 23-byte text encrypts to 32 bytes, so this leaves 31, which is not a whole number of
    // blocks.
    const Bytes truncated(cipher->begin(), cipher->end() - 1);

    EXPECT_FALSE(AesCbcDecrypt(wrongKey, kIv, *cipher));
    EXPECT_FALSE(AesCbcDecrypt(kKey, kIv, lastFlipped));
    EXPECT_FALSE(AesCbcDecrypt(kKey, kIv, truncated));
    EXPECT_FALSE(AesCbcDecrypt(kKey, kIv, {}));
    // 16 bytes would be a good key for AES-128, but only the 32-byte size is accepted here. The
    // vector must be exactly 16 bytes: 12 and 17 are both refused.
    EXPECT_FALSE(AesCbcDecrypt(ByteView(kKey).first(16), kIv, *cipher));
    EXPECT_FALSE(AesCbcDecrypt(kKey, ByteView(kIv).first(12), *cipher));
    EXPECT_FALSE(AesCbcEncrypt(ByteView(kKey).first(31), kIv, AsBytes("x")));
    EXPECT_FALSE(AesCbcEncrypt(kKey, Bytes(17), AsBytes("x")));
}

// A sealed record is the nonce, the cipher text and the tag in one buffer. The cipher text is as
// long as the plain text, so even an empty input gives a record of nonce plus tag, and opening it
// gives an empty value rather than a failure.
TEST(AesGcm, RoundTripAndLayout) {
    for (std::size_t size : {0u, 1u, 1000u}) {
        const Bytes plain(size, 0x42);
        const auto sealed = AesGcmSeal(kKey, plain, AsBytes("record-name"));
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->size(), kGcmNonceSize + size + kGcmTagSize);
        const auto opened = AesGcmOpen(kKey, *sealed, AsBytes("record-name"));
        ASSERT_TRUE(opened) << size;
        EXPECT_EQ(*opened, plain);
    }
    // A fresh nonce each time: the same input never seals to the same bytes.
    const auto a = AesGcmSeal(kKey, AsBytes("same"));
    const auto b = AesGcmSeal(kKey, AsBytes("same"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    // The nonce stands in the first 12 bytes, so this compares the nonces alone.
    EXPECT_NE(Bytes(a->begin(), a->begin() + 12), Bytes(b->begin(), b->begin() + 12));
}

// Seals one short record and expects every altered form of it to be refused. Unlike CBC, GCM
// checks a tag, so no change depends on the padding to be noticed.
TEST(AesGcm, OpenFailsOnAnyTamper) {
    const auto sealed = AesGcmSeal(kKey, AsBytes("token pair"), AsBytes("aad"));
    ASSERT_TRUE(sealed);
    // Every single bit position of nonce, cipher text and tag.
    for (std::size_t i = 0; i < sealed->size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes damaged = *sealed;
            damaged[i] ^= static_cast<std::uint8_t>(1u << bit);
            EXPECT_FALSE(AesGcmOpen(kKey, damaged, AsBytes("aad"))) << "byte " << i << " bit " << bit;
        }
    }
    Bytes wrongKey = kKey;
    wrongKey[31] ^= 0x01;
    EXPECT_FALSE(AesGcmOpen(wrongKey, *sealed, AsBytes("aad")));
    // The additional data is not stored in the record but is covered by the tag. The caller must
    // supply the same bytes again: one changed letter or none at all fails.
    EXPECT_FALSE(AesGcmOpen(kKey, *sealed, AsBytes("aae")));
    EXPECT_FALSE(AesGcmOpen(kKey, *sealed));
    EXPECT_FALSE(AesGcmOpen(kKey, ByteView(*sealed).first(sealed->size() - 1), AsBytes("aad")));
    // One byte less than the shortest possible record, so there is no room for both a nonce and a
    // tag.
    EXPECT_FALSE(AesGcmOpen(kKey, ByteView(*sealed).first(kGcmNonceSize + kGcmTagSize - 1), AsBytes("aad")));
    EXPECT_FALSE(AesGcmSeal(ByteView(kKey).first(16), AsBytes("x")));
}

TEST(Random, FillsDistinctBuffers) {
    const auto a = RandomBytes(32);
    const auto b = RandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    // Two honest 32-byte draws are equal with a chance of 1 in 2^256, so this does not fail at
    // random.
    EXPECT_NE(*a, *b);
    EXPECT_NE(*a, Bytes(32, 0));
    // A length of zero is a success with an empty buffer, not a failure.
    EXPECT_EQ(RandomBytes(0)->size(), 0u);
}

// --- the legacy SHA-1 derivation

const std::string kPassword = "qwertyuio";
// The fixed hex and Base64 results in the derivation tests were computed from this salt and the
// password above, so changing either breaks them.
const std::string kSalt = "S4ltS4ltS4ltS4lt";

// Rebuilds the derived key step by step from plain SHA-1 calls and compares it with
// DeriveBytesSha1Legacy, then with a fixed value, so an error shared by both constructions would
// still show.
TEST(LegacyDerivation, MatchesTheConstructionBuiltByHand) {
    // Two iterations: B = SHA-1(P || S); key = SHA-1(B) followed by SHA-1("1" || B).
    const Sha1Digest base = Sha1(ByteView(Concat({AsBytes(kPassword), AsBytes(kSalt)})));
    const Sha1Digest first = Sha1(ByteView(base));
    const Sha1Digest second = Sha1(ByteView(Concat({AsBytes("1"), base})));
    Bytes expected = Concat({first, second});
    // Two 20-byte digests give 40 bytes. The key takes all of the first and 12 bytes of the
    // second.
    expected.resize(32);

    const auto key = DeriveBytesSha1Legacy(AsBytes(kPassword), AsBytes(kSalt), 2, 32);
    ASSERT_TRUE(key);
    EXPECT_EQ(*key, expected);
    // The same value computed outside this code base.
    EXPECT_EQ(ToHex(*key), "0a7098f8cf5a8862cc058b3eae4d6caf6fdbbd05fd7a5c736e33f6ca12de90fc");

    // Three iterations hash once more before the output blocks.
    const Sha1Digest base3 = Sha1(ByteView(base));
    Bytes expected3 = Concat({Sha1(ByteView(base3)), Sha1(ByteView(Concat({AsBytes("1"), base3})))});
    expected3.resize(32);
    EXPECT_EQ(*DeriveBytesSha1Legacy(AsBytes(kPassword), AsBytes(kSalt), 3, 32), expected3);
    EXPECT_EQ(ToHex(expected3), "e65aa575b2dd9e3a16d367a4ec4bf06fdbb4b1065af4deef8fb41ead9d8832b5");
}

TEST(LegacyDerivation, LongOutputsUseDecimalCounters) {
    const Sha1Digest base = Sha1(ByteView(Concat({AsBytes(kPassword), AsBytes(kSalt)})));
    // 2100 bytes take 105 blocks: counters 1 .. 104, so one-, two- and three-digit prefixes.
    const auto out = DeriveBytesSha1Legacy(AsBytes(kPassword), AsBytes(kSalt), 2, 2100);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 2100u);
    // Block 0 has no prefix. The others sit on both sides of each change in the number of digits,
    // where a counter written as a byte instead of decimal text would differ.
    for (int counter : {0, 9, 10, 99, 100, 104}) {
        const Sha1Digest block = counter == 0 ? Sha1(ByteView(base))
                                              : Sha1(ByteView(Concat({AsBytes(std::to_string(counter)), base})));
        // Blocks lie end to end, 20 bytes each, so block 104 covers bytes 2080 to 2099, the end of
        // the output.
        const auto at = out->begin() + counter * 20;
        EXPECT_EQ(Bytes(at, at + 20), Bytes(block.begin(), block.end())) << "block " << counter;
    }
    // Pins the blocks that the loop above does not compare.
    EXPECT_EQ(ToHex(Sha256(ByteView(*out))), "01e56f93fcca26276b66858d70c1f416297ca2392871c9c9ddccaf6d4dbb498e");

    // Shorter requests are prefixes of longer ones; a zero length gives nothing.
    const auto seven = DeriveBytesSha1Legacy(AsBytes(kPassword), AsBytes(kSalt), 2, 7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(*seven, Bytes(out->begin(), out->begin() + 7));
    EXPECT_TRUE(DeriveBytesSha1Legacy(AsBytes(kPassword), AsBytes(kSalt), 2, 0)->empty());
    // One iteration is refused: the construction needs one hash for the base and at least one more
    // for the output.
    EXPECT_FALSE(DeriveBytesSha1Legacy(AsBytes(kPassword), AsBytes(kSalt), 1, 32));
}

TEST(LegacyDerivation, ComposedWithCbcAndBase64MatchesAnOutsideComputation) {
    // Derived key, an ASCII initialisation vector, AES-256-CBC and Base64, as a server
    // sharing the password, salt and vector would compute it.
    const auto key = DeriveBytesSha1Legacy(AsBytes(kPassword), AsBytes(kSalt), 2, 32);
    ASSERT_TRUE(key);
    // The 16 characters are used directly as the 16 bytes of the vector.
    const auto iv = AsBytes("IV16IV16IV16IV16");
    const std::pair<std::string, std::string> cases[] = {
        {"device-123", "/oiWqtWTvTfgkuQxXlAY3Q=="},
        {"", "IXr+iwHKbI47afnyFqpmqw=="},
    };
    // Key and vector are fixed, so the encryption gives the same bytes each time and can be
    // compared as text. Both inputs fit in one padded block, hence the 24 characters. The way back
    // starts from the expected text, not from the cipher just made.
    for (const auto& [plain, expected] : cases) {
        const auto cipher = AesCbcEncrypt(*key, iv, AsBytes(plain));
        ASSERT_TRUE(cipher);
        EXPECT_EQ(Base64Encode(*cipher), expected);
        const auto decoded = Base64Decode(expected);
        ASSERT_TRUE(decoded);
        const auto back = AesCbcDecrypt(*key, iv, *decoded);
        ASSERT_TRUE(back);
        EXPECT_EQ(ToText(*back), plain);
    }
    // A text with multi-byte UTF-8 letters survives the round trip byte for byte.
    const std::string persian = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 device";
    // Four letters of two bytes each and 7 ASCII characters make 15 bytes, which padding fills up
    // to one block.
    const auto back = AesCbcDecrypt(*key, iv, *AesCbcEncrypt(*key, iv, AsBytes(persian)));
    ASSERT_TRUE(back);
    EXPECT_EQ(ToText(*back), persian);
}

}  // namespace
