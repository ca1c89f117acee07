// The information pop-up: a small window without caption that shows one explanatory text beside an
// input window. It closes with its small close box, or when the owner window closes it (the mouse
// moving over the owner).
#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

namespace kr7 {

class Texts;

class KeyInfo : public QWidget {
public:
    KeyInfo(const Texts& texts, QWidget* owner);
    // Shows the text with the top left corner at a screen position.
    void showAt(const QPoint& topLeft, const QString& text);
    QString text() const;

private:
    QPlainTextEdit* Text_ = nullptr;
    QCheckBox* Check3D1_ = nullptr;
};

}  // namespace kr7
