/*
 * Builds a ZIP in memory from a list of named parts and unpacks one from memory, using libzip with
 * no file on disk. Writing is a single call that returns the finished bytes. Reading needs a
 * successful open() first, which keeps the bytes, judges the sizes in the archive's directory and
 * only then leaves an archive for the lookups and read() to share. Failures come back as false or
 * an empty optional, with the reason in the caller's error string.
 */
#include "output/office/zip_archive.h"

#include <zip.h>

#include <vector>

namespace kr7::office {

namespace {

// Copies the text into a QString, so it stays usable after zip_error_fini() releases the error;
// callers must therefore ask for it first.
QString zipErrorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// Callers may pass a null `error` when they do not want the reason.
void setError(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

}  // namespace

// The target source starts empty and grows as libzip writes. Until zip_open_from_source() succeeds
// the source belongs to this function; afterwards the archive owns it too.
std::optional<QByteArray> MakeZip(const std::vector<ZipPart>& parts, QString* error)
{
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (!target) {
        setError(error, zipErrorText(&zerror));
        zip_error_fini(&zerror);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zerror);
    if (!archive) {
        setError(error, zipErrorText(&zerror));
        zip_error_fini(&zerror);
        zip_source_free(target);
        return std::nullopt;
    }
    zip_error_fini(&zerror);
    // The archive frees its source when closed; the bytes it wrote into it are still needed.
    zip_source_keep(target);

    // Usable only while `archive` is still open. The message is taken first because zip_discard()
    // frees the archive and its error with it; the zip_source_free() then gives up the reference
    // kept above.
    auto failArchive = [&]() -> std::optional<QByteArray> {
        setError(error, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        zip_source_free(target);
        return std::nullopt;
    };

    for (const ZipPart& part : parts) {
        // libzip reads the part's bytes only at zip_close; `parts` outlives that.
        zip_source_t* source = zip_source_buffer(archive, part.bytes.constData(),
                                                 static_cast<zip_uint64_t>(part.bytes.size()), 0);
        if (!source)
            return failArchive();
        const QByteArray name = part.name.toUtf8();
        // On success the archive takes over `source`; on failure it is still ours and must be
        // freed. Without ZIP_FL_OVERWRITE, a second part of the same name fails here and so fails
        // the whole call.
        if (zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return failArchive();
        }
    }
    // A failed zip_close() leaves the archive open, so failArchive() may still discard it. After a
    // successful one `archive` is gone, and the code below cleans up only `target`.
    if (zip_close(archive) < 0)
        return failArchive();

    QByteArray out;
    zip_stat_t stat;
    if (zip_source_open(target) < 0) {
        setError(error, QString::fromUtf8(zip_error_strerror(zip_source_error(target))));
        zip_source_free(target);
        return std::nullopt;
    }
    zip_stat_init(&stat);
    bool ok = zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE);
    if (ok) {
        out.resize(static_cast<qsizetype>(stat.size));
        ok = zip_source_read(target, out.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    }
    // The reason must be read before the source is closed and freed, since the error lives inside
    // it.
    if (!ok)
        setError(error, QString::fromUtf8(zip_error_strerror(zip_source_error(target))));
    zip_source_close(target);
    zip_source_free(target);
    if (!ok)
        return std::nullopt;
    return out;
}

// `archive` is non-null only after an open() that succeeded, and the other methods take that as
// their test. While it is set, `bytes` must not be changed or replaced, because libzip holds a
// pointer into it.
struct ZipReader::Impl {
    QByteArray bytes;  // the archive's bytes, which libzip reads in place
    zip_t* archive = nullptr;
    bool tooLarge = false;
};

namespace {

// Why the archive is too large to be unpacked, from the sizes its directory gives; empty when it is not.
// The total is judged first: it is what an archive of many parts claims.
QString sizeRefusal(zip_t* archive)
{
    constexpr double MiB = 1024.0 * 1024.0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<zip_stat_t> parts;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
            continue;  // read() gives the reason when the part is asked for
        // `total` never passes the limit, so the subtraction cannot wrap below zero; adding first
        // could overflow on a huge claimed size.
        if (stat.size > static_cast<zip_uint64_t>(ZipReader::MaxArchiveBytes) - total)
            return QStringLiteral("the archive unpacks to more than %1 MiB (a workbook or report template of this "
                                  "program needs a few MiB)")
                .arg(ZipReader::MaxArchiveBytes / (1024 * 1024));
        total += stat.size;
        parts.push_back(stat);
    }
    // Dividing the unpacked size avoids an overflow and a division by a packed size of zero. The
    // quotient rounds down: if MaxRatio were 100, 1,000 packed bytes could claim 100,099 (1,000 is
    // not above 1,000) but not 100,100 (1,001 is). Parts up to MinRatioBytes are exempt from this
    // test.
    for (const zip_stat_t& stat : parts)
        if (stat.size > static_cast<zip_uint64_t>(ZipReader::MinRatioBytes) && (stat.valid & ZIP_STAT_COMP_SIZE)
            && stat.size / static_cast<zip_uint64_t>(ZipReader::MaxRatio) > stat.comp_size)
            return QStringLiteral("the part %1 unpacks from %2 MiB to %3 MiB, more than %4 times its packed size "
                                  "(a workbook or report template packs at most about 20 to 1)")
                .arg(QString::fromUtf8(stat.name))
                .arg(double(stat.comp_size) / MiB, 0, 'f', 2)
                .arg(double(stat.size) / MiB, 0, 'f', 1)
                .arg(ZipReader::MaxRatio);
    return {};
}

}  // namespace

ZipReader::ZipReader() : impl_(std::make_unique<Impl>()) {}

// The archive goes before `impl_` is destroyed, as it still points into the bytes held there.
ZipReader::~ZipReader()
{
    if (impl_->archive)
        zip_discard(impl_->archive);
}

// Can be called again on the same reader: the old archive is discarded before its bytes are
// replaced. After any failure no archive is open, and tooLarge() tells a refusal over size from
// other failures.
bool ZipReader::open(const QByteArray& bytes, QString* error)
{
    if (impl_->archive) {
        zip_discard(impl_->archive);
        impl_->archive = nullptr;
    }
    impl_->tooLarge = false;
    impl_->bytes = bytes;
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* source = zip_source_buffer_create(impl_->bytes.constData(),
                                                    static_cast<zip_uint64_t>(impl_->bytes.size()), 0, &zerror);
    if (!source) {
        setError(error, zipErrorText(&zerror));
        zip_error_fini(&zerror);
        return false;
    }
    impl_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror);
    if (!impl_->archive) {
        setError(error, zipErrorText(&zerror));
        zip_error_fini(&zerror);
        zip_source_free(source);
        return false;
    }
    zip_error_fini(&zerror);
    impl_->tooLarge = false;
    // The refusal text is complete before the archive is discarded; the part names it quotes
    // belong to the archive.
    if (const QString refusal = sizeRefusal(impl_->archive); !refusal.isEmpty()) {
        setError(error, refusal);
        zip_discard(impl_->archive);
        impl_->archive = nullptr;
        impl_->tooLarge = true;
        return false;
    }
    return true;
}

bool ZipReader::tooLarge() const
{
    return impl_->tooLarge;
}

bool ZipReader::contains(const QString& name) const
{
    // Index 0 is a valid match, so only a negative result means the part is absent. Case is
    // ignored, as in read().
    return impl_->archive && zip_name_locate(impl_->archive, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

QStringList ZipReader::names() const
{
    QStringList out;
    if (!impl_->archive)
        return out;
    const zip_int64_t count = zip_get_num_entries(impl_->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(impl_->archive, static_cast<zip_uint64_t>(i), 0);
        // Entries ending in a slash are directories and hold no data, so they are left out.
        if (name && !QByteArray(name).endsWith('/'))
            out.append(QString::fromUtf8(name));
    }
    return out;
}

std::optional<QByteArray> ZipReader::read(const QString& name, QString* error) const
{
    if (!impl_->archive) {
        setError(error, QStringLiteral("no archive is open"));
        return std::nullopt;
    }
    const zip_int64_t index = zip_name_locate(impl_->archive, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        setError(error, QStringLiteral("the part %1 is missing").arg(name));
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(impl_->archive, static_cast<zip_uint64_t>(index), 0, &stat) < 0
        || !(stat.valid & ZIP_STAT_SIZE)) {
        setError(error, QStringLiteral("the part %1 cannot be read: %2")
                            .arg(name, QString::fromUtf8(zip_strerror(impl_->archive))));
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so a claimed size alone cannot demand more than
    // MaxPartBytes.
    if (stat.size > static_cast<zip_uint64_t>(MaxPartBytes)) {
        setError(error, QStringLiteral("the part %1 is too large").arg(name));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(impl_->archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        setError(error, QStringLiteral("the part %1 cannot be unpacked: %2")
                            .arg(name, QString::fromUtf8(zip_strerror(impl_->archive))));
        return std::nullopt;
    }
    QByteArray out(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    zip_int64_t got = 0;
    // zip_fread() may return less than asked, so reading goes on until the claimed size is
    // reached, the data ends or an error occurs. If 10 bytes are claimed and 7 arrive, `got` stays
    // 7 and `whole` is false.
    while (got < static_cast<zip_int64_t>(stat.size)) {
        const zip_int64_t n = zip_fread(file, out.data() + got, stat.size - static_cast<zip_uint64_t>(got));
        if (n <= 0)
            break;
        got += n;
    }
    // A damaged member shows itself here: short data, more data than the directory says, or a wrong
    // checksum at its end. libzip names only the last of these; the others are told as they are.
    char extra;
    const bool whole = got == static_cast<zip_int64_t>(stat.size);
    // Asking for one more byte takes libzip to the end of the data, where it compares the
    // checksum. 0 means a clean end, 1 surplus data and a negative value an error; an empty part
    // goes through this too.
    const zip_int64_t beyond = whole ? zip_fread(file, &extra, 1) : 0;
    zip_error_t* fault = zip_file_get_error(file);
    QString reason;
    if (zip_error_code_zip(fault) != ZIP_ER_OK)
        reason = QString::fromUtf8(zip_error_strerror(fault));
    else if (!whole)
        reason = QStringLiteral("its data ends after %1 of the %2 bytes the archive's directory gives it").arg(got).arg(stat.size);
    else if (beyond > 0)
        reason = QStringLiteral("its data is longer than the %1 bytes the archive's directory gives it").arg(stat.size);
    // `fault` belongs to `file`, so `reason` has to be filled before this call.
    zip_fclose(file);
    if (!whole || beyond != 0) {
        // Passing both texts in one arg() call keeps a "%2" within the part's name from being
        // taken for a placeholder.
        setError(error, QStringLiteral("the part %1 is damaged: %2").arg(name, reason));
        return std::nullopt;
    }
    return out;
}

}  // namespace kr7::office
