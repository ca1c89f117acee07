// Small helpers that build the controls of the schedule windows: the control's name as objectName
// (Name_3 for element 3 of an array) and the language-text number as the property "Tag". The helpers
// with a position and size in twips place a control by hand; the others leave it to a layout.
#pragma once

#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace kr7::schedule_widgets {

inline int twips(int value) { return value / 15; }

inline QString arrayName(const QString& name, int index) { return name + QLatin1Char('_') + QString::number(index); }

template <typename W>
W* place(W* w, const QString& name, int left, int top, int width, int height, int tag)
{
    Named(w, name, tag)->setGeometry(twips(left), twips(top), std::max(1, twips(width)), std::max(1, twips(height)));
    return w;
}

inline QLineEdit* lineEdit(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           const QString& text = {}, int tag = 0)
{
    auto* w = place(new QLineEdit(parent), name, left, top, width, height, tag);
    w->setText(text);
    return w;
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                     int height, int tag = 0)
{
    return place(new QLabel(text, parent), name, left, top, width, height, tag);
}

inline QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QPushButton(text, parent), name, left, top, width, height, tag);
}

inline QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QCheckBox(text, parent), name, left, top, width, height, tag);
}

inline QRadioButton* radio(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QRadioButton(text, parent), name, left, top, width, height, tag);
}

inline QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QGroupBox(text, parent), name, left, top, width, height, tag);
}

inline QFrame* frame(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* f = place(new QFrame(parent), name, left, top, width, height, 0);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    return f;
}

inline QListWidget* listBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    return place(new QListWidget(parent), name, left, top, width, height, 0);
}

// Controls for layouts.
inline QLabel* label(QWidget* parent, const QString& name, const QString& text, int tag = 0)
{
    return Named(new QLabel(text, parent), name, tag);
}

inline QPushButton* button(QWidget* parent, const QString& name, const QString& text, int tag = 0)
{
    return Named(new QPushButton(text, parent), name, tag);
}

inline QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, int tag = 0)
{
    return Named(new QCheckBox(text, parent), name, tag);
}

inline QRadioButton* radio(QWidget* parent, const QString& name, const QString& text, int tag = 0)
{
    return Named(new QRadioButton(text, parent), name, tag);
}

inline QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& text, int tag = 0)
{
    return Named(new QGroupBox(text, parent), name, tag);
}

inline QListWidget* listBox(QWidget* parent, const QString& name) { return Named(new QListWidget(parent), name); }

// A text box for a number or a clock time, as wide as such a text needs.
inline QLineEdit* numberBox(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* w = Named(new QLineEdit(text, parent), name);
    w->setFixedWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("0000000,00")) + 12);
    return w;
}

// A panel that opens over the window: a framed box whose controls a layout places.
inline QFrame* panel(QWidget* parent, const QString& name)
{
    auto* f = Named(new QFrame(parent), name);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    return f;
}

inline QTimer* timer(QObject* parent, const QString& name)
{
    auto* t = new QTimer(parent);
    t->setObjectName(name);
    t->setSingleShot(true);
    t->setInterval(1000);
    return t;
}

}  // namespace kr7::schedule_widgets
