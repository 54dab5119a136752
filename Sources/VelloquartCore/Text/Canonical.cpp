#include "VelloquartCore/Text/Canonical.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace velloquart::text {

std::string composed(std::string_view utf8) {
    // ASCII is composed already, and keymaps are nearly all ASCII.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(utf8);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(utf8);
    const icu::StringPiece source(utf8.data(), static_cast<int32_t>(utf8.size()));
    if (nfc->isNormalizedUTF8(source, status) && U_SUCCESS(status)) return std::string(utf8);
    status = U_ZERO_ERROR;
    std::string out;
    icu::StringByteSink<std::string> sink(&out);
    nfc->normalizeUTF8(0, source, sink, nullptr, status);
    return U_FAILURE(status) ? std::string(utf8) : out;
}

bool hasCharacterPrefix(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    if (prefix.empty() || prefix.size() == text.size()) return true;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), &utext_close);
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return true;  // without break data, matching code points is all we can tell
    characters->setText(utf8.get(), status);
    if (U_FAILURE(status)) return true;
    // On UTF-8 text the iterator counts in bytes, so the prefix's length is the offset to test.
    return characters->isBoundary(static_cast<int32_t>(prefix.size()));
}

}  // namespace velloquart::text
