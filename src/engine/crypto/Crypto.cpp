/*
 * Wraps OpenSSL calls so that contexts are released on early returns and large inputs are cut to
 * fit int lengths. The public functions check sizes, then share a few helpers: Digest hashes a
 * list of parts as one message, CipherUpdate and FeedAssociatedData push data through a cipher in
 * chunks, and AesCbc serves both directions. Cipher and random failures come back to the caller,
 * while a failed digest ends the process.
 */
#include "engine/crypto/Crypto.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace engine::crypto {

namespace {

// Lets unique_ptr release the context on each early return; freeing it also clears the key
// material it holds.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// The algorithms, fetched once for the process. Handing EVP a built-in algorithm (EVP_sha256())
// makes it look the implementation up again on every initialisation, which costs more than
// hashing a small file (the preferences are hashed on every save).
const EVP_MD* FetchedDigest(const char* name) {
    const EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    if (!md) std::abort();
    return md;
}
const EVP_MD* Sha1Md() {
    // Initialisation of a function static is thread-safe, so concurrent first calls fetch once.
    // The pointer is not freed and serves until the process ends.
    static const EVP_MD* md = FetchedDigest("SHA1");
    return md;
}
const EVP_MD* Sha256Md() {
    static const EVP_MD* md = FetchedDigest("SHA256");
    return md;
}

// EVP's update calls take int lengths: feed large inputs in chunks of this size.
constexpr std::size_t kChunk = std::size_t{1} << 20;

// Hashes the concatenation of the parts. Digest failures only happen when the library is
// out of memory; they abort rather than hand out a digest that is not one.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, std::initializer_list<ByteView> parts) {
    // N must be the digest size of md, since the final call writes the whole digest into out
    // before len is compared. Once ok is false the remaining steps are skipped and the abort
    // follows.
    std::array<std::uint8_t, N> out{};
    MdCtx ctx(EVP_MD_CTX_new());
    unsigned int len = 0;
    bool ok = ctx && EVP_DigestInit_ex2(ctx.get(), md, nullptr) == 1;
    for (ByteView part : parts)
        if (ok && !part.empty()) ok = EVP_DigestUpdate(ctx.get(), part.data(), part.size()) == 1;
    ok = ok && EVP_DigestFinal_ex(ctx.get(), out.data(), &len) == 1 && len == N;
    if (!ok) std::abort();
    return out;
}

// Runs the update calls of an initialised cipher over `in`, appending to `out` at `written`.
bool CipherUpdate(EVP_CIPHER_CTX* ctx, ByteView in, Bytes& out, std::size_t& written) {
    // The caller must have sized out for the input plus any block the cipher adds. written
    // advances by what EVP produced, not by n, because a block cipher can hold bytes back: CBC
    // decryption of 32 bytes gives 16 here and leaves the last block to the final call.
    for (std::size_t pos = 0; pos < in.size(); pos += kChunk) {
        const std::size_t n = std::min(kChunk, in.size() - pos);
        int outl = 0;
        if (EVP_CipherUpdate(ctx, out.data() + written, &outl, in.data() + pos, static_cast<int>(n)) != 1)
            return false;
        written += static_cast<std::size_t>(outl);
    }
    return true;
}

// A null output pointer marks the bytes as associated data. They must go in after key and nonce
// are set and before any text.
bool FeedAssociatedData(EVP_CIPHER_CTX* ctx, ByteView aad) {
    for (std::size_t pos = 0; pos < aad.size(); pos += kChunk) {
        const std::size_t n = std::min(kChunk, aad.size() - pos);
        int outl = 0;
        if (EVP_CipherUpdate(ctx, nullptr, &outl, aad.data() + pos, static_cast<int>(n)) != 1) return false;
    }
    return true;
}

std::optional<Bytes> AesCbc(ByteView key, ByteView iv, ByteView in, bool encrypt) {
    // EVP reads the key and vector through bare pointers without lengths, so a short view would be
    // read past its end.
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) return std::nullopt;
    if (!encrypt && (in.empty() || in.size() % kAesBlockSize != 0)) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 16 also become 32. The
    // buffer is trimmed to the real size at the end.
    Bytes out(in.size() + kAesBlockSize);
    std::size_t written = 0;
    if (!CipherUpdate(ctx.get(), in, out, written)) return std::nullopt;
    int finl = 0;
    // Decryption: the final call checks the padding and fails when it is not PKCS#7.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finl) != 1) {
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    written += static_cast<std::size_t>(finl);
    out.resize(written);
    return out;
}

}  // namespace

std::string ToText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

bool FillRandom(std::span<std::uint8_t> out) {
    for (std::size_t pos = 0; pos < out.size(); pos += kChunk) {
        const std::size_t n = std::min(kChunk, out.size() - pos);
        // A failure may leave earlier chunks filled, so the buffer must not be used after false.
        if (RAND_bytes(out.data() + pos, static_cast<int>(n)) != 1) return false;
    }
    return true;
}

std::optional<Bytes> RandomBytes(std::size_t count) {
    Bytes out(count);
    if (!FillRandom(out)) return std::nullopt;
    return out;
}

Sha1Digest Sha1(ByteView data) { return Digest<kSha1Size>(Sha1Md(), {data}); }
Sha1Digest Sha1(std::string_view data) { return Sha1(AsBytes(data)); }
Sha256Digest Sha256(ByteView data) { return Digest<kSha256Size>(Sha256Md(), {data}); }
Sha256Digest Sha256(std::string_view data) { return Sha256(AsBytes(data)); }

std::string Base64Encode(ByteView data) {
    // Whole groups of three bytes per run, so that only the last run carries padding.
    constexpr std::size_t kRun = 3 * 16384;
    std::string out;
    // Rounds up to whole groups: 5 bytes give 7 / 3 = 2 groups, so 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    // The extra byte is for the NUL that EVP_EncodeBlock writes after its text; the returned
    // length leaves it out.
    std::vector<unsigned char> buf(kRun / 3 * 4 + 1);
    for (std::size_t pos = 0; pos < data.size(); pos += kRun) {
        const std::size_t n = std::min(kRun, data.size() - pos);
        const int len = EVP_EncodeBlock(buf.data(), data.data() + pos, static_cast<int>(n));
        out.append(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(len));
    }
    return out;
}

std::string Base64Encode(std::string_view data) { return Base64Encode(AsBytes(data)); }

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // A non-empty text has at least four characters here, so size() - 2 is in range. In "Q===" two
    // signs count as padding and the first one fails the alphabet check below.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // EVP_DecodeBlock trims white space at the ends of its input, so the strict check has to come
    // first.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const char c = text[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '/';
        if (!ok) return std::nullopt;
    }
    // EVP_DecodeBlock turns each group of four characters into three bytes, the padding
    // included as zero bytes; they are cut off by the count of "=" below.
    constexpr std::size_t kRun = 4 * 16384;
    Bytes out(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += kRun) {
        const std::size_t n = std::min(kRun, text.size() - pos);
        const int len = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + pos),
                                        static_cast<int>(n));
        if (len < 0 || static_cast<std::size_t>(len) != n / 4 * 3) return std::nullopt;
        written += static_cast<std::size_t>(len);
    }
    // For "TWE=" three bytes were written and one is cut, leaving two.
    out.resize(written - padding);
    return out;
}

std::optional<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) { return AesCbc(key, iv, plain, true); }

std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return AesCbc(key, iv, cipher, false);
}

std::optional<Bytes> AesGcmSeal(ByteView key, ByteView plain, ByteView associatedData) {
    if (key.size() != kAesKeySize) return std::nullopt;
    // Nonce, cipher text and tag share one buffer: 5 bytes of plain text take 12 + 5 + 16 = 33,
    // with the tag at offset 17. GCM does not pad, so no spare block is needed.
    Bytes out(kGcmNonceSize + plain.size() + kGcmTagSize);
    // Each call needs a fresh nonce: reusing one under the same key breaks GCM's secrecy and
    // authentication.
    if (!FillRandom(std::span(out.data(), kGcmNonceSize))) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // The default nonce length of GCM in OpenSSL is 12 bytes, the size used here.
    if (EVP_EncryptInit_ex2(ctx.get(), EVP_aes_256_gcm(), key.data(), out.data(), nullptr) != 1) return std::nullopt;
    if (!FeedAssociatedData(ctx.get(), associatedData)) return std::nullopt;
    std::size_t written = kGcmNonceSize;
    if (!CipherUpdate(ctx.get(), plain, out, written)) return std::nullopt;
    int finl = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &finl) != 1) return std::nullopt;
    written += static_cast<std::size_t>(finl);
    // The tag is written at this offset, so it must be exactly the end of the cipher text. The tag
    // can be read only after the final call above.
    if (written != kGcmNonceSize + plain.size()) return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize), out.data() + written) != 1)
        return std::nullopt;
    return out;
}

std::optional<Bytes> AesGcmOpen(ByteView key, ByteView sealed, ByteView associatedData) {
    if (key.size() != kAesKeySize || sealed.size() < kGcmNonceSize + kGcmTagSize) return std::nullopt;
    const ByteView nonce = sealed.first(kGcmNonceSize);
    const ByteView body = sealed.subspan(kGcmNonceSize, sealed.size() - kGcmNonceSize - kGcmTagSize);
    const ByteView tag = sealed.last(kGcmTagSize);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_DecryptInit_ex2(ctx.get(), EVP_aes_256_gcm(), key.data(), nonce.data(), nullptr) != 1) return std::nullopt;
    if (!FeedAssociatedData(ctx.get(), associatedData)) return std::nullopt;
    Bytes out(body.size() + kAesBlockSize);
    std::size_t written = 0;
    // What is written here is not yet verified; it may be returned only after the final call has
    // matched the tag.
    if (!CipherUpdate(ctx.get(), body, out, written)) return std::nullopt;
    // OpenSSL copies the expected tag; the cast only satisfies the ctrl signature.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize),
                            const_cast<std::uint8_t*>(tag.data())) != 1)
        return std::nullopt;
    int finl = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &finl) != 1) {
        // Authentication failed: drop the unverified plain text.
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    written += static_cast<std::size_t>(finl);
    out.resize(written);
    return out;
}

std::optional<Bytes> DeriveBytesSha1Legacy(ByteView password, ByteView salt, int iterations, std::size_t length) {
    if (iterations < 2) return std::nullopt;
    // This is the first of iterations - 1 hashes: with 4 iterations the loop runs for i = 2 and 3,
    // three hashes in all.
    Sha1Digest base = Digest<kSha1Size>(Sha1Md(), {password, salt});
    for (int i = 2; i < iterations; ++i) base = Sha1(ByteView(base));

    Bytes out;
    out.reserve(length + kSha1Size);
    const Sha1Digest first = Sha1(ByteView(base));
    out.insert(out.end(), first.begin(), first.end());
    // For 50 bytes: 20 from the first block, 40 after counter 1, 60 after counter 2, then cut to
    // 50.
    for (std::uint64_t counter = 1; out.size() < length; ++counter) {
        char digits[24];
        const auto res = std::to_chars(std::begin(digits), std::end(digits), counter);
        const auto prefix = AsBytes(std::string_view(digits, static_cast<std::size_t>(res.ptr - digits)));
        const Sha1Digest block = Digest<kSha1Size>(Sha1Md(), {prefix, ByteView(base)});
        out.insert(out.end(), block.begin(), block.end());
    }
    // The whole output follows from base, so it is wiped before returning.
    OPENSSL_cleanse(base.data(), base.size());
    out.resize(length);
    return out;
}

}  // namespace engine::crypto
