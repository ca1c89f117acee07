// The information banner of the main window: one centred line of news (the project file being read,
// its version and date) over the main window, which stays until its caller takes it away or its timer
// ends it 1.2 seconds after being switched on.
#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace kr7 {

class Texts;

class Message : public QFrame {
    Q_OBJECT
public:
    Message(const Texts& texts, QWidget& mainWindow);

    QLabel* Text;
    QTimer* Stopme;

    // Shows the text in the middle of the main window, a little above its centre; a pending end is
    // called off.
    void showText(const QString& text);
    // Ends the banner 1.2 seconds from now.
    void stopSoon();

protected:
    // The banner keeps its place over the centre when the main window changes size under it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    QWidget& main_;
};

// Where a box of the given size stands over the main window (in the main window's coordinates): 50 twips
// left of and 300 twips above its centre, also at a negative place when the box is the larger. The
// banner and the notice that waits for its OK stand there alike.
QPoint BoxPlaceOverMainWindow(const QSize& mainWindow, const QSize& box);

// What the project reader shows while it opens a file: a text shows the main window's banner (made on
// first use), an empty text ends it shortly after.
void ShowFileInformation(QWidget& mainWindow, const Texts& texts, const QString& text);
// The results window coming to the front takes the banner away at once.
void HideFileInformation(QWidget& mainWindow);

}  // namespace kr7
