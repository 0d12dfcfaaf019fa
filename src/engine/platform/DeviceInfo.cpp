/*
 * Gathers the model and system description once, at construction, and produces the device
 * identifier on demand. The identifier comes from memory, then from its file, then from fresh
 * random bytes that are written back. Failures to read or store it go to the optional warning sink
 * instead of the caller.
 */
#include "engine/platform/DeviceInfo.hpp"

#include "engine/crypto/Crypto.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace engine::platform {

namespace {

// Two hexadecimal digits per byte make the 32-character identifier.
constexpr std::size_t kIdBytes = 16;

std::string Trimmed(std::string text) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\n' && c != '\r' && c != '\t'; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse iterator points just past the last character kept. Text of blanks
    // alone is already empty here, and nothing more is erased.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A file that is missing, unreadable or over 4096 bytes gives an empty string, which the
// constructor takes as "not known".
std::string ReadSmallText(const char* path) {
    std::error_code error;
    return Trimmed(ReadWholeFile(path, error, 4096).value_or(std::string()));
}

// PRETTY_NAME of os-release, without its quotes; empty when absent.
std::string DistributionName() {
    std::error_code error;
    const std::string text = ReadWholeFile("/etc/os-release", error, 65536).value_or(std::string());
    std::string_view rest = text;
    constexpr std::string_view kKey = "PRETTY_NAME=";
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\n');
        // Without a newline eol is npos and substr takes all that is left, so an unterminated last
        // line is still examined.
        std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        if (line.substr(0, kKey.size()) != kKey) continue;
        line.remove_prefix(kKey.size());
        // The length test keeps a lone quote from serving as both the opening and the closing one.
        if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front())
            line = line.substr(1, line.size() - 2);
        return std::string(line);
    }
    return {};
}

bool ValidIdentifier(std::string_view id) {
    return id.size() == kIdBytes * 2 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

// The directory object is copied, so the caller's need not outlive this one.
DeviceInfo::DeviceInfo(const DataDirectory& directory, DeviceInfoOptions options)
    : _directory(directory),
      _idPath(directory.PathFor(options.identifierFileName)),
      _warn(std::move(options.warn)),
      _model(std::move(options.deviceModel)),
      _version(std::move(options.applicationVersion)) {
    utsname uts{};
    const bool haveUname = ::uname(&uts) == 0;
    if (_model.empty()) {
        const std::string vendor = ReadSmallText("/sys/devices/virtual/dmi/id/sys_vendor");
        const std::string product = ReadSmallText("/sys/devices/virtual/dmi/id/product_name");
        // The vendor is used only beside a product name; without a product the architecture stands
        // in, even when the vendor is known.
        if (!product.empty())
            _model = vendor.empty() ? product : vendor + " " + product;
        else
            _model = haveUname ? uts.machine : "unknown";
    }
    if (haveUname) {
        _os = std::string(uts.sysname) + " " + uts.release;
        if (const std::string distribution = DistributionName(); !distribution.empty())
            _os += " (" + distribution + ")";
        _os += std::string(" ") + uts.machine;
    } else {
        _os = "unknown";
    }
}

void DeviceInfo::Warn(std::string_view text) const {
    // An empty std::function would throw when called, hence the test.
    if (_warn) _warn(text);
}

std::string DeviceInfo::deviceUniqueIdentifier() {
    if (_id) return *_id;
    std::error_code error;
    // Trimming removes the newline that the write below adds; without it the 33 characters would
    // fail the length check.
    const std::string stored = Trimmed(ReadWholeFile(_idPath, error, 4096).value_or(std::string()));
    if (!error && ValidIdentifier(stored)) {
        _id = stored;
        return *_id;
    }
    // No error here means the file was read but its text was refused, an empty file included. A
    // missing file is the normal first run and gives no warning.
    if (!error)
        Warn("device info: the stored identifier is not valid; a new one replaces it");
    else if (!IsMissing(error))
        Warn("device info: cannot read the stored identifier (" + error.message() + "); a new one replaces it");
    if (!IsMissing(error)) {
        // What stands there (a damaged file, a directory) is kept aside, never overwritten.
        if (const auto moveError = SetAside(_idPath))
            Warn("device info: cannot move the stored identifier aside (" + moveError.message() + ")");
    }

    std::array<std::uint8_t, kIdBytes> bytes{};
    if (!crypto::FillRandom(bytes)) {
        Warn("device info: the random source failed");
        // _id stays unset, so the next call tries again.
        return {};
    }
    // Kept in memory before the store is attempted, so later calls return the same value even if
    // writing fails.
    _id = crypto::ToHex(bytes);
    // The directory must exist first, because the temporary file of the atomic write is created
    // inside it.
    std::error_code writeError = _directory.EnsureCreated();
    if (!writeError) writeError = WriteFileAtomically(_idPath, *_id + "\n");
    if (writeError)
        Warn("device info: cannot store the identifier (" + writeError.message() + "); it holds for this run only");
    return *_id;
}

}  // namespace engine::platform
