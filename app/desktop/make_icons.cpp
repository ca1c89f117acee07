// Draws the program's icon and the icon of its project files in the sizes a desktop's icon theme asks
// for, as the hicolor theme lays them out:
//
//     make_icons OUTPUT_FOLDER
//
// writes OUTPUT_FOLDER/<n>x<n>/apps/kr7.png and OUTPUT_FOLDER/<n>x<n>/mimetypes/application-x-kr7-project.png
// for n = 16, 22, 24, 32, 48, 64, 128 and 256. The icons are drawn, not kept as pictures: a house on a
// blue tile with the three bars of the results window (heat, electricity, cooling) inside it; the
// project file's icon is a page with the same house. Exit code 0 when every file was written.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The house with its bars, in a square of side 1 at the painter's origin.
void drawHouse(QPainter& p, bool onTile)
{
    QPainterPath house;
    house.moveTo(0.50, 0.16);
    house.lineTo(0.88, 0.50);
    house.lineTo(0.78, 0.50);
    house.lineTo(0.78, 0.86);
    house.lineTo(0.22, 0.86);
    house.lineTo(0.22, 0.50);
    house.lineTo(0.12, 0.50);
    house.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(onTile ? QColor(255, 255, 255) : QColor(31, 95, 139));
    p.drawPath(house);
    // Heat, electricity and cooling, in the colours of their rows in the results window.
    const struct {
        double x, top;
        QColor colour;
    } bars[] = {{0.29, 0.56, QColor(214, 48, 39)}, {0.445, 0.62, QColor(46, 160, 67)}, {0.60, 0.70, QColor(52, 101, 196)}};
    for (const auto& b : bars) {
        p.setBrush(b.colour);
        p.drawRect(QRectF(b.x, b.top, 0.11, 0.80 - b.top));
    }
}

QImage programIcon(int n)
{
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(n, n);
    QLinearGradient tile(0, 0, 0, 1);
    tile.setColorAt(0, QColor(42, 122, 176));
    tile.setColorAt(1, QColor(20, 61, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.04, 0.04, 0.92, 0.92), 0.18, 0.18);
    drawHouse(p, true);
    return image;
}

QImage projectFileIcon(int n)
{
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(n, n);
    // A page with its top right corner folded.
    QPainterPath page;
    page.moveTo(0.16, 0.04);
    page.lineTo(0.62, 0.04);
    page.lineTo(0.84, 0.26);
    page.lineTo(0.84, 0.96);
    page.lineTo(0.16, 0.96);
    page.closeSubpath();
    p.setPen(QPen(QColor(110, 110, 110), n <= 24 ? 1.0 / n : 0.02));
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(0.62, 0.04);
    fold.lineTo(0.62, 0.26);
    fold.lineTo(0.84, 0.26);
    fold.closeSubpath();
    p.setBrush(QColor(210, 210, 210));
    p.drawPath(fold);
    p.translate(0.20, 0.30);
    p.scale(0.60, 0.60);
    drawHouse(p, false);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(args[1]);
    int failed = 0;
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString size = QStringLiteral("%1x%1").arg(n);
        const struct {
            const char* folder;
            const char* name;
            QImage image;
        } icons[] = {{"apps", "kr7", programIcon(n)}, {"mimetypes", "application-x-kr7-project", projectFileIcon(n)}};
        for (const auto& icon : icons) {
            const QString folder = out.filePath(size + QLatin1Char('/') + QLatin1String(icon.folder));
            const QString file = QDir(folder).filePath(QLatin1String(icon.name) + QStringLiteral(".png"));
            if (!QDir().mkpath(folder) || !icon.image.save(file, "PNG")) {
                std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
                ++failed;
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
