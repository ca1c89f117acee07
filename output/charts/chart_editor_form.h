// The window that a chart definition and a legend list show themselves in (the report-diagram editor,
// the legend editor): they reach its controls by name, its texts, its prompt and its chart.
#pragma once

#include "core/base/errors.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace kr7 {

class Prompt;
class Texts;

namespace charts {
class ChartControl;
}

// The language texts of the editors' lists and messages.
namespace ChartEditorText {
inline constexpr int Caption = 3765, TabNames = 3766, UseAxis = 3767, AxisValues = 3768, Labels = 3769,
                     AutoLayout = 3770, TextOrientation = 3771, Orientations = 3772, ChartTypes = 3773,
                     PictureboxSize = 3774, SizeNames = 3775, ScaleInBox = 3776, ScaleNames = 3777,
                     NumberOfSeries = 3778, SerieDescription = 3779, Color = 3780, SerieLabels = 3781,
                     NumberOfFiles = 3782, FileLabels = 3783, Serie = 3784, Underline = 3785, StrikeThrue = 3786,
                     NoListOfGraphs = 3787, ChartTypeError = 3788, DiagramFiles = 3789, LegendSetting = 3790,
                     HorzAlignments = 3791, LegendOrientations = 3792, VertAlignments = 3793, Locations = 3794,
                     WordWrap = 3795, LastLegend = 3796, Background = 3797, DeleteLegend = 3798,
                     RowFile = 6163, NoData = 9088;
// Texts of other windows said the same way.
inline constexpr int TypeOfGraph = 6013, Legend = 6010, Stacking = 7281, Auto = 7008,
                     Font = 6001, FontSize = 6553, Bold = 6004, Italic = 6005, Name = 6002, Orientation = 845,
                     Files = 1121, Options = 314, Graph = 2273, Edit = 6037, New = 7214, Load = 7094, Save = 4901,
                     SaveAs = 8346, Exit = 44, CopyGraph = 6000, PreView = 7684, Cancel = 15, Ok = 16, Add = 4176,
                     Delete = 2182, AllFiles = 7490, NotWritten = 6448, FileMissing = 9561,
                     DiagramDamaged = 9715;
// The report-diagram editor's own wording of its boxes, commands and missing-file message.
inline constexpr int EditorTypeOfGraph = 3750, EditorLegend = 3752, EditorStacking = 3753, EditorFontName = 3754,
                     EditorFontSize = 3758, EditorSaveAs = 3759, EditorCopyGraph = 3760, EditorPreView = 9720,
                     EditorFileMissing = 9721, EditorOk = 9722, EditorDefLabel = 9723;
}

// The name of element i of a control array ("Axis1_2").
inline QString ControlName(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

// The entries of a list text ("Down|Horizontal|Up|Vertical").
QStringList ListText(const Texts& texts, int number);

class ChartEditorForm {
public:
    virtual ~ChartEditorForm() = default;

    // The control of that name and kind; a form without it raises the object error.
    template <typename T>
    T& control(const QString& name)
    {
        T* c = qobject_cast<T*>(findControl(name));
        if (!c)
            throw ObjectNotSetError(name);
        return *c;
    }

    virtual QWidget* findControl(const QString& name) = 0;
    virtual const Texts& texts() const = 0;
    virtual Prompt& prompt() = 0;
    virtual charts::ChartControl& mschart() = 0;
    // The handler of the legend check box, which showing a definition runs.
    virtual void Legent_Click() {}
};

}  // namespace kr7
