// Two small tool windows of the main window's menu, independent of the project: the internal-mass
// curve (BerInreTyngd), drawn for a curve factor the user types, and the special characters
// (Spcialesign), five buttons that put a character on the clipboard.
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

namespace kr7 {

class Texts;

class InternalMassPicture;

class BerInreTyngd : public QDialog {
public:
    explicit BerInreTyngd(const Texts& texts, QWidget* parent = nullptr);
    // The levels drawn last (hours 0..24); empty until the factor has changed once.
    const std::array<double, 25>* drawnCurve() const;

protected:
    // Each showing speaks the language chosen now, also when the window was made in another.
    void showEvent(QShowEvent* event) override;

private:
    const Texts& texts_;
    InternalMassPicture* graf_;
};

class Spcialesign : public QDialog {
public:
    explicit Spcialesign(const Texts& texts, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Texts& texts_;
};

}  // namespace kr7
