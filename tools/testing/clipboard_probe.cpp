// Reads the X clipboard as another program does, for the tests of what the program copies: a process
// of its own, so that the text and the picture come through the display's selection and not from the
// copying program's own memory.
//
//   kr7_clipboard_probe <folder>
//
// writes <folder>/formats.txt (the offered formats, one a line), <folder>/text.txt (the text, UTF-8)
// and <folder>/image.png (the picture) for what the clipboard holds.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kr7_clipboard_probe <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QFile formats(folder.filePath(QStringLiteral("formats.txt")));
    if (!formats.open(QIODevice::WriteOnly))
        return 1;
    if (data) {
        for (const QString& f : data->formats())
            formats.write(f.toUtf8() + '\n');
        if (data->hasText()) {
            QFile text(folder.filePath(QStringLiteral("text.txt")));
            if (!text.open(QIODevice::WriteOnly))
                return 1;
            text.write(data->text().toUtf8());
        }
        if (data->hasImage()) {
            const QImage image = qvariant_cast<QImage>(data->imageData());
            if (!image.isNull() && !image.save(folder.filePath(QStringLiteral("image.png"))))
                return 1;
        }
    }
    return 0;
}
