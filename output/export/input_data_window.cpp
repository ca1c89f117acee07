/*
 * Lets the user choose sections, turns the controls into InputExportChoices and delivers the text
 * as a file or on the clipboard. Both ways go through build(), which finishes the text in memory
 * first, so a failed export leaves the file or clipboard untouched. InputExportWindows keeps one
 * window and uses it again: Form_Load puts the controls back to their defaults before a hidden
 * window is shown. The menu entry registered at the end leads to the same open().
 */
#include "output/export/input_data_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

constexpr int CompleteText = 816, FilterText = 829, DialogTitleText = 831;

}  // namespace

Exportf::Exportf(InputExportContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("Exportf"));
    setProperty("Tag", InputExportCaptionText);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    auto frame = [&](const char* name, int text, int row, int column, int rows = 1) {
        auto* box = Named(new QGroupBox(this), QString::fromLatin1(name), text);
        grid->addWidget(box, row, column, rows, 1);
        return new QVBoxLayout(box);
    };
    // The button is created under the window, but adding it to the box's layout moves it under the
    // box. Radio buttons exclude each other among siblings, so each frame becomes a group of its
    // own.
    auto option = [&](QVBoxLayout* in, const char* name, int index, int text) {
        auto* b = Named(new QRadioButton(this), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index), text);
        in->addWidget(b);
        return b;
    };
    auto check = [&](QVBoxLayout* in, const char* name, int text) {
        auto* b = Named(new QCheckBox(this), QString::fromLatin1(name), text);
        in->addWidget(b);
        return b;
    };
    QVBoxLayout* f = frame("ProjF", 819, 0, 0);
    p_ = {option(f, "POption", 0, CompleteText), option(f, "POption", 1, 820)};
    f = frame("konstruktrionf", 821, 1, 0);
    k_ = {option(f, "KOption", 0, CompleteText), option(f, "KOption", 1, 822)};
    f = frame("System", 814, 2, 0);
    // Row 3 takes the spare height, which keeps the three frames on the left together at the top.
    grid->setRowStretch(3, 1);
    kh_ = {option(f, "KHOption", 0, CompleteText), option(f, "KHOption", 1, 815)};
    // The index, not the text number, decides the meaning: index 3 is the choice without internal
    // gains, though its text has the lowest number of the frame after the common one.
    f = frame("Internvarmef", 823, 0, 1, 2);
    iv_ = {option(f, "IVOption", 0, CompleteText), option(f, "IVOption", 1, 826), option(f, "IVOption", 2, 825),
           option(f, "IVOption", 3, 824)};
    rooms_ = check(f, "Rumsfordelning", 3420);
    coincidence_ = check(f, "sammanlagring", 3139);
    for (int i = 0; i < 4; ++i)
        connect(iv_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice signals twice, for the button going off and for the one going on;
            // only the latter counts.
            if (on)
                IVOption_Click(i);
        });
    auto* side = new QVBoxLayout;
    grid->addLayout(side, 2, 1, 2, 1);
    auto single = [&](const char* name, int text, const char* box, int boxText) {
        auto* g = Named(new QGroupBox(this), QString::fromLatin1(name), text);
        auto* in = new QVBoxLayout(g);
        side->addWidget(g);
        return check(in, box, boxText);
    };
    design_ = single("EffektF", 483, "EDOption", 3419);
    hotWater_ = single("TVVF", 818, "TVVOption", 3418);
    extra_ = single("Extra", 817, "EEOption", 3417);
    side->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), 827);
    auto* memory = Named(new QPushButton(this), QStringLiteral("Minne"), 813);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 287);
    connect(ok, &QPushButton::clicked, this, &Exportf::ok_Click);
    connect(memory, &QPushButton::clicked, this, &Exportf::Minne_Click);
    connect(cancel, &QPushButton::clicked, this, &Exportf::cancel_Click);
    buttons->addWidget(ok);
    buttons->addWidget(memory);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    SetFormLanguageTexts(*this, c_.texts);
}

void Exportf::Form_Load()
{
    // The texts are set again at each load because the window outlives its closing.
    SetFormLanguageTexts(*this, c_.texts);
    p_[0]->setChecked(true);
    k_[0]->setChecked(true);
    kh_[0]->setChecked(true);
    iv_[0]->setChecked(true);
    rooms_->setChecked(true);
    coincidence_->setChecked(true);
    design_->setChecked(false);
    hotWater_->setChecked(false);
    extra_->setChecked(false);
    // Called directly because checking a button that is already checked sends no signal, as when
    // the window is reopened with its first choice still set.
    IVOption_Click(0);
    if (c_.opened)
        c_.opened(this);
}

// Index 3 changes nothing: coming from 0 the two boxes stay enabled, coming from 1 or 2 they stay
// disabled.
void Exportf::IVOption_Click(int index)
{
    // The split layouts have no room rows or factor columns to choose; the ticks stay as they are.
    if (index == 0 || index == 1 || index == 2) {
        rooms_->setEnabled(index == 0);
        coincidence_->setEnabled(index == 0);
    }
}

InputExportChoices Exportf::choices() const
{
    InputExportChoices c;
    c.identity = p_[0]->isChecked();
    c.construction = k_[0]->isChecked();
    c.internalGains = !iv_[3]->isChecked();
    c.roomDistribution = rooms_->isChecked();
    c.coincidence = coincidence_->isChecked();
    c.climateSystem = kh_[0]->isChecked();
    c.designPower = design_->isChecked();
    c.hotWater = hotWater_->isChecked();
    c.extraElectricity = extra_->isChecked();
    return c;
}

// Returns nothing when the export failed and the user has been told. An empty string is a valid
// result, the one given when no section is chosen, so callers must test the optional and not the
// text.
std::optional<QString> Exportf::build()
{
    try {
        // The sources are fetched anew for each export, and inside the try, so a fault in fetching
        // them ends in the same message. A fault in the climate-control section is only reported
        // through the callback, and the text is still returned.
        InputExportSources s = c_.sources();
        s.sectionFailed = [this](const QString& message) { c_.prompt.message(message, Buttons::Ok, Icon::Exclamation); };
        return BuildInputExport(s, choices());
    } catch (const std::exception&) {
        c_.prompt.message(c_.texts.Strings(InputExportFailedText), Buttons::Ok, Icon::Exclamation);
        return std::nullopt;
    }
}

void Exportf::ok_Click()
{
    FileChoice choice;
    choice.title = c_.texts.Strings(DialogTitleText);
    choice.folder = c_.folder ? c_.folder() : QString();
    choice.fileName = QStringLiteral("*.txt");
    choice.filter = c_.texts.Strings(FilterText);
    // A name typed without an extension gets ".txt"; the dialog asked about replacing the name as typed
    // only, so a text file of the name with ".txt" that exists already is replaced only after a yes.
    const std::optional<QString> chosen =
        SaveFileWithExtension(c_.prompt, choice, QStringLiteral("txt"), c_.texts.Strings(FileExistsQuestionText));
    // A cancelled dialog, an empty name or the untouched pattern ends the command silently with
    // the window still open.
    if (!chosen || chosen->isEmpty() || QFileInfo(*chosen).fileName() == QStringLiteral("*.txt"))
        return;
    const QString path = *chosen;
    // Built whole before anything is written: a section that fails leaves an earlier file as it was.
    const std::optional<QString> text = build();
    if (!text)
        return;
    QString error;
    // The file gets one more line end than the clipboard text, so with no section chosen it holds
    // just CR LF.
    if (!WriteFileSafely(path, toAnsi(*text + QStringLiteral("\r\n")), &error)) {
        // Giving both values in one arg call fills the places in one pass, so a percent sign and
        // digit in the path are not taken for a place. The window stays open for another try.
        c_.prompt.message(c_.texts.Strings(InputExportWriteText).arg(path, error), Buttons::Ok, Icon::Exclamation);
        return;
    }
    close();
}

void Exportf::Minne_Click()
{
    // Built before the clipboard is cleared, so its earlier content survives a failure. The window
    // stays open afterwards.
    const std::optional<QString> text = build();
    if (!text)
        return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(*text);
}

void Exportf::cancel_Click()
{
    close();
}

// Reached from OK, cancel and the title bar alike. Closing only hides the window, as deletion on
// close is not requested here, so the pointer given to the callback stays valid.
void Exportf::closeEvent(QCloseEvent* event)
{
    if (c_.closed)
        c_.closed(this);
    QWidget::closeEvent(event);
}

InputExportWindows::InputExportWindows(InputExportContext context) : c_(std::move(context)) {}
InputExportWindows::~InputExportWindows() = default;

void InputExportWindows::open()
{
    // The window is held by the unique_ptr and is also a Qt child of the main window. This object
    // must therefore be destroyed before the main window, which would otherwise delete the child
    // first.
    if (!window_)
        window_ = std::make_unique<Exportf>(c_, c_.mainWindow);
    // A window already on screen keeps the user's choices and is just brought to the front.
    if (!window_->isVisible())
        window_->Form_Load();
    window_->show();
    window_->raise();
}

// Both lambdas hold the windows object by reference, so it must outlive the openers and the menu
// entry.
void registerInputExportWindows(WindowOpeners& openers, InputExportWindows& windows)
{
    openers.add(QStringLiteral("MNUFileExportIndata"), [&windows] { windows.open(); },
                [&windows](QAction& entry) {
                    // The check mark is the export settings' quick mode, not the entry's own state:
                    // choosing the entry puts it back as it was.
                    QObject::disconnect(&entry, &QAction::triggered, &entry, nullptr);
                    // Qt has already flipped a checkable entry when this runs: one that was
                    // checked arrives with false and is set to true again. Setting the check mark
                    // does not send triggered, so the handler doesn't call itself.
                    QObject::connect(&entry, &QAction::triggered, &entry, [&entry, &windows](bool checked) {
                        if (entry.isCheckable())
                            entry.setChecked(!checked);
                        windows.open();
                    });
                });
}

}  // namespace kr7
