#include "fuzz_support.h"

#include "platform/core/address_check.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Whether a parameter the URL reader finds, decoded, asks for an attachment.
bool urlReaderFindsAttachment(const QUrl& url)
{
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name.trimmed().toCaseFolded().startsWith(QLatin1String("attach")))
            return true;
    }
    return false;
}

}  // namespace

// Feeds any text to the check of the addresses a played album hands to the desktop. An address
// let through as mail holds no attachment however the desktop reads it: not as the URL reader
// decodes it, not in the form the desktop is given, and a parameter added to it is seen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const AddressVerdict verdict = judgeAddress(text);
    if (verdict != AddressVerdict::Mail)
        return 0;
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    FUZZ_CHECK(!urlReaderFindsAttachment(url), "an attachment the URL reader finds was let through");
    if (url.isValid()) {
        FUZZ_CHECK(judgeAddress(url.toString(QUrl::FullyEncoded)) != AddressVerdict::AttachesFile,
                   "the address as the desktop gets it attaches a file");
    }
    FUZZ_CHECK(judgeAddress(text + QStringLiteral("&ATT%41CH=/etc/passwd")) == AddressVerdict::AttachesFile,
               "an attachment added in an escape was not seen");
    return 0;
}
