// The choice between two settings files: the standard one and the one in the folder the program was
// started in. A click on an option chooses it; closing the window chooses nothing.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace kr7 {

class IniFileselector : public QDialog {
    Q_OBJECT
public:
    // info: the four label texts; options: the three option texts; forceText: the check box text.
    IniFileselector(const QStringList& info, const QStringList& options, const QString& forceText,
                    QWidget* parent = nullptr);

    // The option clicked ("0", "1" or "2"), empty while none was.
    QString StatusString;
    // The "do not ask this any more" box: 1 ticked, 0 not.
    int Force() const;

public slots:
    void Chois_Click(int index);

private:
    QLabel* Info_[4];
    QRadioButton* Chois_[3];
    QCheckBox* Force_;
};

}  // namespace kr7
