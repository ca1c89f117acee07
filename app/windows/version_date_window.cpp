#include "app/windows/version_date_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtEndian>

#include <cstring>

namespace kr7 {

namespace {
constexpr int TitleText = 8211, FileText = 8209, LoadText = 8210, VersionIsText = 8212, VersionText = 2431;
}

std::optional<float> StoredVersionDate(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.read(4);
    if (bytes.size() != 4)
        return std::nullopt;
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

ReadFileWhithDate::ReadFileWhithDate(const Texts& texts, Prompt& prompt, Hooks hooks, QWidget* parent)
    : QDialog(parent), texts_(texts), prompt_(prompt), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("ReadFileWhithDate"));
    setProperty("Tag", TitleText);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), FileText), 0, 0);
    FileName = Named(new QLineEdit(this), QStringLiteral("FileName"));
    FileName->setMinimumWidth(360);
    grid->addWidget(FileName, 0, 1);
    auto* SelectFile = Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("SelectFile"));
    grid->addWidget(SelectFile, 0, 2);
    VersionPoss = Named(new QListWidget(this), QStringLiteral("VersionPoss"));
    for (std::int32_t v : KnownVersionDates)
        VersionPoss->addItem(texts_.Strings(VersionText) + QLatin1Char(' ') + QString::number(v));
    grid->addWidget(VersionPoss, 1, 0, 1, 3);
    LoadFile = Named(new QPushButton(this), QStringLiteral("LoadFile"), LoadText);
    auto* Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    grid->addWidget(LoadFile, 2, 0, 1, 2);
    grid->addWidget(Cancel, 2, 2);
    SetFormLanguageTexts(*this, texts_);
    setWindowTitle(texts_.Strings(TitleText));
    LoadFile->setVisible(false);

    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LoadFile, &QPushButton::clicked, this, &ReadFileWhithDate::LoadFile_Click);
    connect(VersionPoss, &QListWidget::currentRowChanged, this, [this](int row) { LoadFile->setVisible(row >= 0); });
    connect(SelectFile, &QPushButton::clicked, this, [this] {
        if (!hooks_.chooseFile)
            return;
        const std::optional<QString> chosen = hooks_.chooseFile();
        if (!chosen || chosen->isEmpty())
            return;
        FileName->setText(*chosen);
        readStoredDate(*chosen);
    });
    // Enter in the name box reads the date of a file that is there.
    connect(FileName, &QLineEdit::returnPressed, this, [this] {
        const QString name = FileName->text();
        if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')) && QFileInfo(name).isFile())
            readStoredDate(name);
    });
}

void ReadFileWhithDate::readStoredDate(const QString& path)
{
    const std::optional<float> stored = StoredVersionDate(path);
    if (stored) {
        for (int i = 0; i < int(KnownVersionDates.size()); ++i)
            if (*stored == float(KnownVersionDates[std::size_t(i)])) {
                VersionPoss->setCurrentRow(i);
                return;
            }
    }
    if (VersionPoss->currentRow() < 0)
        prompt_.message(texts_.Strings(VersionIsText) + (stored ? QString::number(double(*stored), 'g', 9) : QString()),
                        Buttons::Ok, Icon::None);
}

void ReadFileWhithDate::LoadFile_Click()
{
    const int row = VersionPoss->currentRow();
    if (row < 0)
        return;
    const QString name = FileName->text();
    // A name that names no file opens nothing.
    if (QFileInfo(name).isFile() && hooks_.open)
        hooks_.open(name, KnownVersionDates[std::size_t(row)]);
    accept();
}

}  // namespace kr7
