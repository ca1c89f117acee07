#include "results/window/results_export.h"
#include "core/files/safe_write.h"

#include "results/window/res.h"

#include "core/base/prompt.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/program_settings.h"
#include "output/office/workbook.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>

#include <cmath>

namespace kr7 {

namespace {

constexpr int WorkbookTitle = 8269;
constexpr int WorkbookFilter = 8270;
// The store's row of the solar cells' electricity.
constexpr int SolarCellStoreRow = 40;

}  // namespace

int FillResultsSheet(Res& res, office::Sheet& sheet)
{
    const ProgramSettings& s = res.settings();
    const Texts& texts = res.texts();
    ResultSetStore& store = *res.sources().store;
    const float area = res.sources().totalArea ? res.sources().totalArea() : 0.0f;
    const int n = s.StaplesPropNrOfCol;
    const QString file = res.sources().projectFileName ? res.sources().projectFileName() : QString();
    const double stamp = res.sources().changeStamp ? res.sources().changeStamp() : 0.0;

    sheet.setText(1, 1, texts.Strings(2913) + (file.isEmpty() ? texts.Strings(2893) : file));
    sheet.setText(1, 2, texts.Strings(2914) + QString::number(stamp, 'f', 0));
    auto column = [](int set) { return 4 * (set - 1) + 2; };
    // Rows of figures: store rows firstStoreRow.. from sheet row firstRow on, named as the window's number
    // table names them.
    auto figures = [&](int firstRow, int rows, int firstStoreRow, bool power, bool captions) {
        for (int r = 0; r < rows; ++r) {
            const int storeRow = firstStoreRow + r;
            if (captions)
                sheet.setText(firstRow + r, 1, res.Desc_E(storeRow));
            for (int i = 1; i <= n; ++i)
                for (int k = 0; k < 3; ++k) {
                    const float v = store.GetStoredDataMem(storeRow, i, (power ? 1 : 4) + k);
                    // The figure as the chosen unit gives it, shown with two decimals.
                    const float shown = power ? PowerSortValue(v, s.StaplesPropPSort, area)
                                              : EnergySortValue(v, s.StaplesPropESort, area);
                    sheet.setNumber(firstRow + r, column(i) + k, double(shown));
                    sheet.setNumberFormat(firstRow + r, column(i) + k, QStringLiteral("0.00"));
                }
        }
    };
    // A block: its title row, the set names above the middle column, the headings and the rows.
    auto block = [&](int titleRow, const QString& title, int firstRow, int rows, int firstStoreRow, bool power,
                     bool captions) {
        sheet.setText(titleRow, 1, title);
        sheet.setBold(titleRow, 1);
        for (int i = 1; i <= n; ++i) {
            if (n > 1)
                sheet.setText(titleRow, column(i) + 1, store.GetStaplename(i));
            static constexpr int headings[3] = {481, 480, 2876};
            for (int k = 0; k < 3; ++k) {
                sheet.setText(titleRow + 1, column(i) + k, texts.Strings(headings[k]));
                // The headings of the net-need blocks stay plain.
                if (captions)
                    sheet.setBold(titleRow + 1, column(i) + k);
            }
        }
        figures(firstRow, rows, firstStoreRow, power, captions);
    };
    const QString powerUnit = QStringLiteral(" [") + s.StaplesPropPSortText + QStringLiteral("]");
    const QString energyUnit = QStringLiteral(" [") + s.StaplesPropESortText + QStringLiteral("]");
    // While a shown set has solar cells, their row of the store stands under the sixteen energy rows:
    // the electricity total is less what they make, and the sheet shows what it is less of (the total
    // power is the parts' own, the cells' not taken off). The net-need blocks then start a row lower.
    bool cells = false;
    for (int i = 1; i <= n; ++i)
        cells = cells || store.GetStoredDataMem(SolarCellStoreRow, i, 6) != 0;
    block(2, texts.Strings(2875) + powerUnit, 4, 16, 0, true, true);
    block(21, texts.Strings(2871) + energyUnit, 23, 16, 0, false, true);
    if (cells)
        figures(39, 1, SolarCellStoreRow, false, true);
    const int below = cells ? 1 : 0;
    if (s.ShowBuildingNetNeed != 0) {
        block(39 + below, texts.Strings(2917) + powerUnit, 41 + below, 2, 16, true, false);
        block(44 + below, texts.Strings(2918) + energyUnit, 46 + below, 2, 16, false, false);
    }
    sheet.setColumnWidth(1, 15);
    return cells ? 39 : 38;
}

void ExportResultsWorkbook(Res& res)
{
    MainModule& m = *res.mainModule();
    const Texts& texts = m.texts;
    office::Workbook book;
    office::Sheet& sheet = book.addSheet(office::FirstSheetName(texts));
    int lastRow = 38;  // the last row of the first set's figures
    {
        // The window turns red while the sheet is filled, and back to its own colours after, also when
        // the filling fails.
        const QPalette before = res.palette();
        const bool filled = res.autoFillBackground();
        QPalette red = before;
        red.setColor(QPalette::Window, QColor(255, 0, 0));
        res.setPalette(red);
        res.setAutoFillBackground(true);
        const auto restore = [&] {
            res.setPalette(before);
            res.setAutoFillBackground(filled);
        };
        try {
            lastRow = FillResultsSheet(res, sheet);
        } catch (const std::exception& e) {
            restore();
            m.prompt.message(texts.Strings(1307) + QString::fromUtf8(e.what()), Buttons::Ok, Icon::Information);
            return;
        }
        restore();
    }
    if (res.settings().ExcelExportToClipboard == 1) {
        // The first set's block, as a spreadsheet pastes it.
        QString text;
        for (int r = 1; r <= lastRow; ++r) {
            QStringList cells;
            for (int c = 1; c <= 4; ++c) {
                const QVariant v = sheet.value(r, c);
                cells << (v.typeId() == QMetaType::Double ? EditableNumberText(v.toDouble(), 'f', 2, QLocale::system()) : v.toString());
            }
            text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        }
        QApplication::clipboard()->setText(text);
        return;
    }
    office::SaveWorkbookAs(book, m.prompt, {texts.Strings(WorkbookTitle), QString(), QString(), texts.Strings(WorkbookFilter)},
                           texts.Strings(FileExistsQuestionText),
                           [&](const QString& path, const QString& error) { ShowWriteFailed(m.prompt, texts, path, error); });
}

}  // namespace kr7
