// Test support of the profitability diagrams: a drawing target on the printer whose recorded page
// commands are mapped back to the drawing's own coordinates (y upward), so that a test reads the lines,
// boxes, circles and texts of a diagram with their positions, colours and widths.
#pragma once

#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/testing/shipped_language.h"
#include "core/ui/picture_box.h"
#include "output/charts/draw_object.h"
#include "output/print/print_engine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kr7::testing {

// What a drawing left on the printer, in the drawing's own coordinates (y upward).
struct Drawn {
    PageOp::Kind kind;
    QPointF a, b;  // a line's ends, a box's corners, a text's top left corner (b unused)
    std::uint32_t color;
    double penWidth;
    QString text;
};

struct RecordedDrawing : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    PictureBox area;
    DrawO d;

    RecordedDrawing()
    {
        settings.prints().preview = false;
        d.DrawArea = &area;
        d.Printer = &engine;
        d.Draw = 0;
        QFont f = d.Font();
        f.setPointSizeF(10);
        d.setFont(f);
    }
    std::vector<Drawn> drawn()
    {
        Printer& p = engine.printer();
        const double left = p.ScaleLeft(), top = p.ScaleTop(), width = p.ScaleWidth(), height = p.ScaleHeight();
        const QSizeF size = p.deviceSize();
        p.EndDoc();
        std::vector<Drawn> out;
        if (!p.lastDocument())
            return out;
        const auto user = [&](QPointF dev) {
            const double y = top + dev.y() / size.height() * height;
            return QPointF(left + dev.x() / size.width() * width, double(d.MaxY) + double(d.MinY) - y);
        };
        for (const PrintPage& page : p.lastDocument()->pages)
            for (const PageOp& op : page.ops) {
                Drawn r{op.kind, {}, {}, op.color, op.penWidth, op.text};
                if (op.kind == PageOp::Kind::Line) {
                    r.a = user(op.line.p1());
                    r.b = user(op.line.p2());
                } else {
                    r.a = user(op.rect.topLeft());
                    r.b = user(op.rect.bottomRight());
                }
                out.push_back(r);
            }
        return out;
    }
    static std::vector<Drawn> of(const std::vector<Drawn>& all, PageOp::Kind kind, std::uint32_t color)
    {
        std::vector<Drawn> out;
        for (const Drawn& r : all)
            if (r.kind == kind && r.color == color)
                out.push_back(r);
        return out;
    }
    static bool hasText(const std::vector<Drawn>& all, const QString& text)
    {
        return std::any_of(all.begin(), all.end(), [&](const Drawn& r) { return r.text == text; });
    }
    static bool near(QPointF p, double x, double y, double tol) { return std::abs(p.x() - x) < tol && std::abs(p.y() - y) < tol; }
};

}  // namespace kr7::testing
