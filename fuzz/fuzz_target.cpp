// One fuzz target: the input becomes a file of the kind KR7_FUZZ_KIND and the program's reader opens it.
// A reader that breaks its promise for a file it cannot read (see tools/fuzzing/reader_entries.h) stops
// the run like a crash, so libFuzzer keeps the input.
#include "tools/fuzzing/reader_entries.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// libFuzzer calls the entry points below with no object of ours to hold the run's state.
struct Run {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> work;
    kr7::fuzzing::ReaderRunPlace place;
    const kr7::fuzzing::ReaderKind* kind = nullptr;
};
Run* run = nullptr;

}  // namespace

// The font configuration library that the windows' texts load keeps what it found for the rest of the run
// (a cache it never frees); the leak check would blame it on the first input that drew a text.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    run = new Run;
    // The documents' readers need a Gui application; none has a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    run->app = std::make_unique<QApplication>(*argc, *argv);
    // The files of an input live in memory where the system offers a folder there: an input is read,
    // not waited for.
    const QString memory = QStringLiteral("/dev/shm");
    const QFileInfo shm(memory);
    const QString base = shm.isDir() && shm.isWritable() ? memory : QDir::tempPath();
    run->work = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("kr7-fuzz-XXXXXX")));
    run->place.workFolder = run->work->path();
    run->place.dataFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    run->kind = kr7::fuzzing::findReaderKind(QStringLiteral(KR7_FUZZ_KIND));
    if (!run->kind || !run->work->isValid()) {
        std::fprintf(stderr, "kr7 fuzz: no reader kind '%s' or no work folder\n", KR7_FUZZ_KIND);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString fault = run->kind->run(run->place, bytes);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "kr7 fuzz (%s): %s\n", KR7_FUZZ_KIND, fault.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
